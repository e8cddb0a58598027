#include "circuits/circuitsession.h"

#include "circuits/branchvalues.h"
#include "circuits/valueboxes.h"
#include "records/records.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

#include <algorithm>

namespace meshora {

namespace {

// The menu items the stop lines name, as the screens' menus show them.
const QString kTabulate = QStringLiteral("Tabulate Circuit (F1)");
const QString kGenerate = QStringLiteral("Generate All Values (F2)");
const QString kSeek = QStringLiteral("Seek The Common Value (F3)");

// A stopped F1 leaves empty grid cells: there are no whole equations to generate values from.
QString equationsMissing()
{
    return QStringLiteral("The Equations Are Not Complete: Run %1 First.").arg(kTabulate);
}

bool isWhole(const EquationGrid& grid)
{
    return std::none_of(grid.begin(), grid.end(), [](const QString& cell) { return cell.isEmpty(); });
}

// The last stop line a command wrote since the mark, without its CR LF pairs.
QString stopLineSince(const WorkedText& box, const WorkedText::Mark& mark)
{
    const QStringList lines = box.writtenSince(mark).split(kCrLf.toString());
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->startsWith(QStringLiteral(" --> Stopped: ")) || line->startsWith(QStringLiteral("--> Stopped: ")))
            return *line;
    }
    return {};
}

// The values of the boxes as the commands read them; empty when one is beyond the number range.
std::optional<std::array<mpq_class, 8>> numbersOf(const ValueTexts& values)
{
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
    WorkedText scratch;
    EquationGrid grid;
    grid.fill(QStringLiteral("0"));
    ExactGrid exact;
    try {
        row.meshEquations(values, scratch, grid, exact);
    } catch (const WorkedFailure&) {
        return std::nullopt;
    }
    return generateAllValues(grid, scratch);
}

void appendStop(WorkedText& box, QStringView opening, const QString& why)
{
    appendStopLine(box, opening, WorkedFailure(WorkedFailure::Kind::InvalidOperation, why));
}

} // namespace

// The determinant walkthrough's view of the session: the factor frames and TDANS as read, its
// results back into the session and the outcome. Every factor box is hidden on a circuit screen,
// so a box that holds no number names the command that fills it.
class CircuitSession::Boxes : public DeterminantBoxes {
public:
    Boxes(CircuitSession& session, WorkedText& solution, CircuitOutcome& outcome)
        : m_session(session), m_solution(solution), m_outcome(outcome)
    {
    }

    QString matrixText(Matrix matrix, int box) const override
    {
        return m_session.m_boxes.matrices[matrix][std::size_t(box - 1)];
    }
    std::optional<mpq_class> matrixValue(Matrix matrix, int box) const override
    {
        const auto i = std::size_t(box - 1);
        const QString& written = m_session.m_matrixValueTexts[matrix][i];
        if (written.isNull() || written != m_session.m_boxes.matrices[matrix][i])
            return std::nullopt;
        return m_session.m_matrixValues[matrix][i];
    }
    QString determinantText() const override { return m_session.m_boxes.determinant; }
    void setDeterminantText(const QString& text) override
    {
        m_session.m_boxes.determinant = text;
        m_outcome.determinantWritten = true;
    }
    void setDeterminant(const QString& text, const mpq_class& value) override
    {
        setDeterminantText(text);
        m_session.m_determinantShown = text;
        m_session.m_determinantValue = value;
    }
    std::optional<mpq_class> determinantValueOf(const QString& shown) const override
    {
        if (m_session.m_determinantShown != shown)
            return std::nullopt;
        return m_session.m_determinantValue;
    }
    bool userTypesInto(Matrix, int) const override { return false; }
    QString matricesMissing() const override { return m_session.matricesMissing(); }
    QString determinantMissing() const override
    {
        return QStringLiteral("The Determinant Has Not Been Worked Out Yet: Run %1 First.").arg(kSeek);
    }
    void setFactorText(int k, const QString& text) override
    {
        m_session.m_factors[std::size_t(k - 1)] = text;
        m_outcome.factorWritten[std::size_t(k - 1)] = true;
    }
    WorkedText& solution() override { return m_solution; }
    void focusSolution() override { m_outcome.focusSolution = true; }

private:
    CircuitSession& m_session;
    WorkedText& m_solution;
    CircuitOutcome& m_outcome;
};

