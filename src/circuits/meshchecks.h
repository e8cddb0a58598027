#pragma once

#include "circuits/branchvalues.h"
#include "worked/workedtext.h"

#include <QString>
#include <QStringView>

#include <gmpxx.h>

#include <array>
#include <optional>
#include <vector>

namespace meshora {

// The stored branch voltages V(R2) to V(R8), in that order, each at its resistor's index.
using BranchVoltages = std::array<mpq_class, 7>;
enum BranchResistor { R2, R3, R4, R5, R6, R7, R8 };

// One mesh sum of the checking stage, exact: d = minuend - subtrahend.
struct MeshCheckSum {
    mpq_class minuend;
    mpq_class subtrahend;
    mpq_class difference;
    QString terms; // the voltages as the sum's statement line lists them, signs between
};

// One arrangement of a mesh's voltages, computed only when the check reaches it, so an overflow
// in a later mesh keeps the lines of the earlier ones.
using MeshCheckFormula = MeshCheckSum (*)(const mpq_class& source, const BranchVoltages& voltage);
using MeshChecks = std::array<MeshCheckFormula, 3>;
// "Check Solution Stage  For I1" (F7, F8, F9): three arrangements of mesh 1.
using FirstMeshAlternatives = std::array<MeshCheckFormula, 3>;

// What a circuit sums in its checking stage: the three sums of "Check Solution Stage " (F6),
// the other arrangements of meshes 2 and 3 that F6 then tries in turn, each until one sums to
// zero, and the arrangements of mesh 1 of F7, F8 and F9. Where no arrangement of a mesh can sum
// to zero (a resistance below zero turns a voltage against its current), F6 sums the mesh's
// voltages with their signs as the branches' currents give them, the circuit's own mesh law.
struct CheckArrangements {
    MeshChecks own;
    std::vector<MeshCheckFormula> meshTwo;
    std::vector<MeshCheckFormula> meshThree;
    FirstMeshAlternatives firstMesh;
    const BranchCurrentMap* branches = nullptr;
};

// minuend - subtrahend, with the voltages of its statement line.
MeshCheckSum meshCheckSum(const mpq_class& minuend, const mpq_class& subtrahend, const QString& terms);

// The arrangements of the first circuit, shared by every screen drawn on it.
const CheckArrangements& circuitOneChecks();
// Mesh 1 of a circuit with E, R2, R3 and R4 around it: E - ((V(R3) + V(R2)) + V(R4)).
MeshCheckSum sourceMeshCheckSum(const mpq_class& source, const BranchVoltages& voltage);

// The line that closes a checking stage in which every mesh was confirmed.
inline constexpr QStringView kVerdictLine =
    u" --> The Sum Of All The Voltages Equal To Zero means That The Values Obtain Are Okay And "
    u"Correct And The Directions Are Right. ";

// What the checking stages hold since the last "Individual Voltage And Current": the voltages
// they sum, as F5 derived them; the sum each mesh's last check left (its residual, exact and
// whole); the meshes a check has summed, and those it confirmed (F6 by its own sums or the other
// arrangements it tried, F7 to F9 mesh 1). The verdict line is written only when all three are
// confirmed.
struct MeshCheckState {
    BranchVoltages voltages{};
    // The voltages with their signs as F5 worked them out, for the sums no arrangement makes;
    // none where the state was given the stored voltages alone.
    std::optional<BranchVoltages> workedVoltages;
    std::array<mpq_class, 3> residuals{};
    std::array<bool, 3> checked{};
    std::array<bool, 3> confirmed{};

    bool confirmedMesh(int mesh) const { return confirmed[std::size_t(mesh - 1)]; }
};

// "Check Solution Stage " (F6): the three mesh sums of the circuit, then the other arrangements
// of mesh 2 when its sum fails and of mesh 3 when its sum fails, then the verdict when every
// mesh is confirmed, else one line naming those that are not. Every sum is exact and stored in
// full, and only a sum of exactly 0 is confirmed. source is E as "Tabulate Circuit" read it. A
// failure stops it, keeping what it wrote, with a stop line: returns false.
bool checkSolutionStage(WorkedText& tval, const mpq_class& source, MeshCheckState& state,
                        const CheckArrangements& arrangements = circuitOneChecks());

// "Check Solution Stage  For I1" (F7, F8, F9): one arrangement of mesh 1 each. When it leaves a
// mesh unconfirmed it ends with the line naming those meshes (before its end line when it sums
// to zero); one that completes the confirmed meshes writes the verdict before its end line.
enum class FirstMeshAlternative { First, Second, Third }; // (I), (II), (III)
bool checkFirstMeshAlternative(WorkedText& tval, const mpq_class& source, FirstMeshAlternative alternative,
                               MeshCheckState& state, const CheckArrangements& arrangements = circuitOneChecks());
// "Alternative (I) For I1" and so on, as the check's lines name it.
QString firstMeshAlternativeName(FirstMeshAlternative alternative);

// The other arrangements that "Check Solution Stage " tries. They have no failure handling of
// their own: a WorkedFailure ends the whole check. Only the check and tests call them.
namespace checkchain {
// Where neither F6's own sum of mesh 1 nor one of F7 to F9's arrangements sums to zero, mesh 1's
// voltages with their signs, after the header; its block, when it sums to zero, has no end line,
// as F6's own.
void meshOneWithSigns(WorkedText& tval, const CheckArrangements& arrangements, MeshCheckState& state,
                      const mpq_class& source = 0);
// Each arrangement of mesh 2 in turn opens with the header; the first that sums to zero writes
// its block and the end line and ends the turn. Each stores its residual. Where none does, the
// mesh's voltages with their signs, the same way.
void meshTwoAlternatives(WorkedText& tval, const CheckArrangements& arrangements, MeshCheckState& state,
                         const mpq_class& source = 0);
// The same for mesh 3, whose block has no opening line, no bare sum and no end line.
void meshThreeAlternatives(WorkedText& tval, const CheckArrangements& arrangements, MeshCheckState& state,
                           const mpq_class& source = 0);
} // namespace checkchain

} // namespace meshora
