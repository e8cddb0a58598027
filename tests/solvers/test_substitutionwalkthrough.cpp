/*
 * Drives writeSubstitution through the `solve` helper and checks the worked text it writes, the
 * answers it hands to its callback and the WorkedFailure it throws when it stops. `solve` seeds a
 * WorkedText with earlier text, records every callback call and any caught failure in a Run, and
 * keeps whatever text was written, even after a stop. `workedLines` splits that text on its double
 * CR LF separators so slots can compare whole texts with golden files, find runs of consecutive
 * lines, count lines, or read the verdict and closing lines. Systems come from `sys`, which passes
 * each double through its number text so the rational holds the decimal shown, or from `typedSys`
 * for decimals a double cannot hold. Random slots use fixed seeds, so each run draws the same
 * systems, and check results against Cramer's rule in rationals or against two-decimal tolerances.
 */
#include "solvers/substitutionwalkthrough.h"
#include "support/textsupport.h"
#include "worked/failure.h"
#include "worked/numbertext.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <optional>

using namespace meshora;

// Lets TwoEquationSystem serve as a QTest data column type; without it addColumn and QFETCH on
// this type do not compile.
Q_DECLARE_METATYPE(meshora::TwoEquationSystem)

namespace {

// The whole line that every worked text here opens and closes with, and that also appears between
// steps. It is compared exactly, trailing space included.
const QString kCredit = QStringLiteral("--> Produced By ZYN-TELSARO Program ");

// Reads a golden text from the directory named by MESHORA_GOLDEN_DIR. If that variable is unset,
// the path becomes "/" plus relativePath. If the file cannot be opened, a marker naming the file
// is returned, so the comparison fails and shows the path instead of comparing against empty text.
QString goldenText(const QString& relativePath)
{
    QFile file(qEnvironmentVariable("MESHORA_GOLDEN_DIR") + u'/' + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing golden file %1>").arg(file.fileName());
    // The bytes are decoded as UTF-8 and nothing else, so the CR LF separators stay and match what
    // the walk writes.
    return QString::fromUtf8(file.readAll());
}

// Worked lines as written: each followed by two CR LF pairs.
QString linesText(const QStringList& lines)
{
    // Each line carries its own separator, so a run passed to contains() must appear as those
    // lines in that order with nothing between them. For example, {"a","b"} gives
    // "a\r\n\r\nb\r\n\r\n".
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n\r\n");
    return text;
}

// Inverse of linesText: "a\r\n\r\nb\r\n\r\n" splits into ["a","b",""], and the trailing empty
// piece is dropped to give ["a","b"].
QStringList workedLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n\r\n"));
    // Only one trailing empty piece is removed, and only when it exists. Text that does not end in
    // a separator keeps its last line, and empty text gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Outcome of one walk. `text` is the box content afterwards, whether or not the walk failed.
// `answerCalls` counts callback calls. `x` and `y` hold the last answers handed over. `failure`
// and `reason` are set only when a WorkedFailure was caught.
struct Run {
    QString text;
    int answerCalls = 0;
    QString x;
    QString y;
    std::optional<WorkedFailure::Kind> failure;
    QString reason;
};

// The box is seeded with `before` so that slots checking the text starts with the credit line also
// prove the earlier content did not survive the walk.
Run solve(const TwoEquationSystem& system, const QString& before = QStringLiteral("old text\r\n"))
{
    Run run;
    WorkedText box;
    box.setText(before);
    try {
        // The callback captures run by reference and overwrites x and y on each call, so
        // answerCalls is what tells no call apart from several.
        writeSubstitution(box, system, [&run](const QString& x, const QString& y) {
            ++run.answerCalls;
            run.x = x;
            run.y = y;
        });
    } catch (const WorkedFailure& failure) {
        run.failure = failure.kind();
        run.reason = failure.reason();
    }
    // Read after the try block, so a walk that stopped still leaves its lines up to the step that
    // failed.
    run.text = box.text();
    return run;
}

// A value as typed: the decimal its number text shows.
mpq_class typed(double value)
{
    // Going through numberText instead of the double's binary value makes 0.1 the rational 1/10,
    // so ratios such as 0.2 / 0.1 come out exactly 2.
    return strictExact(numberText(value));
}

// Arguments follow the order a1X + b1Y = c1, a2X + b2Y = c2, the same order `described` prints.
TwoEquationSystem sys(double a1, double b1, double c1, double a2, double b2, double c2)
{
    return TwoEquationSystem{typed(a1), typed(b1), typed(c1), typed(a2), typed(b2), typed(c2)};
}

// Six typed texts, for decimals a double does not hold.
TwoEquationSystem typedSys(const QStringList& t)
{
    // Indexes 0 to 5 are read without a check, so the list must hold at least six texts in the
    // same order as `sys`.
    return TwoEquationSystem{strictExact(t[0]), strictExact(t[1]), strictExact(t[2]),
                             strictExact(t[3]), strictExact(t[4]), strictExact(t[5])};
}

QString described(const TwoEquationSystem& s)
{
    // Names a system in failure messages, so a failing random draw can be reproduced by hand.
    return QStringLiteral("%1X + %2Y = %3, %4X + %5Y = %6")
        .arg(numberText(s.a1), numberText(s.b1), numberText(s.c1), numberText(s.a2), numberText(s.b2),
             numberText(s.c2));
}

// Turns a handed-over answer back into a number: "1,000,000,000,000,000.00" loses its commas and
// becomes 1e15.
double answerValue(const QString& text)
{
    QString plain = text;
    plain.remove(u',');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // An unreadable answer becomes NaN, which fails every <= tolerance comparison, so a malformed
    // answer text cannot pass.
    return ok ? value : std::nan("");
}

} // namespace

// Each private slot is one QTest test; a slot ending in _data supplies rows that the slot of the
// same name runs once per row.
class SubstitutionWalkthroughTest : public QObject {
    Q_OBJECT

private slots:
    void wholeTexts_data()
    {
        QTest::addColumn<TwoEquationSystem>("system");
        // Path relative to MESHORA_GOLDEN_DIR; the x and y columns hold the two-decimal answers
        // expected from the callback.
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::newRow("design values 2X - 3Y = -4, 3X + 4Y = 3: negative first Y coefficient")
            << sys(2, -3, -4, 3, 4, 3) << "solvers/substitution-design-example.txt" << "-0.41" << "1.06";
        QTest::newRow("2X + 3Y = 8, 3X - 4Y = -5: non-negative first Y coefficient")
            << sys(2, 3, 8, 3, -4, -5) << "solvers/substitution-nonnegative-first-y.txt" << "1.00" << "2.00";
        // The a1 = 0 rows take the road that finds Y from EQ(1) alone, so their golden texts have
        // no EQ(3) lines.
        QTest::newRow("0X + 2Y = 4, 3X + 1Y = 5: no X in EQ(1), Y from EQ(1) and X from EQ(2)")
            << sys(0, 2, 4, 3, 1, 5) << "solvers/substitution-no-first-x.txt" << "1.00" << "2.00";
        QTest::newRow("0X - 2Y = 4, 3X + 1Y = 5: no X in EQ(1), negative first Y coefficient")
            << sys(0, -2, 4, 3, 1, 5) << "solvers/substitution-no-first-x-negative-first-y.txt" << "2.33" << "-2.00";
    }
    // Compares line by line first so a mismatch reports the first differing line with its number,
    // then compares the whole text.
    void wholeTexts()
    {
        QFETCH(TwoEquationSystem, system);
        QFETCH(QString, golden);
        QFETCH(QString, x);
        QFETCH(QString, y);
        const Run run = solve(system);
        QVERIFY(!run.failure);
        const QStringList actual = workedLines(run.text);
        const QStringList expected = workedLines(goldenText(golden));
        // The loop stops at the shorter list, so a missing or extra line is not caught here but by
        // the whole-text comparison that follows.
        for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
            QVERIFY2(actual[i] == expected[i], qPrintable(QStringLiteral("line %1: \"%2\" expected \"%3\"")
                                                               .arg(i + 1)
                                                               .arg(actual[i], expected[i])));
        // Catches what the per-line loop cannot: different line counts and differences in the
        // separators themselves.
        QCOMPARE(run.text, goldenText(golden));
        // A successful walk hands its answers over exactly once.
        QCOMPARE(run.answerCalls, 1);
        QCOMPARE(run.x, x);
        QCOMPARE(run.y, y);
    }

