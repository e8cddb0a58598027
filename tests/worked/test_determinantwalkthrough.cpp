/*
 * Runs the determinant step and the Cramer chain on PlainDeterminantBoxes and checks what they
 * leave behind: the walkthrough text, the determinant and factor boxes, the two focus counters,
 * and the calls made to the hand-off and withdrawal callbacks. Each test lays out twelve
 * coefficients as four 3x3 matrices of texts: the coefficient matrix, plus one matrix for each
 * unknown with that unknown's column replaced by the right-hand sides. Usually workDeterminant
 * runs first, because solveByCramer divides by the text it leaves in boxes.determinant. Some tests
 * set that text directly, so they can pick the divisor or leave the chain text alone in the box.
 * Independent exact rational and floating-point solvers cross-check the answers, and golden texts
 * fix the exact wording.
 */
#include "support/plaindeterminantboxes.h"
#include "support/textsupport.h"
#include "worked/determinantwalkthrough.h"
#include "worked/numbertext.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using namespace meshora;

namespace {

using Matrix = std::array<QString, 9>;
using Equations = std::array<int, 12>;

// Twelve coefficients, row by row as a b c v for each equation, so entry 4r+c is row r, column c,
// and column 3 is the right-hand side. The first-row middle element of the coefficient matrix is
// -3, and the determinant works out to -17.
const Equations kDesign{2, -3, 4, 2, 3, 2, -2, 4, 4, -3, 3, 2};
// The first-row middle element is 1 in the coefficient matrix and in the X and Z matrices, and 5
// (the right-hand side t[3]) in the Y matrix, so no matrix takes the negative branch.
const Equations kNonNegative{3, 1, 2, 5, 2, 4, -1, 3, 1, 5, 2, 7};
// Only the Y matrix has a negative first-row middle element.
const Equations kOnlyYNegative{1, 2, -1, -3, 2, -1, 3, 8, 3, 1, 1, 4};

// Nine integers to their decimal texts in row-major order, as a user would type them into the nine
// boxes, for example -3 to "-3".
Matrix texts(const std::array<int, 9>& values)
{
    Matrix m;
    for (int i = 0; i < 9; ++i)
        m[i] = QString::number(values[i]);
    return m;
}

// The coefficient matrix and the three matrices with column 1, 2 or 3 replaced by the right-hand sides.
void layOut(PlainDeterminantBoxes& boxes, const Equations& t)
{
    // Each matrix keeps columns 0 to 2 of every row except the one column it replaces with t[3],
    // t[7] and t[11]. With kDesign, the X matrix's first row is 2, -3, 4, because t[3] = 2 happens
    // to equal t[0].
    boxes.matrices[DeterminantBoxes::Determinant] = texts({t[0], t[1], t[2], t[4], t[5], t[6], t[8], t[9], t[10]});
    boxes.matrices[DeterminantBoxes::X] = texts({t[3], t[1], t[2], t[7], t[5], t[6], t[11], t[9], t[10]});
    boxes.matrices[DeterminantBoxes::Y] = texts({t[0], t[3], t[2], t[4], t[7], t[6], t[8], t[11], t[10]});
    boxes.matrices[DeterminantBoxes::Z] = texts({t[0], t[1], t[3], t[4], t[5], t[7], t[8], t[9], t[11]});
}

// The four matrices of three equations a X + b Y + c Z = v given as twelve texts, row by row.
void layOutEquations(PlainDeterminantBoxes& boxes, const QStringList& equations)
{
    // Entry 4*row+column of the text list, so the list must hold at least twelve entries; column 3
    // holds the right-hand side v.
    const auto at = [&](int row, int column) { return equations[4 * row + column]; };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            boxes.matrices[DeterminantBoxes::Determinant][3 * row + column] = at(row, column);
            // Matrices 1, 2 and 3 take the right-hand side in column m-1 and copy every other
            // column from the equations, which gives the same layout as layOut but from texts, so
            // entries such as "1E+16" can be used.
            for (int m = 1; m <= 3; ++m)
                boxes.matrices[m][3 * row + column] = column == m - 1 ? at(row, 3) : at(row, column);
        }
    }
}

// Records, in call order, each hand-off as (step, exact value) and each withdrawn step number.
// Both callbacks capture this, so the struct must outlive every solveByCramer call that is given
// them.
struct HandOffs {
    std::vector<std::pair<int, mpq_class>> calls;
    QList<int> withdrawn;
    ResultHandOff handOff()
    {
        // The reduced Fraction is stored as an mpq_class, so the tests can compare it exactly with
        // values such as mpq_class("16/17").
        return [this](int k, const Fraction& v) { calls.emplace_back(k, v.reduced()); };
    }
    ResultWithdrawal withdrawal()
    {
        return [this](int k) { withdrawn << k; };
    }
};

// Cramer's rule in rational arithmetic on the decimals of the four matrices' texts: X, Y and Z,
// or nothing when the determinant is exactly 0.
std::optional<std::array<mpq_class, 3>> exactCramer(const PlainDeterminantBoxes& boxes)
{
    // Reads all nine texts of matrix m with strictExact into exact rationals, so no rounding
    // happens before the comparison with zero.
    const auto det = [&](int m) {
        std::array<mpq_class, 9> a;
        for (int i = 0; i < 9; ++i)
            a[i] = strictExact(boxes.matrices[m][i]);
        // Cofactor expansion along the first row: a0(a4a8 - a5a7) - a1(a3a8 - a5a6) + a2(a3a7 -
        // a4a6).
        return mpq_class(a[0] * (a[4] * a[8] - a[5] * a[7]) - a[1] * (a[3] * a[8] - a[5] * a[6])
                         + a[2] * (a[3] * a[7] - a[4] * a[6]));
    };
    const mpq_class d = det(DeterminantBoxes::Determinant);
    // The sign test on a rational carries no tolerance: only an exactly zero determinant yields
    // nullopt.
    if (sgn(d) == 0)
        return std::nullopt;
    // With kDesign the factors are -16, -42 and -32 over -17, giving 16/17, 42/17 and 32/17, as
    // the chainGolden rows expect.
    return std::array<mpq_class, 3>{det(1) / d, det(2) / d, det(3) / d};
}

// The line a stopped step writes into the solution box.
QString stopped(const QString& reason)
{
    // The reason, one space, then two CR LF pairs. valuesOutOfRange recovers the reason by
    // dropping the 13-character prefix and the trailing space.
    return QStringLiteral("--> Stopped: ") + reason + QStringLiteral(" \r\n\r\n");
}

