#pragma once

#include "platform/service.h"

#include <QString>
#include <QStringList>

namespace meshora::platform {

// How a started program's window is shown (the desktop may not honour it).
enum class WindowStyle { NormalWithFocus = 1, MinimisedWithFocus = 2 };

// Whether a program started, and which program the command line found: none when no such
// program is installed, the program itself when it is installed but would not start.
struct LaunchResult {
    bool started = false;
    QString found;
    explicit operator bool() const { return started; }
};

// Starts another program from a command line and returns at once; never waits for it.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    virtual LaunchResult start(const QString& commandLine, WindowStyle style) = 0;
};

// The desktop's own programs stand in for the classic command lines: "CALC.EXE", "MSPAINT.EXE",
// the WordPad path and "EXPLORER.EXE" (case-insensitive) start the first installed calculator,
// paint program, word processor or file manager. Any other command line names a program
// itself. Nothing passes through a shell.
class SystemProgramLauncher : public ProgramLauncher {
public:
    LaunchResult start(const QString& commandLine, WindowStyle style) override;

    // The program and arguments that would be started, or an empty list when none is installed.
    static QStringList resolve(const QString& commandLine);
    // The stand-ins tried, in order, for a classic command line (empty when it has none).
    static QList<QStringList> standInsFor(const QString& commandLine);
};

using LauncherService = Service<ProgramLauncher, SystemProgramLauncher>;
inline ProgramLauncher& programLauncher() { return LauncherService::get(); }

} // namespace meshora::platform
