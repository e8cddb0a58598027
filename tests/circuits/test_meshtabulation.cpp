// "Tabulate Circuit" and "Generate All Values" of every circuit: the worked derivation of the
// three mesh equations and the grid, as each catalogue row tabulates them.
#include "circuits/circuitcatalogue.h"
#include "circuits/circuitone.h"
#include "circuits/matrixsetup.h"
#include "support/circuitsupport.h"
#include "support/textsupport.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

#include <QTest>

using namespace meshora;

namespace {

// Checks the first two commands of each catalogue circuit without a window. Tabulation appends
// worked lines to a text box and fills a twelve-cell equation grid, read as three rows of three
// coefficients and a right side. Generation turns such a grid into four 3x3 matrices. Each
// tabulation goes through the catalogue row of its screen, so one data table covers circuit 1, the
// step-down circuit and the two-source circuit. Boxes start with text, and grids with marker
// cells, so that each test can tell what was appended, what was overwritten and where a failure
// stopped.
EquationGrid designGrid()
{
    EquationGrid grid;
    grid.fill(QStringLiteral("0"));
    return grid;
}

// Copies the cells in grid order so that QCOMPARE and QTEST report the cell that differs.
QStringList gridList(const EquationGrid& grid)
{
    return QStringList(grid.begin(), grid.end());
}

// Row n's "Tabulate Circuit" on these values, its boxes named as the screen names them.
ValueNumbers tabulate(int screen, const QStringList& boxes, WorkedText& box, EquationGrid& grid)
{
    // A fresh exact grid on each call; these tests read only the text grid, the worked text and
    // the returned values.
    ExactGrid exact;
    const CircuitDefinition& row = CircuitCatalogue::row(screen);
    // The row supplies its own captions, so the worked lines name each box as that screen names
    // it.
    return row.meshEquations(test::valueTexts(boxes), boxCaptions(row), box, grid, exact);
}

} // namespace

