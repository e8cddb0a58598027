// Built into every test program: what CTest would give it, given here when the environment leaves
// it unset, so a test program runs by itself from the build folder.

#include "support/environmentdefaults.h"

namespace {

// Runs before main, so before the application object reads the platform.
const bool defaultsSet = [] {
    meshora::test::offscreenUnlessSet();
    meshora::test::setUnlessSet("MESHORA_ACCESSIBLE_IDS", "1");
    meshora::test::setUnlessSet("MESHORA_GOLDEN_DIR", MESHORA_DEFAULT_GOLDEN_DIR);
    return true;
}();

} // namespace
