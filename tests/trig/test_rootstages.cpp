#include "polynomials.h"
#include "scanstops.h"
#include "support/textsupport.h"
#include "trig/rootstages.h"
#include "worked/numbertext.h"

#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

using test::Coefficients;
using test::tenTo;
using test::times;

const RangeTexts kDesignRange{QStringLiteral("-3.00"), QStringLiteral("6.00"), QStringLiteral("0.0001")};
const Quartic kDesignQuartic{1, 2, 6, 10, -7};

Coefficients scaled(const Coefficients& p, const mpq_class& factor)
{
    Coefficients result;
    for (const mpq_class& c : p)
        result.push_back(c * factor);
    return result;
}

mpq_class decimal(const char* text) { return strictExact(QString::fromLatin1(text)); }

QString text(const RealRoot& root) { return CertifiedReal(root).text(); }

QString slotsText(const std::array<std::optional<RealRoot>, 2>& roots)
{
    if (!roots[0] && !roots[1])
        return QStringLiteral("none");
    return (roots[0] ? text(*roots[0]) : QStringLiteral("none")) + u' ' + (roots[1] ? text(*roots[1]) : QStringLiteral("none"));
}

} // namespace

Q_DECLARE_METATYPE(Coefficients)
Q_DECLARE_METATYPE(meshora::TrigEquation)

class RootStagesTest : public QObject {
    Q_OBJECT

private slots:
    void designStagesAreWorkedLineByLine()
    {
        WorkedText box;
        const auto quartic = runQuarticStage(box, stageInputOf(kDesignQuartic), kDesignRange);
        QVERIFY(quartic);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/quartic-stage-design.txt"));
        // 0.51035388433183438946...: correctly rounded to 15 digits.
        QCOMPARE(text(quartic->root), QStringLiteral("0.510353884331834"));

        box.setText(QString());
        const auto cubic = runCubicStage(box, quartic->next, kDesignRange);
        QVERIFY(cubic);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/cubic-stage-design.txt"));
        // -2.12338494056176623...
        QCOMPARE(text(cubic->root), QStringLiteral("-2.12338494056177"));

        box.setText(QString());
        const auto roots = runQuadraticStage(box, cubic->next);
        QVERIFY(roots);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/quadratic-stage-design.txt"));
        QCOMPARE(slotsText(*roots), QStringLiteral("none"));
    }

    // A negative root is divided out as X - r: the remaining roots are the same whichever root
    // the quartic stage finds first.
    void negativeRootIsDividedOutWithItsSign()
    {
        WorkedText box;
        const auto quartic = runQuarticStage(box, stageInputOf(kDesignQuartic),
                                             RangeTexts{QStringLiteral("-3.00"), QStringLiteral("0"), QStringLiteral("0.0001")});
        QVERIFY(quartic);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/quartic-stage-negative-root.txt"));
        QVERIFY(box.text().contains(QStringLiteral("--> Divide the first equation by X  + 2.12338494056177\r\n--> The")));

        box.setText(QString());
        const auto cubic = runCubicStage(box, quartic->next, kDesignRange);
        QVERIFY(cubic);
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/cubic-stage-after-negative-root.txt"));
        QCOMPARE(text(cubic->root), QStringLiteral("0.510353884331834"));
    }

