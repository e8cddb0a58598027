#include "frames/gridsheetview.h"

#include "frames/gridsheetaccessible.h"

#include <QColor>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <cmath>
#include <functional>

namespace meshora {

namespace {

const QColor kHeadingGrey(192, 192, 192);

// The character a key gives, as the grid's key rules see it; empty for keys without one.
QString typedCharacters(const QKeyEvent* event)
{
    // Alt combinations belong to the menus, and Delete types nothing.
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier) || event->key() == Qt::Key_Delete)
        return {};
    if (!event->text().isEmpty())
        return event->text();
    switch (event->key()) {
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    default:
        return {};
    }
}

} // namespace

GridSheetModel::GridSheetModel(GridSheet sheet, QObject* parent) : QAbstractTableModel(parent), m_sheet(std::move(sheet))
{
}

int GridSheetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_sheet.rowCount();
}

int GridSheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_sheet.columnCount();
}

QVariant GridSheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_sheet.text(index.row(), index.column());
    case Qt::BackgroundRole:
        return m_sheet.isFixed(index.row(), index.column()) ? kHeadingGrey : QColor(Qt::white);
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    default:
        return {};
    }
}

Qt::ItemFlags GridSheetModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool GridSheetModel::setRowCount(int rows)
{
    return resizeSheet(Qt::Vertical, rows);
}

bool GridSheetModel::setColumnCount(int columns)
{
    return resizeSheet(Qt::Horizontal, columns);
}

bool GridSheetModel::resizeSheet(Qt::Orientation along, int count)
{
    const bool rows = along == Qt::Vertical;
    const int before = rows ? m_sheet.rowCount() : m_sheet.columnCount();
    const int least = rows ? GridSheet::kFixedRows : GridSheet::kFixedColumns;
    if (count < least || count > GridSheet::kCapacity)
        return false;
    const int row = m_sheet.currentRow();
    const int column = m_sheet.currentColumn();
    if (count > before)
        rows ? beginInsertRows({}, before, count - 1) : beginInsertColumns({}, before, count - 1);
    else if (count < before)
        rows ? beginRemoveRows({}, count, before - 1) : beginRemoveColumns({}, count, before - 1);
    rows ? m_sheet.setRowCount(count) : m_sheet.setColumnCount(count);
    if (count > before)
        rows ? endInsertRows() : endInsertColumns();
    else if (count < before)
        rows ? endRemoveRows() : endRemoveColumns();
    announceCurrent(row, column);
    return true;
}

bool GridSheetModel::setCurrentCell(int row, int column)
{
    const int oldRow = m_sheet.currentRow();
    const int oldColumn = m_sheet.currentColumn();
    if (!m_sheet.setCurrentCell(row, column))
        return false;
    announceCurrent(oldRow, oldColumn);
    return true;
}

void GridSheetModel::keyEdit(QChar key)
{
    const int row = m_sheet.currentRow();
    const int column = m_sheet.currentColumn();
    const QString before = m_sheet.currentText();
    gridKeyEdit(m_sheet, key);
    if (m_sheet.text(row, column) != before) {
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
    announceCurrent(row, column);
}

void GridSheetModel::announceCurrent(int row, int column)
{
    if (row != m_sheet.currentRow() || column != m_sheet.currentColumn())
        emit currentCellChanged(m_sheet.currentRow(), m_sheet.currentColumn());
}

GridSheetView::GridSheetView(GridSheetModel* model, bool keyEditing, QWidget* parent)
    : QTableView(parent), m_model(model), m_keyEditing(keyEditing)
{
    GridSheetAccessible::install();
    setModel(model);
    // The headings are the sheet's own grey row and column, drawn as cells.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setDefaultSectionSize(fontMetrics().averageCharWidth() * 14);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Scrolling by pixels lets a cell be brought out from under the headings exactly.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    connect(model, &GridSheetModel::currentCellChanged, this, &GridSheetView::showCurrent);
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        fitColumnsToTexts(0, m_model->sheet().rowCount() - 1); // a reset gives every column the default width
        showCurrent(m_model->sheet().currentRow(), m_model->sheet().currentColumn());
    });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { fitColumnsToTexts(first, last); });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                fitColumnsToTexts(topLeft.row(), bottomRight.row());
            });
    fitColumnsToTexts(0, model->sheet().rowCount() - 1);
    showCurrent(model->sheet().currentRow(), model->sheet().currentColumn());
}

