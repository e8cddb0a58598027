#pragma once

#include "worked/workedtext.h"

#include <QString>

#include <functional>

namespace meshora {

// a1 X + b1 Y = c1 (EQ(1)) and a2 X + b2 Y = c2 (EQ(2)).
struct TwoEquationSystem {
    double a1 = 0, b1 = 0, c1 = 0;
    double a2 = 0, b2 = 0, c2 = 0;
};

// Where the two-decimal answers go once the walk reaches them (X, then Y).
using SubstitutionAnswers = std::function<void(const QString& x, const QString& y)>;

// The whole worked substitution: the opening replaces the box's text, then the walk for a
// negative or a non-negative first Y coefficient. X comes back from Y through EQ(3) as the
// lesson has it, or through EQ(2) where EQ(3) would lose it; the check's verdict says whether
// both equations hold with the answers. A failing step throws a WorkedFailure; the lines
// before it stay in the box, and the answers are handed over only when reached.
void writeSubstitution(WorkedText& box, const TwoEquationSystem& system, const SubstitutionAnswers& answers);

// The parts of it, each continuing the box from where the previous one left it.
void writeSubstitutionOpening(WorkedText& box, const TwoEquationSystem& system);
void writeNegativeFirstYWalk(WorkedText& box, const TwoEquationSystem& system, const SubstitutionAnswers& answers);
void writeNonNegativeFirstYWalk(WorkedText& box, const TwoEquationSystem& system,
                                const SubstitutionAnswers& answers);

} // namespace meshora
