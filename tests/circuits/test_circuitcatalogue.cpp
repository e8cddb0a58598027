/*
 * Checks the circuit catalogue: each screen's row against a table of window names, captions,
 * sample values, next items, diagram prefixes, flags and shared branch and check tables. It also
 * checks the geometry of each drawn circuit: arrowheads sit on a line and point clockwise, and
 * polarity marks stand nearest their own value box. Every piece lies inside the picture, and the
 * three mesh labels fall in three different regions. Screens 4 to 7 repeat screen 1's drawing
 * except for the source box. Screen 3 draws its second source correctly, and two screens' layout
 * numbers are pinned down. Helpers turn rectangles and points into text, measure distances in
 * twips, and find the side of a wire a point lies on.
 */
#include "circuits/circuitcatalogue.h"
#include "circuits/circuitone.h"
#include "circuits/circuitthree.h"
#include "circuits/circuittwo.h"

#include <QRectF>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace meshora;

namespace {

QString place(const QRect& r)
{
    // Example: QRect(1080, 960, 5775, 3015) becomes "1080,960 5775x3015".
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString place(const QPoint& p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// Every piece of a drawn circuit as one line of text, in the catalogue's order, to compare rows.
QStringList drawingPieces(const DrawnCircuit& c)
{
    // Indexed by the enum's integer value, so this order must follow ArrowDirection's: Up, Down,
    // Left, Right, DownLeft.
    static const char* const directions[] = {"up", "down", "left", "right", "down-left"};
    QStringList pieces;
    pieces << QStringLiteral("outline %1 width %2").arg(place(c.outline)).arg(c.outlineWidth);
    for (const DrawnLine& wire : c.wires)
        pieces << QStringLiteral("wire %1 to %2 width %3").arg(place(wire.from), place(wire.to)).arg(wire.width);
    for (int box = 0; box < 8; ++box)
        pieces << QStringLiteral("TXT%1 %2").arg(box + 1).arg(place(c.valueBoxes[box]));
    // A missing unit label still yields one piece, so the lists of screens with and without it
    // stay the same length and keep their indexes aligned.
    pieces << (c.sourceUnitLabel ? QStringLiteral("Label4 %1").arg(place(c.sourceUnitPlace)) : QStringLiteral("no Label4"));
    pieces << QStringLiteral("Label1 %1").arg(place(c.sourceCaptionPlace));
    // The second source's pieces appear only when placed, which screen 1 and screens 4 to 7 do not
    // need.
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

// The lines the drawing is made of: the outline's four sides and the wires inside it. The
// outline is drawn with a pen three pixels wide inside its rectangle, so a point on it stands up
// to a pen's width inside the rectangle's right and bottom edges.
struct Segment {
    QPointF from;
    QPointF to;
};

QList<Segment> linesOf(const DrawnCircuit& c)
{
    // The right and bottom sides are taken 15 twips in from the rectangle's edges, where the pen
    // lies.
    const QRectF r = QRectF(c.outline).adjusted(0, 0, -15, -15);
    QList<Segment> lines = {{r.topLeft(), r.topRight()},
                            {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()},
                            {r.bottomLeft(), r.topLeft()}};
    for (const DrawnLine& wire : c.wires)
        lines.append({QPointF(wire.from), QPointF(wire.to)});
    return lines;
}

// How far the point lies from the segment, in twips.
double distance(const QPointF& p, const Segment& s)
{
    const QPointF d = s.to - s.from;
    const double length2 = QPointF::dotProduct(d, d);
    // t is where the point projects onto the segment, clamped so the nearest point stays on it.
    // Example: for the segment (0,0) to (100,0) and the point (150,20), t = 1.5 clamps to 1, and
    // the distance is hypot(50, 20), about 53.9.
    const double t = std::clamp(QPointF::dotProduct(p - s.from, d) / length2, 0.0, 1.0);
    const QPointF nearest = s.from + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

QPointF unit(ArrowDirection direction)
{
    switch (direction) {
    case ArrowDirection::Up:
        return {0, -1};
    case ArrowDirection::Down:
        return {0, 1};
    case ArrowDirection::Left:
        return {-1, 0};
    case ArrowDirection::Right:
        return {1, 0};
    case ArrowDirection::DownLeft:
        // Both components are 1/sqrt(2), giving a unit length at 45 degrees.
        return {-M_SQRT1_2, M_SQRT1_2};
    }
    return {};
}

// The value box a polarity mark belongs to: E is TXT1, V2 and R6 are TXT6, Rk is TXTk.
int boxOf(const QString& element)
{
    if (element == QLatin1String("E"))
        return 1;
    if (element == QLatin1String("V2"))
        return 6;
    // Example: "R3" gives 3. The numbers are 1-based, like the TXT names.
    return element.mid(1).toInt();
}

double distance(const QPointF& p, const QRect& box)
{
    // Zero inside the box. Otherwise it is the gap past the nearer edge: for a box with left 100
    // and right 200, x = 250 gives dx = 50.
    const double dx = std::max({double(box.left()) - p.x(), 0.0, p.x() - double(box.right())});
    const double dy = std::max({double(box.top()) - p.y(), 0.0, p.y() - double(box.bottom())});
    return std::hypot(dx, dy);
}

// The side of the wire's line a point lies on.
bool onTheRightOf(const QPointF& p, const DrawnLine& wire)
{
    const QPointF d = QPointF(wire.to - wire.from);
    const QPointF v = p - QPointF(wire.from);
    // The sign of the cross product in y-down screen coordinates. Example: a wire from (0,0) to
    // (100,0) with the point (50,10) gives 100 x 10 = 1000 > 0, so a point below a wire that runs
    // right lies on its right.
    return d.x() * v.y() - d.y() * v.x() > 0;
}

void addEveryRow()
{
    QTest::addColumn<int>("screen");
    // One data row per screen, from 1 to kRowCount.
    for (int screen = 1; screen <= CircuitCatalogue::kRowCount; ++screen)
        QTest::addRow("screen %d", screen) << screen;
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
        // Screens 4 to 7 expect their source box at 480, 240 twips right of screen 1's;
        // laterScreensDrawScreenOnesCircuit checks the same shift.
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
        // A row with no next item gives a null QString, which compares equal to the table's "".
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
        QVERIFY(row.meshEquations);
        // Screen 2 alone is checked for its own equations function. Screens 4 to 7 share screen
        // 1's branch currents and checks.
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
                // On screen 3, TXT6 (index 5) holds the second source voltage.
                const BoxRole expected =
                    (screen == 3 && box == 5) ? BoxRole::SourceVoltage : BoxRole::Resistance;
                QCOMPARE(row.boxRoles[box], expected);
            }
        }
    }

    // Every arrowhead stands on a line of the drawing and points along it, clockwise: the inside
    // of the outline lies on its right.
    void arrowheadsPointClockwiseAlongTheirLines_data() { addEveryRow(); }
    void arrowheadsPointClockwiseAlongTheirLines()
    {
        QFETCH(int, screen);
        const DrawnCircuit& c = CircuitCatalogue::row(screen).drawnCircuit;
        const QList<Segment> lines = linesOf(c);
        for (const Arrowhead& head : c.arrowheads) {
            const QPointF tip(head.tip);
            const QString where = place(head.tip);
            const Segment* line = nullptr;
            for (const Segment& candidate : lines) {
                // When several lines lie within 25 twips, the last one in the list is taken.
                if (distance(tip, candidate) <= 25)
                    line = &candidate;
            }
            QVERIFY2(line, qPrintable(where + QStringLiteral(" is on no line")));
            const QPointF along = line->to - line->from;
            const QPointF d = unit(head.direction);
            // The cross product divided by the line's length is the sine of the angle between the
            // arrow and its line, since d has unit length. A value under 0.1 keeps the arrow
            // within about 5.7 degrees of the line, in either direction along it.
            const double sine = (along.x() * d.y() - along.y() * d.x()) / std::hypot(along.x(), along.y());
            QVERIFY2(std::fabs(sine) < 0.1, qPrintable(where + QStringLiteral(" points off its line")));
            // (-dy, dx) turns the direction a quarter turn clockwise on screen. Example: Right
            // (1,0) gives (0,1), pointing down, which is into the outline for an arrow on its top
            // side.
            const QPointF right(-d.y(), d.x());
            QVERIFY2(QRectF(c.outline).contains(tip + 200 * right),
                     qPrintable(where + QStringLiteral(" points against the clock")));
        }
    }

    // Each "+" and "-" stands beside its own element's box, nearer to it than to any other box,
    // and the "+" and "-" of one element are apart.
    void polarityMarksStandBesideTheirElement_data() { addEveryRow(); }
    void polarityMarksStandBesideTheirElement()
    {
        QFETCH(int, screen);
        const DrawnCircuit& c = CircuitCatalogue::row(screen).drawnCircuit;
        // Eight marked elements, and the eight distinct boxes counted below, mean each box has
        // exactly one element.
        QCOMPARE(int(c.polarity.size()), 8);
        QSet<int> boxes;
        for (const PolarityMarks& marks : c.polarity) {
            const int own = boxOf(marks.element);
            boxes.insert(own);
            QVERIFY2(marks.plus != marks.minus, qPrintable(marks.element));
            const QPointF middle = (QPointF(marks.plus) + QPointF(marks.minus)) / 2;
            for (int box = 1; box <= 8; ++box) {
                if (box != own) {
                    QVERIFY2(distance(middle, c.valueBoxes[own - 1]) < distance(middle, c.valueBoxes[box - 1]),
                             qPrintable(QStringLiteral("%1's marks stand nearer TXT%2").arg(marks.element).arg(box)));
                }
            }
        }
        QCOMPARE(boxes.size(), 8);
    }

    // The boxes, labels and marks stand inside the picture, the value boxes apart from each
    // other, and each mesh label in a mesh of its own.
    void everythingStandsInsideThePicture_data() { addEveryRow(); }
    void everythingStandsInsideThePicture()
    {
        QFETCH(int, screen);
        const CircuitDefinition& row = CircuitCatalogue::row(screen);
        const DrawnCircuit& c = row.drawnCircuit;
        // The picture's height is fixed at 4815 twips; its width comes from the screen's layout.
        const QRect picture(0, 0, row.layout.drawingWidth, 4815);
        QList<QRect> placed(c.valueBoxes.begin(), c.valueBoxes.end());
        placed << c.meshLabels[0] << c.meshLabels[1] << c.meshLabels[2] << c.sourceCaptionPlace << c.outline;
        if (c.sourceUnitLabel)
            placed << c.sourceUnitPlace;
        if (!c.secondSourceUnitPlace.isNull())
            placed << c.secondSourceUnitPlace << c.secondSourceCaptionPlace;
        for (const PolarityMarks& marks : c.polarity)
            placed << QRect(marks.plus, QSize(255, 255)) << QRect(marks.minus, QSize(135, 255));
        for (const QRect& r : placed)
            QVERIFY2(picture.contains(r), qPrintable(place(r)));
        for (int a = 0; a < 8; ++a) {
            for (int b = a + 1; b < 8; ++b)
                QVERIFY2(!c.valueBoxes[a].intersects(c.valueBoxes[b]), qPrintable(QStringLiteral("TXT%1, TXT%2").arg(a + 1).arg(b + 1)));
        }
        QSet<QString> meshes;
        for (const QRect& label : c.meshLabels) {
            QVERIFY(c.outline.contains(label.center()));
            QString sides;
            // Each wire adds r or l, so labels on different sides of some wire get different
            // strings; three distinct strings mean three separate meshes.
            for (const DrawnLine& wire : c.wires)
                sides += onTheRightOf(QPointF(label.center()), wire) ? u'r' : u'l';
            meshes.insert(sides);
        }
        QCOMPARE(meshes.size(), 3);
    }

    // Screens 4 to 7 draw screen 1's circuit with the source box moved left and no " V" beside it.
    void laterScreensDrawScreenOnesCircuit_data()
    {
        QTest::addColumn<int>("screen");
        for (int screen = 4; screen <= 7; ++screen)
            QTest::addRow("screen %d", screen) << screen;
    }
    void laterScreensDrawScreenOnesCircuit()
    {
        QFETCH(int, screen);
        const DrawnCircuit& later = CircuitCatalogue::row(screen).drawnCircuit;
        const DrawnCircuit& one = CircuitCatalogue::row(1).drawnCircuit;
        QStringList laterPieces = drawingPieces(later);
        QStringList onePieces = drawingPieces(one);
        QCOMPARE(laterPieces.size(), onePieces.size());
        // Both lists list their pieces in the same order, so an index found in screen 1's list
        // also points into the later screen's.
        const qsizetype source = onePieces.indexOf(QStringLiteral("TXT1 ") + place(one.valueBoxes[0]));
        const qsizetype unit = onePieces.indexOf(QStringLiteral("Label4 ") + place(one.sourceUnitPlace));
        QCOMPARE(laterPieces[unit], QStringLiteral("no Label4"));
        // The later screen's source box is screen 1's moved 240 twips right.
        QCOMPARE(later.valueBoxes[0], one.valueBoxes[0].translated(240, 0));
        // The unit label comes after the value boxes, so its larger index is removed first and the
        // source's index stays valid.
        for (qsizetype k : {unit, source}) {
            laterPieces.removeAt(k);
            onePieces.removeAt(k);
        }
        QCOMPARE(laterPieces, onePieces);
    }

    // Screen 3 draws TXT6 as a second source on the right side of mesh 2: its " V" to its right,
    // its caption below it, its "+" at the bottom where I2 leaves it and its "-" above, and the
    // arrowhead above it clear of its box.
    void screenThreeDrawsTheSecondSourceAsASource()
    {
        const DrawnCircuit& c = CircuitCatalogue::row(3).drawnCircuit;
        const QRect& box = c.valueBoxes[5];
        // The box straddles the outline's right side: it starts left of it and reaches past its
        // last 15 twips.
        QVERIFY(box.left() < c.outline.right() && box.right() > c.outline.right() - 15);
        QVERIFY(c.secondSourceUnitPlace.center().x() > box.right());
        QCOMPARE(c.secondSourceUnitPlace.top(), box.top());
        QVERIFY(c.secondSourceCaptionPlace.top() > box.bottom());
        const PolarityMarks& source = c.polarity[5];
        QCOMPARE(source.element, QStringLiteral("V2"));
        // The "-" mark's 255-twip height ends at or above the box's top.
        QVERIFY(source.plus.y() > box.bottom() && source.minus.y() + 255 <= box.top());
        for (const Arrowhead& head : c.arrowheads)
            QVERIFY(!box.contains(head.tip));
        // At the same index, screen 1 keeps the resistor R6.
        QCOMPARE(CircuitCatalogue::row(1).drawnCircuit.polarity[5].element, QStringLiteral("R6"));
    }

    void stepDownScreenMovesItsControls()
    {
        const ScreenLayout& two = CircuitCatalogue::row(2).layout;
        QCOMPARE(two.rightButtonsLeft, 5400);
        QCOMPARE(two.solutionWidth, 7095);
        // In both layouts the drawing starts 105 twips right of the solution box's width: 7095 +
        // 105 = 7200, and 7575 + 105 = 7680.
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
    }
};

QTEST_GUILESS_MAIN(CircuitCatalogueTest)
#include "test_circuitcatalogue.moc"
