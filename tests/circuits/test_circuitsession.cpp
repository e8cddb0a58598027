// A circuit screen's session through its commands in any order: a stage that runs after an
// earlier one ran again or stopped either stops with its line or writes exactly what a fresh
// screen writes for the values it works on, so no stage ever uses a result of an earlier run.
#include "circuits/circuitsession.h"
#include "records/records.h"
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

// Stage 1..9 (F1 to F9) on the session, its lines into TVAL or TSOL as the screen writes them.
CircuitOutcome runStage(CircuitSession& session, int stage, WorkedText& equations, WorkedText& solution)
{
    switch (stage) {
    case 1: return session.tabulate(equations);
    case 2: return session.generate(solution);
    case 3: return session.seek(solution);
    case 4: return session.solve(solution);
    case 5: return session.individualValues(equations);
    case 6: return session.check(equations);
    case 7: return session.checkFirstMesh(equations, FirstMeshAlternative::First);
    case 8: return session.checkFirstMesh(equations, FirstMeshAlternative::Second);
    default: return session.checkFirstMesh(equations, FirstMeshAlternative::Third);
    }
}

bool writesSolution(int stage)
{
    return stage >= 2 && stage <= 4;
}

// What a stage wrote and left for the window, to compare two runs of it.
struct StageRun {
    CircuitOutcome outcome;
    QString written;
    QStringList results; // the texts the stage is the source of
};

StageRun runAndRecord(CircuitSession& session, int stage, WorkedText& equations, WorkedText& solution)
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
    resetRecords();
    CircuitSession fresh(row);
    fresh.setValues(values);
    WorkedText equations, solution;
    for (int before = 1; before < std::min(stage, 6); ++before)
        runStage(fresh, before, equations, solution);
    return runAndRecord(fresh, stage, equations, solution);
}

void setResistances(CircuitSession& session, const QString& text)
{
    for (int box = 2; box <= 8; ++box) {
        if (session.row().boxRoles[std::size_t(box - 1)] == BoxRole::Resistance)
            session.setValue(box, text);
    }
}

// Runs stage `earlier` again as the row asks, after F1 to F5 ran through.
void runAgain(CircuitSession& session, int earlier, Again again, WorkedText& equations, WorkedText& solution)
{
    if (again == Again::ChangedValues)
        session.setValue(3, numberText(strictNumber(session.boxes().values[2]) + 5));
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
        default: // F5: R2's voltage beyond the number range
            modelect().meshCurrent[0] = 1e308;
            break;
        }
        for (int stage = earlier < 5 ? 1 : 5; stage < earlier; ++stage)
            runStage(session, stage, equations, solution);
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
    void init() { resetRecords(); }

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
        CircuitSession session(row);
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
        const ValueTexts worksOn = writesSolution(later) ? session.tabulated().value_or(read) : read;
        const StageRun expected = freshRun(row, worksOn, later);
        if (run.outcome.stopped() && !fromF1) {
            QVERIFY2(run.written.endsWith(run.outcome.stopLine + QStringLiteral("\r\n\r\n")), qPrintable(run.written));
            return;
        }
        MESHORA_COMPARE_TEXT(run.written, expected.written);
        QCOMPARE(run.results, expected.results);
        QCOMPARE(run.outcome.stopLine, expected.outcome.stopLine);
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
        QTest::newRow("F5 after F1 on new values")
            << 5 << " --> Stopped: The Values In The Boxes Are Not Those The Mesh Currents Were Solved For: Run F1 To "
                    "F4 Again. ";
        QTest::newRow("F6 after F1 on new values")
            << 6 << " --> Stopped: The Values In The Boxes Are Not Those The Mesh Currents Were Solved For: Run F1 To "
                    "F4 Again. ";
    }
    void aStageAfterNewEquationsAsksForTheStagesBetween()
    {
        QFETCH(int, later);
        QFETCH(QString, stopLine);
        CircuitSession session(CircuitCatalogue::row(1));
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
