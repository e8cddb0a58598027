// A circuit screen's session through its commands in any order: a stage that runs after an
// earlier one ran again or stopped either stops with its line or writes exactly what a fresh
// screen writes for the values it works on, so no stage ever uses a result of an earlier run;
// and after every order each label of the diagram belongs to the values the diagram shows, or
// is empty.
#include "circuits/circuitsession.h"
#include "support/circuitsupport.h"
#include "support/textsupport.h"
#include "worked/numbertext.h"

#include <QTest>

using namespace meshora;

namespace {

// How the earlier stage is run again.
enum class Again {
    SameValues,    // as it ran before
    ChangedValues, // after R3 was typed anew
    Stopped,       // on values it cannot use, so it stops
};

QString stageName(int stage)
{
    return QStringLiteral("F%1").arg(stage);
}

// What the diagram window was last handed by a stage, as the screen hands it on.
std::optional<DiagramView> lastHanded;

using test::writesSolution;

// Stage 1..9 (F1 to F9) on the session, as test::stageOn runs it, keeping what the diagram was handed.
CircuitOutcome runStage(test::TypedSession& session, int stage, WorkedText& equations, WorkedText& solution)
{
    CircuitOutcome outcome = test::stageOn(session, stage, equations, solution);
    if (outcome.diagram)
        lastHanded = outcome.diagram;
    return outcome;
}

// What a stage wrote and left for the window, to compare two runs of it.
struct StageRun {
    CircuitOutcome outcome;
    QString written;
    QStringList results; // the texts the stage is the source of
};

StageRun runAndRecord(test::TypedSession& session, int stage, WorkedText& equations, WorkedText& solution)
{
    WorkedText& box = writesSolution(stage) ? solution : equations;
    const WorkedText::Mark mark = box.mark();
    StageRun run;
    run.outcome = runStage(session, stage, equations, solution);
    run.written = box.writtenSince(mark);
    const CircuitBoxTexts& boxes = session.boxes();
    if (stage == 1)
        run.results = QStringList(boxes.grid.begin(), boxes.grid.end());
    if (stage == 2) {
        for (const auto& matrix : boxes.matrices)
            run.results += QStringList(matrix.begin(), matrix.end());
    }
    if (stage == 3)
        run.results = {boxes.determinant};
    if (stage == 4) {
        for (int k = 1; k <= 3; ++k)
            run.results += {session.factorText(k), session.meshCaption(k), session.diagramMeshCaption(k)};
    }
    if (stage == 5)
        run.results = session.branchCaptions();
    return run;
}

// Stage on a fresh screen of the same circuit with these values, after the stages before it
// (F1 to F5 before a check).
StageRun freshRun(const CircuitDefinition& row, const ValueTexts& values, int stage)
{
    test::TypedSession fresh(row);
    fresh.setValues(values);
    WorkedText equations, solution;
    for (int before = 1; before < std::min(stage, 6); ++before)
        runStage(fresh, before, equations, solution);
    return runAndRecord(fresh, stage, equations, solution);
}

// Values whose F5 stops part way on the screen: a near-singular circuit (negative resistances)
// whose mesh currents F4 solves, but one of whose voltages is beyond the range of a double.
ValueTexts derivationStops(int screen)
{
    if (screen == 2)
        return test::valueTexts({"1E298", "100", "1", "-91", "-0.89999999999", "0", "1", "1"});
    if (screen == 3)
        return test::valueTexts({"1E299", "0", "10", "9990", "0", "0", "-9.989999999999", "1"});
    return test::valueTexts({"1E299", "0", "10", "9990", "0", "-9.989999999999", "0", "1"});
}

// Every label of the view either is empty or shows what a fresh solve of the view's values
// gives; the values are the session's circuit's.
void verifyViewIsOneSolve(const CircuitSession& session, const DiagramView& view, const QString& what)
{
    QVERIFY2(view.values.row == &session.row(), qPrintable(what));
    const DiagramView fresh = test::solvedView(session.row(), view.values.texts);
    for (std::size_t k = 0; k < 3; ++k) {
        QVERIFY2(view.meshCaptions[k].isEmpty() || view.meshCaptions[k] == fresh.meshCaptions[k],
                 qPrintable(what + QStringLiteral(": mesh %1 shows \"%2\", a solve of its values gives \"%3\"")
                                       .arg(k + 1)
                                       .arg(view.meshCaptions[k], fresh.meshCaptions[k])));
    }
    for (std::size_t k = 0; k < 7; ++k) {
        QVERIFY2(view.branchCaptions[k].isEmpty() || view.branchCaptions[k] == fresh.branchCaptions[k],
                 qPrintable(what + QStringLiteral(": branch R%1 shows \"%2\", a solve of its values gives \"%3\"")
                                       .arg(k + 2)
                                       .arg(view.branchCaptions[k], fresh.branchCaptions[k])));
    }
    // No branch value without the mesh currents it was derived from.
    const bool meshes = std::all_of(view.meshCaptions.begin(), view.meshCaptions.end(),
                                    [](const QString& caption) { return !caption.isEmpty(); });
    if (!meshes) {
        QVERIFY2(std::all_of(view.branchCaptions.begin(), view.branchCaptions.end(),
                             [](const QString& caption) { return caption.isEmpty(); }),
                 qPrintable(what));
    }
}

// The screen's mesh labels (LI1 to LI3), factor answers (TXANS to TZANS) and the rest of its
// factor panel (the four matrices and the determinant) each are empty or show what a fresh
// screen's F1 to F4 show for the values in the boxes: no command leaves a result of the values
// before beside them.
void verifyScreenShowsOnlyItsValues(const CircuitSession& session, const QString& what)
{
    test::TypedSession fresh(session.row());
    fresh.setValues(session.boxes().values);
    WorkedText equations, solution;
    test::solveAll(fresh, equations, solution);
    for (int k = 1; k <= 3; ++k) {
        QVERIFY2(session.meshCaption(k).isEmpty() || session.meshCaption(k) == fresh.meshCaption(k),
                 qPrintable(what + QStringLiteral(": LI%1 shows \"%2\", a solve of the values in the boxes \"%3\"")
                                       .arg(k)
                                       .arg(session.meshCaption(k), fresh.meshCaption(k))));
        QVERIFY2(session.factorText(k).isEmpty() || session.factorText(k) == fresh.factorText(k),
                 qPrintable(what + QStringLiteral(": factor %1 shows \"%2\", a solve of the values in the boxes \"%3\"")
                                       .arg(k)
                                       .arg(session.factorText(k), fresh.factorText(k))));
    }
    for (std::size_t m = 0; m < 4; ++m) {
        for (std::size_t box = 0; box < 9; ++box) {
            const QString& shown = session.boxes().matrices[m][box];
            const QString& solved = fresh.boxes().matrices[m][box];
            QVERIFY2(shown.isEmpty() || shown == solved,
                     qPrintable(what + QStringLiteral(": box %1 of matrix %2 shows \"%3\", a solve of the values in "
                                                      "the boxes \"%4\"")
                                           .arg(box + 1)
                                           .arg(m)
                                           .arg(shown, solved)));
        }
    }
    const QString& determinant = session.boxes().determinant;
    QVERIFY2(determinant.isEmpty() || determinant == fresh.boxes().determinant,
             qPrintable(what + QStringLiteral(": the determinant shows \"%1\", a solve of the values in the boxes \"%2\"")
                                   .arg(determinant, fresh.boxes().determinant)));
}

void setResistances(test::TypedSession& session, const QString& text)
{
    for (int box = 2; box <= 8; ++box) {
        if (session.row().boxRoles[std::size_t(box - 1)] == BoxRole::Resistance)
            session.setValue(box, text);
    }
}

// Runs stage `earlier` again as the row asks, after F1 to F5 ran through.
void runAgain(test::TypedSession& session, int earlier, Again again, WorkedText& equations, WorkedText& solution)
{
    if (again == Again::ChangedValues)
        session.setValue(3, numberText(mpq_class(strictExact(session.boxes().values[2]) + 5)));
    if (again == Again::Stopped) {
        switch (earlier) {
        case 1:
        case 2: // F2 has whole equations only after an F1 that ran through
            session.setValue(3, QStringLiteral("1E400"));
            break;
        case 3: // the determinant's products beyond the number range
            setResistances(session, QStringLiteral("1E200"));
            break;
        case 4: // the determinant 0
            setResistances(session, QStringLiteral("0"));
            break;
        default: // F5: a voltage beyond the number range
            session.setValues(derivationStops(session.row().screen));
            break;
        }
        for (int stage = 1; stage < earlier; ++stage) {
            const CircuitOutcome before = runStage(session, stage, equations, solution);
            if (earlier == 5)
                QVERIFY2(!before.stopped(), qPrintable(stageName(stage) + QStringLiteral(" stopped: ") + before.stopLine));
        }
    }
    const CircuitOutcome outcome = runStage(session, earlier, equations, solution);
    if (again == Again::Stopped)
        QVERIFY2(outcome.stopped(), qPrintable(stageName(earlier) + QStringLiteral(" did not stop")));
}

} // namespace

