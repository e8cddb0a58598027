#include "support/textsupport.h"
#include "support/trigoracle.h"
#include "trig/anglecheck.h"
#include "trig/realroots.h"
#include "worked/numbertext.h"

#include <QRegularExpression>
#include <QTest>

using namespace meshora;

namespace {

CheckTexts designCheckTexts(const QString& angle1, const QString& angle2)
{
    return CheckTexts{QStringLiteral("Tan"), QStringLiteral("+2"), QStringLiteral("Sin"), QStringLiteral("Cos"),
                      angle1, angle2};
}

mpq_class decimal(const QString& text) { return strictExact(text); }

// The design quartic's two real roots, from its census.
std::array<std::optional<RealRoot>, 4> designRoots()
{
    const RootCensus census = rootCensus({1, 2, 6, 10, -7});
    return {census.real[1].root, census.real[0].root, std::nullopt, std::nullopt};
}

// The slots as Derive Angle(s) reads them, a slot without a root holding no real root.
std::array<RootSlot, 4> rootSlots(const std::array<std::optional<RealRoot>, 4>& roots)
{
    std::array<RootSlot, 4> filled;
    for (std::size_t slot = 0; slot < roots.size(); ++slot)
        filled[slot] = RootSlot{roots[slot], QStringLiteral("No Real Root")};
    return filled;
}

// The verdict of the check of one typed angle: "Is" or "Is Not".
QString verdictOf(const TrigEquation& e, const QString& typed)
{
    WorkedText box;
    writeAngleCheck(box, EquationSolutions(e), CheckTexts{QStringLiteral("Tan"), numberText(e.b), QStringLiteral("Sin"), QStringLiteral("Cos"),
                                       typed, QString()});
    const QString verdict = box.text().split(QStringLiteral("\r\n\r\n")).at(6);
    if (verdict.startsWith(QStringLiteral("-->  The Required Angle Is Not = ")))
        return QStringLiteral("Is Not");
    return verdict.startsWith(QStringLiteral("-->  The Required Angle Is = ")) ? QStringLiteral("Is") : verdict;
}

// An equation with b as given whose quartic has X0 as a double root.
TrigEquation touchingAt(const mpq_class& x, const mpq_class& a, const mpq_class& b)
{
    const auto [ea, eb, ec, ed] = test::touchingAt(x, a, b);
    return TrigEquation{ea, eb, ec, ed};
}

} // namespace

Q_DECLARE_METATYPE(meshora::TrigEquation)

