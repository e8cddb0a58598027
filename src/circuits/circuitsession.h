#pragma once

#include "circuits/branchvalues.h"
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

// What "Tabulate Circuit" read from the value boxes: their texts, and the values every later
// stage of the solve works on.
struct CircuitReading {
    ValueTexts texts;
    ValueNumbers numbers;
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
    std::array<bool, 3> meshWritten{};      // LI1..LI3: meshCaption(k)
    bool branchesWritten = false;           // F5's results: branchCaptions()
    // Every result of F4 onwards was emptied: it belonged to values the boxes no longer hold.
    bool resultsEmptied = false;
    // What the diagram window is to show now that the solve changed; created for it when the
    // command handed it a result.
    std::optional<DiagramView> diagram;
    bool diagramNeeded = false;
    // F7, F8 or F9: which arrangement of mesh 1 it summed.
    std::optional<FirstMeshAlternative> alternative;
    // What the checks summed and confirmed, once F6 or F7 to F9 ran on the voltages F5 derived:
    // mesh 1's residual is the sum of the arrangement F7 to F9 tried.
    std::optional<MeshCheckState> checks;
    bool focusSolution = false; // the solution box takes the focus

    bool stopped() const { return !stopLine.isEmpty(); }
};

// One circuit screen's state without its window, and the one owner of everything its commands
// worked out: the values F1 read, the grid, the factor matrices and determinant, the mesh
// currents, each branch's current and voltage, and what the checks summed and confirmed. Every
// command of the screen is one call here; the session alone decides from its own state which of
// its results are current and what must run first. A stage works only on results made from what
// it reads now: where an earlier stage ran again on other inputs, or stopped, what the later
// stages made before is void, and a later stage stops with the line naming what to run first.
// Every stage after F1 works on the values F1 read, never on a second reading of the boxes. The
// window reads its boxes, calls, and copies back what the outcome names.
class CircuitSession {
public:
    explicit CircuitSession(const CircuitDefinition& row);

    const CircuitDefinition& row() const { return m_row; }

    // The boxes as the session last read or wrote them.
    const CircuitBoxTexts& boxes() const { return m_boxes; }
    const EquationGrid& grid() const { return m_boxes.grid; }
    QString factorText(int k) const { return m_factors[std::size_t(k - 1)]; }
    // LI1..LI3 on the screen, and the diagram's mesh label k with its prefix.
    QString meshCaption(int k) const;
    QString diagramMeshCaption(int k) const;
    // Mesh current k as the last F4 handed it on; nothing where its step stopped.
    const std::optional<mpq_class>& meshCurrent(int k) const { return m_meshCurrents[std::size_t(k - 1)]; }
    // The values the last F4's currents solve: those F1 read, when F4 handed on all three from
    // the matrices of those values; nothing otherwise (a factor box typed into, a step stopped).
    const CircuitReading* solvedFor() const;
    // What the last F5 derived from the last F4's currents (captions for fewer than seven branches
    // when it stopped part way); nothing since a later F4, or before any F5.
    const std::optional<BranchValues>& derived() const { return m_derived; }
    QStringList branchCaptions() const { return m_derived ? m_derived->captions : QStringList(); }

    // The mesh currents when this session's F4 solved them for the values now in the boxes; the
    // branch voltages the same, when F5 derived every one from those currents.
    std::optional<std::array<mpq_class, 3>> meshCurrents() const;
    std::optional<std::array<mpq_class, 7>> branchVoltages() const;

    // What the diagram shows for these values: the results of this session's solve where it is
    // a solve of them (the same values as F1 read them), the other labels empty.
    DiagramView diagramView(const ValueTexts& shown) const;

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

private:
    class Boxes;
    friend class Boxes;

