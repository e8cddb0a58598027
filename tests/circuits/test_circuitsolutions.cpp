// Circuit screens 1, 2 and 3 solved from F1 to F9 over random value sets, against solutions
// that share nothing with the program's mesh method: nodal analysis of the drawn circuit and the
// ngspice simulator. Run through the commands' own functions, without the windows.
#include "circuits/meshchecks.h"
#include "support/circuitoracle.h"
#include "support/circuitsupport.h"
#include "support/textsupport.h"
#include "worked/numbertext.h"

#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

// A resistance of any scale a user may type: a few ohms, hundreds, kilo-ohms or mega-ohms, in
// whole numbers or with decimals.
QString randomResistance(QRandomGenerator& random)
{
    const int scale = random.bounded(100);
    if (scale < 35)
        return QString::number(random.bounded(1, 401) / 10.0);          // 0.1 to 40, tenths
    if (scale < 55)
        return QString::number(random.bounded(1, 1000));                // whole ohms
    if (scale < 80)
        return QString::number(random.bounded(1000, 100001));           // kilo-ohms
    if (scale < 92)
        return QString::number(random.bounded(10, 1000) / 100.0 * 1e6); // mega-ohms, 0.1 to 10
    return QString::number(random.bounded(1, 1000) / 100.0);            // below 10 ohms, hundredths
}

// The usual sets, sources below zero, sources up to a million volts either way, or the usual
// sources with any resistance below zero.
enum class Sources { Usual, BelowZero, UpToAMillionVolts, ResistancesOfEitherSign };

// A value set for circuit screen n: E from 1 to 300 volts (whole or tenths; below zero when asked),
// seven resistances of the kinds above, one of them 0 in every fourth set; on screen 3 TXT6 holds
// the second source, from -300 to 300 volts. Sources of up to a million volts either way make
// mesh sums far beyond -32,768 to 32,767.
QStringList randomValues(QRandomGenerator& random, int screen, Sources sources = Sources::Usual)
{
    auto largeSource = [&] {
        return QString::number((random.bounded(2) ? 1 : -1) * random.bounded(1, 10000001) / 10.0, 'g', 15);
    };
    const double source = random.bounded(2) ? random.bounded(1, 301) : random.bounded(10, 3001) / 10.0;
    QStringList values{sources == Sources::UpToAMillionVolts ? largeSource()
                                                             : QString::number(sources == Sources::BelowZero ? -source
                                                                                                             : source)};
    for (int box = 2; box <= 8; ++box)
        values << randomResistance(random);
    if (random.bounded(4) == 0)
        values[random.bounded(2, 9) - 1] = QStringLiteral("0");
    for (int box = 2; sources == Sources::ResistancesOfEitherSign && box <= 8; ++box) {
        if (random.bounded(3) == 0 && values[box - 1] != QLatin1String("0"))
            values[box - 1].prepend(u'-');
    }
    if (screen == 3) {
        values[5] = sources == Sources::UpToAMillionVolts ? largeSource()
            : random.bounded(2)                          ? QString::number(random.bounded(-300, 301))
                                                         : QString::number(random.bounded(-3000, 3001) / 10.0);
    }
    return values;
}

// Whole ohms from 1 to 40 and a source from 10 to 300 volts: a current one ampere off moves a
// mesh's sum by a volt or more.
QStringList smallWholeValues(QRandomGenerator& random, int screen)
{
    QStringList values{QString::number(random.bounded(10, 301))};
    for (int box = 2; box <= 8; ++box)
        values << QString::number(random.bounded(1, 41));
    if (screen == 3)
        values[5] = QString::number(random.bounded(-300, 301));
    return values;
}

QString described(const QStringList& values)
{
    return values.join(u' ');
}

