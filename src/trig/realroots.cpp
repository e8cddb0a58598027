#include "trig/realroots.h"

#include "trig/ball.h"

#include <arb_poly.h>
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

int exactSignAt(const IntPoly& p, const mpq_class& x) { return sgn(scaledValuesAt(p, x, false).value); }

long bitsOf(const mpz_class& z) { return long(mpz_sizeinbase(z.get_mpz_t(), 2)); }

// p with its coefficients rounded to prec bits (each a ball holding the exact one).
void setBallPolynomial(arb_poly_t ball, const IntPoly& p, slong prec)
{
    arb_poly_fit_length(ball, slong(p.size()));
    fmpz_t c;
    fmpz_init(c);
    for (std::size_t i = 0; i < p.size(); ++i) {
        fmpz_set_mpz(c, p[i].get_mpz_t());
        arb_set_round_fmpz(ball->coeffs + i, c, prec);
    }
    fmpz_clear(c);
    _arb_poly_set_length(ball, slong(p.size()));
    _arb_poly_normalise(ball);
}

// The sign of a ball's value, 0 when the ball holds 0.
int signOfBall(const arb_t ball) { return arb_is_positive(ball) ? 1 : (arb_is_negative(ball) ? -1 : 0); }

// Integers this short are worked with exactly at once.
constexpr long kShortBits = 4096;

// The sign of p at x, exactly: worked out in ball arithmetic at a precision raised until the ball
// leaves out 0, and in integers once that would cost as much (a root of p at x, or a value
// closer to 0 than the precision tried reaches).
int signAt(const IntPoly& p, const mpq_class& x)
{
    long largest = 0;
    for (const mpz_class& c : p)
        largest = std::max(largest, bitsOf(c));
    const long exactBits = largest + degreeOf(p) * (bitsOf(x.get_num()) + bitsOf(x.get_den()));
    // Short numbers cost less in integers than a ball's first try.
    if (exactBits < kShortBits)
        return exactSignAt(p, x);
    BallPolynomial poly;
    Ball point, value;
    for (slong prec = 128; prec < exactBits / 2; prec *= 4) {
        setBallPolynomial(poly.value, p, prec);
        setBall(point.value, x, prec);
        arb_poly_evaluate(value.value, poly.value, point.value, prec);
        if (const int s = signOfBall(value.value))
            return s;
    }
    return exactSignAt(p, x);
}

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

// Newton's steps in ball arithmetic go no finer than this: beyond, the probes narrow alone.
constexpr long kFinestNewtonBits = 1L << 24;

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
        while (m_lo != m_hi && !narrowEnough(bits)) {
            if (!newtonNarrow(bits + 8))
                narrowByProbes();
        }
        return Interval{m_lo, m_hi};
    }

    void narrow()
    {
        if (m_lo == m_hi)
            return;
        if (!newtonNarrow(2 * relativeBits() + 8))
            narrowByProbes();
    }

