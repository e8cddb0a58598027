/*
 * Exercises the distance and velocity graph windows and the car-motion dialog only through what a
 * user can do: menu items, shortcuts, typed text and clicks, followed by reads of the resulting
 * widgets and shared records. Windows are opened with lifecycle::open and found again with
 * lifecycle::loaded, so several tests check which instance that lookup returns after a window is
 * exited, cancelled or multiplied. Each test gets fresh TestServices in init, and cleanup drops
 * them and resets the shared repostmode() record, so steps stored by one test never reach the
 * next. The car-motion tests seed the forward and backward steps with 11 and 12 so that an
 * untouched step can be told apart from a stored one.
 */
#include "records/records.h"
#include "shell/carmotiondialog.h"
#include "shell/distancegraphwindow.h"
#include "shell/graphchart.h"
#include "shell/velocitygraphwindow.h"
#include "support/testsupport.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"
#include "widgets/screenhelpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace meshora;

namespace {

// Collects every visible top-level VelocityGraphWindow, including the extra Optional Graph windows
// that lifecycle::loaded never returns; hidden windows are skipped, so a window that has been
// exited drops out of the count.
QList<VelocityGraphWindow*> visibleVelocityGraphs()
{
    QList<VelocityGraphWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* graph = qobject_cast<VelocityGraphWindow*>(widget); graph && graph->isVisible())
            windows << graph;
    }
    return windows;
}

// Returns the points of the first series on the window's MSChart1 chart. The chart must hold at
// least one series and that series must be a QLineSeries, because first() and the static_cast are
// used as they are.
QList<QPointF> chartPoints(QWidget* window)
{
    auto* chart = test::control<GraphChart>(window, QStringLiteral("MSChart1"));
    return static_cast<QLineSeries*>(chart->chart()->series().first())->points();
}

} // namespace

// Each private slot is one Qt Test function; a slot whose name ends in _data supplies the rows for
// the slot of the same name without that suffix.
class GraphsTest : public QObject {
    Q_OBJECT

private slots:
    // New services for every test function, so print jobs and print items recorded by an earlier
    // test are never seen here.
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup()
    {
        services.reset();
        repostmode() = {}; // back to zero, as at the start of the program
    }

    // A menuTable entry reads parent|name|caption|shortcut, a top-level menu reads name|caption,
    // and a separator reads parent|-.
    void distanceGraphMenus()
    {
        auto* window = lifecycle::open<DistanceGraphWindow>();
        const QStringList expected = {
            "mnuoption|&Option",
            "&Option|mnuopen|Open Files / Points|Ctrl+O",
            "&Option|-",
            "&Option|mnusavegraph|Save Points / Graph|Ctrl+S",
            "&Option|-",
            "&Option|mnuvalues|Set / Get Values|F1",
            "&Option|-",
            "&Option|graphsettings|Graph Settings / Options|F2",
            "&Option|-",
            "&Option|mnuplotpoints|Plot Points|F3",
            "&Option|-",
            "&Option|mnuploygraph|Print Graph|Ctrl+P",
            "&Option|-",
            "&Option|mnurefresh|Refresh|Ctrl+R",
            "&Option|-",
            "&Option|mnuexit|Exit|Ctrl+E",
            "mnuview|&View",
            "&View|mnuvelocity|Velocity Graph|Ctrl+V",
            "&View|-",
            "&View|mnuacceleration|Acceleration Graph|Ctrl+A",
        };
        QCOMPARE(test::menuTable(window), expected);
        QCOMPARE(window->windowTitle(), QStringLiteral("Distance Graph:"));
        QCOMPARE(window->size(), QSize(twips(14940), twips(10425)));
        // Equal minimum and maximum sizes pin the distance graph to its design size; the velocity
        // graph below keeps a range it can be resized within.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(255, 0, 255));
        QCOMPARE(test::control<GraphChart>(window, "MSChart1")->geometry(), twipsRect(360, 360, 14055, 9495));
        // The design data gives 11 points, the last at x 10 and y 100.
        QCOMPARE(chartPoints(window).size(), 11);
        QCOMPARE(chartPoints(window).last(), QPointF(10, 100));
    }

