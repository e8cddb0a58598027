// Exact values kept out of lowest terms (Fraction): always the values, verdicts, failures and texts
// that plain mpq_class arithmetic gives, over random and extreme values (thousands of digits,
// 1E-99999, the largest magnitude, values next to a rounding boundary), each also far out of
// lowest terms.

#include "support/randomdecimals.h"
#include "worked/failure.h"
#include "worked/fraction.h"
#include "worked/numbertext.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <vector>

using namespace meshora;

namespace {

using test::powerOfTen;
using test::randomDecimal;

// The same value written as a fraction far out of lowest terms: times a long random number over
// itself, which no step of this arithmetic cancels.
Fraction outOfLowestTerms(const mpq_class& value, QRandomGenerator& random, int digits)
{
    const mpq_class factor = randomDecimal(random, digits, 0) * 3 + 1;
    return Fraction(value) * Fraction(factor) / Fraction(factor);
}

// Values of every kind the solvers meet: typed decimals short and long, tiny and huge, integers,
// numerators rich in twos and fives, thirds, and 0.
std::vector<mpq_class> operands(QRandomGenerator& random, int longDigits)
{
    return {randomDecimal(random, longDigits, longDigits - 1),
            randomDecimal(random, longDigits, longDigits - 1, -1),
            randomDecimal(random, longDigits, 2 * longDigits),
            randomDecimal(random, longDigits / 2, longDigits + 5, -1, 7),
            randomDecimal(random, longDigits, 0, 1, 3),
            randomDecimal(random, 12, 5),
            randomDecimal(random, 9, 3, -1, 2) * mpz_class(1024),
            mpq_class(randomDecimal(random, longDigits, 200) * powerOfTen(-99'000)),
            mpq_class(randomDecimal(random, 300, 0) * powerOfTen(-10)),
            mpq_class(-179769313486232) * powerOfTen(294),
            mpq_class(1, 3),
            mpq_class(randomDecimal(random, longDigits, longDigits) / 7),
            strictExact(QStringLiteral("1.000000000000015")),
            strictExact(QStringLiteral("-9.99999999999999") + QString(longDigits, u'9')),
            strictExact(QStringLiteral("2.500000000000005") + QString(longDigits, u'0') + QStringLiteral("1E-99000")),
            mpq_class(0)};
}

// The value and every text of a fraction are those of the rational it stands for.
void compareWith(const Fraction& fraction, const mpq_class& expected, const char* what)
{
    const mpq_class value = fraction.reduced();
    QVERIFY2(value == expected, what);
    QVERIFY2(value.get_den() == expected.get_den(), what); // in lowest terms, as mpq_class keeps it
    QCOMPARE(numberText(fraction), numberText(expected));
    QCOMPARE(formatStandard(fraction), formatStandard(expected));
    QCOMPARE(sgn(fraction), sgn(expected));
    const int order = cmp(abs(expected), largestMagnitude());
    QCOMPARE(compareMagnitude(fraction, largestMagnitude()), order < 0 ? -1 : order > 0 ? 1 : 0);
}

} // namespace

class TestFraction : public QObject {
    Q_OBJECT
private slots:
    // Every pair of operands, both ways round, each also far out of lowest terms.
    void arithmeticIsMpqs_data()
    {
        QTest::addColumn<int>("longDigits");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("values of 60 digits") << 60 << 1u;
        QTest::newRow("values of 1,500 digits") << 1500 << 2u;
        QTest::newRow("values of 5,000 digits") << 5000 << 3u;
    }

    void arithmeticIsMpqs()
    {
        QFETCH(int, longDigits);
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const std::vector<mpq_class> values = operands(random, longDigits);
        for (const mpq_class& a : values) {
            const Fraction fa = a;
            const Fraction wideA = outOfLowestTerms(a, random, 40);
            compareWith(fa, a, "a value as it stands");
            compareWith(wideA, a, "a value out of lowest terms");
            QCOMPARE(fa == wideA, true);
            compareWith(-wideA, mpq_class(-a), "a negated value");
            for (const mpq_class& b : values) {
                const Fraction fb = b;
                compareWith(fa + fb, mpq_class(a + b), "a sum");
                compareWith(wideA - fb, mpq_class(a - b), "a difference");
                compareWith(fa * fb, mpq_class(a * b), "a product");
                compareWith(wideA * fb, mpq_class(a * b), "a product out of lowest terms");
                if (sgn(b) != 0)
                    compareWith(wideA / fb, mpq_class(a / b), "a quotient");
                QCOMPARE(wideA == fb, a == b);
                QCOMPARE(fa == fb, a == b);
            }
        }
    }

    // The shapes the solvers work in: a quotient of decimals, products and sums of it with the
    // decimals, and the check that an equation holds for it, right or one digit off.
    void chainsAreMpqs()
    {
        QRandomGenerator random(7);
        for (int k = 0; k < 6; ++k) {
            const int digits = k < 3 ? 2000 : 20;
            const mpq_class n = randomDecimal(random, digits, digits + k * 500, k % 2 ? -1 : 1);
            const mpq_class d = randomDecimal(random, digits, digits - 1, k % 3 ? 1 : -1);
            const mpq_class a = randomDecimal(random, digits, digits + 300);
            const mpq_class b = randomDecimal(random, digits, 1, -1);
            const mpq_class y = n / d;
            const mpq_class x = (a - b * y) / a;
            const Fraction fy = Fraction(n) / Fraction(d);
            const Fraction fx = (Fraction(a) - Fraction(b) * fy) / Fraction(a);
            compareWith(fy, y, "a quotient of decimals");
            compareWith(fx, x, "a value worked from it");
            const Fraction left = Fraction(a) * fx + Fraction(b) * fy;
            compareWith(left, mpq_class(a * x + b * y), "the left side of a check");
            QVERIFY(left == Fraction(a));
            QVERIFY(!(left == Fraction(mpq_class(a + powerOfTen(-3 * digits - 2000)))));
        }
    }

    // Values next to a rounding boundary, far out of lowest terms: their leading bits cannot
    // settle the digits, and the exact division gives those of the value.
    void textsNextToABoundaryOutOfLowestTerms()
    {
        QRandomGenerator random(11);
        const QStringList values{QStringLiteral("1.000000000000005"), QStringLiteral("1.000000000000015"),
                                 QStringLiteral("-1.000000000000005") + QString(20'000, u'0') + QStringLiteral("1"),
                                 QStringLiteral("9.99999999999999") + QString(20'000, u'9'),
                                 QStringLiteral("2.500000000000015E-99980"),
                                 QStringLiteral("1.797693134862315") + QString(20'000, u'0') + QStringLiteral("1E+308")};
        for (const QString& text : values) {
            const mpq_class exact = strictExact(text);
            const Fraction wide = outOfLowestTerms(exact, random, 30'000);
            QCOMPARE(numberText(wide), numberText(exact));
            QCOMPARE(formatStandard(wide), formatStandard(exact));
            QCOMPARE(numberText(wide * Fraction(mpq_class(1, 1000))), numberText(mpq_class(exact / 1000)));
        }
    }

    // A step on fractions fails as the same step on rationals: the same kind, and the same words
    // naming the step and what grew too large.
    void failuresAreMpqs()
    {
        const QString step = QStringLiteral("Checking EQ(1)");
        const mpq_class large = mpq_class(179769313486232) * powerOfTen(294);
        const mpq_class wide = strictExact(QStringLiteral("1.") + QString(5000, u'3') + QStringLiteral("E+300"));
        const auto reasonOf = [](const std::function<void()>& work) {
            try {
                work();
            } catch (const WorkedFailure& failure) {
                return QString::number(int(failure.kind())) + u' ' + failure.reason();
            }
            return QString();
        };
        const std::vector<std::pair<mpq_class, mpq_class>> pairs{{large, mpq_class(2)}, {wide, wide},
                                                                 {wide, mpq_class(1, 3)}, {mpq_class(5), mpq_class(0)},
                                                                 {mpq_class(0), mpq_class(0)}, {large, mpq_class(-1)}};
        for (const auto& [a, b] : pairs) {
            const Fraction fa = a;
            const Fraction fb = b;
            QCOMPARE(reasonOf([&] { product(step, fa, fb); }), reasonOf([&] { product(step, a, b); }));
            QCOMPARE(reasonOf([&] { sum(step, fa, fb); }), reasonOf([&] { sum(step, a, b); }));
            QCOMPARE(reasonOf([&] { difference(step, fa, fb); }), reasonOf([&] { difference(step, a, b); }));
            QCOMPARE(reasonOf([&] { quotient(step, fa, fb); }), reasonOf([&] { quotient(step, a, b); }));
        }
        QVERIFY(!reasonOf([&] { product(step, Fraction(wide), Fraction(wide)); }).isEmpty());
    }
};

QTEST_MAIN(TestFraction)
#include "test_fraction.moc"
