// Every line the seven circuit screens write, read over many random value sets: positive,
// negative and zero values in every box, decimals and E-form values from 1E-06 to 1E+09, run
// through each screen's session from F1 to F9 in order. A line fails where a student would
// misread it (the shared reading of worked lines), where a mesh sum names another mesh than the
// one it sums, where F5's voltage has another sign than the product written above it, and where
// a correct solution (the currents of an exact nodal analysis of the drawn circuit) is not
// confirmed by the checking stage.
#include "circuits/meshchecks.h"
#include "support/circuitoracle.h"
#include "support/circuitsupport.h"
#include "support/linereading.h"
#include "worked/numbertext.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace meshora;

namespace {

// A box's value of one of the kinds a student may type, below zero when asked.
QString randomValue(QRandomGenerator& random, bool negative)
{
    const QString sign = negative ? QStringLiteral("-") : QString();
    switch (random.bounded(6)) {
    case 0:
        return QStringLiteral("0");
    case 1:
        return sign + QString::number(random.bounded(1, 1000));
    case 2:
        return sign + QString::number(random.bounded(1, 100000) / 100.0, 'g', 15);
    case 3:
        return sign + QString::number(random.bounded(1000, 1000000));
    default: { // E form, from 1E-06 to 9.9E+09
        const int mantissa = random.bounded(10, 100);
        const int exponent = random.bounded(-6, 10);
        const QString digits = mantissa % 10 == 0 ? QString::number(mantissa / 10)
                                                  : QStringLiteral("%1.%2").arg(mantissa / 10).arg(mantissa % 10);
        return sign + digits + QStringLiteral("E%1%2").arg(QChar(exponent < 0 ? u'-' : u'+')).arg(std::abs(exponent), 2, 10, QChar(u'0'));
    }
    }
}

// Every box of one kind or another; in half the sets any box may be below zero, in the other half
// only the sources are.
QStringList randomValues(QRandomGenerator& random, const CircuitDefinition& row)
{
    const bool anySign = random.bounded(2) == 0;
    QStringList values;
    for (int box = 1; box <= 8; ++box) {
        const bool source = row.boxRoles[std::size_t(box - 1)] == BoxRole::SourceVoltage;
        values << randomValue(random, (anySign || source) && random.bounded(3) == 0);
    }
    return values;
}

// "Sum Of All The Voltages In The Third Circuit Of I3": the circuit counted is the mesh summed.
QString namesAnotherMesh(const QString& text)
{
    static const QRegularExpression sum(QStringLiteral("In The (First|Second|Third) Circuit Of I(\\d)"));
    static const QStringList ordinals = {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")};
    for (auto it = sum.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        if (ordinals.indexOf(match.captured(1)) + 1 != match.captured(2).toInt())
            return match.captured(0);
    }
    return {};
}

// F5's voltage line after its product line: the same sign as the product, and its value to the
// digits both show.
QString contradictsItsProduct(const QString& text)
{
    static const QRegularExpression product(
        QStringLiteral("^ --> The Voltage At The (\\S+) Ohms Resistor = (\\S+) x (\\S+)$"));
    static const QRegularExpression volts(QStringLiteral("^ --> The Voltage At The (\\S+) Ohms Resistor = (\\S+) Volts$"));
    const QStringList lines = test::linesOf(text);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const auto p = product.match(lines[i]);
        const auto v = volts.match(lines[i + 1]);
        if (!p.hasMatch() || !v.hasMatch())
            continue;
        const mpq_class worked = strictExact(p.captured(2)) * strictExact(p.captured(3));
        const mpq_class shown = strictExact(v.captured(2));
        const mpq_class off = abs(mpq_class(shown - worked));
        if (sgn(shown) != sgn(worked) || off > abs(worked) / mpq_class(1000000000))
            return lines[i] + QStringLiteral(" / ") + lines[i + 1];
    }
    return {};
}

struct Road {
    QString equations; // TVAL: F1, F5 to F9
    QString solution;  // TSOL: F2 to F4
    QString checks;    // TVAL: F6 to F9
    QStringList stages; // what each of F1 to F9 wrote, in turn
    bool derived = false; // F5 derived every branch
};

// F1 to F9 in order on a fresh screen with these values.
Road runRoad(const QStringList& values, test::TypedSession& session)
{
    session.setValues(test::valueTexts(values));
    WorkedText equations, solution;
    Road road;
    qsizetype beforeChecks = 0;
    for (int stage = 1; stage <= 9; ++stage) {
        if (stage == 6)
            beforeChecks = equations.text().size();
        WorkedText& box = test::writesSolution(stage) ? solution : equations;
        const WorkedText::Mark mark = box.mark();
        test::stageOn(session, stage, equations, solution);
        road.stages << box.writtenSince(mark);
        if (stage == 5)
            road.derived = session.derived() && session.derived()->complete();
    }
    road.equations = equations.text();
    road.solution = solution.text();
    road.checks = road.equations.mid(beforeChecks);
    return road;
}

// A command that stops writes its stop line once, and nothing after it.
QString goesOnAfterItsStop(const QStringList& stages)
{
    for (qsizetype k = 0; k < stages.size(); ++k) {
        const QStringList lines = test::linesOf(stages[k]);
        const qsizetype stops = lines.filter(QStringLiteral("--> Stopped: ")).size();
        if (stops > 1 || (stops == 1 && !lines.last().contains(QStringLiteral("--> Stopped: "))))
            return QStringLiteral("F%1 wrote on after its stop: \"%2\"").arg(k + 1).arg(lines.join(u'|').right(300));
    }
    return {};
}

} // namespace

