// The step-down circuit of circuit screen 2: its mesh equations, branch currents and mesh sums,
// alone and through the screen.
#include "circuits/circuitscreen.h"
#include "circuits/circuittwo.h"
#include "circuits/voltcurdiagram.h"
#include "support/circuitsupport.h"
#include "support/circuitwindowsupport.h"
#include "support/screentwin.h"
#include "support/testsupport.h"
#include "widgets/screenhelpers.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"
#include "worked/workedtextbox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

// R2 to R8 as "Tabulate Circuit" reads their texts.
std::array<mpq_class, 7> resistances(const QStringList& texts)
{
    // Builds R2 to R8 as exact rationals from the first seven texts. QStringList::value hands an
    // empty text to lenientExact for any slot past the end of a shorter list, so the array always
    // has seven entries.
    std::array<mpq_class, 7> values;
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = lenientExact(texts.value(qsizetype(k)));
    return values;
}

} // namespace

class StepDownTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh set of service doubles for each test function. Counts kept on them, such as the
    // printer's job list checked in printSolutionsAfterTabulating, start from nothing every time.
    void init() { services = std::make_unique<test::TestServices>(); }
    // Drops the doubles after each test so no job or state carries into the next function.
    void cleanup() { services.reset(); }

    // Each row gives the eight boxes, E then R2 to R8, and the stop sentence that must close the
    // equation box. It also gives the 12 grid cells: three rows of three coefficients and a right
    // side.
    void stoppedTabulationSaysWhyAndLeavesNoOldEquation_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QStringList>("grid");
        QStringList none(12, QString());
        none[7] = QStringLiteral("0"); // mesh 2's right side holds no value of the circuit
        QStringList meshOne = none;
        // Row 1 of the sample circuit: R2+R3+R4 = 3+2+0 = 5, then -R3 = -2, 0, and E = 20. The
        // second case stops only while working out eqn(2), so this first row stays in the grid.
        for (int cell = 0; cell < 4; ++cell)
            meshOne[cell] = QStringList{"5", "-2", "0", "20"}[cell];
        QTest::newRow("a box beyond the range of a double")
            << QStringList{"20", "3", "2", "0", "4", "1E400", "2", "5"}
            << " --> Stopped: R6 Holds \"1E400\", Which Is Too Large To Work With. " << none;
        QTest::newRow("the upper triangle's sum beyond range")
            << QStringList{"20", "3", "2", "0", "1E308", "1E308", "2", "5"}
            << " --> Stopped: Working Out The Coefficient Of I2 In Eqn(2) Gives 1E+308 + 1E+308 = 2E+308, Which Is "
               "Too Large To Work With. "
            << meshOne;
    }
    // Tabulates the sample first so there is an earlier equation to lose, then types the row's
    // boxes and tabulates again. The equation box must end with the stop sentence and a blank
    // line, and the grid must hold only the row's cells. On failure the message shows the last 200
    // characters of the box.
    void stoppedTabulationSaysWhyAndLeavesNoOldEquation()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, why);
        CircuitScreen* window = CircuitScreen::open(2);
        test::triggerItem(window, "mnutabulate"); // the sample values' equations first
        for (int box = 1; box <= 8; ++box)
            test::valueBox(window, box)->setText(boxes[box - 1]);
        test::triggerItem(window, "mnutabulate");
        QVERIFY2(test::equationBox(window)->text().endsWith(why + QStringLiteral("\r\n\r\n")),
                 qPrintable(test::equationBox(window)->text().right(200)));
        QTEST(test::gridTexts(window), "grid");
    }

    // F1 is the tabulate shortcut. The first press stops on R5 = 1E400. The second press, with R5
    // back at 4, must rebuild the whole sample grid, so nothing of the stopped run stays behind.
    void secondRowRightSideReadsZeroAfterAStoppedTabulation()
    {
        CircuitScreen* window = CircuitScreen::open(2);
        test::valueBox(window, 5)->setText(QStringLiteral("1E400"));
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        QCOMPARE(test::gridBox(window, 8)->text(), QStringLiteral("0"));
        test::valueBox(window, 5)->setText(QStringLiteral("4"));
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        // Row 2 is -R3, R3+R5+R6 = 2+4+5 = 11, -R6 = -5, 0. Row 3 is 0, -5, R6+R7+R8 = 5+2+5 = 12,
        // 0.
        QCOMPARE(test::gridTexts(window), QStringList({"5", "-2", "0", "20", "-2", "11", "-5", "0", "0", "-5", "12", "0"}));
    }

    void branchValuesOfTheLadder()
    {
        WorkedText box;
        // mid(1) drops E from the sample texts, leaving R2 to R8. The currents are the rounded
        // values a user would type.
        const BranchValues derived = writeIndividualVoltagesAndCurrents(
            box, resistances(test::sampleValues(2).mid(1)), {test::typed(4.39), test::typed(0.99), test::typed(0.41)},
            kStepDownBranchCurrents);
        const QStringList& captions = derived.captions;
        MESHORA_COMPARE_TEXT(box.text(), test::golden(QStringLiteral("circuits/stepdown_f5_sample.txt")));
        // Each caption is the branch current times its resistance, from the typed currents. For
        // R3: (4.39 - 0.99) x 2 = 6.80 V. For R6: (0.99 - 0.41) x 5 = 2.90 V. R4 has 0 Ohms, so it
        // carries I1 at 0.00 V.
        QCOMPARE(captions, QStringList({"4.39 Amps, 13.17 V", "3.40 Amps, 6.80 V", "4.39 Amps, 0.00 V",
                                        "0.99 Amps, 3.96 V", "0.58 Amps, 2.90 V", "0.41 Amps, 0.82 V",
                                        "0.41 Amps, 2.05 V"}));
        const auto t = [](double v) { return test::typed(v); };
        // The expected voltages are exact products of the same typed currents. The derived
        // voltages must therefore not be read back from the two-decimal captions.
        const std::array<mpq_class, 7> voltages = {3 * t(4.39), 2 * (t(4.39) - t(0.99)), 0, 4 * t(0.99),
                                                   5 * (t(0.99) - t(0.41)), 2 * t(0.41), 5 * t(0.41)};
        QCOMPARE(derived.voltages, voltages);
    }

    void branchSignsFollowTheStoredRules()
    {
        // I1 negative and I2 above I1: R2 keeps its voltage's sign, the rest their magnitudes.
        WorkedText box;
        // The currents are I1 = -1, I2 = 2 and I3 = 3 through resistances 3, 2, 1, 4, 5, 2, 5.
        const BranchValues derived = writeIndividualVoltagesAndCurrents(
            box, resistances({"3", "2", "1", "4", "5", "2", "5"}), {-1, 2, 3}, kStepDownBranchCurrents);
        const QStringList& captions = derived.captions;
        // Worked through: R3 carries I1 - I2 = -1 - 2 = -3 and is written -6 Volts but kept as 6.
        // R6 carries I2 - I3 = -1, shown as -1 x 5 = -5 Volts but kept as 5. Its caption still
        // prints the current's sign, -1.00 Amps.
        QCOMPARE(derived.currents, (std::array<mpq_class, 7>{1, -3, -1, 2, -1, 3, 3}));
        QCOMPARE(derived.voltages, (std::array<mpq_class, 7>{-3, 6, 1, 8, 5, 6, 15}));
        QCOMPARE(captions[0], QStringLiteral("1.00 Amps, 3.00 V"));
        QCOMPARE(captions[4], QStringLiteral("-1.00 Amps, 5.00 V"));
        QVERIFY(box.text().contains(QStringLiteral(" --> The Current At The 5 Ohms Resistor = 2 - 3 Amps\r\n\r\n"
                                                   " --> The Current At The 5 Ohms Resistor = -1 Amps\r\n\r\n")));
        QVERIFY(box.text().contains(QStringLiteral(" --> The Voltage At The 2 Ohms Resistor = -6 Volts")));
        // Each voltage line shows the sign of the product above it, whatever is kept.
        QVERIFY(box.text().contains(QStringLiteral(" --> The Voltage At The 5 Ohms Resistor = -1 x 5\r\n\r\n"
                                                   " --> The Voltage At The 5 Ohms Resistor = -5 Volts")));
    }

    void meshSumsOfTheLadder()
    {
        // The sample's exact currents: 2140, 480 and 200 over 487.
        const mpq_class i1(2140, 487), i2(480, 487), i3(200, 487);
        // The voltages are the exact branch products. Mesh 1 gives 3 x 2140/487 + 2 x 1660/487 =
        // 9740/487 = 20, the source. Mesh 2 gives 3320/487 = 1920/487 + 1400/487. Mesh 3 gives
        // 1400/487 = 400/487 + 1000/487.
        MeshCheckState state;
        state.voltages = {3 * i1, 2 * (i1 - i2), 0, 4 * i2, 5 * (i2 - i3), 2 * i3, 5 * i3};
        // The residuals start at 7, so reading 0 afterwards shows each mesh's sum was written by
        // the check rather than left as it was.
        state.residuals = {7, 7, 7};
        WorkedText box;
        // 20 is the source voltage that mesh 1's drops must add up to.
        QVERIFY(checkSolutionStage(box, 20, state, stepDownChecks()));
        MESHORA_COMPARE_TEXT(box.text(), test::golden(QStringLiteral("circuits/stepdown_check_sample.txt")));
        QCOMPARE(test::meshCheckResiduals(state), (QList<double>{0, 0, 0}));
    }

    // A failing mesh of the ladder: the chain tries the ladder's own other directions of mesh 2
    // (mesh 3 has none), and the check ends naming what it could not confirm.
    void failingMeshSumsOfTheLadder_data()
    {
        QTest::addColumn<QList<double>>("voltages"); // V(R2)..V(R8)
        QTest::addColumn<QList<double>>("residuals");
        QTest::addColumn<int>("headers");
        QTest::addColumn<QString>("notConfirmed");
        // Meshes 1 and 2 balance here: 10+10+0 = 20, and 10 = 4+6. Mesh 3's residual of 4 is the 6
        // across R6 less the 1 and 1 across R7 and R8.
        QTest::newRow("mesh 3 fails: it has no other direction to try")
            << QList<double>{10, 10, 0, 4, 6, 1, 1} << QList<double>{0, 0, 4} << 1 << "Mesh 3 Does";
        QTest::newRow("mesh 2 fails by one volt: its two other directions are tried")
            << QList<double>{10, 10, 0, 4, 5, 3, 2} << QList<double>{0, 9, 0} << 3 << "Mesh 2 Does";
    }
    // Each row's seven voltages go into the exact state. checkSolutionStage still returns true
    // when a mesh stays unconfirmed. Confirmation is therefore read from the missing verdict line
    // and the closing "Not Confirmed" sentence, not from the return value.
    void failingMeshSumsOfTheLadder()
    {
        QFETCH(QList<double>, voltages);
        QFETCH(QList<double>, residuals);
        QFETCH(int, headers);
        QFETCH(QString, notConfirmed);
        MeshCheckState state;
        for (int k = 0; k < 7; ++k)
            state.voltages[std::size_t(k)] = voltages[k];
        WorkedText box;
        QVERIFY(checkSolutionStage(box, 20, state, stepDownChecks()));
        // The header count shows how many arrangements were tried: one for mesh 3, and three for
        // mesh 2 with its two other directions.
        QCOMPARE(test::checkHeaderCount(box.text()), headers);
        QCOMPARE(test::meshCheckResiduals(state), (QList<double>{residuals[0], residuals[1], residuals[2]}));
        QVERIFY(!box.text().contains(kVerdictLine));
        QVERIFY(box.text().endsWith(QStringLiteral(" --> Not Confirmed: %1 Not Sum To Zero In Any Arrangement Tried. "
                                                   "\r\n\r\n")
                                        .arg(notConfirmed)));
    }

    // Runs F1 to F4 on the sample through the menu and checks every result the screen shows. It
    // then checks the same run against a session twin, and finally runs F5 and the solution
    // listing.
    void screenSolvesTheSampleCircuit()
    {
        CircuitScreen* window = CircuitScreen::open(2);
        window->inputValues();
        test::triggerItem(window, "mnutabulate");
        QCOMPARE(test::gridTexts(window), QStringList({"5", "-2", "0", "20", "-2", "11", "-5", "0", "0", "-5", "12", "0"}));
        test::triggerItem(window, "mnugenerate");
        test::triggerItem(window, "mnuseek");
        // The determinant of [[5,-2,0],[-2,11,-5],[0,-5,12]] is 5 x (132 - 25) + 2 x (-24) = 535 -
        // 48 = 487.
        QCOMPARE(test::controlText(window, QStringLiteral("TDANS")), QStringLiteral("487.00"));
        test::triggerItem(window, "mnusolve");
        MESHORA_COMPARE_TEXT(test::solutionBox(window)->text(),
                             test::golden(QStringLiteral("circuits/stepdown_solution_sample.txt")));
        // 2140/487 is about 4.394, shown to two places as 4.39.
        QCOMPARE(test::meshLabel(window, 1)->text(), QStringLiteral("4.39 Amps"));
        QCOMPARE(test::meshLabel(window, 2)->text(), QStringLiteral("0.99 Amps"));
        QCOMPARE(test::meshLabel(window, 3)->text(), QStringLiteral("0.41 Amps"));
        // The currents as the Cramer steps computed them, 2140, 480 and 200 over 487, on a session
        // of the same values and commands, which writes exactly what the window shows.
        test::ScreenTwin twin(2, test::sampleValues(2));
        twin.press({Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4});
        // An empty text from unlikeTwin means the window and the twin session show the same thing.
        QCOMPARE(test::unlikeTwin(window, twin), QString());
        const std::array<mpq_class, 3> solved = {mpq_class(2140, 487), mpq_class(480, 487), mpq_class(200, 487)};
        QCOMPARE(*twin.session.meshCurrents(), solved);
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag1"));
        // Solving fills the screen's diagram window without showing it.
        QVERIFY(diagram && !diagram->isVisible());
        QCOMPARE(test::meshLabel(diagram, 1)->text(), QStringLiteral(" I1 = 4.39 Amps "));
        QCOMPARE(test::meshLabel(diagram, 3)->text(), QStringLiteral(" I3 = 0.41 Amps "));

        test::triggerItem(window, "mnuindvoltcurt");
        test::triggerItem(window, "mnusolution");
        MESHORA_COMPARE_TEXT(test::equationBox(window)->text(),
                             test::golden(QStringLiteral("circuits/stepdown_tabulate_sample.txt"))
                                 + test::golden(QStringLiteral("circuits/stepdown_f5_solved.txt"))
                                 + test::golden(QStringLiteral("circuits/stepdown_check_solved.txt")));
        // This caption comes from the exact currents: (480 - 200)/487 x 5 = 1400/487 ≈ 2.87 V at
        // 0.57 Amps. It differs from the 0.58 / 2.90 V that branchValuesOfTheLadder gets from
        // currents rounded before subtracting.
        QCOMPARE(test::branchCaption(diagram, 5), QStringLiteral("0.57 Amps, 2.87 V"));
        // Only the screen-2 diagram window exists; no window is loaded under the name without the
        // 1.
        QVERIFY(VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag")) == nullptr);
    }

    void solvingWhatCannotBeSolvedHandsOnNoCurrent_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("determinant");
        QTest::addColumn<QString>("why"); // F4 stops once, before any step
        // The sentence F4 ends with when the determinant is zero.
        const QString singular = QStringLiteral("The Determinant Is 0, So The Equations Have No Single Solution.");
        QTest::newRow("new values after F2 without F3: the old determinant is gone")
            << QStringList{"10", "1", "1", "1", "1", "1", "1", "1"}
            << QStringList{"mnutabulate", "mnugenerate", "mnusolve"} << QString() << "The Determinant Has Not Been Worked Out Yet: Run Seek The Common Value (F3) First.";
        QTest::newRow("all boxes cleared: determinant 0")
            << QStringList(8, QString()) << QStringList{"mnutabulate", "mnugenerate", "mnuseek", "mnusolve"}
            << "0.00" << singular;
        // With R5 to R8 at 0 the matrix is [[5,-2,0],[-2,2,0],[0,0,0]]. Its last row is all zero,
        // so the determinant is 0.
        QTest::newRow("no resistance in the triangles: determinant 0")
            << QStringList{"20", "3", "2", "0", "0", "0", "0", "0"}
            << QStringList{"mnutabulate", "mnugenerate", "mnuseek", "mnusolve"} << "0.00" << singular;
    }
    // Solves the sample first so that there are currents, labels and a determinant to lose. It
    // then types the row's values and runs its commands. F4 must stop and leave no current
    // anywhere: not on the mesh labels, the TXANS/TYANS/TZANS answers, the diagram, or for F5.
    void solvingWhatCannotBeSolvedHandsOnNoCurrent()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, commands);
        CircuitScreen* window = CircuitScreen::open(2);
        for (const char* item : {"mnutabulate", "mnugenerate", "mnuseek", "mnusolve"}) // the sample's currents
            test::triggerItem(window, item);
        for (int box = 1; box <= 8; ++box)
            test::valueBox(window, box)->setText(boxes[box - 1]);
        for (const QString& command : commands)
            test::triggerItem(window, command.toLatin1().constData());
        QFETCH(QString, why);
        QTEST(test::controlText(window, QStringLiteral("TDANS")), "determinant");
        const QString solution = test::solutionBox(window)->text();
        // The stop sentence must be the last thing in the solution box, followed by its blank
        // line.
        QVERIFY2(solution.endsWith(QStringLiteral("--> Stopped: ") + why + QStringLiteral(" \r\n\r\n")),
                 qPrintable(solution.right(200)));
        QCOMPARE(int(solution.count(QStringLiteral("--> Stopped: "))), 1);
        QCOMPARE(test::meshLabelTexts(window), QStringList(3, QString()));
        for (const char* name : {"TXANS", "TYANS", "TZANS"})
            QCOMPARE(test::controlText(window, QString::fromLatin1(name)), QString());
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag1"));
        QVERIFY(!diagram || test::meshLabel(diagram, 1)->text().isEmpty());
        // Neither the sample's currents nor any of these values are left for F5.
        MESHORA_COMPARE_TEXT(test::appendedBy(window, [&] { test::triggerItem(window, "mnuindvoltcurt"); }),
                             QStringLiteral(" --> Stopped: The Mesh Currents Have Not Been Solved For These Values: "
                                            "Run F1 To F4 First. \r\n\r\n"));
    }

    // Walks screen 1 → 2 → 3 with Ctrl+F4. It then checks that screen 3 is reused while open and
    // rebuilt with design values once quit. Last, quitting screen 2 must leave its diagram open
    // and let screen 1 open a fresh screen 2.
    void reachedFromScreenOneAndLeadsToScreenThree()
    {
        CircuitScreen* one = CircuitScreen::open(1);
        test::pressShortcut(one, QKeySequence(Qt::CTRL | Qt::Key_F4));
        CircuitScreen* two = test::loadedScreen(2);
        QVERIFY(two && two->isVisible());
        test::valueBox(two, 2)->setText(QStringLiteral("7"));
        test::triggerItem(two, "mnutabulate");
        test::pressShortcut(two, QKeySequence(Qt::Key_F12));
        test::pressShortcut(two, QKeySequence(Qt::CTRL | Qt::Key_F4));
        // A QPointer turns null once the screen is deleted, so the test can tell whether Quit
        // destroyed it.
        QPointer<CircuitScreen> three = test::loadedScreen(3);
        QVERIFY(three && three->isVisible());
        QVERIFY(two->isVisible());
        // Next Screen again brings the same screen 3 forward with what was typed into it; after
        // its Quit, Next Screen shows the design values again.
        test::valueBox(three, 6)->setText(QStringLiteral("99"));
        test::pressShortcut(two, QKeySequence(Qt::CTRL | Qt::Key_F4));
        QCOMPARE(test::loadedScreen(3), three.data());
        QCOMPARE(test::valueText(three, 6), QStringLiteral("99"));
        test::triggerItem(three, "mnuquit");
        // Quit's deletion is deferred; flushing runs it before the QPointer is checked.
        test::flushDeletions();
        QVERIFY(three.isNull());
        test::pressShortcut(two, QKeySequence(Qt::CTRL | Qt::Key_F4));
        QVERIFY(test::loadedScreen(3)->isVisible());
        // A newly built screen 3 shows its design value 13, not the 99 typed into the one that was
        // quit.
        QCOMPARE(test::valueText(test::loadedScreen(3), 6), QStringLiteral("13"));

        QPointer<CircuitScreen> closing = two;
        test::triggerItem(two, "mnuquit");
        test::flushDeletions();
        QVERIFY(closing.isNull());
        QVERIFY(VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag1"))->isVisible());
        test::triggerItem(one, "mnucicuit");
        CircuitScreen* again = test::loadedScreen(2);
        // The reopened screen 2 has the design R2 of 3 rather than the 7 typed earlier, an empty
        // equation box and a zero grid.
        QCOMPARE(test::valueText(again, 2), QStringLiteral("3"));
        QCOMPARE(test::equationBox(again)->text(), QString());
        QCOMPARE(test::gridBox(again, 6)->text(), QStringLiteral("0"));
    }

    void polarityMarksHaveTheirDesignedNames()
    {
        // "+" then "-" of E, R2, ..., R8, on the screen's drawing and on the diagram window alike.
        const QStringList names = {"Label9",  "Label29", "Label30", "Label31", "Label34", "Label35",
                                   "Label36", "Label37", "Label32", "Label33", "Label43", "Label42",
                                   "Label40", "Label41", "Label38", "Label39"};
        // The same label names must carry the same marks on both windows.
        QWidget* windows[2] = {CircuitScreen::reference(2), VoltCurDiagram::reference(QStringLiteral("FrmVoltCurDiag1"))};
        for (QWidget* window : windows) {
            for (qsizetype i = 0; i < names.size(); ++i) {
                auto* mark = test::control<QLabel>(window, names[i]);
                QVERIFY2(mark, qPrintable(names[i]));
                // Names alternate "+" then "-" for each element: an even index is the "+" mark, an
                // odd index the "-" mark.
                QCOMPARE(mark->text(), i % 2 == 0 ? QStringLiteral("+") : QStringLiteral("-"));
            }
        }
        // Label43 and Label42 sit at indexes 10 and 11, which is R6's pair after E, R2, R3, R4 and
        // R5.
        const QPoint r6Plus = test::control<QLabel>(windows[0], QStringLiteral("Label43"))->pos();
        const QPoint r6Minus = test::control<QLabel>(windows[0], QStringLiteral("Label42"))->pos();
        QVERIFY(r6Plus.x() > r6Minus.x() && r6Plus.y() < r6Minus.y()); // "+" at the upper right of the diagonal
    }

    void tabGoesAroundEachMeshInTurn()
    {
        CircuitScreen* window = CircuitScreen::open(2);
        window->inputValues();
        // Key clicks only move focus within the active window, so it is made active first.
        QApplication::setActiveWindow(window);
        test::valueBox(window, 1)->setFocus();
        // Seven Tab presses from box 1 must land on boxes 2 to 8 in order.
        for (int box = 2; box <= 8; ++box) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), test::valueBox(window, box));
        }
    }

    void diagramShowsTheCopiedBoxesWithoutArrows()
    {
        CircuitScreen* window = CircuitScreen::open(2);
        test::valueBox(window, 1)->setText(QStringLiteral("12.5"));
        test::pressShortcut(window, QKeySequence(Qt::Key_F12));
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag1"));
        QVERIFY(diagram && diagram->isVisible());
        // The diagram copies what each box holds at the time of F12, here the typed 12.5 and box
        // 8's unchanged 5.
        QCOMPARE(test::valueText(diagram, 1), QStringLiteral("12.5"));
        QCOMPARE(test::valueText(diagram, 8), QStringLiteral("5"));
        QVERIFY(!test::findControl(diagram, QStringLiteral("PIC1")));
    }

    void printSolutionsAfterTabulating()
    {
        CircuitScreen* window = CircuitScreen::open(2);
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_P));
        // The second Ctrl+P adds to the open job instead of starting another.
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_P)); // the same job, still open
        // Ending the shared job hands it to the printer double, which must then hold one job.
        QVERIFY(PrintJob::shared().end());
        QCOMPARE(services->printer.jobs.size(), 1);
        const auto& job = services->printer.jobs.first();
        // Each Ctrl+P adds two pieces, the tabulation text with a line end and then a lone line
        // end, so two presses give four pieces.
        QCOMPARE(job.size(), 4);
        QCOMPARE(job[0].text, test::golden(QStringLiteral("circuits/stepdown_tabulate_sample.txt")) + "\r\n");
        QCOMPARE(job[1].text, QStringLiteral("\r\n"));
        QCOMPARE(job[2].text, job[0].text);
        QCOMPARE(job[3].text, job[1].text);
    }

private:
    // Owned here and rebuilt around each test by init and cleanup.
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(StepDownTest)
#include "test_stepdown.moc"
