#include "circuits/circuitone.h"
#include "circuits/matrixsetup.h"
#include "support/testsupport.h"
#include "worked/failure.h"
#include "worked/workedtext.h"

#include <QTest>

using namespace meshora;

namespace {

ValueTexts values(const QStringList& texts)
{
    ValueTexts v;
    for (int i = 0; i < 8; ++i)
        v[i] = texts.value(i);
    return v;
}

EquationGrid designGrid()
{
    EquationGrid grid;
    grid.fill(QStringLiteral("0"));
    return grid;
}

QStringList gridList(const EquationGrid& grid)
{
    return QStringList(grid.begin(), grid.end());
}

const QStringList kSample = {"2", "19", "10", "22", "25", "13", "14", "23"};

} // namespace

class MeshTabulationTest : public QObject {
    Q_OBJECT

private slots:
    void workedTextIsWhole_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("golden");
        QTest::newRow("circuit screen 1 sample values") << kSample << "circuits/tabulate_sample.txt";
        QTest::newRow("fractional, empty and non-numeric boxes")
            << QStringList{"2.5", "", "2.5", "abc", "12abc", "0.5", "-3", "1.5"}
            << "circuits/tabulate_fractional.txt";
    }
    void workedTextIsWhole()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, golden);
        WorkedText box;
        EquationGrid grid = designGrid();
        tabulateCircuitOne(values(boxes), box, grid);
        MESHORA_COMPARE_TEXT(box.text(), test::golden(golden));
    }

    void gridHoldsTheThreeEquations_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("grid");
        QTest::newRow("circuit screen 1 sample values")
            << kSample << QStringList{"51", "-10", "-19", "2", "-10", "62", "-25", "0", "-19", "-25", "67", "0"};
        QTest::newRow("circuit screens 4 to 7 sample values")
            << QStringList{"30", "4", "6", "2", "5", "3", "4", "3"}
            << QStringList{"12", "-6", "-4", "30", "-6", "18", "-5", "0", "-4", "-5", "12", "0"};
        QTest::newRow("decimal values keep their value in every coefficient")
            << QStringList{"2.5", "", "2.5", "abc", "12abc", "0.5", "-3", "1.5"}
            << QStringList{"2.5", "-2.5", "0", "2.5", "-2.5", "12", "-12", "0", "0", "-12", "13.5", "0"};
        QTest::newRow("all eight 1.5: the circuit's own equations")
            << QStringList{"1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "1.5"}
            << QStringList{"4.5", "-1.5", "-1.5", "1.5", "-1.5", "6", "-1.5", "0", "-1.5", "-1.5", "4.5", "0"};
        QTest::newRow("values beyond 16 bits are tabulated as they are")
            << QStringList{"40000", "19", "47000", "22", "25", "13", "14", "32724"}
            << QStringList{"47041", "-47000", "-19", "40000", "-47000", "47052", "-25", "0", "-19", "-25",
                           "32768", "0"};
        QTest::newRow("sums of decimals add in the order of the worked lines")
            << QStringList{"1", "0.1", "0.2", "0.3", "0.1", "0.2", "0.3", "0.4"}
            << QStringList{"0.6", "-0.2", "-0.1", "1", "-0.2", "0.8", "-0.1", "0", "-0.1", "-0.1", "0.6", "0"};
        QTest::newRow("empty boxes after Clear give zero everywhere, no minus zero")
            << QStringList{"", "", "", "", "", "", "", ""}
            << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("a leading number counts, the rest is ignored")
            << QStringList{"12abc", "1", "1", "1", "1", "1", "1", "1 2"}
            << QStringList{"3", "-1", "-1", "12", "-1", "4", "-1", "0", "-1", "-1", "14", "0"};
    }
    void gridHoldsTheThreeEquations()
    {
        QFETCH(QStringList, boxes);
        WorkedText box;
        EquationGrid grid = designGrid();
        tabulateCircuitOne(values(boxes), box, grid);
        QTEST(gridList(grid), "grid");
    }

    void failureStopsWhereTheCoefficientFails_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("cellsWritten");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a box beyond the 64-bit range: nothing written")
            << QStringList{"2", "19", "10", "22", "1E400", "13", "14", "23"} << 0 << 0
            << "TXT5 Holds \"1E400\", Which Is Too Large To Work With.";
        QTest::newRow("mesh 1 sum beyond the 64-bit range")
            << QStringList{"2", "1E308", "1E308", "22", "25", "13", "14", "23"} << 7 << 0
            << "The Coefficient Of I1 In Eqn. (1) Is Too Large To Work With.";
        QTest::newRow("mesh 2 sum beyond the 64-bit range")
            << QStringList{"2", "19", "10", "22", "25", "1.7E308", "1.7E308", "23"} << 11 << 4
            << "The Coefficient Of I2 In Eqn(2) Is Too Large To Work With.";
        QTest::newRow("mesh 3 sum beyond the 64-bit range")
            << QStringList{"2", "1.7E308", "10", "22", "25", "13", "14", "1.7E308"} << 14 << 8
            << "The Coefficient Of I3 In Eqn(3) Is Too Large To Work With.";
        QTest::newRow("sums at the top of the 64-bit range still tabulate")
            << QStringList{"2", "19", "10", "22", "25", "13", "14", "1.7E308"} << 17 << 12 << "";
    }
    void failureStopsWhereTheCoefficientFails()
    {
        QFETCH(QStringList, boxes);
        QFETCH(int, lines);
        QFETCH(int, cellsWritten);
        QFETCH(QString, reason);
        WorkedText box;
        box.setText(QStringLiteral("kept\r\n"));
        EquationGrid grid;
        grid.fill(QStringLiteral("old"));
        QString stoppedBecause;
        try {
            tabulateCircuitOne(values(boxes), box, grid);
        } catch (const WorkedFailure& failure) {
            stoppedBecause = failure.reason();
        }
        QCOMPARE(stoppedBecause, reason);
        if (lines > 0)
            QVERIFY(box.text().startsWith(QStringLiteral("kept\r\n --> Produced by ZYN-TELSARO Program \r\n\r\n")));
        else
            QCOMPARE(box.text(), QStringLiteral("kept\r\n"));
        QCOMPARE(int(box.text().count(QStringLiteral("\r\n\r\n"))), lines);
        for (int cell = 0; cell < 12; ++cell)
            QCOMPARE(grid[cell] != QStringLiteral("old"), cell < cellsWritten);
    }

    void tabulatingTwiceAppendsTwice()
    {
        WorkedText box;
        EquationGrid grid = designGrid();
        tabulateCircuitOne(values(kSample), box, grid);
        tabulateCircuitOne(values(kSample), box, grid);
        const QString once = test::golden(QStringLiteral("circuits/tabulate_sample.txt"));
        MESHORA_COMPARE_TEXT(box.text(), once + once);
    }

    void generateFillsFourMatrices()
    {
        WorkedText box;
        box.setText(QStringLiteral("before\r\n"));
        const EquationGrid grid = {"51", "-10", "-19", "2", "-10", "62", "-25", "0", "-19", "-25", "67", "0"};
        const FactorMatrices m = generateAllValues(grid, box);
        const QStringList det = {"51", "-10", "-19", "-10", "62", "-25", "-19", "-25", "67"};
        const QStringList x = {"2", "-10", "-19", "0", "62", "-25", "0", "-25", "67"};
        const QStringList y = {"51", "2", "-19", "-10", "0", "-25", "-19", "0", "67"};
        const QStringList z = {"51", "-10", "2", "-10", "62", "0", "-19", "-25", "0"};
        QCOMPARE(QStringList(m[0].begin(), m[0].end()), det);
        QCOMPARE(QStringList(m[1].begin(), m[1].end()), x);
        QCOMPARE(QStringList(m[2].begin(), m[2].end()), y);
        QCOMPARE(QStringList(m[3].begin(), m[3].end()), z);
        MESHORA_COMPARE_TEXT(box.text(),
                             QStringLiteral("before\r\n"
                                            "--> Produced by ZYN-TELSARO Program \r\n\r\n"
                                            "--> Tabulations And Equations Are In Process. Select other Options To "
                                            "Proceed [F3]. \r\n\r\n"
                                            "--> Ready To Continue Other Options. \r\n\r\n"));
    }

    void generateReadsTheGridLeniently()
    {
        WorkedText box;
        EquationGrid grid = designGrid();
        grid[0] = QStringLiteral("51abc");
        grid[3] = QString();
        grid[5] = QStringLiteral("2.50");
        const FactorMatrices m = generateAllValues(grid, box);
        QCOMPARE(m[0][0], QStringLiteral("51"));
        QCOMPARE(m[2][0], QStringLiteral("51"));
        QCOMPARE(m[3][0], QStringLiteral("51"));
        QCOMPARE(m[1][0], QStringLiteral("0"));
        QCOMPARE(m[0][4], QStringLiteral("2.5"));
        const FactorMatrices zeros = generateAllValues(designGrid(), box);
        for (const auto& matrix : zeros)
            for (const QString& text : matrix)
                QCOMPARE(text, QStringLiteral("0"));
        QCOMPARE(int(box.text().count(QStringLiteral("Ready To Continue"))), 2);
    }
};

QTEST_APPLESS_MAIN(MeshTabulationTest)
#include "test_meshtabulation.moc"
