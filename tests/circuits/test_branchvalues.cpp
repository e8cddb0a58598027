/*
 * Checks writeIndividualVoltagesAndCurrents, which writes each branch's current and voltage into a
 * worked text, using circuit one's branch mapping with resistances R2 to R8 and three mesh
 * currents. The data-driven case reads the resistances as lenientExact texts and turns the mesh
 * currents into exact rationals through test::typed. It then compares the written text, put after
 * earlier text, with a golden file, along with the captions and the exact values. Further cases
 * run the step twice, make a voltage or a current difference overflow, and pin down which mesh
 * currents each branch takes.
 */
#include "circuits/branchvalues.h"
#include "worked/numbertext.h"
#include "support/circuitsupport.h"
#include "support/textsupport.h"

#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

// Golden files for these tests live under "circuits/".
QString golden(const QString& name)
{
    return test::golden(QStringLiteral("circuits/") + name);
}

// The resistances of circuit screen 1's sample values, R2 to R8.
QStringList sampleResistances()
{
    // The first sample value is the source voltage; dropping it leaves the seven resistances.
    return test::sampleValues(1).mid(1);
}

using Values = QList<double>;

// R2 to R8 as "Tabulate Circuit" reads their texts.
std::array<mpq_class, 7> read(const QStringList& texts)
{
    std::array<mpq_class, 7> values;
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = lenientExact(texts.value(qsizetype(k)));
    return values;
}

std::array<mpq_class, 3> meshCurrentsOf(const std::array<double, 3>& mesh)
{
    return {test::typed(mesh[0]), test::typed(mesh[1]), test::typed(mesh[2])};
}

BranchValues derive(WorkedText& box, const QStringList& resistors, const std::array<mpq_class, 3>& mesh)
{
    // Every call here uses circuit one's branch mapping, whatever the resistances.
    return writeIndividualVoltagesAndCurrents(box, read(resistors), mesh, kCircuitOneBranchCurrents);
}

} // namespace

