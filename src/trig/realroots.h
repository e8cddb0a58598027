#pragma once

#include <gmpxx.h>

#include <memory>
#include <vector>

namespace meshora {

// A closed interval with rational ends.
struct Interval {
    mpq_class lo, hi;
};

namespace detail {
class IsolatedRoot;
}

// A real root of a polynomial with rational coefficients, known exactly: a rational, or the one
// root of an irreducible factor inside a bracket with rational ends that is narrowed on demand.
// Comparing it with a rational is decided exactly, by the sign of the factor there.
class RealRoot {
public:
    explicit RealRoot(const mpq_class& exact = 0);

    bool isExact() const { return !m_isolated; }
    // The root itself when it is rational.
    const mpq_class& exact() const { return m_exact; }
    // The sign of the root minus q.
    int compare(const mpq_class& q) const;
    // An interval holding the root, no wider than about 2^-bits of the root's size (a point for a
    // rational root).
    Interval enclose(long bits) const;
    // The same root (not merely a root of the same value found twice: roots are found once).
    bool operator==(const RealRoot& other) const;
    // The irreducible polynomial over the integers it is a root of, the highest power first.
    std::vector<mpq_class> minimalPolynomial() const;

private:
    friend class RootFinder;
    friend int compareRoots(const RealRoot& a, const RealRoot& b);
    // The bracket as it stands (a point for a rational root), and a narrowing that at least
    // halves it.
    Interval bracket() const;
    void narrow() const;
    explicit RealRoot(std::shared_ptr<detail::IsolatedRoot> isolated);
    mpq_class m_exact;
    std::shared_ptr<detail::IsolatedRoot> m_isolated;
};

// The sign of a minus b.
int compareRoots(const RealRoot& a, const RealRoot& b);

// What a polynomial's roots are, decided exactly: its distinct real roots, ascending, each with
// how often it is a root, and how many roots (counted as often as they are roots) are not real.
struct RootCensus {
    struct Root {
        RealRoot root;
        int multiplicity = 1;
    };
    std::vector<Root> real;
    int nonReal = 0;
    int degree = -1; // -1: every coefficient is 0
};

// The census of the polynomial with these coefficients, the highest power first: square-free
// and irreducible factors over the integers (FLINT), then each factor's real roots isolated
// between its critical points and refined in exact arithmetic.
RootCensus rootCensus(const std::vector<mpq_class>& coefficients);

} // namespace meshora