CircuitSession::CircuitSession(const CircuitDefinition& row) : m_row(row)
{
    m_boxes.values = row.sampleValues;
    m_boxes.grid.fill(QStringLiteral("0"));
}

void CircuitSession::setMatrixText(DeterminantBoxes::Matrix matrix, int box, const QString& text)
{
    m_boxes.matrices[std::size_t(matrix)][std::size_t(box - 1)] = text;
}

QString CircuitSession::diagramMeshCaption(int k) const
{
    const QString& caption = m_meshCaptions[std::size_t(k - 1)];
    if (caption.isEmpty())
        return {};
    // The labels show "0.05 Amps"; the diagram puts its prefix in front and a blank after.
    return m_row.diagramMeshPrefix[std::size_t(k - 1)] + caption + u' ';
}

void CircuitSession::voidMatrices(CircuitOutcome& outcome)
{
    for (auto& matrix : m_boxes.matrices)
        matrix.fill(QString());
    m_boxes.determinant.clear();
    outcome.matricesWritten = true;
    outcome.determinantWritten = true;
}

QString CircuitSession::matricesMissing() const
{
    if (!isWhole(m_boxes.grid))
        return equationsMissing();
    return QStringLiteral("The Matrices Have Not Been Generated Yet: Run %1 First.").arg(kGenerate);
}

CircuitOutcome CircuitSession::tabulate(const CircuitBoxTexts& read, WorkedText& equations)
{
    CircuitOutcome outcome;
    m_boxes = read;
    if (!m_row.meshEquations)
        return outcome;
    const WorkedText::Mark mark = equations.mark();
    // Cells the equations do not write stay null: they keep their text, unless F1 stops, when
    // they are emptied so the grid holds no equation of other values.
    EquationGrid written;
    ExactGrid values;
    bool stopped = false;
    try {
        m_row.meshEquations(read.values, equations, written, values);
    } catch (const WorkedFailure& failure) {
        // Stops where the coefficient failed; the lines and grid texts written so far stay.
        appendStopLine(equations, kEquationStop, failure);
        stopped = true;
    }
    for (std::size_t cell = 0; cell < written.size(); ++cell) {
        if (!written[cell].isNull()) {
            m_boxes.grid[cell] = written[cell];
            m_gridValues[cell] = values[cell];
        } else if (stopped) {
            m_boxes.grid[cell].clear();
        }
        m_gridValueTexts[cell] = written[cell];
    }
    outcome.gridWritten = m_boxes.grid != read.grid;
    // The same equations of other texts (19 ohms typed as 19.0, R6 and R7 swapped) keep their
    // matrices, which F4 then finds are also those of the values just tabulated.
    m_tabulated = stopped ? std::nullopt : std::optional<ValueTexts>(read.values);
    // The matrices and the determinant were generated from the equations now replaced: F3 and
    // F4 ask for F2 again instead of solving the previous circuit.
    if (outcome.gridWritten)
        voidMatrices(outcome);
    outcome.equationsTabulated = !stopped;
    outcome.stopLine = stopLineSince(equations, mark);
    return outcome;
}

CircuitOutcome CircuitSession::generate(const CircuitBoxTexts& read, WorkedText& solution)
{
    CircuitOutcome outcome;
    m_boxes = read;
    if (!isWhole(read.grid)) {
        // A stopped F1 emptied cells: generating would read them as zeros and solve a circuit
        // that is not this one. No matrices, so F3 and F4 ask for F1 too.
        const WorkedText::Mark mark = solution.mark();
        appendStopLine(solution, kSolutionStop, WorkedFailure(WorkedFailure::Kind::TypeMismatch, equationsMissing()));
        voidMatrices(outcome);
        outcome.stopLine = stopLineSince(solution, mark);
        return outcome;
    }
    m_boxes.matrices = generateAllValues(read.grid, solution);
    ExactGrid values;
    for (std::size_t cell = 0; cell < values.size(); ++cell) {
        const bool kept = !m_gridValueTexts[cell].isNull() && m_gridValueTexts[cell] == read.grid[cell];
        values[cell] = kept ? m_gridValues[cell] : lenientExact(read.grid[cell]);
    }
    m_matrixValues = layOutExactMatrices(values);
    m_matrixValueTexts = m_boxes.matrices;
    outcome.matricesWritten = true;
    outcome.matricesGenerated = true;
    // The determinant belonged to the previous matrices: F4 now needs F3 first.
    m_boxes.determinant.clear();
    outcome.determinantWritten = true;
    return outcome;
}

