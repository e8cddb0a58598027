/*
 * Unit tests for GridSheet, a grid of text cells with a current cell, and for the designer sheets
 * built on it. Data-driven cases feed keys through gridKeyEdit and check where the current cell
 * lands and what it holds. Other cases resize, add rows, clear and read headings, check the
 * screen-reader text from spokenCell, and check how resetSize reads the two size boxes.
 * filledCells turns a whole sheet into one comparable list, and loadedSheet builds a designer
 * sheet by calling its design function and then its load function. Each test builds its own sheet,
 * so no state carries from one test to the next.
 */
#include "frames/designersheets.h"
#include "frames/gridsheet.h"
#include "support/sheetsupport.h"

#include <QTest>

using namespace meshora;

namespace {

// Every cell of a sheet as "row,column=text" for the cells that hold text, in order.
QStringList filledCells(const GridSheet& sheet)
{
    // Rows are walked from 0 upward, so the list comes out row by row, which is the order the
    // expected lists in the tests are written in.
    QStringList cells;
    for (int row = 0; row < sheet.rowCount(); ++row) {
        // Only the pairs rowCells returns are listed, so the expected lists assume that empty
        // cells are left out and that columns come in ascending order.
        for (const auto& [column, text] : sheet.rowCells(row))
            cells << QStringLiteral("%1,%2=%3").arg(row).arg(column).arg(text);
    }
    // A sheet with no text gives an empty list, which the resize tests compare against directly.
    return cells;
}

// One of the designer's sheets as its load leaves it.
GridSheet loadedSheet(const QString& which)
{
    // Each designer sheet is made in two steps: the design call sets it up and the load call fills
    // it, always in that order here.
    if (which == QLatin1String("lettering")) {
        GridSheet sheet = designersheets::letteringDesign();
        designersheets::loadLettering(sheet);
        return sheet;
    }
    if (which == QLatin1String("converged")) {
        GridSheet sheet = designersheets::convergedDesign();
        designersheets::loadConverged(sheet);
        return sheet;
    }
    // Any name other than "lettering" or "converged", such as the "values" used by the data
    // tables, falls through to the frame-values sheet.
    GridSheet sheet = designersheets::frameValuesDesign();
    designersheets::loadFrameValues(sheet);
    return sheet;
}

} // namespace

