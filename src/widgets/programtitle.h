#pragma once

#include <QString>

namespace meshora {

// The program's title: the about box's title line and caption, and the title of its messages.
inline const QString kProgramTitle = QStringLiteral("MESHORA");

// The program's version, the build's project version: major, minor and revision.
struct ProgramVersion {
    int major;
    int minor;
    int revision;
};
ProgramVersion programVersion();
// "1.0.1": the three numbers as plain decimal digits, joined by ".".
QString programVersionText();

} // namespace meshora
