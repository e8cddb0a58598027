#include "records/records.h"

namespace meshora {

namespace {
Modelect g_modelect;
Modcubic g_modcubic;
Mod2l g_mod2l;
Repostmode g_repostmode;
CircuitResultsOrigin g_circuitResultsOrigin;
} // namespace

Modelect& modelect() { return g_modelect; }
Modcubic& modcubic() { return g_modcubic; }
Mod2l& mod2l() { return g_mod2l; }
Repostmode& repostmode() { return g_repostmode; }
CircuitResultsOrigin& circuitResultsOrigin() { return g_circuitResultsOrigin; }

void resetRecords()
{
    g_modelect = {};
    g_modcubic = {};
    g_mod2l = {};
    g_repostmode = {};
    g_circuitResultsOrigin = {};
}

} // namespace meshora
