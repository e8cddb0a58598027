#include "circuits/circuitscreen.h"
#include "shell/aboutbox.h"
#include "shell/calculatorwindow.h"
#include "shell/carmotiondialog.h"
#include "shell/distancegraphwindow.h"
#include "shell/gravitywindow.h"
#include "shell/mainwindow.h"
#include "shell/navigation.h"
#include "shell/notewindows.h"
#include "shell/packagerequirements.h"
#include "shell/splashwindow.h"
#include "shell/topicsscreen.h"
#include "shell/velocitygraphwindow.h"
#include "solvers/frmmat3.h"
#include "solvers/frmmatx.h"
#include "solvers/frmsimul.h"
#include "solvers/twoequationscreen.h"
#include "support/circuitwindowsupport.h"
#include "support/testsupport.h"
#include "trig/trigequationscreen.h"
#include "widgets/lifecycle.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <vector>

using namespace meshora;

// Every label whose caption the program writes must be readable by assistive technology: its
// accessible name carries the current caption, and its accessible description stays its name.

namespace {

// Two boxes that show the same quantity, heard in the same words as every window hears it: the
// matrix screen's answers column and its factor frames' answer boxes.
bool sameQuantityTwice(const QString& box, const QString& other)
{
    static const QList<QStringList> pairs{{"FrmMat3/TA1", "FrmMat3/TAX"}, {"FrmMat3/TA2", "FrmMat3/TAY"},
                                          {"FrmMat3/TA3", "FrmMat3/TAZ"}};
    return std::any_of(pairs.begin(), pairs.end(), [&](const QStringList& pair) {
        return pair.contains(box) && pair.contains(other) && box != other;
    });
}

// One window of the program: how it is opened, the commands that write its labels, and the
// labels those commands (or its load) must have written, as "Label" in the window itself or
// "Window/Label" in another window.
struct WindowWalk {
    const char* row;
    std::function<QWidget*()> open;
    std::function<void(QWidget*)> commands;
    QStringList written;
};

void press(QWidget* window, std::initializer_list<QKeySequence> keys)
{
    for (const QKeySequence& key : keys)
        test::pressShortcut(window, key);
}

// Makes the window's clock write its label once. The test clock stands still, so it is moved on
// a second first: a tick that came while the window's commands ran would otherwise leave
// nothing for the next tick to change.
std::function<void(QWidget*)> clockTicks(const QString& clockLabel)
{
    return [clockLabel](QWidget* window) {
        auto* clock = test::control<QLabel>(window, clockLabel);
        QVERIFY(clock);
        auto* testClock = dynamic_cast<platform::FakeClock*>(&platform::ClockService::get());
        QVERIFY(testClock);
        testClock->time = testClock->time.addSecs(1);
        const QString before = clock->text();
        test::tickClockNow(window);
        QVERIFY(clock->text() != before);
    };
}

QWidget* openCircuitScreen(int screen)
{
    return CircuitScreen::open(screen);
}

// Input Values, then F1 to F5 and F12: the screen's mesh labels and its diagram window's labels.
void solveTheCircuit(QWidget* window)
{
    test::menuItem(window, QStringLiteral("mnuinput"))->trigger();
    press(window, {QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_F3),
                   QKeySequence(Qt::Key_F4), QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_F12)});
}

QStringList circuitLabels(const QString& diagram, const QString& branchPrefix)
{
    QStringList labels{"LI1", "LI2", "LI3"};
    for (int mesh = 1; mesh <= 3; ++mesh)
        labels << QStringLiteral("%1/LI%2").arg(diagram).arg(mesh);
    for (int branch = 1; branch <= 7; ++branch)
        labels << QStringLiteral("%1/%2%3").arg(diagram, branchPrefix).arg(branch);
    return labels;
}

