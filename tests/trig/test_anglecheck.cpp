#include "support/textsupport.h"
#include "trig/anglecheck.h"
#include "worked/numbertext.h"

#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

const double kDegreesPerRadian = 180 / (22.0 / 7.0);

CheckTexts designCheckTexts(const QString& angle1, const QString& angle2)
{
    return CheckTexts{QStringLiteral("Tan"), QStringLiteral("+2"), QStringLiteral("Sin"), QStringLiteral("Cos"),
                      angle1, angle2};
}

} // namespace

class AngleCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Inside -1 < X < 1 the angle is the arc tangent of 2X / (1 - X^2), to the last digit.
    void angleInsideTheUnitRange_data()
    {
        QTest::addColumn<double>("x");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("a half") << 0.5;
        QTest::newRow("design root") << 0.510400000001866;
        QTest::newRow("negative") << -0.75;
    }
    void angleInsideTheUnitRange()
    {
        QFETCH(double, x);
        QCOMPARE(halfTanAngle(x), kDegreesPerRadian * std::atan((x + x) / (1 - std::pow(x, 2))));
    }

    // Beyond it the angle is still 2·atan(X), in the second or third quadrant.
    void angleBeyondTheUnitRange_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("shown");
        QTest::newRow("X = 1 is a right angle") << 1.0 << "89.96";
        QTest::newRow("X = -1") << -1.0 << "-89.96";
        QTest::newRow("X = 2") << 2.0 << "126.82";
        QTest::newRow("design cubic root") << -2.12339999999815 << "-129.51";
    }
    void angleBeyondTheUnitRange()
    {
        QFETCH(double, x);
        QFETCH(QString, shown);
        const double angle = halfTanAngle(x);
        QVERIFY(std::abs(angle - kDegreesPerRadian * 2 * std::atan(x)) < 1e-12);
        QCOMPARE(formatStandard(angle), shown);
    }

    void halfOfAnAngleGivesFiftyThreeDegrees()
    {
        QCOMPARE(formatStandard(halfTanAngle(0.5)), QStringLiteral("53.11"));
    }

    // The design quadratic's roots are complex: their slots hold no root and give no angle.
    void designAnglesAreWorkedLineByLine()
    {
        WorkedText box;
        const auto answers = writeDerivedAngles(box, {0.51035388433183437, -2.1233849405617664, kNoRoot, kNoRoot});
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/angles-design.txt"));
        QCOMPARE(answers, (std::array<QString, 4>{"54.0535837336856", "-129.512049129194", "", ""}));
    }

    void emptySlotsGiveNoAngle()
    {
        WorkedText box;
        const auto answers = writeDerivedAngles(box, {kNoRoot, 0.5, kNoRoot, kNoRoot});
        QCOMPARE(answers[0], QString());
        QVERIFY(answers[1].startsWith(QStringLiteral("53.")));
        QCOMPARE(answers[3], QString());
        const QStringList lines = box.text().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(lines.at(1), QStringLiteral(" --> The first answer: No Real Root, So No Angle."));
        QVERIFY(lines.at(2).startsWith(QStringLiteral(" --> The Result Of The Angle Is = 53.")));
        QCOMPARE(lines.at(5), QStringLiteral(" --> The fourth answer: No Real Root, So No Angle."));
    }

    void zeroRootsGiveZeroAngles()
    {
        WorkedText box;
        const auto answers = writeDerivedAngles(box, {0, 0, 0, 0});
        QCOMPARE(answers, (std::array<QString, 4>{"0", "0", "0", "0"}));
        const QString text = box.text();
        QCOMPARE(text.count(QStringLiteral(" --> The Result Of The Angle Is = 0\r\n")), 4);
        QCOMPARE(text.count(QStringLiteral(" --> The Result Of The Angle Is = 0.00 Degree\r\n")), 4);
    }

    void designCheckConfirmsBothAngles()
    {
        WorkedText box;
        writeAngleCheck(box, TrigEquation{3, 2, -3, 4}, designCheckTexts("54.0535837336856", "-129.512049129194"));
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/check-design.txt"));
    }

    // The verdict: S equal to d to within the rounding of the equation's terms, or of the
    // angle's last shown digit; a sum that only rounds to d to two decimals is not enough.
    void verdict_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<double>("d");
        QTest::addColumn<QString>("verdict");
        const QString is = QStringLiteral("-->  The Required Angle Is = %1 Angle (A)  =  %2");
        const QString isNot = QStringLiteral("-->  The Required Angle Is Not = %1 Angle (A) Is Not [<>] =  %2");
        QTest::newRow("design angle") << 1.0 << "54.0535837336856" << 4.0 << is.arg("54.05", "4.00");
        QTest::newRow("design angle, coefficients x 100") << 100.0 << "54.0535837336856" << 400.0
                                                          << is.arg("54.05", "400.00");
        QTest::newRow("design angle, coefficients x 1/1000") << 0.001 << "54.0535837336856" << 0.004
                                                             << is.arg("54.05", "0.00");
        QTest::newRow("sum rounds to d, angle 0.004 degree off") << 1.0 << "54.057774455483" << 4.0
                                                                  << isNot.arg("54.06", "4.00");
        QTest::newRow("d equals that angle's sum") << 1.0 << "54.057774455483" << 4.0009013616474
                                                   << is.arg("54.06", "4.00");
        QTest::newRow("d differs") << 1.0 << "54.0535837336856" << 5.0 << isNot.arg("54.05", "4.00");
        // The design angle as the worked text shows it, 0.0036 degree from the root: its last digit
        // stands for 54.045 to 54.055.
        QTest::newRow("two decimals of the design angle, 0.0036 degree off") << 1.0 << "54.05" << 4.0
                                                                              << is.arg("54.05", "4.00");
        QTest::newRow("two decimals of the design angle, coefficients x 1000") << 1000.0 << "54.05" << 4000.0
                                                                                << is.arg("54.05", "3,999.23");
        QTest::newRow("the same digits with an exponent") << 1.0 << "5.405E+01" << 4.0 << is.arg("54.05", "4.00");
        QTest::newRow("the angle to within its last digit (0.0006 degree)") << 1.0 << "54.054" << 4.0
                                                                             << is.arg("54.05", "4.00");
        // Half a unit of a whole number would be half a degree: never more than 0.005 degree is allowed.
        QTest::newRow("a whole number 0.054 degree off") << 1.0 << "54" << 4.0 << isNot.arg("54.00", "3.99");
        QTest::newRow("two decimals 0.0064 degree off") << 1.0 << "54.06" << 4.0 << isNot.arg("54.06", "4.00");
        QTest::newRow("two decimals 0.0136 degree off") << 1.0 << "54.04" << 4.0 << isNot.arg("54.04", "4.00");
    }
    void verdict()
    {
        QFETCH(double, scale);
        QFETCH(QString, angle);
        QFETCH(double, d);
        QFETCH(QString, verdict);
        WorkedText box;
        writeAngleCheck(box, TrigEquation{3 * scale, 2 * scale, -3 * scale, d}, designCheckTexts(angle, angle));
        const QStringList lines = box.text().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(lines.at(6), verdict);
        QCOMPARE(lines.at(15), verdict);
    }

    // Where S - d only touches 0 (a double root at 50.01 degrees), S hardly moves across a
    // digit: what the digits allow is an angle that satisfies the equation within their span,
    // not a change of S as large as the angle's distance from d.
    void touchingRootIsConfirmedOnlyWithinTheShownDigits_data()
    {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("the touching angle's two decimals") << "50.01" << true;
        QTest::newRow("0.004 degree off, three decimals") << "50.014" << false;
        QTest::newRow("0.006 degree off, three decimals") << "50.016" << false;
        QTest::newRow("0.01 degree above, two decimals") << "50.02" << false;
        QTest::newRow("0.01 degree below, two decimals") << "50.00" << false;
        QTest::newRow("0.01 degree below, one decimal") << "50.0" << false;
    }
    void touchingRootIsConfirmedOnlyWithinTheShownDigits()
    {
        QFETCH(QString, angle);
        QFETCH(bool, confirmed);
        // tan A + c cos A = d with its derivative sec^2 A - c sin A also 0 at A0.
        const double rad = (22.0 / 7.0) * 50.01 / 180;
        const double c = 1 / (std::cos(rad) * std::cos(rad) * std::sin(rad));
        const TrigEquation e{1, 0, c, std::tan(rad) + c * std::cos(rad)};
        WorkedText box;
        writeAngleCheck(box, e, CheckTexts{QStringLiteral("Tan"), QStringLiteral("0"), QStringLiteral("Sin"),
                                           QStringLiteral("Cos"), angle, QString()});
        const QString verdict = box.text().split(QStringLiteral("\r\n\r\n")).at(6);
        QCOMPARE(verdict.startsWith(QStringLiteral("-->  The Required Angle Is = ")), confirmed);
    }

    // An empty angle box (none of the second solution in the range, say) gets one line; the other is checked.
    void emptyAngleBoxGetsOneLineAndTheOtherIsChecked_data()
    {
        QTest::addColumn<QString>("angle1");
        QTest::addColumn<QString>("angle2");
        QTest::addColumn<QList<int>>("parts"); // 1 and 2: the design check's blocks; -1, -2: the empty lines
        QTest::newRow("TA2 empty") << "54.0535837336856" << "" << QList<int>{1, -2};
        QTest::newRow("TA1 empty") << "" << "-129.512049129194" << QList<int>{-1, 2};
        QTest::newRow("TA2 of blanks") << "54.0535837336856" << "   " << QList<int>{1, -2};
        QTest::newRow("both empty") << "" << "" << QList<int>{-1, -2};
    }
    void emptyAngleBoxGetsOneLineAndTheOtherIsChecked()
    {
        QFETCH(QString, angle1);
        QFETCH(QString, angle2);
        QFETCH(QList<int>, parts);
        const QString design = test::golden("trig/check-design.txt");
        const qsizetype second = design.indexOf(QStringLiteral("-->  CHECKING STAGES"), 1);
        const QString blocks[2] = {design.left(second), design.mid(second)};
        const QString emptyLine = QStringLiteral("-->  The %1 answer Is Empty, So It Holds No Angle To Check.\r\n\r\n");
        QString expected;
        for (int part : parts)
            expected += part > 0 ? blocks[part - 1] : emptyLine.arg(part == -1 ? "first" : "second");
        WorkedText box;
        writeAngleCheck(box, TrigEquation{3, 2, -3, 4}, designCheckTexts(angle1, angle2));
        MESHORA_COMPARE_TEXT(box.text(), expected);
    }

    // Both boxes are read before anything is written: a box that holds something other than a
    // number stops the check whole, the other box being empty or not.
    void angleBoxesThatAreNotNumbersStop_data()
    {
        QTest::addColumn<QString>("angle1");
        QTest::addColumn<QString>("angle2");
        QTest::addColumn<QString>("line");
        QTest::newRow("TA2 not a number, TA1 empty") << "" << "12 deg"
                                                     << "--> Stopped: The second answer Holds \"12 deg\", Which Is Not A Number. ";
        QTest::newRow("TA2 not a number") << "12" << "12 deg"
                                          << "--> Stopped: The second answer Holds \"12 deg\", Which Is Not A Number. ";
        QTest::newRow("TA1 is read first") << "x" << ""
                                           << "--> Stopped: The first answer Holds \"x\", Which Is Not A Number. ";
    }
    void angleBoxesThatAreNotNumbersStop()
    {
        QFETCH(QString, angle1);
        QFETCH(QString, angle2);
        QFETCH(QString, line);
        WorkedText box;
        box.setText(QStringLiteral("before\r\n"));
        writeAngleCheck(box, TrigEquation{3, 2, -3, 4}, designCheckTexts(angle1, angle2));
        MESHORA_COMPARE_TEXT(box.text(), QStringLiteral("before\r\n") + line + QStringLiteral("\r\n\r\n"));
    }

    void angleBeyondTheRangeOfNumbersStops()
    {
        WorkedText box;
        writeAngleCheck(box, TrigEquation{3, 2, -3, 4}, designCheckTexts("1", "1E+308"));
        MESHORA_COMPARE_TEXT(box.text(), QStringLiteral("--> Stopped: The Check Of The Angle 1E+308 Gives Numbers Too Large "
                                                        "To Work With. \r\n\r\n"));
    }
    // The sum's tolerance: d within 1e-9 of the size of the terms from S is confirmed, d beyond
    // it is not (the angle's 15 digits stand for far less than either).
    void sumToleranceBoundary_data()
    {
        QTest::addColumn<double>("offset"); // d - S, in units of 1e-9 of the terms
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("d above S by half the tolerance") << 0.5 << true;
        QTest::newRow("d below S by half the tolerance") << -0.5 << true;
        QTest::newRow("d above S by twice the tolerance") << 2.0 << false;
        QTest::newRow("d below S by twice the tolerance") << -2.0 << false;
    }
    void sumToleranceBoundary()
    {
        QFETCH(double, offset);
        QFETCH(bool, confirmed);
        const QString angle = QStringLiteral("54.0535837336856");
        const double rad = kScreenPi * angle.toDouble() / 180;
        const double sum = 3 * std::tan(rad) + 2 * std::sin(rad) - 3 * std::cos(rad);
        const double terms = std::abs(3 * std::tan(rad)) + std::abs(2 * std::sin(rad)) + std::abs(3 * std::cos(rad))
                             + std::abs(sum);
        WorkedText box;
        writeAngleCheck(box, TrigEquation{3, 2, -3, sum + offset * 1e-9 * terms}, designCheckTexts(angle, angle));
        const QString verdict = box.text().split(QStringLiteral("\r\n\r\n")).at(6);
        QVERIFY2(verdict.startsWith(confirmed ? QStringLiteral("-->  The Required Angle Is = ")
                                              : QStringLiteral("-->  The Required Angle Is Not = ")),
                 qPrintable(verdict));
    }
};

QTEST_GUILESS_MAIN(AngleCheckTest)
#include "test_anglecheck.moc"
