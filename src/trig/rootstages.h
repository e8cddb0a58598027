#pragma once

#include "trig/trigequation.h"
#include "worked/workedtext.h"

#include <QString>

#include <array>
#include <optional>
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

// f(X) by powers (X^n by exponentiation), summed from the highest power down.
double evaluateByPowers(const Polynomial& polynomial, double x);

// Steps X from START towards LAST by repeated addition of STEP. A hit is |f(X)| <= 0.001, or a
// change of sign between two consecutive X (the one with the smaller |f| is taken); the last
// hit wins. No hit gives nullopt. A scan that could not end, or an f too large to work with,
// throws a WorkedFailure saying why before anything changes.
std::optional<double> rootScan(const Polynomial& polynomial, const ScanRange& range);

// Synthetic division by (X - s); the remainder is not worked out.
Polynomial deflateByRoot(const Polynomial& polynomial, double s);

struct QuarticStageResult {
    double root = 0;   // for TA1 and the first HalfTanRoot slot
    Polynomial cubic;  // the cubic stage's input
};

struct CubicStageResult {
    QString answerText; // for TA2
    double root = 0;    // TA2 read back: the second HalfTanRoot slot
    Polynomial quadratic;
};

// Each stage appends its worked text; when it stops or finds no root it appends one line
// saying so and returns nullopt, so nothing else may change.
std::optional<QuarticStageResult> runQuarticStage(WorkedText& box, const Quartic& quartic, const RangeTexts& range);
std::optional<CubicStageResult> runCubicStage(WorkedText& box, const Polynomial& cubic, const RangeTexts& range);

// The worked quadratic formula for a·X^2 + b·X + c. Returns its two roots when the
// discriminant is not negative and zeros otherwise; nullopt when it stopped (a = 0).
std::optional<std::array<double, 2>> runQuadraticStage(WorkedText& box, const Polynomial& quadratic);

} // namespace meshora
