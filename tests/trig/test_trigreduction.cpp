/*
 * Tests how a·tan A + b·sin A + c·cos A = d is turned into a quartic in X = tan(A/2), and the
 * worked text written for that. quarticOf gives the coefficients, highest power first.
 * writeQuarticReduction appends the worked lines to a WorkedText, each line followed by a blank
 * CRLF pair. Tests check that text whole against golden files, or pick single lines out of it
 * through lines(). Other tests check that coefficients too large for a double stop with a named
 * step, and how coefficientOf reads coefficients typed to very fine decimal places.
 */
#include "support/textsupport.h"
#include "trig/trigequation.h"
#include "worked/failure.h"
#include "worked/numbertext.h"

#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

// The default print names: the Eq(1) line of the design reads "3TanA + 2SinA -3CosA". The renaming
// test changes only the tangent and angle fields of a copy.
const TrigFunctionNames kDesignNames{QStringLiteral("Tan"), QStringLiteral("A"), QStringLiteral("Sin"),
                                     QStringLiteral("Cos")};

// A fresh box holds only this reduction, so every index taken through lines() counts from its
// first line.
QString reduction(const TrigEquation& e, const TrigFunctionNames& names = kDesignNames)
{
    WorkedText box;
    writeQuarticReduction(box, e, names, quarticOf(e));
    return box.text();
}

// Gives an exact rational for E-form text, so the tiny and huge coefficients are used exactly and
// not rounded through a double.
mpq_class decimal(const char* text) { return strictExact(QString::fromLatin1(text)); }

// Returns the written lines in order, so at(18) is the nineteenth line.
QStringList lines(const QString& text)
{
    // Each line ends with the separator, so splitting leaves one empty piece after the last line.
    // removeLast drops it, and an empty text gives an empty list.
    QStringList all = text.split(QStringLiteral("\r\n\r\n"));
    all.removeLast();
    return all;
}

} // namespace

// Needed so a TrigEquation can be a QTest data column in quarticBeyondTheRangeOfNumbersStops_data.
Q_DECLARE_METATYPE(TrigEquation)

class TrigReductionTest : public QObject {
    Q_OBJECT

private slots:
    void designQuartic()
    {
        // Multiplying through by (1+X^2)(1-X^2) gives (c+d)X^4 + (2a-2b)X^3 - 2cX^2 + (2a+2b)X +
        // (c-d) = 0. For 3, 2, -3, 4 that is 1, 2, 6, 10 and -7.
        const Quartic q = quarticOf(TrigEquation{3, 2, -3, 4});
        QCOMPARE(q.coefficients(), (std::vector<mpq_class>{1, 2, 6, 10, -7}));
    }

