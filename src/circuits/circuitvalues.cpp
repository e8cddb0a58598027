#include "circuits/circuitvalues.h"

#include "records/records.h"

namespace meshora {

namespace {

struct NotedCurrent {
    CircuitValues circuit;
    double current = 0;
};

std::array<NotedCurrent, 3>& notedCurrents()
{
    static std::array<NotedCurrent, 3> noted;
    return noted;
}

} // namespace

bool sameCircuit(const CircuitValues& a, const CircuitValues& b)
{
    return a.known() && b.known() && a.row->meshEquations == b.row->meshEquations && a.texts == b.texts;
}

void noteMeshCurrentCircuit(int mesh, const CircuitValues& circuit)
{
    notedCurrents()[mesh - 1] = {circuit, modelect().meshCurrent[mesh - 1]};
}

CircuitValues meshCurrentsCircuit()
{
    const auto& noted = notedCurrents();
    for (int k = 0; k < 3; ++k) {
        // A current written since (or the records set back) is no longer the noted one.
        if (!(modelect().meshCurrent[k] == noted[k].current) || !sameCircuit(noted[k].circuit, noted[0].circuit))
            return {};
    }
    return noted[0].circuit;
}

} // namespace meshora
