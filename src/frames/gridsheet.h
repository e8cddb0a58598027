#pragma once

#include <QString>
#include <QStringView>

#include <map>

namespace meshora {

// A grid of text cells addressed by (row, column) from 0, with one fixed heading row and one
// fixed heading column. Only cells that hold text are stored, so the size of the sheet costs
// nothing: a 32,767 x 32,767 sheet holds no more than what was typed into it.
class GridSheet {
public:
    // The most rows and columns a sheet takes (the sheet file counts them in 16 bits).
    static constexpr int kCapacity = 32767;
    static constexpr int kFixedRows = 1;
    static constexpr int kFixedColumns = 1;
    // The row a person reads the columns by: the first one below the fixed row, which the
    // designer's load fills with the column headings. The rows below it are read by their cell
    // in the heading column (the fixed one).
    static constexpr int kHeadingRow = kFixedRows;
    static constexpr int kHeadingColumn = 0;

    // The texts of one row by column, in column order.
    using RowCells = std::map<int, QString>;

    GridSheet(int rows, int columns);

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    bool isFixed(int row, int column) const { return row < kFixedRows || column < kFixedColumns; }
    bool contains(int row, int column) const
    {
        return row >= 0 && column >= 0 && row < m_rows && column < m_columns;
    }

    // Sizes from the fixed row (or column) alone up to the capacity; anything else is refused
    // and leaves the sheet as it was. Cells that still fit keep their text.
    bool setRowCount(int rows);
    bool setColumnCount(int columns);

    QString text(int row, int column) const;
    // Outside the sheet nothing happens; an empty text frees the cell.
    void setText(int row, int column, const QString& text);
    const RowCells& rowCells(int row) const;
    // The heading of a column (its cell in the heading row) and of a row below the heading row
    // (its cell in the heading column), as the sheet holds it; empty where there is none, and
    // a cell of blanks is none.
    QString columnHeading(int column) const;
    QString rowHeading(int row) const;

    // One more row at the end, its cells from column 0 taken from the Tab-separated parts of
    // the text (parts beyond the last column are dropped). Refused at the capacity.
    bool addRow(QStringView tabSeparated);
    // Every cell text emptied; the size stays.
    void clear();

    // The current cell: it stays inside the sheet whatever the sheet's size becomes.
    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }
    bool setCurrentCell(int row, int column);
    QString currentText() const { return text(m_currentRow, m_currentColumn); }
    void setCurrentText(const QString& text) { setText(m_currentRow, m_currentColumn, text); }

private:
    void keepCurrentInside();

    int m_rows;
    int m_columns;
    int m_currentRow;
    int m_currentColumn;
    std::map<int, RowCells> m_cells;
};

// A key typed into an editing sheet: Backspace takes the last character of the current cell,
// Tab moves the current cell on (to the next row's column 0 after the last column, to row 0
// after the last row), and every other character, Enter and Esc included, is appended.
void gridKeyEdit(GridSheet& sheet, QChar key);

// The cell as a screen reader says it when it becomes the current one: its column heading (or
// "column N"), its row heading (or "row N") and its text ("blank" for none), blanks and line
// breaks read as one blank: "Load-Type, row 12, blank". A cell of the heading row or column is
// not its own heading: it is placed by its number there.
QString spokenCell(const GridSheet& sheet, int row, int column);

// A row text for GridSheet::addRow: every heading followed by a Tab.
QString tabSeparatedRow(const QStringList& cells);

} // namespace meshora
