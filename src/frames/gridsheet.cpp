/*
 * Keeps the text of a grid sheet in maps ordered by row and then by column, storing only cells
 * that hold text, so a large sheet costs only what was typed into it. Resizing clamps or refuses
 * the new size, erases the cells that no longer fit and pulls the current cell back inside. The
 * key editor, the spoken cell text and the Tab-joined row text all work through the sheet's public
 * calls.
 */
#include "frames/gridsheet.h"
#include "platform/messagetext.h"

#include <QStringList>

#include <algorithm>

namespace meshora {

namespace {

// One shared empty row returned by reference for rows with nothing stored, so rowCells stays const
// and never inserts into the map.
const GridSheet::RowCells kNoCells;

} // namespace

// Clamps rather than refuses: GridSheet(0, 40000) gives 1 row and 32767 columns, and
// keepCurrentInside then moves the current cell from (1,1) to (0,1).
GridSheet::GridSheet(int rows, int columns)
    : m_rows(std::clamp(rows, kFixedRows, kCapacity)),
      m_columns(std::clamp(columns, kFixedColumns, kCapacity)),
      m_currentRow(kFixedRows),
      m_currentColumn(kFixedColumns)
{
    keepCurrentInside();
}

bool GridSheet::setRowCount(int rows)
{
    if (rows < kFixedRows || rows > kCapacity)
        return false;
    // lower_bound(rows) finds the first stored row at index rows or beyond; shrinking to 10 rows
    // drops rows 10 and up.
    m_cells.erase(m_cells.lower_bound(rows), m_cells.end());
    m_rows = rows;
    keepCurrentInside();
    return true;
}

bool GridSheet::setColumnCount(int columns)
{
    if (columns < kFixedColumns || columns > kCapacity)
        return false;
    if (columns < m_columns) {
        // A row whose last cell goes is erased too, so no empty row map is left stored, the same
        // rule setText keeps.
        for (auto row = m_cells.begin(); row != m_cells.end();) {
            RowCells& cells = row->second;
            cells.erase(cells.lower_bound(columns), cells.end());
            row = cells.empty() ? m_cells.erase(row) : std::next(row);
        }
    }
    m_columns = columns;
    keepCurrentInside();
    return true;
}

QString GridSheet::text(int row, int column) const
{
    const RowCells& cells = rowCells(row);
    const auto cell = cells.find(column);
    // A missing cell reads as empty, the same as an emptied one, since empty text is never stored.
    return cell == cells.end() ? QString() : cell->second;
}

void GridSheet::setText(int row, int column, const QString& text)
{
    if (!contains(row, column))
        return;
    // Only text is stored; an empty text erases the cell, and then its row once that row is empty.
    if (!text.isEmpty()) {
        m_cells[row][column] = text;
        return;
    }
    const auto found = m_cells.find(row);
    if (found == m_cells.end())
        return;
    found->second.erase(column);
    if (found->second.empty())
        m_cells.erase(found);
}

const GridSheet::RowCells& GridSheet::rowCells(int row) const
{
    const auto found = m_cells.find(row);
    return found == m_cells.end() ? kNoCells : found->second;
}

QString GridSheet::columnHeading(int column) const
{
    const QString heading = text(kHeadingRow, column);
    return heading.trimmed().isEmpty() ? QString() : heading;
}

QString GridSheet::rowHeading(int row) const
{
    // The heading row's cell in the heading column has no row heading.
    const QString heading = row > kHeadingRow ? text(row, kHeadingColumn) : QString();
    return heading.trimmed().isEmpty() ? QString() : heading;
}

bool GridSheet::addRow(QStringView tabSeparated)
{
    if (m_rows >= kCapacity)
        return false;
    const int row = m_rows;
    // The count grows before the cells are set, because setText refuses cells outside the sheet.
    ++m_rows;
    int column = 0;
    // Empty parts are kept, so each still moves the column on: "A\tB\t" sets columns 0 and 1, and
    // its trailing empty part only empties column 2.
    for (QStringView part : tabSeparated.tokenize(u'\t')) {
        if (column >= m_columns)
            break;
        setText(row, column++, part.toString());
    }
    return true;
}

void GridSheet::clear()
{
    m_cells.clear();
}

bool GridSheet::setCurrentCell(int row, int column)
{
    if (!contains(row, column))
        return false;
    m_currentRow = row;
    m_currentColumn = column;
    return true;
}

void GridSheet::keepCurrentInside()
{
    // The counts are never below 1, so both results stay at 0 or above.
    m_currentRow = std::min(m_currentRow, m_rows - 1);
    m_currentColumn = std::min(m_currentColumn, m_columns - 1);
}

void gridKeyEdit(GridSheet& sheet, QChar key)
{
    if (key == u'\b') {
        QString text = sheet.currentText();
        if (!text.isEmpty()) {
            // A character beyond the 16-bit range is one character of two halves.
            const bool pair = text.size() > 1 && text.back().isLowSurrogate()
                              && text[text.size() - 2].isHighSurrogate();
            text.chop(pair ? 2 : 1);
            sheet.setCurrentText(text);
        }
        return;
    }
    if (key == u'\t') {
        int row = sheet.currentRow();
        int column = sheet.currentColumn();
        // Wraps round: in a 3 x 4 sheet, Tab at (2,3) goes to (0,0).
        if (column + 1 == sheet.columnCount()) {
            column = 0;
            row = row + 1 == sheet.rowCount() ? 0 : row + 1;
        } else {
            ++column;
        }
        sheet.setCurrentCell(row, column);
        return;
    }
    sheet.setCurrentText(sheet.currentText() + key);
}


QString spokenCell(const GridSheet& sheet, int row, int column)
{
    // A cell in the heading row or column is placed by its number, not named by itself.
    const QString columnHeading = row == GridSheet::kHeadingRow ? QString() : sheet.columnHeading(column).simplified();
    const QString rowHeading = column == GridSheet::kHeadingColumn ? QString() : sheet.rowHeading(row).simplified();
    const QString content = sheet.text(row, column).simplified();
    return QStringList{columnHeading.isEmpty() ? QStringLiteral("column ") + platform::groupedCount(column) : columnHeading,
                       rowHeading.isEmpty() ? QStringLiteral("row ") + platform::groupedCount(row) : rowHeading,
                       content.isEmpty() ? QStringLiteral("blank") : content}
        .join(QStringLiteral(", "));
}

QString tabSeparatedRow(const QStringList& cells)
{
    QString row;
    for (const QString& cell : cells)
        row += cell + u'\t';
    return row;
}

} // namespace meshora
