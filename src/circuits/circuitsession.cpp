#include "circuits/circuitsession.h"

#include "circuits/branchvalues.h"
#include "circuits/valueboxes.h"
#include "worked/boxnames.h"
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

// Before any F1 the grid holds the design zeros, which are no equations of the values in the boxes.
QString notTabulated()
{
    return QStringLiteral("The Circuit Has Not Been Tabulated Yet: Run %1 First.").arg(kTabulate);
}

// A box's text as the solve's results are shown and recorded beside it: as typed where it is
// the number F1 read, else that number written out ("2" for "2x"), so a record never states a
// value its currents are not of.
QString textAsRead(const QString& typed, const mpq_class& read)
{
    const std::optional<mpq_class> strict = tryStrictExact(typed);
    return strict && *strict == read ? typed : exactNumberText(read);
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

// The values of the boxes as F1 reads them; nothing when one cannot be read.
std::optional<ValueNumbers> numbersOf(const ValueTexts& values)
{
    ValueNumbers numbers;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<mpq_class> value = valueOfBox(values[i]);
        if (!value)
            return std::nullopt;
        numbers[i] = *value;
    }
    return numbers;
}

// "R3", "R3 And R5", "E, R3 And R5".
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
    void setDeterminant(const QString& text, const Fraction& value) override
    {
        setDeterminantText(text);
        m_session.m_determinantShown = text;
        m_session.m_determinantValue = value;
    }
    std::optional<Fraction> determinantValueOf(const QString& shown) const override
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

QString CircuitSession::meshCaption(int k) const
{
    const std::optional<mpq_class>& current = meshCurrent(k);
    return current ? formatStandard(*current) + QStringLiteral(" Amps") : QString();
}

const CircuitReading* CircuitSession::solvedFor() const
{
    const bool all = m_meshCurrents[0] && m_meshCurrents[1] && m_meshCurrents[2];
    return all && m_resultsOf ? &*m_resultsOf : nullptr;
}

QString CircuitSession::diagramMeshCaption(int k) const
{
    const QString caption = meshCaption(k);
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

void CircuitSession::voidSolve(const ValueTexts& shown, CircuitOutcome& outcome)
{
    voidMatrices(outcome);
    voidResults(shown, outcome);
}

void CircuitSession::voidSolveOfAStoppedTabulation(const ValueTexts& shown, CircuitOutcome& outcome)
{
    if (!m_tabulated && !solveIsOf(shown))
        voidResults(shown, outcome);
}

void CircuitSession::voidResults(const ValueTexts& shown, CircuitOutcome& outcome)
{
    for (int k = 1; k <= 3; ++k) {
        m_factors[std::size_t(k - 1)].clear();
        outcome.factorWritten[std::size_t(k - 1)] = true;
        withdrawMeshCurrent(k, outcome);
    }
    m_resultsOf.reset();
    m_derived.reset();
    m_checks = {};
    outcome.resultsEmptied = true;
    outcome.diagram = diagramView(shown);
}

bool CircuitSession::holdsResults() const
{
    return std::any_of(m_factors.begin(), m_factors.end(), [](const QString& text) { return !text.isEmpty(); })
           || std::any_of(m_meshCurrents.begin(), m_meshCurrents.end(), [](const auto& current) { return current.has_value(); })
           || m_derived.has_value();
}

void CircuitSession::voidResultsOfOtherValues(const ValueTexts& shown, CircuitOutcome& outcome)
{
    if (!holdsResults())
        return;
    const std::optional<ValueNumbers> numbers = numbersOf(shown);
    if (m_resultsOf && numbers && *numbers == m_resultsOf->numbers)
        return;
    voidResults(shown, outcome);
}

void CircuitSession::voidAfterAStop(const ValueTexts& shown, CircuitOutcome& outcome)
{
    // Where F3 would stop on these values changed since F1, the factor panel holds the matrices
    // and the determinant of the values before: emptied as F3 empties them.
    if (!changedSinceTabulated(shown).isEmpty())
        voidSolve(shown, outcome);
    else
        voidResultsOfOtherValues(shown, outcome);
}

QString CircuitSession::changedSinceTabulated(const ValueTexts& values) const
{
    if (!m_tabulated)
        return {};
    QStringList changed;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<mpq_class> value = valueOfBox(values[i]);
        if (!value || *value != m_tabulated->numbers[i])
            changed.append(boxCaption(m_row, int(i) + 1));
    }
    if (changed.isEmpty())
        return {};
    return changedSince(changed, kTabulate);
}

