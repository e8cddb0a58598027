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
    if (captions.isEmpty())
        return;
    VoltCurDiagram* diagram = VoltCurDiagram::reference(m_definition.diagramWindow);
    for (qsizetype k = 0; k < captions.size(); ++k)
        diagram->setBranchCaption(int(k) + 1, captions[k]);
}

void CircuitScreen::displayVoltageAndCurrentDiagram()
{
    QStringList boxTexts;
    for (int box = 1; box <= 8; ++box)
        boxTexts.append(valueText(box));
    VoltCurDiagram::display(m_definition.diagramWindow, boxTexts, m_definition.diagramArrows);
}

} // namespace meshora