// The currents and voltages the screen derived against the expected ones: the currents to 1e-9,
// every voltage to the hundredth its caption shows.
bool agrees(const CircuitSession& session, const test::ExpectedSolution& expected, QString& why)
{
    for (std::size_t k = 0; k < 3; ++k) {
        const double current = session.meshCurrent(int(k) + 1).value_or(0).get_d();
        const double wanted = expected.meshCurrent[k];
        if (std::fabs(current - wanted) > 1e-9 + 1e-9 * std::fabs(wanted)) {
            why = QStringLiteral("I%1 is %2, not %3").arg(k + 1).arg(current, 0, 'g', 17).arg(wanted, 0, 'g', 17);
            return false;
        }
    }
    for (std::size_t k = 0; k < 7; ++k) {
        const double voltage = session.derived()->voltages[k].get_d();
        const double wanted = expected.branchVoltage[k];
        if (std::fabs(voltage - wanted) >= 0.005 || std::fabs(voltage - wanted) > 1e-6 * std::max(1.0, std::fabs(wanted))) {
            why = QStringLiteral("V(R%1) is %2, not %3").arg(k + 2).arg(voltage, 0, 'g', 17).arg(wanted, 0, 'g', 17);
            return false;
        }
    }
    return true;
}

const QString kValuesChanged = QStringLiteral(" --> Stopped: The Values In The Boxes Are Not Those The Mesh Currents "
                                              "Were Solved For: Run F1 To F4 Again. \r\n\r\n");

} // namespace

