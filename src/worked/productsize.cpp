#include "worked/productsize.h"

#include <cmath>

namespace meshora {

void ProductSize::add(std::initializer_list<double> factors)
{
    double mantissa = 1;
    int exponent = 0;
    for (double factor : factors) {
        if (factor == 0)
            return;
        int e = 0;
        // Each mantissa is at least 0.5, so the product of a few never leaves the range.
        mantissa *= std::frexp(std::abs(factor), &e);
        exponent += e;
    }
    if (m_mantissa == 0) {
        m_exponent = exponent;
        m_mantissa = 0;
    } else if (exponent > m_exponent) {
        m_mantissa = std::ldexp(m_mantissa, m_exponent - exponent);
        m_exponent = exponent;
    } else {
        mantissa = std::ldexp(mantissa, exponent - m_exponent);
    }
    int e = 0;
    m_mantissa = std::frexp(m_mantissa + mantissa, &e);
    m_exponent += e;
}

bool ProductSize::within(double value, double units) const
{
    if (m_mantissa == 0)
        return value == 0;
    // Beyond the double range on either side, the scaled value still compares the right way.
    return std::ldexp(std::abs(value), -m_exponent) <= units * std::numeric_limits<double>::epsilon() * m_mantissa;
}

bool ProductSize::within(const ProductSize& value, double units) const
{
    if (m_mantissa == 0 || value.m_mantissa == 0)
        return value.m_mantissa == 0;
    return std::ldexp(value.m_mantissa, value.m_exponent - m_exponent)
           <= units * std::numeric_limits<double>::epsilon() * m_mantissa;
}

bool productLosesDigits(double a, double b)
{
    return a != 0 && b != 0 && std::abs(a * b) < std::numeric_limits<double>::min();
}

} // namespace meshora
