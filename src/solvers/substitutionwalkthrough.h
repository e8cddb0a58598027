#pragma once

#include "worked/workedtext.h"

#include <QString>

#include <gmpxx.h>

#include <array>
#include <functional>
#include <optional>

namespace meshora {

// a1 X + b1 Y = c1 (EQ(1)) and a2 X + b2 Y = c2 (EQ(2)).
struct TwoEquationSystem {
    mpq_class a1, b1, c1;
    mpq_class a2, b2, c2;
};

// Where the two-decimal answers go once the walk reaches them (X, then Y).
using SubstitutionAnswers = std::function<void(const QString& x, const QString& y)>;

// The whole worked substitution: the opening replaces the box's text, then the walk for a
// negative or a non-negative first Y coefficient, every value exact and rounded only where it
// is written. Where EQ(1) has no X, Y comes from EQ(1) and X from EQ(2) instead, so no line
// divides by 0. The check's verdict says whether both equations hold exactly with the answers.
// A failing step throws a WorkedFailure; the lines before it stay in the box, and the answers
// are handed over only when reached.
void writeSubstitution(WorkedText& box, const TwoEquationSystem& system, const SubstitutionAnswers& answers);

// T1..T6 as the boxes hold them: a1, b1, c1, a2, b2, c2.
using CoefficientTexts = std::array<QString, 6>;

// Box i (0..5, row by row) as a screen reader hears it: "X coefficient of equation 1".
QString coefficientName(int i);

// What the solve leaves to its window besides the worked text.
struct SubstitutionOutcome {
    // The stop line written, without its CR LF pairs; empty when the walk ran through.
    QString stopLine;
    // The box (0..5) that holds no number: the window puts the caret there.
    std::optional<int> refusedBox;
    // X and Y in two decimals, once the walk reached them; none leaves the answer boxes empty.
    std::optional<std::pair<QString, QString>> answers;
    bool stopped() const { return !stopLine.isEmpty(); }
};

// "Solve  [XY] Substitution Method" without its window: all six boxes read strictly before any
// line is written, so a box that is not a number adds only why, below the worked text already
// there; then the worked substitution, stopping where a step fails with the lines before it kept.
SubstitutionOutcome solveBySubstitution(const CoefficientTexts& texts, WorkedText& box);

} // namespace meshora
