/*
 * Runs each command of the program's screens the way a user does and checks the one accessibility
 * notification it causes, where the focus sits when that notification arrives, and, under Qt's
 * accessibility bridge, how many text events reach Qt. commandRows builds a fresh list of HeardRow
 * entries, each pairing a row name with a window opener and a command run on that window. The data
 * functions add only row indices; the test functions rebuild the list and pick their row by index.
 * A NotificationSpy collects what is said, while a process-wide update handler installed in
 * initTestCase counts bridged events by type, but only while the static counting flag is set.
 */
#include "circuits/circuitscreen.h"
#include "frames/framesdesigner.h"
#include "platform/programfolder.h"
#include "support/commandrows.h"
#include "support/testsupport.h"
#include "widgets/lifecycle.h"

#include <QAccessible>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <vector>

using namespace meshora;
using namespace meshora::test::keys;
using test::calculatorWith;
using test::circuitAfter;
using test::clicking;
using test::matrixScreenAfter;
using test::pressing;
using test::thenTyping;
using test::trigScreen;
using test::trigScreenAfter;
using test::twoEquationScreen;

// A screen reader reads the box that has the focus, and only as the focus moves there: the result
// of a command that writes into another box, or into the box the focus already holds, is heard
// through one notification when the command ends. Each row runs one command the way a user does
// and checks what is said and where the focus is when it is said.

