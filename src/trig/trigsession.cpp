#include "trig/trigsession.h"

#include "worked/failure.h"
#include "worked/numbertext.h"

#include <algorithm>

namespace meshora {

namespace {

const QString kQuarticStage = QStringLiteral("Fourth Zero()/Root (F11)");
const QString kCubicStage = QStringLiteral("Third Zero/root (F9)");
const QString kQuadraticStage = QStringLiteral("Last Roots/Zeros (F12)");

// a, b, c and d read leniently from T1, T4, T7 and T10, exactly as typed, to the finest decimal
// place this screen works to.
TrigEquation equationOf(const StripTexts& strip)
{
    return TrigEquation{coefficientOf(kCoefficientCaptions[0], strip[0]),
                        coefficientOf(kCoefficientCaptions[1], strip[3]),
                        coefficientOf(kCoefficientCaptions[2], strip[6]),
                        coefficientOf(kCoefficientCaptions[3], strip[9])};
}

// The line the command ended with, without its CR LF pairs.
QString lastLineSince(const WorkedText& box, const WorkedText::Mark& mark)
{
    QString written = box.writtenSince(mark);
    while (written.endsWith(kCrLf))
        written.chop(kCrLf.size());
    const qsizetype lineBreak = written.lastIndexOf(kCrLf);
    return lineBreak < 0 ? written : written.mid(lineBreak + kCrLf.size());
}

void noteStop(TrigStep& step, const WorkedText& box, const WorkedText::Mark& mark)
{
    step.stopped = true;
    step.stopLine = lastLineSince(box, mark);
}

TrigStep stoppedStep(const WorkedText& box, const WorkedText::Mark& mark)
{
    TrigStep step;
    noteStop(step, box, mark);
    return step;
}

// The boxes of the rootSlots from the given one on are emptied: what they showed is void.
void emptyAnswersFrom(TrigStep& step, int first)
{
    for (int i = first; i < 4; ++i)
        step.answers[i] = QString();
}

} // namespace

void TrigSession::reopened()
{
    for (int i = 0; i < 4; ++i)
        m_heldSlots[i] = slot(i).root;
    if (m_calculated != Calculated::Never)
        m_calculated = Calculated::Before;
    m_quarticRun = m_cubicRun = m_quadraticRun = Run::NotRun;
}

TrigStep TrigSession::calculate(WorkedText& box, const StripTexts& strip)
{
    const WorkedText::Mark mark = box.mark();
    // Nothing found for the previous equation stays to pass for a result of this one.
    m_quarticRun = m_cubicRun = m_quadraticRun = Run::NotRun;
    TrigStep step;
    try {
        const TrigEquation e = equationOf(strip);
        const Quartic quartic = quarticOf(e);
        writeQuarticReduction(box, e, TrigFunctionNames{strip[1], strip[2], strip[4], strip[7]}, quartic);
        m_quartic = quartic;
        m_quarticInput.reset();
        m_calculated = Calculated::Done;
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
        // The quartic of the previous equation is no result of the equation in the strip.
        m_quartic = Quartic{};
        m_quarticInput.reset();
        m_calculated = Calculated::Stopped;
        noteStop(step, box, mark);
    }
    emptyAnswersFrom(step, 0);
    return step;
}

std::optional<MissingStep> TrigSession::missingAfter(Run run, MissingStep notRun, MissingStep noRoot,
                                                     MissingStep stopped)
{
    switch (run) {
    case Run::NotRun:
        return notRun;
    case Run::NoRoot:
        return noRoot;
    case Run::Stopped:
        return stopped;
    case Run::Found:
        break;
    }
    return std::nullopt;
}

std::optional<MissingStep> TrigSession::missingCubic() const
{
    if (m_calculated == Calculated::Stopped)
        return MissingStep::CalculateStopped;
    if (m_quartic.isZero())
        return MissingStep::Calculate;
    return missingAfter(m_quarticRun, MissingStep::QuarticStage, MissingStep::QuarticNoRoot,
                        MissingStep::QuarticStopped);
}

std::optional<MissingStep> TrigSession::missingQuadratic() const
{
    if (const auto missing = missingCubic())
        return missing;
    return missingAfter(m_cubicRun, MissingStep::CubicStage, MissingStep::CubicNoRoot, MissingStep::CubicStopped);
}

const StageInput& TrigSession::quarticInput()
{
    if (!m_quarticInput)
        m_quarticInput = stageInputOf(m_quartic);
    return *m_quarticInput;
}

TrigStep TrigSession::quarticStage(WorkedText& box, const RangeTexts& range)
{
    const WorkedText::Mark mark = box.mark();
    if (m_calculated == Calculated::Stopped) {
        appendRunFirst(box, QStringLiteral("Quartic To Scan"), MissingStep::CalculateStopped);
        return stoppedStep(box, mark);
    }
    // 0 = 0 before any equation is calculated: the stage says so and runs nothing.
    if (m_quartic.isZero()) {
        runQuarticStage(box, quarticInput(), range);
        // 0 = 0 calculated: the stage ran and stopped. Before any CALCULATE the held slots stay.
        if (m_calculated == Calculated::Done) {
            m_quarticRun = Run::Stopped;
            m_cubicRun = m_quadraticRun = Run::NotRun;
        }
        return stoppedStep(box, mark);
    }
    const auto outcome = runQuarticStage(box, quarticInput(), range);
    m_cubicRun = m_quadraticRun = Run::NotRun;
    TrigStep step;
    emptyAnswersFrom(step, 0);
    if (outcome) {
        m_quarticRun = Run::Found;
        m_quarticRoot = outcome->root;
        m_cubic = outcome->cubic;
        step.answers[0] = CertifiedReal(outcome->root).text();
        step.roots[0] = outcome->root;
    } else if (outcome.noRootInRange) {
        m_quarticRun = Run::NoRoot;
    } else {
        m_quarticRun = Run::Stopped;
        noteStop(step, box, mark);
    }
    return step;
}

TrigStep TrigSession::cubicStage(WorkedText& box, const RangeTexts& range)
{
    const WorkedText::Mark mark = box.mark();
    if (const auto missing = missingCubic()) {
        appendRunFirst(box, QStringLiteral("Cubic To Scan"), *missing);
        return stoppedStep(box, mark);
    }
    const auto outcome = runCubicStage(box, m_cubic, range);
    m_quadraticRun = Run::NotRun;
    TrigStep step;
    emptyAnswersFrom(step, 1);
    if (outcome) {
        m_cubicRun = Run::Found;
        m_cubicRoot = outcome->root;
        m_quadratic = outcome->quadratic;
        step.answers[1] = CertifiedReal(outcome->root).text();
        step.roots[1] = outcome->root;
    } else if (outcome.noRootInRange) {
        m_cubicRun = Run::NoRoot;
    } else {
        m_cubicRun = Run::Stopped;
        noteStop(step, box, mark);
    }
    return step;
}

TrigStep TrigSession::quadraticStage(WorkedText& box)
{
    const WorkedText::Mark mark = box.mark();
    if (const auto missing = missingQuadratic()) {
        appendRunFirst(box, QStringLiteral("Quadratic To Solve"), *missing);
        return stoppedStep(box, mark);
    }
    const auto roots = runQuadraticStage(box, m_quadratic);
    TrigStep step;
    if (roots) {
        m_quadraticRun = Run::Found;
        m_lastRoots = *roots;
        for (int i = 0; i < 2; ++i)
            step.roots[2 + i] = m_lastRoots[i];
    } else {
        m_quadraticRun = Run::Stopped;
        noteStop(step, box, mark);
    }
    emptyAnswersFrom(step, 2);
    return step;
}

QString TrigSession::whyEmpty(int slotIndex) const
{
    if (m_calculated == Calculated::Stopped)
        return QStringLiteral("The Last CALCULATE Stopped");
    const auto brokenAt = [](Run run, const QString& stage, const QString& since, const QString& none) {
        switch (run) {
        case Run::NotRun:
            return stage + QStringLiteral(" Has Not Run Since ") + since;
        case Run::NoRoot:
            return stage + none;
        case Run::Stopped:
            return stage + QStringLiteral(" Stopped");
        case Run::Found:
            break;
        }
        return QString();
    };
    if (m_quarticRun != Run::Found || slotIndex == 0) {
        return brokenAt(m_quarticRun, kQuarticStage, QStringLiteral("CALCULATE"),
                        QStringLiteral(" Found No Root In The Range"));
    }
    if (m_cubicRun != Run::Found || slotIndex == 1)
        return brokenAt(m_cubicRun, kCubicStage, kQuarticStage, QStringLiteral(" Found No Further Root In The Range"));
    if (m_quadraticRun != Run::Found)
        return brokenAt(m_quadraticRun, kQuadraticStage, kCubicStage, QString());
    if (sgn(m_quadratic.polynomial.front()) == 0)
        return QStringLiteral("The Quadratic Is Linear (No X^2 Term) And Has One Root Only");
    if (m_quadratic.hasSubstitutionRoot())
        return QStringLiteral("Its Root Came In By Multiplying By (1-X^2) (a = 0), Not From The Equation");
    return QStringLiteral("No Real Root");
}

RootSlot TrigSession::slot(int index) const
{
    // No stage can find a root before the first CALCULATE.
    if (m_calculated == Calculated::Never)
        return RootSlot{std::nullopt, QStringLiteral("CALCULATE Has Not Run Yet")};
    // Nothing run since the window opened: the roots held from before.
    if (m_calculated == Calculated::Before && m_quarticRun == Run::NotRun)
        return RootSlot{m_heldSlots[index], QStringLiteral("No Root Is Held For It")};
    std::optional<RealRoot> root;
    if (index == 0 && m_quarticRun == Run::Found)
        root = m_quarticRoot;
    else if (index == 1 && m_quarticRun == Run::Found && m_cubicRun == Run::Found)
        root = m_cubicRoot;
    else if (index >= 2 && m_quarticRun == Run::Found && m_cubicRun == Run::Found && m_quadraticRun == Run::Found)
        root = m_lastRoots[index - 2];
    if (root)
        return RootSlot{root, QString()};
    return RootSlot{std::nullopt, whyEmpty(index)};
}

TrigStep TrigSession::deriveAngles(WorkedText& box)
{
    std::array<RootSlot, 4> rootSlots;
    TrigStep step;
    for (int i = 0; i < 4; ++i) {
        rootSlots[i] = slot(i);
        if (rootSlots[i].root)
            step.angles[i] = halfTanAngle(*rootSlots[i].root);
    }
    const std::array<QString, 4> answers = writeSlotAngles(box, rootSlots);
    for (int i = 0; i < 4; ++i)
        step.answers[i] = answers[i];
    return step;
}

TrigStep TrigSession::check(WorkedText& box, const StripTexts& strip, const QString& angle1, const QString& angle2)
{
    const WorkedText::Mark mark = box.mark();
    try {
        const TrigEquation e = equationOf(strip);
        const CheckTexts texts{strip[1], strip[3], strip[4], strip[7], angle1, angle2};
        if (!m_checked || m_checked->equation() != e)
            m_checked.emplace(e);
        const auto verdicts = writeAngleCheck(box, *m_checked, texts);
        if (!verdicts)
            return stoppedStep(box, mark);
        TrigStep step;
        step.checks = *verdicts;
        return step;
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
        return stoppedStep(box, mark);
    }
}

} // namespace meshora
