/*
 * Checks that running a Tools menu command announces, in one accessibility notification, what it
 * wrote into the window's worked-text boxes or what it reported as found, and that this moves no
 * focus and takes no room. Each test gets a fresh Window from init, already shown and with the
 * value box holding the focus. It then adds menu items with command(), triggers them, and lets a
 * test::NotificationSpy collect what is announced. The data-driven tests build events with
 * changeEvent, pass them to unseenChange, and compare its verdict with the row's expected value.
 */
#include "support/testsupport.h"
#include "widgets/controls.h"
#include "widgets/spokencommand.h"
#include "worked/workedtextbox.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <memory>

using namespace meshora;

namespace {

// The event Qt itself sends for a change of this type: text and value changes carry their own
// event class, and Qt refuses a plain QAccessibleEvent for them.
std::unique_ptr<QAccessibleEvent> changeEvent(QObject* control, QAccessible::Event type)
{
    // Each listed type gets its own event class; any type not listed, such as NameChanged,
    // DescriptionChanged, ObjectShow or ObjectCreated, falls through to a plain QAccessibleEvent.
    // The offsets and texts are the same fixed values on every call.
    switch (type) {
    case QAccessible::TextInserted:
        return std::make_unique<QAccessibleTextInsertEvent>(control, 0, QStringLiteral("1"));
    case QAccessible::TextRemoved:
        return std::make_unique<QAccessibleTextRemoveEvent>(control, 0, QStringLiteral("1"));
    case QAccessible::TextUpdated:
        return std::make_unique<QAccessibleTextUpdateEvent>(control, 0, QStringLiteral("1"), QStringLiteral("2"));
    case QAccessible::TextCaretMoved:
        return std::make_unique<QAccessibleTextCursorEvent>(control, 1);
    case QAccessible::TextSelectionChanged:
        return std::make_unique<QAccessibleTextSelectionEvent>(control, 0, 1);
    case QAccessible::ValueChanged:
        return std::make_unique<QAccessibleValueChangeEvent>(control, 2);
    // A state-change event carries the set of flags that changed, so one flag, focused, is set.
    // The braces give the local State its own scope inside the switch.
    case QAccessible::StateChanged: {
        QAccessible::State changed;
        changed.focused = true;
        return std::make_unique<QAccessibleStateChangeEvent>(control, changed);
    }
    default:
        return std::make_unique<QAccessibleEvent>(control, type);
    }
}

// A window with two worked-text boxes and a value box that holds the focus, and a Tools menu
// whose items run the given actions.
class Window : public QMainWindow {
public:
    // The boxes are stacked at y 0, 110 and 220, so no two overlap. The second text given to
    // nameControl is the one the expected announcements use to name each box.
    Window()
    {
        // The client widget and every box are parented to the window, so they are deleted with it
        // in cleanup.
        auto* client = new QWidget(this);
        solution = new WorkedTextBox(client);
        nameControl(solution, QStringLiteral("TSOL"), QStringLiteral("solution steps"));
        solution->setGeometry(0, 0, 200, 100);
        equations = new WorkedTextBox(client);
        nameControl(equations, QStringLiteral("TVAL"), QStringLiteral("circuit equations"));
        equations->setGeometry(0, 110, 200, 100);
        value = new QLineEdit(client);
        nameControl(value, QStringLiteral("TXT1"), QStringLiteral("source voltage E"));
        value->setGeometry(0, 220, 200, 22);
        setCentralWidget(client);
        tools = addTopMenu(menuBar(), QStringLiteral("mnutools"), QStringLiteral("&Tools"));
        resize(300, 300);
    }

    // Item names come from the menu's current action count, so each call gets a new one: mnu0,
    // then mnu1. The returned action lets a test trigger it at once or from inside another
    // command.
    QAction* command(const QString& caption, std::function<void()> action)
    {
        return addMenuItem(tools, QStringLiteral("mnu%1").arg(tools->actions().size()), caption, {}, std::move(action));
    }

    // These pointers are owned through the Qt parent chain and stay valid only while the Window
    // lives.
    WorkedTextBox* solution;
    WorkedTextBox* equations;
    QLineEdit* value;
    QMenu* tools;
};

} // namespace

