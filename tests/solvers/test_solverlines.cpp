// The lesson's lines on the matrix screen and on the two-equation screen, read over many random
// inputs through the sessions their windows drive: every zero pattern, both signs, decimals,
// numbers in E form and systems with no single solution. No line a student would misread
// (numbers or terms side by side, a division by 0, a result that names no unknown or another's
// factor), each value line names its own unknown and factor, and a command that stops writes one
// stop line, as its last line, and fills no answer of values it did not work out.
#include "solvers/matrixsession.h"
#include "solvers/substitutionwalkthrough.h"
#include "support/linereading.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace meshora;

namespace {

const QString kStopped = QStringLiteral("--> Stopped: ");

using Faults = test::FaultTally;

using test::linesOf;

// The last lines a command wrote, to show beside a fault.
QString lastLines(const QString& written)
{
    const QStringList lines = linesOf(written);
    QString out;
    for (qsizetype i = std::max<qsizetype>(0, lines.size() - 3); i < lines.size(); ++i)
        out += QStringLiteral("\n  \"%1\"").arg(lines[i]);
    return out;
}

// The stop lines a command wrote: at most one, and nothing written after it.
void readStops(const QString& written, const QString& context, Faults& faults)
{
    const QStringList lines = linesOf(written);
    const qsizetype stops = std::count_if(lines.begin(), lines.end(),
                                          [](const QString& line) { return line.startsWith(kStopped); });
    if (stops > 1)
        faults.add(QStringLiteral("a stop line written more than once"), context + lastLines(written));
    if (stops > 0 && !lines.last().startsWith(kStopped))
        faults.add(QStringLiteral("a line written after a stop"), context + lastLines(written));
}

// Reading common to both screens: the shared misreadings, and the rules only these lessons need.
void readLines(const QString& written, const QString& context, Faults& faults)
{
    for (const test::Misreading& m : test::misreadings(written))
        faults.add(m.why, context + QStringLiteral("\n  \"%1\"").arg(m.line));
    // A term and a number after it with no sign between read as a product: "9Y 0Y", ")  0Y".
    static const QRegularExpression termThenNumber(QStringLiteral("(?:[0-9]Y|\\))\\s+[0-9]"));
    // A stop line that says two numbers differ shows them differing.
    static const QRegularExpression isNot(QStringLiteral("Is (\\S+), Not (\\S+), "));
    for (const QString& line : linesOf(written)) {
        if (termThenNumber.match(line).hasMatch())
            faults.add(QStringLiteral("a term and a number side by side"), context + QStringLiteral("\n  \"%1\"").arg(line));
        const QRegularExpressionMatch m = isNot.match(line);
        if (m.hasMatch() && m.captured(1) == m.captured(2))
            faults.add(QStringLiteral("two different numbers quoted as one"), context + QStringLiteral("\n  \"%1\"").arg(line));
    }
    readStops(written, context, faults);
}

// ---- The matrix screen ----

// A coefficient as a student might type it: 0 (often, so that zero patterns come), a whole
// number of either sign, a decimal, a number in E form, or a whole number and a part past its
// 15th digit.
QString typedCoefficient(QRandomGenerator& random)
{
    const int sign = random.bounded(2) ? 1 : -1;
    switch (random.bounded(7)) {
    case 0:
    case 1: return QStringLiteral("0");
    case 2: return QString::number(sign * random.bounded(1, 20));
    case 3: return QStringLiteral("%1.%2").arg(sign * random.bounded(0, 50)).arg(random.bounded(1, 100));
    case 4: return QStringLiteral("%1E-%2").arg(sign * random.bounded(1, 10)).arg(random.bounded(1, 12));
    case 5: return QStringLiteral("%1.5E+%2").arg(sign * random.bounded(1, 10)).arg(random.bounded(5, 20));
    default: return QStringLiteral("%1.0000000000000001").arg(sign * random.bounded(1, 5));
    }
}

// Three equations; one in three has a third row made of the other two, so its determinant is
// exactly 0.
EquationTexts randomEquations(QRandomGenerator& random)
{
    EquationTexts equations;
    for (QString& text : equations)
        text = typedCoefficient(random);
    if (random.bounded(3) == 0) {
        const int k = random.bounded(-3, 4);
        const int m = random.bounded(-2, 3);
        for (std::size_t c = 0; c < 3; ++c) {
            const mpq_class third = k * strictExact(equations[c]) + m * strictExact(equations[4 + c]);
            equations[8 + c] = exactNumberText(third);
        }
    }
    return equations;
}

enum class MatrixEvent { SetValues, Determinant, Solve, TypeY4, RetypeEquation };

struct MatrixScreen {
    EquationTexts equations;
    MatrixSession session;
    WorkedText solution;
};

// Which unknown the lines of a walkthrough name, from its heading on: "Det", "X", "Y" or "Z".
QString sectionOf(const QString& line, const QString& current)
{
    static const QRegularExpression heading(QStringLiteral("^--> Solving for the (?:value of ([XYZ])|(determinant))"));
    const QRegularExpressionMatch m = heading.match(line);
    if (!m.hasMatch())
        return current;
    return m.captured(1).isEmpty() ? QStringLiteral("Det") : m.captured(1);
}

// Each value line of a walkthrough names the unknown its section works out, and its factor.
void readNames(const QString& written, const QString& context, Faults& faults)
{
    static const QRegularExpression named(QStringLiteral("^-->\\s*(\\S*)\\s*(?:value )?of the matrix = "));
    static const QRegularExpression factor(QStringLiteral("\\((\\S+) Factor\\)"));
    static const QRegularExpression valueOf(QStringLiteral("^--> Value of (\\S+) = "));
    QString section;
    for (const QString& line : linesOf(written)) {
        section = sectionOf(line, section);
        QStringList names;
        for (const QRegularExpression* pattern : {&named, &factor, &valueOf}) {
            const QRegularExpressionMatch m = pattern->match(line);
            if (m.hasMatch())
                names.append(m.captured(1));
        }
        for (const QString& name : names) {
            if (name.compare(section, Qt::CaseInsensitive) != 0)
                faults.add(QStringLiteral("a line of the %1 section naming another unknown").arg(section),
                           context + QStringLiteral("\n  \"%1\"").arg(line));
        }
    }
}

// What a command of the matrix screen leaves: a stop for want of a determinant, or for a
// determinant of 0, comes before anything is worked out; no answer is shown that its walkthrough
// did not reach; a factor is shown only beside its worked lines.
void readMatrixResults(const QString& written, const MatrixSession& session, MatrixEvent event,
                       const QString& context, Faults& faults)
{
    const QStringList lines = linesOf(written);
    const bool determinantStop = !lines.isEmpty()
                                 && (lines.last().contains(QStringLiteral("Determinant Has Not Been Worked Out"))
                                     || lines.last().contains(QStringLiteral("The Determinant Is 0")));
    if (determinantStop && lines.size() > 1)
        faults.add(QStringLiteral("a stop for the determinant after working"), context);
    if (event == MatrixEvent::Determinant && lines.last().startsWith(kStopped) && !session.determinantText().isEmpty())
        faults.add(QStringLiteral("a determinant shown beside a stopped Determinant"), context);
    if (event != MatrixEvent::Solve)
        return;
    static const QString kLetters[] = {QStringLiteral("X"), QStringLiteral("y"), QStringLiteral("Z")};
    for (int k = 1; k <= 3; ++k) {
        const QString& letter = kLetters[k - 1];
        const QString answer = session.answerText(k);
        const QString answerLine = QStringLiteral("-->  %1 value of the matrix = %2").arg(letter, answer);
        if (!answer.isEmpty() && !lines.contains(answerLine))
            faults.add(QStringLiteral("an answer shown that the walkthrough did not reach"), context);
        const QString heading = QStringLiteral("--> Solving for the value of %1 of the matrix.").arg(letter.toUpper());
        if (!session.factorText(k).isEmpty() && !lines.contains(heading))
            faults.add(QStringLiteral("a factor shown without its worked lines"), context);
    }
}

void runMatrixEvent(MatrixScreen& screen, MatrixEvent event, QRandomGenerator& random, const QString& context,
                    Faults& faults)
{
    const WorkedText::Mark mark = screen.solution.mark();
    switch (event) {
    case MatrixEvent::SetValues: screen.session.setValues(screen.equations, screen.solution); break;
    case MatrixEvent::Determinant: screen.session.workDeterminant(screen.equations, screen.solution); break;
    case MatrixEvent::Solve: screen.session.solve(screen.equations, screen.solution); break;
    case MatrixEvent::TypeY4: screen.session.typeFactor(DeterminantBoxes::Y, 4, typedCoefficient(random)); return;
    case MatrixEvent::RetypeEquation:
        screen.equations[std::size_t(random.bounded(12))] = typedCoefficient(random);
        return;
    }
    const QString written = screen.solution.writtenSince(mark);
    readLines(written, context, faults);
    readNames(written, context, faults);
    readMatrixResults(written, screen.session, event, context + lastLines(written), faults);
}

QString eventName(MatrixEvent event)
{
    static const QString kNames[] = {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"),
                                     QStringLiteral("TY4"), QStringLiteral("T?")};
    return kNames[int(event)];
}

// ---- The two-equation screen ----

CoefficientTexts randomSystem(QRandomGenerator& random, int zeros)
{
    CoefficientTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        do {
            texts[i] = typedCoefficient(random);
        } while ((zeros >> i & 1) != (strictExact(texts[i]) == 0));
    }
    return texts;
}

