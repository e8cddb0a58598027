#pragma once

#include "circuits/circuitcatalogue.h"
#include "circuits/circuitvalues.h"
#include "circuits/matrixsetup.h"
#include "circuits/meshchecks.h"
#include "worked/determinantwalkthrough.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace meshora {

class WorkedText;

// What a circuit screen's boxes hold when a command runs: TXT1..TXT8, T1..T12, the factor frames
// TD, TX, TY, TZ (row by row) and TDANS.
struct CircuitBoxTexts {
    ValueTexts values;
    EquationGrid grid;
    FactorMatrices matrices;
    QString determinant;
};

// What one command gives its window to show. Each flag names boxes or labels whose text the
// session now holds anew; the window copies those from the session and leaves the rest be.
struct CircuitOutcome {
    // The line the command stopped with, as written in its worked text; empty when it ran through.
    QString stopLine;
    bool gridWritten = false;        // T1..T12: grid()
    bool equationsTabulated = false; // F1 worked out the three mesh equations the grid shows
    bool matricesGenerated = false;  // F2 laid out the factor matrices from the grid
    bool matricesWritten = false;    // TD, TX, TY, TZ: boxes().matrices
    bool determinantWritten = false; // TDANS: boxes().determinant
    std::array<bool, 3> factorWritten{};    // TXANS, TYANS, TZANS: factorText(k)
    std::array<bool, 3> meshWritten{};      // LI1..LI3 and the diagram's: meshCaption(k), diagramMeshCaption(k)
    bool branchesWritten = false;           // the diagram's R2..R8 labels: branchCaptions()
    bool diagramNeeded = false;             // the diagram window is to be created for what is written
    std::optional<CircuitValues> diagramValues; // the values the diagram's boxes are to show
    bool focusSolution = false;             // the solution box takes the focus

    bool stopped() const { return !stopLine.isEmpty(); }
};

// One circuit screen's state without its window: the values it read, its grid, its factor
// matrices and determinant, and whose the mesh currents, branch values and checks in the shared
// records are. Every command of the screen is one call here; the session alone decides which of
// its results are current and what must run first. A stage works only on results made from what
// it reads now: where an earlier stage ran again on other inputs, or stopped, what the later
// stages made before is void, and a later stage stops with the line naming what to run first.
// The window reads its boxes, calls, and copies back what the outcome names.
//
// The mesh currents, branch currents and voltages and the check residuals live in the program's
// shared records (one store for every screen, as the checks and tests read them); the session
// hands them out only while they are the ones this screen's commands put there for the values
// now in its boxes.
class CircuitSession {
public:
    explicit CircuitSession(const CircuitDefinition& row);

    const CircuitDefinition& row() const { return m_row; }

    // The boxes as the session last read or wrote them.
    const CircuitBoxTexts& boxes() const { return m_boxes; }
    const EquationGrid& grid() const { return m_boxes.grid; }
    // TXT box 1..8 typed anew, for callers without a window.
    void setValue(int box, const QString& text) { m_boxes.values[std::size_t(box - 1)] = text; }
    void setValues(const ValueTexts& values) { m_boxes.values = values; }
    // A factor box (1..9) typed into.
    void setMatrixText(DeterminantBoxes::Matrix matrix, int box, const QString& text);

    // The values F1 last tabulated; nothing after an F1 that stopped.
    const std::optional<ValueTexts>& tabulated() const { return m_tabulated; }
    QString factorText(int k) const { return m_factors[std::size_t(k - 1)]; }
    // LI1..LI3 on the screen, and the diagram's mesh label k with its prefix.
    QString meshCaption(int k) const { return m_meshCaptions[std::size_t(k - 1)]; }
    QString diagramMeshCaption(int k) const;
    // The values mesh current k was solved for (not known when its step stopped or the matrices
    // divided were not those of the tabulated values).
    CircuitValues meshSolvedFor(int k) const { return m_meshSolvedFor[std::size_t(k - 1)]; }
    // The diagram captions of R2..R8 the last F5 wrote (fewer than seven when it stopped part
    // way), and the values they were worked out for.
    const QStringList& branchCaptions() const { return m_branchCaptions; }
    const CircuitValues& branchesWorkedOutFor() const { return m_branchesFor; }

    // The mesh currents when the shared records hold this screen's F4's currents of the values
    // now in the boxes; the branch values the same, from this screen's F5 on those currents.
    std::optional<std::array<mpq_class, 3>> meshCurrents() const;
    std::optional<std::array<mpq_class, 7>> branchVoltages() const;

