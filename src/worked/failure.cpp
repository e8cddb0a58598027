/*
 * Builds the reasons a worked step gives when it stops, and the checked arithmetic that raises
 * them. Converting a box's text goes through naming, which rewrites any refusal to quote the box
 * and what it holds. Each mpq_class and Fraction operation checks its result against
 * largestMagnitude. On overflow it records the growth "a op b = value", which giveStep, given a
 * step name, folds into the reason. stopLine turns the final reason into the "Stopped:" line
 * appended to a worked box.
 */
#include "worked/failure.h"
#include "platform/messagetext.h"
#include "worked/decimalarithmetic.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace meshora {

namespace {

// A box's caption at the start of a reason: its first letter capital, as a sentence begins ("the
// first answer" -> "The first answer"); the rest as the student sees it.
QString sentenceStart(QStringView box)
{
    QString start = box.toString();
    // An empty caption stays empty, and one that already starts with a capital or a digit is
    // unchanged.
    if (!start.isEmpty() && start[0].isLower())
        start[0] = start[0].toUpper();
    return start;
}

// What a box holds, as a reason quotes it. Only a box of blanks (or nothing) is empty: a tab
// or a line feed is something, and the quote shows it.
QString holding(QStringView box, QStringView text, QStringView what)
{
    // all_of holds on an empty range, which is how a box holding nothing reads as empty.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; }))
        return sentenceStart(box) + QStringLiteral(" Is Empty, So It Holds No Number.");
    constexpr qsizetype kLongest = 40;
    return sentenceStart(box) + QStringLiteral(" Holds ") + platform::quotedShort(text, kLongest)
           + QStringLiteral(", Which ") + what.toString();
}

// What a refusal of the kind says of the number a box holds.
QStringView whatItIs(WorkedFailure::Kind kind)
{
    // Every kind but Overflow and Underflow, DivisionByZero included, reads as "Is Not A Number."
    switch (kind) {
    case WorkedFailure::Kind::Overflow: return u"Is Too Large To Work With.";
    case WorkedFailure::Kind::Underflow: return u"Is Too Small To Work With.";
    default: return u"Is Not A Number.";
    }
}

// A conversion of what the box holds; its refusal names the box, what it holds and why.
template <typename Convert>
auto naming(QStringView box, QStringView text, Convert convert)
{
    // The failure is caught by non-const reference, so giveReason changes the very object that the
    // bare throw rethrows, and its kind is kept.
    try {
        return convert(text);
    } catch (WorkedFailure& failure) {
        failure.giveReason(holding(box, text, whatItIs(failure.kind())));
        throw;
    }
}

} // namespace

// The last return covers a value outside the listed kinds, for which the switch returns nothing.
const char* WorkedFailure::what() const noexcept
{
    switch (m_kind) {
    case Kind::TypeMismatch: return "type mismatch";
    case Kind::Overflow: return "overflow";
    case Kind::DivisionByZero: return "division by zero";
    case Kind::InvalidOperation: return "invalid operation";
    case Kind::Underflow: return "underflow";
    }
    return "failure";
}

QString WorkedFailure::reason() const
{
    // A reason given through giveReason or giveStep wins; only without one does the kind pick a
    // general sentence.
    if (!m_reason.isEmpty())
        return m_reason;
    switch (m_kind) {
    case Kind::TypeMismatch: return QStringLiteral("A Value Is Not A Number.");
    case Kind::Overflow: return QStringLiteral("A Value Is Too Large To Work With.");
    case Kind::DivisionByZero: return QStringLiteral("A Division By 0 Has No Result.");
    case Kind::InvalidOperation: return QStringLiteral("A Step Of The Arithmetic Has No Result.");
    case Kind::Underflow: return QStringLiteral("A Value Is Too Small To Work With.");
    }
    return QStringLiteral("A Step Of The Arithmetic Has No Result.");
}

mpq_class strictExactOf(QStringView box, QStringView text)
{
    return naming(box, text, strictExact);
}

mpq_class lenientExactOf(QStringView box, QStringView text)
{
    return naming(box, text, lenientExact);
}

std::optional<mpq_class> valueOfBox(const QString& text)
{
    try {
        // Any refusal becomes an empty optional, so a caller only learns that the text is no
        // number and never why; exceptions of other types still pass through.
        return lenientExact(text);
    } catch (const WorkedFailure&) {
        return std::nullopt;
    }
}

QString stopLine(QStringView opening, const WorkedFailure& failure)
{
    // With an opening of "--> " and a division by zero, this gives "--> Stopped: A Division By 0
    // Has No Result. ", with a trailing blank.
    return opening.toString() + QStringLiteral("Stopped: ") + failure.reason() + u' ';
}

