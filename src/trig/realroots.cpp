#include "trig/realroots.h"

#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace meshora {

namespace {

// Integer coefficients from the constant up.
using IntPoly = std::vector<mpz_class>;

int degreeOf(const IntPoly& p) { return int(p.size()) - 1; }

IntPoly derivativeOf(const IntPoly& p)
{
    IntPoly d;
    for (std::size_t i = 1; i < p.size(); ++i)
        d.push_back(p[i] * long(i));
    return d;
}

// d^degree times the values of p and of p' at x = n/d, in integers alone (Horner's rule); a
// power of two as d is shifted in, not multiplied.
struct ScaledValues {
    mpz_class value, slope; // d^n p(x) and d^(n-1) p'(x)
};

ScaledValues scaledValuesAt(const IntPoly& p, const mpq_class& x, bool slopeToo)
{
    const mpz_class& n = x.get_num();
    const mpz_class& d = x.get_den();
    const bool shifted = mpz_scan1(d.get_mpz_t(), 0) + 1 == mpz_sizeinbase(d.get_mpz_t(), 2);
    const mp_bitcnt_t shift = mpz_scan1(d.get_mpz_t(), 0);
    ScaledValues v{p.back(), 0};
    mpz_class power = 1;
    mpz_class term;
    const int degree = degreeOf(p);
    for (int i = degree - 1; i >= 0; --i) {
        if (slopeToo) {
            // The derivative's Horner sum runs one step behind the value's.
            v.slope = v.slope * n + v.value;
        }
        if (shifted)
            mpz_mul_2exp(power.get_mpz_t(), power.get_mpz_t(), shift);
        else
            power *= d;
        term = p[std::size_t(i)] * power;
        v.value = v.value * n + term;
    }
    return v;
}

int signAt(const IntPoly& p, const mpq_class& x) { return sgn(scaledValuesAt(p, x, false).value); }

// 2^exponent as a rational.
mpq_class twoTo(long exponent)
{
    mpq_class q = 1;
    if (exponent >= 0)
        mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), mp_bitcnt_t(exponent));
    else
        mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), mp_bitcnt_t(-exponent));
    return q;
}

// About log2 of a positive rational (within one).
long log2Of(const mpq_class& positive)
{
    return long(mpz_sizeinbase(positive.get_num_mpz_t(), 2)) - long(mpz_sizeinbase(positive.get_den_mpz_t(), 2));
}

// x rounded down to a multiple of a power of two no larger than spacing: the points tried stay
// short however long the exact step that gave x.
mpq_class onGrid(const mpq_class& x, const mpq_class& spacing)
{
    const long k = log2Of(spacing) - 1;
    const mpq_class scaled = x / twoTo(k);
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    return mpq_class(whole) * twoTo(k);
}

// The irreducible factors over the integers of a polynomial that is not 0, each once, with
// how often it divides it.
std::vector<std::pair<IntPoly, int>> irreducibleFactors(const IntPoly& p)
{
    fmpz_poly_t poly;
    fmpz_poly_init(poly);
    fmpz_t c;
    fmpz_init(c);
    for (std::size_t i = 0; i < p.size(); ++i) {
        fmpz_set_mpz(c, p[i].get_mpz_t());
        fmpz_poly_set_coeff_fmpz(poly, slong(i), c);
    }
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor(factors, poly);
    std::vector<std::pair<IntPoly, int>> found;
    for (slong k = 0; k < factors->num; ++k) {
        const fmpz_poly_struct* f = factors->p + k;
        IntPoly factor(std::size_t(fmpz_poly_length(f)));
        for (slong i = 0; i < fmpz_poly_length(f); ++i) {
            fmpz_poly_get_coeff_fmpz(c, f, i);
            fmpz_get_mpz(factor[std::size_t(i)].get_mpz_t(), c);
        }
        found.emplace_back(std::move(factor), int(factors->exp[k]));
    }
    fmpz_poly_factor_clear(factors);
    fmpz_clear(c);
    fmpz_poly_clear(poly);
    return found;
}