class BranchValuesTest : public QObject {
    Q_OBJECT

private slots:
    void workedTextLabelsAndRecords_data()
    {
        QTest::addColumn<QStringList>("resistors");
        QTest::addColumn<Values>("mesh");
        QTest::addColumn<QString>("goldenFile");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<Values>("currents");
        QTest::addColumn<Values>("voltages");

        const QStringList circuitOne = sampleResistances();
        // Traced: R2 carries I1 - I3 = 0.03 A, and 0.03 x 19 = 0.57 V. R5 carries I2 - I3 = 0, so
        // it shows zero. R8 carries I3, and 0.02 x 23 = 0.46 V.
        QTest::newRow("circuit 1 sample values, solved currents 0.05 0.02 0.02")
            << circuitOne << Values{0.05, 0.02, 0.02} << "f5_circuit1_sample.txt"
            << QStringList{"0.03 Amps, 0.57 V", "0.03 Amps, 0.30 V", "0.05 Amps, 1.10 V", "0.00 Amps, 0.00 V",
                           "0.02 Amps, 0.26 V", "0.02 Amps, 0.28 V", "0.02 Amps, 0.46 V"}
            << Values{0.03, 0.03, 0.05, 0, 0.02, 0.02, 0.02} << Values{0.57, 0.3, 1.1, 0, 0.26, 0.28, 0.46};
        QTest::newRow("circuits 4 to 7 sample values, solved currents 4.30 2.07 2.30")
            << QStringList{"4", "6", "2", "5", "3", "4", "3"} << Values{4.30, 2.07, 2.30} << "f5_circuit4_sample.txt"
            << QStringList{"2.00 Amps, 8.00 V", "2.23 Amps, 13.38 V", "4.30 Amps, 8.60 V", "-0.23 Amps, 1.15 V",
                           "2.07 Amps, 6.21 V", "2.07 Amps, 8.28 V", "2.30 Amps, 6.90 V"}
            << Values{2, 2.23, 4.3, -0.23, 2.07, 2.07, 2.3} << Values{8, 13.38, 8.6, 1.15, 6.21, 8.28, 6.9};
        // "10 ohm" reads as 10 and the empty box reads as 0, so R4 shows -1.50 Amps but 0.00 V.
        // R2's current -1.5 is shown as 1.50 while its voltage stays -29.25, and I3 = -0.0 shows
        // with no minus.
        QTest::newRow("mixed signs, typed decimals, empty box and negative zero show no minus")
            << QStringList{"19.50", "10 ohm", "", "25", "13", "14", "23"} << Values{-1.5, 2.25, -0.0}
            << "f5_mixed_signs.txt"
            << QStringList{"1.50 Amps, 29.25 V", "-3.75 Amps, 37.50 V", "-1.50 Amps, 0.00 V", "2.25 Amps, 56.25 V",
                           "2.25 Amps, 29.25 V", "2.25 Amps, 31.50 V", "0.00 Amps, 0.00 V"}
            << Values{1.5, -3.75, -1.5, 2.25, 2.25, 2.25, 0} << Values{-29.25, 37.5, 0, 56.25, 29.25, 31.5, 0};
        // R3 carries I1 - I2 = -0.004; its caption rounds this to "0.00 Amps", with no sign.
        QTest::newRow("a small negative current shows 0.00 on its label")
            << circuitOne << Values{0.3, 0.304, 0.1} << "f5_rounds_to_zero.txt"
            << QStringList{"0.20 Amps, 3.80 V", "0.00 Amps, 0.04 V", "0.30 Amps, 6.60 V", "0.20 Amps, 5.10 V",
                           "0.30 Amps, 3.95 V", "0.30 Amps, 4.26 V", "0.10 Amps, 2.30 V"}
            << Values{0.2, -0.004, 0.3, 0.204, 0.304, 0.304, 0.1} << Values{3.8, 0.04, 6.6, 5.1, 3.952, 4.256, 2.3};
        // R2 carries 11.42 - 24.36 = -12.94, giving exactly -245.86 V at 19 ohms, with no binary
        // rounding in the difference.
        QTest::newRow("differences of two-decimal currents are exact")
            << circuitOne << Values{11.42, 11.78, 24.36} << "f5_difference_digits.txt"
            << QStringList{"12.94 Amps, 245.86 V", "-0.36 Amps, 3.60 V", "11.42 Amps, 251.24 V",
                           "-12.58 Amps, 314.50 V", "11.78 Amps, 153.14 V", "11.78 Amps, 164.92 V",
                           "24.36 Amps, 560.28 V"}
            << Values{12.94, -0.36, 11.42, -12.58, 11.78, 11.78, 24.36}
            << Values{-245.86, 3.6, 251.24, 314.5, 153.14, 164.92, 560.28};
        QTest::newRow("before any solve every value is zero")
            << circuitOne << Values{0, 0, 0} << "f5_no_solve.txt"
            << QStringList(7, QStringLiteral("0.00 Amps, 0.00 V")) << Values(7, 0.0) << Values(7, 0.0);
    }
    void workedTextLabelsAndRecords()
    {
        QFETCH(QStringList, resistors);
        QFETCH(Values, mesh);
        QFETCH(QString, goldenFile);
        QFETCH(QStringList, captions);
        QFETCH(Values, currents);
        QFETCH(Values, voltages);

        WorkedText box;
        // Earlier text in the box shows that the step appends its block after it.
        box.setText(QStringLiteral("earlier text\r\n"));
        const BranchValues derived = derive(box, resistors, meshCurrentsOf({mesh[0], mesh[1], mesh[2]}));

        const QString expected = QStringLiteral("earlier text\r\n") + golden(goldenFile);
        MESHORA_COMPARE_TEXT(box.text(), expected);
        QCOMPARE(derived.captions, captions);
        for (std::size_t k = 0; k < 7; ++k) {
            // Exactly the decimals' products and differences.
            QVERIFY2(derived.currents[k] == test::typed(currents[qsizetype(k)]), qPrintable(QString::number(k)));
            QVERIFY2(derived.voltages[k] == test::typed(voltages[qsizetype(k)]), qPrintable(QString::number(k)));
            // Only R2 may keep a negative voltage; only R2's current is made non-negative.
            if (k > 0)
                QVERIFY(sgn(derived.voltages[k]) >= 0);
            else
                QVERIFY(sgn(derived.currents[k]) >= 0);
        }
    }

