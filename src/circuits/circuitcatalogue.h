#pragma once

#include "circuits/branchvalues.h"
#include "circuits/meshchecks.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gmpxx.h>

#include <array>
#include <vector>

namespace meshora {

class WorkedText;

// The texts of the value boxes TXT1..TXT8, as a command reads them.
using ValueTexts = std::array<QString, 8>;
// The texts of the equation grid T1..T12, row by row (row r: T(4r-3) I1 + T(4r-2) I2 + T(4r-1) I3 = T(4r)).
using EquationGrid = std::array<QString, 12>;
// The exact values of the grid's cells as the tabulation worked them out: each cell's text shows
// its value rounded to 15 digits.
using ExactGrid = std::array<mpq_class, 12>;

// The values of TXT1..TXT8 as "Tabulate Circuit" read them: every later stage works on these.
using ValueNumbers = std::array<mpq_class, 8>;
// How the screen names TXT1..TXT8 to the student: "E", "R2".."R8", or "V2" for a second source.
using BoxCaptions = std::array<QString, 8>;

// "Tabulate Circuit": the value boxes read once (a box that cannot be read stops it naming the
// box by its caption), the derivation of the three mesh equations into the equation box and
// their coefficients into the grid, each cell's text with its exact value; returns the values
// read. Throws WorkedFailure where a value or coefficient cannot be used; what it wrote up to
// there (lines and grid texts) stays.
using MeshEquationsFn = ValueNumbers (*)(const ValueTexts& values, const BoxCaptions& captions,
                                         WorkedText& equationBox, EquationGrid& grid, ExactGrid& exact);

enum class BoxRole { SourceVoltage, Resistance };

enum class ArrowDirection { Up, Down, Left, Right, DownLeft };

struct DrawnLine {
    QPoint from;
    QPoint to;
    int width = 1;
};

struct PolarityMarks {
    QString element; // "E", "R2", ...
    QPoint plus;
    QPoint minus;
    QString plusName;  // the "+" label's control name, e.g. "Label9"
    QString minusName; // the "-" label's control name
};

struct Arrowhead {
    QPoint tip;
    ArrowDirection direction;
};

// The contents of PICVAL, in twips inside it. Lines, outline and arrowheads are red.
struct DrawnCircuit {
    QString note;           // Label2
    QRect outline;
    int outlineWidth = 3;
    std::vector<DrawnLine> wires;
    std::array<QRect, 8> valueBoxes; // TXT1..TXT8
    bool sourceUnitLabel = true;     // Label4 " V" right of TXT1
    QRect sourceUnitPlace;
    QRect sourceCaptionPlace; // Label1 "Voltage Souce:"
    // Label44 " V" and Label45 "Voltage Souce:" beside a second source; null where there is none.
    QRect secondSourceUnitPlace;
    QRect secondSourceCaptionPlace;
    std::array<QRect, 3> meshLabels; // LI1..LI3
    std::vector<PolarityMarks> polarity;
    std::vector<Arrowhead> arrowheads;
    int arrowheadWidth = 1; // pixels, each of the two strokes
    // The value boxes (1..8) in the order the Tab key moves through them.
    std::array<int, 8> tabOrder = {1, 2, 3, 5, 6, 7, 4, 8};
};

// Places of the screen's controls that a row may move (twips in the window's client area).
struct ScreenLayout {
    int rightButtonsLeft = 5640; // Command2, Command4
    int solutionWidth = 7575;    // TSOL
    int drawingLeft = 7680;      // PICVAL, LEQN, TVAL
    int drawingWidth = 7455;
    int headingWidth = 7455;     // LVAL
};

// The last items of the Options menu.
struct NextItem {
    bool present = false;
    QString name;    // menu item object name
    QString caption;
    int opensScreen = 0;
    bool withPrevious = false; // "Previous Circuit" (Ctrl+F5) follows, with no action
};

// One circuit screen: everything that distinguishes it from the others.
struct CircuitDefinition {
    int screen = 0;       // 1..7
    QString windowName;   // Frm3CircuitA, Frm3CircuitA1, ...
    QString screenCaption;
    ValueTexts sampleValues;
    std::array<BoxRole, 8> boxRoles{};
    DrawnCircuit drawnCircuit;
    ScreenLayout layout;
    MeshEquationsFn meshEquations = nullptr;
    const BranchCurrentMap* branchCurrents = nullptr; // which mesh currents give each resistor's
    const CheckArrangements* checks = nullptr; // the sums of "Check Solution Stage " and F7 to F9
    QString diagramWindow; // FrmVoltCurDiag or FrmVoltCurDiag1
    std::array<QString, 3> diagramMeshPrefix;
    NextItem nextItem;
    bool printSolutions = false;
    bool diagramArrows = false;
};

// The caption of value box n (1..8) in its role: "E", "R2".."R8", or "V2" for a second source;
// and its spoken name: "source voltage E", "resistance R5", "second source voltage V2".
QString boxCaption(int box, BoxRole role);
QString boxSpokenName(int box, BoxRole role);
// The caption of value box n on the row's screen.
QString boxCaption(const CircuitDefinition& row, int box);
BoxCaptions boxCaptions(const CircuitDefinition& row);

// The seven rows of circuit screens.
namespace CircuitCatalogue {
constexpr int kRowCount = 7;
// Row 1..7; the row of circuit screen n.
const CircuitDefinition& row(int screen);
} // namespace CircuitCatalogue

} // namespace meshora
