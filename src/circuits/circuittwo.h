#pragma once

#include "circuits/branchvalues.h"
#include "circuits/circuitcatalogue.h"
#include "circuits/meshchecks.h"

namespace meshora {

// The step-down circuit (circuit screen 2): a rectangle split by a full-height vertical wire
// (R3) into mesh 1 on the left (E, R2 on top, R4 below) and a right half, which a diagonal
// wire (R6) splits into mesh 2 above it (R5 on top) and mesh 3 below it (R7 on the right
// edge, R8 below); all mesh currents clockwise.

// Kirchhoff's voltage law around each mesh, worked line by line into the equation box. The
// second row's right side is always 0, even when the command stops.
ValueNumbers tabulateStepDownCircuit(const ValueTexts& values, const BoxCaptions& captions, WorkedText& equationBox,
                                     EquationGrid& grid, ExactGrid& exact);

// R2, R3, R4 carry I1, I1 - I2, I1; R5 carries I2; R6 on the diagonal I2 - I3, worked with
// both mesh currents first; R7 and R8 carry I3.
inline constexpr BranchCurrentMap kStepDownBranchCurrents{
    {{1, 0}, {1, 2}, {1, 0}, {2, 0}, {.from = 2, .less = 3, .bothCurrentsFirst = true}, {3, 0}, {3, 0}}};

// The three mesh sums of "Check Solution Stage ": E - (V(R3) + V(R2) + V(R4)),
// V(R3) - (V(R6) + V(R5)) and V(R6) - (V(R7) + V(R8)); the chain tries mesh 2 for every other
// direction of I2 but its own mesh 3, whose sides turn together, for none; F7 to F9 are
// circuit 1's, whose mesh 1 the ladder's is.
const CheckArrangements& stepDownChecks();

} // namespace meshora
