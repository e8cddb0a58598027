#include "records/records.h"

namespace meshora {

namespace {
Modelect g_modelect;
Modcubic g_modcubic;
Repostmode g_repostmode;
CircuitResultsOrigin g_circuitResultsOrigin;
} // namespace

Modelect& modelect() { return g_modelect; }
Modcubic& modcubic() { return g_modcubic; }
Repostmode& repostmode() { return g_repostmode; }
CircuitResultsOrigin& circuitResultsOrigin() { return g_circuitResultsOrigin; }

void resetRecords()
{
    g_modelect = {};
    g_modcubic = {};
    g_repostmode = {};
    g_circuitResultsOrigin = {};
}

} // namespace meshora
