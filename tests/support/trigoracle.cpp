#include "support/trigoracle.h"

#include <mpfr.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace meshora::test {

namespace {

// Coefficients from the constant up.
using Poly = std::vector<mpq_class>;

void trim(Poly& p)
{
    while (!p.empty() && sgn(p.back()) == 0)
        p.pop_back();
}

Poly times(const Poly& p, const Poly& q)
{
    if (p.empty() || q.empty())
        return {};
    Poly r(p.size() + q.size() - 1, mpq_class(0));
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j)
            r[i + j] += p[i] * q[j];
    trim(r);
    return r;
}

Poly plus(Poly p, const Poly& q, const mpq_class& factor)
{
    p.resize(std::max(p.size(), q.size()), mpq_class(0));
    for (std::size_t i = 0; i < q.size(); ++i)
        p[i] += factor * q[i];
    trim(p);
    return p;
}

Poly derivative(const Poly& p)
{
    Poly d;
    for (std::size_t i = 1; i < p.size(); ++i)
        d.push_back(p[i] * long(i));
    trim(d);
    return d;
}

// Quotient and remainder of p over q (q not 0).
std::pair<Poly, Poly> divide(Poly p, const Poly& q)
{
    Poly quotient(p.size() >= q.size() ? p.size() - q.size() + 1 : 0, mpq_class(0));
    while (!p.empty() && p.size() >= q.size()) {
        const std::size_t shift = p.size() - q.size();
        const mpq_class factor = p.back() / q.back();
        quotient[shift] = factor;
        for (std::size_t i = 0; i < q.size(); ++i)
            p[shift + i] -= factor * q[i];
        trim(p);
    }
    trim(quotient);
    return {quotient, p};
}

Poly gcdOf(Poly a, Poly b)
{
    while (!b.empty()) {
        Poly r = divide(a, b).second;
        a = std::move(b);
        b = std::move(r);
    }
    return a;
}

// The Sturm sequence of a square-free polynomial.
std::vector<Poly> sturmOf(const Poly& p)
{
    std::vector<Poly> s;
    if (p.empty())
        return s;
    const Poly squareFree = divide(p, gcdOf(p, derivative(p))).first;
    s.push_back(squareFree);
    s.push_back(derivative(squareFree));
    while (!s.back().empty()) {
        Poly r = divide(s[s.size() - 2], s.back()).second;
        for (mpq_class& c : r)
            c = -c;
        s.push_back(r);
    }
    s.pop_back();
    return s;
}

// The sign at x = n/d of p (rational coefficients), in integers: d^deg L p(x) by Horner's rule
// with L the coefficients' common denominator.
int signAt(const Poly& p, const mpq_class& x)
{
    mpz_class common = 1;
    for (const mpq_class& c : p)
        mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), c.get_den_mpz_t());
    const mpz_class& n = x.get_num();
    const mpz_class& d = x.get_den();
    mpz_class sum = mpz_class(p.back() * common);
    mpz_class power = 1;
    for (std::size_t i = p.size() - 1; i-- > 0;) {
        power *= d;
        sum = sum * n + mpz_class(p[i] * common) * power;
    }
    return sgn(sum);
}

// Sign changes along the sequence at x; nullopt x: at -infinity (below) or +infinity.
int variations(const std::vector<Poly>& s, const std::optional<mpq_class>& x, bool below)
{
    int changes = 0, last = 0;
    for (const Poly& p : s) {
        int sign;
        if (x) {
            sign = signAt(p, *x);
        } else {
            sign = sgn(p.back());
            if (below && (p.size() - 1) % 2 == 1)
                sign = -sign;
        }
        if (sign == 0)
            continue;
        if (last != 0 && sign != last)
            ++changes;
        last = sign;
    }
    return changes;
}

// Distinct roots in [low, high]; nullopt ends are infinite.
int countRoots(const std::vector<Poly>& s, const std::optional<mpq_class>& low, const std::optional<mpq_class>& high)
{
    if (s.empty())
        return 0;
    if (low && high && *low > *high)
        return 0;
    int count = variations(s, low, true) - variations(s, high, false);
    if (low && signAt(s.front(), *low) == 0)
        ++count;
    return count;
}

