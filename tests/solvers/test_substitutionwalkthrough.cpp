#include "solvers/substitutionwalkthrough.h"
#include "worked/failure.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <optional>

using namespace meshora;

Q_DECLARE_METATYPE(meshora::TwoEquationSystem)

namespace {

const QString kCredit = QStringLiteral("--> Produced By ZYN-TELSARO Program ");

QString goldenText(const QString& relativePath)
{
    QFile file(qEnvironmentVariable("MESHORA_GOLDEN_DIR") + u'/' + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing golden file %1>").arg(file.fileName());
    return QString::fromUtf8(file.readAll());
}

// Worked lines as written: each followed by two CR LF pairs.
QString linesText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n\r\n");
    return text;
}

QStringList workedLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

struct Run {
    QString text;
    int answerCalls = 0;
    QString x;
    QString y;
    std::optional<WorkedFailure::Kind> failure;
};

Run solve(const TwoEquationSystem& system, const QString& before = QStringLiteral("old text\r\n"))
{
    Run run;
    WorkedText box;
    box.setText(before);
    try {
        writeSubstitution(box, system, [&run](const QString& x, const QString& y) {
            ++run.answerCalls;
            run.x = x;
            run.y = y;
        });
    } catch (const WorkedFailure& failure) {
        run.failure = failure.kind();
    }
    run.text = box.text();
    return run;
}

TwoEquationSystem sys(double a1, double b1, double c1, double a2, double b2, double c2)
{
    return TwoEquationSystem{a1, b1, c1, a2, b2, c2};
}

double answerValue(const QString& text)
{
    QString plain = text;
    plain.remove(u',');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? value : std::nan("");
}

} // namespace

