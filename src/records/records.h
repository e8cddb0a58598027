#pragma once

#include <QString>
#include <QtGlobal>

#include <gmpxx.h>

#include <array>
#include <optional>

namespace meshora {

// Module records: they live for the whole run, start at zero, and are shared by every
// window that uses them. Arrays are 0-based: element 0 is the first resistor or mesh.

// Circuit results, exact. Branch arrays hold R2, R3, R4, R5, R6, R7, R8 in that order.
struct Modelect {
    std::array<mpq_class, 7> branchCurrent{};
    std::array<mpq_class, 7> branchVoltage{};
    std::array<mpq_class, 3> meshCurrent{}; // I1, I2, I3
};

// The trigonometric screen's quartic and roots are its session's (trig/trigsession.h).
struct Modcubic {
    std::array<mpq_class, 3> meshCheckResidual{}; // the exact voltage sum of the last check of each mesh
};

struct Repostmode {
    qint16 forwardStep = 0;
    qint16 backwardStep = 0;
};

// What the circuit results in MODELECT belong to, so that no command works on the results of
// another screen or of values since changed.
struct CircuitResultsOrigin {
    // The circuit screen whose last F4 handed on all three MeshCurrent values; 0 when none did,
    // or when the last F4 on any screen stopped.
    int currentsScreen = 0;
    // The texts of TXT1..TXT8 that those currents solve: the values that screen's F1 tabulated,
    // whose matrices F4 divided. Empty when the matrices it divided were not the ones F1 and F2
    // give for them. F5 reads them as numbers ("2" and "2.0" are one value); the diagram's
    // labels keep them as texts, the values a record of them shows.
    std::optional<std::array<QString, 8>> currentsSolveValues;
    // Counts the F4s that handed on all three currents.
    quint64 currentsRun = 0;
    // The circuit screen whose last F5 derived every BranchCurrent and BranchVoltage; 0 when
    // none did, or when the last F5 on any screen stopped part way.
    int branchesScreen = 0;
    // The currentsRun of the currents that F5 derived them from.
    quint64 branchesFromRun = 0;
    // The meshes (1..3, as 0..2) that the checks confirmed since that F5.
    std::array<bool, 3> confirmedMeshes{};
    // The meshes that a check summed since that F5, confirmed or not.
    std::array<bool, 3> checkedMeshes{};
};

Modelect& modelect();
Modcubic& modcubic();
Repostmode& repostmode();
CircuitResultsOrigin& circuitResultsOrigin();

// Back to zero, as at the start of the program (tests).
void resetRecords();

} // namespace meshora
