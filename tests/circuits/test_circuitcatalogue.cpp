#include "circuits/circuitcatalogue.h"
#include "circuits/circuitone.h"
#include "circuits/circuitthree.h"
#include "circuits/circuittwo.h"

#include <QTest>

using namespace meshora;

namespace {

QString place(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString place(const QPoint& p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// Every piece of a drawn circuit as one line of text, in the catalogue's order.
QStringList drawingPieces(const DrawnCircuit& c)
{
    static const char* const directions[] = {"up", "down", "left", "right", "down-left"};
    QStringList pieces;
    pieces << QStringLiteral("outline %1 width %2").arg(place(c.outline)).arg(c.outlineWidth);
    for (const DrawnLine& wire : c.wires)
        pieces << QStringLiteral("wire %1 to %2 width %3").arg(place(wire.from), place(wire.to)).arg(wire.width);
    for (int box = 0; box < 8; ++box)
        pieces << QStringLiteral("TXT%1 %2").arg(box + 1).arg(place(c.valueBoxes[box]));
    pieces << (c.sourceUnitLabel ? QStringLiteral("Label4 %1").arg(place(c.sourceUnitPlace)) : QStringLiteral("no Label4"));
    pieces << QStringLiteral("Label1 %1").arg(place(c.sourceCaptionPlace));
    if (!c.secondSourceUnitPlace.isNull())
        pieces << QStringLiteral("Label44 %1").arg(place(c.secondSourceUnitPlace));
    if (!c.secondSourceCaptionPlace.isNull())
        pieces << QStringLiteral("Label45 %1").arg(place(c.secondSourceCaptionPlace));
    for (int mesh = 0; mesh < 3; ++mesh)
        pieces << QStringLiteral("LI%1 %2").arg(mesh + 1).arg(place(c.meshLabels[mesh]));
    for (const PolarityMarks& marks : c.polarity)
        pieces << QStringLiteral("%1 + %2 - %3").arg(marks.element, place(marks.plus), place(marks.minus));
    for (const Arrowhead& head : c.arrowheads)
        pieces << QStringLiteral("arrow %1 %2").arg(place(head.tip), QLatin1String(directions[int(head.direction)]));
    return pieces;
}

// Circuit 1 as drawn: clockwise mesh currents, "+" where each one enters its resistor.
QStringList circuitOnePieces(const QString& sourceBox, bool unitLabel)
{
    return {"outline 1080,960 5775x3015 width 3",
            "wire 1080,1920 to 6840,1920 width 2",
            "wire 3960,1920 to 3960,3960 width 2",
            sourceBox,
            "TXT2 2040,1800 855x375",
            "TXT3 3480,2880 855x330",
            "TXT4 2280,3840 855x375",
            "TXT5 4920,1800 855x375",
            "TXT6 6480,2640 735x375",
            "TXT7 4800,3840 855x375",
            "TXT8 3600,720 855x375",
            unitLabel ? "Label4 1320,2520 375x375" : "no Label4",
            "Label1 120,3360 855x615",
            "LI1 1800,2640 1455x375",
            "LI2 4680,2640 1455x375",
            "LI3 3240,1200 1695x255",
            "E + 480,2160 - 600,3000",
            "R2 + 1200,1560 - 3000,1560",
            "R3 + 3600,2040 - 3720,3240",
            "R4 + 3240,3600 - 1920,3600",
            "R5 + 4560,1560 - 5880,1560",
            "R6 + 6960,2280 - 6960,3120",
            "R7 + 5760,3600 - 4440,3600",
            "R8 + 2880,600 - 4680,600",
            "arrow 1080,2040 up",
            "arrow 1920,1920 right",
            "arrow 4560,1920 right",
            "arrow 6480,1920 right",
            "arrow 2880,960 right",
            "arrow 5520,960 right",
            "arrow 6840,2400 down",
            "arrow 6840,3720 down",
            "arrow 3960,2760 down",
            "arrow 6120,3960 left",
            "arrow 3480,3960 left",
            "arrow 1440,3960 left"};
}

// Circuit 1 with TXT6 a second source: the box moved and widened, its " V" and caption beside
// it, its "-" above and "+" below, the arrowhead above it 120 higher, LI1, LI2 and Label1 moved.
QStringList circuitThreePieces()
{
    QStringList pieces = circuitOnePieces(QStringLiteral("TXT1 240,2520 1095x375"), true);
    const auto replace = [&pieces](const QString& from, const QStringList& to) {
        const qsizetype at = pieces.indexOf(from);
        QVERIFY2(at >= 0, qPrintable(from));
        pieces.removeAt(at);
        for (qsizetype i = 0; i < to.size(); ++i)
            pieces.insert(at + i, to[i]);
    };
    replace("TXT6 6480,2640 735x375", {"TXT6 6120,2520 855x375"});
    replace("Label1 120,3360 855x615", {"Label1 240,3960 855x615", "Label44 6960,2520 375x375",
                                        "Label45 6480,3960 855x615"});
    replace("LI1 1800,2640 1455x375", {"LI1 1920,2640 1455x375"});
    replace("LI2 4680,2640 1455x375", {"LI2 4560,2640 1455x375"});
    replace("R6 + 6960,2280 - 6960,3120", {"V2 + 6960,3000 - 6960,2160"});
    replace("arrow 6840,2400 down", {"arrow 6840,2280 down"});
    return pieces;
}

// The step-down circuit as drawn: the vertical wire, the diagonal from its foot to the top right
// corner, the arrows clockwise and down the diagonal.
QStringList stepDownPieces()
{
    return {"outline 1200,840 5775x3135 width 3",
            "wire 4080,3960 to 4080,840 width 2",
            "wire 4080,3960 to 6960,840 width 3",
            "TXT1 360,2280 1095x375",
            "TXT2 2280,720 855x330",
            "TXT3 3600,2280 855x330",
            "TXT4 2160,3840 855x375",
            "TXT5 4920,720 855x330",
            "TXT6 5040,2280 855x330",
            "TXT7 6600,2280 735x375",
            "TXT8 4920,3840 855x375",
            "Label4 1440,2280 375x375",
            "Label1 240,3240 855x615",
            "LI1 1920,2640 1455x375",
            "LI2 4320,1440 1455x375",
            "LI3 5160,3000 1575x375",
            "E + 600,1920 - 720,2760",
            "R2 + 1560,960 - 3240,960",
            "R3 + 3720,1560 - 3840,2880",
            "R4 + 3120,3600 - 1920,3600",
            "R5 + 4560,960 - 5880,960",
            "R6 + 5280,1920 - 4800,2640",
            "R7 + 7080,1920 - 7080,2760",
            "R8 + 5880,3600 - 4560,3600",
            "arrow 1200,1560 up",
            "arrow 2280,840 right",
            "arrow 4560,840 right",
            "arrow 6600,840 right",
            "arrow 6960,1920 down",
            "arrow 6960,3720 down",
            "arrow 6240,3960 left",
            "arrow 3600,3960 left",
            "arrow 1440,3960 left",
            "arrow 4080,2280 down",
            "arrow 5880,2040 down-left"};
}

} // namespace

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
            << "FrmVoltCurDiag1| I1 = | I2 = | I3 = " << true << false << true << 360;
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
        if (screen == 2) {
            QVERIFY(row.meshEquations == &tabulateStepDownCircuit);
            QCOMPARE(row.branchCurrents, &kStepDownBranchCurrents);
            QCOMPARE(row.checks, &stepDownChecks());
        } else if (screen == 3) {
            QCOMPARE(row.branchCurrents, &kCircuitThreeBranchCurrents);
            QCOMPARE(row.checks, &circuitThreeChecks());
        } else {
            QCOMPARE(row.branchCurrents, &kCircuitOneBranchCurrents);
            QCOMPARE(row.checks, &circuitOneChecks());
        }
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

    void everyRowDrawsCircuitOne_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("pieces");
        const QStringList one = circuitOnePieces(QStringLiteral("TXT1 240,2520 1095x375"), true);
        QTest::newRow("screen 1, as the table draws it") << 1 << one;
        QTest::newRow("screen 2, the step-down circuit with its diagonal") << 2 << stepDownPieces();
        QTest::newRow("screen 3 draws TXT6 as a second source") << 3 << circuitThreePieces();
        for (int screen = 4; screen <= 7; ++screen)
            QTest::newRow(qPrintable(QStringLiteral("screen %1 moves the source box and drops the V").arg(screen)))
                << screen << circuitOnePieces(QStringLiteral("TXT1 480,2520 1095x375"), false);
    }
    void everyRowDrawsCircuitOne()
    {
        QFETCH(int, screen);
        const DrawnCircuit& c = CircuitCatalogue::row(screen).drawnCircuit;
        QTEST(drawingPieces(c), "pieces");
        QCOMPARE(c.note, QStringLiteral("The Empty Boxes Are Meant To Give The Values Of the Resistors And Powers "
                                        "Are Been Drawn Based On The Power\\Value Of Each Resistor [ V= IR] :"));
    }

    void stepDownScreenMovesItsControls()
    {
        const ScreenLayout& two = CircuitCatalogue::row(2).layout;
        QCOMPARE(two.rightButtonsLeft, 5400);
        QCOMPARE(two.solutionWidth, 7095);
        QCOMPARE(two.drawingLeft, 7200);
        QCOMPARE(two.drawingWidth, 8120);
        QCOMPARE(two.headingWidth, 7620);
        const ScreenLayout& one = CircuitCatalogue::row(1).layout;
        QCOMPARE(one.rightButtonsLeft, 5640);
        QCOMPARE(one.solutionWidth, 7575);
        QCOMPARE(one.drawingLeft, 7680);
        QCOMPARE(one.drawingWidth, 7455);
        QCOMPARE(one.headingWidth, 7455);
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
