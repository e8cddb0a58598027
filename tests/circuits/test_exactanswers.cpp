// The answers of the circuit screens and the matrix walkthrough against the equations
// themselves, in rational arithmetic: each answer substituted back leaves exactly nothing, and
// each shown value is the exact one correctly rounded. Run through the commands' own functions,
// without the windows.
#include "circuits/circuitsession.h"
#include "circuits/circuitthree.h"
#include "circuits/circuittwo.h"
#include "circuits/meshchecks.h"
#include "support/circuitsupport.h"
#include "support/plaindeterminantboxes.h"
#include "worked/determinantwalkthrough.h"
#include "worked/numbertext.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace meshora;

namespace {

using Row = std::array<mpq_class, 4>; // a I1 + b I2 + c I3 = v
using Equations = std::array<Row, 3>;

// Kirchhoff's voltage law around each mesh of the drawn circuit, all mesh currents clockwise,
// written here from the drawings rather than taken from the program: TXT1 is E, TXT2..TXT8 are
// R2..R8 (TXT6 is the second source V2 on screen 3).
Equations meshEquations(int screen, const std::array<mpq_class, 8>& v)
{
    const mpq_class &e = v[0], &r2 = v[1], &r3 = v[2], &r4 = v[3], &r5 = v[4], &r6 = v[5], &r7 = v[6], &r8 = v[7];
    if (screen == 2) {
        // The step-down ladder: R2, R3, R4 around mesh 1 (R3 shared with mesh 2), R5 and R6 around
        // mesh 2 (R6 shared with mesh 3), R7 and R8 in mesh 3.
        return {Row{r2 + r3 + r4, -r3, 0, e}, Row{-r3, r3 + r5 + r6, -r6, 0}, Row{0, -r6, r6 + r7 + r8, 0}};
    }
    if (screen == 3) {
        // Circuit 1 with R6 a source V2 aiding I2.
        return {Row{r2 + r3 + r4, -r3, -r2, e}, Row{-r3, r3 + r5 + r7, -r5, r6}, Row{-r2, -r5, r2 + r5 + r8, 0}};
    }
    return {Row{r2 + r3 + r4, -r3, -r2, e}, Row{-r3, r3 + r5 + r6 + r7, -r5, 0}, Row{-r2, -r5, r2 + r5 + r8, 0}};
}

mpq_class determinant(const Equations& m, int replaced)
{
    const auto at = [&](int r, int c) -> const mpq_class& { return c == replaced ? m[r][3] : m[r][c]; };
    return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) - at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0))
           + at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
}

std::array<mpq_class, 8> exactValues(const QStringList& texts)
{
    std::array<mpq_class, 8> v;
    for (int i = 0; i < 8; ++i)
        v[std::size_t(i)] = lenientExact(texts[i]);
    return v;
}

// What each equation leaves when the currents are substituted into it.
std::array<mpq_class, 3> residuals(const Equations& m, const std::array<mpq_class, 3>& i)
{
    std::array<mpq_class, 3> r;
    for (std::size_t k = 0; k < 3; ++k)
        r[k] = m[k][0] * i[0] + m[k][1] * i[1] + m[k][2] * i[2] - m[k][3];
    return r;
}

// A resistance from 1E-3 to 1E13 ohms as a user may type it: whole, with decimals, or with an
// exponent.
QString randomResistance(QRandomGenerator& random)
{
    const int exponent = random.bounded(-3, 13);
    const QString digits = QString::number(random.bounded(100, 1000));
    switch (random.bounded(3)) {
    case 0: return QStringLiteral("%1.%2E%3").arg(digits[0]).arg(digits.mid(1)).arg(exponent);
    case 1: return QStringLiteral("%1.%2").arg(random.bounded(0, 10000)).arg(random.bounded(1, 1000), 3, 10, QChar(u'0'));
    default: return QStringLiteral("%1E%2").arg(digits).arg(exponent - 2);
    }
}

QStringList randomCircuit(QRandomGenerator& random, int screen)
{
    QStringList values{QStringLiteral("%1.%2").arg(random.bounded(-500, 1000)).arg(random.bounded(10))};
    for (int box = 2; box <= 8; ++box)
        values << randomResistance(random);
    if (screen == 3)
        values[5] = QStringLiteral("%1.%2").arg(random.bounded(-300, 300)).arg(random.bounded(100));
    return values;
}