    // The factor frames and TDANS emptied: what they held belongs to other equations.
    void voidMatrices(CircuitOutcome& outcome);
    // After an F1 whose equations show the texts of those before: the matrices stand for the
    // exact values now tabulated, and the determinant of the values before is emptied.
    void relayMatrices(CircuitOutcome& outcome);
    // Whether the factor frames show the matrices F2 laid out, as it wrote them.
    bool holdsLaidOutMatrices() const;
    // Every result of F2 onwards emptied, and the diagram told: the values they were worked out
    // for are no longer those in the boxes.
    void voidSolve(const ValueTexts& shown, CircuitOutcome& outcome);
    // After an F1 that stopped on the values in the boxes, what F4 to F9 made of the values
    // before emptied, and the diagram told: an F2, F3 or F4 that then stops leaves no result of them,
    // as it would had F1 not been run on the values since.
    void voidSolveOfAStoppedTabulation(const ValueTexts& shown, CircuitOutcome& outcome);
    // The factors, mesh currents, branch values and checks emptied, and the diagram told.
    void voidResults(const ValueTexts& shown, CircuitOutcome& outcome);
    // The same, where they stand and belong to other values than these: a command that finds
    // the boxes changed since the solve leaves no result of the values before on the screen.
    void voidResultsOfOtherValues(const ValueTexts& shown, CircuitOutcome& outcome);
    // F5 to F9 stopping: no result of values other than those in the boxes stays, the matrices
    // and the determinant included where the values changed since F1, as F2 to F4 leave them.
    void voidAfterAStop(const ValueTexts& shown, CircuitOutcome& outcome);
    bool holdsResults() const;
    // Why F2 to F4 cannot go on: the boxes no longer hold the values F1 read. Empty when they do,
    // or when F1 has read none.
    QString changedSinceTabulated(const ValueTexts& values) const;
    // F2 to F4 on values F1 has not tabulated: before any F1 or after one that stopped, the one
    // line asking for F1, with the matrices and what a stopped F1 left of other values emptied;
    // on values changed since F1, the line saying so, with every result of F2 onwards emptied.
    // False, writing nothing, when the grid holds the equations of the values in the boxes.
    bool stopsOnValuesNotTabulated(const ValueTexts& values, WorkedText& solution, CircuitOutcome& outcome);
    // The opening F2 to F4 share: the boxes as read, then the stop above, its line in the
    // outcome. True when the command goes on from the equations the grid holds.
    bool goesOnFromTheEquations(const CircuitBoxTexts& read, WorkedText& solution, CircuitOutcome& outcome);
    // The reading whose matrices the boxes hold: F1's, unless F2 has not run on it since or a
    // matrix box was typed into.
    std::optional<CircuitReading> readingOfTheMatrices() const;
    QString matricesMissing() const;
    // Why there are no mesh currents (or branch values) of these values to go on from; empty when
    // there are.
    std::optional<QString> currentsNotFor(const ValueTexts& values) const;
    std::optional<QString> voltagesNotFor(const ValueTexts& values) const;
    // Whether the solve is of these values: the same values as F1 read them.
    bool solveIsOf(const ValueTexts& values) const;
    // The diagram's view of the solve just made or undone: the values solved, or those read.
    DiagramView solveView(const ValueTexts& read) const;
    // These values (the solve's, each as F1 read it) with every result of the solve.
    DiagramView viewOfTheSolve(const ValueTexts& shown) const;
    void handOffMeshCurrent(int k, const mpq_class& value, CircuitOutcome& outcome);
    void withdrawMeshCurrent(int k, CircuitOutcome& outcome);
    // F6 (no alternative) or F7 to F9 (one arrangement of mesh 1) on the voltages F5 derived.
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
    std::optional<CircuitReading> m_tabulated;
    // The text the determinant step wrote into TDANS and the value it stands for: the Cramer
    // steps divide by that value for as long as TDANS still shows that text.
    std::optional<QString> m_determinantShown;
    Fraction m_determinantValue;
    std::array<QString, 3> m_factors;
    std::array<std::optional<mpq_class>, 3> m_meshCurrents;
    // The reading whose matrices the last F4 solved, whether or not every step ran through: what
    // its factors, currents and F5's branch values belong to, and what the solve is of once all
    // three currents stand. Nothing when they belong to no values (a factor box typed into).
    std::optional<CircuitReading> m_resultsOf;
    std::optional<BranchValues> m_derived;
    // What the checks since the last F5 summed and confirmed: F6 to F9 each go on from it.
    MeshCheckState m_checks;
};

} // namespace meshora
