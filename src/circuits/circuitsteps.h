#pragma once

#include "circuits/circuitcatalogue.h"
#include "circuits/meshchecks.h"
#include "worked/determinantwalkthrough.h"

#include <QStringList>

#include <optional>

namespace meshora {

// The commands of a circuit screen from "Solve Circuit Completely" on, as its window runs them,
// without the window. With the results in the shared records they keep whose results these are:
// F5 works only on currents that this screen's F4 solved for the values now in its boxes, and
// F6 to F9 only on voltages that this screen's F5 derived from them. Otherwise they stop with
// one line saying what to run again.

// "Solve Circuit Completely" (F4): the Cramer chain on the screen's boxes with the circuit
// hand-off. MeshCurrent keeps each current as the step computed it (show gets it for the labels,
// which show it to two decimals); a step that stops zeroes its current and calls withdraw. Once
// all three are handed on they are this screen's currents for the values in its boxes, when
// its matrices are those that F1 and F2 give for these values.
void solveMeshCurrents(DeterminantBoxes& boxes, const CircuitDefinition& row, const ValueTexts& values,
                       const ResultHandOff& show, const ResultWithdrawal& withdraw = {});

// Why the currents in MODELECT are not what this screen's F4 solved for these values; empty
// when they are.
std::optional<QString> currentsNotFor(int screen, const ValueTexts& values);
// The same for the branch voltages: they must also come from this screen's F5 on those currents.
std::optional<QString> voltagesNotFor(int screen, const ValueTexts& values);

// "Individual Voltage And Current" (F5) of the screen: the diagram captions, R2 first (fewer
// than seven when it stopped part way), or nothing when it stopped before it wrote a value.
std::optional<QStringList> individualVoltagesAndCurrents(WorkedText& tval, const CircuitDefinition& row,
                                                         const ValueTexts& values);

// "Check Solution Stage " (F6) and "Check Solution Stage  For I1" (F7, F8, F9) of the screen.
void checkSolutionStage(WorkedText& tval, const CircuitDefinition& row, const ValueTexts& values);
void checkFirstMeshAlternative(WorkedText& tval, const CircuitDefinition& row, const ValueTexts& values,
                               FirstMeshAlternative alternative);

} // namespace meshora
