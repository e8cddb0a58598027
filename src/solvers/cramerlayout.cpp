/*
 * Lays out the four Cramer's-rule matrices from twelve exact equation values, taking the fourth
 * value of each row as that row's right-hand side.
 */
#include "solvers/cramerlayout.h"

namespace meshora {

std::array<Matrix3, 4> layOutCramerMatrices(const ThreeEquations& t)
{
    const Matrix3 coefficients{t[0], t[1], t[2], t[4], t[5], t[6], t[8], t[9], t[10]};
    const std::array<mpq_class, 3> rightHandSides{t[3], t[7], t[11]};
    std::array<Matrix3, 4> matrices{coefficients, coefficients, coefficients, coefficients};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            matrices[1 + column][3 * row + column] = rightHandSides[row];
    }
    return matrices;
}

} // namespace meshora
