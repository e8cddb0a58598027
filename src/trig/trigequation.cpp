/*
 * Reads a coefficient as an exact rational, builds the quartic in X = tan(A/2) for a·tan A + b·sin
 * A + c·cos A = d, and writes the worked lines that lead from the equation to that quartic.
 * coefficientOf throws a WorkedFailure for a number whose decimal digits run too far. quarticOf
 * derives the five coefficients through sum, difference and product, whose first argument names
 * the step. writeQuarticReduction writes the lines through writeSubstitution, numberText,
 * beforeName and term, mixing texts of the equation's own numbers with the quartic's. So the
 * Quartic it is handed must be the one quarticOf gave for that same equation.
 */
#include "trig/trigequation.h"

#include "platform/messagetext.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

#include <algorithm>

namespace meshora {

namespace {

// Every worked line of this file goes through here, so all of them share the same last argument to
// appendWorkedLine.
void line(WorkedText& box, const QString& text) { appendWorkedLine(box, text, 2); }

// A coefficient as it stands before the name it multiplies.
QString term(const mpq_class& value) { return beforeName(numberText(value)); }

} // namespace

QString captionFirst(const QString& caption)
{
    // An empty caption is returned as it is, so front() is only reached on a caption with a first
    // character: "coefficient a" becomes "Coefficient a".
    return caption.isEmpty() ? caption : caption.front().toUpper() + caption.mid(1);
}

mpq_class coefficientOf(const QString& caption, const QString& text)
{
    const mpq_class value = lenientExactOf(caption, text);
    // A typed decimal's denominator is 2^i 5^j: its digits reach max(i, j) decimal places.
    mpz_class rest;
    // mpz_remove strips every factor 5 from the denominator and returns how many there were;
    // mpz_scan1 from bit 0 gives the index of the lowest set bit, which is the count of factors 2.
    // For 0.0125 = 1/80 = 1/(2^4·5), that gives fives = 1 and twos = 4, so 4 places, as typed.
    const mp_bitcnt_t fives = mpz_remove(rest.get_mpz_t(), value.get_den_mpz_t(), mpz_class(5).get_mpz_t());
    const mp_bitcnt_t twos = mpz_scan1(value.get_den_mpz_t(), 0);
    // A whole number has denominator 1, giving 0 places, so it is always accepted here.
    if (long(std::max(fives, twos)) <= kFinestPlaces)
        return value;
    const QString holds = captionFirst(caption) + QStringLiteral(" Holds ") + platform::quotedShort(text, 40);
    const QString places = platform::groupedCount(kFinestPlaces) + QStringLiteral(" Decimal Places");
    mpz_class finest;
    // finest is 10^kFinestPlaces, so 1/finest is the smallest step the screen works to.
    mpz_ui_pow_ui(finest.get_mpz_t(), 10, (unsigned long)kFinestPlaces);
    // A magnitude below 1E-10000 gets the "too small" message. A larger value whose digits still
    // run past the limit, such as 1 plus 1E-10001, gets the second message. Both are thrown as
    // Underflow.
    if (abs(value) < mpq_class(1, finest))
        throw WorkedFailure(WorkedFailure::Kind::Underflow,
                            holds + QStringLiteral(", Which Is Too Small To Work With Here: This Screen Works To ") + places
                                + QStringLiteral("."));
    throw WorkedFailure(WorkedFailure::Kind::Underflow,
                        holds + QStringLiteral(", Whose Digits Reach Beyond The ") + places
                            + QStringLiteral(" This Screen Works To."));
}

Quartic quarticOf(const TrigEquation& e)
{
    // A coefficient beyond the range of a double stops naming its step and the number it grew to.
    Quartic q;
    // 2a and 2b are worked out once and reused by the X^3 and X coefficients. With the strip's
    // starting numbers a = 3, b = 2, c = -3, d = 4 these give 2a = 6 and 2b = 4, so x4 = 1, x3 =
    // 2, x2 = 6, x1 = 10 and x0 = -7.
    const mpq_class twoA = sum(QStringLiteral("Working Out 2a"), e.a, e.a);
    const mpq_class twoB = sum(QStringLiteral("Working Out 2b"), e.b, e.b);
    q.x4 = sum(QStringLiteral("Working Out The X^4 Coefficient, d + c,"), e.d, e.c);
    q.x3 = difference(QStringLiteral("Working Out The X^3 Coefficient, 2a - 2b,"), twoA, twoB);
    q.x2 = product(QStringLiteral("Working Out The X^2 Coefficient, -2 x c,"), mpq_class(-2), e.c);
    q.x1 = sum(QStringLiteral("Working Out The X Coefficient, 2a + 2b,"), twoA, twoB);
    q.x0 = difference(QStringLiteral("Working Out The Constant, c - d,"), e.c, e.d);
    return q;
}

bool hasSubstitutionRoots(const Quartic& q)
{
    // x1 + x3 = (2a + 2b) + (2a - 2b) = 4a, so this is true exactly when a = 0. For example a = 0,
    // b = 2 gives x1 = 4 and x3 = -4.
    return sgn(q.x1 + q.x3) == 0;
}

QString beforeName(const QString& number)
{
    // "1E-05" becomes "1E-05 " and "10" stays "10".
    return number.contains(u'E') ? number + u' ' : number;
}

QString quarticText(const Quartic& q)
{
    // The constant goes through numberText alone, since no name follows it. A negative coefficient
    // keeps its own sign after the fixed " + ", as in "+ -7".
    return QStringLiteral("F(X) = ") + term(q.x4) + QStringLiteral("X^4 + ") + term(q.x3) + QStringLiteral("X^3 + ") + term(q.x2)
           + QStringLiteral("X^2 + ") + term(q.x1) + QStringLiteral("X + ") + numberText(q.x0) + QStringLiteral(" = 0");
}

namespace {

// The lines from the equation to its multiplication by (1+X^2)(1-X^2), before it is expanded.
void writeSubstitution(WorkedText& box, const TrigEquation& e, const TrigFunctionNames& names, const QString& beforeC)
{
    const QString a = numberText(e.a);
    const QString b = numberText(e.b);
    const QString c = numberText(e.c);
    const QString d = numberText(e.d);
    line(box, kCreditLine.toString());
    line(box, QStringLiteral("--> Solving for the roots of the sinosodial(trig) equation "));
    // The equation line, Eq(1), is written only when both b and c are nonzero, which is why the
    // reduction is one line shorter when either is 0.
    if (sgn(e.b) != 0 && sgn(e.c) != 0) {
        // A positive coefficient is joined by " + ". A negative one is joined by a blank only,
        // because its text already starts with its minus sign.
        const QString s1 = sgn(e.b) > 0 ? QStringLiteral(" + ") : QStringLiteral(" ");
        const QString s2 = sgn(e.c) > 0 ? QStringLiteral(" + ") : QStringLiteral(" ");
        line(box, QStringLiteral("--> ") + beforeName(a) + names.tangent + names.angle + s1 + beforeName(b) + names.sine
                      + names.angle + s2 + beforeName(c) + names.cosine + names.angle + QStringLiteral(" = ") + d
                      + QStringLiteral(" ,         Eq(1)"));
    }
    line(box, QStringLiteral("--> From the trigonometrical table/identities "));
    line(box, QStringLiteral("--> Tan(A) = 2X/(1-X^2) , Cos(A) = (1-X^2)/(1+X^2) , Sin(A) = 2X/(1+X^2)   "));
    line(box, QStringLiteral("--> Substitute the identity of trigonometrical function into the above "
                             "equation/function. ,     Eq(1)"));
    line(box, QStringLiteral("--> ") + beforeName(a) + QStringLiteral("(2x) / (1-X^2) + ") + beforeName(b)
                  + QStringLiteral("(2X) / (1+X^2)") + beforeC + beforeName(c) + QStringLiteral("(1-X^2) / (1+X^2) = ") + d
                  + QStringLiteral(" ,         Eq(2)"));
    line(box, QStringLiteral("-->  Multiply the entire equation by (1+X^2) and (1-X^2) to eliminate the "
                             "denominator(fraction). "));
    // Both sides multiplied through, as the line after it writes them.
    line(box, QStringLiteral("--> F(X) = (") + a + QStringLiteral(" * 2X * (1+X^2)) + ") + b + QStringLiteral("*2x*(1-X^2)")
                  + beforeC + c + QStringLiteral(" (1-X^2)^2 = ") + beforeName(d) + QStringLiteral("(1+x^2)(1-X^2)"));
}

} // namespace

void writeQuarticReduction(WorkedText& box, const TrigEquation& e, const TrigFunctionNames& names, const Quartic& q)
{
    const QString b = numberText(e.b);
    const QString c = numberText(e.c);
    const QString d = numberText(e.d);
    // 2a is formed here again from e rather than taken from the quartic, because the lines show it
    // before the terms are combined.
    const QString twoA = beforeName(numberText(mpq_class(e.a + e.a)));
    const QString rightSide = beforeName(d) + QStringLiteral("(1+x^2)(1-X^2)");
    // c's terms join the terms before them as a sum, by c's sign as the equation's line does: a
    // negative c brings its own minus sign ("... + -4X^3 -3 (1 - 2X^2 + X^4)", "6X^2-3X^4"), any
    // other c its plus ("... + -2X^3 + 0.5 (1 - 2X^2 + X^4)", "-1X^2 + 0.5X^4").
    const bool cNegative = sgn(e.c) < 0;
    const QString beforeC = cNegative ? QStringLiteral(" ") : QStringLiteral(" + ");
    const QString beforeCX4 = cNegative ? QString() : QStringLiteral(" + ");

    writeSubstitution(box, e, names, beforeC);
    line(box, QStringLiteral("--> F(X) = ") + twoA + QStringLiteral("x*(1+X^2) + ") + b + QStringLiteral("*2x*(1-X^2)")
                  + beforeC + c + QStringLiteral(" (1-X^2)^2 = ") + rightSide);

    // Both products of the left side are written out term by term: with a = 3 and b = 2 this reads
    // "6X + 6X^3 + 4X + -4X^3".
    const QString expanded = QStringLiteral("--> F(X) = ") + twoA + QStringLiteral("X + ") + twoA + QStringLiteral("X^3 + ")
                             + term(e.b + e.b) + QStringLiteral("X + ") + term(-e.b - e.b) + QStringLiteral("X^3");
    line(box, expanded + beforeC + c + QStringLiteral(" (1 - X^2 - X^2 + X^4) = ") + rightSide);
    line(box, expanded + beforeC + c + QStringLiteral(" (1 - 2X^2 + X^4) = ") + rightSide);
    // q.x2 is -2c, the middle term of c(1 - 2X^2 + X^4), so c's expansion is written as c, then
    // -2c X^2, then c X^4.
    line(box, expanded + QStringLiteral(" + ") + c + QStringLiteral(" + ") + term(q.x2) + QStringLiteral("X^2") + beforeCX4
                  + beforeName(c) + QStringLiteral("X^4 = ") + rightSide);
    line(box, QStringLiteral("--> Combine all like terms together "));

    const QString combined = QStringLiteral("--> F(X) = ") + term(q.x1) + QStringLiteral("X + ") + term(q.x3)
                             + QStringLiteral("X^3 + ") + c + QStringLiteral(" + ") + term(q.x2) + QStringLiteral("X^2")
                             + beforeCX4 + beforeName(c) + QStringLiteral("X^4 = ");
    line(box, combined + rightSide);
    line(box, QStringLiteral("--> Expand the right side equation "));
    line(box, combined + beforeName(d) + QStringLiteral("(1 + x^2 - X^2 - X^4)"));
    line(box, combined + beforeName(d) + QStringLiteral("(1 - X^4)"));
    // -d X^4 joins d by its sign too, so a negative d does not read as a product ("= -2 2X^4").
    line(box, combined + d + (sgn(e.d) > 0 ? QStringLiteral(" ") : QStringLiteral(" + ")) + term(-e.d)
                  + QStringLiteral("X^4"));
    line(box, QStringLiteral("--> Combine all like terms together with distributive property "));
    // The constant written here is q.x0 = c - d, with the right side's d moved across.
    line(box, QStringLiteral("--> F(X) = ") + term(q.x1) + QStringLiteral("X + ") + term(q.x3) + QStringLiteral("X^3 + ")
                  + numberText(q.x0) + QStringLiteral(" + ") + term(q.x2) + QStringLiteral("X^2 + ") + term(q.x4)
                  + QStringLiteral("X^4 = 0 "));
    line(box, QStringLiteral("--> ") + quarticText(q) + QStringLiteral(" "));
    line(box, QStringLiteral("--> Solve for the zero(s)/roots of the equation using the fourth power system of "
                             "equation. "));
    // The quartic is all zero only when a, b, c and d are all 0 (4a = 0, c = 0 from -2c, then d =
    // 0 and b = 0), and then neither note is written.
    const bool anyTerm = !q.isZero();
    if (anyTerm && hasSubstitutionRoots(q)) {
        line(box, QStringLiteral("--> With No Tan Term (a = 0), Multiplying By (1-X^2) Brought In The Roots X = 1 "
                                 "And X = -1 Of F(X): The Root Stages Count Them Only Where The Equation Itself "
                                 "Holds At A = 90 Or -90 Degree."));
    }
    // x4 = d + c, so this note is written exactly when c = -d and at least one other coefficient
    // is nonzero.
    if (anyTerm && sgn(q.x4) == 0) {
        // Named as this screen measures angles, so that Check of the angle shown confirms it.
        line(box, QStringLiteral("--> The X^4 Term Is 0 (c = -d): A = %1 Degree (180 Degree, Measured Here With Pi = "
                                 "22/7) Satisfies The Equation (Tan A = Sin A = 0 And Cos A = -1, So c Cos A = -c = "
                                 "d), And The Root Stages Go On With The Cubic That Remains.")
                      .arg(formatStandard(kHalfTurnAsMeasured)));
    }
}

} // namespace meshora
