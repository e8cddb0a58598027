#include "circuits/circuitscreen.h"

#include "circuits/circuitsession.h"
#include "circuits/voltcurdiagram.h"
#include "worked/workedtextbox.h"

namespace meshora {

void CircuitScreen::individualVoltageAndCurrent()
{
    showOutcome(m_session->individualValues(readBoxes(), m_equations->model()));
}

void CircuitScreen::displayVoltageAndCurrentDiagram()
{
    const CircuitOutcome outcome = m_session->displayDiagram(readBoxes());
    VoltCurDiagram::display(m_definition.diagramWindow, *outcome.diagramValues, m_definition.diagramArrows);
}

} // namespace meshora
