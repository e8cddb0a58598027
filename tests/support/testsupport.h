#pragma once

#include "platform/programfolder.h"
#include "shell/navigation.h"
#include "support/coredoubles.h"
#include "support/textsupport.h"
#include "support/windowdoubles.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

namespace meshora {
class TrigEquationScreen;
}

namespace meshora::test {

// Every platform service replaced by its test double for the life of the object, a
// temporary program folder with its Data folder, a clean slate of windows and records, and the
// sessions of its own that the windows opened from the shell are handed, as the program's are.
class TestServices {
public:
    TestServices();
    ~TestServices();

    platform::FakeProgramLauncher launcher;
    platform::FakePrinter printer;
    platform::FakeMessages messages;
    platform::FakeClock clock;
    platform::FixedProgramFolder folder;
    platform::FakeRegistry registry;
    platform::FakeFileProbe fileProbe;
    QTemporaryDir folderRoot;
    navigation::ProgramSessions sessions;
    int programEnds = 0;
};

// The trigonometric screen, opened as the program opens it (--open FrmSinO5), on the sessions of
// the TestServices that lives now.
TrigEquationScreen* openTrigScreen();

// How many items the shared print job holds that no command has ended: the job is sent to the
// test's printer and taken back off it, so the job and what the printer received stay as they were.
int openPrintItems(TestServices& services);

// The control whose accessible description is the given name, below root (root included).
QWidget* findControl(QWidget* root, const QString& name);
template <class T>
T* control(QWidget* root, const QString& name)
{
    return qobject_cast<T*>(findControl(root, name));
}

// The menu item with this object name in the window's menus.
QAction* menuItem(QWidget* window, const QString& name);

// The window's menus as rows, in order: "name|caption" for each top-level menu, then for each
// entry "menu|name|caption|shortcut" ("|off" added when disabled) or "menu|-" for a separator;
// a submenu's entries follow it, their menu written "menu>submenu".
QStringList menuTable(QMainWindow* window);

// The name a screen reader says as the focus arrives in a control: the names of the labels that
// label it (a label whose buddy it is: a caption, or a heading whose access key reaches it; a
// frame around it is not one), as a screen reader prefers them, else its own.
QString heardName(QWidget* control);

// Types into a box as a user does: click into it, select what it holds, type over it (an empty
// text deletes what was there).
void typeInto(QLineEdit* box, const QString& text);

// Triggers a shortcut the way a user presses it in the window.
void pressShortcut(QWidget* window, const QKeySequence& keys);

// Deletes what unload left for deletion.
void flushDeletions();

// What a screen reader is told while the spy lives: the accessible name of each notification
// object (role Notification) as it appears, in order. Qt tells assistive technology of an object
// that appears as it sends the widget its show event; the spy watches those events, so it needs
// no accessibility bridge. `heard` runs as each one appears.
class NotificationSpy : public QObject {
public:
    NotificationSpy();
    ~NotificationSpy() override;

    QStringList notifications;
    std::function<void(const QString&)> heard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Makes the window's screen clock tick now instead of a second from now, after checking that
// it runs as designed (a 1000 ms timer, Timer1, active while the window is loaded).
void tickClockNow(QWidget* window);

} // namespace meshora::test
