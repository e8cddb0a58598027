#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <gmpxx.h>

#include <array>
#include <optional>

// The circuit screens' circuits solved as drawn, by means that share nothing with the program's
// mesh method: nodal analysis of the drawn elements, or the ngspice circuit simulator.
namespace meshora::test {

// One element of a drawn circuit: a resistor from one node to the next in the direction of its
// drawn arrow, or a voltage source with its "+" at from.
struct NetElement {
    QString name;
    bool source = false;
    QString from;
    QString to;
    double value = 0;
    mpq_class exact = 0; // the value as typed, exactly
};

// The circuit of circuit screen n with these values: every resistor (and screen 3's second
// source) has a zero-volt source "VR<k>" in series that measures its current along its arrow; a
// zero resistance is a plain wire (a zero-volt source).
QList<NetElement> drawnNetlist(int screen, const QStringList& values);

// The current through every source from its "+" through it, zero-volt ones included, by lower
// case name; empty when the circuit has no single solution.
std::optional<QMap<QString, double>> solveByNodes(const QList<NetElement>& elements);
// The same exactly, from the values as typed.
std::optional<QMap<QString, mpq_class>> solveByNodesExactly(const QList<NetElement>& elements);
// The three mesh currents of circuit screen n's drawn circuit with these values, exactly, from
// the values as typed; none where the circuit has no single solution.
std::optional<std::array<mpq_class, 3>> exactMeshCurrents(int screen, const QStringList& values);
// The same from the simulator; empty when it could not run.
std::optional<QMap<QString, double>> simulate(const QString& simulator, const QList<NetElement>& elements);
// Many circuits in one run of the simulator, side by side on one ground, each its own currents.
std::optional<QList<QMap<QString, double>>> simulate(const QString& simulator,
                                                     const QList<QList<NetElement>>& circuits);

// What the screen should find from the measured currents: the three mesh currents and the seven
// branch voltages as "Individual Voltage And Current" keeps them (V(R2) with its sign, a source
// its own value, the rest magnitudes).
struct ExpectedSolution {
    std::array<double, 3> meshCurrent{};
    std::array<double, 7> branchVoltage{};
};
ExpectedSolution expectedSolution(int screen, const QStringList& values, const QMap<QString, double>& currents);

} // namespace meshora::test
