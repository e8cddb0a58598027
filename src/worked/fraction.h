#pragma once

#include <gmpxx.h>

#include <utility>

namespace meshora {

// An exact rational kept as numerator x 2^twos x 5^fives / denominator, not brought to lowest
// terms. Keeping an mpq_class in lowest terms takes a greatest common divisor at every step, which
// on numbers of 100,000 digits and more costs as much as dozens of products; where a value is
// only written (numbertext.h writes it as it writes a rational), compared and worked on further,
// its lowest terms are not needed. The powers of two and five, which make up a typed decimal's
// whole denominator, are counted apart: a product of decimals adds their counts and a quotient
// takes them away, so no such power is multiplied out or divided by. Every comparison is that of
// the value itself.
class Fraction {
public:
    Fraction() = default;
    Fraction(const mpq_class& value); // not explicit: a rational is a fraction as it stands

    const mpz_class& numerator() const { return m_numerator; }     // odd, or 0
    const mpz_class& denominator() const { return m_denominator; } // positive and odd
    long twos() const { return m_twos; }
    long fives() const { return m_fives; }
    int sign() const { return sgn(m_numerator); }
    // The value in lowest terms (one greatest common divisor).
    mpq_class reduced() const;

    Fraction operator-() const;
    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    // b is not 0.
    friend Fraction operator/(const Fraction& a, const Fraction& b);
    friend bool operator==(const Fraction& a, const Fraction& b);

private:
    // The denominator positive, both odd (their twos counted), 0 as 0 / 1.
    void normalise();
    friend int compareMagnitude(const Fraction& value, const mpq_class& magnitude);

    mpz_class m_numerator{0};
    mpz_class m_denominator{1};
    long m_twos = 0;
    long m_fives = 0;
};

inline int sgn(const Fraction& value) { return value.sign(); }

// numerator x 2^twos x 5^fives / denominator as a numerator and a denominator, the powers
// multiplied out.
std::pair<mpz_class, mpz_class> multipliedOut(const mpz_class& numerator, const mpz_class& denominator, long twos,
                                              long fives);

// |value| against a magnitude: below (-1), equal (0) or above (1).
int compareMagnitude(const Fraction& value, const mpq_class& magnitude);

} // namespace meshora
