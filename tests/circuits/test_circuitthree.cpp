// Circuit screen 3: the two-source circuit, its second source treated as a source from the
// tabulation to the checks.
#include "circuits/circuitscreen.h"
#include "circuits/circuitthree.h"
#include "circuits/voltcurdiagram.h"
#include "support/circuitwindowsupport.h"
#include "support/screentwin.h"
#include "support/testsupport.h"
#include "widgets/controls.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"
#include "worked/workedtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

using test::appendedBy;
using test::pressKeys;

} // namespace

class CircuitThreeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // A second-mesh coefficient beyond the number range stops F1 after mesh 1: the stop line
    // says why, and the grid keeps no cell of other values.
    void tabulationStopsAtTheSecondMesh()
    {
        CircuitScreen* window = CircuitScreen::open(3);
        test::typeValues(window, {"2", "19", "1E308", "22", "25", "13", "1E308", "23"});
        for (int cell = 1; cell <= 12; ++cell)
            test::gridBox(window, cell)->setText(QStringLiteral("7"));
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        const QStringList lines = test::equationBox(window)->text().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(lines.size(), 13); // nine lines, the two lines of mesh 2, the stop line, then ""
        QCOMPARE(lines[11],
                 QStringLiteral(" --> Stopped: Working Out The Coefficient Of I2 In Eqn(2) Gives 1E+308 + 1E+308 = "
                                "2E+308, Which Is Too Large To Work With. "));
        QCOMPARE(test::gridTexts(window), (QStringList{"1E+308", "-1E+308", "-19", "2", "", "", "", "", "", "", "", ""}));
    }

    // 101669 I1 = 20201, 101669 I2 = 42018, 101669 I3 = 21407.
    void sampleValuesSolveToThePhysicalCurrents()
    {
        CircuitScreen* window = CircuitScreen::open(3);
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4});
        QCOMPARE(test::controlText(window, QStringLiteral("TDANS")), QStringLiteral("101,669.00"));
        QCOMPARE(test::controlText(window, QStringLiteral("TXANS")), QStringLiteral("20201"));
        QCOMPARE(test::controlText(window, QStringLiteral("TYANS")), QStringLiteral("42018"));
        QCOMPARE(test::controlText(window, QStringLiteral("TZANS")), QStringLiteral("21407"));
        const QStringList labels = {"0.20 Amps", "0.41 Amps", "0.21 Amps"};
        for (int mesh = 1; mesh <= 3; ++mesh) {
            QCOMPARE(test::meshLabel(window, mesh)->text(), labels[mesh - 1]);
            QCOMPARE(test::meshLabel(VoltCurDiagram::reference(QStringLiteral("FrmVoltCurDiag")), mesh)->text(),
                     labels[mesh - 1] + QStringLiteral(" "));
        }
        // A session of the same values and commands keeps the currents exactly, and the window
        // shows exactly what it wrote.
        test::ScreenTwin twin(3, test::sampleValues(3));
        twin.press({Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4});
        QCOMPARE(test::unlikeTwin(window, twin), QString());
        const std::array<mpq_class, 3> solved = {mpq_class(20201, 101669), mpq_class(42018, 101669),
                                                 mpq_class(21407, 101669)};
        QCOMPARE(*twin.session.meshCurrents(), solved);
    }

    // The second source's branch names a source: its current is I2 and its voltage its own value.
    void individualValuesTreatTheSecondSourceAsASource()
    {
        CircuitScreen* window = CircuitScreen::open(3);
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4});
        const QString text = appendedBy(window, {Qt::Key_F5});
        MESHORA_COMPARE_TEXT(text, test::golden(QStringLiteral("circuits/f5_two_sources_solved.txt")));
        const QStringList captions = {"0.01 Amps, 0.23 V",  "-0.21 Amps, 2.15 V", "0.20 Amps, 4.37 V",
                                      "0.20 Amps, 5.07 V",  "0.41 Amps, 13.00 V", "0.41 Amps, 5.79 V",
                                      "0.21 Amps, 4.84 V"};
        VoltCurDiagram* diagram = VoltCurDiagram::reference(QStringLiteral("FrmVoltCurDiag"));
        QCOMPARE(test::branchCaptions(diagram), captions);
        // Its current and voltage exactly, on a session of the same values and commands whose
        // texts and captions the window and the diagram show.
        test::ScreenTwin twin(3, test::sampleValues(3));
        twin.press({Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        QCOMPARE(test::unlikeTwin(window, twin), QString());
        QCOMPARE(test::unlikeTwinDiagram(diagram, twin), QString());
        const CircuitSession& session = twin.session;
        const auto mesh = *session.meshCurrents();
        QCOMPARE(session.derived()->currents[4], mesh[1]);
        QCOMPARE(session.derived()->voltages[4], 13.0);
        QCOMPARE(session.derived()->voltages[0], 19 * (mesh[0] - mesh[2]));
    }

    // The source keeps its own voltage with its sign, which the checks sum; its caption shows
    // the magnitude.
    void theSourceKeepsItsOwnVoltage_data()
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
            << "-1.06 Amps, -13.00 V" << -13.0;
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
    void theSourceKeepsItsOwnVoltage()
    {
        QFETCH(QString, secondSource);
        QFETCH(double, current);
        QFETCH(QString, lines);
        WorkedText box;
        QStringList resistors = test::sampleValues(3).mid(1);
        resistors[4] = secondSource;
        std::array<mpq_class, 7> read;
        for (std::size_t k = 0; k < read.size(); ++k)
            read[k] = lenientExact(resistors[qsizetype(k)]);
        const BranchValues derived =
            writeIndividualVoltagesAndCurrents(box, read, {0, test::typed(current), 0}, kCircuitThreeBranchCurrents);
        const QStringList& captions = derived.captions;
        QCOMPARE(captions.size(), 7);
        QTEST(captions[4], "caption");
        const QStringList written = box.text().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(written.mid(13, 3).join(u'|'), lines);
        QFETCH(double, stored);
        QCOMPARE(derived.voltages[4], test::typed(stored));
        QCOMPARE(derived.currents[4], test::typed(current));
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
        QLineEdit* source = test::valueBox(window, 6);
        QCOMPARE(source->accessibleName(), QStringLiteral("second source voltage V2"));
        // Where the catalogue row draws them: the box on the right side, "+" below "-".
        const DrawnCircuit& drawn = test::rowOf(window).drawnCircuit;
        const QRect unitPlace = drawn.secondSourceUnitPlace;
        QCOMPARE(unit->geometry().topLeft(), QPoint(twips(unitPlace.x()), twips(unitPlace.y())));
        const QRect box = drawn.valueBoxes[5];
        QCOMPARE(source->geometry(), twipsRect(box.x(), box.y(), box.width(), box.height()));

        auto* plus = test::control<QLabel>(window, QStringLiteral("Label40"));
        auto* minus = test::control<QLabel>(window, QStringLiteral("Label41"));
        QVERIFY(plus && minus);
        QCOMPARE(plus->text(), QStringLiteral("+"));
        QCOMPARE(plus->accessibleName(), QStringLiteral("positive side of V2"));
        QCOMPARE(plus->geometry().topLeft(), QPoint(twips(drawn.polarity[5].plus.x()), twips(drawn.polarity[5].plus.y())));
        QCOMPARE(minus->geometry().topLeft(),
                 QPoint(twips(drawn.polarity[5].minus.x()), twips(drawn.polarity[5].minus.y())));
        QVERIFY(plus->y() > source->geometry().bottom() && minus->geometry().bottom() < source->y());

        CircuitScreen* one = CircuitScreen::open(1);
        QVERIFY(!test::control<QLabel>(one, QStringLiteral("Label44")));
        QVERIFY(!test::control<QLabel>(one, QStringLiteral("Label45")));
        // On screen 1 the same marks are R6's, "+" above "-".
        QVERIFY(test::control<QLabel>(one, QStringLiteral("Label40"))->y()
                < test::control<QLabel>(one, QStringLiteral("Label41"))->y());
    }

    // F7 and F8 are circuit 1's; F9 sums mesh 1 with R3's current against I1 and passes.
    void firstMeshAlternativesOnTheSampleSolution_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<double>("residual");
        QTest::newRow("F7, alternative (I)") << int(Qt::Key_F7) << "circuits/alternative_fails_alone.txt" << -8.0;
        QTest::newRow("F8, alternative (II) of the two-source circuit: I1 below zero")
            << int(Qt::Key_F8) << "circuits/alternative_fails_alone.txt" << 4.0;
        QTest::newRow("F9, alternative (III) of the two-source circuit")
            << int(Qt::Key_F9) << "circuits/alternative_three_two_sources.txt" << 0.0;
    }
    void firstMeshAlternativesOnTheSampleSolution()
    {
        QFETCH(int, key);
        QFETCH(QString, golden);
        CircuitScreen* window = CircuitScreen::open(3);
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        const QString text = appendedBy(window, {Qt::Key(key)});
        MESHORA_COMPARE_TEXT(text, test::golden(golden));
        // Mesh 1 is shown summing to 0 only where its sum is 0.
        QFETCH(double, residual);
        QCOMPARE(text.contains(QStringLiteral(" --> Sum Of V(I1) = 0 \r\n")), residual == 0.0);
    }

    // The mesh-2 arrangements of the two-source circuit, one for each direction of I2 against I1,
    // I3 and zero, tried in turn; V(R2) = 0 and V(R8) = V(R5), so mesh 3 sums to zero.
    void meshTwoArrangements_data()
    {
        QTest::addColumn<double>("source");          // V2
        QTest::addColumn<QList<double>>("voltages"); // V(R3), V(R5), V(R7)
        QTest::addColumn<QStringList>("lines");      // every line about I2, after its common start
        QTest::addColumn<int>("tried");              // the arrangements F6's chain tried
        QTest::addColumn<double>("residual");
        QTest::newRow("F6's own sum: I2 above I1, I3 and zero")
            << 10.0 << QList<double>{3, 2, 5} << QStringList{"10 - 3 - 2 - 5  =  0 ", "10 - 10  =  0 ", "0  =  0 ", "0.00 Volts "}
            << 0 << 0.0;
        QTest::newRow("I2 below I1 and I3: R3 and R5 aid the source")
            << 10.0 << QList<double>{3, 2, 15}
            << QStringList{"10 + 3 + 2 - 15  =  0 ", "15 - 15  =  0 ", "0  =  0 ", "0.00 Volts "} << 1 << 0.0;
        QTest::newRow("I2 below I1: R3 aids the source")
            << 10.0 << QList<double>{3, 5, 8}
            << QStringList{"10 + 3 - 5 - 8  =  0 ", "13 - 13  =  0 ", "0  =  0 ", "0.00 Volts "} << 2 << 0.0;
        // A sum of half a volt is not 0: the chain goes on, and no other arrangement passes.
        QTest::newRow("a sum of -0.5 passes no arrangement")
            << 10.0 << QList<double>{3, 5, 8.5} << QStringList{} << 7 << 20.5;
        QTest::newRow("V2 opposing I2, which runs below every other current and zero")
            << -10.0 << QList<double>{3, 2, 5}
            << QStringList{"-10 + 3 + 2 + 5  =  0 ", "10 - 10  =  0 ", "0  =  0 ", "0.00 Volts "} << 3 << 0.0;
        QTest::newRow("V2 opposing I2, which runs below I1 and zero, above I3")
            << -10.0 << QList<double>{4, 1, 7}
            << QStringList{"-10 + 4 - 1 + 7  =  0 ", "1 - 1  =  0 ", "0  =  0 ", "0.00 Volts "} << 4 << 0.0;
        QTest::newRow("I2 below I3, above I1 and zero")
            << 10.0 << QList<double>{3, 5, 12}
            << QStringList{"10 - 3 + 5 - 12  =  0 ", "15 - 15  =  0 ", "0  =  0 ", "0.00 Volts "} << 5 << 0.0;
        QTest::newRow("a source E below zero: I2 above I1 and I3, below zero")
            << -10.0 << QList<double>{3, 2, 15}
            << QStringList{"-10 - 3 - 2 + 15  =  0 ", "5 - 5  =  0 ", "0  =  0 ", "0.00 Volts "} << 6 << 0.0;
        QTest::newRow("a source E below zero: I2 above I1, below I3 and zero")
            << -10.0 << QList<double>{1, 6, 5}
            << QStringList{"-10 - 1 + 6 + 5  =  0 ", "1 - 1  =  0 ", "0  =  0 ", "0.00 Volts "} << 7 << 0.0;
        QTest::newRow("no arrangement passes") << 10.0 << QList<double>{3, 20, 1} << QStringList{} << 7 << 28.0;
    }
    void meshTwoArrangements()
    {
        QFETCH(double, source);
        QFETCH(QList<double>, voltages);
        QFETCH(int, tried);
        MeshCheckState state;
        state.voltages = {0, voltages[0], 0, voltages[1], source, voltages[2], voltages[1]};
        WorkedText box;
        QVERIFY(checkSolutionStage(box, 2, state, circuitThreeChecks()));
        const QString start = QStringLiteral(" --> Sum Of All The Voltages In The Second Circuit Of I2 = ");
        QStringList lines;
        for (const QString& line : box.text().split(QStringLiteral("\r\n\r\n"))) {
            if (line.startsWith(start))
                lines << line.mid(start.size());
        }
        QTEST(lines, "lines");
        QFETCH(double, residual);
        QCOMPARE(state.residuals[1], test::typed(residual));
        QCOMPARE(test::checkHeaderCount(box.text()), 1 + tried);
    }

    // F6 after F1 to F5 confirms meshes 2 and 3 but not mesh 1, where I2 runs above I1: it names
    // mesh 1 instead of the verdict. F9 then confirms mesh 1 and writes the verdict.
    void checkingStageConfirmsTheSampleSolution()
    {
        CircuitScreen* window = CircuitScreen::open(3);
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        const QString text = appendedBy(window, {Qt::Key_F6});
        MESHORA_COMPARE_TEXT(text, test::golden(QStringLiteral("circuits/check_two_sources_sample.txt")));
        const QString third = appendedBy(window, {Qt::Key_F9});
        QVERIFY(third.endsWith(kVerdictLine.toString()
                               + QStringLiteral("\r\n\r\n ---------------------------> End Session "
                                                "---------------------------> \r\n\r\n")));
    }

    // A second source far above the first: F6's own mesh-1 sum, with R3's current against I1,
    // lies far beyond -32,768. F6 stores it whole, leaves mesh 1 unconfirmed, confirms meshes 2
    // and 3 and names mesh 1, with no message; F9 then confirms mesh 1 and writes the verdict.
    void aFirstSumOfAnySizeIsStoredAndTheCheckGoesOn()
    {
        CircuitScreen* window = CircuitScreen::open(3);
        window->inputValues();
        test::typeValues(window, {"1", "1", "1000", "1", "1", "40000", "1", "1"});
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        const QString text = appendedBy(window, {Qt::Key_F6});
        QVERIFY2(text.startsWith(test::checkHeader()
                                 + QStringLiteral(" --> Check For Other Alternative Options That Are Available For "
                                                  "Circuit One (1). \r\n\r\n")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Stopped")));
        QVERIFY2(text.endsWith(QStringLiteral(" --> Not Confirmed: Mesh 1 Does Not Sum To Zero In Any Arrangement "
                                              "Tried; F7, F8 And F9 Try Mesh 1 In Other Arrangements. \r\n\r\n")),
                 qPrintable(text));
        // Meshes 2 and 3 are shown summing to 0; mesh 1's sum, far below -32,768, is not.
        QVERIFY(!text.contains(QStringLiteral(" --> Sum Of V(I1) = 0 \r\n")));
        QVERIFY(text.contains(QStringLiteral(" --> Sum Of V(I2) = 0 \r\n")));
        QVERIFY(text.contains(QStringLiteral(" --> Sum Of V(I3) = 0 \r\n")));
        QVERIFY(services->messages.shown.isEmpty());
        const QString third = appendedBy(window, {Qt::Key_F9});
        QVERIFY(third.contains(QStringLiteral(" --> Alternative (III) For I1 ")));
        QVERIFY(third.endsWith(kVerdictLine.toString()
                               + QStringLiteral("\r\n\r\n ---------------------------> End Session "
                                                "---------------------------> \r\n\r\n")));
        QVERIFY(third.contains(QStringLiteral(" --> Sum Of V(I1) = 0 \r\n")));
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(CircuitThreeTest)
#include "test_circuitthree.moc"
