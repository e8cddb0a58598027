#pragma once

#include <QString>

#include <functional>

namespace meshora::requests {

// A screen asks for a window of another subsystem by its control name ("FrmCalc"); the shell,
// which knows every window, answers. Without an answerer nothing opens.
using Opener = std::function<bool(const QString& name)>;
void setOpener(Opener opener);

// Opens the named window as its menu item would; false when no window answers to the name.
bool openWindow(const QString& name);

} // namespace meshora::requests
