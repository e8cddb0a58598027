/*
 * Finds the system information program in the registry and starts it, or shows one message if
 * nothing starts. Two keys are tried in turn: one that holds a full path, then one that holds a
 * folder, to which the program's file name is added if that file exists.
 */
#include "shell/systeminfo.h"

#include "platform/messages.h"
#include "platform/registry.h"
#include "widgets/screenhelpers.h"

namespace meshora {

namespace {

using platform::RegistryRoot;

bool tryStartSysInfo()
{
    QString path;
    // A path found here is launched without checking that the file exists; the launch result
    // decides.
    if (platform::getKeyValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                              QStringLiteral("PATH"), path))
        return launchExternalProgram(path, platform::WindowStyle::NormalWithFocus);

    QString folder;
    if (platform::getKeyValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                              QStringLiteral("MSINFO"), folder)) {
        const QString program = folder + QStringLiteral("\\MSINFO32.EXE");
        if (platform::fileProbe().fileExists(program))
            return launchExternalProgram(program, platform::WindowStyle::NormalWithFocus);
    }
    return false;
}

} // namespace

void startSysInfo()
{
    bool started = false;
    try {
        started = tryStartSysInfo();
    } catch (const platform::RegistryFailure&) {
        // A registry failure counts as not started, so the user sees the same message.
        started = false;
    }
    if (!started)
        platform::messages().tell(kProgramTitle, kSystemInfoUnavailable);
}

} // namespace meshora
