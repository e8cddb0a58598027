/*
 * Works two operand texts into an exact result and the texts the calculator window shows, tapes
 * and speaks. Both operands are read before any arithmetic, so a bad left operand fails before the
 * right one is read.
 */
#include "shell/calculator.h"

#include "worked/boxnames.h"
#include "worked/failure.h"
#include "worked/numbertext.h"

namespace meshora {

CalculatorEntry calculate(CalculatorOperation operation, QStringView left, QStringView right)
{
    // The left operand is read first, so when both boxes are bad the failure names the left one.
    const mpq_class a = strictExactOf(stopLineName(kLeftOperand), left);
    const mpq_class b = strictExactOf(stopLineName(kRightOperand), right);
    mpq_class r;
    QString sign;
    QString closing;
    switch (operation) {
    case CalculatorOperation::Plus:
        r = sum(QStringLiteral("Adding The Operands"), a, b);
        // Only Plus and Subtract set closing, so a multiplication tape line ends at its result: 7
        // and 10 give " + 7 + 10 = 17 + " but " + 7 x 10 = 70".
        sign = closing = QStringLiteral(" + ");
        break;
    case CalculatorOperation::Subtract:
        r = difference(QStringLiteral("Subtracting The Operands"), a, b);
        sign = closing = QStringLiteral(" - ");
        break;
    case CalculatorOperation::Multiply:
        r = product(QStringLiteral("Multiplying The Operands"), a, b);
        sign = kTimesSign.toString();
        break;
    }
    const QString spoken = numberText(a) + sign + numberText(b) + QStringLiteral(" = ") + numberText(r);
    return CalculatorEntry{numberText(r), QStringLiteral(" + ") + spoken + closing, spoken};
}

} // namespace meshora
