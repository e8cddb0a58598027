#pragma once

#include "circuits/branchvalues.h"
#include "circuits/circuitcatalogue.h"
#include "circuits/meshchecks.h"

namespace meshora {

// The two-source circuit (circuit screen 3): circuit 1's drawing with TXT6 a second source V2 on
// the right side of mesh 2, aiding I2; all mesh currents clockwise.

// Kirchhoff's voltage law around each mesh, with V2 driving mesh 2, worked into the equation box.
ValueNumbers tabulateCircuitThree(const ValueTexts& values, const BoxCaptions& captions, WorkedText& equationBox,
                                  EquationGrid& grid, ExactGrid& exact);

// Circuit 1's branches, with TXT6 the source of mesh 2.
inline constexpr BranchCurrentMap kCircuitThreeBranchCurrents{
    {{1, 3}, {1, 2}, {1, 0}, {2, 3}, {2, 0, true}, {2, 0}, {3, 0}}};

// The checking stage with V(R6) the second source's own voltage V2, with its sign: mesh 2 sums to
// zero as V2 - V(R3) - V(R5) - V(R7) and, in turn, the arrangements of every other direction of
// I2 against I1, I3 and zero, so V2 may aid or oppose E. Mesh 3 and its arrangements, and
// mesh 1 of F6 to F9, are circuit 1's.
const CheckArrangements& circuitThreeChecks();

} // namespace meshora
