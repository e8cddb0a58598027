#include "scanstops.h"
#include "support/testsupport.h"
#include "trig/rootstages.h"
#include "worked/numbertext.h"

#include <QTest>

#include <cmath>

using namespace meshora;

Q_DECLARE_METATYPE(meshora::Polynomial)

namespace {

const RangeTexts kDesignRange{QStringLiteral("-3.00"), QStringLiteral("6.00"), QStringLiteral("0.0001")};
const Quartic kDesignQuartic{1, 2, 6, 10, -7};

// A root of the polynomial between lo and hi (f changes sign there), by bisection.
double bisect(const Polynomial& p, double lo, double hi)
{
    const auto f = [&p](double x) {
        double sum = 0;
        for (double coefficient : p)
            sum = sum * x + coefficient;
        return sum;
    };
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        if ((f(lo) < 0) == (f(mid) < 0))
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

} // namespace

class RootStagesTest : public QObject {
    Q_OBJECT

private slots:
    void evaluatesByPowersFromTheHighest()
    {
        QCOMPARE(evaluateByPowers(Polynomial{1, 2, 6, 10, -7}, 0.5), 0.0625 + 0.25 + 1.5 + 5 - 7);
        QCOMPARE(evaluateByPowers(Polynomial{2, 0, -1, 3}, -2.0), -16.0 + 2 + 3);
    }

    void deflatesBySyntheticDivision()
    {
        // (X - 2)(X^2 + 3X - 1) = X^3 + X^2 - 7X + 2
        QCOMPARE(deflateByRoot(Polynomial{1, 1, -7, 2}, 2), (Polynomial{1, 3, -1}));
        // (X + 1)(X^3 - X + 5) = X^4 + X^3 - X^2 + 4X + 5
        QCOMPARE(deflateByRoot(Polynomial{1, 1, -1, 4, 5}, -1), (Polynomial{1, 0, -1, 5}));
    }

    void designStagesAreWorkedLineByLine()
    {
        WorkedText box;
        const auto quartic = runQuarticStage(box, kDesignQuartic, kDesignRange);
        QVERIFY(quartic);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/quartic-stage-design.txt"));
        QCOMPARE(numberText(quartic->root), QStringLiteral("0.510400000001866"));

        box.clear();
        const auto cubic = runCubicStage(box, quartic->cubic, kDesignRange);
        QVERIFY(cubic);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/cubic-stage-design.txt"));
        QCOMPARE(cubic->answerText, QStringLiteral("-2.12339999999815"));
        QCOMPARE(cubic->root, -2.12339999999815);

        box.clear();
        const auto roots = runQuadraticStage(box, cubic->quadratic);
        QVERIFY(roots);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/quadratic-stage-design.txt"));
        QCOMPARE(*roots, (std::array<double, 2>{0, 0}));
    }

    // A negative root is divided out as X - r: the remaining roots survive whichever root
    // the quartic stage finds first.
    void negativeRootIsDividedOutWithItsSign()
    {
        WorkedText box;
        const auto quartic = runQuarticStage(box, kDesignQuartic,
                                             RangeTexts{QStringLiteral("-3.00"), QStringLiteral("0"), QStringLiteral("0.0001")});
        QVERIFY(quartic);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/quartic-stage-negative-root.txt"));
        QVERIFY(box.text().contains(QStringLiteral("--> Divide the first equation by X  + 2.12339999999815\r\n--> The")));

        box.clear();
        const auto cubic = runCubicStage(box, quartic->cubic, kDesignRange);
        QVERIFY(cubic);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/cubic-stage-after-negative-root.txt"));
        QVERIFY(std::abs(cubic->quadratic[1] - 0.3870) < 5e-4);
        QVERIFY(std::abs(cubic->quadratic[2] - 6.4596) < 5e-4);
    }

    // The last hit is the last X near a root, not the last X where f happens to be negative.
    void lastHitIsARoot_data()
    {
        QTest::addColumn<Polynomial>("polynomial");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        // a, b, c, d = 1, 1, -3, 1: negative beyond its larger root up to the end of the range.
        QTest::newRow("negative after the last root") << Polynomial{-2, 0, 6, 4, -4} << 1.5 << 2.5;
        QTest::newRow("design quartic") << Polynomial{1, 2, 6, 10, -7} << 0.0 << 1.0;
        QTest::newRow("steep cubic, sign change only") << Polynomial{1000, 0, 0, -3500} << 1.0 << 2.0;
    }
    void lastHitIsARoot()
    {
        QFETCH(Polynomial, polynomial);
        QFETCH(double, lo);
        QFETCH(double, hi);
        const auto hit = rootScan(polynomial, ScanRange{-3, 6, 0.0001});
        QVERIFY(hit);
        const double root = bisect(polynomial, lo, hi);
        QVERIFY2(std::abs(*hit - root) <= 0.0001, qPrintable(QStringLiteral("%1 vs %2").arg(*hit).arg(root)));
    }

