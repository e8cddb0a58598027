#include "circuits/circuitscreen.h"

namespace meshora {

void CircuitScreen::individualVoltageAndCurrent()
{
    // Each resistor's current and voltage into TVAL, MODELECT and the diagram window.
}

void CircuitScreen::displayVoltageAndCurrentDiagram()
{
    // Shows the definition's diagram window with the circuit values.
}

} // namespace meshora