    // Pins the total line count of one non-negative walk, 9 plus 44, so adding or dropping any
    // line on that road fails without needing a golden file.
    void nonNegativeWalkWritesFortyFourLinesAfterTheOpening()
    {
        const Run run = solve(sys(2, 3, 8, 3, -4, -5));
        QCOMPARE(workedLines(run.text).size(), 9 + 44);
    }

    // Runs of consecutive lines that each sign branch writes, and the answers it reaches.
    void branchLines_data()
    {
        // Each row names a system, a run of consecutive lines its branch must write with spacing
        // kept exactly, and the two-decimal answers it must reach.
        QTest::addColumn<TwoEquationSystem>("system");
        QTest::addColumn<QStringList>("run");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");

        // The double space before "-8Y" and the "+ -8Y" form are both part of the expected run, so
        // changes in how signs are joined fail here.
        QTest::newRow("negative b1, P <= 0 and Q > 0: two combining lines")
            << sys(2, -3, -4, 3, -4, 3)
            << QStringList{"--> Multiply the entire equation by the value of the denominator",
                           "--> 3 x ( -4 + 3Y )  -8Y = 6  EQ(4)", "--> -12 + 9Y + -8Y = 6  EQ(4)",
                           "--> -12 + 9Y -8Y = 6  EQ(4)", "--> -12 + 1Y = 6",
                           "--> Conbine like terms together e.g the constant terms"}
            << "25.00" << "18.00";
        QTest::newRow("negative b1, b2 = 0 gives P = 0 on the second branch")
            << sys(2, -3, -4, 3, 0, 3)
            << QStringList{"--> 3 x ( -4 + 3Y ) + 0Y = 6  EQ(4)", "--> -12 + 9Y + 0Y = 6  EQ(4)",
                           "--> -12 + 9Y + 0Y = 6  EQ(4)", "--> -12 + 9Y = 6"}
            << "1.00" << "2.00";
        QTest::newRow("negative b1, a2 = 0 and P > 0: no line with Q")
            << sys(2, -3, -4, 0, 4, 8)
            << QStringList{"--> 0 x ( -4 + 3Y ) + 8Y = 16  EQ(4)", "--> 0 + 8Y = 16",
                           "--> Conbine like terms together e.g the constant terms"}
            << "1.00" << "2.00";
        QTest::newRow("negative b1, a2 = 0 and P <= 0: only the last combining line, then D < 0")
            << sys(2, -3, -4, 0, -4, 12)
            << QStringList{"--> 0 x ( -4 + 3Y )  -8Y = 24  EQ(4)", "--> 0 + 0Y -8Y = 24  EQ(4)",
                           "--> 0 -8Y = 24", "--> Conbine like terms together e.g the constant terms"}
            << "-6.50" << "-3.00";
        // A fractional negative b1 of -0.5 must take the same road as negative integers, with the
        // moved term written "+ 0.5Y".
        QTest::newRow("negative b1 -0.5 takes the negative road")
            << sys(1, -0.5, 1, 1, 1, 4)
            << QStringList{"--> 1X = 1 + 0.5Y  EQ(3) ", "--> Divide the whole of EQ(3) by 1"} << "2.00" << "2.00";
        QTest::newRow("non-negative b1, Q > 0: credit line, a positive P after a plus")
            << sys(1, 1, 3, -1, 2, 0)
            << QStringList{"--> -1X + 2Y = 0    EQ(2)  ", "--> -1 x ( 3 -1Y ) / 1 + 2Y = 0  EQ(4)",
                           "--> Multiply the entire equation by the value of the denominator",
                           "--> -1 x ( 3 -1Y ) + 2Y = 0  EQ(4)", kCredit, "--> -3 + 1Y + 2Y = 0  EQ(4)",
                           "--> -3 + 3Y = 0", "--> Conbine like terms together e.g the constant terms"}
            << "2.00" << "1.00";
        QTest::newRow("non-negative b1, Q > 0 and D < 0: the negative D still follows a plus")
            << sys(1, 1, 3, -1, -2, -5)
            << QStringList{"--> -1X -2Y = -5    EQ(2)  ", "--> -1 x ( 3 -1Y ) / 1 -2Y = -5  EQ(4)",
                           "--> Multiply the entire equation by the value of the denominator",
                           "--> -1 x ( 3 -1Y ) -2Y = -5  EQ(4)", kCredit, "--> -3 + 1Y -2Y = -5  EQ(4)",
                           "--> -3 + -1Y = -5"}
            << "1.00" << "2.00";
        QTest::newRow("non-negative b1, Q <= 0 and D > 0: no credit line, two blanks before a negative")
            << sys(2, 1, 4, 1, 3, 7)
            << QStringList{"--> 1X + 3Y = 7    EQ(2)  ", "--> 1 x ( 4 -1Y ) / 2 + 3Y = 7  EQ(4)",
                           "--> Multiply the entire equation by the value of the denominator",
                           "--> 1 x ( 4 -1Y ) + 6Y = 14  EQ(4)", "--> 4  -1Y + 6Y = 14  EQ(4)", "--> 4 + 5Y = 14",
                           "--> Conbine like terms together e.g the constant terms"}
            << "1.00" << "2.00";
        QTest::newRow("non-negative b1, b2 = 0 gives P = 0: no line after the multiplication")
            << sys(2, 3, 8, 3, 0, 6)
            << QStringList{"--> 3 x ( 8 -3Y ) / 2 + 0Y = 6  EQ(4)",
                           "--> Multiply the entire equation by the value of the denominator",
                           "--> 24  -9Y + 0Y = 12  EQ(4)", "--> 24  -9Y = 12"}
            << "2.00" << "1.33";
        // Two rows use 2X + 0Y = 4, 3X + 4Y = 10, each checking a different run of the same walk:
        // here the forward steps, in the next row the substitution back with X = 2.
        QTest::newRow("b1 = 0: none of the multiplication lines, zeros after a plus")
            << sys(2, 0, 4, 3, 4, 10)
            << QStringList{"--> 2X = 4 + 0Y  EQ(3) ", kCredit, "--> Divide the whole of EQ(3) by 2",
                           "--> X = ( 4 + 0Y ) / 2  EQ(3) ", "--> Substitute EQ(3) into EQ(2) to get Y ",
                           "--> 3X + 4Y = 10    EQ(2)  ", "--> 12 + 0Y + 8Y = 20  EQ(4)", "--> 12 + 8Y = 20",
                           "--> Conbine like terms together e.g the constant terms", "--> 8Y = 8",
                           "--> Solve for Y by dividing both sides of the equation by  8", "--> 8Y / 8 = 8 / 8",
                           "--> Y = 8 / 8"}
            << "2.00" << "1.00";
        QTest::newRow("b1 = 0: the substitution back shows the zero product with a plus")
            << sys(2, 0, 4, 3, 4, 10)
            << QStringList{"--> X = ( 4 + 0 x 1 ) / 2  EQ(3) ", "--> X = ( 4 + 0 ) / 2  EQ(3) ",
                           "--> X = ( 4 ) / 2  EQ(3) ", "--> X = 2", kCredit, "--> X = 2.00"}
            << "2.00" << "1.00";
        QTest::newRow("non-negative b1, a positive second Y coefficient after a plus")
            << sys(2, 3, 8, 3, 4, 18)
            << QStringList{"--> 3X + 4Y = 18    EQ(2)  ", "--> 3 x ( 8 -3Y ) / 2 + 4Y = 18  EQ(4)"} << "22.00"
            << "-12.00";
        // Values in E form get an explicit " x " before their unknown while "1Y" stays joined.
        // Here y = 1E-05 and x = 5E-21, so both answers round to 0.00.
        QTest::newRow("coefficients in E form set apart from their unknowns")
            << sys(2e15, -1, 0, 0, 1, 1e-5)
            << QStringList{"--> 2E+15 x X + -1Y = 0", "--> 0X + 1Y = 1E-05", "--> 2E+15 x X + -1Y = 0    EQ(1) "}
            << "0.00" << "0.00";
        QTest::newRow("a first Y coefficient in E form, moved to the right")
            << sys(1, 2e-5, 1, 1, 1, 2)
            << QStringList{"--> 1X = 1 -2E-05 x Y  EQ(3) ", kCredit, "--> Divide the whole of EQ(3) by 1",
                           "--> X = ( 1 -2E-05 x Y ) / 1  EQ(3) "}
            << "1.00" << "1.00";
        // 2.5X - 0.25Y = 1 with X + Y = 3 gives 2.75X = 1.75, so X = 0.636... and Y = 2.363...,
        // handed over as 0.64 and 2.36.
        QTest::newRow("fractional values show in the default number text")
            << sys(2.5, -0.25, 1, 1, 1, 3)
            << QStringList{"--> 2.5X + -0.25Y = 1", "--> 1X + 1Y = 3", "--> 2.5X + -0.25Y = 1    EQ(1) "}
            << "0.64" << "2.36";
    }
    // Besides the run, every successful walk must open and close with the credit line and put the
    // "correct" verdict just before the close.
    void branchLines()
    {
        QFETCH(TwoEquationSystem, system);
        QFETCH(QStringList, run);
        QFETCH(QString, x);
        QFETCH(QString, y);
        const Run result = solve(system);
        QVERIFY(!result.failure);
        QVERIFY2(result.text.contains(linesText(run)), qPrintable(result.text));
        QCOMPARE(result.x, x);
        QCOMPARE(result.y, y);
        const QStringList lines = workedLines(result.text);
        QCOMPARE(lines.first(), kCredit);
        QCOMPARE(lines.last(), kCredit);
        QCOMPARE(lines[lines.size() - 2],
                 QStringLiteral("--> Answer for X and Y are correct because the left side is equal to the right side"));
    }

