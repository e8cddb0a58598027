#pragma once

#include "widgets/programtitle.h"

#include <QString>

namespace meshora {

inline const QString kSystemInfoUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Starts the System Information program that the registry names, or tells the user, in one
// message, that none can be started.
void startSysInfo();

} // namespace meshora