Q_DECLARE_METATYPE(Sources)
class CircuitSolutionsTest : public QObject {
    Q_OBJECT

private slots:
    // Every set: F4's currents and F5's voltages are the circuit's own, the checking stage ends
    // with the verdict, and with a resistance changed after F4 F5 stops instead of deriving.
    void randomCircuitsAreSolvedAndConfirmed_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("sets");
        QTest::addColumn<Sources>("sources");
        QTest::newRow("circuit screen 1") << 1 << 2000 << Sources::Usual;
        QTest::newRow("circuit screen 2, the step-down circuit") << 2 << 2000 << Sources::Usual;
        QTest::newRow("circuit screen 3, a second source of either sign") << 3 << 2000 << Sources::Usual;
        QTest::newRow("circuit screen 1, E below zero") << 1 << 300 << Sources::BelowZero;
        QTest::newRow("circuit screen 2, E below zero") << 2 << 300 << Sources::BelowZero;
        QTest::newRow("circuit screen 3, E below zero") << 3 << 300 << Sources::BelowZero;
        QTest::newRow("circuit screen 1, sources up to a million volts") << 1 << 300 << Sources::UpToAMillionVolts;
        QTest::newRow("circuit screen 2, sources up to a million volts") << 2 << 300 << Sources::UpToAMillionVolts;
        QTest::newRow("circuit screen 3, sources up to a million volts") << 3 << 300 << Sources::UpToAMillionVolts;
        QTest::newRow("circuit screen 1, resistances below zero") << 1 << 300 << Sources::ResistancesOfEitherSign;
        QTest::newRow("circuit screen 2, resistances below zero") << 2 << 300 << Sources::ResistancesOfEitherSign;
        QTest::newRow("circuit screen 3, resistances below zero") << 3 << 300 << Sources::ResistancesOfEitherSign;
    }
    void randomCircuitsAreSolvedAndConfirmed()
    {
        QFETCH(int, screen);
        QFETCH(int, sets);
        QFETCH(Sources, sources);
        QRandomGenerator random(20261221 + quint32(screen) + 100 * quint32(sources));
        for (int set = 0; set < sets; ++set) {
            const QStringList values = randomValues(random, screen, sources);
            const auto currents = test::solveByNodes(test::drawnNetlist(screen, values));
            QVERIFY2(currents, qPrintable(described(values)));
            test::TypedSession session = test::sessionWith(screen, values);
            WorkedText equations, solution;
            QVERIFY2(test::solveAll(session, equations, solution), qPrintable(described(values)));
            const auto captions = test::individualValues(session, equations);
            QVERIFY2(captions && captions->size() == 7, qPrintable(described(values)));
            QString why;
            QVERIFY2(agrees(session, test::expectedSolution(screen, values, *currents), why),
                     qPrintable(described(values) + QStringLiteral(": ") + why));
            QVERIFY2(test::checkingStageConfirms(session, equations),
                     qPrintable(QStringLiteral("not confirmed: ") + described(values)));

            const int box = random.bounded(2, 9);
            session.setValue(box, numberText(mpq_class(strictExact(values[box - 1]) + 1)));
            const qsizetype length = equations.text().size();
            QVERIFY(!test::individualValues(session, equations));
            QCOMPARE(equations.text().mid(length), kValuesChanged);
        }
    }

    // F6's own mesh-1 sum far beyond -32,768 to 32,767: F6 stores it whole, does not confirm
    // mesh 1 and goes on, so the stage still ends with the verdict.
    void aMeshSumOfAnySizeDoesNotStopTheStage_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("circuit screen 1, E -50000")
            << 1 << QStringList{"-50000", "19", "10", "22", "25", "13", "14", "23"};
        QTest::newRow("circuit screen 3, V2 -1000000")
            << 3 << QStringList{"10", "1", "2", "3", "4", "-1000000", "6", "7"};
        QTest::newRow("circuit screen 3, V2 40000 far above E: R3's current against I1")
            << 3 << QStringList{"1", "1", "1000", "1", "1", "40000", "1", "1"};
        QTest::newRow("circuit screen 3, E -9804.2, mega-ohms and decimals")
            << 3 << QStringList{"-9804.2", "404.2", "57430", "8852000", "3420", "-8399", "2.234", "35.48"};
    }
    void aMeshSumOfAnySizeDoesNotStopTheStage()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, values);
        test::TypedSession session = test::sessionWith(screen, values);
        WorkedText equations, solution;
        QVERIFY(test::solveAll(session, equations, solution));
        QVERIFY(test::individualValues(session, equations));
        const QString check = test::check(session, equations);
        QVERIFY2(!check.contains(QStringLiteral("Stopped")), qPrintable(check));
        const std::optional<MeshCheckState> checks = session.lastChecks();
        QVERIFY(checks);
        QVERIFY2(abs(checks->residuals[0]) > 32768, qPrintable(check));
        // E - V(R2) - V(R3) - V(R4) of the derived voltages, exactly.
        const auto& v = session.derived()->voltages;
        QCOMPARE(checks->residuals[0], mpq_class(session.solvedFor()->numbers[0] - (v[1] + v[0] + v[2])));
        QVERIFY(!checks->confirmedMesh(1));
        QVERIFY(checks->confirmedMesh(2) && checks->confirmedMesh(3));
        QVERIFY(test::checkingStageConfirms(session, equations));
        QCOMPARE(test::meshCheckResiduals(session.lastChecks()), (QList<double>{0, 0, 0}));
    }

    // A current one ampere off is never confirmed: the stage ends without the verdict.
    void aWrongCurrentIsNeverConfirmed_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("mesh");
        QTest::newRow("circuit screen 1, I1 one ampere high") << 1 << 1;
        QTest::newRow("circuit screen 2, I2 one ampere high") << 2 << 2;
        QTest::newRow("circuit screen 3, I2 one ampere high") << 3 << 2;
        QTest::newRow("circuit screen 3, I3 one ampere high") << 3 << 3;
    }
    void aWrongCurrentIsNeverConfirmed()
    {
        QFETCH(int, screen);
        QFETCH(int, mesh);
        QRandomGenerator random(7 + quint32(screen * 10 + mesh));
        for (int set = 0; set < 1000; ++set) {
            const QStringList values = smallWholeValues(random, screen);
            test::TypedSession session = test::sessionWith(screen, values);
            WorkedText equations, solution;
            QVERIFY(test::solveAll(session, equations, solution));
            // F5 and the checks of the values F1 read, on the currents with one ampere more.
            std::array<mpq_class, 3> currents = *session.meshCurrents();
            currents[std::size_t(mesh - 1)] += 1;
            const ValueNumbers& read = session.solvedFor()->numbers;
            std::array<mpq_class, 7> resistances;
            std::copy(read.begin() + 1, read.end(), resistances.begin());
            const CircuitDefinition& row = session.row();
            // The sums with the voltages' signs included, where no arrangement holds.
            const BranchValues derived =
                writeIndividualVoltagesAndCurrents(equations, resistances, currents, *row.branchCurrents);
            MeshCheckState state;
            state.voltages = derived.voltages;
            state.workedVoltages = derived.workedVoltages;
            QVERIFY(checkSolutionStage(equations, read[0], state, *row.checks));
            for (FirstMeshAlternative alternative :
                 {FirstMeshAlternative::First, FirstMeshAlternative::Second, FirstMeshAlternative::Third}) {
                if (!state.confirmedMesh(1))
                    QVERIFY(checkFirstMeshAlternative(equations, read[0], alternative, state, *row.checks));
            }
            QVERIFY2(!(state.confirmedMesh(1) && state.confirmedMesh(2) && state.confirmedMesh(3)),
                     qPrintable(described(values)));
            QVERIFY2(!equations.text().contains(kVerdictLine), qPrintable(described(values)));
        }
    }

    // The simulator agrees with the nodal solution the batch above is checked against, and with
    // the screens' own results.
    void theSimulatorAgrees_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("circuit screen 1") << 1;
        QTest::newRow("circuit screen 2") << 2;
        QTest::newRow("circuit screen 3") << 3;
    }
    void theSimulatorAgrees()
    {
        const QString simulator = QStandardPaths::findExecutable(QStringLiteral("ngspice"));
        if (simulator.isEmpty())
            QSKIP("ngspice is not installed");
        QFETCH(int, screen);
        QRandomGenerator random(20261231 + quint32(screen));
        QList<QStringList> sets;
        QList<QList<test::NetElement>> circuits;
        for (int set = 0; set < 100; ++set) {
            sets.append(randomValues(random, screen));
            circuits.append(test::drawnNetlist(screen, sets.last()));
        }
        const auto simulated = test::simulate(simulator, circuits);
        QVERIFY2(simulated, "the simulator gave no currents");
        for (qsizetype set = 0; set < sets.size(); ++set) {
            test::TypedSession session = test::sessionWith(screen, sets[set]);
            WorkedText equations, solution;
            QVERIFY(test::solveAll(session, equations, solution));
            QVERIFY(test::individualValues(session, equations));
            QString why;
            QVERIFY2(agrees(session, test::expectedSolution(screen, sets[set], (*simulated)[set]), why),
                     qPrintable(described(sets[set]) + QStringLiteral(": ") + why));
        }
    }

    // Kilo-ohm circuits and second sources of either sign: each branch shows the circuit's own
    // voltage, and the checking stage confirms every mesh.
    void examplesShowTheCircuitsOwnVoltages_data()
    {
        QTest::addColumn<test::CircuitExample>("example");
        for (const test::CircuitExample& example : test::circuitExamples())
            QTest::newRow(example.name.constData()) << example;
    }
    void examplesShowTheCircuitsOwnVoltages()
    {
        QFETCH(test::CircuitExample, example);
        test::TypedSession session = test::sessionWith(example.screen, example.values);
        WorkedText equations, solution;
        QVERIFY(test::solveAll(session, equations, solution));
        const auto captions = test::individualValues(session, equations);
        QVERIFY(captions);
        for (const auto& [resistor, caption] : example.captions)
            QCOMPARE(captions->value(resistor - 2), caption);
        QVERIFY(test::checkingStageConfirms(session, equations));
        QCOMPARE(test::meshCheckResiduals(session.lastChecks()), (QList<double>{0, 0, 0}));
    }
};

QTEST_APPLESS_MAIN(CircuitSolutionsTest)
#include "test_circuitsolutions.moc"
