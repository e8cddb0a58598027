#pragma once

#include <gmpxx.h>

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

} // namespace meshora
