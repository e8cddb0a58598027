/*
 * Two known circuit values match when their rows share mesh equations and their texts are
 * identical.
 */
#include "circuits/circuitvalues.h"

namespace meshora {

bool sameCircuit(const CircuitValues& a, const CircuitValues& b)
{
    return a.known() && b.known() && a.row->meshEquations == b.row->meshEquations && a.texts == b.texts;
}

} // namespace meshora