    // The root the scan meets last in its range: wherever it lies between two steps, at a double
    // root where F only touches 0, at START or LAST themselves, and whatever the coefficients'
    // size or the step.
    void rootTheScanMeetsLast_data()
    {
        QTest::addColumn<Coefficients>("polynomial");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("root"); // empty: none in the range
        const Coefficients design{1, 2, 6, 10, -7};
        const auto row = [](const char* name, const Coefficients& p, const char* start, const char* last, const char* step,
                            const char* root) {
            QTest::newRow(name) << p << QString::fromLatin1(start) << QString::fromLatin1(last) << QString::fromLatin1(step)
                                << QString::fromLatin1(root);
        };
        row("design quartic, upwards", design, "-3", "6", "0.0001", "0.510353884331834");
        row("design quartic, coarse step", design, "-3", "6", "0.7", "0.510353884331834");
        row("design quartic, downwards", design, "6", "-3", "-0.0001", "-2.12338494056177");
        row("design quartic times 1E+300", scaled(design, tenTo(300)), "-3", "6", "0.0001", "0.510353884331834");
        row("design quartic times 1E-300", scaled(design, tenTo(-300)), "-3", "6", "0.0001", "0.510353884331834");
        row("design quartic times 1E-4000", scaled(design, tenTo(-4000)), "6", "-3", "-0.0001", "-2.12338494056177");
        // (X - 1.5)^2 (X^2 + 1): F touches 0 at 1.5 without changing sign.
        const Coefficients touching = times(times({1, decimal("-1.5")}, {1, decimal("-1.5")}), {1, 0, 1});
        row("double root", touching, "-3", "6", "0.0001", "1.5");
        row("double root, a step of 0.07 passing it", touching, "-3", "6", "0.07", "1.5");
        // (X - 1.2)(X - 1.2001)(X^2 + 1): both between two steps of 0.01.
        const Coefficients close = times(times({1, decimal("-1.2")}, {1, decimal("-1.2001")}), {1, 0, 1});
        row("two roots between two steps, upwards", close, "-3", "6", "0.01", "1.2001");
        row("two roots between two steps, downwards", close, "6", "-3", "-0.01", "1.2");
        row("a root at LAST itself", close, "-3", "1.2", "0.01", "1.2");
        row("a root at START itself", close, "1.2001", "6", "0.01", "1.2001");
        row("a root just beyond LAST", close, "-3", "1.19999999999999999", "0.01", "");
        // (X - 1.5)^2 + 1E-6 (X^2 + 1) comes within 3.25E-6 of 0: no real root.
        const Coefficients nearAxis{1, -3, decimal("3.250001"), -3, decimal("2.250001")};
        row("complex pair near the axis", nearAxis, "-3", "6", "0.0001", "");
        // (X - 2)^3 (14X + 13).
        row("triple root", {14, -71, 90, 44, -104}, "-3", "6", "0.0001", "2");
        // Exactly 10,000,000 steps, the most a scan takes.
        row("ten million steps exactly", design, "-499", "499", "0.0000998", "0.510353884331834");
        row("ten million steps exactly, downwards", design, "1", "0", "-0.0000001", "0.510353884331834");
        // A step wider than the whole range of doubles' sums: the range is looked through exactly.
        row("a range wider than a double's sums", design, "-1E+308", "1E+308", "1E+303", "0.510353884331834");
    }
    void rootTheScanMeetsLast()
    {
        QFETCH(Coefficients, polynomial);
        QFETCH(QString, start);
        QFETCH(QString, last);
        QFETCH(QString, step);
        QFETCH(QString, root);
        WorkedText box;
        const StageInput input = stageInputOf(polynomial);
        const auto found = runCubicStage(box, input, RangeTexts{start, last, step});
        if (root.isEmpty()) {
            QVERIFY2(!found && found.noRootInRange, qPrintable(box.text()));
            return;
        }
        QVERIFY2(found, qPrintable(box.text()));
        QCOMPARE(text(found->root), root);
        QCOMPARE(found->next.left.size() + 1, input.left.size());
    }

    // A root the stages are meant to find is found as often as it is a root: a double root by
    // F11 and again by F9, so F12 gets the rest.
    void doubleRootIsFoundTwice()
    {
        // -74X^4 - 176X^3 + 162X^2 + 392X - 88 = -2 (X + 2)^2 (37X^2 - 60X + 11).
        const Quartic quartic{-74, -176, 162, 392, -88};
        const RangeTexts belowZero{QStringLiteral("-3"), QStringLiteral("0"), QStringLiteral("0.0001")};
        WorkedText box;
        const auto first = runQuarticStage(box, stageInputOf(quartic), belowZero);
        QVERIFY(first);
        QCOMPARE(text(first->root), QStringLiteral("-2"));
        const auto second = runCubicStage(box, first->next, belowZero);
        QVERIFY(second);
        QCOMPARE(text(second->root), QStringLiteral("-2"));
        // F9 divides the cubic, the second equation.
        QVERIFY(box.text().contains(QStringLiteral("--> Divide the second equation by X + 2\r\n")));
        box.setText(QString());
        const auto last = runQuadraticStage(box, second->next);
        QVERIFY(last);
        // 37X^2 - 60X + 11 times -2: (30 + sqrt(493)) / 37 and (30 - sqrt(493)) / 37.
        // a is below 0: (-b + Sqrt(disc)) / 2a is the smaller root.
        QCOMPARE(slotsText(*last), QStringLiteral("0.21071342402231 1.41090819759931"));
        QVERIFY(box.text().startsWith(QStringLiteral("--> -74X^2 + 120X + -22\r\n")));
    }

