/*
 * Tests the window lifecycle helpers with small sample windows that count their load and unload
 * handler runs. reference and open make one instance per window name, run its load handler once
 * and hand back that same instance afterwards. closeScreen unloads a window and leaves a fresh
 * hidden instance under the same name, while the close box unloads it with nothing left behind.
 * hideOnly keeps contents, extraInstance makes windows outside the named one, and endProgram ends
 * without unload handlers. Each test gets fresh test services from init, and calls
 * test::flushDeletions before checking what is loaded, because a closed instance outlives the call
 * that closed it.
 */
#include "support/testsupport.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"
#include "widgets/screenhelpers.h"
#include "worked/workedtextbox.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

using namespace meshora;

namespace {

// A window with a design value, a load handler that writes text, and an unload count.
class SampleScreen : public QMainWindow, public lifecycle::LoadHooks {
public:
    // The name the helpers file this window under; tests look it up by the same string with
    // loaded, or pass it to open with their own factory.
    static constexpr const char* kWindowName = "SampleScreen";
    // Static, so the counts survive the deletion of an instance and add up across the fresh
    // instances closeScreen makes; init sets both back to zero.
    static inline int loads = 0;
    static inline int unloads = 0;
    // The constructor's "design" text is the design value a fresh instance must show again.
    SampleScreen()
    {
        box = new QLineEdit(QStringLiteral("design"), this);
        setCentralWidget(box);
    }
    void onLoad() override
    {
        ++loads;
        // Appends rather than sets, so "design loaded" proves the handler ran exactly once on this
        // instance; a second run would read "design loaded loaded".
        box->setText(box->text() + QStringLiteral(" loaded"));
    }
    void onUnload() override { ++unloads; }
    QLineEdit* box;
};

// A screen whose unload handler runs CloseScreen, as the topics screen's does.
class SelfClosingScreen : public QMainWindow, public lifecycle::LoadHooks {
public:
    static constexpr const char* kWindowName = "SelfClosingScreen";
    // Calling closeScreen from inside the unload handler must not loop: the close box still ends
    // unloaded, and closeScreen still leaves one fresh instance.
    void onUnload() override { lifecycle::closeScreen(this); }
};

// A screen whose own "Quit" closes it and then still writes into its box, as a handler may.
class QuittingScreen : public QMainWindow, public lifecycle::LoadHooks {
public:
    static constexpr const char* kWindowName = "QuittingScreen";
    QuittingScreen()
    {
        box = new QLineEdit(this);
        setCentralWidget(box);
        QMenu* menu = addTopMenu(menuBar(), QStringLiteral("mnufile"), QStringLiteral("&File"));
        addMenuItem(menu, QStringLiteral("mnuquit"), QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                    [this] {
                        // The box is written after closeScreen returns, so the instance must still
                        // exist when its own handler carries on.
                        lifecycle::closeScreen(this);
                        box->setText(QStringLiteral("after quit"));
                    });
    }
    QLineEdit* box;
};

// A window whose load handler writes a worked text of several lines, as the package
// requirements do, and counts the changes its box's document sees.
class NotesScreen : public QMainWindow, public lifecycle::LoadHooks {
public:
    static constexpr const char* kWindowName = "NotesScreen";
    NotesScreen()
    {
        box = new WorkedTextBox(this);
        setCentralWidget(box);
        // Counts each change the box's document reports, so a test can tell one insert from one
        // per line.
        connect(box->document(), &QTextDocument::contentsChange, this, [this] { ++changes; });
    }
    void onLoad() override
    {
        // Twelve appended lines; the test finds each as "--> note" followed by two line breaks.
        for (int line = 0; line < 12; ++line)
            appendWorkedLine(box->model(), u"--> note", 2);
    }
    WorkedTextBox* box;
    int changes = 0;
};

} // namespace