bool CircuitSession::stopsOnValuesNotTabulated(const ValueTexts& values, WorkedText& solution,
                                               CircuitOutcome& outcome)
{
    if (!m_tabulated || !isWhole(m_boxes.grid)) {
        // No equations of these values to lay out (F1 not run, or stopped and emptied cells): the
        // zeros of an untouched grid would give a determinant of 0 for any circuit. No matrices,
        // so the later stages ask for F1 too.
        appendStop(solution, kSolutionStop, isWhole(m_boxes.grid) ? notTabulated() : equationsMissing());
        voidMatrices(outcome);
        voidSolveOfAStoppedTabulation(values, outcome);
        return true;
    }
    const QString changed = changedSinceTabulated(values);
    if (changed.isEmpty())
        return false;
    appendStop(solution, kSolutionStop, changed);
    voidSolve(values, outcome);
    return true;
}

QString CircuitSession::matricesMissing() const
{
    // F3 and F4 ask for F1 before they read a matrix where the grid is not whole.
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
    ValueNumbers numbers;
    bool stopped = false;
    try {
        numbers = m_row.meshEquations(read.values, boxCaptions(m_row), equations, written, values);
    } catch (const WorkedFailure& failure) {
        // Stops where the value or coefficient failed; the lines and grid texts written so far stay.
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
    m_tabulated = stopped ? std::nullopt : std::optional<CircuitReading>(CircuitReading{read.values, numbers});
    // What F4 and F5 worked out stays only for the same values (in any words); the currents of
    // R6 and R7 swapped are not theirs.
    voidResultsOfOtherValues(read.values, outcome);
    // The matrices and the determinant were generated from the equations now replaced: F3 and
    // F4 ask for F2 again instead of solving the previous circuit.
    if (outcome.gridWritten)
        voidMatrices(outcome);
    else
        relayMatrices(outcome);
    outcome.equationsTabulated = !stopped;
    outcome.stopLine = stopLineSince(equations, mark);
    return outcome;
}

bool CircuitSession::goesOnFromTheEquations(const CircuitBoxTexts& read, WorkedText& solution,
                                            CircuitOutcome& outcome)
{
    m_boxes = read;
    const WorkedText::Mark mark = solution.mark();
    if (!stopsOnValuesNotTabulated(read.values, solution, outcome))
        return true;
    outcome.stopLine = stopLineSince(solution, mark);
    return false;
}

CircuitOutcome CircuitSession::generate(const CircuitBoxTexts& read, WorkedText& solution)
{
    CircuitOutcome outcome;
    if (!goesOnFromTheEquations(read, solution, outcome))
        return outcome;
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
    const WorkedText::Mark mark = solution.mark();
    if (!goesOnFromTheEquations(read, solution, outcome))
        return outcome;
    Boxes boxes(*this, solution, outcome);
    workDeterminant(boxes, OpeningMode::Append);
    outcome.stopLine = stopLineSince(solution, mark);
    return outcome;
}

bool CircuitSession::holdsLaidOutMatrices() const
{
    return !m_matrixValueTexts[0][0].isEmpty() && m_boxes.matrices == m_matrixValueTexts;
}

void CircuitSession::relayMatrices(CircuitOutcome& outcome)
{
    // Equations of other values that show the same texts to 15 digits (R4 of 1 or 2 beside R2 of
    // 1E19): the matrices F2 laid out show what it would lay out now, and stand from now on for
    // the exact values just tabulated. The determinant of the values before goes; F3 works it out
    // again.
    if (!holdsLaidOutMatrices() || !isWhole(m_gridValueTexts))
        return;
    const ExactMatrices values = layOutExactMatrices(m_gridValues);
    if (values == m_matrixValues)
        return;
    m_matrixValues = values;
    m_boxes.determinant.clear();
    outcome.determinantWritten = true;
}

std::optional<CircuitReading> CircuitSession::readingOfTheMatrices() const
{
    if (!m_tabulated || !isWhole(m_gridValueTexts))
        return std::nullopt;
    // The matrices F2 laid out, still as it wrote them, of the exact values F1 wrote for that
    // reading: decided on the values, never on their rounded texts.
    if (!holdsLaidOutMatrices() || layOutExactMatrices(m_gridValues) != m_matrixValues)
        return std::nullopt;
    return m_tabulated;
}

void CircuitSession::handOffMeshCurrent(int k, const mpq_class& value, CircuitOutcome& outcome)
{
    const auto i = std::size_t(k - 1);
    m_meshCurrents[i] = value;
    outcome.meshWritten[i] = true;
    outcome.diagramNeeded = true;
}

void CircuitSession::withdrawMeshCurrent(int k, CircuitOutcome& outcome)
{
    const auto i = std::size_t(k - 1);
    m_meshCurrents[i].reset();
    outcome.meshWritten[i] = true;
}

CircuitOutcome CircuitSession::solve(const CircuitBoxTexts& read, WorkedText& solution)
{
    CircuitOutcome outcome;
    const WorkedText::Mark mark = solution.mark();
    if (!goesOnFromTheEquations(read, solution, outcome))
        return outcome;
    // The solve is being replaced: it is of these matrices' reading once all three currents are
    // handed on, and nothing F5 and the checks made of the previous one stands.
    m_resultsOf = readingOfTheMatrices();
    m_derived.reset();
    m_checks = {};
    Boxes boxes(*this, solution, outcome);
    solveByCramer(
        boxes, OpeningMode::Append, [&](int k, const Fraction& v) { handOffMeshCurrent(k, v.reduced(), outcome); },
        [&](int k) { withdrawMeshCurrent(k, outcome); });
    outcome.stopLine = stopLineSince(solution, mark);
    outcome.diagram = solveView(read.values);
    return outcome;
}

bool CircuitSession::solveIsOf(const ValueTexts& values) const
{
    const CircuitReading* solved = solvedFor();
    if (!solved)
        return false;
    const std::optional<ValueNumbers> numbers = numbersOf(values);
    return numbers && *numbers == solved->numbers;
}

std::optional<QString> CircuitSession::currentsNotFor(const ValueTexts& values) const
{
    if (!m_meshCurrents[0] || !m_meshCurrents[1] || !m_meshCurrents[2])
        return QStringLiteral("The Mesh Currents Have Not Been Solved For These Values: Run F1 To F4 First.");
    if (!solveIsOf(values)) {
        return QStringLiteral("The Values In The Boxes Are Not Those The Mesh Currents Were Solved For: Run F1 To F4 "
                              "Again.");
    }
    return std::nullopt;
}

std::optional<QString> CircuitSession::voltagesNotFor(const ValueTexts& values) const
{
    if (std::optional<QString> why = currentsNotFor(values))
        return why;
    if (!m_derived || !m_derived->complete()) {
        return QStringLiteral("The Individual Voltages And Currents Have Not Been Worked Out From These Mesh "
                              "Currents: Run F5 First.");
    }
    return std::nullopt;
}

std::optional<std::array<mpq_class, 3>> CircuitSession::meshCurrents() const
{
    if (currentsNotFor(m_boxes.values))
        return std::nullopt;
    return std::array<mpq_class, 3>{*m_meshCurrents[0], *m_meshCurrents[1], *m_meshCurrents[2]};
}

std::optional<std::array<mpq_class, 7>> CircuitSession::branchVoltages() const
{
    if (voltagesNotFor(m_boxes.values))
        return std::nullopt;
    return m_derived->voltages;
}

DiagramView CircuitSession::diagramView(const ValueTexts& shown) const
{
    return solveIsOf(shown) ? viewOfTheSolve(shown) : DiagramView{{&m_row, shown}, {}, {}};
}

DiagramView CircuitSession::viewOfTheSolve(const ValueTexts& shown) const
{
    DiagramView view{{&m_row, shown}, {}, {}};
    for (std::size_t i = 0; i < shown.size(); ++i)
        view.values.texts[i] = textAsRead(shown[i], solvedFor()->numbers[i]);
    for (int k = 1; k <= 3; ++k)
        view.meshCaptions[std::size_t(k - 1)] = diagramMeshCaption(k);
    if (const std::optional<BranchValues>& derivedValues = derived()) {
        for (qsizetype i = 0; i < derivedValues->captions.size(); ++i)
            view.branchCaptions[std::size_t(i)] = derivedValues->captions[i];
        view.derivationStopped = !derivedValues->complete();
    }
    return view;
}

DiagramView CircuitSession::solveView(const ValueTexts& read) const
{
    // The values solved as F1 read them, so a record of the diagram states the values its
    // currents solve; with no solve, the values as they stand and no results.
    if (const CircuitReading* solved = solvedFor())
        return viewOfTheSolve(solved->texts);
    return {{&m_row, read}, {}, {}};
}

CircuitOutcome CircuitSession::individualValues(const CircuitBoxTexts& read, WorkedText& equations)
{
    CircuitOutcome outcome;
    m_boxes = read;
    if (!m_row.branchCurrents)
        return outcome;
    // A stopped F5 empties the labels of the branches it did not reach (all seven when it found
    // no currents of these values to derive from).
    m_derived.reset();
    m_checks = {};
    outcome.branchesWritten = true;
    const WorkedText::Mark mark = equations.mark();
    const std::optional<std::array<mpq_class, 3>> currents = meshCurrents();
    if (!currents) {
        appendStop(equations, kEquationStop, *currentsNotFor(read.values));
        voidAfterAStop(read.values, outcome);
        outcome.stopLine = stopLineSince(equations, mark);
        outcome.diagram = solveView(read.values);
        return outcome;
    }
    std::array<mpq_class, 7> resistances;
    const ValueNumbers& numbers = solvedFor()->numbers;
    std::copy(numbers.begin() + 1, numbers.end(), resistances.begin());
    m_derived = writeIndividualVoltagesAndCurrents(equations, resistances, *currents, *m_row.branchCurrents);
    outcome.diagramNeeded = !m_derived->captions.isEmpty();
    outcome.diagram = solveView(read.values);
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
    // The checks sum the branch voltages F5 derived for these values.
    const std::optional<std::array<mpq_class, 7>> voltages = branchVoltages();
    if (!voltages) {
        appendStop(equations, kEquationStop, *voltagesNotFor(read.values));
        voidAfterAStop(read.values, outcome);
        outcome.stopLine = stopLineSince(equations, mark);
        return outcome;
    }
    m_checks.voltages = *voltages;
    m_checks.workedVoltages = m_derived->workedVoltages;
    // The source as F1 read it: the value its currents were solved for.
    const mpq_class& source = solvedFor()->numbers[0];
    if (!alternative)
        checkSolutionStage(equations, source, m_checks, *m_row.checks);
    else if (checkFirstMeshAlternative(equations, source, *alternative, m_checks, *m_row.checks))
        outcome.alternative = alternative;
    outcome.checks = m_checks;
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

} // namespace meshora
