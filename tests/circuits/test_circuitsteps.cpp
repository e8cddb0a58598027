// The circuit screens' commands from F2 on, without their windows: F2 to F4 work only on the
// values F1 read, F5 to F9 only on this session's results of the values in the boxes, and the
// checking stage ends with the verdict only when every mesh is confirmed.
#include "circuits/circuitsession.h"
#include "support/circuitsupport.h"
#include "support/textsupport.h"

#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

const QString kNotSolved =
    QStringLiteral(" --> Stopped: The Mesh Currents Have Not Been Solved For These Values: Run F1 To F4 First. ");
const QString kValuesChanged = QStringLiteral(" --> Stopped: The Values In The Boxes Are Not Those The Mesh Currents "
                                              "Were Solved For: Run F1 To F4 Again. ");
const QString kNoVoltages = QStringLiteral(" --> Stopped: The Individual Voltages And Currents Have Not Been Worked "
                                           "Out From These Mesh Currents: Run F5 First. ");
const QString kVerdict = kVerdictLine.toString() + QStringLiteral("\r\n\r\n");
const QString kEndLine = QStringLiteral(" ---------------------------> End Session ---------------------------> \r\n\r\n");

// What a session holds of its results, and what its last check summed, to show that a stopped
// command changed nothing.
struct Results {
    std::array<std::optional<mpq_class>, 3> currents;
    QStringList captions;
    std::array<mpq_class, 7> voltages{};
    bool checksSummed = false;
    std::array<mpq_class, 3> residuals{};
    std::array<bool, 3> checked{};
    std::array<bool, 3> confirmed{};
    bool operator==(const Results&) const = default;
};

Results resultsOf(const test::TypedSession& session)
{
    Results results{{session.meshCurrent(1), session.meshCurrent(2), session.meshCurrent(3)},
                    session.branchCaptions()};
    if (session.derived())
        results.voltages = session.derived()->voltages;
    if (const std::optional<MeshCheckState>& checks = session.lastChecks()) {
        results.checksSummed = true;
        results.residuals = checks->residuals;
        results.checked = checks->checked;
        results.confirmed = checks->confirmed;
    }
    return results;
}

// Values whose F5 on circuit 1 stops part way: a near-singular circuit (negative resistances)
// whose mesh currents F4 solves, but R3's voltage is beyond the range of a double.
const QStringList kDerivationStops{"1E299", "0", "10", "9990", "0", "-9.989999999999", "0", "1"};

// The steps a row takes before the command it checks.
enum class Before {
    Nothing,                  // a fresh program
    SolvedThenValueChanged,   // F1 to F4, then R2 typed anew
    ValueChangedBeforeSolve,  // F1, F2, R2 typed anew, F3, F4: both stop, nothing is solved
    MatrixBoxTypedInto,       // F1, F2, a Y factor box typed into, F3, F4
    SolveStopped,             // F1 to F4 solved, then every resistance 0 and F1 to F4 again
    SolvedOnAnotherScreen,    // F1 to F4 on circuit screen 1 only (its values are this screen's)
    Solved,                   // F1 to F4
    DerivedThenSolvedAgain,   // F1 to F5, then F4 again
    DerivationStopped,        // F1 to F4, then an F5 that stops part way
};

} // namespace

Q_DECLARE_METATYPE(Before)

