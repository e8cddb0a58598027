// The mesh currents, branch currents and voltages the screens work out, checked against a circuit
// simulator solving the drawn circuit itself. Named value sets run through the windows, the
// random ones through the commands' own functions.
#include "circuits/circuitscreen.h"
#include "circuits/voltcurdiagram.h"
#include "support/circuitoracle.h"
#include "support/circuitwindowsupport.h"
#include "support/screentwin.h"
#include "support/testsupport.h"
#include "worked/numbertext.h"
#include "worked/workedtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

// Value sets the generator with this seed gives: E from 1 to 100 V, each resistor from 1 to 300 ohms.
QList<QStringList> randomValueSets(quint32 seed, int count)
{
    QRandomGenerator random(seed);
    QList<QStringList> sets;
    for (int set = 0; set < count; ++set) {
        QStringList values{QString::number(random.bounded(1, 101))};
        for (int r = 2; r <= 8; ++r)
            values << QString::number(random.bounded(1, 301));
        sets.append(values);
    }
    return sets;
}

QByteArray randomRowName(int set, const QStringList& values)
{
    return QStringLiteral("random set %1: %2").arg(set).arg(values.join(u' ')).toUtf8();
}

// One row of the tables below: a value set of circuit screen n, and whether it runs through the
// window.
struct Row {
    QByteArray name;
    int screen;
    QStringList values;
    bool throughWindow;
    // How near the currents come to the simulator's, relative to 1 A or to the current: a
    // resistance of 1e13 ohms and more beside a few ohms leaves a solver that works in doubles
    // about the first ten digits of the determinant's sums.
    double precision = 1e-9;
};

QList<Row> currentRows()
{
    QList<Row> rows = {
        {"screen 1 sample values", 1, test::sampleValues(1), true},
        {"screen 4 sample values", 4, test::sampleValues(4), true},
        {"screen 5 sample values", 5, test::sampleValues(5), true},
        {"screen 6 sample values", 6, test::sampleValues(6), true},
        {"screen 7 sample values", 7, test::sampleValues(7), true},
        {"one ohm everywhere", 1, {"12", "1", "1", "1", "1", "1", "1", "1"}, true},
        {"large resistances", 1, {"240", "4700", "3300", "10000", "2200", "6800", "1000", "8200"}, true},
        {"all eight 1.5: decimal coefficients keep their value", 1, QStringList(8, QStringLiteral("1.5")), true},
        {"decimal source and resistances", 1, {"9.5", "4.7", "2.2", "1", "3.3", "1.5", "0.5", "6.8"}, true},
        {"screen 5, decimals", 5, {"12.6", "2.2", "4.7", "0.5", "1.2", "3.9", "2.7", "5.6"}, true},
        {"resistances and source beyond 16 bits", 1, {"48000", "47000", "2200", "4700", "47000", "1000", "3300", "10000"},
         true},
        {"47,000 ohms beside a few ohms", 1, {"100", "4.7", "47000", "2.2", "10", "47000", "1", "3.3"}, true},
        {"R5 of 1e14 ohms: terms that nearly cancel are not a determinant of 0", 1,
         {"2", "19", "10", "22", "1e14", "13", "14", "23"}, true, 1e-3},
        {"resistances below one ohm: the determinant has more than two decimals", 1,
         {"1", "0.2", "0.2", "0.2", "0.2", "0.2", "0.2", "0.2"}, true},
        {"a twentieth of an ohm: the determinant shows as 0.00 but is not 0", 1,
         {"1", "0.05", "0.05", "0.05", "0.05", "0.05", "0.05", "0.05"}, true},
        {"screen 3, resistances below one ohm", 3, {"1.5", "0.3", "0.1", "0.2", "0.4", "0.6", "0.1", "0.2"}, true},
        {"screen 3 sample values, two sources", 3, test::sampleValues(3), true},
        {"screen 3, second source opposing the first", 3, {"12", "1", "1", "1", "1", "-30", "1", "1"}, true},
        {"screen 3, decimals and a large resistance", 3, {"2.5", "4.7", "2.2", "1", "47000", "1.5", "0.1", "0.2"},
         true},
    };
    int set = 0;
    for (const QStringList& values : randomValueSets(20261212, 36))
        rows.append({randomRowName(++set, values), 1, values, false});
    return rows;
}

