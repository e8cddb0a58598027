#include "circuits/circuitscreen.h"

namespace meshora {

void CircuitScreen::checkSolutionStage()
{
    // The voltage sums of the three meshes, with the alternatives of mesh 2 and mesh 3.
}

void CircuitScreen::checkMeshOneAlternativeOne()
{
    // Alternative (I) of the mesh 1 sum.
}

void CircuitScreen::checkMeshOneAlternativeTwo()
{
    // Alternative (II) of the mesh 1 sum.
}

void CircuitScreen::checkMeshOneAlternativeThree()
{
    // Alternative (III) of the mesh 1 sum.
}

} // namespace meshora
