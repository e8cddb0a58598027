#pragma once

#include "circuits/circuitcatalogue.h"
#include "circuits/circuitsteps.h"
#include "circuits/matrixsetup.h"
#include "worked/determinantwalkthrough.h"
#include "worked/workedtext.h"

#include <QStringList>

#include <array>
#include <optional>

// Helpers for the circuit screens' tests that need no window.
namespace meshora::test {

// The texts of TXT1..TXT8 from a list; missing ones are empty.
ValueTexts valueTexts(const QStringList& texts);
// The sample values of circuit screen n, as its catalogue row holds them.
QStringList sampleValues(int screen);

// The three MeshCheckResidual values.
QList<double> meshCheckResiduals();

// Lines as a worked-text box holds them, each followed by two CR LF pairs.
QString workedLines(const QStringList& lines);
// The six lines every check opens with.
const QStringList& checkHeaderLines();
QString checkHeader();
// How many checks (F6 to F9 and each arrangement F6 tried) wrote their header into the text.
int checkHeaderCount(const QString& text);

// A circuit screen's commands without its window: its value boxes, equation grid, factor boxes
// and worked texts as plain values, run by the same functions the window runs.
class CircuitRoad {
public:
    explicit CircuitRoad(int screen, const QStringList& values = {}); // the sample values when empty

    const CircuitDefinition& row;
    ValueTexts values;
    EquationGrid grid;
    std::optional<ValueTexts> tabulated; // the values F1 last tabulated, nothing after it stopped
    PlainDeterminantBoxes boxes;
    WorkedText equations; // TVAL
    std::array<QString, 3> meshLabels; // LI1..LI3

    void setValue(int box, const QString& text) { values[std::size_t(box - 1)] = text; }
    void tabulate();      // F1
    void generate();      // F2
    void seek();          // F3
    void solve();         // F4
    // F1 to F4; true when all three currents were handed on.
    bool solveAll();
    // F5: the diagram captions, or nothing when it stopped before deriving anything.
    std::optional<QStringList> individualValues();
    // F6 and F7 to F9: what each appends to TVAL.
    QString check();
    QString checkFirstMesh(FirstMeshAlternative alternative);
    // F5, then F6, then F7, F8 and F9 while mesh 1 is not confirmed: whether the stage wrote
    // the verdict line.
    bool checkingStageConfirms();
};

} // namespace meshora::test
