#pragma once

#include <QString>
#include <QStringView>

namespace meshora {

enum class CalculatorOperation { Plus, Subtract, Multiply };

// One operation of the two-operand calculator: the result's text, the tape entry and the
// operation as it is heard.
struct CalculatorEntry {
    QString result;
    // The tape line; on the tape it is followed by an empty line.
    QString tapeLine;
    // "7 + 10 = 17": the tape line without its opening and closing signs.
    QString spoken;
};

// The sign a multiplication line puts between its operands.
inline constexpr QStringView kTimesSign = u" x ";

// The operand boxes as a screen reader hears them; a failure names them in the same words.
inline constexpr QStringView kLeftOperand = u"left operand";
inline constexpr QStringView kRightOperand = u"right operand";

// Reads both operands strictly (the left one first), each as the exact decimal it shows, and
// computes exactly. Throws WorkedFailure, its reason naming the operand or the operation ("Left
// Operand Holds \"abc\", Which Is Not A Number."), when an operand is not a number or lies
// outside the range a typed number may have, or the result lies beyond the range of a double.
CalculatorEntry calculate(CalculatorOperation operation, QStringView left, QStringView right);

} // namespace meshora
