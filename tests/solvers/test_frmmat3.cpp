/*
 * Drives the 3 x 3 matrix screen through its shortcuts and checks what it shows: its opening
 * values and controls, its menu, Set Values (F1) laying the coefficients out as determinant, X, Y
 * and Z factor matrices, Determinant (F2), Solve (F3), Delete Factors, Clear Solution, printing,
 * quitting and the clock. Worked texts are compared with golden files or built up line by line,
 * each stop line appended below what the solution box already holds. Helpers at the end find boxes
 * by object name, read the twelve equation boxes and the ten result boxes in a fixed order, and
 * type into boxes. Each test function opens its own screen under fresh TestServices made in init.
 */
#include "shell/navigation.h"
#include "solvers/frmmat3.h"
#include "solvers/frmmatx.h"
#include "support/testsupport.h"
#include "widgets/lifecycle.h"
#include "widgets/screenhelpers.h"
#include "worked/workedtextbox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace meshora;

namespace {

// Row by row, each equation's X, Y and Z coefficients and then its right-hand side: 2X - 3Y + 4Z =
// 2, 3X + 2Y - 2Z = 4 and 4X - 3Y + 3Z = 2. The determinant is -17, and the answers are -16/-17 =
// 0.94, -42/-17 = 2.47 and -32/-17 = 1.88.
const QStringList kDesignEquations{"2", "-3", "4", "2", "3", "2", "-2", "4", "4", "-3", "3", "2"};

// 36 names, nine per matrix in the order D, X, Y, Z, each matrix row by row: TD4 is row 2, column
// 1 of the determinant, which holds 3 for the design values.
QStringList factorBoxNames()
{
    QStringList names;
    for (const QString& letter : {QStringLiteral("D"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")})
        for (int i = 1; i <= 9; ++i)
            names << QStringLiteral("T%1%2").arg(letter).arg(i);
    return names;
}

// resultTexts reads these in this order: the determinant, the X, Y and Z factors, then the three
// answers twice, in TA1 to TA3 and again in TAX to TAZ.
const QStringList kResultBoxes{"TDANS", "TXANS", "TYANS", "TZANS", "TA1", "TA2", "TA3", "TAX", "TAY", "TAZ"};

// The X walkthrough of the design chain: what the X step alone writes with its opening replace.
QString designXWalkthrough()
{
    const QString chain = test::golden("worked/cramer-design.txt");
    // Where the Y walkthrough begins; the slice keeps the text from its fifth character up to just
    // before that line.
    const qsizetype y = chain.indexOf(QStringLiteral("--> Produced by ZYN-TELSARO Program \r\n\r\n"
                                                     "--> Solving for the value of Y"));
    return chain.mid(4, y - 4);
}

} // namespace

class FrmMat3Test : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // A fresh screen shows the design equations and nothing else: every factor box, result box,
    // the solution and the clock label are empty.
    void designValues()
    {
        FrmMat3* screen = openScreen();
        QCOMPARE(screen->windowTitle(), QStringLiteral("3 x 3 Square Matrix :"));
        QVERIFY(screen->isVisible());
        QCOMPARE(equations(screen), kDesignEquations);
        for (const QString& name : factorBoxNames() + kResultBoxes)
            QVERIFY2(box(screen, name)->text().isEmpty(), qPrintable(name));
        QVERIFY(solution(screen)->text().isEmpty());
        QVERIFY(test::control<QLabel>(screen, "LBTIME")->text().isEmpty());

        for (int i = 1; i <= 12; ++i)
            QVERIFY(!box(screen, QStringLiteral("T%1").arg(i))->isReadOnly());
        // Every factor and result box is read-only except TY4, the box
        // notANumberInTY4EndsTheChainAfterX types into.
        for (const QString& name : factorBoxNames() + kResultBoxes)
            QCOMPARE(box(screen, name)->isReadOnly(), name != QStringLiteral("TY4"));
        QVERIFY(solution(screen)->isReadOnly());
        QCOMPARE(solution(screen)->font().pointSizeF(), 12.0);
        QVERIFY(solution(screen)->font().bold());
        QCOMPARE(solution(screen)->palette().color(QPalette::Base), QColor(0, 255, 0));
        // The window offers minimize but not maximize.
        QVERIFY(!(screen->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(screen->windowFlags() & Qt::WindowMinimizeButtonHint);

        const QList<std::pair<const char*, const char*>> captions{
            {"Label1", "      X"},        {"Label2", "      Y"},        {"Label3", "      Z"},
            {"Label4", "     = V"},       {"Label9", "       Answers:"}, {"Label6", " X = :"},
            {"Label7", " Y = :"},         {"Label8", " Z = :"},         {"Label22", " DET = "},
            {"Label23", "     X = "},     {"Label24", "     Y = "},     {"Label25", "    Z = "},
            {"Label26", "X(Ans) = "},     {"Label27", "X(Ans) = "},     {"Label28", "X(Ans) = "},
            {"Label5", " &SOLUTION STEPS TO THE PROBLEM:"},
        };
        for (const auto& [name, caption] : captions)
            QCOMPARE(test::control<QLabel>(screen, name)->text(), QString::fromLatin1(caption));
        // Label5 is the solution box's buddy, so its &S mnemonic moves the focus to the solution
        // steps.
        QCOMPARE(test::control<QLabel>(screen, "Label5")->buddy(), solution(screen));

        QStringList frameCaptions;
        for (QGroupBox* frame : screen->findChildren<QGroupBox*>())
            frameCaptions << frame->title();
        // In findChildren order, so the four frames must also be created in this order.
        QCOMPARE(frameCaptions, (QStringList{"Determinant:", "X Factors:", "Y Factors:", "Z Factors:"}));
    }

    // The worked solution is heard by its own name, the words its messages use, not by the
    // heading that labels it.
    void solutionIsHeardByItsOwnName()
    {
        FrmMat3* screen = openScreen();
        QWidget* solutionBox = test::findControl(screen, QStringLiteral("TSOL"));
        // heardName is what a screen reader announces; the box's own accessible name must match
        // it, whatever Label5 says.
        QCOMPARE(test::heardName(solutionBox), QStringLiteral("solution steps"));
        QCOMPARE(solutionBox->accessibleName(), QStringLiteral("solution steps"));
    }

    void menuTable()
    {
        FrmMat3* screen = openScreen();
        const QStringList expected{
            "mnuexecute|&Execute",
            "&Execute|mnusetvalues|Set Values|F1",
            "&Execute|-",
            "&Execute|mnudeterminant|Determinant|F2",
            "&Execute|-",
            "&Execute|mnusolve|Solve [XYZ]|F3",
            "&Execute|-",
            "&Execute|mnucheck|Check|F4",
            "&Execute|-",
            "&Execute|MNUDELETE|Delete Factors|Ctrl+D",
            "&Execute|-",
            "&Execute|mnuclear|Clear Solution|F5",
            "&Execute|-",
            "&Execute|mnuprint|Print|Ctrl+P",
            "&Execute|-",
            "&Execute|mnuprintfactors|Print Factors / Question|F6",
            "&Execute|-",
            "&Execute|mnuquit|Quit|Ctrl+Q",
        };
        // One row for the menu, then the name, caption and shortcut of each entry, with a
        // separator between every two entries.
        QCOMPARE(test::menuTable(screen), expected);
    }

    void setValuesLaysOutTheMatrices()
    {
        FrmMat3* screen = openScreen();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        QStringList factors;
        for (const QString& name : factorBoxNames())
            factors << box(screen, name)->text();
        // Each matrix row by row; the right-hand sides 2, 4, 2 replace column 1, 2 or 3 of the
        // coefficients.
        const QStringList expected{
            "2", "-3", "4", "3", "2", "-2", "4", "-3", "3", // TD: the coefficients
            "2", "-3", "4", "4", "2", "-2", "2", "-3", "3", // TX: column 1 is the right-hand side
            "2", "2", "4", "3", "4", "-2", "4", "2", "3",   // TY: column 2
            "2", "-3", "2", "3", "2", "4", "4", "-3", "2",  // TZ: column 3
        };
        QCOMPARE(factors, expected);
        // Set Values fills no result box and leaves the equations as typed.
        for (const QString& name : kResultBoxes)
            QVERIFY2(box(screen, name)->text().isEmpty(), qPrintable(name));
        QCOMPARE(equations(screen), kDesignEquations);
    }

    void lenientInputs_data()
    {
        // Each text goes into T5 and is read by its leading number: a comma ends it, blanks inside
        // are dropped, and text with no number, or none at all, gives 0.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("laidOut");
        QTest::newRow("comma ends the number") << "3,5" << "3";
        QTest::newRow("not a number reads as zero") << "abc" << "0";
        QTest::newRow("empty reads as zero") << "" << "0";
        QTest::newRow("blanks inside are ignored") << " 1 2 " << "12";
        QTest::newRow("leading number of the text") << "2.5kg" << "2.5";
    }
    void lenientInputs()
    {
        QFETCH(QString, typed);
        QFETCH(QString, laidOut);
        FrmMat3* screen = openScreen();
        // T5 is the X coefficient of equation 2, so it lands in row 2, column 1 of the
        // determinant, the Y factors and the Z factors; only the X factors put the right-hand side
        // there.
        typeInto(box(screen, "T5"), typed);
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        QCOMPARE(box(screen, "TD4")->text(), laidOut);
        QCOMPARE(box(screen, "TZ4")->text(), laidOut);
        QCOMPARE(box(screen, "TY4")->text(), laidOut);
    }

    // A number beyond the range of a double in any box: Set Values stops, naming the box by its
    // row and column, and lays out nothing; nothing of the system before stays to be worked or
    // read, and Determinant and Solve then each say in one line to set values first.
    void stoppedSetValuesLeavesNothingOfThePreviousSystem_data()
    {
        QTest::addColumn<int>("equationBox");
        QTest::addColumn<QString>("caption");
        // captions[i - 1] is how a stop line names box Ti, in the same row-by-row order as
        // kDesignEquations.
        const char* captions[12] = {
            "X Coefficient Of Equation 1",  "Y Coefficient Of Equation 1",  "Z Coefficient Of Equation 1",
            "Right-Hand Side Of Equation 1",  "X Coefficient Of Equation 2", "Y Coefficient Of Equation 2",
            "Z Coefficient Of Equation 2", "Right-Hand Side Of Equation 2", "X Coefficient Of Equation 3",
            "Y Coefficient Of Equation 3",  "Z Coefficient Of Equation 3",  "Right-Hand Side Of Equation 3"};
        // One row per equation box, each given 1e309, beyond the largest double.
        for (int i = 1; i <= 12; ++i)
            QTest::addRow("T%d holds 1e309", i) << i << QString::fromLatin1(captions[i - 1]);
    }
    void stoppedSetValuesLeavesNothingOfThePreviousSystem()
    {
        QFETCH(int, equationBox);
        QFETCH(QString, caption);
        FrmMat3* screen = openScreen();
        // The full chain first, so the test can show the stop takes away every factor and result
        // the chain left.
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3})
            test::pressShortcut(screen, QKeySequence(key));
        const QString worked = solution(screen)->text();
        MESHORA_COMPARE_TEXT(worked, test::golden("worked/cramer-design.txt"));
        const QString typed = QStringLiteral("T%1").arg(equationBox);
        typeInto(box(screen, typed), QStringLiteral("1e309"));

        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        // A stop line starts with an arrow and ends with a blank, CR LF and an empty line; every
        // later stop in these tests has the same layout.
        const QString setStop = QStringLiteral("--> Stopped: %1 Holds \"1e309\", Which Is Too Large To Work With. \r\n\r\n").arg(caption);
        // The stop is appended: the worked chain stays above it.
        MESHORA_COMPARE_TEXT(solution(screen)->text(), worked + setStop);
        for (const QString& name : factorBoxNames() + kResultBoxes)
            QVERIFY2(box(screen, name)->text().isEmpty(), qPrintable(name));

        // After a stopped Set Values, Determinant and Solve each add this same line, so nothing is
        // worked out from the values before.
        const QString runF1 = QStringLiteral("--> Stopped: The Matrices Have Not Been Set Yet: Run Set Values (F1) First. \r\n\r\n");
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        MESHORA_COMPARE_TEXT(solution(screen)->text(), worked + setStop + runF1);
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        MESHORA_COMPARE_TEXT(solution(screen)->text(), worked + setStop + runF1 + runF1);
        for (const QString& name : factorBoxNames() + kResultBoxes)
            QVERIFY2(box(screen, name)->text().isEmpty(), qPrintable(name));
        // No message box: each stop is written only into the solution steps.
        QVERIFY(services->messages.shown.isEmpty());
    }

    void designWorkedTexts()
    {
        FrmMat3* screen = openScreen();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        MESHORA_COMPARE_TEXT(solution(screen)->text(), test::golden("worked/determinant-design.txt"));
        QCOMPARE(box(screen, "TDANS")->text(), QStringLiteral("-17.00"));
        // text() keeps CR LF line ends, while the shown document has plain LF ones.
        QCOMPARE(solution(screen)->toPlainText(), QString(solution(screen)->text()).remove(u'\r'));

        // A second Determinant leaves the same text, so the determinant's worked text replaces
        // what the box held instead of adding to it.
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        MESHORA_COMPARE_TEXT(solution(screen)->text(), test::golden("worked/determinant-design.txt"));

        // The focus is put elsewhere first, so the last comparison shows that Solve itself moves
        // the focus to the solution box.
        box(screen, "T1")->setFocus();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        MESHORA_COMPARE_TEXT(solution(screen)->text(), test::golden("worked/cramer-design.txt"));
        QCOMPARE(resultTexts(screen),
                 (QStringList{"-17.00", "-16", "-42", "-32", "0.94", "2.47", "1.88", "0.94", "2.47", "1.88"}));
        QCOMPARE(QApplication::focusWidget(), solution(screen));
    }

    void typedSystemIsSolved()
    {
        FrmMat3* screen = openScreen();
        // 3X + Y + 2Z = 5, 2X + 4Y - Z = 3 and X + 5Y + 2Z = 7: determinant 46, so 26/46 = 0.57,
        // 36/46 = 0.78 and 58/46 = 1.26.
        const QStringList system{"3", "1", "2", "5", "2", "4", "-1", "3", "1", "5", "2", "7"};
        typeEquations(screen, system);
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        MESHORA_COMPARE_TEXT(solution(screen)->text(), test::golden("worked/determinant-nonnegative.txt"));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        MESHORA_COMPARE_TEXT(solution(screen)->text(), test::golden("worked/cramer-nonnegative.txt"));
        QCOMPARE(resultTexts(screen),
                 (QStringList{"46.00", "26", "36", "58", "0.57", "0.78", "1.26", "0.57", "0.78", "1.26"}));
    }

    void longResultsShowFromTheirFirstCharacter()
    {
        FrmMat3* screen = openScreen();
        const QStringList system{"123456", "-3", "4", "2", "3", "2", "-2", "4", "4", "-3", "3", "2000000"};
        typeEquations(screen, system);
        for (const auto key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3})
            test::pressShortcut(screen, QKeySequence(key));
        // Answers show two decimals with thousands separators, factors show whole numbers:
        // -4000012 / -17 = 235,294.82.
        QCOMPARE(resultTexts(screen), (QStringList{"-17.00", "-4000012", "493849481374", "493843481390", "235,294.82",
                                                   "-29,049,969,492.59", "-29,049,616,552.35", "235,294.82",
                                                   "-29,049,969,492.59", "-29,049,616,552.35"}));
        // Wider than its box, a result would otherwise show only its last digits, without its sign.
        for (const QString& name : kResultBoxes)
            QVERIFY2(box(screen, name)->cursorPosition() == 0, qPrintable(name));
        // The factor boxes also show from their first character.
        for (const QString& name : factorBoxNames())
            QVERIFY2(box(screen, name)->cursorPosition() == 0, qPrintable(name));
    }

    void freshWindowCannotWorkBeforeSetValues()
    {
        FrmMat3* screen = openScreen();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        // The factor boxes show but take no typing: the line names the command that fills them.
        const QString runF1 = QStringLiteral("--> Stopped: The Matrices Have Not Been Set Yet: Run Set Values (F1) First. \r\n\r\n");
        QCOMPARE(solution(screen)->text(), runF1);
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        // Each stop line goes below the ones before: a step that cannot start takes nothing away.
        QCOMPARE(solution(screen)->text(), runF1 + runF1);
        // A step that stops fills no result box.
        for (const QString& name : kResultBoxes)
            QVERIFY2(box(screen, name)->text().isEmpty(), qPrintable(name));
    }

    void notANumberInTY4EndsTheChainAfterX()
    {
        FrmMat3* screen = openScreen();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        // TY4 is row 2, column 1 of the Y factors; abc is not a number, so Solve works the X step
        // and stops when it reads that box.
        typeInto(box(screen, "TY4"), QStringLiteral("abc"));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        // The X walkthrough alone, then the stop line naming the box by its row and column.
        MESHORA_COMPARE_TEXT(solution(screen)->text(),
                             designXWalkthrough()
                                 + QStringLiteral("--> Stopped: Row 2, Column 1 Of The Y Factors Holds \"abc\", Which Is Not A Number. \r\n\r\n"));
        // Only the determinant, the X factor and X's two answers are filled; the Y and Z slots
        // stay empty.
        QCOMPARE(resultTexts(screen), (QStringList{"-17.00", "-16", "", "", "0.94", "", "", "0.94", "", ""}));
        // The focus goes to the box the stop line names.
        QCOMPARE(QApplication::focusWidget(), box(screen, "TY4"));
    }

    // Steps that stop before they write add their reasons below the worked text already there,
    // and every result of the old equations goes.
    void stepsThatCannotStartKeepTheWorkedText()
    {
        FrmMat3* screen = openScreen();
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3})
            test::pressShortcut(screen, QKeySequence(key));
        const QString worked = solution(screen)->text();
        MESHORA_COMPARE_TEXT(worked, test::golden("worked/cramer-design.txt"));
        // Products of these overflow in the determinant, the X and the Y matrices alike.
        for (const char* name : {"T5", "T6", "T11"})
            typeInto(box(screen, QString::fromLatin1(name)), QStringLiteral("1E200"));
        // Set Values takes these values and writes nothing to the solution steps.
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        QCOMPARE(solution(screen)->text(), worked);
        // Each determinant product takes one box from each row and each column, so T6 x T11 and T5
        // x T11 give 1E+400.
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        MESHORA_COMPARE_TEXT(solution(screen)->text(),
                             worked + QStringLiteral("--> Stopped: Working Out The Determinant Gives 1E+200 x 1E+200 = "
                                                     "1E+400, Which Is Too Large To Work With. \r\n\r\n"));
        // Three stop lines, for the determinant, the X factor and the Y factor: the X matrix keeps
        // T6 and T11, the Y matrix T5 and T11, while the Z matrix replaces column 3, where T11
        // sits, and T5 and T6 share a row, so no product of the Z matrix overflows.
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        MESHORA_COMPARE_TEXT(solution(screen)->text(),
                             worked
                                 + QStringLiteral("--> Stopped: Working Out The Determinant Gives 1E+200 x 1E+200 = "
                                                  "1E+400, Which Is Too Large To Work With. \r\n\r\n"
                                                  "--> Stopped: Working Out The X Factor Gives 1E+200 x 1E+200 = "
                                                  "1E+400, Which Is Too Large To Work With. \r\n\r\n"
                                                  "--> Stopped: Working Out The Y Factor Gives 1E+200 x 1E+200 = "
                                                  "1E+400, Which Is Too Large To Work With. \r\n\r\n"));
        for (const QString& name : kResultBoxes)
            QVERIFY2(box(screen, name)->text().isEmpty(), qPrintable(name));
        QVERIFY(services->messages.shown.isEmpty());
    }

    // X = 1 and Y = 1 over a determinant of 1E-200; Z = 1E+200 / 1E-200 is beyond the range of a double.
    void failedZStepStillFocusesTheSolution()
    {
        FrmMat3* screen = openScreen();
        // X = 1, Y = 1 and 1E-200 Z = 1E200: the determinant is 1E-200, shown as 0.00, and the Z
        // factor is 1E+200.
        typeEquations(screen, {"1", "0", "0", "1", "0", "1", "0", "1", "0", "0", "1e-200", "1e200"});
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        box(screen, "T1")->setFocus();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        QVERIFY(solution(screen)->text().endsWith(
            QStringLiteral("--> Stopped: Dividing The Z Factor By The Determinant Gives 1E+200 / 1E-200 = 1E+400, "
                           "Which Is Too Large To Work With. \r\n\r\n")));
        // X and Y are filled from the 1E-200 determinant; the Z slots stay empty.
        QCOMPARE(resultTexts(screen),
                 (QStringList{"0.00", "1E-200", "1E-200", "1E+200", "1.00", "1.00", "", "1.00", "1.00", ""}));
        // Even after the Z stop the focus goes to the solution box.
        QCOMPARE(QApplication::focusWidget(), solution(screen));
    }

    // New values: the old determinant and answers do not stay to be divided or read.
    void setValuesAndStopsLeaveNoResultOfOtherValues()
    {
        FrmMat3* screen = openScreen();
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3})
            test::pressShortcut(screen, QKeySequence(key));
        QCOMPARE(box(screen, "TA1")->text(), QStringLiteral("0.94"));
        // The second row is twice the first, so the determinant is 0.
        const QStringList singular{"1", "2", "3", "4", "2", "4", "6", "8", "1", "1", "1", "1"};
        typeEquations(screen, singular);
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        // Set Values on new values empties the old determinant.
        QCOMPARE(box(screen, "TDANS")->text(), QString());
        // Solve without Determinant stops as on a fresh window, and empties every answer.
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        QVERIFY(solution(screen)->text().endsWith(
            QStringLiteral("--> Stopped: The Determinant Has Not Been Worked Out Yet: Run Determinant (F2) First. \r\n\r\n")));
        for (const char* name : {"TA1", "TA2", "TA3", "TAX", "TAY", "TAZ", "TXANS", "TYANS", "TZANS"})
            QVERIFY2(box(screen, QString::fromLatin1(name))->text().isEmpty(), name);

        // A box beyond the range of a double: Set Values lays out nothing and says why.
        typeInto(box(screen, "T7"), QStringLiteral("1E400"));
        // T7 is the Z coefficient of equation 2, the name the stop line uses.
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        QVERIFY(solution(screen)->text().endsWith(
            QStringLiteral("--> Stopped: Z Coefficient Of Equation 2 Holds \"1E400\", Which Is Too Large To Work With. \r\n\r\n")));
    }

    // Determinant and Solve work only on the equations Set Values laid out: after one is typed
    // anew they stop naming it and leave no answer of the equations before; typed back, they
    // go on.
    void changedEquationsStopDeterminantAndSolve()
    {
        FrmMat3* screen = openScreen();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        // The right-hand side of equation 3 changes after Set Values and Determinant have run.
        typeInto(box(screen, "T12"), QStringLiteral("5"));
        const QString worked = solution(screen)->text();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        const QString stop = QStringLiteral("--> Stopped: Right-Hand Side Of Equation 3 Has Changed Since Set Values "
                                            "(F1): Run F1 Again. \r\n\r\n");
        // One stop line naming the changed box, and every result box emptied.
        QCOMPARE(solution(screen)->text(), worked + stop);
        for (const QString& name : kResultBoxes)
            QVERIFY2(box(screen, name)->text().isEmpty(), qPrintable(name));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        // Determinant stops with the same line and shows no determinant.
        QCOMPARE(solution(screen)->text(), worked + stop + stop);
        QCOMPARE(box(screen, "TDANS")->text(), QString());

        // 2.0 equals the laid-out 2 as a number, so the steps go on without a new Set Values.
        typeInto(box(screen, "T12"), QStringLiteral("2.0"));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        // Determinant replaces the text, so the box then holds exactly Solve's design golden text.
        MESHORA_COMPARE_TEXT(solution(screen)->text(), test::golden("worked/cramer-design.txt"));

        typeInto(box(screen, "T12"), QStringLiteral("5"));
        // Only the right-hand side differs from the design values, so the determinant stays -17.
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        // 22/17, -6/17 and -7/17.
        QCOMPARE(resultTexts(screen).mid(4, 3), (QStringList{"1.29", "-0.35", "-0.41"}));
    }

    // Three equations with no single solution: Solve stops before it works anything out, in one
    // line below the worked determinant, and fills no factor or answer. No line divides by 0.
    void singularSystemStopsBeforeAnyStep_data()
    {
        QTest::addColumn<QStringList>("system");
        // The second equation is twice the first, so the determinant is 0.
        QTest::newRow("the second row twice the first")
            << QStringList{"1", "2", "3", "4", "2", "4", "6", "8", "1", "1", "1", "1"};
        QTest::newRow("the third row the second less the first, every sign")
            << QStringList{"-1", "-2", "-2", "0", "-2", "5", "-3", "1", "-1", "7", "-1", "2"};
    }
    void singularSystemStopsBeforeAnyStep()
    {
        QFETCH(QStringList, system);
        FrmMat3* screen = openScreen();
        typeEquations(screen, system);
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        // TDANS shows 0.00, and the worked determinant ends with that value.
        QCOMPARE(box(screen, "TDANS")->text(), QStringLiteral("0.00"));
        const QString determinant = solution(screen)->text();
        QVERIFY(determinant.contains(QStringLiteral("--> Det of the matrix = 0.00\r\n")));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        // Solve adds one line below the determinant text and writes no step.
        MESHORA_COMPARE_TEXT(solution(screen)->text(),
                             determinant
                                 + QStringLiteral("--> Stopped: The Determinant Is 0, So The Equations Have No Single "
                                                  "Solution. \r\n\r\n"));
        // Only TDANS is filled.
        QCOMPARE(resultTexts(screen), (QStringList{"0.00", "", "", "", "", "", "", "", "", ""}));
        // The stop leaves the screen open.
        QVERIFY(screen->isVisible());
    }

    // TDANS shows the determinant to two decimals; X, Y and Z are divided by the determinant itself.
    void determinantBehindItsTwoDecimalText_data()
    {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("determinant");
        QTest::addColumn<QStringList>("answers");
        // Diagonal 0.1, 0.1 and 0.3: determinant 0.003, so X = 0.1/0.1 = 1, Y = 0.2/0.1 = 2 and Z
        // = 0.3/0.3 = 1, though TDANS shows 0.00.
        QTest::newRow("determinant 0.003 shows as 0.00 and still solves")
            << QStringList{"0.1", "0", "0", "0.1", "0", "0.1", "0", "0.2", "0", "0", "0.3", "0.3"}
            << "0.00" << QStringList{"1.00", "2.00", "1.00"};
        // The determinant is 0.6 x 0.32 - 0.2 x 0.16 - 0.2 x 0.16 = 0.128 and the X factor 0.32,
        // so X = 0.32/0.128 = 2.50; dividing by 0.13 would give 2.46.
        QTest::newRow("determinant 0.128 is not divided as 0.13")
            << QStringList{"0.6", "-0.2", "-0.2", "1", "-0.2", "0.6", "-0.2", "0", "-0.2", "-0.2", "0.6", "0"}
            << "0.13" << QStringList{"2.50", "1.25", "1.25"};
        QTest::newRow("decimal rows that depend on each other have no single solution")
            << QStringList{"0.1", "0.2", "0.3", "1", "0.4", "0.5", "0.6", "2", "0.7", "0.8", "0.9", "3"}
            << "0.00" << QStringList{"", "", ""};
        // Products of 1E+30 that cancel exactly.
        QTest::newRow("whole rows that depend on each other, times 1E+10: exactly 0")
            << QStringList{"1e10", "2e10", "3e10", "1", "4e10", "5e10", "6e10", "2", "7e10", "8e10", "9e10", "3"}
            << "0.00" << QStringList{"", "", ""};
        // T1 multiplies a minor that is exactly 0: the determinant is -17 however large T1 is.
        QTest::newRow("design values with T1 = 1E16: the determinant is -17")
            << QStringList{"1e16", "-3", "4", "2", "3", "2", "-2", "4", "4", "-3", "3", "2"}
            << "-17.00" << QStringList{"0.94", "-9,411,764,705,882,348.59", "-9,411,764,705,882,349.18"};
        // The same value typed out in digits reads the same as 1e16.
        QTest::newRow("design values with T1 typed in full")
            << QStringList{"10000000000000000", "-3", "4", "2", "3", "2", "-2", "4", "4", "-3", "3", "2"}
            << "-17.00" << QStringList{"0.94", "-9,411,764,705,882,348.59", "-9,411,764,705,882,349.18"};
    }
    void determinantBehindItsTwoDecimalText()
    {
        QFETCH(QStringList, system);
        QFETCH(QString, determinant);
        QFETCH(QStringList, answers);
        FrmMat3* screen = openScreen();
        typeEquations(screen, system);
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        QCOMPARE(box(screen, "TDANS")->text(), determinant);
        // The worked determinant ends with what TDANS shows.
        const QString worked = solution(screen)->text();
        // The determinant line holds TDANS's text and comes right before the closing line; on
        // failure the last 400 characters are printed.
        QVERIFY2(worked.contains(QStringLiteral("--> Det of the matrix = ") + determinant
                                 + QStringLiteral("\r\n--> Produced by ZYN-TELSARO Program \r\n")),
                 qPrintable(worked.right(400)));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        const QStringList results = resultTexts(screen);
        // Each answer shows twice, in TA1 to TA3 and in TAX to TAZ.
        QCOMPARE(results.mid(4, 3), answers);
        QCOMPARE(results.mid(7, 3), answers);
        // An empty first answer marks a row that must stop on a 0 determinant.
        const bool stops = answers.first().isEmpty();
        QCOMPARE(solution(screen)->text().contains(
                     QStringLiteral("--> Stopped: The Determinant Is 0, So The Equations Have No Single Solution. ")),
                 stops);
    }

    void deleteFactorsEmptiesTheSolution()
    {
        FrmMat3* screen = openScreen();
        // T2 is changed before the chain, so the test can show that Delete Factors keeps the typed
        // equations.
        typeInto(box(screen, "T2"), QStringLiteral("5"));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_D));
        // Every factor box, result box and the solution are emptied, and the focus goes to the
        // solution box.
        for (const QString& name : factorBoxNames() + kResultBoxes)
            QVERIFY2(box(screen, name)->text().isEmpty(), qPrintable(name));
        QVERIFY(solution(screen)->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), solution(screen));
        QStringList expected = kDesignEquations;
        expected[1] = QStringLiteral("5");
        QCOMPARE(equations(screen), expected);
    }

    void clearSolutionEmptiesTheEquationsOnly()
    {
        FrmMat3* screen = openScreen();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F5));
        // F5 empties T1 to T12 alone; the worked determinant, the factors and TDANS stay.
        QCOMPARE(equations(screen), QStringList(12, QString()));
        MESHORA_COMPARE_TEXT(solution(screen)->text(), test::golden("worked/determinant-design.txt"));
        QCOMPARE(box(screen, "TD1")->text(), QStringLiteral("2"));
        QCOMPARE(box(screen, "TDANS")->text(), QStringLiteral("-17.00"));
    }

    void printSendsTheSolutionAndEndsTheJob()
    {
        FrmMat3* screen = openScreen();
        // A text printed beforehand ends up in the same job as the solution.
        printTextBox(QStringLiteral("from another screen"));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_P));
        // One job of two items, each ending with an added CR LF, and nothing left open after it.
        QCOMPARE(services->printer.jobs.size(), 1);
        const auto& job = services->printer.jobs.first();
        QCOMPARE(job.size(), 2);
        QCOMPARE(job[0].text, QStringLiteral("from another screen\r\n"));
        QCOMPARE(job[1].text, test::golden("worked/determinant-design.txt") + QStringLiteral("\r\n"));
        QCOMPARE(test::openPrintItems(*services), 0);
        QVERIFY(services->messages.shown.isEmpty());
    }

    void printWithoutPrinterSaysSoOnce()
    {
        FrmMat3* screen = openScreen();
        // With a printer that does not work, Ctrl+P shows exactly one message and leaves no print
        // item open.
        services->printer.works = false;
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(services->messages.shown.size(), 1);
        QCOMPARE(test::openPrintItems(*services), 0);
    }

    void quitAndReopenShowsDesignValues()
    {
        // The screen is reached the way a user does: the matrix menu, then its 3 x 3 entry.
        navigation::openMatrixMenu();
        auto* menu = lifecycle::loaded<FrmMatX>();
        test::menuItem(menu, QStringLiteral("mnuload3x"))->trigger();
        FrmMat3* screen = lifecycle::loaded<FrmMat3>();
        typeInto(box(screen, "T1"), QStringLiteral("7"));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F1));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F2));
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_Q));
        // Quit's deletion runs later; flushing it lets the next loaded call return a new, hidden
        // screen.
        test::flushDeletions();

        FrmMat3* fresh = lifecycle::loaded<FrmMat3>();
        QVERIFY(fresh && fresh != screen);
        QVERIFY(!fresh->isVisible());
        // The menu entry shows the new screen with the design values and nothing worked out.
        test::menuItem(menu, QStringLiteral("mnuload3x"))->trigger();
        QVERIFY(fresh->isVisible());
        QCOMPARE(equations(fresh), kDesignEquations);
        for (const QString& name : factorBoxNames() + kResultBoxes)
            QVERIFY2(box(fresh, name)->text().isEmpty(), qPrintable(name));
        QVERIFY(solution(fresh)->text().isEmpty());
        QVERIFY(test::control<QLabel>(fresh, "LBTIME")->text().isEmpty());
    }

    void clockShowsThirteenBlanksAndTheTime()
    {
        FrmMat3* screen = openScreen();
        auto* clock = test::control<QLabel>(screen, "LBTIME");
        // Built from the test clock's time before the tick: thirteen spaces, then the regional
        // time text.
        const QString expected = QString(13, u' ') + regionalTimeText(services->clock.time.time());
        test::tickClockNow(screen);
        QCOMPARE(clock->text(), expected);
    }

