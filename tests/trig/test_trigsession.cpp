#include "support/textsupport.h"
#include "trig/trigfindings.h"
#include "trig/trigsession.h"
#include "worked/numbertext.h"

#include <QTest>

#include <cmath>
#include <optional>

using namespace meshora;

namespace {

// One command of the screen, with what the screen would read for it.
struct Command {
    enum Kind { Calculate, Quartic, Cubic, Quadratic, Angles, Check } kind;
    QString name;
    StripTexts strip{};
    RangeTexts range{};
};

StripTexts strip(const QString& a, const QString& b, const QString& c, const QString& d)
{
    return StripTexts{a, QStringLiteral("Tan"), QStringLiteral("A"), b, QStringLiteral("Sin"),
                      QStringLiteral("A"), c, QStringLiteral("Cos"), QStringLiteral("A"), d};
}

// Four real roots X: 1.367 and 0.791 above 0, -1.14 and -1.76 below.
const StripTexts kFourRoots = strip("0.4197", "1.8004", "-5.8581", "2.1686");
const StripTexts kDesign = strip("3", "+2", "-3", "4");
const StripTexts kTooLarge = strip("3", "+2", "1E+999", "4");

const RangeTexts kWhole{"-3", "6", "0.001"};        // F11 finds 1.367, F9 then 0.791
const RangeTexts kBelow12{"-3", "1.2", "0.001"};    // F11 finds 0.791; F9 then -1.14
const RangeTexts kBelowZero{"-3", "0", "0.001"};    // F9 of the first cubic finds -1.14
const RangeTexts kRootless{"6.5", "7", "0.001"}; // no root of either polynomial
const RangeTexts kStops{"-3", "6", "0"};

Command calculate(const QString& name, const StripTexts& s) { return Command{Command::Calculate, name, s, {}}; }
Command quartic(const QString& name, const RangeTexts& r) { return Command{Command::Quartic, name, {}, r}; }
Command cubic(const QString& name, const RangeTexts& r) { return Command{Command::Cubic, name, {}, r}; }
const Command kQuadratic{Command::Quadratic, QStringLiteral("F12"), {}, {}};
const Command kAngles{Command::Angles, QStringLiteral("Ctrl+A"), {}, {}};

// What a command wrote and gave.
struct Outcome {
    QString written;
    TrigStep step;
};

Outcome run(TrigSession& session, const Command& command)
{
    WorkedText box;
    Outcome outcome;
    switch (command.kind) {
    case Command::Calculate:
        outcome.step = session.calculate(box, command.strip);
        break;
    case Command::Quartic:
        outcome.step = session.quarticStage(box, command.range);
        break;
    case Command::Cubic:
        outcome.step = session.cubicStage(box, command.range);
        break;
    case Command::Quadratic:
        outcome.step = session.quadraticStage(box);
        break;
    case Command::Angles:
        outcome.step = session.deriveAngles(box);
        break;
    case Command::Check:
        outcome.step = session.check(box, command.strip, QStringLiteral("54.05"), QString());
        break;
    }
    outcome.written = box.text();
    return outcome;
}

// The commands whose results are current after the given ones: the last CALCULATE, the last
// F11 after it, the last F9 after that and the last F12 after that. A session that ran only
// these must be where the session that ran them all is.
QList<Command> currentChain(const QList<Command>& history)
{
    QList<Command> chain;
    for (const Command& command : history) {
        if (command.kind == Command::Calculate) {
            chain = {command};
            continue;
        }
        if (command.kind > Command::Quadratic || chain.isEmpty())
            continue;
        // A stage that can run drops what it and the later stages gave before.
        if (command.kind > chain.last().kind + 1)
            continue;
        while (chain.last().kind >= command.kind)
            chain.removeLast();
        chain.append(command);
    }
    return chain;
}

QString describe(const std::optional<CertifiedReal>& value) { return value ? value->text() : QStringLiteral("-"); }
QString describe(const std::optional<RealRoot>& root)
{
    return describe(root ? std::optional<CertifiedReal>(*root) : std::nullopt);
}

QString describe(const TrigStep& step)
{
    QStringList parts;
    parts << (step.stopped ? QStringLiteral("stopped: ") + step.stopLine : QStringLiteral("ran"));
    for (int i = 0; i < 4; ++i) {
        parts << QStringLiteral("TA%1 %2 root %3 angle %4")
                     .arg(i + 1)
                     .arg(step.answers[i] ? QStringLiteral("\"%1\"").arg(*step.answers[i]) : QStringLiteral("kept"),
                          describe(step.roots[i]), describe(step.angles[i]));
    }
    return parts.join(u"; ");
}

} // namespace

