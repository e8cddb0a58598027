#include "scanstops.h"
#include "support/textsupport.h"
#include "trig/rootstages.h"
#include "worked/numbertext.h"

#include <QTest>

#include <cmath>
#include <limits>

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

// Two roots alike when they differ by at most a few units of the last place.
bool sameRoot(double found, double expected)
{
    return std::abs(found - expected) <= 4 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::abs(expected));
}

QString slotsText(const std::array<double, 2>& roots)
{
    return holdsRoot(roots[0]) || holdsRoot(roots[1])
               ? QStringLiteral("%1 %2").arg(roots[0], 0, 'g', 17).arg(roots[1], 0, 'g', 17)
               : QStringLiteral("none");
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
        QCOMPARE(numberText(quartic->root), QStringLiteral("0.510353884331834"));
        QVERIFY(sameRoot(quartic->root, bisect(Polynomial{1, 2, 6, 10, -7}, 0, 1)));

        box.clear();
        const auto cubic = runCubicStage(box, quartic->cubic, kDesignRange);
        QVERIFY(cubic);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/cubic-stage-design.txt"));
        QCOMPARE(cubic->answerText, QStringLiteral("-2.12338494056177"));
        // The root goes on whole, not as the answer box's fifteen digits.
        QVERIFY(sameRoot(cubic->root, bisect(Polynomial{1, 2, 6, 10, -7}, -3, -2)));
        QVERIFY(cubic->root != strictNumber(cubic->answerText));

        box.clear();
        const auto roots = runQuadraticStage(box, cubic->quadratic);
        QVERIFY(roots);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/quadratic-stage-design.txt"));
        QCOMPARE(slotsText(*roots), QStringLiteral("none"));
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
        QVERIFY(box.text().contains(QStringLiteral("--> Divide the first equation by X  + 2.12338494056177\r\n--> The")));

        box.clear();
        const auto cubic = runCubicStage(box, quartic->cubic, kDesignRange);
        QVERIFY(cubic);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/cubic-stage-after-negative-root.txt"));
        QVERIFY(sameRoot(cubic->root, bisect(Polynomial{1, 2, 6, 10, -7}, 0, 1)));
        QVERIFY(std::abs(cubic->quadratic.coefficients[1] - 0.3870) < 5e-4);
        QVERIFY(std::abs(cubic->quadratic.coefficients[2] - 6.4595) < 5e-4);
    }

    // The last root of the range, refined to the last digit wherever the steps fall.
    void lastRootIsRefined_data()
    {
        QTest::addColumn<Polynomial>("polynomial");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        // a, b, c, d = 1, 1, -3, 1: negative beyond its larger root up to the end of the range.
        QTest::newRow("negative after the last root") << Polynomial{-2, 0, 6, 4, -4} << 1.5 << 2.5;
        QTest::newRow("design quartic") << Polynomial{1, 2, 6, 10, -7} << 0.0 << 1.0;
        QTest::newRow("steep cubic, sign change only") << Polynomial{1000, 0, 0, -3500} << 1.0 << 2.0;
        QTest::newRow("straight line between two steps") << Polynomial{1000, -1000.5} << 1.0 << 1.001;
    }
    void lastRootIsRefined()
    {
        QFETCH(Polynomial, polynomial);
        QFETCH(double, lo);
        QFETCH(double, hi);
        const double root = bisect(polynomial, lo, hi);
        for (const double step : {0.1, 0.0001, 0.00001}) {
            const auto hit = rootScan(polynomial, ScanRange{-3, 6, step});
            QVERIFY(hit);
            QVERIFY2(sameRoot(*hit, root), qPrintable(QStringLiteral("step %1: %2 vs %3")
                                                          .arg(step)
                                                          .arg(*hit, 0, 'g', 17)
                                                          .arg(root, 0, 'g', 17)));
        }
    }

    // Multiplying every coefficient by a number moves no root: the scan judges f against the
    // size of its terms, not against a fixed 0.001.
    void scaleOfTheCoefficientsMovesNoRoot_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("x 1") << 1.0;
        QTest::newRow("x 1000") << 1000.0;
        QTest::newRow("x 1/1000") << 0.001;
        QTest::newRow("x 1/100") << 0.01;
        QTest::newRow("x 1E-300") << 1e-300;
        QTest::newRow("x 1E+300") << 1e300;
    }
    void scaleOfTheCoefficientsMovesNoRoot()
    {
        QFETCH(double, factor);
        Polynomial scaled;
        for (const double c : Polynomial{1, 2, 6, 10, -7})
            scaled.push_back(c * factor);
        const auto up = rootScan(scaled, ScanRange{-3, 6, 0.0001});
        const auto down = rootScan(scaled, ScanRange{6, -3, -0.0001});
        QVERIFY(up && down);
        QVERIFY2(sameRoot(*up, bisect(Polynomial{1, 2, 6, 10, -7}, 0, 1)), qPrintable(QString::number(*up, 'g', 17)));
        QVERIFY2(sameRoot(*down, bisect(Polynomial{1, 2, 6, 10, -7}, -3, -2)), qPrintable(QString::number(*down, 'g', 17)));
    }

    // Roots between two steps with no change of sign at the steps: a double root touches zero,
    // two close roots dip below it, a pair of complex roots only comes near.
    void dipsOfF_data()
    {
        QTest::addColumn<Polynomial>("polynomial");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("root"); // NaN: none
        QTest::addColumn<double>("within");
        // (X - 1.5)^2 (X^2 + 1)
        QTest::newRow("double root") << Polynomial{1, -3, 3.25, -3, 2.25} << 0.0001 << 1.5 << 1e-7;
        QTest::newRow("double root, coarse step") << Polynomial{1, -3, 3.25, -3, 2.25} << 0.07 << 1.5 << 1e-7;
        // (X - 1.2)(X - 1.2001)(X^2 + 1): both roots between two steps of 0.01; the later one wins
        // (to what the rounded coefficients of so close a pair allow).
        QTest::newRow("two roots between two steps")
            << Polynomial{1, -2.4001, 2.44012, -2.4001, 1.44012} << 0.01 << 1.2001 << 1e-10;
        // (X - 1.5)^2 + 1E-6 times (X^2 + 1): no real root.
        QTest::newRow("complex pair near the axis") << Polynomial{1, -3, 3.250001, -3, 2.250001} << 0.0001
                                                    << std::nan("") << 0.0;
        // (X - 1.5)^2 + e (X^2 + 1): its lowest |F| is 3.25 e at 1.5, where the terms' size is
        // 29.25; it touches zero when that is at most 1E-12 of it, e at most 9E-12.
        QTest::newRow("a dip to half the touching limit touches zero")
            << Polynomial{1, -3, 3.25 + 4.5e-12, -3, 2.25 + 4.5e-12} << 0.0001 << 1.5 << 1e-7;
        QTest::newRow("a dip to twice the touching limit does not")
            << Polynomial{1, -3, 3.25 + 1.8e-11, -3, 2.25 + 1.8e-11} << 0.0001 << std::nan("") << 0.0;
    }
    void dipsOfF()
    {
        QFETCH(Polynomial, polynomial);
        QFETCH(double, step);
        QFETCH(double, root);
        QFETCH(double, within);
        const auto hit = rootScan(polynomial, ScanRange{-3, 6, step});
        if (std::isnan(root)) {
            QVERIFY2(!hit, qPrintable(QString::number(hit.value_or(0), 'g', 17)));
            return;
        }
        QVERIFY(hit);
        QVERIFY2(std::abs(*hit - root) <= within, qPrintable(QString::number(*hit, 'g', 17)));
    }

    // The first root a downward scan meets is the lowest of the range.
    void downwardScanFindsTheLowestRoot()
    {
        const auto hit = rootScan(Polynomial{1, 2, 6, 10, -7}, ScanRange{6, -3, -0.0001});
        QVERIFY(hit);
        QVERIFY(sameRoot(*hit, bisect(Polynomial{1, 2, 6, 10, -7}, -3, -2)));
    }

    // 3 sin A + 7 cos A = 0: the quartic is (X^2 - 1)(7X^2 - 6X - 7); the stages leave X = 1 and
    // X = -1 out, and the quadratic stage says where they came from.
    void rootsBroughtInByTheSubstitutionAreLeftOut()
    {
        const Quartic quartic = quarticOf(TrigEquation{0, 3, 7, 0});
        WorkedText box;
        const auto first = runQuarticStage(box, quartic, kDesignRange);
        QVERIFY(first);
        QVERIFY(sameRoot(first->root, (3 + std::sqrt(58.0)) / 7));
        const auto second = runCubicStage(box, first->cubic, kDesignRange);
        QVERIFY(second);
        QVERIFY(std::abs(second->root - (3 - std::sqrt(58.0)) / 7) < 1e-15);
        box.clear();
        const auto last = runQuadraticStage(box, second->quadratic);
        QVERIFY(last);
        QCOMPARE(slotsText(*last), QStringLiteral("none"));
        QVERIFY(box.text().endsWith(QStringLiteral(
            "--> These Roots X = 1 And X = -1 Came In By Multiplying By (1-X^2) (a = 0), Not From The Equation, "
            "So They Give No Angle.\r\n\r\n")));
    }

    void noRootFoundChangesNothing()
    {
        WorkedText box;
        box.setText(QStringLiteral("before\r\n"));
        const auto quartic = runQuarticStage(box, Quartic{1, 0, 0, 0, 1}, kDesignRange);
        QVERIFY(!quartic && quartic.noRootInRange);
        const auto cubic = runCubicStage(box, Polynomial{1, 0, 0, -1000}, kDesignRange);
        QVERIFY(!cubic && cubic.noRootInRange);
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
        // Only a scan that went through its range tells that the range holds no root.
        const bool noRoot = line.startsWith(QStringLiteral("--> No Root Was Found"));
        WorkedText quartic;
        const auto quarticOutcome = runQuarticStage(quartic, kDesignQuartic, range);
        QVERIFY(!quarticOutcome);
        QCOMPARE(quarticOutcome.noRootInRange, noRoot);
        MESHORA_COMPARE_TEXT(quartic.text(), line + QStringLiteral("\r\n\r\n"));
        WorkedText cubic;
        const auto cubicOutcome = runCubicStage(cubic, Polynomial{1, 2.5, 7.3, 13.7}, range);
        QVERIFY(!cubicOutcome);
        QCOMPARE(cubicOutcome.noRootInRange, noRoot);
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
            << Polynomial{1, 3000, 2} << "thousands" << -0.00066666681481488072 << -2999.9993333331849;
        QTest::newRow("discriminant 0") << Polynomial{1, 2, 1} << "disc-zero" << -1.0 << -1.0;
        QTest::newRow("discriminant below 0: the imaginary line twice")
            << Polynomial{1, 1, 1} << "imaginary" << std::nan("") << std::nan("");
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
        QCOMPARE(slotsText(*roots), slotsText({x1, x2}));
    }

    // The roots come from the whole square root and lose no digits to cancellation; a pair
    // that is complex stays complex whatever the size of the coefficients.
    void quadraticRootsAreExact_data()
    {
        QTest::addColumn<Polynomial>("quadratic");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        // (X - 1E-8)(X - 1E+8): b^2 dwarfs 4ac.
        QTest::newRow("roots far apart") << Polynomial{1, -(1e8 + 1e-8), 1} << 1e8 << 1e-8;
        QTest::newRow("root near a hundredth") << Polynomial{1, -2.0, 0.9999} << 1.01 << 0.99;
        QTest::newRow("complex pair of tiny coefficients") << Polynomial{1e-300, 1e-300, 1e-300} << std::nan("")
                                                           << std::nan("");
        QTest::newRow("real pair of tiny coefficients") << Polynomial{1e-300, -5e-300, 6e-300} << 3.0 << 2.0;
    }
    void quadraticRootsAreExact()
    {
        QFETCH(Polynomial, quadratic);
        QFETCH(double, x1);
        QFETCH(double, x2);
        WorkedText box;
        const auto roots = runQuadraticStage(box, quadratic);
        QVERIFY(roots);
        if (std::isnan(x1)) {
            QCOMPARE(slotsText(*roots), QStringLiteral("none"));
            return;
        }
        QVERIFY2(std::abs((*roots)[0] - x1) <= 1e-14 * std::abs(x1), qPrintable(slotsText(*roots)));
        QVERIFY2(std::abs((*roots)[1] - x2) <= 1e-14 * std::abs(x2), qPrintable(slotsText(*roots)));
    }

    // What the cubic stage leaves when there is no X^4 term (c = -d) is linear: its root is solved;
    // nothing at all is left when b is 0 too.
    void quadraticWithoutItsSquareTerm_data()
    {
        QTest::addColumn<Polynomial>("quadratic");
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("root"); // NaN: stopped
        // Named by their powers of X: the letters a, b and c are the equation's on this screen.
        QTest::newRow("linear") << Polynomial{0, 2, -4}
                                << "--> The X^2 Term Is 0, So What Remains Is Linear: 2X + -4 = 0, X = 2" << 2.0;
        QTest::newRow("nothing left") << Polynomial{0, 0, 5}
                                      << "--> Stopped: The X^2 And X Terms Of The Quadratic Are Both 0, So No Root Is "
                                         "Left To Find. "
                                      << std::nan("");
    }
    void quadraticWithoutItsSquareTerm()
    {
        QFETCH(Polynomial, quadratic);
        QFETCH(QString, line);
        QFETCH(double, root);
        WorkedText box;
        box.setText(QStringLiteral("before\r\n"));
        const auto roots = runQuadraticStage(box, quadratic);
        MESHORA_COMPARE_TEXT(box.text(), QStringLiteral("before\r\n--> ") + numberText(quadratic[0])
                                             + QStringLiteral("X^2 + ") + numberText(quadratic[1])
                                             + QStringLiteral("X + ") + numberText(quadratic[2])
                                             + QStringLiteral("\r\n\r\n") + line + QStringLiteral("\r\n\r\n"));
        QCOMPARE(bool(roots), !std::isnan(root));
        if (roots)
            QCOMPARE(slotsText(*roots), slotsText({root, kNoRoot}));
    }
};

QTEST_GUILESS_MAIN(RootStagesTest)
#include "test_rootstages.moc"