// A power of two beyond every root's size (Cauchy's bound).
mpq_class rootBound(const IntPoly& p)
{
    const mpz_class lead = abs(p.back());
    mpq_class largest = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        largest = std::max(largest, mpq_class(abs(p[i]), lead));
    return twoTo(std::max(1L, log2Of(largest + 1) + 2));
}

} // namespace

namespace detail {

// The one root of an irreducible polynomial of degree 2 or more in an open bracket whose ends
// the polynomial has opposite signs at. Each narrowing at least halves the bracket: a Newton
// step probed on both sides, probes near the ends (a root next to a turning point of the
// polynomial, within a cluster of roots, is found in a few doublings of those probes rather
// than bit by bit), and the middle.
class IsolatedRoot {
public:
    IsolatedRoot(IntPoly polynomial, mpq_class lo, mpq_class hi, int signLo)
        : m_p(std::move(polynomial)), m_lo(std::move(lo)), m_hi(std::move(hi)), m_signLo(signLo)
    {
    }

    const mpq_class& lo() const { return m_lo; }
    const mpq_class& hi() const { return m_hi; }
    const IntPoly& polynomial() const { return m_p; }

    int compare(const mpq_class& q)
    {
        if (m_lo == m_hi)
            return cmp(m_lo, q) < 0 ? -1 : (cmp(m_lo, q) > 0 ? 1 : 0);
        if (q <= m_lo)
            return 1;
        if (q >= m_hi)
            return -1;
        const int s = signAt(m_p, q);
        if (s == 0) {
            m_lo = m_hi = q;
            return 0;
        }
        if (s == m_signLo) {
            m_lo = q;
            return 1;
        }
        m_hi = q;
        return -1;
    }

    Interval enclose(long bits)
    {
        while (m_lo != m_hi && !narrowEnough(bits))
            narrow();
        return Interval{m_lo, m_hi};
    }

    void narrow()
    {
        if (m_lo == m_hi)
            return;
        const mpq_class before = m_hi - m_lo;
        if (newtonStep())
            return;
        endProbes();
        if (m_hi - m_lo <= before / 2)
            return;
        probe(onGrid((m_lo + m_hi) / 2, (m_hi - m_lo) / 8));
    }

private:
    bool narrowEnough(long bits) const
    {
        if (sgn(m_lo) != sgn(m_hi) || sgn(m_lo) == 0 || sgn(m_hi) == 0)
            return false;
        const mpq_class smaller = std::min(abs(m_lo), abs(m_hi));
        return m_hi - m_lo <= smaller * twoTo(-bits);
    }

    void probe(const mpq_class& x)
    {
        if (!(x > m_lo && x < m_hi))
            return;
        const int s = signAt(m_p, x);
        if (s == 0)
            m_lo = m_hi = x;
        else if (s == m_signLo)
            m_lo = x;
        else
            m_hi = x;
    }

