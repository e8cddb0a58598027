#include "circuits/circuitcatalogue.h"
#include "circuits/circuitone.h"

#include <QTest>

using namespace meshora;

class CircuitCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void rowsMatchTheTable_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("samples");
        QTest::addColumn<QString>("next");    // "name|caption|screen|previous" or ""
        QTest::addColumn<QString>("diagram"); // "window|prefix1|prefix2|prefix3"
        QTest::addColumn<bool>("printSolutions");
        QTest::addColumn<bool>("diagramArrows");
        QTest::addColumn<bool>("sourceUnitLabel");
        QTest::addColumn<int>("sourceBoxLeft");

        const QStringList one = {"2", "19", "10", "22", "25", "13", "14", "23"};
        const QStringList later = {"30", "4", "6", "2", "5", "3", "4", "3"};
        QTest::newRow("screen 1 leads to screen 2 and keeps a previous item")
            << 1 << "Frm3CircuitA" << "Electricity Mesh Method For Circuit [Circuit Screen 1]:" << one
            << "mnucicuit|Next Circuit|2|previous" << "FrmVoltCurDiag|||" << false << false << true << 240;
        QTest::newRow("screen 2, the step-down circuit, prints and fills its own diagram")
            << 2 << "Frm3CircuitA1"
            << "Electricity Mesh Method For Circuit [Circuit Screen 2 - Voltage \\ Current Reduction Circuit (Step Down Circuit)]:"
            << QStringList{"20", "3", "2", "0", "4", "5", "2", "5"} << "mnunext|Next Screen|3|"
            << "FrmVoltCurDiag1| I1 = | I2 = | I3 = " << true << false << true << 240;
        QTest::newRow("screen 3, two sources, prints and shows the arrows")
            << 3 << "Frm3CircuitA2"
            << "Electricity Mesh Method For Circuit [Circuit Screen 3 - Voltage Supportive Circuit (2 Voltage Source)]:"
            << one << "" << "FrmVoltCurDiag|||" << true << true << true << 240;
        for (int screen = 4; screen <= 7; ++screen) {
            QTest::newRow(qPrintable(QStringLiteral("screen %1 shares the later sample values").arg(screen)))
                << screen << QStringLiteral("Frm3CircuitA%1").arg(screen - 1)
                << QStringLiteral("Electricity Mesh Method For Circuit [Circuit Screen %1]:").arg(screen) << later
                << "" << "FrmVoltCurDiag|||" << false << true << false << 480;
        }
    }
    void rowsMatchTheTable()
    {
        QFETCH(int, screen);
        const CircuitDefinition& row = CircuitCatalogue::row(screen);
        QCOMPARE(row.screen, screen);
        QTEST(row.windowName, "window");
        QTEST(row.screenCaption, "caption");
        QStringList samples(row.sampleValues.begin(), row.sampleValues.end());
        QTEST(samples, "samples");
        const NextItem& next = row.nextItem;
        const QString nextText = next.present ? QStringLiteral("%1|%2|%3|%4")
                                                    .arg(next.name, next.caption)
                                                    .arg(next.opensScreen)
                                                    .arg(next.withPrevious ? "previous" : "")
                                              : QString();
        QTEST(nextText, "next");
        QTEST(QStringList({row.diagramWindow, row.diagramMeshPrefix[0], row.diagramMeshPrefix[1],
                           row.diagramMeshPrefix[2]})
                  .join(u'|'),
              "diagram");
        QTEST(row.printSolutions, "printSolutions");
        QTEST(row.diagramArrows, "diagramArrows");
        QTEST(row.drawnCircuit.sourceUnitLabel, "sourceUnitLabel");
        QTEST(row.drawnCircuit.valueBoxes[0].left(), "sourceBoxLeft");
        QCOMPARE(CircuitCatalogue::rowForWindow(row.windowName), &row);
        QVERIFY(row.meshEquations);
        QCOMPARE(row.branchCurrents, &kCircuitOneBranchCurrents);
        QCOMPARE(row.meshChecks, &circuitOneCheckSums());
    }

    void everyRowHasTheSourceInTheFirstBox()
    {
        for (int screen = 1; screen <= CircuitCatalogue::kRowCount; ++screen) {
            const CircuitDefinition& row = CircuitCatalogue::row(screen);
            QCOMPARE(row.boxRoles[0], BoxRole::SourceVoltage);
            for (int box = 1; box < 8; ++box) {
                const BoxRole expected =
                    (screen == 3 && box == 5) ? BoxRole::SourceVoltage : BoxRole::Resistance;
                QCOMPARE(row.boxRoles[box], expected);
            }
        }
    }

    void stepDownScreenMovesItsControls()
    {
        const ScreenLayout& two = CircuitCatalogue::row(2).layout;
        QCOMPARE(two.rightButtonsLeft, 5400);
        QCOMPARE(two.solutionWidth, 7095);
        QCOMPARE(two.drawingLeft, 7200);
        QCOMPARE(two.drawingWidth, 8120);
        const ScreenLayout& one = CircuitCatalogue::row(1).layout;
        QCOMPARE(one.rightButtonsLeft, 5640);
        QCOMPARE(one.solutionWidth, 7575);
        QCOMPARE(one.drawingLeft, 7680);
        QCOMPARE(one.drawingWidth, 7455);
    }

    void circuitOneDrawingHasEveryPiece()
    {
        const DrawnCircuit& c = CircuitCatalogue::row(1).drawnCircuit;
        QCOMPARE(c.outline, QRect(1080, 960, 5775, 3015));
        QCOMPARE(int(c.wires.size()), 2);
        QCOMPARE(int(c.polarity.size()), 8);
        QCOMPARE(int(c.arrowheads.size()), 12);
        QCOMPARE(c.valueBoxes[2], QRect(3480, 2880, 855, 330));
        QCOMPARE(c.meshLabels[2], QRect(3240, 1200, 1695, 255));
        QCOMPARE(CircuitCatalogue::rowForWindow(QStringLiteral("FrmMat3")), nullptr);
    }
};

QTEST_GUILESS_MAIN(CircuitCatalogueTest)
#include "test_circuitcatalogue.moc"
