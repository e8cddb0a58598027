#pragma once

#include <gmpxx.h>

#include <array>

namespace meshora {

// Three equations a X + b Y + c Z = v, given row by row as a, b, c, v.
using ThreeEquations = std::array<mpq_class, 12>;
// A 3x3 matrix, row by row.
using Matrix3 = std::array<mpq_class, 9>;

// The coefficient matrix, then the matrices for X, Y and Z: the coefficient matrix with
// column 1, 2 or 3 replaced by the right-hand sides (indexed as DeterminantBoxes::Matrix).
std::array<Matrix3, 4> layOutCramerMatrices(const ThreeEquations& t);

} // namespace meshora