    void velocityGraphMenus()
    {
        auto* window = lifecycle::open<VelocityGraphWindow>();
        const QStringList expected = {
            "mnuoption|&Option",
            "&Option|mnuopen|Open Files / Points|Ctrl+O",
            "&Option|-",
            "&Option|mnusave|Save Points / Graphs|Ctrl+S",
            "&Option|-",
            "&Option|mnuvalues|Set / Get values|F1",
            "&Option|-",
            "&Option|mnuplot|Graph Settings / Options|F2",
            "&Option|-",
            "&Option|mnuplotpoints|Plot Points|F3",
            "&Option|-",
            "&Option|mnurefresh|Refresh|Ctrl+R",
            "&Option|-",
            "&Option|mnuprint|Print Graph|Ctrl+P",
            "&Option|-",
            "&Option|mnuexit|Exit|Ctrl+E",
            "mnuview|View",
            "View|mnudistance|Distance Graph|Ctrl+D",
            "View|-",
            "View|mnuacceleration|Acceleration Graph|Ctrl+A",
            "View|-",
            "View|mnuoptionalgraph|Optional Graph|F12",
        };
        QCOMPARE(test::menuTable(window), expected);
        QCOMPARE(window->windowTitle(), QStringLiteral("Velocity Graph:"));
        QCOMPARE(window->size(), QSize(twips(14865), twips(9525)));
        // Unlike the distance graph, the velocity graph can be resized.
        QVERIFY(window->minimumSize() != window->maximumSize());
        QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(255, 128, 0));
        QCOMPARE(test::control<GraphChart>(window, "MSChart1")->geometry(), twipsRect(360, 480, 14055, 8775));
        QCOMPARE(chartPoints(window).last(), QPointF(10, 20));
    }

    // Ctrl+V on the distance graph shows the default velocity window, and that window's Distance
    // Graph item returns to the same distance instance rather than loading a new one.
    void graphsOpenEachOther()
    {
        auto* distance = lifecycle::open<DistanceGraphWindow>();
        test::pressShortcut(distance, QKeySequence(Qt::CTRL | Qt::Key_V));
        auto* velocity = lifecycle::loaded<VelocityGraphWindow>();
        QVERIFY(velocity && velocity->isVisible());
        test::menuItem(velocity, QStringLiteral("mnudistance"))->trigger();
        QCOMPARE(lifecycle::loaded<DistanceGraphWindow>(), distance);
    }

    // Lists, for each graph window, the items that must leave the screen and the printer
    // unchanged; Exit, the cross-window items and Optional Graph are left out because they do act.
    void commandsWithNoActionOpenNothing_data()
    {
        QTest::addColumn<bool>("fromDistance");
        QTest::addColumn<QString>("item");
        for (const char* item : {"mnuopen", "mnusavegraph", "mnuvalues", "graphsettings", "mnuplotpoints",
                                 "mnuploygraph", "mnurefresh", "mnuacceleration"})
            QTest::addRow("distance graph %s", item) << true << item;
        for (const char* item : {"mnuopen", "mnusave", "mnuvalues", "mnuplot", "mnuplotpoints", "mnurefresh",
                                 "mnuprint", "mnuacceleration"})
            QTest::addRow("velocity graph %s", item) << false << item;
    }
    void commandsWithNoActionOpenNothing()
    {
        QFETCH(bool, fromDistance);
        QFETCH(QString, item);
        QWidget* window = fromDistance ? static_cast<QWidget*>(lifecycle::open<DistanceGraphWindow>())
                                       : lifecycle::open<VelocityGraphWindow>();
        const auto before = QApplication::topLevelWidgets().size();
        test::menuItem(window, item)->trigger();
        // Deferred deletions are run before counting, so an item that closed a window would lower
        // the count and fail the comparison.
        test::flushDeletions();
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
        QVERIFY(window->isVisible());
        QVERIFY(services->printer.jobs.isEmpty());
        QCOMPARE(test::openPrintItems(*services), 0);
    }

    // Three F12 presses from the default window give four visible velocity windows, while
    // lifecycle::loaded still returns the first one.
    void optionalGraphAddsAWindowEachTime()
    {
        auto* first = lifecycle::open<VelocityGraphWindow>();
        for (int i = 0; i < 3; ++i)
            test::pressShortcut(first, QKeySequence(Qt::Key_F12));
        const auto windows = visibleVelocityGraphs();
        QCOMPARE(windows.size(), 4);
        QCOMPARE(lifecycle::loaded<VelocityGraphWindow>(), first);

        // An extra window's own Optional Graph and Exit act on extras only.
        VelocityGraphWindow* extra = windows.first() == first ? windows.last() : windows.first();
        test::menuItem(extra, QStringLiteral("mnuoptionalgraph"))->trigger();
        QCOMPARE(visibleVelocityGraphs().size(), 5);
        // The QPointer becomes null once the window is deleted, which shows that Exit on an extra
        // destroys it rather than hiding it.
        QPointer<VelocityGraphWindow> closing = extra;
        test::menuItem(extra, QStringLiteral("mnuexit"))->trigger();
        test::flushDeletions();
        QVERIFY(!closing);
        QCOMPARE(visibleVelocityGraphs().size(), 4);
        QCOMPARE(lifecycle::loaded<VelocityGraphWindow>(), first);

        // The distance graph's Velocity Graph always shows the default window.
        auto* distance = lifecycle::open<DistanceGraphWindow>();
        // Exiting the default unloads FVGRAPH while the three extras stay visible. Velocity Graph
        // from the distance window then loads a new default, giving 3 + 1 = 4 visible windows
        // again.
        test::menuItem(first, QStringLiteral("mnuexit"))->trigger();
        test::flushDeletions();
        QVERIFY(!lifecycle::loaded(QStringLiteral("FVGRAPH")));
        test::menuItem(distance, QStringLiteral("mnuvelocity"))->trigger();
        QVERIFY(lifecycle::loaded<VelocityGraphWindow>());
        QCOMPARE(visibleVelocityGraphs().size(), 4);
    }

    void carMotionDialogLayout()
    {
        auto* dialog = lifecycle::open<CarMotionDialog>();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Slow Motion Of The Car For Front And Back"));
        QCOMPARE(dialog->size(), QSize(twips(5640), twips(2505)));
        QCOMPARE(dialog->palette().color(QPalette::Window), QColor(0, 255, 0));
        QCOMPARE(box(dialog, "TFORD")->text(), QStringLiteral("2"));
        QCOMPARE(box(dialog, "TBACK")->text(), QStringLiteral("3"));
        QCOMPARE(test::control<QLabel>(dialog, "Label1")->text(), QStringLiteral("&For&Ward Movement:"));
        QCOMPARE(test::control<QLabel>(dialog, "Label2")->text(), QStringLiteral("Bac&Kward Movement:"));
        QCOMPARE(test::control<QLabel>(dialog, "Label3")->text(),
                 QStringLiteral("ENTER A VALUE BETWEEN 1 AND 7 INTO EITHER BOX AND SELECT THE CORRESPONDING BUTTON "
                                "IN FRONT                                  OF EACH BOX."));
        QVERIFY(test::control<QLabel>(dialog, "Label3")->font().italic());
        // Being the default button, Command4 is what Return in either box triggers, as
        // acceptStoresBothSteps relies on.
        QVERIFY(button(dialog, "Command4")->isDefault());
        QCOMPARE(button(dialog, "Command1")->text(), QStringLiteral("&FORWARD"));
        QCOMPARE(button(dialog, "Command2")->text(), QStringLiteral("&BACKWARD"));
        QCOMPARE(button(dialog, "Command4")->text(), QStringLiteral("&ACCEPT"));
        QCOMPARE(button(dialog, "Command3")->text(), QStringLiteral("&CANCEL"));
        QCOMPARE(box(dialog, "TFORD")->geometry(), twipsRect(2640, 240, 975, 375));
        // Measured with TextShowMnemonic, the & marks take no width, so this checks that the bold
        // caption as drawn fits inside its label.
        for (const char* name : {"Label1", "Label2"}) {
            auto* caption = test::control<QLabel>(dialog, QLatin1String(name));
            QVERIFY2(QFontMetrics(caption->font()).size(Qt::TextShowMnemonic, caption->text()).width()
                         <= caption->contentsRect().width(),
                     name);
            QVERIFY(caption->font().bold());
        }
        QCOMPARE(test::control<QLabel>(dialog, "Label2")->geometry(), twipsRect(120, 1440, 2415, 375));
    }

    // Each row gives the button clicked, the text typed into that button's box, whether a step is
    // stored, and the step expected. Halves round to even and the result must fit -32768 to 32767,
    // so 32767.4 stores 32767, 32767.5 rounds to 32768 and is refused, and -32768.5 rounds to the
    // even -32768 and is kept.
    void stepsAreRoundedToSixteenBits_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("step");
        QTest::newRow("2.5 rounds to the even 2") << "Command1" << "2.5" << true << 2;
        QTest::newRow("3.5 rounds to the even 4") << "Command1" << "3.5" << true << 4;
        QTest::newRow("9 is kept: no range 1 to 7") << "Command1" << "9" << true << 9;
        QTest::newRow("-0.5 rounds to 0") << "Command1" << "-0.5" << true << 0;
        QTest::newRow("-2.5 rounds to -2") << "Command2" << "-2.5" << true << -2;
        QTest::newRow("blanks around are ignored") << "Command2" << " 7 " << true << 7;
        QTest::newRow("thousands separator") << "Command2" << "1,000" << true << 1000;
        QTest::newRow("32767.4 is the largest") << "Command1" << "32767.4" << true << 32767;
        QTest::newRow("-32768.5 rounds to the smallest") << "Command2" << "-32768.5" << true << -32768;
        QTest::newRow("32767.5 overflows") << "Command1" << "32767.5" << false << 0;
        QTest::newRow("40000 overflows") << "Command1" << "40000" << false << 0;
        QTest::newRow("-32769 overflows") << "Command2" << "-32769" << false << 0;
        QTest::newRow("empty text") << "Command2" << "" << false << 0;
        QTest::newRow("not a number") << "Command1" << "fast" << false << 0;
        QTest::newRow("number with letters") << "Command2" << "3x" << false << 0;
    }
    // Command1 reads TFORD into forwardStep and Command2 reads TBACK into backwardStep, and the
    // other step must keep its seed. A stored value hides the dialog while a refused one leaves it
    // shown; in both cases the dialog stays the loaded instance and its box keeps the typed text.
    void stepsAreRoundedToSixteenBits()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, text);
        QFETCH(bool, stored);
        QFETCH(int, step);
        repostmode().forwardStep = 11;
        repostmode().backwardStep = 12;
        const bool forward = buttonName == QLatin1String("Command1");
        auto* dialog = lifecycle::open<CarMotionDialog>();
        QLineEdit* edit = box(dialog, forward ? "TFORD" : "TBACK");
        // The box opens with its design text, so it is cleared first or the keys would be appended
        // to it.
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::mouseClick(button(dialog, buttonName), Qt::LeftButton);
        // For example, Command1 with "2.5" expects forward 2 while backward keeps 12; a refused
        // row expects 11 and 12.
        const int expectedForward = forward && stored ? step : 11;
        const int expectedBackward = !forward && stored ? step : 12;
        QCOMPARE(int(repostmode().forwardStep), expectedForward);
        QCOMPARE(int(repostmode().backwardStep), expectedBackward);
        QCOMPARE(dialog->isVisible(), !stored);
        QCOMPARE(lifecycle::loaded<CarMotionDialog>(), dialog);
        QCOMPARE(edit->text(), text);
    }

    // Rows set both boxes and press Return, so Accept reads both of them. An empty backward box
    // still lets the forward step be stored, while an out-of-range forward value stops both steps
    // from being stored, including the valid backward 4.
    void acceptStoresBothSteps_data()
    {
        QTest::addColumn<QString>("forwardText");
        QTest::addColumn<QString>("backwardText");
        QTest::addColumn<int>("forward");
        QTest::addColumn<int>("backward");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("design texts store 2 and 3") << "2" << "3" << 2 << 3 << true;
        QTest::newRow("empty backward keeps only the forward step") << "5" << "" << 5 << 12 << false;
        QTest::newRow("bad forward stores nothing") << "99999" << "4" << 11 << 12 << false;
    }
    void acceptStoresBothSteps()
    {
        QFETCH(QString, forwardText);
        QFETCH(QString, backwardText);
        QFETCH(int, forward);
        QFETCH(int, backward);
        QFETCH(bool, hidden);
        repostmode().forwardStep = 11;
        repostmode().backwardStep = 12;
        auto* dialog = lifecycle::open<CarMotionDialog>();
        box(dialog, "TFORD")->setText(forwardText);
        box(dialog, "TBACK")->setText(backwardText);
        QTest::keyClick(box(dialog, "TBACK"), Qt::Key_Return);
        QCOMPARE(int(repostmode().forwardStep), forward);
        QCOMPARE(int(repostmode().backwardStep), backward);
        QCOMPARE(dialog->isVisible(), !hidden);
        QCOMPARE(lifecycle::loaded<CarMotionDialog>(), dialog);
    }

    // Cancel stores nothing, so both steps keep the zero that cleanup reset them to, and it
    // unloads the dialog. lifecycle::loaded then gives a new hidden instance that shows the design
    // texts 2 and 3, not the edited 6.
    void cancelStoresNothingAndLeavesTheDesignTexts()
    {
        auto* dialog = lifecycle::open<CarMotionDialog>();
        box(dialog, "TFORD")->setText(QStringLiteral("6"));
        QTest::mouseClick(button(dialog, "Command3"), Qt::LeftButton);
        test::flushDeletions();
        QCOMPARE(int(repostmode().forwardStep), 0);
        QCOMPARE(int(repostmode().backwardStep), 0);
        auto* fresh = lifecycle::loaded<CarMotionDialog>();
        QVERIFY(fresh && fresh != dialog && !fresh->isVisible());
        QCOMPARE(box(fresh, "TFORD")->text(), QStringLiteral("2"));
        QCOMPARE(box(fresh, "TBACK")->text(), QStringLiteral("3"));
    }

private:
    static QLineEdit* box(QWidget* window, const char* name)
    {
        return test::control<QLineEdit>(window, QLatin1String(name));
    }
    static QPushButton* button(QWidget* window, const QString& name) { return test::control<QPushButton>(window, name); }

    // Recreated by init and destroyed by cleanup around each test function.
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(GraphsTest)
#include "test_graphs.moc"