class LifecycleTest : public QObject {
    Q_OBJECT

private slots:
    // Fresh services for every test, so program ends, printers and messages from one test never
    // reach the next.
    void init()
    {
        services = std::make_unique<test::TestServices>();
        SampleScreen::loads = SampleScreen::unloads = 0;
    }
    void cleanup() { services.reset(); }

    void referenceCreatesLoadedAndHiddenOnce()
    {
        // The first call creates, loads and keeps the window hidden; the second finds it, so the
        // load count stays at 1.
        auto* first = lifecycle::reference<SampleScreen>();
        auto* second = lifecycle::reference<SampleScreen>();
        QCOMPARE(first, second);
        QVERIFY(!first->isVisible());
        QCOMPARE(SampleScreen::loads, 1);
        QCOMPARE(first->box->text(), QStringLiteral("design loaded"));
    }

    // A load handler runs as a command does: its worked text reaches the box in one insert.
    void loadWritesItsWorkedTextInOneInsert()
    {
        auto* screen = lifecycle::reference<NotesScreen>();
        // Twelve appended lines yet one document change: the load handler's writes reach the box
        // together.
        QCOMPARE(screen->changes, 1);
        QCOMPARE(screen->box->toPlainText().count(QStringLiteral("--> note\n\n")), 12);
    }

    void openShowsAndOpeningAgainKeepsContents()
    {
        auto* screen = lifecycle::open<SampleScreen>();
        QVERIFY(screen->isVisible());
        screen->box->setText(QStringLiteral("typed"));
        // Opening again returns the same instance without rebuilding it, so the typed text stays
        // and the load count stays at 1.
        QCOMPARE(lifecycle::open<SampleScreen>(), screen);
        QCOMPARE(screen->box->text(), QStringLiteral("typed"));
        QCOMPARE(SampleScreen::loads, 1);
    }

    // Whoever loads a window says how it is made (a screen on the session its opener owns), and
    // the fresh instance closeScreen leaves is made the same way; a loaded window is kept.
    void aWindowIsMadeAsItsLoaderAsks()
    {
        const QString name = QString::fromLatin1(SampleScreen::kWindowName);
        QString madeBy;
        // Each factory records its opener's name in madeBy when it runs, so the test sees which
        // factory built the current instance.
        const auto makeFor = [&madeBy](const QString& who) -> lifecycle::Factory {
            return [&madeBy, who] {
                madeBy = who;
                return static_cast<QWidget*>(new SampleScreen);
            };
        };
        QWidget* first = lifecycle::open(name, makeFor(QStringLiteral("first opener")));
        QCOMPARE(madeBy, QStringLiteral("first opener"));
        // The window is already loaded, so the second opener's factory is not called and madeBy
        // still names the first.
        QCOMPARE(lifecycle::open(name, makeFor(QStringLiteral("second opener"))), first);
        QCOMPARE(madeBy, QStringLiteral("first opener"));
        // After unload and the deferred deletion, nothing is loaded, so the next open uses the
        // factory it is given.
        lifecycle::unload(first);
        test::flushDeletions();
        QWidget* second = lifecycle::open(name, makeFor(QStringLiteral("second opener")));
        QCOMPARE(madeBy, QStringLiteral("second opener"));
        // Cleared so the check below proves closeScreen built its fresh instance with the second
        // opener's stored factory.
        madeBy.clear();
        lifecycle::closeScreen(second);
        test::flushDeletions();
        QVERIFY(lifecycle::loaded(name));
        QCOMPARE(madeBy, QStringLiteral("second opener"));
    }

    void closeScreenLeavesFreshHiddenInstanceWithDesignValues()
    {
        auto* screen = lifecycle::open<SampleScreen>();
        screen->box->setText(QStringLiteral("typed"));
        lifecycle::closeScreen(screen);
        test::flushDeletions();
        QCOMPARE(SampleScreen::unloads, 1);
        QVERIFY(lifecycle::loaded(QStringLiteral("SampleScreen")));
        auto* fresh = lifecycle::loaded<SampleScreen>();
        QVERIFY(fresh);
        QVERIFY(!fresh->isVisible());
        QCOMPARE(fresh->box->text(), QStringLiteral("design loaded"));
        // Opening it again shows it without running the load handler a second time.
        QCOMPARE(lifecycle::open<SampleScreen>(), fresh);
        // Two loads: one for the closed instance and one for the fresh instance closeScreen made;
        // open itself adds none.
        QCOMPARE(SampleScreen::loads, 2);
        QCOMPARE(fresh->box->text(), QStringLiteral("design loaded"));
    }