namespace {

// A command row with the exact text a screen reader should hear and the control that should then
// hold the focus. The test compares the focus against the focus widget's object name, so an empty
// focus string stands for a window with no focus widget or one whose focus widget has no name.
struct HeardRow : test::CommandRow {
    QString heard;     // empty: nothing is said
    const char* focus; // the control that has the focus when the command ends (and the result is heard)
};

// Builds every row anew on each call, because rows hold callables. The data functions use this
// list only for indices and the test functions index into a fresh copy, so the order of rows here
// is what ties them together. Each row gives a name, an opener that returns the window, a command,
// the heard text and the expected focus.
std::vector<HeardRow> commandRows()
{
    // The trigonometric screen with the given boxes typed in, then CALCULATE clicked and the keys
    // pressed.
    const auto trigScreenWith = [](QList<std::pair<const char*, const char*>> typed,
                                   std::initializer_list<QKeySequence> keys) {
        // The keys are copied out of the initializer_list, whose backing array ends with the call,
        // because the returned opener runs later, when the test asks for its window.
        const std::vector<QKeySequence> after(keys);
        // Captured by value: the opener outlives both this lambda and the commandRows call that
        // built it.
        return [opened = thenTyping(trigScreen(), typed), after] {
            QWidget* window = opened();
            // clicking returns a callable for the named button, applied here at once, so CALCULATE
            // runs after the typing and before every key.
            clicking("Command1")(window);
            for (const QKeySequence& key : after)
                test::pressShortcut(window, key);
            return window;
        };
    };
    // An equation whose quartic has four real roots in the range -3 to 6.
    const QList<std::pair<const char*, const char*>> fourRoots{
        {"T1", "0.4197"}, {"T4", "1.8004"}, {"T7", "-5.8581"}, {"T10", "2.1686"}, {"TCT", "0.001"}};
    // The designer with a frame type chosen, which RESET SCREEN waits for.
    const auto designer = [] {
        // Returns a fresh opener on each call, so each designer row opens its own window.
        return [] {
            QWidget* window = lifecycle::open<FramesDesigner>();
            // Opt3 is clicked so a frame type is chosen; the Free Options row then hears that none
            // is chosen any more.
            test::control<QRadioButton>(window, QStringLiteral("Opt3"))->click();
            return window;
        };
    };
    // A circuit screen's diagram after the keys, F12 last; without a Data folder where asked.
    const auto diagramAfter = [](int screen, std::initializer_list<QKeySequence> keys, bool dataFolder = true) {
        // before is the circuit screen after its keys, F12 last, which leaves the diagram open;
        // screen and dataFolder are copied because the opener runs after this lambda has returned.
        return [before = circuitAfter(screen, keys), screen, dataFolder] {
            before();
            // Removing the Data folder after the keys but before Save Values is what makes the
            // last diagram row fail with the folder's path in its heard text.
            if (!dataFolder)
                QDir(platform::programFolder() + QStringLiteral("/Data")).removeRecursively();
            // The diagram is looked up by object name, FrmVoltCurDiag1 for screen 2 and
            // FrmVoltCurDiag for any other screen; that diagram, not the circuit screen, becomes
            // the row's window.
            return lifecycle::loaded(QLatin1String(screen == 2 ? "FrmVoltCurDiag1" : "FrmVoltCurDiag"));
        };
    };
    // Space on the diagram's Save Values, as a keyboard user saves.
    const auto savingValues = [](QWidget* window) {
        auto* save = test::control<QPushButton>(window, QStringLiteral("Command1"));
        // Giving the button the focus first sends the Space to it and leaves the focus there,
        // which is why every diagram row expects Command1.
        save->setFocus();
        QTest::keyClick(save, Qt::Key_Space);
    };
    // The heard text for the missing folder names this path, so the expected text is built from
    // the same programFolder call the removal uses.
    const QString dataFolder = QDir(platform::programFolder()).filePath(QStringLiteral("Data"));
    // Each circuitAfter, matrixScreenAfter and trigScreenAfter list gives the keys pressed while
    // opening, so a row's command runs on the state those keys leave: the F5 row opens after F1 to
    // F4, the F4-before-F3 row after F1 and F2 alone.
    return {
        // The three mesh equations as the grid shows them.
        {"circuit screen 1, Tabulate Circuit (F1)", circuitAfter(1, {}), pressing(F1),
         "Tabulate Circuit: 51 I1 - 10 I2 - 19 I3 = 2; -10 I1 + 62 I2 - 25 I3 = 0; -19 I1 - 25 I2 + 67 I3 = 0.",
         "T1"},
        {"circuit screen 1, Tabulate Circuit (F1) with a decimal value",
         thenTyping(circuitAfter(1, {}), {{"TXT3", "10.5"}}), pressing(F1),
         "Tabulate Circuit: 51.5 I1 - 10.5 I2 - 19 I3 = 2; -10.5 I1 + 62.5 I2 - 25 I3 = 0; -19 I1 - 25 I2 + 67 I3 = 0.",
         "TXT3"},
        {"circuit screen 1, Generate All Values (F2)", circuitAfter(1, {F1}), pressing(F2),
         "Generate All Values: The determinant, X, Y and Z factors are set from the equations.", "T1"},
        // A result is heard in the words the screen shows it, not as the worked text around it.
        {"circuit screen 1, Seek The Common Value (F3)", circuitAfter(1, {F1, F2}), pressing(F3),
         "Seek The Common Value: Det of the matrix = 141,397.00.", "T1"},
        // The focus moves to the solution box: the screen reader names the box, then hears the result.
        {"circuit screen 1, Solve Circuit Completely (F4)", circuitAfter(1, {F1, F2, F3}), pressing(F4),
         "Solve Circuit Completely: I1 = 0.05 A, I2 = 0.02 A, I3 = 0.02 A.", "TSOL"},
        // The equation box is written, the focus stays in the solution box.
        {"circuit screen 1, Individual Voltage And Current (F5)", circuitAfter(1, {F1, F2, F3, F4}), pressing(F5),
         "Individual Voltage And Current: R2: 0.03 Amps, 0.56 V; R3: 0.03 Amps, 0.34 V; R4: 0.05 Amps, "
         "1.10 V; R5: 0.00 Amps, 0.10 V; R6: 0.02 Amps, 0.21 V; R7: 0.02 Amps, 0.23 V; R8: 0.02 Amps, "
         "0.46 V.", "TSOL"},
        {"circuit screen 1, Check Solution Stage (F6)", circuitAfter(1, {F1, F2, F3, F4, F5}), pressing(F6),
         "Check Solution Stage: The Sum Of All The Voltages Equal To Zero means That The Values Obtain "
         "Are Okay And Correct And The Directions Are Right.", "TSOL"},
        {"circuit screen 1, Check Solution Stage For I1 (F7)", circuitAfter(1, {F1, F2, F3, F4, F5}), pressing(F7),
         "Check Solution Stage For I1 (F7): Alternative (I) For I1 Does Not Sum To Zero. Check For Other \\ Last Alternative Option That Is Available For "
         "Circuit One (1). Not Confirmed: Mesh 1 Does Not Sum To Zero In Any Arrangement Tried, And Mesh "
         "2 And Mesh 3 Are Not Checked Yet; F7, F8 And F9 Try Mesh 1 In Other Arrangements, And Check "
         "Solution Stage (F6) Sums Every Mesh.", "TSOL"},
        {"circuit screen 1, Check Solution Stage For I1 (F8)", circuitAfter(1, {F1, F2, F3, F4, F5}), pressing(F8),
         "Check Solution Stage For I1 (F8): Alternative (II) For I1 Does Not Sum To Zero. Check For Other \\ Last Alternative Option That Is Available For "
         "Circuit One (1). Not Confirmed: Mesh 1 Does Not Sum To Zero In Any Arrangement Tried, And Mesh "
         "2 And Mesh 3 Are Not Checked Yet; F7, F8 And F9 Try Mesh 1 In Other Arrangements, And Check "
         "Solution Stage (F6) Sums Every Mesh.", "TSOL"},
        {"circuit screen 1, Check Solution Stage For I1 (F9)", circuitAfter(1, {F1, F2, F3, F4, F5}), pressing(F9),
         "Check Solution Stage For I1 (F9): Alternative (III) For I1 Does Not Sum To Zero. Check For Other \\ Last Alternative Option That Is Available For "
         "Circuit One (1). Not Confirmed: Mesh 1 Does Not Sum To Zero In Any Arrangement Tried, And Mesh "
         "2 And Mesh 3 Are Not Checked Yet; F7, F8 And F9 Try Mesh 1 In Other Arrangements, And Check "
         "Solution Stage (F6) Sums Every Mesh.", "TSOL"},
        {"circuit screen 1, F9 after F6", circuitAfter(1, {F1, F2, F3, F4, F5, F6}), pressing(F9),
         "Check Solution Stage For I1 (F9): Alternative (III) For I1 Does Not Sum To Zero. Check For Other \\ "
         "Last Alternative Option That Is Available For Circuit One (1).", "TSOL"},
        {"circuit screen 3, F9 after F6 confirms mesh 1", circuitAfter(3, {F1, F2, F3, F4, F5, F6}), pressing(F9),
         "Check Solution Stage For I1 (F9): Alternative (III) For I1: Sum Of V(I1) = 0. The Sum Of All The Voltages "
         "Equal To Zero means That The Values Obtain Are Okay And Correct And The Directions Are Right.", "TSOL"},
        {"circuit screen 3 (a second source), F5", circuitAfter(3, {F1, F2, F3, F4}), pressing(F5),
         "Individual Voltage And Current: R2: 0.01 Amps, 0.23 V; R3: -0.21 Amps, 2.15 V; R4: 0.20 Amps, "
         "4.37 V; R5: 0.20 Amps, 5.07 V; V2: 0.41 Amps, 13.00 V; R7: 0.41 Amps, 5.79 V; R8: 0.21 Amps, "
         "4.84 V.", "TSOL"},
        // A command that stops is heard by the reason it stopped, whatever it wrote before.
        {"circuit screen 1, F4 before F3 stops", circuitAfter(1, {F1, F2}), pressing(F4),
         "Solve Circuit Completely: Stopped: The Determinant Has Not Been Worked Out Yet: Run Seek The "
         "Common Value (F3) First.", "T1"},
        {"circuit screen 1, F5 before F4 stops", circuitAfter(1, {F1, F2, F3}), pressing(F5),
         "Individual Voltage And Current: Stopped: The Mesh Currents Have Not Been Solved For These "
         "Values: Run F1 To F4 First.", "T1"},
        {"circuit screen 1, F1 stops on a value too large",
         thenTyping(circuitAfter(1, {}), {{"TXT2", "1e308"}, {"TXT3", "1e308"}}), pressing(F1),
         "Tabulate Circuit: Stopped: Working Out The Coefficient Of I1 In Eqn. (1) Gives 1E+308 + 1E+308 = 2E+308, "
         "Which Is Too Large To Work With.",
         "TXT3"},
        {"circuit screen 1, Delete", circuitAfter(1, {F1, F2}), pressing(CtrlD),
         "Delete: Solution steps emptied. Circuit equations emptied.", "T1"},
        // A command that writes no worked text but changes what is shown says what it shows.
        {"circuit screen 1, Input Values", [] { return static_cast<QWidget*>(CircuitScreen::open(1)); },
         [](QWidget* window) { test::menuItem(window, QStringLiteral("mnuinput"))->trigger(); },
         "Input Values: The drawn circuit and its value boxes are shown.", ""},
        {"circuit screen 1, Input Values again", circuitAfter(1, {}),
         [](QWidget* window) { test::menuItem(window, QStringLiteral("mnuinput"))->trigger(); },
         "Input Values: The drawn circuit and its value boxes are shown already.",
         ""},
        {"3x3 matrix screen, Set Values (F1)", matrixScreenAfter({}), pressing(F1),
         "Set Values: The determinant, X, Y and Z factors are set from the equations.",
         "T1"},
        {"3x3 matrix screen, Determinant (F2)", matrixScreenAfter({F1}), pressing(F2),
         "Determinant: Det of the matrix = -17.00.", "T1"},
        {"3x3 matrix screen, Solve (F3)", matrixScreenAfter({F1, F2}), pressing(F3),
         "Solve [XYZ]: X = 0.94, Y = 2.47, Z = 1.88.", "TSOL"},
        {"3x3 matrix screen, Solve (F3) before F2 stops", matrixScreenAfter({F1}), pressing(F3),
         "Solve [XYZ]: Stopped: The Determinant Has Not Been Worked Out Yet: Run Determinant (F2) First.",
         "T1"},
        {"3x3 matrix screen, Delete Factors", matrixScreenAfter({F1, F2}), pressing(CtrlD),
         "Delete Factors: The factors, the answers and the solution steps are emptied.",
         "TSOL"},
        {"3x3 matrix screen, Clear Solution (F5)", matrixScreenAfter({}), pressing(F5),
         "Clear Solution: The equation boxes are emptied.",
         "T1"},
        {"two-equation screen, Solve (F1)", twoEquationScreen(), pressing(F1),
         "Solve [XY] Substitution Method: X = -0.41, Y = 1.06. Answer for X and Y are correct because the "
         "left side is equal to the right side.", "T1"},
        {"two-equation screen, Delete Field", twoEquationScreen(), pressing(CtrlD),
         "Delete Field: The coefficient boxes are emptied.",
         "T1"},
        {"designer, RESET SCREEN to the largest sheet", designer(),
         [](QWidget* window) {
             // Both sheet sizes are set straight on the line edits before RESET SCREEN (Command1)
             // is clicked; the heard text groups 32767 as 32,767, and no focus is expected.
             test::control<QLineEdit>(window, QStringLiteral("TRO"))->setText(QStringLiteral("32767"));
             test::control<QLineEdit>(window, QStringLiteral("TCO"))->setText(QStringLiteral("32767"));
             test::control<QPushButton>(window, QStringLiteral("Command1"))->click();
         },
         "RESET SCREEN: The frame values sheet has 32,767 rows and 32,767 columns.", ""},
        {"designer, Data Extension", designer(), pressing(CtrlX),
         "Data Extension [Recursives]: The frame values sheet has 21 rows and 18 columns; the frame lettering "
         "sheet has 16 rows and 7 columns.",
         "TVAL"},
        {"designer, Refresh Screen", designer(), pressing(CtrlF4),
         "Refresh Screen: The converged frames sheet is written afresh.", "TVAL"},
        {"designer, New Texts", designer(), pressing(CtrlN), "New Texts: The frame notes are emptied.", "TVAL"},
        {"designer, Free Options", designer(), pressing(F9),
         "Free Options: No frame type is chosen: RESET SCREEN and the frame screens wait for one.", "TVAL"},
        // A button is a command too.
        {"trigonometric screen, CALCULATE", trigScreen(), clicking("Command1"),
         "CALCULATE: F(X) = 1X^4 + 2X^3 + 6X^2 + 10X + -7 = 0.", ""},
        {"trigonometric screen, CALCULATE without an X^4 term", thenTyping(trigScreen(), {{"T7", "-4"}}),
         clicking("Command1"),
         "CALCULATE: F(X) = 0X^4 + 2X^3 + 8X^2 + 10X + -8 = 0. A = 179.93 Degree Satisfies The Equation.", "T7"},
        {"trigonometric screen, CALCULATE stops", thenTyping(trigScreen(), {{"T1", "1e308"}, {"T4", "1e308"}}),
         clicking("Command1"),
         "CALCULATE: Stopped: Working Out 2a Gives 1E+308 + 1E+308 = 2E+308, Which Is Too Large To Work With.", "T4"},
        {"trigonometric screen, Fourth Zero (F11)", trigScreenAfter({}), pressing(F11),
         "Fourth Zero()/Root: Solution exists at X = 0.510353884331834.", "TQST"},
        {"trigonometric screen, Third Zero (F9)", trigScreenAfter({F11}), pressing(F9),
         "Third Zero/root: The second solution (3rd Power) exists at X = -2.12338494056177.",
         "TQST"},
        {"trigonometric screen, Last Roots (F12)", trigScreenAfter({F11, F9}), pressing(F12),
         "Last Roots/Zeros: No Real Root.", "TQST"},
        {"trigonometric screen, Fourth Zero (F11) finds no root in its range",
         trigScreenWith({{"TS", "10"}, {"TL", "11"}, {"TCT", "0.01"}}, {}), pressing(F11),
         "Fourth Zero()/Root: Fourth Zero()/Root (F11) Found No Root In The Range.", "TCT"},
        {"trigonometric screen, Last Roots (F12) finds two real roots", trigScreenWith(fourRoots, {F11, F9}),
         pressing(F12), "Last Roots/Zeros: X = (Root/zero) = -1.77. X = (Root/Zero) = -1.14.", "TCT"},
        {"trigonometric screen, Third Zero (F9) before F11 stops", trigScreenAfter({}), pressing(F9),
         "Third Zero/root: Stopped: There Is No Cubic To Scan Yet: Run Fourth Zero()/Root (F11) First.",
         "TQST"},
        {"trigonometric screen, Derive Angle(s)", trigScreenAfter({F11, F9, F12}), pressing(CtrlA),
         "Derive Angle(s): The Result Of The Angle Is = 54.05 Degree. The Result Of The Angle Is = "
         "-129.51 Degree. The third answer: No Real Root, So No Angle. The fourth answer: No Real Root, So No Angle.",
         "TQST"},
        // A slot without a root says why.
        {"trigonometric screen, Derive Angle(s) after F11 alone", trigScreenAfter({F11}), pressing(CtrlA),
         "Derive Angle(s): The Result Of The Angle Is = 54.05 Degree. The second answer: Third Zero/root (F9) Has Not Run Since "
         "Fourth Zero()/Root (F11), So No Angle. The third answer: Third Zero/root (F9) Has Not Run Since Fourth Zero()/Root "
         "(F11), So No Angle. The fourth answer: Third Zero/root (F9) Has Not Run Since Fourth Zero()/Root (F11), So No Angle.",
         "TQST"},
        {"trigonometric screen, Check (F3) confirms one angle, not the other",
         thenTyping(trigScreenAfter({F11, F9, F12, CtrlA}), {{"TA2", "100"}}), pressing(F3),
         "Check (Cheking Process): The Required Angle Is = 54.05 Angle (A) = 4.00. The Required Angle Is Not = "
         "100.00 Angle (A) Is Not [<>] = -14.45.",
         "TA2"},
        {"trigonometric screen, Check (F3) with TA2 empty",
         trigScreenAfter({F11, CtrlA}), pressing(F3),
         "Check (Cheking Process): The Required Angle Is = 54.05 Angle (A) = 4.00. The second answer Is Empty, So It Holds No "
         "Angle To Check.",
         "TQST"},
        {"trigonometric screen, Check (F3)", trigScreenAfter({F11, F9, F12, CtrlA}), pressing(F3),
         "Check (Cheking Process): The Required Angle Is = 54.05 Angle (A) = 4.00. The Required Angle Is "
         "= -129.51 Angle (A) = 4.00.",
         "TQST"},
        // The diagram's Save Values says that it added the record, of which values, or why not.
        {"diagram, Save Values of the values alone", diagramAfter(1, {F12}), savingValues,
         "Save Values: A record of the values alone, nothing solved for them, is added to Values.dat in the Data "
         "folder.",
         "Command1"},
        {"diagram, Save Values after the whole solve", diagramAfter(1, {F1, F2, F3, F4, F5, F12}), savingValues,
         "Save Values: A record of the values and every current and voltage of their solve is added to Values.dat "
         "in the Data folder.",
         "Command1"},
        {"step-down diagram, Save Values after the whole solve", diagramAfter(2, {F1, F2, F3, F4, F5, F12}),
         savingValues,
         "Save Values: A record of the values and every current and voltage of their solve is added to Values.dat "
         "in the Data folder.",
         "Command1"},
        {"diagram, Save Values refused: the branches are not worked out", diagramAfter(1, {F1, F2, F3, F4, F12}),
         savingValues,
         "Save Values: The values were not saved: the diagram does not show the current and voltage of R2, R3, R4, "
         "R5, R6, R7 and R8. Run Individual Voltage And Current (F5) on the circuit screen for these values, then "
         "save again.",
         "Command1"},
        {"diagram, Save Values fails: no Data folder", diagramAfter(1, {F12}, false), savingValues,
         QStringLiteral("Save Values: The values were not saved: the folder \"%1\" does not exist.").arg(dataFolder),
         "Command1"},
        // The focus goes back to the left operand, and the operation is heard there.
        {"calculator, PLUS", calculatorWith("7", "10"), clicking("Command1"), "PLUS: 7 + 10 = 17.", "TXT1"},
        {"calculator, MULTIPLICATION", calculatorWith("3", "-4"), clicking("Command4"),
         "MULTIPLICATION: 3 x -4 = -12.", "TXT1"},
        // A stop leaves the focus where it was.
        {"calculator, SUBTRACT stops", calculatorWith("7", "ten"), clicking("Command2"),
         "SUBTRACT: Stopped: Right Operand Holds \"ten\", Which Is Not A Number.", "TXT2"},
    };
}

} // namespace