    // Newton's step from the middle, probed a little on each side: where it lands as close as
    // expected, the bracket shrinks to the probes, the next step expects twice the bits, and
    // true is returned.
    bool newtonStep()
    {
        const mpq_class width = m_hi - m_lo;
        const mpq_class x = onGrid((m_lo + m_hi) / 2, width / 8);
        const ScaledValues v = scaledValuesAt(m_p, x, true);
        if (sgn(v.slope) == 0)
            return false;
        // x - p(x)/p'(x) = (n S - V) / (S d) with x = n/d, V = d^deg p(x), S = d^(deg-1) p'(x),
        // rounded down to the grid 2^-k.
        const mpq_class spread = width * twoTo(-m_newtonBits);
        const long k = 3 - log2Of(spread);
        mpz_class numerator = x.get_num() * v.slope - v.value;
        mpz_class denominator = v.slope * x.get_den();
        if (k >= 0)
            mpz_mul_2exp(numerator.get_mpz_t(), numerator.get_mpz_t(), mp_bitcnt_t(k));
        else
            mpz_mul_2exp(denominator.get_mpz_t(), denominator.get_mpz_t(), mp_bitcnt_t(-k));
        mpz_class whole;
        mpz_fdiv_q(whole.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
        const mpq_class landing = mpq_class(whole) * twoTo(-k);
        if (!(landing > m_lo && landing < m_hi)) {
            m_newtonBits = std::max(4L, m_newtonBits / 2);
            return false;
        }
        probe(landing - spread);
        probe(landing + spread);
        if (m_hi - m_lo <= 2 * spread) {
            m_newtonBits = std::min(2 * m_newtonBits, 1L << 22);
            return true;
        }
        m_newtonBits = std::max(4L, m_newtonBits / 2);
        return false;
    }

    // Probes a step in from each end, the step doubling in bits while the root keeps next to an
    // end. The points are put on a grid of a quarter step, so they stay short however long the
    // bracket's ends have grown.
    void endProbes()
    {
        const mpq_class width = m_hi - m_lo;
        const mpq_class step = width * twoTo(-m_endBits);
        probe(onGrid(m_lo + step + step / 4, step / 4));
        probe(onGrid(m_hi - step, step / 4));
        if (m_hi - m_lo <= 2 * step)
            m_endBits = std::min(2 * m_endBits, 1L << 22);
        else
            m_endBits = std::max(1L, m_endBits / 2);
    }

    IntPoly m_p;
    mpq_class m_lo, m_hi;
    int m_signLo;
    long m_newtonBits = 4;
    long m_endBits = 1;
};

} // namespace detail

RealRoot::RealRoot(const mpq_class& exact) : m_exact(exact) {}

RealRoot::RealRoot(std::shared_ptr<detail::IsolatedRoot> isolated) : m_isolated(std::move(isolated)) {}

int RealRoot::compare(const mpq_class& q) const
{
    if (m_isolated)
        return m_isolated->compare(q);
    return cmp(m_exact, q) < 0 ? -1 : (cmp(m_exact, q) > 0 ? 1 : 0);
}

Interval RealRoot::enclose(long bits) const
{
    if (m_isolated)
        return m_isolated->enclose(bits);
    return Interval{m_exact, m_exact};
}

bool RealRoot::operator==(const RealRoot& other) const
{
    if (m_isolated || other.m_isolated)
        return m_isolated == other.m_isolated;
    return m_exact == other.m_exact;
}

std::vector<mpq_class> RealRoot::minimalPolynomial() const
{
    if (!m_isolated)
        return {1, -m_exact};
    const IntPoly& p = m_isolated->polynomial();
    return std::vector<mpq_class>(p.rbegin(), p.rend());
}

int compareRoots(const RealRoot& a, const RealRoot& b)
{
    if (a == b)
        return 0;
    if (a.isExact())
        return -b.compare(a.exact());
    if (b.isExact())
        return a.compare(b.exact());
    // Two roots found apart are apart: the wider bracket is narrowed until they part.
    for (;;) {
        const Interval x = a.bracket();
        const Interval y = b.bracket();
        if (x.hi <= y.lo)
            return -1;
        if (y.hi <= x.lo)
            return 1;
        (x.hi - x.lo >= y.hi - y.lo ? a : b).narrow();
    }
}

Interval RealRoot::bracket() const
{
    if (m_isolated)
        return Interval{m_isolated->lo(), m_isolated->hi()};
    return Interval{m_exact, m_exact};
}

void RealRoot::narrow() const
{
    if (m_isolated)
        m_isolated->narrow();
}

// Finds the real roots of an irreducible polynomial: between two neighbouring turning points
// (the real roots of its derivative) it is monotone, so it has a root there exactly when its
// signs at them differ, and the turning points bracket it.
class RootFinder {
public:
    static std::vector<RealRoot> realRootsOf(const IntPoly& p)
    {
        if (degreeOf(p) == 1)
            return {RealRoot(mpq_class(-p[0], p[1]))};
        std::vector<RealRoot> turns;
        for (const auto& [factor, times] : irreducibleFactors(derivativeOf(p))) {
            if (degreeOf(factor) < 1)
                continue;
            for (const RealRoot& turn : realRootsOf(factor))
                turns.push_back(turn);
        }
        std::sort(turns.begin(), turns.end(), [](const RealRoot& a, const RealRoot& b) { return compareRoots(a, b) < 0; });

        const mpq_class bound = rootBound(p);
        const int leadSign = sgn(p.back());
        std::vector<int> signs;
        signs.push_back(degreeOf(p) % 2 == 0 ? leadSign : -leadSign);
        for (const RealRoot& turn : turns)
            signs.push_back(signAtTurn(p, turn));
        signs.push_back(leadSign);

        std::vector<RealRoot> roots;
        for (std::size_t i = 0; i + 1 < signs.size(); ++i) {
            if (signs[i] == signs[i + 1])
                continue;
            const mpq_class lo = i == 0 ? -bound : sideOf(p, turns[i - 1], signs[i], true);
            const mpq_class hi = i + 1 == signs.size() - 1 ? bound : sideOf(p, turns[i], signs[i + 1], false);
            roots.push_back(RealRoot(std::make_shared<detail::IsolatedRoot>(p, lo, hi, signs[i])));
        }
        return roots;
    }

private:
    // The sign of p at a turning point, where p' is 0 and p is not (p has no double root): at
    // the middle m of the turning point's bracket of width w, |p(turn) - p(m)| <= w^2 M / 2 with M
    // a bound of |p''| on the bracket, so p(m) tells once it is larger.
    static int signAtTurn(const IntPoly& p, const RealRoot& turn)
    {
        if (turn.isExact())
            return signAt(p, turn.exact());
        for (;;) {
            const Interval bracket = turn.bracket();
            const mpq_class width = bracket.hi - bracket.lo;
            const mpq_class middle = (bracket.lo + bracket.hi) / 2;
            const mpq_class reach = std::max(abs(bracket.lo), abs(bracket.hi));
            mpq_class bend = 0;
            mpq_class power = 1;
            for (std::size_t i = 2; i < p.size(); ++i) {
                bend += mpq_class(abs(p[i]) * long(i * (i - 1))) * power;
                power *= reach;
            }
            // d^deg p(m) against d^deg w^2 M, m = n/d.
            const mpz_class value = scaledValuesAt(p, middle, false).value;
            mpz_class scale;
            mpz_pow_ui(scale.get_mpz_t(), middle.get_den_mpz_t(), (unsigned long)degreeOf(p));
            if (mpq_class(abs(value)) > width * width * bend * mpq_class(scale))
                return sgn(value);
            narrow(turn);
        }
    }

