/*
 * Runs F4 to F9 of a circuit screen, stamping the shared circuitResultsOrigin with the screen,
 * values and solve its results belong to. solveMeshCurrents clears the stamp, and sets it with a
 * fresh currentsRun only when all three currents were handed on. F5 passes through currentsNotFor
 * and, once complete, stamps branchesScreen with that run; F6 to F9 pass through voltagesNotFor. A
 * failed gate writes one stop line instead of working.
 */
#include "circuits/circuitsteps.h"

#include "circuits/branchvalues.h"
#include "circuits/matrixsetup.h"
#include "circuits/valueboxes.h"
#include "records/records.h"
#include "worked/failure.h"

namespace meshora {

namespace {

// The values of the boxes as the commands read them; empty when one is beyond the number range.
std::optional<std::array<double, 8>> numbersOf(const ValueTexts& values)
{
    // An unreadable box throws WorkedFailure; turning it into an empty result lets currentsNotFor
    // compare without a try block.
    try {
        return readValueBoxes(values);
    } catch (const WorkedFailure&) {
        return std::nullopt;
    }
}

// The four matrices that F1 and F2 give for these values; empty when F1 would stop.
std::optional<FactorMatrices> factorMatricesFor(const CircuitDefinition& row, const ValueTexts& values)
{
    if (!row.meshEquations)
        return std::nullopt;
    // Every cell starts as "0" so unwritten cells read as zero; scratch takes the worked lines,
    // which are discarded.
    WorkedText scratch;
    EquationGrid grid;
    grid.fill(QStringLiteral("0"));
    try {
        row.meshEquations(values, scratch, grid);
    } catch (const WorkedFailure&) {
        return std::nullopt;
    }
    return generateAllValues(grid, scratch);
}

// Compares as text, box 1..9 at index 0..8; one retyped box makes it false.
bool matricesAre(const DeterminantBoxes& boxes, const FactorMatrices& matrices)
{
    for (int m = 0; m < 4; ++m) {
        for (int box = 1; box <= 9; ++box) {
            if (boxes.matrixText(DeterminantBoxes::Matrix(m), box) != matrices[m][box - 1])
                return false;
        }
    }
    return true;
}

// The values whose matrices the boxes hold: those F1 tabulated, unless F2 has not run on them
// since or a matrix box was typed into. Asked of the boxes themselves, so no edit escapes it.
std::optional<ValueTexts> valuesOfTheMatrices(const DeterminantBoxes& boxes, const CircuitDefinition& row,
                                              const std::optional<ValueTexts>& tabulated)
{
    if (!tabulated)
        return std::nullopt;
    // Rebuilt from the tabulated values, so a hand-edited box or matrices from earlier values fail
    // the comparison.
    const std::optional<FactorMatrices> matrices = factorMatricesFor(row, *tabulated);
    if (!matrices || !matricesAre(boxes, *matrices))
        return std::nullopt;
    return tabulated;
}

// Returns true after writing the stop line, so the caller stops; with no reason it writes nothing.
bool stopsWithLine(WorkedText& tval, const std::optional<QString>& why)
{
    if (!why)
        return false;
    appendStopLine(tval, kEquationStop, WorkedFailure(WorkedFailure::Kind::InvalidOperation, *why));
    return true;
}

} // namespace

void solveMeshCurrents(DeterminantBoxes& boxes, const CircuitDefinition& row,
                       const std::optional<ValueTexts>& tabulated, const MeshCurrentHandOff& show,
                       const ResultWithdrawal& withdraw)
{
    CircuitResultsOrigin& origin = circuitResultsOrigin();
    // The currents in store are being replaced: until all three are, they are no screen's.
    origin.currentsScreen = 0;
    // Worked out once so every hand-off names the same values.
    const std::optional<ValueTexts> solvedFor = valuesOfTheMatrices(boxes, row, tabulated);
    // Cleared again by a withdrawal, so each entry says whether k's latest step succeeded.
    std::array<bool, 3> handedOn{};
    solveByCramer(
        boxes, OpeningMode::Append,
        [&](int k, double v) {
            modelect().meshCurrent[std::size_t(k - 1)] = v;
            handedOn[std::size_t(k - 1)] = true;
            if (show)
                show(k, v, solvedFor);
        },
        [&](int k) {
            modelect().meshCurrent[std::size_t(k - 1)] = 0;
            handedOn[std::size_t(k - 1)] = false;
            if (withdraw)
                withdraw(k);
        });
    // Any missing current leaves the screen at 0, which currentsNotFor reports as not solved.
    if (!handedOn[0] || !handedOn[1] || !handedOn[2])
        return;
    origin.currentsScreen = row.screen;
    origin.currentsSolveValues = solvedFor;
    // The run ties F5 to this solve: F5 after run 3 stores 3; a new F4 makes 4 and voltagesNotFor
    // asks for F5 again.
    ++origin.currentsRun;
}

std::optional<QString> currentsNotFor(int screen, const ValueTexts& values)
{
    const CircuitResultsOrigin& origin = circuitResultsOrigin();
    if (origin.currentsScreen == 0)
        return QStringLiteral("The Mesh Currents Have Not Been Solved For These Values: Run F1 To F4 First.");
    if (origin.currentsScreen != screen) {
        return QStringLiteral("The Mesh Currents In Store Were Solved On Circuit Screen %1: Run F1 To F4 On This "
                              "Screen Again.")
            .arg(origin.currentsScreen);
    }
    // Compared as numbers, so texts reading to the same numbers match; a solve with no values
    // never matches.
    if (!origin.currentsSolveValues || numbersOf(values) != numbersOf(*origin.currentsSolveValues)) {
        return QStringLiteral("The Values In The Boxes Are Not Those The Mesh Currents Were Solved For: Run F1 To F4 "
                              "Again.");
    }
    return std::nullopt;
}

std::optional<QString> voltagesNotFor(int screen, const ValueTexts& values)
{
    if (std::optional<QString> why = currentsNotFor(screen, values))
        return why;
    const CircuitResultsOrigin& origin = circuitResultsOrigin();
    if (origin.branchesScreen != screen || origin.branchesFromRun != origin.currentsRun) {
        return QStringLiteral("The Individual Voltages And Currents Have Not Been Worked Out From These Mesh "
                              "Currents: Run F5 First.");
    }
    return std::nullopt;
}

std::optional<QStringList> individualVoltagesAndCurrents(WorkedText& tval, const CircuitDefinition& row,
                                                         const ValueTexts& values)
{
    if (!row.branchCurrents || stopsWithLine(tval, currentsNotFor(row.screen, values)))
        return std::nullopt;
    CircuitResultsOrigin& origin = circuitResultsOrigin();
    // Cleared, with confirmed meshes forgotten, before writing, so an F5 stopping part way leaves
    // nothing F6 to F9 accept.
    origin.branchesScreen = 0;
    forgetConfirmedMeshes();
    QStringList resistors;
    for (int box = 2; box <= 8; ++box)
        resistors.append(values[std::size_t(box - 1)]);
    const QStringList captions = writeIndividualVoltagesAndCurrents(tval, resistors, *row.branchCurrents);
    // Seven captions, one per resistor R2..R8, mean F5 finished.
    if (captions.size() == 7) {
        origin.branchesScreen = row.screen;
        origin.branchesFromRun = origin.currentsRun;
    }
    return captions;
}

void checkSolutionStage(WorkedText& tval, const CircuitDefinition& row, const ValueTexts& values)
{
    // A row without checks writes nothing.
    if (!row.checks || stopsWithLine(tval, voltagesNotFor(row.screen, values)))
        return;
    // Not recursion: this overload takes the first box's text instead of the row.
    checkSolutionStage(tval, values[0], *row.checks);
}

void checkFirstMeshAlternative(WorkedText& tval, const CircuitDefinition& row, const ValueTexts& values,
                               FirstMeshAlternative alternative)
{
    if (!row.checks || stopsWithLine(tval, voltagesNotFor(row.screen, values)))
        return;
    checkFirstMeshAlternative(tval, values[0], alternative, *row.checks);
}

} // namespace meshora
