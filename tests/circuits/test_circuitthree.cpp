// Circuit screen 3: the two-source circuit, its second source treated as a source from the
// tabulation to the checks.
#include "circuits/circuitscreen.h"
#include "circuits/circuitthree.h"
#include "circuits/voltcurdiagram.h"
#include "records/records.h"
#include "support/testsupport.h"
#include "widgets/controls.h"
#include "worked/workedtext.h"
#include "worked/workedtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

const QStringList kSample = {"2", "19", "10", "22", "25", "13", "14", "23"};

ValueTexts values(const QStringList& texts)
{
    ValueTexts v;
    for (int i = 0; i < 8; ++i)
        v[i] = texts.value(i);
    return v;
}

QStringList gridTexts(CircuitScreen* window)
{
    QStringList texts;
    for (int cell = 1; cell <= 12; ++cell)
        texts << window->gridBox(cell)->text();
    return texts;
}

QString boxText(QWidget* window, const QString& name)
{
    if (auto* box = test::control<QLineEdit>(window, name))
        return box->text();
    return QStringLiteral("<no box %1>").arg(name);
}

void typeValues(CircuitScreen* window, const QStringList& texts)
{
    for (int box = 1; box <= 8; ++box)
        window->valueBox(box)->setText(texts[box - 1]);
}

void pressKeys(CircuitScreen* window, std::initializer_list<Qt::Key> keys)
{
    for (Qt::Key key : keys)
        test::pressShortcut(window, QKeySequence(key));
}

// What the keys append to the equation box.
QString appendedBy(CircuitScreen* window, std::initializer_list<Qt::Key> keys)
{
    const QString before = window->equationBox()->text();
    pressKeys(window, keys);
    const QString after = window->equationBox()->text();
    if (!after.startsWith(before))
        return QStringLiteral("<the command changed earlier text>");
    return after.mid(before.size());
}

} // namespace

class CircuitThreeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // V2 aids mesh 2; every coefficient is the exact sum of the values.
    void tabulationWritesTheTwoSourceEquations_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QStringList>("grid");
        QTest::newRow("sample values")
            << kSample << "circuits/tabulate_two_sources_sample.txt"
            << QStringList{"51", "-10", "-19", "2", "-10", "49", "-25", "13", "-19", "-25", "67", "0"};
        QTest::newRow("decimals, a large resistance and a negative second source")
            << QStringList{"2.5", "4.7", "2.2", "0", "47000", "-1.5", "0.1", "0.2"}
            << "circuits/tabulate_two_sources_decimals.txt"
            << QStringList{"6.9", "-2.2", "-4.7", "2.5", "-2.2", "47002.3", "-47000", "-1.5", "-4.7", "-47000",
                           "47004.9", "0"};
    }
    void tabulationWritesTheTwoSourceEquations()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, golden);
        CircuitScreen* window = CircuitScreen::open(3);
        typeValues(window, boxes);
        window->equationBox()->setText(QStringLiteral("earlier text\r\n"));
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        MESHORA_COMPARE_TEXT(window->equationBox()->text(), QStringLiteral("earlier text\r\n") + test::golden(golden));
        QTEST(gridTexts(window), "grid");
    }

    // A second-mesh coefficient beyond the number range stops F1 after mesh 1: the stop line
    // says why, and the grid keeps no cell of other values.
    void tabulationStopsAtTheSecondMesh()
    {
        CircuitScreen* window = CircuitScreen::open(3);
        typeValues(window, {"2", "19", "1E308", "22", "25", "13", "1E308", "23"});
        for (int cell = 1; cell <= 12; ++cell)
            window->gridBox(cell)->setText(QStringLiteral("7"));
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        const QStringList lines = window->equationBox()->text().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(lines.size(), 13); // nine lines, the two lines of mesh 2, the stop line, then ""
        QCOMPARE(lines[11],
                 QStringLiteral(" --> Stopped: The Coefficient Of I2 In Eqn(2) Is Too Large To Work With. "));
        QCOMPARE(gridTexts(window), (QStringList{"1E+308", "-1E+308", "-19", "2", "", "", "", "", "", "", "", ""}));
    }

    // 101669 I1 = 20201, 101669 I2 = 42018, 101669 I3 = 21407.
    void sampleValuesSolveToThePhysicalCurrents()
    {
        CircuitScreen* window = CircuitScreen::open(3);
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4});
        QCOMPARE(boxText(window, QStringLiteral("TDANS")), QStringLiteral("101,669.00"));
        QCOMPARE(boxText(window, QStringLiteral("TXANS")), QStringLiteral("20201"));
        QCOMPARE(boxText(window, QStringLiteral("TYANS")), QStringLiteral("42018"));
        QCOMPARE(boxText(window, QStringLiteral("TZANS")), QStringLiteral("21407"));
        const QStringList labels = {"0.20 Amps", "0.41 Amps", "0.21 Amps"};
        for (int mesh = 1; mesh <= 3; ++mesh) {
            QCOMPARE(window->meshLabel(mesh)->text(), labels[mesh - 1]);
            QCOMPARE(VoltCurDiagram::reference(QStringLiteral("FrmVoltCurDiag"))->meshCaption(mesh),
                     labels[mesh - 1] + QStringLiteral(" "));
        }
        QCOMPARE(modelect().meshCurrent, (std::array<double, 3>{0.2, 0.41, 0.21}));
    }

    // The second source's branch names a source: its current is I2 and its voltage its own value.
    void individualValuesTreatTheSecondSourceAsASource()
    {
        CircuitScreen* window = CircuitScreen::open(3);
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4});
        const QString text = appendedBy(window, {Qt::Key_F5});
        MESHORA_COMPARE_TEXT(text, test::golden(QStringLiteral("circuits/f5_two_sources_sample.txt")));
        const QStringList captions = {"0.01 Amps, 0.19 V",  "-0.21 Amps, 2.10 V", "0.20 Amps, 4.40 V",
                                      "0.20 Amps, 5.00 V",  "0.41 Amps, 13.00 V", "0.41 Amps, 5.74 V",
                                      "0.21 Amps, 4.83 V"};
        VoltCurDiagram* diagram = VoltCurDiagram::reference(QStringLiteral("FrmVoltCurDiag"));
        for (int k = 1; k <= 7; ++k)
            QCOMPARE(diagram->branchCaption(k), captions[k - 1]);
        QCOMPARE(modelect().branchCurrent[4], 0.41);
        QCOMPARE(modelect().branchVoltage[4], 13.0);
        QCOMPARE(modelect().branchVoltage[0], 19 * (0.2 - 0.21));
    }

    void theSourcesVoltageIsItsMagnitude_data()
    {
        QTest::addColumn<QString>("secondSource");
        QTest::addColumn<double>("current");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("stored");
        QTest::newRow("a negative source keeps its sign in the lines")
            << "-13" << -1.06
            << " --> The Current At The -13 Volts Source = -1.06 Amps|"
               " --> The Voltage At The -13 Volts Source Is Its Own = -13|"
               " --> The Voltage At The -13 Volts Source = -13 Volts"
            << "-1.06 Amps, 13.00 V" << 13.0;
        QTest::newRow("an empty box is a source of 0 volts")
            << "" << 0.41
            << " --> The Current At The 0 Volts Source = 0.41 Amps|"
               " --> The Voltage At The 0 Volts Source Is Its Own = 0|"
               " --> The Voltage At The 0 Volts Source = 0 Volts"
            << "0.41 Amps, 0.00 V" << 0.0;
        QTest::newRow("a decimal source is not rounded")
            << "2.5 V" << 0.0
            << " --> The Current At The 2.5 Volts Source = 0 Amps|"
               " --> The Voltage At The 2.5 Volts Source Is Its Own = 2.5|"
               " --> The Voltage At The 2.5 Volts Source = 2.5 Volts"
            << "0.00 Amps, 2.50 V" << 2.5;
    }
    void theSourcesVoltageIsItsMagnitude()
    {
        QFETCH(QString, secondSource);
        QFETCH(double, current);
        QFETCH(QString, lines);
        modelect().meshCurrent = {0, current, 0};
        WorkedText box;
        const QStringList captions = writeIndividualVoltagesAndCurrents(
            box, {"19", "10", "22", "25", secondSource, "14", "23"}, kCircuitThreeBranchCurrents);
        QCOMPARE(captions.size(), 7);
        QTEST(captions[4], "caption");
        const QStringList written = box.text().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(written.mid(13, 3).join(u'|'), lines);
        QTEST(modelect().branchVoltage[4], "stored");
        QCOMPARE(modelect().branchCurrent[4], current);
    }

    // "-" at the top of the right side and "+" at the bottom, where I2 leaves the source.
    void secondSourceIsDrawnAsASource()
    {
        CircuitScreen* window = CircuitScreen::open(3);
        window->inputValues();
        auto* unit = test::control<QLabel>(window, QStringLiteral("Label44"));
        auto* caption = test::control<QLabel>(window, QStringLiteral("Label45"));
        QVERIFY(unit && caption);
        QCOMPARE(unit->text(), QStringLiteral(" V"));
        QCOMPARE(caption->text(), QStringLiteral("Voltage Souce:"));
        QVERIFY(unit->isVisible() && caption->isVisible());
        QLineEdit* source = window->valueBox(6);
        QCOMPARE(source->accessibleName(), QStringLiteral("second source voltage"));
        QCOMPARE(unit->geometry().topLeft(), QPoint(twips(6960), twips(2520)));
        QCOMPARE(source->geometry(), twipsRect(6120, 2520, 855, 375));

        auto* plus = test::control<QLabel>(window, QStringLiteral("Label40"));
        auto* minus = test::control<QLabel>(window, QStringLiteral("Label41"));
        QVERIFY(plus && minus);
        QCOMPARE(plus->text(), QStringLiteral("+"));
        QCOMPARE(plus->accessibleName(), QStringLiteral("positive side of V2"));
        QCOMPARE(plus->geometry().topLeft(), QPoint(twips(6960), twips(3000)));
        QCOMPARE(minus->geometry().topLeft(), QPoint(twips(6960), twips(2160)));

        CircuitScreen* one = CircuitScreen::open(1);
        QVERIFY(!test::control<QLabel>(one, QStringLiteral("Label44")));
        QVERIFY(!test::control<QLabel>(one, QStringLiteral("Label45")));
        QCOMPARE(test::control<QLabel>(one, QStringLiteral("Label40"))->geometry().topLeft(),
                 QPoint(twips(6960), twips(2280)));
    }

    // F7 and F8 are circuit 1's; F9 sums mesh 1 with R3's current against I1 and passes.
    void firstMeshAlternativesOnTheSampleSolution_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<double>("residual");
        QTest::newRow("F7, alternative (I)") << int(Qt::Key_F7) << "circuits/alternative_fails.txt" << -8.0;
        QTest::newRow("F8, alternative (II)") << int(Qt::Key_F8) << "circuits/alternative_fails.txt" << -4.0;
        QTest::newRow("F9, alternative (III) of the two-source circuit")
            << int(Qt::Key_F9) << "circuits/alternative_three_two_sources.txt" << 0.0;
    }
    void firstMeshAlternativesOnTheSampleSolution()
    {
        QFETCH(int, key);
        QFETCH(QString, golden);
        CircuitScreen* window = CircuitScreen::open(3);
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        modcubic().meshCheckResidual[0] = 99;
        const QString text = appendedBy(window, {Qt::Key(key)});
        MESHORA_COMPARE_TEXT(text, test::golden(golden));
        QTEST(modcubic().meshCheckResidual[0], "residual");
    }

    // The chain's mesh-2 arrangements of the two-source circuit; V2 = 10 V, V(R2) = V(R8) = 0.
    void meshTwoAlternativesOfTheChain_data()
    {
        QTest::addColumn<QList<double>>("voltages"); // V(R3), V(R5), V(R7)
        QTest::addColumn<QStringList>("lines");      // every line about I2, after its common start
        QTest::addColumn<double>("residual");
        QTest::newRow("the main sum passes: I2 above I1 and I3")
            << QList<double>{3, 2, 5} << QStringList{"10 - 3 - 2 - 5  =  0 ", "10 - 10  =  0 ", "0  =  0 ", "0.00 Volts "}
            << 0.0;
        QTest::newRow("alternative A passes: R3 and R5 aid the source")
            << QList<double>{3, 2, 15}
            << QStringList{"10 + 3 + 2 - 15  =  0 ", "15 - 15  =  0 ", "0  =  0 ", "0.00 Volts "} << 0.0;
        QTest::newRow("alternative B passes: R3 aids the source")
            << QList<double>{3, 5, 8.5}
            << QStringList{"10 + 3 - 5 - 8.5  =  0 ", "13 - 13.5  =  0 ", "-0.5  =  0 ", "0.00 Volts "} << 0.0;
        QTest::newRow("no arrangement passes") << QList<double>{3, 20, 1} << QStringList{} << -8.0;
    }
    void meshTwoAlternativesOfTheChain()
    {
        QFETCH(QList<double>, voltages);
        modelect().branchVoltage = {0, voltages[0], 0, voltages[1], 10, voltages[2], 0};
        WorkedText box;
        QVERIFY(checkSolutionStage(box, u"2", circuitThreeCheckSums(), circuitThreeMeshTwoAlternatives()));
        const QString start = QStringLiteral(" --> Sum Of All The Voltages In The Second Circuit Of I2 = ");
        QStringList lines;
        for (const QString& line : box.text().split(QStringLiteral("\r\n\r\n"))) {
            if (line.startsWith(start))
                lines << line.mid(start.size());
        }
        QTEST(lines, "lines");
        QTEST(modcubic().meshCheckResidual[1], "residual");
    }

    // F6 after F1 to F5: mesh 1 fails, meshes 2 and 3 pass with the verdict, no chain.
    void checkingStageConfirmsTheSampleSolution()
    {
        CircuitScreen* window = CircuitScreen::open(3);
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        const QString text = appendedBy(window, {Qt::Key_F6});
        MESHORA_COMPARE_TEXT(text, test::golden(QStringLiteral("circuits/check_two_sources_sample.txt")));
        QCOMPARE(modcubic().meshCheckResidual, (std::array<double, 3>{-4, 0, 0}));
    }

    // Random two-source circuits solved on the screen: F6 with its chain confirms meshes 2 and 3,
    // and F6 or one of F7 to F9 confirms mesh 1. With a wrong I2 the check never confirms all three.
    void checkingStageConfirmsSolvedCircuits_data()
    {
        QTest::addColumn<bool>("wrongCurrent");
        QTest::addColumn<int>("sets");
        QTest::newRow("currents as solved") << false << 2000;
        QTest::newRow("I2 one ampere off") << true << 500;
    }
    void checkingStageConfirmsSolvedCircuits()
    {
        QFETCH(bool, wrongCurrent);
        QFETCH(int, sets);
        CircuitScreen* window = CircuitScreen::open(3);
        QRandomGenerator random(20261214);
        int twoAndThree = 0;
        int one = 0;
        int all = 0;
        for (int set = 0; set < sets; ++set) {
            QStringList texts{QString::number(random.bounded(10, 301))};
            for (int box = 2; box <= 8; ++box)
                texts << QString::number(box == 6 ? random.bounded(10, 301) : random.bounded(1, 41));
            typeValues(window, texts);
            pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4});
            if (wrongCurrent)
                modelect().meshCurrent[1] += 1;
            pressKeys(window, {Qt::Key_F5, Qt::Key_F6});
            const std::array<double, 3>& residual = modcubic().meshCheckResidual;
            const bool meshesConfirmed = residual[1] == 0 && residual[2] == 0;
            bool meshOneConfirmed = residual[0] == 0;
            for (Qt::Key key : {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9}) {
                if (!meshOneConfirmed) {
                    pressKeys(window, {key});
                    meshOneConfirmed = residual[0] == 0;
                }
            }
            twoAndThree += meshesConfirmed;
            one += meshOneConfirmed;
            all += meshesConfirmed && meshOneConfirmed;
            window->deleteWorkedTexts();
        }
        qInfo("%s: meshes 2 and 3 confirmed for %d of %d, mesh 1 for %d, all three for %d", QTest::currentDataTag(),
              twoAndThree, sets, one, all);
        if (wrongCurrent) {
            QCOMPARE(all, 0);
        } else {
            QVERIFY(twoAndThree >= sets * 98 / 100);
            QCOMPARE(one, sets);
        }
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(CircuitThreeTest)
#include "test_circuitthree.moc"