    // A rational beside a turning point, on the side of p's root next to it (above the turn
    // when above is true), where p still has the turn's sign: the turn's bracket end, once the
    // bracket is narrow enough to leave the root outside it.
    static mpq_class sideOf(const IntPoly& p, const RealRoot& turn, int turnSign, bool above)
    {
        if (turn.isExact())
            return turn.exact();
        for (;;) {
            const Interval bracket = turn.bracket();
            const mpq_class& end = above ? bracket.hi : bracket.lo;
            if (signAt(p, end) == turnSign)
                return end;
            narrow(turn);
        }
    }

    static void narrow(const RealRoot& root) { root.narrow(); }
};

RootCensus rootCensus(const std::vector<mpq_class>& coefficients)
{
    RootCensus census;
    std::size_t first = 0;
    while (first < coefficients.size() && sgn(coefficients[first]) == 0)
        ++first;
    if (first == coefficients.size())
        return census;
    census.degree = int(coefficients.size() - first) - 1;
    if (census.degree == 0)
        return census;

    // Integer coefficients from the constant up: the rational ones times their denominators' lcm.
    mpz_class common = 1;
    for (std::size_t i = first; i < coefficients.size(); ++i)
        mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), coefficients[i].get_den_mpz_t());
    IntPoly p;
    for (std::size_t i = coefficients.size(); i-- > first;) {
        const mpq_class scaled = coefficients[i] * common;
        p.push_back(scaled.get_num());
    }

    for (const auto& [factor, times] : irreducibleFactors(p)) {
        if (degreeOf(factor) < 1)
            continue;
        const std::vector<RealRoot> roots = RootFinder::realRootsOf(factor);
        for (const RealRoot& root : roots)
            census.real.push_back(RootCensus::Root{root, times});
        census.nonReal += (degreeOf(factor) - int(roots.size())) * times;
    }
    std::sort(census.real.begin(), census.real.end(),
              [](const RootCensus::Root& a, const RootCensus::Root& b) { return compareRoots(a.root, b.root) < 0; });
    return census;
}

} // namespace meshora
