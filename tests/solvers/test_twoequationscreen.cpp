/*
 * Qt Test suite for the two-equation substitution screen, driven only from outside through
 * lifecycle open/loaded, menu triggers, shortcuts and typed keys. init gives every test fresh fake
 * services (printer, messages, clock) and cleanup tears them down, so no screen, print job or
 * notification carries over from one test to the next. The tests check the designed layout and
 * spoken names, then the worked text against golden files, the stop lines for bad or unsolvable
 * systems, the formatting of the answers, and what New, Delete Field, Print, Quit and the close
 * box each leave behind. Boxes T1 to T6 hold X coefficient, Y coefficient and right-hand side of
 * equation 1, then of equation 2.
 */
#include "shell/mainwindow.h"
#include "solvers/frmmatx.h"
#include "solvers/frmsimul.h"
#include "solvers/twoequationscreen.h"
#include "support/testsupport.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"
#include "widgets/screenhelpers.h"
#include "worked/workedtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

using namespace meshora;

namespace {

// Line that a fresh worked text starts with; after a full solve it is also the last line, just
// below the verdict.
const QString kCredit = QStringLiteral("--> Produced By ZYN-TELSARO Program ");
// Coefficient boxes in equation order: T1, T2, T3 are X, Y and right-hand side of equation 1, T4,
// T5, T6 the same for equation 2, as the stop reasons in stops_data show.
const QStringList kBoxes = {"T1", "T2", "T3", "T4", "T5", "T6"};


// Worked lines are separated by a blank line, and the text ends with one. Splitting
// "a\r\n\r\nb\r\n\r\n" gives ["a", "b", ""], and the trailing empty piece is dropped. An empty
// text splits to [""] and comes back as an empty list.
QStringList workedLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TwoEquationScreenTest : public QObject {
    Q_OBJECT

private slots:
    // A new set of fake services before each test, so printer jobs, shown messages and the clock
    // start empty.
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup()
    {
        // Services go first, then deferred deletions are flushed, so no screen deleted later by
        // the event loop is still loaded when the next test begins.
        services.reset();
        test::flushDeletions();
    }

    // The screen opens visible, without a maximize button, with editable design coefficients,
    // read-only empty answers and text areas, its label captions, and its colours: green form,
    // cyan captions, yellow clock.
    void opensWithItsDesignValues()
    {
        lifecycle::open<TwoEquationScreen>();
        auto* window = lifecycle::loaded<TwoEquationScreen>();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Simultaneous Equation:"));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        const QStringList design = {"2", "-3", "-4", "3", "4", "3"};
        for (int i = 0; i < 6; ++i) {
            auto* box = test::control<QLineEdit>(window, kBoxes[i]);
            QVERIFY(box);
            QCOMPARE(box->text(), design[i]);
            QVERIFY(!box->isReadOnly());
            // The form's green must not show through the edit boxes' background.
            QVERIFY(box->palette().color(QPalette::Base) != QColor(0, 255, 0));
        }
        for (const char* name : {"TA1", "TA2"}) {
            auto* box = test::control<QLineEdit>(window, QString::fromLatin1(name));
            QVERIFY(box);
            QVERIFY(box->isReadOnly());
            QVERIFY(box->text().isEmpty());
        }
        auto* solution = test::control<WorkedTextBox>(window, "TSOL");
        QVERIFY(solution);
        QVERIFY(solution->isReadOnly());
        QVERIFY(solution->text().isEmpty());
        auto* question = test::control<QPlainTextEdit>(window, "TQST");
        QVERIFY(question);
        QVERIFY(question->isReadOnly());
        QVERIFY(question->toPlainText().isEmpty());
        QCOMPARE(test::control<QLabel>(window, "Label1")->text(), QStringLiteral("      X"));
        QCOMPARE(test::control<QLabel>(window, "Label2")->text(), QStringLiteral("      Y"));
        QCOMPARE(test::control<QLabel>(window, "Label3")->text(), QStringLiteral("     ="));
        QCOMPARE(test::control<QLabel>(window, "Label4")->text(), QStringLiteral("  X(Ans) =:"));
        QCOMPARE(test::control<QLabel>(window, "Label5")->text(), QStringLiteral("  Y(Ans) =:"));
        QCOMPARE(test::control<QLabel>(window, "Label6")->text(),
                 QStringLiteral("     &SOLUTION STEPS TO THE GIVEN PROBLEM:"));
        // The '&' in the caption makes a mnemonic, and the buddy sends that key to the worked
        // solution box.
        QCOMPARE(test::control<QLabel>(window, "Label6")->buddy(), solution);
        QCOMPARE(test::control<QLabel>(window, "Label7")->text(), QStringLiteral(" QUESTIONS (WORD PROBLEM):"));
        // LB3 is the clock label, blank until the first tick.
        QVERIFY(test::control<QLabel>(window, "LB3")->text().isEmpty());
        QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(0, 255, 0));
        QCOMPARE(test::control<QLabel>(window, "Label1")->palette().color(QPalette::Window), QColor(0, 255, 255));
        QCOMPARE(test::control<QLabel>(window, "LB3")->palette().color(QPalette::Window), QColor(255, 255, 0));
        QVERIFY(solution->palette().color(QPalette::Base) != QColor(0, 255, 0));
    }

