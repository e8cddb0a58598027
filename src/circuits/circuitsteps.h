#pragma once

#include "circuits/circuitcatalogue.h"
#include "circuits/meshchecks.h"
#include "worked/determinantwalkthrough.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace meshora {

// The commands of a circuit screen from "Solve Circuit Completely" on, as its window runs them,
// without the window. With the results in the shared records they keep whose results these are:
// F5 works only on currents that this screen's F4 solved for the values now in its boxes, and
// F6 to F9 only on voltages that this screen's F5 derived from them. Otherwise they stop with
// one line saying what to run again.

// What F4 hands on for mesh current k (1..3): the current as the Cramer step computed it, and the
// values it solves (the values F1 tabulated), or nothing when the matrices divided are not the
// ones F1 and F2 give for them.
using MeshCurrentHandOff = std::function<void(int k, double v, const std::optional<ValueTexts>& solvedFor)>;

// "Solve Circuit Completely" (F4): the Cramer chain on the screen's boxes with the circuit
// hand-off. tabulated holds the values F1 last tabulated on the screen (nothing after an F1 that
// stopped). MeshCurrent keeps each current as the step computed it (show gets it for the labels,
// which show it to two decimals); a step that stops zeroes its current and calls withdraw. Once
// all three are handed on they are this screen's currents for the values they solve.
void solveMeshCurrents(DeterminantBoxes& boxes, const CircuitDefinition& row,
                       const std::optional<ValueTexts>& tabulated, const MeshCurrentHandOff& show,
                       const ResultWithdrawal& withdraw = {});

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
