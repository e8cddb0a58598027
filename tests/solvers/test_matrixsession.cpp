// The matrix screen's session through its commands in any order: a command that runs after
// another ran again, stopped, or was undone either stops with a line naming the command to run
// first, or writes and leaves exactly what a fresh session writes and leaves when it has run only
// the commands before it on the values the command works on.
#include "solvers/matrixsession.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

#include <QRandomGenerator>
#include <QTest>

using namespace meshora;

namespace {

const EquationTexts kDesign{"2", "-3", "4", "2", "3", "2", "-2", "4", "4", "-3", "3", "2"};

// What happens between a first F1, F2, F3 and the command under test.
enum class Event {
    SetValues,         // F1 on the same equations
    SetNewValues,      // F1 after the first equation's X is typed anew
    SetStoppingValues, // F1 after a box is given a number beyond the range of a double
    Determinant,       // F2
    Solve,             // F3
    DeleteFactors,     // Ctrl+D
    TypeNumberInY4,    // the Y factor box the user can type into gets a number
    TypeTextInY4,      // ... or a text that is no number
    ClearEquations,    // F5: the equation boxes emptied
    TypeNewRight3,     // the right-hand side of equation 3 typed from 2 to 5
    TypeRight3Again,   // ... or as 2.0, the number Set Values read in other words
};

const std::pair<Event, const char*> kEvents[] = {
    {Event::SetValues, "F1"},
    {Event::SetNewValues, "F1 on new values"},
    {Event::SetStoppingValues, "F1 stopped"},
    {Event::Determinant, "F2"},
    {Event::Solve, "F3"},
    {Event::DeleteFactors, "Ctrl+D"},
    {Event::TypeNumberInY4, "TY4 = 7"},
    {Event::TypeTextInY4, "TY4 = abc"},
    {Event::ClearEquations, "F5"},
    {Event::TypeNewRight3, "T12 = 5"},
    {Event::TypeRight3Again, "T12 = 2.0"},
};

// The screen as the test drives it: the equation boxes, the session and its worked text, and
// the equations of the last Set Values that ran through (none after one that stopped or after
// Delete Factors).
struct Screen {
    EquationTexts equations = kDesign;
    MatrixSession session;
    WorkedText solution;
    std::optional<EquationTexts> laidOut;
};

MatrixOutcome runCommand(Screen& screen, int command)
{
    switch (command) {
    case 1: {
        const MatrixOutcome outcome = screen.session.setValues(screen.equations, screen.solution);
        screen.laidOut = outcome.stopped() ? std::nullopt : std::optional(screen.equations);
        return outcome;
    }
    case 2: return screen.session.workDeterminant(screen.equations, screen.solution);
    default: return screen.session.solve(screen.equations, screen.solution);
    }
}

void happen(Screen& screen, Event event)
{
    switch (event) {
    case Event::SetNewValues: screen.equations[0] = QStringLiteral("5"); [[fallthrough]];
    case Event::SetValues: runCommand(screen, 1); break;
    case Event::SetStoppingValues:
        screen.equations[6] = QStringLiteral("1E400");
        QVERIFY(runCommand(screen, 1).stopped());
        break;
    case Event::Determinant: runCommand(screen, 2); break;
    case Event::Solve: runCommand(screen, 3); break;
    case Event::DeleteFactors:
        screen.session.deleteFactors();
        screen.laidOut.reset();
        screen.solution.setText(QString());
        break;
    case Event::TypeNumberInY4: screen.session.typeFactor(DeterminantBoxes::Y, 4, QStringLiteral("7")); break;
    case Event::TypeTextInY4: screen.session.typeFactor(DeterminantBoxes::Y, 4, QStringLiteral("abc")); break;
    case Event::ClearEquations: screen.equations.fill(QString()); break;
    case Event::TypeNewRight3: screen.equations[11] = QStringLiteral("5"); break;
    case Event::TypeRight3Again: screen.equations[11] = QStringLiteral("2.0"); break;
    }
}

// What a command wrote and left to be shown, to compare two runs of it.
struct CommandRun {
    MatrixOutcome outcome;
    QString written;
    QStringList shown;
};

// The texts the command is the source of: the factor frames of F1, the determinant of F2, the
// factors and answers of F3.
QStringList resultTexts(const MatrixSession& session, int command)
{
    QStringList texts;
    if (command == 1) {
        for (const auto& matrix : session.factorTexts())
            texts += QStringList(matrix.begin(), matrix.end());
    }
    if (command == 2)
        texts << session.determinantText();
    for (int k = 1; command == 3 && k <= 3; ++k)
        texts << session.factorText(k) << session.answerText(k);
    return texts;
}

CommandRun runAndRecord(Screen& screen, int command)
{
    const WorkedText::Mark mark = screen.solution.mark();
    CommandRun run;
    run.outcome = runCommand(screen, command);
    run.written = screen.solution.writtenSince(mark);
    run.shown = resultTexts(screen.session, command);
    return run;
}

// The command on a fresh session that ran only the commands before it, on these equations, with
// the Y factor box as typed.
CommandRun freshRun(const EquationTexts& equations, int command, const QString& typedY4)
{
    Screen fresh;
    fresh.equations = equations;
    for (int before = 1; before < command; ++before)
        runCommand(fresh, before);
    if (command > 1)
        fresh.session.typeFactor(DeterminantBoxes::Y, 4, typedY4);
    return runAndRecord(fresh, command);
}

bool asksForACommandFirst(const QString& written)
{
    return written.contains(QStringLiteral("Run Set Values (F1) First. \r\n"))
           || written.contains(QStringLiteral("Run Determinant (F2) First. \r\n"))
           || written.contains(QStringLiteral("Changed Since Set Values (F1): Run F1 Again. \r\n"));
}

} // namespace

