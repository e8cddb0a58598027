#pragma once

#include <QString>

namespace meshora {

// The program's title: the about box's title line and caption, and the title of its messages.
inline const QString kProgramTitle = QStringLiteral("MESHORA");

} // namespace meshora
