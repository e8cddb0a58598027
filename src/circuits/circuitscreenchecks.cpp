#include "circuits/circuitscreen.h"

#include "circuits/meshchecks.h"
#include "worked/workedtextbox.h"

namespace meshora {

void CircuitScreen::checkSolutionStage()
{
    if (!m_definition.meshChecks)
        return;
    meshora::checkSolutionStage(m_equations->model(), valueText(1), *m_definition.meshChecks);
}

void CircuitScreen::checkMeshOneAlternativeOne()
{
    checkFirstMeshAlternative(m_equations->model(), valueText(1), FirstMeshAlternative::First);
}

void CircuitScreen::checkMeshOneAlternativeTwo()
{
    checkFirstMeshAlternative(m_equations->model(), valueText(1), FirstMeshAlternative::Second);
}

void CircuitScreen::checkMeshOneAlternativeThree()
{
    checkFirstMeshAlternative(m_equations->model(), valueText(1), FirstMeshAlternative::Third);
}

} // namespace meshora
