/*
 * Test fixtures and helpers for window tests. TestServices installs fake platform services and a
 * temporary program folder when constructed and removes them when destroyed, and the helpers that
 * open windows or print work through what it installed. The other functions find controls and menu
 * items by object name, simulate typing, shortcuts and clock ticks, and read what accessibility
 * reports.
 */
#include "support/testsupport.h"

#include "records/records.h"
#include "shell/navigation.h"
#include "trig/trigequationscreen.h"
#include "widgets/lifecycle.h"
#include "widgets/screenhelpers.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <utility>

namespace meshora::test {

TestServices::TestServices()
{
    platform::LauncherService::replace(&launcher);
    platform::PrinterService::replace(&printer);
    platform::MessagesService::replace(&messages);
    platform::ClockService::replace(&clock);
    // The program folder is the temporary directory, with Data and StabFiles created in it before
    // the folder service is installed.
    folder.folder = folderRoot.path();
    QDir(folder.folder).mkpath(QStringLiteral("Data"));
    QDir(folder.folder).mkpath(QStringLiteral("StabFiles"));
    platform::ProgramFolderService::replace(&folder);
    platform::RegistryService::replace(&registry);
    platform::FileProbeService::replace(&fileProbe);
    // A program end only increments programEnds instead of closing the application.
    lifecycle::setProgramEnd([this] { ++programEnds; });
    // As the program does at start: screens may ask the shell for its windows by name, and the
    // windows opened from the shell work on this test's own sessions.
    navigation::answerWindowRequests(sessions);
    lifecycle::discardAll();
    // A job an earlier test left open goes to this test's printer, which then forgets it.
    PrintJob::shared().end();
    printer.jobs.clear();
    repostmode() = {}; // the records start at zero, as at the start of the program
}

TestServices::~TestServices()
{
    // Windows are discarded and the job ended while the fakes are still installed; only then are
    // the services reset to nullptr.
    lifecycle::discardAll();
    PrintJob::shared().end(); // to this test's printer
    lifecycle::setProgramEnd({});
    platform::LauncherService::replace(nullptr);
    platform::PrinterService::replace(nullptr);
    platform::MessagesService::replace(nullptr);
    platform::ClockService::replace(nullptr);
    platform::ProgramFolderService::replace(nullptr);
    platform::RegistryService::replace(nullptr);
    platform::FileProbeService::replace(nullptr);
}

TrigEquationScreen* openTrigScreen()
{
    navigation::openNamed(QString::fromLatin1(TrigEquationScreen::kWindowName));
    return lifecycle::loaded<TrigEquationScreen>();
}

// Forces the printer to work and drops its onPrint hook for this one end, so ending the job cannot
// fail or run a test's callback, then restores both.
int openPrintItems(TestServices& services)
{
    platform::FakePrinter& printer = services.printer;
    const bool works = std::exchange(printer.works, true);
    const auto onPrint = std::exchange(printer.onPrint, {});
    const qsizetype printed = printer.jobs.size();
    PrintJob::shared().end();
    printer.works = works;
    printer.onPrint = onPrint;
    if (printer.jobs.size() == printed)
        return 0;
    // The job is removed from the printer and its items re-added in order; for example, two texts
    // and an image give 3 and leave printer.jobs at its earlier size.
    const QList<platform::PrintItem> job = printer.jobs.takeLast();
    for (const platform::PrintItem& item : job) {
        if (item.isImage())
            PrintJob::shared().addImage(item.image);
        else
            PrintJob::shared().addText(item.text);
    }
    return int(job.size());
}

QWidget* findControl(QWidget* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    // findChildren searches all descendants, not only direct children; the first match in its
    // order wins.
    const auto children = root->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child->objectName() == name)
            return child;
    }
    return nullptr;
}

QAction* menuItem(QWidget* window, const QString& name)
{
    const auto actions = window->findChildren<QAction*>();
    for (QAction* action : actions) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

namespace {

QStringList menuRows(QMenu* menu, const QString& path)
{
    QStringList rows;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            rows << path + QStringLiteral("|-");
            continue;
        }
        // Example row: "File|mnuOpen|&Open|Ctrl+O"; with no shortcut set the row ends in an empty
        // field.
        QString row = QStringLiteral("%1|%2|%3|%4").arg(path, action->objectName(), action->text(),
                                                         action->shortcut().toString(QKeySequence::PortableText));
        if (!action->isEnabled())
            row += QStringLiteral("|off");
        rows << row;
        if (action->menu())
            rows << menuRows(action->menu(), path + u'>' + action->text());
    }
    return rows;
}

} // namespace

QStringList menuTable(QMainWindow* window)
{
    QStringList rows;
    for (QAction* top : window->menuBar()->actions())
        rows << QStringLiteral("%1|%2").arg(top->objectName(), top->text()) << menuRows(top->menu(), top->text());
    return rows;
}

QString heardName(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return {};
    QStringList labels;
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
        // A screen reader leaves out a label that holds the control, such as the frame around it.
        auto* labelWidget = qobject_cast<QWidget*>(label->object());
        // Labels that are ancestors of the control are skipped; if every label is skipped, the
        // control's own name is used.
        if (labelWidget && labelWidget->isAncestorOf(control))
            continue;
        labels << label->text(QAccessible::Name);
    }
    return labels.isEmpty() ? accessible->text(QAccessible::Name) : labels.join(u' ');
}

void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    // With the content selected, one Delete clears it; keyClicks on an empty string would leave it
    // in place.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

void pressShortcut(QWidget* window, const QKeySequence& keys)
{
    if (!window->isVisible())
        window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("window did not become active");
    QTest::keySequence(window, keys);
}

void tickClockNow(QWidget* window)
{
    auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer1"));
    // QVERIFY macros return from this void function on failure, so the caller continues but the
    // test is already marked failed.
    QVERIFY2(timer, "the window has no clock timer");
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());
    // Invoking timeout directly runs the connected slots synchronously, without waiting the
    // second.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

NotificationSpy::NotificationSpy()
{
    // An application-wide filter sees the Show event of every widget, including ones created after
    // the spy.
    qApp->installEventFilter(this);
}

NotificationSpy::~NotificationSpy()
{
    qApp->removeEventFilter(this);
}

bool NotificationSpy::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(watched);
        if (accessible && accessible->role() == QAccessible::Notification) {
            const QString name = accessible->text(QAccessible::Name);
            notifications.append(name);
            if (heard)
                heard(name);
        }
    }
    return QObject::eventFilter(watched, event);
}

void flushDeletions()
{
    // Delivers pending deleteLater requests for all objects now instead of at the next pass of the
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace meshora::test
