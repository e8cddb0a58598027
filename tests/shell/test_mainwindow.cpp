/*
 * Checks the main window and the topics screen by their menu tables, by the programs they start,
 * and by messages, print jobs and program ends, which TestServices records in place of the
 * platform. Helpers read QObject::receivers to find menu items and push buttons that nothing of
 * their own is connected to. readmeNoActionTable parses a table in the README, and
 * itemsWithoutActionAreTheReadmeList maps its rows through kReadmeWindows to compare them with
 * every window the navigation list can open. Windows are opened and found through lifecycle, so
 * several tests also check when an instance is reused, unloaded, or replaced by a fresh hidden
 * one.
 */
#include "shell/aboutbox.h"
#include "shell/calculatorwindow.h"
#include "shell/carmotiondialog.h"
#include "shell/gravitywindow.h"
#include "shell/mainwindow.h"
#include "shell/navigation.h"
#include "shell/topicsscreen.h"
#include "support/testsupport.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"
#include "widgets/screenhelpers.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace meshora;
namespace {

// QObject::receivers, which QObject keeps protected, through a class that makes it public.
struct SignalReceivers : QObject {
    using QObject::receivers;
};

int triggeredReceivers(const QAction* item)
{
    // A pointer to member taken through SignalReceivers reaches the protected receivers() on any
    // QAction; SIGNAL supplies the signature string that receivers() takes.
    return (item->*(&SignalReceivers::receivers))(SIGNAL(triggered(bool)));
}

// The captions of the items under a menu bar that nothing but their menu listens to: an item
// added to the same menu with no action of its own gives the count of the menu's own connections.
QStringList itemsWithoutAction(QWidget* menu)
{
    // The result is flat: captions from submenus are appended without their menu path, in the
    // order the menus hold them.
    QStringList items;
    // The probe action is a stack local. It is added only long enough to count the connections the
    // menu itself makes to its items, then removed so it is neither walked below nor left in the
    // menu after it goes out of scope.
    QAction plain;
    menu->addAction(&plain);
    // An item whose receiver count is no higher than the probe's has nothing connected but the
    // menu; for example, with menuOwn at 1, an item with 1 receiver is listed and one with 2 is
    // not.
    const int menuOwn = triggeredReceivers(&plain);
    menu->removeAction(&plain);
    for (QAction* item : menu->actions()) {
        if (item->isSeparator())
            continue;
        // A submenu item is searched for its own items instead of being judged itself, since
        // opening a submenu is not an action.
        if (item->menu())
            items += itemsWithoutAction(item->menu());
        else if (triggeredReceivers(item) <= menuOwn)
            items << commandCaption(item);
    }
    return items;
}

int clickedReceivers(const QAbstractButton* button)
{
    const auto receivers = &SignalReceivers::receivers;
    // The four click-related signals are summed, so a button connected through any one of them
    // counts as acting.
    return (button->*receivers)(SIGNAL(clicked(bool))) + (button->*receivers)(SIGNAL(clicked()))
           + (button->*receivers)(SIGNAL(pressed())) + (button->*receivers)(SIGNAL(released()));
}

// The captions, without their access-key marks, of the window's push buttons that nothing
// listens to: a click on one does nothing. A button that stays pressed (a page tab) acts by its
// state, not by a click.
QStringList buttonsWithoutAction(QWidget* window)
{
    QStringList buttons;
    // findChildren searches the whole widget tree, so buttons inside panels are included as well.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // Checkable buttons are skipped even when nothing is connected to them, because they act
        // through their checked state.
        if (!button->isCheckable() && clickedReceivers(button) == 0)
            buttons << button->text().remove(u'&').trimmed();
    }
    return buttons;
}

// The README's words for the windows with menus or buttons, and the windows each stands for.
const QMap<QString, QStringList> kReadmeWindows{
    {"main window", {"ZYNMDI"}},
    {"topics screen", {"FRMTOPICS"}},
    {"circuit screen 1", {"Frm3CircuitA"}},
    {"circuit screens 2 and 3", {"Frm3CircuitA1", "Frm3CircuitA2"}},
    {"circuit screens 4 to 7", {"Frm3CircuitA3", "Frm3CircuitA4", "Frm3CircuitA5", "Frm3CircuitA6"}},
    {"matrix menu", {"FrmMatX"}},
    {"simultaneous-equation menu", {"FrmSimul"}},
    {"3x3 matrix screen", {"FrmMat3"}},
    {"two-equation screen", {"FrmSim"}},
    {"trigonometric screen", {"FrmSinO5"}},
    {"designer", {"FrmCirSetups"}},
    {"distance graph", {"FDISTGRAPH"}},
    {"velocity graph", {"FVGRAPH"}},
    {"calculator", {"FrmCalc"}},
};

