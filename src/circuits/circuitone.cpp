/*
 * Turns the eight numbers of the value boxes into the three mesh equations of the first circuit.
 * Each step is written as a line in the worked text box, and each equation is stored in one row of
 * the twelve-cell grid. A row is four cells: the I1, I2 and I3 coefficients, then the right-hand
 * side. Mesh 1 fills cells 0 to 3, the mesh 2 function passed in fills cells 4 to 7, and mesh 3
 * fills cells 8 to 11, in that order. Another circuit drawn on the same meshes can swap in its own
 * mesh 2 and reuse the rest.
 */
#include "circuits/circuitone.h"

#include "circuits/valueboxes.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

namespace meshora {

namespace {

// Every line of a tabulation goes through here, so all of them share the same second argument to
// appendWorkedLine.
void line(WorkedText& box, const QString& text)
{
    appendWorkedLine(box, text, 2);
}

// Mesh 2: R3 (I2 - I1) + R5 (I2 - I3) + R6 I2 + R7 I2 = 0.
void circuitOneMeshTwo(const ValueNumbers& v, WorkedText& box, EquationGrid& grid, ExactGrid& exact)
{
    // v is zero-based against the boxes: v[k] holds TXT(k+1), so v[2] is R3 and v[0] is E.
    const mpq_class r3 = v[2], r5 = v[4], r6 = v[5], r7 = v[6];
    line(box, QStringLiteral(" --> %1 x (I2 - I1 ) + %2 x ( I2 - I3 ) + %3 x  I2 + %4 x I2 = 0 ")
                  .arg(numberText(r3), numberText(r5), numberText(r6), numberText(r7)));
    line(box, QStringLiteral(" --> %1 - %2 + %3 - %4 + %5 + %6 = 0")
                  .arg(termText(r3, u"I2"), termText(r3, u"I1"), termText(r5, u"I2"), termText(r5, u"I3"),
                       termText(r6, u"I2"), termText(r7, u"I2")));
    // The I2 coefficient is every resistance mesh 2 passes through; with R3 = 10, R5 = 25, R6 = 12
    // and R7 = 15 it is 62.
    const mpq_class b =
        equationCoefficient(u"The Coefficient Of I2 In Eqn(2)", [&] { return add(add(add(r3, r7), r6), r5); });
    line(box, QStringLiteral(" --> - %1 + %2 - %3 = 0   Eqn(2) ").arg(termText(r3, u"I1"), termText(b, u"I2"), termText(r5, u"I3")));
    // The shared resistors go in negated, because the neighbouring current runs through them the
    // other way. The row above gives -10, 62, -25, 0 in cells 4 to 7.
    writeCell(grid, exact, 4, multiply(r3, -1));
    writeCell(grid, exact, 5, b);
    writeCell(grid, exact, 6, multiply(r5, -1));
    // Mesh 2 of this circuit has no source, so its right-hand side is 0.
    writeCell(grid, exact, 7, 0);
}

} // namespace

ValueNumbers tabulateCircuitOne(const ValueTexts& values, const BoxCaptions& captions, WorkedText& box,
                                EquationGrid& grid, ExactGrid& exact)
{
    // The first circuit is this shared tabulation with its own mesh 2.
    return tabulateOnCircuitOneMeshes(values, captions, box, grid, exact, &circuitOneMeshTwo);
}

ValueNumbers tabulateOnCircuitOneMeshes(const ValueTexts& values, const BoxCaptions& captions, WorkedText& box,
                                        EquationGrid& grid, ExactGrid& exact, MeshTwoTabulation meshTwo)
{
    // The numbers are parsed once here and reused by every mesh and by the caller.
    const ValueNumbers v = readValueBoxes(values, captions);
    const mpq_class e = v[0], r2 = v[1], r3 = v[2], r4 = v[3], r5 = v[4], r8 = v[7];
    // The loop meets E from its negative side, so it opens each mesh 1 line as -E.
    const QString minusE = numberText(multiply(e, -1));

    openTabulation(box, e);
    line(box, QStringLiteral(" --> %1 + %2 x ( I1 - I3 ) + %3 x ( I1 - I2 ) + %4 x I1 = 0 ")
                  .arg(minusE, numberText(r2), numberText(r3), numberText(r4)));
    line(box, QStringLiteral(" --> %1 + %2 - %3 + %4 - %5 + %6 = 0 ")
                  .arg(minusE, termText(r2, u"I1"), termText(r2, u"I3"), termText(r3, u"I1"), termText(r3, u"I2"),
                       termText(r4, u"I1")));

    // Mesh 1: -E + R2 (I1 - I3) + R3 (I1 - I2) + R4 I1 = 0.
    // Every coefficient is the exact sum of the values, so decimal and large values solve
    // their own circuit.
    const mpq_class a =
        equationCoefficient(u"The Coefficient Of I1 In Eqn. (1)", [&] { return add(add(r3, r2), r4); });
    // With R2 = 19, R3 = 10 and R4 = 22, a is 51. After E is moved across, the row is 51 I1 - 10
    // I2 - 19 I3 = E.
    line(box, QStringLiteral(" --> %1 + %2 - %3 - %4 = 0 ").arg(minusE, termText(a, u"I1"), termText(r2, u"I3"), termText(r3, u"I2")));
    line(box, QStringLiteral(" --> %1 - %2  - %3   = %4  Eqn. (1)")
                  .arg(termText(a, u"I1"), termText(r3, u"I2"), termText(r2, u"I3"), numberText(e)));
    writeCell(grid, exact, 0, a);
    writeCell(grid, exact, 1, multiply(r3, -1));
    writeCell(grid, exact, 2, multiply(r2, -1));
    // E changes sign as it moves to the right-hand side, so the grid stores it positive.
    writeCell(grid, exact, 3, e);

    // Mesh 2 is written between meshes 1 and 3 so that the box and the grid rows both read in mesh
    // order.
    meshTwo(v, box, grid, exact);

    // Mesh 3: R8 I3 + R5 (I3 - I2) + R2 (I3 - I1) = 0.
    line(box, QStringLiteral(" --> %1 x I3 +  %2 x ( I3 - I2 ) + %3 x ( I3 - I1 ) = 0 ").arg(numberText(r8), numberText(r5), numberText(r2)));
    line(box, QStringLiteral(" --> %1 +  %2 - %3 + %4 - %5 = 0 ")
                  .arg(termText(r8, u"I3"), termText(r5, u"I3"), termText(r5, u"I2"), termText(r2, u"I3"), termText(r2, u"I1")));
    // The I3 coefficient adds R8, R5 and R2. R2 and R5 also appear negated in cells 8 and 9, as
    // mesh 3 shares them with meshes 1 and 2.
    const mpq_class d = equationCoefficient(u"The Coefficient Of I3 In Eqn(3)", [&] { return add(add(r8, r5), r2); });
    line(box, QStringLiteral(" --> %1 -  %2 - %3 = 0  ").arg(termText(d, u"I3"), termText(r5, u"I2"), termText(r2, u"I1")));
    line(box, QStringLiteral(" --> - %1 -  %2 + %3 = 0   Eqn(3)").arg(termText(r2, u"I1"), termText(r5, u"I2"), termText(d, u"I3")));
    writeCell(grid, exact, 8, multiply(r2, -1));
    writeCell(grid, exact, 9, multiply(r5, -1));
    writeCell(grid, exact, 10, d);
    // Mesh 3 has no source, so its right-hand side is 0.
    writeCell(grid, exact, 11, 0);

    line(box, kEquationBoxCreditLine.toString());
    // The parsed values are returned so the caller need not read the boxes again.
    return v;
}

} // namespace meshora