CircuitOutcome CircuitSession::seek(const CircuitBoxTexts& read, WorkedText& solution)
{
    CircuitOutcome outcome;
    m_boxes = read;
    const WorkedText::Mark mark = solution.mark();
    Boxes boxes(*this, solution, outcome);
    workDeterminant(boxes, OpeningMode::Append);
    outcome.stopLine = stopLineSince(solution, mark);
    return outcome;
}

std::optional<ValueTexts> CircuitSession::valuesOfTheMatrices() const
{
    if (!m_tabulated)
        return std::nullopt;
    const std::optional<FactorMatrices> matrices = factorMatricesFor(m_row, *m_tabulated);
    if (!matrices || *matrices != m_boxes.matrices)
        return std::nullopt;
    return m_tabulated;
}

void CircuitSession::handOffMeshCurrent(int k, const mpq_class& value, const std::optional<ValueTexts>& solvedFor,
                                        CircuitOutcome& outcome)
{
    const auto i = std::size_t(k - 1);
    modelect().meshCurrent[i] = value;
    m_meshCaptions[i] = formatStandard(value) + QStringLiteral(" Amps");
    m_meshSolvedFor[i] = solvedFor ? CircuitValues{&m_row, *solvedFor} : CircuitValues{};
    outcome.meshWritten[i] = true;
    outcome.diagramNeeded = true;
    // The diagram shows the values the currents were solved for beside them, so a record it
    // saves is of one circuit even when F12 last copied other values.
    if (m_meshSolvedFor[i].known())
        outcome.diagramValues = m_meshSolvedFor[i];
}

void CircuitSession::withdrawMeshCurrent(int k, CircuitOutcome& outcome)
{
    const auto i = std::size_t(k - 1);
    modelect().meshCurrent[i] = 0;
    m_meshCaptions[i].clear();
    m_meshSolvedFor[i] = {};
    outcome.meshWritten[i] = true;
}

CircuitOutcome CircuitSession::solve(const CircuitBoxTexts& read, WorkedText& solution)
{
    CircuitOutcome outcome;
    m_boxes = read;
    CircuitResultsOrigin& origin = circuitResultsOrigin();
    // The currents in store are being replaced: until all three are, they are no screen's.
    origin.currentsScreen = 0;
    const std::optional<ValueTexts> solvedFor = valuesOfTheMatrices();
    const WorkedText::Mark mark = solution.mark();
    std::array<bool, 3> handedOn{};
    Boxes boxes(*this, solution, outcome);
    solveByCramer(
        boxes, OpeningMode::Append,
        [&](int k, const mpq_class& v) {
            handedOn[std::size_t(k - 1)] = true;
            handOffMeshCurrent(k, v, solvedFor, outcome);
        },
        [&](int k) {
            handedOn[std::size_t(k - 1)] = false;
            withdrawMeshCurrent(k, outcome);
        });
    outcome.stopLine = stopLineSince(solution, mark);
    if (!handedOn[0] || !handedOn[1] || !handedOn[2])
        return outcome;
    origin.currentsScreen = m_row.screen;
    origin.currentsSolveValues = solvedFor;
    ++origin.currentsRun;
    return outcome;
}

std::optional<QString> CircuitSession::currentsNotFor(const ValueTexts& values) const
{
    const CircuitResultsOrigin& origin = circuitResultsOrigin();
    if (origin.currentsScreen == 0)
        return QStringLiteral("The Mesh Currents Have Not Been Solved For These Values: Run F1 To F4 First.");
    if (origin.currentsScreen != m_row.screen) {
        return QStringLiteral("The Mesh Currents In Store Were Solved On Circuit Screen %1: Run F1 To F4 On This "
                              "Screen Again.")
            .arg(origin.currentsScreen);
    }
    if (!origin.currentsSolveValues || numbersOf(values) != numbersOf(*origin.currentsSolveValues)) {
        return QStringLiteral("The Values In The Boxes Are Not Those The Mesh Currents Were Solved For: Run F1 To F4 "
                              "Again.");
    }
    return std::nullopt;
}