class SubstitutionWalkthroughTest : public QObject {
    Q_OBJECT

private slots:
    void wholeTexts_data()
    {
        QTest::addColumn<TwoEquationSystem>("system");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::newRow("design values 2X - 3Y = -4, 3X + 4Y = 3: negative first Y coefficient")
            << sys(2, -3, -4, 3, 4, 3) << "solvers/substitution-design-example.txt" << "-0.41" << "1.06";
        QTest::newRow("2X + 3Y = 8, 3X - 4Y = -5: non-negative first Y coefficient")
            << sys(2, 3, 8, 3, -4, -5) << "solvers/substitution-nonnegative-first-y.txt" << "1.00" << "2.00";
    }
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
        for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
            QVERIFY2(actual[i] == expected[i], qPrintable(QStringLiteral("line %1: \"%2\" expected \"%3\"")
                                                               .arg(i + 1)
                                                               .arg(actual[i], expected[i])));
        QCOMPARE(run.text, goldenText(golden));
        QCOMPARE(run.answerCalls, 1);
        QCOMPARE(run.x, x);
        QCOMPARE(run.y, y);
    }

    void nonNegativeWalkWritesFortyFourLinesAfterTheOpening()
    {
        const Run run = solve(sys(2, 3, 8, 3, -4, -5));
        QCOMPARE(workedLines(run.text).size(), 9 + 44);
    }

    // Runs of consecutive lines that each sign branch writes, and the answers it reaches.
    void branchLines_data()
    {
        QTest::addColumn<TwoEquationSystem>("system");
        QTest::addColumn<QStringList>("run");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");

        QTest::newRow("negative b1, P <= 0 and Q > 0: two combining lines")
            << sys(2, -3, -4, 3, -4, 3)
            << QStringList{"--> Multiply the entire equation by the value of the denominator",
                           "--> 3 x ( -4 + 3Y )  -8Y = 6  EQ(4)", "--> -12 + 9Y + -8Y = 6  EQ(4)",
                           "--> -12 + 9Y -8Y = 6  EQ(4)", "--> -12 + 1Y = 6",
                           "--> Conbine like terms together e.g the constant terms"}
            << "25.00" << "18.00";
        QTest::newRow("negative b1, b2 = 0 gives P = 0 on the second branch")
            << sys(2, -3, -4, 3, 0, 3)
            << QStringList{"--> 3 x ( -4 + 3Y )  0Y = 6  EQ(4)", "--> -12 + 9Y + 0Y = 6  EQ(4)",
                           "--> -12 + 9Y 0Y = 6  EQ(4)", "--> -12 + 9Y = 6"}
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
        QTest::newRow("negative b1 -0.5 takes the negative road")
            << sys(1, -0.5, 1, 1, 1, 4)
            << QStringList{"--> 1X = 1 + 0.5Y  EQ(3) ", "--> Divide the whole of EQ(3) by 1"} << "2.00" << "2.00";
        QTest::newRow("non-negative b1, Q > 0: credit line, no sign before P")
            << sys(1, 1, 3, -1, 2, 0)
            << QStringList{"--> -1X + 2Y = 0    EQ(2)  ", "--> -1 x ( 3 -1Y ) / 1 2Y = 0  EQ(4)",
                           "--> Multiply the entire equation by the value of the denominator",
                           "--> -1 x ( 3 -1Y ) + 2Y = 0  EQ(4)", kCredit, "--> -3 + 1Y 2Y = 0  EQ(4)",
                           "--> -3 + 3Y = 0", "--> Conbine like terms together e.g the constant terms"}
            << "2.00" << "1.00";
        QTest::newRow("non-negative b1, Q > 0 and D < 0: the negative D still follows a plus")
            << sys(1, 1, 3, -1, -2, -5)
            << QStringList{"--> -1X -2Y = -5    EQ(2)  ", "--> -1 x ( 3 -1Y ) / 1 -2Y = -5  EQ(4)",
                           "--> Multiply the entire equation by the value of the denominator",
                           "--> -1 x ( 3 -1Y ) -2Y = -5  EQ(4)", kCredit, "--> -3 + 1Y -2Y = -5  EQ(4)",
                           "--> -3 + -1Y = -5"}
            << "1.00" << "2.00";
        QTest::newRow("non-negative b1, Q <= 0 and D > 0: no credit line, two blanks")
            << sys(2, 1, 4, 1, 3, 7)
            << QStringList{"--> 1X + 3Y = 7    EQ(2)  ", "--> 1 x ( 4 -1Y ) / 2 3Y = 7  EQ(4)",
                           "--> Multiply the entire equation by the value of the denominator",
                           "--> 1 x ( 4 -1Y ) + 6Y = 14  EQ(4)", "--> 4  -1Y + 6Y = 14  EQ(4)", "--> 4  5Y = 14",
                           "--> Conbine like terms together e.g the constant terms"}
            << "1.00" << "2.00";
        QTest::newRow("non-negative b1, b2 = 0 gives P = 0: no line after the multiplication")
            << sys(2, 3, 8, 3, 0, 6)
            << QStringList{"--> 3 x ( 8 -3Y ) / 2 0Y = 6  EQ(4)",
                           "--> Multiply the entire equation by the value of the denominator",
                           "--> 24  -9Y 0Y = 12  EQ(4)", "--> 24  -9Y = 12"}
            << "2.00" << "1.33";
        QTest::newRow("b1 = 0: none of the multiplication lines, zeros without a sign")
            << sys(2, 0, 4, 3, 4, 10)
            << QStringList{"--> 2X = 4 0Y  EQ(3) ", kCredit, "--> Divide the whole of EQ(3) by 2",
                           "--> X = ( 4 0Y ) / 2  EQ(3) ", "--> Substitute EQ(3) into EQ(2) to get Y ",
                           "--> 3X + 4Y = 10    EQ(2)  ", "--> 12  0Y + 8Y = 20  EQ(4)", "--> 12  8Y = 20",
                           "--> Conbine like terms together e.g the constant terms", "--> 8Y = 8",
                           "--> Solve for Y by dividing both sides of the equation by  8", "--> 8Y / 8 = 8 / 8",
                           "--> Y = 8 / 8"}
            << "2.00" << "1.00";
        QTest::newRow("b1 = 0: the substitution back shows the zero product with a plus")
            << sys(2, 0, 4, 3, 4, 10)
            << QStringList{"--> X = ( 4 0 x 1 ) / 2  EQ(3) ", "--> X = ( 4 + 0 ) / 2  EQ(3) ",
                           "--> X = ( 4 ) / 2  EQ(3) ", "--> X = 2", kCredit, "--> X = 2.00"}
            << "2.00" << "1.00";
        QTest::newRow("fractional values show in the default number text")
            << sys(2.5, -0.25, 1, 1, 1, 3)
            << QStringList{"--> 2.5X + -0.25Y = 1", "--> 1X + 1Y = 3", "--> 2.5X + -0.25Y = 1    EQ(1) "}
            << "0.64" << "2.36";
    }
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

    void verdictIsWrittenEvenWhenTheSumsDifferInTheLastDigits()
    {
        const Run run = solve(sys(3, 7, 1, 11, 13, 1));
        QVERIFY(!run.failure);
        QVERIFY(run.text.endsWith(linesText(
            {QStringLiteral("--> Answer for X and Y are correct because the left side is equal to the right side"),
             kCredit})));
    }

    void stops_data()
    {
        QTest::addColumn<TwoEquationSystem>("system");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<int>("lineCount");

        QTest::newRow("negative b1, zero denominator D")
            << sys(2, -3, -4, 4, -6, 1) << int(WorkedFailure::Kind::DivisionByZero) << "--> Y = 18 / 0" << 26;
        QTest::newRow("negative b1, zero first X coefficient")
            << sys(0, -3, -6, 3, 4, 3) << int(WorkedFailure::Kind::InvalidOperation)
            << "--> X = ( -6 + 6 ) / 0  EQ(3) " << 33;
        QTest::newRow("non-negative b1, zero denominator D")
            << sys(2, 3, 8, 4, 6, 1) << int(WorkedFailure::Kind::DivisionByZero) << "--> Y = -30 / 0" << 25;
        QTest::newRow("non-negative b1, zero first X coefficient")
            << sys(0, 2, 4, 3, 4, 10) << int(WorkedFailure::Kind::InvalidOperation)
            << "--> X = ( 4 + -4 ) / 0  EQ(3) " << 31;
        QTest::newRow("b1 = 0, zero first X coefficient and zero denominator stop at Y")
            << sys(0, 0, 4, 3, 4, 10) << int(WorkedFailure::Kind::DivisionByZero) << "--> Y = -12 / 0" << 22;
        QTest::newRow("overflow of the cleared denominator stops before the EQ(4) lines")
            << sys(1e200, -1, 1, 1, 1e200, 1) << int(WorkedFailure::Kind::Overflow)
            << "--> Multiply the entire equation by the value of the denominator" << 17;
        QTest::newRow("overflow of P on the non-negative road stops before the EQ(4) lines")
            << sys(1e200, 1, 1, -1, 1e200, 1) << int(WorkedFailure::Kind::Overflow)
            << "--> -1X + 1E+200Y = 1    EQ(2)  " << 15;
        QTest::newRow("overflow of D on the non-negative road stops after the combining line")
            << sys(1, 1, 1, -1e308, 1e308, 1) << int(WorkedFailure::Kind::Overflow)
            << "--> -1E+308 + 1E+308Y 1E+308Y = 1  EQ(4)" << 20;
    }
    void stops()
    {
        QFETCH(TwoEquationSystem, system);
        QFETCH(int, kind);
        QFETCH(QString, lastLine);
        QFETCH(int, lineCount);
        const Run run = solve(system, QStringLiteral("previous solve\r\n"));
        QVERIFY(run.failure);
        QCOMPARE(int(*run.failure), kind);
        QCOMPARE(run.answerCalls, 0);
        QVERIFY(run.text.startsWith(kCredit + QStringLiteral("\r\n\r\n")));
        QVERIFY(run.text.endsWith(QStringLiteral("\r\n\r\n")));
        const QStringList lines = workedLines(run.text);
        QCOMPARE(lines.last(), lastLine);
        QCOMPARE(lines.size(), lineCount);
    }

    void overflowInTheCheckKeepsTheAnswersAlreadyHandedOver()
    {
        const Run run = solve(sys(1e-200, 0, 1e-100, 1e250, 1e200, 1e200));
        QVERIFY(run.failure);
        QCOMPARE(*run.failure, WorkedFailure::Kind::Overflow);
        QCOMPARE(run.answerCalls, 1);
        QVERIFY(run.x.startsWith(QStringLiteral("10,000,000,000,")));
        QVERIFY(run.x.endsWith(QStringLiteral(".00")));
        QVERIFY(run.y.startsWith(QStringLiteral("-1,000,000,000,")));
        QCOMPARE(workedLines(run.text).last(), QStringLiteral("--> 1E-100 + 0 = 1E-100    EQ(1) "));
    }

    // Random solvable integer systems on both roads: the printed two-decimal answers satisfy
    // both equations to within what rounding to two decimals allows.
    void answersSatisfyBothEquations_data()
    {
        QTest::addColumn<bool>("negativeFirstY");
        QTest::newRow("negative first Y coefficient") << true;
        QTest::newRow("non-negative first Y coefficient") << false;
    }
    void answersSatisfyBothEquations()
    {
        QFETCH(bool, negativeFirstY);
        QRandomGenerator random(negativeFirstY ? 20261212u : 12122026u);
        const auto coefficient = [&random](int low, int high) { return double(random.bounded(low, high + 1)); };
        int solved = 0;
        while (solved < 1500) {
            TwoEquationSystem s;
            s.a1 = coefficient(-30, 30);
            s.b1 = negativeFirstY ? coefficient(-30, -1) : coefficient(0, 30);
            s.c1 = coefficient(-500, 500);
            s.a2 = coefficient(-30, 30);
            s.b2 = coefficient(-30, 30);
            s.c2 = coefficient(-500, 500);
            if (s.a1 == 0 || s.a1 * s.b2 - s.a2 * s.b1 == 0)
                continue;
            ++solved;
            const Run run = solve(s);
            const QString name = QStringLiteral("%1X + %2Y = %3, %4X + %5Y = %6")
                                     .arg(s.a1)
                                     .arg(s.b1)
                                     .arg(s.c1)
                                     .arg(s.a2)
                                     .arg(s.b2)
                                     .arg(s.c2);
            QVERIFY2(!run.failure, qPrintable(name));
            QVERIFY2(run.answerCalls == 1, qPrintable(name));
            const double x = answerValue(run.x);
            const double y = answerValue(run.y);
            const double tolerance1 = 0.005 * (std::abs(s.a1) + std::abs(s.b1)) + 1e-9;
            const double tolerance2 = 0.005 * (std::abs(s.a2) + std::abs(s.b2)) + 1e-9;
            QVERIFY2(std::abs(s.a1 * x + s.b1 * y - s.c1) <= tolerance1, qPrintable(name + " EQ(1)"));
            QVERIFY2(std::abs(s.a2 * x + s.b2 * y - s.c2) <= tolerance2, qPrintable(name + " EQ(2)"));
            const QStringList lines = workedLines(run.text);
            QVERIFY2(lines.contains(QStringLiteral("--> X = ") + run.x), qPrintable(name));
            QVERIFY2(lines.contains(QStringLiteral("--> Y = ") + run.y), qPrintable(name));
            QVERIFY2(lines.last() == kCredit, qPrintable(name));
        }
    }
};

QTEST_MAIN(SubstitutionWalkthroughTest)
#include "test_substitutionwalkthrough.moc"