// Each private slot is one test case, and a slot with a matching _data slot runs once for each row
// of that table.
class GridSheetTest : public QObject {
    Q_OBJECT

private slots:
    // In each row the current cell is placed at (row, column) and given the text before. The keys
    // are then typed one at a time, and the table gives the current cell and its text afterwards,
    // all on a 3 by 3 sheet.
    void keyRules_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("rowAfter");
        QTest::addColumn<int>("columnAfter");
        QTest::addColumn<QString>("after"); // the text of the current cell after the keys
        // A sheet of 3 rows and 3 columns.
        QTest::newRow("a letter is appended") << 1 << 1 << "ab" << "c" << 1 << 1 << "abc";
        // Backspace removes only the final character, so "ab" becomes "a" and the cursor stays in
        // the same cell.
        QTest::newRow("Backspace takes the last character") << 1 << 1 << "ab" << "\b" << 1 << 1 << "a";
        QTest::newRow("Backspace on an empty cell changes nothing") << 1 << 1 << "" << "\b" << 1 << 1 << "";
        // Two Backspaces empty "xy", and the third finds the cell empty and changes nothing, just
        // as in the row above.
        QTest::newRow("Backspace twice empties a two-letter cell") << 2 << 2 << "xy" << "\b\b\b" << 2 << 2 << "";
        // Enter is not a move key. It is stored as a "\r" character in the text, so the cell reads
        // "5\r".
        QTest::newRow("Enter appends a carriage return and stays") << 1 << 2 << "5" << "\r" << 1 << 2 << "5\r";
        QTest::newRow("Esc appends its character and stays") << 1 << 1 << "" << "\x1b" << 1 << 1 << "\x1b";
        QTest::newRow("a comma is text like any other") << 1 << 1 << "1" << ",5" << 1 << 1 << "1,5";
        // Tab moves to (1,2), which starts empty, while "k" stays behind in (1,1); keyRules checks
        // that left-behind cell.
        QTest::newRow("Tab moves one column right in the row") << 1 << 1 << "k" << "\t" << 1 << 2 << "";
        QTest::newRow("Tab on the last column goes to column 0 of the next row") << 1 << 2 << "" << "\t" << 2 << 0 << "";
        // Wrapping from the last cell lands on (0,0), the heading corner, not on the first body
        // cell.
        QTest::newRow("Tab on the last cell goes to row 0, column 0") << 2 << 2 << "" << "\t" << 0 << 0 << "";
        QTest::newRow("keys after Tab edit the heading cell it reached") << 2 << 2 << "" << "\tQ" << 0 << 0 << "Q";
        // The character after "a" is held in QString as two 16-bit units. A single Backspace must
        // remove both, leaving "a" rather than a lone half.
        QTest::newRow("Backspace takes a character beyond 16 bits whole")
            << 1 << 1 << QString::fromUtf8("a\xF0\x9F\x98\x80") << "\b" << 1 << 1 << "a";
    }
    void keyRules()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(int, rowAfter);
        QFETCH(int, columnAfter);
        QFETCH(QString, after);
        // setCurrentCell returns false outside the sheet, so this check catches a table row whose
        // start cell does not fit the 3 by 3 sheet.
        GridSheet sheet(3, 3);
        QVERIFY(sheet.setCurrentCell(row, column));
        sheet.setCurrentText(before);
        // Each QChar of keys is handed to gridKeyEdit separately, as if the keys were pressed one
        // after another.
        for (QChar key : keys)
            gridKeyEdit(sheet, key);
        QCOMPARE(sheet.currentRow(), rowAfter);
        QCOMPARE(sheet.currentColumn(), columnAfter);
        QCOMPARE(sheet.currentText(), after);
        // The cell left behind is compared only when the cursor moved, since otherwise it is the
        // current cell that was already checked.
        if (rowAfter != row || columnAfter != column)
            QCOMPARE(sheet.text(row, column), before); // the cell left behind keeps its text
    }

    // A new 2 by 3 sheet is expected to start at (1,1). Six Tabs pass over all six cells and come
    // back: 1,1 → 1,2 → 0,0 → 0,1 → 0,2 → 1,0 → 1,1.
    void tabWalksEveryCellRowByRowAndWraps()
    {
        GridSheet sheet(2, 3);
        QStringList visited;
        for (int k = 0; k < 7; ++k) {
            visited << QStringLiteral("%1,%2").arg(sheet.currentRow()).arg(sheet.currentColumn());
            gridKeyEdit(sheet, u'\t');
        }
        QCOMPARE(visited, QStringList({"1,1", "1,2", "0,0", "0,1", "0,2", "1,0", "1,1"}));
    }

    // Shrinking to 4 by 4 drops row 4 and column 4, so only (1,1) and (3,3) stay filled.
    void resizingKeepsTheCellsThatStillFit()
    {
        GridSheet sheet(5, 5);
        sheet.setText(1, 1, QStringLiteral("kept"));
        sheet.setText(4, 1, QStringLiteral("row dropped"));
        sheet.setText(1, 4, QStringLiteral("column dropped"));
        sheet.setText(3, 3, QStringLiteral("corner"));
        QVERIFY(sheet.setRowCount(4));
        QVERIFY(sheet.setColumnCount(4));
        QCOMPARE(filledCells(sheet), QStringList({"1,1=kept", "3,3=corner"}));
        // Growing again brings empty cells, not what was dropped.
        QVERIFY(sheet.setRowCount(6));
        QVERIFY(sheet.setColumnCount(6));
        QCOMPARE(sheet.text(4, 1), QString());
        QCOMPARE(sheet.text(1, 4), QString());
        QCOMPARE(filledCells(sheet), QStringList({"1,1=kept", "3,3=corner"}));
    }

    // The current cell (30,30) is clamped when the sheet shrinks: 12 rows puts it on row 11 and 4
    // columns puts it on column 3.
    void theCurrentCellStaysInsideTheSheet()
    {
        GridSheet sheet(40, 40);
        QVERIFY(sheet.setCurrentCell(30, 30));
        QVERIFY(sheet.setRowCount(12));
        QVERIFY(sheet.setColumnCount(4));
        QCOMPARE(sheet.currentRow(), 11);
        QCOMPARE(sheet.currentColumn(), 3);
        // Row 12 is one past the last row and column -1 is negative, so both calls are refused and
        // the current cell stays at (11,3).
        QVERIFY(!sheet.setCurrentCell(12, 0));
        QVERIFY(!sheet.setCurrentCell(0, -1));
        QCOMPARE(sheet.currentRow(), 11);
        // Growing leaves the current cell where it is.
        QVERIFY(sheet.setRowCount(50));
        QCOMPARE(sheet.currentRow(), 11);
    }

    // addRow appends a new row, here row 1 of a 1 by 3 sheet, and splits the text at each Tab into
    // columns 0, 1 and 2.
    void addRowSplitsAtTabsFromColumnZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("cells");
        // "a\tb\t" splits into "a", "b" and an empty third part, so column 2 stays empty.
        QTest::newRow("a Tab after the last heading") << "a\tb\t" << QStringList({"1,0=a", "1,1=b"});
        QTest::newRow("no Tab at all") << "only" << QStringList({"1,0=only"});
        QTest::newRow("empty parts leave empty cells") << "\t\tc" << QStringList({"1,2=c"});
        QTest::newRow("parts beyond the last column are dropped") << "a\tb\tc\td\te" << QStringList({"1,0=a", "1,1=b", "1,2=c"});
        QTest::newRow("blanks are part of the texts") << " x \t y" << QStringList({"1,0= x ", "1,1= y"});
    }
    void addRowSplitsAtTabsFromColumnZero()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, cells);
        GridSheet sheet(1, 3);
        QVERIFY(sheet.addRow(text));
        QCOMPARE(sheet.rowCount(), 2);
        QCOMPARE(filledCells(sheet), cells);
    }

    // kCapacity is expected to be 32767, so 32768 is the smallest size too large, while 0 and
    // negative sizes are too small.
    void sizesTheSheetCannotTakeAreRefused_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("no rows") << 0 << 5;
        QTest::newRow("no columns") << 5 << 0;
        QTest::newRow("negative rows") << -3 << 5;
        QTest::newRow("one row beyond the capacity") << 32768 << 5;
        QTest::newRow("one column beyond the capacity") << 5 << 32768;
    }
    void sizesTheSheetCannotTakeAreRefused()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        GridSheet sheet(5, 5);
        sheet.setText(4, 4, QStringLiteral("x"));
        // Rows and columns are checked independently: a refused row count does not stop a valid
        // column count from taking effect.
        QCOMPARE(sheet.setRowCount(rows), rows >= 1 && rows <= GridSheet::kCapacity);
        QCOMPARE(sheet.setColumnCount(columns), columns >= 1 && columns <= GridSheet::kCapacity);
        // A refused size leaves the earlier 5 in place; for example, "no rows" keeps 5 rows and
        // sets 5 columns.
        QCOMPARE(sheet.rowCount(), rows >= 1 && rows <= 32767 ? rows : 5);
        QCOMPARE(sheet.columnCount(), columns >= 1 && columns <= 32767 ? columns : 5);
    }

    // A sheet already at kCapacity rows must refuse both addRow and a one-row growth, and the
    // refused addRow writes no cell.
    void aFullSheetTakesNoMoreRows()
    {
        GridSheet sheet(GridSheet::kCapacity, 2);
        QVERIFY(!sheet.addRow(QStringLiteral("a\tb")));
        QVERIFY(!sheet.setRowCount(sheet.rowCount() + 1));
        QCOMPARE(sheet.rowCount(), 32767);
        QCOMPARE(test::filledCellCount(sheet), 0);
    }

    // The sheet grows from 20 by 18 to 32767 by 32767. A filled-cell count of 2 shows that only
    // the typed '7' and the "middle" text count, not the billion or so empty cells.
    void theLargestSheetHoldsOnlyWhatWasTyped()
    {
        GridSheet sheet(20, 18);
        QVERIFY(sheet.setRowCount(GridSheet::kCapacity));
        QVERIFY(sheet.setColumnCount(GridSheet::kCapacity));
        QVERIFY(sheet.setCurrentCell(32766, 32766));
        // The '7' is typed into the current cell (32766,32766), the far corner of the largest
        // sheet.
        gridKeyEdit(sheet, u'7');
        sheet.setText(16000, 20000, QStringLiteral("middle"));
        QCOMPARE(test::filledCellCount(sheet), 2);
        QCOMPARE(sheet.text(32766, 32766), QStringLiteral("7"));
        // Tab from the far corner wraps to (0,0), exactly as it does on the 3 by 3 sheet.
        gridKeyEdit(sheet, u'\t');
        QCOMPARE(sheet.currentRow(), 0);
        QCOMPARE(sheet.currentColumn(), 0);
        // Shrinking to 2 rows drops rows 16000 and 32766, so no filled cell is left.
        QVERIFY(sheet.setRowCount(2));
        QCOMPARE(test::filledCellCount(sheet), 0);
    }

    // clear() empties the texts but leaves the 3 by 4 size unchanged.
    void clearEmptiesEveryCellAndKeepsTheSize()
    {
        GridSheet sheet(3, 4);
        sheet.setText(0, 0, QStringLiteral("a"));
        sheet.setText(2, 3, QStringLiteral("b"));
        sheet.clear();
        QCOMPARE(test::filledCellCount(sheet), 0);
        QCOMPARE(sheet.rowCount(), 3);
        QCOMPARE(sheet.columnCount(), 4);
    }

    // The frame-values sheet loads as 20 by 18. Row 1 holds one heading per column, and column 0
    // of rows 2 to 9 holds eight row headings.
    void loadBuildsTheHeadingsAsTheDesignerShowsThem()
    {
        GridSheet values = designersheets::frameValuesDesign();
        designersheets::loadFrameValues(values);
        QCOMPARE(values.rowCount(), 20);
        QCOMPARE(values.columnCount(), 18);
        QStringList expected;
        const QStringList columnHeadings{"Postn:",      "B-SetUp",    " Tot-Hz-Dist",   "Tot-Vt-Dist",     "Lt-Hz-Dist-Ct.",
                                         "Rt-Hz-Dt-Ct.", "Cnt-Frc",   "Load-Type",      "Cnt-Load",        "Vrt-Frcs-Bm",
                                         "P-Act-Dist",  "Rest-Frc",   "Hz-Act-Ang",     "Lft-Hz-Act-Dist", "Rt-Hz-Act-Dist",
                                         "Act-Hz-Frcs", "Act-Vt-Dt",  "Leg-Side"};
        // The expected list is built in the same row-then-column order that filledCells produces:
        // all of row 1 first, then rows 2 to 9.
        for (int c = 0; c < 18; ++c)
            expected << QStringLiteral("1,%1=%2").arg(c).arg(columnHeadings[c]);
        const QStringList rowHeadings{" ----Space----",     " Tot-Hz-Dist.", " Cpl-Vert-Hgt.", " Mid-Lt-Spt-Dist.",
                                      " Mid-Rt-Spt-Dist.", " Cnt-Force :",  " Load-Type :",   " Cnt-Load :"};
        for (int r = 0; r < 8; ++r)
            expected << QStringLiteral("%1,0=%2").arg(r + 2).arg(rowHeadings[r]);
        QCOMPARE(filledCells(values), expected);
        // After loading, the current cell is (1,1), the first cell past both heading lines.
        QCOMPARE(values.currentRow(), 1);
        QCOMPARE(values.currentColumn(), 1);

        // In the 15 by 7 lettering sheet only columns 0 to 5 of row 1 hold headings, so column 6
        // has none.
        GridSheet lettering = designersheets::letteringDesign();
        designersheets::loadLettering(lettering);
        QCOMPARE(lettering.rowCount(), 15);
        QCOMPARE(lettering.columnCount(), 7);
        QCOMPARE(filledCells(lettering), QStringList({"1,0=B-SetUp", "1,1= Leg-1 ", "1,2= Leg-2 ", "1,3=Vrt-Frc-Bm-Lg",
                                                      "1,4= Act - Side ", "1,5=Act-Perp-Dist"}));

        GridSheet converged = designersheets::convergedDesign();
        designersheets::loadConverged(converged);
        const QStringList convergedCells{"1,0=B-Frame-SetUp",           "1,1= Frame-Convg-Results",
                                         "1,2=Frame Height",            "1,3=Horizontalal-Rxn-Forces",
                                         "1,4=Horizontalal-Rxn-Forces", "1,5=Vertical-Rxn-Forces"};
        QCOMPARE(converged.rowCount(), 2);
        QCOMPARE(converged.columnCount(), 20);
        QCOMPARE(filledCells(converged), convergedCells);

        // Refresh gives the same sheet back, whatever was done to it.
        converged.setRowCount(9);
        converged.setColumnCount(3);
        converged.setText(8, 2, QStringLiteral("left over"));
        // refreshConverged must restore the 2 by 20 size, the row 1 headings and the current cell
        // (1,1). The stray text at (8,2) is dropped along with rows 2 to 8.
        designersheets::refreshConverged(converged);
        QCOMPARE(converged.rowCount(), 2);
        QCOMPARE(converged.columnCount(), 20);
        QCOMPARE(filledCells(converged), convergedCells);
        QCOMPARE(converged.currentRow(), 1);
        QCOMPARE(converged.currentColumn(), 1);
    }

    // The texts of the two boxes are read as numbers and rounded half to even: 12.5 → 12, 3.5 → 4,
    // 2.5 → 2, 1.5 → 2. A result is refused unless both counts lie from 2 to 32767.
    void resetSizeRoundsHalvesToEvenAndRefusesWhatTheSheetCannotTake_data()
    {
        QTest::addColumn<QString>("rowsText");
        QTest::addColumn<QString>("columnsText");
        QTest::addColumn<int>("rows"); // 0: refused
        QTest::addColumn<int>("columns");
        QTest::newRow("12.5 rows, 3.5 columns") << "12.5" << "3.5" << 12 << 4;
        QTest::newRow("the design texts") << "50" << "50" << 50 << 50;
        QTest::newRow("2.5 rounds down to 2") << "2.5" << "2.5" << 2 << 2;
        QTest::newRow("1.5 rounds up to 2") << "1.5" << "7" << 2 << 7;
        // Only the leading number counts: "  30 rows" gives 30 and "4x" gives 4.
        QTest::newRow("the leading number of the text") << "  30 rows" << "4x" << 30 << 4;
        // An "&H" prefix marks hexadecimal: &H7FFF is 32767 and &H10 is 16.
        QTest::newRow("hexadecimal") << "&H7FFF" << "&H10" << 32767 << 16;
        QTest::newRow("the capacity") << "32767" << "32767" << 32767 << 32767;
        // A single valid box does not save the other: the whole reset is refused, and both
        // expected counts are 0, the refusal marker.
        QTest::newRow("one row, the heading alone") << "1" << "5" << 0 << 0;
        QTest::newRow("one column, the heading alone") << "5" << "1" << 0 << 0;
        // 0.5 rounds to the even number 0, which is below the minimum of 2.
        QTest::newRow("0.5 rounds to 0") << "0.5" << "5" << 0 << 0;
        QTest::newRow("an empty box") << "" << "5" << 0 << 0;
        QTest::newRow("a box without a number") << "many" << "5" << 0 << 0;
        QTest::newRow("negative") << "-5" << "5" << 0 << 0;
        QTest::newRow("one beyond the capacity") << "32768" << "5" << 0 << 0;
        // 32767.5 rounds to the even 32768, one past the capacity.
        QTest::newRow("32767.5 rounds beyond the capacity") << "32767.5" << "5" << 0 << 0;
        QTest::newRow("beyond a 32-bit integer") << "5" << "4294967296" << 0 << 0;
        QTest::newRow("beyond the range of a double") << "1E400" << "5" << 0 << 0;
    }
    void resetSizeRoundsHalvesToEvenAndRefusesWhatTheSheetCannotTake()
    {
        QFETCH(QString, rowsText);
        QFETCH(QString, columnsText);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QString problem;
        // resetSize returns an optional size holding rows and columns, and fills problem only when
        // it refuses.
        const auto size = designersheets::resetSize(rowsText, columnsText, &problem);
        if (rows == 0) {
            QVERIFY(!size);
            // Only the opening of the message is checked here, because its end depends on the box
            // texts; theRefusalNamesWhatTheBoxesGave checks that end exactly.
            QVERIFY2(problem.startsWith(QStringLiteral("The sheet keeps its size: it takes 2 to 32,767 rows and 2 to "
                                                       "32,767 columns")),
                     qPrintable(problem));
            return;
        }
        QVERIFY(size);
        QVERIFY(problem.isEmpty());
        QCOMPARE(size->rows, rows);
        QCOMPARE(size->columns, columns);
    }

    // The headings a person reads a sheet by: row 1 for the columns, column 0 for the rows below it.
    void headingsComeFromTheHeadingRowAndColumn_data()
    {
        // The column heading of line N is the text at row 1, column N. The row heading of line N
        // is the text at column 0, row N, for the rows below row 1.
        QTest::addColumn<QString>("sheet"); // a designer sheet as loaded
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("columnHeading");
        QTest::addColumn<QString>("rowHeading");
        QTest::newRow("values: line 0") << "values" << 0 << "Postn:" << "";
        // Row 1 is the heading row, so its column-0 text "Postn:" is not taken as a row heading
        // for it.
        QTest::newRow("values: line 1, the heading row") << "values" << 1 << "B-SetUp" << "";
        QTest::newRow("values: line 2") << "values" << 2 << " Tot-Hz-Dist" << " ----Space----";
        QTest::newRow("values: line 9") << "values" << 9 << "Vrt-Frcs-Bm" << " Cnt-Load :";
        QTest::newRow("values: line 10") << "values" << 10 << "P-Act-Dist" << "";
        QTest::newRow("values: line 17") << "values" << 17 << "Leg-Side" << "";
        QTest::newRow("lettering: line 6, no heading") << "lettering" << 6 << "" << "";
        // Two columns carry the same heading text, and it is returned for each without change.
        QTest::newRow("converged: line 4, a heading twice") << "converged" << 4 << "Horizontalal-Rxn-Forces" << "";
        QTest::newRow("converged: line 19") << "converged" << 19 << "" << "";
    }
    void headingsComeFromTheHeadingRowAndColumn()
    {
        QFETCH(QString, sheet);
        QFETCH(int, line);
        QFETCH(QString, columnHeading);
        QFETCH(QString, rowHeading);
        const GridSheet loaded = loadedSheet(sheet);
        QCOMPARE(loaded.columnHeading(line), columnHeading);
        QCOMPARE(loaded.rowHeading(line), rowHeading);
    }

    // A 1 by 5 sheet has no row 1, so no column can have a heading.
    void aSheetWithoutAHeadingRowOrWithBlankHeadingsHasNone()
    {
        GridSheet sheet(1, 5);
        QCOMPARE(sheet.columnHeading(2), QString());
        sheet.setRowCount(4);
        sheet.setText(1, 2, QStringLiteral("   "));
        sheet.setText(3, 0, QStringLiteral("\t"));
        // Headings made only of blanks or a tab count as no heading at all.
        QCOMPARE(sheet.columnHeading(2), QString());
        QCOMPARE(sheet.rowHeading(3), QString());
        sheet.setText(1, 2, QStringLiteral(" k "));
        // A heading with other characters is returned as stored, blanks included, not trimmed.
        QCOMPARE(sheet.columnHeading(2), QStringLiteral(" k "));
    }

    // What a screen reader says as the current cell moves there.
    void theSpokenCellNamesItsHeadingsOrNumbersAndItsText_data()
    {
        // The spoken text has three parts joined by ", ": the column heading or "column N", then
        // the row heading or "row N", then the cell text or "blank". Large numbers are written
        // with thousands separators.
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("size"); // rows and columns after loading; 0 keeps the loaded size
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed"); // typed into the cell, if any
        QTest::addColumn<QString>("spoken");
        QTest::newRow("a blank cell under a heading, in a row with none")
            << "values" << 0 << 12 << 7 << "" << "Load-Type, row 12, blank";
        // Leading and trailing blanks of both headings are trimmed, so " Tot-Hz-Dist" is spoken as
        // "Tot-Hz-Dist".
        QTest::newRow("a typed cell in a headed row, blanks around the headings dropped")
            << "values" << 0 << 3 << 2 << "12.5" << "Tot-Hz-Dist, Tot-Hz-Dist., 12.5";
        // At (1,4) the column heading would be the cell itself, so the column is named by number
        // and the cell text is spoken as the content.
        QTest::newRow("the heading row: not its own heading")
            << "values" << 0 << 1 << 4 << "" << "column 4, row 1, Lt-Hz-Dist-Ct.";
        QTest::newRow("the heading column: not its own heading")
            << "values" << 0 << 2 << 0 << "" << "Postn:, row 2, ----Space----";
        QTest::newRow("the fixed row 0") << "values" << 0 << 0 << 5 << "" << "Rt-Hz-Dt-Ct., row 0, blank";
        QTest::newRow("the fixed corner") << "values" << 0 << 0 << 0 << "" << "Postn:, row 0, blank";
        // Inner runs of line breaks, tabs and blanks collapse to one blank, and the ends are
        // trimmed: " a\r\n\tb " is spoken as "a b".
        QTest::newRow("line breaks and blanks read as one blank")
            << "values" << 0 << 4 << 9 << " a\r\n\tb " << "Vrt-Frcs-Bm, Cpl-Vert-Hgt., a b";
        QTest::newRow("a cell of blanks is blank") << "values" << 0 << 10 << 1 << "   " << "B-SetUp, row 10, blank";
        QTest::newRow("a column without a heading") << "lettering" << 0 << 5 << 6 << "" << "column 6, row 5, blank";
        // A size of 32767 grows the loaded values sheet to capacity, so (32766,32766) has no
        // heading and is named by numbers.
        QTest::newRow("the far corner of the largest sheet")
            << "values" << 32767 << 32766 << 32766 << "" << "column 32,766, row 32,766, blank";
        QTest::newRow("a far row under a heading of the largest sheet")
            << "values" << 32767 << 20000 << 17 << "x" << "Leg-Side, row 20,000, x";
    }
    void theSpokenCellNamesItsHeadingsOrNumbersAndItsText()
    {
        QFETCH(QString, sheet);
        QFETCH(int, size);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, spoken);
        GridSheet loaded = loadedSheet(sheet);
        // A size of 0 keeps the size the load gave; any other value sets both rows and columns to
        // it.
        if (size > 0) {
            QVERIFY(loaded.setRowCount(size));
            QVERIFY(loaded.setColumnCount(size));
        }
        if (!typed.isEmpty())
            loaded.setText(row, column, typed);
        QCOMPARE(spokenCell(loaded, row, column), spoken);
    }

    // The message names what each box gave. An empty box gives 0, and 1E400 overflows a double, so
    // it is reported as a number too large.
    void theRefusalNamesWhatTheBoxesGave()
    {
        QString problem;
        QVERIFY(!designersheets::resetSize(QString(), QStringLiteral("1E400"), &problem));
        QCOMPARE(problem, QStringLiteral("The sheet keeps its size: it takes 2 to 32,767 rows and 2 to 32,767 columns, "
                                         "and \"Set Rows :\" gives 0, \"Set Colums :\" gives a number too large."));
        // A number too small for a double is nearest 0 rows, not a number too large.
        QVERIFY(!designersheets::resetSize(QStringLiteral("1e-400"), QStringLiteral("7"), &problem));
        // 1e-400 underflows to 0, so it is reported as 0 rows, not as an overflow.
        QVERIFY2(problem.endsWith(QStringLiteral("\"Set Rows :\" gives 0, \"Set Colums :\" gives 7.")), qPrintable(problem));
    }
};

// The tests are run without creating any application object, since none of them needs one.
QTEST_APPLESS_MAIN(GridSheetTest)
#include "test_gridsheet.moc"
