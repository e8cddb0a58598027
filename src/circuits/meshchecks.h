#pragma once

#include "worked/workedtext.h"

#include <QString>
#include <QStringView>

#include <array>

namespace meshora {

// The stored branch voltages V(R2) to V(R8), in that order.
using BranchVoltages = std::array<double, 7>;

// One mesh sum of "Check Solution Stage ": d = minuend - subtrahend.
struct MeshCheckSum {
    double minuend = 0;
    double subtrahend = 0;
    double difference = 0;
    QString terms; // the voltages as the sum's statement line lists them, signs between
};

// A circuit's three mesh sums, each computed only when the check reaches its mesh, so an
// overflow in a later mesh keeps the lines of the earlier ones.
using MeshCheckFormula = MeshCheckSum (*)(double source, const BranchVoltages& voltage);
using MeshChecks = std::array<MeshCheckFormula, 3>;

// The chain's two other arrangements of mesh 2, tried in turn when the main one fails.
using MeshTwoAlternatives = std::array<MeshCheckFormula, 2>;
// "Check Solution Stage  For I1" (F7, F8, F9): three arrangements of mesh 1.
using FirstMeshAlternatives = std::array<MeshCheckFormula, 3>;

// minuend - subtrahend, with the voltages of its statement line.
MeshCheckSum meshCheckSum(double minuend, double subtrahend, const QString& terms);

// The sums of the first circuit, shared by every screen drawn on it.
const MeshChecks& circuitOneCheckSums();
const MeshTwoAlternatives& circuitOneMeshTwoAlternatives();
const FirstMeshAlternatives& circuitOneFirstMeshAlternatives();
// Mesh 1 of a circuit with E, R2, R3 and R4 around it: E - ((V(R3) + V(R2)) + V(R4)).
MeshCheckSum sourceMeshCheckSum(double source, const BranchVoltages& voltage);

// "Check Solution Stage " (F6): the three mesh sums of the circuit, then, when mesh 2 fails,
// the chain of alternative sums. Reads the source box strictly and the stored voltages;
// writes the residuals. A failure stops it, keeping what it wrote, with a stop line: returns false.
bool checkSolutionStage(WorkedText& tval, QStringView sourceText,
                        const MeshChecks& sums = circuitOneCheckSums(),
                        const MeshTwoAlternatives& meshTwo = circuitOneMeshTwoAlternatives());

// "Check Solution Stage  For I1" (F7, F8, F9): one alternative sum of mesh 1 each.
enum class FirstMeshAlternative { First, Second, Third }; // (I), (II), (III)
bool checkFirstMeshAlternative(WorkedText& tval, QStringView sourceText, FirstMeshAlternative alternative,
                               const FirstMeshAlternatives& sums = circuitOneFirstMeshAlternatives());

// The steps of the chain that "Check Solution Stage " runs when mesh 2 fails. They have no
// failure handling of their own: a WorkedFailure ends the whole check. Only the chain and
// tests call them.
namespace checkchain {
void meshTwoAltA(WorkedText& tval, const MeshTwoAlternatives& sums = circuitOneMeshTwoAlternatives());
void meshTwoAltB(WorkedText& tval, const MeshTwoAlternatives& sums = circuitOneMeshTwoAlternatives());
void meshThreeAltA(WorkedText& tval);
void meshThreeAltB(WorkedText& tval); // the last step: it calls nothing further
} // namespace checkchain

} // namespace meshora
