/*
 * Drives the circuit screens through their menus, shortcuts and buttons, and checks what each
 * window shows afterwards. It covers the menu table, the state of a freshly created window, Clear
 * and Delete, and the F1 to F6 stages, which must run in order: a stage run out of turn, or on
 * values it cannot use, ends its own text box with a stop line and clears results left from
 * earlier values. It also checks that a closed screen comes back fresh, that moving between
 * screens reuses open windows, and how printing, the calculators and the inert items behave. Each
 * test gets new fake services that record messages, print items, printer jobs and started
 * programs.
 */
#include "circuits/circuitscreen.h"
#include "circuits/voltcurdiagram.h"
#include "shell/topicsscreen.h"
#include "support/circuitsupport.h"
#include "support/circuitwindowsupport.h"
#include "support/testsupport.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"
#include "widgets/screenhelpers.h"
#include "worked/workedtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace meshora;


// Each private slot is a Qt Test function, and each slot ending in _data supplies the rows that
// its partner reads with QFETCH. Screens come from CircuitScreen::reference, which gives a window
// that is not shown yet, or from CircuitScreen::open.
class CircuitScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function, so the recorded messages, print items and
    // launches start empty each time. The counts at 545, 627 and 662 rely on this.
    void init() { services = std::make_unique<test::TestServices>(); }
    // Runs after every test function, so the next test's init replaces these services rather than
    // adding to them.
    void cleanup() { services.reset(); }

    // Each row gives only what follows ZYN Calculator in the Options menu, because everything
    // before it is the same on every screen. An empty list means the menu ends there.
    void menusMatchTheTable_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("lastItems");
        QTest::newRow("screen 1 has Next Circuit and Previous Circuit")
            << 1
            << QStringList{"&Options|-", "&Options|mnucicuit|Next Circuit|Ctrl+F4", "&Options|-",
                           "&Options|mnuprevious|Previous Circuit|Ctrl+F5"};
        QTest::newRow("screen 2 has Next Screen")
            << 2 << QStringList{"&Options|-", "&Options|mnunext|Next Screen|Ctrl+F4"};
        QTest::newRow("screen 3 ends with ZYN Calculator") << 3 << QStringList{};
        QTest::newRow("screen 5 has no next item") << 5 << QStringList{};
    }
    // Each entry reads parent|objectName|caption|shortcut. A top menu is written as
    // objectName|&Caption and a separator as parent|-. The captions are compared character for
    // character, spaces included.
    void menusMatchTheTable()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, lastItems);
        QStringList expected = {
            "mnuexecute|&Execute",
            "&Execute|mnusave|Save|Ctrl+S",
            "&Execute|-",
            "&Execute|mnuopen|Open|Ctrl+O",
            "&Execute|-",
            "&Execute|mnuprint|Print Solutions|Ctrl+P",
            "&Execute|-",
            "&Execute|mnuquit|Quit|Ctrl+Q",
            "mnutools|&Tools",
            "&Tools|mnuinput|Input Values|Ctrl+I",
            "&Tools|-",
            "&Tools|mnutabulate|Tabulate Circuit|F1",
            "&Tools|-",
            "&Tools|mnugenerate|Generate All Values|F2",
            "&Tools|-",
            "&Tools|mnuseek|Seek The Common Value|F3",
            "&Tools|-",
            "&Tools|mnusolve|Solve Circuit Completely|F4",
            "&Tools|-",
            "&Tools|mnuindvoltcurt|Individual Voltage And Current|F5",
            "&Tools|-",
            "&Tools|mnusolution|Check Solution Stage |F6",
            "&Tools|-",
            "&Tools|mnucheck2|Check Solution Stage  For I1|F7",
            "&Tools|-",
            "&Tools|mnucheck3|Check Solution Stage  For I1|F8",
            "&Tools|-",
            "&Tools|mnucheck4|Check Solution Stage  For I1|F9",
            "&Tools|-",
            "&Tools|mnudelete|Delete|Ctrl+D",
            "&Tools|-",
            "&Tools|mnuvoltcurdiag|Display Voltage And Current Diagram|F12",
            "mnuoptions|&Options",
            "&Options|mnufont|Font|Ctrl+F",
            "&Options|-",
            "&Options|mnutextcolour|Text Colour|Ctrl+T",
            "&Options|-",
            "&Options|mnuscreencolour|Screen \\ Back Colour|Ctrl+B",
            "&Options|-",
            "&Options|mnuprintflowchart|Print Flowchart Diagram|Ctrl+F1",
            "&Options|-",
            "&Options|mnucalculator|Calculator|Ctrl+F2",
            "&Options|-",
            "&Options|mnuzyncals|ZYN Calculator|Ctrl+F3",
        };
        // The row's items are appended after ZYN Calculator. QCOMPARE on a QStringList checks both
        // the order and the count, so a missing or extra separator fails the test.
        expected << lastItems;
        QCOMPARE(test::menuTable(CircuitScreen::reference(screen)), expected);
    }

    // Screens 1 and 7 each have their own window name and caption, but both carry their screen
    // number in the caption.
    void createdWithDesignValues_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("samples");
        QTest::newRow("screen 1") << 1 << "Frm3CircuitA" << "Electricity Mesh Method For Circuit [Circuit Screen 1]:"
                                  << test::sampleValues(1);
        QTest::newRow("screen 7") << 7 << "Frm3CircuitA6" << "Electricity Mesh Method For Circuit [Circuit Screen 7]:"
                                  << test::sampleValues(7);
    }
    // The window is checked before it is ever shown. It must hold its sample values in the eight
    // value boxes, "0" in all twelve grid cells, empty result and worked-text controls, and hidden
    // drawing controls.
    void createdWithDesignValues()
    {
        QFETCH(int, screen);
        CircuitScreen* window = CircuitScreen::reference(screen);
        QVERIFY(!window->isVisible());
        QTEST(window->objectName(), "window");
        QTEST(window->windowTitle(), "caption");
        QTEST(test::valueTextsOf(window), "samples");
        QCOMPARE(test::gridTexts(window), QStringList(12, QStringLiteral("0")));
        for (const char* name : {"TSOL", "TVAL", "LI1", "LI2", "LI3", "TDANS", "TXANS", "TD1", "TZ9", "TAX"})
            QCOMPARE(test::controlText(window, QString::fromLatin1(name)), QString());
        for (const char* name : {"PICVAL", "LVAL", "LEQN", "Picture2"})
            QVERIFY(test::findControl(window, QString::fromLatin1(name))->isHidden());
        QCOMPARE(test::controlText(window, QStringLiteral("Label5")), QStringLiteral("= V"));
        QCOMPARE(test::controlText(window, QStringLiteral("Label8")), QStringLiteral("I1 = X"));
        // The grid cell T1 and the TY3 box only display results, so they are read-only. TXT1 and
        // TY4 accept typing.
        QVERIFY(test::control<QLineEdit>(window, QStringLiteral("T1"))->isReadOnly());
        QVERIFY(!test::control<QLineEdit>(window, QStringLiteral("TXT1"))->isReadOnly());
        QVERIFY(test::control<QLineEdit>(window, QStringLiteral("TY3"))->isReadOnly());
        QVERIFY(!test::control<QLineEdit>(window, QStringLiteral("TY4"))->isReadOnly());
        // The accessible name is what a screen reader announces for the second value box.
        QCOMPARE(test::findControl(window, QStringLiteral("TXT2"))->accessibleName(), QStringLiteral("resistance R2"));
    }

    // Only some rows have the source unit label. On screen 4, which lacks it, TXT1 sits at a fixed
    // place given in twips and converted by twips().
    void sourceUnitLabelOnlyWhereTheRowHasIt()
    {
        QVERIFY(test::findControl(CircuitScreen::reference(1), QStringLiteral("Label4")));
        QVERIFY(!test::findControl(CircuitScreen::reference(4), QStringLiteral("Label4")));
        QCOMPARE(test::findControl(CircuitScreen::reference(4), QStringLiteral("TXT1"))->pos(),
                 QPoint(twips(480), twips(2520)));
    }

    // The Electricity item on the topics screen loads screen 1, shows it maximised, and ties it to
    // catalogue row 1.
    void topicsScreenOpensCircuitScreenOne()
    {
        auto* topics = lifecycle::open<TopicsScreen>();
        test::triggerItem(topics, "mnuelectricity");
        CircuitScreen* window = test::loadedScreen(1);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QCOMPARE(test::rowOf(window).screen, 1);
    }

    // Command2 is the Clear button. It empties the eight value boxes and leaves the grid, both
    // worked texts and the mesh label untouched.
    void clearEmptiesOnlyTheValueBoxes()
    {
        CircuitScreen* window = CircuitScreen::open(1);
        test::triggerItem(window, "mnutabulate");
        test::meshLabel(window, 1)->setText(QStringLiteral("kept"));
        const QStringList gridBefore = test::gridTexts(window);
        const QString equations = test::equationBox(window)->text();
        test::solutionBox(window)->setText(QStringLiteral("solution"));
        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(test::valueTextsOf(window), QStringList(8, QString()));
        QCOMPARE(test::gridTexts(window), gridBefore);
        QCOMPARE(test::equationBox(window)->text(), equations);
        QCOMPARE(test::solutionBox(window)->text(), QStringLiteral("solution"));
        QCOMPARE(test::meshLabel(window, 1)->text(), QStringLiteral("kept"));

        // Tabulating after Clear works with every value 0.
        test::triggerItem(window, "mnutabulate");
        // With every box empty, F1 reads each value as zero, so all twelve cells read "0" rather
        // than the tabulation stopping.
        QCOMPARE(test::gridTexts(window), QStringList(12, QStringLiteral("0")));
    }

    // Ctrl+D empties both worked texts. The grid, the value boxes and TD1 keep what F1 and F2 put
    // there; TD1's "51" matches the first grid cell of the sample tabulation.
    void deleteEmptiesOnlyTheWorkedTexts()
    {
        CircuitScreen* window = CircuitScreen::open(1);
        test::triggerItem(window, "mnutabulate");
        test::triggerItem(window, "mnugenerate");
        const QStringList gridBefore = test::gridTexts(window);
        QVERIFY(!test::solutionBox(window)->text().isEmpty());
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(test::solutionBox(window)->text(), QString());
        QCOMPARE(test::equationBox(window)->text(), QString());
        QCOMPARE(test::gridTexts(window), gridBefore);
        QCOMPARE(test::valueTextsOf(window), test::sampleValues(1));
        QCOMPARE(test::controlText(window, QStringLiteral("TD1")), QStringLiteral("51"));
    }

    // Triggered twice, Input Values still leaves the drawing and boxes visible, so a second
    // trigger does not hide them again.
    void inputValuesShowsTheDrawing()
    {
        CircuitScreen* window = CircuitScreen::open(1);
        test::triggerItem(window, "mnuinput");
        test::triggerItem(window, "mnuinput");
        for (const char* name : {"PICVAL", "LVAL", "LEQN", "TXT1", "LI1"})
            QVERIFY2(test::findControl(window, QString::fromLatin1(name))->isVisible(), name);
        QVERIFY(test::findControl(window, QStringLiteral("Picture2"))->isHidden());
    }

    // Tabulating on the unshown window, before Input Values, reads the sample values already held
    // in the hidden boxes.
    void tabulateBeforeInputValuesUsesTheHiddenSampleValues()
    {
        CircuitScreen* window = CircuitScreen::reference(1);
        window->tabulateCircuit();
        MESHORA_COMPARE_TEXT(test::equationBox(window)->text(), test::golden(QStringLiteral("circuits/tabulate_sample.txt")));
        // The grid is three rows of four cells. Off the diagonal the cells pair up: cell (1,2) and
        // cell (2,1) are both -10, and -19 and -25 pair the same way.
        QCOMPARE(test::gridTexts(window),
                 QStringList({"51", "-10", "-19", "2", "-10", "62", "-25", "0", "-19", "-25", "67", "0"}));
    }

    // R8 is typed as 47000. After F1, T11, the third cell of the third row, reads 47044 where the
    // sample values gave 67.
    void functionKeysTabulateAndGenerate()
    {
        CircuitScreen* window = CircuitScreen::open(1);
        test::triggerItem(window, "mnuinput");
        QLineEdit* r8 = test::valueBox(window, 8);
        r8->selectAll();
        QTest::keyClicks(r8, QStringLiteral("47000"));
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        QCOMPARE(test::controlText(window, QStringLiteral("T11")), QStringLiteral("47044"));

        test::pressShortcut(window, QKeySequence(Qt::Key_F2));
        // TX1 to TX9 hold the 3x3 coefficients with the first column replaced by each row's last
        // cell: 51, -10, -19 becomes 2, 0, 0, and the other two columns are unchanged.
        const QStringList x = {"2", "-10", "-19", "0", "62", "-25", "0", "-25", "47044"};
        for (int box = 1; box <= 9; ++box)
            QCOMPARE(test::controlText(window, QStringLiteral("TX%1").arg(box)), x[box - 1]);
        QVERIFY(test::solutionBox(window)->text().endsWith(QStringLiteral("--> Ready To Continue Other Options. \r\n\r\n")));

        // A value beyond the range of a double stops F1 before it writes: it says why, and no cell
        // keeps the equations of the previous values.
        r8->selectAll();
        // 1E400 is beyond a double's largest value (about 1.8E308), so it cannot be parsed into a
        // number at all.
        QTest::keyClicks(r8, QStringLiteral("1E400"));
        const int before = int(test::equationBox(window)->text().count(QStringLiteral("\r\n\r\n")));
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        QVERIFY(test::equationBox(window)->text().endsWith(
            QStringLiteral(" --> Stopped: R8 Holds \"1E400\", Which Is Too Large To Work With. \r\n\r\n")));
        // Each worked paragraph ends in a blank line, so exactly one more pair of CRLFs means that
        // only the stop paragraph was written.
        QCOMPARE(int(test::equationBox(window)->text().count(QStringLiteral("\r\n\r\n"))), before + 1);
        for (int cell = 1; cell <= 12; ++cell)
            QCOMPARE(test::controlText(window, QStringLiteral("T%1").arg(cell)), QString());
    }

    // F1 with other values replaces the equations the matrices were generated from: F3 and
    // F4 then stop and ask for F2 instead of solving the previous circuit behind the new grid,
    // and no current of the previous circuit stays. F1 again with the same values keeps the
    // matrices, the determinant and the currents.
    void newEquationsLeaveNoMatricesOfThePreviousOnes_data()
    {
        // An r3 of "" leaves the values as they were. The ending is the tail expected in the
        // solution box: the previous F4's last lines, then the stop line if there is one.
        QTest::addColumn<QString>("r3");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("ending");
        QTest::newRow("other values, F4") << "7" << int(Qt::Key_F4) << "0.02\r\n--> Produced by ZYN-TELSARO Program \r\n--> Stopped: The Matrices Have Not Been Generated Yet: Run Generate All Values (F2) First. \r\n\r\n";
        QTest::newRow("other values, F3") << "7" << int(Qt::Key_F3) << "0.02\r\n--> Produced by ZYN-TELSARO Program \r\n--> Stopped: The Matrices Have Not Been Generated Yet: Run Generate All Values (F2) First. \r\n\r\n";
        QTest::newRow("the same values, F4") << "" << int(Qt::Key_F4) << "0.02\r\n--> Produced by ZYN-TELSARO Program \r\n";
    }
    // Starts from a full F1 to F4 solve of the sample values, whose determinant is 141,397.00 and
    // whose LI3 is 0.02 Amps. It then retypes R3 or not, runs F1, and runs the row's key.
    void newEquationsLeaveNoMatricesOfThePreviousOnes()
    {
        QFETCH(QString, r3);
        QFETCH(int, key);
        QFETCH(QString, ending);
        CircuitScreen* window = CircuitScreen::open(1);
        test::triggerItem(window, "mnuinput");
        for (const Qt::Key f : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4})
            test::pressShortcut(window, QKeySequence(f));
        QCOMPARE(test::controlText(window, QStringLiteral("TDANS")), QStringLiteral("141,397.00"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("LI3"))->text(), QStringLiteral("0.02 Amps"));
        if (!r3.isEmpty()) {
            test::valueBox(window, 3)->selectAll();
            QTest::keyClicks(test::valueBox(window, 3), r3);
        }
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        test::pressShortcut(window, QKeySequence(key));
        const QString worked = test::solutionBox(window)->text();
        QVERIFY2(worked.endsWith(ending), qPrintable(worked.right(300)));
        // With the same values, the determinant, TD5 and LI3 keep their text. With other values,
        // all three are emptied.
        const bool kept = r3.isEmpty();
        QCOMPARE(test::controlText(window, QStringLiteral("TDANS")).isEmpty(), !kept);
        QCOMPARE(test::controlText(window, QStringLiteral("TD5")).isEmpty(), !kept);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("LI3"))->text().isEmpty(), !kept);
    }

    // F1 stopping in mesh 2 keeps the mesh-1 row it wrote for these values and empties the
    // rows that still held the previous equations; F2 to F4 then solve nothing of those.
    void aStoppedTabulationLeavesNoRowOfOtherValues()
    {
        // The sample values are solved first, so that every row of the grid and every result holds
        // something F1 must deal with.
        CircuitScreen* window = CircuitScreen::open(1);
        for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4})
            test::pressShortcut(window, QKeySequence(key));
        QCOMPARE(test::gridTexts(window), (QStringList{"51", "-10", "-19", "2", "-10", "62", "-25", "0", "-19", "-25", "67", "0"}));
        // Each 1.7E308 fits in a double, but F1 adds the two into a single coefficient, giving
        // 3.4E308, which does not fit.
        for (int box : {6, 7}) {
            test::valueBox(window, box)->selectAll();
            QTest::keyClicks(test::valueBox(window, box), QStringLiteral("1.7E308"));
        }
        test::pressShortcut(window, QKeySequence(Qt::Key_F1));
        QVERIFY(test::equationBox(window)->text().endsWith(
            QStringLiteral(" --> Stopped: Working Out The Coefficient Of I2 In Eqn(2) Gives 1.7E+308 + 1.7E+308 = "
                           "3.4E+308, Which Is Too Large To Work With. \r\n\r\n")));
        // Mesh 1's row was written before the overflow. Rows 2 and 3 are emptied rather than left
        // holding the sample equations.
        QCOMPARE(test::gridTexts(window), (QStringList{"51", "-10", "-19", "2", "", "", "", "", "", "", "", ""}));
        // F2 does not read the emptied cells as zeros: it and F3, F4 after it ask for F1.
        const QString before = test::solutionBox(window)->text();
        // Each of F2, F3 and F4 stops on the incomplete grid and adds the same line, so the
        // solution box grows by exactly three copies.
        for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4})
            test::pressShortcut(window, QKeySequence(key));
        const QString runF1 = QStringLiteral("--> Stopped: The Equations Are Not Complete: Run Tabulate Circuit (F1) First. \r\n\r\n");
        MESHORA_COMPARE_TEXT(test::solutionBox(window)->text(), before + runF1 + runF1 + runF1);
        QCOMPARE(test::controlText(window, QStringLiteral("TDANS")), QString());
        QCOMPARE(test::controlText(window, QStringLiteral("TD5")), QString());
    }

    // Every command that stops on a value it cannot use ends its own box with the reason, in
    // the style of that box, and shows no message.
    void everyStopSaysWhyInItsBox_data()
    {
        // A box of -1 selects boxes 2 to 8 together (see the loop at 536). Keys are run in order,
        // and the last one is expected to stop.
        QTest::addColumn<int>("box");        // value box to change first (0: none)
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("keys"); // the last one stops
        QTest::addColumn<bool>("equationBox"); // TVAL, else TSOL
        QTest::addColumn<QString>("stopLine");
        using Keys = QList<int>;
        const int f1 = Qt::Key_F1, f2 = Qt::Key_F2, f3 = Qt::Key_F3, f4 = Qt::Key_F4, f5 = Qt::Key_F5;
        QTest::newRow("F1, a value beyond the number range")
            << 3 << "1E400" << Keys{f1} << true << " --> Stopped: R3 Holds \"1E400\", Which Is Too Large To Work With. ";
        QTest::newRow("F3 before F2: the determinant frame is empty")
            << 0 << "" << Keys{f1, f3} << false << "--> Stopped: The Matrices Have Not Been Generated Yet: Run Generate All Values (F2) First. ";
        QTest::newRow("F4 after F2 without F3")
            << 0 << "" << Keys{f1, f2, f4} << false << "--> Stopped: The Determinant Has Not Been Worked Out Yet: Run Seek The Common Value (F3) First. ";
        // Boxes 2 to 8 are all 0 while box 1 keeps its sample value. The determinant comes out as
        // exactly 0, so F4 stops instead of dividing by it.
        QTest::newRow("F4, every resistance 0")
            << -1 << "0" << Keys{f1, f2, f3, f4} << false
            << "--> Stopped: The Determinant Is 0, So The Equations Have No Single Solution. ";
        // F1 stops on the 1E400, F2 to F4 stop in turn, and F5 then finds no currents solved for
        // these values. Stop lines in TVAL begin with a space; those in TSOL do not.
        QTest::newRow("F5 after F1 stopped on a resistance beyond the number range")
            << 8 << "1E400" << Keys{f1, f2, f3, f4, f5} << true
            << " --> Stopped: The Mesh Currents Have Not Been Solved For These Values: Run F1 To F4 First. ";
        // F1 to F4 succeed, but F5 has not derived the branch values, so F6 has nothing to check.
        QTest::newRow("F6 before F5")
            << 0 << "" << Keys{f1, f2, f3, f4, Qt::Key_F6} << true
            << " --> Stopped: The Individual Voltages And Currents Have Not Been Worked Out From These Mesh Currents: "
               "Run F5 First. ";
    }
    void everyStopSaysWhyInItsBox()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        QFETCH(bool, equationBox);
        QFETCH(QString, stopLine);
        CircuitScreen* window = CircuitScreen::open(1);
        test::triggerItem(window, "mnuinput");
        for (int b = 1; b <= 8; ++b) {
            if (b == box || (box == -1 && b > 1)) {
                test::valueBox(window, b)->selectAll();
                QTest::keyClicks(test::valueBox(window, b), typed);
            }
        }
        for (int key : keys)
            test::pressShortcut(window, QKeySequence(key));
        const QString worked = equationBox ? test::equationBox(window)->text() : test::solutionBox(window)->text();
        QVERIFY2(worked.endsWith(stopLine + QStringLiteral("\r\n\r\n")), qPrintable(worked.right(300)));
        // The reason appears only as text in the box. The message service records nothing.
        QVERIFY(services->messages.shown.isEmpty());
    }

    // A screen closed and opened again is a fresh one: design values, and no result of the closed
    // one's solve, which went with its window.
    void quitAndReopenGivesDesignValuesAndNoResults_data()
    {
        // Both ways of closing must end with the window deleted, not just hidden.
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Quit from the menu") << false;
        QTest::newRow("the close box") << true;
    }
    // R1 is set to 99 and F1 to F5 are run, so the diagram holds results that a stale screen could
    // carry over.
    void quitAndReopenGivesDesignValuesAndNoResults()
    {
        QFETCH(bool, closeBox);
        QPointer<CircuitScreen> window = CircuitScreen::open(1);
        test::triggerItem(window, "mnuinput");
        test::valueBox(window, 1)->setText(QStringLiteral("99"));
        for (const char* item : {"mnutabulate", "mnugenerate", "mnuseek", "mnusolve", "mnuindvoltcurt"})
            test::triggerItem(window, item);
        // Every branch's current and voltage worked out for the values typed.
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag"));
        QVERIFY(diagram);
        QVERIFY(!test::branchCaptions(diagram).contains(QString()));
        if (closeBox)
            window->close();
        else
            test::triggerItem(window, "mnuquit");
        // Closing defers the deletion. Processing it lets the QPointer turn null, which shows the
        // old window really went away.
        test::flushDeletions();
        QVERIFY(window.isNull());
        CircuitScreen* again = CircuitScreen::open(1);
        QCOMPARE(test::valueTextsOf(again), test::sampleValues(1));
        QCOMPARE(test::gridTexts(again), QStringList(12, QStringLiteral("0")));
        QCOMPARE(test::equationBox(again)->text(), QString());
        QCOMPARE(test::meshLabelTexts(again), QStringList(3, QString()));
        QVERIFY(test::findControl(again, QStringLiteral("PICVAL"))->isHidden());
        // The diagram it displays holds its design values and no result.
        test::pressShortcut(again, QKeySequence(Qt::Key_F12));
        diagram = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag"));
        QVERIFY(diagram && diagram->isVisible());
        QCOMPARE(test::valueTextsOf(diagram), test::sampleValues(1));
        QCOMPARE(test::meshLabelTexts(diagram), QStringList(3, QString()));
        QCOMPARE(test::branchCaptions(diagram), QStringList(7, QString()));
        // Without F1 to F4 on the new screen, F5 stops straight away, so no currents survived from
        // the closed screen.
        test::triggerItem(again, "mnuindvoltcurt");
        QCOMPARE(test::equationBox(again)->text(),
                 QStringLiteral(" --> Stopped: The Mesh Currents Have Not Been Solved For These Values: Run F1 To F4 "
                                "First. \r\n\r\n"));
    }

    // Next Circuit on screen 1 loads screen 2. A second trigger brings back the same window with
    // its typed text, and screen 1 stays visible.
    void nextCircuitOpensScreenTwoOnce()
    {
        CircuitScreen* one = CircuitScreen::open(1);
        test::triggerItem(one, "mnucicuit");
        CircuitScreen* two = test::loadedScreen(2);
        QVERIFY(two && two->isVisible());
        test::valueBox(two, 1)->setText(QStringLiteral("typed"));
        test::triggerItem(one, "mnucicuit");
        QCOMPARE(test::loadedScreen(2), two);
        QCOMPARE(test::valueText(two, 1), QStringLiteral("typed"));
        QVERIFY(one->isVisible());
        QCOMPARE(two->windowTitle(), CircuitCatalogue::row(2).screenCaption);

        // Screen 2's Next Screen item goes on to screen 3.
        test::triggerItem(two, "mnunext");
        QVERIFY(test::loadedScreen(3) && test::loadedScreen(3)->isVisible());
    }

    // Only screens 2 and 3 queue anything; on screens 1 and 6, Print Solutions adds no print item.
    void printSolutionsOnlyWhereTheRowPrints_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("prints");
        QTest::newRow("screen 1 does nothing") << 1 << false;
        QTest::newRow("screen 2 prints both boxes") << 2 << true;
        QTest::newRow("screen 3 prints both boxes") << 3 << true;
        QTest::newRow("screen 6 does nothing") << 6 << false;
    }
    void printSolutionsOnlyWhereTheRowPrints()
    {
        QFETCH(int, screen);
        QFETCH(bool, prints);
        CircuitScreen* window = CircuitScreen::open(screen);
        test::equationBox(window)->setText(QStringLiteral("equations\r\n"));
        test::solutionBox(window)->setText(QStringLiteral("solution\r\n"));
        test::triggerItem(window, "mnuprint");
        QCOMPARE(test::openPrintItems(*services) > 0, prints);
        if (!prints)
            return;
        // One item is queued per box. end() sends them to the fake printer as a single job.
        QCOMPARE(test::openPrintItems(*services), 2);
        QVERIFY(PrintJob::shared().end());
        QCOMPARE(services->printer.jobs.size(), 1);
        const auto& job = services->printer.jobs.first();
        // Each printed text is the box's text followed by one more CRLF, so "equations\r\n" prints
        // as "equations\r\n\r\n".
        QCOMPARE(job[0].text, QStringLiteral("equations\r\n\r\n"));
        QCOMPARE(job[1].text, QStringLiteral("solution\r\n\r\n"));
    }

    // Calculator asks the launcher to start CALC.EXE. ZYN Calculator loads the FrmCalc window, and
    // a second trigger reuses it.
    void calculatorsStartTheirPrograms()
    {
        CircuitScreen* window = CircuitScreen::open(4);
        test::triggerItem(window, "mnucalculator");
        QCOMPARE(services->launcher.started, QStringList{QStringLiteral("CALC.EXE")});
        test::triggerItem(window, "mnuzyncals");
        QWidget* calculator = lifecycle::loaded(QStringLiteral("FrmCalc"));
        QVERIFY(calculator && calculator->isVisible());
        test::triggerItem(window, "mnuzyncals");
        QCOMPARE(lifecycle::loaded(QStringLiteral("FrmCalc")), calculator);
    }

    // These items and buttons must leave the equations and values as they are, queue nothing for
    // printing, start no program and keep the screen open.
    void itemsWithoutActionChangeNothing()
    {
        CircuitScreen* window = CircuitScreen::open(1);
        test::triggerItem(window, "mnutabulate");
        const QString equations = test::equationBox(window)->text();
        for (const char* item : {"mnusave", "mnuopen", "mnufont", "mnutextcolour", "mnuscreencolour",
                                 "mnuprintflowchart", "mnuprevious"})
            test::triggerItem(window, item);
        for (const char* button : {"Command1", "Command3", "Command4"})
            QTest::mouseClick(test::control<QPushButton>(window, QString::fromLatin1(button)), Qt::LeftButton);
        QCOMPARE(test::equationBox(window)->text(), equations);
        QCOMPARE(test::valueTextsOf(window), test::sampleValues(1));
        QCOMPARE(test::openPrintItems(*services), 0);
        QVERIFY(services->launcher.started.isEmpty());
        QVERIFY(window->isVisible());
    }

private:
    // Owned by the test object and replaced before each test by init.
    std::unique_ptr<test::TestServices> services;
};

// QTEST_MAIN builds a full application object, which the widgets and windows in these tests need.
QTEST_MAIN(CircuitScreenTest)
#include "test_circuitscreen.moc"
