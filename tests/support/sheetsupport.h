#pragma once

#include "frames/gridsheet.h"

namespace meshora::test {

// How many cells of the sheet hold a text.
inline qsizetype filledCellCount(const GridSheet& sheet)
{
    qsizetype count = 0;
    for (int row = 0; row < sheet.rowCount(); ++row)
        count += qsizetype(sheet.rowCells(row).size());
    return count;
}

} // namespace meshora::test
