#pragma once

#include "circuits/circuitcatalogue.h"

namespace meshora {

// The first circuit (circuit screens 1 and 4 to 7): E on the left side of mesh 1 (lower left),
// R2 between meshes 1 and 3, R3 between meshes 1 and 2, R4 in mesh 1, R5 between meshes 2 and 3,
// R6 and R7 in mesh 2 (lower right), R8 in mesh 3 (upper); all mesh currents clockwise.

// Kirchhoff's voltage law around each mesh, worked line by line into the equation box.
void tabulateCircuitOne(const ValueTexts& values, WorkedText& equationBox, EquationGrid& grid);

} // namespace meshora
