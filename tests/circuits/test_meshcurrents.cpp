#include "circuits/circuitscreen.h"
#include "circuits/voltcurdiagram.h"
#include "support/circuitwindowsupport.h"
#include "support/screentwin.h"
#include "support/testsupport.h"
#include "widgets/lifecycle.h"
#include "worked/workedtextbox.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace meshora;

namespace {

void setBox(QWidget* window, const QString& name, const QString& value)
{
    QLineEdit* box = test::control<QLineEdit>(window, name);
    QVERIFY2(box, qPrintable(name));
    box->setText(value);
}

// Fills TD, TX, TY or TZ with a diagonal matrix whose determinant is the product of the three.
void setDiagonal(QWidget* window, const QString& prefix, const QString& first, const QString& second = "1",
                 const QString& third = "1")
{
    for (int box = 1; box <= 9; ++box)
        setBox(window, prefix + QString::number(box), QStringLiteral("0"));
    setBox(window, prefix + QStringLiteral("1"), first);
    setBox(window, prefix + QStringLiteral("5"), second);
    setBox(window, prefix + QStringLiteral("9"), third);
}

using Keys = QList<int>;

// What F5 writes where no mesh currents stand for the values in the boxes.
const QString kNoCurrentsStop =
    QStringLiteral(" --> Stopped: The Mesh Currents Have Not Been Solved For These Values: Run F1 To F4 First. \r\n\r\n");

// What a solved screen and its diagram show of the solve: LI1 to LI3, TXANS to TZANS, and the
// diagram's mesh and branch labels.
QStringList resultsShown(CircuitScreen* window, VoltCurDiagram* diagram)
{
    QStringList shown = test::meshLabelTexts(window);
    for (const char* name : {"TXANS", "TYANS", "TZANS"})
        shown << test::controlText(window, QString::fromLatin1(name));
    return shown << test::meshLabelTexts(diagram) << test::branchCaptions(diagram);
}

QString heard(QWidget* window, const QString& name)
{
    return QAccessible::queryAccessibleInterface(test::findControl(window, name))->text(QAccessible::Name);
}

} // namespace

class MeshCurrentsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    void sampleValuesWorkedThroughWhole()
    {
        CircuitScreen* window = CircuitScreen::open(1);
        test::ScreenTwin twin(window);
        test::triggerItem(window, "mnutabulate");
        test::triggerItem(window, "mnugenerate");
        test::triggerItem(window, "mnuseek");
        MESHORA_COMPARE_TEXT(test::solutionBox(window)->text(),
                             test::golden(QStringLiteral("circuits/solution_f2_f3_sample.txt")));
        QCOMPARE(test::controlText(window, QStringLiteral("TDANS")), QStringLiteral("141,397.00"));
        QCOMPARE(test::meshLabelTexts(window), QStringList({QString(), QString(), QString()}));

        test::triggerItem(window, "mnusolve");
        MESHORA_COMPARE_TEXT(test::solutionBox(window)->text(),
                             test::golden(QStringLiteral("circuits/solution_f2_f3_f4_sample.txt")));
        QCOMPARE(test::controlText(window, QStringLiteral("TXANS")), QStringLiteral("7058"));
        QCOMPARE(test::controlText(window, QStringLiteral("TYANS")), QStringLiteral("2290"));
        QCOMPARE(test::controlText(window, QStringLiteral("TZANS")), QStringLiteral("2856"));
        QCOMPARE(test::meshLabelTexts(window), QStringList({"0.05 Amps", "0.02 Amps", "0.02 Amps"}));
        // The labels show two decimals; the session keeps the currents as the steps computed them,
        // and the window shows exactly what a session of these values and commands writes.
        twin.press({Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4});
        QCOMPARE(test::unlikeTwin(window, twin), QString());
        QCOMPARE(*twin.session.meshCurrents(), (std::array<mpq_class, 3>{mpq_class(7058, 141397),
                                                                       mpq_class(2290, 141397),
                                                                       mpq_class(2856, 141397)}));
        for (const char* name : {"TAX", "TAY", "TAZ"})
            QCOMPARE(test::controlText(window, QString::fromLatin1(name)), QString());
        QCOMPARE(window->focusWidget(), static_cast<QWidget*>(test::solutionBox(window)));

        VoltCurDiagram* diagram = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag"));
        QVERIFY(diagram);
        QVERIFY(!diagram->isVisible());
        QCOMPARE(test::meshLabel(diagram, 1)->text(), QStringLiteral("0.05 Amps "));
        QCOMPARE(test::meshLabel(diagram, 2)->text(), QStringLiteral("0.02 Amps "));
        QCOMPARE(test::meshLabel(diagram, 3)->text(), QStringLiteral("0.02 Amps "));
    }

    void solvingTwiceAppendsTwice()
    {
        CircuitScreen* window = CircuitScreen::reference(1);
        window->tabulateCircuit();
        window->generateAllValues();
        window->seekTheCommonValue();
        const QString before = test::solutionBox(window)->text();
        window->solveCircuitCompletely();
        const QString once = test::solutionBox(window)->text();
        window->solveCircuitCompletely();
        // Each Y and Z opening puts one more empty line at the very top.
        const QString chain = once.mid(4 + before.size());
        MESHORA_COMPARE_TEXT(test::solutionBox(window)->text(), QStringLiteral("\r\n\r\n") + once + chain);
        QCOMPARE(test::meshLabelTexts(window), QStringList({"0.05 Amps", "0.02 Amps", "0.02 Amps"}));
    }

    void laterScreensShareTheCircuit()
    {
        CircuitScreen* window = CircuitScreen::reference(4);
        window->tabulateCircuit();
        window->generateAllValues();
        window->seekTheCommonValue();
        QCOMPARE(test::controlText(window, QStringLiteral("TDANS")), QStringLiteral("1,332.00"));
        window->solveCircuitCompletely();
        QCOMPARE(test::meshLabelTexts(window), QStringList({"4.30 Amps", "2.07 Amps", "2.30 Amps"}));
        test::ScreenTwin twin(4, test::sampleValues(4));
        twin.press({Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4});
        QCOMPARE(test::unlikeTwin(window, twin), QString());
        QCOMPARE(*twin.session.meshCurrents(), (std::array<mpq_class, 3>{mpq_class(955, 222), mpq_class(230, 111),
                                                                       mpq_class(85, 37)}));
    }

    void stepDownScreenFillsItsOwnDiagramWithPrefixes()
    {
        CircuitScreen* window = CircuitScreen::reference(2);
        for (const char* item : {"mnutabulate", "mnugenerate", "mnuseek", "mnusolve"})
            test::triggerItem(window, item);
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag1"));
        QVERIFY(diagram);
        QCOMPARE(test::meshLabel(diagram, 1)->text(), QStringLiteral(" I1 = 4.39 Amps "));
        QCOMPARE(test::meshLabel(diagram, 2)->text(), QStringLiteral(" I2 = 0.99 Amps "));
        QCOMPARE(test::meshLabel(diagram, 3)->text(), QStringLiteral(" I3 = 0.41 Amps "));
        QVERIFY(!VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag")));
    }

    // The labels show two decimals; the session keeps the value. Currents of factor boxes typed
    // into belong to no values the diagram could show beside them: its labels stay empty.
    void handOffShowsTwoDecimalsAndKeepsTheValue_data()
    {
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("determinant");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("diagram");
        QTest::addColumn<double>("stored");
        QTest::newRow("negative current") << "-1.5" << "1.00" << "-1.50 Amps" << "-1.50 Amps " << -1.5;
        QTest::newRow("tiny current shows zero, its value is kept")
            << "0.004" << "1.00" << "0.00 Amps" << "0.00 Amps " << 0.004;
        QTest::newRow("thousands separators") << "1234.567" << "1.00" << "1,234.57 Amps" << "1,234.57 Amps "
                                              << 1234.567;
        QTest::newRow("divides by the two-decimal determinant") << "4" << "2.00" << "2.00 Amps" << "2.00 Amps "
                                                                << 2.0;
        QTest::newRow("divisor read back with its separators") << "2469.14" << "1,234.57" << "2.00 Amps"
                                                               << "2.00 Amps " << 2.0;
    }
    void handOffShowsTwoDecimalsAndKeepsTheValue()
    {
        QFETCH(QString, factor);
        QFETCH(QString, determinant);
        CircuitScreen* window = CircuitScreen::reference(1);
        test::ScreenTwin twin(window);
        // Tabulated first: F4 reads the factor boxes only for values F1 has tabulated.
        window->tabulateCircuit();
        twin.press(Qt::Key_F1);
        for (const char* prefix : {"TX", "TY", "TZ"})
            setDiagonal(window, QString::fromLatin1(prefix), factor);
        setBox(window, QStringLiteral("TDANS"), determinant);
        twin.press(Qt::Key_F4, test::boxesShown(window));
        window->solveCircuitCompletely();
        QCOMPARE(test::unlikeTwin(window, twin), QString());
        QFETCH(QString, label);
        QFETCH(QString, diagram);
        QFETCH(double, stored);
        VoltCurDiagram* diagramWindow = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag"));
        QVERIFY(diagramWindow);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(test::meshLabel(window, k)->text(), label);
            QCOMPARE(*twin.session.meshCurrent(k), test::typed(stored));
            QCOMPARE(twin.session.diagramMeshCaption(k), diagram);
            QCOMPARE(test::meshLabel(diagramWindow, k)->text(), QString());
        }
    }

    // Without a determinant to divide by, F4 stops before it works anything out: one line says
    // why, and no factor, current or label is filled.
    void noDivisorStopsF4BeforeAnyStep_data()
    {
        QTest::addColumn<QString>("determinant"); // TDANS as F4 finds it; null: as F2 left it
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("stopLine");
        QTest::newRow("a determinant of 0")
            << "0.00" << "circuits/solution_f4_zero_determinant.txt"
            << "--> Stopped: The Determinant Is 0, So The Equations Have No Single Solution. ";
        QTest::newRow("F4 after F1 and F2 but before F3")
            << QString() << QString()
            << "--> Stopped: The Determinant Has Not Been Worked Out Yet: Run Seek The Common Value (F3) First. ";
    }
    void noDivisorStopsF4BeforeAnyStep()
    {
        QFETCH(QString, determinant);
        QFETCH(QString, golden);
        QFETCH(QString, stopLine);
        CircuitScreen* window = CircuitScreen::reference(1);
        window->tabulateCircuit();
        window->generateAllValues();
        test::solutionBox(window)->setText(QStringLiteral("before\r\n"));
        if (!determinant.isNull())
            setBox(window, QStringLiteral("TDANS"), determinant);
        window->solveCircuitCompletely();
        const QString expected = QStringLiteral("before\r\n") + stopLine + QStringLiteral("\r\n\r\n");
        MESHORA_COMPARE_TEXT(test::solutionBox(window)->text(), expected);
        if (!golden.isEmpty())
            MESHORA_COMPARE_TEXT(expected, test::golden(golden));
        for (const char* name : {"TXANS", "TYANS", "TZANS"})
            QCOMPARE(test::controlText(window, QString::fromLatin1(name)), QString());
        QCOMPARE(test::meshLabelTexts(window), QStringList({QString(), QString(), QString()}));
        QVERIFY(!VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag")));
        // No step reached its current: none is left for F5.
        MESHORA_COMPARE_TEXT(test::appendedBy(window, {Qt::Key_F5}), kNoCurrentsStop);
    }

    void nothingIsSolvedBeforeGenerate()
    {
        CircuitScreen* window = CircuitScreen::open(1);
        test::triggerItem(window, "mnutabulate");
        const QString equations = test::equationBox(window)->text();
        test::triggerItem(window, "mnuseek");
        test::triggerItem(window, "mnusolve");
        // F3 and F4 each say in one line which command fills the hidden factor boxes.
        QCOMPARE(test::solutionBox(window)->text(),
                 QStringLiteral("--> Stopped: The Matrices Have Not Been Generated Yet: Run Generate All Values (F2) First. \r\n\r\n"
                                "--> Stopped: The Matrices Have Not Been Generated Yet: Run Generate All Values (F2) First. \r\n\r\n"));
        QCOMPARE(test::equationBox(window)->text(), equations);
        for (const char* name : {"TDANS", "TXANS", "TYANS", "TZANS"})
            QCOMPARE(test::controlText(window, QString::fromLatin1(name)), QString());
        QCOMPARE(test::meshLabelTexts(window), QStringList({QString(), QString(), QString()}));
        QVERIFY(!VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag")));
    }

    // After a solved circuit, new values whose F4 stops: nothing of the old currents is left for
    // the labels, the diagram or F5.
    void stoppedSolveLeavesNoCurrentOfOtherValues_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("workDeterminant");
        QTest::addColumn<QString>("stopLine");
        QTest::newRow("every resistance 0: the determinant is 0")
            << QStringList{"2", "0", "0", "0", "0", "0", "0", "0"} << true
            << "--> Stopped: The Determinant Is 0, So The Equations Have No Single Solution. ";
        QTest::newRow("new equations, F4 without F3: no determinant to divide by")
            << QStringList{"2", "40000", "10", "22", "25", "13", "14", "23"} << false
            << "--> Stopped: The Determinant Has Not Been Worked Out Yet: Run Seek The Common Value (F3) First. ";
    }
    void stoppedSolveLeavesNoCurrentOfOtherValues()
    {
        QFETCH(QStringList, values);
        QFETCH(bool, workDeterminant);
        QFETCH(QString, stopLine);
        CircuitScreen* window = CircuitScreen::open(1);
        test::triggerItem(window, "mnuinput");
        for (const char* item : {"mnutabulate", "mnugenerate", "mnuseek", "mnusolve", "mnuindvoltcurt"})
            test::triggerItem(window, item);
        QCOMPARE(test::meshLabelTexts(window), QStringList({"0.05 Amps", "0.02 Amps", "0.02 Amps"}));
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag"));
        QVERIFY(diagram);
        QVERIFY(!test::meshLabel(diagram, 1)->text().isEmpty());

        for (int box = 1; box <= 8; ++box) {
            test::valueBox(window, box)->selectAll();
            QTest::keyClicks(test::valueBox(window, box), values[box - 1]);
        }
        test::triggerItem(window, "mnutabulate");
        test::triggerItem(window, "mnugenerate");
        QCOMPARE(test::controlText(window, QStringLiteral("TDANS")), QString());
        if (workDeterminant)
            test::triggerItem(window, "mnuseek");
        test::triggerItem(window, "mnusolve");

        QVERIFY2(test::solutionBox(window)->text().endsWith(stopLine + QStringLiteral("\r\n\r\n")),
                 qPrintable(test::solutionBox(window)->text().right(200)));
        QCOMPARE(test::meshLabelTexts(window), QStringList(3, QString()));
        QCOMPARE(test::meshLabelTexts(diagram), QStringList(3, QString()));
        // F4 stopped once, before it worked out any factor.
        QCOMPARE(int(test::solutionBox(window)->text().count(stopLine)), 1);
        for (const char* name : {"TXANS", "TYANS", "TZANS"})
            QCOMPARE(test::controlText(window, QString::fromLatin1(name)), QString());

        // F5 now says there are no currents of these values, and the diagram keeps no branch
        // caption of the previous circuit.
        MESHORA_COMPARE_TEXT(test::appendedBy(window, [&] { test::triggerItem(window, "mnuindvoltcurt"); }),
                             kNoCurrentsStop);
        QCOMPARE(test::branchCaptions(diagram), QStringList(7, QString()));
    }

    // After F1 to F5 and F12, a value typed anew: the command that finds the boxes no longer
    // hold the values solved (F1 tabulating them, F5 to F9 stopping) empties every result of the
    // values before, on the screen and on the diagram, whose labels are then heard to be not
    // worked out; F1 on the same values, in other words, keeps them all.
    void aCommandThatFindsTheValuesChangedEmptiesTheirResults_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("typed"); // "TXT3=16" after the solve
        QTest::addColumn<Keys>("keys");     // then pressed
        QTest::addColumn<bool>("kept");
        const int f1 = Qt::Key_F1, f2 = Qt::Key_F2, f3 = Qt::Key_F3, f5 = Qt::Key_F5, f6 = Qt::Key_F6,
                  f8 = Qt::Key_F8;
        QTest::newRow("R3 changed, F1 runs through on it, then F2") << 1 << "TXT3=16" << Keys{f1, f2} << false;
        QTest::newRow("R3 changed, F1 runs through on it, then F3") << 1 << "TXT3=16" << Keys{f1, f3} << false;
        QTest::newRow("R3 changed, F1 alone") << 1 << "TXT3=16" << Keys{f1} << false;
        QTest::newRow("R3 beyond the range of a double: F1 stops") << 1 << "TXT3=1e400" << Keys{f1} << false;
        QTest::newRow("R3 changed: F5 stops") << 1 << "TXT3=16" << Keys{f5} << false;
        QTest::newRow("E changed: F6 stops") << 1 << "TXT1=24" << Keys{f6} << false;
        QTest::newRow("R7 changed: F8 stops") << 1 << "TXT7=1" << Keys{f8} << false;
        QTest::newRow("the step-down circuit's R2 changed, F1, then F2") << 2 << "TXT2=6" << Keys{f1, f2} << false;
        QTest::newRow("the second source changed: F5 stops") << 3 << "TXT6=-13" << Keys{f5} << false;
        QTest::newRow("R3 in other words for the same value, F1, then F2 and F3")
            << 1 << "TXT3=10.0" << Keys{f1, f2, f3} << true;
        QTest::newRow("the step-down circuit's F1 on the same values") << 2 << "TXT2=3" << Keys{f1} << true;
    }
    void aCommandThatFindsTheValuesChangedEmptiesTheirResults()
    {
        QFETCH(int, screen);
        QFETCH(QString, typed);
        QFETCH(Keys, keys);
        QFETCH(bool, kept);
        CircuitScreen* window = CircuitScreen::open(screen);
        test::triggerItem(window, "mnuinput");
        for (int key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F12})
            test::pressShortcut(window, QKeySequence(key));
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(test::rowOf(window).diagramWindow);
        QVERIFY(diagram && diagram->isVisible());
        const QStringList solved = resultsShown(window, diagram);
        QVERIFY(!solved.contains(QString()));

        const int box = typed.section(u'=', 0, 0).mid(3).toInt();
        test::typeInto(test::valueBox(window, box), typed.section(u'=', 1));
        test::NotificationSpy spy;
        for (int key : keys)
            test::pressShortcut(window, QKeySequence(key));
        if (kept) {
            QCOMPARE(resultsShown(window, diagram), solved);
            QVERIFY(!spy.notifications.join(u' ').contains(QStringLiteral("emptied")));
            return;
        }
        QCOMPARE(resultsShown(window, diagram), QStringList(solved.size(), QString()));
        // The diagram shows the values in the boxes, with nothing worked out for them.
        QCOMPARE(test::valueText(diagram, box), typed.section(u'=', 1));
        QCOMPARE(heard(diagram, QStringLiteral("LI1")), QStringLiteral("current of mesh 1: not worked out for these values"));
        QCOMPARE(heard(diagram, screen == 2 ? QStringLiteral("LR1") : QStringLiteral("I1")),
                 QStringLiteral("current and voltage of R2: not worked out for these values"));
        QCOMPARE(heard(window, QStringLiteral("LI2")), QStringLiteral("current of mesh 2: not worked out for these values"));
        // F1 that ran through says so beside the equations; a command that stopped is heard by its stop line.
        const QString first = spy.notifications.value(0);
        if (keys.first() == Qt::Key_F1 && !typed.contains(QStringLiteral("e400")))
            QVERIFY2(first.endsWith(QStringLiteral("The mesh currents and every result of the values before are "
                                                   "emptied.")),
                     qPrintable(first));
        else
            QVERIFY2(first.contains(QStringLiteral(": Stopped: ")), qPrintable(first));
        // No current of the values before is left for F5, even with those values typed back.
        MESHORA_COMPARE_TEXT(test::appendedBy(window, {Qt::Key_F5}), kNoCurrentsStop);
        test::typeInto(test::valueBox(window, box), test::sampleValues(screen)[box - 1]);
        MESHORA_COMPARE_TEXT(test::appendedBy(window, {Qt::Key_F5}), kNoCurrentsStop);
    }

    // F5 to F9 stopping on values changed since the solve empty the factor panel (the
    // determinant, its matrix and the X, Y and Z factors of the values before) as F3 stopping on
    // the same change does, on all seven screens.
    void aStopOnChangedValuesEmptiesTheFactorPanel_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("key");
        for (int screen = 1; screen <= CircuitCatalogue::kRowCount; ++screen) {
            for (int key : {Qt::Key_F3, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9})
                QTest::addRow("screen %d, F%d", screen, key - Qt::Key_F1 + 1) << screen << key;
        }
    }
    void aStopOnChangedValuesEmptiesTheFactorPanel()
    {
        QFETCH(int, screen);
        QFETCH(int, key);
        CircuitScreen* window = CircuitScreen::open(screen);
        test::triggerItem(window, "mnuinput");
        for (int solving : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5})
            test::pressShortcut(window, QKeySequence(solving));
        // TAX, TAY and TAZ stay empty on a circuit screen; every other box of the panel is filled.
        QStringList panel{QStringLiteral("TDANS"), QStringLiteral("TXANS"), QStringLiteral("TYANS"),
                          QStringLiteral("TZANS")};
        for (const char* matrix : {"TD", "TX", "TY", "TZ"}) {
            for (int box = 1; box <= 9; ++box)
                panel.append(QLatin1String(matrix) + QString::number(box));
        }
        const auto shown = [&] {
            QStringList texts;
            for (const QString& name : panel)
                texts.append(test::controlText(window, name));
            return texts;
        };
        QVERIFY(!shown().contains(QString()));
        test::typeInto(test::valueBox(window, 3), QStringLiteral("77"));
        test::pressShortcut(window, QKeySequence(key));
        const WorkedTextBox* box = key == Qt::Key_F3 ? test::solutionBox(window) : test::equationBox(window);
        const QString last = box->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).last();
        QVERIFY2(last.trimmed().startsWith(QStringLiteral("--> Stopped: ")), qPrintable(last));
        QCOMPARE(shown(), QStringList(panel.size(), QString()));
    }

    void onlyTheFinishedChainMovesTheFocus()
    {
        CircuitScreen* window = CircuitScreen::open(1);
        test::triggerItem(window, "mnuinput");
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        test::valueBox(window, 3)->setFocus();
        for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3}) {
            test::pressShortcut(window, QKeySequence(key));
            QCOMPARE(window->focusWidget(), static_cast<QWidget*>(test::valueBox(window, 3)));
        }
        QCOMPARE(test::controlText(window, QStringLiteral("TDANS")), QStringLiteral("141,397.00"));
        test::pressShortcut(window, QKeySequence(Qt::Key_F4));
        QCOMPARE(window->focusWidget(), static_cast<QWidget*>(test::solutionBox(window)));
        QCOMPARE(test::meshLabelTexts(window), QStringList({"0.05 Amps", "0.02 Amps", "0.02 Amps"}));
    }

    void failedZStepKeepsTheFocus()
    {
        CircuitScreen* window = CircuitScreen::reference(1);
        window->tabulateCircuit();
        setDiagonal(window, QStringLiteral("TX"), QStringLiteral("2"));
        setDiagonal(window, QStringLiteral("TY"), QStringLiteral("2"));
        setDiagonal(window, QStringLiteral("TZ"), QStringLiteral("1E300"), QStringLiteral("1E300"),
                    QStringLiteral("1E300"));
        setBox(window, QStringLiteral("TDANS"), QStringLiteral("1.00"));
        test::valueBox(window, 1)->setFocus();
        window->solveCircuitCompletely();
        QCOMPARE(test::meshLabelTexts(window), QStringList({"2.00 Amps", "2.00 Amps", QString()}));
        QCOMPARE(window->focusWidget(), static_cast<QWidget*>(test::valueBox(window, 1)));
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(MeshCurrentsTest)
#include "test_meshcurrents.moc"
