#pragma once

// The truth about a·tan A + b·sin A + c·cos A = d, worked out apart from the program: the
// half-angle polynomial multiplied out term by term in exact rationals, its real roots counted
// by Sturm sequences, and angles turned into half-angle tangents by MPFR with directed rounding,
// narrowed until every answer is certain. It shares no code with the screen's solver.

#include <QString>

#include <gmpxx.h>

#include <array>
#include <vector>

namespace meshora::test {

class TrigOracle {
public:
    TrigOracle(const mpq_class& a, const mpq_class& b, const mpq_class& c, const mpq_class& d);

    // Whether a solution lies between the two angles, in the screen's degrees (an angle A stands
    // for A (22/7) / 180 radians), both ends included.
    bool solutionBetween(const mpq_class& lowDegrees, const mpq_class& highDegrees) const;
    // Whether the angle a text shows is a solution to within half a unit of its last digit,
    // never more than 0.005 degree: what the screen's check must say "Is" to.
    bool confirms(const QString& angleText) const;
    // How many distinct solutions have their half-angle tangent X between the two (both
    // included): the roots the scans of that range must find.
    int solutionsWithTangentBetween(const mpq_class& low, const mpq_class& high) const;
    // How many distinct roots the half-angle polynomial (with X = 1 and -1 brought in by the
    // multiplication, for no tan term) has between the two: what a root text may stand for.
    int quarticRootsBetween(const mpq_class& low, const mpq_class& high) const;
    // Whether a text shows a root of the half-angle polynomial correctly rounded: a root lies
    // within half a unit of its last digit.
    bool isRootText(const QString& rootText) const;
    // Whether some solution's angle lies in the span a text stands for, with its tangent between
    // the two.
    int solutionsShownBy(const QString& angleText, const mpq_class& low, const mpq_class& high) const;

private:
    // Coefficients from the constant up.
    using Poly = std::vector<mpq_class>;
    // Distinct roots of p in [low, high], low and high exact.
    static int rootsBetween(const std::vector<Poly>& sturm, const mpq_class& low, const mpq_class& high);
    // The certain and the possible counts of solutions with angles in the span; possible counts
    // roots next to the span's ends too.
    struct Counts {
        int certain = 0;
        int possible = 0;
    };
    Counts countIn(const mpq_class& lowDegrees, const mpq_class& highDegrees, long bits, const mpq_class* tangentLow,
                   const mpq_class* tangentHigh) const;

    Poly m_quartic;               // the half-angle polynomial
    std::vector<Poly> m_sturm;    // of the solutions' polynomial, square-free
    std::vector<Poly> m_quarticSturm;
    bool m_halfTurn = false;
    bool m_every = false;
};

// a, b, c and d of an equation whose half-angle polynomial has x as a double root, a and b
// given: c and d solve F(x) = 0 and F'(x) = 0, which are linear in them.
std::array<mpq_class, 4> touchingAt(const mpq_class& x, const mpq_class& a, const mpq_class& b);

} // namespace meshora::test
