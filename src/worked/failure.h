#pragma once

#include <exception>

namespace meshora {

// A step of a command that cannot go on: a text that is not a number, a value out of
// range, or arithmetic that fails. Commands catch it, stop, and keep what they wrote.
class WorkedFailure : public std::exception {
public:
    enum class Kind { TypeMismatch, Overflow, DivisionByZero, InvalidOperation };

    explicit WorkedFailure(Kind kind) : m_kind(kind) {}
    Kind kind() const { return m_kind; }
    const char* what() const noexcept override;

private:
    Kind m_kind;
};

// Checked 64-bit arithmetic: an infinite result is an overflow, a NaN an invalid operation.
double checked(double value);
double add(double a, double b);
double subtract(double a, double b);
double multiply(double a, double b);
// Division by zero fails; zero divided by zero is an invalid operation.
double divide(double a, double b);

} // namespace meshora
