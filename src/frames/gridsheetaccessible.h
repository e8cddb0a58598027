#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace meshora {

class GridSheetView;

// A grid sheet as assistive technology sees it: a table with every row of the sheet and the
// columns in view (the heading column, and those scrolled into sight beside it), whose children
// are only the cells in view, so that walking it, or a screen reader reading a whole row at each
// key, costs a screenful whatever the sheet's size. Column k of the table is the k-th column in
// view; rows are the sheet's. A column's header is its heading in the heading row the student
// reads (row 1), a row's its heading in the heading column below that row; a column or row
// without a heading has no header. The current cell is named by its column heading, row
// heading and text ("Load-Type, row 12, blank"), the others by their text alone. The table's
// description gives the sheet's whole size.
// A cell or header is made when it is asked for and dropped once it has left the view, so
// asking for cells (all of them in view, or any of the sheet's by row and column) keeps a
// bounded number.
class GridSheetAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridSheetAccessible(GridSheetView* view);
    ~GridSheetAccessible() override;

    // Installs the interface for every grid sheet view; once is enough.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    // The heading of the table's column or of the sheet's row; empty where there is none.
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // How many cells are made now (they stay until they leave the view).
    int cellsMade() const { return int(m_cells.size()); }
    // A cell by its row and column in the sheet; nullptr outside the sheet.
    QAccessibleInterface* sheetCell(int row, int column) const { return cell(row, column); }
    // The header of the sheet's column (row -1) or of its row (column -1); nullptr where that
    // column or row has no heading.
    QAccessibleInterface* sheetHeader(int row, int column) const;
    // The cell's interface if it is made now, else nullptr (nothing is made).
    QAccessibleInterface* cellIfMade(int row, int column) const;

private:
    GridSheetView* view() const;
    // The cell's interface, made if it is not yet; nullptr outside the sheet.
    QAccessibleInterface* cell(int row, int column) const;
    // The cell's or header's interface, made if it is not yet.
    QAccessibleInterface* made(int row, int column) const;
    // Drops the cells that have left the view, keeping the current one.
    void dropCellsOutOfView() const;

    mutable QHash<quint64, QAccessible::Id> m_cells;
    mutable QList<int> m_rowsSeen;
    mutable QList<int> m_columnsSeen;
};

} // namespace meshora