Q_DECLARE_METATYPE(QList<Event>)

class MatrixSessionTest : public QObject {
    Q_OBJECT

private slots:
    // After F1, F2 and F3, one or two things happen, then a command runs, at once or after
    // the commands before it from F1 on. It stops with a line naming the command to run first
    // (only when run at once), or it writes and gives what a fresh session does for the
    // equations it works on: F1 those in the boxes, F2 and F3 those Set Values last laid out,
    // with the Y factor box as typed.
    void noCommandUsesAResultOfOtherValues_data()
    {
        QTest::addColumn<QList<Event>>("events");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("fromF1");
        QList<std::pair<QList<Event>, QString>> orders;
        for (const auto& [first, firstName] : kEvents) {
            orders.append({{first}, QString::fromLatin1(firstName)});
            for (const auto& [second, secondName] : kEvents)
                orders.append({{first, second}, QStringLiteral("%1, %2").arg(firstName, secondName)});
        }
        for (const auto& [events, name] : orders) {
            for (int command = 1; command <= 3; ++command) {
                for (bool fromF1 : {false, true}) {
                    QTest::addRow("%s, then %sF%d", qPrintable(name), fromF1 ? "F1 onwards and " : "", command)
                        << events << command << fromF1;
                }
            }
        }
    }
    void noCommandUsesAResultOfOtherValues()
    {
        QFETCH(QList<Event>, events);
        QFETCH(int, command);
        QFETCH(bool, fromF1);
        Screen screen;
        for (int c = 1; c <= 3; ++c)
            QVERIFY(!runCommand(screen, c).stopped());
        for (Event event : events)
            happen(screen, event);
        if (fromF1) {
            for (int before = 1; before < command; ++before)
                runCommand(screen, before);
        }
        const CommandRun run = runAndRecord(screen, command);
        const EquationTexts worksOn = command == 1 ? screen.equations : screen.laidOut.value_or(screen.equations);
        const QString typedY4 = screen.session.factorTexts()[DeterminantBoxes::Y][3];
        const CommandRun expected = freshRun(worksOn, command, typedY4);
        if (!fromF1 && asksForACommandFirst(run.written)) {
            QVERIFY2(run.written.endsWith(run.outcome.stopLine + QStringLiteral("\r\n\r\n")), qPrintable(run.written));
            // Nothing of other values is left to be shown.
            if (command == 2)
                QCOMPARE(screen.session.determinantText(), QString());
            for (int k = 1; command == 3 && k <= 3; ++k)
                QCOMPARE(screen.session.answerText(k), QString());
            return;
        }
        QCOMPARE(run.written, expected.written);
        QCOMPARE(run.shown, expected.shown);
        QCOMPARE(run.outcome.stopLine, expected.outcome.stopLine);
        QCOMPARE(run.outcome.focusSolution, expected.outcome.focusSolution);
    }

