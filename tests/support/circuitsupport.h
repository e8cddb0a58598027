#pragma once

#include "circuits/circuitcatalogue.h"
#include "circuits/circuitsession.h"
#include "worked/workedtext.h"

#include <QMetaType>
#include <QStringList>

#include <array>
#include <optional>

// Helpers for the circuit screens' tests that need no window.
namespace meshora::test {

// A circuit screen's session run as its window runs it: the value boxes typed into, each command
// handed the boxes as the window would read them, and what the command wrote shown in them after.
class TypedSession : public CircuitSession {
public:
    explicit TypedSession(const CircuitDefinition& row) : CircuitSession(row), m_shown(CircuitSession::boxes()) {}

    // The boxes as the window shows them: what the last command left, with the typing since.
    const CircuitBoxTexts& boxes() const { return m_shown; }

    // The values the last F1 read, when it ran through: those F2 to F4 work on.
    const std::optional<ValueTexts>& tabulatedValues() const { return m_tabulatedValues; }
    // What the last F6 to F9 handed back of what the checks summed and confirmed; nothing when
    // it stopped before summing.
    const std::optional<MeshCheckState>& lastChecks() const { return m_lastChecks; }

    // TXT box 1..8 typed anew.
    void setValue(int box, const QString& text) { m_shown.values[std::size_t(box - 1)] = text; }
    void setValues(const ValueTexts& values) { m_shown.values = values; }

    // Each command on the boxes as the window shows them, or on those given as read.
    CircuitOutcome tabulate(WorkedText& equations) { return tabulate(m_shown, equations); }
    CircuitOutcome generate(WorkedText& solution) { return generate(m_shown, solution); }
    CircuitOutcome seek(WorkedText& solution) { return seek(m_shown, solution); }
    CircuitOutcome solve(WorkedText& solution) { return solve(m_shown, solution); }
    CircuitOutcome individualValues(WorkedText& equations) { return individualValues(m_shown, equations); }
    CircuitOutcome check(WorkedText& equations) { return check(m_shown, equations); }
    CircuitOutcome checkFirstMesh(WorkedText& equations, FirstMeshAlternative alternative)
    {
        return checkFirstMesh(m_shown, equations, alternative);
    }
    CircuitOutcome tabulate(const CircuitBoxTexts& read, WorkedText& equations)
    {
        const CircuitBoxTexts typed(read);
        CircuitOutcome outcome = CircuitSession::tabulate(typed, equations);
        if (row().meshEquations)
            m_tabulatedValues = outcome.equationsTabulated ? std::optional<ValueTexts>(typed.values) : std::nullopt;
        return shownAfter(outcome);
    }
    CircuitOutcome generate(const CircuitBoxTexts& read, WorkedText& solution)
    {
        return shownAfter(CircuitSession::generate(CircuitBoxTexts(read), solution));
    }
    CircuitOutcome seek(const CircuitBoxTexts& read, WorkedText& solution)
    {
        return shownAfter(CircuitSession::seek(CircuitBoxTexts(read), solution));
    }
    CircuitOutcome solve(const CircuitBoxTexts& read, WorkedText& solution)
    {
        return shownAfter(CircuitSession::solve(CircuitBoxTexts(read), solution));
    }
    CircuitOutcome individualValues(const CircuitBoxTexts& read, WorkedText& equations)
    {
        return shownAfter(CircuitSession::individualValues(CircuitBoxTexts(read), equations));
    }
    CircuitOutcome check(const CircuitBoxTexts& read, WorkedText& equations)
    {
        return checkedAfter(CircuitSession::check(CircuitBoxTexts(read), equations));
    }
    CircuitOutcome checkFirstMesh(const CircuitBoxTexts& read, WorkedText& equations,
                                  FirstMeshAlternative alternative)
    {
        return checkedAfter(CircuitSession::checkFirstMesh(CircuitBoxTexts(read), equations, alternative));
    }

private:
    // The boxes once the window copied back what the command wrote.
    CircuitOutcome shownAfter(CircuitOutcome outcome)
    {
        m_shown = CircuitSession::boxes();
        return outcome;
    }
    CircuitOutcome checkedAfter(CircuitOutcome outcome)
    {
        m_lastChecks = outcome.checks;
        return shownAfter(outcome);
    }

    CircuitBoxTexts m_shown;
    std::optional<ValueTexts> m_tabulatedValues;
    std::optional<MeshCheckState> m_lastChecks;
};

// The texts of TXT1..TXT8 from a list; missing ones are empty.
ValueTexts valueTexts(const QStringList& texts);
// A session of circuit screen n with TXT1..TXT8 typed as given.
test::TypedSession sessionWith(int screen, const QStringList& values);
// The sample values of circuit screen n, as its catalogue row holds them.
QStringList sampleValues(int screen);

// Value sets whose voltages or checks once came out wrong, each with branch labels F5 must show for
// it (resistor 2 to 8, its caption); the checking stage must end with the verdict.
struct CircuitExample {
    QByteArray name;
    int screen = 0;
    QStringList values;
    QList<std::pair<int, QString>> captions;
};
const QList<CircuitExample>& circuitExamples();

// The sums checks left for the three meshes, as doubles; none when no check summed.
QList<double> meshCheckResiduals(const MeshCheckState& checks);
QList<double> meshCheckResiduals(const std::optional<MeshCheckState>& checks);

// The value a decimal shows, as typed: the exact decimal of its number text.
mpq_class typed(double value);

// Lines as a worked-text box holds them, each followed by two CR LF pairs.
QString workedLines(const QStringList& lines);
// The six lines every check opens with.
const QStringList& checkHeaderLines();
QString checkHeader();
// How many checks (F6 to F9 and each arrangement F6 tried) wrote their header into the text.
int checkHeaderCount(const QString& text);

// Stage 1..9 (F1 to F9) on the session, its lines into TVAL (equations) or TSOL (solution) as
// the screen writes them.
CircuitOutcome stageOn(test::TypedSession& session, int stage, WorkedText& equations, WorkedText& solution);
// Whether stage 1..9 writes into TSOL (F2 to F4), else into TVAL.
bool writesSolution(int stage);

// F1 to F4 on the session, their lines into TVAL and TSOL: true when all three currents were
// handed on.
bool solveAll(test::TypedSession& session, WorkedText& equations, WorkedText& solution);
// F5's diagram captions, or nothing when it stopped before it derived a value.
std::optional<QStringList> individualValues(test::TypedSession& session, WorkedText& equations);
// What F6, or F7 to F9, append to TVAL.
QString check(test::TypedSession& session, WorkedText& equations);
QString checkFirstMesh(test::TypedSession& session, WorkedText& equations, FirstMeshAlternative alternative);
// What the diagram shows of these values once a fresh screen of the row has run F1 to F5 on
// them: every label of their solve, or empty ones where the solve gives none.
DiagramView solvedView(const CircuitDefinition& row, const ValueTexts& values);
// F5, then F6, then F7, F8 and F9 while mesh 1 is not confirmed: whether the stage wrote the
// verdict line.
bool checkingStageConfirms(test::TypedSession& session, WorkedText& equations);

} // namespace meshora::test

Q_DECLARE_METATYPE(meshora::test::CircuitExample)
