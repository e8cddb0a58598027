#include "worked/fraction.h"

#include "worked/decimalarithmetic.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace meshora {

namespace {

// n x 2^twos x 5^fives, the counts at least 0.
void scale(mpz_class& n, long twos, long fives)
{
    if (fives > 0)
        n *= keptPower(5, static_cast<unsigned long>(fives));
    if (twos > 0)
        n <<= static_cast<mp_bitcnt_t>(twos);
}

// How often 5 divides n (not 0), at most `most` times; n is divided by that power.
long takeFives(mpz_class& n, long most)
{
    if (most <= 0 || !mpz_divisible_ui_p(n.get_mpz_t(), 5))
        return 0;
    const mpz_class five(5);
    mpz_class rest;
    const auto all = long(mpz_remove(rest.get_mpz_t(), n.get_mpz_t(), five.get_mpz_t()));
    const long taken = std::min(all, most);
    mpz_divexact(n.get_mpz_t(), n.get_mpz_t(), keptPower(5, static_cast<unsigned long>(taken)).get_mpz_t());
    return taken;
}

} // namespace

Fraction::Fraction(const mpq_class& value) : m_numerator(value.get_num()), m_denominator(value.get_den())
{
    normalise();
    // A decimal's denominator is all twos and fives: with the twos counted, what is left is 5^k.
    if (const std::optional<unsigned long> fives = exponentOfFive(m_denominator)) {
        m_denominator = 1;
        m_fives -= long(*fives);
    }
}

void Fraction::normalise()
{
    if (sgn(m_numerator) == 0) {
        m_denominator = 1;
        m_twos = 0;
        m_fives = 0;
        return;
    }
    if (sgn(m_denominator) < 0) {
        m_numerator = -m_numerator;
        m_denominator = -m_denominator;
    }
    const mp_bitcnt_t up = mpz_scan1(m_numerator.get_mpz_t(), 0);
    const mp_bitcnt_t down = mpz_scan1(m_denominator.get_mpz_t(), 0);
    mpz_tdiv_q_2exp(m_numerator.get_mpz_t(), m_numerator.get_mpz_t(), up);
    mpz_tdiv_q_2exp(m_denominator.get_mpz_t(), m_denominator.get_mpz_t(), down);
    m_twos += long(up) - long(down);
}

mpq_class Fraction::reduced() const
{
    // Numerator and denominator odd and without a common factor, only fives can cancel against
    // the power of five on the other side.
    mpq_class value;
    mpz_class& numerator = value.get_num();
    mpz_class& denominator = value.get_den();
    mpz_class common;
    mpz_gcd(common.get_mpz_t(), m_numerator.get_mpz_t(), m_denominator.get_mpz_t());
    mpz_divexact(numerator.get_mpz_t(), m_numerator.get_mpz_t(), common.get_mpz_t());
    mpz_divexact(denominator.get_mpz_t(), m_denominator.get_mpz_t(), common.get_mpz_t());
    long fives = m_fives;
    if (fives > 0)
        fives -= takeFives(denominator, fives);
    else
        fives += takeFives(numerator, -fives);
    scale(numerator, m_twos, fives);
    scale(denominator, -m_twos, -fives);
    return value;
}

Fraction Fraction::operator-() const
{
    Fraction negated = *this;
    negated.m_numerator = -negated.m_numerator;
    return negated;
}

Fraction operator+(const Fraction& a, const Fraction& b)
{
    if (a.sign() == 0)
        return b;
    if (b.sign() == 0)
        return a;
    Fraction result;
    result.m_twos = std::min(a.m_twos, b.m_twos);
    result.m_fives = std::min(a.m_fives, b.m_fives);
    mpz_class first = a.m_numerator;
    mpz_class second = b.m_numerator;
    scale(first, a.m_twos - result.m_twos, a.m_fives - result.m_fives);
    scale(second, b.m_twos - result.m_twos, b.m_fives - result.m_fives);
    // Over one denominator (decimals, or a value and what it was worked from) the numerators add
    // as they are.
    if (a.m_denominator == b.m_denominator) {
        result.m_numerator = first + second;
        result.m_denominator = a.m_denominator;
    } else {
        result.m_numerator = first * b.m_denominator + second * a.m_denominator;
        result.m_denominator = a.m_denominator * b.m_denominator;
    }
    result.normalise();
    return result;
}

Fraction operator-(const Fraction& a, const Fraction& b)
{
    return a + -b;
}

Fraction operator*(const Fraction& a, const Fraction& b)
{
    if (a.sign() == 0 || b.sign() == 0)
        return Fraction();
    Fraction result;
    result.m_numerator = a.m_numerator * b.m_numerator;
    result.m_denominator = a.m_denominator * b.m_denominator;
    result.m_twos = a.m_twos + b.m_twos;
    result.m_fives = a.m_fives + b.m_fives;
    return result;
}

Fraction operator/(const Fraction& a, const Fraction& b)
{
    if (a.sign() == 0)
        return Fraction();
    Fraction result;
    result.m_numerator = a.m_numerator * b.m_denominator;
    result.m_denominator = a.m_denominator * b.m_numerator;
    result.m_twos = a.m_twos - b.m_twos;
    result.m_fives = a.m_fives - b.m_fives;
    result.normalise();
    return result;
}

bool operator==(const Fraction& a, const Fraction& b)
{
    if (a.sign() != b.sign())
        return false;
    if (a.sign() == 0)
        return true;
    // Numerators and denominators odd: equal values have as many twos.
    if (a.m_twos != b.m_twos)
        return false;
    const long fives = std::min(a.m_fives, b.m_fives);
    mpz_class left = a.m_numerator * b.m_denominator;
    mpz_class right = b.m_numerator * a.m_denominator;
    scale(left, 0, a.m_fives - fives);
    scale(right, 0, b.m_fives - fives);
    return left == right;
}

std::pair<mpz_class, mpz_class> multipliedOut(const mpz_class& numerator, const mpz_class& denominator, long twos,
                                              long fives)
{
    std::pair<mpz_class, mpz_class> ratio{numerator, denominator};
    scale(ratio.first, twos, fives);
    scale(ratio.second, -twos, -fives);
    return ratio;
}

int compareMagnitude(const Fraction& value, const mpq_class& magnitude)
{
    if (value.sign() == 0)
        return sgn(magnitude) == 0 ? 0 : -1;
    // Each side's binary logarithm from the lengths of its numbers, within 1 either way: where
    // they stand apart, that decides without multiplying out the powers.
    const auto bits = [](const mpz_class& n) { return double(mpz_sizeinbase(n.get_mpz_t(), 2)); };
    const double valueBits = bits(value.m_numerator) - bits(value.m_denominator) + double(value.m_twos)
                             + double(value.m_fives) * 2.321928094887362;
    const double magnitudeBits = bits(magnitude.get_num()) - bits(magnitude.get_den());
    if (valueBits + 3 < magnitudeBits)
        return -1;
    if (valueBits > magnitudeBits + 3)
        return 1;
    const auto [numerator, denominator] =
        multipliedOut(value.m_numerator, value.m_denominator, value.m_twos, value.m_fives);
    const int order = cmp(mpz_class(abs(numerator) * magnitude.get_den()), mpz_class(magnitude.get_num() * denominator));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace meshora