std::optional<QString> CircuitSession::voltagesNotFor(const ValueTexts& values) const
{
    if (std::optional<QString> why = currentsNotFor(values))
        return why;
    const CircuitResultsOrigin& origin = circuitResultsOrigin();
    if (origin.branchesScreen != m_row.screen || origin.branchesFromRun != origin.currentsRun) {
        return QStringLiteral("The Individual Voltages And Currents Have Not Been Worked Out From These Mesh "
                              "Currents: Run F5 First.");
    }
    return std::nullopt;
}

std::optional<std::array<mpq_class, 3>> CircuitSession::meshCurrents() const
{
    if (currentsNotFor(m_boxes.values))
        return std::nullopt;
    return modelect().meshCurrent;
}

std::optional<std::array<mpq_class, 7>> CircuitSession::branchVoltages() const
{
    if (voltagesNotFor(m_boxes.values))
        return std::nullopt;
    return modelect().branchVoltage;
}

CircuitValues CircuitSession::branchCircuit(const ValueTexts& values) const
{
    const CircuitResultsOrigin& origin = circuitResultsOrigin();
    if (origin.currentsScreen != m_row.screen || !origin.currentsSolveValues)
        return {};
    const ValueTexts& solved = *origin.currentsSolveValues;
    // F5 reads the resistances TXT2..TXT8 as they stand; the source plays no part in it.
    if (!std::equal(values.begin() + 1, values.end(), solved.begin() + 1))
        return {};
    return {&m_row, solved};
}

CircuitOutcome CircuitSession::individualValues(const CircuitBoxTexts& read, WorkedText& equations)
{
    CircuitOutcome outcome;
    m_boxes = read;
    if (!m_row.branchCurrents)
        return outcome;
    // A stopped F5 empties the labels of the branches it did not reach (all seven when it found
    // no currents of these values to derive from).
    m_branchCaptions.clear();
    m_branchesFor = {};
    outcome.branchesWritten = true;
    const WorkedText::Mark mark = equations.mark();
    if (const std::optional<QString> why = currentsNotFor(read.values)) {
        appendStop(equations, kEquationStop, *why);
        outcome.stopLine = stopLineSince(equations, mark);
        return outcome;
    }
    CircuitResultsOrigin& origin = circuitResultsOrigin();
    origin.branchesScreen = 0;
    forgetConfirmedMeshes();
    QStringList resistors;
    for (int box = 2; box <= 8; ++box)
        resistors.append(read.values[std::size_t(box - 1)]);
    m_branchCaptions = writeIndividualVoltagesAndCurrents(equations, resistors, *m_row.branchCurrents);
    m_branchesFor = branchCircuit(read.values);
    outcome.diagramNeeded = !m_branchCaptions.isEmpty();
    if (m_branchCaptions.size() == 7) {
        origin.branchesScreen = m_row.screen;
        origin.branchesFromRun = origin.currentsRun;
    }
    outcome.stopLine = stopLineSince(equations, mark);
    return outcome;
}

CircuitOutcome CircuitSession::runCheck(const CircuitBoxTexts& read, WorkedText& equations,
                                        std::optional<FirstMeshAlternative> alternative)
{
    CircuitOutcome outcome;
    m_boxes = read;
    if (!m_row.checks)
        return outcome;
    const WorkedText::Mark mark = equations.mark();
    if (const std::optional<QString> why = voltagesNotFor(read.values))
        appendStop(equations, kEquationStop, *why);
    else if (alternative)
        checkFirstMeshAlternative(equations, read.values[0], *alternative, *m_row.checks);
    else
        checkSolutionStage(equations, read.values[0], *m_row.checks);
    outcome.stopLine = stopLineSince(equations, mark);
    return outcome;
}

CircuitOutcome CircuitSession::check(const CircuitBoxTexts& read, WorkedText& equations)
{
    return runCheck(read, equations, std::nullopt);
}

CircuitOutcome CircuitSession::checkFirstMesh(const CircuitBoxTexts& read, WorkedText& equations,
                                              FirstMeshAlternative alternative)
{
    return runCheck(read, equations, alternative);
}

CircuitOutcome CircuitSession::displayDiagram(const CircuitBoxTexts& read)
{
    CircuitOutcome outcome;
    m_boxes = read;
    outcome.diagramNeeded = true;
    outcome.diagramValues = CircuitValues{&m_row, read.values};
    return outcome;
}

} // namespace meshora