    // For 3X + 7Y = 1, 11X + 13Y = 1 the exact answers are X = -3/19 and Y = 4/19, neither of them
    // a finite decimal, so the verdict must not depend on the sums matching to the last digit.
    void verdictIsWrittenEvenWhenTheSumsDifferInTheLastDigits()
    {
        const Run run = solve(sys(3, 7, 1, 11, 13, 1));
        QVERIFY(!run.failure);
        QVERIFY(run.text.endsWith(linesText(
            {QStringLiteral("--> Answer for X and Y are correct because the left side is equal to the right side"),
             kCredit})));
    }

    // A walk that cannot go on stops at the step that fails and says why, in words true of the
    // equations typed: a value too large names the step and the number that grew too large.
    void stops_data()
    {
        QTest::addColumn<TwoEquationSystem>("system");
        // The failure kind is stored as an int because the enum is not declared as a metatype for
        // QTest columns.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("reason");

        const int byZero = int(WorkedFailure::Kind::DivisionByZero);
        const int overflow = int(WorkedFailure::Kind::Overflow);
        // 2X - 3Y = -4 with 4X - 6Y = 1: the left side doubles but -4 doubles to -8, not 1. The
        // walk stops at "0Y = 18", since 2 x 1 - 4 x (-4) = 18, after 23 lines.
        QTest::newRow("negative b1, zero denominator D")
            << sys(2, -3, -4, 4, -6, 1) << byZero << "--> 0Y = 18" << 23
            << "The Second Equation's X And Y Are The First's Times 2, But Its Right-Hand Side Is 1, Not -8, So No X "
               "And Y Solve Both Equations.";
        QTest::newRow("non-negative b1, zero denominator D")
            << sys(2, 3, 8, 4, 6, 1) << byZero << "--> 0Y = -30" << 22
            << "The Second Equation's X And Y Are The First's Times 2, But Its Right-Hand Side Is 1, Not 16, So No X "
               "And Y Solve Both Equations.";
        // With no X and no Y in EQ(1) the walk stops after the eight opening lines, whose last
        // line is the credit line.
        QTest::newRow("no X and no Y in EQ(1) stops after the opening, dividing by nothing")
            << sys(0, 0, 4, 3, 4, 10) << byZero << kCredit << 8
            << "The First Equation Has No X And No Y, So It Says 0 = 4, Which Never Holds, So No X And Y Solve Both "
               "Equations.";
        // Each overflow row names the step that failed and the product beyond the range of a
        // double, such as 1E+200 x 1E+200 = 1E+400, and gives the last line written and how many
        // lines there were.
        QTest::newRow("overflow of the cleared denominator stops before the EQ(4) lines")
            << sys(1e200, -1, 1, 1, 1e200, 1) << overflow
            << "--> Multiply the entire equation by the value of the denominator" << 17
            << "Multiplying By The Denominator 1E+200 Gives 1E+200 x 1E+200 = 1E+400, Which Is Too Large To Work With.";
        QTest::newRow("overflow of P on the non-negative road stops before the EQ(4) lines")
            << sys(1e200, 1, 1, -1, 1e200, 1) << overflow << "--> -1X + 1E+200 x Y = 1    EQ(2)  " << 15
            << "Multiplying By The Denominator 1E+200 Gives 1E+200 x 1E+200 = 1E+400, Which Is Too Large To Work With.";
        QTest::newRow("1E+308 X + 1E+308 Y = 1, 1E+308 X - 1E+308 Y = 1: the cleared denominator")
            << sys(1e308, 1e308, 1, 1e308, -1e308, 1) << overflow << "--> 1E+308 x X -1E+308 x Y = 1    EQ(2)  " << 15
            << "Multiplying By The Denominator 1E+308 Gives -1E+308 x 1E+308 = -1E+616, Which Is Too Large To Work "
               "With.";
        QTest::newRow("overflow of the bracket multiplied out")
            << sys(1, -1, 1e200, 1e200, 1, 1) << overflow << "--> 1E+200 x ( 1E+200 + 1Y ) + 1Y = 1  EQ(4)" << 18
            << "Multiplying Out The Bracket Gives 1E+200 x 1E+200 = 1E+400, Which Is Too Large To Work With.";
        QTest::newRow("overflow of D on the non-negative road stops after the combining line")
            << sys(1, 1, 1, -1e308, 1e308, 1) << overflow << "--> -1E+308 + 1E+308 x Y + 1E+308 x Y = 1  EQ(4)" << 20
            << "Combining The Y Terms Gives 1E+308 + 1E+308 = 2E+308, Which Is Too Large To Work With.";
        QTest::newRow("overflow of N")
            << sys(1, 1, 1e308, -1, 1, 1e308) << overflow << "--> Conbine like terms together e.g the constant terms"
            << 22 << "Combining The Constant Terms Gives 1E+308 - -1E+308 = 2E+308, Which Is Too Large To Work With.";
        // Y = 1E+300 / 1E-300 overflows in the division itself, even though no product of the
        // coefficients is large.
        QTest::newRow("overflow of Y")
            << sys(1, 0, 0, 0, 1e-300, 1e300) << overflow << "--> Y = 1E+300 / 1E-300" << 22
            << "Dividing By 1E-300 Gives 1E+300 / 1E-300 = 1E+600, Which Is Too Large To Work With.";
        QTest::newRow("overflow of Y substituted into EQ(3)")
            << sys(1, 1e200, 0, 0, 1, 1e200) << overflow << kCredit << 28
            << "Substituting Y Into EQ(3) Gives -1E+200 x 1E+200 = -1E+400, Which Is Too Large To Work With.";
    }
    // Seeds a different earlier text from the other slots, then checks the text opens with the
    // credit line, so nothing earlier is kept.
    void stops()
    {
        QFETCH(TwoEquationSystem, system);
        QFETCH(int, kind);
        QFETCH(QString, lastLine);
        QFETCH(int, lineCount);
        QFETCH(QString, reason);
        const Run run = solve(system, QStringLiteral("previous solve\r\n"));
        QVERIFY(run.failure);
        QCOMPARE(int(*run.failure), kind);
        QCOMPARE(run.reason, reason);
        // A walk that stops before its answers never calls the callback.
        QCOMPARE(run.answerCalls, 0);
        QVERIFY(run.text.startsWith(kCredit + QStringLiteral("\r\n\r\n")));
        // The text ends in a separator, so the last line was written whole before the stop.
        QVERIFY(run.text.endsWith(QStringLiteral("\r\n\r\n")));
        const QStringList lines = workedLines(run.text);
        QCOMPARE(lines.last(), lastLine);
        QCOMPARE(lines.size(), lineCount);
    }

