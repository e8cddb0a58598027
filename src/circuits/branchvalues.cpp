#include "circuits/branchvalues.h"

#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

namespace meshora {

namespace {

mpq_class branchCurrent(const BranchCurrentTerms& terms, const std::array<mpq_class, 3>& mesh)
{
    const mpq_class& from = mesh[std::size_t(terms.from - 1)];
    return terms.less == 0 ? from : subtract(from, mesh[std::size_t(terms.less - 1)]);
}

// The current and voltage a branch keeps for the checks.
struct KeptValues {
    mpq_class current;
    mpq_class voltage;
    mpq_class worked; // the voltage as the lines work it out, with its sign
};

KeptValues writeResistorBranch(WorkedText& equationBox, std::size_t k, const mpq_class& r, const mpq_class& c)
{
    // As the line before it writes it, current x resistance, and shown with the sign that product
    // gives on every resistor.
    const mpq_class v = multiply(c, r);
    const QString ohms = numberText(r);
    const QString resistor = QStringLiteral(" Ohms Resistor = ");
    const QString current = QStringLiteral(" --> The Current At The ") + ohms + resistor;
    const QString voltage = QStringLiteral(" --> The Voltage At The ") + ohms + resistor;
    appendWorkedLine(equationBox, current + numberText(c) + QStringLiteral(" Amps"), 2);
    appendWorkedLine(equationBox, voltage + numberText(c) + QStringLiteral(" x ") + ohms, 2);
    appendWorkedLine(equationBox, voltage + numberText(v) + QStringLiteral(" Volts"), 2);
    // R2 keeps its voltage's sign and its current's magnitude; the others the reverse.
    return {k == 0 ? mpq_class(abs(c)) : c, k == 0 ? v : mpq_class(abs(v)), v};
}

// A source's voltage is its own value, with its sign, whatever current it carries.
KeptValues writeSourceBranch(WorkedText& equationBox, const mpq_class& volts, const mpq_class& c)
{
    const QString source = QStringLiteral(" Volts Source");
    const QString current = QStringLiteral(" --> The Current At The ") + numberText(volts) + source;
    const QString voltage = QStringLiteral(" --> The Voltage At The ") + numberText(volts) + source;
    appendWorkedLine(equationBox, current + QStringLiteral(" = ") + numberText(c) + QStringLiteral(" Amps"), 2);
    appendWorkedLine(equationBox, voltage + QStringLiteral(" Is Its Own = ") + numberText(volts), 2);
    appendWorkedLine(equationBox, voltage + QStringLiteral(" = ") + numberText(volts) + QStringLiteral(" Volts"), 2);
    return {c, volts, volts};
}

} // namespace

BranchValues writeIndividualVoltagesAndCurrents(WorkedText& equationBox, const std::array<mpq_class, 7>& resistance,
                                                const std::array<mpq_class, 3>& mesh, const BranchCurrentMap& currents)
{
    BranchValues derived;
    try {
        appendWorkedLine(equationBox, kEquationBoxCreditLine, 2);
        for (std::size_t k = 0; k < resistance.size(); ++k) {
            const mpq_class& r = resistance[k];
            const QString element = numberText(r)
                + (currents[k].source ? QStringLiteral(" Volts Source") : QStringLiteral(" Ohms Resistor"));
            const mpq_class c = workedOut(QStringLiteral("Working Out The Current At The %1").arg(element),
                                          [&] { return branchCurrent(currents[k], mesh); });
            if (currents[k].bothCurrentsFirst) {
                appendWorkedLine(equationBox,
                                 QStringLiteral(" --> The Current At The ") + numberText(r)
                                     + QStringLiteral(" Ohms Resistor = ")
                                     + numberText(mesh[std::size_t(currents[k].from - 1)]) + QStringLiteral(" - ")
                                     + numberText(mesh[std::size_t(currents[k].less - 1)]) + QStringLiteral(" Amps"),
                                 2);
            }
            const auto [keptCurrent, keptVoltage, workedVoltage] =
                workedOut(QStringLiteral("Working Out The Voltage At The %1").arg(element), [&] {
                    return currents[k].source ? writeSourceBranch(equationBox, r, c)
                                              : writeResistorBranch(equationBox, k, r, c);
                });
            derived.currents[k] = keptCurrent;
            derived.voltages[k] = keptVoltage;
            derived.workedVoltages[k] = workedVoltage;
            // A resistor's label shows its voltage's magnitude, a source's its own voltage with its sign.
            derived.captions.append(formatStandard(keptCurrent) + QStringLiteral(" Amps, ")
                                    + formatStandard(currents[k].source ? keptVoltage : mpq_class(abs(keptVoltage)))
                                    + QStringLiteral(" V"));
        }
        appendWorkedLine(equationBox, kEquationBoxCreditLine, 2);
    } catch (const WorkedFailure& failure) {
        appendStopLine(equationBox, kEquationStop, failure);
    }
    return derived;
}

} // namespace meshora
