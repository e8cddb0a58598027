#pragma once

#include "circuits/circuitcatalogue.h"

#include <QString>

#include <gmpxx.h>

#include <array>

namespace meshora {

class WorkedText;

// The four 3x3 matrices of the factor frames, each row by row: the mesh matrix (TD1..TD9) and
// the same with column 1, 2 or 3 replaced by the right-hand sides (TX, TY, TZ).
using FactorMatrices = std::array<std::array<QString, 9>, 4>;
// Their exact values, laid out alike.
using ExactMatrices = std::array<std::array<mpq_class, 9>, 4>;

// "Generate All Values": the grid read leniently into the four matrices, and three lines into
// the solution box. Cannot fail.
FactorMatrices generateAllValues(const EquationGrid& grid, WorkedText& solutionBox);

// The four matrices of the grid's exact values: each cell's text shows its value to 15 digits.
ExactMatrices layOutExactMatrices(const ExactGrid& grid);

} // namespace meshora