    // Two equations whose determinant is 0 have no single solution; the reason says what is true
    // of the equations typed: one is the other times a number (so they are one), their left sides
    // are but their right-hand sides are not (so nothing solves both), or one has no X and no Y.
    void noSingleSolutionSaysWhatIsTrueOfTheEquations_data()
    {
        QTest::addColumn<TwoEquationSystem>("system");
        QTest::addColumn<QString>("reason");
        // Suffixes shared by the reasons: `one` for equations that are multiples of each other,
        // `neither` for those that contradict each other.
        const QString one = QStringLiteral(", So They Are One Equation And Have No Single Solution.");
        const QString neither = QStringLiteral(", So No X And Y Solve Both Equations.");
        QTest::newRow("X + Y = 2, 2X + 2Y = 4: the second is the first times 2")
            << sys(1, 1, 2, 2, 2, 4) << "The Second Equation Is The First Times 2" + one;
        QTest::newRow("X + Y = 2, 2X + 2Y = 5: parallel")
            << sys(1, 1, 2, 2, 2, 5)
            << "The Second Equation's X And Y Are The First's Times 2, But Its Right-Hand Side Is 5, Not 4" + neither;
        QTest::newRow("the same equation twice") << sys(1, 1, 2, 1, 1, 2)
                                                 << "The Second Equation Is The Same As The First" + one;
        QTest::newRow("the same left side, another right-hand side")
            << sys(1, 1, 2, 1, 1, 3)
            << "The Second Equation's X And Y Are The First's, But Its Right-Hand Side Is 3, Not 2" + neither;
        QTest::newRow("negative first Y: the second is the first times -1")
            << sys(-1, -1, 2, 1, 1, -2) << "The Second Equation Is The First Times -1" + one;
        // X + Y = 2 times 3 gives the first equation, so the reason is worded that way round,
        // because the other way the multiplier would be one third, which has no exact decimal.
        QTest::newRow("a third is not written exactly: the first is the second times 3")
            << sys(3, 3, 6, 1, 1, 2) << "The First Equation Is The Second Times 3" + one;
        QTest::newRow("two thirds: the first is the second times 1.5")
            << sys(3, 6, 9, 2, 4, 6) << "The First Equation Is The Second Times 1.5" + one;
        // 7/3 and 3/7 are both non-terminating, so the multiplier is shown as a fraction. The
        // expected right-hand side is 1 x 7/3, shown to 15 digits.
        QTest::newRow("seven thirds either way: the multiplier as a fraction")
            << sys(3, 3, 1, 7, 7, 2)
            << "The Second Equation's X And Y Are The First's Times 7/3, But Its Right-Hand Side Is 2, Not "
               "2.33333333333333"
                   + neither;
        QTest::newRow("decimals: the second is the first times 2 exactly")
            << sys(0.1, 0.2, 0.3, 0.2, 0.4, 0.6) << "The Second Equation Is The First Times 2" + one;
        QTest::newRow("only Y, proportional")
            << sys(0, 2, 4, 0, -1, -2) << "The Second Equation Is The First Times -0.5" + one;
        // Because typed values hold their decimals exactly, 3e-300 / 1e-300 is exactly 3, with no
        // rounding at the edge of the double range.
        QTest::newRow("tiny coefficients, proportional")
            << sys(1e-300, 1e-300, 1e-300, 3e-300, 3e-300, 3e-300) << "The Second Equation Is The First Times 3" + one;
        QTest::newRow("first without X and Y, 0 = 0")
            << sys(0, 0, 0, 1, 1, 2)
            << "The First Equation Has No X And No Y, So Only The Second Is Left And There Is No Single Solution.";
        QTest::newRow("first without X and Y, 0 = 5")
            << sys(0, 0, 5, 1, 1, 2)
            << "The First Equation Has No X And No Y, So It Says 0 = 5, Which Never Holds" + neither;
        QTest::newRow("second without X and Y, 0 = 0")
            << sys(1, 1, 2, 0, 0, 0)
            << "The Second Equation Has No X And No Y, So Only The First Is Left And There Is No Single Solution.";
        QTest::newRow("second without X and Y, 0 = 3, negative first Y")
            << sys(1, -1, 2, 0, 0, 3)
            << "The Second Equation Has No X And No Y, So It Says 0 = 3, Which Never Holds" + neither;
        // typedSys is needed because the double nearest to 1.0000000000000001 is 1, which would
        // make the two equations the same.
        QTest::newRow("right-hand sides alike to 15 digits, shown to the digit where they differ")
            << typedSys({"1", "1", "1", "1", "1", "1.0000000000000001"})
            << "The Second Equation's X And Y Are The First's, But Its Right-Hand Side Is 1.0000000000000001, Not 1"
                   + neither;
        QTest::newRow("times 3, right-hand sides alike to 15 digits")
            << typedSys({"1", "1", "1", "3", "3", "3.0000000000000004"})
            << "The Second Equation's X And Y Are The First's Times 3, But Its Right-Hand Side Is 3.0000000000000004, "
               "Not 3"
                   + neither;
        QTest::newRow("neither has X or Y, both 0 = 0")
            << sys(0, 0, 0, 0, 0, 0)
            << "Neither Equation Has An X Or A Y, So Every X And Y Solve Them And There Is No Single Solution.";
        QTest::newRow("neither has X or Y, the second 0 = 4")
            << sys(0, 0, 0, 0, 0, 4)
            << "Neither Equation Has An X Or A Y, And The Second Says 0 = 4, Which Never Holds" + neither;
    }
    // Each row's system has a zero determinant, so the walk must stop with a reason and never hand
    // over answers.
    void noSingleSolutionSaysWhatIsTrueOfTheEquations()
    {
        QFETCH(TwoEquationSystem, system);
        QFETCH(QString, reason);
        const Run run = solve(system);
        QVERIFY(run.failure);
        QCOMPARE(run.reason, reason);
        QCOMPARE(run.answerCalls, 0);
        // The worked text stays the lesson's up to "--> 0Y = {N}" and stops there, before the
        // division; where EQ(1) has no X it stops after the opening, which then does not say to
        // solve EQ(1) for X. No line divides by 0.
        const QStringList lines = workedLines(run.text);
        if (sgn(system.a1) == 0) {
            QCOMPARE(lines.size(), 8);
            QCOMPARE(lines.last(), kCredit);
        } else {
            // The last line shows a1·c2 - a2·c1. For X + Y = 2, 2X + 2Y = 5 that is 1 x 5 - 2 x 2
            // = 1, so the line is "--> 0Y = 1".
            QCOMPARE(lines.last(), QStringLiteral("--> 0Y = ") + numberText(mpq_class(system.a1 * system.c2 - system.a2 * system.c1)));
        }
        // Whatever the reason, the text written before the stop must not divide by zero anywhere,
        // according to the shared test helper.
        QVERIFY2(!test::dividesByZero(run.text), qPrintable(run.text));
    }

