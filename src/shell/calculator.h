#pragma once

#include <QString>
#include <QStringView>

namespace meshora {

enum class CalculatorOperation { Plus, Subtract, Multiply };

// One operation of the two-operand calculator: the result's text and the tape entry.
struct CalculatorEntry {
    QString result;
    // The tape line; on the tape it is followed by an empty line.
    QString tapeLine;
};

// The sign a multiplication line puts between its operands.
inline constexpr QStringView kTimesSign = u" x ";

// Reads both operands strictly (the left one first), each as the exact decimal it shows, and
// computes exactly. Throws WorkedFailure when an operand is not a number or lies outside the range
// a typed number may have, or the result lies beyond the range of a double.
CalculatorEntry calculate(CalculatorOperation operation, QStringView left, QStringView right);

} // namespace meshora
