#include "circuits/circuitscreen.h"

#include "circuits/circuitsteps.h"
#include "circuits/voltcurdiagram.h"
#include "worked/workedtextbox.h"

namespace meshora {

void CircuitScreen::individualVoltageAndCurrent()
{
    const QStringList captions =
        individualVoltagesAndCurrents(m_equations->model(), m_definition, valueTexts()).value_or(QStringList());
    // A stopped F5 empties the labels of the branches it did not reach (all seven when it found
    // no currents of these values to derive from).
    VoltCurDiagram* diagram = captions.isEmpty() ? VoltCurDiagram::loaded(m_definition.diagramWindow)
                                                 : VoltCurDiagram::reference(m_definition.diagramWindow);
    if (!diagram)
        return;
    for (int k = 0; k < 7; ++k)
        diagram->setBranchCaption(k + 1, captions.value(k), individualValuesCircuit());
}

void CircuitScreen::displayVoltageAndCurrentDiagram()
{
    VoltCurDiagram::display(m_definition.diagramWindow, CircuitValues{&m_definition, valueTexts()},
                            m_definition.diagramArrows);
}

} // namespace meshora