class AngleCheckTest : public QObject {
    Q_OBJECT

private slots:
    // A = 2 atan(X) in the screen's degrees (pi as 22/7), correctly rounded: X = 1 is a right
    // angle, not a division by zero, and beyond it the angle goes on into the second quadrant.
    // The expected texts come from 40-digit arithmetic apart from this program.
    void angleOfAHalfTangent_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("shown"); // two decimals
        QTest::newRow("zero") << "0" << "0" << "0.00";
        QTest::newRow("a half") << "0.5" << "53.1087261219105" << "53.11";
        QTest::newRow("a design root's neighbour") << "0.5104" << "54.0577744553134" << "54.06";
        QTest::newRow("negative") << "-0.75" << "-73.7101270072308" << "-73.71";
        QTest::newRow("X = 1 is a right angle") << "1" << "89.9637896255259" << "89.96";
        QTest::newRow("X = -1") << "-1" << "-89.9637896255259" << "-89.96";
        QTest::newRow("X = 2") << "2" << "126.818853129141" << "126.82";
        QTest::newRow("beyond -1") << "-2.1234" << "-129.512362263013" << "-129.51";
    }
    void angleOfAHalfTangent()
    {
        QFETCH(QString, x);
        QFETCH(QString, angle);
        QFETCH(QString, shown);
        const CertifiedReal degrees = halfTanAngle(CertifiedReal(decimal(x)));
        QCOMPARE(degrees.text(), angle);
        QCOMPARE(degrees.standardText(), shown);
    }

    // The design quadratic's roots are complex: their slots hold no root and give no angle.
    void designAnglesAreWorkedLineByLine()
    {
        WorkedText box;
        const auto answers = writeSlotAngles(box, rootSlots(designRoots()));
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/angles-design.txt"));
        QCOMPARE(answers, (std::array<QString, 4>{"54.0535837336856", "-129.512049129194", "", ""}));
    }

    void emptySlotsGiveNoAngle()
    {
        WorkedText box;
        const auto answers = writeSlotAngles(box, rootSlots({std::nullopt, RealRoot(mpq_class(1, 2)), std::nullopt, std::nullopt}));
        QCOMPARE(answers, (std::array<QString, 4>{"", "53.1087261219105", "", ""}));
        const QStringList lines = box.text().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(lines.at(1), QStringLiteral(" --> The first answer: No Real Root, So No Angle."));
        QCOMPARE(lines.at(2), QStringLiteral(" --> The Result Of The Angle Is = 53.1087261219105"));
        QCOMPARE(lines.at(5), QStringLiteral(" --> The fourth answer: No Real Root, So No Angle."));
    }

    void zeroRootsGiveZeroAngles()
    {
        WorkedText box;
        const RealRoot zero(mpq_class(0));
        const auto answers = writeSlotAngles(box, rootSlots({zero, zero, zero, zero}));
        QCOMPARE(answers, (std::array<QString, 4>{"0", "0", "0", "0"}));
        const QString text = box.text();
        QCOMPARE(text.count(QStringLiteral(" --> The Result Of The Angle Is = 0\r\n")), 4);
        QCOMPARE(text.count(QStringLiteral(" --> The Result Of The Angle Is = 0.00 Degree\r\n")), 4);
    }

    void designCheckConfirmsBothAngles()
    {
        WorkedText box;
        writeAngleCheck(box, EquationSolutions(TrigEquation{3, 2, -3, 4}), designCheckTexts("54.0535837336856", "-129.512049129194"));
        MESHORA_COMPARE_TEXT(box.text(), test::golden("trig/check-design.txt"));
    }

    // The equation's line joins b and c to the terms before them by their signs: a typed text
    // without one gets "+", one with a sign stays as typed, a box that holds no number as such
    // shows the number read, and a c in E form keeps a blank from the name after it. The line of
    // the products joins them the same way.
    void termsAreJoinedByTheirSigns_data()
    {
        QTest::addColumn<QString>("sineFactor"); // T4 as typed
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("line");
        QTest::newRow("b typed without a sign, c above 0") << "2" << "2" << "-->  2  =  3 TanA+2 SinA+2CosA";
        QTest::newRow("the design's, as before") << "+2" << "-3" << "-->  2  =  3 TanA+2 SinA-3CosA";
        QTest::newRow("b below 0, c = 0") << "-2.5" << "0" << "-->  2  =  3 TanA-2.5 SinA+0CosA";
        QTest::newRow("b typed between blanks") << " 2.50 " << "1" << "-->  2  =  3 TanA+2.50 SinA+1CosA";
        QTest::newRow("an empty b box") << "" << "2" << "-->  2  =  3 TanA+0 SinA+2CosA";
        QTest::newRow("b with a unit after it") << "2 V" << "2" << "-->  2  =  3 TanA+2 SinA+2CosA";
        QTest::newRow("c in E form") << "2" << "0.000007" << "-->  2  =  3 TanA+2 SinA+7E-06 CosA";
    }
    void termsAreJoinedByTheirSigns()
    {
        QFETCH(QString, sineFactor);
        QFETCH(QString, c);
        QFETCH(QString, line);
        const TrigEquation e{3, lenientExact(sineFactor), strictExact(c), 2};
        WorkedText box;
        writeAngleCheck(box, EquationSolutions(e),
                        CheckTexts{QStringLiteral("Tan"), sineFactor, QStringLiteral("Sin"), QStringLiteral("Cos"),
                                   QStringLiteral("10"), QString()});
        const QStringList lines = box.text().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(lines.at(1), line);
        // 3 x tan + b x sin + c x cos, each term after the first by its sign.
        const QString b = line.section(QStringLiteral("TanA"), 1).section(u' ', 0, 0);
        const QString cTerm = line.section(QStringLiteral("SinA"), 1).section(QStringLiteral("CosA"), 0, 0).trimmed();
        const QRegularExpression products(QStringLiteral("^-->  2  =  3 x \\S+") + QRegularExpression::escape(b)
                                          + QStringLiteral(" x \\S+") + QRegularExpression::escape(cTerm)
                                          + QStringLiteral(" x \\S+$"));
        QVERIFY2(products.match(lines.at(2)).hasMatch(), qPrintable(lines.at(2)));
    }

    // Where the sum shown to two decimals reads otherwise than the verdict, one line says why:
    // for "Is", the solution within the typed angle's last digit; for "Is Not", that the sum
    // shows d only rounded. Elsewhere no such line.
    void verdictSaysWhyWhereItsSumReadsOtherwise_data()
    {
        QTest::addColumn<TrigEquation>("equation");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("why"); // empty: no line
        const TrigEquation design{3, 2, -3, 4};
        QTest::newRow("Is beside a sum of -6.51 for d = -6.5")
            << TrigEquation{decimal("1.5"), decimal("-3.5"), 10, decimal("-6.5")} << "-82.40"
            << "-->  Why: The Sum At -82.40 Is -6.51, Not -6.5, Because -82.40 Is Rounded: A Solution Lies Within "
               "0.005 Degree Of -82.40, At A = -82.3967247942145 Degree.";
        QTest::newRow("Is Not beside a sum of 4.00 for d = 4")
            << design << "54.06"
            << "-->  Why: The Sum At 54.06 Is 4.00 Only To Two Decimals: No Solution Lies Within 0.005 Degree Of 54.06.";
        QTest::newRow("Is beside a sum of 4.00: no line") << design << "54.05" << "";
        QTest::newRow("Is Not beside another sum: no line") << design << "60" << "";
    }
    void verdictSaysWhyWhereItsSumReadsOtherwise()
    {
        QFETCH(TrigEquation, equation);
        QFETCH(QString, angle);
        QFETCH(QString, why);
        WorkedText box;
        writeAngleCheck(box, EquationSolutions(equation),
                        CheckTexts{QStringLiteral("Tan"), numberText(equation.b), QStringLiteral("Sin"), QStringLiteral("Cos"),
                                   angle, QString()});
        const QStringList lines = box.text().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(lines.at(7), why.isEmpty() ? QStringLiteral("-->  END OF CHECKING STAGES TO CONFIRM WHICH ANGLE IS ACTAULY RIGHT ")
                                            : why);
        // The solution it gives is one, by the oracle.
        if (why.contains(QStringLiteral("At A = "))) {
            const QString solution = why.section(QStringLiteral("At A = "), 1).section(u' ', 0, 0);
            QVERIFY(test::TrigOracle(equation.a, equation.b, equation.c, equation.d).confirms(solution));
        }
    }

    // "Is" exactly when a true solution lies within half a unit of the typed angle's last digit,
    // and never more than 0.005 degree away. The design equation's solution is
    // 54.053583733685557992... degrees as this screen measures; the other equations have one at
    // the angle their name gives, d typed to 25 digits.
    void verdict_data()
    {
        QTest::addColumn<TrigEquation>("equation");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("verdict");
        const TrigEquation design{3, 2, -3, 4};
        QTest::newRow("15 digits, 4.2E-14 from the solution") << design << "54.0535837336856" << "Is";
        QTest::newRow("14 digits, 4.4E-13 from it") << design << "54.053583733686" << "Is";
        QTest::newRow("13 digits, 5.6E-12 from it: half a unit is 5E-12") << design << "54.05358373368" << "Is Not";
        QTest::newRow("coefficients times 100") << TrigEquation{300, 200, -300, 400} << "54.0535837336856" << "Is";
        QTest::newRow("coefficients times 1E-300")
            << TrigEquation{3 * decimal("1E-300"), 2 * decimal("1E-300"), -3 * decimal("1E-300"), 4 * decimal("1E-300")}
            << "54.05" << "Is";
        QTest::newRow("two decimals, 0.0036 from it") << design << "54.05" << "Is";
        QTest::newRow("the same digits with an exponent") << design << "5.405E+01" << "Is";
        QTest::newRow("three decimals, 0.0004 from it") << design << "54.054" << "Is";
        QTest::newRow("three decimals, 0.0044 from it") << design << "54.058" << "Is Not";
        QTest::newRow("two decimals, 0.0064 from it") << design << "54.06" << "Is Not";
        QTest::newRow("two decimals, 0.0136 from it") << design << "54.04" << "Is Not";
        QTest::newRow("a whole number 0.054 from it") << design << "54" << "Is Not";
        QTest::newRow("the other solution, two decimals") << design << "-129.51" << "Is";
        QTest::newRow("a whole turn on") << design << "414.05" << "Is Not";
        // A whole turn as this screen measures it is 2 pi (630/11) = 359.86 degrees.
        QTest::newRow("a turn as the screen measures it on") << design << "413.8" << "Is Not";
        QTest::newRow("a turn as the screen measures it on, to 13 digits") << design << "413.9087422358" << "Is";

        const auto solvedAt = [](const char* d) { return TrigEquation{3, 2, -3, decimal(QString::fromLatin1(d))}; };
        QTest::newRow("two decimals, solution 0.0049 above") << solvedAt("4.000283095261447126561829") << "54.05" << "Is";
        QTest::newRow("two decimals, solution 0.0051 above") << solvedAt("4.000326111271228376417049") << "54.05" << "Is Not";
        QTest::newRow("two decimals, solution 0.0049 below") << solvedAt("3.998175672185776207979043") << "54.05" << "Is";
        QTest::newRow("two decimals, solution 0.0051 below") << solvedAt("3.998132670925110618046328") << "54.05" << "Is Not";
        QTest::newRow("a whole number, solution 0.0049 above") << solvedAt("3.98953833903539937951252") << "54" << "Is";
        QTest::newRow("a whole number, solution 0.0051 above") << solvedAt("3.989581281420108068233621") << "54" << "Is Not";

        // No tan term: cos A = 0 holds at 90 and -90 degrees (89.96 here), no pole is assumed.
        const TrigEquation cosine{0, 0, 3, 0};
        QTest::newRow("no tan term: the right angle as shown") << cosine << "89.96" << "Is";
        QTest::newRow("no tan term: the right angle to 15 digits") << cosine << "89.9637896255259" << "Is";
        QTest::newRow("no tan term: minus the right angle") << cosine << "-89.96" << "Is";
        QTest::newRow("no tan term: 0.01 beside it") << cosine << "89.95" << "Is Not";
        // 1E-250 tan A + cos A = 0: two solutions 1E-125 radian on either side of -90 degrees,
        // none next to +90.
        const TrigEquation tiny{decimal("1E-250"), 0, 1, 0};
        QTest::newRow("a tan term of 1E-250, beside -90") << tiny << "-89.9637896255259" << "Is";
        QTest::newRow("a tan term of 1E-250, beside +90") << tiny << "89.9637896255259" << "Is Not";
        QTest::newRow("a tan term of 1E-250, 90 as shown") << tiny << "89.96" << "Is Not";
        // 1E-17 tan A + sin A = 0.5: solutions near 30 and 150 degrees, and just past 90 and -90.
        const TrigEquation small{decimal("1E-17"), 1, 0, decimal("0.5")};
        QTest::newRow("a tan term of 1E-17, 30 degrees") << small << "29.99" << "Is";
        QTest::newRow("a tan term of 1E-17, just past 90") << small << "89.96" << "Is";
        QTest::newRow("a tan term of 1E-17, just past -90") << small << "-89.96" << "Is";
        QTest::newRow("a tan term of 1E-17, 60 degrees") << small << "59.97" << "Is Not";
        // sin A + cos A = 1.4142135623732 is above the square root of 2: no solution at all;
        // just below it, two solutions 0.0000287 degree either side of 44.98.
        QTest::newRow("just above tangency") << TrigEquation{0, 1, 1, decimal("1.4142135623732")} << "44.98" << "Is Not";
        QTest::newRow("just below tangency") << TrigEquation{0, 1, 1, decimal("1.414213562373")} << "44.98" << "Is";
        QTest::newRow("0 = 0: every angle") << TrigEquation{0, 0, 0, 0} << "12.34" << "Is";
        QTest::newRow("no solution anywhere") << TrigEquation{0, 0, 0, 1} << "12.34" << "Is Not";
        QTest::newRow("the half turn when c = -d") << TrigEquation{decimal("6.97"), decimal("3.33"), decimal("6.62"),
                                                                   decimal("-6.62")}
                                                   << "179.93" << "Is";
    }
    void verdict()
    {
        QFETCH(TrigEquation, equation);
        QFETCH(QString, angle);
        QFETCH(QString, verdict);
        QCOMPARE(verdictOf(equation, angle), verdict);
    }

    // Where the quartic has a double root, F only touches 0 there: the check confirms the angle
    // within the digits typed and no farther. tan A + 0 sin A + c cos A = d touches 0 at X = 0.4,
    // 43.585275923779977886... degrees here.
    void touchingRootIsConfirmedOnlyWithinTheShownDigits_data()
    {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("to 15 digits") << "43.58527592378" << "Is";
        QTest::newRow("two decimals, 0.0047 from it") << "43.59" << "Is";
        QTest::newRow("three decimals, 0.0003 from it") << "43.585" << "Is";
        QTest::newRow("three decimals, 0.0037 from it") << "43.589" << "Is Not";
        QTest::newRow("two decimals, 0.0053 from it") << "43.58" << "Is Not";
        QTest::newRow("one decimal, 0.015 from it") << "43.6" << "Is Not";
    }
    void touchingRootIsConfirmedOnlyWithinTheShownDigits()
    {
        QFETCH(QString, angle);
        QFETCH(QString, verdict);
        QCOMPARE(verdictOf(touchingAt(mpq_class(2, 5), 1, 0), angle), verdict);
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
        writeAngleCheck(box, EquationSolutions(TrigEquation{3, 2, -3, 4}), designCheckTexts(angle1, angle2));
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
        writeAngleCheck(box, EquationSolutions(TrigEquation{3, 2, -3, 4}), designCheckTexts(angle1, angle2));
        MESHORA_COMPARE_TEXT(box.text(), QStringLiteral("before\r\n") + line + QStringLiteral("\r\n\r\n"));
    }

    // A check that cannot be worked out stops naming the angle, and the number that grew where the
    // exact terms grow beyond the range of a double.
    void checkBeyondTheRangeOfNumbersStops_data()
    {
        QTest::addColumn<TrigEquation>("equation");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("stop");
        QTest::newRow("an angle whose radians are beyond the range")
            << TrigEquation{3, 2, -3, 4} << "1E+308"
            << "The Check Of The Angle 1E+308 Gives Numbers Too Large To Work With.";
        QTest::newRow("a tan term beyond the range")
            << TrigEquation{decimal("1.7E308"), 0, 0, 0} << "60"
            << "The Check Of The Angle 60 Gives 1.73373802511719 x 1.7E+308 = 2.94735464269923E+308, Which Is Too "
               "Large To Work With.";
    }
    void checkBeyondTheRangeOfNumbersStops()
    {
        QFETCH(TrigEquation, equation);
        QFETCH(QString, angle);
        QFETCH(QString, stop);
        WorkedText box;
        writeAngleCheck(box, EquationSolutions(equation), designCheckTexts("1", angle));
        MESHORA_COMPARE_TEXT(box.text(), QStringLiteral("--> Stopped: ") + stop + QStringLiteral(" \r\n\r\n"));
    }
};

QTEST_GUILESS_MAIN(AngleCheckTest)
#include "test_anglecheck.moc"
