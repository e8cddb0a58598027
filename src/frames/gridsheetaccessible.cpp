#include "frames/gridsheetaccessible.h"

#include "frames/gridsheetview.h"
#include "platform/messagetext.h"

#include <QAccessible>
#include <QPointer>
#include <QWindow>

namespace meshora {

namespace {

// The cells are kept by a key of their row and column; a column's header has row -1 in it, a
// row's header column -1.
constexpr int kHeaderLine = -1;

quint64 cellKey(int row, int column)
{
    return (quint64(quint32(row)) << 32) | quint32(column);
}

int keyRow(quint64 key)
{
    return int(quint32(key >> 32));
}

int keyColumn(quint64 key)
{
    return int(quint32(key & 0xFFFFFFFFu));
}

// What a cell and a header share: a leaf of the sheet's table standing for (row, column), which
// reads the sheet afresh whenever it is asked.
class SheetLeafAccessible : public QAccessibleInterface {
public:
    SheetLeafAccessible(GridSheetView* view, int row, int column) : m_view(view), m_row(row), m_column(column) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    const GridSheetView* view() const { return m_view.data(); }
    int row() const { return m_row; }
    int column() const { return m_column; }

protected:
    const GridSheet& sheet() const { return m_view->sheetModel()->sheet(); }
    // Where a cell of the sheet is on the screen.
    QRect screenRect(int row, int column) const
    {
        const QRect cell = m_view->visualRect(m_view->model()->index(row, column));
        return cell.translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QPointer<GridSheetView> m_view;
    int m_row;
    int m_column;
};

// One cell of a sheet: a handle on (row, column) that reads the sheet afresh when asked. It is
// named by its text; the current cell by where it stands and what it holds ("Load-Type, row 12,
// blank"), which a screen reader says as it moves there, whether it reads the cell alone or its
// whole row.
class GridSheetCellAccessible : public SheetLeafAccessible, public QAccessibleTableCellInterface {
public:
    using SheetLeafAccessible::SheetLeafAccessible;

    bool isValid() const override { return m_view && sheet().contains(m_row, m_column); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        if (isCurrent())
            return spokenCell(sheet(), m_row, m_column);
        return sheet().text(m_row, m_column);
    }

    QRect rect() const override { return isValid() ? screenRect(m_row, m_column) : QRect(); }

    // Every cell is a cell: the headings a person reads the sheet by are the headers below.
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool current = isCurrent();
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
    // The column's heading and the row's, where the sheet has them (the bridge asks a cell of
    // row 0 for its column's header and a cell of column 0 for its row's).
    QList<QAccessibleInterface*> columnHeaderCells() const override { return header(kHeaderLine, m_column); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return header(m_row, kHeaderLine); }
    // The table's columns are those in view.
    int columnIndex() const override { return m_view ? int(m_view->columnsInView().indexOf(m_column)) : -1; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool isCurrent() const { return m_row == sheet().currentRow() && m_column == sheet().currentColumn(); }

    QList<QAccessibleInterface*> header(int row, int column) const
    {
        const auto* table = dynamic_cast<GridSheetAccessible*>(parent());
        QAccessibleInterface* found = table ? table->sheetHeader(row, column) : nullptr;
        return found ? QList<QAccessibleInterface*>{found} : QList<QAccessibleInterface*>{};
    }
};

// The heading of a column (row kHeaderLine) or of a row (column kHeaderLine): named by the text
// of its cell in the heading row or column, read afresh when asked. It stands beside the table's
// cells, not among them, so a screen reader finds no header of a header.
class GridSheetHeaderAccessible : public SheetLeafAccessible {
public:
    using SheetLeafAccessible::SheetLeafAccessible;

    bool isValid() const override
    {
        return m_view && (m_row == kHeaderLine ? m_column < sheet().columnCount() : m_row < sheet().rowCount());
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        return m_row == kHeaderLine ? sheet().columnHeading(m_column) : sheet().rowHeading(m_row);
    }