class CircuitLinesTest : public QObject {
    Q_OBJECT

private slots:
    void everyLineReadsAsWhatItIs_data()
    {
        QTest::addColumn<int>("screen");
        for (int screen = 1; screen <= CircuitCatalogue::kRowCount; ++screen)
            QTest::addRow("circuit screen %d", screen) << screen;
    }
    void everyLineReadsAsWhatItIs()
    {
        QFETCH(int, screen);
        const CircuitDefinition& row = CircuitCatalogue::row(screen);
        QRandomGenerator random(20270104 + quint32(screen));
        test::FaultTally faults;
        int confirmedSets = 0;
        // The screen's sample values and sets that once read wrong (resistances below zero, a
        // determinant of exactly 0), then random ones.
        QList<QStringList> sets = {test::sampleValues(screen),
                                   {"27", "-44", "9", "7", "-17", "-28", "38", "5"},
                                   {"43", "5", "-5", "29", "-16", "13", "-46", "48"},
                                   {"4", "49", "49", "13", "6", "36", "25", "11"},
                                   {"1000000000", "0", "0.00047", "-11", "0", "0.0000025", "26", "0"}};
        while (sets.size() < 64)
            sets.append(randomValues(random, row));
        for (const QStringList& values : std::as_const(sets)) {
            test::TypedSession session(row);
            const Road road = runRoad(values, session);
            const QString where = QStringLiteral("values %1: ").arg(values.join(u' '));
            for (const QString& text : {road.equations, road.solution}) {
                for (const test::Misreading& found : test::misreadings(text))
                    faults.add(found.why, where + found.line);
            }
            if (const QString line = namesAnotherMesh(road.equations); !line.isEmpty())
                faults.add(QStringLiteral("a sum names another mesh"), where + line);
            if (const QString lines = contradictsItsProduct(road.equations); !lines.isEmpty())
                faults.add(QStringLiteral("a voltage contradicts its product"), where + lines);
            if (const QString stage = goesOnAfterItsStop(road.stages); !stage.isEmpty())
                faults.add(QStringLiteral("a command goes on after its stop"), where + stage);
            if (!road.derived)
                continue;
            // The currents F4 solved are the drawn circuit's own; the checking stage confirms them.
            const auto exact = test::exactMeshCurrents(screen, values);
            if (!exact || *exact != *session.meshCurrents()) {
                faults.add(QStringLiteral("mesh currents that are not the circuit's own"), where);
                continue;
            }
            if (!road.checks.contains(kVerdictLine) || road.checks.contains(QStringLiteral("Not Confirmed: Mesh 2"))
                || road.checks.contains(QStringLiteral("Mesh 3 Does Not Sum")))
                faults.add(QStringLiteral("a correct solution not confirmed"), where + road.checks.right(300));
            else
                ++confirmedSets;
        }
        MESHORA_VERIFY_NO_FAULTS(faults);
        // Enough sets reach the checks for the reading above to mean something.
        QVERIFY2(confirmedSets >= 16, qPrintable(QString::number(confirmedSets)));
    }
};

QTEST_APPLESS_MAIN(CircuitLinesTest)
#include "test_circuitlines.moc"