int GridSheetView::widthShowing(const QString& text) const
{
    // The cell's text stands inside the focus frame's margins and the grid line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int advance = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text)));
    return advance + 2 * margin + (showGrid() ? 1 : 0);
}

void GridSheetView::fitColumnsToTexts(int firstRow, int lastRow)
{
    // The headings have no header to drag wider, so a column grows to show its longest text
    // whole; it never narrows below the default width. Only filled cells are looked at.
    QHeaderView* columns = horizontalHeader();
    const GridSheet& sheet = m_model->sheet();
    for (int row = std::max(firstRow, 0); row <= lastRow && row < sheet.rowCount(); ++row) {
        for (const auto& [column, text] : sheet.rowCells(row)) {
            const int wanted = widthShowing(text);
            if (wanted > columns->sectionSize(column))
                columns->resizeSection(column, wanted);
        }
    }
}

void GridSheetView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitColumnsToTexts(0, m_model->sheet().rowCount() - 1);
}

void GridSheetView::showCurrent(int row, int column)
{
    const QModelIndex cell = m_model->index(row, column);
    if (cell != currentIndex())
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    // Before the view is shown it has no size to scroll by.
    if (isVisible())
        scrollTo(cell);
}

int GridSheetView::headingsWidth() const
{
    const int last = GridSheet::kFixedColumns - 1;
    return horizontalHeader()->sectionPosition(last) + columnWidth(last);
}

int GridSheetView::headingsHeight() const
{
    const int last = GridSheet::kFixedRows - 1;
    return verticalHeader()->sectionPosition(last) + rowHeight(last);
}

QModelIndex GridSheetView::indexAt(const QPoint& point) const
{
    if (point.x() < 0 || point.y() < 0)
        return {};
    // Over the headings the heading cell is found, not the cell scrolled beneath it.
    int row = point.y() < headingsHeight() ? verticalHeader()->logicalIndexAt(point.y() - verticalOffset())
                                           : rowAt(point.y());
    int column = point.x() < headingsWidth() ? horizontalHeader()->logicalIndexAt(point.x() - horizontalOffset())
                                             : columnAt(point.x());
    if (row < 0 || column < 0)
        return {};
    return m_model->index(row, column);
}

QRect GridSheetView::visualRect(const QModelIndex& index) const
{
    QRect rect = QTableView::visualRect(index);
    if (!rect.isValid())
        return rect;
    if (index.row() < GridSheet::kFixedRows)
        rect.moveTop(verticalHeader()->sectionPosition(index.row()));
    if (index.column() < GridSheet::kFixedColumns)
        rect.moveLeft(horizontalHeader()->sectionPosition(index.column()));
    return rect;
}

QRegion GridSheetView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region = QTableView::visualRegionForSelection(selection);
    for (const QItemSelectionRange& range : selection) {
        if (range.left() < GridSheet::kFixedColumns)
            region += QRect(0, 0, headingsWidth(), viewport()->height());
        if (range.top() < GridSheet::kFixedRows)
            region += QRect(0, 0, viewport()->width(), headingsHeight());
    }
    return region;
}

void GridSheetView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    const int acrossBefore = across->value();
    const int downBefore = down->value();
    QTableView::scrollTo(index, hint);
    // A heading cell is in view along its own edge wherever the sheet stands; any other cell
    // is brought out from under the headings.
    if (index.column() < GridSheet::kFixedColumns) {
        across->setValue(acrossBefore);
    } else if (const int hidden = headingsWidth() - columnViewportPosition(index.column()); hidden > 0) {
        across->setValue(across->value() - hidden);
    }
    if (index.row() < GridSheet::kFixedRows) {
        down->setValue(downBefore);
    } else if (const int hidden = headingsHeight() - rowViewportPosition(index.row()); hidden > 0) {
        down->setValue(down->value() - hidden);
    }
}

