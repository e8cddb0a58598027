#include "circuits/circuitscreen.h"

#include "circuits/branchvalues.h"
#include "circuits/voltcurdiagram.h"
#include "worked/workedtextbox.h"

namespace meshora {

void CircuitScreen::individualVoltageAndCurrent()
{
    if (!m_definition.branchCurrents)
        return;
    QStringList resistors;
    for (int box = 2; box <= 8; ++box)
        resistors.append(valueText(box));
    const QStringList captions =
        writeIndividualVoltagesAndCurrents(m_equations->model(), resistors, *m_definition.branchCurrents);
    // A stopped F5 empties the labels of the branches it did not reach.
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