    // Where EQ(1) has no X, the lesson's EQ(3) would divide by 0: Y comes from EQ(1) alone and X
    // from EQ(2), and no line divides by 0; wherever EQ(3) divides by a first X coefficient that is
    // not 0, however small, the lesson's road stays and gives X exactly.
    void xFromEq2OnlyWhereEq1HasNoX_data()
    {
        QTest::addColumn<TwoEquationSystem>("system");
        QTest::addColumn<QStringList>("run"); // the lines from the road to X in two decimals
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        // byEq3 and byEq2 mark which equation X is taken from; noX announces the road used when a1
        // = 0.
        const QString byEq3 = QStringLiteral("--> Solve for X by substituting the value of Y into EQ(3)  ");
        const QString byEq2 = QStringLiteral("--> Solve for X by substituting the value of Y into EQ(2)  ");
        const QString noX = QStringLiteral("--> EQ(1) has no X, so solve EQ(1) for Y and EQ(2) for X");
        // The shown lines round -3 x 1.333... to -4, yet the next line carries the exact residue
        // 1.66666666666667E-16, so X = 0.1666... comes from exact values, not from the rounded
        // ones shown.
        QTest::newRow("first X coefficient 1e-15, non-negative first Y: EQ(3), exactly")
            << sys(1e-15, 3, 4, 2, 5, 7)
            << QStringList{kCredit, byEq3, "--> X = ( 4 -3Y ) / 1E-15  EQ(3) ",
                           "--> X = ( 4 -3 x 1.33333333333333 ) / 1E-15  EQ(3) ",
                           "--> X = ( 4 + -4 ) / 1E-15  EQ(3) ", "--> X = ( 1.66666666666667E-16 ) / 1E-15  EQ(3) ",
                           "--> X = 0.166666666666667", kCredit, "--> X = 0.17",
                           "--> Check to confirm if the value of X and Y are right using EQ(1) and EQ(2)."}
            << "0.17" << "1.33";
        QTest::newRow("no X in EQ(1), negative first Y")
            << sys(0, -3, -6, 3, 4, 3)
            << QStringList{kCredit, noX, "--> -3Y = -6",
                           "--> Solve for Y by dividing both sides of the equation by  -3", "--> -3Y / -3 = -6 / -3",
                           "--> Y = -6 / -3", "--> Y = 2", "--> Y = 2.00", kCredit, byEq2,
                           "--> X = ( 3 + -4Y ) / 3  EQ(2) ", "--> X = ( 3 + -4 x 2 ) / 3  EQ(2) ",
                           "--> X = ( 3 + -8 ) / 3  EQ(2) ", kCredit, "--> X = ( -5 ) / 3  EQ(2) ",
                           "--> X = -1.66666666666667", "--> X = -1.67"}
            << "-1.67" << "2.00";
        QTest::newRow("no X in EQ(1), non-negative first Y")
            << sys(0, 2, 4, 3, 4, 10)
            << QStringList{kCredit, noX, "--> 2Y = 4", "--> Solve for Y by dividing both sides of the equation by  2",
                           "--> 2Y / 2 = 4 / 2", "--> Y = 4 / 2", "--> Y = 2", "--> Y = 2.00", kCredit, byEq2,
                           "--> X = ( 10 + -4Y ) / 3  EQ(2) ", "--> X = ( 10 + -4 x 2 ) / 3  EQ(2) ",
                           "--> X = ( 10 + -8 ) / 3  EQ(2) ", "--> X = ( 2 ) / 3  EQ(2) ",
                           "--> X = 0.666666666666667", kCredit, "--> X = 0.67"}
            << "0.67" << "2.00";
        QTest::newRow("no X in EQ(1), a negative second X coefficient and decimals")
            << sys(0, 0.5, -1.5, -4, 2, 10)
            << QStringList{noX, "--> 0.5Y = -1.5", "--> Solve for Y by dividing both sides of the equation by  0.5",
                           "--> 0.5Y / 0.5 = -1.5 / 0.5", "--> Y = -1.5 / 0.5", "--> Y = -3", "--> Y = -3.00", kCredit,
                           byEq2, "--> X = ( 10 + -2Y ) / -4  EQ(2) ", "--> X = ( 10 + -2 x -3 ) / -4  EQ(2) ",
                           "--> X = ( 10 + 6 ) / -4  EQ(2) ", "--> X = ( 16 ) / -4  EQ(2) ", "--> X = -4", kCredit,
                           "--> X = -4.00"}
            << "-4.00" << "-3.00";
        // Here Y = 0 and X = 1 / 1E-15 = 1E+15, handed over with thousands separators as
        // 1,000,000,000,000,000.00.
        QTest::newRow("a first X coefficient of 1e-15 where EQ(3) is sound keeps the lesson's road")
            << sys(1e-15, 1, 1, 1e-15, 2, 1)
            << QStringList{byEq3, "--> X = ( 1 -1Y ) / 1E-15  EQ(3) ", "--> X = ( 1 -1 x 0 ) / 1E-15  EQ(3) ",
                           "--> X = ( 1 + 0 ) / 1E-15  EQ(3) ", "--> X = ( 1 ) / 1E-15  EQ(3) ", "--> X = 1E+15"}
            << "1,000,000,000,000,000.00" << "0.00";
    }
    // Besides the run and answers, checks the road choice both ways: "EQ(1) has no X" appears
    // exactly when a1 is zero, and "EQ(3)" appears exactly when it is not.
    void xFromEq2OnlyWhereEq1HasNoX()
    {
        QFETCH(TwoEquationSystem, system);
        QFETCH(QStringList, run);
        QFETCH(QString, x);
        QFETCH(QString, y);
        const Run result = solve(system);
        QVERIFY(!result.failure);
        QVERIFY2(result.text.contains(linesText(run)), qPrintable(result.text));
        QCOMPARE(result.x, x);
        QCOMPARE(result.y, y);
        const QStringList lines = workedLines(result.text);
        QCOMPARE(lines[lines.size() - 2],
                 QStringLiteral("--> Answer for X and Y are correct because the left side is equal to the right side"));
        QCOMPARE(result.text.contains(QStringLiteral("EQ(1) has no X")), sgn(system.a1) == 0);
        QCOMPARE(result.text.contains(QStringLiteral("EQ(3)")), sgn(system.a1) != 0);
        QVERIFY(!test::dividesByZero(result.text));
    }

