// Built into every test program: what CTest would give it, given here when the environment leaves
// it unset, so a test program runs by itself from the build folder.

#include <QByteArray>
#include <QtGlobal>

namespace {

void setUnlessSet(const char* name, const QByteArray& value)
{
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

// Runs before main, so before the application object reads the platform.
const bool defaultsSet = [] {
    setUnlessSet("QT_QPA_PLATFORM", "offscreen");
    setUnlessSet("MESHORA_ACCESSIBLE_IDS", "1");
    setUnlessSet("MESHORA_GOLDEN_DIR", MESHORA_DEFAULT_GOLDEN_DIR);
    return true;
}();

} // namespace