    // Run again on the same currents, F5 writes the same block and derives the same values,
    // R2's voltage with its sign.
    void runningTwiceAppendsTheBlockTwice()
    {
        const QStringList resistors = sampleResistances();
        const auto mesh = meshCurrentsOf({11.42, 11.78, 24.36});
        WorkedText box;
        const BranchValues first = derive(box, resistors, mesh);
        const BranchValues second = derive(box, resistors, mesh);
        const QString once = golden(QStringLiteral("f5_difference_digits.txt"));
        MESHORA_COMPARE_TEXT(box.text(), once + once);
        QCOMPARE(second.captions, first.captions);
        QCOMPARE(second.voltages, first.voltages);
        // 19 x -12.94 = -245.86: the sign survives the second run.
        QCOMPARE(second.voltages[0], mpq_class(19) * test::typed(-12.94));
    }

    void overflowStopsAtTheResistorAndKeepsTheEarlierOnes()
    {
        WorkedText box;
        // R5 carries I2 - I3 = 2.07 - (-2.3) = 4.37, and 4.37 x 1E308 overflows. R2 (6.6 x 19), R3
        // (2.23 x 10) and R4 (4.3 x 22 = 473/5) are derived before it.
        const BranchValues derived =
            derive(box, {"19", "10", "22", "1E308", "13", "14", "23"}, meshCurrentsOf({4.3, 2.07, -2.3}));
        const QString expected = golden(QStringLiteral("f5_overflow_at_r5.txt"))
            + QStringLiteral(" --> Stopped: Working Out The Voltage At The 1E+308 Ohms Resistor Gives 4.37 x 1E+308 = "
                             "4.37E+308, Which Is Too Large To Work With. \r\n\r\n");
        MESHORA_COMPARE_TEXT(box.text(), expected);
        QCOMPARE(derived.captions, (QStringList{"6.60 Amps, 125.40 V", "2.23 Amps, 22.30 V", "4.30 Amps, 94.60 V"}));
        QVERIFY(!derived.complete());
        QCOMPARE(derived.voltages[2], mpq_class(473, 5));
        // The branches not reached hold nothing.
        for (std::size_t k = 3; k < 7; ++k) {
            QCOMPARE(derived.currents[k], mpq_class(0));
            QCOMPARE(derived.voltages[k], mpq_class(0));
        }
    }

    // Two mesh currents whose difference overflows: the first branch stops before its lines.
    void aCurrentDifferenceBeyondTheNumberRangeSaysWhichResistor()
    {
        WorkedText box;
        // R2, the first branch, needs I1 - I3 = 1e308 - (-1e308), which overflows before any
        // branch line is written.
        const BranchValues derived = derive(box, sampleResistances(), meshCurrentsOf({1e308, 5, -1e308}));
        QVERIFY(derived.captions.isEmpty());
        QCOMPARE(box.text(), QStringLiteral(" --> Produced by ZYN-TELSARO Program \r\n\r\n"
                                            " --> Stopped: Working Out The Current At The 19 Ohms Resistor Gives "
                                            "1E+308 - -1E+308 = 2E+308, Which Is Too Large To Work With. \r\n\r\n"));
        for (std::size_t k = 0; k < 7; ++k) {
            QCOMPARE(derived.currents[k], mpq_class(0));
            QCOMPARE(derived.voltages[k], mpq_class(0));
        }
    }

    void circuitOneMappingFollowsTheClockwiseMeshes()
    {
        // R2: I1 - I3, R3: I1 - I2, R4: I1, R5: I2 - I3, R6: I2, R7: I2, R8: I3.
        WorkedText box;
        // All resistances are 1, and the mesh currents 100, 10 and 1 make each difference name its
        // pair: 99 is I1 - I3, 90 is I1 - I2, 9 is I2 - I3.
        const BranchValues derived = derive(box, QStringList(7, QStringLiteral("1")), {100, 10, 1});
        const std::array<mpq_class, 7> expected{99, 90, 100, 9, 10, 10, 1};
        QCOMPARE(derived.currents, expected);
    }
};

QTEST_APPLESS_MAIN(BranchValuesTest)
#include "test_branchvalues.moc"
