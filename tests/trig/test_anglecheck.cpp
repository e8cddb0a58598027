#include "support/testsupport.h"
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
        QCOMPARE(lines.at(1), QStringLiteral(" --> TA1: No Real Root, So No Angle."));
        QVERIFY(lines.at(2).startsWith(QStringLiteral(" --> The Result Of The Angle Is = 53.")));
        QCOMPARE(lines.at(5), QStringLiteral(" --> TA4: No Real Root, So No Angle."));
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
        QTest::newRow("two decimals of the design angle, 0.0036 degree off") << 1.0 << "54.05" << 4.0
                                                                              << isNot.arg("54.05", "4.00");
        QTest::newRow("the angle to within its last digit (0.0006 degree)") << 1.0 << "54.054" << 4.0
                                                                             << is.arg("54.05", "4.00");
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

    void angleBoxesThatAreNotNumbersStop_data()
    {
        QTest::addColumn<QString>("angle1");
        QTest::addColumn<QString>("angle2");
        QTest::addColumn<QString>("line");
        QTest::newRow("TA1 empty") << "" << "12" << "--> Stopped: TA1 Is Empty, So It Holds No Number. ";
        QTest::newRow("TA2 not a number") << "12" << "12 deg"
                                          << "--> Stopped: TA2 Holds \"12 deg\", Which Is Not A Number. ";
        QTest::newRow("TA1 is read first") << "x" << ""
                                           << "--> Stopped: TA1 Holds \"x\", Which Is Not A Number. ";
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
};

QTEST_MAIN(AngleCheckTest)
#include "test_anglecheck.moc"
