#pragma once

#include "trig/realroots.h"

#include <QString>

#include <functional>
#include <optional>

namespace meshora {

// A real number known exactly, though perhaps not as a fraction: a root, or a number worked out
// from roots and fractions. It is enclosed in intervals as narrow as asked for (ball arithmetic,
// Arb), so it is compared with a fraction, and written, from certified bounds.
class CertifiedReal {
public:
    // An interval holding the number, about 2^-bits of its size wide.
    using Enclosure = std::function<Interval(long bits)>;

    CertifiedReal(const mpq_class& exact = 0);
    CertifiedReal(const RealRoot& root);
    // irrational: the number is surely not a fraction, so no comparison with one, and no
    // rounding of its digits, can be left undecided; otherwise a difference below 2^-4096 of its
    // size counts as none.
    CertifiedReal(Enclosure enclosure, bool irrational);

    // The fraction, for a number known as one.
    const std::optional<mpq_class>& exact() const { return m_exact; }
    bool irrational() const { return m_irrational; }
    // The same number, known not to be 0 (a discriminant of roots that differ): its sign and its
    // digits are narrowed as far as they need, however close to 0 it lies.
    CertifiedReal knownNonZero() const;
    Interval enclose(long bits) const;
    // The sign of this number minus q.
    int compare(const mpq_class& q) const;
    int sign() const { return compare(0); }
    // Its default number text (15 significant digits) and its two decimals, correctly rounded.
    QString text() const;
    QString standardText() const;

private:
    QString settled(QString (*format)(const mpq_class&)) const;

    std::optional<mpq_class> m_exact;
    std::optional<RealRoot> m_root;
    Enclosure m_enclosure;
    bool m_irrational = false;
    bool m_nonZero = false;
};

CertifiedReal operator+(const CertifiedReal& a, const CertifiedReal& b);
CertifiedReal operator-(const CertifiedReal& a, const CertifiedReal& b);
CertifiedReal operator*(const CertifiedReal& a, const CertifiedReal& b);
CertifiedReal operator-(const CertifiedReal& a);
CertifiedReal operator/(const CertifiedReal& a, const CertifiedReal& b); // b not 0
CertifiedReal squareRoot(const CertifiedReal& a); // of a number that is not below 0
// 2 atan(x): the angle in radians, between -pi and pi, whose half has the tangent x.
CertifiedReal twiceArcTangent(const CertifiedReal& x);
CertifiedReal pi();
// The whole number nearest to x (either one at a half).
mpz_class nearestWhole(const CertifiedReal& x);

// The double nearest to a fraction.
double nearestDouble(const mpq_class& q);

} // namespace meshora
