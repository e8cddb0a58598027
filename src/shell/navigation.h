#pragma once

#include "trig/trigsession.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace meshora::navigation {

// One window the program can open by its control name: the menus, the screens' requests for
// another subsystem's window and the command line's --open all go through this table.
struct OpenableWindow {
    QString name;                // the control name, as the program shows it ("FrmSinO5")
    QString what;                // a few words on what it is, for --help
    bool reachedByMenu;          // false for the windows only --open reaches
    std::function<void()> open;  // loads with the design values if needed, then shows or raises
};

const std::vector<OpenableWindow>& openableWindows();
// The row whose name matches, ignoring case; nullptr when none does.
const OpenableWindow* findOpenable(const QString& name);
// Opens the named window as its menu item would; false when no window has that name.
bool openNamed(const QString& name);

// What lives for the whole run beside the windows and is handed to the windows opened from
// here: the trigonometric screen's session, whose quartic and roots outlive its window. Whoever
// runs the program owns it (its main, a test) for as long as a window may open.
struct ProgramSessions {
    TrigSession trig;
};

// Lets the screens below the shell open the shell's windows by name (their "ZYN Calculator"),
// and hands the windows opened from here the given sessions.
void answerWindowRequests(ProgramSessions& sessions);

// The program's start: the main window, then each named window as its menu item would open it.
void startProgram(ProgramSessions& sessions, const QStringList& windows);

// Where one window's menus lead into another's. Each opens (loads if needed, then shows
// without blocking, or brings to the front) the default instance of its window.
void openMatrixMenu();          // FrmMatX
void openTopics();              // FRMTOPICS
void openCircuitScreenOne();    // Frm3CircuitA
void openFramesDesigner();      // FrmCirSetups
void openSplash();              // frmSplash
void openPackageRequirements(); // FrmNotes

} // namespace meshora::navigation
