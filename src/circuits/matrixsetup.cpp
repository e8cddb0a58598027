/*
 * Turns the twelve cells of a 3x4 equation grid into the four determinant matrices for Cramer's
 * rule, as exact numbers or as their texts.
 */
#include "circuits/matrixsetup.h"

#include "worked/numbertext.h"
#include "worked/workedtext.h"

namespace meshora {

ExactMatrices layOutExactMatrices(const ExactGrid& t)
{
    ExactMatrices matrices;
    for (int m = 0; m < 4; ++m) {
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Matrix m > 0 takes the right-hand side (column 4 of the grid) in column m.
                const int gridColumn = (m > 0 && col == m - 1) ? 3 : col;
                // Grid cell (row, col) is t[row * 4 + col]; for m = 2, row 1, col 1 takes t[7],
                // the second row's right side.
                matrices[m][row * 3 + col] = t[row * 4 + gridColumn];
            }
        }
    }
    return matrices;
}

FactorMatrices generateAllValues(const EquationGrid& grid, WorkedText& box)
{
    // Read all twelve before anything is written.
    ExactGrid t;
    for (int i = 0; i < 12; ++i)
        t[i] = lenientExact(grid[i]);
    const ExactMatrices values = layOutExactMatrices(t);
    FactorMatrices matrices;
    for (int m = 0; m < 4; ++m) {
        for (int i = 0; i < 9; ++i)
            matrices[m][i] = numberText(values[m][i]);
    }
    // The three lines are written only after every matrix text is ready.
    appendWorkedLine(box, kCreditLine, 2);
    appendWorkedLine(box, u"--> Tabulations And Equations Are In Process. Select other Options To Proceed [F3]. ", 2);
    appendWorkedLine(box, u"--> Ready To Continue Other Options. ", 2);
    return matrices;
}

} // namespace meshora