void GridSheetView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The scroll moved the painted headings along with the cells: paint them again in place,
    // with the strip they leave behind.
    const QRect port = viewport()->rect();
    if (dx != 0)
        viewport()->update(QRect(0, 0, headingsWidth() + std::abs(dx), port.height()));
    if (dy != 0)
        viewport()->update(QRect(0, 0, port.width(), headingsHeight() + std::abs(dy)));
}

void GridSheetView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    const int acrossBy = horizontalOffset();
    const int downBy = verticalOffset();
    if (acrossBy <= 0 && downBy <= 0)
        return; // the headings stand in their own places
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const GridSheet& sheet = m_model->sheet();
    const QRect port = viewport()->rect();
    auto lastIn = [](int found, int count) { return found < 0 ? count - 1 : found; };
    if (acrossBy > 0) { // the heading column down the left edge, beside the rows in view
        const int first = std::max(rowAt(headingsHeight()), GridSheet::kFixedRows);
        const int last = lastIn(rowAt(port.height() - 1), sheet.rowCount());
        for (int row = first; row >= 0 && row <= last; ++row) {
            for (int column = 0; column < GridSheet::kFixedColumns && column < sheet.columnCount(); ++column)
                paintHeadingCell(painter, base, row, column, visualRect(m_model->index(row, column)));
        }
    }
    if (downBy > 0) { // the heading row along the top edge, over the columns in view
        const int first = std::max(columnAt(headingsWidth()), GridSheet::kFixedColumns);
        const int last = lastIn(columnAt(port.width() - 1), sheet.columnCount());
        for (int row = 0; row < GridSheet::kFixedRows && row < sheet.rowCount(); ++row) {
            for (int column = first; column >= 0 && column <= last; ++column)
                paintHeadingCell(painter, base, row, column, visualRect(m_model->index(row, column)));
        }
    }
    for (int row = 0; row < GridSheet::kFixedRows && row < sheet.rowCount(); ++row) { // the corner
        for (int column = 0; column < GridSheet::kFixedColumns && column < sheet.columnCount(); ++column)
            paintHeadingCell(painter, base, row, column, visualRect(m_model->index(row, column)));
    }
}

void GridSheetView::paintHeadingCell(QPainter& painter, const QStyleOptionViewItem& base, int row, int column,
                                     const QRect& cell) const
{
    if (!cell.isValid())
        return;
    const QModelIndex index = m_model->index(row, column);
    QStyleOptionViewItem option = base;
    option.rect = cell;
    if (selectionModel()->isSelected(index))
        option.state |= QStyle::State_Selected;
    if (index == currentIndex() && hasFocus())
        option.state |= QStyle::State_HasFocus;
    painter.fillRect(cell, palette().base()); // nothing of the cell beneath shows through
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
    itemDelegateForIndex(index)->paint(&painter, option, index);
    if (showGrid()) { // the grid lines to the right and below, as the other cells have them
        const int hint = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
        painter.save();
        painter.setPen(QPen(QColor::fromRgba(static_cast<QRgb>(hint)), 0, gridStyle()));
        painter.drawLine(cell.left(), cell.bottom() + 1, cell.right() + 1, cell.bottom() + 1);
        painter.drawLine(cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom() + 1);
        painter.restore();
    }
}

void GridSheetView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ControlModifier)) {
        QWidget::focusNextPrevChild(true); // past this view's own hold on Tab
        return;
    }
    const QString typed = typedCharacters(event);
    if (typed.isEmpty()) {
        QTableView::keyPressEvent(event); // the arrow and page keys
        return;
    }
    if (m_keyEditing) {
        for (QChar key : typed)
            m_model->keyEdit(key);
    }
    event->accept();
}

void GridSheetView::inputMethodEvent(QInputMethodEvent* event)
{
    // Only the finished characters count; the sheet shows nothing of a composition under way.
    if (m_keyEditing) {
        for (QChar key : event->commitString())
            m_model->keyEdit(key);
    }
    event->accept();
}

