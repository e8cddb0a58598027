// The census of a polynomial's real roots against polynomials built from known factors: every
// root is where its own factor changes sign across the bracket given for it, is counted as often
// as the factor divides, and the roots that are not real are counted too; however close two
// roots lie, and however small or large the coefficients.
#include "polynomials.h"
#include "trig/realroots.h"
#include "worked/numbertext.h"

#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

using test::Coefficients;
using test::tenTo;
using test::times;

mpq_class valueAt(const Coefficients& p, const mpq_class& x)
{
    mpq_class sum = 0;
    for (const mpq_class& c : p)
        sum = sum * x + c;
    return sum;
}

// A decimal read exactly.
mpq_class q(const char* text) { return strictExact(QString::fromLatin1(text)); }

// A root the census must find: the factor it is a root of (a linear one for a rational root),
// about where it lies, and how often the polynomial has it.
struct Expected {
    Coefficients factor;
    double about;
    int multiplicity;
};

struct Case {
    Coefficients polynomial;
    std::vector<Expected> real; // ascending
    int nonReal;
};

} // namespace

Q_DECLARE_METATYPE(Case)

class RealRootsTest : public QObject {
    Q_OBJECT

private slots:
    void census_data()
    {
        QTest::addColumn<Case>("expected");
        const Coefficients xMinus1{1, -1}, xPlus2{1, 2}, xSquaredPlus1{1, 0, 1}, xSquaredMinus2{1, 0, -2};
        QTest::newRow("double root, a simple one and a complex pair")
            << Case{times(times(times(xMinus1, xMinus1), xPlus2), xSquaredPlus1), {{xPlus2, -2, 1}, {xMinus1, 1, 2}}, 2};
        // The half-angle quartic of 3 tan A + 2 sin A - 3 cos A = 4.
        const Coefficients design{1, 2, 6, 10, -7};
        QTest::newRow("the design quartic: two irrational roots and a complex pair")
            << Case{design, {{design, -2.1233849405617662, 1}, {design, 0.51035388433183439, 1}}, 2};
        // -74X^4 - 176X^3 + 162X^2 + 392X - 88 = -2 (X + 2)^2 (37X^2 - 60X + 11).
        const Coefficients pair{37, -60, 11};
        QTest::newRow("a double root below two irrational ones")
            << Case{{-74, -176, 162, 392, -88}, {{xPlus2, -2, 2}, {pair, 0.21071342402231034, 1}, {pair, 1.4109081975993113, 1}}, 0};
        // 14 (X - 2)^3 (X + 13/14): -6.75 tan A + 28.75 sin A - 45 cos A = 59.
        QTest::newRow("a triple root")
            << Case{{14, -71, 90, 44, -104}, {{{14, 13}, -13.0 / 14, 1}, {{1, -2}, 2, 3}}, 0};
        QTest::newRow("two irrational roots of a square, twice each")
            << Case{times(xSquaredMinus2, xSquaredMinus2), {{xSquaredMinus2, -M_SQRT2, 2}, {xSquaredMinus2, M_SQRT2, 2}}, 0};
        QTest::newRow("a rational root given by fractions") << Case{{mpq_class(2, 3), mpq_class(-1, 5)}, {{{10, -3}, 0.3, 1}}, 0};
        QTest::newRow("no real root") << Case{{1, 0, 0, 0, 1}, {}, 4};
        QTest::newRow("a constant") << Case{{0, 0, 5}, {}, 0};

        // X^4 + 2e X^3 - 2X^2 + 2e X + 1 = (X^2 - 1)^2 + 2e X (X^2 + 1): two real roots about
        // sqrt(e) on either side of -1, a complex pair next to 1.
        for (const unsigned long exponent : {17UL, 250UL, 5000UL}) {
            const mpq_class e = tenTo(-long(exponent));
            const Coefficients cluster{1, 2 * e, -2, 2 * e, 1};
            const double apart = std::sqrt(e.get_d());
            QTest::addRow("two roots 2E-%lu apart beside -1", exponent / 2)
                << Case{cluster, {{cluster, -1 - apart, 1}, {cluster, -1 + apart, 1}}, 2};
        }
        // (X - 1E-300)(X - 3)(X^2 + 1): a root far smaller than the others.
        const mpq_class tiny = tenTo(-300);
        QTest::newRow("a root of 1E-300 beside one of 3")
            << Case{times(times(Coefficients{1, -tiny}, Coefficients{1, -3}), xSquaredPlus1),
                    {{Coefficients{1, -tiny}, 1e-300, 1}, {{1, -3}, 3, 1}}, 2};
    }
    void census()
    {
        QFETCH(Case, expected);
        const RootCensus census = rootCensus(expected.polynomial);
        QCOMPARE(int(census.real.size()), int(expected.real.size()));
        QCOMPARE(census.nonReal, expected.nonReal);
        for (std::size_t i = 0; i < census.real.size(); ++i) {
            const Expected& e = expected.real[i];
            QCOMPARE(census.real[i].multiplicity, e.multiplicity);
            const Interval bracket = census.real[i].root.enclose(60);
            QVERIFY(bracket.lo <= bracket.hi);
            if (bracket.lo == bracket.hi) {
                QCOMPARE(valueAt(e.factor, bracket.lo), mpq_class(0));
            } else {
                QVERIFY2(sgn(valueAt(e.factor, bracket.lo)) * sgn(valueAt(e.factor, bracket.hi)) < 0,
                         qPrintable(QStringLiteral("root %1").arg(i)));
            }
            const double middle = mpq_class((bracket.lo + bracket.hi) / 2).get_d();
            QVERIFY2(std::abs(middle - e.about) <= 1e-12 * std::abs(e.about),
                     qPrintable(QString::number(middle, 'g', 17)));
        }
        // Ascending, and apart.
        for (std::size_t i = 1; i < census.real.size(); ++i)
            QCOMPARE(compareRoots(census.real[i - 1].root, census.real[i].root), -1);
    }

    // A root compared with a rational is decided exactly, next to the root too.
    void comparedWithRationals()
    {
        const RootCensus census = rootCensus({1, 0, -2});
        const RealRoot& root = census.real[1].root; // the square root of 2
        QCOMPARE(root.compare(q("1.4142135623730950488")), 1);
        QCOMPARE(root.compare(q("1.4142135623730950489")), -1);
        QCOMPARE(root.compare(mpq_class(99, 70)), -1);
        const RootCensus half = rootCensus({2, -1});
        QCOMPARE(half.real[0].root.compare(mpq_class(1, 2)), 0);
        // Beside -1 the cluster's roots lie on either side of it.
        const mpq_class e = tenTo(-250);
        const RootCensus cluster = rootCensus({1, 2 * e, -2, 2 * e, 1});
        QCOMPARE(cluster.real[0].root.compare(-1), -1);
        QCOMPARE(cluster.real[1].root.compare(-1), 1);
        QCOMPARE(cluster.real[1].root.compare(-1 + tenTo(-124)), -1);
    }
};

QTEST_GUILESS_MAIN(RealRootsTest)
#include "test_realroots.moc"
