#pragma once

#include "circuits/circuitcatalogue.h"

namespace meshora {

// The values of one circuit: a screen's row (its equations and the roles of its boxes) and the
// texts of its TXT1..TXT8. Without a row, not known.
struct CircuitValues {
    const CircuitDefinition* row = nullptr;
    ValueTexts texts;

    bool known() const { return row != nullptr; }
};

// The same circuit: the same equations of the same texts (screens 1 and 4 to 7 share their
// equations).
bool sameCircuit(const CircuitValues& a, const CircuitValues& b);

} // namespace meshora