    // The check writes "correct" only when both equations hold with the answers to within their
    // rounding; otherwise its one verdict line says in which equation they do not.
    void checkSaysCorrectOnlyWhenBothEquationsHold_data()
    {
        QTest::addColumn<TwoEquationSystem>("system");
        QTest::addColumn<QString>("verdict");
        const QString correct =
            QStringLiteral("--> Answer for X and Y are correct because the left side is equal to the right side");
        // Each row's answers satisfy both equations exactly in rationals, so the verdict must be
        // "correct" even where doubles would round.
        QTest::newRow("design values") << sys(2, -3, -4, 3, 4, 3) << correct;
        QTest::newRow("sums that differ in their last digits") << sys(3, 7, 1, 11, 13, 1) << correct;
        QTest::newRow("decimals") << sys(0.1, 0.2, 0.3, 0.4, 0.5, 0.6) << correct;
        // Y = 1.5E-360 is below the smallest double, and kept exactly.
        QTest::newRow("a Y below the range of a double") << sys(1e-200, 1e160, 1e-300, 2, -1e-200, -3) << correct;
    }
    // Exactly one verdict line, second to last and followed by the credit line.
    void checkSaysCorrectOnlyWhenBothEquationsHold()
    {
        QFETCH(TwoEquationSystem, system);
        QFETCH(QString, verdict);
        const Run run = solve(system);
        QVERIFY(!run.failure);
        const QStringList lines = workedLines(run.text);
        QCOMPARE(lines[lines.size() - 2], verdict);
        QCOMPARE(lines.last(), kCredit);
        QCOMPARE(int(run.text.count(QStringLiteral("--> Answer for X and Y are"))), 1);
    }

