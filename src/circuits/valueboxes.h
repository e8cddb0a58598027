#pragma once

#include "circuits/circuitcatalogue.h"
#include "worked/failure.h"

#include <array>

namespace meshora {

// TXT1..TXT8 by the lenient conversion, all eight before anything is written. A value beyond
// the 64-bit range fails with a reason naming its box ("TXT3 Holds ..."), so the command's
// stop line says which box to mend.
std::array<double, 8> readValueBoxes(const ValueTexts& values);

// The name of value box n (1..8): "TXT1".."TXT8".
QString valueBoxName(int box);

// The credit line that opens and closes every circuit's "Tabulate Circuit".
inline constexpr QStringView kTabulationCredit = u" --> Produced by ZYN-TELSARO Program ";

// The opening lines of "Tabulate Circuit": the credit line, the source and the names of the
// three mesh currents.
void openTabulation(WorkedText& equationBox, double source);

// A coefficient's sum; one too large to hold stops F1 naming the coefficient it was for.
template <class Sum>
double equationCoefficient(QStringView which, Sum&& sum)
{
    return explained(which.toString() + QStringLiteral(" Is Too Large To Work With."), std::forward<Sum>(sum));
}

} // namespace meshora
