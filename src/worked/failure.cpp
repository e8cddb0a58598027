#include "worked/failure.h"

#include <cmath>

namespace meshora {

const char* WorkedFailure::what() const noexcept
{
    switch (m_kind) {
    case Kind::TypeMismatch: return "type mismatch";
    case Kind::Overflow: return "overflow";
    case Kind::DivisionByZero: return "division by zero";
    case Kind::InvalidOperation: return "invalid operation";
    }
    return "failure";
}

double checked(double value)
{
    if (std::isnan(value))
        throw WorkedFailure(WorkedFailure::Kind::InvalidOperation);
    if (std::isinf(value))
        throw WorkedFailure(WorkedFailure::Kind::Overflow);
    return value;
}

double add(double a, double b) { return checked(a + b); }
double subtract(double a, double b) { return checked(a - b); }
double multiply(double a, double b) { return checked(a * b); }

double divide(double a, double b)
{
    if (b == 0.0) {
        throw WorkedFailure(a == 0.0 || std::isnan(a) ? WorkedFailure::Kind::InvalidOperation
                                                      : WorkedFailure::Kind::DivisionByZero);
    }
    return checked(a / b);
}

} // namespace meshora