    // Between two steps that change sign the nearer one is taken.
    void signChangeTakesTheSmallerValue()
    {
        const auto hit = rootScan(Polynomial{1000, -1000.5}, ScanRange{0, 2, 0.1});
        QVERIFY(hit);
        QVERIFY(std::abs(*hit - 1.0) < 1e-9);
        const auto later = rootScan(Polynomial{1000, -1099.5}, ScanRange{0, 2, 0.1});
        QVERIFY(later);
        QVERIFY(std::abs(*later - 1.1) < 1e-9);
    }

    void downwardScanFindsTheLowestRoot()
    {
        const auto hit = rootScan(Polynomial{1, 2, 6, 10, -7}, ScanRange{6, -3, -0.0001});
        QVERIFY(hit);
        QVERIFY(std::abs(*hit - bisect(Polynomial{1, 2, 6, 10, -7}, -3, -2)) <= 0.0001);
    }

    void noRootFoundChangesNothing()
    {
        WorkedText box;
        box.setText(QStringLiteral("before\r\n"));
        QVERIFY(!runQuarticStage(box, Quartic{1, 0, 0, 0, 1}, kDesignRange));
        QVERIFY(!runCubicStage(box, Polynomial{1, 0, 0, -1000}, kDesignRange));
        MESHORA_COMPARE_TEXT(box.text(), QStringLiteral("before\r\n"
                                                        "--> No Root Was Found Between X = -3 And X = 6 \r\n\r\n"
                                                        "--> No Root Was Found Between X = -3 And X = 6 \r\n\r\n"));
    }

    void stageStops_data()
    {
        addScanStopRows();
    }
    void stageStops()
    {
        QFETCH(QString, start);
        QFETCH(QString, last);
        QFETCH(QString, step);
        QFETCH(QString, line);
        const RangeTexts range{start, last, step};
        WorkedText quartic;
        QVERIFY(!runQuarticStage(quartic, kDesignQuartic, range));
        MESHORA_COMPARE_TEXT(quartic.text(), line + QStringLiteral("\r\n\r\n"));
        WorkedText cubic;
        QVERIFY(!runCubicStage(cubic, Polynomial{1, 2.5, 7.3, 13.7}, range));
        MESHORA_COMPARE_TEXT(cubic.text(), line + QStringLiteral("\r\n\r\n"));
    }

    void startIsReadLeniently()
    {
        const ScanRange range = readScanRange(RangeTexts{QStringLiteral("abc"), QStringLiteral("1,234.5"),
                                                         QStringLiteral(" 0.5 ")});
        QCOMPARE(range.start, 0.0);
        QCOMPARE(range.last, 1234.5);
        QCOMPARE(range.step, 0.5);
    }

    void quadraticFormula_data()
    {
        QTest::addColumn<Polynomial>("quadratic");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::newRow("distinct roots, 4ac > 0: roots then the imaginary line")
            << Polynomial{1, -5, 6} << "distinct-roots" << 3.0 << 2.0;
        QTest::newRow("root above a thousand read back through its separator")
            << Polynomial{1, 3000, 2} << "thousands" << 0.0 << -3000.0;
        QTest::newRow("discriminant 0") << Polynomial{1, 2, 1} << "disc-zero" << -1.0 << -1.0;
        QTest::newRow("discriminant below 0: the imaginary line twice")
            << Polynomial{1, 1, 1} << "imaginary" << 0.0 << 0.0;
        QTest::newRow("4ac below 0: the roots twice") << Polynomial{1, 1, -6} << "negative-4ac" << 2.0 << -3.0;
    }
    void quadraticFormula()
    {
        QFETCH(Polynomial, quadratic);
        QFETCH(QString, golden);
        QFETCH(double, x1);
        QFETCH(double, x2);
        WorkedText box;
        const auto roots = runQuadraticStage(box, quadratic);
        QVERIFY(roots);
        MESHORA_COMPARE_TEXT(box.text(), test::golden(QStringLiteral("trig/quadratic-%1.txt").arg(golden)));
        QCOMPARE(*roots, (std::array<double, 2>{x1, x2}));
    }

    void quadraticWithoutItsSquareTermStops()
    {
        WorkedText box;
        box.setText(QStringLiteral("before\r\n"));
        QVERIFY(!runQuadraticStage(box, Polynomial{0, 2, -4}));
        MESHORA_COMPARE_TEXT(box.text(),
                             QStringLiteral("before\r\n--> 0X^2 + 2X + -4\r\n\r\n"
                                            "--> Stopped: a = 0, So This Is No Quadratic And The Formula Cannot "
                                            "Divide By 2a = 0. \r\n\r\n"));
    }
};

QTEST_MAIN(RootStagesTest)
#include "test_rootstages.moc"
