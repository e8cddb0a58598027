/*
 * Runs the screen's check commands: each reads the boxes, hands them with the equations box's
 * model to the session, and shows the outcome it returns.
 */
#include "circuits/circuitscreen.h"

#include "circuits/circuitsession.h"
#include "worked/workedtextbox.h"

namespace meshora {

void CircuitScreen::checkSolutionStage()
{
    showOutcome(m_session->check(readBoxes(), m_equations->model()));
}

void CircuitScreen::checkMeshOneAlternativeOne()
{
    checkFirstMesh(FirstMeshAlternative::First);
}

void CircuitScreen::checkMeshOneAlternativeTwo()
{
    checkFirstMesh(FirstMeshAlternative::Second);
}

void CircuitScreen::checkMeshOneAlternativeThree()
{
    checkFirstMesh(FirstMeshAlternative::Third);
}

// The three alternative slots differ only in which arrangement of mesh 1 the session sums.
void CircuitScreen::checkFirstMesh(FirstMeshAlternative alternative)
{
    showOutcome(m_session->checkFirstMesh(readBoxes(), m_equations->model(), alternative));
}

} // namespace meshora
