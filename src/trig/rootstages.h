#pragma once

#include "trig/trigequation.h"
#include "worked/workedtext.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace meshora {

// Coefficients from the highest power down to the constant.
using Polynomial = std::vector<double>;

// The texts of the "RANGE:" boxes.
struct RangeTexts {
    QString start; // TS
    QString last;  // TL
    QString step;  // TCT
};

struct ScanRange {
    double start = 0, last = 0, step = 0;
};

// A scan never runs more passes than this.
inline constexpr long long kMaxScanPasses = 10'000'000;

// START leniently from TS, then LAST strictly from TL, then STEP strictly from TCT; a box
// that cannot be read throws a WorkedFailure saying which box holds what.
ScanRange readScanRange(const RangeTexts& texts);

// f(X) by powers (X^n by repeated multiplication), summed from the highest power down.
double evaluateByPowers(const Polynomial& polynomial, double x);

// Steps X from START towards LAST by repeated addition of STEP, looking for a root: f(X) exactly
// 0, a change of sign between two consecutive X, or a dip of |f| that touches zero (judged
// relative to the size of the polynomial's terms there). The last root of the range wins, refined
// to full precision (bisection, then a Newton polish), so neither the size of the coefficients nor
// a finer STEP moves it. No root gives nullopt. A scan that could not end, or an f too large to
// work with, or a step that passes LAST from START (looking at START alone), throws a
// WorkedFailure saying why before anything changes.
std::optional<double> rootScan(const Polynomial& polynomial, const ScanRange& range);

// Synthetic division by (X - s); the remainder is not worked out.
Polynomial deflateByRoot(const Polynomial& polynomial, double s);

// A stage's polynomial, and whether it still holds the factor (X^2 - 1) that multiplying by
// (1 - X^2) brought in (no tan term): its roots X = 1 and X = -1 are then no solutions, and
// the scans look only at the polynomial without that factor.
struct StagePolynomial {
    StagePolynomial(Polynomial polynomial = {}, bool substitutionRoots = false)
        : coefficients(std::move(polynomial)), substitutionRoots(substitutionRoots)
    {
    }
    Polynomial coefficients;
    bool substitutionRoots = false;
};

// The quartic stage's input: the quartic "&CALCULATE" derived.
StagePolynomial stagePolynomialOf(const Quartic& quartic);

struct QuarticStageResult {
    double root = 0;        // for TA1 and the first HalfTanRoot slot
    StagePolynomial cubic;  // the cubic stage's input
};

struct CubicStageResult {
    QString answerText; // for TA2
    double root = 0;    // the second HalfTanRoot slot
    StagePolynomial quadratic;
};

// What a scanning stage gave: its result when it found a root; without one, whether its scan
// went through the whole range (rather than stopping before it could).
template <typename Result>
struct StageOutcome {
    std::optional<Result> found;
    bool noRootInRange = false;
    explicit operator bool() const { return found.has_value(); }
    const Result* operator->() const { return &*found; }
};

// The sentences the stages write of the roots they found, as their lines show them after "-->":
// F11's "Solution exists at X = 0.510353884331834", F9's "The second solution (3rd Power) exists
// at X = ..." and F12's "X = (Root/zero) = 0.51" (first, which = 0) or "X = (Root/Zero) = ..." (second).
QString quarticRootText(double root);
QString cubicRootText(double root);
QString quadraticRootText(int which, double root);

// Each stage appends its worked text; when it stops or finds no root it appends one line
// saying so and gives no result, so nothing else may change.
StageOutcome<QuarticStageResult> runQuarticStage(WorkedText& box, const Quartic& quartic, const RangeTexts& range);
StageOutcome<CubicStageResult> runCubicStage(WorkedText& box, const StagePolynomial& cubic, const RangeTexts& range);

// The worked quadratic formula for a·X^2 + b·X + c, worked out with the full square root.
// Returns the roots for the last two HalfTanRoot slots: kNoRoot where a root is not real or
// was brought in by the substitution; a = 0 leaves the linear b·X + c = 0 and its one root.
// nullopt when it stopped (a = b = 0).
std::optional<std::array<double, 2>> runQuadraticStage(WorkedText& box, const StagePolynomial& quadratic);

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
