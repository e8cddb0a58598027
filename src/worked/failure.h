#pragma once

#include "worked/fraction.h"

#include <QString>
#include <QStringView>

#include <gmpxx.h>

#include <exception>
#include <optional>
#include <utility>

namespace meshora {

class WorkedText;

// A step of a command that cannot go on: a text that is not a number, a value out of
// range, or arithmetic that fails. Commands catch it, stop, keep what they wrote, and say
// why in their worked text.
//
// How a command says why it stopped:
//  1. Where the failure is thrown or first understood, give it a reason: one sentence in
//     the program's own words, capitalised like the worked lines and ending in ".", e.g.
//     "The Determinant Is 0, So The Equations Have No Single Solution."
//       - reading a box: strictExactOf(u"R5", text) / lenientExactOf(u"the first answer", text)
//         fail with "R5 Holds \"abc\", Which Is Not A Number.", "The first answer Holds
//         \"1e400\", Which Is Too Large To Work With." and the like. The box is named by its
//         caption as the student sees it on the screen (E, R5, START, the first answer), never
//         by its code name; a circuit screen's eight value boxes at once: readValueBoxes in
//         circuits/valueboxes.h;
//       - around a step: explained(reason, [&] { return add(a, b); }) gives a failure from
//         the step that reason unless an inner step already gave one;
//       - around a step of exact arithmetic: workedOut(u"Working Out The Coefficient Of I1",
//         [&] { return add(add(r3, r2), r4); }) names the step and the number that grew too
//         large, "... Gives 1E+308 + 1E+308 = 2E+308, Which Is Too Large To Work With.";
//       - by hand: catch (WorkedFailure& f) { f.giveReason(...); throw; }.
//     A failure nobody explained still reads sensibly: reason() then names its kind.
//  2. Where the command catches it, append the stop line to the command's own box:
//       appendStopLine(box, kEquationStop, failure);  // " --> Stopped: ... " (circuit TVAL)
//       appendStopLine(box, kSolutionStop, failure);  // "--> Stopped: ... " (solution boxes)
//     and empty what the stopped command would have written, so nothing stale stays.
class WorkedFailure : public std::exception {
public:
    enum class Kind { TypeMismatch, Overflow, DivisionByZero, InvalidOperation, Underflow };

    explicit WorkedFailure(Kind kind, QString reason = {}) : m_kind(kind), m_reason(std::move(reason)) {}
    Kind kind() const { return m_kind; }
    const char* what() const noexcept override;

    // Why the command stopped: the reason given, or a general sentence for the kind.
    QString reason() const;
    // Says what grew too large where exact arithmetic overflowed: "1E+308 + 1E+308 = 2E+308".
    void setGrowth(QString growth) { m_growth = std::move(growth); }
    // Sets the reason unless the failure already has one (the innermost reason is the most exact).
    void giveReason(const QString& reason)
    {
        if (m_reason.isEmpty())
            m_reason = reason;
    }
    // An overflow without a reason is given one that names the step and what grew in it,
    // "{step} Gives {growth}, Which Is Too Large To Work With."; other failures keep theirs.
    void giveStep(const QString& step);

private:
    Kind m_kind;
    QString m_reason;
    QString m_growth;
};

// Runs step; a WorkedFailure leaving it without a reason leaves with this one.
template <class Step>
decltype(auto) explained(const QString& reason, Step&& step)
{
    try {
        return std::forward<Step>(step)();
    } catch (WorkedFailure& failure) {
        failure.giveReason(reason);
        throw;
    }
}

// Runs step, a step of exact arithmetic; a WorkedFailure leaving it without a reason leaves
// naming the step and what grew too large in it (see WorkedFailure::giveStep).
template <class Step>
decltype(auto) workedOut(const QString& step, Step&& work)
{
    try {
        return std::forward<Step>(work)();
    } catch (WorkedFailure& failure) {
        failure.giveStep(step);
        throw;
    }
}

// The conversions of a box's text whose failure names the box, by the caption given (as the
// student sees it: "E", "R5", "the first answer"), and quotes what it holds: "E Holds
// \"2x\", Which Is Not A Number."; "R5 Is Empty, So It Holds No Number."; "E Holds \"1e400\",
// Which Is Too Large To Work With."; "E Holds \"1e-999999999\", Which Is Too Small To Work
// With." (see the range in numbertext.h); a caption that begins
// in lower case begins the sentence with a capital. A text longer than 40 characters is quoted
// cut, with its full length: "1234...\" (100,000 characters)". Both read exactly.
mpq_class strictExactOf(QStringView box, QStringView text);
mpq_class lenientExactOf(QStringView box, QStringView text);
// A box's number as the lenient reading takes it; nothing where it cannot be read.
std::optional<mpq_class> valueOfBox(const QString& text);

// The openings of a stop line, in the style of the box it goes to.
inline constexpr QStringView kEquationStop = u" --> "; // circuit screens' equation box (TVAL)
inline constexpr QStringView kSolutionStop = u"--> ";  // solution boxes (TSOL)

// The line saying why a command stopped: "{opening}Stopped: {reason} ".
QString stopLine(QStringView opening, const WorkedFailure& failure);
// Appends it to the box, with the box's usual ending (two CR LF pairs unless told otherwise).
void appendStopLine(WorkedText& box, QStringView opening, const WorkedFailure& failure, int crLfPairs = 2);

// Checked double arithmetic: an infinite result is an overflow, a NaN an invalid operation.
double checked(double value);
double multiply(double a, double b);

// Exact arithmetic: a result of a magnitude beyond 1.79769313486232E+308 (the largest double as
// it is written) is an overflow, so no value is worked with that could not be shown and read
// back; nothing is lost below the range, however small a result grows. The overflow of an
// operation carries what grew ("1E+308 + 1E+308 = 2E+308") for workedOut to name. Division by
// zero fails; zero divided by zero is an invalid operation.
mpq_class add(const mpq_class& a, const mpq_class& b);
mpq_class subtract(const mpq_class& a, const mpq_class& b);
mpq_class multiply(const mpq_class& a, const mpq_class& b);
mpq_class divide(const mpq_class& a, const mpq_class& b);

// The same arithmetic as one step of a worked text: a result beyond the range of a double stops
// the command naming the step and the number that grew too large, "{step} Gives {a} x {b} =
// {value}, Which Is Too Large To Work With." (quotient: b is not 0).
mpq_class product(const QString& step, const mpq_class& a, const mpq_class& b);
mpq_class sum(const QString& step, const mpq_class& a, const mpq_class& b);
mpq_class difference(const QString& step, const mpq_class& a, const mpq_class& b);
mpq_class quotient(const QString& step, const mpq_class& a, const mpq_class& b);
// The same steps on fractions kept out of lowest terms: the same values, failures and texts.
Fraction product(const QString& step, const Fraction& a, const Fraction& b);
Fraction sum(const QString& step, const Fraction& a, const Fraction& b);
Fraction difference(const QString& step, const Fraction& a, const Fraction& b);
Fraction quotient(const QString& step, const Fraction& a, const Fraction& b);

} // namespace meshora
