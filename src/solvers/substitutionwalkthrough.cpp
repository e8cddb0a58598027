#include "solvers/substitutionwalkthrough.h"

#include "worked/boxnames.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

namespace meshora {

namespace {

const QString kSeparator = QStringLiteral("-->===================================> ");
const QString kEq1 = QStringLiteral("    EQ(1) ");
const QString kEq2 = QStringLiteral("    EQ(2)  ");
const QString kEq3 = QStringLiteral("  EQ(3) ");
const QString kEq4 = QStringLiteral("  EQ(4)");

QString f(const Fraction& value)
{
    return formatStandard(value);
}

const QString kBracket = QStringLiteral("Multiplying Out The Bracket");
const QString kYTerms = QStringLiteral("Combining The Y Terms");
const QString kConstants = QStringLiteral("Combining The Constant Terms");

QString byDenominator(const TwoEquationSystem& s)
{
    return QStringLiteral("Multiplying By The Denominator ") + numberText(s.a1);
}

// How one equation stands to the other: "The Second Equation Is The First Times 2" and the
// like, in the direction whose multiplier is written exactly.
struct Multiple {
    QString larger;   // "Second" or "First": the equation that is the other times the multiplier
    QString smaller;
    mpq_class times;  // larger = smaller x times, on the left sides
};

bool writtenExactly(const mpq_class& value)
{
    const std::optional<mpq_class> read = tryStrictExact(numberText(value));
    return read && *read == value;
}

QString multiplierText(const mpq_class& value)
{
    if (writtenExactly(value))
        return numberText(value);
    return QString::fromStdString(value.get_num().get_str()) + u'/' + QString::fromStdString(value.get_den().get_str());
}

// For two left sides a X + b Y that are not 0 and whose determinant is 0.
Multiple multipleOf(const TwoEquationSystem& s)
{
    const mpq_class k = sgn(s.a1) != 0 ? mpq_class(s.a2 / s.a1) : mpq_class(s.b2 / s.b1);
    if (writtenExactly(k) || !writtenExactly(mpq_class(1 / k)))
        return {QStringLiteral("Second"), QStringLiteral("First"), k};
    return {QStringLiteral("First"), QStringLiteral("Second"), mpq_class(1 / k)};
}

// Why the determinant a1 b2 - a2 b1 is 0, in words true of the equations typed.
QString whyNoSingleSolution(const TwoEquationSystem& s)
{
    const bool firstHasXY = sgn(s.a1) != 0 || sgn(s.b1) != 0;
    const bool secondHasXY = sgn(s.a2) != 0 || sgn(s.b2) != 0;
    const QString never = QStringLiteral("Which Never Holds, So No X And Y Solve Both Equations.");
    if (!firstHasXY && !secondHasXY) {
        if (sgn(s.c1) == 0 && sgn(s.c2) == 0)
            return QStringLiteral("Neither Equation Has An X Or A Y, So Every X And Y Solve Them And There Is No "
                                  "Single Solution.");
        const bool first = sgn(s.c1) != 0;
        return QStringLiteral("Neither Equation Has An X Or A Y, And The %1 Says 0 = %2, ")
                   .arg(first ? QStringLiteral("First") : QStringLiteral("Second"), numberText(first ? s.c1 : s.c2))
               + never;
    }
    if (!firstHasXY || !secondHasXY) {
        const QString empty = firstHasXY ? QStringLiteral("Second") : QStringLiteral("First");
        const QString other = firstHasXY ? QStringLiteral("First") : QStringLiteral("Second");
        const mpq_class& c = firstHasXY ? s.c2 : s.c1;
        if (sgn(c) == 0)
            return QStringLiteral("The %1 Equation Has No X And No Y, So Only The %2 Is Left And There Is No Single "
                                  "Solution.")
                .arg(empty, other);
        return QStringLiteral("The %1 Equation Has No X And No Y, So It Says 0 = %2, ").arg(empty, numberText(c))
               + never;
    }
    const Multiple m = multipleOf(s);
    const bool secondLarger = m.larger == QStringLiteral("Second");
    const mpq_class& largerRight = secondLarger ? s.c2 : s.c1;
    const mpq_class expected = (secondLarger ? s.c1 : s.c2) * m.times;
    const bool same = m.times == 1;
    if (largerRight == expected) {
        if (same)
            return QStringLiteral("The Second Equation Is The Same As The First, So They Are One Equation And Have No "
                                  "Single Solution.");
        return QStringLiteral("The %1 Equation Is The %2 Times %3, So They Are One Equation And Have No Single "
                              "Solution.")
            .arg(m.larger, m.smaller, multiplierText(m.times));
    }
    const QString sides = same ? QStringLiteral("The Second Equation's X And Y Are The First's")
                               : QStringLiteral("The %1 Equation's X And Y Are The %2's Times %3")
                                     .arg(m.larger, m.smaller, multiplierText(m.times));
    // Right-hand sides alike to 15 digits are shown to the digits in which they differ.
    const auto [isText, notText] = differingNumberTexts(largerRight, expected);
    return sides
           + QStringLiteral(", But Its Right-Hand Side Is %1, Not %2, So No X And Y Solve Both Equations.")
                 .arg(isText, notText);
}

// Every line of this walk ends with two CR LF pairs.
class Lines {
public:
    explicit Lines(WorkedText& box) : m_box(box) {}
    void operator()(const QString& line) { appendWorkedLine(m_box, line, 2); }
    void credit() { (*this)(kCreditLineCapitalBy.toString()); }

private:
    WorkedText& m_box;
};

QString firstEquation(const TwoEquationSystem& s)
{
    return QStringLiteral("--> ") + termText(s.a1, u"X") + QStringLiteral(" + ") + termText(s.b1, u"Y") + QStringLiteral(" = ") + numberText(s.c1);
}

QString secondEquation(const TwoEquationSystem& s)
{
    return QStringLiteral("--> ") + termText(s.a2, u"X") + QStringLiteral(" + ") + termText(s.b2, u"Y") + QStringLiteral(" = ") + numberText(s.c2);
}

// X and Y as the walk works them out: exact, but not brought to lowest terms, which on values of
// many digits costs more than the rest of the walk; they are only written and checked.
struct Solution {
    Fraction x;
    Fraction y;
};

// The check common to both walks up to the repeated answers and the hand-over.
void writeCheckHead(Lines& line, const TwoEquationSystem& s, const Solution& r, bool creditBeforeEquations)
{
    line(QStringLiteral("--> Check to confirm if the value of X and Y are right using EQ(1) and EQ(2)."));
    line(kSeparator);
    if (creditBeforeEquations)
        line.credit();
    line(firstEquation(s) + kEq1);
    line(secondEquation(s) + kEq2);
    line.credit();
    line(QStringLiteral("--> X = ") + f(r.x));
    line(QStringLiteral("--> Y = ") + f(r.y));
}

void writeCheckTail(Lines& line, const TwoEquationSystem& s, const Solution& r, bool creditBeforeSums)
{
    line(QStringLiteral("--> ") + numberText(s.a1) + QStringLiteral(" x ") + numberText(r.x) + QStringLiteral(" + ") + numberText(s.b1)
         + QStringLiteral(" x ") + numberText(r.y) + QStringLiteral(" = ") + numberText(s.c1) + kEq1);
    line(QStringLiteral("--> ") + numberText(s.a2) + QStringLiteral(" x ") + numberText(r.x) + QStringLiteral(" + ") + numberText(s.b2)
         + QStringLiteral(" x ") + numberText(r.y) + QStringLiteral(" = ") + numberText(s.c2) + kEq2);
    const QString checkFirst = QStringLiteral("Checking EQ(1)");
    const QString checkSecond = QStringLiteral("Checking EQ(2)");
    const Fraction a1x = product(checkFirst, s.a1, r.x);
    const Fraction b1y = product(checkFirst, s.b1, r.y);
    line(QStringLiteral("--> ") + numberText(a1x) + QStringLiteral(" + ") + numberText(b1y) + QStringLiteral(" = ") + numberText(s.c1) + kEq1);
    const Fraction a2x = product(checkSecond, s.a2, r.x);
    const Fraction b2y = product(checkSecond, s.b2, r.y);
    line(QStringLiteral("--> ") + numberText(a2x) + QStringLiteral(" + ") + numberText(b2y) + QStringLiteral(" = ") + numberText(s.c2) + kEq2);
    if (creditBeforeSums)
        line.credit();
    const Fraction firstLeft = sum(checkFirst, a1x, b1y);
    const Fraction secondLeft = sum(checkSecond, a2x, b2y);
    line(QStringLiteral("--> ") + numberText(firstLeft) + QStringLiteral(" = ") + numberText(s.c1) + kEq1);
    line(QStringLiteral("--> ") + numberText(secondLeft) + QStringLiteral(" = ") + numberText(s.c2) + kEq2);
    if (creditBeforeSums)
        line.credit();
    // Each equation holds for the answers when its two sides are exactly equal.
    const bool first = firstLeft == s.c1;
    const bool second = secondLeft == s.c2;
    if (first && second) {
        line(QStringLiteral("--> Answer for X and Y are correct because the left side is equal to the right side"));
    } else {
        const QString which = !first && !second ? QStringLiteral("EQ(1) and EQ(2)")
                              : !first          ? QStringLiteral("EQ(1)")
                                                : QStringLiteral("EQ(2)");
        line(QStringLiteral("--> Answer for X and Y are not correct because the left side is not equal to the "
                            "right side in ")
             + which);
    }
    line.credit();
}

// "--> {D}Y = {N}" through "--> Y = {N} / {D}". Where D is zero the two equations have no single
// solution: the walk stops after "--> 0Y = {N}", before any line that would divide by 0, and
// says why of the equations typed.
Fraction writeDivisionForY(Lines& line, const TwoEquationSystem& s, const mpq_class& d, const mpq_class& nValue)
{
    line(QStringLiteral("--> ") + termText(d, u"Y") + QStringLiteral(" = ") + numberText(nValue));
    if (sgn(d) == 0)
        throw WorkedFailure(WorkedFailure::Kind::DivisionByZero, whyNoSingleSolution(s));
    line(QStringLiteral("--> Solve for Y by dividing both sides of the equation by  ") + numberText(d));
    line(QStringLiteral("--> ") + termText(d, u"Y") + QStringLiteral(" / ") + numberText(d) + QStringLiteral(" = ") + numberText(nValue)
         + QStringLiteral(" / ") + numberText(d));
    line(QStringLiteral("--> Y = ") + numberText(nValue) + QStringLiteral(" / ") + numberText(d));
    const Fraction y = quotient(QStringLiteral("Dividing By ") + numberText(d), Fraction(nValue), Fraction(d));
    line(QStringLiteral("--> Y = ") + numberText(y));
    line(QStringLiteral("--> Y = ") + f(y));
    return y;
}

// Where the credit line stands among the lines that give X.
enum class XCredit { BeforeSum, BeforeTwoDecimals };

// X from Y through the equation solved for X: EQ(3), the first equation as the lesson solves it
// (tail "  EQ(3) ", divisor a1), or EQ(2) (tail "  EQ(2) ", divisor a2). The divisor is not 0.
struct XBack {
    Fraction x;
    Fraction m;      // -b Y
    Fraction sValue; // c + m
};

XBack xThrough(bool second, const TwoEquationSystem& s, const Fraction& y)
{
    XBack back;
    const QString step = second ? QStringLiteral("Substituting Y Into EQ(2)") : QStringLiteral("Substituting Y Into EQ(3)");
    back.m = product(step, mpq_class(-(second ? s.b2 : s.b1)), y);
    back.sValue = sum(step, second ? s.c2 : s.c1, back.m);
    const mpq_class& a = second ? s.a2 : s.a1;
    back.x = quotient(QStringLiteral("Dividing By ") + numberText(a), back.sValue, a);
    return back;
}

// The lines from the heading to X in two decimals, all worked out before the first is written:
// firstLine is the equation solved for X, rightSide the text of c - b Y before its unknown.
Fraction writeXBack(Lines& line, const TwoEquationSystem& s, const Fraction& y, bool second, const QString& heading,
                     const QString& firstLine, const QString& rightSide, XCredit credit)
{
    const XBack back = xThrough(second, s, y);
    const QString tail = QStringLiteral(" ) / ") + numberText(second ? s.a2 : s.a1) + (second ? QStringLiteral("  EQ(2) ") : kEq3);
    line(heading);
    line(firstLine);
    line(QStringLiteral("--> X = ( ") + rightSide + QStringLiteral(" x ") + numberText(y) + tail);
    line(QStringLiteral("--> X = ( ") + numberText(second ? s.c2 : s.c1) + QStringLiteral(" + ") + numberText(back.m) + tail);
    if (credit == XCredit::BeforeSum)
        line.credit();
    line(QStringLiteral("--> X = ( ") + numberText(back.sValue) + tail);
    line(QStringLiteral("--> X = ") + numberText(back.x));
    if (credit == XCredit::BeforeTwoDecimals)
        line.credit();
    line(QStringLiteral("--> X = ") + f(back.x));
    return back.x;
}

// The lesson's substitution back into EQ(3) (eq3 is its first line, rightSide the text of
// c1 - b1 Y before its unknown).
Fraction writeX(Lines& line, const TwoEquationSystem& s, const Fraction& y, const QString& eq3,
                 const QString& rightSide, XCredit credit)
{
    return writeXBack(line, s, y, false, QStringLiteral("--> Solve for X by substituting the value of Y into EQ(3)  "),
                      eq3, rightSide, credit);
}

// The check after X and Y, the answers handed over once it repeats them. The lesson writes the
// credit line before the equations checked for a negative first Y coefficient, and around the
// sums for a non-negative one.
void writeCheck(Lines& line, const TwoEquationSystem& s, const Solution& solution, const SubstitutionAnswers& answers,
                bool negativeFirstY)
{
    writeCheckHead(line, s, solution, negativeFirstY);
    if (answers)
        answers(f(solution.x), f(solution.y));
    writeCheckTail(line, s, solution, !negativeFirstY);
}

// Where the credit line stands among the lines that give X, by the sign of the first Y coefficient.
XCredit xCredit(const TwoEquationSystem& s)
{
    return s.b1 < 0 ? XCredit::BeforeSum : XCredit::BeforeTwoDecimals;
}

// EQ(1) has no X but a Y, and EQ(2) an X: Y from EQ(1), X from EQ(2).
bool hasNoFirstXRoad(const TwoEquationSystem& s)
{
    return sgn(s.a1) == 0 && sgn(s.b1) != 0 && sgn(s.a2) != 0;
}

// The opening every solve writes, replacing the box's text.
void writeOpening(WorkedText& box, const TwoEquationSystem& s)
{
    box.open(OpeningMode::Replace, kCreditLineCapitalBy);
    Lines line(box);
    line(QStringLiteral("--> SOLVE FOR THE VALUE OF X AND Y USING SIMULTANEOUS EQUATION. "));
    line(QStringLiteral("--> SOLVE SUBSTITUTION METHOD"));
    line(firstEquation(s));
    line(secondEquation(s));
    line(firstEquation(s) + kEq1);
    line(secondEquation(s) + kEq2);
    line.credit();
    // Where EQ(1) has no X the walk solves it for Y instead, when it can; where it cannot, the
    // line that says why follows, and no line says to solve EQ(1) for an X it does not have.
    if (hasNoFirstXRoad(s))
        line(QStringLiteral("--> EQ(1) has no X, so solve EQ(1) for Y and EQ(2) for X"));
    else if (sgn(s.a1) != 0)
        line(QStringLiteral("--> Solve for X in EQ(1)"));
}

// EQ(1) without an X: the lesson's EQ(3) would divide by its X coefficient of 0. Y comes from
// EQ(1) alone and X from EQ(2), so every line is true of the equations typed; where EQ(2) has no
// X either, or EQ(1) no Y, the two have no single solution and the walk says why at once.
void writeNoFirstXWalk(WorkedText& box, const TwoEquationSystem& s, const SubstitutionAnswers& answers)
{
    if (!hasNoFirstXRoad(s))
        throw WorkedFailure(WorkedFailure::Kind::DivisionByZero, whyNoSingleSolution(s));
    Lines line(box);
    const Fraction y = writeDivisionForY(line, s, s.b1, s.c1);
    line.credit();
    const QString minusB2 = numberText(mpq_class(-s.b2));
    const QString rightSide = numberText(s.c2) + QStringLiteral(" + ") + minusB2;
    const Fraction x = writeXBack(line, s, y, true,
                                   QStringLiteral("--> Solve for X by substituting the value of Y into EQ(2)  "),
                                   QStringLiteral("--> X = ( ") + rightSide + timesName(minusB2, u"Y") + QStringLiteral(" ) / ") + numberText(s.a2)
                                       + QStringLiteral("  EQ(2) "),
                                   rightSide, xCredit(s));
    writeCheck(line, s, Solution{x, y}, answers, s.b1 < 0);
}

// A term after another as the lesson joins them: " + " before a number with no sign of its own,
// zero included, and one blank before a negative one, whose own "-" then stands as the sign.
QString signJoined(const mpq_class& value, QStringView unknown = {})
{
    const QString number = numberText(value);
    return (sgn(value) >= 0 ? QStringLiteral(" + ") : QStringLiteral(" ")) + number
           + (unknown.isEmpty() ? QString() : timesName(number, unknown));
}

// The same where the lesson sets a negative term apart by two blanks.
QString signJoinedWide(const mpq_class& value, QStringView unknown)
{
    return (sgn(value) >= 0 ? QStringLiteral(" + ") : QStringLiteral("  ")) + termText(value, unknown);
}

// The lesson's walk as far as EQ(4) with its denominator cleared: EQ(1) solved for X as EQ(3),
// substituted into EQ(2) as EQ(4), then multiplied through by a1. For b1 = 0 there is no
// fraction to clear. Gives P = b2 a1 and R = c2 a1.
std::pair<mpq_class, mpq_class> writeEq4(Lines& line, const TwoEquationSystem& s, const QString& rightY,
                                         const QString& eq3)
{
    const bool negative = s.b1 < 0;
    line(QStringLiteral("--> ") + termText(s.a1, u"X") + QStringLiteral(" = ") + rightY + kEq3);
    if (!negative)
        line.credit();
    line(QStringLiteral("--> Divide the whole of EQ(3) by ") + numberText(s.a1));
    line(eq3);
    line(QStringLiteral("--> Substitute EQ(3) into EQ(2) to get Y "));
    if (negative) {
        line.credit();
        line(secondEquation(s) + kEq2);
    } else {
        line(QStringLiteral("--> ") + termText(s.a2, u"X") + signJoined(s.b2, u"Y") + QStringLiteral(" = ") + numberText(s.c2) + kEq2);
    }
    const QString substituted = QStringLiteral("--> ") + numberText(s.a2) + QStringLiteral(" x ( ") + rightY + QStringLiteral(" )");
    const bool fraction = sgn(s.b1) != 0;
    const auto writeFraction = [&] {
        line(substituted + QStringLiteral(" / ") + numberText(s.a1)
             + (negative ? QStringLiteral(" + ") + termText(s.b2, u"Y") : signJoined(s.b2, u"Y")) + QStringLiteral(" = ")
             + numberText(s.c2) + kEq4);
        line(QStringLiteral("--> Multiply the entire equation by the value of the denominator"));
    };
    if (negative)
        writeFraction();
    const mpq_class p = product(byDenominator(s), s.b2, s.a1);
    const mpq_class r = product(byDenominator(s), s.c2, s.a1);
    const QString tail = QStringLiteral(" = ") + numberText(r) + kEq4;
    if (!negative && fraction)
        writeFraction();
    if (negative && !(p > 0))
        line(substituted + signJoinedWide(p, u"Y") + tail);
    else if (fraction && sgn(p) != 0)
        line(substituted + signJoined(p, u"Y") + tail);
    return {p, r};
}

// EQ(4) with the bracket multiplied out, then its Y terms combined. Gives C = a2 c1 and D.
std::pair<mpq_class, mpq_class> writeCombined(Lines& line, const TwoEquationSystem& s, const mpq_class& p,
                                              const mpq_class& r)
{
    const bool negative = s.b1 < 0;
    const mpq_class c = product(kBracket, s.a2, s.c1);
    const mpq_class q = product(kBracket, s.a2, mpq_class(-s.b1));
    const QString cText = QStringLiteral("--> ") + numberText(c);
    const QString tail = QStringLiteral(" = ") + numberText(r) + kEq4;
    if (negative) {
        if (sgn(q) != 0)
            line(cText + signJoined(q, u"Y") + QStringLiteral(" + ") + termText(p, u"Y") + tail);
        if (!(p > 0))
            line(cText + QStringLiteral(" + ") + termText(q, u"Y") + signJoined(p, u"Y") + tail);
    } else if (q > 0) {
        line.credit();
        line(cText + QStringLiteral(" + ") + termText(q, u"Y") + signJoined(p, u"Y") + tail);
    } else {
        line(cText + signJoinedWide(q, u"Y") + signJoined(p, u"Y") + tail);
    }
    const mpq_class d = sum(kYTerms, q, p);
    const QString dTail = QStringLiteral(" = ") + numberText(r);
    if (negative && sgn(d) != 0)
        line(cText + signJoined(d, u"Y") + dTail);
    else if (!negative)
        line(cText + (q > 0 ? QStringLiteral(" + ") + termText(d, u"Y") : signJoinedWide(d, u"Y")) + dTail);
    return {c, d};
}

// The lesson's walk: EQ(1) solved for X as EQ(3), substituted into EQ(2) as EQ(4), the
// denominator cleared, the bracket multiplied out, Y found, and X from EQ(3). The lesson lays it
// out in two ways, by the sign of the first Y coefficient: they differ in how a line joins its
// terms, where the credit lines stand, and, for b1 = 0, in leaving out the fraction that is not
// there. Each value is worked out where the lesson's order has it, so a step that fails leaves
// the lines before it.
void writeLessonWalk(WorkedText& box, const TwoEquationSystem& s, const SubstitutionAnswers& answers)
{
    const bool negative = s.b1 < 0;
    Lines line(box);
    const mpq_class minusB1 = -s.b1;
    // EQ(3) with the first Y term moved to the right, joined by its sign: "{c1} + {-b1}Y" for a
    // negative b1 or 0, else "{c1} {-b1}Y", the number's own "-" between.
    const QString rightSide = numberText(s.c1) + signJoined(minusB1);
    const QString rightY = rightSide + timesName(numberText(minusB1), u"Y");
    const QString eq3 = QStringLiteral("--> X = ( ") + rightY + QStringLiteral(" ) / ") + numberText(s.a1) + kEq3;

    const auto [p, r] = writeEq4(line, s, rightY, eq3);
    const auto [c, d] = writeCombined(line, s, p, r);

    line(QStringLiteral("--> Conbine like terms together e.g the constant terms"));
    const mpq_class nValue = difference(kConstants, r, c);
    if (negative)
        line.credit();
    const Fraction y = writeDivisionForY(line, s, d, nValue);
    if (!negative)
        line.credit();

    const Fraction x = writeX(line, s, y, eq3, rightSide, xCredit(s));
    writeCheck(line, s, Solution{x, y}, answers, negative);
}

} // namespace

void writeSubstitution(WorkedText& box, const TwoEquationSystem& system, const SubstitutionAnswers& answers)
{
    writeOpening(box, system);
    if (sgn(system.a1) == 0)
        writeNoFirstXWalk(box, system, answers);
    else
        writeLessonWalk(box, system, answers);
}

QString coefficientName(int i)
{
    static constexpr QStringView kColumns[3] = {u"X coefficient", u"Y coefficient", u"right-hand side"};
    return equationBoxName(kColumns[i % 3], i / 3 + 1);
}

SubstitutionOutcome solveBySubstitution(const CoefficientTexts& texts, WorkedText& box)
{
    SubstitutionOutcome outcome;
    std::array<mpq_class, 6> values;
    for (int i = 0; i < 6; ++i) {
        try {
            values[std::size_t(i)] = strictExactOf(stopLineName(coefficientName(i)), texts[std::size_t(i)]);
        } catch (const WorkedFailure& failure) {
            appendStopLine(box, kSolutionStop, failure);
            outcome.stopLine = stopLine(kSolutionStop, failure);
            outcome.refusedBox = i;
            return outcome;
        }
    }
    const TwoEquationSystem system{values[0], values[1], values[2], values[3], values[4], values[5]};
    try {
        writeSubstitution(box, system, [&outcome](const QString& x, const QString& y) {
            outcome.answers = std::pair(x, y);
        });
    } catch (const WorkedFailure& failure) {
        // The worked text stops at the step that failed, keeps what it shows and says why.
        appendStopLine(box, kSolutionStop, failure);
        outcome.stopLine = stopLine(kSolutionStop, failure);
    }
    return outcome;
}

} // namespace meshora
