/*
 * Builds the seven circuit screen definitions, each starting from circuit 1's arithmetic and
 * drawing and then replacing what its circuit does differently. CircuitCatalogue::row builds the
 * whole array once, on its first call, into a function-local static, and afterwards returns
 * references into it; screen n is held at index n-1. The boxCaption and boxSpokenName helpers name
 * a value box from its 1-based number and its role, and the row versions look that role up in the
 * row's boxRoles.
 */
#include "circuits/circuitcatalogue.h"

#include "circuits/circuitone.h"
#include "circuits/circuitthree.h"
#include "circuits/circuittwo.h"

#include <utility>

namespace meshora {

namespace {

// Coordinates are twips inside PICVAL; the outline spans x 1080 to 6855 and y 960 to 3975.
DrawnCircuit circuitOneDrawing()
{
    DrawnCircuit c;
    c.note = QStringLiteral("The Empty Boxes Are Meant To Give The Values Of the Resistors And Powers Are Been "
                            "Drawn Based On The Power\\Value Of Each Resistor [ V= IR] :");
    c.outline = QRect(1080, 960, 5775, 3015);
    c.outlineWidth = 3;
    c.wires = {{QPoint(1080, 1920), QPoint(6840, 1920), 2}, {QPoint(3960, 1920), QPoint(3960, 3960), 2}};
    // Index k is TXT(k+1): index 0 is the source box E, and indexes 1 to 7 are R2 to R8.
    c.valueBoxes = {QRect(240, 2520, 1095, 375), QRect(2040, 1800, 855, 375), QRect(3480, 2880, 855, 330),
                    QRect(2280, 3840, 855, 375), QRect(4920, 1800, 855, 375), QRect(6480, 2640, 735, 375),
                    QRect(4800, 3840, 855, 375), QRect(3600, 720, 855, 375)};
    c.sourceUnitLabel = true;
    c.sourceUnitPlace = QRect(1320, 2520, 375, 375);
    c.sourceCaptionPlace = QRect(120, 3360, 855, 615);
    c.meshLabels = {QRect(1800, 2640, 1455, 375), QRect(4680, 2640, 1455, 375), QRect(3240, 1200, 1695, 255)};
    // The order is E, then R2 to R8; circuitThreeDrawing edits index 5 (R6), so reordering these
    // entries changes which element it turns into V2.
    c.polarity = {
        {QStringLiteral("E"), QPoint(480, 2160), QPoint(600, 3000), QStringLiteral("Label9"), QStringLiteral("Label29")},
        {QStringLiteral("R2"), QPoint(1200, 1560), QPoint(3000, 1560), QStringLiteral("Label30"), QStringLiteral("Label31")},
        {QStringLiteral("R3"), QPoint(3600, 2040), QPoint(3720, 3240), QStringLiteral("Label34"), QStringLiteral("Label35")},
        {QStringLiteral("R4"), QPoint(3240, 3600), QPoint(1920, 3600), QStringLiteral("Label36"), QStringLiteral("Label37")},
        {QStringLiteral("R5"), QPoint(4560, 1560), QPoint(5880, 1560), QStringLiteral("Label32"), QStringLiteral("Label33")},
        {QStringLiteral("R6"), QPoint(6960, 2280), QPoint(6960, 3120), QStringLiteral("Label40"), QStringLiteral("Label41")},
        {QStringLiteral("R7"), QPoint(5760, 3600), QPoint(4440, 3600), QStringLiteral("Label38"), QStringLiteral("Label39")},
        {QStringLiteral("R8"), QPoint(2880, 600), QPoint(4680, 600), QStringLiteral("Label42"), QStringLiteral("Label43")},
    };
    // circuitThreeDrawing moves index 6, the Down arrowhead at (6840, 2400), so its position in
    // this list matters.
    c.arrowheads = {
        {QPoint(1080, 2040), ArrowDirection::Up},    {QPoint(1920, 1920), ArrowDirection::Right},
        {QPoint(4560, 1920), ArrowDirection::Right}, {QPoint(6480, 1920), ArrowDirection::Right},
        {QPoint(2880, 960), ArrowDirection::Right},  {QPoint(5520, 960), ArrowDirection::Right},
        {QPoint(6840, 2400), ArrowDirection::Down},  {QPoint(6840, 3720), ArrowDirection::Down},
        {QPoint(3960, 2760), ArrowDirection::Down},  {QPoint(6120, 3960), ArrowDirection::Left},
        {QPoint(3480, 3960), ArrowDirection::Left},  {QPoint(1440, 3960), ArrowDirection::Left},
    };
    return c;
}

// Circuit 1 with TXT6 turned into a second source on the right side of mesh 2, driving I2
// clockwise: its "+" at the bottom, where I2 leaves it.
DrawnCircuit circuitThreeDrawing()
{
    DrawnCircuit c = circuitOneDrawing();
    // Index 5 is TXT6, widened from 735 to 855 twips and moved left to x 6120.
    c.valueBoxes[5] = QRect(6120, 2520, 855, 375);
    c.secondSourceUnitPlace = QRect(6960, 2520, 375, 375);
    c.secondSourceCaptionPlace = QRect(6480, 3960, 855, 615);
    c.sourceCaptionPlace = QRect(240, 3960, 855, 615);
    c.meshLabels[0].moveTo(1920, 2640);
    c.meshLabels[1].moveTo(4560, 2640);
    c.polarity[5].element = QStringLiteral("V2");
    // R6's marks were plus (6960, 2280) and minus (6960, 3120); the swap puts "+" at the bottom,
    // and the two lines below raise both by 120, giving plus (6960, 3000) and minus (6960, 2160).
    std::swap(c.polarity[5].plus, c.polarity[5].minus);
    c.polarity[5].plus.ry() -= 120;
    c.polarity[5].minus.ry() -= 120;
    // Moves the Down arrowhead from y 2400 to y 2280, with x unchanged at 6840.
    c.arrowheads[6].tip = QPoint(6840, 2280);
    return c;
}

// The step-down circuit: the vertical wire and the diagonal from its foot to the top right corner.
DrawnCircuit stepDownDrawing()
{
    // Only the note, the outline width, the source unit label flag and the empty second-source
    // places survive from circuit 1; everything else is replaced below.
    DrawnCircuit c = circuitOneDrawing();
    c.outline = QRect(1200, 840, 5775, 3135);
    // A width-2 vertical wire from the bottom edge to the top edge at x 4080, and a width-3
    // diagonal from its foot (4080, 3960) to the corner (6960, 840).
    c.wires = {{QPoint(4080, 3960), QPoint(4080, 840), 2}, {QPoint(4080, 3960), QPoint(6960, 840), 3}};
    c.valueBoxes = {QRect(360, 2280, 1095, 375), QRect(2280, 720, 855, 330),  QRect(3600, 2280, 855, 330),
                    QRect(2160, 3840, 855, 375), QRect(4920, 720, 855, 330),  QRect(5040, 2280, 855, 330),
                    QRect(6600, 2280, 735, 375), QRect(4920, 3840, 855, 375)};
    c.sourceUnitPlace = QRect(1440, 2280, 375, 375);
    c.sourceCaptionPlace = QRect(240, 3240, 855, 615);
    c.meshLabels = {QRect(1920, 2640, 1455, 375), QRect(4320, 1440, 1455, 375), QRect(5160, 3000, 1575, 375)};
    // The label names no longer follow circuit 1's pairing: R6 takes Label43 and Label42, R7 takes
    // Label40 and Label41, and R8 takes Label38 and Label39.
    c.polarity = {
        {QStringLiteral("E"), QPoint(600, 1920), QPoint(720, 2760), QStringLiteral("Label9"), QStringLiteral("Label29")},
        {QStringLiteral("R2"), QPoint(1560, 960), QPoint(3240, 960), QStringLiteral("Label30"), QStringLiteral("Label31")},
        {QStringLiteral("R3"), QPoint(3720, 1560), QPoint(3840, 2880), QStringLiteral("Label34"), QStringLiteral("Label35")},
        {QStringLiteral("R4"), QPoint(3120, 3600), QPoint(1920, 3600), QStringLiteral("Label36"), QStringLiteral("Label37")},
        {QStringLiteral("R5"), QPoint(4560, 960), QPoint(5880, 960), QStringLiteral("Label32"), QStringLiteral("Label33")},
        {QStringLiteral("R6"), QPoint(5280, 1920), QPoint(4800, 2640), QStringLiteral("Label43"), QStringLiteral("Label42")},
        {QStringLiteral("R7"), QPoint(7080, 1920), QPoint(7080, 2760), QStringLiteral("Label40"), QStringLiteral("Label41")},
        {QStringLiteral("R8"), QPoint(5880, 3600), QPoint(4560, 3600), QStringLiteral("Label38"), QStringLiteral("Label39")},
    };
    // Eleven arrowheads; the last one, DownLeft, sits on the diagonal wire.
    c.arrowheads = {
        {QPoint(1200, 1560), ArrowDirection::Up},    {QPoint(2280, 840), ArrowDirection::Right},
        {QPoint(4560, 840), ArrowDirection::Right},  {QPoint(6600, 840), ArrowDirection::Right},
        {QPoint(6960, 1920), ArrowDirection::Down},  {QPoint(6960, 3720), ArrowDirection::Down},
        {QPoint(6240, 3960), ArrowDirection::Left},  {QPoint(3600, 3960), ArrowDirection::Left},
        {QPoint(1440, 3960), ArrowDirection::Left},  {QPoint(4080, 2280), ArrowDirection::Down},
        {QPoint(5880, 2040), ArrowDirection::DownLeft},
    };
    // Around each mesh in turn, clockwise: the boxes are numbered so.
    c.tabOrder = {1, 2, 3, 4, 5, 6, 7, 8};
    return c;
}

// Box 1 is the source and boxes 2 to 8 are resistances; row 3 changes box 6 to a source after
// copying this.
constexpr std::array<BoxRole, 8> kOneSource = {BoxRole::SourceVoltage, BoxRole::Resistance, BoxRole::Resistance,
                                               BoxRole::Resistance,    BoxRole::Resistance, BoxRole::Resistance,
                                               BoxRole::Resistance,    BoxRole::Resistance};

// Screens 1 and 4 to 7 share circuit 1's arithmetic; the other rows start from it and replace
// what their circuit does differently.
CircuitDefinition circuitOneArithmetic(int screen, const QString& windowName, const QString& caption)
{
    // Fields left unset keep their defaults: no sample values, the default layout, empty mesh
    // prefixes, no next menu item, no solution printing and no diagram arrows.
    CircuitDefinition row;
    row.screen = screen;
    row.windowName = windowName;
    row.screenCaption = caption;
    row.boxRoles = kOneSource;
    row.drawnCircuit = circuitOneDrawing();
    row.meshEquations = &tabulateCircuitOne;
    row.branchCurrents = &kCircuitOneBranchCurrents;
    // Stores the address of the object that circuitOneChecks() returns a reference to, so the row
    // points at it rather than holding a copy.
    row.checks = &circuitOneChecks();
    row.diagramWindow = QStringLiteral("FrmVoltCurDiag");
    return row;
}

std::array<CircuitDefinition, CircuitCatalogue::kRowCount> makeCatalogue()
{
    std::array<CircuitDefinition, CircuitCatalogue::kRowCount> rows;

    // Each row is filled through a reference to its slot, so rows[n-1] is screen n.
    CircuitDefinition& one = rows[0];
    one = circuitOneArithmetic(1, QStringLiteral("Frm3CircuitA"),
                               QStringLiteral("Electricity Mesh Method For Circuit [Circuit Screen 1]:"));
    // Texts as typed into TXT1 to TXT8, so "2" is E and "19" to "23" are R2 to R8.
    one.sampleValues = {"2", "19", "10", "22", "25", "13", "14", "23"};
    // Adds "Next Circuit", which opens screen 2 and is followed by a "Previous Circuit" item.
    one.nextItem = {true, QStringLiteral("mnucicuit"), QStringLiteral("Next Circuit"), 2, true};

    CircuitDefinition& two = rows[1];
    two = circuitOneArithmetic(2, QStringLiteral("Frm3CircuitA1"),
                               QStringLiteral("Electricity Mesh Method For Circuit [Circuit Screen 2 - Voltage \\ "
                                              "Current Reduction Circuit (Step Down Circuit)]:"));
    two.sampleValues = {"20", "3", "2", "0", "4", "5", "2", "5"};
    // Filled positionally in ScreenLayout's field order, so 5400 replaces the default
    // rightButtonsLeft of 5640, and 7095, 7200, 8120 and 7620 replace solutionWidth, drawingLeft,
    // drawingWidth and headingWidth.
    two.layout = {5400, 7095, 7200, 8120, 7620};
    two.drawnCircuit = stepDownDrawing();
    two.meshEquations = &tabulateStepDownCircuit;
    two.branchCurrents = &kStepDownBranchCurrents;
    two.checks = &stepDownChecks();
    two.diagramWindow = QStringLiteral("FrmVoltCurDiag1");
    two.diagramMeshPrefix = {QStringLiteral(" I1 = "), QStringLiteral(" I2 = "), QStringLiteral(" I3 = ")};
    // "Next Screen" opens screen 3, with no "Previous Circuit" item after it.
    two.nextItem = {true, QStringLiteral("mnunext"), QStringLiteral("Next Screen"), 3, false};
    two.printSolutions = true;

    CircuitDefinition& three = rows[2];
    three = circuitOneArithmetic(3, QStringLiteral("Frm3CircuitA2"),
                                 QStringLiteral("Electricity Mesh Method For Circuit [Circuit Screen 3 - Voltage "
                                                "Supportive Circuit (2 Voltage Source)]:"));
    // Reuses screen 1's texts, so box 6's "13" becomes the second source's volts here.
    three.sampleValues = one.sampleValues;
    // With this role, boxCaption gives "V2" for box 6 on this screen instead of "R6".
    three.boxRoles[5] = BoxRole::SourceVoltage;
    three.drawnCircuit = circuitThreeDrawing();
    three.meshEquations = &tabulateCircuitThree;
    three.branchCurrents = &kCircuitThreeBranchCurrents;
    three.checks = &circuitThreeChecks();
    three.printSolutions = true;
    three.diagramArrows = true;

    // Screen n gets window name Frm3CircuitA(n-1): screen 4 is "Frm3CircuitA3" and screen 7 is
    // "Frm3CircuitA6".
    for (int screen = 4; screen <= 7; ++screen) {
        CircuitDefinition& row = rows[screen - 1];
        row = circuitOneArithmetic(screen, QStringLiteral("Frm3CircuitA%1").arg(screen - 1),
                                   QStringLiteral("Electricity Mesh Method For Circuit [Circuit Screen %1]:").arg(screen));
        row.sampleValues = {"30", "4", "6", "2", "5", "3", "4", "3"};
        // moveTo keeps the 1095 by 375 size and shifts TXT1 from x 240 to x 480, and the " V"
        // label is hidden.
        row.drawnCircuit.valueBoxes[0].moveTo(480, 2520);
        row.drawnCircuit.sourceUnitLabel = false;
        row.diagramArrows = true;
    }
    return rows;
}

} // namespace

namespace CircuitCatalogue {

const CircuitDefinition& row(int screen)
{
    // Built on the first call only; the C++ standard makes that initialisation happen once, even
    // when several threads call at the same time.
    static const auto rows = makeCatalogue();
    // Checked only in debug builds; callers must pass 1 to 7.
    Q_ASSERT(screen >= 1 && screen <= kRowCount);
    return rows[screen - 1];
}

} // namespace CircuitCatalogue

QString boxCaption(int box, BoxRole role)
{
    // Box 1 is "E" whatever its role; only boxes 2 to 8 look at the role.
    if (box == 1)
        return QStringLiteral("E");
    // For example, box 6 on screen 3 (SourceVoltage) gives "V2", and on screen 1 (Resistance)
    // gives "R6".
    return role == BoxRole::SourceVoltage ? QStringLiteral("V2") : QStringLiteral("R%1").arg(box);
}

QString boxSpokenName(int box, BoxRole role)
{
    // Follows the same rule as boxCaption, with longer spoken forms.
    if (box == 1)
        return QStringLiteral("source voltage E");
    return role == BoxRole::SourceVoltage ? QStringLiteral("second source voltage V2")
                                          : QStringLiteral("resistance R%1").arg(box);
}

QString boxCaption(const CircuitDefinition& row, int box)
{
    // box is 1-based, so box 1 reads boxRoles[0].
    return boxCaption(box, row.boxRoles[std::size_t(box - 1)]);
}

BoxCaptions boxCaptions(const CircuitDefinition& row)
{
    BoxCaptions captions;
    // Index k holds box k+1's caption, E first.
    for (int box = 1; box <= 8; ++box)
        captions[std::size_t(box - 1)] = boxCaption(row, box);
    return captions;
}

} // namespace meshora
