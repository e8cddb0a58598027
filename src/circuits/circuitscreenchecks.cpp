#include "circuits/circuitscreen.h"

#include "circuits/circuitsteps.h"
#include "worked/workedtextbox.h"

namespace meshora {

void CircuitScreen::checkSolutionStage()
{
    meshora::checkSolutionStage(m_equations->model(), m_definition, valueTexts());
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

void CircuitScreen::checkFirstMesh(FirstMeshAlternative alternative)
{
    checkFirstMeshAlternative(m_equations->model(), m_definition, valueTexts(), alternative);
}

} // namespace meshora