    // 3 sin A + 7 cos A = 0: the quartic is (X^2 - 1)(7X^2 - 6X - 7); the stages leave X = 1 and
    // X = -1 out, and the quadratic stage says where they came from.
    void rootsBroughtInByTheSubstitutionAreLeftOut()
    {
        const Quartic quartic = quarticOf(TrigEquation{0, 3, 7, 0});
        WorkedText box;
        const auto first = runQuarticStage(box, stageInputOf(quartic), kDesignRange);
        QVERIFY(first);
        QCOMPARE(text(first->root), numberText((3 + std::sqrt(58.0)) / 7));
        const auto second = runCubicStage(box, first->next, kDesignRange);
        QVERIFY(second);
        QCOMPARE(text(second->root), numberText((3 - std::sqrt(58.0)) / 7));
        box.setText(QString());
        const auto last = runQuadraticStage(box, second->next);
        QVERIFY(last);
        QCOMPARE(slotsText(*last), QStringLiteral("none"));
        QVERIFY(box.text().startsWith(QStringLiteral("--> 7X^2 + 0X + -7\r\n")));
        QVERIFY(box.text().endsWith(QStringLiteral(
            "--> These Roots X = 1 And X = -1 Came In By Multiplying By (1-X^2) (a = 0), Not From The Equation, "
            "So They Give No Angle.\r\n\r\n")));
    }

    // With no tan term, X = 1 or X = -1 stays a root where the equation holds at a right angle:
    // 2 sin A + 3 cos A = 2 holds at 90 degrees.
    void rightAngleWithoutATanTermIsFound()
    {
        const Quartic quartic = quarticOf(TrigEquation{0, 2, 3, 2});
        WorkedText box;
        const auto first = runQuarticStage(box, stageInputOf(quartic), kDesignRange);
        QVERIFY(first);
        QCOMPARE(text(first->root), QStringLiteral("1"));
        // cos A = 0 alone: 90 and -90 degrees both.
        const StageInput both = stageInputOf(quarticOf(TrigEquation{0, 0, 3, 0}));
        const auto upper = runQuarticStage(box, both, kDesignRange);
        QVERIFY(upper);
        QCOMPARE(text(upper->root), QStringLiteral("1"));
        const auto lower = runCubicStage(box, upper->next, kDesignRange);
        QVERIFY(lower);
        QCOMPARE(text(lower->root), QStringLiteral("-1"));
    }

    // Where the only roots of F(X) in the range are X = 1 and X = -1 that a = 0 brought in, the
    // scan says so; where F(X) has none there, that no root was found. F11 on the quartic, F9 on
    // the cubic left after F11 divided out the equation's own root.
    void scanThatSetsAsideTheRootsAZeroBroughtInSaysSo_data()
    {
        QTest::addColumn<TrigEquation>("equation");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("cubic"); // F9 after F11 found the equation's root
        QTest::addColumn<QString>("line");
        const QString broughtIn = QStringLiteral(
            ", Which Came In By Multiplying By (1-X^2) (a = 0), Not From The Equation, So No Root Of The Equation Was "
            "Found.");
        // 5 sin A + 7 cos A = 9: (X^2 - 1)(16X^2 - 10X + 2), a complex pair besides.
        const TrigEquation noOther{0, 5, 7, 9};
        QTest::newRow("F11, both in the range") << noOther << "-1000" << "1000" << false
                                                << "--> Between X = -1000 And X = 1000, F(X) Has Only The Roots X = 1 And "
                                                   "X = -1" + broughtIn;
        QTest::newRow("F11, X = 1 alone in the range") << noOther << "0" << "6" << false
                                                       << "--> Between X = 0 And X = 6, F(X) Has Only The Root X = 1"
                                                              + broughtIn;
        QTest::newRow("F11, neither in the range") << noOther << "-0.5" << "0.5" << false
                                                   << "--> No Root Was Found Between X = -0.5 And X = 0.5 ";
        // 8 sin A + 7 cos A = -7: -2 (X^2 - 1)(8X + 7), no X^4 term; F11 finds -7/8.
        QTest::newRow("F9, both in the range") << TrigEquation{0, 8, 7, -7} << "-3" << "6" << true
                                               << "--> Between X = -3 And X = 6, F(X) Has Only The Roots X = 1 And X = -1"
                                                      + broughtIn;
    }
    void scanThatSetsAsideTheRootsAZeroBroughtInSaysSo()
    {
        QFETCH(TrigEquation, equation);
        QFETCH(QString, start);
        QFETCH(QString, last);
        QFETCH(bool, cubic);
        QFETCH(QString, line);
        const RangeTexts range{start, last, QStringLiteral("0.001")};
        WorkedText box;
        StageInput input = stageInputOf(quarticOf(equation));
        if (cubic) {
            const auto first = runQuarticStage(box, input, range);
            QVERIFY(first);
            QCOMPARE(text(first->root), QStringLiteral("-0.875"));
            input = first->next;
        }
        box.setText(QString());
        const auto found = cubic ? runCubicStage(box, input, range) : runQuarticStage(box, input, range);
        QVERIFY(!found && found.noRootInRange);
        MESHORA_COMPARE_TEXT(box.text(), line + QStringLiteral("\r\n\r\n"));
    }

