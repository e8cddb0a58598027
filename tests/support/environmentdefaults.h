#pragma once

// What a program run by itself from the build folder sets for itself, unless the environment
// already says otherwise: the test programs (testdefaults.cpp) and the benchmarks.

#include <QByteArray>
#include <QtGlobal>

namespace meshora::test {

inline void setUnlessSet(const char* name, const QByteArray& value)
{
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

// The offscreen platform, so that no display is needed; call it before the application object
// is made, which reads the platform.
inline void offscreenUnlessSet()
{
    setUnlessSet("QT_QPA_PLATFORM", "offscreen");
}

} // namespace meshora::test
