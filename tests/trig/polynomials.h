#pragma once

// Polynomials the trigonometric tests build from known factors.
#include <gmpxx.h>

#include <cstdlib>
#include <vector>

namespace meshora::test {

// Coefficients from the highest power down.
using Coefficients = std::vector<mpq_class>;

inline Coefficients times(const Coefficients& p, const Coefficients& q)
{
    Coefficients product(p.size() + q.size() - 1, mpq_class(0));
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j)
            product[i + j] += p[i] * q[j];
    return product;
}

// 10^exponent exactly.
inline mpq_class tenTo(long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, (unsigned long)std::labs(exponent));
    return exponent >= 0 ? mpq_class(power) : mpq_class(mpz_class(1), power);
}

} // namespace meshora::test