    void noRootFoundChangesNothing()
    {
        WorkedText box;
        box.setText(QStringLiteral("before\r\n"));
        const auto quartic = runQuarticStage(box, stageInputOf(Quartic{1, 0, 0, 0, 1}), kDesignRange);
        QVERIFY(!quartic && quartic.noRootInRange);
        const auto cubic = runCubicStage(box, stageInputOf(Coefficients{1, 0, 0, -1000}), kDesignRange);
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
        const auto quarticOutcome = runQuarticStage(quartic, stageInputOf(kDesignQuartic), range);
        QVERIFY(!quarticOutcome);
        QCOMPARE(quarticOutcome.noRootInRange, noRoot);
        MESHORA_COMPARE_TEXT(quartic.text(), line + QStringLiteral("\r\n\r\n"));
        WorkedText cubic;
        const auto cubicOutcome =
            runCubicStage(cubic, stageInputOf(Coefficients{1, decimal("2.5"), decimal("7.3"), decimal("13.7")}), range);
        QVERIFY(!cubicOutcome);
        QCOMPARE(cubicOutcome.noRootInRange, noRoot);
        MESHORA_COMPARE_TEXT(cubic.text(), line + QStringLiteral("\r\n\r\n"));
    }

    void rangeIsReadAsTyped()
    {
        const ScanRange range = readScanRange(RangeTexts{QStringLiteral("abc"), QStringLiteral("1,234.5"),
                                                         QStringLiteral(" 0.1 ")});
        QCOMPARE(range.start, mpq_class(0));
        QCOMPARE(range.last, mpq_class(2469, 2));
        QCOMPARE(range.step, mpq_class(1, 10));
    }

    void quadraticFormula_data()
    {
        QTest::addColumn<Coefficients>("quadratic");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("roots");
        QTest::newRow("distinct roots, 4ac > 0: the roots once, nothing imaginary") << Coefficients{1, -5, 6}
                                                                                    << "distinct-roots" << "3 2";
        QTest::newRow("root above a thousand read back through its separator")
            << Coefficients{1, 3000, 2} << "thousands" << "-0.000666666814814881 -2999.99933333319";
        QTest::newRow("discriminant 0") << Coefficients{1, 2, 1} << "disc-zero" << "-1 -1";
        QTest::newRow("discriminant below 0: the imaginary line twice") << Coefficients{1, 1, 1} << "imaginary" << "none";
        QTest::newRow("4ac below 0: the roots twice") << Coefficients{1, 1, -6} << "negative-4ac" << "2 -3";
    }
    void quadraticFormula()
    {
        QFETCH(Coefficients, quadratic);
        QFETCH(QString, golden);
        QFETCH(QString, roots);
        WorkedText box;
        const auto found = runQuadraticStage(box, stageInputOf(quadratic));
        QVERIFY(found);
        MESHORA_COMPARE_TEXT(box.text(), test::golden(QStringLiteral("trig/quadratic-%1.txt").arg(golden)));
        QCOMPARE(slotsText(*found), roots);
    }