// Qt Test runs init before and cleanup after every slot, so no state carries from one test to the
// next.
class SpokenCommandTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window = std::make_unique<Window>();
        window->show();
        // The window is exposed before the focus is given, so the value box starts each test as
        // the focus widget that the first test checks is kept.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->value->setFocus();
    }
    void cleanup() { window.reset(); }

    // The result goes to a box without the focus: it is announced once the box shows it, and the
    // focus stays where it was.
    void aCommandsResultIsAnnouncedWithoutMovingTheFocus()
    {
        // The spy exists before any command runs, so it catches every announcement the test
        // causes.
        test::NotificationSpy spy;
        QString shownWhenHeard;
        // The box text is captured at the moment of hearing, so the test can show the box already
        // held the new lines when the message was spoken.
        spy.heard = [&](const QString&) { shownWhenHeard = window->equations->toPlainText(); };
        // The box starts with one line that the command did not write, and this line is not
        // reported.
        window->equations->setText(QStringLiteral(" --> Eqn(1)\r\n\r\n"));
        window->command(QStringLiteral("&Individual Voltage And Current"), [this] {
            WorkedText& box = window->equations->model();
            // Four lines are appended, but the expected message says 2 lines. The first and last
            // lines, which are the same, are left out, and so are the leading arrows: what remains
            // is the Current line as first and the Voltage line as last.
            box.appendLine(u" --> Produced by ZYN-TELSARO Program ", 2);
            box.appendLine(u" --> The Current At The 19 Ohms Resistor = 0.03 Amps", 2);
            box.appendLine(u" --> The Voltage At The 19 Ohms Resistor = 0.57 Volts", 2);
            box.appendLine(u" --> Produced by ZYN-TELSARO Program ", 2);
        })->trigger();
        QCOMPARE(spy.notifications,
                 QStringList{"Individual Voltage And Current: 2 lines written to circuit equations. First line: The "
                             "Current At The 19 Ohms Resistor = 0.03 Amps. Last line: The Voltage At The 19 Ohms "
                             "Resistor = 0.57 Volts."});
        // The text heard with equals the final text, so the announcement came after the box showed
        // all four appended lines.
        QCOMPARE(shownWhenHeard, window->equations->toPlainText());
        QVERIFY(shownWhenHeard.contains(QStringLiteral("0.57 Volts")));
        QCOMPARE(window->focusWidget(), window->value);
    }

    // Each box a command wrote, in the order of the window's boxes; a box it did not touch is not named.
    void everyBoxTheCommandWroteIsNamed()
    {
        test::NotificationSpy spy;
        // Both boxes start non-empty, so emptying them is a change the Delete command reports.
        window->solution->setText(QStringLiteral("--> old\r\n"));
        window->equations->setText(QStringLiteral("--> old\r\n"));
        // Equations is emptied before solution, yet the expected message names solution steps
        // first: the boxes are listed in the window's order, not in the order they were written.
        window->command(QStringLiteral("Delete"), [this] {
            window->equations->setText(QString());
            window->solution->setText(QString());
        })->trigger();
        // A single appended line is reported as the line alone, without its arrow and trailing
        // space.
        window->command(QStringLiteral("Seek"), [this] {
            window->solution->model().appendLine(u"--> Stopped: Run Generate All Values (F2) First. ", 2);
        })->trigger();
        QCOMPARE(spy.notifications,
                 (QStringList{"Delete: Solution steps emptied. Circuit equations emptied.",
                              "Seek: Stopped: Run Generate All Values (F2) First."}));
    }

    // A command that writes no worked text says nothing; one that runs another is one command.
    void oneMessageForACommandAndNoneForNothing()
    {
        test::NotificationSpy spy;
        // Inner is made but not triggered here; it runs only from inside Outer.
        QAction* inner = window->command(QStringLiteral("Inner"), [this] {
            window->solution->model().appendLine(u"--> inner line", 2);
        });
        window->command(QStringLiteral("Outer"), [this, inner] {
            window->equations->model().appendLine(u"--> outer line", 2);
            // The nested trigger joins Outer's announcement instead of making its own. Inner's
            // solution line is listed before Outer's equations line, following the window's box
            // order.
            inner->trigger();
        })->trigger();
        // Writing a plain line edit is not worked text, so this command adds no notification; the
        // list stays at one.
        window->command(QStringLiteral("Input Values"), [this] { window->value->setText(QStringLiteral("5")); })->trigger();
        QCOMPARE(spy.notifications,
                 QStringList{"Outer: 1 line written to solution steps: inner line. 1 line written to circuit "
                             "equations: outer line."});
    }

    // What a command found is heard in place of its lines, from an inner command too; told
    // outside a command, or to another window, it is not heard.
    void whatACommandFoundIsHeardInPlaceOfItsLines()
    {
        test::NotificationSpy spy;
        QMainWindow other;
        // Told before any command runs, so the expected list has nothing for it.
        tellFound(window.get(), QStringLiteral("heard by nobody"));
        QAction* inner = window->command(QStringLiteral("Inner"), [this, &other] {
            tellFound(window.get(), QStringLiteral("I1 = 0.05 A"));
            // Told to another window, so it is not heard.
            tellFound(&other, QStringLiteral("not this window's"));
        });
        window->command(QStringLiteral("Solve"), [this, inner] {
            WorkedText& box = window->solution->model();
            box.appendLine(u"--> Solving for the value of X", 2);
            box.appendLine(u"--> Det of the matrix = 141397", 2);
            box.appendLine(u"--> Det of the matrix = 141,397.00", 2);
            box.appendLine(u"--> End", 2);
            // The expected message lists the inner command's finding first and then the
            // determinant line, and none of the four written lines.
            tellFoundLines(window.get(), {determinantLine()});
            inner->trigger();
        })->trigger();
        // Show writes no lines, but what it found is still heard under its caption.
        window->command(QStringLiteral("Show"), [this] { tellFound(window.get(), QStringLiteral("The drawing is shown")); })
            ->trigger();
        QCOMPARE(spy.notifications, (QStringList{"Solve: I1 = 0.05 A. Det of the matrix = 141,397.00.",
                                                 "Show: The drawing is shown."}));
    }

    // The same message twice is heard twice: the notification appears anew each time.
    void theSameResultAgainIsHeardAgain()
    {
        test::NotificationSpy spy;
        QAction* solve = window->command(QStringLiteral("Solve"), [this] {
            window->solution->model().open(OpeningMode::Replace, u"--> X = 2");
        });
        // Two identical runs give two identical entries in the spy's list.
        solve->trigger();
        solve->trigger();
        QCOMPARE(spy.notifications, QStringList(2, QStringLiteral("Solve: 1 line written to solution steps: X = 2.")));
        // Heard, not seen: the notification takes no room and never the focus.
        QWidget* notification = nullptr;
        // Only the window's direct children are searched, so the notification widget is expected
        // to sit directly under the window. The last match wins.
        for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification)
                notification = child;
        }
        QVERIFY(notification);
        QVERIFY(notification->size().isEmpty());
        QCOMPARE(notification->focusPolicy(), Qt::NoFocus);
        // The notification's accessible name holds the most recent message.
        QCOMPARE(QAccessible::queryAccessibleInterface(notification)->text(QAccessible::Name),
                 QStringLiteral("Solve: 1 line written to solution steps: X = 2."));
    }

    // Hidden boxes hide text, caret, selection and value changes, while a box on screen hides
    // none. Name changes and ObjectShow are never hidden.
    void unseenChanges_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("unseen");
        QTest::newRow("text of a hidden box") << false << int(QAccessible::TextUpdated) << true;
        QTest::newRow("caret of a hidden box") << false << int(QAccessible::TextCaretMoved) << true;
        QTest::newRow("text typed into a hidden box") << false << int(QAccessible::TextInserted) << true;
        QTest::newRow("text removed from a hidden box") << false << int(QAccessible::TextRemoved) << true;
        QTest::newRow("selection in a hidden box") << false << int(QAccessible::TextSelectionChanged) << true;
        QTest::newRow("value of a hidden box") << false << int(QAccessible::ValueChanged) << true;
        QTest::newRow("text of a box on screen") << true << int(QAccessible::TextUpdated) << false;
        QTest::newRow("caret of a box on screen") << true << int(QAccessible::TextCaretMoved) << false;
        QTest::newRow("value of a box on screen") << true << int(QAccessible::ValueChanged) << false;
        // A screen reader keeps names; a hidden box that appears must be heard by its new one.
        QTest::newRow("name of a hidden box") << false << int(QAccessible::NameChanged) << false;
        QTest::newRow("a hidden box appears") << false << int(QAccessible::ObjectShow) << false;
    }

    // A window not shown yet tells assistive technology nothing but that it is made, shown or ended.
    void changesInAWindowNotShownAreUnseen_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("unseen");
        QTest::newRow("name") << int(QAccessible::NameChanged) << true;
        QTest::newRow("state") << int(QAccessible::StateChanged) << true;
        QTest::newRow("description") << int(QAccessible::DescriptionChanged) << true;
        QTest::newRow("made") << int(QAccessible::ObjectCreated) << false;
        QTest::newRow("shown") << int(QAccessible::ObjectShow) << false;
        QTest::newRow("ended") << int(QAccessible::ObjectDestroyed) << false;
    }
    void changesInAWindowNotShownAreUnseen()
    {
        // The type is stored as int in the data table and is cast back to QAccessible::Event for
        // changeEvent.
        QFETCH(int, type);
        QFETCH(bool, unseen);
        QMainWindow hidden;
        // The child box and the unshown window itself must both give the same verdict. The box is
        // deleted with its stack-owned parent.
        auto* label = new QLineEdit(&hidden);
        QCOMPARE(unseenChange(changeEvent(label, QAccessible::Event(type)).get()), unseen);
        QCOMPARE(unseenChange(changeEvent(&hidden, QAccessible::Event(type)).get()), unseen);
    }
    void unseenChanges()
    {
        QFETCH(bool, shown);
        QFETCH(int, type);
        QFETCH(bool, unseen);
        // A child created under a shown widget stays hidden until it is made visible, so
        // setVisible(shown) alone decides which case the row tests. The panel is deleted with the
        // window in cleanup.
        auto* panel = new QWidget(window->centralWidget());
        auto* box = new QLineEdit(panel);
        panel->setVisible(shown);
        // The event is held in a unique_ptr so it outlives the call that reads it.
        const auto event = changeEvent(box, QAccessible::Event(type));
        QCOMPARE(unseenChange(event.get()), unseen);
    }

private:
    // This is reset in cleanup, which destroys the window and all its children.
    std::unique_ptr<Window> window;
};

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SpokenCommandTest)
#include "test_spokencommand.moc"
