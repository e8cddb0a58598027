/*
 * Helpers that drive a typed circuit session through its stages for tests and pull out what each
 * stage wrote. Value lists become eight-box sessions, and a table of examples pairs typed values
 * with the captions expected from them. The solving stages run in order 1 to 4, sharing one
 * equations text and one solution text, and individual values need that solved state. The check
 * helpers return only the text a stage appended, and checkingStageConfirms chains derivation, the
 * check and the first-mesh alternatives into one verdict.
 */
#include "support/circuitsupport.h"

#include "worked/failure.h"
#include "worked/numbertext.h"

namespace meshora::test {

ValueTexts valueTexts(const QStringList& texts)
{
    ValueTexts values;
    // Always eight boxes: texts.value gives an empty text past the list's end, so a short list
    // leaves later boxes empty and texts beyond the eighth are dropped.
    for (int box = 0; box < 8; ++box)
        values[std::size_t(box)] = texts.value(box);
    return values;
}

test::TypedSession sessionWith(int screen, const QStringList& values)
{
    test::TypedSession session(CircuitCatalogue::row(screen));
    session.setValues(valueTexts(values));
    return session;
}

QStringList sampleValues(int screen)
{
    const ValueTexts& samples = CircuitCatalogue::row(screen).sampleValues;
    return QStringList(samples.begin(), samples.end());
}

const QList<CircuitExample>& circuitExamples()
{
    // Each example has a description, a screen, eight typed values, then expected captions keyed
    // by a number, as with the 2, 4 and 7 that the R2, R4 and R7 descriptions name.
    static const QList<CircuitExample> examples = {
        {"step-down kilo-ohms: R2 carries I1, 238.93 V", 2,
         {"349", "47000", "35109", "21585", "2.2", "65", "47000", "47000"}, {{2, "0.01 Amps, 238.93 V"}}},
        {"step-down kilo-ohms: R4 carries I1, 119.57 V", 2, {"120", "8", "12812", "25277", "67", "21", "24", "55"},
         {{4, "0.00 Amps, 119.57 V"}}},
        {"two sources and kilo-ohms: R7 carries I2, 728.25 V", 3,
         {"650", "47000", "47000", "4.7", "37", "80", "47000", "55"}, {{7, "0.02 Amps, 728.25 V"}}},
        {"V2 -13, opposing I2: mesh 2 confirmed", 3, {"57", "14.5", "16.4", "31.1", "33.5", "-13", "37.4", "4.7"},
         {{3, "0.86 Amps, 14.08 V"}, {6, "0.22 Amps, -13.00 V"}}},
        {"V2 -74, opposing I2: mesh 3 confirmed", 3, {"100", "16.3", "26.8", "39.2", "20.8", "-74", "1.6", "12"},
         {{8, "-0.24 Amps, 2.86 V"}}},
    };
    return examples;
}

QList<double> meshCheckResiduals(const MeshCheckState& checks)
{
    const auto& r = checks.residuals;
    // The exact residuals are rounded to doubles for comparison with tolerances.
    return {r[0].get_d(), r[1].get_d(), r[2].get_d()};
}

QList<double> meshCheckResiduals(const std::optional<MeshCheckState>& checks)
{
    // Missing checks give an empty list, not zeros, so a caller can tell no check from a zero
    // residual.
    return checks ? meshCheckResiduals(*checks) : QList<double>();
}

mpq_class typed(double value)
{
    // Goes through the printed text, so the exact value is what typing that text would give rather
    // than the double's binary value.
    return strictExact(numberText(value));
}

QString workedLines(const QStringList& lines)
{
    QString text;
    // Each line is followed by a blank CRLF line, the same ending individualValues compares
    // against.
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n\r\n");
    return text;
}

const QStringList& checkHeaderLines()
{
    static const QStringList lines = {
        QStringLiteral(" --> Produced by ZYN-TELSARO Program "),
        QStringLiteral(" --> The Checking Stage \\ Procedure Is Meant to Determine How The Current Flows Through\\In "),
        QStringLiteral(" --> The Circuit According To The Polarity(s) Of The Diagram And The Resistors Because Voltage "),
        QStringLiteral(" --> Is Directly Proportional To The Current Passing Through A Resistor Known As The. "),
        QStringLiteral(" --> Resistance (Distance Observed In Flowing\\Moving). "),
        QStringLiteral(" --> Checking Stages To Sum Up All Equations And Voltages To Be equal To Zero "),
    };
    return lines;
}

QString checkHeader()
{
    return workedLines(checkHeaderLines());
}

int checkHeaderCount(const QString& text)
{
    // Each full header holds its second line once, so this counts headers.
    return int(text.count(checkHeaderLines()[1]));
}

CircuitOutcome stageOn(test::TypedSession& session, int stage, WorkedText& equations, WorkedText& solution)
{
    // Stages 1 to 8 map in order; any other number, zero and negatives included, runs the third
    // first-mesh alternative.
    switch (stage) {
    case 1: return session.tabulate(equations);
    case 2: return session.generate(solution);
    case 3: return session.seek(solution);
    case 4: return session.solve(solution);
    case 5: return session.individualValues(equations);
    case 6: return session.check(equations);
    case 7: return session.checkFirstMesh(equations, FirstMeshAlternative::First);
    case 8: return session.checkFirstMesh(equations, FirstMeshAlternative::Second);
    default: return session.checkFirstMesh(equations, FirstMeshAlternative::Third);
    }
}

bool writesSolution(int stage)
{
    // Stages 2 to 4 are the ones stageOn hands the solution text; the rest write to equations.
    return stage >= 2 && stage <= 4;
}

bool solveAll(test::TypedSession& session, WorkedText& equations, WorkedText& solution)
{
    // Outcomes are ignored; success is judged only by all three mesh captions being filled.
    session.tabulate(equations);
    session.generate(solution);
    session.seek(solution);
    session.solve(solution);
    return !session.meshCaption(1).isEmpty() && !session.meshCaption(2).isEmpty() && !session.meshCaption(3).isEmpty();
}

std::optional<QStringList> individualValues(test::TypedSession& session, WorkedText& equations)
{
    // The mark is taken first so writtenSince sees only this stage's own text.
    const WorkedText::Mark mark = equations.mark();
    const CircuitOutcome outcome = session.individualValues(equations);
    // Stopped before it derived anything: its one line is all it wrote.
    if (outcome.stopped() && equations.writtenSince(mark) == outcome.stopLine + QStringLiteral("\r\n\r\n"))
        return std::nullopt;
    return session.branchCaptions();
}

QString check(test::TypedSession& session, WorkedText& equations)
{
    // Only the text appended by the check is returned, since the text before it is kept.
    const qsizetype before = equations.text().size();
    session.check(equations);
    return equations.text().mid(before);
}

QString checkFirstMesh(test::TypedSession& session, WorkedText& equations, FirstMeshAlternative alternative)
{
    const qsizetype before = equations.text().size();
    session.checkFirstMesh(equations, alternative);
    return equations.text().mid(before);
}

DiagramView solvedView(const CircuitDefinition& row, const ValueTexts& values)
{
    test::TypedSession session(row);
    session.setValues(values);
    WorkedText equations, solution;
    solveAll(session, equations, solution);
    // Runs even if solving failed, so the view shows whatever captions the session has.
    session.individualValues(equations);
    return session.diagramView(values);
}

bool checkingStageConfirms(test::TypedSession& session, WorkedText& equations)
{
    const auto derived = individualValues(session, equations);
    // Anything but exactly seven branch captions fails before the check runs.
    if (!derived || derived->size() != 7)
        return false;
    QString stage = check(session, equations);
    for (FirstMeshAlternative alternative :
         {FirstMeshAlternative::First, FirstMeshAlternative::Second, FirstMeshAlternative::Third}) {
        // An alternative runs only while the latest checks leave mesh 1 unconfirmed; all appended
        // text is searched, so the verdict may come from any stage.
        if (!session.lastChecks() || !session.lastChecks()->confirmedMesh(1))
            stage += checkFirstMesh(session, equations, alternative);
    }
    return stage.contains(kVerdictLine);
}

} // namespace meshora::test
