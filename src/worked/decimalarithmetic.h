#pragma once

#include <gmpxx.h>

#include <optional>

namespace meshora {

// Exact sums, differences and products of rationals: the same canonical values as GMP's operators
// give, found faster where both are large numbers typed in decimals. The denominator of a typed
// decimal has no prime factors but 2 and 5, and so has every sum, difference and product of such
// numbers, so the factors they share are counted (how often 2 and 5 divide) instead of searched
// for by a greatest common divisor, which on numbers of 100,000 digits took most of a command.
// Other operands go to GMP's operators as they are.
mpq_class exactSum(const mpq_class& a, const mpq_class& b);
mpq_class exactDifference(const mpq_class& a, const mpq_class& b);
mpq_class exactProduct(const mpq_class& a, const mpq_class& b);

// base^exponent, of which the last few asked for are kept: one command's values mostly need the
// same few powers (of ten, of five). The reference holds until 24 other powers are asked for.
const mpz_class& keptPower(unsigned long base, unsigned long exponent);

// The k for which n = 5^k; nothing where n is no power of five.
std::optional<unsigned long> exponentOfFive(const mpz_class& n);

// whole / 10^places in lowest terms, as a typed decimal's digits give it: the twos and fives the
// two share are counted, so no common divisor is searched for.
mpq_class decimalValue(const mpz_class& whole, unsigned long places);

} // namespace meshora
