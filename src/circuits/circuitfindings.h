#pragma once

#include "worked/workedspeech.h"

namespace meshora {

class CircuitSession;
struct CircuitOutcome;

// What a circuit screen's command found, as a screen reader hears it (see Findings): the three
// mesh equations F1 put in the grid, "51 I1 - 10 I2 - 19 I3 = 2; -10 I1 + 62 I2 - 25 I3 = 0; ...";
// that F2 set the factors; the mesh currents F4 handed to the labels, "I1 = 0.05 A, I2 = 0.02 A,
// I3 = 0.02 A"; each resistor's current and voltage as F5 wrote its diagram label, "R2: 0.03 Amps,
// 0.56 V; ...", a second source named V2; the determinant line of F3; which arrangement of mesh 1
// F7 to F9 summed and whether it gave 0 ("Alternative (II) For I1: Sum Of V(I1) = 0",
// "Alternative (III) For I1 Does Not Sum To Zero"); the verdict of the checks, or the line naming
// the meshes they did not confirm, and an arrangement of mesh 1 that does not sum to zero.
Findings circuitFindings(const CircuitSession& session, const CircuitOutcome& outcome);

} // namespace meshora