// The README's table of items with no action: "| window | caption, ... | caption, ... |" rows
// after its heading row "| window | menu items with no action | buttons with no action |". Each
// caption is given as "menu: caption" or "button: caption".
QMap<QString, QStringList> readmeNoActionTable()
{
    // MESHORA_README is a path macro the test build must define.
    QFile readme(QStringLiteral(MESHORA_README));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QStringList> rows;
    bool inTable = false;
    for (const QString& line : QString::fromUtf8(readme.readAll()).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed == QLatin1String("| window | menu items with no action | buttons with no action |")) {
            inTable = true;
            continue;
        }
        // Lines before the heading row are skipped, and so is the | --- separator row under it.
        if (!inTable || trimmed.startsWith(QLatin1String("| ---")))
            continue;
        // The first line that is not a table row ends the table, so only the rows directly under
        // the heading are read.
        if (!trimmed.startsWith(u'|'))
            break;
        // Splitting "| w | a, b | c |" on '|' gives five cells: an empty cell 0, the window in
        // cell 1, menu captions in cell 2, button captions in cell 3 and an empty last cell. Fewer
        // than four cells ends the table.
        const QStringList cells = trimmed.split(u'|');
        if (cells.size() < 4)
            break;
        QStringList captions;
        for (const auto& [cell, kind] : {std::pair{2, "menu: "}, std::pair{3, "button: "}}) {
            // SkipEmptyParts drops the empty text between doubled commas, and the trimmed check
            // drops pieces made only of blanks, so a blank cell gives no captions.
            for (const QString& caption : cells[cell].split(u',', Qt::SkipEmptyParts)) {
                if (!caption.trimmed().isEmpty())
                    captions << QLatin1String(kind) + caption.trimmed();
            }
        }
        // A window named on two rows keeps only the later row's captions.
        rows[cells[1].trimmed()] = captions;
    }
    return rows;
}

} // namespace