QList<Row> secondSourceRows()
{
    QList<Row> rows = {{"sample values", 3, test::sampleValues(3), true}};
    int set = 0;
    for (const QStringList& values : randomValueSets(20261213, 36))
        rows.append({randomRowName(++set, values), 3, values, false});
    return rows;
}

QList<Row> stepDownRows()
{
    QList<Row> rows = {
        {"sample values, R4 a plain wire", 2, test::sampleValues(2), true},
        {"decimals and large resistances", 2, {"2.5", "4.7", "2.2", "1", "47000", "1.5", "0.1", "0.2"}, true},
        {"resistances below one ohm", 2, {"1", "0.2", "0.3", "0.1", "0.2", "0.4", "0.1", "0.3"}, true},
        {"large values", 2, {"240", "4700", "3300", "10000", "2200", "6800", "1000", "8200"}, true},
        {"R6 of 1e13 ohms: terms that nearly cancel are not a determinant of 0", 2,
         {"20", "3", "2", "0", "4", "1e13", "2", "5"}, true, 1e-6},
    };
    int set = 0;
    for (const QStringList& values : randomValueSets(20261214, 30))
        rows.append({randomRowName(++set, values), 2, values, false});
    return rows;
}

QString key(int screen, const QStringList& values)
{
    return QString::number(screen) + u':' + values.join(u' ');
}

void addRows(const QList<Row>& rows)
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("throughWindow");
    QTest::addColumn<double>("precision");
    for (const Row& row : rows)
        QTest::newRow(row.name.constData()) << row.screen << row.values << row.throughWindow << row.precision;
}

// What a screen showed and kept: its mesh labels, its mesh currents and what F5 derived, and
// where its window and diagram showed other than its session wrote.
struct Solved {
    QStringList labels;
    std::array<mpq_class, 3> currents{};
    BranchValues derived;
    QString unlikeWindow;
    QString unlikeDiagram;
};

// F1 to F4 (and F5) on the values through a session of the screen, and, where the row says so,
// through the window too: the window must then show exactly what the session wrote, its labels,
// boxes and worked texts, and (after F5) its diagram. The exact values are the session's.
Solved solve(int screen, const QStringList& values, bool throughWindow, bool derive)
{
    test::ScreenTwin twin(screen, values);
    twin.press({Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4});
    if (derive)
        twin.press(Qt::Key_F5);
    const test::TypedSession& session = twin.session;
    Solved solved;
    solved.labels = {session.meshCaption(1), session.meshCaption(2), session.meshCaption(3)};
    solved.derived = session.derived().value_or(BranchValues());
    for (int k = 1; k <= 3; ++k)
        solved.currents[std::size_t(k - 1)] = session.meshCurrent(k).value_or(0);
    if (!throughWindow)
        return solved;

    CircuitScreen* window = CircuitScreen::reference(screen);
    window->inputValues();
    test::typeValues(window, values);
    for (const char* item : {"mnutabulate", "mnugenerate", "mnuseek", "mnusolve"})
        test::menuItem(window, QString::fromLatin1(item))->trigger();
    if (derive)
        test::menuItem(window, QStringLiteral("mnuindvoltcurt"))->trigger();
    solved.labels = test::meshLabelTexts(window);
    solved.unlikeWindow = test::unlikeTwin(window, twin);
    if (derive) {
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(test::rowOf(window).diagramWindow);
        solved.unlikeDiagram =
            diagram ? test::unlikeTwinDiagram(diagram, twin) : QStringLiteral("F5 handed the diagram nothing");
    }
    return solved;
}

} // namespace

class MeshOracleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        simulator = QStandardPaths::findExecutable(QStringLiteral("ngspice"));
        if (simulator.isEmpty())
            QSKIP("ngspice is not installed");
        // Every row's circuit in one run of the simulator.
        const QList<Row> rows = currentRows() + secondSourceRows() + stepDownRows();
        QList<QList<test::NetElement>> circuits;
        for (const Row& row : rows)
            circuits.append(test::drawnNetlist(row.screen, row.values));
        const auto currents = test::simulate(simulator, circuits);
        QVERIFY2(currents, "the simulator gave no currents");
        for (qsizetype k = 0; k < rows.size(); ++k)
            simulated.insert(key(rows[k].screen, rows[k].values), (*currents)[k]);
    }
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // The labels show the simulator's currents to two decimals; the session keeps them whole.
    void currentsAgreeWithTheSimulator_data() { addRows(currentRows()); }
    void currentsAgreeWithTheSimulator()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, values);
        QFETCH(bool, throughWindow);
        QFETCH(double, precision);
        const test::ExpectedSolution expected =
            test::expectedSolution(screen, values, simulated.value(key(screen, values)));

        const Solved solved = solve(screen, values, throughWindow, false);
        QCOMPARE(solved.unlikeWindow, QString());
        for (int k = 1; k <= 3; ++k) {
            const double current = expected.meshCurrent[std::size_t(k - 1)];
            QCOMPARE(solved.labels[k - 1], formatStandard(current) + QStringLiteral(" Amps"));
            QVERIFY2(std::fabs(solved.currents[std::size_t(k - 1)].get_d() - current) <= precision * (1 + std::fabs(current)),
                     qPrintable(QStringLiteral("I%1").arg(k)));
        }
    }

    // F5 after F1 to F4 on screen 3: the second source carries I2 and keeps its own voltage.
    void secondSourceCarriesTheSimulatedCurrent_data() { addRows(secondSourceRows()); }
    void secondSourceCarriesTheSimulatedCurrent()
    {
        QFETCH(QStringList, values);
        QFETCH(bool, throughWindow);
        const double i2 = test::expectedSolution(3, values, simulated.value(key(3, values))).meshCurrent[1];
        const Solved solved = solve(3, values, throughWindow, true);
        QCOMPARE(solved.unlikeWindow, QString());
        QCOMPARE(solved.unlikeDiagram, QString());
        QCOMPARE(solved.labels[1], formatStandard(i2) + QStringLiteral(" Amps"));

        QVERIFY(std::fabs(solved.derived.currents[4].get_d() - i2) <= 1e-9 * (1 + std::fabs(i2)));
        QCOMPARE(solved.derived.voltages[4], strictExact(values[5]));
        if (!throughWindow)
            return;
        const QString caption = formatStandard(i2) + QStringLiteral(" Amps, ")
            + formatStandard(strictExact(values[5])) + QStringLiteral(" V");
        QCOMPARE(test::branchCaption(VoltCurDiagram::reference(QStringLiteral("FrmVoltCurDiag")), 5), caption);
        QVERIFY(test::equationBox(CircuitScreen::reference(3))->text().contains(
            QStringLiteral(" --> The Current At The %1 Volts Source = %2 Amps").arg(values[5], numberText(solved.derived.currents[4]))));
    }

    // The step-down circuit of screen 2, F1 to F5 against the simulator's branch currents: every
    // voltage to the hundredth its caption shows.
    void stepDownAgreesWithTheSimulator_data() { addRows(stepDownRows()); }
    void stepDownAgreesWithTheSimulator()
    {
        QFETCH(QStringList, values);
        QFETCH(bool, throughWindow);
        QFETCH(double, precision);
        const QMap<QString, double> currents = simulated.value(key(2, values));
        const test::ExpectedSolution expected = test::expectedSolution(2, values, currents);

        const Solved solved = solve(2, values, throughWindow, true);
        QCOMPARE(solved.unlikeWindow, QString());
        QCOMPARE(solved.unlikeDiagram, QString());
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(solved.labels[k - 1], formatStandard(expected.meshCurrent[std::size_t(k - 1)]) + QStringLiteral(" Amps"));
        for (std::size_t k = 0; k < 7; ++k) {
            const double current = currents.value(QStringLiteral("vr%1").arg(k + 2));
            QVERIFY2(std::fabs(std::fabs(solved.derived.currents[k].get_d()) - std::fabs(current)) <= precision,
                     qPrintable(QStringLiteral("current of R%1").arg(k + 2)));
            QVERIFY2(std::fabs(solved.derived.voltages[k].get_d() - expected.branchVoltage[k]) < 0.005,
                     qPrintable(QStringLiteral("voltage of R%1").arg(k + 2)));
        }
    }

private:
    QString simulator;
    QMap<QString, QMap<QString, double>> simulated; // the simulator's currents of every row, by key()
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(MeshOracleTest)
#include "test_meshoracle.moc"