bool GridSheetView::focusNextPrevChild(bool next)
{
    // Tab belongs to the sheet's key rules; Shift+Tab leaves the grid.
    if (m_keyEditing && next)
        return false;
    return QWidget::focusNextPrevChild(next);
}

void GridSheetView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (cell.isValid() && !m_model->sheet().isFixed(cell.row(), cell.column()))
        m_model->setCurrentCell(cell.row(), cell.column());
    event->accept();
}

void GridSheetView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void GridSheetView::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

QModelIndex GridSheetView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    QModelIndex target = QTableView::moveCursor(action, modifiers);
    if (!target.isValid())
        return target;
    const GridSheet& sheet = m_model->sheet();
    // The heading cells are reached by Tab only.
    const int row = sheet.rowCount() > GridSheet::kFixedRows ? std::max(target.row(), GridSheet::kFixedRows) : target.row();
    const int column = sheet.columnCount() > GridSheet::kFixedColumns
                           ? std::max(target.column(), GridSheet::kFixedColumns)
                           : target.column();
    return m_model->index(row, column);
}

void GridSheetView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The table view would tell assistive technology a child number counted over every cell of
    // the sheet, which its interface here does not have: the cell is announced by itself instead.
    QAbstractItemView::currentChanged(current, previous);
    // The base view takes composed characters only for cells it edits itself.
    setAttribute(Qt::WA_InputMethodEnabled, m_keyEditing);
    if (!current.isValid())
        return;
    m_model->setCurrentCell(current.row(), current.column());
    // The current cell is named by where it stands, the others by their text: a screen reader
    // that read either name before hears it renamed, the new current cell before the focus
    // reaches it, so that it says the new name, and the one left after.
    announceCell(QAccessible::NameChanged, current, false);
    if (hasFocus())
        announceCell(QAccessible::Focus, current);
    if (previous.isValid() && previous != current)
        announceCell(QAccessible::NameChanged, previous, false);
}

void GridSheetView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected); // as currentChanged, past the table view
    if (!selected.isEmpty())
        announceCell(QAccessible::Selection, selected.indexes().constFirst());
}

void GridSheetView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Qt tells of the sheet's own focus after this: the current cell is told after it, so a
    // screen reader entering the sheet names the cell, not only the table.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            announceCell(QAccessible::Focus, currentIndex());
    });
}

void GridSheetView::announceCell(QAccessible::Event event, const QModelIndex& cell, bool make)
{
    if (!QAccessible::isActive() || !cell.isValid())
        return;
    const auto* table = dynamic_cast<GridSheetAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (!table)
        return;
    QAccessibleInterface* announced = make ? table->sheetCell(cell.row(), cell.column())
                                           : table->cellIfMade(cell.row(), cell.column());
    if (!announced)
        return;
    QAccessibleEvent announcement(announced, event);
    QAccessible::updateAccessibility(&announcement);
}

namespace {

// The heading lines, then the lines from the first one in view below or beside them to the last.
QList<int> linesInView(int count, int headings, int headingsExtent, int viewExtent, const std::function<int(int)>& at)
{
    QList<int> lines;
    for (int line = 0; line < headings && line < count; ++line)
        lines.append(line);
    if (headingsExtent >= viewExtent)
        return lines;
    const int first = at(headingsExtent);
    if (first < 0)
        return lines;
    int last = at(viewExtent - 1);
    if (last < 0)
        last = count - 1;
    for (int line = std::max(first, headings); line <= last; ++line)
        lines.append(line);
    return lines;
}

} // namespace

QList<int> GridSheetView::rowsInView() const
{
    return linesInView(m_model->sheet().rowCount(), GridSheet::kFixedRows, headingsHeight(), viewport()->height(),
                       [this](int y) { return rowAt(y); });
}

QList<int> GridSheetView::columnsInView() const
{
    return linesInView(m_model->sheet().columnCount(), GridSheet::kFixedColumns, headingsWidth(), viewport()->width(),
                       [this](int x) { return columnAt(x); });
}

} // namespace meshora
