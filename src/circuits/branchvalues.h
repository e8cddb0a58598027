#pragma once

#include "worked/workedtext.h"

#include <QString>
#include <QStringList>

#include <gmpxx.h>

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

// What "Individual Voltage And Current" derived: each branch's current and voltage as the
// checks take them (R2 keeps its voltage's sign and its current's magnitude, the others the
// reverse; a source its own voltage with its sign), and the diagram captions of its branch
// labels, R2 first. Fewer than seven captions when it stopped part way; the branches not
// reached then hold 0.
struct BranchValues {
    std::array<mpq_class, 7> currents{};
    std::array<mpq_class, 7> voltages{};
    // Each branch's voltage as its lines work it out, with its sign: its current times its
    // resistance, a source its own value.
    std::array<mpq_class, 7> workedVoltages{};
    QStringList captions;

    bool complete() const { return captions.size() == 7; }
};

// "Individual Voltage And Current": every resistor's current from the mesh currents as F4
// solved them, its voltage, three worked lines each (four where the mapping asks) between two
// credit lines. resistances are R2 to R8 as "Tabulate Circuit" read them (a second source's
// volts in its place). Arithmetic that fails stops the command there with a stop line.
BranchValues writeIndividualVoltagesAndCurrents(WorkedText& equationBox, const std::array<mpq_class, 7>& resistances,
                                                const std::array<mpq_class, 3>& meshCurrents,
                                                const BranchCurrentMap& currents);

} // namespace meshora
