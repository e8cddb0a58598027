/*
 * Reports the build's version from the MESHORA_VERSION macros, either as a struct or as dotted
 * text.
 */
#include "widgets/programtitle.h"

namespace meshora {

ProgramVersion programVersion()
{
    return {MESHORA_VERSION_MAJOR, MESHORA_VERSION_MINOR, MESHORA_VERSION_REVISION};
}

QString programVersionText()
{
    const ProgramVersion version = programVersion();
    return QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision);
}

} // namespace meshora
