#include "circuits/circuitthree.h"

#include "circuits/circuitone.h"
#include "circuits/valueboxes.h"

#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

#include <array>
#include <optional>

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

// In the stored branch voltages V(R6) is the second source's own voltage V2 and V(R2) R2 (I1 - I3),
// both with their signs; the others are magnitudes.
// Mesh 2 is V2 = R3 (I2 - I1) + R5 (I2 - I3) + R7 I2; in magnitudes each term is added or
// taken away as I2 runs above or below I1, I3 and zero. V2 with V(R3), V(R5) and V(R7) each
// added or taken away, in that order: the terms added are summed onto V2 and those taken away
// summed apart, except where all three are added, which take V2 away from their sum.
MeshCheckSum meshTwoSum(const BranchVoltages& v, const std::array<bool, 3>& added)
{
    static constexpr std::array<BranchResistor, 3> kTerms{R3, R5, R7};
    const bool allAdded = added[0] && added[1] && added[2];
    std::optional<mpq_class> minuend = allAdded ? std::nullopt : std::optional<mpq_class>(v[R6]);
    std::optional<mpq_class> subtrahend;
    QString terms = numberText(v[R6]);
    for (std::size_t i = 0; i < kTerms.size(); ++i) {
        std::optional<mpq_class>& sum = added[i] ? minuend : subtrahend;
        const mpq_class& term = v[kTerms[i]];
        sum = sum ? add(*sum, term) : term;
        terms += (added[i] ? QStringLiteral(" + ") : QStringLiteral(" - ")) + numberText(term);
    }
    if (allAdded)
        subtrahend = multiply(v[R6], -1);
    return meshCheckSum(*minuend, *subtrahend, terms);
}

// One arrangement of mesh 2: whether V(R3), V(R5) and V(R7) are added to V2.
template <bool AddR3, bool AddR5, bool AddR7>
MeshCheckSum meshTwoArrangement(const mpq_class&, const BranchVoltages& v)
{
    return meshTwoSum(v, {AddR3, AddR5, AddR7});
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
        // F6's own: V2 - V(R3) - V(R5) - V(R7), I2 above I1, I3 and zero.
        own.own = {one.own[0], meshTwoArrangement<false, false, false>, one.own[2]};
        // The directions a source E above zero gives first, the likelier before the rarer: I2
        // below I1 and I3, above zero; below I1, above I3 and zero; below I1, I3 and zero, all
        // three voltages against V2; below I1 and zero, above I3 (V2 opposing I2); below I3,
        // above I1 and zero; above I1 and I3, below zero; above I1, below I3 and zero (the last
        // two as a source E below zero gives).
        own.meshTwo = {meshTwoArrangement<true, true, false>,  meshTwoArrangement<true, false, false>,
                       meshTwoArrangement<true, true, true>,   meshTwoArrangement<true, false, true>,
                       meshTwoArrangement<false, true, false>, meshTwoArrangement<false, false, true>,
                       meshTwoArrangement<false, true, true>};
        own.meshThree = one.meshThree;
        own.firstMesh = one.firstMesh;
        own.branches = &kCircuitThreeBranchCurrents;
        return own;
    }();
    return arrangements;
}

} // namespace meshora
