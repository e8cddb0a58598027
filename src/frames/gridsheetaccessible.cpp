#include "frames/gridsheetaccessible.h"

#include "frames/gridsheetview.h"

#include <QAccessible>
#include <QLocale>
#include <QPointer>
#include <QWindow>

namespace meshora {

namespace {

quint64 cellKey(int row, int column)
{
    return (quint64(quint32(row)) << 32) | quint32(column);
}

// One cell of a sheet: a handle on (row, column) that reads the sheet afresh when asked.
class GridSheetCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridSheetCellAccessible(GridSheetView* view, int row, int column) : m_view(view), m_row(row), m_column(column) {}

    bool isValid() const override
    {
        return m_view && m_row < m_view->sheetModel()->sheet().rowCount()
               && m_column < m_view->sheetModel()->sheet().columnCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        return m_view->sheetModel()->sheet().text(m_row, m_column);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect cell = m_view->visualRect(m_view->model()->index(m_row, m_column));
        return cell.translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        if (m_row < GridSheet::kFixedRows)
            return QAccessible::ColumnHeader;
        if (m_column < GridSheet::kFixedColumns)
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const GridSheet& sheet = m_view->sheetModel()->sheet();
        const bool current = m_row == sheet.currentRow() && m_column == sheet.currentColumn();
        state.focusable = true;
        state.selectable = true;
        state.selected = current;
        state.focused = current && m_view->hasFocus();
        state.readOnly = !m_view->keyEditing();
        if (!m_view->isVisible() || !m_view->rowsInView().contains(m_row) || !m_view->columnsInView().contains(m_column)) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    // A heading cell is its own header: the bridge asks the heading row's cell of a column for
    // the column's header.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return headerCell(0, m_column); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return headerCell(m_row, 0); }
    // The table's columns are those in view.
    int columnIndex() const override { return m_view ? int(m_view->columnsInView().indexOf(m_column)) : -1; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    const GridSheetView* view() const { return m_view.data(); }
    int row() const { return m_row; }
    int column() const { return m_column; }

private:
    QList<QAccessibleInterface*> headerCell(int row, int column) const
    {
        const auto* table = dynamic_cast<GridSheetAccessible*>(parent());
        QAccessibleInterface* header = table ? table->sheetCell(row, column) : nullptr;
        return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
    }

    QPointer<GridSheetView> m_view;
    int m_row;
    int m_column;
};

QAccessibleInterface* gridSheetFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(GridSheetView::staticMetaObject.className()))
        return new GridSheetAccessible(static_cast<GridSheetView*>(object));
    return nullptr;
}

} // namespace

GridSheetAccessible::GridSheetAccessible(GridSheetView* view) : QAccessibleWidget(view, QAccessible::Table) {}

GridSheetAccessible::~GridSheetAccessible()
{
    for (const QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

void GridSheetAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&gridSheetFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

GridSheetView* GridSheetAccessible::view() const
{
    return static_cast<GridSheetView*>(widget());
}

void* GridSheetAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int GridSheetAccessible::childCount() const
{
    return int(view()->rowsInView().size() * view()->columnsInView().size());
}

QAccessibleInterface* GridSheetAccessible::child(int index) const
{
    const QList<int> rows = view()->rowsInView();
    const QList<int> columns = view()->columnsInView();
    if (index < 0 || columns.isEmpty() || index >= rows.size() * columns.size())
        return nullptr;
    return cell(rows[index / columns.size()], columns[index % columns.size()]);
}

int GridSheetAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = dynamic_cast<const GridSheetCellAccessible*>(child);
    if (!cell || cell->view() != view())
        return -1;
    const QList<int> columns = view()->columnsInView();
    const qsizetype row = view()->rowsInView().indexOf(cell->row());
    const qsizetype column = columns.indexOf(cell->column());
    return row < 0 || column < 0 ? -1 : int(row * columns.size() + column);
}

QAccessibleInterface* GridSheetAccessible::childAt(int x, int y) const
{
    const QPoint inViewport = view()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!view()->viewport()->rect().contains(inViewport))
        return nullptr;
    const QModelIndex index = view()->indexAt(inViewport);
    return index.isValid() ? cell(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* GridSheetAccessible::focusChild() const
{
    if (!view()->hasFocus())
        return nullptr;
    const GridSheet& sheet = view()->sheetModel()->sheet();
    return cell(sheet.currentRow(), sheet.currentColumn());
}

QAccessibleInterface* GridSheetAccessible::cellAt(int row, int column) const
{
    const QList<int> columns = view()->columnsInView();
    if (column < 0 || column >= columns.size())
        return nullptr;
    return cell(row, columns[column]);
}

QString GridSheetAccessible::text(QAccessible::Text t) const
{
    const QString own = QAccessibleWidget::text(t);
    if (t != QAccessible::Description || !own.isEmpty())
        return own;
    // The table holds the columns in view; a person hears how large the sheet is.
    const GridSheet& sheet = view()->sheetModel()->sheet();
    const QLocale grouped(QLocale::English);
    return QStringLiteral("%1 rows by %2 columns").arg(grouped.toString(sheet.rowCount()), grouped.toString(sheet.columnCount()));
}

int GridSheetAccessible::selectedCellCount() const
{
    return 1;
}

QList<QAccessibleInterface*> GridSheetAccessible::selectedCells() const
{
    const GridSheet& sheet = view()->sheetModel()->sheet();
    return {cell(sheet.currentRow(), sheet.currentColumn())};
}

int GridSheetAccessible::columnCount() const
{
    return int(view()->columnsInView().size());
}

int GridSheetAccessible::rowCount() const
{
    return view()->sheetModel()->sheet().rowCount();
}

void GridSheetAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{
    dropCellsOutOfView();
}

QAccessibleInterface* GridSheetAccessible::cell(int row, int column) const
{
    const GridSheet& sheet = view()->sheetModel()->sheet();
    if (row < 0 || column < 0 || row >= sheet.rowCount() || column >= sheet.columnCount())
        return nullptr;
    // A bounded number of cells: those in view, and a few asked for beyond it since the view last moved.
    const qsizetype spare = 64;
    if (view()->rowsInView() != m_rowsSeen || view()->columnsInView() != m_columnsSeen
        || m_cells.size() >= qsizetype(m_rowsSeen.size()) * m_columnsSeen.size() + spare) {
        dropCellsOutOfView();
    }
    const quint64 key = cellKey(row, column);
    if (const auto made = m_cells.constFind(key); made != m_cells.cend()) {
        if (QAccessibleInterface* existing = QAccessible::accessibleInterface(*made))
            return existing;
    }
    auto* made = new GridSheetCellAccessible(view(), row, column);
    m_cells.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

void GridSheetAccessible::dropCellsOutOfView() const
{
    m_rowsSeen = view()->rowsInView();
    m_columnsSeen = view()->columnsInView();
    const GridSheet& sheet = view()->sheetModel()->sheet();
    const int rows = sheet.rowCount();
    const int columns = sheet.columnCount();
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        const int row = int(it.key() >> 32);
        const int column = int(it.key() & 0xFFFFFFFFu);
        const bool current = row == sheet.currentRow() && column == sheet.currentColumn();
        const bool keep = row < rows && column < columns
                          && (current || (m_rowsSeen.contains(row) && m_columnsSeen.contains(column)));
        if (keep && QAccessible::accessibleInterface(it.value())) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it.value());
        it = m_cells.erase(it);
    }
}

} // namespace meshora
