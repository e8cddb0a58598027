#include "worked/decimalarithmetic.h"

#include <algorithm>
#include <array>
#include <optional>

namespace meshora {

const mpz_class& keptPower(unsigned long base, unsigned long exponent)
{
    struct Kept {
        unsigned long base = 0;
        unsigned long exponent = 0;
        unsigned long long used = 0; // when last asked for; 0 for a slot never filled
        mpz_class power;
    };
    thread_local std::array<Kept, 24> kept;
    thread_local unsigned long long asked = 0;
    ++asked;
    Kept* oldest = &kept[0];
    for (Kept& each : kept) {
        if (each.used != 0 && each.base == base && each.exponent == exponent) {
            each.used = asked;
            return each.power;
        }
        if (each.used < oldest->used)
            oldest = &each;
    }
    *oldest = Kept{base, exponent, asked, {}};
    mpz_ui_pow_ui(oldest->power.get_mpz_t(), base, exponent);
    return oldest->power;
}

std::optional<unsigned long> exponentOfFive(const mpz_class& n)
{
    if (n == 1)
        return 0;
    if (sgn(n) <= 0 || !mpz_divisible_ui_p(n.get_mpz_t(), 5))
        return std::nullopt;
    // 5^k has floor(k log2 5) + 1 bits, so k is one of two counts; the power itself decides.
    const double bits = double(mpz_sizeinbase(n.get_mpz_t(), 2));
    const auto estimate = static_cast<unsigned long>(std::max(0.0, (bits - 1) / 2.321928094887362));
    for (unsigned long k : {estimate, estimate + 1}) {
        if (keptPower(5, k) == n)
            return k;
    }
    return std::nullopt;
}

namespace {

// Below this many bits in the numbers GMP's own operators are as quick.
constexpr std::size_t kLargeBits = 4096;

bool large(const mpz_class& n)
{
    return mpz_sizeinbase(n.get_mpz_t(), 2) >= kLargeBits;
}

const mpz_class& powerOfFive(unsigned long n)
{
    return keptPower(5, n);
}

// A denominator 2^twos * 5^fives.
struct DecimalDenominator {
    unsigned long twos = 0;
    unsigned long fives = 0;
};

// The twos and fives of a large denominator that has no other prime factor; nothing otherwise.
std::optional<DecimalDenominator> decimalDenominator(const mpz_class& denominator)
{
    if (!large(denominator))
        return std::nullopt;
    DecimalDenominator d;
    d.twos = mpz_scan1(denominator.get_mpz_t(), 0);
    mpz_class rest;
    mpz_tdiv_q_2exp(rest.get_mpz_t(), denominator.get_mpz_t(), d.twos);
    const std::optional<unsigned long> fives = exponentOfFive(rest);
    if (!fives)
        return std::nullopt;
    d.fives = *fives;
    return d;
}

// How often 2 and 5 divide a number that is not 0, at most as often as they divide `limit`.
DecimalDenominator sharedFactors(const mpz_class& number, const DecimalDenominator& limit)
{
    DecimalDenominator shared;
    shared.twos = std::min(limit.twos, mpz_scan1(number.get_mpz_t(), 0));
    if (limit.fives > 0) {
        mpz_class odd;
        mpz_tdiv_q_2exp(odd.get_mpz_t(), number.get_mpz_t(), shared.twos);
        mpz_class rest;
        const mpz_class five(5);
        shared.fives = std::min(limit.fives, mpz_remove(rest.get_mpz_t(), odd.get_mpz_t(), five.get_mpz_t()));
    }
    return shared;
}

// number / (2^twos 5^fives), which divides it exactly.
mpz_class dividedBy(const mpz_class& number, const DecimalDenominator& factors)
{
    mpz_class quotient;
    mpz_tdiv_q_2exp(quotient.get_mpz_t(), number.get_mpz_t(), factors.twos);
    if (factors.fives > 0)
        mpz_divexact(quotient.get_mpz_t(), quotient.get_mpz_t(), powerOfFive(factors.fives).get_mpz_t());
    return quotient;
}

DecimalDenominator lesser(const DecimalDenominator& a, const DecimalDenominator& b)
{
    return {std::min(a.twos, b.twos), std::min(a.fives, b.fives)};
}

// a + sign * b, as GMP's mpq_add and mpq_sub work it out, with the common factors counted.
mpq_class combined(const mpq_class& a, const mpq_class& b, int sign)
{
    // GMP's common divisors are quick where the numerators are small (and with them the sum of
    // the cross products): typed decimals' denominators divide one another.
    if (!large(a.get_num()) && !large(b.get_num()))
        return sign > 0 ? mpq_class(a + b) : mpq_class(a - b);
    const std::optional<DecimalDenominator> da = decimalDenominator(a.get_den());
    const std::optional<DecimalDenominator> db = da ? decimalDenominator(b.get_den()) : std::nullopt;
    if (!db)
        return sign > 0 ? mpq_class(a + b) : mpq_class(a - b);
    const DecimalDenominator common = lesser(*da, *db);
    const mpz_class aRest = dividedBy(a.get_den(), common);
    const mpz_class bRest = dividedBy(b.get_den(), common);
    mpz_class numerator = a.get_num() * bRest;
    if (sign > 0)
        numerator += b.get_num() * aRest;
    else
        numerator -= b.get_num() * aRest;
    mpq_class result;
    if (numerator == 0)
        return result;
    // Only the factors of the common part can cancel.
    const DecimalDenominator cancelled = sharedFactors(numerator, common);
    result.get_num() = dividedBy(numerator, cancelled);
    result.get_den() = aRest * dividedBy(b.get_den(), cancelled);
    return result;
}

} // namespace

mpq_class exactSum(const mpq_class& a, const mpq_class& b)
{
    return combined(a, b, 1);
}

mpq_class exactDifference(const mpq_class& a, const mpq_class& b)
{
    return combined(a, b, -1);
}

mpq_class exactProduct(const mpq_class& a, const mpq_class& b)
{
    // GMP divides a's numerator by what it shares with b's denominator, and b's by what it shares
    // with a's, quickly where one of each pair is small.
    if (!(large(a.get_num()) && large(b.get_den())) && !(large(b.get_num()) && large(a.get_den())))
        return a * b;
    const std::optional<DecimalDenominator> da = decimalDenominator(a.get_den());
    const std::optional<DecimalDenominator> db = da ? decimalDenominator(b.get_den()) : std::nullopt;
    if (!db || sgn(a) == 0 || sgn(b) == 0)
        return a * b;
    // What a's numerator shares with b's denominator, and b's with a's, cancels.
    const DecimalDenominator fromA = sharedFactors(a.get_num(), *db);
    const DecimalDenominator fromB = sharedFactors(b.get_num(), *da);
    mpq_class result;
    result.get_num() = dividedBy(a.get_num(), fromA) * dividedBy(b.get_num(), fromB);
    result.get_den() = dividedBy(a.get_den(), fromB) * dividedBy(b.get_den(), fromA);
    return result;
}

mpq_class decimalValue(const mpz_class& whole, unsigned long places)
{
    if (sgn(whole) == 0)
        return mpq_class(0);
    const DecimalDenominator shared = sharedFactors(whole, {places, places});
    mpq_class result;
    result.get_num() = dividedBy(whole, shared);
    result.get_den() = powerOfFive(places - shared.fives);
    result.get_den() <<= places - shared.twos;
    return result;
}

} // namespace meshora
