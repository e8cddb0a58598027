#pragma once

#include "worked/workedtext.h"

#include <QString>

#include <gmpxx.h>

#include <functional>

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

} // namespace meshora
