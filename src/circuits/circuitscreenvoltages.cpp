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
    // The values as they stand, with what this screen's solve gives for them: its results where
    // it solved these values, else none.
    VoltCurDiagram::display(m_definition.diagramWindow, m_session->diagramView(valueTexts()),
                            m_definition.diagramArrows);
}

} // namespace meshora
