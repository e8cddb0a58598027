/*
 * Builds exact test decimals with GMP: random digits as an integer string, signed, then scaled by
 * an exact power of ten.
 */
#include "support/randomdecimals.h"

#include <string>

namespace meshora::test {

mpq_class powerOfTen(long power)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
    return power < 0 ? mpq_class(mpz_class(1), result) : mpq_class(result);
}

mpq_class randomDecimal(QRandomGenerator& random, int digits, long places, int sign, int trailing)
{
    std::string text;
    for (int k = 0; k < digits; ++k)
        text += char('0' + (k == 0 ? 1 + random.bounded(9) : random.bounded(10)));
    text += std::string(std::size_t(trailing), '0');
    // Example: digits "457", trailing 1 and places 2 give 4570/100, which is 45.7.
    return mpq_class(mpz_class(text) * sign) * powerOfTen(-places);
}

} // namespace meshora::test
