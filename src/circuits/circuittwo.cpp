#include "circuits/circuittwo.h"

#include "circuits/valueboxes.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

namespace meshora {

namespace {

MeshCheckSum upperTriangle(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(v[R3], add(v[R6], v[R5]),
                        QStringLiteral("%1 - %2 - %3").arg(numberText(v[R3]), numberText(v[R5]), numberText(v[R6])));
}

MeshCheckSum lowerTriangle(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(v[R6], add(v[R7], v[R8]),
                        QStringLiteral("%1 - %2 - %3").arg(numberText(v[R6]), numberText(v[R7]), numberText(v[R8])));
}

// Mesh 2 is R3 (I1 - I2) = R5 I2 + R6 (I2 - I3); in magnitudes V(R5) and V(R6) are added or
// taken away as I2 runs above or below zero and I3. The chain's arrangements, in turn:
// (V(R3) + V(R6)) - V(R5), I2 below I3, and (V(R3) + V(R5)) - V(R6), I2 below zero, above I3.
// (Mesh 3, R6 (I2 - I3) = (R7 + R8) I3, has no other direction: both its sides turn together.)
MeshCheckSum upperTriangleBelowThird(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(add(v[R3], v[R6]), v[R5],
                        QStringLiteral("%1 + %2 - %3").arg(numberText(v[R3]), numberText(v[R6]), numberText(v[R5])));
}

MeshCheckSum upperTriangleBelowZero(const mpq_class&, const BranchVoltages& v)
{
    return meshCheckSum(add(v[R3], v[R5]), v[R6],
                        QStringLiteral("%1 + %2 - %3").arg(numberText(v[R3]), numberText(v[R5]), numberText(v[R6])));
}

} // namespace

ValueNumbers tabulateStepDownCircuit(const ValueTexts& values, const BoxCaptions& captions, WorkedText& box,
                                     EquationGrid& grid, ExactGrid& exact)
{
    // Mesh 2 holds no source, so its right side is 0 whatever the values; set before anything
    // can stop, so that a stopped F1, which empties the cells it did not reach, leaves it 0.
    writeCell(grid, exact, 7, 0);
    const ValueNumbers v = readValueBoxes(values, captions);
    const mpq_class e = v[0], r2 = v[1], r3 = v[2], r4 = v[3], r5 = v[4], r6 = v[5], r7 = v[6], r8 = v[7];
    const auto line = [&box](const QString& text) { appendWorkedLine(box, text, 2); };
    const QString minusE = numberText(multiply(e, -1));

    openTabulation(box, e);

    // Mesh 1: -E + R2 I1 + R3 (I1 - I2) + R4 I1 = 0.
    line(QStringLiteral(" --> %1 + %2 x I1 + %3 x ( I1 - I2 ) + %4 x I1 = 0 ").arg(minusE, numberText(r2), numberText(r3), numberText(r4)));
    line(QStringLiteral(" --> %1 + %2 + %3 - %4 + %5 = 0 ")
             .arg(minusE, termText(r2, u"I1"), termText(r3, u"I1"), termText(r3, u"I2"), termText(r4, u"I1")));
    const mpq_class a = equationCoefficient(u"The Coefficient Of I1 In Eqn. (1)", [&] { return add(add(r3, r2), r4); });
    line(QStringLiteral(" --> %1 + %2 - %3  = 0 ").arg(minusE, termText(a, u"I1"), termText(r3, u"I2")));
    line(QStringLiteral(" --> %1 - %2  = %3  Eqn. (1)").arg(termText(a, u"I1"), termText(r3, u"I2"), numberText(e)));
    writeCell(grid, exact, 0, a);
    writeCell(grid, exact, 1, multiply(r3, -1));
    writeCell(grid, exact, 2, 0);
    writeCell(grid, exact, 3, e);

    // Mesh 2, the upper triangle: R3 (I2 - I1) + R5 I2 + R6 (I2 - I3) = 0.
    line(QStringLiteral(" --> %1 x (I2 - I1 ) + %2 x I2 + %3 x (I2 - I3)  = 0 ").arg(numberText(r3), numberText(r5), numberText(r6)));
    line(QStringLiteral(" --> %1 - %2 + %3 + %4 - %5 = 0")
             .arg(termText(r3, u"I2"), termText(r3, u"I1"), termText(r5, u"I2"), termText(r6, u"I2"), termText(r6, u"I3")));
    const mpq_class b = equationCoefficient(u"The Coefficient Of I2 In Eqn(2)", [&] { return add(add(r3, r6), r5); });
    line(QStringLiteral(" --> - %1 + %2 - %3 = 0   Eqn(2) ").arg(termText(r3, u"I1"), termText(b, u"I2"), termText(r6, u"I3")));
    writeCell(grid, exact, 4, multiply(r3, -1));
    writeCell(grid, exact, 5, b);
    writeCell(grid, exact, 6, multiply(r6, -1));

    // Mesh 3, the lower triangle: R6 (I3 - I2) + R7 I3 + R8 I3 = 0.
    line(QStringLiteral(" --> %1 x ( I3 - I2 ) + %2 x I3 + %3 x I3 = 0 ").arg(numberText(r6), numberText(r7), numberText(r8)));
    line(QStringLiteral(" --> %1 -  %2 + %3 + %4  = 0 ")
             .arg(termText(r6, u"I3"), termText(r6, u"I2"), termText(r7, u"I3"), termText(r8, u"I3")));
    const mpq_class c = equationCoefficient(u"The Coefficient Of I3 In Eqn(3)", [&] { return add(add(r6, r7), r8); });
    line(QStringLiteral(" --> %1 -  %2  = 0  ").arg(termText(c, u"I3"), termText(r6, u"I2")));
    line(QStringLiteral(" --> %1 -  %2  = 0   Eqn(3)").arg(termText(c, u"I3"), termText(r6, u"I2")));
    line(QStringLiteral(" --> - %1 + %2  = 0   Eqn(3)").arg(termText(r6, u"I2"), termText(c, u"I3")));
    writeCell(grid, exact, 8, 0);
    writeCell(grid, exact, 9, multiply(r6, -1));
    writeCell(grid, exact, 10, c);
    writeCell(grid, exact, 11, 0);

    line(kEquationBoxCreditLine.toString());
    return v;
}

const CheckArrangements& stepDownChecks()
{
    static const CheckArrangements arrangements = [] {
        CheckArrangements own = circuitOneChecks();
        own.own = {sourceMeshCheckSum, upperTriangle, lowerTriangle};
        own.meshTwo = {upperTriangleBelowThird, upperTriangleBelowZero};
        own.meshThree = {};
        own.branches = &kStepDownBranchCurrents;
        return own;
    }();
    return arrangements;
}

} // namespace meshora