// Each test builds its own box and grid, so no state passes between test functions or data rows.
class MeshTabulationTest : public QObject {
    Q_OBJECT

private slots:
    // The worked text (where a golden is named) and the grid, after what the box held.
    void tabulationOfEveryRow_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QStringList>("grid");
        // One odd set serves two circuits: an empty box, a word, a number with trailing letters
        // and a negative resistance.
        const QStringList odd = {"2.5", "", "2.5", "abc", "12abc", "0.5", "-3", "1.5"};
        QTest::newRow("circuit 1, screen 1's sample values")
            << 1 << test::sampleValues(1) << "tabulate_sample.txt"
            << QStringList{"51", "-10", "-19", "2", "-10", "62", "-25", "0", "-19", "-25", "67", "0"};
        QTest::newRow("circuit 1: decimals, empty and non-numeric boxes keep their value in every coefficient")
            << 1 << odd << "tabulate_fractional.txt"
            << QStringList{"2.5", "-2.5", "0", "2.5", "-2.5", "12", "-12", "0", "0", "-12", "13.5", "0"};
        QTest::newRow("circuit 1, screens 4 to 7's sample values")
            << 4 << test::sampleValues(4) << ""
            << QStringList{"12", "-6", "-4", "30", "-6", "18", "-5", "0", "-4", "-5", "12", "0"};
        // With every value 1.5, mesh 1's 4.5 is three resistances and mesh 2's 6 is four; each
        // off-diagonal is the one shared resistance, negated.
        QTest::newRow("circuit 1, all eight 1.5: the circuit's own equations")
            << 1 << QStringList(8, QStringLiteral("1.5")) << ""
            << QStringList{"4.5", "-1.5", "-1.5", "1.5", "-1.5", "6", "-1.5", "0", "-1.5", "-1.5", "4.5", "0"};
        // Box i is R(i+1) after E. Mesh 3 is R2+R5+R8 = 19+25+32724 = 32768, one past the largest
        // signed 16-bit value. Mesh 1 is R2+R3+R4 = 19+47000+22 = 47041.
        QTest::newRow("circuit 1, values beyond 16 bits are tabulated as they are")
            << 1 << QStringList{"40000", "19", "47000", "22", "25", "13", "14", "32724"} << ""
            << QStringList{"47041", "-47000", "-19", "40000", "-47000", "47052", "-25", "0", "-19", "-25",
                           "32768", "0"};
        // Mesh 1 here is R2+R3+R4 = 0.1+0.2+0.3, expected to be written as 0.6.
        QTest::newRow("circuit 1, sums of decimals add in the order of the worked lines")
            << 1 << QStringList{"1", "0.1", "0.2", "0.3", "0.1", "0.2", "0.3", "0.4"} << ""
            << QStringList{"0.6", "-0.2", "-0.1", "1", "-0.2", "0.8", "-0.1", "0", "-0.1", "-0.1", "0.6", "0"};
        QTest::newRow("circuit 1, a leading number counts, the rest is ignored")
            << 1 << QStringList{"12abc", "1", "1", "1", "1", "1", "1", "1 2"} << ""
            << QStringList{"3", "-1", "-1", "12", "-1", "4", "-1", "0", "-1", "-1", "14", "0"};
        QTest::newRow("the step-down circuit, its sample values: 5, -2, 0, 20 / -2, 11, -5 / 0, -5, 12, 0")
            << 2 << test::sampleValues(2) << "stepdown_tabulate_sample.txt"
            << QStringList{"5", "-2", "0", "20", "-2", "11", "-5", "0", "0", "-5", "12", "0"};
        // Mesh 2 is R3+R5+R6 = 2.5+12+0.5 = 15, with "12abc" read as 12. Mesh 3 is R6+R7+R8 =
        // 0.5-3+1.5 = -1, so a negative box gives a negative coefficient.
        QTest::newRow("the step-down circuit: fractions, a negative resistance, empty and non-numeric boxes")
            << 2 << odd << "stepdown_tabulate_fractional.txt"
            << QStringList{"2.5", "-2.5", "0", "2.5", "-2.5", "15", "-0.5", "0", "0", "-0.5", "-1", "0"};
        // Here meshes 1 and 3 share no resistance, so cells 2 and 8 stay 0. Mesh 1 is R2+R3+R4 =
        // 47000+33000+0.5 = 80000.5, and mesh 3 is R6+R7+R8 = 68000+1000+82000 = 151000.
        QTest::newRow("the step-down circuit, large values need no whole-number range")
            << 2 << QStringList{"40000", "47000", "33000", "0.5", "22000", "68000", "1000", "82000"} << ""
            << QStringList{"80000.5", "-33000", "0", "40000", "-33000", "123000", "-68000", "0", "0", "-68000",
                           "151000", "0"};
        // The sixth box is the second source: its 13 lands in cell 7, mesh 2's right side, where
        // circuit 1 has 0.
        QTest::newRow("two sources, screen 3's sample values: V2 the right side of mesh 2")
            << 3 << test::sampleValues(3) << "tabulate_two_sources_sample.txt"
            << QStringList{"51", "-10", "-19", "2", "-10", "49", "-25", "13", "-19", "-25", "67", "0"};
        // Mesh 2 adds R3+R5+R6+R7 = 0.00047+3E-07+4+5 = 9.0004703, so tiny and large terms both
        // keep their digits.
        QTest::newRow("circuit 1: values in E form, each set apart from its current")
            << 1 << QStringList{"2.5E-06", "1E-06", "0.00047", "1E+20", "3E-07", "4", "5", "6E+15"}
            << "tabulate_eform.txt"
            << QStringList{"1E+20", "-0.00047", "-1E-06", "2.5E-06", "-0.00047", "9.0004703", "-3E-07", "0",
                           "-1E-06", "-3E-07", "6E+15", "0"};
        QTest::newRow("the step-down circuit: values in E form, each set apart from its current")
            << 2 << QStringList{"2.5E-06", "1E-06", "0.00047", "3", "1E+16", "2", "1E-07", "4"}
            << "stepdown_tabulate_eform.txt"
            << QStringList{"3.000471", "-0.00047", "0", "2.5E-06", "-0.00047", "1E+16", "-2", "0", "0", "-2",
                           "6.0000001", "0"};
        QTest::newRow("two sources: values in E form, each set apart from its current")
            << 3 << QStringList{"1", "1E-06", "2", "3", "4", "-2E+16", "5E-07", "6"}
            << "tabulate_two_sources_eform.txt"
            << QStringList{"5.000001", "-2", "-1E-06", "1", "-2", "6.0000005", "-4", "-2E+16", "-1E-06", "-4",
                           "10.000001", "0"};
        QTest::newRow("two sources: decimals, a large resistance and a negative second source")
            << 3 << QStringList{"2.5", "4.7", "2.2", "0", "47000", "-1.5", "0.1", "0.2"}
            << "tabulate_two_sources_decimals.txt"
            << QStringList{"6.9", "-2.2", "-4.7", "2.5", "-2.2", "47002.3", "-47000", "-1.5", "-4.7", "-47000",
                           "47004.9", "0"};
    }
    void tabulationOfEveryRow()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, boxes);
        QFETCH(QString, golden);
        WorkedText box;
        // Tabulation must append: the earlier text stays at the front of the compared text.
        box.setText(QStringLiteral("earlier text\r\n"));
        EquationGrid grid = designGrid();
        const ValueNumbers read = tabulate(screen, boxes, box, grid);
        // The values every later stage works on: each box as the lenient conversion reads it.
        for (std::size_t i = 0; i < read.size(); ++i)
            QCOMPARE(read[i], lenientExact(boxes.value(qsizetype(i))));
        // Rows without a golden file check the read values and the grid only.
        if (!golden.isEmpty())
            MESHORA_COMPARE_TEXT(box.text(), QStringLiteral("earlier text\r\n") + test::golden("circuits/" + golden));
        QTEST(gridList(grid), "grid");
    }

    // Empty boxes after Clear: every coefficient 0, none written as a minus zero.
    void emptyBoxesTabulateZeroEverywhere_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("lines");
        // The expected counts of blank-line breaks in the worked text; the step-down circuit
        // writes one more than the other two.
        QTest::newRow("circuit 1") << 1 << 17;
        QTest::newRow("the step-down circuit") << 2 << 18;
        QTest::newRow("two sources") << 3 << 17;
    }
    void emptyBoxesTabulateZeroEverywhere()
    {
        QFETCH(int, screen);
        QFETCH(int, lines);
        WorkedText box;
        EquationGrid grid = designGrid();
        tabulate(screen, QStringList(8, QString()), box, grid);
        QCOMPARE(gridList(grid), QStringList(12, QStringLiteral("0")));
        QCOMPARE(int(box.text().count(QStringLiteral("\r\n\r\n"))), lines);
        // This searches the whole text, so no worked line may show a minus zero either, not just
        // the grid.
        QVERIFY(!box.text().contains(QStringLiteral("-0")));
    }

    // A value or a sum beyond the number range stops F1 where it fails: the lines and cells
    // written so far stay (the step-down's second right side, always 0, included), no other.
    void failureStopsWhereTheCoefficientFails_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("cellsWritten");
        QTest::addColumn<QString>("reason");
        // 1E400 fails as soon as it is read, so no header line is written and the grid keeps every
        // "old" cell.
        QTest::newRow("circuit 1, a box beyond the range of a double: nothing written")
            << 1 << QStringList{"2", "19", "10", "22", "1E400", "13", "14", "23"} << 0 << 0
            << "R5 Holds \"1E400\", Which Is Too Large To Work With.";
        // The failure comes after seven paragraphs of worked text but before mesh 1's row reaches
        // the grid.
        QTest::newRow("circuit 1, mesh 1 sum beyond the range of a double")
            << 1 << QStringList{"2", "1E308", "1E308", "22", "25", "13", "14", "23"} << 7 << 0
            << "Working Out The Coefficient Of I1 In Eqn. (1) Gives 1E+308 + 1E+308 = 2E+308, Which Is Too Large To Work With.";
        // Mesh 2 failing leaves mesh 1's four cells and eleven paragraphs.
        QTest::newRow("circuit 1, mesh 2 sum beyond the range of a double")
            << 1 << QStringList{"2", "19", "10", "22", "25", "1.7E308", "1.7E308", "23"} << 11 << 4
            << "Working Out The Coefficient Of I2 In Eqn(2) Gives 1.7E+308 + 1.7E+308 = 3.4E+308, Which Is Too Large To Work With.";
        QTest::newRow("circuit 1, mesh 3 sum beyond the range of a double")
            << 1 << QStringList{"2", "1.7E308", "10", "22", "25", "13", "14", "1.7E308"} << 14 << 8
            << "Working Out The Coefficient Of I3 In Eqn(3) Gives 1.7E+308 + 1.7E+308 = 3.4E+308, Which Is Too Large To Work With.";
        // 19+25+1.7E308 stays below the largest double, so nothing is thrown: the reason stays
        // empty and all 12 cells are written.
        QTest::newRow("circuit 1, sums at the top of the range of a double still tabulate")
            << 1 << QStringList{"2", "19", "10", "22", "25", "13", "14", "1.7E308"} << 17 << 12 << "";
        QTest::newRow("the step-down circuit, mesh 1 sum")
            << 2 << QStringList{"20", "1E308", "1E308", "0", "4", "5", "2", "5"} << 7 << 0
            << "Working Out The Coefficient Of I1 In Eqn. (1) Gives 1E+308 + 1E+308 = 2E+308, Which Is Too Large To Work With.";
        QTest::newRow("the step-down circuit, mesh 2 sum")
            << 2 << QStringList{"20", "3", "2", "0", "1E308", "1E308", "2", "5"} << 11 << 4
            << "Working Out The Coefficient Of I2 In Eqn(2) Gives 1E+308 + 1E+308 = 2E+308, Which Is Too Large To Work With.";
        // The step-down circuit stops with seven cells written, one fewer than circuit 1 at the
        // same mesh.
        QTest::newRow("the step-down circuit, mesh 3 sum")
            << 2 << QStringList{"20", "3", "2", "0", "4", "1E308", "2", "1E308"} << 14 << 7
            << "Working Out The Coefficient Of I3 In Eqn(3) Gives 1E+308 + 1E+308 = 2E+308, Which Is Too Large To Work With.";
    }
    void failureStopsWhereTheCoefficientFails()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, boxes);
        QFETCH(int, lines);
        QFETCH(int, cellsWritten);
        QFETCH(QString, reason);
        WorkedText box;
        box.setText(QStringLiteral("kept\r\n"));
        EquationGrid grid;
        grid.fill(QStringLiteral("old"));
        QString stoppedBecause;
        // Only WorkedFailure is caught. When nothing is thrown, stoppedBecause stays empty, which
        // matches the row whose reason is empty.
        try {
            tabulate(screen, boxes, box, grid);
        } catch (const WorkedFailure& failure) {
            stoppedBecause = failure.reason();
        }
        QCOMPARE(stoppedBecause, reason);
        // Any run that writes lines writes the header paragraph first, right after the kept text.
        if (lines > 0)
            QVERIFY(box.text().startsWith(QStringLiteral("kept\r\n --> Produced by ZYN-TELSARO Program \r\n\r\n")));
        else
            QCOMPARE(box.text(), QStringLiteral("kept\r\n"));
        QCOMPARE(int(box.text().count(QStringLiteral("\r\n\r\n"))), lines);
        // A cell counts as written once it no longer holds "old". For the step-down circuit, cell
        // 7 is expected to be written even when mesh 1 fails, with zero cells written before it.
        for (int cell = 0; cell < 12; ++cell)
            QCOMPARE(grid[cell] != QStringLiteral("old"), cell < cellsWritten || (screen == 2 && cell == 7));
    }

    // tabulateCircuitOne is called directly, twice, on the same box, grid and exact grid. The
    // expected text is the golden twice over: the second run appends its full worked text again,
    // and the grid is simply rewritten.
    void tabulatingTwiceAppendsTwice()
    {
        WorkedText box;
        EquationGrid grid = designGrid();
        ExactGrid exact;
        const BoxCaptions captions = boxCaptions(CircuitCatalogue::row(1));
        tabulateCircuitOne(test::valueTexts(test::sampleValues(1)), captions, box, grid, exact);
        tabulateCircuitOne(test::valueTexts(test::sampleValues(1)), captions, box, grid, exact);
        const QString once = test::golden(QStringLiteral("circuits/tabulate_sample.txt"));
        MESHORA_COMPARE_TEXT(box.text(), once + once);
    }

    // Cramer-style matrices: m[0] is the coefficient matrix. m[1], m[2] and m[3] replace its
    // first, second and third columns with the right sides 2, 0, 0, as the expected lists show.
    void generateFillsFourMatrices()
    {
        WorkedText box;
        box.setText(QStringLiteral("before\r\n"));
        const EquationGrid grid = {"51", "-10", "-19", "2", "-10", "62", "-25", "0", "-19", "-25", "67", "0"};
        const FactorMatrices m = generateAllValues(grid, box);
        const QStringList det = {"51", "-10", "-19", "-10", "62", "-25", "-19", "-25", "67"};
        const QStringList x = {"2", "-10", "-19", "0", "62", "-25", "0", "-25", "67"};
        const QStringList y = {"51", "2", "-19", "-10", "0", "-25", "-19", "0", "67"};
        const QStringList z = {"51", "-10", "2", "-10", "62", "0", "-19", "-25", "0"};
        QCOMPARE(QStringList(m[0].begin(), m[0].end()), det);
        QCOMPARE(QStringList(m[1].begin(), m[1].end()), x);
        QCOMPARE(QStringList(m[2].begin(), m[2].end()), y);
        QCOMPARE(QStringList(m[3].begin(), m[3].end()), z);
        // Generation appends three paragraphs after the existing text and leaves that text in
        // place.
        MESHORA_COMPARE_TEXT(box.text(),
                             QStringLiteral("before\r\n"
                                            "--> Produced by ZYN-TELSARO Program \r\n\r\n"
                                            "--> Tabulations And Equations Are In Process. Select other Options To "
                                            "Proceed [F3]. \r\n\r\n"
                                            "--> Ready To Continue Other Options. \r\n\r\n"));
    }

    // "51abc" reads as 51 in m[0], m[2] and m[3]. m[1] takes its first column from the right
    // sides, and the empty grid[3] reads as 0 there. "2.50" comes back as 2.5.
    void generateReadsTheGridLeniently()
    {
        WorkedText box;
        EquationGrid grid = designGrid();
        grid[0] = QStringLiteral("51abc");
        grid[3] = QString();
        grid[5] = QStringLiteral("2.50");
        const FactorMatrices m = generateAllValues(grid, box);
        QCOMPARE(m[0][0], QStringLiteral("51"));
        QCOMPARE(m[2][0], QStringLiteral("51"));
        QCOMPARE(m[3][0], QStringLiteral("51"));
        QCOMPARE(m[1][0], QStringLiteral("0"));
        QCOMPARE(m[0][4], QStringLiteral("2.5"));
        // The second call appends to the same box, hence two "Ready To Continue" lines.
        const FactorMatrices zeros = generateAllValues(designGrid(), box);
        for (const auto& matrix : zeros)
            for (const QString& text : matrix)
                QCOMPARE(text, QStringLiteral("0"));
        QCOMPARE(int(box.text().count(QStringLiteral("Ready To Continue"))), 2);
    }
};

// No application object is created: every test works on plain text and grids.
QTEST_APPLESS_MAIN(MeshTabulationTest)
#include "test_meshtabulation.moc"
