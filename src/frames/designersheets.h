#pragma once

#include "frames/gridsheet.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace meshora::designersheets {

// The three sheets of the designer as the window holds them before its load: one row, the
// fixed one, and their design column counts.
GridSheet frameValuesDesign();  // Flex1, 18 columns
GridSheet letteringDesign();    // Flex2, 7 columns
GridSheet convergedDesign();    // Flex3, 20 columns

QStringList frameValuesColumnHeadings();
QStringList frameValuesRowHeadings(); // column 0 of rows 2 to 9
QStringList letteringHeadings();
QStringList convergedHeadings();

// What the window's load does to each sheet: the heading row as row 1, then the row count.
void loadFrameValues(GridSheet& sheet);
void loadLettering(GridSheet& sheet);
void loadConverged(GridSheet& sheet);
// Flex3 rebuilt as at load: texts cleared, 20 columns, the fixed row alone, the headings.
void refreshConverged(GridSheet& sheet);

struct SheetSize {
    int rows = 0;
    int columns = 0;
};

// RESET SCREEN's size from the row and column box texts: each read leniently and rounded to
// a whole number, halves to even. A size the sheet cannot take (fewer than the fixed row or
// column and one more, or beyond the capacity) gives nothing, and *problem says why.
std::optional<SheetSize> resetSize(const QString& rowsText, const QString& columnsText, QString* problem);

} // namespace meshora::designersheets