    // The commands. Each reads the boxes as given (or as the session holds them), writes its
    // worked lines into the box given (TVAL for F1 and F5 to F9, TSOL for F2 to F4) and tells
    // what else to show.
    CircuitOutcome tabulate(const CircuitBoxTexts& read, WorkedText& equations);       // F1
    CircuitOutcome generate(const CircuitBoxTexts& read, WorkedText& solution);        // F2
    CircuitOutcome seek(const CircuitBoxTexts& read, WorkedText& solution);            // F3
    CircuitOutcome solve(const CircuitBoxTexts& read, WorkedText& solution);           // F4
    CircuitOutcome individualValues(const CircuitBoxTexts& read, WorkedText& equations); // F5
    CircuitOutcome check(const CircuitBoxTexts& read, WorkedText& equations);          // F6
    CircuitOutcome checkFirstMesh(const CircuitBoxTexts& read, WorkedText& equations,
                                  FirstMeshAlternative alternative);                  // F7, F8, F9
    // "Display Voltage And Current Diagram" (F12): the values the diagram is to copy.
    CircuitOutcome displayDiagram(const CircuitBoxTexts& read);

    // The same on the boxes as the session holds them.
    CircuitOutcome tabulate(WorkedText& equations) { return tabulate(CircuitBoxTexts(m_boxes), equations); }
    CircuitOutcome generate(WorkedText& solution) { return generate(CircuitBoxTexts(m_boxes), solution); }
    CircuitOutcome seek(WorkedText& solution) { return seek(CircuitBoxTexts(m_boxes), solution); }
    CircuitOutcome solve(WorkedText& solution) { return solve(CircuitBoxTexts(m_boxes), solution); }
    CircuitOutcome individualValues(WorkedText& equations)
    {
        return individualValues(CircuitBoxTexts(m_boxes), equations);
    }
    CircuitOutcome check(WorkedText& equations) { return check(CircuitBoxTexts(m_boxes), equations); }
    CircuitOutcome checkFirstMesh(WorkedText& equations, FirstMeshAlternative alternative)
    {
        return checkFirstMesh(CircuitBoxTexts(m_boxes), equations, alternative);
    }

private:
    class Boxes;
    friend class Boxes;

    // The factor frames and TDANS emptied: what they held belongs to other equations.
    void voidMatrices(CircuitOutcome& outcome);
    // The values whose matrices the boxes hold: those F1 tabulated, unless F2 has not run on
    // them since or a matrix box was typed into.
    std::optional<ValueTexts> valuesOfTheMatrices() const;
    QString matricesMissing() const;
    // Why the shared records hold no currents (or branch values) of this screen's values; empty
    // when they do.
    std::optional<QString> currentsNotFor(const ValueTexts& values) const;
    std::optional<QString> voltagesNotFor(const ValueTexts& values) const;
    // The circuit F5's values belong to: those the stored currents solve, when this screen's F4
    // solved them and the boxes hold the same resistance texts now.
    CircuitValues branchCircuit(const ValueTexts& values) const;
    void handOffMeshCurrent(int k, const mpq_class& value, const std::optional<ValueTexts>& solvedFor,
                            CircuitOutcome& outcome);
    void withdrawMeshCurrent(int k, CircuitOutcome& outcome);
    // F6 (no alternative) or F7 to F9 (one arrangement of mesh 1) on the voltages F5 derived
    // for the values read.
    CircuitOutcome runCheck(const CircuitBoxTexts& read, WorkedText& equations,
                            std::optional<FirstMeshAlternative> alternative);

    const CircuitDefinition& m_row;
    CircuitBoxTexts m_boxes;
    // The exact values F1 worked out for the grid and F2 laid out in the factor matrices, with
    // the texts written for them: a cell or box counts by its exact value while it shows that text.
    ExactGrid m_gridValues;
    EquationGrid m_gridValueTexts;
    ExactMatrices m_matrixValues;
    FactorMatrices m_matrixValueTexts;
    std::optional<ValueTexts> m_tabulated;
    // The text the determinant step wrote into TDANS and the value it stands for: the Cramer
    // steps divide by that value for as long as TDANS still shows that text.
    std::optional<QString> m_determinantShown;
    mpq_class m_determinantValue;
    std::array<QString, 3> m_factors;
    std::array<QString, 3> m_meshCaptions;
    std::array<CircuitValues, 3> m_meshSolvedFor;
    QStringList m_branchCaptions;
    CircuitValues m_branchesFor;
};

} // namespace meshora