    // Real or complex, and a double root, as the roots are, however small or large the
    // coefficients or close the roots: never by a rounded discriminant's sign.
    void quadraticRootsAreExact_data()
    {
        QTest::addColumn<Coefficients>("quadratic");
        QTest::addColumn<QString>("roots");
        QTest::addColumn<QString>("disc"); // the discriminant's lines' text
        // (X - 1E-8)(X - 1E+8): b^2 dwarfs 4ac.
        QTest::newRow("roots far apart") << Coefficients{1, -(tenTo(8) + tenTo(-8)), 1} << "100000000 1E-08" << "1E+16";
        QTest::newRow("root near a hundredth") << Coefficients{1, -2, decimal("0.9999")} << "1.01 0.99" << "0.0004";
        QTest::newRow("complex pair of tiny coefficients") << Coefficients{tenTo(-300), tenTo(-300), tenTo(-300)} << "none"
                                                           << "-3E-600";
        QTest::newRow("real pair of tiny coefficients") << scaled({1, -5, 6}, tenTo(-300)) << "3 2" << "1E-600";
        // (X - 0.1)^2 + 1E-40: a complex pair whose discriminant rounds to 0 in a double.
        QTest::newRow("complex pair by 4E-40") << Coefficients{1, decimal("-0.2"), decimal("0.01") + tenTo(-40)} << "none"
                                               << "-4E-40";
        QTest::newRow("double root of a third") << Coefficients{9, -6, 1} << "0.333333333333333 0.333333333333333" << "0";
        // b^2 - 4ac exactly halfway between two 15-digit texts: the even digit, as every exact
        // number is written (1234567890123445 and 1234567890123455).
        QTest::newRow("discriminant halfway, down to the even digit")
            << Coefficients{1, 1, mpq_class(-308641972530861)} << "17568208.6441006 -17568209.6441006"
            << "1.23456789012344E+15";
        QTest::newRow("discriminant halfway, up to the even digit")
            << Coefficients{1, 1, mpq_class(-617283945061727, 2)} << "17568208.6441007 -17568209.6441007"
            << "1.23456789012346E+15";
    }
    void quadraticRootsAreExact()
    {
        QFETCH(Coefficients, quadratic);
        QFETCH(QString, roots);
        QFETCH(QString, disc);
        WorkedText box;
        const auto found = runQuadraticStage(box, stageInputOf(quadratic));
        QVERIFY(found);
        QCOMPARE(slotsText(*found), roots);
        QVERIFY2(box.text().contains(QStringLiteral(" + Sqrt(") + disc + QStringLiteral(") ) / ")), qPrintable(box.text()));
    }

    // What the cubic stage leaves when there is no X^4 term (c = -d) is linear: its root is solved;
    // nothing at all is left when b is 0 too.
    void quadraticWithoutItsSquareTerm_data()
    {
        QTest::addColumn<Coefficients>("quadratic");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("root"); // empty: stopped
        // Named by their powers of X: the letters a, b and c are the equation's on this screen.
        QTest::newRow("linear") << Coefficients{0, 2, -4} << "--> The X^2 Term Is 0, So What Remains Is Linear: 2X + -4 = 0, X = 2"
                                << "2";
        QTest::newRow("nothing left") << Coefficients{0, 0, 5}
                                      << "--> Stopped: The X^2 And X Terms Of The Quadratic Are Both 0, So No Root Is "
                                         "Left To Find. "
                                      << "";
    }
    void quadraticWithoutItsSquareTerm()
    {
        QFETCH(Coefficients, quadratic);
        QFETCH(QString, line);
        QFETCH(QString, root);
        WorkedText box;
        box.setText(QStringLiteral("before\r\n"));
        const auto roots = runQuadraticStage(box, stageInputOf(quadratic));
        MESHORA_COMPARE_TEXT(box.text(), QStringLiteral("before\r\n--> ") + numberText(quadratic[0]) + QStringLiteral("X^2 + ")
                                             + numberText(quadratic[1]) + QStringLiteral("X + ") + numberText(quadratic[2])
                                             + QStringLiteral("\r\n\r\n") + line + QStringLiteral("\r\n\r\n"));
        QCOMPARE(bool(roots), !root.isEmpty());
        if (roots)
            QCOMPARE(slotsText(*roots), root + QStringLiteral(" none"));
    }
};

QTEST_GUILESS_MAIN(RootStagesTest)
#include "test_rootstages.moc"