private:
    FrmMat3* openScreen()
    {
        return lifecycle::open<FrmMat3>();
    }
    static QLineEdit* box(QWidget* screen, const QString& name)
    {
        // qFatal ends the run on a missing box, so callers need no null check.
        auto* found = test::control<QLineEdit>(screen, name);
        if (!found)
            qFatal("no box %s", qPrintable(name));
        return found;
    }
    static WorkedTextBox* solution(QWidget* screen) { return test::control<WorkedTextBox>(screen, "TSOL"); }
    static QStringList equations(QWidget* screen)
    {
        QStringList texts;
        for (int i = 1; i <= 12; ++i)
            texts << box(screen, QStringLiteral("T%1").arg(i))->text();
        return texts;
    }
    static QStringList resultTexts(QWidget* screen)
    {
        QStringList texts;
        for (const QString& name : kResultBoxes)
            texts << box(screen, name)->text();
        return texts;
    }
    static void typeInto(QLineEdit* box, const QString& text) { test::typeInto(box, text); }
    // T1..T12 typed, row by row.
    static void typeEquations(QWidget* screen, const QStringList& texts)
    {
        // Reads texts[0] to texts[11], so the list needs at least twelve texts; text i goes into
        // box T(i + 1).
        for (int i = 0; i < 12; ++i)
            typeInto(box(screen, QStringLiteral("T%1").arg(i + 1)), texts[i]);
    }

    // Made fresh in init and reset in cleanup; the tests read its messages, printer and clock.
    std::unique_ptr<test::TestServices> services;
};

// QTEST_MAIN builds the application and runs the private slots; the moc include supplies the
// meta-object code Q_OBJECT needs.
QTEST_MAIN(FrmMat3Test)
#include "test_frmmat3.moc"
