#pragma once

#include <QtGlobal>

#include <array>

namespace meshora {

// Module records: they live for the whole run, start at zero, and are shared by every
// window that uses them. Arrays are 0-based: element 0 is the first resistor or mesh.

// Circuit results. Branch arrays hold R2, R3, R4, R5, R6, R7, R8 in that order.
struct Modelect {
    std::array<double, 7> branchCurrent{};
    std::array<double, 7> branchVoltage{};
    std::array<double, 3> meshCurrent{}; // I1, I2, I3
};

struct Modcubic {
    std::array<double, 4> halfTanRoot{};       // the trigonometric screen's roots
    std::array<double, 3> meshCheckResidual{}; // truncated voltage sum of the last check of each mesh
};

struct Mod2l {
    std::array<double, 4> quarticCoefficient{}; // X^3, X^2, X^1, X^0
};

struct Repostmode {
    qint16 forwardStep = 0;
    qint16 backwardStep = 0;
};

Modelect& modelect();
Modcubic& modcubic();
Mod2l& mod2l();
Repostmode& repostmode();

// Back to zero, as at the start of the program (tests).
void resetRecords();

} // namespace meshora