Q_DECLARE_METATYPE(QList<Command>)
Q_DECLARE_METATYPE(StripTexts)
Q_DECLARE_METATYPE(RangeTexts)

class TrigSessionTest : public QObject {
    Q_OBJECT

private slots:
    // Every stage after an earlier one ran again, found no root or stopped (directly, and after
    // the stages between ran again): each command writes and gives exactly what it does on a
    // session that ran only the current chain, so no stage uses a result of an earlier run.
    void noStageUsesAnEarlierRun_data()
    {
        QTest::addColumn<QList<Command>>("commands");
        const QList<Command> firstRun{calculate("CALCULATE", kFourRoots), quartic("F11", kWhole),
                                      cubic("F9", kWhole), kQuadratic, kAngles};
        struct Again {
            const char* what;
            Command command;
        };
        const QList<Again> earlier{
            {"CALCULATE of another equation", calculate("CALCULATE of the design", kDesign)},
            {"CALCULATE that stopped", calculate("CALCULATE that stops", kTooLarge)},
            {"F11 with another root", quartic("F11 below 1.2", kBelow12)},
            {"F11 that found no root", quartic("F11 without a root", kRootless)},
            {"F11 that stopped", quartic("F11 that stops", kStops)},
            {"F9 with another root", cubic("F9 below 0", kBelowZero)},
            {"F9 that found no root", cubic("F9 without a root", kRootless)},
            {"F9 that stopped", cubic("F9 that stops", kStops)},
            {"F12 again", kQuadratic},
        };
        // The rest of the chain, run again on the whole range.
        const QList<Command> later{quartic("F11", kWhole), cubic("F9", kWhole), kQuadratic, kAngles};
        for (const Again& again : earlier) {
            for (const Command& stage : later) {
                if (stage.kind <= again.command.kind)
                    continue;
                QTest::addRow("%s after %s", qPrintable(stage.name), again.what)
                    << firstRun + QList<Command>{again.command, stage};
                QList<Command> through = firstRun + QList<Command>{again.command};
                for (const Command& between : later) {
                    if (between.kind > again.command.kind && between.kind <= stage.kind)
                        through << between;
                }
                if (through.size() > firstRun.size() + 2) {
                    QTest::addRow("%s after %s and the stages between", qPrintable(stage.name), again.what)
                        << through + QList<Command>{kAngles};
                }
            }
        }
        QTest::newRow("Derive Angle(s) on a fresh run, then after each stage")
            << QList<Command>{kAngles, quartic("F11", kWhole), cubic("F9", kWhole), kQuadratic, kAngles,
                              calculate("CALCULATE", kFourRoots), kAngles, quartic("F11", kWhole), kAngles,
                              cubic("F9", kWhole), kAngles, kQuadratic, kAngles};
        QTest::newRow("every stage twice, the first without a calculated equation")
            << QList<Command>{quartic("F11", kWhole), cubic("F9", kWhole), calculate("CALCULATE", kFourRoots),
                              quartic("F11", kWhole), quartic("F11 below 1.2", kBelow12), cubic("F9", kWhole),
                              cubic("F9 below 0", kBelowZero), kQuadratic, kQuadratic, kAngles};
    }
    void noStageUsesAnEarlierRun()
    {
        QFETCH(QList<Command>, commands);
        TrigSession session;
        QList<Command> history;
        for (const Command& command : commands) {
            TrigSession fresh;
            for (const Command& current : currentChain(history))
                run(fresh, current);
            const Outcome expected = run(fresh, command);
            const Outcome actual = run(session, command);
            history << command;
            const QByteArray where = command.name.toUtf8();
            QCOMPARE(actual.written, expected.written);
            QCOMPARE(describe(actual.step), describe(expected.step));
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(session.slot(i).whyEmpty, fresh.slot(i).whyEmpty);
                QCOMPARE(describe(session.slot(i).root), describe(fresh.slot(i).root));
            }
        }
    }

    // Each command gives what it found in a form that needs no reading of its worked text.
    void commandsGiveTheirResults()
    {
        TrigSession session;
        WorkedText box;
        QVERIFY(!session.calculate(box, kFourRoots).stopped);
        const TrigStep first = session.quarticStage(box, kWhole);
        QCOMPARE(describe(first.roots[0]), QStringLiteral("1.3669562012098"));
        QCOMPARE(first.answers[0], std::optional<QString>(QStringLiteral("1.3669562012098")));
        const TrigStep second = session.cubicStage(box, kWhole);
        QCOMPARE(describe(second.roots[1]), QStringLiteral("0.79051449970763"));
        const TrigStep last = session.quadraticStage(box);
        QVERIFY(last.roots[2] && last.roots[3]);
        const TrigStep angles = session.deriveAngles(box);
        QCOMPARE(angles.angles[0]->standardText(), QStringLiteral("107.58"));
        QCOMPARE(angles.angles[3]->standardText(), QStringLiteral("-97.46"));
        const TrigStep check = session.check(box, kFourRoots, angles.angles[0]->text(), QStringLiteral("12"));
        QVERIFY(check.checks[0] && check.checks[0]->satisfies);
        QVERIFY(check.checks[1] && !check.checks[1]->satisfies);
        QCOMPARE(check.checks[1]->angle, QStringLiteral("12.00"));

        const TrigStep stop = session.quarticStage(box, kStops);
        QVERIFY(stop.stopped);
        QCOMPARE(stop.stopLine, QStringLiteral("--> Stopped: COUNTER Is 0, So X Would Never Move From START. "));
        QVERIFY(box.text().endsWith(stop.stopLine + QStringLiteral("\r\n\r\n")));
        const TrigStep refused = session.quadraticStage(box);
        QVERIFY(refused.stopped);
        QVERIFY(refused.stopLine.startsWith(QStringLiteral("--> Stopped: Fourth Zero()/Root (F11) Stopped")));
        QCOMPARE(refused.answers, (std::array<std::optional<QString>, 4>{}));
    }

    // Check is heard as its box shows it: where the sum reads otherwise than the verdict, why.
    void checkIsHeardWithWhyItsVerdictStands()
    {
        TrigSession session;
        WorkedText box;
        const StripTexts equation = strip("1.5", "-3.5", "10", "-6.5");
        const TrigStep step = session.check(box, equation, QStringLiteral("-82.40"), QStringLiteral("54.05"));
        const QString why = QStringLiteral("Why: The Sum At -82.40 Is -6.51, Not -6.5, Because -82.40 Is Rounded: A "
                                           "Solution Lies Within 0.005 Degree Of -82.40, At A = -82.3967247942145 Degree.");
        QCOMPARE(trigFindings(TrigCommand::Check, step, session).texts,
                 (QStringList{"The Required Angle Is = -82.40 Angle (A) = -6.51", why,
                              "The Required Angle Is Not = 54.05 Angle (A) Is Not [<>] = 5.10"}));
        QVERIFY(box.text().contains(QStringLiteral("-->  ") + why + QStringLiteral("\r\n\r\n")));
    }

    // Where the roots left for F12 are real and 4ac is not below 0, F12 writes them once and
    // nothing imaginary after them: two roots (-1/19 and -0.5), and a double root (-2).
    void lastStageOfRealRootsSaysNothingImaginary_data()
    {
        QTest::addColumn<StripTexts>("equation");
        QTest::addColumn<RangeTexts>("range");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("roots");
        QTest::newRow("two real roots") << strip("-180", "230", "155", "149") << RangeTexts{"-10", "10", "0.001"}
                                        << "real-roots" << "-0.0526315789473684 -0.5";
        QTest::newRow("double root") << strip("27", "197", "54", "-154") << RangeTexts{"-3", "6", "0.0001"}
                                     << "double-root" << "-2 -2";
    }
    void lastStageOfRealRootsSaysNothingImaginary()
    {
        QFETCH(StripTexts, equation);
        QFETCH(RangeTexts, range);
        QFETCH(QString, golden);
        QFETCH(QString, roots);
        TrigSession session;
        WorkedText box;
        session.calculate(box, equation);
        QVERIFY(session.quarticStage(box, range).roots[0]);
        QVERIFY(session.cubicStage(box, range).roots[1]);
        box.setText(QString());
        const TrigStep last = session.quadraticStage(box);
        MESHORA_COMPARE_TEXT(box.text(), test::golden(QStringLiteral("trig/quadratic-stage-%1.txt").arg(golden)));
        QCOMPARE(describe(last.roots[2]) + u' ' + describe(last.roots[3]), roots);
    }

    // 0 = 0 calculated: F11 stops, and an empty slot says it stopped, not that it never ran.
    void stageStoppedOnZeroEquationIsSaidToHaveStopped()
    {
        TrigSession session;
        WorkedText box;
        session.calculate(box, kFourRoots);
        session.quarticStage(box, kWhole);
        session.cubicStage(box, kWhole);
        QVERIFY(!session.calculate(box, strip("0", "0", "0", "0")).stopped);
        QVERIFY(session.quarticStage(box, kWhole).stopped);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!session.slot(i).root);
            QCOMPARE(session.slot(i).whyEmpty, QStringLiteral("Fourth Zero()/Root (F11) Stopped"));
        }
    }

    // When the program starts no stage has found a root: Derive Angle(s) gives no angle and says
    // why, in a window opened for the first time or again, until CALCULATE has run.
    void slotsHoldNoRootBeforeTheFirstCalculate()
    {
        TrigSession session;
        WorkedText box;
        session.quarticStage(box, kWhole);
        session.reopened();
        QVERIFY(session.cubicStage(box, kWhole).stopped);
        session.quadraticStage(box);
        box.setText(QString());
        const TrigStep angles = session.deriveAngles(box);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/angles-before-calculate.txt"));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(angles.answers[i], std::optional<QString>(QString()));
            QVERIFY(!angles.angles[i]);
            QCOMPARE(session.slot(i).whyEmpty, QStringLiteral("CALCULATE Has Not Run Yet"));
        }
        // A CALCULATE that stopped says so instead.
        session.calculate(box, kTooLarge);
        QCOMPARE(session.slot(0).whyEmpty, QStringLiteral("The Last CALCULATE Stopped"));
    }

    // A window opened again shows none of the earlier worked text: the session holds the quartic
    // and the slots as they were, no stage counts as run since, and F11 scans the held quartic.
    void reopenedSessionHoldsTheQuarticAndTheSlots()
    {
        TrigSession session;
        WorkedText box;
        session.calculate(box, kFourRoots);
        QVERIFY(!session.slot(0).root);
        const RealRoot first = *session.quarticStage(box, kWhole).roots[0];
        session.cubicStage(box, kWhole);
        const RealRoot second = *session.slot(1).root;

        session.reopened();
        QVERIFY(session.slot(0).root == first);
        QVERIFY(session.slot(1).root == second);
        QCOMPARE(session.slot(2).whyEmpty, QStringLiteral("No Root Is Held For It"));
        const TrigStep refused = session.cubicStage(box, kWhole);
        QVERIFY(refused.stopLine.contains(QStringLiteral("Run Fourth Zero()/Root (F11) First")));
        QVERIFY(session.slot(1).root == second);
        QVERIFY(*session.quarticStage(box, kWhole).roots[0] == first);
        QCOMPARE(session.slot(1).whyEmpty, QStringLiteral("Third Zero/root (F9) Has Not Run Since Fourth Zero()/Root (F11)"));
        session.quarticStage(box, kRootless);
        QVERIFY(!session.slot(0).root);
        QCOMPARE(session.slot(0).whyEmpty, QStringLiteral("Fourth Zero()/Root (F11) Found No Root In The Range"));
    }
};

QTEST_GUILESS_MAIN(TrigSessionTest)
#include "test_trigsession.moc"