// F1 to F9 on a session of the screen; the currents must solve the drawn circuit exactly.
void solveAndConfirm(int screen, const QStringList& values, const QString& name)
{
    test::TypedSession session = test::sessionWith(screen, values);
    WorkedText equations, solution;
    QVERIFY2(test::solveAll(session, equations, solution), qPrintable(name + u' ' + solution.text().right(300)));
    const Equations m = meshEquations(screen, exactValues(values));
    const std::array<mpq_class, 3> currents = *session.meshCurrents();
    QVERIFY2(residuals(m, currents) == (std::array<mpq_class, 3>{0, 0, 0}), qPrintable(name));
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(session.meshCaption(k), formatStandard(currents[std::size_t(k - 1)]) + QStringLiteral(" Amps"));
    QVERIFY2(test::checkingStageConfirms(session, equations), qPrintable(name + u' ' + equations.text().right(600)));
    // Every mesh confirmed by a sum of exactly 0, and no line equates anything else with 0.
    QVERIFY(session.lastChecks());
    QCOMPARE(session.lastChecks()->residuals, (std::array<mpq_class, 3>{0, 0, 0}));
}

int direction(const mpq_class& v) { return sgn(v) < 0 ? -1 : 1; }

// A voltage magnitude of up to 100 V in thousandths, never 0.
mpq_class randomMagnitude(QRandomGenerator& random)
{
    mpq_class magnitude(random.bounded(1, 100000), 1000);
    magnitude.canonicalize();
    return magnitude;
}

// Stored voltages (V(R2) with its sign, V(R6) too on screen 3, the others magnitudes) and a
// source E for which every mesh of the screen holds exactly with the mesh currents running in
// the directions of i; nothing when the magnitudes drawn cannot make it so.
std::optional<std::pair<BranchVoltages, mpq_class>> voltagesFor(int screen, const std::array<mpq_class, 3>& i,
                                                               QRandomGenerator& random)
{
    enum { R2, R3, R4, R5, R6, R7, R8 };
    BranchVoltages v;
    for (mpq_class& x : v)
        x = randomMagnitude(random);
    const int d3 = direction(i[0] - i[1]), d4 = direction(i[0]);
    if (screen == 2) {
        const int d5 = direction(i[1]), d6 = direction(i[1] - i[2]), d7 = direction(i[2]);
        // Mesh 2: d3 V(R3) = d5 V(R5) + d6 V(R6); mesh 3: d6 V(R6) = d7 (V(R7) + V(R8)).
        v[R6] = d6 * (d3 * v[R3] - d5 * v[R5]);
        v[R8] = d7 * d6 * v[R6] - v[R7];
        v[R2] = d4 * abs(v[R2]); // R2 I1
        if (sgn(v[R6]) < 0 || sgn(v[R8]) < 0)
            return std::nullopt;
        return std::make_pair(v, mpq_class(v[R2] + d3 * v[R3] + d4 * v[R4]));
    }
    const int d5 = direction(i[1] - i[2]), d6 = direction(i[1]), d8 = direction(i[2]);
    if (screen == 3) {
        // Mesh 2: V2 = -d3 V(R3) + d5 V(R5) + d6 V(R7), V2 being the source's own voltage.
        v[R6] = -d3 * v[R3] + d5 * v[R5] + d6 * v[R7];
    } else {
        // Mesh 2: d3 V(R3) = d5 V(R5) + d6 (V(R6) + V(R7)).
        v[R7] = d6 * (d3 * v[R3] - d5 * v[R5]) - v[R6];
        if (sgn(v[R7]) < 0)
            return std::nullopt;
    }
    // Mesh 3: V(R2) = R2 (I1 - I3) = d8 V(R8) - d5 V(R5), with the sign of I1 - I3.
    v[R2] = d8 * v[R8] - d5 * v[R5];
    if (sgn(v[R2]) != 0 && direction(v[R2]) != direction(i[0] - i[2]))
        return std::nullopt;
    return std::make_pair(v, mpq_class(v[R2] + d3 * v[R3] + d4 * v[R4]));
}

const CheckArrangements& checksOf(int screen)
{
    return screen == 2 ? stepDownChecks() : screen == 3 ? circuitThreeChecks() : circuitOneChecks();
}

} // namespace

class ExactAnswersTest : public QObject {
    Q_OBJECT

private slots:

    // Circuits whose resistances differ by 1E11 or more: floating point lost the small ones.
    void extremeCircuits_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("captions"); // LI1..LI3
        QTest::newRow("screen 1, 1E8 ohms beside milliohms")
            << 1 << QStringList{"100000", "0.001", "100000000", "0.001", "0.001", "0.001", "0.001", "1"}
            << QStringList{"20,015,980.82 Amps", "20,015,980.82 Amps", "39,952.06 Amps"};
        QTest::newRow("screen 1, R5 of 1E14 ohms")
            << 1 << QStringList{"3", "20", "15", "5", "1e14", "10", "30", "40"}
            << QStringList{"0.10 Amps", "0.03 Amps", "0.03 Amps"};
        QTest::newRow("screen 3, 1E8 ohms beside milliohms")
            << 3 << QStringList{"100000", "1e8", "0.001", "0.001", "0.001", "50", "0.001", "0.001"}
            << QStringList{"37,512,500.00 Amps", "25,025,000.00 Amps", "37,512,500.00 Amps"};
        QTest::newRow("screen 2, 1E13 ohms beside milliohms")
            << 2 << QStringList{"100", "0.001", "1e13", "0.002", "0.001", "0.003", "1e13", "0.001"}
            << QStringList{"14,285.71 Amps", "14,285.71 Amps", "0.00 Amps"};
    }
    void extremeCircuits()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, values);
        QFETCH(QStringList, captions);
        test::TypedSession session = test::sessionWith(screen, values);
        WorkedText equations, solution;
        QVERIFY(test::solveAll(session, equations, solution));
        const Equations m = meshEquations(screen, exactValues(values));
        const mpq_class d = determinant(m, -1);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(*session.meshCurrent(k + 1), mpq_class(determinant(m, k) / d));
        QCOMPARE((QStringList{session.meshCaption(1), session.meshCaption(2), session.meshCaption(3)}), captions);
        QVERIFY(test::checkingStageConfirms(session, equations));
        QVERIFY(session.lastChecks());
        QCOMPARE(session.lastChecks()->residuals, (std::array<mpq_class, 3>{0, 0, 0}));
    }

    // The sample values of every screen: every sum the checks write as "= 0" is exactly 0, and
    // the verdict follows.
    void sampleChecksSumToExactlyZero_data()
    {
        QTest::addColumn<int>("screen");
        for (int screen = 1; screen <= 7; ++screen)
            QTest::addRow("circuit screen %d", screen) << screen;
    }
    void sampleChecksSumToExactlyZero()
    {
        QFETCH(int, screen);
        test::TypedSession session(CircuitCatalogue::row(screen));
        WorkedText equations, solution;
        QVERIFY(test::solveAll(session, equations, solution));
        QVERIFY(test::checkingStageConfirms(session, equations));
        QVERIFY(session.lastChecks());
        QCOMPARE(session.lastChecks()->residuals, (std::array<mpq_class, 3>{0, 0, 0}));
        // A passing block's sum lines: "{sum}  =  0 " and "{sum} Volts" show exactly 0.
        for (const QString& line : equations.text().split(QStringLiteral("\r\n\r\n"))) {
            if (!line.contains(QStringLiteral(" --> Sum Of All The Voltages In The ")))
                continue;
            const QString value = line.section(QStringLiteral(" = "), 1).trimmed();
            if (!value.contains(u' ') || value == QStringLiteral("0.00 Volts"))
                QVERIFY2(value == QStringLiteral("0") || value == QStringLiteral("0.00 Volts")
                             || value == QStringLiteral("0  =  0"),
                         qPrintable(line));
        }
        const int screenKind = screen >= 4 ? 1 : screen;
        const Equations m = meshEquations(screenKind, exactValues(test::sampleValues(screen)));
        QCOMPARE(residuals(m, *session.meshCurrents()), (std::array<mpq_class, 3>{0, 0, 0}));
    }

    // Random circuits from 1E-3 to 1E13 ohms, decimals included, on the three circuits: the
    // currents solve the drawn circuit exactly and the checking stage confirms them.
    void randomCircuitsAreExact_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("circuit screen 1") << 1;
        QTest::newRow("circuit screen 2, the step-down circuit") << 2;
        QTest::newRow("circuit screen 3, two sources") << 3;
    }
    void randomCircuitsAreExact()
    {
        QFETCH(int, screen);
        QRandomGenerator random(27000 + quint32(screen));
        for (int set = 0; set < 700; ++set) {
            const QStringList values = randomCircuit(random, screen);
            solveAndConfirm(screen, values, values.join(u' '));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Mesh currents in every order against each other and zero, with voltages of resistors
    // (magnitudes drawn at random) that make every mesh hold exactly wherever such voltages
    // exist: F6 and, where mesh 1 needs them, F7 to F9 confirm all three meshes every time.
    void everyDirectionOfEveryMeshIsConfirmed_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("orders"); // the orders of the currents and zero that voltages can make hold
        QTest::newRow("circuit 1 (screens 1 and 4 to 7)") << 1 << 4;
        QTest::newRow("the step-down circuit") << 2 << 2;
        QTest::newRow("the two-source circuit") << 3 << 12;
    }
    void everyDirectionOfEveryMeshIsConfirmed()
    {
        QFETCH(int, screen);
        QFETCH(int, orders);
        QRandomGenerator random(31 + quint32(screen));
        QSet<int> patterns;
        int confirmed = 0;
        for (int trial = 0; trial < 20000; ++trial) {
            std::array<mpq_class, 3> i;
            for (mpq_class& current : i)
                current = mpq_class(random.bounded(-1000, 1001)) / 100;
            const auto drawn = voltagesFor(screen, i, random);
            if (!drawn)
                continue;
            MeshCheckState state;
            state.voltages = drawn->first;
            const mpq_class& source = drawn->second;
            WorkedText tval;
            QVERIFY(checkSolutionStage(tval, source, state, checksOf(screen)));
            for (FirstMeshAlternative alternative :
                 {FirstMeshAlternative::First, FirstMeshAlternative::Second, FirstMeshAlternative::Third}) {
                if (!state.confirmedMesh(1))
                    QVERIFY(checkFirstMeshAlternative(tval, source, alternative, state, checksOf(screen)));
            }
            const QString name = QStringLiteral("I = %1, %2, %3 on screen %4")
                                     .arg(numberText(i[0]), numberText(i[1]), numberText(i[2]))
                                     .arg(screen);
            QVERIFY2(state.confirmedMesh(1) && state.confirmedMesh(2) && state.confirmedMesh(3),
                     qPrintable(name + u' ' + tval.text().right(500)));
            QVERIFY2(tval.text().contains(kVerdictLine), qPrintable(name));
            patterns.insert(direction(i[0]) + 3 * direction(i[1]) + 9 * direction(i[2]) + 27 * direction(i[0] - i[1])
                            + 81 * direction(i[1] - i[2]) + 243 * direction(i[0] - i[2]));
            ++confirmed;
        }
        // The draw reached every order that some voltages can make hold.
        QCOMPARE(int(patterns.size()), orders);
        QVERIFY2(confirmed > 100, qPrintable(QString::number(confirmed)));
    }

    // Resistances of 10,000 digits solve and check exactly, each command without a pause.
    void tenThousandDigitValues()
    {
        QString decimals;
        for (int i = 0; i < 10000; ++i)
            decimals.append(QChar(u'1' + (i * 7) % 9));
        const QStringList values{"12.5", "1." + decimals, "10", "22." + decimals, "25", "0." + decimals, "14", "23"};
        QElapsedTimer timer;
        timer.start();
        solveAndConfirm(1, values, QStringLiteral("10,000-digit resistances"));
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    }

    // Random three-equation systems from 1E-3 to 1E13 with decimals through the determinant and
    // Cramer walkthroughs: X, Y and Z substituted back leave exactly nothing.
    void randomSystemsAreExact()
    {
        QRandomGenerator random(2027);
        int solved = 0;
        for (int set = 0; set < 2000; ++set) {
            QStringList t;
            for (int i = 0; i < 12; ++i)
                t << (random.bounded(8) == 0 ? QStringLiteral("0") : randomResistance(random).prepend(random.bounded(2) ? QString() : QStringLiteral("-")));
            PlainDeterminantBoxes boxes;
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    boxes.matrices[0][3 * row + column] = numberText(strictExact(t[4 * row + column]));
                    for (int m = 1; m <= 3; ++m) {
                        boxes.matrices[m][3 * row + column] =
                            numberText(strictExact(column == m - 1 ? t[4 * row + 3] : t[4 * row + column]));
                    }
                }
            }
            workDeterminant(boxes, OpeningMode::Replace);
            std::array<mpq_class, 3> answers;
            int handed = 0;
            solveByCramer(boxes, OpeningMode::Replace, [&](int k, const Fraction& v) {
                answers[std::size_t(k - 1)] = v.reduced();
                ++handed;
            });
            Equations m;
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 4; ++column)
                    m[std::size_t(row)][std::size_t(column)] = strictExact(t[4 * row + column]);
            const QString name = t.join(u' ');
            if (sgn(determinant(m, -1)) == 0) {
                QVERIFY2(handed == 0, qPrintable(name));
                continue;
            }
            QVERIFY2(handed == 3, qPrintable(name + u' ' + boxes.text.text().right(300)));
            QVERIFY2(residuals(m, answers) == (std::array<mpq_class, 3>{0, 0, 0}), qPrintable(name));
            QVERIFY2(boxes.text.text().contains(QStringLiteral("-->  Z value of the matrix = ") + formatStandard(answers[2])),
                     qPrintable(name));
            ++solved;
        }
        QVERIFY(solved > 1500);
    }
};

QTEST_GUILESS_MAIN(ExactAnswersTest)
#include "test_exactanswers.moc"