// Two data-driven tests over the same rows: one checks the heard text and the focus, the other the
// number of events that reach the accessibility bridge.
class SpokenResultsTest : public QObject {
    Q_OBJECT

private slots:
    // Counts what reaches Qt's bridge; installed before the program's own filters, which hand on to it.
    void initTestCase()
    {
        // QAccessible::UpdateHandler is a plain function pointer, so the lambda captures nothing
        // and reaches the static counting flag and bridged table instead.
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (counting)
                ++bridged[event->type()];
            // Whatever handler is installed at this moment is taken out while the event is passed
            // on, so updateAccessibility takes Qt's own path instead of calling a handler back,
            // and is then put back so later events come through the same way.
            const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
            QAccessible::updateAccessibility(event);
            QAccessible::installUpdateHandler(current);
        });
    }

    // Each test function gets fresh TestServices; cleanup drops them once that function's window
    // and spy are done.
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // One row index per command row; the test rebuilds the rows and picks its own by that index.
    void aCommandsResultIsHeardWhereverTheFocusIs_data() { test::addRowIndices(commandRows()); }
    void aCommandsResultIsHeardWhereverTheFocusIs()
    {
        QFETCH(int, row);
        // A fresh list each time, so nothing from another row's opener or command carries over.
        const HeardRow command = commandRows()[row];
        // QPointer turns null if the window is deleted, so a failing opener shows up as a failed
        // QVERIFY.
        QPointer<QWidget> window = command.open();
        QVERIFY(window);
        // The spy is made after opening, so only what the command itself makes heard is collected.
        test::NotificationSpy spy;
        QString focusWhenHeard;
        // Called as each notification is heard; it records the focus at that moment, which the
        // last comparison checks against the focus after the command.
        spy.heard = [&](const QString&) {
            focusWhenHeard = window->focusWidget() ? window->focusWidget()->objectName() : QString();
        };
        command.command(window);
        const QString focusAfter = window->focusWidget() ? window->focusWidget()->objectName() : QString();
        QCOMPARE(focusAfter, QString::fromLatin1(command.focus));
        // A row with an empty heard text expects no notification at all.
        if (command.heard.isEmpty()) {
            QCOMPARE(spy.notifications, QStringList());
            return;
        }
        // Exactly one notification with exactly the row's text: a second one, or different
        // wording, fails.
        QCOMPARE(spy.notifications, QStringList{command.heard});
        // The notification takes the focus from nowhere.
        QCOMPARE(focusWhenHeard, focusAfter);
    }

    // A command that fills or empties many boxes tells a screen reader of the box with the focus
    // and of its result, not of each box: dozens of changes make it drop the notification.
    void aCommandSendsAFewEventsWhateverItFills_data()
    {
        // Only rows whose names contain one of these phrases are counted, those that fill or empty
        // many boxes at once: Set Values, Delete, Save Values, and the commands named with (F2),
        // (F4) or (F5).
        test::addRowIndices<HeardRow>(commandRows(), [](const HeardRow& row) {
            const QString name = QString::fromLatin1(row.row);
            return name.contains(QStringLiteral("Set Values")) || name.contains(QStringLiteral("Delete"))
                   || name.contains(QStringLiteral("(F4)")) || name.contains(QStringLiteral("(F5)"))
                   || name.contains(QStringLiteral("(F2)")) || name.contains(QStringLiteral("Save Values"));
        });
    }
    void aCommandSendsAFewEventsWhateverItFills()
    {
        // Without an active bridge no event reaches the update handler, so the counts would prove
        // nothing.
        if (!QAccessible::isActive())
            QSKIP("Qt tells assistive technology nothing without its bridge: run as test_spokenresults_bridge");
        QFETCH(int, row);
        const HeardRow command = commandRows()[row];
        QPointer<QWidget> window = command.open();
        QVERIFY(window);
        // The table is emptied after opening, and counting is on only around the command, so the
        // events of opening and typing are left out.
        bridged.clear();
        counting = true;
        command.command(window);
        counting = false;
        // Text and value events summed over all boxes: insertions, removals, updates, caret moves,
        // selection changes and value changes.
        const int textEvents = bridged.value(QAccessible::TextInserted) + bridged.value(QAccessible::TextRemoved)
                               + bridged.value(QAccessible::TextUpdated) + bridged.value(QAccessible::TextCaretMoved)
                               + bridged.value(QAccessible::TextSelectionChanged)
                               + bridged.value(QAccessible::ValueChanged);
        // At most six such events for the whole command; the count is printed when it fails.
        QVERIFY2(textEvents <= 6, qPrintable(QString::number(textEvents)));
        // Exactly one ObjectShow: a command that shows a second object, or none, fails here.
        QCOMPARE(bridged.value(QAccessible::ObjectShow), 1); // the notification
    }

private:
    // Static because the update handler, a captureless lambda, can reach only static state; it
    // stays false outside the command so events of opening are ignored.
    static inline bool counting = false;
    // Count of bridged events per QAccessible event type, emptied before each command.
    static inline QHash<int, int> bridged;
    // Owned per test function: created in init, reset in cleanup.
    std::unique_ptr<test::TestServices> services;
};

// QTEST_MAIN builds the application and runs the private slots; the moc include supplies the
// meta-object code Q_OBJECT needs.
QTEST_MAIN(SpokenResultsTest)
#include "test_spokenresults.moc"
