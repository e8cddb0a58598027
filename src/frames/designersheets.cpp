/*
 * Sets up the designer's three grid sheets. Each design function makes an empty sheet at its
 * starting size, and the matching load function writes that sheet's heading row as one
 * tab-separated row and puts the current cell at (1, 1). Frame values also gets 20 rows and its
 * row headings. refreshConverged clears a converged sheet and loads it again. resetSize turns the
 * two texts of the resize fields into a SheetSize, or explains why the sheet keeps its size.
 */
#include "frames/designersheets.h"

#include "worked/failure.h"
#include "worked/numbertext.h"

#include <cmath>

namespace meshora::designersheets {

GridSheet frameValuesDesign()
{
    return GridSheet(1, 18);
}

GridSheet letteringDesign()
{
    return GridSheet(1, 7);
}

GridSheet convergedDesign()
{
    return GridSheet(1, 20);
}

QStringList frameValuesColumnHeadings()
{
    return {QStringLiteral("Postn:"),          QStringLiteral("B-SetUp"),        QStringLiteral(" Tot-Hz-Dist"),
            QStringLiteral("Tot-Vt-Dist"),     QStringLiteral("Lt-Hz-Dist-Ct."), QStringLiteral("Rt-Hz-Dt-Ct."),
            QStringLiteral("Cnt-Frc"),         QStringLiteral("Load-Type"),      QStringLiteral("Cnt-Load"),
            QStringLiteral("Vrt-Frcs-Bm"),     QStringLiteral("P-Act-Dist"),     QStringLiteral("Rest-Frc"),
            QStringLiteral("Hz-Act-Ang"),      QStringLiteral("Lft-Hz-Act-Dist"), QStringLiteral("Rt-Hz-Act-Dist"),
            QStringLiteral("Act-Hz-Frcs"),     QStringLiteral("Act-Vt-Dt"),      QStringLiteral("Leg-Side")};
}

QStringList frameValuesRowHeadings()
{
    return {QStringLiteral(" ----Space----"),    QStringLiteral(" Tot-Hz-Dist."),     QStringLiteral(" Cpl-Vert-Hgt."),
            QStringLiteral(" Mid-Lt-Spt-Dist."), QStringLiteral(" Mid-Rt-Spt-Dist."), QStringLiteral(" Cnt-Force :"),
            QStringLiteral(" Load-Type :"),      QStringLiteral(" Cnt-Load :")};
}

QStringList letteringHeadings()
{
    return {QStringLiteral("B-SetUp"),       QStringLiteral(" Leg-1 "),      QStringLiteral(" Leg-2 "),
            QStringLiteral("Vrt-Frc-Bm-Lg"), QStringLiteral(" Act - Side "), QStringLiteral("Act-Perp-Dist")};
}

QStringList convergedHeadings()
{
    return {QStringLiteral("B-Frame-SetUp"),           QStringLiteral(" Frame-Convg-Results"),
            QStringLiteral("Frame Height"),            QStringLiteral("Horizontalal-Rxn-Forces"),
            QStringLiteral("Horizontalal-Rxn-Forces"), QStringLiteral("Vertical-Rxn-Forces")};
}

void loadFrameValues(GridSheet& sheet)
{
    sheet.addRow(tabSeparatedRow(frameValuesColumnHeadings()));
    // Set after the heading row is added, so the sheet ends with 20 rows whatever adding the row
    // did to the count.
    sheet.setRowCount(20);
    const QStringList rowHeadings = frameValuesRowHeadings();
    // Row headings go in column 0 from row 2 down, so the eight of them fill rows 2 to 9.
    for (int k = 0; k < rowHeadings.size(); ++k)
        sheet.setText(2 + k, 0, rowHeadings[k]);
    sheet.setCurrentCell(1, 1);
}

void loadLettering(GridSheet& sheet)
{
    sheet.addRow(tabSeparatedRow(letteringHeadings()));
    sheet.setRowCount(15);
    sheet.setCurrentCell(1, 1);
}

void loadConverged(GridSheet& sheet)
{
    sheet.addRow(tabSeparatedRow(convergedHeadings()));
    sheet.setCurrentCell(1, 1);
}

void refreshConverged(GridSheet& sheet)
{
    // Cleared and set back to 20 columns and one row before loadConverged, so the heading row is
    // added as it was at design time.
    sheet.clear();
    sheet.setColumnCount(20);
    sheet.setRowCount(1);
    loadConverged(sheet);
}

std::optional<SheetSize> resetSize(const QString& rowsText, const QString& columnsText, QString* problem)
{
    // least is one more than the fixed rows, and the same least applies to columns.
    const int least = GridSheet::kFixedRows + 1;
    bool fits = true;
    auto wholeNumber = [&fits, least](const QString& text) {
        double value = HUGE_VAL; // a number beyond the range of a double is as far out of reach as any
        try {
            value = std::nearbyint(lenientNumber(text)); // the default rounding takes halves to even
        } catch (const WorkedFailure& failure) {
            // Any other WorkedFailure leaves HUGE_VAL, which fails the range check and is reported
            // as "a number too large". Exceptions of other types are not caught.
            if (failure.kind() == WorkedFailure::Kind::Underflow)
                value = 0; // a number too small for a double is nearest 0 rows
        }
        // A NaN fails both comparisons as well. fits is shared, so once false it stays false, yet
        // both texts are still converted so the message can give both. For example, "40.5" gives
        // 40 and "41.5" gives 42.
        fits = fits && value >= least && value <= GridSheet::kCapacity;
        return value;
    };
    const double rows = wholeNumber(rowsText);
    const double columns = wholeNumber(columnsText);
    if (!fits) {
        auto shown = [](double value) {
            return std::isinf(value) ? QStringLiteral("a number too large") : numberText(value);
        };
        if (problem) {
            *problem = QStringLiteral("The sheet keeps its size: it takes %1 to 32,767 rows and %1 to 32,767 columns, "
                                      "and \"Set Rows :\" gives %2, \"Set Colums :\" gives %3.")
                           .arg(least)
                           .arg(shown(rows), shown(columns));
        }
        return std::nullopt;
    }
    // Both values are whole and in range here, so the conversions to int are exact.
    return SheetSize{int(rows), int(columns)};
}

} // namespace meshora::designersheets
