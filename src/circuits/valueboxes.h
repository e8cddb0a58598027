#pragma once

#include "circuits/circuitcatalogue.h"
#include "worked/failure.h"

#include <array>
#include <optional>

namespace meshora {

// TXT1..TXT8 by the lenient conversion, all eight before anything is written. A value beyond
// the range of a double fails with a reason naming its box by its caption ("R3 Holds ..."), so
// the command's stop line says which box to mend.
ValueNumbers readValueBoxes(const ValueTexts& values, const BoxCaptions& captions);

// Grid cell (0..11) of a tabulation: its text, the value rounded to 15 digits, and the value.
void writeCell(EquationGrid& grid, ExactGrid& exact, int cell, const mpq_class& value);

// The opening lines of "Tabulate Circuit": the credit line, the source and the names of the
// three mesh currents.
void openTabulation(WorkedText& equationBox, const mpq_class& source);

// A coefficient's sum; one too large to hold stops F1 naming the coefficient it was for and
// the number that grew ("Working Out The Coefficient Of I1 In Eqn. (1) Gives 1E+308 + 1E+308 =
// 2E+308, Which Is Too Large To Work With.").
template <class Sum>
mpq_class equationCoefficient(QStringView which, Sum&& sum)
{
    return workedOut(QStringLiteral("Working Out ") + which.toString(), std::forward<Sum>(sum));
}

} // namespace meshora