// Each private slot is one Qt Test function; a slot whose name ends in _data supplies the rows for
// the slot of the same name.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Fresh services for every test function reset the launcher's result and records, shown
    // messages, print jobs and the programEnds count.
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // An empty last field means the item has no shortcut, and a trailing |off marks a disabled
    // item; Package Requirements is the only one.
    void menusMatchTheTable()
    {
        auto* window = lifecycle::open<MainWindow>();
        const QStringList expected = {
            "mnufile|&File",
            "&File|MNUPROGRAMS|Programs|",
            "&File>Programs|mnuadvance|Advance Screen (Syntax Inputation Only)|",
            "&File>Programs|-",
            "&File>Programs|mnucalculator|Calculator|",
            "&File>Programs|-",
            "&File>Programs|mnuwordpad|Paint|",
            "&File>Programs|-",
            "&File>Programs|mnunotepad|Wordpad|",
            "&File>Programs|-",
            "&File>Programs|mnuexplorer|Windows Explorer|",
            "&File|-",
            "&File|mnudetails|Program Details \\ Explanations|",
            "&File>Program Details \\ Explanations|mnucdplayer|Plane Motion|F1",
            "&File>Program Details \\ Explanations|-",
            "&File>Program Details \\ Explanations|mnucarmotion|Car Motion|F2",
            "&File>Program Details \\ Explanations|-",
            "&File>Program Details \\ Explanations|mnucollisiondetails|Collision Details|F3",
            "&File|-",
            "&File|mnupracticals|Practice Practicals|F12",
            "&File|-",
            "&File|mnusystem|Systems Of Solution [Matrix]|Ctrl+X",
            "&File|-",
            "&File|mnuquit|Quit|Ctrl+Q",
            "mnuexecute|&Execution",
            "&Execution|mnuloadscreen|Load Programs [Topics]|Ctrl+K",
            "&Execution|-",
            "&Execution|MnuCircuitDesigns|Circuit Designs|Ctrl+L",
            "mnuhelp|&Help",
            "&Help|mnutopics|Topics|Ctrl+T",
            "&Help|-",
            "&Help|mnucontents|Contents|Ctrl+F1",
            "&Help|-",
            "&Help|mnuaboutus|About Us|F11",
            "&Help|-",
            "&Help|mnuindex|Index|Ctrl+I",
            "&Help|-",
            "&Help|mnusearch|Search|Ctrl+F11",
            "&Help|-",
            "&Help|mnupackagerequire|Package Requirements / Abilities|Ctrl+F12|off",
        };
        QCOMPARE(test::menuTable(window), expected);
        QCOMPARE(window->windowTitle(), QStringLiteral("Circuit Analysis:"));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
    }

    // Restored, the window takes its design size; the top panel is cut to fit, not the window grown.
    void restoredSizeIsTheDesignSize()
    {
        auto* window = lifecycle::open<MainWindow>();
        window->setWindowState(Qt::WindowNoState);
        window->resize(twips(10830), twips(6180));
        QApplication::processEvents();
        QCOMPARE(window->size(), QSize(twips(10830), twips(6180)));
        QWidget* panel = test::control<QWidget>(window, QStringLiteral("Picture1"));
        QVERIFY(panel);
        QCOMPARE(panel->y(), 0);
        QCOMPARE(panel->width(), window->centralWidget()->width());
        QCOMPARE(panel->height(), window->centralWidget()->height());

        // Asking for 400 more than the panel's design height shows that the panel stops at
        // twips(12040) instead of following the central widget.
        window->resize(twips(10830), twips(12040) + 400);
        QApplication::processEvents();
        QCOMPARE(panel->height(), twips(12040));
    }

    void topicsMenuMatchesTheTable()
    {
        auto* topics = lifecycle::open<TopicsScreen>();
        const QStringList expected = {
            "mnutopics|&Topics",
            "&Topics|mnumagnetism|Magnetism-Transformer|Ctrl+M",
            "&Topics|-",
            "&Topics|mnuelectricity|Electricity [Circuit Board Analysis]|Ctrl+E",
            "&Topics|-",
            "&Topics|mnuperiodictables|Periodic Tables|Ctrl+T",
            "&Topics|-",
            "&Topics|mnuquit|Quit|",
            "mnuview|&View",
            "&View|mnukineexp|Kinematic Experiments|F1",
        };
        QCOMPARE(test::menuTable(topics), expected);
        QCOMPARE(topics->windowTitle(),
                 QStringLiteral("AVAILABLE MENUS [ ELECTRO - MAGNETIC --> (ELECTROMAGNETISM) ] :"));
    }

    void launchItemsStartTheirPrograms_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("calculator") << "mnucalculator" << "CALC.EXE";
        QTest::newRow("the item named wordpad starts Paint") << "mnuwordpad" << "MSPAINT.EXE";
        QTest::newRow("the item named notepad starts WordPad")
            << "mnunotepad" << "C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe";
        QTest::newRow("explorer") << "mnuexplorer" << "EXPLORER.EXE";
    }
    void launchItemsStartTheirPrograms()
    {
        QFETCH(QString, item);
        QFETCH(QString, commandLine);
        auto* window = lifecycle::open<MainWindow>();
        test::menuItem(window, item)->trigger();
        // Exactly one command line must be started, shown minimised with focus, with no message to
        // the user.
        QCOMPARE(services->launcher.started, QStringList{commandLine});
        QCOMPARE(services->launcher.styles.first(), platform::WindowStyle::MinimisedWithFocus);
        QVERIFY(services->messages.shown.isEmpty());
    }

    void aProgramThatWillNotStartIsToldToTheUser()
    {
        // A false launcher result makes the start fail, which must produce exactly one message.
        services->launcher.result = false;
        auto* window = lifecycle::open<MainWindow>();
        test::menuItem(window, QStringLiteral("mnuwordpad"))->trigger();
        QCOMPARE(services->messages.shown.size(), 1);
    }

    void topicsOpensOnceAndReopensAfterQuit()
    {
        auto* window = lifecycle::open<MainWindow>();
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_K));
        auto* topics = lifecycle::loaded<TopicsScreen>();
        QVERIFY(topics && topics->isVisible());
        // The menu item and Ctrl+K must reach the same instance; triggering again reuses the
        // loaded topics screen instead of making a second one.
        test::menuItem(window, QStringLiteral("mnuloadscreen"))->trigger();
        QCOMPARE(lifecycle::loaded<TopicsScreen>(), topics);

        // Quit unloads the screen; once deletions are flushed, lookup returns a new hidden
        // instance, which Load Programs then shows.
        test::menuItem(topics, QStringLiteral("mnuquit"))->trigger();
        test::flushDeletions();
        auto* fresh = lifecycle::loaded<TopicsScreen>();
        QVERIFY(fresh && fresh != topics && !fresh->isVisible());
        test::menuItem(window, QStringLiteral("mnuloadscreen"))->trigger();
        QCOMPARE(lifecycle::loaded<TopicsScreen>(), fresh);
        QVERIFY(fresh->isVisible());

        fresh->close(); // the close box ends it unloaded
        test::flushDeletions();
        // Unlike Quit, the close box leaves no instance behind, so the lookup by name finds
        // nothing.
        QVERIFY(!lifecycle::loaded(QStringLiteral("FRMTOPICS")));
    }

    void gravityQuestionIsLoadedAndNeverShown()
    {
        auto* window = lifecycle::open<MainWindow>();
        // Opening the main window loads the gravity question without showing it.
        auto* question = lifecycle::loaded<GravityWindow>();
        QVERIFY(question);
        QVERIFY(!question->isVisible());
        // Coming back to the main window replaces it by a fresh hidden instance.
        QEvent activate(QEvent::WindowActivate);
        // sendEvent delivers the activation at once, so only the deferred deletion of the old
        // instance needs flushing afterwards.
        QApplication::sendEvent(window, &activate);
        test::flushDeletions();
        auto* fresh = lifecycle::loaded<GravityWindow>();
        QVERIFY(fresh && fresh != question && !fresh->isVisible());
        // A click on the question closes it to a fresh hidden instance.
        QTest::mouseClick(test::control<QLabel>(fresh, QStringLiteral("Label1")), Qt::LeftButton);
        test::flushDeletions();
        QVERIFY(lifecycle::loaded<GravityWindow>() && !lifecycle::loaded<GravityWindow>()->isVisible());
    }

    void itemsWithoutActionDoNothing_data()
    {
        QTest::addColumn<bool>("onTopics");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("keys");
        const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };
        QTest::newRow("main window Advance Screen") << false << "mnuadvance" << QKeySequence();
        QTest::newRow("main window F1 Plane Motion") << false << "mnucdplayer" << QKeySequence(Qt::Key_F1);
        QTest::newRow("main window F2 Car Motion") << false << "mnucarmotion" << QKeySequence(Qt::Key_F2);
        QTest::newRow("main window F3 Collision Details") << false << "mnucollisiondetails" << QKeySequence(Qt::Key_F3);
        QTest::newRow("main window F12 Practice Practicals") << false << "mnupracticals" << QKeySequence(Qt::Key_F12);
        QTest::newRow("main window Ctrl+T Topics") << false << "mnutopics" << ctrl(Qt::Key_T);
        QTest::newRow("main window Ctrl+F1 Contents") << false << "mnucontents" << ctrl(Qt::Key_F1);
        QTest::newRow("main window Ctrl+I Index") << false << "mnuindex" << ctrl(Qt::Key_I);
        QTest::newRow("main window Ctrl+F11 Search") << false << "mnusearch" << ctrl(Qt::Key_F11);
        QTest::newRow("topics Ctrl+M Magnetism-Transformer") << true << "mnumagnetism" << ctrl(Qt::Key_M);
        QTest::newRow("topics Ctrl+T Periodic Tables") << true << "mnuperiodictables" << ctrl(Qt::Key_T);
        QTest::newRow("topics F1 Kinematic Experiments") << true << "mnukineexp" << QKeySequence(Qt::Key_F1);
    }
    // Chosen from the menu or by its key, an item without action opens, starts, prints and says nothing.
    void itemsWithoutActionDoNothing()
    {
        QFETCH(bool, onTopics);
        QFETCH(QString, item);
        QFETCH(QKeySequence, keys);
        QWidget* window = lifecycle::open<MainWindow>();
        // The main window is always opened first; topics rows then act on the topics screen
        // instead.
        if (onTopics)
            window = lifecycle::open<TopicsScreen>();
        // Object names are sorted, so the order of topLevelWidgets has no effect on the
        // comparison.
        const auto shownWindows = [] {
            QStringList names;
            for (QWidget* each : QApplication::topLevelWidgets()) {
                if (each->isVisible())
                    names << each->objectName();
            }
            names.sort();
            return names;
        };
        const QStringList before = shownWindows();
        QAction* action = test::menuItem(window, item);
        QVERIFY(action && action->isEnabled());
        action->trigger();
        // Rows without a key are checked through the menu alone. For the others, the item's
        // shortcut must equal the given keys, so that the key press reaches this very item.
        if (!keys.isEmpty()) {
            QCOMPARE(action->shortcut(), keys);
            test::pressShortcut(window, keys);
        }
        test::flushDeletions();
        QCOMPARE(shownWindows(), before);
        QVERIFY(window->isVisible());
        QVERIFY(services->launcher.started.isEmpty());
        QVERIFY(services->messages.shown.isEmpty());
        QCOMPARE(test::openPrintItems(*services), 0);
        QCOMPARE(services->programEnds, 0);
    }

    // Every window's menus and buttons are walked: the items that run nothing when chosen are
    // exactly those the README lists, window by window, in its table of items with no action.
    void itemsWithoutActionAreTheReadmeList()
    {
        lifecycle::open<MainWindow>();
        // Every window in the navigation list is opened so that its menus and buttons exist to be
        // walked.
        for (const navigation::OpenableWindow& row : navigation::openableWindows())
            row.open();
        QMap<QString, QStringList> found; // window name -> captions of its items with no action
        int windowsWithMenus = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // A window with more than one menu bar counts once per bar and gathers every bar's
            // items into one row.
            for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
                ++windowsWithMenus;
                // Every window with menus has its row, whether or not its items all act.
                QStringList& own = found[window->objectName()];
                for (const QString& item : itemsWithoutAction(bar))
                    own << QStringLiteral("menu: ") + item;
            }
            // Buttons create a row only when at least one has no action, so a window with neither
            // menus nor such buttons has no row at all.
            for (const QString& button : buttonsWithoutAction(window))
                found[window->objectName()] << QStringLiteral("button: ") + button;
        }
        // Fewer than 17 menu bars would mean some windows never opened, and the comparison below
        // would check too little.
        QVERIFY(windowsWithMenus >= 17);

        QMap<QString, QStringList> listed;
        const QMap<QString, QStringList> rows = readmeNoActionTable();
        QVERIFY(!rows.isEmpty());
        for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
            // One README phrase can stand for several windows; each of them receives that row's
            // captions.
            const QStringList windows = kReadmeWindows.value(row.key());
            QVERIFY2(!windows.isEmpty(), qPrintable(QStringLiteral("README names an unknown window: ") + row.key()));
            for (const QString& window : windows)
                listed[window] += row.value();
        }
        QStringList differences;
        for (auto window = found.cbegin(); window != found.cend(); ++window) {
            // Both lists are sorted, so only their contents count, including repeated captions.
            QStringList inCode = window.value(), inReadme = listed.value(window.key());
            inCode.sort();
            inReadme.sort();
            if (inCode != inReadme) {
                differences << QStringLiteral("%1: the window has [%2], the README lists [%3]")
                                   .arg(window.key(), inCode.join(u'|'), inReadme.join(u'|'));
            }
        }
        // The opposite direction: a README window with no row found here is also reported as a
        // difference.
        for (const QString& window : listed.keys()) {
            if (!found.contains(window))
                differences << QStringLiteral("README lists a window with no menus or buttons: ") + window;
        }
        // Every difference is logged before the single check, so one run reports them all.
        for (const QString& difference : differences)
            qWarning("%s", qPrintable(difference));
        QVERIFY2(differences.isEmpty(), "the README's table of items with no action differs from the windows");
    }

    void disabledPackageItemDoesNothing()
    {
        auto* window = lifecycle::open<MainWindow>();
        // Ctrl+F12 belongs to the disabled Package Requirements item, so the key must not load
        // FrmNotes.
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_F12));
        QVERIFY(!lifecycle::loaded(QStringLiteral("FrmNotes")));
    }

    void quitAndCloseBoxEndTheProgram()
    {
        auto* window = lifecycle::open<MainWindow>();
        test::menuItem(window, QStringLiteral("mnuquit"))->trigger();
        QCOMPARE(services->programEnds, 1);
        // The main window is opened again after Quit, so the close box is checked on its own; the
        // count reaches 2.
        window = lifecycle::open<MainWindow>();
        window->close();
        QCOMPARE(services->programEnds, 2);
    }

    // The main window's keys belong to it alone: Ctrl+Q in another window does not end the program.
    void mainWindowKeysDoNotReachOtherWindows()
    {
        auto* window = lifecycle::open<MainWindow>();
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_K));
        auto* topics = lifecycle::loaded<TopicsScreen>();
        QVERIFY(topics);
        test::pressShortcut(topics, QKeySequence(Qt::CTRL | Qt::Key_Q));
        // Ctrl+X opens the matrix menu from the main window, so FrmMatX staying unloaded shows
        // that the key did not reach the main window's item.
        test::pressShortcut(topics, QKeySequence(Qt::CTRL | Qt::Key_X));
        QCOMPARE(services->programEnds, 0);
        QVERIFY(!lifecycle::loaded(QStringLiteral("FrmMatX")));
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(services->programEnds, 1);
    }

    void quitPrintsAJobThatIsStillOpen()
    {
        auto* window = lifecycle::open<MainWindow>();
        printTextBox(QStringLiteral("left open"));
        test::menuItem(window, QStringLiteral("mnuquit"))->trigger();
        QCOMPARE(services->printer.jobs.size(), 1);
        // The open job is printed as one item holding the text followed by \r\n.
        QCOMPARE(services->printer.jobs.first().first().text, QStringLiteral("left open\r\n"));
    }

    // Quit closes every window together, also those whose Esc does nothing (the calculator, the
    // car-motion dialog): none is left on the screen while a job left open is printed.
    void quitClosesEveryWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("calculator") << QStringLiteral("FrmCalc");
        QTest::newRow("car-motion dialog") << QStringLiteral("FrmRepost");
        QTest::newRow("about box") << QStringLiteral("frmAbout");
    }
    void quitClosesEveryWindow()
    {
        QFETCH(QString, name);
        auto* window = lifecycle::open<MainWindow>();
        // Maps each row's object name to a function that opens that window.
        const QHash<QString, std::function<QWidget*()>> openers{
            {QStringLiteral("FrmCalc"), [] { return lifecycle::open<CalculatorWindow>(); }},
            {QStringLiteral("FrmRepost"), [] { return lifecycle::open<CarMotionDialog>(); }},
            {QStringLiteral("frmAbout"), [] { return lifecycle::open<AboutBox>(); }},
        };
        QWidget* other = openers.value(name)();
        QVERIFY(other->isVisible());
        // Starting from true means that if the printer never calls onPrint, the check below fails
        // instead of passing.
        bool shownWhilePrinting = true;
        // Runs during the print itself and records whether either window was still shown at that
        // moment.
        services->printer.onPrint = [&] { shownWhilePrinting = other->isVisible() || window->isVisible(); };
        printTextBox(QStringLiteral("left open"));
        test::menuItem(window, QStringLiteral("mnuquit"))->trigger();
        QCOMPARE(services->programEnds, 1);
        QCOMPARE(services->printer.jobs.size(), 1);
        QVERIFY(!shownWhilePrinting);
        QVERIFY(!other->isVisible());
    }

    void circuitDesignsOpensTheDesignerOnce()
    {
        auto* window = lifecycle::open<MainWindow>();
        // Ctrl+L shows the designer, and the Circuit Designs item afterwards must find that same
        // instance rather than a new one.
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_L));
        QWidget* designer = lifecycle::loaded(QStringLiteral("FrmCirSetups"));
        QVERIFY(designer && designer->isVisible());
        QCOMPARE(designer->windowTitle(), QStringLiteral("Circuits And Body Designs:"));
        test::menuItem(window, QStringLiteral("MnuCircuitDesigns"))->trigger();
        QCOMPARE(lifecycle::loaded(QStringLiteral("FrmCirSetups")), designer);
    }

private:
    // Recreated by init and destroyed by cleanup around each test function.
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
