#pragma once

#include "circuits/circuitcatalogue.h"
#include "circuits/circuitsession.h"
#include "worked/workedtext.h"

#include <QStringList>

#include <array>
#include <optional>

// Helpers for the circuit screens' tests that need no window.
namespace meshora::test {

// The texts of TXT1..TXT8 from a list; missing ones are empty.
ValueTexts valueTexts(const QStringList& texts);
// A session of circuit screen n with TXT1..TXT8 typed as given.
CircuitSession sessionWith(int screen, const QStringList& values);
// The sample values of circuit screen n, as its catalogue row holds them.
QStringList sampleValues(int screen);

// The sums the session's last checks left for the three meshes, as doubles.
QList<double> meshCheckResiduals(const CircuitSession& session);
QList<double> meshCheckResiduals(const MeshCheckState& checks);

// The value a decimal shows, as typed: the exact decimal of its number text.
mpq_class typed(double value);
// Exact values as doubles, for comparisons with floating-point references.
std::array<double, 3> asDoubles(const std::array<mpq_class, 3>& values);
std::array<double, 7> asDoubles(const std::array<mpq_class, 7>& values);

// Lines as a worked-text box holds them, each followed by two CR LF pairs.
QString workedLines(const QStringList& lines);
// The six lines every check opens with.
const QStringList& checkHeaderLines();
QString checkHeader();
// How many checks (F6 to F9 and each arrangement F6 tried) wrote their header into the text.
int checkHeaderCount(const QString& text);

// F1 to F4 on the session, their lines into TVAL and TSOL: true when all three currents were
// handed on.
bool solveAll(CircuitSession& session, WorkedText& equations, WorkedText& solution);
// F5's diagram captions, or nothing when it stopped before it derived a value.
std::optional<QStringList> individualValues(CircuitSession& session, WorkedText& equations);
// What F6, or F7 to F9, append to TVAL.
QString check(CircuitSession& session, WorkedText& equations);
QString checkFirstMesh(CircuitSession& session, WorkedText& equations, FirstMeshAlternative alternative);
// What the diagram shows of these values once a fresh screen of the row has run F1 to F5 on
// them: every label of their solve, or empty ones where the solve gives none.
DiagramView solvedView(const CircuitDefinition& row, const ValueTexts& values);
// F5, then F6, then F7, F8 and F9 while mesh 1 is not confirmed: whether the stage wrote the
// verdict line.
bool checkingStageConfirms(CircuitSession& session, WorkedText& equations);

} // namespace meshora::test