// The X, Y and Z walkthroughs of a golden chain text, each from its credit line on.
struct ChainParts {
    // Each part starts at the credit line that opens its walkthrough and runs up to the next part,
    // so the parts can be spliced around stop lines.
    QString x, y, z;
};

ChainParts splitChain(const QString& chain)
{
    // Both the Y and the Z marker must be in the chain. The X part runs from after the first four
    // characters up to the Y marker, and the Z part runs to the end.
    const QString credit = QStringLiteral("--> Produced by ZYN-TELSARO Program \r\n\r\n--> Solving for the value of ");
    const qsizetype y = chain.indexOf(credit + u'Y');
    const qsizetype z = chain.indexOf(credit + u'Z');
    // The golden chain starts with the two CR LF pairs the Y and Z openings put in front.
    return {chain.mid(4, y - 4), chain.mid(y, z - y), chain.mid(z)};
}

// Text placed in the solution box before a run, to show whether Replace or Append keeps it and
// where stop lines go relative to it.
const QString kOld = QStringLiteral("old text\r\n");

} // namespace

// Qt Test runs these private slots in order. Each slot ending in _data supplies the rows for the
// slot of the same name, which reads them with QFETCH.
class DeterminantWalkthroughTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the equations, the path of the golden walkthrough, and the determinant text
    // the box should show, rounded to two decimals.
    void determinantGolden_data()
    {
        QTest::addColumn<Equations>("equations");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("determinant");
        QTest::newRow("design values: first-row middle element negative")
            << kDesign << "worked/determinant-design.txt" << "-17.00";
        QTest::newRow("every first-row middle element non-negative")
            << kNonNegative << "worked/determinant-nonnegative.txt" << "46.00";
    }
    // The same box is run twice. Replace discards kOld and leaves only the walkthrough, while
    // Append keeps kOld ahead of an identical walkthrough.
    void determinantGolden()
    {
        QFETCH(Equations, equations);
        QFETCH(QString, golden);
        QFETCH(QString, determinant);
        PlainDeterminantBoxes boxes;
        layOut(boxes, equations);
        boxes.text.setText(kOld);
        workDeterminant(boxes, OpeningMode::Replace);
        MESHORA_COMPARE_TEXT(boxes.text.text(), test::golden(golden));
        QCOMPARE(boxes.determinant, determinant);
        // The determinant step on its own leaves the solution-focus counter at 0; chainGolden sees
        // it reach 1 after the chain.
        QCOMPARE(boxes.solutionFocused, 0);

        boxes.text.setText(kOld);
        workDeterminant(boxes, OpeningMode::Append);
        MESHORA_COMPARE_TEXT(boxes.text.text(), kOld + test::golden(golden));
    }

    // The factors are the determinants of the X, Y and Z matrices as texts, and the values are
    // their exact quotients. In the mixed row, 8, -9 and 5 give 8/5, -9/5 and 1, so the
    // determinant is 5.
    void chainGolden_data()
    {
        QTest::addColumn<Equations>("equations");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QStringList>("factors");
        QTest::addColumn<QStringList>("values"); // exact fractions
        QTest::newRow("design values") << kDesign << "worked/cramer-design.txt"
                                       << QStringList{"-16", "-42", "-32"} << QStringList{"16/17", "42/17", "32/17"};
        QTest::newRow("every first-row middle element non-negative")
            << kNonNegative << "worked/cramer-nonnegative.txt" << QStringList{"26", "36", "58"}
            << QStringList{"13/23", "18/23", "29/23"};
        QTest::newRow("Y takes branch N, X and Z take branch P")
            << kOnlyYNegative << "worked/cramer-mixed-branches.txt" << QStringList{"8", "-9", "5"}
            << QStringList{"8/5", "-9/5", "1"};
    }
    // The determinant step runs first so that boxes.determinant holds the divisor. Without it, the
    // chain stops with the "not worked out yet" line that chainFailures checks.
    void chainGolden()
    {
        QFETCH(Equations, equations);
        QFETCH(QString, golden);
        QFETCH(QStringList, factors);
        QFETCH(QStringList, values);
        PlainDeterminantBoxes boxes;
        layOut(boxes, equations);
        workDeterminant(boxes, OpeningMode::Replace);
        HandOffs handOffs;
        solveByCramer(boxes, OpeningMode::Replace, handOffs.handOff());

        MESHORA_COMPARE_TEXT(boxes.text.text(), test::golden(golden));
        QCOMPARE(QStringList(boxes.factors.begin(), boxes.factors.end()), factors);
        // Exactly one hand-off per unknown, numbered 1 for X, 2 for Y and 3 for Z, in that order.
        QCOMPARE(handOffs.calls.size(), size_t(3));
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(handOffs.calls[k - 1].first, k);
            QCOMPARE(handOffs.calls[k - 1].second, mpq_class(values[k - 1].toStdString()));
        }
        // A chain that completes focuses the solution once and never takes the failed-Z focus
        // path.
        QCOMPARE(boxes.solutionFocused, 1);
        QCOMPARE(boxes.focusedAfterFailedZ, 0);
    }

    // Each hand-off comes after the step's two-decimal line and before its closing credit line.
    void handOffFollowsTheTwoDecimalLine()
    {
        PlainDeterminantBoxes boxes;
        layOut(boxes, kDesign);
        // The divisor is set by hand rather than by workDeterminant, so the box holds only the
        // chain text when the callback reads it.
        boxes.determinant = QStringLiteral("-17.00");
        QStringList lastLines;
        solveByCramer(boxes, OpeningMode::Replace, [&boxes, &lastLines](int, const Fraction&) {
            const QString text = boxes.text.text();
            // The text ends with CR LF, so the last section is empty and section -2 is the last
            // complete line at the moment of the hand-off.
            lastLines << text.section(QStringLiteral("\r\n"), -2, -2);
        });
        // Two-decimal roundings of 16/17 = 0.941, 42/17 = 2.470 and 32/17 = 1.882. The Y label is
        // written with a lowercase y, as the agreesWithElimination labels also expect.
        QCOMPARE(lastLines, (QStringList{"-->  X value of the matrix = 0.94", "-->  y value of the matrix = 2.47",
                                         "-->  Z value of the matrix = 1.88"}));
    }

    // The circuit screens append the X walkthrough; the Y and Z openings still put CR LF in front.
    void chainAppendedBelowOldText()
    {
        // No callbacks are passed (an empty hand-off), so this checks only the text placement.
        PlainDeterminantBoxes boxes;
        layOut(boxes, kDesign);
        boxes.determinant = QStringLiteral("-17.00");
        boxes.text.setText(kOld);
        solveByCramer(boxes, OpeningMode::Append, {});
        const QString golden = test::golden("worked/cramer-design.txt");
        // The text is expected to begin with two CR LF pairs, then the old text, then the golden
        // chain without its own leading four characters.
        MESHORA_COMPARE_TEXT(boxes.text.text(), QStringLiteral("\r\n\r\n") + kOld + golden.mid(4));
    }

    // The box starts empty. Two appended runs give two identical walkthroughs with nothing between
    // them, and a Replace run then brings the text back to a single copy.
    void twoRunsOnTheSameBox()
    {
        PlainDeterminantBoxes boxes;
        layOut(boxes, kDesign);
        workDeterminant(boxes, OpeningMode::Append);
        workDeterminant(boxes, OpeningMode::Append);
        const QString once = test::golden("worked/determinant-design.txt");
        MESHORA_COMPARE_TEXT(boxes.text.text(), once + once);
        workDeterminant(boxes, OpeningMode::Replace);
        MESHORA_COMPARE_TEXT(boxes.text.text(), once);
    }

    // a12 is the first-row middle element of the coefficient matrix. Zero and "-0" take the minus
    // sign, like positives, and a negative value takes the plus sign and is shown without its
    // minus, so "-0.5" is laid out as 0.5.
    void signTests_data()
    {
        QTest::addColumn<QString>("a12");
        QTest::addColumn<QString>("signLine");
        QTest::addColumn<QString>("layoutLine");
        QTest::addColumn<QString>("combinationLine");
        QTest::newRow("positive: minus sign, branch P")
            << "5" << "-->         -  " << "--> 5 x | 3 -2 | " << "--> Det = [ 0 ]  -  , continue on the next line ";
        QTest::newRow("zero counts as non-negative")
            << "0" << "-->         -  " << "--> 0 x | 3 -2 | " << "--> Det = [ 0 ]  -  , continue on the next line ";
        QTest::newRow("negative zero counts as zero")
            << "-0" << "-->         -  " << "--> 0 x | 3 -2 | " << "--> Det = [ 0 ]  -  , continue on the next line ";
        QTest::newRow("negative: plus sign, branch N")
            << "-0.5" << "-->         +  " << "--> 0.5 x | 3 -2 | "
            << "--> Det = [ 0 ]  +  , continue on the next line ";
    }
    void signTests()
    {
        QFETCH(QString, a12);
        QFETCH(QString, signLine);
        QFETCH(QString, layoutLine);
        QFETCH(QString, combinationLine);
        PlainDeterminantBoxes boxes;
        layOut(boxes, kDesign);
        boxes.matrices[DeterminantBoxes::Determinant][1] = a12;
        workDeterminant(boxes, OpeningMode::Replace);
        // The checks rely on the sign line and the layout line sitting at indices 13 and 14 of the
        // text split at CR LF; a change to the lines above them shifts both.
        const QStringList lines = boxes.text.text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.at(13), signLine);
        QCOMPARE(lines.at(14), layoutLine);
        // On failure the whole walkthrough is printed, because the combination line may sit at any
        // index.
        QVERIFY2(lines.contains(combinationLine), qPrintable(boxes.text.text()));
    }

    // Whatever its opening, the step adds its stop line below the old text and leaves no
    // determinant of other matrices.
    void determinantFailures_data()
    {
        // badBoxes are 1-based positions in row-major order within the coefficient matrix: box 5
        // is row 2, column 2, box 9 is row 3, column 3, and box 2 is row 1, column 2, matching the
        // reasons.
        QTest::addColumn<QList<int>>("badBoxes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("opening");
        QTest::addColumn<QString>("expected");
        const int replace = int(OpeningMode::Replace);
        QTest::newRow("empty box") << QList<int>{5} << "" << replace
                                   << kOld + stopped("Row 2, Column 2 Of The Determinant Is Empty, So It Holds No Number.");
        QTest::newRow("not a number") << QList<int>{9} << "abc" << replace
                                      << kOld + stopped("Row 3, Column 3 Of The Determinant Holds \"abc\", Which Is Not A Number.");
        // A text that starts with digits but goes on with letters is refused as a whole and quoted
        // back unchanged.
        QTest::newRow("lenient-only text") << QList<int>{1} << "12abc" << replace
                                           << kOld + stopped("Row 1, Column 1 Of The Determinant Holds \"12abc\", Which Is Not A Number.");
        // Boxes 5 and 9 are a22 and a33, so their product is 1E+200 x 1E+200 = 1E+400, beyond the
        // largest double (about 1.8E+308).
        QTest::newRow("products overflow") << QList<int>{5, 9} << "1E+200" << replace
                                           << kOld + stopped("Working Out The Determinant Gives 1E+200 x 1E+200 = 1E+400, Which Is Too Large To Work With.");
        // Two equal rows: the determinant is exactly 0, but a product it is worked out from is not in range.
        QTest::newRow("equal rows of 1E+200: the product named, not the determinant")
            << QList<int>{4, 5, 6, 7, 8, 9} << "1E+200" << replace
            << kOld + stopped("Working Out The Determinant Gives 1E+200 x 1E+200 = 1E+400, Which Is Too Large To Work With.");
        // Even with Append, the expected text is kOld followed by the stop line, the same as with
        // Replace.
        QTest::newRow("appended after the old text") << QList<int>{2} << "x" << int(OpeningMode::Append)
                                                     << kOld + stopped("Row 1, Column 2 Of The Determinant Holds \"x\", Which Is Not A Number.");
    }
    void determinantFailures()
    {
        QFETCH(QList<int>, badBoxes);
        QFETCH(QString, text);
        QFETCH(int, opening);
        QFETCH(QString, expected);
        PlainDeterminantBoxes boxes;
        layOut(boxes, kDesign);
        // The 1-based box positions become indices into the nine texts.
        for (int box : badBoxes)
            boxes.matrices[DeterminantBoxes::Determinant][box - 1] = text;
        boxes.text.setText(kOld);
        // A stale determinant is planted so the test can see that a failed step clears it to an
        // empty string.
        boxes.determinant = QStringLiteral("9.00");
        workDeterminant(boxes, OpeningMode(opening));
        MESHORA_COMPARE_TEXT(boxes.text.text(), expected);
        QCOMPARE(boxes.determinant, QString());
    }

    // What the chain leaves when a step fails, built from the design walkthroughs.
    void chainFailures_data()
    {
        QTest::addColumn<int>("badMatrix");
        QTest::addColumn<QString>("determinant");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("factors");
        QTest::addColumn<QList<int>>("handedOff");
        QTest::addColumn<int>("focusedAtEnd");
        QTest::addColumn<int>("focusedAfterFailedZ");

        QTest::addColumn<QList<int>>("withdrawn");
        // Expected texts are spliced from the design chain's X, Y and Z parts, so each row names
        // only the stop line and the parts that still run.
        const ChainParts p = splitChain(test::golden("worked/cramer-design.txt"));
        const QString crlf = QStringLiteral("\r\n");
        const QString notANumber = QStringLiteral("%1 Holds \"x\", Which Is Not A Number.");
        const QString zero = QStringLiteral("The Determinant Is 0, So The Equations Have No Single Solution.");
        // A failed X step still lets Y and Z run. The X factor box is emptied, only step 1 is
        // withdrawn, and the text keeps the two CR LF pairs ahead of kOld.
        QTest::newRow("bad box in the X matrix: Y and Z still run")
            << int(DeterminantBoxes::X) << "-17.00" << crlf + crlf + kOld + stopped(notANumber.arg("Row 2, Column 2 Of The X Factors")) + p.y + p.z
            << QStringList{"", "-42", "-32"} << QList<int>{2, 3} << 1 << 0 << QList<int>{1};
        // A failed Y step ends the chain. Replace has put the X walkthrough in place of kOld,
        // steps 2 and 3 are withdrawn, and the Z factor box is emptied even though Z never ran.
        QTest::newRow("bad box in the Y matrix: the chain ends after X")
            << int(DeterminantBoxes::Y) << "-17.00" << p.x + stopped(notANumber.arg("Row 2, Column 2 Of The Y Factors"))
            << QStringList{"-16", "", ""} << QList<int>{1} << 0 << 0 << QList<int>{2, 3};
        // When the Z step fails, the failed-Z focus counter is set instead of the end-of-chain
        // one, and only step 3 is withdrawn.
        QTest::newRow("bad box in the Z matrix: the chain ends, focus as at the end")
            << int(DeterminantBoxes::Z) << "-17.00" << crlf + p.x + p.y + stopped(notANumber.arg("Row 2, Column 2 Of The Z Factors"))
            << QStringList{"-16", "-42", ""} << QList<int>{1, 2} << 0 << 1 << QList<int>{3};
        // Without a determinant to divide by, every step would stop for the same reason: the
        // chain stops before it works anything out, in one line, and fills no factor box.
        QTest::newRow("zero determinant: one line, before any step")
            << -1 << "0.00" << kOld + stopped(zero)
            << QStringList{"", "", ""} << QList<int>{} << 0 << 0 << QList<int>{1, 2, 3};
        // An empty determinant stops the chain before any step, so Replace leaves kOld in place
        // with one stop line after it, and all three steps are withdrawn.
        QTest::newRow("empty determinant: one line, before any step")
            << -1 << "" << kOld + stopped("The Determinant Has Not Been Worked Out Yet, So There Is Nothing To Divide By.")
            << QStringList{"", "", ""} << QList<int>{} << 0 << 0 << QList<int>{1, 2, 3};
        // A determinant text that is not a number is quoted back in the stop line, in the same way
        // a bad box is.
        QTest::newRow("determinant not a number: one line, before any step")
            << -1 << "abc" << kOld + stopped("The Determinant Holds \"abc\", Which Is Not A Number.")
            << QStringList{"", "", ""} << QList<int>{} << 0 << 0 << QList<int>{1, 2, 3};
        // Only the X and Y stop lines appear: the Y failure ends the chain as in the Y row, so Z
        // writes nothing.
        QTest::newRow("every factor box empty: each step says why")
            << -2 << "-17.00"
            << kOld + stopped("Row 1, Column 1 Of The X Factors Is Empty, So It Holds No Number.")
                   + stopped("Row 1, Column 1 Of The Y Factors Is Empty, So It Holds No Number.")
            << QStringList{"", "", ""} << QList<int>{} << 0 << 0 << QList<int>{1, 2, 3};
        // Boxes the user cannot type into are filled by a command: without them, one line says
        // to run it, and Y and Z, which would stop for the same reason, do not run.
        QTest::newRow("factor boxes a command fills are empty: one line for the chain")
            << -3 << "-17.00" << kOld + stopped("The Matrices Have Not Been Set Yet.")
            << QStringList{"", "", ""} << QList<int>{} << 0 << 0 << QList<int>{1, 2, 3};
        // With filledByCommand set but the factor boxes filled, the one bad box the user typed
        // into is named, and the chain ends after X as in the Y row.
        QTest::newRow("the box the user types into is still named")
            << -4 << "-17.00" << p.x + stopped("Row 2, Column 1 Of The Y Factors Holds \"x\", Which Is Not A Number.")
            << QStringList{"-16", "", ""} << QList<int>{1} << 0 << 0 << QList<int>{2, 3};
    }
    void chainFailures()
    {
        QFETCH(int, badMatrix);
        QFETCH(QString, determinant);
        QFETCH(QString, expected);
        QFETCH(QStringList, factors);
        QFETCH(QList<int>, handedOff);
        QFETCH(int, focusedAtEnd);
        QFETCH(int, focusedAfterFailedZ);
        QFETCH(QList<int>, withdrawn);

        PlainDeterminantBoxes boxes;
        layOut(boxes, kDesign);
        // Entry 4 is row 2, column 2 of the chosen matrix, the box that the positive-row reasons
        // name.
        if (badMatrix > 0)
            boxes.matrices[badMatrix][4] = QStringLiteral("x");
        if (badMatrix == -2 || badMatrix == -3) {
            for (int m = DeterminantBoxes::X; m <= DeterminantBoxes::Z; ++m)
                boxes.matrices[m].fill(QString());
        }
        // True for -3 and -4 alike, since both are at most -3.
        boxes.filledByCommand = badMatrix <= -3;
        if (badMatrix == -4)
            boxes.matrices[DeterminantBoxes::Y][3] = QStringLiteral("x");
        boxes.determinant = determinant;
        // Placeholder factors show which boxes the chain overwrites and which it empties; an
        // expected "" means that box was cleared.
        boxes.factors = {QStringLiteral("o1"), QStringLiteral("o2"), QStringLiteral("o3")};
        boxes.text.setText(kOld);
        HandOffs handOffs;
        solveByCramer(boxes, OpeningMode::Replace, handOffs.handOff(), handOffs.withdrawal());

        MESHORA_COMPARE_TEXT(boxes.text.text(), expected);
        QCOMPARE(QStringList(boxes.factors.begin(), boxes.factors.end()), factors);
        QList<int> ks;
        for (const auto& call : handOffs.calls)
            ks << call.first;
        QCOMPARE(ks, handedOff);
        QCOMPARE(boxes.solutionFocused, focusedAtEnd);
        QCOMPARE(boxes.focusedAfterFailedZ, focusedAfterFailedZ);
        // The chain never rewrites the determinant text it divides by, even when it stops because
        // of that text.
        QCOMPARE(boxes.determinant, determinant);
        QCOMPARE(handOffs.withdrawn, withdrawn);
    }

    // An X factor beyond the range of a double: the X step writes only why, and empties its factor box.
    void factorOverflowWritesNothing()
    {
        // Entries 4 and 8 are the X matrix's a22 and a33, so their product of 1E+400 passes the
        // range of a double while the Y and Z factors stay as in the design chain.
        PlainDeterminantBoxes boxes;
        layOut(boxes, kDesign);
        boxes.matrices[DeterminantBoxes::X][4] = QStringLiteral("1E+200");
        boxes.matrices[DeterminantBoxes::X][8] = QStringLiteral("1E+200");
        boxes.determinant = QStringLiteral("-17.00");
        boxes.factors = {QStringLiteral("o1"), QStringLiteral("o2"), QStringLiteral("o3")};
        boxes.text.setText(kOld);
        HandOffs handOffs;
        solveByCramer(boxes, OpeningMode::Replace, handOffs.handOff());
        const ChainParts p = splitChain(test::golden("worked/cramer-design.txt"));
        MESHORA_COMPARE_TEXT(boxes.text.text(), QStringLiteral("\r\n\r\n") + kOld
                                                    + stopped("Working Out The X Factor Gives 1E+200 x 1E+200 = 1E+400, Which Is Too Large To "
                                                              "Work With.")
                                                    + p.y + p.z);
        // Only the X factor box is emptied, and the first hand-off is Y's, because the X step
        // hands nothing on.
        QCOMPARE(QStringList(boxes.factors.begin(), boxes.factors.end()), (QStringList{"", "-42", "-32"}));
        QCOMPARE(handOffs.calls.size(), size_t(2));
        QCOMPARE(handOffs.calls[0].first, 2);
    }

    // The X matrix is diagonal, so its factor is 1E+103 x 1E+102 x 1E+102 = 1E+307, within a
    // double. Dividing by 0.01 gives 1E+309, which is not. The factor box keeps 1E+307, and only Y
    // and Z are handed on.
    void quotientOverflowStopsAfterTheDivision()
    {
        PlainDeterminantBoxes boxes;
        layOut(boxes, kDesign);
        boxes.matrices[DeterminantBoxes::X] = {"1E+103", "0", "0", "0", "1E+102", "0", "0", "0", "1E+102"};
        boxes.determinant = QStringLiteral("0.01");
        HandOffs handOffs;
        solveByCramer(boxes, OpeningMode::Replace, handOffs.handOff());
        const QString text = boxes.text.text();
        QVERIFY2(text.contains(QStringLiteral("-->  X value of the matrix = 1E+307 / 0.01\r\n"
                                              "--> Stopped: Dividing The X Factor By The Determinant Gives 1E+307 / 0.01 = 1E+309, Which "
                                              "Is Too Large To Work With. \r\n\r\n"
                                              "--> Produced by ZYN-TELSARO Program \r\n\r\n"
                                              "--> Solving for the value of Y")),
                 qPrintable(text));
        QCOMPARE(boxes.factors[0], QStringLiteral("1E+307"));
        QCOMPARE(handOffs.calls.size(), size_t(2));
        QCOMPARE(handOffs.calls[0].first, 2);
    }

    // The thousands separator is dropped before dividing: -16 / 1234.57 is exactly -1600/123457.
    void divisorWithThousandsSeparator()
    {
        PlainDeterminantBoxes boxes;
        layOut(boxes, kDesign);
        boxes.determinant = QStringLiteral("1,234.57");
        HandOffs handOffs;
        solveByCramer(boxes, OpeningMode::Replace, handOffs.handOff());
        QVERIFY(boxes.text.text().contains(QStringLiteral("-->  X value of the matrix = -16 / 1234.57\r\n")));
        QCOMPARE(handOffs.calls.size(), size_t(3));
        QCOMPARE(handOffs.calls[0].second, mpq_class(-1600, 123457));
    }

    // The divisor is TDANS as it stands: a rounded determinant divides every step.
    void divisorIsTheRoundedText()
    {
        PlainDeterminantBoxes boxes;
        layOut(boxes, kDesign);
        // With a divisor of 2 in place of -17, the Z step shows -32 / 2, then -16 in full and
        // -16.00 to two decimals, and the chain ends on the credit line.
        boxes.determinant = QStringLiteral("2.00");
        HandOffs handOffs;
        solveByCramer(boxes, OpeningMode::Replace, handOffs.handOff());
        QVERIFY(boxes.text.text().endsWith(QStringLiteral("-->  Z value of the matrix = -32 / 2\r\n"
                                                          "-->  Z value of the matrix = -16\r\n"
                                                          "-->  Z value of the matrix = -16.00\r\n"
                                                          "--> Produced by ZYN-TELSARO Program \r\n")));
    }

    // A determinant is 0 only when it is exactly 0: large values that nearly cancel solve, a
    // singular matrix of decimals has no solution, and every answer is the exact one. Each row
    // is three equations a X + b Y + c Z = v.
    void zeroOnlyWhenExactlyZero_data()
    {
        // Each row's twelve texts are a b c v for the three equations in turn, laid out by
        // layOutEquations.
        QTest::addColumn<QStringList>("equations");
        QTest::addColumn<bool>("zero");
        // 1E+14 written out in digits, so the circuit entries show how a huge resistance sits
        // beside small ones.
        const QString r5 = QStringLiteral("100000000000000");
        // The matrix screen's design values with T1 = 1E16: T1 multiplies a minor that is exactly
        // 0, so the determinant is -17 however large T1 is.
        QTest::newRow("design values with T1 = 1E16: determinant -17")
            << QStringList{"1E+16", "-3", "4", "2", "3", "2", "-2", "4", "4", "-3", "3", "2"} << false;
        // Circuit screen 1, sample values with R5 = 1e14: -R3, b = R3 + R7 + R6 + R5, d = R8 + R5 + R2.
        QTest::newRow("circuit 1 with R5 = 1e14 ohms")
            << QStringList{"51", "-10", "-19", "2", "-10", "100000000000037", "-" + r5, "0",
                           "-19", "-" + r5, "100000000000042", "0"}
            << false;
        // Circuit screen 2 (the step-down), sample values with R6 = 1e13.
        QTest::newRow("circuit 2 with R6 = 1e13 ohms")
            << QStringList{"5", "-2", "0", "20", "-2", "10000000000006", "-10000000000000", "0",
                           "0", "-10000000000000", "10000000000007", "0"}
            << false;
        // The same circuit with ordinary sample values, as a baseline with a single solution.
        QTest::newRow("circuit 1, sample values")
            << QStringList{"51", "-10", "-19", "2", "-10", "62", "-25", "0", "-19", "-25", "67", "0"} << false;
        // The rows of 0.1 to 0.9 step by equal amounts, so the determinant is exactly 0, though
        // floating-point products of these decimals need not cancel.
        QTest::newRow("singular decimals 0.1 to 0.9")
            << QStringList{"0.1", "0.2", "0.3", "1", "0.4", "0.5", "0.6", "2", "0.7", "0.8", "0.9", "3"} << true;
        // 0.1 + 0.4 = 0.5, 0.2 + 0.5 = 0.7 and 0.3 + 0.6 = 0.9, so the third row is the sum of the
        // first two.
        QTest::newRow("third row of decimals the sum of the first two")
            << QStringList{"0.1", "0.2", "0.3", "1", "0.4", "0.5", "0.6", "2", "0.5", "0.7", "0.9", "3"} << true;
        // The second row is twice the first (right-hand side included), so the determinant is
        // exactly 0.
        QTest::newRow("singular whole numbers")
            << QStringList{"1", "2", "3", "4", "2", "4", "6", "8", "1", "1", "1", "1"} << true;
        // The diagonal of 0.001 gives a determinant of 1E-9: small, but not 0.
        QTest::newRow("a determinant small in itself is not 0")
            << QStringList{"0.001", "0", "0", "1", "0", "0.001", "0", "2", "0", "0", "0.001", "3"} << false;
        // Changing a33 from 9 by e changes the determinant by e(a11a22 - a12a21) = -3e, so here it
        // is -3E-7 rather than 0.
        QTest::newRow("nearly singular decimals")
            << QStringList{"1", "2", "3", "1", "4", "5", "6", "2", "7", "8", "9.0000001", "3"} << false;
        // Here the same change is e x (0.05 - 0.08) = -3E-17, still a determinant that is not 0.
        QTest::newRow("nearly singular, one part in 1E15")
            << QStringList{"0.1", "0.2", "0.3", "1", "0.4", "0.5", "0.6", "2", "0.7", "0.8", "0.900000000000001", "3"}
            << false;
        // The diagonal of 1E-110 gives a determinant of 1E-330, below the smallest positive
        // double, yet the system is solved exactly: X, Y and Z are 1, 2 and 3.
        QTest::newRow("a determinant below the range of a double")
            << QStringList{"1E-110", "0", "0", "1E-110", "0", "1E-110", "0", "2E-110", "0", "0", "1E-110", "3E-110"}
            << false;
        // Every product of three entries is of order 1E-360, so a double would lose the whole
        // determinant to underflow.
        QTest::newRow("resistances of 1E-120 and a source of 1")
            << QStringList{"3E-120", "-1E-120", "-1E-120", "1", "-1E-120", "4E-120", "-1E-120", "0",
                           "-1E-120", "-1E-120", "3E-120", "0"}
            << false;
    }
    void zeroOnlyWhenExactlyZero()
    {
        QFETCH(QStringList, equations);
        QFETCH(bool, zero);
        PlainDeterminantBoxes boxes;
        layOutEquations(boxes, equations);
        workDeterminant(boxes, OpeningMode::Replace);
        HandOffs handOffs;
        solveByCramer(boxes, OpeningMode::Replace, handOffs.handOff(), handOffs.withdrawal());
        const QString text = boxes.text.text();
        // The zero stop is expected exactly when the row is marked singular, and no run may
        // mention rounding or a value too small.
        const bool stopped =
            text.contains(QStringLiteral("--> Stopped: The Determinant Is 0, So The Equations Have No Single Solution. "));
        QCOMPARE(stopped, zero);
        QVERIFY(!text.contains(QStringLiteral("rounding")));
        QVERIFY(!text.contains(QStringLiteral("Too Small")));
        // The exact solver reads the same box texts independently, so its zero verdict and its
        // quotients cross-check the worked text and the values handed on.
        const std::optional<std::array<mpq_class, 3>> exact = exactCramer(boxes);
        QCOMPARE(!exact, zero);
        QCOMPARE(handOffs.calls.size(), zero ? size_t(0) : size_t(3));
        for (int k = 1; !zero && k <= 3; ++k) {
            QCOMPARE(handOffs.calls[k - 1].second, (*exact)[k - 1]);
            QCOMPARE(boxes.factors[k - 1].isEmpty(), false);
        }
    }

    // The reproduce case whole: T1 = 1E16 on the matrix screen's design values.
    void determinantOfALargeEntryTimesAZeroMinor()
    {
        PlainDeterminantBoxes boxes;
        // The same layout as kDesign with a11 = 1E16. The minor of a11 is 2·3 - (-2)(-3) = 0, and
        // the determinant is 0 + 3·17 + 4·(-17) = -17.
        layOutEquations(boxes, {"10000000000000000", "-3", "4", "2", "3", "2", "-2", "4", "4", "-3", "3", "2"});
        workDeterminant(boxes, OpeningMode::Replace);
        MESHORA_COMPARE_TEXT(boxes.text.text(), test::golden("worked/determinant-large-entry.txt"));
        QCOMPARE(boxes.determinant, QStringLiteral("-17.00"));
    }

    // Products that cancel exactly give a determinant of exactly 0, written and shown as 0,
    // and the Cramer steps then stop.
    void productsThatCancelGiveZero_data()
    {
        // Each row gives the equation texts and the golden text of the determinant walkthrough
        // that ends at 0.
        QTest::addColumn<QStringList>("equations");
        QTest::addColumn<QString>("golden");
        // Rows 1 2 3 / 4 5 6 / 7 8 9 times 1E+10: products of 1E+30 that cancel.
        QTest::newRow("first-row middle element positive")
            << QStringList{"1E+10", "2E+10", "3E+10", "1", "4E+10", "5E+10", "6E+10", "2", "7E+10", "8E+10", "9E+10", "3"}
            << "worked/determinant-rounding.txt";
        // Negating the middle column negates the determinant, so it is still exactly 0, but the
        // walkthrough takes the other sign branch.
        QTest::newRow("first-row middle element negative")
            << QStringList{"1E+10", "-2E+10", "3E+10", "1", "4E+10", "-5E+10", "6E+10", "2", "7E+10", "-8E+10", "9E+10", "3"}
            << "worked/determinant-rounding-negative.txt";
    }
    void productsThatCancelGiveZero()
    {
        QFETCH(QStringList, equations);
        QFETCH(QString, golden);
        PlainDeterminantBoxes boxes;
        layOutEquations(boxes, equations);
        workDeterminant(boxes, OpeningMode::Replace);
        MESHORA_COMPARE_TEXT(boxes.text.text(), test::golden(golden));
        // Exactly 0 is shown as 0.00, the text that the chain then stops on.
        QCOMPARE(boxes.determinant, QStringLiteral("0.00"));

        HandOffs handOffs;
        solveByCramer(boxes, OpeningMode::Replace, handOffs.handOff(), handOffs.withdrawal());
        const QString text = boxes.text.text();
        // The chain stops before it works anything out: no line divides by 0.
        MESHORA_COMPARE_TEXT(text, test::golden(golden)
                                       + stopped(QStringLiteral("The Determinant Is 0, So The Equations Have No Single Solution.")));
        // Stopping before any step means that nothing is handed on and every step is withdrawn.
        QCOMPARE(handOffs.calls.size(), size_t(0));
        QCOMPARE(handOffs.withdrawn, (QList<int>{1, 2, 3}));
    }

    // Values whose products pass the range of a double give no determinant: the determinant step
    // says they are too large rather than 0, and a Cramer step without a determinant then says
    // to change the values, as running the determinant step again cannot help. A failure in X
    // still hands on to Y; one in Y ends the chain.
    void valuesOutOfRange_data()
    {
        // In the first row, 1E+5 x 1E+5 = 1E+10, times 1E+300 is 1E+310. The factors put the
        // right-hand side 1 into that row, so they stay within range, and one chain line tells the
        // user to change the values.
        QTest::addColumn<QStringList>("equations");
        QTest::addColumn<QString>("determinantStop");
        QTest::addColumn<QStringList>("chainStops");
        const QString product = QStringLiteral("Working Out The Determinant Gives 10000000000 x 1E+300 = 1E+310, Which Is "
                                               "Too Large To Work With");
        QTest::newRow("a determinant beyond the range of a double, factors within it")
            << QStringList{"1E+300", "0", "0", "1", "0", "100000", "0", "0", "0", "0", "100000", "0"}
            << product + u'.'
            << QStringList{product + QStringLiteral(": Change The Values.")};
        // Each product of the largest entries, such as 4E+200 x 3E+200 = 1.2E+401, overflows. X
        // and Y fail on their own factors, and Z does not run because the Y failure ends the
        // chain.
        QTest::newRow("resistances of 1E+200: the factors too large as well")
            << QStringList{"3E+200", "-1E+200", "-1E+200", "1", "-1E+200", "4E+200", "-1E+200", "0",
                           "-1E+200", "-1E+200", "3E+200", "0"}
            << "Working Out The Determinant Gives 4E+200 x 3E+200 = 1.2E+401, Which Is Too Large To Work With."
            << QStringList{"Working Out The X Factor Gives 4E+200 x 3E+200 = 1.2E+401, Which Is Too Large To Work With.",
                           "Working Out The Y Factor Gives -1E+200 x 3E+200 = -3E+400, Which Is Too Large To Work With."};
    }
    void valuesOutOfRange()
    {
        QFETCH(QStringList, equations);
        QFETCH(QString, determinantStop);
        QFETCH(QStringList, chainStops);
        PlainDeterminantBoxes boxes;
        layOutEquations(boxes, equations);
        boxes.text.setText(kOld);
        // The planted determinant must be cleared, so that the chain sees no determinant rather
        // than the stale 9.00.
        boxes.determinant = QStringLiteral("9.00");
        workDeterminant(boxes, OpeningMode::Append);
        MESHORA_COMPARE_TEXT(boxes.text.text(), kOld + stopped(determinantStop));
        QCOMPARE(boxes.determinant, QString());

        // Placeholder factors, as in chainFailures, make any write to a factor box visible.
        boxes.factors = {QStringLiteral("o1"), QStringLiteral("o2"), QStringLiteral("o3")};
        HandOffs handOffs;
        solveByCramer(boxes, OpeningMode::Append, handOffs.handOff(), handOffs.withdrawal());
        QStringList stops;
        for (const QString& line : boxes.text.text().split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QStringLiteral("--> Stopped: ")))
                stops << line.mid(13).chopped(1);
        }
        QCOMPARE(stops, QStringList{determinantStop} + chainStops);
        QCOMPARE(handOffs.calls.size(), size_t(0));
        QCOMPARE(handOffs.withdrawn, (QList<int>{1, 2, 3}));
        // Values out of range must never be reported as a determinant of 0.
        QVERIFY(!boxes.text.text().contains(QStringLiteral("Is 0")));
    }

    // Random integer systems: X, Y and Z from the worked text agree with Gaussian elimination.
    void agreesWithElimination()
    {
        // A fixed seed keeps the 400 systems the same from run to run.
        QRandomGenerator random(20240611);
        int checked = 0;
        while (checked < 400) {
            Equations t;
            for (int& v : t)
                v = random.bounded(-25, 26);
            double a[3][4];
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c)
                    a[r][c] = t[4 * r + c];
            // Only the outer products need long long: each minor is at most 2·25·25 = 1250, which
            // fits an int.
            const long long det = static_cast<long long>(t[0]) * (t[5] * t[10] - t[6] * t[9])
                                  - static_cast<long long>(t[1]) * (t[4] * t[10] - t[6] * t[8])
                                  + static_cast<long long>(t[2]) * (t[4] * t[9] - t[5] * t[8]);
            // Singular systems are skipped without being counted, so the loop runs until 400
            // nonsingular ones have been checked.
            if (det == 0)
                continue;
            ++checked;

            // Elimination with partial pivoting, then back substitution.
            for (int c = 0; c < 3; ++c) {
                int pivot = c;
                for (int r = c + 1; r < 3; ++r)
                    if (std::abs(a[r][c]) > std::abs(a[pivot][c]))
                        pivot = r;
                std::swap(a[c], a[pivot]);
                for (int r = c + 1; r < 3; ++r) {
                    const double f = a[r][c] / a[c][c];
                    for (int k = c; k < 4; ++k)
                        a[r][k] -= f * a[c][k];
                }
            }
            double solution[3];
            for (int r = 2; r >= 0; --r) {
                double s = a[r][3];
                for (int k = r + 1; k < 3; ++k)
                    s -= a[r][k] * solution[k];
                solution[r] = s / a[r][r];
            }

            PlainDeterminantBoxes boxes;
            layOut(boxes, t);
            workDeterminant(boxes, OpeningMode::Replace);
            // Commas are dropped from the two-decimal determinant text, such as "-17.00", and the
            // result must equal the exact integer determinant.
            QCOMPARE(QString(boxes.determinant).remove(u',').toDouble(), double(det));
            solveByCramer(boxes, OpeningMode::Replace, {});
            const QStringList lines = boxes.text.text().split(QStringLiteral("\r\n"));
            const QStringList labels{"-->  X value of the matrix = ", "-->  y value of the matrix = ",
                                     "-->  Z value of the matrix = "};
            for (int k = 0; k < 3; ++k) {
                QStringList values;
                for (const QString& line : lines)
                    if (line.startsWith(labels[k]))
                        values << line.mid(labels[k].size());
                // Each label appears four times per unknown. Entry 2 is the full value and entry 3
                // the two-decimal one, so a change in the line count breaks these indices.
                QCOMPARE(values.size(), 4);
                const double printed = QString(values[3]).remove(u',').toDouble();
                const double full = values[2].toDouble();
                QVERIFY2(values[3].contains(u'.') && values[3].section(u'.', 1).size() == 2, qPrintable(values[3]));
                // The two-decimal value may be off by at most half its last place, 0.005, plus a
                // little slack for the double comparison.
                QVERIFY2(std::abs(printed - solution[k]) <= 0.005 + 1e-9,
                         qPrintable(QStringLiteral("%1 printed %2, elimination %3").arg(k).arg(values[3]).arg(solution[k])));
                // The full value must agree to a relative 1e-9, with an absolute 1e-9 when the
                // answer is below 1.
                QVERIFY2(std::abs(full - solution[k]) <= 1e-9 * std::max(1.0, std::abs(solution[k])),
                         qPrintable(values[2]));
            }
        }
    }

    // Whole-number systems scaled alike from 1E-320 to 1E+300 (the answers do not change with
    // the scale): one with a single solution is solved exactly, or, where products pass the
    // range of a double, a step says its values are too large, never that its determinant is 0; one
    // without has no answers, and wherever its determinant is written, it shows as 0.
    void noDeterminantOf0ForValuesOutOfRange()
    {
        // A fixed seed keeps the 40 systems the same from run to run.
        QRandomGenerator random(20240924);
        // The scales run from below the smallest double, where products underflow, to scales where
        // three multiplied entries pass the largest double.
        const QList<int> exponents{-320, -300, -200, -110, -105, -103, -100, -50, 0, 50, 100, 102, 103, 110, 200, 300};
        int singular = 0;
        int stopped = 0;
        for (int round = 0; round < 40; ++round) {
            Equations t;
            for (int& v : t)
                v = random.bounded(-9, 10);
            // Every fourth system is singular by construction. The others are random and may
            // happen to be singular as well, which det reports.
            if (round % 4 == 0) {
                // The third row the sum of the first two: no single solution.
                for (int c = 0; c < 4; ++c)
                    t[8 + c] = t[c] + t[4 + c];
            }
            using Exact = long long;
            // Exact on these small integers: each minor is at most 2·81 and each term at most
            // 9·162.
            const auto exactDeterminant = [](Exact a11, Exact a12, Exact a13, Exact a21, Exact a22, Exact a23, Exact a31,
                                             Exact a32, Exact a33) {
                return a11 * (a22 * a33 - a23 * a32) - a12 * (a21 * a33 - a23 * a31) + a13 * (a21 * a32 - a22 * a31);
            };
            const Exact det = exactDeterminant(t[0], t[1], t[2], t[4], t[5], t[6], t[8], t[9], t[10]);
            const std::array<Exact, 3> factors{exactDeterminant(t[3], t[1], t[2], t[7], t[5], t[6], t[11], t[9], t[10]),
                                               exactDeterminant(t[0], t[3], t[2], t[4], t[7], t[6], t[8], t[11], t[10]),
                                               exactDeterminant(t[0], t[1], t[3], t[4], t[5], t[7], t[8], t[9], t[11])};
            singular += det == 0;
            for (int exponent : exponents) {
                QStringList equations;
                for (int v : t)
                    equations << QStringLiteral("%1E%2").arg(v).arg(exponent);
                PlainDeterminantBoxes boxes;
                layOutEquations(boxes, equations);
                workDeterminant(boxes, OpeningMode::Replace);
                HandOffs handOffs;
                // The chain appends below the determinant walkthrough that workDeterminant wrote.
                solveByCramer(boxes, OpeningMode::Append, handOffs.handOff(), handOffs.withdrawal());
                const QString text = boxes.text.text();
                const QString name = equations.join(u' ');
                const bool zeroStop = text.contains(QStringLiteral("The Determinant Is 0"));
                QVERIFY2(!text.contains(QStringLiteral("Too Small")), qPrintable(name));
                const bool rangeStop = text.contains(QStringLiteral("Too Large To Work With."));
                if (det == 0) {
                    QVERIFY2(handOffs.calls.empty(), qPrintable(name));
                    // A singular system may stop for range rather than for 0 when its products
                    // overflow, but it must never hand on an answer.
                    QVERIFY2(zeroStop || rangeStop, qPrintable(name));
                    QVERIFY2(boxes.determinant.isEmpty() || boxes.determinant == QStringLiteral("0.00"),
                             qPrintable(name + ": " + boxes.determinant));
                    if (!boxes.determinant.isEmpty())
                        QVERIFY2(text.contains(QStringLiteral("--> Det of the matrix = 0\r\n--> Det of the matrix = 0.00\r\n")),
                                 qPrintable(name));
                    continue;
                }
                QVERIFY2(!zeroStop, qPrintable(name));
                if (rangeStop) {
                    // Three entries of 9E+100 multiply to about 7.3E+302, within a double, so only
                    // the larger scales can overflow.
                    QVERIFY2(exponent > 100, qPrintable(name));
                    ++stopped;
                    continue;
                }
                QCOMPARE(handOffs.calls.size(), size_t(3));
                for (int k = 0; k < 3; ++k) {
                    // The scale cancels in factor over determinant, since both carry it to the
                    // third power, so the exact integer quotient in lowest terms is expected.
                    mpq_class expected(mpz_class(long(factors[k])), mpz_class(long(det)));
                    expected.canonicalize();
                    QVERIFY2(handOffs.calls[k].second == expected, qPrintable(name));
                }
            }
        }
        // Both the singular path and the range-stop path must actually have been exercised by the
        // chosen seed and scales.
        QVERIFY(singular > 0);
        QVERIFY(stopped > 0);
    }
};

// Builds a main function that runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(DeterminantWalkthroughTest)
#include "test_determinantwalkthrough.moc"