// The table of every window the program can open. A new window gets one row here.
std::vector<WindowWalk> windowWalks()
{
    const auto nothing = [](QWidget*) {};
    const QStringList buildUp = circuitLabels(QStringLiteral("FrmVoltCurDiag"), QStringLiteral("I"));
    std::vector<WindowWalk> walks = {
        {"main window", [] { return lifecycle::open<MainWindow>(); }, nothing, {}},
        {"topics screen", [] { navigation::openTopics(); return lifecycle::loaded<TopicsScreen>(); }, nothing, {}},
        {"gravity question, loaded and never shown", [] { return lifecycle::reference<GravityWindow>(); }, nothing, {}},
        {"splash window", [] { navigation::openSplash(); return lifecycle::loaded<SplashWindow>(); }, nothing, {}},
        {"about box", [] { return lifecycle::open<AboutBox>(); },
         [](QWidget* window) {
             window->activateWindow();
             QVERIFY(QTest::qWaitForWindowActive(window));
             QTRY_VERIFY(test::control<QLabel>(window, QStringLiteral("lblDescription"))->text().contains(u"Phone"));
         },
         {"lblTitle", "lblVersion", "lblDescription"}},
        {"optics note", [] { return lifecycle::open<OpticsNoteWindow>(); }, nothing, {"TN1"}},
        {"electricity note", [] { return lifecycle::open<ElectricityNoteWindow>(); }, nothing, {"TN1"}},
        {"package requirements", [] { navigation::openPackageRequirements(); return lifecycle::loaded<PackageRequirementsWindow>(); },
         nothing, {}},
        {"calculator", [] { return lifecycle::open<CalculatorWindow>(); }, nothing, {}},
        {"distance graph", [] { return lifecycle::open<DistanceGraphWindow>(); }, nothing, {}},
        {"velocity graph", [] { return lifecycle::open<VelocityGraphWindow>(); }, nothing, {}},
        {"car motion", [] { return lifecycle::open<CarMotionDialog>(); }, nothing, {}},
        {"matrix menu", [] { navigation::openMatrixMenu(); return lifecycle::loaded<FrmMatX>(); },
         clockTicks(QStringLiteral("LB3")), {"LB3"}},
        {"simultaneous menu", [] { return lifecycle::open<FrmSimul>(); }, nothing, {}},
        {"3x3 matrix screen", [] { return lifecycle::open<FrmMat3>(); },
         [](QWidget* window) {
             press(window, {QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_F3)});
             clockTicks(QStringLiteral("LBTIME"))(window);
         },
         {"LBTIME"}},
        {"two-equation screen", [] { return lifecycle::open<TwoEquationScreen>(); },
         [](QWidget* window) {
             press(window, {QKeySequence(Qt::Key_F1)});
             clockTicks(QStringLiteral("LB3"))(window);
         },
         {"LB3"}},
        {"trigonometric screen", [] { return test::openTrigScreen(); },
         clockTicks(QStringLiteral("LBTIME")), {"LBTIME"}},
        {"frames designer", [] { navigation::openFramesDesigner(); return lifecycle::loaded(QStringLiteral("FrmCirSetups")); },
         nothing, {}},
        {"circuit screen 1", [] { return openCircuitScreen(1); }, solveTheCircuit, buildUp},
        {"circuit screen 2", [] { return openCircuitScreen(2); }, solveTheCircuit,
         circuitLabels(QStringLiteral("FrmVoltCurDiag1"), QStringLiteral("LR"))},
        {"circuit screen 3", [] { return openCircuitScreen(3); }, solveTheCircuit, buildUp},
        {"circuit screen 4", [] { return openCircuitScreen(4); }, solveTheCircuit, buildUp},
        {"circuit screen 5", [] { return openCircuitScreen(5); }, solveTheCircuit, buildUp},
        {"circuit screen 6", [] { return openCircuitScreen(6); }, solveTheCircuit, buildUp},
        {"circuit screen 7", [] { return openCircuitScreen(7); }, solveTheCircuit, buildUp},
    };
    return walks;
}

