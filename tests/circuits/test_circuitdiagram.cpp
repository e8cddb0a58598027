/*
 * Drives circuit screens through F1 to F5 and F12 and inspects the voltage and current diagram
 * window that VoltCurDiagram::loaded finds by name. F1 to F4 create that window hidden, with its
 * mesh labels filled and its branch captions empty. F5 fills the seven branch captions without
 * showing the window. F12 shows it, copies the screen's value boxes into it and sets the arrow
 * pictures for that screen. The diagram's Command1 button writes a record under the services
 * folder, and its Command2 button sends a print job; init builds fresh TestServices for each test
 * and cleanup releases them.
 */
#include "circuits/circuitscreen.h"
#include "circuits/voltcurdiagram.h"
#include "records/records.h"
#include "support/circuitsupport.h"
#include "support/circuitwindowsupport.h"
#include "support/testsupport.h"
#include "widgets/screenhelpers.h"
#include "worked/workedtextbox.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace meshora;

namespace {

// Every screen shares the diagram window under this name except screen 2, which
// stepDownScreenFillsItsOwnWindow shows opening a window of its own.
const QString kBuildUp = QStringLiteral("FrmVoltCurDiag");

// Returns true only when PIC1 to PIC6 all exist and each one's visibility relative to window
// equals visible, so a missing picture fails both the shown and the hidden check.
bool arrowsVisible(QWidget* window, bool visible)
{
    for (int i = 1; i <= 6; ++i) {
        auto* picture = test::control<QWidget>(window, QStringLiteral("PIC%1").arg(i));
        if (!picture || picture->isVisibleTo(window) != visible)
            return false;
    }
    return true;
}

// Returns an empty array when the file cannot be opened, so a missing record fails the line count
// check as 0 rather than stopping the test.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CircuitDiagramTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    void individualVoltagesFromEachScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("goldenFile");
        QTest::addColumn<QStringList>("captions");