// A decimal as typed ("-1.25", "5.405E+01"), exactly; and half a unit of its last digit.
std::pair<mpq_class, mpq_class> readDecimal(const QString& typed)
{
    QString text = typed.trimmed();
    text.remove(u',');
    long exponent = 0;
    const qsizetype e = text.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        exponent = text.mid(e + 1).toLong();
        text.truncate(e);
    }
    const qsizetype point = text.indexOf(u'.');
    const long decimals = point < 0 ? 0 : long(text.size() - point - 1);
    text.remove(u'.');
    if (text.startsWith(u'+'))
        text.remove(0, 1);
    const mpz_class digits(text.toStdString(), 10);
    const auto power = [](long n) {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, (unsigned long)std::labs(n));
        return n >= 0 ? mpq_class(p) : mpq_class(mpz_class(1), p);
    };
    return {mpq_class(digits) * power(exponent - decimals), mpq_class(5) * power(exponent - decimals - 1)};
}

// MPFR numbers for the length of a computation.
struct Real {
    explicit Real(mpfr_prec_t bits) { mpfr_init2(value, bits); }
    ~Real() { mpfr_clear(value); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    mpfr_t value;
    mpq_class fraction() const
    {
        mpq_class q;
        mpfr_get_q(q.get_mpq_t(), value);
        return q;
    }
};

} // namespace

std::array<mpq_class, 4> touchingAt(const mpq_class& x, const mpq_class& a, const mpq_class& b)
{
    // F = c (X^4 - 2X^2 + 1) + d (X^4 - 1) + (2a - 2b) X^3 + (2a + 2b) X, and F'.
    const mpq_class c1 = x * x * x * x - 2 * x * x + 1, d1 = x * x * x * x - 1;
    const mpq_class r1 = -((2 * a - 2 * b) * x * x * x + (2 * a + 2 * b) * x);
    const mpq_class c2 = 4 * x * x * x - 4 * x, d2 = 4 * x * x * x;
    const mpq_class r2 = -(3 * (2 * a - 2 * b) * x * x + (2 * a + 2 * b));
    const mpq_class det = c1 * d2 - d1 * c2;
    return {a, b, (r1 * d2 - d1 * r2) / det, (c1 * r2 - r1 * c2) / det};
}

TrigOracle::TrigOracle(const mpq_class& a, const mpq_class& b, const mpq_class& c, const mpq_class& d)
{
    // a 2X (1 + X^2) + b 2X (1 - X^2) + c (1 - X^2)^2 - d (1 + X^2)(1 - X^2): the equation with
    // tan, sin and cos of A in X = tan(A/2), times (1 + X^2)(1 - X^2).
    const Poly twoX{0, 2}, onePlus{1, 0, 1}, oneMinus{1, 0, -1};
    Poly p;
    p = plus(p, times(twoX, onePlus), a);
    p = plus(p, times(twoX, oneMinus), b);
    p = plus(p, times(oneMinus, oneMinus), c);
    p = plus(p, times(onePlus, oneMinus), -d);
    m_quartic = p;
    m_every = p.empty();
    if (m_every)
        return;
    // Without a tan term the multiplication by 1 - X^2 brought in X = 1 and X = -1: no solutions
    // unless the equation itself holds at a right angle, which the quotient keeps.
    Poly solutions = p;
    if (sgn(a) == 0) {
        const auto [quotient, rest] = divide(p, Poly{-1, 0, 1});
        if (!rest.empty())
            throw std::logic_error("1 - X^2 does not divide the quartic of an equation without a tan term");
        solutions = quotient;
    }
    m_sturm = sturmOf(solutions);
    m_quarticSturm = sturmOf(p);
    // A = 180 degrees, where X is beyond every number: tan A = sin A = 0, cos A = -1.
    m_halfTurn = sgn(c + d) == 0;
}

int TrigOracle::rootsBetween(const std::vector<Poly>& sturm, const mpq_class& low, const mpq_class& high)
{
    return countRoots(sturm, low, high);
}

