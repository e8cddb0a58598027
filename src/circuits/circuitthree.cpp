#include "circuits/circuitthree.h"

#include "circuits/circuitone.h"
#include "circuits/valueboxes.h"

#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

namespace meshora {

namespace {

// Mesh 2, V2 aiding I2: R3 (I2 - I1) + R5 (I2 - I3) - V2 + R7 I2 = 0.
void meshTwoWithSource(const ValueNumbers& v, WorkedText& box, EquationGrid& grid, ExactGrid& exact)
{
    const mpq_class r3 = v[2], r5 = v[4], v2 = v[5], r7 = v[6];
    const auto line = [&box](const QString& text) { appendWorkedLine(box, text, 2); };
    line(QStringLiteral(" --> %1 x (I2 - I1 ) + %2 x ( I2 - I3 ) - %3  + %4 x I2 = 0 ")
             .arg(numberText(r3), numberText(r5), numberText(v2), numberText(r7)));
    line(QStringLiteral(" --> %1 - %2 + %3 - %4 - %5 + %6 = 0")
             .arg(termText(r3, u"I2"), termText(r3, u"I1"), termText(r5, u"I2"), termText(r5, u"I3"), numberText(v2),
                  termText(r7, u"I2")));
    const mpq_class b = equationCoefficient(u"The Coefficient Of I2 In Eqn(2)", [&] { return add(add(r3, r7), r5); });
    line(QStringLiteral(" --> - %1 + %2 - %3  =   %4  Eqn(2)")
             .arg(termText(r3, u"I1"), termText(b, u"I2"), termText(r5, u"I3"), numberText(v2)));
    writeCell(grid, exact, 4, multiply(r3, -1));
    writeCell(grid, exact, 5, b);
    writeCell(grid, exact, 6, multiply(r5, -1));
    writeCell(grid, exact, 7, v2);
}

// Indices of V(R2) to V(R8) in the stored branch voltages; V(R6) is the second source's own
// voltage V2 and V(R2) R2 (I1 - I3), both with their signs; the others are magnitudes.
enum Stored { R2, R3, R4, R5, R6, R7, R8 };

// Mesh 2 is V2 = R3 (I2 - I1) + R5 (I2 - I3) + R7 I2; in magnitudes each term is added or
// taken away as I2 runs above or below I1, I3 and zero. F6 sums the first arrangement, the
// chain the others in turn.

// V2 - V(R3) - V(R5) - V(R7): I2 above I1, I3 and zero.
MeshCheckSum meshTwo(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(v[R6], add(add(v[R3], v[R5]), v[R7]),
                        QStringLiteral("%1 - %2 - %3 - %4").arg(numberText(v[R6]), numberText(v[R3]), numberText(v[R5]), numberText(v[R7])));
}

// V2 + V(R3) + V(R5) - V(R7): I2 below I1 and I3, above zero.
MeshCheckSum meshTwoBelowBoth(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(add(add(v[R6], v[R3]), v[R5]), v[R7],
                        QStringLiteral("%1 + %2 + %3 - %4").arg(numberText(v[R6]), numberText(v[R3]), numberText(v[R5]), numberText(v[R7])));
}

// V2 + V(R3) - V(R5) - V(R7): I2 below I1, above I3 and zero.
MeshCheckSum meshTwoBelowFirst(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(add(v[R6], v[R3]), add(v[R5], v[R7]),
                        QStringLiteral("%1 + %2 - %3 - %4").arg(numberText(v[R6]), numberText(v[R3]), numberText(v[R5]), numberText(v[R7])));
}

// V2 - V(R3) + V(R5) - V(R7): I2 below I3, above I1 and zero.
MeshCheckSum meshTwoBelowThird(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(add(v[R6], v[R5]), add(v[R3], v[R7]),
                        QStringLiteral("%1 - %2 + %3 - %4").arg(numberText(v[R6]), numberText(v[R3]), numberText(v[R5]), numberText(v[R7])));
}

// V2 + V(R3) - V(R5) + V(R7): I2 below I1 and zero, above I3 (V2 opposing I2).
MeshCheckSum meshTwoAboveThirdOnly(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(add(add(v[R6], v[R3]), v[R7]), v[R5],
                        QStringLiteral("%1 + %2 - %3 + %4").arg(numberText(v[R6]), numberText(v[R3]), numberText(v[R5]), numberText(v[R7])));
}

// V2 + V(R3) + V(R5) + V(R7): I2 below I1, I3 and zero, all three voltages against V2.
MeshCheckSum meshTwoBelowAll(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(add(add(v[R3], v[R5]), v[R7]), multiply(v[R6], -1),
                        QStringLiteral("%1 + %2 + %3 + %4").arg(numberText(v[R6]), numberText(v[R3]), numberText(v[R5]), numberText(v[R7])));
}

// V2 - V(R3) - V(R5) + V(R7): I2 above I1 and I3, below zero (a source E below zero).
MeshCheckSum meshTwoAboveBoth(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(add(v[R6], v[R7]), add(v[R3], v[R5]),
                        QStringLiteral("%1 - %2 - %3 + %4").arg(numberText(v[R6]), numberText(v[R3]), numberText(v[R5]), numberText(v[R7])));
}

// V2 - V(R3) + V(R5) + V(R7): I2 above I1, below I3 and zero (a source E below zero).
MeshCheckSum meshTwoAboveFirstOnly(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(add(add(v[R6], v[R5]), v[R7]), v[R3],
                        QStringLiteral("%1 - %2 + %3 + %4").arg(numberText(v[R6]), numberText(v[R3]), numberText(v[R5]), numberText(v[R7])));
}

} // namespace

ValueNumbers tabulateCircuitThree(const ValueTexts& values, const BoxCaptions& captions, WorkedText& box,
                                  EquationGrid& grid, ExactGrid& exact)
{
    return tabulateOnCircuitOneMeshes(values, captions, box, grid, exact, &meshTwoWithSource);
}

} // namespace meshora

namespace meshora {

const CheckArrangements& circuitThreeChecks()
{
    static const CheckArrangements arrangements = [] {
        const CheckArrangements& one = circuitOneChecks();
        CheckArrangements own;
        own.own = {one.own[0], meshTwo, one.own[2]};
        // The directions a source E above zero gives first, the likelier before the rarer.
        own.meshTwo = {meshTwoBelowBoth,  meshTwoBelowFirst, meshTwoBelowAll,      meshTwoAboveThirdOnly,
                       meshTwoBelowThird, meshTwoAboveBoth,  meshTwoAboveFirstOnly};
        own.meshThree = one.meshThree;
        own.firstMesh = one.firstMesh;
        own.branches = &kCircuitThreeBranchCurrents;
        return own;
    }();
    return arrangements;
}

} // namespace meshora