        // These are the expected branch captions in the order branchCaptions returns them, each
        // giving current and voltage to two decimals.
        const QStringList circuitOne{"0.03 Amps, 0.56 V", "0.03 Amps, 0.34 V", "0.05 Amps, 1.10 V",
                                     "0.00 Amps, 0.10 V", "0.02 Amps, 0.21 V", "0.02 Amps, 0.23 V",
                                     "0.02 Amps, 0.46 V"};
        const QStringList circuitFour{"2.00 Amps, 8.02 V", "2.23 Amps, 13.38 V", "4.30 Amps, 8.60 V",
                                      "-0.23 Amps, 1.13 V", "2.07 Amps, 6.22 V", "2.07 Amps, 8.29 V",
                                      "2.30 Amps, 6.89 V"};
        QTest::newRow("screen 1 sample values") << 1 << "f5_circuit1_solved.txt" << circuitOne;
        QTest::newRow("screen 3, its second source a source")
            << 3 << "f5_two_sources_solved.txt"
            << QStringList{"0.01 Amps, 0.23 V", "-0.21 Amps, 2.15 V", "0.20 Amps, 4.37 V", "0.20 Amps, 5.07 V",
                           "0.41 Amps, 13.00 V", "0.41 Amps, 5.79 V", "0.21 Amps, 4.84 V"};
        // Screens 4 to 7 share one golden file and one caption list, so on their sample values
        // they must solve identically.
        for (int screen = 4; screen <= 7; ++screen) {
            QTest::newRow(qPrintable(QStringLiteral("screen %1 sample values").arg(screen)))
                << screen << "f5_circuit4_solved.txt" << circuitFour;
        }
    }
    void individualVoltagesFromEachScreen()
    {
        QFETCH(int, screen);
        QFETCH(QString, goldenFile);
        QFETCH(QStringList, captions);

        CircuitScreen* window = CircuitScreen::open(screen);
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4})
            test::pressShortcut(window, QKeySequence(key));
        // Emptying the equation box here means the comparison after F5 sees only F5's text,
        // whereas the later test matches with endsWith and does not clear the box.
        test::equationBox(window)->setText(QString());
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(kBuildUp);
        QVERIFY(diagram);
        // The diagram already exists after F1 to F4, but all seven captions stay empty until F5.
        QCOMPARE(test::branchCaptions(diagram), QStringList(7, QString()));
        test::pressShortcut(window, QKeySequence(Qt::Key_F5));

        MESHORA_COMPARE_TEXT(test::equationBox(window)->text(), test::golden(QStringLiteral("circuits/") + goldenFile));
        // F5 fills the existing window rather than loading a new one under the same name.
        QCOMPARE(VoltCurDiagram::loaded(kBuildUp), diagram);
        QVERIFY(!diagram->isVisible()); // F5 never shows the window
        QCOMPARE(test::branchCaptions(diagram), captions);
        // Filling the hidden diagram must leave the screen as the active window.
        QVERIFY(window->isActiveWindow());
    }

    void solvingCreatesTheDiagramHiddenWithItsMeshLabels_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("meshCaptions");
        QTest::addColumn<QString>("goldenFile");
        QTest::addColumn<bool>("arrows");
        QTest::addColumn<QString>("r2Caption");
        // Each mesh caption keeps the trailing space after Amps, because the comparison is exact.
        QTest::newRow("screen 1") << 1 << QStringList{"0.05 Amps ", "0.02 Amps ", "0.02 Amps "}
                                  << "f5_circuit1_solved.txt" << false << "0.03 Amps, 0.56 V";
        QTest::newRow("screen 4") << 4 << QStringList{"4.30 Amps ", "2.07 Amps ", "2.30 Amps "}
                                  << "f5_circuit4_solved.txt" << true << "2.00 Amps, 8.02 V";
    }
    void solvingCreatesTheDiagramHiddenWithItsMeshLabels()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, meshCaptions);
        QFETCH(QString, goldenFile);
        QFETCH(bool, arrows);
        QFETCH(QString, r2Caption);

        CircuitScreen* window = CircuitScreen::open(screen);
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4})
            test::pressShortcut(window, QKeySequence(key));
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(kBuildUp);
        QVERIFY(diagram);
        QVERIFY(!diagram->isVisible());
        QCOMPARE(test::meshLabelTexts(diagram), meshCaptions);
        // Arrows stay hidden after solving even on screen 4; the arrows column only takes effect
        // once F12 shows the window.
        QVERIFY(arrowsVisible(diagram, false));

        test::pressShortcut(window, QKeySequence(Qt::Key_F5));
        const QString f5 = test::golden(QStringLiteral("circuits/") + goldenFile);
        QVERIFY(test::equationBox(window)->text().endsWith(f5));
        QCOMPARE(test::branchCaption(diagram, 1), r2Caption);
        QVERIFY(!diagram->isVisible());

        // F12 shows the same window with its mesh labels unchanged, and only at this step do the
        // arrows follow the screen.
        test::pressShortcut(window, QKeySequence(Qt::Key_F12));
        QVERIFY(diagram->isVisible());
        QCOMPARE(VoltCurDiagram::loaded(kBuildUp), diagram);
        QCOMPARE(test::meshLabelTexts(diagram), meshCaptions);
        QVERIFY(arrowsVisible(diagram, arrows));
    }

    void fromScreenOneToASavedAndPrintedDiagram()
    {
        CircuitScreen* window = CircuitScreen::open(1);
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5})
            test::pressShortcut(window, QKeySequence(key));
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(kBuildUp);
        QVERIFY(!diagram->isVisible());

        test::pressShortcut(window, QKeySequence(Qt::Key_F12));
        QCOMPARE(VoltCurDiagram::loaded(kBuildUp), diagram);
        QVERIFY(diagram->isVisible());
        // Displaying the diagram copies screen 1's sample values into its value boxes.
        QCOMPARE(test::valueTextsOf(diagram), test::sampleValues(1));
        QCOMPARE(test::meshLabel(diagram, 1)->text(), QStringLiteral("0.05 Amps "));
        QCOMPARE(test::branchCaption(diagram, 7), QStringLiteral("0.02 Amps, 0.46 V"));
        QVERIFY(arrowsVisible(diagram, false));

        QTest::mouseClick(test::control<QPushButton>(diagram, QStringLiteral("Command1")), Qt::LeftButton);
        // Command1 writes Data/Values.dat with CRLF line ends and quoted, comma-separated fields;
        // the test fixes the total at 16 lines and checks three of them.
        const QByteArray record = readAll(services->folder.folder + QStringLiteral("/Data/Values.dat"));
        QCOMPARE(record.count("\r\n"), 16);
        QVERIFY(record.contains("\"I1-R1 = \",\"19 Ohms\",\"0.03 Amps, 0.56 V\"\r\n"));
        QVERIFY(record.contains("\"I3-R1 = \",\"23 Ohms\",\"0.02 Amps, 0.46 V\"\r\n"));
        QVERIFY(record.contains("\" I1 = 0.05 Amps \"\r\n"));
        // Command2 makes exactly one print job, whose first item is an image.
        QTest::mouseClick(test::control<QPushButton>(diagram, QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(services->printer.jobs.size(), 1);
        QVERIFY(services->printer.jobs.first().first().isImage());
        // Neither saving nor printing may show a message.
        QVERIFY(services->messages.shown.isEmpty());
    }

    void arrowPicturesFollowTheRow_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("arrows");
        QTest::newRow("screen 1 has no arrows") << 1 << false;
        QTest::newRow("screen 3 shows them") << 3 << true;
        for (int screen = 4; screen <= 7; ++screen)
            QTest::newRow(qPrintable(QStringLiteral("screen %1 shows them").arg(screen))) << screen << true;
    }
    void arrowPicturesFollowTheRow()
    {
        QFETCH(int, screen);
        QFETCH(bool, arrows);
        CircuitScreen* window = CircuitScreen::open(screen);
        test::pressShortcut(window, QKeySequence(Qt::Key_F12));
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(kBuildUp);
        QVERIFY(diagram && diagram->isVisible());
        QVERIFY(arrowsVisible(diagram, arrows));
        // F12 copies the screen's value box texts unchanged, whether or not the values were
        // solved.
        QCOMPARE(test::valueTextsOf(diagram), test::valueTextsOf(window));
    }

    void arrowsStayWhenScreenOneDisplaysAfterScreenFour()
    {
        // Screen 4 shows its arrows first; once screen 1 is displayed in the same shared window,
        // they must still be visible, even though screen 1 alone leaves them hidden.
        test::pressShortcut(CircuitScreen::open(4), QKeySequence(Qt::Key_F12));
        CircuitScreen* one = CircuitScreen::open(1);
        test::pressShortcut(one, QKeySequence(Qt::Key_F12));
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(kBuildUp);
        QVERIFY(arrowsVisible(diagram, true));
        QCOMPARE(test::valueText(diagram, 1), QStringLiteral("2"));
    }

    void displayCopiesTheBoxesAsTheyStand()
    {
        CircuitScreen* window = CircuitScreen::open(1);
        // Command2 empties every box, so after only box 1 is set to the non-numeric "12 V", F12
        // must copy that text as typed and leave boxes 2 to 8 empty.
        test::control<QPushButton>(window, QStringLiteral("Command2"))->click(); // Clear
        test::valueBox(window, 1)->setText(QStringLiteral("12 V"));
        test::pressShortcut(window, QKeySequence(Qt::Key_F12));
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(kBuildUp);
        QCOMPARE(test::valueText(diagram, 1), QStringLiteral("12 V"));
        for (int box = 2; box <= 8; ++box)
            QCOMPARE(test::valueText(diagram, box), QString());
    }

    void stepDownScreenFillsItsOwnWindow()
    {
        CircuitScreen* window = CircuitScreen::open(2);
        test::pressShortcut(window, QKeySequence(Qt::Key_F12));
        // Screen 2 fills FrmVoltCurDiag1 and must never load the shared window.
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag1"));
        QVERIFY(diagram && diagram->isVisible());
        QCOMPARE(test::valueText(diagram, 1), QStringLiteral("20"));
        QVERIFY(VoltCurDiagram::loaded(kBuildUp) == nullptr);
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(CircuitDiagramTest)
#include "test_circuitdiagram.moc"
