#pragma once

#include <initializer_list>
#include <limits>

namespace meshora {

// The size of a sum of products (the sum of their magnitudes), by which the rounding of that
// sum is judged. It is kept as a mantissa and a binary exponent, so that products far below or
// beyond the range of a double still count with their own size.
class ProductSize {
public:
    // Adds |f1 x f2 x ...|.
    void add(std::initializer_list<double> factors);
    // Whether |value| is at most `units` units of the last place of the size.
    bool within(double value, double units) const;
    bool within(const ProductSize& value, double units) const;

private:
    double m_mantissa = 0; // 0, or in [0.5, 1)
    int m_exponent = 0;
};

// Whether a x b, neither of them 0, falls below the smallest double that keeps all its digits
// (about 2.2E-308): the product has lost digits, or all of them.
bool productLosesDigits(double a, double b);

// The most such a product can be away from its exact value.
inline constexpr double kLostByOneProduct = std::numeric_limits<double>::denorm_min();

} // namespace meshora
