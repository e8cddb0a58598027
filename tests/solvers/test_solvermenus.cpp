/*
 * Checks the matrix and simultaneous-equation menus as a student reaches them: opened by shortcut
 * from the main window or through navigation, their captions, clock and menu tables, and which
 * windows stay open after Load, Quit, Print or an item that leads to no screen. Each test gets its
 * own TestServices, built in init and reset in cleanup, which the clock, printer and message
 * checks read. Windows are fetched through lifecycle::loaded. The two helpers walk QApplication's
 * top-level windows, counting or listing the visible ones that carry a name.
 */
#include "shell/mainwindow.h"
#include "shell/navigation.h"
#include "solvers/frmmat3.h"
#include "solvers/frmmatx.h"
#include "solvers/frmsimul.h"
#include "support/testsupport.h"
#include "widgets/lifecycle.h"
#include "widgets/screenhelpers.h"
#include "worked/workedtextbox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace meshora;

namespace {

// A repeated Load that built a second window would make this count 2 instead of 1.
int visibleWindowsNamed(const QString& name)
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            ++count;
    return count;
}

// Sorted, so two snapshots compare equal whatever order QApplication gives the windows in; windows
// with no object name are left out.
QStringList visibleWindowNames()
{
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->objectName().isEmpty())
            names << window->objectName();
    names.sort();
    return names;
}

} // namespace

class SolverMenusTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh set of services for each test, so the clock time, print jobs and messages one test
    // reads come from its own run.
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // Ctrl+X on the main window must load the matrix menu, show it and give it this title.
    void mainWindowOpensTheMatrixMenu()
    {
        auto* main = lifecycle::open<MainWindow>();
        test::pressShortcut(main, QKeySequence(Qt::CTRL | Qt::Key_X));
        auto* menu = lifecycle::loaded<FrmMatX>();
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->windowTitle(), QStringLiteral("Matrices And Determinant [ 2x To 5x] :"));
    }

    void matrixMenuDesignValues()
    {
        navigation::openMatrixMenu();
        auto* menu = lifecycle::loaded<FrmMatX>();
        // Captions are compared with their leading blanks, as the labels hold them; LB3 is the
        // clock label, blank until its first tick.
        const QList<std::pair<const char*, const char*>> captions{
            {"Label1", "                 EXAMPLE 1 ON 2 X 2:"},
            {"Label2", "              EXAMPLE 2 ON 3 X 3:"},
            {"Label4", "                 EXAMPLE 1 ON 4 X 4:"},
            {"Label3", "                           EXAMPLE 3 ON 5 X 5 :"},
            {"LB3", "              "},
        };
        for (const auto& [name, caption] : captions)
            QCOMPARE(test::control<QLabel>(menu, name)->text(), QString::fromLatin1(caption));
        for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
            auto* box = test::control<WorkedTextBox>(menu, name);
            QVERIFY2(box && box->text().isEmpty() && box->isReadOnly(), name);
        }
        // The matrix menu must offer no maximize button.
        QVERIFY(!(menu->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void matrixMenuClockShowsFiveBlanksAndTheTime()
    {
        navigation::openMatrixMenu();
        auto* clock = test::control<QLabel>(lifecycle::loaded<FrmMatX>(), "LB3");
        // Before a tick the clock holds 14 blanks; after one it holds 5 blanks followed by the
        // test clock's time in regional form.
        QCOMPARE(clock->text(), QString(14, u' '));
        const QString expected = QString(5, u' ') + regionalTimeText(services->clock.time.time());
        test::tickClockNow(lifecycle::loaded<FrmMatX>());
        QCOMPARE(clock->text(), expected);
    }

    void matrixMenuTable()
    {
        navigation::openMatrixMenu();
        // Each row reads menu|name|caption|shortcut, or menu|- for a separator, and a top menu
        // reads name|caption; the blanks after "Load 2x" belong to its caption.
        const QStringList expected{
            "mnuoptions|&Options",
            "&Options|mnuload2x|Load 2x  |F2",
            "&Options|-",
            "&Options|mnuload3x|Load 3x|F3",
            "&Options|-",
            "&Options|mnuprint|Print|Ctrl+P",
            "&Options|-",
            "&Options|mnuquit|Quit|Ctrl+Q",
            "mnutools|&Tools",
            "&Tools|mnusimultaneous|Display Simultaneous Equation|Ctrl+S",
        };
        QCOMPARE(test::menuTable(lifecycle::loaded<FrmMatX>()), expected);
    }

    void simultaneousMenuTable()
    {
        lifecycle::open<FrmSimul>();
        auto* menu = lifecycle::loaded<FrmSimul>();
        QCOMPARE(menu->windowTitle(), QStringLiteral("Simultaneous Equation Screen:"));
        const QStringList expected{
            "mnuexecute|&Execute",
            "&Execute|mnuloadscreen|Load Screen [2x2]|F2",
            "&Execute|-",
            "&Execute|mnuload3x3|Load Screen [3x3]|F3",
            "&Execute|-",
            "&Execute|mnuprint|Print|Ctrl+P",
            "&Execute|-",
            "&Execute|mnuquit|Quit|Ctrl+Q",
        };
        QCOMPARE(test::menuTable(menu), expected);
    }

    void loadThreeTwiceGivesOneMatrixScreen()
    {
        navigation::openMatrixMenu();
        auto* menu = lifecycle::loaded<FrmMatX>();
        test::pressShortcut(menu, QKeySequence(Qt::Key_F3));
        FrmMat3* screen = lifecycle::loaded<FrmMat3>();
        QVERIFY(screen && screen->isVisible());
        // Text typed before the second Load shows whether the screen was rebuilt: it must be the
        // same FrmMat3, still holding the text, with one such window visible and the menu still
        // shown.
        test::control<QLineEdit>(screen, "T1")->setText(QStringLiteral("typed"));
        test::menuItem(menu, QStringLiteral("mnuload3x"))->trigger();
        QCOMPARE(lifecycle::loaded<FrmMat3>(), screen);
        QCOMPARE(visibleWindowsNamed(QStringLiteral("FrmMat3")), 1);
        QCOMPARE(test::control<QLineEdit>(screen, "T1")->text(), QStringLiteral("typed"));
        QVERIFY(menu->isVisible());
    }

    void quittingTheMenuLeavesItsScreensOpen()
    {
        navigation::openMatrixMenu();
        auto* menu = lifecycle::loaded<FrmMatX>();
        test::menuItem(menu, QStringLiteral("mnuload3x"))->trigger();
        test::pressShortcut(menu, QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(lifecycle::loaded<FrmSimul>()->isVisible());
        // Ctrl+Q ends only the menu; once deletions are flushed, its screens stay visible and
        // lifecycle::loaded gives a new, hidden FrmMatX whose clock is blank again.
        test::pressShortcut(menu, QKeySequence(Qt::CTRL | Qt::Key_Q));
        test::flushDeletions();
        QVERIFY(lifecycle::loaded<FrmMat3>()->isVisible());
        QVERIFY(lifecycle::loaded<FrmSimul>()->isVisible());
        auto* fresh = lifecycle::loaded<FrmMatX>();
        QVERIFY(fresh && fresh != menu && !fresh->isVisible());
        QCOMPARE(test::control<QLabel>(fresh, "LB3")->text(), QString(14, u' '));
    }

    void loadScreenTwoByTwoOpensTheTwoEquationScreen()
    {
        lifecycle::open<FrmSimul>();
        auto* menu = lifecycle::loaded<FrmSimul>();
        test::pressShortcut(menu, QKeySequence(Qt::Key_F2));
        // The two-equation screen is looked up by its object name rather than by type.
        QWidget* twoEquations = lifecycle::loaded(QStringLiteral("FrmSim"));
        QVERIFY(twoEquations && twoEquations->isVisible());
        QVERIFY(menu->isVisible());
        // Quitting the simultaneous menu hides it but leaves the two-equation screen it opened.
        test::pressShortcut(menu, QKeySequence(Qt::CTRL | Qt::Key_Q));
        test::flushDeletions();
        QVERIFY(twoEquations->isVisible());
        QVERIFY(!lifecycle::loaded<FrmSimul>()->isVisible());
    }

    // Items for screens the program does not have, and the menus' "Print", do nothing.
    void itemsWithoutAScreenDoNothing()
    {
        navigation::openMatrixMenu();
        auto* matrixMenu = lifecycle::loaded<FrmMatX>();
        lifecycle::open<FrmSimul>();
        auto* simultaneousMenu = lifecycle::loaded<FrmSimul>();
        // Taken once both menus are open, so only the four shortcuts below could change the list.
        const QStringList before = visibleWindowNames();
        test::pressShortcut(matrixMenu, QKeySequence(Qt::Key_F2));
        test::pressShortcut(matrixMenu, QKeySequence(Qt::CTRL | Qt::Key_P));
        test::pressShortcut(simultaneousMenu, QKeySequence(Qt::Key_F3));
        test::pressShortcut(simultaneousMenu, QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(visibleWindowNames(), before);
        // Beyond the windows, neither Print may leave a print item open, queue a printer job or
        // show a message.
        QCOMPARE(test::openPrintItems(*services), 0);
        QVERIFY(services->printer.jobs.isEmpty());
        QVERIFY(services->messages.shown.isEmpty());
    }

private:
    // Owned by the test object and reset after each test.
    std::unique_ptr<test::TestServices> services;
};

// QTEST_MAIN builds the QApplication that these windows and top-level lookups need.
QTEST_MAIN(SolverMenusTest)
#include "test_solvermenus.moc"
