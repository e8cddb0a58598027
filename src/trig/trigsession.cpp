/*
 * Runs the trigonometric screen's command chain over one session and records how the latest run of
 * each stage ended, so that a stage takes only what a current run of the stage before it handed
 * on. Each command first takes a mark on the worked box, so that when it stops or refuses, its
 * stop line is read from what it wrote after that mark. CALCULATE, and F11 or F9 through
 * scanStage, mark every later stage as not run before recording their own outcome. slot() and
 * whyEmpty() read that run state back for Derive Angle(s): each slot's root, or the first link of
 * the chain that broke. Check keeps the solutions of the equation it looked at last and rebuilds
 * them only when the strip's equation differs.
 */
#include "trig/trigsession.h"

#include "worked/failure.h"
#include "worked/numbertext.h"

#include <algorithm>

namespace meshora {

namespace {

// The stage names open whyEmpty's reasons, e.g. "Third Zero/root (F9) Stopped".
const QString kQuarticStage = QStringLiteral("Fourth Zero()/Root (F11)");
const QString kCubicStage = QStringLiteral("Third Zero/root (F9)");
const QString kQuadraticStage = QStringLiteral("Last Roots/Zeros (F12)");

// a, b, c and d read leniently from T1, T4, T7 and T10, exactly as typed, to the finest decimal
// place this screen works to.
TrigEquation equationOf(const StripTexts& strip)
{
    // Coefficients sit in strip slots 0, 3, 6 and 9; calculate and check call this inside a try
    // that turns a WorkedFailure into a stop line.
    return TrigEquation{coefficientOf(kCoefficientCaptions[0], strip[0]),
                        coefficientOf(kCoefficientCaptions[1], strip[3]),
                        coefficientOf(kCoefficientCaptions[2], strip[6]),
                        coefficientOf(kCoefficientCaptions[3], strip[9])};
}

// The line the command ended with, without its CR LF pairs.
QString lastLineSince(const WorkedText& box, const WorkedText::Mark& mark)
{
    // Trailing CR LF pairs are chopped first, so a command that ends with blank lines still yields
    // its last written line: "A\r\nB\r\n\r\n" becomes "A\r\nB", and "B" is returned. With no CR LF
    // left the whole text is the line; with nothing written it is empty.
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

// Only stopped and stopLine are set: every answer stays nullopt, so a refused command leaves TA1
// to TA4 as they are.
TrigStep stoppedStep(const WorkedText& box, const WorkedText::Mark& mark)
{
    TrigStep step;
    noteStop(step, box, mark);
    return step;
}

// The boxes of the rootSlots from the given one on are emptied: what they showed is void.
void emptyAnswersFrom(TrigStep& step, int first)
{
    // An empty string, unlike nullopt, makes the window clear the box; slots before first stay
    // nullopt and are left alone.
    for (int i = first; i < 4; ++i)
        step.answers[i] = QString();
}

} // namespace

// The slots are copied before the runs are reset, because slot() reads the runs: reset first, a
// found root would be lost. A session still at Never stays Never, so slot() keeps saying CALCULATE
// has not run.
void TrigSession::reopened()
{
    for (int i = 0; i < 4; ++i)
        m_heldSlots[i] = slot(i).root;
    if (m_calculated != Calculated::Never)
        m_calculated = Calculated::Before;
    m_scans[0].run = m_scans[1].run = m_quadraticRun = Run::NotRun;
}

TrigStep TrigSession::calculate(WorkedText& box, const StripTexts& strip)
{
    // The mark comes before anything is written, so a stop line is read only from this command's
    // text.
    const WorkedText::Mark mark = box.mark();
    // Nothing found for the previous equation stays to pass for a result of this one.
    m_scans[0].run = m_scans[1].run = m_quadraticRun = Run::NotRun;
    TrigStep step;
    try {
        const TrigEquation e = equationOf(strip);
        const Quartic quartic = quarticOf(e);
        // Strip slots 1, 2, 4 and 7 carry the function names the reduction writes out.
        writeQuarticReduction(box, e, TrigFunctionNames{strip[1], strip[2], strip[4], strip[7]}, quartic);
        // The quartic is stored only once the reduction was written without a failure; the cached
        // stage input belonged to the previous quartic, so it is dropped.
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
    // Whether it succeeded or stopped, CALCULATE clears all four answer boxes.
    emptyAnswersFrom(step, 0);
    return step;
}

std::optional<MissingStep> TrigSession::missingAfter(Run run, MissingStep notRun, MissingStep noRoot,
                                                     MissingStep stopped)
{
    // Found maps to nullopt, which means the next stage may run.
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
    // The checks run in chain order: a stopped CALCULATE, then a zero quartic (no CALCULATE yet,
    // or 0 = 0), then how F11 ended.
    if (m_calculated == Calculated::Stopped)
        return MissingStep::CalculateStopped;
    if (m_quartic.isZero())
        return MissingStep::Calculate;
    return missingAfter(m_scans[0].run, MissingStep::QuarticStage, MissingStep::QuarticNoRoot,
                        MissingStep::QuarticStopped);
}

std::optional<MissingStep> TrigSession::missingQuadratic() const
{
    // The earliest missing link is reported, so F12 before F11 names F11, not F9.
    if (const auto missing = missingCubic())
        return missing;
    return missingAfter(m_scans[1].run, MissingStep::CubicStage, MissingStep::CubicNoRoot, MissingStep::CubicStopped);
}

const StageInput& TrigSession::quarticInput()
{
    // Computed on the first stage that needs it and reused until CALCULATE resets it.
    if (!m_quarticInput)
        m_quarticInput = stageInputOf(m_quartic);
    return *m_quarticInput;
}

TrigStep TrigSession::scanStage(WorkedText& box, const WorkedText::Mark& mark, int slot, const StageInput& input,
                                const RangeTexts& range)
{
    const ScanOutcome outcome = slot == 0 ? runQuarticStage(box, input, range) : runCubicStage(box, input, range);
    // After F11 (slot 0) this marks F9 as not run; after F9 the loop does nothing. F12 is marked
    // not run either way.
    for (std::size_t later = std::size_t(slot) + 1; later < m_scans.size(); ++later)
        m_scans[later].run = Run::NotRun;
    m_quadraticRun = Run::NotRun;
    Scan& scan = m_scans[std::size_t(slot)];
    TrigStep step;
    // This slot's box and every later one are cleared; a found root then refills this slot's box
    // with its text.
    emptyAnswersFrom(step, slot);
    if (outcome) {
        scan.run = Run::Found;
        scan.root = outcome->root;
        scan.next = outcome->next;
        step.answers[slot] = CertifiedReal(outcome->root).text();
        step.roots[slot] = outcome->root;
    } else if (outcome.noRootInRange) {
        scan.run = Run::NoRoot;
    } else {
        scan.run = Run::Stopped;
        noteStop(step, box, mark);
    }
    return step;
}

TrigStep TrigSession::quarticStage(WorkedText& box, const RangeTexts& range)
{
    const WorkedText::Mark mark = box.mark();
    // Refused: nothing is scanned and the session is unchanged.
    if (m_calculated == Calculated::Stopped) {
        appendRunFirst(box, QStringLiteral("Quartic To Scan"), MissingStep::CalculateStopped);
        return stoppedStep(box, mark);
    }
    // 0 = 0 before any equation is calculated: the stage says so and runs nothing.
    if (m_quartic.isZero()) {
        // The stage still runs on the zero quartic so that it writes its own message; its outcome
        // is ignored and the step always counts as stopped.
        runQuarticStage(box, quarticInput(), range);
        // 0 = 0 calculated: the stage ran and stopped. Before any CALCULATE the held slots stay.
        if (m_calculated == Calculated::Done) {
            m_scans[0].run = Run::Stopped;
            m_scans[1].run = m_quadraticRun = Run::NotRun;
        }
        return stoppedStep(box, mark);
    }
    return scanStage(box, mark, 0, quarticInput(), range);
}

TrigStep TrigSession::cubicStage(WorkedText& box, const RangeTexts& range)
{
    const WorkedText::Mark mark = box.mark();
    if (const auto missing = missingCubic()) {
        appendRunFirst(box, QStringLiteral("Cubic To Scan"), *missing);
        return stoppedStep(box, mark);
    }
    // F9 scans exactly what the latest F11 run handed on.
    return scanStage(box, mark, 1, m_scans[0].next, range);
}

TrigStep TrigSession::quadraticStage(WorkedText& box)
{
    const WorkedText::Mark mark = box.mark();
    if (const auto missing = missingQuadratic()) {
        appendRunFirst(box, QStringLiteral("Quadratic To Solve"), *missing);
        return stoppedStep(box, mark);
    }
    const auto roots = runQuadraticStage(box, m_scans[1].next);
    TrigStep step;
    if (roots) {
        m_quadraticRun = Run::Found;
        m_lastRoots = *roots;
        // The two quadratic roots fill slots 2 and 3 as found, nullopt included.
        for (int i = 0; i < 2; ++i)
            step.roots[2 + i] = m_lastRoots[i];
    } else {
        m_quadraticRun = Run::Stopped;
        noteStop(step, box, mark);
    }
    // TA3 and TA4 are cleared whether F12 found roots or stopped; TA1 and TA2 are left alone.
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
    // Slot 0 is always explained by F11's run, and any slot is explained by F11 when F11 did not
    // find a root. With F11 Found and F9 NoRoot, slot 3 reads "Third Zero/root (F9) Found No
    // Further Root In The Range".
    if (m_scans[0].run != Run::Found || slotIndex == 0) {
        return brokenAt(m_scans[0].run, kQuarticStage, QStringLiteral("CALCULATE"),
                        QStringLiteral(" Found No Root In The Range"));
    }
    if (m_scans[1].run != Run::Found || slotIndex == 1)
        return brokenAt(m_scans[1].run, kCubicStage, kQuarticStage, QStringLiteral(" Found No Further Root In The Range"));
    // F12 is never recorded as NoRoot, so its reason takes no suffix.
    if (m_quadraticRun != Run::Found)
        return brokenAt(m_quadraticRun, kQuadraticStage, kCubicStage, QString());
    // F12 ran and found its roots, yet this slot is empty: the reason is read off the quadratic F9
    // handed on.
    const StageInput& quadratic = m_scans[1].next;
    if (sgn(quadratic.polynomial.front()) == 0)
        return QStringLiteral("The Quadratic Is Linear (No X^2 Term) And Has One Root Only");
    if (quadratic.hasSubstitutionRoot())
        return QStringLiteral("Its Root Came In By Multiplying By (1-X^2) (a = 0), Not From The Equation");
    return QStringLiteral("No Real Root");
}

RootSlot TrigSession::slot(int index) const
{
    // No stage can find a root before the first CALCULATE.
    if (m_calculated == Calculated::Never)
        return RootSlot{std::nullopt, QStringLiteral("CALCULATE Has Not Run Yet")};
    // Nothing run since the window opened: the roots held from before.
    if (m_calculated == Calculated::Before && m_scans[0].run == Run::NotRun)
        return RootSlot{m_heldSlots[index], QStringLiteral("No Root Is Held For It")};
    // A root counts only while every earlier link is Found: slot 1 needs F11 and F9 found, slots 2
    // and 3 also need F12 found.
    std::optional<RealRoot> root;
    const bool quarticFound = m_scans[0].run == Run::Found;
    const bool cubicFound = quarticFound && m_scans[1].run == Run::Found;
    if (index == 0 && quarticFound)
        root = m_scans[0].root;
    else if (index == 1 && cubicFound)
        root = m_scans[1].root;
    else if (index >= 2 && cubicFound && m_quadraticRun == Run::Found)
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
        // Each slot is read as slot() gives it now, held roots included, and an angle is derived
        // only where it holds a root.
        rootSlots[i] = slot(i);
        if (rootSlots[i].root)
            step.angles[i] = halfTanAngle(*rootSlots[i].root);
    }
    // writeSlotAngles writes every slot, with its angle or its reason, and returns the four box
    // texts, all of which replace TA1 to TA4.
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
        // The solutions are rebuilt only when the equation changes, so repeated Checks of one
        // equation reuse them.
        if (!m_checked || m_checked->equation() != e)
            m_checked.emplace(e);
        const auto verdicts = writeAngleCheck(box, *m_checked, texts);
        // No verdicts means the check stopped; its stop line is what writeAngleCheck wrote after
        // the mark.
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
