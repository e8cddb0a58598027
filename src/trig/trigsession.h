#pragma once

#include "trig/anglecheck.h"
#include "trig/rootstages.h"
#include "trig/trigequation.h"
#include "worked/workedtext.h"

#include <QString>

#include <array>
#include <optional>

namespace meshora {

// The texts of the equation strip, T1 to T10 in order.
using StripTexts = std::array<QString, 10>;

// What one command of the trigonometric screen gives its window to show; the command's worked
// lines have gone to the box it was given.
struct TrigStep {
    // The command stopped, or refused to run: stopLine, its last worked line, says why.
    bool stopped = false;
    QString stopLine;
    // New texts of TA1 to TA4; nullopt leaves a box as it is.
    std::array<std::optional<QString>, 4> answers;
    // What the command worked out, by slot: the roots X a stage found, the angles Derive
    // Angle(s) gave. nullopt where it worked out none.
    std::array<std::optional<RealRoot>, 4> roots;
    std::array<std::optional<CertifiedReal>, 4> angles;
    // Check: whether the angles of TA1 and TA2 satisfy the equation (nullopt: an empty box).
    AngleVerdicts checks;
};

// The trigonometric screen's command chain: CALCULATE derives the quartic, F11 scans it for a
// root and hands on a cubic, F9 scans that and hands on a quadratic, F12 solves it, Derive
// Angle(s) turns the four root slots into angles and Check puts TA1 and TA2 back into the
// equation. The session alone knows which results are current: a stage takes only what the
// latest run of the stage before it handed on, and every run of a command (whether it finds
// a root, finds none or stops) voids what it and every later stage gave before. A command that
// cannot run yet changes nothing and names what must run first.
//
// The session owns the quartic calculated last, its X^4 coefficient included, and the four root
// slots. They outlive the window: the program keeps one session for the whole run and hands it to
// each window it opens, so a screen opened again (reopened) scans the quartic calculated last,
// and Derive Angle(s) reads the slots as they were, until it calculates or runs F11.
class TrigSession {
public:
    TrigStep calculate(WorkedText& box, const StripTexts& strip);
    TrigStep quarticStage(WorkedText& box, const RangeTexts& range);
    TrigStep cubicStage(WorkedText& box, const RangeTexts& range);
    TrigStep quadraticStage(WorkedText& box);
    TrigStep deriveAngles(WorkedText& box);
    // angle1 and angle2: the texts of TA1 and TA2.
    TrigStep check(WorkedText& box, const StripTexts& strip, const QString& angle1, const QString& angle2);

    // A new window on this session: it shows none of the earlier worked text, so no stage counts
    // as run since; the quartic and the slots are held as they are.
    void reopened();

    // The quartic the stages scan: the one calculated last (all 0 before any, or after a
    // CALCULATE that stopped).
    const Quartic& quartic() const { return m_quartic; }
    // Slot 0 to 3 as Derive Angle(s) reads it now: its root, or why it holds none.
    RootSlot slot(int index) const;

private:
    // How the latest run of a stage since the one before it ended.
    enum class Run { NotRun, Found, NoRoot, Stopped };
    // Never: no CALCULATE since the program started; Before: held from an earlier window.
    enum class Calculated { Never, Before, Done, Stopped };

    // The quartic stage's input: the quartic's roots, found once for each quartic.
    const StageInput& quarticInput();
    // F11 (slot 0) or F9 (slot 1) on its input: what it found or why not, and this run voiding what
    // it and the later stages gave before.
    TrigStep scanStage(WorkedText& box, const WorkedText::Mark& mark, int slot, const StageInput& input,
                       const RangeTexts& range);
    // What a stage's latest run leaves the next stage without: nothing once it found a root.
    static std::optional<MissingStep> missingAfter(Run run, MissingStep notRun, MissingStep noRoot,
                                                   MissingStep stopped);
    std::optional<MissingStep> missingCubic() const;
    std::optional<MissingStep> missingQuadratic() const;
    // Why the slots from the given stage on hold no root: the first link of the chain that broke.
    QString whyEmpty(int slotIndex) const;

    Calculated m_calculated = Calculated::Never;
    Quartic m_quartic;
    std::optional<StageInput> m_quarticInput; // of m_quartic, once a stage needed it
    // The slots as an earlier window left them; no root when the program starts.
    std::array<std::optional<RealRoot>, 4> m_heldSlots;
    // The latest run of F11 since CALCULATE, and of F9 since that F11: how it ended, the root it
    // found and what it handed on (F11's cubic, F9's quadratic).
    struct Scan {
        Run run = Run::NotRun;
        std::optional<RealRoot> root;
        StageInput next;
    };
    std::array<Scan, 2> m_scans;
    Run m_quadraticRun = Run::NotRun;
    std::array<std::optional<RealRoot>, 2> m_lastRoots;
    // The solutions of the equation Check looked at last.
    std::optional<EquationSolutions> m_checked;
};

} // namespace meshora
