#include "circuits/circuitfindings.h"

#include "circuits/circuitsession.h"

#include <algorithm>

namespace meshora {

namespace {

// A current as the labels show it, with the unit as a person says it short: "0.05 Amps" as "0.05 A".
QString shortAmps(const QString& caption)
{
    QString text = caption.simplified();
    if (text.endsWith(QStringLiteral(" Amps")))
        text = text.chopped(5) + QStringLiteral(" A");
    return text;
}

// The three mesh equations as the grid shows them, "51 I1 - 10 I2 - 19 I3 = 2; ...": row r is
// T(4r-3) I1 + T(4r-2) I2 + T(4r-1) I3 = T(4r), a minus sign heard as a term's sign.
QString meshEquations(const EquationGrid& grid)
{
    QStringList equations;
    for (std::size_t row = 0; row < 3; ++row) {
        QString equation;
        for (std::size_t k = 0; k < 3; ++k) {
            const QString cell = grid[4 * row + k].simplified();
            if (cell.isEmpty())
                continue;
            const QString term = cell + QStringLiteral(" I%1").arg(k + 1);
            if (equation.isEmpty())
                equation = term;
            else if (cell.startsWith(u'-'))
                equation += QStringLiteral(" - ") + term.sliced(1).trimmed();
            else
                equation += QStringLiteral(" + ") + (cell.startsWith(u'+') ? term.sliced(1).trimmed() : term);
        }
        equations.append(equation + QStringLiteral(" = ") + grid[4 * row + 3].simplified());
    }
    return equations.join(QStringLiteral("; "));
}

} // namespace

Findings circuitFindings(const CircuitSession& session, const CircuitOutcome& outcome)
{
    Findings findings;
    // Marks of lines only the command that writes them writes: the determinant step's result,
    // and the checks' verdict, the meshes not confirmed, an arrangement of mesh 1 that fails.
    findings.lineMarks = {determinantLine(),
                          QStringLiteral("^The Sum Of All The Voltages Equal To Zero"),
                          QStringLiteral("^Not Confirmed:"),
                          QStringLiteral("^Check For Other \\\\ Last Alternative Option")};
    if (outcome.stopped())
        return findings;
    if (outcome.equationsTabulated)
        findings.texts.append(meshEquations(session.grid()));
    // The labels a sighted student sees emptied.
    if (outcome.resultsEmptied)
        findings.texts.append(QStringLiteral("The mesh currents and every result of the values before are emptied"));
    if (outcome.matricesGenerated)
        findings.texts.append(QStringLiteral("The determinant, X, Y and Z factors are set from the equations"));
    if (std::all_of(outcome.meshWritten.begin(), outcome.meshWritten.end(), [](bool written) { return written; })) {
        QList<std::pair<QString, QString>> currents;
        for (int k = 1; k <= 3; ++k)
            currents.append({QStringLiteral("I%1").arg(k), shortAmps(session.meshCaption(k))});
        findings.texts.append(namedValues(currents));
    }
    if (outcome.branchesWritten) {
        QStringList branches;
        const QStringList captions = session.branchCaptions();
        for (qsizetype i = 0; i < captions.size() && i < 7; ++i) {
            if (!captions[i].isEmpty())
                branches.append(boxCaption(session.row(), int(i) + 2) + QStringLiteral(": ") + captions[i].simplified());
        }
        findings.texts.append(branches.join(QStringLiteral("; ")));
    }
    // F7, F8 and F9 are told apart by their arrangement and what its sum gave, before the lines
    // that say what is confirmed.
    if (outcome.alternative) {
        findings.texts.append(firstMeshAlternativeName(*outcome.alternative)
                              + (sgn(outcome.checks->residuals[0]) == 0 ? QStringLiteral(": Sum Of V(I1) = 0")
                                                                         : QStringLiteral(" Does Not Sum To Zero")));
    }
    return findings;
}

} // namespace meshora
