#include "circuits/circuitscreen.h"
#include "shell/navigation.h"
#include "solvers/frmmat3.h"
#include "solvers/twoequationscreen.h"
#include "support/circuitwindowsupport.h"
#include "support/testsupport.h"
#include "trig/trigequationscreen.h"
#include "widgets/lifecycle.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace meshora;
using test::circuitAfter;
using test::pressing;

// A screen reader reads the box that has the focus, and only as the focus moves there: the result
// of a command that writes into another box, or into the box the focus already holds, is heard
// through one notification when the command ends. Each row runs one command the way a user does
// and checks what is said and where the focus is when it is said.

namespace {

struct CommandRow {
    const char* row;
    std::function<QWidget*()> open; // opens the window and runs what comes before the command
    std::function<void(QWidget*)> command;
    QString heard;     // empty: nothing is said
    const char* focus; // the control that has the focus when the command ends (and the result is heard)
};

const QKeySequence F1(Qt::Key_F1), F2(Qt::Key_F2), F3(Qt::Key_F3), F4(Qt::Key_F4), F5(Qt::Key_F5),
    F6(Qt::Key_F6), F7(Qt::Key_F7), F11(Qt::Key_F11), CtrlD(Qt::CTRL | Qt::Key_D);

std::vector<CommandRow> commandRows()
{
    const auto matrixScreen = [](std::initializer_list<QKeySequence> keys) {
        const std::vector<QKeySequence> before(keys);
        return [before] {
            navigation::openMatrixScreen();
            QWidget* window = lifecycle::loaded<FrmMat3>();
            for (const QKeySequence& key : before)
                test::pressShortcut(window, key);
            return window;
        };
    };
    return {
        {"circuit screen 1, Tabulate Circuit (F1)", circuitAfter(1, {}), pressing(F1),
         "Tabulate Circuit: 15 lines written to circuit equations. First line: Solving For The Equation of The "
         "Circuit Shown Above. Last line: - 19I1 - 25I2 + 67I3 = 0 Eqn(3).",
         "T1"},
        {"circuit screen 1, Generate All Values (F2)", circuitAfter(1, {F1}), pressing(F2),
         "Generate All Values: 2 lines written to solution steps. First line: Tabulations And Equations Are In "
         "Process. Select other Options To Proceed [F3]. Last line: Ready To Continue Other Options.",
         "T1"},
        {"circuit screen 1, Seek The Common Value (F3)", circuitAfter(1, {F1, F2}), pressing(F3),
         "Seek The Common Value: 32 lines written to solution steps. First line: Solving for the determinant of "
         "the matrix. Last line: Det of the matrix = 141,397.00.",
         "T1"},
        // The focus moves to the solution box: the screen reader names the box, then hears the result.
        {"circuit screen 1, Solve Circuit Completely (F4)", circuitAfter(1, {F1, F2, F3}), pressing(F4),
         "Solve Circuit Completely: 108 lines written to solution steps. First line: Solving for the value of X "
         "of the matrix. Last line: Z value of the matrix = 0.02.",
         "TSOL"},
        // The equation box is written, the focus stays in the solution box.
        {"circuit screen 1, Individual Voltage And Current (F5)", circuitAfter(1, {F1, F2, F3, F4}), pressing(F5),
         "Individual Voltage And Current: 21 lines written to circuit equations. First line: The Current At The "
         "19 Ohms Resistor = 0.0297177450723848 Amps. Last line: The Voltage At The 23 Ohms Resistor = "
         "0.464564311831227 Volts.",
         "TSOL"},
        {"circuit screen 1, Check Solution Stage (F6)", circuitAfter(1, {F1, F2, F3, F4, F5}), pressing(F6),
         "Check Solution Stage: 20 lines written to circuit equations. First line: The Checking Stage \\ Procedure "
         "Is Meant to Determine How The Current Flows Through\\In. Last line: The Sum Of All The Voltages Equal "
         "To Zero means That The Values Obtain Are Okay And Correct And The Directions Are Right.",
         "TSOL"},
        {"circuit screen 1, Check Solution Stage For I1 (F7)", circuitAfter(1, {F1, F2, F3, F4, F5}), pressing(F7),
         "Check Solution Stage For I1: 7 lines written to circuit equations. First line: The Checking Stage \\ "
         "Procedure Is Meant to Determine How The Current Flows Through\\In. Last line: Not Confirmed: Mesh 1 Does "
         "Not Sum To Zero In Any Arrangement Tried, And Mesh 2 And Mesh 3 Are Not Checked Yet; F7, F8 And F9 Try "
         "Mesh 1 In Other Arrangements, And Check Solution Stage (F6) Sums Every Mesh.",
         "TSOL"},
        // A command that stops is heard with the reason it stopped.
        {"circuit screen 1, F4 before F3 stops", circuitAfter(1, {F1, F2}), pressing(F4),
         "Solve Circuit Completely: 66 lines written to solution steps. First line: Solving for the value of X "
         "of the matrix. Last line: Stopped: The Determinant Has Not Been Worked Out Yet: Run Seek The Common "
         "Value (F3) First.",
         "T1"},
        {"circuit screen 1, F1 stops on a value too large",
         [] {
             QWidget* window = circuitAfter(1, {})();
             test::typeInto(test::control<QLineEdit>(window, QStringLiteral("TXT2")), QStringLiteral("1e308"));
             test::typeInto(test::control<QLineEdit>(window, QStringLiteral("TXT3")), QStringLiteral("1e308"));
             return window;
         },
         pressing(F1),
         "Tabulate Circuit: 7 lines written to circuit equations. First line: Solving For The Equation of The "
         "Circuit Shown Above. Last line: Stopped: The Coefficient Of I1 In Eqn. (1) Is Too Large To Work With.",
         "TXT3"},
        {"circuit screen 1, Delete", circuitAfter(1, {F1, F2}), pressing(CtrlD),
         "Delete: Solution steps emptied. Circuit equations emptied.", "T1"},
        {"circuit screen 1, Input Values writes no worked text", circuitAfter(1, {}),
         [](QWidget* window) { test::menuItem(window, QStringLiteral("mnuinput"))->trigger(); }, "", ""},
        {"3x3 matrix screen, Determinant (F2)", matrixScreen({F1}), pressing(F2),
         "Determinant: 32 lines written to solution steps. First line: Solving for the determinant of the "
         "matrix. Last line: Det of the matrix = -17.00.",
         "T1"},
        {"3x3 matrix screen, Solve (F3)", matrixScreen({F1, F2}), pressing(F3),
         "Solve [XYZ]: 108 lines written to solution steps. First line: Solving for the value of X of the "
         "matrix. Last line: Z value of the matrix = 1.88.",
         "TSOL"},
        {"two-equation screen, Solve (F1)",
         [] {
             navigation::openTwoEquationScreen();
             return static_cast<QWidget*>(lifecycle::loaded<TwoEquationScreen>());
         },
         pressing(F1),
         "Solve [XY] Substitution Method: 44 lines written to solution steps. First line: SOLVE FOR THE VALUE OF "
         "X AND Y USING SIMULTANEOUS EQUATION. Last line: Answer for X and Y are correct because the left side is "
         "equal to the right side.",
         "T1"},
        // A button is a command too.
        {"trigonometric screen, CALCULATE", [] { return static_cast<QWidget*>(lifecycle::open<TrigEquationScreen>()); },
         [](QWidget* window) { test::control<QPushButton>(window, QStringLiteral("Command1"))->click(); },
         "CALCULATE: 22 lines written to solution. First line: Solving for the roots of the sinosodial(trig) "
         "equation. Last line: Solve for the zero(s)/roots of the equation using the fourth power system of "
         "equation.",
         ""},
        {"trigonometric screen, Fourth Zero (F11)",
         [] {
             QWidget* window = lifecycle::open<TrigEquationScreen>();
             test::control<QPushButton>(window, QStringLiteral("Command1"))->click();
             return window;
         },
         pressing(F11),
         "Fourth Zero()/Root: 7 lines written to solution. First line: &--> Solution exists at X = "
         "0.510353884331834. Last line: Solving using the quadratic formula.",
         "TQST"},
    };
}

} // namespace

class SpokenResultsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    void aCommandsResultIsHeardWhereverTheFocusIs_data()
    {
        QTest::addColumn<int>("row");
        const std::vector<CommandRow> rows = commandRows();
        for (int i = 0; i < int(rows.size()); ++i)
            QTest::newRow(rows[i].row) << i;
    }
    void aCommandsResultIsHeardWhereverTheFocusIs()
    {
        QFETCH(int, row);
        const CommandRow command = commandRows()[row];
        QPointer<QWidget> window = command.open();
        QVERIFY(window);
        test::NotificationSpy spy;
        QString focusWhenHeard;
        spy.heard = [&](const QString&) {
            focusWhenHeard = window->focusWidget() ? window->focusWidget()->objectName() : QString();
        };
        command.command(window);
        const QString focusAfter = window->focusWidget() ? window->focusWidget()->objectName() : QString();
        QCOMPARE(focusAfter, QString::fromLatin1(command.focus));
        if (command.heard.isEmpty()) {
            QCOMPARE(spy.notifications, QStringList());
            return;
        }
        QCOMPARE(spy.notifications, QStringList{command.heard});
        // The notification takes the focus from nowhere.
        QCOMPARE(focusWhenHeard, focusAfter);
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(SpokenResultsTest)
#include "test_spokenresults.moc"
