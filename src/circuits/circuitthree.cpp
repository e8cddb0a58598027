#include "circuits/circuitthree.h"

#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

namespace meshora {

namespace {

QString n(double value)
{
    return numberText(value);
}

// Indices of V(R2) to V(R8) in the stored branch voltages; V(R6) is the second source's.
enum Stored { R2, R3, R4, R5, R6, R7, R8 };

// V(R6) - ((V(R3) + V(R5)) + V(R7)): I2 above I1 and I3.
MeshCheckSum meshTwo(double, const BranchVoltages& v)
{
    return meshCheckSum(v[R6], add(add(v[R3], v[R5]), v[R7]),
                        QStringLiteral("%1 - %2 - %3 - %4").arg(n(v[R6]), n(v[R3]), n(v[R5]), n(v[R7])));
}

// ((V(R6) + V(R3)) + V(R5)) - V(R7): I1 and I3 both above I2, so R3's and R5's voltages aid
// the source.
MeshCheckSum meshTwoAltA(double, const BranchVoltages& v)
{
    return meshCheckSum(add(add(v[R6], v[R3]), v[R5]), v[R7],
                        QStringLiteral("%1 + %2 + %3 - %4").arg(n(v[R6]), n(v[R3]), n(v[R5]), n(v[R7])));
}

// (V(R6) + V(R3)) - (V(R5) + V(R7)): I1 above I2 above I3, so R3's voltage aids the source.
MeshCheckSum meshTwoAltB(double, const BranchVoltages& v)
{
    return meshCheckSum(add(v[R6], v[R3]), add(v[R5], v[R7]),
                        QStringLiteral("%1 + %2 - %3 - %4").arg(n(v[R6]), n(v[R3]), n(v[R5]), n(v[R7])));
}

// (E + V(R3)) - (V(R2) + V(R4)): I2 above I1, so R3's current runs against I1.
MeshCheckSum firstMeshThird(double e, const BranchVoltages& v)
{
    return meshCheckSum(add(e, v[R3]), add(v[R2], v[R4]),
                        QStringLiteral("%1 + %2 - %3 - %4").arg(n(e), n(v[R3]), n(v[R2]), n(v[R4])));
}

} // namespace

void tabulateCircuitThree(const ValueTexts& values, WorkedText& box, EquationGrid& grid)
{
    double v[8];
    for (int i = 0; i < 8; ++i)
        v[i] = lenientNumber(values[i]);
    const double e = v[0], r2 = v[1], r3 = v[2], r4 = v[3], r5 = v[4], v2 = v[5], r7 = v[6], r8 = v[7];
    const auto line = [&box](const QString& text) { appendWorkedLine(box, text, 2); };
    const QString credit = QStringLiteral(" --> Produced by ZYN-TELSARO Program ");
    const QString minusE = n(multiply(e, -1));

    line(credit);
    line(QStringLiteral(" --> Solving For The Equation of The Circuit Shown Above"));
    line(QStringLiteral(" --> The Voltage Source is = %1 Volts").arg(n(e)));
    line(QStringLiteral(" --> The Current In The Circuit One Is = I1 And The Current In The Circuit Two Is I2"));
    line(QStringLiteral(" --> The Current In The Circuit Three Is = I3"));
    line(QStringLiteral(" --> %1 + %2 x ( I1 - I3 ) + %3 x ( I1 - I2 ) + %4 x I1 = 0 ")
             .arg(minusE, n(r2), n(r3), n(r4)));
    line(QStringLiteral(" --> %1 + %2I1 - %2I3 + %3I1 - %3I2 + %4I1 = 0 ").arg(minusE, n(r2), n(r3), n(r4)));

    // Mesh 1: -E + R2 (I1 - I3) + R3 (I1 - I2) + R4 I1 = 0.
    const double a = add(add(r3, r2), r4);
    line(QStringLiteral(" --> %1 + %2I1 - %3I3 +  - %4I2 +  = 0 ").arg(minusE, n(a), n(r2), n(r3)));
    line(QStringLiteral(" --> %1I1 - %2I2  - %3I3   = %4  Eqn. (1)").arg(n(a), n(r3), n(r2), n(e)));
    grid[0] = n(a);
    grid[1] = n(multiply(r3, -1));
    grid[2] = n(multiply(r2, -1));
    grid[3] = n(e);

    // Mesh 2, V2 aiding I2: R3 (I2 - I1) + R5 (I2 - I3) - V2 + R7 I2 = 0.
    line(QStringLiteral(" --> %1 x (I2 - I1 ) + %2 x ( I2 - I3 ) - %3  + %4 x I2 = 0 ")
             .arg(n(r3), n(r5), n(v2), n(r7)));
    line(QStringLiteral(" --> %1I2 - %1I1 + %2I2 - %2I3 - %3 + %4I2 = 0").arg(n(r3), n(r5), n(v2), n(r7)));
    const double b = add(add(r3, r7), r5);
    line(QStringLiteral(" --> - %1I1 + %2I2 - %3I3  =   %4  Eqn(2)").arg(n(r3), n(b), n(r5), n(v2)));
    grid[4] = n(multiply(r3, -1));
    grid[5] = n(b);
    grid[6] = n(multiply(r5, -1));
    grid[7] = n(v2);

    // Mesh 3: R8 I3 + R5 (I3 - I2) + R2 (I3 - I1) = 0.
    line(QStringLiteral(" --> %1 x I3 +  %2 x ( I3 - I2 ) + %3 x ( I3 - I1 ) = 0 ").arg(n(r8), n(r5), n(r2)));
    line(QStringLiteral(" --> %1I3 +  %2I3 - %2I2 + %3I3 - %3I1 = 0 ").arg(n(r8), n(r5), n(r2)));
    const double d = add(add(r8, r5), r2);
    line(QStringLiteral(" --> %1I3 -  %2I2 - %3I1 = 0  ").arg(n(d), n(r5), n(r2)));
    line(QStringLiteral(" --> - %1I1 -  %2I2 + %3I3 = 0   Eqn(3)").arg(n(r2), n(r5), n(d)));
    grid[8] = n(multiply(r2, -1));
    grid[9] = n(multiply(r5, -1));
    grid[10] = n(d);
    grid[11] = QStringLiteral("0");

    line(credit);
}

} // namespace meshora

namespace meshora {

const MeshChecks& circuitThreeCheckSums()
{
    static const MeshChecks sums{circuitOneCheckSums()[0], meshTwo, circuitOneCheckSums()[2]};
    return sums;
}

const MeshTwoAlternatives& circuitThreeMeshTwoAlternatives()
{
    static const MeshTwoAlternatives sums{meshTwoAltA, meshTwoAltB};
    return sums;
}

const FirstMeshAlternatives& circuitThreeFirstMeshAlternatives()
{
    static const FirstMeshAlternatives sums{circuitOneFirstMeshAlternatives()[0],
                                            circuitOneFirstMeshAlternatives()[1], firstMeshThird};
    return sums;
}

} // namespace meshora