class CircuitStepsTest : public QObject {
    Q_OBJECT

private slots:
    // A command that stops writes its one line and changes none of the session's results of
    // the values in the boxes; F5 that finds currents of other values empties them, so the
    // checks after it find none.
    void commandsStopOnResultsOfOtherValues_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<Before>("before");
        QTest::addColumn<QString>("f5");   // F5's line; empty when F5 is not what the row runs
        QTest::addColumn<QString>("check"); // the line of F6 and of F7 to F9
        QTest::newRow("before any F4") << 1 << Before::Nothing << kNotSolved << kNotSolved;
        QTest::newRow("the step-down sample with R2 changed from 3 to 6 after F4")
            << 2 << Before::SolvedThenValueChanged << kValuesChanged << kNotSolved;
        QTest::newRow("R2 typed after F2: F3 and F4 stop, nothing is solved")
            << 1 << Before::ValueChangedBeforeSolve << kNotSolved << kNotSolved;
        QTest::newRow("a factor box typed into before F4") << 3 << Before::MatrixBoxTypedInto << kValuesChanged
                                                             << kNotSolved;
        QTest::newRow("after an F4 that stopped") << 1 << Before::SolveStopped << kNotSolved << kNotSolved;
        QTest::newRow("the same values solved on circuit screen 1 only")
            << 4 << Before::SolvedOnAnotherScreen << kNotSolved << kNotSolved;
        QTest::newRow("F6 to F9 before F5") << 2 << Before::Solved << QString() << kNoVoltages;
        QTest::newRow("F6 to F9 after F4 again") << 1 << Before::DerivedThenSolvedAgain << QString() << kNoVoltages;
        QTest::newRow("F6 to F9 after an F5 that stopped part way")
            << 5 << Before::DerivationStopped << QString() << kNoVoltages;
    }
    void commandsStopOnResultsOfOtherValues()
    {
        QFETCH(int, screen);
        QFETCH(Before, before);
        QFETCH(QString, f5);
        QFETCH(QString, check);
        test::TypedSession session(CircuitCatalogue::row(screen));
        WorkedText equations, solution;
        switch (before) {
        case Before::Nothing:
            break;
        case Before::SolvedThenValueChanged:
            QVERIFY(test::solveAll(session, equations, solution));
            session.setValue(2, QStringLiteral("6"));
            break;
        case Before::ValueChangedBeforeSolve:
            session.tabulate(equations);
            session.generate(solution);
            session.setValue(2, QStringLiteral("6"));
            session.seek(solution);
            session.solve(solution);
            break;
        case Before::MatrixBoxTypedInto: {
            session.tabulate(equations);
            session.generate(solution);
            CircuitBoxTexts typed = session.boxes();
            typed.matrices[DeterminantBoxes::Y][3] = QStringLiteral("-11"); // the Y factor's fourth box
            session.seek(typed, solution);
            session.solve(solution);
            break;
        }
        case Before::SolveStopped:
            QVERIFY(test::solveAll(session, equations, solution));
            for (int box = 2; box <= 8; ++box)
                session.setValue(box, QStringLiteral("0"));
            QVERIFY(!test::solveAll(session, equations, solution));
            break;
        case Before::SolvedOnAnotherScreen: {
            test::TypedSession one(CircuitCatalogue::row(1));
            one.setValues(CircuitCatalogue::row(screen).sampleValues);
            WorkedText oneEquations, oneSolution;
            QVERIFY(test::solveAll(one, oneEquations, oneSolution));
            break;
        }
        case Before::Solved:
            QVERIFY(test::solveAll(session, equations, solution));
            break;
        case Before::DerivedThenSolvedAgain:
            QVERIFY(test::solveAll(session, equations, solution));
            QCOMPARE(test::individualValues(session, equations)->size(), 7);
            session.solve(solution);
            break;
        case Before::DerivationStopped:
            session.setValues(test::valueTexts(kDerivationStops));
            QVERIFY(test::solveAll(session, equations, solution));
            QCOMPARE(test::individualValues(session, equations)->size(), 1);
            break;
        }

        const Results kept = resultsOf(session);
        if (!f5.isEmpty()) {
            const qsizetype length = equations.text().size();
            QVERIFY(!test::individualValues(session, equations));
            MESHORA_COMPARE_TEXT(equations.text().mid(length), f5 + QStringLiteral("\r\n\r\n"));
            // F5 takes back what the last F5 derived, and derives nothing; currents it finds
            // are not of the values in the boxes go too.
            QCOMPARE(resultsOf(session).currents,
                     f5 == kValuesChanged ? decltype(kept.currents){} : kept.currents);
            QCOMPARE(session.branchCaptions(), QStringList());
        }
        const Results beforeChecks = resultsOf(session);
        MESHORA_COMPARE_TEXT(test::check(session, equations), check + QStringLiteral("\r\n\r\n"));
        for (FirstMeshAlternative alternative :
             {FirstMeshAlternative::First, FirstMeshAlternative::Second, FirstMeshAlternative::Third})
            MESHORA_COMPARE_TEXT(test::checkFirstMesh(session, equations, alternative), check + QStringLiteral("\r\n\r\n"));
        QVERIFY(resultsOf(session) == beforeChecks);
    }

    // Each screen works on its own results: another screen's F1 to F5 in between change nothing
    // of this screen's, whose checks then write what a screen that ran alone writes.
    void aScreenWorksOnItsOwnResults()
    {
        test::TypedSession one(CircuitCatalogue::row(1));
        WorkedText equations, solution;
        QVERIFY(test::solveAll(one, equations, solution));
        QCOMPARE(test::individualValues(one, equations)->size(), 7);
        const Results kept = resultsOf(one);

        test::TypedSession three(CircuitCatalogue::row(3));
        WorkedText threeEquations, threeSolution;
        QVERIFY(test::solveAll(three, threeEquations, threeSolution));
        QCOMPARE(test::individualValues(three, threeEquations)->size(), 7);
        QVERIFY(resultsOf(one) == kept);

        test::TypedSession alone(CircuitCatalogue::row(1));
        WorkedText aloneEquations, aloneSolution;
        test::solveAll(alone, aloneEquations, aloneSolution);
        test::individualValues(alone, aloneEquations);
        MESHORA_COMPARE_TEXT(test::check(one, equations), test::check(alone, aloneEquations));
        QVERIFY(test::check(one, equations).contains(kVerdictLine));
    }

    // Each check hands back what it summed, kept whole: F6 every mesh's sum, F7 to F9 mesh 1's in
    // their arrangement, on the sample values after F1 to F5 (whole volts of each sum).
    void checksHandBackTheirSums_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QList<double>>("afterCheck");
        QTest::addColumn<QList<double>>("firstMeshAlternatives");
        QTest::newRow("screen 1: F6 confirms every mesh, F9's sum lies within a volt of 0")
            << 1 << QList<double>{0, 0, 0} << QList<double>{-2, 2, 0};
        // R4 is 0, so I1's direction against zero does not count: F8 sums mesh 1 to 0 too.
        QTest::newRow("screen 2, the step-down circuit: F7 to F9 are circuit 1's")
            << 2 << QList<double>{0, 0, 0} << QList<double>{-13, 0, 13};
        QTest::newRow("screen 3, two sources: F6's mesh-1 sum a little below -4, F9 confirms mesh 1")
            << 3 << QList<double>{-4, 0, 0} << QList<double>{-8, 4, 0};
        for (int screen = 4; screen <= 7; ++screen)
            QTest::addRow("screen %d: the chain confirms meshes 2 and 3", screen)
                << screen << QList<double>{0, 0, 0} << QList<double>{-43, 17, 26};
    }
    void checksHandBackTheirSums()
    {
        QFETCH(int, screen);
        QFETCH(QList<double>, afterCheck);
        QFETCH(QList<double>, firstMeshAlternatives);
        test::TypedSession session(CircuitCatalogue::row(screen));
        WorkedText equations, solution;
        QVERIFY(test::solveAll(session, equations, solution));
        QVERIFY(test::individualValues(session, equations));
        const CircuitOutcome check = session.check(equations);
        QVERIFY(check.checks);
        QVERIFY(!check.alternative);
        const auto& residuals = check.checks->residuals;
        QCOMPARE((QList<double>{std::trunc(residuals[0].get_d()), std::trunc(residuals[1].get_d()),
                                std::trunc(residuals[2].get_d())}),
                 afterCheck);
        const FirstMeshAlternative alternatives[] = {FirstMeshAlternative::First, FirstMeshAlternative::Second,
                                                     FirstMeshAlternative::Third};
        for (int k = 0; k < 3; ++k) {
            const CircuitOutcome outcome = session.checkFirstMesh(equations, alternatives[k]);
            QVERIFY(outcome.checks);
            QCOMPARE(outcome.alternative, std::optional<FirstMeshAlternative>(alternatives[k]));
            QCOMPARE(std::trunc(outcome.checks->residuals[0].get_d()), firstMeshAlternatives[k]);
        }
    }

    // Values typed the same way again, or their own number in other words, are the values solved.
    void theSameNumbersAreTheSameValues()
    {
        test::TypedSession session(CircuitCatalogue::row(1));
        WorkedText equations, solution;
        QVERIFY(test::solveAll(session, equations, solution));
        session.setValue(1, QStringLiteral("2.0"));
        session.setValue(8, QStringLiteral("23 ohms"));
        QCOMPARE(test::individualValues(session, equations)->size(), 7);
        QVERIFY(test::check(session, equations).contains(kVerdictLine));
    }

    // F2, F3 and F4 stop while the boxes do not hold the values F1 read, naming the boxes, and
    // leave no result of the values before; typed back, F2 to F4 go on with F1's reading.
    void secondToFourthStopOnValuesChangedSinceTabulate_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("typed"); // "box=text" after F1
        QTest::addColumn<QString>("names");     // the boxes the stop line names
        QTest::newRow("R3 changed") << 1 << QStringList{"3=16"} << "R3 Has";
        QTest::newRow("E and R5 changed") << 1 << QStringList{"1=24", "5=2"} << "E And R5 Have";
        QTest::newRow("three boxes, one beyond the range of a double")
            << 1 << QStringList{"1=24", "4=1e400", "8=0"} << "E, R4 And R8 Have";
        QTest::newRow("the second source on circuit screen 3") << 3 << QStringList{"6=-13"} << "V2 Has";
        QTest::newRow("the step-down circuit's R6") << 2 << QStringList{"6=7"} << "R6 Has";
    }
    void secondToFourthStopOnValuesChangedSinceTabulate()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, typed);
        QFETCH(QString, names);
        test::TypedSession session(CircuitCatalogue::row(screen));
        WorkedText equations, solution;
        QVERIFY(test::solveAll(session, equations, solution));
        QCOMPARE(test::individualValues(session, equations)->size(), 7);
        const ValueTexts solved = session.boxes().values;
        session.tabulate(equations);
        for (const QString& pair : typed)
            session.setValue(pair.section(u'=', 0, 0).toInt(), pair.section(u'=', 1));
        const QString line = QStringLiteral("--> Stopped: ") + names
            + QStringLiteral(" Changed Since Tabulate Circuit (F1): Run F1 Again. ");
        for (int stage : {2, 3, 4}) {
            const CircuitOutcome outcome = stage == 2   ? session.generate(solution)
                                           : stage == 3 ? session.seek(solution)
                                                        : session.solve(solution);
            QCOMPARE(outcome.stopLine, line);
            QVERIFY(solution.text().endsWith(line + QStringLiteral("\r\n\r\n")));
            // Nothing of the values before: no currents, no branch values, no matrices.
            for (int k = 1; k <= 3; ++k) {
                QCOMPARE(session.meshCaption(k), QString());
                QVERIFY(outcome.meshWritten[std::size_t(k - 1)]);
            }
            QCOMPARE(session.branchCaptions(), QStringList());
            QCOMPARE(session.boxes().determinant, QString());
            QVERIFY(outcome.diagram);
            QCOMPARE(outcome.diagram->meshCaptions, (std::array<QString, 3>{}));
            QCOMPARE(outcome.diagram->branchCaptions, (std::array<QString, 7>{}));
        }
        // Typed back (in other words for the same values), F2 to F4 solve what F1 read.
        session.setValues(solved);
        session.setValue(2, session.boxes().values[1] + QStringLiteral(".0"));
        QVERIFY(!session.generate(solution).stopped());
        QVERIFY(!session.seek(solution).stopped());
        QVERIFY(!session.solve(solution).stopped());
        QVERIFY(session.meshCurrents());
        QCOMPARE(test::individualValues(session, equations)->size(), 7);
    }

    // After F1 stopped on values typed anew, F2 and F3 stop as they do on values changed since
    // F1, and leave no result of the values solved before either.
    void secondAndThirdStopsLeaveNoResultOfOtherValues_data()
    {
        QTest::addColumn<QString>("typed"); // "box=text" after the solve, before F1
        QTest::addColumn<QList<int>>("stages"); // run after F1, the last one stops
        QTest::addColumn<QString>("reason");
        const QString incomplete = QStringLiteral("The Equations Are Not Complete: Run Tabulate Circuit (F1) First.");
        QTest::newRow("R3 beyond the range, then F2") << "3=1e400" << QList<int>{2} << incomplete;
        QTest::newRow("R3 beyond the range, then F3") << "3=1e400" << QList<int>{3} << incomplete;
        QTest::newRow("E and R8 beyond the range, then F2 and F3")
            << "1=-1e999,8=1e-100000" << QList<int>{2, 3} << incomplete;
        QTest::newRow("coefficients beyond the range, then F2")
            << "2=1e308,3=1e308,4=1e308" << QList<int>{2} << incomplete;
    }
    void secondAndThirdStopsLeaveNoResultOfOtherValues()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, stages);
        QFETCH(QString, reason);
        test::TypedSession session(CircuitCatalogue::row(1));
        WorkedText equations, solution;
        QVERIFY(test::solveAll(session, equations, solution));
        QCOMPARE(test::individualValues(session, equations)->size(), 7);
        for (const QString& pair : typed.split(u','))
            session.setValue(pair.section(u'=', 0, 0).toInt(), pair.section(u'=', 1));
        session.tabulate(equations);
        CircuitOutcome outcome;
        for (int stage : stages)
            outcome = stage == 2 ? session.generate(solution) : session.seek(solution);
        QVERIFY2(outcome.stopLine.startsWith(QStringLiteral("--> Stopped: ") + reason), qPrintable(outcome.stopLine));
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(session.meshCaption(k), QString());
            QCOMPARE(session.factorText(k), QString());
            QVERIFY(outcome.meshWritten[std::size_t(k - 1)]);
        }
        QVERIFY(!session.meshCurrents());
        QCOMPARE(session.branchCaptions(), QStringList());
        QVERIFY(outcome.diagram);
        QCOMPARE(outcome.diagram->meshCaptions, (std::array<QString, 3>{}));
        QCOMPARE(outcome.diagram->branchCaptions, (std::array<QString, 7>{}));
    }

    // Every stage works on the values F1 read: a source F1 reads leniently as 2 is 2 for the
    // checks too, which confirm the circuit solved, and the diagram shows 2 beside its results.
    void everyStageWorksOnTheValuesTabulateRead_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::newRow("E typed \"2x\"") << 1 << 1 << "2x" << "2";
        QTest::newRow("E typed \"30 volts\" on circuit screen 4") << 4 << 1 << "30 volts" << "30";
        QTest::newRow("R5 typed \"25 ohms\"") << 1 << 5 << "25 ohms" << "25";
        QTest::newRow("V2 typed \"13V\" on circuit screen 3") << 3 << 6 << "13V" << "13";
        QTest::newRow("the step-down circuit's E typed \"20.0.0\"") << 2 << 1 << "20.0.0" << "20";
    }
    void everyStageWorksOnTheValuesTabulateRead()
    {
        QFETCH(int, screen);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, read);
        test::TypedSession session(CircuitCatalogue::row(screen));
        session.setValue(box, typed);
        WorkedText equations, solution;
        QVERIFY(test::solveAll(session, equations, solution));
        QVERIFY(test::checkingStageConfirms(session, equations));
        QVERIFY2(!equations.text().contains(QStringLiteral("Stopped")), qPrintable(equations.text().right(400)));
        // The same values throughout: the diagram shows them, as read, with every result.
        const DiagramView view = session.diagramView(session.boxes().values);
        QCOMPARE(view.values.texts[std::size_t(box - 1)], read);
        for (const QString& caption : view.branchCaptions)
            QVERIFY(!caption.isEmpty());
    }

    // The session keeps each mesh current as the Cramer step computed it; the labels show two decimals.
    void currentsAreKeptAsSolved()
    {
        test::TypedSession session = test::sessionWith(2, QStringList{"349", "47000", "35109", "21585", "2.2", "65", "47000", "47000"});
        WorkedText equations, solution;
        QVERIFY(test::solveAll(session, equations, solution));
        QCOMPARE((std::array<QString, 3>{session.meshCaption(1), session.meshCaption(2), session.meshCaption(3)}),
                 (std::array<QString, 3>{"0.01 Amps", "0.01 Amps", "0.00 Amps"}));
        QVERIFY(std::fabs(session.meshCurrent(1)->get_d() - 0.00508360810119338) < 1e-15);
        QVERIFY(std::fabs(session.meshCurrent(3)->get_d() - 3.506125459319e-06) < 1e-17);
    }

    // The verdict is written once the checks since the last F5 have confirmed all three meshes,
    // by F6 and its arrangements or by F7 to F9; until then F6 names the meshes not confirmed.
    void theVerdictNeedsEveryMeshConfirmed()
    {
        test::TypedSession session(CircuitCatalogue::row(3));
        WorkedText equations, solution;
        QVERIFY(test::solveAll(session, equations, solution));
        QCOMPARE(test::individualValues(session, equations)->size(), 7);
        // The sample values of the two-source circuit: I2 runs above I1, so mesh 1 needs F9.
        const QString check = test::check(session, equations);
        QVERIFY(!check.contains(kVerdictLine));
        QVERIFY(check.endsWith(QStringLiteral(" --> Not Confirmed: Mesh 1 Does Not Sum To Zero In Any Arrangement "
                                              "Tried; F7, F8 And F9 Try Mesh 1 In Other Arrangements. \r\n\r\n")));
        QVERIFY(!test::checkFirstMesh(session, equations, FirstMeshAlternative::First).contains(kVerdictLine));
        const QString third = test::checkFirstMesh(session, equations, FirstMeshAlternative::Third);
        QVERIFY2(third.endsWith(QStringLiteral(" --> Sum Of All The Voltages In The First Circuit Of I1 = 0.00 "
                                               "Volts\r\n\r\n")
                                + kVerdict + kEndLine),
                 qPrintable(third));

        // F5 again starts a new checking stage: F9 alone confirms mesh 1 only, and says so.
        QCOMPARE(test::individualValues(session, equations)->size(), 7);
        const QString again = test::checkFirstMesh(session, equations, FirstMeshAlternative::Third);
        QVERIFY(!again.contains(kVerdictLine));
        QVERIFY(again.endsWith(QStringLiteral("0.00 Volts\r\n\r\n --> Not Confirmed: Mesh 2 And Mesh 3 Are Not "
                                              "Checked Yet; Check Solution Stage (F6) Sums Every Mesh. \r\n\r\n")
                               + kEndLine));
        // F6 then confirms meshes 2 and 3 and, with F9's mesh 1, writes the verdict.
        QVERIFY(test::check(session, equations).endsWith(kVerdict + kEndLine));
    }

    // F6 after F7 confirmed mesh 1 (a source below zero): mesh 2's arrangement ends with its end
    // line, and mesh 3's with the verdict and a second end line, as the lesson writes a chain.
    void aCheckAfterMeshOneWasConfirmedEndsEachArrangementsBlock()
    {
        test::TypedSession session = test::sessionWith(1, QStringList{"-50000", "19", "10", "22", "25", "13", "14", "23"});
        WorkedText equations, solution;
        QVERIFY(test::solveAll(session, equations, solution));
        QVERIFY(test::individualValues(session, equations));
        const QString first = test::checkFirstMesh(session, equations, FirstMeshAlternative::First);
        QVERIFY(first.endsWith(QStringLiteral(" --> Not Confirmed: Mesh 2 And Mesh 3 Are Not Checked Yet; Check "
                                              "Solution Stage (F6) Sums Every Mesh. \r\n\r\n")
                               + kEndLine));
        MESHORA_COMPARE_TEXT(test::check(session, equations), test::golden("circuits/check_after_mesh_one_confirmed.txt"));
        // Mesh 1's sum as it is, a little below -71,768; the others exactly 0.
        QVERIFY(session.lastChecks());
        const auto& residuals = session.lastChecks()->residuals;
        QVERIFY(residuals[0] < -71768 && residuals[0] > -71769);
        QCOMPARE(residuals[1], mpq_class(0));
        QCOMPARE(residuals[2], mpq_class(0));
    }

    // A second source of either sign: F6 and F7 to F9 confirm the circuit's own currents.
    void screenThreeIsConfirmedForEitherSignOfItsSecondSource_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("meshTwoTerms"); // the arrangement that confirms mesh 2
        QTest::newRow("V2 aiding E, I2 above I1, I3 and zero")
            << test::sampleValues(3) << "13 - 2.14588517640579 - 5.06816237004397 - 5.78595245355025  =  0 ";
        QTest::newRow("V2 -13 opposing E: I2 below I1 and I3")
            << QStringList{"57", "14.5", "16.4", "31.1", "33.5", "-13", "37.4", "4.7"}
            << "-13 + 14.0763964367293 + 7.2464711632429 - 8.32286759997223  =  0 ";
        QTest::newRow("V2 -74 opposing E: I2 below zero and every other current")
            << QStringList{"100", "16.3", "26.8", "39.2", "20.8", "-74", "1.6", "12"}
            << "-74 + 52.5814241473774 + 19.5343349017173 + 1.88424095090532  =  0 ";
    }
    void screenThreeIsConfirmedForEitherSignOfItsSecondSource()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, meshTwoTerms);
        test::TypedSession session = test::sessionWith(3, values);
        WorkedText equations, solution;
        QVERIFY(test::solveAll(session, equations, solution));
        QVERIFY(test::checkingStageConfirms(session, equations));
        QVERIFY2(equations.text().contains(
                     QStringLiteral(" --> Sum Of All The Voltages In The Second Circuit Of I2 = ") + meshTwoTerms),
                 qPrintable(equations.text()));
        QCOMPARE(test::meshCheckResiduals(session.lastChecks()), (QList<double>{0, 0, 0}));
    }

    // Lines that once read wrong, as F1 to F9 in order write them now: each row's stage writes
    // these lines one after another (its whole text, where a golden file is named).
    void aStageWritesItsLinesTrue_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("stage"); // F1 to F9
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("golden");
        const QStringList belowZero{"27", "-44", "9", "7", "-17", "-28", "38", "5"};
        QTest::newRow("F1: no plus with nothing after it")
            << 1 << QStringList{"4", "49", "49", "13", "6", "36", "25", "11"} << 1
            << QStringList{" --> -4 + 111I1 - 49I3 - 49I2 = 0 "} << "";
        QTest::newRow("F1 on the step-down circuit: a coefficient in E form set apart from its current")
            << 2 << QStringList{"2.5E-06", "1E-06", "0.00047", "3", "1E+16", "2", "1E-07", "4"} << 1
            << QStringList{" --> -2.5E-06 + 1E-06 x I1 + 0.00047I1 - 0.00047I2 + 3I1 = 0 "} << "";
        QTest::newRow("F5 on screen 1's sample values: R5's voltage has the sign of its product")
            << 1 << test::sampleValues(1) << 5
            << QStringList{" --> The Voltage At The 25 Ohms Resistor = -0.0040029137817634 x 25",
                           " --> The Voltage At The 25 Ohms Resistor = -0.100072844544085 Volts"}
            << "";
        QTest::newRow("F5 with resistances below zero: R7's voltage has the sign of its product")
            << 1 << belowZero << 5
            << QStringList{" --> The Voltage At The 38 Ohms Resistor = -4.19083969465649 x 38",
                           " --> The Voltage At The 38 Ohms Resistor = -159.251908396947 Volts"}
            << "";
        QTest::newRow("F6 on screen 1's sample values: mesh 3 is the third circuit")
            << 1 << test::sampleValues(1) << 6
            << QStringList{" --> Sum Of All The Voltages In The Third Circuit Of I3 = "
                           "0.464564311831227 + 0.100072844544085 - 0.564637156375312  =  0 ",
                           " --> Sum Of All The Voltages In The Third Circuit Of I3 = "
                           "0.564637156375312 - 0.564637156375312  = 0 ",
                           " --> Sum Of All The Voltages In The Third Circuit Of I3 = 0.00 Volts "}
            << "";
        QTest::newRow("F6 with resistances below zero: mesh 2 summed with the voltages' signs")
            << 1 << belowZero << 6 << QStringList() << "check_resistances_below_zero.txt";
    }
    void aStageWritesItsLinesTrue()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, values);
        QFETCH(int, stage);
        QFETCH(QStringList, lines);
        QFETCH(QString, golden);
        test::TypedSession session = test::sessionWith(screen, values);
        WorkedText equations, solution;
        QString written;
        for (int key = 1; key <= stage; ++key) {
            WorkedText& box = test::writesSolution(key) ? solution : equations;
            const WorkedText::Mark mark = box.mark();
            test::stageOn(session, key, equations, solution);
            written = box.writtenSince(mark);
        }
        if (!golden.isEmpty())
            MESHORA_COMPARE_TEXT(written, test::golden(QStringLiteral("circuits/") + golden));
        QVERIFY2(written.contains(test::workedLines(lines)), qPrintable(written));
    }
};

QTEST_APPLESS_MAIN(CircuitStepsTest)
#include "test_circuitsteps.moc"
