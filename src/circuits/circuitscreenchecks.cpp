#include "circuits/circuitscreen.h"

#include "circuits/meshchecks.h"
#include "worked/workedtextbox.h"

namespace meshora {

void CircuitScreen::checkSolutionStage()
{
    if (!m_definition.meshChecks || !m_definition.meshTwoAlternatives)
        return;
    meshora::checkSolutionStage(m_equations->model(), valueText(1), *m_definition.meshChecks,
                                *m_definition.meshTwoAlternatives);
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
    if (!m_definition.firstMeshAlternatives)
        return;
    checkFirstMeshAlternative(m_equations->model(), valueText(1), alternative, *m_definition.firstMeshAlternatives);
}

} // namespace meshora