    // Random systems over many magnitudes, decimals among them, against Cramer's rule in
    // rational arithmetic: the 15-digit lines show the exact answers correctly rounded, the
    // answers substituted back leave exactly nothing, and the check says "correct".
    void answersAreExact()
    {
        // A fixed seed makes every run draw the same systems, so a failure can be repeated.
        QRandomGenerator random(20240624);
        // Draws one of five coefficient shapes: an integer from -20 to 20, a decimal with three
        // places such as "5.042", one digit times 1E-8 to 1E-15, up to seven digits times 1E+6 to
        // 1E+13, or 17 decimal places of a fraction times 1E-8 to 1E+8.
        const auto coefficient = [&random]() -> mpq_class {
            const int sign = random.bounded(2) ? 1 : -1;
            switch (random.bounded(5)) {
            case 0: return random.bounded(-20, 21);
            case 1: return strictExact(QStringLiteral("%1.%2").arg(random.bounded(-100, 101)).arg(random.bounded(1000), 3, 10, QChar(u'0')));
            case 2: return strictExact(QStringLiteral("%1E-%2").arg(sign * random.bounded(1, 10)).arg(random.bounded(8, 16)));
            case 3: return strictExact(QStringLiteral("%1.%2E%3").arg(sign * random.bounded(1, 10)).arg(random.bounded(1000000)).arg(random.bounded(6, 14)));
            default: return strictExact(QStringLiteral("%1E%2").arg(sign * random.bounded(1.0), 0, 'f', 17).arg(random.bounded(-8, 9)));
            }
        };
        int checked = 0;
        int throughSecond = 0;
        // Draws repeat until 4000 systems with a non-zero determinant have been checked; singular
        // draws are skipped and not counted.
        while (checked < 4000) {
            const TwoEquationSystem s{coefficient(), coefficient(), coefficient(), coefficient(), coefficient(),
                                      coefficient()};
            const mpq_class d = s.a1 * s.b2 - s.a2 * s.b1;
            if (sgn(d) == 0)
                continue;
            ++checked;
            // Cramer's rule in rationals gives the exact answers the walk must match.
            const mpq_class x = (s.c1 * s.b2 - s.b1 * s.c2) / d;
            const mpq_class y = (s.a1 * s.c2 - s.a2 * s.c1) / d;
            // Confirms the reference answers themselves solve both equations exactly before the
            // walk is judged against them.
            QCOMPARE(s.a1 * x + s.b1 * y - s.c1, mpq_class(0));
            QCOMPARE(s.a2 * x + s.b2 * y - s.c2, mpq_class(0));
            const Run run = solve(s);
            const QString name = described(s);
            QVERIFY2(!run.failure, qPrintable(name + u' ' + run.reason));
            const QStringList lines = workedLines(run.text);
            // The first "--> X = {X}" and "--> Y = {Y}" lines hold the answers to 15 digits.
            const auto fullValue = [&lines](const QString& label) {
                for (const QString& line : lines)
                    if (line.startsWith(label) && !line.contains(u'(') && !line.contains(u'/'))
                        return line.mid(label.size());
                return QString();
            };
            QVERIFY2(fullValue(QStringLiteral("--> X = ")) == numberText(x), qPrintable(name));
            QVERIFY2(fullValue(QStringLiteral("--> Y = ")) == numberText(y), qPrintable(name));
            // The handed-over answers must equal the exact rationals formatted to two decimals.
            QCOMPARE(run.x, formatStandard(x));
            QCOMPARE(run.y, formatStandard(y));
            QVERIFY2(lines[lines.size() - 2].contains(QStringLiteral(" are correct ")), qPrintable(name));
            QVERIFY2(!test::dividesByZero(run.text), qPrintable(name));
            // Only a zero a1 may lead to the EQ(2) road; such draws are counted so the end can
            // check that both roads were used.
            if (run.text.contains(QStringLiteral("EQ(1) has no X"))) {
                QVERIFY2(sgn(s.a1) == 0, qPrintable(name));
                ++throughSecond;
            }
        }
        // The draw holds systems of both kinds.
        QVERIFY(throughSecond > 0);
        // A zero a1 only arises from the integer shape, so these draws must stay a minority of
        // those checked.
        QVERIFY(throughSecond < checked / 2);
    }

    void overflowInTheCheckKeepsTheAnswersAlreadyHandedOver()
    {
        // X = 1E-100 / 1E-200 = 1E+100 and Y = (1E+200 - 1E+250 x 1E+100) / 1E+200, both handed
        // over once. Checking EQ(2) then needs 1E+250 x 1E+100 = 1E+350, which overflows.
        const Run run = solve(sys(1e-200, 0, 1e-100, 1e250, 1e200, 1e200));
        QVERIFY(run.failure);
        QCOMPARE(*run.failure, WorkedFailure::Kind::Overflow);
        QCOMPARE(run.answerCalls, 1);
        QVERIFY(run.x.startsWith(QStringLiteral("10,000,000,000,")));
        QVERIFY(run.x.endsWith(QStringLiteral(".00")));
        // -1E+150 less exactly what 1E-200 X takes from it.
        QVERIFY(run.y.startsWith(QStringLiteral("-999,999,999,")));
        // The walk stops after the EQ(1) check line, which holds with 1E-200 x 1E+100 = 1E-100.
        QCOMPARE(workedLines(run.text).last(), QStringLiteral("--> 1E-100 + 0 = 1E-100    EQ(1) "));
    }