    void closeBoxUnloads()
    {
        auto* screen = lifecycle::open<SampleScreen>();
        // The close box unloads the window and, unlike closeScreen, leaves no instance behind.
        QVERIFY(screen->close());
        test::flushDeletions();
        QCOMPARE(SampleScreen::unloads, 1);
        QVERIFY(!lifecycle::loaded(QStringLiteral("SampleScreen")));
    }

    void closeBoxOfSelfClosingScreenEndsUnloaded()
    {
        auto* screen = lifecycle::open<SelfClosingScreen>();
        // The close box runs the unload handler, which itself calls closeScreen; the window must
        // still end with nothing loaded.
        screen->close();
        test::flushDeletions();
        QVERIFY(!lifecycle::loaded(QStringLiteral("SelfClosingScreen")));
    }

    void quitOfSelfClosingScreenLeavesFreshInstance()
    {
        auto* screen = lifecycle::open<SelfClosingScreen>();
        // Through closeScreen the same screen ends with a fresh hidden instance instead.
        lifecycle::closeScreen(screen);
        test::flushDeletions();
        QVERIFY(lifecycle::loaded(QStringLiteral("SelfClosingScreen")));
        QVERIFY(!lifecycle::loaded<SelfClosingScreen>()->isVisible());
    }

    // The old instance lives until its own handler has finished with it.
    void aScreenThatQuitsFromItsOwnMenuIsDeletedAfterItsHandler()
    {
        QPointer<QuittingScreen> screen = lifecycle::open<QuittingScreen>();
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_Q));
        // The QPointer is still set after the shortcut's handler returns: deletion waits, and the
        // handler's late write landed in the old box.
        QVERIFY(screen);
        QCOMPARE(screen->box->text(), QStringLiteral("after quit"));
        QVERIFY(!screen->isVisible());
        // Only now is the old instance deleted; the fresh one has the constructor's empty box.
        test::flushDeletions();
        QVERIFY(!screen);
        auto* fresh = lifecycle::loaded<QuittingScreen>();
        QVERIFY(fresh && !fresh->isVisible());
        QCOMPARE(fresh->box->text(), QString());
    }

    void hideOnlyKeepsContents()
    {
        auto* screen = lifecycle::open<SampleScreen>();
        screen->box->setText(QStringLiteral("typed"));
        // hideOnly just hides, so the next open shows the same instance with its typed text.
        lifecycle::hideOnly(screen);
        QVERIFY(!screen->isVisible());
        QCOMPARE(lifecycle::open<SampleScreen>()->box->text(), QStringLiteral("typed"));
    }

    void extraInstancesAreSeparate()
    {
        auto* main = lifecycle::reference<SampleScreen>();
        // The extra window runs its own load handler (count 2) and closing it leaves the named
        // instance in place.
        QWidget* extra = lifecycle::extraInstance([] { return new SampleScreen; });
        QVERIFY(extra != main);
        QCOMPARE(SampleScreen::loads, 2);
        extra->close();
        test::flushDeletions();
        QCOMPARE(lifecycle::reference<SampleScreen>(), main);
    }

    void endProgramRunsNoUnloadHandler()
    {
        lifecycle::open<SampleScreen>();
        // No unload handler runs; the end is reported once through the test services.
        lifecycle::endProgram();
        QCOMPARE(SampleScreen::unloads, 0);
        QCOMPARE(services->programEnds, 1);
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(LifecycleTest)
#include "test_lifecycle.moc"
