#include "trig/certified.h"

#include "trig/ball.h"
#include "worked/numbertext.h"

#include <arb.h>

#include <memory>
#include <utility>

namespace meshora {

namespace {

// A number with no exact form is narrowed this far at most when it may be a fraction: below
// that a difference, or a digit's rounding, counts as settled.
constexpr long kFinestBits = 4096;
// Roots and angles are no fractions, and a number known not to be 0 is not 0: they are narrowed
// as far as a question needs.
constexpr long kFinestIrrationalBits = 1L << 22;

// Working precision for an enclosure of the given bits, with room for the operations' rounding.
slong precisionFor(long bits) { return slong(bits) + 32; }

using Operation = void (*)(arb_t result, const arb_t a, const arb_t b, slong prec);

// A number worked out by an operation on two others, each enclosed to a little more.
CertifiedReal combined(const CertifiedReal& a, const CertifiedReal& b, Operation operation, bool irrational)
{
    return CertifiedReal(
        [a, b, operation](long bits) {
            Ball x, y, result;
            const slong prec = precisionFor(bits);
            setBall(x.value, a.enclose(bits + 16), prec);
            setBall(y.value, b.enclose(bits + 16), prec);
            operation(result.value, x.value, y.value, prec);
            return intervalOf(result.value);
        },
        irrational);
}

} // namespace

CertifiedReal::CertifiedReal(const mpq_class& exact) : m_exact(exact) {}

CertifiedReal::CertifiedReal(const RealRoot& root)
{
    if (root.isExact())
        m_exact = root.exact();
    else
        m_root = root;
    m_irrational = !root.isExact();
}

CertifiedReal::CertifiedReal(Enclosure enclosure, bool irrational) : m_enclosure(std::move(enclosure)), m_irrational(irrational) {}

CertifiedReal CertifiedReal::knownNonZero() const
{
    CertifiedReal x = *this;
    x.m_nonZero = true;
    return x;
}

Interval CertifiedReal::enclose(long bits) const
{
    if (m_exact)
        return Interval{*m_exact, *m_exact};
    if (m_root)
        return m_root->enclose(bits);
    return m_enclosure(bits);
}

int CertifiedReal::compare(const mpq_class& q) const
{
    if (m_exact)
        return cmp(*m_exact, q) < 0 ? -1 : (cmp(*m_exact, q) > 0 ? 1 : 0);
    if (m_root)
        return m_root->compare(q);
    const long finest = m_irrational || (m_nonZero && sgn(q) == 0) ? kFinestIrrationalBits : kFinestBits;
    for (long bits = 64;; bits *= 2) {
        const Interval interval = enclose(bits);
        if (interval.lo > q)
            return 1;
        if (interval.hi < q)
            return -1;
        if (bits >= finest)
            return 0;
    }
}

QString CertifiedReal::settled(QString (*format)(const mpq_class&)) const
{
    if (m_exact)
        return format(*m_exact);
    const long finest = m_irrational || m_nonZero ? kFinestIrrationalBits : kFinestBits;
    for (long bits = 64;; bits *= 2) {
        const Interval interval = enclose(bits);
        const QString lower = format(interval.lo);
        if (lower == format(interval.hi))
            return lower;
        if (bits >= finest)
            return sgn(interval.lo) != sgn(interval.hi) ? format(0) : format((interval.lo + interval.hi) / 2);
    }
}

QString CertifiedReal::text() const { return settled([](const mpq_class& q) { return numberText(q); }); }

QString CertifiedReal::standardText() const { return settled([](const mpq_class& q) { return formatStandard(q); }); }

namespace {

bool isZero(const CertifiedReal& x) { return x.exact() && sgn(*x.exact()) == 0; }

// An irrational number plus or times a fraction (other than 0) is irrational.
bool irrationalWith(const CertifiedReal& a, const CertifiedReal& b)
{
    return (a.irrational() && b.exact()) || (b.irrational() && a.exact());
}

} // namespace

CertifiedReal operator+(const CertifiedReal& a, const CertifiedReal& b)
{
    if (a.exact() && b.exact())
        return CertifiedReal(*a.exact() + *b.exact());
    if (isZero(a))
        return b;
    if (isZero(b))
        return a;
    return combined(a, b, arb_add, irrationalWith(a, b));
}

CertifiedReal operator-(const CertifiedReal& a, const CertifiedReal& b)
{
    if (a.exact() && b.exact())
        return CertifiedReal(*a.exact() - *b.exact());
    if (isZero(b))
        return a;
    return combined(a, b, arb_sub, irrationalWith(a, b));
}

CertifiedReal operator*(const CertifiedReal& a, const CertifiedReal& b)
{
    if (a.exact() && b.exact())
        return CertifiedReal(*a.exact() * *b.exact());
    if (isZero(a) || isZero(b))
        return CertifiedReal(0);
    return combined(a, b, arb_mul, irrationalWith(a, b));
}

CertifiedReal operator-(const CertifiedReal& a) { return CertifiedReal(0) - a; }

CertifiedReal operator/(const CertifiedReal& a, const CertifiedReal& b)
{
    if (a.exact() && b.exact())
        return CertifiedReal(*a.exact() / *b.exact());
    if (isZero(a))
        return CertifiedReal(0);
    return combined(a, b, arb_div, irrationalWith(a, b));
}

namespace {

using Function = void (*)(arb_t result, const arb_t x, slong prec);

// A number worked out by a function of another, enclosed to a little more.
CertifiedReal applied(const CertifiedReal& x, Function function, bool irrational)
{
    return CertifiedReal(
        [x, function](long bits) {
            Ball ball, result;
            const slong prec = precisionFor(bits);
            setBall(ball.value, x.enclose(bits + 16), prec);
            function(result.value, ball.value, prec);
            return intervalOf(result.value);
        },
        irrational);
}

} // namespace

CertifiedReal squareRoot(const CertifiedReal& a)
{
    if (isZero(a))
        return CertifiedReal(0);
    if (a.exact()) {
        // The root of a fraction is a fraction when its numerator and denominator are squares,
        // and otherwise no fraction at all.
        const mpq_class& q = *a.exact();
        if (mpz_perfect_square_p(q.get_num_mpz_t()) && mpz_perfect_square_p(q.get_den_mpz_t())) {
            mpq_class root;
            mpz_sqrt(root.get_num_mpz_t(), q.get_num_mpz_t());
            mpz_sqrt(root.get_den_mpz_t(), q.get_den_mpz_t());
            return CertifiedReal(root);
        }
        return applied(a, arb_sqrtpos, true);
    }
    // A ball reaching below 0 around a number that is not: only its part from 0 counts.
    return applied(a, arb_sqrtpos, false);
}

CertifiedReal twiceArcTangent(const CertifiedReal& x)
{
    if (isZero(x))
        return CertifiedReal(0);
    // The arc tangent of a number other than 0 that is a root of a polynomial is no fraction.
    return applied(
        x,
        [](arb_t result, const arb_t t, slong prec) {
            arb_atan(result, t, prec);
            arb_mul_2exp_si(result, result, 1);
        },
        true);
}

CertifiedReal pi()
{
    return CertifiedReal(
        [](long bits) {
            Ball result;
            arb_const_pi(result.value, precisionFor(bits));
            return intervalOf(result.value);
        },
        true);
}

mpz_class nearestWhole(const CertifiedReal& x)
{
    for (long bits = 64;; bits *= 2) {
        const Interval interval = x.enclose(bits);
        const mpq_class middle = (interval.lo + interval.hi) / 2 + mpq_class(1, 2);
        mpz_class whole;
        mpz_fdiv_q(whole.get_mpz_t(), middle.get_num_mpz_t(), middle.get_den_mpz_t());
        // Narrow enough when the interval is well within a whole number's reach.
        if (interval.hi - interval.lo < mpq_class(1, 4) || bits >= kFinestBits)
            return whole;
    }
}

double nearestDouble(const mpq_class& q)
{
    const BallRational f(q);
    BallFloat x;
    arf_set_fmpq(x.value, f.value, 53, ARF_RND_NEAR);
    return arf_get_d(x.value, ARF_RND_NEAR);
}

} // namespace meshora
