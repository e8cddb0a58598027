#pragma once

#include <QString>

namespace meshora {

// The program's title: the about box's title line and caption, and the title of its message.
inline const QString kProgramTitle = QStringLiteral("MESHORA");

inline const QString kSystemInfoUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Starts the System Information program that the registry names, or tells the user, in one
// message, that none can be started.
void startSysInfo();

} // namespace meshora
