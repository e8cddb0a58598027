#include "support/circuitsupport.h"

#include "records/records.h"
#include "worked/failure.h"
#include "worked/numbertext.h"

namespace meshora::test {

ValueTexts valueTexts(const QStringList& texts)
{
    ValueTexts values;
    for (int box = 0; box < 8; ++box)
        values[std::size_t(box)] = texts.value(box);
    return values;
}

QStringList sampleValues(int screen)
{
    const ValueTexts& samples = CircuitCatalogue::row(screen).sampleValues;
    return QStringList(samples.begin(), samples.end());
}

QList<double> meshCheckResiduals()
{
    const auto& r = modcubic().meshCheckResidual;
    return {r[0], r[1], r[2]};
}

QString workedLines(const QStringList& lines)
{
    QString text;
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
    return int(text.count(checkHeaderLines()[1]));
}

CircuitRoad::CircuitRoad(int screen, const QStringList& texts)
    : row(CircuitCatalogue::row(screen)), values(texts.isEmpty() ? row.sampleValues : valueTexts(texts))
{
    grid.fill(QStringLiteral("0"));
}

void CircuitRoad::tabulate()
{
    EquationGrid written;
    try {
        row.meshEquations(values, equations, written);
    } catch (const WorkedFailure& failure) {
        appendStopLine(equations, kEquationStop, failure);
        for (int cell = 0; cell < 12; ++cell)
            grid[std::size_t(cell)] = written[std::size_t(cell)];
        tabulated.reset();
        return;
    }
    tabulated = values;
    for (int cell = 0; cell < 12; ++cell) {
        if (!written[std::size_t(cell)].isNull())
            grid[std::size_t(cell)] = written[std::size_t(cell)];
    }
}

void CircuitRoad::generate()
{
    boxes.matrices = generateAllValues(grid, boxes.text);
    boxes.determinant.clear();
}

void CircuitRoad::seek()
{
    workDeterminant(boxes, OpeningMode::Append);
}

void CircuitRoad::solve()
{
    solveMeshCurrents(
        boxes, row, tabulated,
        [this](int k, double v, const std::optional<ValueTexts>&) {
            meshLabels[std::size_t(k - 1)] = formatStandard(v) + " Amps";
        },
        [this](int k) { meshLabels[std::size_t(k - 1)].clear(); });
}

bool CircuitRoad::solveAll()
{
    tabulate();
    generate();
    seek();
    solve();
    return !meshLabels[0].isEmpty() && !meshLabels[1].isEmpty() && !meshLabels[2].isEmpty();
}

std::optional<QStringList> CircuitRoad::individualValues()
{
    return individualVoltagesAndCurrents(equations, row, values);
}

QString CircuitRoad::check()
{
    const qsizetype before = equations.text().size();
    checkSolutionStage(equations, row, values);
    return equations.text().mid(before);
}

QString CircuitRoad::checkFirstMesh(FirstMeshAlternative alternative)
{
    const qsizetype before = equations.text().size();
    checkFirstMeshAlternative(equations, row, values, alternative);
    return equations.text().mid(before);
}

bool CircuitRoad::checkingStageConfirms()
{
    const auto derived = individualValues();
    if (!derived || derived->size() != 7)
        return false;
    QString stage = check();
    for (FirstMeshAlternative alternative :
         {FirstMeshAlternative::First, FirstMeshAlternative::Second, FirstMeshAlternative::Third}) {
        if (!meshConfirmed(1))
            stage += checkFirstMesh(alternative);
    }
    return stage.contains(kVerdictLine);
}

} // namespace meshora::test