    // What each command may use, and the one line it stops with when it cannot run yet.
    void aCommandNamesWhatToRunFirst_data()
    {
        QTest::addColumn<QList<Event>>("events");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("stopLine");
        QTest::addColumn<int>("lines"); // how many times the command writes it
        const QString setFirst = QStringLiteral("--> Stopped: The Matrices Have Not Been Set Yet: Run Set Values (F1) First.");
        const QString determinantFirst =
            QStringLiteral("--> Stopped: The Determinant Has Not Been Worked Out Yet: Run Determinant (F2) First.");
        QTest::newRow("F2 after Delete Factors") << QList<Event>{Event::DeleteFactors} << 2 << setFirst << 1;
        QTest::newRow("F3 after Delete Factors, one line") << QList<Event>{Event::DeleteFactors} << 3 << setFirst << 1;
        QTest::newRow("F2 after a stopped F1") << QList<Event>{Event::SetStoppingValues} << 2 << setFirst << 1;
        QTest::newRow("F3 after a stopped F1, one line") << QList<Event>{Event::SetStoppingValues} << 3 << setFirst << 1;
        QTest::newRow("F3 after F1 on the same values: one line asks for F2, before any step")
            << QList<Event>{Event::SetValues} << 3 << determinantFirst << 1;
        QTest::newRow("F3 after F1 on new values: one line asks for F2, before any step")
            << QList<Event>{Event::SetNewValues} << 3 << determinantFirst << 1;
    }
    void aCommandNamesWhatToRunFirst()
    {
        QFETCH(QList<Event>, events);
        QFETCH(int, command);
        QFETCH(QString, stopLine);
        QFETCH(int, lines);
        Screen screen;
        for (int c = 1; c <= 3; ++c)
            runCommand(screen, c);
        for (Event event : events)
            happen(screen, event);
        const CommandRun run = runAndRecord(screen, command);
        QCOMPARE(run.outcome.stopLine, stopLine + u' ');
        QCOMPARE(int(run.written.count(stopLine)), lines);
        QVERIFY(run.written.endsWith(stopLine + QStringLiteral(" \r\n\r\n")));
        if (command == 2)
            QCOMPARE(screen.session.determinantText(), QString());
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(screen.session.answer(k), std::nullopt);
            QCOMPARE(screen.session.answerText(k), QString());
            QCOMPARE(screen.session.factorText(k), QString());
        }
    }

    // A value Set Values lays out shows to 15 digits in its box: the typed factor box, typed back
    // to what it shows, holds the number typed, and Y is worked from that number.
    void aFactorTypedBackToItsTextIsTheNumberTyped_data()
    {
        QTest::addColumn<QString>("typed"); // TY4 after F1 and F2; null: not typed into
        QTest::addColumn<QString>("y4");    // the value the Y factor is worked from
        QTest::newRow("not typed into: the value laid out") << QString() << "3.0000000000000001";
        QTest::newRow("typed back to the text it shows") << "3" << "3";
        QTest::newRow("typed in full") << "3.0000000000000001" << "3.0000000000000001";
    }
    void aFactorTypedBackToItsTextIsTheNumberTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, y4);
        Screen screen;
        screen.equations[4] = QStringLiteral("3.0000000000000001");
        runCommand(screen, 1);
        QCOMPARE(screen.session.factorTexts()[DeterminantBoxes::Y][3], QStringLiteral("3"));
        runCommand(screen, 2);
        if (!typed.isNull())
            screen.session.typeFactor(DeterminantBoxes::Y, 4, typed);
        QVERIFY(!runCommand(screen, 3).stopped());
        // Cramer's rule worked here: the Y matrix has the right-hand sides in its second column.
        const auto det3 = [](const std::array<mpq_class, 9>& m) -> mpq_class {
            return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6])
                   + m[2] * (m[3] * m[7] - m[4] * m[6]);
        };
        const mpq_class t5 = strictExact(u"3.0000000000000001");
        const mpq_class determinant = det3({2, -3, 4, t5, 2, -2, 4, -3, 3});
        const mpq_class yFactor = det3({2, 2, 4, strictExact(y4), 4, -2, 4, 2, 3});
        QCOMPARE(screen.session.answer(2), std::optional<mpq_class>(yFactor / determinant));
    }

    // Determinant and Solve stop while an equation box holds another number than Set Values read
    // from it, naming the boxes as the screen reader hears them, and leave no determinant, factor
    // or answer; the same number in other words, or typed back, is no change.
    void determinantAndSolveStopOnEquationsChangedSinceSetValues_data()
    {
        QTest::addColumn<QStringList>("typed"); // "box=text" after F1, F2 and F3, box 1..12
        QTest::addColumn<QString>("names");     // the boxes the stop line names; none: no stop
        QTest::newRow("right-hand side of equation 3 from 2 to 5")
            << QStringList{"12=5"} << "Right-Hand Side Of Equation 3 Has";
        QTest::newRow("two boxes") << QStringList{"1=7", "12=5"}
                                   << "X Coefficient Of Equation 1 And Right-Hand Side Of Equation 3 Have";
        QTest::newRow("three boxes, one beyond the range of a double")
            << QStringList{"2=1e400", "6=0", "12=5"}
            << "Y Coefficient Of Equation 1, Y Coefficient Of Equation 2 And Right-Hand Side Of Equation 3 Have";
        QTest::newRow("emptied, which reads as 0") << QStringList{"9="} << "X Coefficient Of Equation 3 Has";
        QTest::newRow("the same numbers in other words") << QStringList{"12=2.0", "1= 2 ", "2=-3 ohms"} << "";
        QTest::newRow("typed back") << QStringList{"12=5", "12=2"} << "";
    }
    void determinantAndSolveStopOnEquationsChangedSinceSetValues()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, names);
        for (int command : {2, 3}) {
            Screen screen;
            for (int c = 1; c <= 3; ++c)
                QVERIFY(!runCommand(screen, c).stopped());
            for (const QString& pair : typed)
                screen.equations[std::size_t(pair.section(u'=', 0, 0).toInt() - 1)] = pair.section(u'=', 1);
            const CommandRun run = runAndRecord(screen, command);
            if (names.isEmpty()) {
                const CommandRun expected = freshRun(kDesign, command, QStringLiteral("3"));
                QCOMPARE(run.outcome.stopLine, QString());
                QCOMPARE(run.written, expected.written);
                QCOMPARE(run.shown, expected.shown);
                continue;
            }
            const QString line =
                QStringLiteral("--> Stopped: %1 Changed Since Set Values (F1): Run F1 Again. ").arg(names);
            QCOMPARE(run.outcome.stopLine, line);
            QCOMPARE(run.written, line + QStringLiteral("\r\n\r\n"));
            QCOMPARE(screen.session.determinantText(), QString());
            for (int k = 1; k <= 3; ++k) {
                QCOMPARE(screen.session.factorText(k), QString());
                QCOMPARE(screen.session.answer(k), std::nullopt);
            }
            // Typed back, the matrices Set Values laid out are worked on again.
            screen.equations = kDesign;
            for (int c = 2; c <= 3; ++c)
                QVERIFY(!runCommand(screen, c).stopped());
            QCOMPARE(screen.session.answerText(1), QStringLiteral("0.94"));
        }
    }

    // Random systems, from decimals to 1E-300 and 1E+100, against an elimination in exact
    // arithmetic written here: where the determinant is not 0 the answers are the exact
    // solution, whatever the two-decimal text of the determinant shows.
    void answersAreTheExactSolution()
    {
        QRandomGenerator random(20260103);
        const auto coefficient = [&random]() -> QString {
            const int sign = random.bounded(2) ? 1 : -1;
            switch (random.bounded(5)) {
            case 0: return QString::number(random.bounded(-9, 10));
            case 1: return QStringLiteral("%1.%2").arg(sign * random.bounded(0, 100)).arg(random.bounded(1000), 3, 10, QChar(u'0'));
            case 2: return QStringLiteral("%1E-%2").arg(sign * random.bounded(1, 10)).arg(random.bounded(250, 301));
            case 3: return QStringLiteral("%1E%2").arg(sign * random.bounded(1, 10)).arg(random.bounded(50, 101));
            default: return QStringLiteral("%1E-%2").arg(sign * random.bounded(1, 100)).arg(random.bounded(1, 16));
            }
        };
        int solved = 0;
        for (int round = 0; round < 300; ++round) {
            Screen screen;
            for (QString& text : screen.equations)
                text = coefficient();
            std::array<std::array<mpq_class, 4>, 3> rows;
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 4; ++c)
                    rows[r][c] = strictExact(screen.equations[std::size_t(4 * r + c)]);
            }
            // Gauss-Jordan elimination with exact rationals.
            bool single = true;
            for (int c = 0; c < 3 && single; ++c) {
                int pivot = c;
                while (pivot < 3 && sgn(rows[pivot][c]) == 0)
                    ++pivot;
                if (pivot == 3) {
                    single = false;
                    break;
                }
                std::swap(rows[c], rows[pivot]);
                for (int r = 0; r < 3; ++r) {
                    if (r == c)
                        continue;
                    const mpq_class factor = rows[r][c] / rows[c][c];
                    for (int k = c; k < 4; ++k)
                        rows[r][k] -= factor * rows[c][k];
                }
            }
            for (int c = 1; c <= 3; ++c)
                runCommand(screen, c);
            const QString name = QStringList(screen.equations.begin(), screen.equations.end()).join(u' ');
            if (screen.solution.text().contains(QStringLiteral("Too Large To Work With.")))
                continue;
            if (!single) {
                QVERIFY2(screen.solution.text().contains(QStringLiteral("The Determinant Is 0")), qPrintable(name));
                continue;
            }
            ++solved;
            for (int k = 1; k <= 3; ++k) {
                const mpq_class exact = rows[k - 1][3] / rows[k - 1][k - 1];
                QVERIFY2(screen.session.answer(k) == exact, qPrintable(name));
                QCOMPARE(screen.session.answerText(k), formatStandard(exact));
            }
        }
        QVERIFY(solved > 100);
    }
};

QTEST_APPLESS_MAIN(MatrixSessionTest)
#include "test_matrixsession.moc"