    // The quartic must vanish where the equation holds: X = tan(A/2) of a chosen angle.
    void quarticHasTheHalfTangentOfASolution_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("degrees");
        QTest::newRow("first quadrant") << 3.0 << 2.0 << -3.0 << 40.0;
        QTest::newRow("second quadrant") << -1.0 << 4.0 << 2.5 << 130.0;
        QTest::newRow("negative angle") << 2.0 << -1.0 << 5.0 << -70.0;
    }
    void quarticHasTheHalfTangentOfASolution()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(double, degrees);
        // Degrees to radians for std::tan, sin and cos. The rows avoid 90 and 180 degrees, where
        // tan A or tan(A/2) has no finite value.
        const double angle = degrees * M_PI / 180;
        // d is chosen so the equation holds exactly at this angle, making tan(A/2) a root of the
        // quartic.
        const double d = a * std::tan(angle) + b * std::sin(angle) + c * std::cos(angle);
        const Quartic q = quarticOf(TrigEquation{a, b, c, d});
        const double x = std::tan(angle / 2);
        // Horner evaluation from the X^4 coefficient down. Coefficients go through double, so only
        // a small absolute residue is required.
        const double f = (((q.x4.get_d() * x + q.x3.get_d()) * x + q.x2.get_d()) * x + q.x1.get_d()) * x + q.x0.get_d();
        QVERIFY2(std::abs(f) < 1e-9, qPrintable(QString::number(f)));
    }

    void designReductionIsWrittenWhole()
    {
        WorkedText box;
        // Text already in the box must stay in front: the reduction appends, it does not replace.
        box.setText(QStringLiteral("earlier text\r\n"));
        const TrigEquation design{3, 2, -3, 4};
        writeQuarticReduction(box, design, kDesignNames, quarticOf(design));
        MESHORA_COMPARE_TEXT(box.text(), QStringLiteral("earlier text\r\n") + test::golden("trig/calculate-design.txt"));
    }

    void zeroSineCoefficientLeavesOutTheEquationLine()
    {
        // With b = 0 the text has 22 lines, one fewer than the 23 of the design equation.
        const QString text = reduction(TrigEquation{3, 0, -3, 4});
        MESHORA_COMPARE_TEXT(text, test::golden("trig/calculate-no-sine.txt"));
        QCOMPARE(lines(text).size(), 22);
    }

    // A positive c joins its terms as the sum they are, as the equation's line joins it.
    void positiveCosineReductionIsWrittenWhole()
    {
        // c = 1/2 and d = 7/5 are exact rationals, so the golden text shows how fractional
        // coefficients print.
        MESHORA_COMPARE_TEXT(reduction(TrigEquation{1, 1, mpq_class(1, 2), mpq_class(7, 5)}),
                             test::golden("trig/calculate-positive-cos.txt"));
    }

    // Every line that writes c after another term joins it by its sign: a negative c brings its
    // own minus sign, any other c a plus, so no line reads as a product or as a power of X.
    void cosineTermsJoinBySign_data()
    {
        QTest::addColumn<double>("c");
        QTest::addColumn<QStringList>("expected"); // lines 7, 9 to 13, 15 and 19
        QTest::newRow("c < 0: as before") << -3.0 << QStringList{
            "--> 3(2x) / (1-X^2) + 2(2X) / (1+X^2) -3(1-X^2) / (1+X^2) = 4 ,         Eq(2)",
            "--> F(X) = (3 * 2X * (1+X^2)) + 2*2x*(1-X^2) -3 (1-X^2)^2 = 4(1+x^2)(1-X^2)",
            "--> F(X) = 6x*(1+X^2) + 2*2x*(1-X^2) -3 (1-X^2)^2 = 4(1+x^2)(1-X^2)",
            "--> F(X) = 6X + 6X^3 + 4X + -4X^3 -3 (1 - X^2 - X^2 + X^4) = 4(1+x^2)(1-X^2)",
            "--> F(X) = 6X + 6X^3 + 4X + -4X^3 -3 (1 - 2X^2 + X^4) = 4(1+x^2)(1-X^2)",
            "--> F(X) = 6X + 6X^3 + 4X + -4X^3 + -3 + 6X^2-3X^4 = 4(1+x^2)(1-X^2)",
            "--> F(X) = 10X + 2X^3 + -3 + 6X^2-3X^4 = 4(1+x^2)(1-X^2)",
            "--> F(X) = 10X + 2X^3 + -3 + 6X^2-3X^4 = 4 -4X^4"};
        QTest::newRow("c = 1") << 1.0 << QStringList{
            "--> 3(2x) / (1-X^2) + 2(2X) / (1+X^2) + 1(1-X^2) / (1+X^2) = 4 ,         Eq(2)",
            "--> F(X) = (3 * 2X * (1+X^2)) + 2*2x*(1-X^2) + 1 (1-X^2)^2 = 4(1+x^2)(1-X^2)",
            "--> F(X) = 6x*(1+X^2) + 2*2x*(1-X^2) + 1 (1-X^2)^2 = 4(1+x^2)(1-X^2)",
            "--> F(X) = 6X + 6X^3 + 4X + -4X^3 + 1 (1 - X^2 - X^2 + X^4) = 4(1+x^2)(1-X^2)",
            "--> F(X) = 6X + 6X^3 + 4X + -4X^3 + 1 (1 - 2X^2 + X^4) = 4(1+x^2)(1-X^2)",
            "--> F(X) = 6X + 6X^3 + 4X + -4X^3 + 1 + -2X^2 + 1X^4 = 4(1+x^2)(1-X^2)",
            "--> F(X) = 10X + 2X^3 + 1 + -2X^2 + 1X^4 = 4(1+x^2)(1-X^2)",
            "--> F(X) = 10X + 2X^3 + 1 + -2X^2 + 1X^4 = 4 -4X^4"};
        QTest::newRow("c = 0") << 0.0 << QStringList{
            "--> 3(2x) / (1-X^2) + 2(2X) / (1+X^2) + 0(1-X^2) / (1+X^2) = 4 ,         Eq(2)",
            "--> F(X) = (3 * 2X * (1+X^2)) + 2*2x*(1-X^2) + 0 (1-X^2)^2 = 4(1+x^2)(1-X^2)",
            "--> F(X) = 6x*(1+X^2) + 2*2x*(1-X^2) + 0 (1-X^2)^2 = 4(1+x^2)(1-X^2)",
            "--> F(X) = 6X + 6X^3 + 4X + -4X^3 + 0 (1 - X^2 - X^2 + X^4) = 4(1+x^2)(1-X^2)",
            "--> F(X) = 6X + 6X^3 + 4X + -4X^3 + 0 (1 - 2X^2 + X^4) = 4(1+x^2)(1-X^2)",
            "--> F(X) = 6X + 6X^3 + 4X + -4X^3 + 0 + 0X^2 + 0X^4 = 4(1+x^2)(1-X^2)",
            "--> F(X) = 10X + 2X^3 + 0 + 0X^2 + 0X^4 = 4(1+x^2)(1-X^2)",
            "--> F(X) = 10X + 2X^3 + 0 + 0X^2 + 0X^4 = 4 -4X^4"};
    }
    void cosineTermsJoinBySign()
    {
        QFETCH(double, c);
        QFETCH(QStringList, expected);
        // The rows differ only in c; a, b and d stay 3, 2 and 4, so every other term matches the c
        // < 0 row.
        QStringList written = lines(reduction(TrigEquation{3, 2, c, 4}));
        // Without the equation's line (c = 0) every later line comes one earlier.
        if (c == 0)
            written.insert(2, QString());
        const QStringList joined{written.at(6),  written.at(8),  written.at(9),  written.at(10),
                                 written.at(11), written.at(12), written.at(14), written.at(18)};
        QCOMPARE(joined, expected);
    }

    // The right side's -d X^4 joins d by its sign: a positive d brings the minus of -d X^4, any
    // other d a plus, so the line never reads as a product.
    void rightSideJoinsByItsSign_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<QString>("expected"); // line 19
        const QString left = QStringLiteral("--> F(X) = 10X + 2X^3 + -3 + 6X^2-3X^4 = ");
        QTest::newRow("d > 0: as before") << 4.0 << left + "4 -4X^4";
        QTest::newRow("d < 0") << -4.0 << left + "-4 + 4X^4";
        QTest::newRow("d = 0") << 0.0 << left + "0 + 0X^4";
    }
    void rightSideJoinsByItsSign()
    {
        QFETCH(double, d);
        QFETCH(QString, expected);
        QCOMPARE(lines(reduction(TrigEquation{3, 2, -3, d})).at(18), expected);
    }

    void equationLineSigns_data()
    {
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<QString>("expected");
        QTest::newRow("b > 0, c < 0") << 2.0 << -3.0 << "--> 3TanA + 2SinA -3CosA = 4 ,         Eq(1)";
        QTest::newRow("b > 0, c > 0") << 2.0 << 3.0 << "--> 3TanA + 2SinA + 3CosA = 4 ,         Eq(1)";
        QTest::newRow("b < 0, c < 0") << -2.0 << -0.5 << "--> 3TanA -2SinA -0.5CosA = 4 ,         Eq(1)";
        QTest::newRow("b < 0, c > 0") << -2.0 << 3.0 << "--> 3TanA -2SinA + 3CosA = 4 ,         Eq(1)";
        QTest::newRow("c = 0: no equation line")
            << 2.0 << 0.0 << "--> From the trigonometrical table/identities ";
    }
    void equationLineSigns()
    {
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(QString, expected);
        const QStringList written = lines(reduction(TrigEquation{3, b, c, 4}));
        QCOMPARE(written.at(2), expected);
        // Without the equation line the reduction has 22 lines instead of 23, as in the zero-sine
        // case.
        QCOMPARE(written.size(), c == 0 ? 22 : 23);
    }

    // Without a tan term the roots X = 1 and X = -1 come from the multiplication alone; without
    // an X^4 term a half turn is a solution that no X stands for, named as this screen measures
    // angles (179.93 degrees with pi = 22/7), as Check confirms it. Each gets one line at the end.
    void notesAfterTheReduction_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("d");
        QTest::addColumn<QStringList>("notes");
        const QString unitRoots = QStringLiteral(
            "--> With No Tan Term (a = 0), Multiplying By (1-X^2) Brought In The Roots X = 1 And X = -1 Of F(X): "
            "The Root Stages Count Them Only Where The Equation Itself Holds At A = 90 Or -90 Degree.");
        const QString halfTurn = QStringLiteral(
            "--> The X^4 Term Is 0 (c = -d): A = 179.93 Degree (180 Degree, Measured Here With Pi = 22/7) Satisfies "
            "The Equation (Tan A = Sin A = 0 And Cos A = -1, So c Cos A = -c = d), And The Root Stages Go On With The "
            "Cubic That Remains.");
        QTest::newRow("design: no note") << 3.0 << -3.0 << 4.0 << QStringList{};
        QTest::newRow("a = 0") << 0.0 << 7.0 << 0.0 << QStringList{unitRoots};
        QTest::newRow("c = -d") << 2.0 << 5.0 << -5.0 << QStringList{halfTurn};
        QTest::newRow("a = 0 and c = -d") << 0.0 << 5.0 << -5.0 << QStringList{unitRoots, halfTurn};
    }
    void notesAfterTheReduction()
    {
        QFETCH(double, a);
        QFETCH(double, c);
        QFETCH(double, d);
        QFETCH(QStringList, notes);
        // b is fixed at 3, so the notes depend only on a being 0 and on c + d, the X^4
        // coefficient, being 0.
        const QStringList written = lines(reduction(TrigEquation{a, 3, c, d}));
        // Notes come only after the 23 reduction lines, so the "Solve for the zero(s)" line stays
        // at index 22 with or without them.
        QCOMPARE(written.size(), 23 + notes.size());
        QCOMPARE(written.at(22), QStringLiteral("--> Solve for the zero(s)/roots of the equation using the fourth "
                                                "power system of equation. "));
        QCOMPARE(written.mid(23), notes);
    }

    // A number in E form keeps a blank from the name or bracket it multiplies, so that neither
    // reads as part of its exponent; every other number stays glued as the lesson writes it.
    void numbersInEFormStandApartFromTheirNames()
    {
        // The X^4 coefficient, 7E-06 + 1E+20, prints as 1E+20, and the constant prints as -1E+20.
        const QStringList written =
            lines(reduction(TrigEquation{decimal("1E-05"), decimal("3E-06"), decimal("7E-06"), decimal("1E+20")}));
        const QStringList picked{written.at(2), written.at(6), written.at(8), written.at(9), written.at(12),
                                 written.at(18), written.at(21)};
        QCOMPARE(picked, (QStringList{
                             "--> 1E-05 TanA + 3E-06 SinA + 7E-06 CosA = 1E+20 ,         Eq(1)",
                             "--> 1E-05 (2x) / (1-X^2) + 3E-06 (2X) / (1+X^2) + 7E-06 (1-X^2) / (1+X^2) = 1E+20 ,         Eq(2)",
                             "--> F(X) = (1E-05 * 2X * (1+X^2)) + 3E-06*2x*(1-X^2) + 7E-06 (1-X^2)^2 = 1E+20 (1+x^2)(1-X^2)",
                             "--> F(X) = 2E-05 x*(1+X^2) + 3E-06*2x*(1-X^2) + 7E-06 (1-X^2)^2 = 1E+20 (1+x^2)(1-X^2)",
                             "--> F(X) = 2E-05 X + 2E-05 X^3 + 6E-06 X + -6E-06 X^3 + 7E-06 + -1.4E-05 X^2 + 7E-06 X^4 = 1E+20 "
                             "(1+x^2)(1-X^2)",
                             "--> F(X) = 2.6E-05 X + 1.4E-05 X^3 + 7E-06 + -1.4E-05 X^2 + 7E-06 X^4 = 1E+20 -1E+20 X^4",
                             "--> F(X) = 1E+20 X^4 + 1.4E-05 X^3 + -1.4E-05 X^2 + 2.6E-05 X + -1E+20 = 0 ",
                         }));
    }

    // The names are printed only: another word changes the equation line, not the numbers.
    void renamedFunctionChangesOnlyTheEquationLine()
    {
        TrigFunctionNames names = kDesignNames;
        names.tangent = QStringLiteral("Cot");
        names.angle = QStringLiteral("B");
        QStringList expected = lines(test::golden("trig/calculate-design.txt"));
        expected[2] = QStringLiteral("--> 3CotB + 2SinB -3CosB = 4 ,         Eq(1)");
        QCOMPARE(lines(reduction(TrigEquation{3, 2, -3, 4}, names)), expected);
    }

    // A coefficient of the quartic beyond the range of a double: the stop names the step and the
    // number that grew too large.
    void quarticBeyondTheRangeOfNumbersStops_data()
    {
        QTest::addColumn<TrigEquation>("equation");
        QTest::addColumn<QString>("reason");
        // 1e308 lies below the largest double (about 1.8e308), but twice it does not.
        const mpq_class big(strictExact(QStringLiteral("1e308")));
        QTest::newRow("2a") << TrigEquation{big, 0, 0, 0}
                            << "Working Out 2a Gives 1E+308 + 1E+308 = 2E+308, Which Is Too Large To Work With.";
        QTest::newRow("2b") << TrigEquation{0, -big, 0, 0}
                            << "Working Out 2b Gives -1E+308 + -1E+308 = -2E+308, Which Is Too Large To Work With.";
        QTest::newRow("X^4") << TrigEquation{0, 0, big, big}
                             << "Working Out The X^4 Coefficient, d + c, Gives 1E+308 + 1E+308 = 2E+308, Which Is Too "
                                "Large To Work With.";
        // a = 0.75e308 and b = -0.75e308: 2a and 2b are 1.5e308 each and fit, but 2a - 2b = 3e308
        // does not. The stop must name the X^3 step.
        QTest::newRow("X^3") << TrigEquation{big / 2 + big / 4, -big / 2 - big / 4, 0, 0}
                             << "Working Out The X^3 Coefficient, 2a - 2b, Gives 1.5E+308 - -1.5E+308 = 3E+308, Which Is "
                                "Too Large To Work With.";
        QTest::newRow("X^2") << TrigEquation{0, 0, big, 0}
                             << "Working Out The X^2 Coefficient, -2 x c, Gives -2 x 1E+308 = -2E+308, Which Is Too "
                                "Large To Work With.";
        QTest::newRow("X") << TrigEquation{big / 2 + big / 4, big / 2 + big / 4, 0, 0}
                           << "Working Out The X Coefficient, 2a + 2b, Gives 1.5E+308 + 1.5E+308 = 3E+308, Which Is Too "
                              "Large To Work With.";
        // c - d = 0.85e308 + 0.95e308 = 1.8e308, just past the largest double, while each input
        // fits.
        QTest::newRow("constant") << TrigEquation{0, 0, big * 85 / 100, -big * 95 / 100}
                                  << "Working Out The Constant, c - d, Gives 8.5E+307 - -9.5E+307 = 1.8E+308, Which Is "
                                     "Too Large To Work With.";
    }
    void quarticBeyondTheRangeOfNumbersStops()
    {
        QFETCH(TrigEquation, equation);
        QFETCH(QString, reason);
        try {
            // A row that does not throw fails here. The expected reasons show 2a and 2b are worked
            // out before the X^3 and X coefficients, and X^4 before X^2.
            quarticOf(equation);
            QFAIL("no stop");
        } catch (const WorkedFailure& failure) {
            // The stop line is the reason between "--> Stopped: " and one trailing blank.
            QCOMPARE(stopLine(kSolutionStop, failure), QStringLiteral("--> Stopped: ") + reason + u' ');
        }
    }

    // A coefficient is read to its 10,000th decimal place and refused beyond, by its caption,
    // as too small when it is below 1E-10000 and otherwise by its digits.
    void coefficientsToTheFinestPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason"); // empty: read as typed
        // 9,999 zeros: "7." + zeros + "1" ends its 1 on the 10,000th decimal place, the finest
        // allowed.
        const QString zeros(9'999, u'0');
        QTest::newRow("1E-10000") << QStringLiteral("1E-10000") << QString();
        QTest::newRow("7.000...01, 10,000 places") << QStringLiteral("7.") + zeros + u'1' << QString();
        // Trailing zeros past the limit add no digit, so "2.5" followed by 10,001 zeros is read as
        // 2.5.
        QTest::newRow("trailing zeros beyond") << QStringLiteral("2.5") + zeros + QStringLiteral("00") << QString();
        QTest::newRow("1E-10001") << QStringLiteral("-1E-10001")
                                  << "Coefficient a Holds \"-1E-10001\", Which Is Too Small To Work With Here: This "
                                     "Screen Works To 10,000 Decimal Places.";
        // One more zero puts the 1 on the 10,001st place. The 10,003-character text is cut in the
        // reason, with its length given.
        QTest::newRow("7.000...01, 10,001 places")
            << QStringLiteral("7.0") + zeros + u'1'
            << "Coefficient a Holds \"7.00000000000000000000000000000000000000...\" (10,003 characters), Whose Digits "
               "Reach Beyond The 10,000 Decimal Places This Screen Works To.";
    }
    void coefficientsToTheFinestPlace()
    {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        try {
            // A read row must give the same exact value lenientExact gives. Caption 0 is the one
            // the reasons show as "Coefficient a".
            QCOMPARE(coefficientOf(kCoefficientCaptions[0], text), lenientExact(text));
            // A row with a reason that is read instead of refused fails here. A row meant to be
            // read that throws fails the comparison with its empty reason.
            QVERIFY2(reason.isEmpty(), "read");
        } catch (const WorkedFailure& failure) {
            QCOMPARE(failure.reason(), reason);
        }
    }
};

// Runs the slots without creating a GUI application. The moc include below supplies the Q_OBJECT
// code for this class, which is declared in this file.
QTEST_GUILESS_MAIN(TrigReductionTest)
#include "test_trigreduction.moc"