    // A screen reader says a box's own name as the focus arrives, the words its messages use
    // ("12 lines written to solution steps"), never its heading label's.
    void boxesAreHeardByTheirOwnNames_data()
    {
        // The box's object name, and the name a screen reader should say for it.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("heard");
        QTest::newRow("the worked solution, under its heading") << "TSOL" << "solution steps";
        QTest::newRow("a coefficient") << "T5" << "Y coefficient of equation 2";
        QTest::newRow("an answer") << "TA2" << "Y answer";
    }
    // Both the name the test harness hears and the widget's accessibleName must match, so the
    // spoken name is the box's own and not its caption label's.
    void boxesAreHeardByTheirOwnNames()
    {
        QFETCH(QString, box);
        QFETCH(QString, heard);
        lifecycle::open<TwoEquationScreen>();
        QWidget* control = test::findControl(lifecycle::loaded<TwoEquationScreen>(), box);
        QVERIFY(control);
        QCOMPARE(test::heardName(control), heard);
        QCOMPARE(control->accessibleName(), heard);
    }

    // Each row gives a control's designed place in twips (1440 per inch), its point size, and
    // whether it is a boxed label.
    void controlsStandWhereDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twipsPlace");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bordered");
        // Each row is named after its control, so a failure shows which control is out of place.
        const auto row = [](const char* name, int left, int top, int width, int height, double points,
                            bool bordered) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height) << points << bordered;
        };
        row("Label1", 120, 240, 1215, 375, 12, true);
        row("Label2", 1440, 240, 1215, 375, 12, true);
        row("Label3", 2760, 240, 1215, 375, 13.5, true);
        row("T1", 120, 600, 1230, 405, 9.75, false);
        row("T2", 1440, 600, 1230, 405, 9.75, false);
        row("T3", 2760, 600, 1230, 405, 9.75, false);
        row("T4", 120, 1080, 1230, 405, 9.75, false);
        row("T5", 1440, 1080, 1230, 405, 9.75, false);
        row("T6", 2760, 1080, 1230, 405, 9.75, false);
        row("Label4", 3960, 240, 1575, 375, 12, true);
        row("TA1", 5520, 240, 1335, 405, 9.75, false);
        row("Label5", 3960, 600, 1575, 375, 12, true);
        row("TA2", 5520, 600, 1335, 405, 9.75, false);
        row("LB3", 3960, 1080, 2895, 375, 9.75, true);
        row("Label6", 120, 1560, 6735, 375, 12, true);
        row("TSOL", 120, 2040, 6735, 5055, 9.75, false);
        row("Label7", 6840, 1560, 3615, 375, 9.75, true);
        row("TQST", 6840, 2040, 3615, 5055, 9.75, false);
    }
    void controlsStandWhereDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twipsPlace);
        QFETCH(double, points);
        QFETCH(bool, bordered);
        auto* window = lifecycle::open<TwoEquationScreen>();
        auto* control = test::control<QWidget>(window, name);
        QVERIFY(control);
        // Every control sits directly on the central widget, so its geometry is relative to the
        // form's client area.
        QCOMPARE(control->parentWidget(), window->centralWidget());
        // Geometry is compared against the same twips-to-pixel conversion the screen uses, so the
        // test holds at any screen resolution.
        QCOMPARE(control->geometry(),
                 twipsRect(twipsPlace.left(), twipsPlace.top(), twipsPlace.width(), twipsPlace.height()));
        QCOMPARE(control->font().pointSizeF(), points);
        // Every control on this screen uses a bold font, whatever its size.
        QVERIFY(control->font().bold());
        // Only label rows are marked bordered, so the cast never yields null here.
        if (bordered)
            QCOMPARE(qobject_cast<QLabel*>(control)->frameShape(), QFrame::Box);
    }

    // The client area is 10500 by 7290 twips. The rightmost control, TQST, ends at 6840 + 3615 =
    // 10455 and its bottom at 2040 + 5055 = 7095, so it fits inside.
    void windowHasItsDesignSize()
    {
        auto* window = lifecycle::open<TwoEquationScreen>();
        QCOMPARE(window->centralWidget()->size(), QSize(twips(10500), twips(7290)));
    }

    // The screen is reached from the main window through two menu screens: System opens FrmMatX,
    // Simultaneous opens FrmSimul, and F2 there opens this screen while FrmSimul stays visible.
    void reachedFromTheMainWindowThroughTheMenuScreens()
    {
        auto* main = lifecycle::open<MainWindow>();
        test::menuItem(main, "mnusystem")->trigger();
        auto* matrixMenu = lifecycle::loaded<FrmMatX>();
        QVERIFY(matrixMenu);
        test::menuItem(matrixMenu, "mnusimultaneous")->trigger();
        auto* simultaneousMenu = lifecycle::loaded<FrmSimul>();
        QVERIFY(simultaneousMenu);
        // Not loaded until F2, so it is the shortcut that creates the screen.
        QVERIFY(!lifecycle::loaded<TwoEquationScreen>());
        test::pressShortcut(simultaneousMenu, QKeySequence(Qt::Key_F2));
        auto* window = lifecycle::loaded<TwoEquationScreen>();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(simultaneousMenu->isVisible());
        // F1 on the new screen solves the design system straight away.
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        MESHORA_COMPARE_TEXT(test::control<WorkedTextBox>(window, "TSOL")->text(),
                             test::golden("solvers/substitution-design-example.txt"));
        // A second "Load Screen [2x2]" brings the same screen forward with what it holds.
        test::menuItem(simultaneousMenu, "mnuloadscreen")->trigger();
        // Loading again returns the same instance, still holding the answer from the earlier
        // solve.
        QCOMPARE(lifecycle::loaded<TwoEquationScreen>(), window);
        QCOMPARE(test::control<QLineEdit>(window, "TA2")->text(), QStringLiteral("1.06"));
    }

    // The first row names the top menu and its caption. Each later row gives the parent caption,
    // then an item's object name, caption and shortcut, or "-" for a separator.
    void menuMatchesTheTable()
    {
        auto* window = lifecycle::open<TwoEquationScreen>();
        const QStringList expected = {
            "MNUEXECUTE|&Execute",
            "&Execute|mnudelete|Delete Field|Ctrl+D",
            "&Execute|-",
            "&Execute|mnunew|New|Ctrl+N",
            "&Execute|-",
            "&Execute|MNUSOLVE|Solve  [XY] Substitution Method|F1",
            "&Execute|-",
            "&Execute|mnusoleelimination|Solve [XY] Elimination Method|F2",
            "&Execute|-",
            "&Execute|mnuwords|Solve Word Problems|F3",
            "&Execute|-",
            "&Execute|mnuprint|Print|Ctrl+P",
            "&Execute|-",
            "&Execute|mnuquit|Quit|Ctrl+Q",
        };
        QCOMPARE(test::menuTable(window), expected);
    }

    // Solving with F1 writes the design example and its answers but leaves the focus in the box
    // that had it.
    void f1SolvesTheDesignValuesAndKeepsTheFocus()
    {
        lifecycle::open<TwoEquationScreen>();
        auto* window = lifecycle::loaded<TwoEquationScreen>();
        auto* t3 = test::control<QLineEdit>(window, "T3");
        // The window must be active before focus set in T3 is reported by
        // QApplication::focusWidget.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        t3->setFocus();
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        MESHORA_COMPARE_TEXT(test::control<WorkedTextBox>(window, "TSOL")->text(),
                             test::golden("solvers/substitution-design-example.txt"));
        QCOMPARE(test::control<QLineEdit>(window, "TA1")->text(), QStringLiteral("-0.41"));
        QCOMPARE(test::control<QLineEdit>(window, "TA2")->text(), QStringLiteral("1.06"));
        QCOMPARE(QApplication::focusWidget(), t3);
    }

    // 2X + 3Y = 8 and 3X - 4Y = -5 give X = 1, Y = 2 (2 + 6 = 8, 3 - 8 = -5). The first Y
    // coefficient is non-negative, so the worked text takes that branch, kept in its own golden
    // file.
    void typedSystemTakesTheNonNegativeRoad()
    {
        auto* window = lifecycle::open<TwoEquationScreen>();
        const QStringList typed = {"2", "3", "8", "3", "-4", "-5"};
        for (int i = 0; i < 6; ++i) {
            auto* box = test::control<QLineEdit>(window, kBoxes[i]);
            // Select-all then Delete empties the design text, so the typed keys replace it instead
            // of adding to it.
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, typed[i]);
        }
        test::menuItem(window, "MNUSOLVE")->trigger();
        MESHORA_COMPARE_TEXT(test::control<WorkedTextBox>(window, "TSOL")->text(),
                             test::golden("solvers/substitution-nonnegative-first-y.txt"));
        QCOMPARE(test::control<QLineEdit>(window, "TA1")->text(), QStringLiteral("1.00"));
        QCOMPARE(test::control<QLineEdit>(window, "TA2")->text(), QStringLiteral("2.00"));
    }

    // 123456.5X - 3Y = 1E+15 and 3X + 4Y = 3 have determinant 123456.5 x 4 + 9 = 493835. X =
    // (4E+15 + 9) / 493835, about 8.1E+9, and Y is about -3E+15 / 493835. Answers show digit
    // grouping and two decimals.
    void longAnswersShowFromTheirFirstCharacter()
    {
        auto* window = lifecycle::open<TwoEquationScreen>();
        const QStringList typed = {"123456.5", "-3", "1E+15", "3", "4", "3"};
        for (int i = 0; i < 6; ++i)
            test::typeInto(test::control<QLineEdit>(window, kBoxes[i]), typed[i]);
        test::menuItem(window, "MNUSOLVE")->trigger();
        auto* x = test::control<QLineEdit>(window, "TA1");
        auto* y = test::control<QLineEdit>(window, "TA2");
        QCOMPARE(x->text(), QStringLiteral("8,099,871,414.54"));
        QCOMPARE(y->text(), QStringLiteral("-6,074,903,560.16"));
        // Wider than its box in the designed type, an answer would otherwise show only its last
        // digits, without its sign.
        QVERIFY(QFontMetrics(screenFont(9.75, true)).horizontalAdvance(y->text()) > twips(1335));
        // Cursor at 0 keeps the first character, and so the sign, in view.
        QCOMPARE(x->cursorPosition(), 0);
        QCOMPARE(y->cursorPosition(), 0);
    }

    void linesShowTheConvertedValuesNotTheTypedTexts()
    {
        auto* window = lifecycle::open<TwoEquationScreen>();
        test::control<QLineEdit>(window, "T1")->setText(QStringLiteral(" 2.50 "));
        test::control<QLineEdit>(window, "T4")->setText(QStringLiteral("1,000"));
        test::menuItem(window, "MNUSOLVE")->trigger();
        const QStringList lines = workedLines(test::control<WorkedTextBox>(window, "TSOL")->text());
        QCOMPARE(lines[3], QStringLiteral("--> 2.5X + -3Y = -4"));
        QCOMPARE(lines[4], QStringLiteral("--> 1000X + 4Y = 3"));
    }

    // Each row starts from a solved design system, changes the boxes, and solves again: the
    // worked text says why it stopped and the previous answers are gone.
    void stops_data()
    {
        // Six box texts that replace the design values before the second solve.
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("lastLine");   // empty: the worked text holds the stop line alone
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("focusBox");   // the box the focus moves to, if any

        // Empty, blank-only and non-numeric boxes stop before any working. The reason names the
        // box, and the focus moves to it.
        QTest::newRow("empty first box") << QStringList{"", "-3", "-4", "3", "4", "3"} << ""
                                         << "X Coefficient Of Equation 1 Is Empty, So It Holds No Number." << "T1";
        QTest::newRow("empty last box") << QStringList{"2", "-3", "-4", "3", "4", ""} << ""
                                        << "Right-Hand Side Of Equation 2 Is Empty, So It Holds No Number." << "T6";
        QTest::newRow("blanks only") << QStringList{"2", "-3", "-4", "  ", "4", "3"} << ""
                                     << "X Coefficient Of Equation 2 Is Empty, So It Holds No Number." << "T4";
        QTest::newRow("non-numeric Y coefficient") << QStringList{"2", "abc", "-4", "3", "4", "3"} << ""
                                                   << "Y Coefficient Of Equation 1 Holds \"abc\", Which Is Not A Number." << "T2";
        QTest::newRow("number followed by letters") << QStringList{"2", "-3", "-4", "3", "4x", "3"} << ""
                                                    << "Y Coefficient Of Equation 2 Holds \"4x\", Which Is Not A Number." << "T5";
        // 2X - 3Y = -4 and 4X - 6Y = 1. X = (-4 + 3Y) / 2, put into EQ(2) and multiplied by 2,
        // gives -16 + 12Y - 12Y = 2, so 0Y = 2 + 16 = 18.
        QTest::newRow("zero denominator, negative first Y")
            << QStringList{"2", "-3", "-4", "4", "-6", "1"} << "--> 0Y = 18"
            << "The Second Equation's X And Y Are The First's Times 2, But Its Right-Hand Side Is 1, Not -8, So No X "
               "And Y Solve Both Equations."
            << "";
        // 2X + 3Y = 8 and 4X + 6Y = 1. X = (8 - 3Y) / 2 gives 32 - 12Y + 12Y = 2, so 0Y = 2 - 32 =
        // -30.
        QTest::newRow("zero denominator, non-negative first Y")
            << QStringList{"2", "3", "8", "4", "6", "1"} << "--> 0Y = -30"
            << "The Second Equation's X And Y Are The First's Times 2, But Its Right-Hand Side Is 1, Not 16, So No X "
               "And Y Solve Both Equations."
            << "";
        // Here the right-hand sides also keep the factor 2, so the same walk ends in 0Y = 0 and
        // the reason says the equations are one.
        QTest::newRow("X + Y = 2, 2X + 2Y = 4: one equation")
            << QStringList{"1", "1", "2", "2", "2", "4"} << "--> 0Y = 0"
            << "The Second Equation Is The First Times 2, So They Are One Equation And Have No Single Solution." << "";
        // 1E+308 x 1E+308 is beyond the largest double (about 1.8E+308). The walk stops right
        // after restating EQ(2), before that product is ever formed as a double.
        QTest::newRow("1E+308 X + 1E+308 Y = 1, 1E+308 X - 1E+308 Y = 1")
            << QStringList{"1e308", "1e308", "1", "1e308", "-1e308", "1"} << "--> 1E+308 x X -1E+308 x Y = 1    EQ(2)  "
            << "Multiplying By The Denominator 1E+308 Gives -1E+308 x 1E+308 = -1E+616, Which Is Too Large To Work "
               "With."
            << "";
        // Clearing the 1E+200 denominator would need 1E+400, also beyond the double range. The
        // stop follows the line announcing that multiplication.
        QTest::newRow("a cleared denominator beyond the number range")
            << QStringList{"1E200", "-1", "1", "1", "1E200", "1"}
            << "--> Multiply the entire equation by the value of the denominator"
            << "Multiplying By The Denominator 1E+200 Gives 1E+200 x 1E+200 = 1E+400, Which Is Too Large To Work With."
            << "";
    }
    // The design system is solved first, so the answers hold values and the worked text starts
    // with the credit line. The boxes are then changed and the focus put on TA1 before solving
    // again.
    void stops()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, lastLine);
        QFETCH(QString, reason);
        QFETCH(QString, focusBox);
        auto* window = lifecycle::open<TwoEquationScreen>();
        auto* solution = test::control<WorkedTextBox>(window, "TSOL");
        test::menuItem(window, "MNUSOLVE")->trigger();
        const QString before = solution->text();
        QVERIFY(before.startsWith(kCredit));
        for (int i = 0; i < 6; ++i)
            test::control<QLineEdit>(window, kBoxes[i])->setText(texts[i]);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* ta1 = test::control<QLineEdit>(window, "TA1");
        ta1->setFocus();

        test::menuItem(window, "MNUSOLVE")->trigger();

        // Stop lines end with a space before the blank-line separator.
        const QString stopLine = QStringLiteral("--> Stopped: ") + reason + u' ';
        // An empty lastLine marks the input stops, where nothing is worked.
        if (lastLine.isEmpty()) {
            // Nothing is worked, so the earlier text stays and the reason goes below it.
            QCOMPARE(solution->text(), before + stopLine + QStringLiteral("\r\n\r\n"));
        } else {
            // Worked stops start a new text, whose last two lines are the final worked step and
            // the stop line.
            const QStringList lines = workedLines(solution->text());
            QCOMPARE(lines.first(), kCredit);
            QCOMPARE(lines.at(lines.size() - 2), lastLine);
            QCOMPARE(lines.last(), stopLine);
        }
        // Both answers are cleared, so no answer from the earlier system stays on screen.
        QCOMPARE(ta1->text(), QString());
        QCOMPARE(test::control<QLineEdit>(window, "TA2")->text(), QString());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(test::control<QLineEdit>(window, kBoxes[i])->text(), texts[i]);
        // Input stops move the focus to the offending box; the other stops leave it on TA1.
        QWidget* expectedFocus = focusBox.isEmpty() ? ta1 : test::control<QWidget>(window, focusBox);
        QCOMPARE(QApplication::focusWidget(), expectedFocus);
        // Stops are reported only in the worked text, never through a message box.
        QVERIFY(services->messages.shown.isEmpty());
    }

    // Two equations with no single solution: the lesson's walk goes as far as "--> 0Y = {N}"
    // and stops there, before any line that divides by 0, saying why of the equations typed;
    // the stop line is what is heard.
    void noSingleSolutionStopsBeforeDividingByZero_data()
    {
        // Golden file holding the whole expected walk up to its stop line.
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("reason");
        QTest::newRow("1X + 2Y = 3, 2X + 4Y = 24: non-negative first Y coefficient")
            << QStringList{"1", "2", "3", "2", "4", "24"} << "solvers/substitution-no-single-solution.txt"
            << "The Second Equation's X And Y Are The First's Times 2, But Its Right-Hand Side Is 24, Not 6, So No X "
               "And Y Solve Both Equations.";
        // -4X + 6Y = 8 is 2X - 3Y = -4 times -2, right-hand side included, so the two are one
        // equation.
        QTest::newRow("2X - 3Y = -4, -4X + 6Y = 8: negative first Y coefficient")
            << QStringList{"2", "-3", "-4", "-4", "6", "8"}
            << "solvers/substitution-no-single-solution-negative-first-y.txt"
            << "The Second Equation Is The First Times -2, So They Are One Equation And Have No Single Solution.";
    }
    void noSingleSolutionStopsBeforeDividingByZero()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, golden);
        QFETCH(QString, reason);
        auto* window = lifecycle::open<TwoEquationScreen>();
        for (int i = 0; i < 6; ++i)
            test::control<QLineEdit>(window, kBoxes[i])->setText(texts[i]);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The spy starts just before F1, so it sees only this solve's notifications.
        test::NotificationSpy spy;
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));

        const QString text = test::control<WorkedTextBox>(window, "TSOL")->text();
        MESHORA_COMPARE_TEXT(text, test::golden(golden));
        // The stop line is the last thing written, with its trailing space and blank-line
        // separator.
        QVERIFY(text.endsWith(QStringLiteral("--> Stopped: ") + reason + QStringLiteral(" \r\n\r\n")));
        // No worked line may divide by zero, even though the system has no single solution.
        QVERIFY(!test::dividesByZero(text));
        QCOMPARE(test::control<QLineEdit>(window, "TA1")->text(), QString());
        QCOMPARE(test::control<QLineEdit>(window, "TA2")->text(), QString());
        QVERIFY(!spy.notifications.isEmpty());
        // The spoken notice is the menu caption, then "Stopped: " and the same reason as in the
        // worked text.
        QCOMPARE(spy.notifications.last(), QStringLiteral("Solve [XY] Substitution Method: Stopped: ") + reason);
    }

    // The answer is right whenever the system has one, and the check says "correct" only when
    // both equations hold with the answers; otherwise its one verdict line says they do not.
    void answersAreRightAndTheCheckSaysWhetherTheyHold_data()
    {
        // Each row gives the typed texts, the two answers as shown, and the expected verdict line.
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("throughSecond"); // X found from EQ(2), where EQ(1) has no X
        QTest::addColumn<QString>("verdict");
        const QString correct =
            QStringLiteral("--> Answer for X and Y are correct because the left side is equal to the right side");
        QTest::newRow("first X coefficient 1e-15: EQ(3) gives X exactly")
            << QStringList{"1e-15", "3", "4", "2", "5", "7"} << "0.17" << "1.33" << false << correct;
        QTest::newRow("first X coefficient 1e-15, negative first Y")
            << QStringList{"1e-15", "-3", "-4", "2", "5", "7"} << "0.17" << "1.33" << false << correct;
        // 0X - 3Y = -6 gives Y = 2. Then 3X + 8 = 3, so X = -5/3, shown as -1.67, found from
        // EQ(2).
        QTest::newRow("no X in EQ(1), negative first Y")
            << QStringList{"0", "-3", "-6", "3", "4", "3"} << "-1.67" << "2.00" << true << correct;
        // 0X + 2Y = 4 gives Y = 2. Then 3X + 8 = 10, so X = 2/3, shown as 0.67.
        QTest::newRow("no X in EQ(1), non-negative first Y")
            << QStringList{"0", "2", "4", "3", "4", "10"} << "0.67" << "2.00" << true << correct;
        QTest::newRow("0X + 2Y = 4, 3X + 1Y = 5: no X in EQ(1), no division by 0")
            << QStringList{"0", "2", "4", "3", "1", "5"} << "1.00" << "2.00" << true << correct;
        QTest::newRow("0X - 2Y = 4, 3X + 1Y = 5: no X in EQ(1), negative first Y, no division by 0")
            << QStringList{"0", "-2", "4", "3", "1", "5"} << "2.33" << "-2.00" << true << correct;
        QTest::newRow("design values keep the lesson's road")
            << QStringList{"2", "-3", "-4", "3", "4", "3"} << "-0.41" << "1.06" << false << correct;
        // EQ(2) gives X close to -1.5. EQ(1) then needs 1E+160 x Y of about 1.5E-200, so Y is
        // about 1.5E-360, below any double, yet both equations must still check as correct.
        QTest::newRow("a Y below the smallest double is kept exactly: both equations hold")
            << QStringList{"1e-200", "1e160", "1e-300", "2", "-1e-200", "-3"} << "-1.50" << "0.00" << false << correct;
        // Products below the range of a double are worked with exactly: X = 1, Y = 2; X = Y = 1; X = 1E-290, Y = 0.
        QTest::newRow("coefficients of 1e-300, non-negative first Y")
            << QStringList{"1e-300", "0", "1e-300", "0", "1e-300", "2e-300"} << "1.00" << "2.00" << false << correct;
        QTest::newRow("coefficients of 1e-300, negative first Y")
            << QStringList{"1e-300", "-1e-300", "0", "1e-300", "1e-300", "2e-300"} << "1.00" << "1.00" << false
            << correct;
        // Here X = 1E-290 and Y = 0, and X still shows as 0.00 with two decimals.
        QTest::newRow("constant terms whose products fall below the range of a double")
            << QStringList{"1e-10", "1", "1e-300", "1e-10", "1e10", "1e-300"} << "0.00" << "0.00" << false << correct;
    }
    // Texts are typed key by key, then F1 solves. The answers, the verdict as second-to-last line
    // and the credit as last line are all checked.
    void answersAreRightAndTheCheckSaysWhetherTheyHold()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(bool, throughSecond);
        QFETCH(QString, verdict);
        lifecycle::open<TwoEquationScreen>();
        auto* window = lifecycle::loaded<TwoEquationScreen>();
        for (int i = 0; i < 6; ++i)
            test::typeInto(test::control<QLineEdit>(window, kBoxes[i]), texts[i]);
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        QCOMPARE(test::control<QLineEdit>(window, "TA1")->text(), x);
        QCOMPARE(test::control<QLineEdit>(window, "TA2")->text(), y);
        const QString worked = test::control<WorkedTextBox>(window, "TSOL")->text();
        const QStringList lines = workedLines(worked);
        QCOMPARE(lines.at(lines.size() - 2), verdict);
        QCOMPARE(lines.last(), kCredit);
        // The X-from-EQ(2) step appears exactly in the rows where EQ(1) has no X.
        QCOMPARE(worked.contains(QStringLiteral("--> Solve for X by substituting the value of Y into EQ(2)  ")),
                 throughSecond);
        QVERIFY(!worked.contains(QStringLiteral("Stopped")));
        // On failure the whole worked text is printed to show where it went wrong.
        QVERIFY2(!test::dividesByZero(worked), qPrintable(worked));
    }

    // A second solve rewrites the worked text instead of appending to it, so it still matches the
    // single-solve golden file.
    void secondSolveReplacesTheFirst()
    {
        auto* window = lifecycle::open<TwoEquationScreen>();
        test::menuItem(window, "MNUSOLVE")->trigger();
        test::menuItem(window, "MNUSOLVE")->trigger();
        MESHORA_COMPARE_TEXT(test::control<WorkedTextBox>(window, "TSOL")->text(),
                             test::golden("solvers/substitution-design-example.txt"));
    }

    // Ctrl+N empties only the worked text. The answers and coefficients stay, and the focus goes
    // to T1.
    void newEmptiesOnlyTheWorkedText()
    {
        auto* window = lifecycle::open<TwoEquationScreen>();
        test::menuItem(window, "MNUSOLVE")->trigger();
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_N));
        QVERIFY(test::control<WorkedTextBox>(window, "TSOL")->text().isEmpty());
        QCOMPARE(test::control<QLineEdit>(window, "TA1")->text(), QStringLiteral("-0.41"));
        QCOMPARE(test::control<QLineEdit>(window, "TA2")->text(), QStringLiteral("1.06"));
        QCOMPARE(test::control<QLineEdit>(window, "T2")->text(), QStringLiteral("-3"));
        QCOMPARE(QApplication::focusWidget(), test::control<QWidget>(window, "T1"));
    }

    // Ctrl+D empties the six coefficient boxes only, and moves the focus from T5 to T1.
    void deleteFieldEmptiesOnlyTheCoefficients()
    {
        auto* window = lifecycle::open<TwoEquationScreen>();
        test::menuItem(window, "MNUSOLVE")->trigger();
        const QString solved = test::control<WorkedTextBox>(window, "TSOL")->text();
        test::control<QLineEdit>(window, "T5")->setFocus();
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_D));
        for (const QString& name : kBoxes)
            QVERIFY(test::control<QLineEdit>(window, name)->text().isEmpty());
        QCOMPARE(test::control<WorkedTextBox>(window, "TSOL")->text(), solved);
        QCOMPARE(test::control<QLineEdit>(window, "TA1")->text(), QStringLiteral("-0.41"));
        QCOMPARE(QApplication::focusWidget(), test::control<QWidget>(window, "T1"));
        // With every box empty the solve says so, and the answers of the old system go.
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        // The empty boxes stop at T1, the first box, and the stop line is appended below the old
        // worked text.
        QCOMPARE(test::control<WorkedTextBox>(window, "TSOL")->text(),
                 solved + QStringLiteral("--> Stopped: X Coefficient Of Equation 1 Is Empty, So It Holds No Number. \r\n\r\n"));
        QCOMPARE(test::control<QLineEdit>(window, "TA1")->text(), QString());
    }

    // F2 and F3 leave the worked text, the answers and the boxes unchanged, and the screen stays
    // loaded.
    void eliminationAndWordProblemsChangeNothing()
    {
        auto* window = lifecycle::open<TwoEquationScreen>();
        test::menuItem(window, "MNUSOLVE")->trigger();
        const QString solved = test::control<WorkedTextBox>(window, "TSOL")->text();
        test::pressShortcut(window, QKeySequence(Qt::Key_F2));
        test::pressShortcut(window, QKeySequence(Qt::Key_F3));
        QCOMPARE(test::control<WorkedTextBox>(window, "TSOL")->text(), solved);
        QCOMPARE(test::control<QLineEdit>(window, "TA1")->text(), QStringLiteral("-0.41"));
        QCOMPARE(test::control<QLineEdit>(window, "T1")->text(), QStringLiteral("2"));
        QCOMPARE(lifecycle::loaded<TwoEquationScreen>(), window);
    }

    // Ctrl+P makes one job with one item, the worked text plus a line end, and leaves no print
    // item open.
    void printSendsTheWorkedTextAndEndsTheJob()
    {
        auto* window = lifecycle::open<TwoEquationScreen>();
        test::menuItem(window, "MNUSOLVE")->trigger();
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(services->printer.jobs.size(), 1);
        QCOMPARE(services->printer.jobs.first().size(), 1);
        QCOMPARE(services->printer.jobs.first().first().text,
                 test::golden("solvers/substitution-design-example.txt") + QStringLiteral("\r\n"));
        QCOMPARE(test::openPrintItems(*services), 0);
    }

    // Another screen's printed item leaves a job open. This screen's print adds its item to that
    // job and ends it, so there is one job with two items.
    void printEndsAJobOtherScreensLeftOpen()
    {
        printTextBox(QStringLiteral("from another screen"));
        auto* window = lifecycle::open<TwoEquationScreen>();
        test::menuItem(window, "mnuprint")->trigger();
        QCOMPARE(services->printer.jobs.size(), 1);
        const auto& job = services->printer.jobs.first();
        QCOMPARE(job.size(), 2);
        QCOMPARE(job[1].text, QStringLiteral("\r\n")); // the empty worked text prints one empty line
    }

    // Ctrl+Q hides the screen and leaves a new, hidden instance with design values and no worked
    // text or answers. The next open shows that same instance.
    void quitLeavesAFreshHiddenScreenWithTheDesignValues()
    {
        lifecycle::open<TwoEquationScreen>();
        auto* window = lifecycle::loaded<TwoEquationScreen>();
        test::control<QLineEdit>(window, "T1")->setText(QStringLiteral("7"));
        test::menuItem(window, "MNUSOLVE")->trigger();
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_Q));
        // Deferred deletion of the quit screen must run before the fresh instance can be checked.
        test::flushDeletions();
        auto* fresh = lifecycle::loaded<TwoEquationScreen>();
        QVERIFY(fresh);
        QVERIFY(!fresh->isVisible());
        QCOMPARE(test::control<QLineEdit>(fresh, "T1")->text(), QStringLiteral("2"));
        QVERIFY(test::control<WorkedTextBox>(fresh, "TSOL")->text().isEmpty());
        QVERIFY(test::control<QLineEdit>(fresh, "TA1")->text().isEmpty());
        lifecycle::open<TwoEquationScreen>();
        QCOMPARE(lifecycle::loaded<TwoEquationScreen>(), fresh);
        QVERIFY(fresh->isVisible());
    }

    // The close box unloads the screen entirely, so nothing is loaded until the next open builds a
    // fresh one with the design values.
    void closeBoxUnloadsAndTheNextOpeningShowsTheDesignValues()
    {
        lifecycle::open<TwoEquationScreen>();
        auto* window = lifecycle::loaded<TwoEquationScreen>();
        test::control<QLineEdit>(window, "T2")->setText(QStringLiteral("5"));
        test::menuItem(window, "MNUSOLVE")->trigger();
        window->close();
        test::flushDeletions();
        QVERIFY(!lifecycle::loaded<TwoEquationScreen>());
        lifecycle::open<TwoEquationScreen>();
        auto* fresh = lifecycle::loaded<TwoEquationScreen>();
        QVERIFY(fresh);
        QVERIFY(fresh->isVisible());
        QCOMPARE(test::control<QLineEdit>(fresh, "T2")->text(), QStringLiteral("-3"));
        QVERIFY(test::control<WorkedTextBox>(fresh, "TSOL")->text().isEmpty());
        QVERIFY(test::control<QLineEdit>(fresh, "TA2")->text().isEmpty());
    }

    // The fake clock fixes the time. The label stays blank until the first tick, then shows eight
    // spaces and the time in the regional format.
    void clockShowsEightBlanksAndTheTime()
    {
        services->clock.time = QDateTime(QDate(2026, 12, 12), QTime(9, 41, 7));
        auto* window = lifecycle::open<TwoEquationScreen>();
        auto* clock = test::control<QLabel>(window, "LB3");
        QVERIFY(clock->text().isEmpty());
        const QString expected = QString(8, u' ') + regionalTimeText(QTime(9, 41, 7));
        test::tickClockNow(window);
        QCOMPARE(clock->text(), expected);
    }

private:
    // Fake services, owned by the test and rebuilt for each test function.
    std::unique_ptr<test::TestServices> services;
};

// Builds the application object and runs every private slot above as a test.
QTEST_MAIN(TwoEquationScreenTest)
#include "test_twoequationscreen.moc"
