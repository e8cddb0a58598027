// The mesh currents the screen works out, checked against a circuit simulator solving the
// drawn circuit itself.
#include "circuits/circuitscreen.h"
#include "circuits/voltcurdiagram.h"
#include "records/records.h"
#include "support/testsupport.h"
#include "worked/numbertext.h"
#include "worked/workedtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

// The drawn circuit as a netlist. Corners and junctions: nl (left end of the middle wire, joined
// to the top side), nm (middle of the middle wire), nr (right end of the middle wire, joined to
// the top side), nb (foot of the vertical wire), nrb (bottom right corner), 0 (bottom left
// corner). E sits on the left side with "+" up. Zero-volt sources measure the clockwise
// current of each mesh where no other mesh runs: R4 for I1 (leftwards), R6 for I2 (downwards),
// R8 for I3 (rightwards). With two sources, the right side holds the second source instead of
// R6, its "+" at the bottom so that it drives I2 clockwise.
QString netlist(const QStringList& v, bool twoSources)
{
    const QString rightSide = twoSources ? QStringLiteral("V2 nrb n6 DC %1\n").arg(v[5])
                                         : QStringLiteral("R6 n6 nrb %1\n").arg(v[5]);
    return QStringLiteral("drawn circuit\n"
                          "V1 nl 0 DC %1\n"
                          "R2 nl nm %2\n"
                          "R3 nm nb %3\n"
                          "VA1 nb n4 0\n"
                          "R4 n4 0 %4\n"
                          "R5 nm nr %5\n"
                          "VA2 nr n6 0\n"
                          "%6"
                          "R7 nrb nb %7\n"
                          "VA3 nl n8 0\n"
                          "R8 n8 nr %8\n"
                          ".control\n"
                          "op\n"
                          "set numdgt=12\n"
                          "print i(va1) i(va2) i(va3)\n"
                          ".endc\n"
                          ".end\n")
        .arg(v[0], v[1], v[2], v[3], v[4], rightSide, v[6], v[7]);
}

// The step-down drawing: corners tl, tm (top of the vertical wire), tr, br, bm (its foot) and 0
// (bottom left); E on the left side with "+" up, R6 on the diagonal from tr down to bm. Every
// resistor has a zero-volt source in series that measures its current in the direction of the
// drawn arrows, so vr2, vr5 and vr7 measure I1, I2 and I3. A zero resistance is a plain wire (the
// simulator would take it for a small resistance).
QString stepDownNetlist(const QStringList& v)
{
    QString text = QStringLiteral("step-down circuit\nV1 tl 0 DC %1\n").arg(v[0]);
    const char* const ends[7][2] = {{"tl", "tm"}, {"tm", "bm"}, {"bm", "0"}, {"tm", "tr"},
                                    {"tr", "bm"}, {"tr", "br"}, {"br", "bm"}};
    for (int k = 0; k < 7; ++k) {
        const QString r = QString::number(k + 2);
        text += QStringLiteral("VR%1 %2 a%1 0\n").arg(r, QLatin1String(ends[k][0]));
        const bool wire = strictNumber(v[k + 1]) == 0;
        text += (wire ? QStringLiteral("VZ%1 a%1 %2 0\n") : QStringLiteral("R%1 a%1 %2 %3\n"))
                    .arg(r, QLatin1String(ends[k][1]), v[k + 1]);
    }
    return text + QStringLiteral(".control\nop\nset numdgt=12\n"
                                 "print i(vr2) i(vr3) i(vr4) i(vr5) i(vr6) i(vr7) i(vr8)\n.endc\n.end\n");
}