    // Where its heading cell is.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        return m_row == kHeaderLine ? screenRect(GridSheet::kHeadingRow, m_column)
                                    : screenRect(m_row, GridSheet::kHeadingColumn);
    }

    QAccessible::Role role() const override
    {
        return m_row == kHeaderLine ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.readOnly = true;
        if (!m_view->isVisible()) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }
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
    return QStringLiteral("%1 rows by %2 columns").arg(platform::groupedCount(sheet.rowCount()), platform::groupedCount(sheet.columnCount()));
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

QString GridSheetAccessible::columnDescription(int column) const
{
    const QList<int> columns = view()->columnsInView();
    return column < 0 || column >= columns.size() ? QString() : view()->sheetModel()->sheet().columnHeading(columns[column]);
}

QString GridSheetAccessible::rowDescription(int row) const
{
    return view()->sheetModel()->sheet().rowHeading(row);
}

QAccessibleInterface* GridSheetAccessible::cell(int row, int column) const
{
    const GridSheet& sheet = view()->sheetModel()->sheet();
    if (!sheet.contains(row, column))
        return nullptr;
    return made(row, column);
}

QAccessibleInterface* GridSheetAccessible::sheetHeader(int row, int column) const
{
    const GridSheet& sheet = view()->sheetModel()->sheet();
    const bool ofColumn = row == kHeaderLine && column >= 0 && column < sheet.columnCount();
    const bool ofRow = column == kHeaderLine && row >= 0 && row < sheet.rowCount();
    if (ofColumn && !sheet.columnHeading(column).isEmpty())
        return made(row, column);
    if (ofRow && !sheet.rowHeading(row).isEmpty())
        return made(row, column);
    return nullptr;
}

QAccessibleInterface* GridSheetAccessible::cellIfMade(int row, int column) const
{
    const auto found = m_cells.constFind(cellKey(row, column));
    return found == m_cells.cend() ? nullptr : QAccessible::accessibleInterface(*found);
}

QAccessibleInterface* GridSheetAccessible::made(int row, int column) const
{
    // A bounded number of cells and headers: those in view, and a few asked for beyond it since
    // the view last moved (the headers in view are fewer than the spare).
    const qsizetype spare = 64;
    if (view()->rowsInView() != m_rowsSeen || view()->columnsInView() != m_columnsSeen
        || cellsMade() >= qsizetype(m_rowsSeen.size()) * m_columnsSeen.size() + spare) {
        dropCellsOutOfView();
    }
    if (QAccessibleInterface* existing = cellIfMade(row, column))
        return existing;
    QAccessibleInterface* made = row == kHeaderLine || column == kHeaderLine
                                     ? static_cast<QAccessibleInterface*>(new GridSheetHeaderAccessible(view(), row, column))
                                     : new GridSheetCellAccessible(view(), row, column);
    m_cells.insert(cellKey(row, column), QAccessible::registerAccessibleInterface(made));
    return made;
}

void GridSheetAccessible::dropCellsOutOfView() const
{
    m_rowsSeen = view()->rowsInView();
    m_columnsSeen = view()->columnsInView();
    const GridSheet& sheet = view()->sheetModel()->sheet();
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        // A header (row or column kHeaderLine) stands for its whole column or row.
        const int row = keyRow(it.key());
        const int column = keyColumn(it.key());
        const bool rowInView = row == kHeaderLine || m_rowsSeen.contains(row);
        const bool columnInView = column == kHeaderLine || m_columnsSeen.contains(column);
        const bool current = (row == kHeaderLine || row == sheet.currentRow())
                             && (column == kHeaderLine || column == sheet.currentColumn());
        const bool keep = row < sheet.rowCount() && column < sheet.columnCount()
                          && (current || (rowInView && columnInView));
        if (keep && QAccessible::accessibleInterface(it.value())) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it.value());
        it = m_cells.erase(it);
    }
}

} // namespace meshora