    // Random solvable integer systems on both roads: the printed two-decimal answers satisfy
    // both equations to within what rounding to two decimals allows.
    void answersSatisfyBothEquations_data()
    {
        // Selects the road: a negative b1 or a non-negative one, each with its own seed.
        QTest::addColumn<bool>("negativeFirstY");
        QTest::newRow("negative first Y coefficient") << true;
        QTest::newRow("non-negative first Y coefficient") << false;
    }
    void answersSatisfyBothEquations()
    {
        QFETCH(bool, negativeFirstY);
        QRandomGenerator random(negativeFirstY ? 20261212u : 12122026u);
        // Integer values from low to high inclusive, held as doubles.
        const auto coefficient = [&random](int low, int high) { return double(random.bounded(low, high + 1)); };
        int solved = 0;
        while (solved < 1500) {
            // Plain doubles, so the residuals below are computed the way a reader would check the
            // printed answers. Integers this small are exact.
            struct {
                double a1, b1, c1, a2, b2, c2;
            } s;
            s.a1 = coefficient(-30, 30);
            s.b1 = negativeFirstY ? coefficient(-30, -1) : coefficient(0, 30);
            s.c1 = coefficient(-500, 500);
            s.a2 = coefficient(-30, 30);
            s.b2 = coefficient(-30, 30);
            s.c2 = coefficient(-500, 500);
            // a1 = 0 is excluded so every draw takes the EQ(3) road, and singular systems are
            // skipped.
            if (s.a1 == 0 || s.a1 * s.b2 - s.a2 * s.b1 == 0)
                continue;
            ++solved;
            const TwoEquationSystem system = sys(s.a1, s.b1, s.c1, s.a2, s.b2, s.c2);
            const Run run = solve(system);
            const QString name = described(system);
            QVERIFY2(!run.failure, qPrintable(name));
            QVERIFY2(run.answerCalls == 1, qPrintable(name));
            const double x = answerValue(run.x);
            const double y = answerValue(run.y);
            // Each answer is off by at most 0.005 after rounding to two decimals, so the left side
            // can be off by 0.005·(|a| + |b|). For a = 3 and b = -4 that allows 0.035, plus 1e-9
            // of double slack.
            const double tolerance1 = 0.005 * (std::abs(s.a1) + std::abs(s.b1)) + 1e-9;
            const double tolerance2 = 0.005 * (std::abs(s.a2) + std::abs(s.b2)) + 1e-9;
            QVERIFY2(std::abs(s.a1 * x + s.b1 * y - s.c1) <= tolerance1, qPrintable(name + " EQ(1)"));
            QVERIFY2(std::abs(s.a2 * x + s.b2 * y - s.c2) <= tolerance2, qPrintable(name + " EQ(2)"));
            const QStringList lines = workedLines(run.text);
            // The two-decimal answers handed over must also appear as written lines.
            QVERIFY2(lines.contains(QStringLiteral("--> X = ") + run.x), qPrintable(name));
            QVERIFY2(lines.contains(QStringLiteral("--> Y = ") + run.y), qPrintable(name));
            QVERIFY2(lines.last() == kCredit, qPrintable(name));
        }
    }

    // Two equations with a single solution, their six values scaled alike from 1E-320 to
    // 1E+300: the answers (unchanged by the scale) are right, or, where products pass the
    // range of a double, the walk stops naming the step and the number that grew too large;
    // never that the equations have no single solution, and small values never stop it.
    void aSingleSolutionAtEveryScale()
    {
        // Fixed seed; the exponents run from a subnormal 1E-320 up to 1E+300, with extra points
        // near 1E+155, where squares of values up to 9 start to pass the largest double.
        QRandomGenerator random(20240923);
        const QList<int> exponents{-320, -310, -300, -250, -200, -160, -155, -150, -100, -10,
                                   0,    10,   100,  150,  155,  160,  200,  250,  300};
        int solved = 0;
        int tooLarge = 0;
        for (int round = 0; round < 60; ++round) {
            int t[6];
            for (int& v : t)
                v = random.bounded(-9, 10);
            // The determinant is computed from the unscaled digits in long long; scaling all six
            // values alike changes neither the determinant's zero nor the answers.
            const long long det = static_cast<long long>(t[0]) * t[4] - static_cast<long long>(t[3]) * t[1];
            if (det == 0)
                continue;
            // Reference answers from the unscaled digits, which hold at every scale.
            const double x = double(static_cast<long long>(t[2]) * t[4] - static_cast<long long>(t[5]) * t[1]) / double(det);
            const double y = double(static_cast<long long>(t[0]) * t[5] - static_cast<long long>(t[3]) * t[2]) / double(det);
            for (int exponent : exponents) {
                double v[6];
                for (int i = 0; i < 6; ++i)
                    v[i] = QStringLiteral("%1E%2").arg(t[i]).arg(exponent).toDouble();
                const Run run = solve(sys(v[0], v[1], v[2], v[3], v[4], v[5]));
                const QString name = QStringLiteral("%1 %2 %3 / %4 %5 %6 times 1E%7")
                                         .arg(t[0]).arg(t[1]).arg(t[2]).arg(t[3]).arg(t[4]).arg(t[5]).arg(exponent);
                if (run.failure) {
                    // Only scales above 1E+150 may stop, since products such as 9E+155 x 9E+155 =
                    // 8.1E+311 exceed the double range. The reason must name a step and the number
                    // that grew too large, never a missing single solution.
                    QVERIFY2(exponent > 150, qPrintable(name + ": " + run.reason));
                    static const QRegularExpression named(
                        QStringLiteral("^[A-Z].* Gives .+ = .+, Which Is Too Large To Work With\\.$"));
                    QVERIFY2(named.match(run.reason).hasMatch(), qPrintable(name + ": " + run.reason));
                    QCOMPARE(run.answerCalls, 0);
                    ++tooLarge;
                    continue;
                }
                ++solved;
                // Allows the 0.005 of two-decimal rounding, plus slack for converting the answer
                // text to a double.
                QVERIFY2(std::abs(answerValue(run.x) - x) <= 0.005 + 1e-9, qPrintable(name + ": X = " + run.x));
                QVERIFY2(std::abs(answerValue(run.y) - y) <= 0.005 + 1e-9, qPrintable(name + ": Y = " + run.y));
                const QStringList lines = workedLines(run.text);
                QVERIFY2(lines[lines.size() - 2].startsWith(QStringLiteral("--> Answer for X and Y are correct")),
                         qPrintable(name));
            }
        }
        // The largest scales stop.
        QVERIFY(solved > 0);
        // Both outcomes must occur, so the draw covers the solved scales as well as the largest
        // ones that stop.
        QVERIFY(tooLarge > 0);
    }
};

// Expands to a main that runs every slot of the class, using the moc output included below.
QTEST_MAIN(SubstitutionWalkthroughTest)
#include "test_substitutionwalkthrough.moc"
