#include "shell/calculator.h"

#include "worked/failure.h"
#include "worked/numbertext.h"

namespace meshora {

CalculatorEntry calculate(CalculatorOperation operation, QStringView left, QStringView right)
{
    const mpq_class a = strictExact(left);
    const mpq_class b = strictExact(right);
    const QString at = numberText(a), bt = numberText(b);
    mpq_class r;
    QString line;
    switch (operation) {
    case CalculatorOperation::Plus:
        r = add(a, b);
        line = QStringLiteral(" + %1 + %2 = %3 + ").arg(at, bt, numberText(r));
        break;
    case CalculatorOperation::Subtract:
        r = subtract(a, b);
        line = QStringLiteral(" + %1 - %2 = %3 - ").arg(at, bt, numberText(r));
        break;
    case CalculatorOperation::Multiply:
        r = multiply(a, b);
        line = QStringLiteral(" + ") + at + kTimesSign.toString() + bt + QStringLiteral(" = ") + numberText(r);
        break;
    }
    return CalculatorEntry{numberText(r), line};
}

} // namespace meshora
