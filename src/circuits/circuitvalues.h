#pragma once

#include "circuits/circuitcatalogue.h"

#include <array>

namespace meshora {

// The values of one circuit: a screen's row (its equations and the roles of its boxes) and the
// texts of its TXT1..TXT8. Without a row, not known.
struct CircuitValues {
    const CircuitDefinition* row = nullptr;
    ValueTexts texts;

    bool known() const { return row != nullptr; }
};

// What a voltage-and-current diagram shows: the values of one circuit and what one solve of
// those values gave, as the diagram writes it (the mesh currents with the row's prefix, each
// branch's current and voltage). A label the solve has nothing for is empty.
struct DiagramView {
    CircuitValues values;
    std::array<QString, 3> meshCaptions;   // LI1..LI3
    std::array<QString, 7> branchCaptions; // R2..R8: I1..I7, or LR1..LR7
    // F5 ran on these values and stopped part way: it would stop on them again, so only other
    // values give the labels it left empty.
    bool derivationStopped = false;
};

// What an empty result label (a mesh current, a branch's current and voltage) is heard to say.
inline constexpr QStringView kResultNotWorkedOut = u"not worked out for these values";

} // namespace meshora