private:
    // About log2 of the bracket's size over its width (0 or less for a wide one).
    long relativeBits() const
    {
        const mpq_class size = std::max(abs(m_lo), abs(m_hi));
        if (sgn(size) == 0)
            return 0;
        return log2Of(size) - log2Of(m_hi - m_lo);
    }

    // Newton's method in ball arithmetic, once the bracket lies where it converges (Arb's
    // certified step: the root stays in a ball whose radius squares with each step), towards a
    // bracket narrow to about 2^-targetBits of the root's size. True when the bracket narrowed.
    bool newtonNarrow(long targetBits)
    {
        if (!m_converges && !findConvergence())
            return false;
        const mpq_class before = m_hi - m_lo;
        while (!narrowEnough(targetBits)) {
            if (!ballNewtonStep(targetBits))
                break;
        }
        return m_hi - m_lo < before;
    }

    // Whether Newton's steps converge from the bracket: C |f''| / (2 |f'|) over the bracket
    // times its half width at most 1/4, f' not 0 there. Keeps the interval and C for the steps.
    bool findConvergence()
    {
        const slong prec = std::max(64L, relativeBits() + 64);
        BallPolynomial poly, slope, bend;
        setBallPolynomial(poly.value, m_p, prec);
        arb_poly_derivative(slope.value, poly.value, prec);
        arb_poly_derivative(bend.value, slope.value, prec);
        Ball interval, slopeThere, bendThere, factor;
        setBall(interval.value, Interval{m_lo, m_hi}, prec);
        arb_poly_evaluate(slopeThere.value, slope.value, interval.value, prec);
        if (signOfBall(slopeThere.value) == 0)
            return false;
        arb_poly_evaluate(bendThere.value, bend.value, interval.value, prec);
        arb_div(factor.value, bendThere.value, slopeThere.value, prec);
        arb_mul_2exp_si(factor.value, factor.value, -1);
        BallFloat bound;
        arb_get_abs_ubound_arf(bound.value, factor.value, prec);
        // C (hi - lo) / 2 <= 1/4.
        Ball reach, quarter;
        setBall(reach.value, m_hi - m_lo, prec);
        arb_mul_arf(reach.value, reach.value, bound.value, prec);
        arb_set_d(quarter.value, 0.25);
        if (!arf_is_finite(bound.value) || !arb_le(reach.value, quarter.value))
            return false;
        arb_set(m_interval.value, interval.value);
        arf_set(m_factor.value, bound.value);
        // The guard bits that evaluating f next to the root needs: log2 of the size of its terms
        // over |f'| times the root's size.
        Ball size, terms;
        BallPolynomial absolute;
        arb_poly_set(absolute.value, poly.value);
        for (slong i = 0; i < absolute.value->length; ++i)
            arb_abs(absolute.value->coeffs + i, absolute.value->coeffs + i);
        setBall(size.value, std::max(abs(m_lo), abs(m_hi)), prec);
        arb_poly_evaluate(terms.value, absolute.value, size.value, prec);
        arb_abs(slopeThere.value, slopeThere.value);
        arb_mul(slopeThere.value, slopeThere.value, size.value, prec);
        arb_div(terms.value, terms.value, slopeThere.value, prec);
        BallFloat guard;
        arb_get_abs_ubound_arf(guard.value, terms.value, prec);
        m_converges = arf_is_finite(guard.value) && arf_abs_bound_lt_2exp_si(guard.value) < kFinestNewtonBits;
        m_extra = m_converges ? std::max(0L, long(arf_abs_bound_lt_2exp_si(guard.value))) + 16 : 16;
        return m_converges;
    }

    // One certified Newton step from the bracket, at a precision that about doubles its bits (no
    // further than targetBits); the guard bits grow where rounding kept it from narrowing.
    bool ballNewtonStep(long targetBits)
    {
        const long have = std::max(0L, relativeBits());
        // A step from a bracket good to `have` bits gives about 2 have - log2(C |x|) bits.
        const long factorBits = long(arf_abs_bound_lt_2exp_si(m_factor.value)) + log2Of(std::max(abs(m_lo), abs(m_hi)));
        const long extraBefore = m_extra;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const slong goal = std::max(std::min(2 * have - factorBits, targetBits), have + 2) + 16;
            const slong prec = goal + m_extra;
            if (prec > kFinestNewtonBits)
                break;
            BallPolynomial poly;
            setBallPolynomial(poly.value, m_p, prec);
            Ball x, next;
            setBall(x.value, Interval{m_lo, m_hi}, prec);
            if (_arb_poly_newton_step(next.value, poly.value->coeffs, poly.value->length, x.value, m_interval.value,
                                      m_factor.value, prec)) {
                if (takeBall(next.value))
                    return true;
            }
            m_extra = 2 * m_extra + 64;
        }
        // No progress however many guard bits: the convergence found is looked for afresh, from
        // a narrower bracket, after the probes have narrowed it.
        m_extra = extraBefore;
        m_converges = false;
        return false;
    }

    // The bracket narrowed to a ball known to hold the root; true when it narrowed.
    bool takeBall(const arb_t ball)
    {
        const Interval held = intervalOf(ball);
        const mpq_class before = m_hi - m_lo;
        if (held.lo > m_lo)
            m_lo = held.lo;
        if (held.hi < m_hi)
            m_hi = held.hi;
        return m_hi - m_lo < before;
    }

    // Narrows by sign tests alone, where Newton's method may not converge yet: at least halves.
    void narrowByProbes()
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

    // A step from the middle towards the root, probed a little on each side: where it lands as
    // close as expected, the bracket shrinks to the probes, the next step expects twice the bits,
    // and true is returned. The step solves the polynomial's Taylor quadratic at the middle (a
    // root next to a turning point, or in a cluster, is reached at once, where Newton's step only
    // halves the way), or is Newton's step where that quadratic has no root in the bracket.
    bool newtonStep()
    {
        const mpq_class width = m_hi - m_lo;
        const mpq_class spread = width * twoTo(-m_newtonBits);
        // From the middle, and from each end: next to a turning point the Taylor quadratic at the
        // end nearer it lands on a root there however close it lies.
        for (const mpq_class& x : {onGrid((m_lo + m_hi) / 2, width / 8), m_lo, m_hi}) {
            const std::optional<mpq_class> landing = landingFrom(x, spread);
            if (!landing || !(*landing > m_lo && *landing < m_hi))
                continue;
            probe(*landing - spread);
            probe(*landing + spread);
            if (m_hi - m_lo <= 2 * spread) {
                m_newtonBits = std::min(2 * m_newtonBits, 1L << 22);
                return true;
            }
            break;
        }
        m_newtonBits = std::max(4L, m_newtonBits / 2);
        return false;
    }

    // Where the step from x lands, on the grid a quarter of spread wide, worked out in ball
    // arithmetic to within spread / 4; nullopt where the precision tried does not reach that.
    std::optional<mpq_class> landingFrom(const mpq_class& x, const mpq_class& spread) const
    {
        const long k = 3 - log2Of(spread);
        const long wanted = log2Of(abs(x) + spread) + k;
        for (slong prec = std::max(64L, wanted + 64), tries = 0; tries < 6; prec *= 2, ++tries) {
            BallPolynomial poly, slope, bend;
            setBallPolynomial(poly.value, m_p, prec);
            arb_poly_derivative(slope.value, poly.value, prec);
            arb_poly_derivative(bend.value, slope.value, prec);
            Ball at, value, slopeAt, bendAt;
            setBall(at.value, x, prec);
            arb_poly_evaluate(value.value, poly.value, at.value, prec);
            arb_poly_evaluate(slopeAt.value, slope.value, at.value, prec);
            arb_poly_evaluate(bendAt.value, bend.value, at.value, prec);
            Ball steps[2];
            const int count = taylorSteps(steps, value.value, slopeAt.value, bendAt.value, prec);
            Ball quarter;
            setBall(quarter.value, spread / 4, prec);
            bool undecided = count == 0;
            // The landing inside the bracket, the shorter step first.
            for (int i = 0; i < count; ++i) {
                arb_add(steps[i].value, steps[i].value, at.value, prec);
                Ball radius;
                arf_set_mag(arb_midref(radius.value), arb_radref(steps[i].value));
                if (!arb_lt(radius.value, quarter.value)) {
                    undecided = true;
                    continue;
                }
                const mpq_class landing = onGridOf(arb_midref(steps[i].value), k);
                if (landing > m_lo && landing < m_hi)
                    return landing;
            }
            if (!undecided)
                return std::nullopt;
        }
        return std::nullopt;
    }

    // The point 2^-k floor(2^k y).
    static mpq_class onGridOf(const arf_t y, long k)
    {
        BallFloat scaled;
        arf_mul_2exp_si(scaled.value, y, k);
        fmpz_t whole;
        fmpz_init(whole);
        arf_get_fmpz(whole, scaled.value, ARF_RND_FLOOR);
        mpz_class w;
        fmpz_get_mpz(w.get_mpz_t(), whole);
        fmpz_clear(whole);
        return mpq_class(w) * twoTo(-k);
    }

    // The steps h from a point where the polynomial, its slope and its bend are f, f1 and f2: the
    // roots of f + f1 h + f2 h^2 / 2, the shorter first, where it has real roots; else Newton's
    // -f / f1. Gives how many (none where the balls leave it undecided).
    static int taylorSteps(Ball (&h)[2], const arb_t f, const arb_t f1, const arb_t f2, slong prec)
    {
        Ball disc, root, sum;
        // f1^2 - 2 f f2
        arb_mul(disc.value, f, f2, prec);
        arb_mul_2exp_si(disc.value, disc.value, 1);
        arb_submul(disc.value, f1, f1, prec);
        arb_neg(disc.value, disc.value);
        if (signOfBall(f2) != 0 && arb_is_positive(disc.value)) {
            arb_sqrt(root.value, disc.value, prec);
            if (signOfBall(f1) == 0) {
                // (-f1 -+ sqrt(disc)) / f2: no cancellation with f1 next to 0.
                arb_sub(h[0].value, f1, root.value, prec);
                arb_add(h[1].value, f1, root.value, prec);
                arb_neg(h[0].value, h[0].value);
                arb_neg(h[1].value, h[1].value);
                arb_div(h[0].value, h[0].value, f2, prec);
                arb_div(h[1].value, h[1].value, f2, prec);
                return arb_is_finite(h[0].value) && arb_is_finite(h[1].value) ? 2 : 0;
            }
            // s = f1 + sign(f1) sqrt(disc); the roots -2f / s (the shorter) and -s / f2.
            if (signOfBall(f1) < 0)
                arb_neg(root.value, root.value);
            arb_add(sum.value, root.value, f1, prec);
            arb_div(h[0].value, f, sum.value, prec);
            arb_mul_2exp_si(h[0].value, h[0].value, 1);
            arb_neg(h[0].value, h[0].value);
            arb_div(h[1].value, sum.value, f2, prec);
            arb_neg(h[1].value, h[1].value);
            return arb_is_finite(h[0].value) && arb_is_finite(h[1].value) ? 2 : 0;
        }
        if (signOfBall(f1) == 0)
            return 0;
        arb_div(h[0].value, f, f1, prec);
        arb_neg(h[0].value, h[0].value);
        return arb_is_finite(h[0].value) ? 1 : 0;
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
    // Where Newton's method in ball arithmetic converges: the interval, the bound C of
    // |f''| / (2 |f'|) over it, and the guard bits evaluating f next to the root takes.
    bool m_converges = false;
    Ball m_interval;
    BallFloat m_factor;
    long m_extra = 16;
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
            if (const std::optional<int> sign = ballSignAtTurn(p, bracket)) {
                if (*sign != 0)
                    return *sign;
                narrow(turn);
                continue;
            }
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

    // The test of signAtTurn in ball arithmetic: the sign of p at the turning point once
    // |p(m)| > w^2 M, 0 while surely |p(m)| < w^2 M (narrow the turn's bracket), nullopt where the
    // precision tried leaves it open.
    static std::optional<int> ballSignAtTurn(const IntPoly& p, const Interval& bracket)
    {
        const mpq_class width = bracket.hi - bracket.lo;
        const mpq_class reach = std::max(abs(bracket.lo), abs(bracket.hi));
        const long bits = std::max(0L, log2Of(reach) - log2Of(width));
        for (slong prec = bits + 64, tries = 0; tries < 3; prec *= 4, ++tries) {
            Ball value, bound, term, r, w;
            BallPolynomial poly;
            setBallPolynomial(poly.value, p, prec);
            setBall(value.value, (bracket.lo + bracket.hi) / 2, prec);
            arb_poly_evaluate(value.value, poly.value, value.value, prec);
            setBall(r.value, reach, prec);
            arb_zero(bound.value);
            Ball power;
            arb_one(power.value);
            fmpz_t c;
            fmpz_init(c);
            for (std::size_t i = 2; i < p.size(); ++i) {
                fmpz_set_mpz(c, p[i].get_mpz_t());
                fmpz_abs(c, c);
                fmpz_mul_ui(c, c, (unsigned long)(i * (i - 1)));
                arb_mul_fmpz(term.value, power.value, c, prec);
                arb_add(bound.value, bound.value, term.value, prec);
                arb_mul(power.value, power.value, r.value, prec);
            }
            fmpz_clear(c);
            setBall(w.value, width, prec);
            arb_mul(bound.value, bound.value, w.value, prec);
            arb_mul(bound.value, bound.value, w.value, prec);
            Ball size;
            arb_abs(size.value, value.value);
            if (arb_gt(size.value, bound.value))
                return signOfBall(value.value);
            if (arb_lt(size.value, bound.value))
                return 0;
        }
        return std::nullopt;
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