int TrigOracle::solutionsWithTangentBetween(const mpq_class& low, const mpq_class& high) const
{
    return rootsBetween(m_sturm, low, high);
}

int TrigOracle::quarticRootsBetween(const mpq_class& low, const mpq_class& high) const
{
    return rootsBetween(m_quarticSturm, low, high);
}

bool TrigOracle::isRootText(const QString& rootText) const
{
    const auto [x, half] = readDecimal(rootText);
    return quarticRootsBetween(x - half, x + half) > 0;
}

TrigOracle::Counts TrigOracle::countIn(const mpq_class& lowDegrees, const mpq_class& highDegrees, long bits,
                                       const mpq_class* tangentLow, const mpq_class* tangentHigh) const
{
    Counts counts;
    // Radians as the screen converts: A (22/7) / 180 = 11 A / 630.
    const mpq_class low = lowDegrees * mpq_class(11, 630);
    const mpq_class high = highDegrees * mpq_class(11, 630);
    const long size = long(mpz_sizeinbase(mpz_class(abs(high) + abs(low) + 1).get_mpz_t(), 2));
    const mpfr_prec_t prec = mpfr_prec_t(bits + size + 16);
    Real piLow(prec), piHigh(prec);
    mpfr_const_pi(piLow.value, MPFR_RNDD);
    mpfr_const_pi(piHigh.value, MPFR_RNDU);
    // The turn nearest the span's middle; its neighbours are looked at too.
    Real middle(prec);
    mpfr_set_q(middle.value, mpq_class((low + high) / 2).get_mpq_t(), MPFR_RNDN);
    mpfr_div(middle.value, middle.value, piLow.value, MPFR_RNDN);
    mpfr_div_ui(middle.value, middle.value, 2, MPFR_RNDN);
    mpz_class nearest;
    mpfr_get_z(nearest.get_mpz_t(), middle.value, MPFR_RNDN);

    const auto tangent = [prec](const mpfr_t angle, mpfr_rnd_t rounding) {
        Real half(prec), result(prec);
        mpfr_div_ui(half.value, angle, 2, rounding);
        mpfr_tan(result.value, half.value, rounding);
        return result.fraction();
    };
    const auto clampLow = [&](std::optional<mpq_class> x) -> std::optional<mpq_class> {
        if (!tangentLow)
            return x;
        return x ? std::max(*x, *tangentLow) : *tangentLow;
    };
    const auto clampHigh = [&](std::optional<mpq_class> x) -> std::optional<mpq_class> {
        if (!tangentHigh)
            return x;
        return x ? std::min(*x, *tangentHigh) : *tangentHigh;
    };

    for (int offset = -1; offset <= 1; ++offset) {
        const mpz_class turns = nearest + offset;
        // The span less 2 pi turns, with bounds on each end: phi in [low - 2 pi k, high - 2 pi k].
        Real shiftLow(prec), shiftHigh(prec), loLo(prec), loHi(prec), hiLo(prec), hiHi(prec), value(prec);
        const mpz_class twice = 2 * turns;
        mpfr_mul_z(shiftLow.value, sgn(turns) >= 0 ? piLow.value : piHigh.value, twice.get_mpz_t(), MPFR_RNDD);
        mpfr_mul_z(shiftHigh.value, sgn(turns) >= 0 ? piHigh.value : piLow.value, twice.get_mpz_t(), MPFR_RNDU);
        mpfr_set_q(value.value, low.get_mpq_t(), MPFR_RNDD);
        mpfr_sub(loLo.value, value.value, shiftHigh.value, MPFR_RNDD);
        mpfr_set_q(value.value, low.get_mpq_t(), MPFR_RNDU);
        mpfr_sub(loHi.value, value.value, shiftLow.value, MPFR_RNDU);
        mpfr_set_q(value.value, high.get_mpq_t(), MPFR_RNDD);
        mpfr_sub(hiLo.value, value.value, shiftHigh.value, MPFR_RNDD);
        mpfr_set_q(value.value, high.get_mpq_t(), MPFR_RNDU);
        mpfr_sub(hiHi.value, value.value, shiftLow.value, MPFR_RNDU);

        // Pi itself: the half turn, counted once a turn (-pi belongs to the turn below).
        if (m_halfTurn && !tangentLow && !tangentHigh) {
            if (mpfr_lessequal_p(loHi.value, piLow.value) && mpfr_lessequal_p(piHigh.value, hiLo.value))
                ++counts.certain;
            if (mpfr_lessequal_p(loLo.value, piHigh.value) && mpfr_lessequal_p(piLow.value, hiHi.value))
                ++counts.possible;
        }
        Real minusPiLow(prec), minusPiHigh(prec);
        mpfr_neg(minusPiLow.value, piHigh.value, MPFR_RNDN); // -pi rounded down
        mpfr_neg(minusPiHigh.value, piLow.value, MPFR_RNDN); // -pi rounded up
        // Possibly: every X from the lowest the span could reach to the highest.
        if (!(mpfr_less_p(hiHi.value, minusPiLow.value) || mpfr_greater_p(loLo.value, piHigh.value))) {
            const std::optional<mpq_class> from =
                mpfr_lessequal_p(loLo.value, minusPiHigh.value) ? std::nullopt : std::optional(tangent(loLo.value, MPFR_RNDD));
            const std::optional<mpq_class> to =
                mpfr_greaterequal_p(hiHi.value, piLow.value) ? std::nullopt : std::optional(tangent(hiHi.value, MPFR_RNDU));
            counts.possible += countRoots(m_sturm, clampLow(from), clampHigh(to));
        }
        // Certainly: the X the span reaches for sure, where its ends are surely inside (-pi, pi).
        const bool lowBelow = mpfr_less_p(loHi.value, minusPiLow.value);
        const bool lowInside = mpfr_greater_p(loLo.value, minusPiHigh.value);
        const bool highAbove = mpfr_greater_p(hiLo.value, piHigh.value);
        const bool highInside = mpfr_less_p(hiHi.value, piLow.value);
        // ... and the span surely reaches into (-pi, pi) in this turn.
        const bool reachesIn = mpfr_greater_p(hiLo.value, minusPiHigh.value) && mpfr_less_p(loHi.value, piLow.value);
        if (reachesIn && (lowBelow || lowInside) && (highAbove || highInside) && mpfr_less_p(loHi.value, hiLo.value)) {
            const std::optional<mpq_class> from = lowBelow ? std::nullopt : std::optional(tangent(loHi.value, MPFR_RNDU));
            const std::optional<mpq_class> to = highAbove ? std::nullopt : std::optional(tangent(hiLo.value, MPFR_RNDD));
            counts.certain += countRoots(m_sturm, clampLow(from), clampHigh(to));
        }
    }
    return counts;
}

bool TrigOracle::solutionBetween(const mpq_class& lowDegrees, const mpq_class& highDegrees) const
{
    if (m_every)
        return true;
    for (long bits = 128; bits <= (1L << 20); bits *= 2) {
        const Counts counts = countIn(lowDegrees, highDegrees, bits, nullptr, nullptr);
        if (counts.certain > 0)
            return true;
        if (counts.possible == 0)
            return false;
    }
    throw std::logic_error("the oracle could not decide");
}

bool TrigOracle::confirms(const QString& angleText) const
{
    const auto [angle, half] = readDecimal(angleText);
    const mpq_class spread = std::min(half, mpq_class(1, 200));
    return solutionBetween(angle - spread, angle + spread);
}

int TrigOracle::solutionsShownBy(const QString& angleText, const mpq_class& low, const mpq_class& high) const
{
    const auto [angle, half] = readDecimal(angleText);
    for (long bits = 128; bits <= (1L << 20); bits *= 2) {
        const Counts counts = countIn(angle - half, angle + half, bits, &low, &high);
        if (counts.certain == counts.possible)
            return counts.certain;
    }
    throw std::logic_error("the oracle could not decide");
}

} // namespace meshora::test
