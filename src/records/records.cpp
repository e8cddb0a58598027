/*
 * Holds the one Repostmode record and hands every caller that same instance.
 */
#include "records/records.h"

namespace meshora {

namespace {
// Internal linkage, so repostmode() is the only way to reach it.
Repostmode g_repostmode;
} // namespace

Repostmode& repostmode() { return g_repostmode; }

} // namespace meshora