// A second equation whose X and Y are the first's times a number: its right-hand side that
// number times the first's, or a little off it, or far off.
CoefficientTexts singularSystem(QRandomGenerator& random)
{
    CoefficientTexts texts = randomSystem(random, random.bounded(64) & 0b000111);
    const mpq_class k = strictExact(typedCoefficient(random));
    texts[3] = exactNumberText(k * strictExact(texts[0]));
    texts[4] = exactNumberText(k * strictExact(texts[1]));
    const mpq_class right = k * strictExact(texts[2]);
    switch (random.bounded(3)) {
    case 0: texts[5] = exactNumberText(right); break;
    case 1: texts[5] = exactNumberText(right + mpq_class(1, 10000000) * mpq_class(1, 1000000000)); break;
    default: texts[5] = typedCoefficient(random); break;
    }
    return texts;
}

void readSubstitution(const CoefficientTexts& texts, Faults& faults)
{
    WorkedText box;
    const SubstitutionOutcome outcome = solveBySubstitution(texts, box);
    const QString written = box.text();
    const QString inputs = QStringList(texts.begin(), texts.end()).join(QStringLiteral(", "));
    readLines(written, inputs, faults);
    const QString context = inputs + lastLines(written);
    const QStringList lines = linesOf(written);
    if (lines.contains(QStringLiteral("--> Solve for X in EQ(1)")) && strictExact(texts[0]) == 0)
        faults.add(QStringLiteral("solving EQ(1) for an X it does not have"), context);
    if (outcome.answers) {
        if (!lines.contains(QStringLiteral("--> X = ") + outcome.answers->first)
            || !lines.contains(QStringLiteral("--> Y = ") + outcome.answers->second))
            faults.add(QStringLiteral("answers the walk did not write"), context);
    } else if (!outcome.stopped()) {
        faults.add(QStringLiteral("a walk that neither answers nor stops"), context);
    }
}

} // namespace