Q_DECLARE_METATYPE(Again)

class CircuitSessionTest : public QObject {
    Q_OBJECT

private slots:
    // After F1 to F5, an earlier stage runs again (as before, on changed values, or stopping),
    // then a later stage runs at once, skipping the stages between, or after F1 onwards again.
    // Skipped or not, the later stage stops or writes, and leaves, what a fresh screen does for
    // the values it works on: F2 to F4 those F1 last tabulated (the grid shows their equations),
    // F1 and F5 to F9 those in the boxes. Run again from F1, it is the fresh screen's stage.
    void noStageUsesAResultOfAnEarlierRun_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("earlier");
        QTest::addColumn<Again>("again");
        QTest::addColumn<int>("later");
        QTest::addColumn<bool>("fromF1");
        const std::pair<Again, const char*> agains[] = {
            {Again::SameValues, "run again"}, {Again::ChangedValues, "run again on R3 typed anew"},
            {Again::Stopped, "stopped"}};
        for (int screen = 1; screen <= 3; ++screen) {
            for (int earlier = 1; earlier <= 5; ++earlier) {
                for (const auto& [again, how] : agains) {
                    for (int later = earlier + 1; later <= 9; ++later) {
                        for (bool fromF1 : {false, true}) {
                            QTest::addRow("screen %d: %s %s, then %s%s", screen, qPrintable(stageName(earlier)), how,
                                          fromF1 ? "F1 onwards and " : "", qPrintable(stageName(later)))
                                << screen << earlier << again << later << fromF1;
                        }
                    }
                }
            }
        }
    }
    void noStageUsesAResultOfAnEarlierRun()
    {
        QFETCH(int, screen);
        QFETCH(int, earlier);
        QFETCH(Again, again);
        QFETCH(int, later);
        QFETCH(bool, fromF1);
        const CircuitDefinition& row = CircuitCatalogue::row(screen);
        test::TypedSession session(row);
        WorkedText equations, solution;
        for (int stage = 1; stage <= 5; ++stage)
            QVERIFY(!runStage(session, stage, equations, solution).stopped());
        runAgain(session, earlier, again, equations, solution);
        if (fromF1) {
            for (int stage = 1; stage < std::min(later, 6); ++stage)
                runStage(session, stage, equations, solution);
        }
        const StageRun run = runAndRecord(session, later, equations, solution);
        const ValueTexts read = session.boxes().values;
        const ValueTexts worksOn = writesSolution(later) && session.tabulatedValues() ? *session.tabulatedValues() : read;
        const StageRun expected = freshRun(row, worksOn, later);
        if (run.outcome.stopped() && !fromF1) {
            QVERIFY2(run.written.endsWith(run.outcome.stopLine + QStringLiteral("\r\n\r\n")), qPrintable(run.written));
            return;
        }
        MESHORA_COMPARE_TEXT(run.written, expected.written);
        QCOMPARE(run.results, expected.results);
        QCOMPARE(run.outcome.stopLine, expected.outcome.stopLine);
    }

    // After the same orders, what the diagram is shown is one solve: the view the last command
    // handed it, and the view F12 shows for the values in the boxes; and the screen's own labels
    // show nothing of other values than those in its boxes.
    void theDiagramShowsOneSolve_data() { noStageUsesAResultOfAnEarlierRun_data(); }
    void theDiagramShowsOneSolve()
    {
        QFETCH(int, screen);
        QFETCH(int, earlier);
        QFETCH(Again, again);
        QFETCH(int, later);
        QFETCH(bool, fromF1);
        test::TypedSession session(CircuitCatalogue::row(screen));
        WorkedText equations, solution;
        lastHanded.reset();
        for (int n = 1; n <= 5; ++n)
            QVERIFY(!runStage(session, n, equations, solution).stopped());
        QVERIFY(lastHanded);
        verifyViewIsOneSolve(session, *lastHanded, QStringLiteral("after F1 to F5"));
        QVERIFY(std::none_of(lastHanded->branchCaptions.begin(), lastHanded->branchCaptions.end(),
                             [](const QString& caption) { return caption.isEmpty(); }));
        runAgain(session, earlier, again, equations, solution);
        verifyScreenShowsOnlyItsValues(session, stageName(earlier) + QStringLiteral(" again"));
        if (fromF1) {
            for (int n = 1; n < std::min(later, 6); ++n)
                runStage(session, n, equations, solution);
        }
        runStage(session, later, equations, solution);
        verifyScreenShowsOnlyItsValues(session, stageName(later));
        verifyViewIsOneSolve(session, *lastHanded, QStringLiteral("the view handed on"));
        verifyViewIsOneSolve(session, session.diagramView(session.boxes().values), QStringLiteral("F12"));
    }

    // Before F1 the grid holds its design zeros, no equations of the values in the boxes: F2 to
    // F4, alone or one after another, each stop in one line asking for F1 and lay out, work out
    // and hand on nothing. F1 then starts the solve as on a fresh screen.
    void aStageBeforeAnyTabulationAsksForF1_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QList<int>>("stages");
        const QList<QList<int>> orders{{2}, {3}, {4}, {2, 3, 4}, {4, 3, 2}};
        for (int screen = 1; screen <= CircuitCatalogue::kRowCount; ++screen) {
            for (const QList<int>& stages : orders) {
                QStringList names;
                for (int stage : stages)
                    names.append(stageName(stage));
                QTest::addRow("screen %d: %s", screen, qPrintable(names.join(QStringLiteral(", ")))) << screen << stages;
            }
        }
    }
    void aStageBeforeAnyTabulationAsksForF1()
    {
        QFETCH(int, screen);
        QFETCH(QList<int>, stages);
        const CircuitDefinition& row = CircuitCatalogue::row(screen);
        test::TypedSession session(row);
        WorkedText equations, solution;
        const QString stopLine =
            QStringLiteral("--> Stopped: The Circuit Has Not Been Tabulated Yet: Run Tabulate Circuit (F1) First. ");
        for (int stage : stages) {
            const StageRun run = runAndRecord(session, stage, equations, solution);
            QCOMPARE(run.outcome.stopLine, stopLine);
            MESHORA_COMPARE_TEXT(run.written, stopLine + QStringLiteral("\r\n\r\n"));
            QVERIFY(!run.outcome.matricesGenerated && !run.outcome.diagramNeeded);
            for (const QString& result : run.results)
                QCOMPARE(result, QString());
        }
        QCOMPARE(equations.text(), QString());
        for (int stage = 1; stage <= 5; ++stage) {
            const StageRun run = runAndRecord(session, stage, equations, solution);
            const StageRun expected = freshRun(row, row.sampleValues, stage);
            MESHORA_COMPARE_TEXT(run.written, expected.written);
            QCOMPARE(run.results, expected.results);
            QVERIFY(!run.outcome.stopped());
        }
    }

    // Values whose equations, matrices and determinant show the same texts to 15 digits as those
    // before (R4 of 1 or 2 beside R2 of 1E19): F1 on the new values, then F3 to F5 without F2,
    // work out what a fresh screen's F1 to F5 work out for them, never the values before.
    void equationsThatLookTheSameAreWorkedWithTheirOwnValues_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("shown"); // TDANS and LI1 to LI3 after F1, F3 and F4; none to skip
        const QStringList tiny{"10", "1E19", "1", "1", "1", "1", "1", "1"};
        const QStringList r4Is2{"160,000,000,000,000,000,019.00", "2.50 Amps", "1.25 Amps", "2.50 Amps"};
        QTest::newRow("circuit screen 1: R4 typed 2 for 1 beside R2 of 1E19") << 1 << tiny << r4Is2;
        QTest::newRow("circuit screen 2: R4 typed 2 for 1 beside R2 of 1E19") << 2 << tiny << QStringList();
        QTest::newRow("circuit screen 3: R4 typed 2 for 1 beside R2 of 1E19") << 3 << tiny << QStringList();
        QTest::newRow("circuit screen 6: R4 typed 2 for 1 beside R2 of 1E19") << 6 << tiny << r4Is2;
    }
    void equationsThatLookTheSameAreWorkedWithTheirOwnValues()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, values);
        QFETCH(QStringList, shown);
        const CircuitDefinition& row = CircuitCatalogue::row(screen);
        test::TypedSession session = test::sessionWith(screen, values);
        WorkedText equations, solution;
        runStage(session, 1, equations, solution);
        runStage(session, 2, equations, solution);
        const EquationGrid before = session.boxes().grid;
        session.setValue(4, QStringLiteral("2"));
        runStage(session, 1, equations, solution);
        QCOMPARE(session.boxes().grid, before);
        for (int later = 3; later <= 5; ++later) {
            const StageRun run = runAndRecord(session, later, equations, solution);
            const StageRun expected = freshRun(row, session.boxes().values, later);
            MESHORA_COMPARE_TEXT(run.written, expected.written);
            QCOMPARE(run.results, expected.results);
            QVERIFY2(!run.outcome.stopped(), qPrintable(run.outcome.stopLine));
        }
        test::TypedSession fresh = test::sessionWith(screen, QStringList(session.boxes().values.begin(),
                                                                         session.boxes().values.end()));
        WorkedText freshEquations, freshSolution;
        QVERIFY(test::solveAll(fresh, freshEquations, freshSolution));
        QCOMPARE(session.meshCurrents(), fresh.meshCurrents());
        if (!shown.isEmpty()) {
            QCOMPARE(session.boxes().determinant, shown[0]);
            for (int k = 1; k <= 3; ++k)
                QCOMPARE(session.meshCaption(k), shown[k]);
        }
    }

    // The same values, after F1 to F3 (or F5) before them: what was worked out of the values before
    // is not used. F4 asks for F3, whose determinant was of the values before; F5 asks for F1 to F4.
    void aResultOfValuesThatLookTheSameIsNotUsed_data()
    {
        QTest::addColumn<int>("solvedTo");
        QTest::addColumn<int>("later");
        QTest::addColumn<QString>("stopLine");
        QTest::newRow("F4 after F1 to F3, R4 typed anew and F1")
            << 3 << 4
            << "--> Stopped: The Determinant Has Not Been Worked Out Yet: Run Seek The Common Value (F3) First. ";
        QTest::newRow("F5 after F1 to F5, R4 typed anew and F1")
            << 5 << 5 << " --> Stopped: The Mesh Currents Have Not Been Solved For These Values: Run F1 To F4 First. ";
        QTest::newRow("F6 after F1 to F5, R4 typed anew and F1")
            << 5 << 6 << " --> Stopped: The Mesh Currents Have Not Been Solved For These Values: Run F1 To F4 First. ";
    }
    void aResultOfValuesThatLookTheSameIsNotUsed()
    {
        QFETCH(int, solvedTo);
        QFETCH(int, later);
        QFETCH(QString, stopLine);
        test::TypedSession session = test::sessionWith(1, {"10", "1E19", "1", "1", "1", "1", "1", "1"});
        WorkedText equations, solution;
        for (int stage = 1; stage <= solvedTo; ++stage)
            QVERIFY(!runStage(session, stage, equations, solution).stopped());
        session.setValue(4, QStringLiteral("2"));
        runStage(session, 1, equations, solution);
        QCOMPARE(session.boxes().determinant, QString());
        const CircuitOutcome outcome = runStage(session, later, equations, solution);
        QCOMPARE(outcome.stopLine, stopLine);
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(session.meshCaption(k), QString());
        QCOMPARE(session.branchCaptions(), QStringList());
    }

    // Every stage whose inputs an earlier stage replaced stops, naming what to run first, and
    // never finds the previous run's results.
    void aStageAfterNewEquationsAsksForTheStagesBetween_data()
    {
        QTest::addColumn<int>("later");
        QTest::addColumn<QString>("stopLine");
        QTest::newRow("F3 after F1 on new values")
            << 3 << "--> Stopped: The Matrices Have Not Been Generated Yet: Run Generate All Values (F2) First. ";
        QTest::newRow("F4 after F1 on new values")
            << 4 << "--> Stopped: The Matrices Have Not Been Generated Yet: Run Generate All Values (F2) First. ";
        // F1 emptied the currents of the values before.
        QTest::newRow("F5 after F1 on new values")
            << 5 << " --> Stopped: The Mesh Currents Have Not Been Solved For These Values: Run F1 To F4 First. ";
        QTest::newRow("F6 after F1 on new values")
            << 6 << " --> Stopped: The Mesh Currents Have Not Been Solved For These Values: Run F1 To F4 First. ";
    }
    void aStageAfterNewEquationsAsksForTheStagesBetween()
    {
        QFETCH(int, later);
        QFETCH(QString, stopLine);
        test::TypedSession session(CircuitCatalogue::row(1));
        WorkedText equations, solution;
        for (int stage = 1; stage <= 5; ++stage)
            runStage(session, stage, equations, solution);
        QVERIFY(session.meshCurrents() && session.branchVoltages());
        session.setValue(3, QStringLiteral("7"));
        runStage(session, 1, equations, solution);
        // The currents and voltages in store are of the values before.
        QVERIFY(!session.meshCurrents() && !session.branchVoltages());
        const CircuitOutcome outcome = runStage(session, later, equations, solution);
        QCOMPARE(outcome.stopLine, stopLine);
        QVERIFY((writesSolution(later) ? solution : equations).text().endsWith(stopLine + QStringLiteral("\r\n\r\n")));
        QCOMPARE(session.boxes().determinant, QString());
        if (later == 4) {
            for (int k = 1; k <= 3; ++k)
                QCOMPARE(session.meshCaption(k), QString());
        }
        if (later == 5)
            QCOMPARE(session.branchCaptions(), QStringList());
    }
};

QTEST_APPLESS_MAIN(CircuitSessionTest)
#include "test_circuitsession.moc"
