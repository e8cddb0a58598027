#pragma once

#include "worked/workedtext.h"

#include <QString>
#include <QStringList>

#include <array>

namespace meshora {

// The mesh currents that make up one resistor's current: I(from) - I(less), meshes
// numbered 1 to 3; less 0 means the current is I(from) alone. A source branch holds a voltage
// source, not a resistor: its voltage is the box value itself, kept with its sign.
struct BranchCurrentTerms {
    int from = 0;
    int less = 0;
    bool source = false;
    bool bothCurrentsFirst = false; // a line with I(from) - I(less) side by side before the difference
};

// A circuit's branch mapping, resistors R2 to R8 in that order.
using BranchCurrentMap = std::array<BranchCurrentTerms, 7>;

// Circuit 1, all three mesh currents clockwise: R2 lies between meshes 1 and 3, R3 between
// 1 and 2, R5 between 2 and 3; R4 is mesh 1's own, R6 and R7 mesh 2's, R8 mesh 3's.
inline constexpr BranchCurrentMap kCircuitOneBranchCurrents{
    {{1, 3}, {1, 2}, {1, 0}, {2, 3}, {2, 0}, {2, 0}, {3, 0}}};

// "Individual Voltage And Current": every resistor's current from the mesh currents in
// MODELECT as F4 solved them, its voltage, three worked lines each (four where the mapping asks) between two credit lines, and the
// resistor's BranchCurrent and BranchVoltage in MODELECT. resistorTexts are the texts of
// TXT2 to TXT8. Returns the captions for the diagram window's branch labels, R2 first;
// arithmetic that fails stops the command there with a stop line, so fewer than seven come
// back, and the branches not reached keep 0 in MODELECT.
QStringList writeIndividualVoltagesAndCurrents(WorkedText& equationBox, const QStringList& resistorTexts,
                                               const BranchCurrentMap& currents);

} // namespace meshora