class SolverLinesTest : public QObject {
    Q_OBJECT

private slots:
    // Random equations through random orders of the screen's commands, F1, F2 and F3 most often
    // in that order, the typed factor box and the equation boxes changed between them.
    void matrixScreenLinesReadTrue()
    {
        QRandomGenerator random(20260417);
        Faults faults;
        int commands = 0;
        for (int round = 0; round < 700; ++round) {
            MatrixScreen screen;
            screen.equations = randomEquations(random);
            QList<MatrixEvent> events{MatrixEvent::SetValues, MatrixEvent::Determinant, MatrixEvent::Solve};
            if (round % 4 == 1)
                events = {MatrixEvent::SetValues, MatrixEvent::Solve};
            for (int extra = random.bounded(4); extra > 0; --extra)
                events.append(MatrixEvent(random.bounded(5)));
            QStringList done;
            for (MatrixEvent event : events) {
                done.append(eventName(event));
                const QString context = QStringList(screen.equations.begin(), screen.equations.end()).join(u' ')
                                        + QStringLiteral(" | ") + done.join(u' ');
                runMatrixEvent(screen, event, random, context, faults);
                ++commands;
            }
        }
        QVERIFY(commands > 2000);
        MESHORA_VERIFY_NO_FAULTS(faults);
    }

    // Every zero pattern of the six coefficients, many times over, and systems with no single
    // solution whose right-hand sides agree, differ past the 15th digit, or differ plainly.
    void twoEquationLinesReadTrue()
    {
        QRandomGenerator random(20260418);
        Faults faults;
        for (int zeros = 0; zeros < 64; ++zeros) {
            for (int round = 0; round < 24; ++round)
                readSubstitution(randomSystem(random, zeros), faults);
        }
        for (int round = 0; round < 600; ++round)
            readSubstitution(singularSystem(random), faults);
        MESHORA_VERIFY_NO_FAULTS(faults);
    }
};

QTEST_APPLESS_MAIN(SolverLinesTest)
#include "test_solverlines.moc"
