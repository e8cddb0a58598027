/*
 * Turns the eight value-box texts into exact numbers, writes tabulation grid cells and writes the
 * opening lines of "Tabulate Circuit". Each grid cell is kept twice, as shown text and as exact
 * value, and writeCell sets both together so they stay in step.
 */
#include "circuits/valueboxes.h"

#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

namespace meshora {

ValueNumbers readValueBoxes(const ValueTexts& values, const BoxCaptions& captions)
{
    ValueNumbers numbers{};
    // Each box is converted with its own caption, so any reason the conversion gives can name that
    // box; the loop only fills the result and writes nothing.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = lenientExactOf(captions[i], values[i]);
    return numbers;
}

void writeCell(EquationGrid& grid, ExactGrid& exact, int cell, const mpq_class& value)
{
    grid[std::size_t(cell)] = numberText(value);
    exact[std::size_t(cell)] = value;
}

void openTabulation(WorkedText& box, const mpq_class& source)
{
    appendWorkedLine(box, kEquationBoxCreditLine, 2);
    appendWorkedLine(box, u" --> Solving For The Equation of The Circuit Shown Above", 2);
    appendWorkedLine(box, QStringLiteral(" --> The Voltage Source is = %1 Volts").arg(numberText(source)), 2);
    appendWorkedLine(box, u" --> The Current In The Circuit One Is = I1 And The Current In The Circuit Two Is I2", 2);
    appendWorkedLine(box, u" --> The Current In The Circuit Three Is = I3", 2);
}

} // namespace meshora
