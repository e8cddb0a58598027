// The diagram window shows one solve: the values in its boxes and only their results, whatever
// road of commands and screens led there; F4 hands it the values it solved, "Save Values"
// records one circuit or names what is missing, and a second source is named, marked and
// recorded as a source. The same quantity is worded alike in every window.

#include "circuits/circuitscreen.h"
#include "circuits/circuitsession.h"
#include "circuits/voltcurdiagram.h"
#include "solvers/frmmat3.h"
#include "solvers/twoequationscreen.h"
#include "support/circuitwindowsupport.h"
#include "support/screentwin.h"
#include "support/testsupport.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"
#include "worked/workedtextbox.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>

using namespace meshora;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Twins = std::map<int, test::ScreenTwin>;

// A road of commands, one step a line: a circuit screen's number, then keys ("F1" to "F12") and
// texts typed into its boxes ("TXT2=20"), in order. Returns the screen of the last step. Given
// twins, each screen's commands run in its twin too, on what the screen's boxes held.
CircuitScreen* run(const QStringList& road, Twins* twins = nullptr)
{
    CircuitScreen* window = nullptr;
    for (const QString& step : road) {
        const QStringList words = step.split(u' ', Qt::SkipEmptyParts);
        const int screen = words.first().toInt();
        window = CircuitScreen::open(screen);
        if (twins)
            twins->try_emplace(screen, window);
        for (const QString& word : words.mid(1)) {
            if (word.contains(u'=')) {
                test::typeInto(test::control<QLineEdit>(window, word.section(u'=', 0, 0)), word.section(u'=', 1));
            } else {
                const int key = Qt::Key_F1 + word.mid(1).toInt() - 1;
                if (twins)
                    twins->at(screen).press(Qt::Key(key), test::boxesShown(window));
                test::pressShortcut(window, QKeySequence(key));
            }
        }
    }
    return window;
}

QString spokenName(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// The "+" or "-" of the diagram heard with this name, or nullptr.
QLabel* markHeardAs(QWidget* diagram, const QString& name)
{
    for (QLabel* label : diagram->findChildren<QLabel*>()) {
        if (label->accessibleName() == name)
            return label;
    }
    return nullptr;
}

} // namespace

class DiagramValuesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // After any road of commands the diagram shows one solve: each label shows what a solve of
    // the values in its boxes gives, or is empty; "Save Values" records the values alone or with
    // every result, and otherwise saves nothing and names what is missing.
    void theDiagramShowsOneSolve_data()
    {
        QTest::addColumn<QStringList>("road");
        QTest::addColumn<bool>("meshes");   // the mesh currents shown
        QTest::addColumn<bool>("branches"); // every branch's current and voltage shown
        QTest::addColumn<QString>("r2Item"); // line 5's second item of the record, when one is saved

        const QString lesson = QStringLiteral("TXT1=12 TXT2=4.7 TXT3=10 TXT4=2.2 TXT5=3.3 TXT6=6.8 TXT7=1.5 TXT8=8.2");
        QTest::newRow("E 12 solved F1 to F5, then E 24 solved F1 to F4: no branch value of E 12")
            << QStringList{"1 " + lesson + " F1 F2 F3 F4 F5", "1 TXT1=24 F1 F2 F3 F4 F12"} << true << false << "";
        QTest::newRow("the step-down circuit likewise: R2 carries I1 of E 24 or nothing")
            << QStringList{"2 " + lesson + " F1 F2 F3 F4 F5", "2 TXT1=24 F1 F2 F3 F4 F12"} << true << false << "";
        QTest::newRow("every resistance 0 after a solve: F4 stops, no label of the solve before")
            << QStringList{"1 F1 F2 F3 F4 F5 F12",
                           "1 TXT2=0 TXT3=0 TXT4=0 TXT5=0 TXT6=0 TXT7=0 TXT8=0 F1 F2 F3 F4 F12"}
            << false << false << "0 Ohms";
        QTest::newRow("F12 on screen 1 after screen 3 solved: none of screen 3's results")
            << QStringList{"3 F1 F2 F3 F4 F5 F12", "1 F12"} << false << false << "19 Ohms";
        QTest::newRow("R3 typed after F4 and F5: F2 stops, the diagram keeps no current of the values before")
            << QStringList{"1 F1 F2 F3 F4 F5 F12", "1 TXT3=16 F2"} << false << false << "19 Ohms";
        QTest::newRow("R3 typed after F1: F2 to F4 stop, and F12 shows no current")
            << QStringList{"1 F1 TXT3=16 F2 F3 F4 F12"} << false << false << "19 Ohms";
        QTest::newRow("E typed 2x: every stage works on the 2 F1 read")
            << QStringList{"1 TXT1=2x F1 F2 F3 F4 F5 F6 F12"} << true << true << "19 Ohms";
        QTest::newRow("new values solved F1 to F5 after an earlier F12, no F12 again")
            << QStringList{"1 F12", "1 TXT2=20", "1 F1 F2 F3 F4 F5"} << true << true << "20 Ohms";
        QTest::newRow("the step-down circuit solved after an earlier F12")
            << QStringList{"2 F12", "2 TXT2=4", "2 F1 F2 F3 F4 F5"} << true << true << "4 Ohms";
        QTest::newRow("F12 before F4 and F5: the values alone")
            << QStringList{"1 F12"} << false << false << "19 Ohms";
        QTest::newRow("F1 to F4 and F12 without F5: the mesh currents alone")
            << QStringList{"1 F1 F2 F3 F4 F12"} << true << false << "";
        QTest::newRow("screens 4 and 5 share their circuit, not their results")
            << QStringList{"4 F1 F2 F3 F4 F5", "5 F12"} << false << false << "4 Ohms";
        QTest::newRow("solved again after new values were displayed")
            << QStringList{"1 F1 F2 F3 F4 F5 F12", "1 TXT2=20 F12", "1 F1 F2 F3 F4 F5"} << true << true << "20 Ohms";
        QTest::newRow("new values displayed by F12 without solving them")
            << QStringList{"1 F1 F2 F3 F4 F5 F12", "1 TXT2=20 F12"} << false << false << "20 Ohms";
        QTest::newRow("a factor box typed into before F4: its currents are of no values")
            << QStringList{"1 F12", "1 F1 F2 TY4=-11 F3 F4 F12"} << false << false << "19 Ohms";
        QTest::newRow("a resistance typed after F1 and typed back before F2")
            << QStringList{"1 F12", "1 F1 TXT2=20 TXT2=19 F2 F3 F4 F5 F12"} << true << true << "19 Ohms";
        QTest::newRow("a resistance typed in other words after F1: one reading, its own words shown")
            << QStringList{"1 F1 TXT2=19.0 F2 F3 F4 F5 F12"} << true << true << "19.0 Ohms";
        QTest::newRow("screen 1's currents, screen 3's individual values and display")
            << QStringList{"1 F1 F2 F3 F4", "3 F5 F12"} << false << false << "19 Ohms";
    }
    void theDiagramShowsOneSolve()
    {
        QFETCH(QStringList, road);
        QFETCH(bool, meshes);
        QFETCH(bool, branches);
        QFETCH(QString, r2Item);
        Twins twins;
        CircuitScreen* window = run(road, &twins);
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(test::rowOf(window).diagramWindow);
        QVERIFY(diagram && diagram->isVisible());
        // Each screen shows what a session given its commands on what its boxes held writes.
        for (const auto& [screen, twin] : twins)
            QCOMPARE(test::unlikeTwin(CircuitScreen::reference(screen), twin), QString());
        const test::ScreenTwin& twin = twins.at(test::rowOf(window).screen);

        // What a solve of the values the diagram shows gives, on the screen that displayed it.
        ValueTexts shownValues;
        for (int box = 1; box <= 8; ++box)
            shownValues[std::size_t(box - 1)] = test::valueText(diagram, box);
        const DiagramView solved = test::solvedView(test::rowOf(window), shownValues);
        for (int k = 1; k <= 3; ++k) {
            const QString shown = test::meshLabel(diagram, k)->text();
            QCOMPARE(!shown.isEmpty(), meshes);
            QVERIFY2(shown.isEmpty() || shown == solved.meshCaptions[std::size_t(k - 1)], qPrintable(shown));
        }
        for (int k = 1; k <= 7; ++k) {
            const QString shown = test::branchCaption(diagram, k);
            QCOMPARE(!shown.isEmpty(), branches);
            QVERIFY2(shown.isEmpty() || shown == solved.branchCaptions[std::size_t(k - 1)], qPrintable(shown));
        }
        // The screen's own mesh labels are the currents of its solve or empty too, never of other values.
        for (int k = 1; k <= 3; ++k) {
            const QString label = test::meshLabel(window, k)->text();
            if (!label.isEmpty() && twin.session.solvedFor())
                QVERIFY(test::meshLabel(diagram, k)->text().isEmpty() || test::meshLabel(diagram, k)->text().contains(label));
        }

        test::control<QPushButton>(diagram, QStringLiteral("Command1"))->click();
        const QByteArray record = readAll(services->folder.folder + QStringLiteral("/Data/Values.dat"));
        if (meshes && !branches) {
            // The mesh currents without F5's results: nothing saved, and the message says what is missing.
            QCOMPARE(record, QByteArray());
            QCOMPARE(services->messages.shown.size(), 1);
            const QString message = services->messages.shown.first();
            QVERIFY(message.contains(QStringLiteral("not saved")));
            QVERIFY2(message.contains(QStringLiteral("the current and voltage of R2, R3")), qPrintable(message));
            QVERIFY(message.contains(QStringLiteral("Individual Voltage And Current (F5)")));
            QVERIFY(!message.contains(QStringLiteral("mesh")));
            return;
        }
        QVERIFY(services->messages.shown.isEmpty());
        const QList<QByteArray> lines = record.split('\n');
        QCOMPARE(lines.size(), 17);
        QVERIFY2(lines[4].startsWith("\"I1-R1 = \",\"" + r2Item.toLatin1() + "\","), lines[4].constData());
        QCOMPARE(lines[4].endsWith(",\"\"\r"), !branches);
        QCOMPARE(lines[11] == "\" I1 = \"\r", !meshes);
    }

    // F5 that stops part way on values (a voltage beyond the range of a double) would stop on
    // them again: "Save Values" says so and asks for other values, not for F5; with other
    // values solved through, it saves.
    void aDerivationStoppedOnTheseValuesAsksForOtherValues_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("missing"); // the branches the diagram does not show
        QTest::newRow("circuit screen 1, R3's voltage beyond the range")
            << "1 TXT1=1E299 TXT2=0 TXT3=10 TXT4=9990 TXT5=0 TXT6=-9.989999999999 TXT7=0 TXT8=1"
            << "R3, R4, R5, R6, R7 and R8";
        QTest::newRow("the step-down circuit, its F5 stopped at R2")
            << "2 TXT1=1E298 TXT2=100 TXT3=1 TXT4=-91 TXT5=-0.89999999999 TXT6=0 TXT7=1 TXT8=1"
            << "R2, R3, R4, R5, R6, R7 and R8";
        QTest::newRow("the two-source circuit")
            << "3 TXT1=1E299 TXT2=0 TXT3=10 TXT4=9990 TXT5=0 TXT6=0 TXT7=-9.989999999999 TXT8=1"
            << "R3, R4, R5, V2, R7 and R8";
    }
    void aDerivationStoppedOnTheseValuesAsksForOtherValues()
    {
        QFETCH(QString, road);
        QFETCH(QString, missing);
        CircuitScreen* window = run({road + QStringLiteral(" F1 F2 F3 F4 F5 F12")});
        QVERIFY2(test::equationBox(window)->text().endsWith(QStringLiteral(" Is Too Large To Work With. \r\n\r\n")),
                 qPrintable(test::equationBox(window)->text().right(200)));
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(test::rowOf(window).diagramWindow);
        QVERIFY(diagram && !test::meshLabel(diagram, 3)->text().isEmpty());
        auto* save = test::control<QPushButton>(diagram, QStringLiteral("Command1"));
        const QString message = QStringLiteral("The values were not saved: the diagram does not show the current and "
                                               "voltage of %1. Individual Voltage And Current (F5) Stopped On These "
                                               "Values: Change The Values.")
                                    .arg(missing);
        save->click();
        QCOMPARE(services->messages.shown, QStringList{message});
        // F5 again on the same values stops again, and the advice stands.
        run({road.section(u' ', 0, 0) + QStringLiteral(" F5")});
        save->click();
        QCOMPARE(services->messages.shown, (QStringList{message, message}));
        QVERIFY(!QFile::exists(services->folder.folder + QStringLiteral("/Data/Values.dat")));

        // Other values, solved through: the record is saved.
        run({road.section(u' ', 0, 0) + QStringLiteral(" TXT1=2 F1 F2 F3 F4 F5 F12")});
        save->click();
        QCOMPARE(services->messages.shown.size(), 2);
        QCOMPARE(readAll(services->folder.folder + QStringLiteral("/Data/Values.dat")).count('\n'), 16);
    }

    // The record states the values its currents are of: a box as typed where that is the number
    // F1 read, else the number F1 read, every digit of it, in both layouts of the record.
    void theRecordStatesTheValuesRead_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("r2");
        QTest::addColumn<QString>("eRecorded");
        QTest::addColumn<QString>("r2Recorded");
        QTest::newRow("a letter after the number") << 1 << "2x" << "19" << "2" << "19";
        QTest::newRow("the step-down record likewise") << 2 << "2x" << "4x" << "2" << "4";
        QTest::newRow("other words for the same number kept as typed") << 1 << "2.0" << "1,019" << "2.0" << "1,019";
        QTest::newRow("every digit read, not 15") << 1 << "1.23456789012345678V" << "19 Ohm" << "1.23456789012345678"
                                                  << "19";
        QTest::newRow("a tiny value in the program's own form") << 2 << "1e-400 V" << "4" << "1E-400" << "4";
        QTest::newRow("hexadecimal") << 1 << "&H0C" << "19" << "12" << "19";
    }
    void theRecordStatesTheValuesRead()
    {
        QFETCH(int, screen);
        QFETCH(QString, e);
        QFETCH(QString, r2);
        QFETCH(QString, eRecorded);
        QFETCH(QString, r2Recorded);
        CircuitScreen* window = run({QString::number(screen)});
        test::typeInto(test::control<QLineEdit>(window, QStringLiteral("TXT1")), e);
        test::typeInto(test::control<QLineEdit>(window, QStringLiteral("TXT2")), r2);
        run({QString::number(screen) + QStringLiteral(" F1 F2 F3 F4 F5 F12")});
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(test::rowOf(window).diagramWindow);
        QVERIFY(diagram && !test::branchCaption(diagram, 7).isEmpty());
        QCOMPARE(test::valueText(diagram, 1), eRecorded);
        test::control<QPushButton>(diagram, QStringLiteral("Command1"))->click();
        QVERIFY2(services->messages.shown.isEmpty(), qPrintable(services->messages.shown.join(u'\n')));
        const QList<QByteArray> lines = readAll(services->folder.folder + QStringLiteral("/Data/Values.dat")).split('\n');
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines[3], "\" Voltage Source  = " + eRecorded.toLatin1() + " Volts\"\r");
        QVERIFY2(lines[4].startsWith("\"I1-R1 = \",\"" + r2Recorded.toLatin1() + " Ohms\","), lines[4].constData());
        // The typed texts stay in the screen's boxes.
        QCOMPARE(test::valueText(window, 1), e);
    }

    // The labels' results are the session's that worked them out, which stays with the diagram
    // when its screen is closed: the record is still of one circuit.
    void aClosedScreensLabelsStillRecordOneCircuit()
    {
        QPointer<CircuitScreen> window = run({"1 F1 F2 F3 F4 F5 F12"});
        QPointer<VoltCurDiagram> diagram = VoltCurDiagram::loaded(test::rowOf(window).diagramWindow);
        test::triggerItem(window, "mnuquit");
        test::flushDeletions();
        QVERIFY(window.isNull() && !diagram.isNull());
        test::control<QPushButton>(diagram, QStringLiteral("Command1"))->click();
        QVERIFY(services->messages.shown.isEmpty());
        const QList<QByteArray> lines = readAll(services->folder.folder + QStringLiteral("/Data/Values.dat")).split('\n');
        QCOMPARE(lines.size(), 17);
        QVERIFY2(lines[4].startsWith("\"I1-R1 = \",\"19 Ohms\",\"0.03 Amps"), lines[4].constData());
    }

    // F4 hands the diagram the values it solved as F1 read them: a box typed since in other words
    // for the same value is not what the record states.
    void solvingHandsTheDiagramItsValues()
    {
        CircuitScreen* window = run({"1 F12", "1 TXT2=20 TXT8=7.5 F1", "1 TXT3=10.0 F2 F3 F4"});
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag"));
        const QStringList solved{"2", "20", "10", "22", "25", "13", "14", "7.5"};
        QCOMPARE(test::valueTextsOf(diagram), solved);
        QCOMPARE(test::valueText(window, 3), QStringLiteral("10.0"));
        QVERIFY(!test::meshLabel(diagram, 1)->text().isEmpty());
    }

    // With circuit screen 3's values the diagram's sixth box is a second source: heard so, its
    // "+" at the bottom as the screen draws it, its label heard as V2's, and recorded in Volts.
    void secondSourceIsNamedASource_data()
    {
        QTest::addColumn<QStringList>("road");
        QTest::addColumn<bool>("source");
        QTest::newRow("screen 3 displays") << QStringList{"3 F12"} << true;
        QTest::newRow("screen 3 solves, then displays") << QStringList{"3 F1 F2 F3 F4 F5 F12"} << true;
        QTest::newRow("screen 1 displays") << QStringList{"1 F12"} << false;
        QTest::newRow("screen 1 displays after screen 3") << QStringList{"3 F12", "1 F12"} << false;
        QTest::newRow("screen 4 solves and displays after screen 3 did")
            << QStringList{"3 F1 F2 F3 F4 F5 F12", "4 F1 F2 F3 F4 F5 F12"} << false;
    }
    void secondSourceIsNamedASource()
    {
        QFETCH(QStringList, road);
        QFETCH(bool, source);
        run(road);
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag"));
        auto* box = test::control<QLineEdit>(diagram, QStringLiteral("TXT6"));
        QCOMPARE(box->accessibleName(), source ? QStringLiteral("second source voltage V2") : QStringLiteral("resistance R6"));
        QCOMPARE(box->accessibleDescription(), QStringLiteral("TXT6"));
        const QString element = source ? QStringLiteral("V2") : QStringLiteral("R6");
        QLabel* plus = markHeardAs(diagram, QStringLiteral("positive side of ") + element);
        QLabel* minus = markHeardAs(diagram, QStringLiteral("negative side of ") + element);
        QVERIFY(plus && minus);
        QCOMPARE(plus->text(), QStringLiteral("+"));
        QCOMPARE(minus->text(), QStringLiteral("-"));
        // As a resistor, "+" above where I2 enters; as the aiding source, "+" below where it leaves.
        QCOMPARE(plus->pos(), source ? QPoint(twips(9480), twips(4080)) : QPoint(twips(9480), twips(3000)));
        QCOMPARE(minus->pos(), source ? QPoint(twips(9480), twips(3000)) : QPoint(twips(9480), twips(4080)));
        QVERIFY(!markHeardAs(diagram, QStringLiteral("positive side of ") + (source ? "R6" : "V2")));
        auto* label = test::control<QLabel>(diagram, QStringLiteral("I5"));
        QVERIFY(spokenName(label).startsWith(QStringLiteral("current and voltage of ") + element));

        test::control<QPushButton>(diagram, QStringLiteral("Command1"))->click();
        QVERIFY(services->messages.shown.isEmpty());
        const QList<QByteArray> lines = readAll(services->folder.folder + QStringLiteral("/Data/Values.dat")).split('\n');
        QCOMPARE(lines.size(), 17);
        const QByteArray sixth = test::valueText(diagram, 6).toLatin1() + (source ? " Volts" : " Ohms");
        QVERIFY2(lines[8].startsWith("\"I2-R2 = \",\"" + sixth + "\","), lines[8].constData());
        // The rest of the layout keeps its units.
        QVERIFY(lines[3].startsWith("\" Voltage Source  = 2 Volts\"") || lines[3].startsWith("\" Voltage Source  = 30 Volts\""));
        for (int line : {4, 5, 6, 7, 9, 10})
            QVERIFY2(lines[line].contains(" Ohms\","), lines[line].constData());
    }

    // The second source's label shows its voltage with its sign, as F5's lines do, and "Save
    // Values" records that label beside the source's box text.
    void secondSourceShowsItsSign_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("voltageLine"); // F5's last line for the source
        QTest::addColumn<QByteArray>("recorded"); // its line of the record
        QTest::newRow("V2 -74, opposing I2")
            << "3 TXT1=100 TXT2=16.3 TXT3=26.8 TXT4=39.2 TXT5=20.8 TXT6=-74 TXT7=1.6 TXT8=12 F1 F2 F3 F4 F5 F12"
            << " --> The Voltage At The -74 Volts Source = -74 Volts"
            << QByteArray("\"I2-R2 = \",\"-74 Volts\",\"-1.18 Amps, -74.00 V\"");
        QTest::newRow("V2 13, the sample values") << "3 F1 F2 F3 F4 F5 F12"
                                                  << " --> The Voltage At The 13 Volts Source = 13 Volts"
                                                  << QByteArray("\"I2-R2 = \",\"13 Volts\",\"0.41 Amps, 13.00 V\"");
    }
    void secondSourceShowsItsSign()
    {
        QFETCH(QString, road);
        QFETCH(QString, voltageLine);
        QFETCH(QByteArray, recorded);
        CircuitScreen* window = run({road});
        QVERIFY(test::equationBox(window)->text().contains(voltageLine + QStringLiteral("\r\n")));
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag"));
        const QByteArray label = recorded.mid(recorded.lastIndexOf(",\"") + 2).chopped(1);
        QCOMPARE(test::branchCaption(diagram, 5).toLatin1(), label);
        test::control<QPushButton>(diagram, QStringLiteral("Command1"))->click();
        QVERIFY(services->messages.shown.isEmpty());
        const QList<QByteArray> lines = readAll(services->folder.folder + QStringLiteral("/Data/Values.dat")).split('\n');
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines[8], recorded + "\r");
    }

    // The same quantity is heard in the same words in every window that shows it: the circuit
    // screens, both diagrams, the matrix screen and the two-equation screen. A place is
    // "window/control", the window a circuit screen's number or a window's name.
    void sameQuantitySameWords_data()
    {
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QString>("spoken");
        const auto in = [](const QStringList& windows, const QString& control) {
            QStringList places;
            for (const QString& window : windows)
                places << window + u'/' + control;
            return places;
        };
        const QStringList screens{"1", "2", "3"};
        const QStringList circuitWindows = screens + QStringList{"FrmVoltCurDiag", "FrmVoltCurDiag1"};
        const QStringList matrices = screens + QStringList{"FrmMat3"};

        QTest::newRow("mesh 1's current, nothing solved")
            << in(circuitWindows, "LI1") << "current of mesh 1: not worked out for these values";
        QTest::newRow("mesh 3's current, nothing solved")
            << in(circuitWindows, "LI3") << "current of mesh 3: not worked out for these values";
        QTest::newRow("the source's + mark") << in(circuitWindows, "Label9") << "positive side of E";
        QTest::newRow("the source's caption") << in(circuitWindows, "Label1") << "voltage source";
        QTest::newRow("the source voltage") << in(circuitWindows, "TXT1") << "source voltage E";
        QTest::newRow("a resistance") << in(circuitWindows, "TXT2") << "resistance R2";

        QTest::newRow("a grid's right-hand side")
            << in(matrices, "T4") + QStringList{"FrmSim/T3"} << "right-hand side of equation 1";
        QTest::newRow("the matrix screens' X coefficient")
            << QStringList{"FrmMat3/T5", "FrmSim/T4"} << "X coefficient of equation 2";
        QTest::newRow("the circuit grid's I2 coefficient") << in(screens, "T10") << "I2 coefficient of equation 3";
        QTest::newRow("the heading of the right-hand sides")
            << in(screens, "Label5") + QStringList{"FrmMat3/Label4", "FrmSim/Label3"} << "right-hand sides";
        QTest::newRow("the heading of the X coefficients")
            << QStringList{"FrmMat3/Label1", "FrmSim/Label1"} << "X coefficients";
        QTest::newRow("the heading of the I1 coefficients") << in(screens, "Label8") << "I1 coefficients, I1 = X";

        QTest::newRow("a determinant factor") << in(matrices, "TD3") << "row 1, column 3 of the determinant";
        QTest::newRow("a Z factor") << in(matrices, "TZ8") << "row 3, column 2 of the Z factors";
        QTest::newRow("a column sign") << in(screens, "TDSign2") + QStringList{"FrmMat3/LabelSignD2"} << "minus";
        QTest::newRow("the determinant and its caption")
            << in(matrices, "TDANS") + in(matrices, "Label22") << "determinant";
        QTest::newRow("the X factor and its caption") << in(matrices, "TXANS") + in(matrices, "Label23") << "X factor";
        QTest::newRow("the X answer, its captions and the answers column")
            << in(matrices, "TAX") + in(matrices, "Label26")
                   + QStringList{"FrmMat3/TA1", "FrmMat3/Label6", "FrmSim/TA1", "FrmSim/Label4"}
            << "X answer";
        QTest::newRow("the Y answer under a caption that reads X(Ans)")
            << in(matrices, "TAY") + in(matrices, "Label27")
                   + QStringList{"FrmMat3/TA2", "FrmMat3/Label7", "FrmSim/TA2", "FrmSim/Label5"}
            << "Y answer";
        QTest::newRow("the Z answer") << in(matrices, "TAZ") + in(matrices, "Label28") + QStringList{"FrmMat3/TA3"}
                                      << "Z answer";
    }
    void sameQuantitySameWords()
    {
        QFETCH(QStringList, places);
        QFETCH(QString, spoken);
        for (const QString& place : places) {
            const QString windowName = place.section(u'/', 0, 0);
            const QString control = place.section(u'/', 1);
            QWidget* window = nullptr;
            if (windowName == QLatin1String("FrmMat3"))
                window = lifecycle::open<FrmMat3>();
            else if (windowName == QLatin1String("FrmSim"))
                window = lifecycle::open<TwoEquationScreen>();
            else if (windowName.startsWith(QLatin1String("FrmVoltCurDiag")))
                window = VoltCurDiagram::reference(windowName);
            else
                window = CircuitScreen::open(windowName.toInt());
            QWidget* named = test::findControl(window, control);
            // The marks of the build-up diagram have no names of their own: found by what they show.
            if (!named && control == QLatin1String("Label9") && qobject_cast<VoltCurDiagram*>(window))
                named = markHeardAs(window, spoken);
            QVERIFY2(named, qPrintable(place));
            QVERIFY2(spokenName(named) == spoken, qPrintable(place + QStringLiteral(": ") + spokenName(named)));
            QCOMPARE(named->accessibleDescription(), named->objectName());
        }
    }

private:
    std::unique_ptr<test::TestServices> services;
};

int main(int argc, char* argv[])
{
    // The record's date follows the regional settings: pin them to one region.
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    DiagramValuesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_diagramvalues.moc"
