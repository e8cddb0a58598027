#pragma once

#include "circuits/circuitcatalogue.h"

#include <array>

namespace meshora {

// TXT1..TXT8 by the lenient conversion, all eight before anything is written. A value beyond
// the 64-bit range fails with a reason naming its box ("TXT3 Holds ..."), so the command's
// stop line says which box to mend.
std::array<double, 8> readValueBoxes(const ValueTexts& values);

// The name of value box n (1..8): "TXT1".."TXT8".
QString valueBoxName(int box);

} // namespace meshora
