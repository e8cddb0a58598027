/*
 * Drives each shell window through the ways a user can close or leave it, and checks what
 * lifecycle holds afterwards. openByName maps a form name to the lifecycle::open call for its
 * window class. run turns a short command string into a click, double-click, menu trigger, close
 * or key presses. howEachCommandCloses then flushes deletions, looks the window up again by the
 * same name, and sorts the result into unloaded, fresh, hidden or shown. Other tests check that a
 * second opening returns the same top-level, non-modal instance, and that a hidden car motion
 * dialog keeps what was typed into it.
 */
#include "shell/aboutbox.h"
#include "shell/calculatorwindow.h"
#include "shell/carmotiondialog.h"
#include "shell/distancegraphwindow.h"
#include "shell/notewindows.h"
#include "shell/packagerequirements.h"
#include "shell/splashwindow.h"
#include "shell/velocitygraphwindow.h"
#include "support/testsupport.h"
#include "widgets/lifecycle.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace meshora;

namespace {

// Each form name maps to exactly one window class; an unknown name yields nullptr, so the caller's
// check that the window opened fails.
QWidget* openByName(const QString& name)
{
    if (name == QLatin1String("frmSplash"))
        return lifecycle::open<SplashWindow>();
    if (name == QLatin1String("frmAbout"))
        return lifecycle::open<AboutBox>();
    if (name == QLatin1String("FrmCalc"))
        return lifecycle::open<CalculatorWindow>();
    if (name == QLatin1String("FrmNotes"))
        return lifecycle::open<PackageRequirementsWindow>();
    if (name == QLatin1String("FRMNOTE1"))
        return lifecycle::open<OpticsNoteWindow>();
    if (name == QLatin1String("FRMNOTE2"))
        return lifecycle::open<ElectricityNoteWindow>();
    if (name == QLatin1String("FDISTGRAPH"))
        return lifecycle::open<DistanceGraphWindow>();
    if (name == QLatin1String("FVGRAPH"))
        return lifecycle::open<VelocityGraphWindow>();
    if (name == QLatin1String("FrmRepost"))
        return lifecycle::open<CarMotionDialog>();
    return nullptr;
}

// "button:X", "menu:X", "click:X", "dblclick:X", "click window", "dblclick window", "close box".
void run(QWidget* window, const QString& command)
{
    // section(':', 1) keeps everything after the first colon, so "key:Tab,Return" gives
    // "Tab,Return". The commands without a colon give an empty target, which their branches do not
    // use.
    const QString target = command.section(u':', 1);
    if (command.startsWith(QLatin1String("button:")))
        QTest::mouseClick(test::control<QPushButton>(window, target), Qt::LeftButton);
    else if (command.startsWith(QLatin1String("menu:")))
        test::menuItem(window, target)->trigger();
    else if (command.startsWith(QLatin1String("click:")))
        QTest::mouseClick(test::findControl(window, target), Qt::LeftButton);
    else if (command.startsWith(QLatin1String("dblclick:")))
        QTest::mouseDClick(test::findControl(window, target), Qt::LeftButton);
    else if (command == QLatin1String("click window"))
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(2, 2));
    else if (command == QLatin1String("dblclick window"))
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(2, 2));
    else if (command == QLatin1String("close box"))
        window->close();
    else if (command.startsWith(QLatin1String("key:"))) {
        // Each key pressed where the focus is then, once the window is active, as a keyboard user would.
        window->activateWindow();
        // Key events go to whichever child has the focus, so the window must be active before any
        // key is sent.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Keys are comma-separated names parsed by QKeySequence. Focus is read again before each
        // key because a Tab moves it, as in "Tab,Return", where Return lands on the item Tab
        // reached.
        for (const QString& key : target.split(u',')) {
            QWidget* focus = window->focusWidget();
            QVERIFY2(focus, "nothing in the window takes the focus");
            QTest::keySequence(focus, QKeySequence(key));
        }
    }
    else
        QFAIL(qPrintable(QStringLiteral("unknown command %1").arg(command)));
}

} // namespace

class ShellWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // Outcomes: "unloaded" means lifecycle holds nothing and the widget is destroyed; "fresh"
    // means a new hidden instance replaced it; "hidden" means the same instance is kept but not
    // shown; "shown" means it is still open.
    void howEachCommandCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("splash product name unloads") << "frmSplash" << "click:lblProductName" << "unloaded";
        QTest::newRow("splash language line leaves it open") << "frmSplash" << "click:lblPlatform" << "shown";
        QTest::newRow("about box OK unloads") << "frmAbout" << "button:cmdOK" << "unloaded";
        QTest::newRow("about box close box unloads") << "frmAbout" << "close box" << "unloaded";
        QTest::newRow("calculator CLOSE leaves a fresh instance") << "FrmCalc" << "button:Command5" << "fresh";
        QTest::newRow("calculator close box unloads") << "FrmCalc" << "close box" << "unloaded";
        QTest::newRow("package requirements Exit leaves a fresh instance") << "FrmNotes" << "menu:mnuexit" << "fresh";
        QTest::newRow("package requirements Print leaves it open") << "FrmNotes" << "menu:mnuprint" << "shown";
        // The optics note closes on a click anywhere, on the window or its label, while the
        // electricity note closes only on a click on its label.
        QTest::newRow("optics note click on the window") << "FRMNOTE1" << "click window" << "fresh";
        QTest::newRow("optics note double-click on the window") << "FRMNOTE1" << "dblclick window" << "fresh";
        QTest::newRow("optics note click on its note") << "FRMNOTE1" << "click:TN1" << "fresh";
        QTest::newRow("electricity note click on its note") << "FRMNOTE2" << "click:TN1" << "fresh";
        QTest::newRow("electricity note click beside its note does nothing") << "FRMNOTE2" << "click window" << "shown";
        QTest::newRow("optics note Enter") << "FRMNOTE1" << "key:Return" << "fresh";
        QTest::newRow("optics note Esc") << "FRMNOTE1" << "key:Esc" << "fresh";
        QTest::newRow("electricity note Space") << "FRMNOTE2" << "key:Space" << "fresh";
        QTest::newRow("electricity note another key does nothing") << "FRMNOTE2" << "key:A" << "shown";
        // The splash's first focus is its picture, so Return there opens the about box and the
        // splash stays. After a Tab the focus is on the product name, where Return unloads the
        // splash.
        QTest::newRow("splash Enter opens the about box and stays") << "frmSplash" << "key:Return" << "shown";
        QTest::newRow("splash Tab, then Enter on the product name unloads") << "frmSplash" << "key:Tab,Return"
                                                                            << "unloaded";
        QTest::newRow("distance graph Exit leaves a fresh instance") << "FDISTGRAPH" << "menu:mnuexit" << "fresh";
        QTest::newRow("distance graph close box unloads") << "FDISTGRAPH" << "close box" << "unloaded";
        // The two graph windows differ: Exit on the distance graph leaves a fresh instance, but
        // Exit on the velocity graph unloads it entirely.
        QTest::newRow("velocity graph Exit unloads") << "FVGRAPH" << "menu:mnuexit" << "unloaded";
        QTest::newRow("car motion FORWARD hides") << "FrmRepost" << "button:Command1" << "hidden";
        QTest::newRow("car motion BACKWARD hides") << "FrmRepost" << "button:Command2" << "hidden";
        QTest::newRow("car motion ACCEPT hides") << "FrmRepost" << "button:Command4" << "hidden";
        QTest::newRow("car motion CANCEL leaves a fresh instance") << "FrmRepost" << "button:Command3" << "fresh";
        QTest::newRow("car motion close box unloads") << "FrmRepost" << "close box" << "unloaded";
    }
    void howEachCommandCloses()
    {
        QFETCH(QString, window);
        QFETCH(QString, command);
        QFETCH(QString, outcome);
        // QPointer becomes null once the widget is deleted, which is how the unloaded case proves
        // destruction and not just removal from lifecycle.
        QPointer<QWidget> opened = openByName(window);
        QVERIFY(opened && opened->isVisible());
        // A mark of the instance's contents, to tell a kept instance from a fresh one.
        opened->setProperty("testMark", true);
        run(opened, command);
        test::flushDeletions();
        // Lookup by the same form name string used to open it.
        QWidget* now = lifecycle::loaded(window);
        if (outcome == QLatin1String("unloaded")) {
            QVERIFY(!now);
            QVERIFY(!opened);
        } else if (outcome == QLatin1String("fresh")) {
            // If the old widget was deleted, opened.data() is null, so this comparison only proves
            // now exists. The missing mark is what tells a new object at a reused address from the
            // original.
            QVERIFY(now && now != opened.data());
            QVERIFY(!now->property("testMark").toBool());
            QVERIFY(!now->isVisible());
        } else if (outcome == QLatin1String("hidden")) {
            QCOMPARE(now, opened.data());
            QVERIFY(!now->isVisible());
        } else {
            // The remaining outcome, "shown", expects the very same instance to stay visible.
            QCOMPARE(now, opened.data());
            QVERIFY(now->isVisible());
        }
    }

    void openingAgainBringsTheSameInstance_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"frmSplash", "frmAbout", "FrmCalc", "FrmNotes", "FRMNOTE1", "FRMNOTE2", "FDISTGRAPH",
                                 "FVGRAPH", "FrmRepost"})
            QTest::newRow(name) << name;
    }
    // Opening twice must return the identical pointer, and the window must be visible, not modal
    // and parentless, for every form name in the data.
    void openingAgainBringsTheSameInstance()
    {
        QFETCH(QString, window);
        QWidget* first = openByName(window);
        QCOMPARE(openByName(window), first);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QVERIFY(!first->parentWidget());
    }

    // FORWARD only hides the dialog, so reopening returns the same object. The line edit pointer
    // taken before is still valid, and its text is unchanged.
    void hiddenCarMotionDialogKeepsItsTexts()
    {
        auto* dialog = lifecycle::open<CarMotionDialog>();
        auto* forward = test::control<QLineEdit>(dialog, QStringLiteral("TFORD"));
        forward->setText(QStringLiteral("5"));
        QTest::mouseClick(test::control<QPushButton>(dialog, QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(lifecycle::open<CarMotionDialog>(), dialog);
        QCOMPARE(forward->text(), QStringLiteral("5"));
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(ShellWindowsTest)
#include "test_shellwindows.moc"
