#include "solvers/matrixsession.h"

#include "worked/boxnames.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

namespace meshora {

namespace {

// The commands a stop line names, as the screen's menu shows them.
const QString kSetValues = QStringLiteral("Set Values (F1)");
const QString kDeterminant = QStringLiteral("Determinant (F2)");

QString matricesMissing()
{
    return QStringLiteral("The Matrices Have Not Been Set Yet: Run %1 First.").arg(kSetValues);
}

// The stop line a command wrote since the mark, the last if it wrote more than one.
QString stopLineWritten(const WorkedText& box, const WorkedText::Mark& mark)
{
    const QString written = box.writtenSince(mark);
    const qsizetype start = written.lastIndexOf(QStringLiteral("--> Stopped: "));
    if (start < 0)
        return {};
    return written.mid(start, written.indexOf(kCrLf, start) - start);
}

} // namespace

// The determinant walkthrough's view of the session: the frames as they show, the determinant
// with the value it stands for, and the results back into the session.
class MatrixSession::Boxes : public DeterminantBoxes {
public:
    Boxes(MatrixSession& session, WorkedText& solution, MatrixOutcome& outcome)
        : m_session(session), m_solution(solution), m_outcome(outcome)
    {
    }

    QString matrixText(Matrix matrix, int box) const override { return m_session.m_shown[matrix][std::size_t(box - 1)]; }
    std::optional<mpq_class> matrixValue(Matrix matrix, int box) const override
    {
        const auto i = std::size_t(box - 1);
        if (!m_session.m_matrices || m_session.m_typed[matrix][i])
            return std::nullopt;
        return (*m_session.m_matrices)[matrix][i];
    }
    // Once the matrices are laid out, a box that holds no number was typed into.
    bool userTypesInto(Matrix, int) const override { return m_session.m_matrices.has_value(); }
    QString determinantText() const override { return m_session.m_determinantText; }
    void setDeterminantText(const QString& text) override
    {
        m_session.m_determinantText = text;
        m_session.m_determinant.reset();
    }
    void setDeterminant(const QString& text, const Fraction& value) override
    {
        m_session.m_determinantText = text;
        m_session.m_determinant = value;
    }
    // TDANS is written only here: the value the determinant step left beside its text, until
    // anything else is written there.
    std::optional<Fraction> determinantValueOf(const QString&) const override { return m_session.m_determinant; }
    QString matricesMissing() const override { return meshora::matricesMissing(); }
    QString determinantMissing() const override
    {
        return QStringLiteral("The Determinant Has Not Been Worked Out Yet: Run %1 First.").arg(kDeterminant);
    }
    void setFactorText(int k, const QString& text) override { m_session.m_factorTexts[std::size_t(k - 1)] = text; }
    WorkedText& solution() override { return m_solution; }
    void focusSolution() override { m_outcome.focusSolution = true; }
    void focusAfterFailedZ() override { m_outcome.focusSolution = true; }

private:
    MatrixSession& m_session;
    WorkedText& m_solution;
    MatrixOutcome& m_outcome;
};

QString MatrixSession::equationName(int box)
{
    static constexpr QStringView kColumns[4] = {u"X coefficient", u"Y coefficient", u"Z coefficient",
                                                u"right-hand side"};
    return equationBoxName(kColumns[(box - 1) % 4], (box - 1) / 4 + 1);
}

QString MatrixSession::equationCaption(int box)
{
    return stopLineName(equationName(box));
}

QString MatrixSession::answerText(int k) const
{
    const std::optional<Fraction>& value = m_answers[std::size_t(k - 1)];
    return value ? formatStandard(*value) : QString();
}

std::optional<mpq_class> MatrixSession::answer(int k) const
{
    const std::optional<Fraction>& value = m_answers[std::size_t(k - 1)];
    return value ? std::optional(value->reduced()) : std::nullopt;
}

void MatrixSession::voidResults()
{
    m_determinant.reset();
    m_determinantText.clear();
    m_factorTexts.fill(QString());
    m_answers.fill(std::nullopt);
}

void MatrixSession::deleteFactors()
{
    m_laidOut.reset();
    m_matrices.reset();
    m_shown = {};
    m_typed = {};
    voidResults();
}

void MatrixSession::typeFactor(DeterminantBoxes::Matrix matrix, int box, const QString& text)
{
    m_shown[matrix][std::size_t(box - 1)] = text;
    m_typed[matrix][std::size_t(box - 1)] = true;
}

MatrixOutcome MatrixSession::setValues(const EquationTexts& equations, WorkedText& solution)
{
    MatrixOutcome outcome;
    ThreeEquations values;
    try {
        for (int i = 0; i < 12; ++i)
            values[std::size_t(i)] = lenientExactOf(equationCaption(i + 1), equations[std::size_t(i)]);
    } catch (const WorkedFailure& failure) {
        // A number beyond the range of a double: no matrices at all rather than those of the
        // equations before, so Determinant and Solve ask for Set Values again.
        const WorkedText::Mark mark = solution.mark();
        appendStopLine(solution, kSolutionStop, failure);
        deleteFactors();
        outcome.stopLine = stopLineWritten(solution, mark);
        return outcome;
    }
    m_laidOut = equations;
    m_laidOutValues = values;
    m_matrices = layOutCramerMatrices(values);
    for (std::size_t m = 0; m < 4; ++m) {
        for (std::size_t i = 0; i < 9; ++i)
            m_shown[m][i] = numberText((*m_matrices)[m][i]);
    }
    m_typed = {};
    voidResults();
    return outcome;
}

bool MatrixSession::stopsWithoutMatrices(WorkedText& solution, MatrixOutcome& outcome)
{
    if (m_matrices)
        return false;
    const WorkedFailure failure(WorkedFailure::Kind::TypeMismatch, matricesMissing());
    appendStopLine(solution, kSolutionStop, failure);
    outcome.stopLine = stopLine(kSolutionStop, failure);
    return true;
}

bool MatrixSession::stopsOnChangedEquations(const EquationTexts& equations, WorkedText& solution,
                                            MatrixOutcome& outcome)
{
    if (!m_laidOut)
        return false;
    // The same number in other words ("2.0" for "2") is no change.
    QStringList changed;
    for (std::size_t i = 0; i < equations.size(); ++i) {
        if (equations[i] == (*m_laidOut)[i])
            continue;
        const std::optional<mpq_class> value = valueOfBox(equations[i]);
        if (!value || *value != m_laidOutValues[i])
            changed.append(equationCaption(int(i) + 1));
    }
    if (changed.isEmpty())
        return false;
    const WorkedFailure failure(WorkedFailure::Kind::InvalidOperation, changedSince(changed, kSetValues));
    appendStopLine(solution, kSolutionStop, failure);
    outcome.stopLine = stopLine(kSolutionStop, failure);
    voidResults();
    return true;
}

MatrixOutcome MatrixSession::workOnLaidOutMatrices(const EquationTexts& equations, WorkedText& solution,
                                                   const std::function<void(DeterminantBoxes&)>& work)
{
    MatrixOutcome outcome;
    const WorkedText::Mark mark = solution.mark();
    // Without matrices, or with equations changed since they were laid out, every step would
    // stop for the same reason: one line says it.
    if (stopsOnChangedEquations(equations, solution, outcome) || stopsWithoutMatrices(solution, outcome))
        return outcome;
    Boxes boxes(*this, solution, outcome);
    work(boxes);
    outcome.stopLine = stopLineWritten(solution, mark);
    return outcome;
}

MatrixOutcome MatrixSession::workDeterminant(const EquationTexts& equations, WorkedText& solution)
{
    return workOnLaidOutMatrices(equations, solution,
                                 [](DeterminantBoxes& boxes) { meshora::workDeterminant(boxes, OpeningMode::Replace); });
}

MatrixOutcome MatrixSession::solve(const EquationTexts& equations, WorkedText& solution)
{
    return workOnLaidOutMatrices(equations, solution, [this](DeterminantBoxes& boxes) {
        solveByCramer(
            boxes, OpeningMode::Replace, [this](int k, const Fraction& v) { m_answers[std::size_t(k - 1)] = v; },
            [this](int k) { m_answers[std::size_t(k - 1)].reset(); });
    });
}

} // namespace meshora