// Every current the simulator prints, by the name of its measuring source; empty when it
// could not run.
std::optional<QMap<QString, double>> simulatedCurrents(const QString& simulator, const QString& netlistText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("circuit.cir"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::nullopt;
    file.write(netlistText.toLatin1());
    file.close();
    // The simulator runs in a clean setting of its own: no start-up file from the user's home or
    // from the folder the tests were started in changes how it prints, a missing HOME does not
    // crash it, and it prints its numbers with decimal points whatever the user's language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.path());
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(simulator, {QStringLiteral("-b"), path});
    if (!process.waitForFinished(60000))
        return std::nullopt;
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    static const QRegularExpression currentLine(QStringLiteral(R"(i\((\w+)\)\s*=\s*([-+0-9.eE]+))"));
    QMap<QString, double> currents;
    for (auto it = currentLine.globalMatch(output); it.hasNext();) {
        const auto match = it.next();
        currents.insert(match.captured(1), match.captured(2).toDouble());
    }
    return currents;
}

// I1, I2, I3 as the simulator finds them; empty when it could not run.
std::optional<std::array<double, 3>> simulate(const QString& simulator, const QStringList& values,
                                              bool twoSources)
{
    const auto currents = simulatedCurrents(simulator, netlist(values, twoSources));
    if (!currents || !currents->contains(QStringLiteral("va1")) || !currents->contains(QStringLiteral("va2"))
        || !currents->contains(QStringLiteral("va3")))
        return std::nullopt;
    return std::array<double, 3>{currents->value(QStringLiteral("va1")), currents->value(QStringLiteral("va2")),
                                 currents->value(QStringLiteral("va3"))};
}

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

void typeValues(CircuitScreen* window, const QStringList& values)
{
    window->inputValues();
    for (int box = 1; box <= 8; ++box) {
        QLineEdit* valueBox = window->valueBox(box);
        valueBox->clear();
        QTest::keyClicks(valueBox, values[box - 1]);
    }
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
    }
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    void currentsAgreeWithTheSimulator_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("values");
        const QStringList later = {"30", "4", "6", "2", "5", "3", "4", "3"};
        QTest::newRow("screen 1 sample values") << 1 << QStringList{"2", "19", "10", "22", "25", "13", "14", "23"};
        for (int screen = 4; screen <= 7; ++screen)
            QTest::newRow(qPrintable(QStringLiteral("screen %1 sample values").arg(screen))) << screen << later;
        QTest::newRow("one ohm everywhere") << 1 << QStringList{"12", "1", "1", "1", "1", "1", "1", "1"};
        QTest::newRow("large resistances") << 1 << QStringList{"240", "4700", "3300", "10000", "2200", "6800",
                                                               "1000", "8200"};
        QTest::newRow("all eight 1.5: decimal coefficients keep their value")
            << 1 << QStringList{"1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "1.5"};
        QTest::newRow("decimal source and resistances")
            << 1 << QStringList{"9.5", "4.7", "2.2", "1", "3.3", "1.5", "0.5", "6.8"};
        QTest::newRow("screen 5, decimals") << 5 << QStringList{"12.6", "2.2", "4.7", "0.5", "1.2", "3.9", "2.7", "5.6"};
        QTest::newRow("resistances and source beyond 16 bits")
            << 1 << QStringList{"48000", "47000", "2200", "4700", "47000", "1000", "3300", "10000"};
        QTest::newRow("47,000 ohms beside a few ohms")
            << 1 << QStringList{"100", "4.7", "47000", "2.2", "10", "47000", "1", "3.3"};
        QTest::newRow("R5 of 1e14 ohms: terms that nearly cancel are not a determinant of 0")
            << 1 << QStringList{"2", "19", "10", "22", "1e14", "13", "14", "23"};
        QTest::newRow("resistances below one ohm: the determinant has more than two decimals")
            << 1 << QStringList{"1", "0.2", "0.2", "0.2", "0.2", "0.2", "0.2", "0.2"};
        QTest::newRow("a twentieth of an ohm: the determinant shows as 0.00 but is not 0")
            << 1 << QStringList{"1", "0.05", "0.05", "0.05", "0.05", "0.05", "0.05", "0.05"};
        QTest::newRow("screen 3, resistances below one ohm")
            << 3 << QStringList{"1.5", "0.3", "0.1", "0.2", "0.4", "0.6", "0.1", "0.2"};
        QTest::newRow("screen 3 sample values, two sources") << 3 << QStringList{"2", "19", "10", "22", "25", "13", "14", "23"};
        QTest::newRow("screen 3, second source opposing the first")
            << 3 << QStringList{"12", "1", "1", "1", "1", "-30", "1", "1"};
        QTest::newRow("screen 3, decimals and a large resistance")
            << 3 << QStringList{"2.5", "4.7", "2.2", "1", "47000", "1.5", "0.1", "0.2"};
        int set = 0;
        for (const QStringList& values : randomValueSets(20261212, 36))
            QTest::newRow(randomRowName(++set, values).constData()) << 1 << values;
    }
    void currentsAgreeWithTheSimulator()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, values);
        const auto expected = simulate(simulator, values, CircuitCatalogue::row(screen).boxRoles[5] == BoxRole::SourceVoltage);
        QVERIFY2(expected, "the simulator gave no currents");

        CircuitScreen* window = CircuitScreen::reference(screen);
        typeValues(window, values);
        for (const char* item : {"mnutabulate", "mnugenerate", "mnuseek", "mnusolve"})
            test::menuItem(window, QString::fromLatin1(item))->trigger();

        for (int k = 1; k <= 3; ++k) {
            const double current = (*expected)[k - 1];
            QCOMPARE(window->meshLabel(k)->text(), formatStandard(current) + QStringLiteral(" Amps"));
            QCOMPARE(modelect().meshCurrent[k - 1], strictNumber(formatStandard(current)));
        }
    }

    // F5 after F1 to F4 on screen 3: the second source carries I2 and keeps its own voltage.
    void secondSourceCarriesTheSimulatedCurrent_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::newRow("sample values") << QStringList{"2", "19", "10", "22", "25", "13", "14", "23"};
        int set = 0;
        for (const QStringList& values : randomValueSets(20261213, 36))
            QTest::newRow(randomRowName(++set, values).constData()) << values;
    }
    void secondSourceCarriesTheSimulatedCurrent()
    {
        QFETCH(QStringList, values);
        const auto expected = simulate(simulator, values, true);
        QVERIFY2(expected, "the simulator gave no currents");
        CircuitScreen* window = CircuitScreen::reference(3);
        for (int box = 1; box <= 8; ++box)
            window->valueBox(box)->setText(values[box - 1]);
        for (const char* item : {"mnutabulate", "mnugenerate", "mnuseek", "mnusolve"})
            test::menuItem(window, QString::fromLatin1(item))->trigger();
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(window->meshLabel(k)->text(), formatStandard((*expected)[k - 1]) + QStringLiteral(" Amps"));

        test::menuItem(window, QStringLiteral("mnuindvoltcurt"))->trigger();
        const QString i2 = formatStandard((*expected)[1]);
        const QString v2 = values[5];
        QCOMPARE(modelect().branchCurrent[4], strictNumber(i2));
        QCOMPARE(modelect().branchVoltage[4], strictNumber(v2));
        QCOMPARE(VoltCurDiagram::reference(QStringLiteral("FrmVoltCurDiag"))->branchCaption(5),
                 i2 + QStringLiteral(" Amps, ") + formatStandard(strictNumber(v2)) + QStringLiteral(" V"));
        QVERIFY(window->equationBox()->text().contains(QStringLiteral(" --> The Current At The %1 Volts Source = %2 Amps")
                                                           .arg(v2, numberText(strictNumber(i2)))));
    }

    // The step-down circuit of screen 2, F1 to F5 against the simulator's branch currents.
    void stepDownAgreesWithTheSimulator_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::newRow("sample values, R4 a plain wire") << QStringList{"20", "3", "2", "0", "4", "5", "2", "5"};
        QTest::newRow("decimals and large resistances")
            << QStringList{"2.5", "4.7", "2.2", "1", "47000", "1.5", "0.1", "0.2"};
        QTest::newRow("resistances below one ohm")
            << QStringList{"1", "0.2", "0.3", "0.1", "0.2", "0.4", "0.1", "0.3"};
        QTest::newRow("large values") << QStringList{"240", "4700", "3300", "10000", "2200", "6800", "1000", "8200"};
        QTest::newRow("R6 of 1e13 ohms: terms that nearly cancel are not a determinant of 0")
            << QStringList{"20", "3", "2", "0", "4", "1e13", "2", "5"};
        int set = 0;
        for (const QStringList& values : randomValueSets(20261214, 30))
            QTest::newRow(randomRowName(++set, values).constData()) << values;
    }
    void stepDownAgreesWithTheSimulator()
    {
        QFETCH(QStringList, values);
        const auto simulated = simulatedCurrents(simulator, stepDownNetlist(values));
        QVERIFY2(simulated && simulated->size() == 7, "the simulator gave no currents");
        std::array<double, 7> branch{};
        for (int k = 0; k < 7; ++k)
            branch[k] = simulated->value(QStringLiteral("vr%1").arg(k + 2));
        const std::array<double, 3> mesh = {branch[0], branch[3], branch[5]};

        CircuitScreen* window = CircuitScreen::reference(2);
        typeValues(window, values);
        for (const char* item : {"mnutabulate", "mnugenerate", "mnuseek", "mnusolve", "mnuindvoltcurt"})
            test::menuItem(window, QString::fromLatin1(item))->trigger();

        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(window->meshLabel(k)->text(), formatStandard(mesh[k - 1]) + QStringLiteral(" Amps"));
            QCOMPARE(modelect().meshCurrent[k - 1], strictNumber(formatStandard(mesh[k - 1])));
        }
        // F5 works from the mesh currents shown to two decimals: a difference of two of them may
        // be off by a hundredth.
        for (int k = 0; k < 7; ++k) {
            const double r = strictNumber(values[k + 1]);
            const double tolerance = 0.01 + 1e-9;
            QVERIFY2(std::fabs(std::fabs(modelect().branchCurrent[k]) - std::fabs(branch[k])) <= tolerance,
                     qPrintable(QStringLiteral("current of R%1").arg(k + 2)));
            QVERIFY2(std::fabs(std::fabs(modelect().branchVoltage[k]) - std::fabs(r * branch[k])) <= r * tolerance,
                     qPrintable(QStringLiteral("voltage of R%1").arg(k + 2)));
        }
    }

private:
    QString simulator;
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(MeshOracleTest)
#include "test_meshoracle.moc"