void appendStopLine(WorkedText& box, QStringView opening, const WorkedFailure& failure, int crLfPairs)
{
    appendWorkedLine(box, stopLine(opening, failure), crLfPairs);
}

double checked(double value)
{
    // For example, 1e200 x 1e200 gives infinity and so Overflow, while 0 x infinity gives NaN and
    // so InvalidOperation. A finite value is returned unchanged.
    if (std::isnan(value))
        throw WorkedFailure(WorkedFailure::Kind::InvalidOperation);
    if (std::isinf(value))
        throw WorkedFailure(WorkedFailure::Kind::Overflow);
    return value;
}

double multiply(double a, double b) { return checked(a * b); }

} // namespace meshora

namespace meshora {

namespace {

// The bound holds for both signs: a value counts as in range exactly when its magnitude is at most
// largestMagnitude.
bool inRange(const mpq_class& value) { return abs(value) <= largestMagnitude(); }
bool inRange(const Fraction& value) { return compareMagnitude(value, largestMagnitude()) <= 0; }

// The result of a op b, or an overflow that says what grew.
template <class Value>
Value grown(const Value& a, QStringView operation, const Value& b, const Value& value)
{
    if (inRange(value))
        return value;
    WorkedFailure failure(WorkedFailure::Kind::Overflow);
    // Each operand and the result are written through numberText, so the growth reads like "a x b
    // = value" in the form the worked lines use.
    failure.setGrowth(numberText(a) + operation.toString() + numberText(b) + QStringLiteral(" = ") + numberText(value));
    throw failure;
}

} // namespace

// These take the decimal-aware exact results first and only then check their range, so a result
// out of range is still worked out in full before it is refused.
mpq_class add(const mpq_class& a, const mpq_class& b) { return grown(a, u" + ", b, exactSum(a, b)); }
mpq_class subtract(const mpq_class& a, const mpq_class& b) { return grown(a, u" - ", b, exactDifference(a, b)); }
mpq_class multiply(const mpq_class& a, const mpq_class& b) { return grown(a, u" x ", b, exactProduct(a, b)); }

namespace {

template <class Value>
Value checkedQuotient(const Value& a, const Value& b)
{
    // The divisor is checked before GMP divides: 0 / 0 is an InvalidOperation, and 5 / 0 is a
    // DivisionByZero.
    if (sgn(b) == 0)
        throw WorkedFailure(sgn(a) == 0 ? WorkedFailure::Kind::InvalidOperation : WorkedFailure::Kind::DivisionByZero);
    // A divisor close to 0 can push the quotient past the bound even when both operands are in
    // range, so the quotient goes through grown as well.
    return grown(a, u" / ", b, Value(a / b));
}

} // namespace

mpq_class divide(const mpq_class& a, const mpq_class& b) { return checkedQuotient(a, b); }

} // namespace meshora

namespace meshora {

void WorkedFailure::giveStep(const QString& step)
{
    // Only an overflow takes the step's name; any other failure keeps its reason, such as one
    // naming a box.
    if (m_kind != Kind::Overflow)
        return;
    if (m_growth.isEmpty())
        giveReason(step + QStringLiteral(" Gives A Number Too Large To Work With."));
    else
        giveReason(step + QStringLiteral(" Gives ") + m_growth + QStringLiteral(", Which Is Too Large To Work With."));
}

mpq_class product(const QString& step, const mpq_class& a, const mpq_class& b)
{
    // Each operation runs inside workedOut under the step's name.
    return workedOut(step, [&] { return multiply(a, b); });
}

mpq_class sum(const QString& step, const mpq_class& a, const mpq_class& b)
{
    return workedOut(step, [&] { return add(a, b); });
}

mpq_class difference(const QString& step, const mpq_class& a, const mpq_class& b)
{
    return workedOut(step, [&] { return subtract(a, b); });
}

mpq_class quotient(const QString& step, const mpq_class& a, const mpq_class& b)
{
    return workedOut(step, [&] { return divide(a, b); });
}

Fraction product(const QString& step, const Fraction& a, const Fraction& b)
{
    // The Fraction forms use Fraction's own operators and the same range check, and their quotient
    // follows the same zero rules.
    return workedOut(step, [&] { return grown(a, u" x ", b, a * b); });
}

Fraction sum(const QString& step, const Fraction& a, const Fraction& b)
{
    return workedOut(step, [&] { return grown(a, u" + ", b, a + b); });
}

Fraction difference(const QString& step, const Fraction& a, const Fraction& b)
{
    return workedOut(step, [&] { return grown(a, u" - ", b, a - b); });
}

Fraction quotient(const QString& step, const Fraction& a, const Fraction& b)
{
    return workedOut(step, [&] { return checkedQuotient(a, b); });
}

} // namespace meshora
