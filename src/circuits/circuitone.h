#pragma once

#include "circuits/circuitcatalogue.h"

#include <array>

namespace meshora {

// The first circuit (circuit screens 1 and 4 to 7): E on the left side of mesh 1 (lower left),
// R2 between meshes 1 and 3, R3 between meshes 1 and 2, R4 in mesh 1, R5 between meshes 2 and 3,
// R6 and R7 in mesh 2 (lower right), R8 in mesh 3 (upper); all mesh currents clockwise.

// Kirchhoff's voltage law around each mesh, worked line by line into the equation box.
ValueNumbers tabulateCircuitOne(const ValueTexts& values, const BoxCaptions& captions, WorkedText& equationBox,
                                EquationGrid& grid, ExactGrid& exact);

// The lines of mesh 2 (lines 10 to 12) and grid row 2 of a circuit drawn on the first circuit's
// meshes, from the values of TXT1..TXT8.
using MeshTwoTabulation = void (*)(const ValueNumbers& value, WorkedText& equationBox, EquationGrid& grid,
                                   ExactGrid& exact);

// The first circuit's tabulation with another mesh 2: the opening lines, mesh 1, the given
// mesh 2, mesh 3 and the closing line.
ValueNumbers tabulateOnCircuitOneMeshes(const ValueTexts& values, const BoxCaptions& captions,
                                        WorkedText& equationBox, EquationGrid& grid, ExactGrid& exact,
                                        MeshTwoTabulation meshTwo);

} // namespace meshora