QString spokenName(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

QLabel* writtenLabel(QWidget* window, const QString& path)
{
    const qsizetype slash = path.indexOf(u'/');
    if (slash < 0)
        return test::control<QLabel>(window, path);
    QWidget* other = lifecycle::loaded(path.left(slash));
    return other ? test::control<QLabel>(other, path.mid(slash + 1)) : nullptr;
}

QString whyNotReadable(QLabel* label)
{
    // A name the topic says already need not be heard twice: the step-down diagram's "I1 = 4.39
    // Amps" is "current of mesh 1: 4.39 Amps", as on every other window.
    static const QRegularExpression meshName(QStringLiteral("^I[1-3] = "));
    const QString caption = label->text().trimmed().remove(meshName);
    const QString spoken = spokenName(label);
    if (!spoken.contains(caption))
        return QStringLiteral("%1 shows \"%2\" but is heard as \"%3\"").arg(label->objectName(), caption, spoken);
    if (label->accessibleDescription() != label->objectName())
        return QStringLiteral("%1 is described as \"%2\"").arg(label->objectName(), label->accessibleDescription());
    return {};
}

} // namespace

class SpokenLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    void everyWrittenLabelIsHeardWithItsCaption_data()
    {
        QTest::addColumn<int>("walk");
        const std::vector<WindowWalk> walks = windowWalks();
        for (int i = 0; i < int(walks.size()); ++i)
            QTest::newRow(walks[i].row) << i;
    }
    void everyWrittenLabelIsHeardWithItsCaption()
    {
        QFETCH(int, walk);
        const WindowWalk row = windowWalks()[walk];
        QPointer<QWidget> window = row.open();
        QVERIFY(window);
        const QString windowSpoken = window->accessibleName();

        QHash<QLabel*, QString> before;
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget* widget : widgets) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                before.insert(label, label->text());
        }
        row.commands(window);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window);

        for (const QString& path : row.written) {
            QLabel* label = writtenLabel(window, path);
            QVERIFY2(label, qPrintable(path + QStringLiteral(" not found")));
            QVERIFY2(!label->text().trimmed().isEmpty(), qPrintable(path + QStringLiteral(" was not written")));
            const QString problem = whyNotReadable(label);
            QVERIFY2(problem.isEmpty(), qPrintable(path + QStringLiteral(": ") + problem));
        }
        // Any other label the commands wrote must be readable too.
        const QWidgetList after = QApplication::allWidgets();
        for (QWidget* widget : after) {
            auto* label = qobject_cast<QLabel*>(widget);
            if (!label || !before.contains(label) || before.value(label) == label->text())
                continue;
            const QString problem = whyNotReadable(label);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QCOMPARE(window->accessibleName(), windowSpoken);
    }

    // Outside tools find a control by its accessible description, which is its name.
    void everyNamedControlIsDescribedByItsName_data() { everyWrittenLabelIsHeardWithItsCaption_data(); }
    void everyNamedControlIsDescribedByItsName()
    {
        QFETCH(int, walk);
        QWidget* window = windowWalks()[walk].open();
        QVERIFY(window);
        QWidgetList controls = window->findChildren<QWidget*>();
        controls.prepend(window);
        for (QWidget* control : controls) {
            const QString name = control->objectName();
            // Qt names the parts it makes itself (viewports, scroll bars) "qt_...".
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            QVERIFY2(control->accessibleDescription() == name,
                     qPrintable(QStringLiteral("%1 is described as \"%2\"").arg(name, control->accessibleDescription())));
        }
    }

    // A screen reader says a box by the label that names it, where one does, and otherwise by the
    // box's own name: either way every box of every window is heard by its own name, the one its
    // messages give it, never by a heading's or a caption with its colon, and no two boxes of a
    // window are heard alike.
    void everyBoxIsHeardByANameOfItsOwn_data() { everyWrittenLabelIsHeardWithItsCaption_data(); }
    void everyBoxIsHeardByANameOfItsOwn()
    {
        QFETCH(int, walk);
        const WindowWalk row = windowWalks()[walk];
        QPointer<QWidget> window = row.open();
        QVERIFY(window);
        row.commands(window);
        if (QTest::currentTestFailed())
            return;
        // The walk's window and any window its commands opened (a circuit screen's diagram).
        for (QWidget* each : QApplication::topLevelWidgets()) {
            if (each->objectName().isEmpty())
                continue;
            QHash<QString, QString> heardBy; // heard name -> the box's code name
            for (QWidget* box : each->findChildren<QWidget*>()) {
                if (!qobject_cast<QLineEdit*>(box) && !qobject_cast<QPlainTextEdit*>(box)
                    && !qobject_cast<QTextEdit*>(box))
                    continue;
                const QString own = spokenName(box);
                const QString heard = test::heardName(box);
                const QString where = each->objectName() + u'/' + box->objectName();
                QVERIFY2(heard == own, qPrintable(QStringLiteral("%1 is heard as \"%2\", not by its own name \"%3\"")
                                                      .arg(where, heard, own)));
                QVERIFY2(!heard.trimmed().isEmpty(), qPrintable(where + QStringLiteral(" is heard by no name")));
                QVERIFY2(!heard.trimmed().endsWith(u':'), qPrintable(where + QStringLiteral(" is heard as ") + heard));
                QVERIFY2(!heardBy.contains(heard) || sameQuantityTwice(heardBy.value(heard), where),
                         qPrintable(QStringLiteral("%1 and %2 are both heard as \"%3\"")
                                        .arg(heardBy.value(heard), where, heard)));
                heardBy.insert(heard, where);
            }
        }
    }

    // A written label is heard with its topic, follows every change, and keeps its name.
    void writtenLabelFollowsEveryChange()
    {
        CircuitScreen* window = CircuitScreen::open(4);
        QLabel* label = test::meshLabel(window, 1);
        QCOMPARE(spokenName(label), QStringLiteral("current of mesh 1: not worked out for these values"));
        QCOMPARE(label->accessibleDescription(), QStringLiteral("LI1"));
        press(window, {QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_F3),
                       QKeySequence(Qt::Key_F4)});
        QCOMPARE(spokenName(label), QStringLiteral("current of mesh 1: 4.30 Amps"));
        label->setText(QStringLiteral("0.05 Amps"));
        QCOMPARE(spokenName(label), QStringLiteral("current of mesh 1: 0.05 Amps"));
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::StaticText);
    }

    // Each screen's clock is heard as the clock and the time it shows, and keeps its name.
    void clocksAreHeardWithTheirTime_data()
    {
        QTest::addColumn<QString>("walk");
        QTest::addColumn<QString>("clock");
        QTest::newRow("matrix menu") << "matrix menu" << "LB3";
        QTest::newRow("3x3 matrix screen") << "3x3 matrix screen" << "LBTIME";
        QTest::newRow("two-equation screen") << "two-equation screen" << "LB3";
        QTest::newRow("trigonometric screen") << "trigonometric screen" << "LBTIME";
    }
    void clocksAreHeardWithTheirTime()
    {
        QFETCH(QString, walk);
        QFETCH(QString, clock);
        const std::vector<WindowWalk> walks = windowWalks();
        const auto row = std::find_if(walks.begin(), walks.end(),
                                      [&](const WindowWalk& w) { return walk == QLatin1String(w.row); });
        QVERIFY2(row != walks.end(), qPrintable(walk));
        QWidget* window = row->open();
        auto* label = test::control<QLabel>(window, clock);
        QVERIFY(label);
        clockTicks(clock)(window);
        QVERIFY(!label->text().trimmed().isEmpty());
        QCOMPARE(spokenName(label), QStringLiteral("clock: ") + label->text().trimmed());
        QCOMPARE(label->accessibleName(), QString());
        QCOMPARE(label->accessibleDescription(), clock);
    }

    // Labels with fixed captions keep the names they were given.
    void fixedLabelsKeepTheirNames_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("polarity mark") << "Label9" << "positive side of E";
        QTest::newRow("grid heading") << "Label8" << "I1 coefficients, I1 = X";
        QTest::newRow("source caption") << "Label1" << "voltage source";
        QTest::newRow("result label") << "Label22" << "determinant";
    }
    void fixedLabelsKeepTheirNames()
    {
        QFETCH(QString, label);
        CircuitScreen* window = CircuitScreen::open(6);
        auto* control = test::control<QLabel>(window, label);
        QVERIFY(control);
        QTEST(spokenName(control), "spoken");
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(SpokenLabelsTest)
#include "test_spokenlabels.moc"
