// Sums, differences and products of large typed decimals, and typed decimals read, worked out by
// counting the twos and fives their denominators share: always the canonical value GMP's own
// operators and canonicalisation give.

#include "support/randomdecimals.h"
#include "worked/decimalarithmetic.h"

#include <QRandomGenerator>
#include <QString>
#include <QTest>

#include <vector>

using namespace meshora;

namespace {

using test::randomDecimal;

// A decimal times 2^twos 5^fives over its own denominator: a numerator rich in twos or fives.
mpq_class scaled(const mpq_class& value, unsigned twos, unsigned fives)
{
    mpz_class factor;
    mpz_ui_pow_ui(factor.get_mpz_t(), 5, fives);
    factor <<= twos;
    mpq_class result = value * factor;
    return result;
}

void compareAll(const mpq_class& a, const mpq_class& b)
{
    const mpq_class sum = exactSum(a, b);
    const mpq_class difference = exactDifference(a, b);
    const mpq_class product = exactProduct(a, b);
    // Equal values in the same (canonical) form: numerator and denominator alike.
    QVERIFY(sum.get_num() == mpq_class(a + b).get_num() && sum.get_den() == mpq_class(a + b).get_den());
    QVERIFY(difference.get_num() == mpq_class(a - b).get_num() && difference.get_den() == mpq_class(a - b).get_den());
    QVERIFY(product.get_num() == mpq_class(a * b).get_num() && product.get_den() == mpq_class(a * b).get_den());
}

} // namespace

class TestDecimalArithmetic : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs two kinds of operand; every pair is worked both ways round.
    void theValuesAreGmpsOwn_data()
    {
        QTest::addColumn<int>("digitsA");
        QTest::addColumn<int>("placesA");
        QTest::addColumn<int>("digitsB");
        QTest::addColumn<int>("placesB");
        QTest::newRow("two large decimals of the same places") << 3000 << 2990 << 3000 << 2990;
        QTest::newRow("large decimals of other places") << 2500 << 2000 << 4000 << 3999;
        QTest::newRow("a large decimal and an integer") << 3000 << 2999 << 40 << 0;
        QTest::newRow("a large decimal and a small one") << 3000 << 2999 << 6 << 2;
        QTest::newRow("a large integer and a large decimal") << 4000 << 0 << 3000 << 2500;
        QTest::newRow("small decimals") << 12 << 5 << 9 << 3;
    }

    void theValuesAreGmpsOwn()
    {
        QFETCH(int, digitsA);
        QFETCH(int, placesA);
        QFETCH(int, digitsB);
        QFETCH(int, placesB);
        QRandomGenerator random(2024);
        for (int k = 0; k < 12; ++k) {
            const int signA = k % 2 ? -1 : 1;
            const int signB = k % 3 ? 1 : -1;
            const mpq_class a = randomDecimal(random, digitsA, placesA, signA, k % 4 == 1 ? 7 : 0);
            const mpq_class b = randomDecimal(random, digitsB, placesB, signB, k % 4 == 2 ? 11 : 0);
            compareAll(a, b);
            compareAll(b, a);
        }
    }

    // Values whose factors cancel: a numerator full of twos or fives against a denominator of
    // the other, a difference that is 0 or a whole number, a value with itself, and denominators
    // with another prime factor (a third), which go to GMP's operators.
    void cancellingValuesAreGmpsOwn()
    {
        QRandomGenerator random(45);
        const mpq_class a = randomDecimal(random, 3000, 2999);
        const mpq_class b = randomDecimal(random, 3000, 2998, -1);
        const std::vector<mpq_class> values{
            a, b, scaled(a, 5000, 0), scaled(a, 0, 2000), scaled(b, 3000, 3000), scaled(b, 9990, 1),
            mpq_class(a + 7), mpq_class(a / 3), mpq_class(b * mpq_class(1, 1 << 20)), mpq_class(0), mpq_class(-5, 2)};
        for (const mpq_class& x : values) {
            for (const mpq_class& y : values)
                compareAll(x, y);
        }
        QCOMPARE(exactDifference(a, a), mpq_class(0));
        const mpq_class whole = exactDifference(mpq_class(a + 12345), a);
        QCOMPARE(whole, mpq_class(12345));
        QCOMPARE(whole.get_den(), mpz_class(1));
    }

    // A typed decimal's digits over its power of ten, in lowest terms as canonicalising gives them:
    // digits rich in twos, in fives, in both, in neither, fewer and more of them than the power.
    void decimalsReadInLowestTerms()
    {
        QRandomGenerator random(3);
        for (unsigned long places : {0ul, 1ul, 7ul, 400ul, 99'998ul}) {
            const std::vector<mpz_class> wholes{mpz_class(0),
                                                randomDecimal(random, 500, 0).get_num(),
                                                mpz_class(randomDecimal(random, 300, 0).get_num() << 2000),
                                                scaled(randomDecimal(random, 300, 0), 0, 900).get_num(),
                                                scaled(randomDecimal(random, 300, 0), 700, 700).get_num(),
                                                mpz_class(-3125),
                                                mpz_class(mpz_class(1) << 120)};
            for (const mpz_class& whole : wholes) {
                mpz_class power;
                mpz_ui_pow_ui(power.get_mpz_t(), 10, places);
                mpq_class expected(whole, power);
                expected.canonicalize();
                const mpq_class read = decimalValue(whole, places);
                QVERIFY(read.get_num() == expected.get_num() && read.get_den() == expected.get_den());
            }
        }
    }

    // Which numbers are powers of five, and the powers kept for the next one asking: more of them
    // asked for than are kept, and each asked for again.
    void powersOfFive()
    {
        const std::vector<unsigned long> exponents{0, 1, 2, 27, 28, 1000, 99'999, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                                   12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
        for (int round = 0; round < 2; ++round) {
            for (unsigned long k : exponents) {
                mpz_class power;
                mpz_ui_pow_ui(power.get_mpz_t(), 5, k);
                QCOMPARE(keptPower(5, k), power);
                QCOMPARE(exponentOfFive(power), std::optional<unsigned long>(k));
                QCOMPARE(exponentOfFive(mpz_class(power * 3)), std::nullopt);
                QCOMPARE(exponentOfFive(mpz_class(power * 2)), std::nullopt);
            }
        }
        QCOMPARE(exponentOfFive(mpz_class(0)), std::nullopt);
        QCOMPARE(exponentOfFive(mpz_class(-5)), std::nullopt);
        mpz_class ten;
        mpz_ui_pow_ui(ten.get_mpz_t(), 10, 300);
        QCOMPARE(keptPower(10, 300), ten);
    }
};

QTEST_MAIN(TestDecimalArithmetic)
#include "test_decimalarithmetic.moc"
