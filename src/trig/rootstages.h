#pragma once

#include "trig/certified.h"
#include "trig/realroots.h"
#include "trig/trigequation.h"
#include "worked/workedtext.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace meshora {

// The texts of the "RANGE:" boxes.
struct RangeTexts {
    QString start; // TS
    QString last;  // TL
    QString step;  // TCT
};

// START, LAST and COUNTER as typed.
struct ScanRange {
    mpq_class start, last, step;
};

// A scan's range never holds more steps of COUNTER than this: (LAST - START) / COUNTER, exactly.
inline constexpr long long kMaxScanPasses = 10'000'000;

// START leniently, then LAST and COUNTER strictly, each read exactly; a box that cannot be read
// throws a WorkedFailure naming the box by its caption and saying what it holds.
ScanRange readScanRange(const RangeTexts& texts);

// The lesson's scan steps X from START to LAST by COUNTER. One that could not end, or would look
// at START alone, throws a WorkedFailure saying why: a COUNTER of 0, one that leads away from
// LAST, more than 10,000,000 steps, or a step wider than the range.
void checkScanRange(const ScanRange& range);

// One of the roots of a stage's polynomial, counted as often as it is a root; substitution:
// X = 1 or X = -1 brought in by multiplying by (1 - X^2) (no tan term), a root of the polynomial
// but no solution of the equation, so no scan finds it.
struct RootCopy {
    RealRoot root;
    bool substitution = false;
};

// What a stage works on: the polynomial it started from, the roots divided out of it so far
// and the roots left, decided exactly. The stage's own polynomial is the first divided by X - r
// for each root r divided out; its roots are those left.
struct StageInput {
    std::vector<mpq_class> polynomial; // from the highest power down
    std::vector<RealRoot> divided;     // in the order they were divided out
    std::vector<RootCopy> left;        // the real roots not divided out yet, ascending
    bool zero = false; // every coefficient 0: every X is a root

    // The coefficients of the stage's polynomial, from the highest power down.
    std::vector<CertifiedReal> coefficients() const;
    // Whether a root left came in by multiplying by (1 - X^2) (a = 0).
    bool hasSubstitutionRoot() const
    {
        return std::any_of(left.begin(), left.end(), [](const RootCopy& copy) { return copy.substitution; });
    }
};

// A stage's input from a polynomial (the highest power first): its roots' census.
StageInput stageInputOf(const std::vector<mpq_class>& polynomial);
// The quartic stage's input; with no tan term X = 1 and X = -1 are each a root once more than
// the equation has them.
StageInput stageInputOf(const Quartic& quartic);

// What a scanning stage found: its root (for its answer box and slot) and the next stage's input,
// that root divided out: F11's cubic, F9's quadratic.
struct ScannedRoot {
    RealRoot root;
    StageInput next;
};

// What a scanning stage gave: its result when it found a root; without one, whether it looked
// through the whole range (rather than stopping before it could).
struct ScanOutcome {
    std::optional<ScannedRoot> found;
    bool noRootInRange = false;
    explicit operator bool() const { return found.has_value(); }
    const ScannedRoot* operator->() const { return &*found; }
};

// The sentences the stages write of the roots they found, as their lines show them after "-->":
// F11's "Solution exists at X = 0.510353884331834", F9's "The second solution (3rd Power) exists
// at X = ..." and F12's "X = (Root/zero) = 0.51" (first, which = 0) or "X = (Root/Zero) = ..."
// (second).
QString quarticRootText(const CertifiedReal& root);
QString cubicRootText(const CertifiedReal& root);
QString quadraticRootText(int which, const CertifiedReal& root);

// The quartic and cubic stages: the root of the range the scan meets last (the largest for a
// COUNTER above 0, the smallest below), a root of the polynomial wherever one lies, a double
// root too; it is divided out, and the worked text says so. Each stage appends its worked text;
// when it stops or finds no root it appends one line saying so and gives no result.
ScanOutcome runQuarticStage(WorkedText& box, const StageInput& quartic, const RangeTexts& range);
ScanOutcome runCubicStage(WorkedText& box, const StageInput& cubic, const RangeTexts& range);

// The worked quadratic formula for what is left: real or not, and a double root, as the roots
// left are, never as a rounded discriminant's sign. Gives the roots for the last two slots
// (nullopt for one that is not real, or was brought in by the substitution); without an X^2
// term, the linear remainder's one root. nullopt when it stopped (no X^2 and no X term).
std::optional<std::array<std::optional<RealRoot>, 2>> runQuadraticStage(WorkedText& box, const StageInput& quadratic);

// Why a stage has no input since the last CALCULATE: the step of the chain that has not given it.
enum class MissingStep {
    Calculate,        // no equation calculated yet
    CalculateStopped, // the last CALCULATE stopped
    QuarticStage,     // F11 has not run since
    QuarticNoRoot,    // F11 found no root in its range
    QuarticStopped,   // F11 stopped
    CubicStage,       // F9 has not run since the last F11
    CubicNoRoot,      // F9 found no root in its range
    CubicStopped,     // F9 stopped
};
// "--> Stopped: There Is No Cubic To Scan Yet: Run Fourth Zero()/Root (F11) First." and the like:
// one line naming what to do, missingInput being "Cubic To Scan" or the like.
void appendRunFirst(WorkedText& box, const QString& missingInput, MissingStep step);

} // namespace meshora
