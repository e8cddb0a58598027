#include "circuits/meshchecks.h"

#include "worked/boxnames.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

#include <QList>
#include <QStringList>

#include <cmath>
#include <initializer_list>

namespace meshora {

namespace {

constexpr int kPairs = 2;

const QStringView kHeader[] = {
    kEquationBoxCreditLine,
    u" --> The Checking Stage \\ Procedure Is Meant to Determine How The Current Flows Through\\In ",
    u" --> The Circuit According To The Polarity(s) Of The Diagram And The Resistors Because Voltage ",
    u" --> Is Directly Proportional To The Current Passing Through A Resistor Known As The. ",
    u" --> Resistance (Distance Observed In Flowing\\Moving). ",
    u" --> Checking Stages To Sum Up All Equations And Voltages To Be equal To Zero ",
};
constexpr QStringView kEndLine =
    u" ---------------------------> End Session ---------------------------> ";
constexpr QStringView kFirstCircuit = u" --> Sum Of All The Voltages In The First Circuit Of I1 = ";
constexpr QStringView kSecondCircuitI2 =
    u" --> Sum Of All The Voltages In The Second Circuit Of I2 = ";
constexpr QStringView kThirdCircuitI3 =
    u" --> Sum Of All The Voltages In The Third Circuit Of I3 = ";
constexpr QStringView kWithTheirSigns =
    u" --> The Voltages With Their Signs, As Individual Voltage And Current (F5) Worked Them Out ";

QString joined(std::initializer_list<QStringView> pieces)
{
    QString text;
    for (QStringView piece : pieces)
        text += piece;
    return text;
}

void append(WorkedText& tval, QStringView line) { appendWorkedLine(tval, line, kPairs); }
void append(WorkedText& tval, std::initializer_list<QStringView> pieces)
{
    appendWorkedLine(tval, joined(pieces), kPairs);
}

void appendHeader(WorkedText& tval)
{
    for (QStringView line : kHeader)
        append(tval, line);
}

// A sum passes only when it is exactly 0: the arrangement whose directions are right sums the
// exact voltages to nothing, and any other leaves something, however small.
bool passes(const mpq_class& sum) { return sgn(sum) == 0; }

// Every sum of a mesh stores its residual, and the mesh counts as checked since F5.
void storeResidual(MeshCheckState& state, int mesh, const mpq_class& r)
{
    state.residuals[std::size_t(mesh - 1)] = r;
    state.checked[std::size_t(mesh - 1)] = true;
}

void confirm(MeshCheckState& state, int mesh) { state.confirmed[std::size_t(mesh - 1)] = true; }
bool allConfirmed(const MeshCheckState& state)
{
    return state.confirmedMesh(1) && state.confirmedMesh(2) && state.confirmedMesh(3);
}

MeshCheckSum circuitOneMeshOne(const mpq_class& e, const BranchVoltages& v)
{
    MeshCheckSum sum;
    sum.minuend = e;
    sum.subtrahend = add(add(v[R3], v[R2]), v[R4]);
    sum.difference = subtract(e, sum.subtrahend);
    sum.terms = joined({numberText(e), u" - ", numberText(v[R2]), u" - ", numberText(v[R3]), u" - ", numberText(v[R4])});
    return sum;
}

MeshCheckSum circuitOneMeshTwo(const mpq_class&, const BranchVoltages& v)
{
    MeshCheckSum sum;
    sum.minuend = v[R3];
    sum.subtrahend = add(add(v[R6], v[R5]), v[R7]);
    sum.difference = subtract(v[R3], sum.subtrahend);
    sum.terms = joined({numberText(v[R3]), u" - ", numberText(v[R5]), u" - ", numberText(v[R6]), u" - ", numberText(v[R7])});
    return sum;
}

MeshCheckSum circuitOneMeshThree(const mpq_class&, const BranchVoltages& v)
{
    MeshCheckSum sum;
    sum.minuend = v[R8];
    sum.subtrahend = add(v[R5], v[R2]);
    sum.difference = subtract(subtract(v[R8], v[R5]), v[R2]);
    sum.terms = joined({numberText(v[R8]), u" - ", numberText(v[R5]), u" - ", numberText(v[R2])});
    return sum;
}

// Mesh 1 is E = V(R2) + R3 (I1 - I2) + R4 I1, with V(R2) its own sign; in magnitudes V(R3) and
// V(R4) are added or taken away as I1 runs above or below I2 and zero. F6 sums the first
// direction, F7 to F9 the other three: (I) V(R2) - ((V(R4) + V(R3)) + E), I1 below I2 and zero;
// (II) (E + V(R4)) - (V(R2) + V(R3)), I1 below zero, above I2; (III) (E + V(R3)) - (V(R2) +
// V(R4)), I1 below I2, above zero.
MeshCheckSum circuitOneFirstMeshFirst(const mpq_class& e, const BranchVoltages& v)
{
    return meshCheckSum(v[R2], add(add(v[R4], v[R3]), e),
                        joined({numberText(v[R2]), u" - ", numberText(e), u" - ", numberText(v[R3]), u" - ", numberText(v[R4])}));
}

MeshCheckSum circuitOneFirstMeshSecond(const mpq_class& e, const BranchVoltages& v)
{
    return meshCheckSum(add(e, v[R4]), add(v[R2], v[R3]),
                        joined({numberText(e), u" + ", numberText(v[R4]), u" - ", numberText(v[R2]), u" - ", numberText(v[R3])}));
}

MeshCheckSum circuitOneFirstMeshThird(const mpq_class& e, const BranchVoltages& v)
{
    return meshCheckSum(add(e, v[R3]), add(v[R2], v[R4]),
                        joined({numberText(e), u" + ", numberText(v[R3]), u" - ", numberText(v[R2]), u" - ", numberText(v[R4])}));
}

// The chain's arrangements of mesh 2: (V(R5) + V(R3)) - (V(R7) + V(R6)), then
// V(R5) - ((V(R6) + V(R3)) + V(R7)).
MeshCheckSum circuitOneMeshTwoAltA(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(add(v[R5], v[R3]), add(v[R7], v[R6]),
                        joined({numberText(v[R3]), u" + ", numberText(v[R5]), u" - ", numberText(v[R6]), u" - ", numberText(v[R7])}));
}

MeshCheckSum circuitOneMeshTwoAltB(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(v[R5], add(add(v[R6], v[R3]), v[R7]),
                        joined({numberText(v[R5]), u" - ", numberText(v[R3]), u" - ", numberText(v[R6]), u" - ", numberText(v[R7])}));
}

// Mesh 3 is R8 I3 + R5 (I3 - I2) = R2 (I1 - I3), which is V(R2) with its sign. F6 sums
// V(R8) - V(R5) - V(R2) (I3 above zero, below I2); the other arrangements, in turn:
// V(R2) - (V(R8) + V(R5)) (I3 above I2 and zero), (V(R8) + V(R2)) - V(R5) (I3 above I2, below
// zero) and V(R2) + (V(R8) + V(R5)) (I3 below I2 and zero, as a source below zero gives).
MeshCheckSum circuitOneMeshThreeAltA(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(v[R2], add(v[R8], v[R5]), joined({numberText(v[R8]), u" + ", numberText(v[R5]), u" - ", numberText(v[R2])}));
}

MeshCheckSum circuitOneMeshThreeAltB(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(add(v[R8], v[R2]), v[R5], joined({numberText(v[R8]), u" + ", numberText(v[R2]), u" - ", numberText(v[R5])}));
}

MeshCheckSum circuitOneMeshThreeAltC(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(add(v[R8], v[R5]), multiply(v[R2], -1),
                        joined({numberText(v[R2]), u" + ", numberText(v[R8]), u" + ", numberText(v[R5])}));
}

// Mesh k's voltages with their signs, as F5 worked them out: the source that drives its current
// and the voltages worked against it (a branch whose current is another mesh's less this one's),
// less those worked along it. It is the mesh's own law, so it sums to exactly 0 for every solution
// of the circuit, whatever the signs of the values.
MeshCheckSum sumWithSigns(int mesh, const mpq_class& e, const BranchVoltages& v, const BranchCurrentMap& branches)
{
    mpq_class minuend = mesh == 1 ? e : mpq_class(0);
    mpq_class subtrahend = 0;
    QStringList against;
    if (mesh == 1)
        against << numberText(e);
    QString along;
    for (std::size_t b = 0; b < branches.size(); ++b) {
        const BranchCurrentTerms& terms = branches[b];
        if ((terms.source && terms.from == mesh) || terms.less == mesh) {
            minuend = add(minuend, v[b]);
            against << numberText(v[b]);
        } else if (terms.from == mesh) {
            subtrahend = add(subtrahend, v[b]);
            along += QStringLiteral(" - ") + numberText(v[b]);
        }
    }
    return meshCheckSum(minuend, subtrahend, (against.isEmpty() ? QStringLiteral("0") : against.join(QStringLiteral(" + "))) + along);
}

// The five lines of a mesh-1 sum that passes.
void appendMeshOneBlock(WorkedText& tval, const MeshCheckSum& sum)
{
    append(tval, u" --> Sum Of V(I1) = 0 ");
    append(tval, {kFirstCircuit, sum.terms, u"  =  0 "});
    append(tval, {kFirstCircuit, numberText(sum.minuend), u" - ", numberText(sum.subtrahend)});
    append(tval, {kFirstCircuit, numberText(sum.difference)});
    append(tval, {kFirstCircuit, formatStandard(sum.difference), u" Volts"});
}

// The four sum lines of a passing mesh-2 arrangement, after " --> Sum Of V(I2) = 0 ".
void appendMeshTwoBlock(WorkedText& tval, const MeshCheckSum& sum, const mpq_class& r)
{
    append(tval, u" --> Sum Of V(I2) = 0 ");
    append(tval, {kSecondCircuitI2, sum.terms, u"  =  0 "});
    append(tval, {kSecondCircuitI2, numberText(sum.minuend), u" - ", numberText(sum.subtrahend), u"  =  0 "});
    append(tval, {kSecondCircuitI2, numberText(sum.difference), u"  =  0 "});
    append(tval, {kSecondCircuitI2, formatStandard(r), u" Volts "});
}

// The three sum lines of a passing mesh-3 arrangement.
void appendMeshThreeLines(WorkedText& tval, const MeshCheckSum& sum, const mpq_class& r)
{
    append(tval, {kThirdCircuitI3, sum.terms, u"  =  0 "});
    append(tval, {kThirdCircuitI3, numberText(sum.minuend), u" - ", numberText(sum.subtrahend), u"  = 0 "});
    append(tval, {kThirdCircuitI3, formatStandard(r), u" Volts "});
}

// A sum of the mesh that overflows stops the check naming the mesh and the number that grew.
template <class Sum>
decltype(auto) meshSum(int mesh, Sum&& sum)
{
    return workedOut(QStringLiteral("Working Out A Voltage Sum Of Mesh %1").arg(mesh), std::forward<Sum>(sum));
}

// "Mesh 1", "Mesh 1 And Mesh 3", "Mesh 1, Mesh 2 And Mesh 3".
QString meshNames(const QList<int>& meshes)
{
    QStringList names;
    for (int mesh : meshes)
        names.append(QStringLiteral("Mesh %1").arg(mesh));
    return namesInASentence(names, u"And");
}

// The line that names the meshes not confirmed since F5: those a check summed in every
// arrangement it tried, and those no check has summed yet (F7 to F9 before any F6).
QString notConfirmedLine(const MeshCheckState& state)
{
    QList<int> failed;
    QList<int> unchecked;
    for (int mesh = 1; mesh <= 3; ++mesh) {
        if (!state.confirmedMesh(mesh))
            (state.checked[std::size_t(mesh - 1)] ? failed : unchecked) << mesh;
    }
    QStringList states;
    QStringList hints;
    if (!failed.isEmpty()) {
        states << meshNames(failed) + (failed.size() == 1 ? QStringLiteral(" Does") : QStringLiteral(" Do"))
                + QStringLiteral(" Not Sum To Zero In Any Arrangement Tried");
    }
    if (!unchecked.isEmpty()) {
        states << meshNames(unchecked) + (unchecked.size() == 1 ? QStringLiteral(" Is") : QStringLiteral(" Are"))
                + QStringLiteral(" Not Checked Yet");
    }
    if (failed.contains(1))
        hints << QStringLiteral("F7, F8 And F9 Try Mesh 1 In Other Arrangements");
    if (!unchecked.isEmpty())
        hints << QStringLiteral("Check Solution Stage (F6) Sums Every Mesh");
    QString line = QStringLiteral(" --> Not Confirmed: ") + states.join(QStringLiteral(", And "));
    if (!hints.isEmpty())
        line += QStringLiteral("; ") + hints.join(QStringLiteral(", And "));
    return line + QStringLiteral(". ");
}

// The end of F6: the verdict when every mesh is confirmed, else the meshes that are not.
void closeCheck(WorkedText& tval, const MeshCheckState& state)
{
    if (!allConfirmed(state)) {
        append(tval, notConfirmedLine(state));
        return;
    }
    append(tval, kVerdictLine);
    append(tval, kEndLine);
}

void checkAllMeshes(WorkedText& tval, const mpq_class& e, MeshCheckState& state,
                    const CheckArrangements& arrangements)
{
    appendHeader(tval);
    const MeshChecks& sums = arrangements.own;

    const MeshCheckSum one = meshSum(1, [&] { return sums[0](e, state.voltages); });
    const mpq_class& r1 = one.difference;
    storeResidual(state, 1, r1);
    if (passes(r1)) {
        appendMeshOneBlock(tval, one);
        confirm(state, 1);
    }
    if (!passes(r1))
        append(tval, u" --> Check For Other Alternative Options That Are Available For Circuit One (1). ");

    const MeshCheckSum two = meshSum(2, [&] { return sums[1](e, state.voltages); });
    const mpq_class& r2 = two.difference;
    storeResidual(state, 2, r2);
    if (passes(r2)) {
        appendMeshTwoBlock(tval, two, r2);
        confirm(state, 2);
    }

    const MeshCheckSum three = meshSum(3, [&] { return sums[2](e, state.voltages); });
    const mpq_class& r3 = three.difference;
    storeResidual(state, 3, r3);
    if (passes(r3)) {
        append(tval, u" --> Sum Of V(I3) = 0 ");
        appendMeshThreeLines(tval, three, r3);
        confirm(state, 3);
    }

    // Mesh 1's other arrangements are F7 to F9's; where none of them holds, F6 sums its voltages
    // with their signs.
    if (!passes(r1))
        checkchain::meshOneWithSigns(tval, arrangements, state, e);
    if (!passes(r2))
        checkchain::meshTwoAlternatives(tval, arrangements, state, e);
    // Mesh 3's other arrangements whenever its own sum failed, whatever mesh 2 gave.
    if (!passes(r3))
        checkchain::meshThreeAlternatives(tval, arrangements, state, e);
    closeCheck(tval, state);
}

void checkFirstMesh(WorkedText& tval, const mpq_class& e, FirstMeshAlternative alternative, MeshCheckState& state,
                    const CheckArrangements& arrangements)
{
    appendHeader(tval);
    const MeshCheckSum sum =
        meshSum(1, [&] { return arrangements.firstMesh[std::size_t(alternative)](e, state.voltages); });
    const mpq_class& r = sum.difference;
    storeResidual(state, 1, r);
    if (!passes(r)) {
        append(tval, u" --> Check For Other \\ Last Alternative Option That Is Available For Circuit One (1). ");
        if (!allConfirmed(state))
            append(tval, notConfirmedLine(state));
        return;
    }
    append(tval, u" --> Sum Of V(I1) = 0 ");
    append(tval, QStringLiteral(" --> ") + firstMeshAlternativeName(alternative) + u' ');
    append(tval, {kFirstCircuit, sum.terms, u"  =  0 "});
    append(tval, {kFirstCircuit, numberText(sum.minuend), u" - ", numberText(sum.subtrahend)});
    append(tval, {kFirstCircuit, numberText(r)});
    append(tval, {kFirstCircuit, formatStandard(r), u" Volts"});
    confirm(state, 1);
    append(tval, allConfirmed(state) ? kVerdictLine.toString() : notConfirmedLine(state));
    append(tval, kEndLine);
}

} // namespace

MeshCheckSum sourceMeshCheckSum(const mpq_class& source, const BranchVoltages& voltage)
{
    return circuitOneMeshOne(source, voltage);
}

MeshCheckSum meshCheckSum(const mpq_class& minuend, const mpq_class& subtrahend, const QString& terms)
{
    return {minuend, subtrahend, subtract(minuend, subtrahend), terms};
}

const CheckArrangements& circuitOneChecks()
{
    static const CheckArrangements arrangements{
        {circuitOneMeshOne, circuitOneMeshTwo, circuitOneMeshThree},
        {circuitOneMeshTwoAltA, circuitOneMeshTwoAltB},
        {circuitOneMeshThreeAltA, circuitOneMeshThreeAltB, circuitOneMeshThreeAltC},
        {circuitOneFirstMeshFirst, circuitOneFirstMeshSecond, circuitOneFirstMeshThird},
        &kCircuitOneBranchCurrents,
    };
    return arrangements;
}

QString firstMeshAlternativeName(FirstMeshAlternative alternative)
{
    static const char* const kNumbers[] = {"I", "II", "III"};
    return QStringLiteral("Alternative (%1) For I1").arg(QLatin1String(kNumbers[std::size_t(alternative)]));
}

bool checkSolutionStage(WorkedText& tval, const mpq_class& source, MeshCheckState& state,
                        const CheckArrangements& arrangements)
{
    try {
        checkAllMeshes(tval, source, state, arrangements);
        return true;
    } catch (const WorkedFailure& failure) {
        appendStopLine(tval, kEquationStop, failure);
        return false;
    }
}

bool checkFirstMeshAlternative(WorkedText& tval, const mpq_class& source, FirstMeshAlternative alternative,
                               MeshCheckState& state, const CheckArrangements& arrangements)
{
    try {
        checkFirstMesh(tval, source, alternative, state, arrangements);
        return true;
    } catch (const WorkedFailure& failure) {
        appendStopLine(tval, kEquationStop, failure);
        return false;
    }
}

namespace checkchain {

namespace {

// Whether the state holds the voltages with their signs, and the circuit says which mesh
// currents each branch carries.
bool canSumWithSigns(const CheckArrangements& arrangements, const MeshCheckState& state)
{
    return state.workedVoltages && arrangements.branches;
}

// Whether one of F7 to F9's arrangements of mesh 1 sums to zero; one too large to work out does not.
bool aFirstMeshArrangementHolds(const CheckArrangements& arrangements, const MeshCheckState& state,
                                const mpq_class& source)
{
    for (MeshCheckFormula arrangement : arrangements.firstMesh) {
        try {
            if (passes(arrangement(source, state.voltages).difference))
                return true;
        } catch (const WorkedFailure&) {
        }
    }
    return false;
}

MeshCheckSum withSigns(int mesh, const CheckArrangements& arrangements, const MeshCheckState& state,
                       const mpq_class& source)
{
    return meshSum(mesh, [&] { return sumWithSigns(mesh, source, *state.workedVoltages, *arrangements.branches); });
}

// One arrangement of mesh 2 or 3, after its header: its residual stored and, only where it sums
// to zero (a failing block would read as a success), its block, mesh 2's with the end line.
bool holds(WorkedText& tval, int mesh, const MeshCheckSum& sum, QStringView opening, MeshCheckState& state)
{
    const mpq_class& r = sum.difference;
    storeResidual(state, mesh, r);
    if (!passes(r))
        return false;
    if (!opening.isEmpty())
        append(tval, opening);
    if (mesh == 2) {
        appendMeshTwoBlock(tval, sum, r);
        append(tval, kEndLine);
    } else {
        appendMeshThreeLines(tval, sum, r);
    }
    confirm(state, mesh);
    return true;
}

// The mesh's arrangements in turn, each opening with the header, until one holds; where none
// does, its voltages with their signs, the same way.
void otherArrangements(WorkedText& tval, int mesh, const std::vector<MeshCheckFormula>& formulas,
                       const CheckArrangements& arrangements, MeshCheckState& state, const mpq_class& source)
{
    for (MeshCheckFormula arrangement : formulas) {
        appendHeader(tval);
        if (holds(tval, mesh, meshSum(mesh, [&] { return arrangement(source, state.voltages); }), {}, state))
            return;
    }
    if (!canSumWithSigns(arrangements, state))
        return;
    appendHeader(tval);
    holds(tval, mesh, withSigns(mesh, arrangements, state, source), kWithTheirSigns, state);
}

} // namespace

void meshOneWithSigns(WorkedText& tval, const CheckArrangements& arrangements, MeshCheckState& state,
                      const mpq_class& source)
{
    if (!canSumWithSigns(arrangements, state) || aFirstMeshArrangementHolds(arrangements, state, source))
        return;
    appendHeader(tval);
    const MeshCheckSum sum = withSigns(1, arrangements, state, source);
    storeResidual(state, 1, sum.difference);
    if (passes(sum.difference)) {
        append(tval, kWithTheirSigns);
        appendMeshOneBlock(tval, sum);
        confirm(state, 1);
    }
}

void meshTwoAlternatives(WorkedText& tval, const CheckArrangements& arrangements, MeshCheckState& state,
                         const mpq_class& source)
{
    otherArrangements(tval, 2, arrangements.meshTwo, arrangements, state, source);
}

void meshThreeAlternatives(WorkedText& tval, const CheckArrangements& arrangements, MeshCheckState& state,
                           const mpq_class& source)
{
    otherArrangements(tval, 3, arrangements.meshThree, arrangements, state, source);
}

} // namespace checkchain

} // namespace meshora
