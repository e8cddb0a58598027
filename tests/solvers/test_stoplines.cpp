// What the stop lines of the solving screens say: what a box holds, shown so it can be read,
// and what the user can act on (a box on the screen, or the command to run first).
#include "circuits/circuitscreen.h"
#include "solvers/frmmat3.h"
#include "solvers/twoequationscreen.h"
#include "support/testsupport.h"
#include "trig/trigequationscreen.h"
#include "widgets/builders.h"
#include "widgets/lifecycle.h"
#include "worked/workedtextbox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace meshora;

namespace {

using Keys = QList<int>;

// The trig screen is opened for any name other than the three checked first; the rows pass
// "FrmSinO5" for it. The circuit screen is opened with 1 as its number.
QMainWindow* openWindow(const QString& window)
{
    if (window == QStringLiteral("circuit screen 1"))
        return CircuitScreen::open(1);
    if (window == QStringLiteral("FrmMat3"))
        return lifecycle::open<FrmMat3>();
    if (window == QStringLiteral("FrmSim"))
        return lifecycle::open<TwoEquationScreen>();
    return test::openTrigScreen();
}

// qFatal ends the whole run when the name matches no box, so a misspelt name stops the test at
// once instead of handing on a null pointer.
QLineEdit* box(QWidget* window, const QString& name)
{
    auto* found = test::control<QLineEdit>(window, name);
    if (!found)
        qFatal("no box %s", qPrintable(name));
    return found;
}

// Puts a text into a box as a user who pastes it does: a tab or a line feed cannot be typed
// into a one-line box, but it can be pasted.
void pasteInto(QLineEdit* box, const QString& text)
{
    // The box takes the focus and all of its text is selected before Ctrl+V, so the pasted text
    // replaces what the box held rather than being inserted into it.
    box->setFocus();
    box->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Presses the keys in order, each one as a shortcut of the window; an empty list presses nothing.
void press(QMainWindow* window, const Keys& keys)
{
    for (int key : keys)
        test::pressShortcut(window, QKeySequence(key));
}

// Returns the full text of the named worked box, whose end is where each test looks for a stop
// line.
QString workedText(QWidget* window, const QString& name)
{
    return test::control<WorkedTextBox>(window, name)->text();
}

// "T1=2x" pairs: a box's code name and the text it is given.
using Typed = QStringList;

// Numbers the texts from T1 in order: the fourth text goes to T4, which on the two-equation screen
// is equation 2's X.
Typed equations(const QStringList& texts)
{
    Typed typed;
    for (qsizetype i = 0; i < texts.size(); ++i)
        typed << QStringLiteral("T%1=%2").arg(i + 1).arg(texts[i]);
    return typed;
}

// The code names of the solver screens' boxes: T1..T12, TD1..TZ9, TDANS, TXANS..TZANS, TA1..TA3,
// TAX..TAZ, TSOL.
const QRegularExpression kSolverCodeName(QStringLiteral("\\bT(\\d+|[DXYZ]\\d|DANS|[XYZ]ANS|A\\d|A[XYZ]|SOL)\\b"));

} // namespace

// The slots are data-driven. Each one opens a fresh screen through openWindow, drives it with
// keys, pastes or typing, and then reads the tail of a worked box and, where it checks what is
// heard, the notifications.
class StopLinesTest : public QObject {
    Q_OBJECT

private slots:
    // Fresh services for each row, so screens and state never carry from one row to the next.
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup()
    {
        // The services are released first and the deferred deletions run after, so a row's windows
        // are gone before the next init.
        services.reset();
        test::flushDeletions();
    }

    // A box that holds only a tab or a line feed is not empty: the stop line says what it
    // holds, with the invisible characters shown.
    void invisibleCharactersAreShown_data()
    {
        // The stop line is the exact expected ending, written with "\\t" and "\\n", so it holds a
        // backslash and a letter where the pasted text held a tab or a line feed.
        QTest::addColumn<QString>("window");
        QTest::addColumn<Keys>("before"); // run before the text is pasted
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<Keys>("after");
        QTest::addColumn<QString>("worked"); // the box the stop line goes to
        QTest::addColumn<QString>("stopLine");
        QTest::newRow("circuit screen 1, a tab before a source too large, F1")
            << "circuit screen 1" << Keys{(Qt::CTRL | Qt::Key_I).toCombined()} << "TXT1" << "\t1E400" << Keys{Qt::Key_F1}
            << "TVAL" << " --> Stopped: E Holds \"\\t1E400\", Which Is Too Large To Work With. ";
        QTest::newRow("circuit screen 1, a line feed before a resistance too large, F1")
            << "circuit screen 1" << Keys{(Qt::CTRL | Qt::Key_I).toCombined()} << "TXT3" << "\n1E400" << Keys{Qt::Key_F1}
            << "TVAL" << " --> Stopped: R3 Holds \"\\n1E400\", Which Is Too Large To Work With. ";
        // F1 and F2 run on the design values before the paste, so the F3 that follows stops on TY4
        // and not on a missing step.
        QTest::newRow("FrmMat3, TY4 only a tab, F3")
            << "FrmMat3" << Keys{Qt::Key_F1, Qt::Key_F2} << "TY4" << "\t" << Keys{Qt::Key_F3} << "TSOL"
            << "--> Stopped: Row 2, Column 1 Of The Y Factors Holds \"\\t\", Which Is Not A Number. ";
        QTest::newRow("FrmMat3, TY4 only a line feed, F3")
            << "FrmMat3" << Keys{Qt::Key_F1, Qt::Key_F2} << "TY4" << "\n" << Keys{Qt::Key_F3} << "TSOL"
            << "--> Stopped: Row 2, Column 1 Of The Y Factors Holds \"\\n\", Which Is Not A Number. ";
        QTest::newRow("FrmSim, T1 only a tab, F1")
            << "FrmSim" << Keys{} << "T1" << "\t" << Keys{Qt::Key_F1} << "TSOL"
            << "--> Stopped: X Coefficient Of Equation 1 Holds \"\\t\", Which Is Not A Number. ";
        QTest::newRow("FrmSim, T6 only a line feed, F1")
            << "FrmSim" << Keys{} << "T6" << "\n" << Keys{Qt::Key_F1} << "TSOL"
            << "--> Stopped: Right-Hand Side Of Equation 2 Holds \"\\n\", Which Is Not A Number. ";
        // A number with a tab and a line feed round it is still reported as a held text that is
        // not a number, and both characters are shown.
        QTest::newRow("FrmSim, T3 a tab and a line feed around 4, F1")
            << "FrmSim" << Keys{} << "T3" << "\t4\n" << Keys{Qt::Key_F1} << "TSOL"
            << "--> Stopped: Right-Hand Side Of Equation 1 Holds \"\\t4\\n\", Which Is Not A Number. ";
        // On the trig screen, F3 reads both answer boxes, so the row fills the other one in the
        // test body below.
        QTest::newRow("trig screen, TA1 only a tab, F3")
            << "FrmSinO5" << Keys{} << "TA1" << "\t" << Keys{Qt::Key_F3} << "TSOL"
            << "--> Stopped: The first answer Holds \"\\t\", Which Is Not A Number. ";
        QTest::newRow("trig screen, TA2 only a line feed, F3")
            << "FrmSinO5" << Keys{} << "TA2" << "\n" << Keys{Qt::Key_F3} << "TSOL"
            << "--> Stopped: The second answer Holds \"\\n\", Which Is Not A Number. ";
    }
    void invisibleCharactersAreShown()
    {
        QFETCH(QString, window);
        QFETCH(Keys, before);
        QFETCH(QString, boxName);
        QFETCH(QString, pasted);
        QFETCH(Keys, after);
        QFETCH(QString, worked);
        QFETCH(QString, stopLine);
        QMainWindow* screen = openWindow(window);
        // Without a number in the other angle box, F3 could stop on that box first. The box not
        // named by the row gets 30: TA2 when TA1 is pasted into, and TA1 otherwise.
        if (window == QStringLiteral("FrmSinO5")) {
            // The other angle box holds a number: the stop is the pasted box's.
            test::typeInto(box(screen, boxName == QStringLiteral("TA1") ? QStringLiteral("TA2") : QStringLiteral("TA1")),
                           QStringLiteral("30"));
        }
        press(screen, before);
        pasteInto(box(screen, boxName), pasted);
        // This confirms the paste put the invisible characters into the box, so a later "Is Empty"
        // cannot come from a paste that dropped them.
        QCOMPARE(box(screen, boxName)->text(), pasted);
        press(screen, after);
        const QString text = workedText(screen, worked);
        QVERIFY2(text.endsWith(stopLine + QStringLiteral("\r\n\r\n")), qPrintable(text.right(300)));
        // The whole worked text is searched, not just its last line, so no earlier stop may call
        // the box empty either.
        QVERIFY(!text.contains(QStringLiteral("Is Empty")));
    }

    // A stop line names a box the user sees and can type into, or the command to run first in
    // the words of the screen's menu; never a box the screen does not show.
    void stopLinesNameWhatTheUserCanActOn_data()
    {
        // The lines column counts how many copies of the stop line the last key adds. Every row
        // expects 1, so a command that repeats its stop fails.
        QTest::addColumn<QString>("window");
        QTest::addColumn<Keys>("before");    // run with the design or sample values
        QTest::addColumn<QStringList>("typed"); // "box=text" pairs typed after them
        QTest::addColumn<Keys>("after");
        QTest::addColumn<QString>("stopLine"); // what the last command ends with
        QTest::addColumn<int>("lines");        // how many times the last command writes it
        const int f1 = Qt::Key_F1, f2 = Qt::Key_F2, f3 = Qt::Key_F3, f4 = Qt::Key_F4;
        const Keys solved{(Qt::CTRL | Qt::Key_I).toCombined(), f1, f2, f3, f4};
        const QString runF1 = QStringLiteral("The Equations Are Not Complete: Run Tabulate Circuit (F1) First.");
        const QString runF2 = QStringLiteral("The Matrices Have Not Been Generated Yet: Run Generate All Values (F2) First.");
        const QString runF3 = QStringLiteral("The Determinant Has Not Been Worked Out Yet: Run Seek The Common Value (F3) First.");
        // Equal to 1E+308, R2 and R3 make F1 stop, as the row names below say, and that stop
        // leaves the grid emptied.
        const QStringList stoppingValues{"TXT2=1e308", "TXT3=1e308"};

        // After TXT2 changes, F1 runs again but F2 does not, so F3 asks for Generate All Values
        // rather than using matrices of the old values.
        QTest::newRow("circuit: new values, F1, then F3 asks for F2")
            << "circuit screen 1" << solved << QStringList{"TXT2=20"} << Keys{f1, f3} << runF2 << 1;
        QTest::newRow("circuit: new values, F1, then F4 asks for F2 in one line")
            << "circuit screen 1" << solved << QStringList{"TXT2=20"} << Keys{f1, f4} << runF2 << 1;
        QTest::newRow("circuit: F2 on the grid a stopped F1 emptied asks for F1")
            << "circuit screen 1" << solved << stoppingValues << Keys{f1, f2} << runF1 << 1;
        QTest::newRow("circuit: F3 after it asks for F1 too")
            << "circuit screen 1" << solved << stoppingValues << Keys{f1, f2, f3} << runF1 << 1;
        QTest::newRow("circuit: F4 after it asks for F1, not a determinant of 0")
            << "circuit screen 1" << solved << stoppingValues << Keys{f1, f2, f4} << runF1 << 1;
        // Here F1 and F2 run but F3 never does, so F4 has no determinant and asks for Seek The
        // Common Value before writing any step.
        QTest::newRow("circuit: F4 after F2 without F3 asks for F3 in one line, before any step")
            << "circuit screen 1" << Keys{(Qt::CTRL | Qt::Key_I).toCombined()} << QStringList{} << Keys{f1, f2, f4} << runF3 << 1;
        // The grid's design zeros are no equations of the values in the boxes.
        const QString notTabulated =
            QStringLiteral("The Circuit Has Not Been Tabulated Yet: Run Tabulate Circuit (F1) First.");
        // Qt's F-key codes are consecutive, so key - f1 + 1 gives 2, 3 and 4 for the row names.
        // Each of F2, F3 and F4 on an untouched screen asks for F1.
        for (const int key : {f2, f3, f4}) {
            QTest::addRow("circuit: F%d on a fresh screen asks for F1 in one line", key - f1 + 1)
                << "circuit screen 1" << Keys{} << QStringList{} << Keys{key} << notTabulated << 1;
        }

        const QString setValues = QStringLiteral("The Matrices Have Not Been Set Yet: Run Set Values (F1) First.");
        QTest::newRow("matrix screen: Determinant on a fresh screen asks for Set Values")
            << "FrmMat3" << Keys{} << QStringList{} << Keys{f2} << setValues << 1;
        QTest::newRow("matrix screen: Solve on a fresh screen asks for Set Values in one line")
            << "FrmMat3" << Keys{} << QStringList{} << Keys{f3} << setValues << 1;
        // The first run solves in full; then T5 = 1e309 makes the second F1 stop. A stopped Set
        // Values leaves the matrices unset, so F3 asks for it again instead of reusing the first
        // run's.
        QTest::newRow("matrix screen: Solve after a stopped Set Values asks for Set Values")
            << "FrmMat3" << Keys{f1, f2, f3} << QStringList{"T5=1e309"} << Keys{f1, f3} << setValues << 1;
        QTest::newRow("matrix screen: Solve without Determinant asks for it in one line")
            << "FrmMat3" << Keys{} << QStringList{} << Keys{f1, f3}
            << "The Determinant Has Not Been Worked Out Yet: Run Determinant (F2) First." << 1;
        QTest::newRow("matrix screen: TY4, the one factor box that takes typing, is named")
            << "FrmMat3" << Keys{f1, f2} << QStringList{"TY4=abc"} << Keys{f3}
            << "Row 2, Column 1 Of The Y Factors Holds \"abc\", Which Is Not A Number." << 1;
        QTest::newRow("matrix screen: an emptied TY4 is named")
            << "FrmMat3" << Keys{f1, f2} << QStringList{"TY4="} << Keys{f3}
            << "Row 2, Column 1 Of The Y Factors Is Empty, So It Holds No Number." << 1;

        // Values so large that the products leave the range of a double give no determinant: never
        // one of 0, and running the determinant step again cannot help. (Small values are
        // worked with exactly, however small.)
        const auto circuit = [](const QString& source, const QString& resistance) {
            // TXT1 takes the source value and TXT2 to TXT8 all take the same resistance, so one
            // call fills the whole circuit.
            QStringList typed{"TXT1=" + source};
            for (int box = 2; box <= 8; ++box)
                typed << QStringLiteral("TXT%1=%2").arg(box).arg(resistance);
            return typed;
        };
        const QString changeLarge = QStringLiteral("Working Out The Determinant Gives 10009201487 x 1E+300 = "
                                                   "1.0009201487E+310, Which Is Too Large To Work With: Change The Values.");
        // With 1e300 V and 1e200 ohms, F4 stops on the Y factor's product -1E+200 x 3E+200 =
        // -3E+400, beyond the range of a double.
        QTest::newRow("circuit: 1e300 V and 1e200 ohms, F4 after it: the factors are too large as well")
            << "circuit screen 1" << Keys{} << circuit("1e300", "1e200") << Keys{f1, f2, f3, f4}
            << "Working Out The Y Factor Gives -1E+200 x 3E+200 = -3E+400, Which Is Too Large To Work With." << 1;
        // R4 only in mesh 1: the determinant leaves the range of a double, X and Y factors do not.
        QTest::newRow("circuit: R4 of 1e300 ohms, F4 after a stopped F3 says to change the values, once")
            << "circuit screen 1" << Keys{(Qt::CTRL | Qt::Key_I).toCombined()} << QStringList{"TXT4=1e300", "TXT7=1e5", "TXT8=1e5"}
            << Keys{f1, f2, f3, f4} << changeLarge << 1;
    }
    void stopLinesNameWhatTheUserCanActOn()
    {
        QFETCH(QString, window);
        QFETCH(Keys, before);
        QFETCH(QStringList, typed);
        QFETCH(Keys, after);
        QFETCH(QString, stopLine);
        QFETCH(int, lines);
        QMainWindow* screen = openWindow(window);
        press(screen, before);
        for (const QString& pair : typed)
            test::typeInto(box(screen, pair.section(u'=', 0, 0)), pair.section(u'=', 1));
        press(screen, after.mid(0, after.size() - 1));
        // The text is taken before the last key, so the count below measures only what that key
        // added.
        const QString beforeLast = workedText(screen, QStringLiteral("TSOL"));
        press(screen, after.mid(after.size() - 1));
        const QString text = workedText(screen, QStringLiteral("TSOL"));
        // Unlike the other tests, the line includes the closing blank line, so each counted copy
        // is a whole stop line at the end of a step.
        const QString line = QStringLiteral("--> Stopped: ") + stopLine + QStringLiteral(" \r\n\r\n");
        QVERIFY2(text.endsWith(line), qPrintable(text.right(300)));
        // For example, if the last command writes the line once, the count rises by 1 even if
        // earlier keys wrote the same line.
        QCOMPARE(int(text.count(line)) - int(beforeLast.count(line)), lines);
        // No row may reach a determinant-of-0 verdict: a missing step or values out of range must
        // be reported as themselves.
        QVERIFY2(!text.contains(QStringLiteral("Is 0, So")), qPrintable(text.right(300)));
        if (window == QStringLiteral("circuit screen 1")) {
            // The factor frames and their boxes never show on a circuit screen.
            static const QRegularExpression hidden(QStringLiteral("Stopped: T[DXYZ]"));
            // On the circuit screen no stop may name a box whose code name starts with TD, TX, TY
            // or TZ.
            QVERIFY2(!text.contains(hidden), qPrintable(text.right(300)));
            // TD1 exists on the circuit screen but is not shown there, so a stop naming it would
            // point at nothing the user can reach.
            QVERIFY(!box(screen, QStringLiteral("TD1"))->isVisibleTo(screen));
        }
    }

    // The matrix and two-equation screens' stop lines, written and heard: each names a box by
    // where the student sees it (its equation and column, or its row and column in a frame) and
    // says what is true of the values typed; no code name (T5, TY4, TDANS) reaches the student.
    void stopLinesNameNoCodeName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Keys>("before"); // pressed with the design values
        QTest::addColumn<Typed>("typed");  // then put into the boxes
        QTest::addColumn<Keys>("after");   // then pressed; the last one stops
        QTest::addColumn<QString>("command"); // the stopping command as it is heard
        QTest::addColumn<QString>("reason");
        const int f1 = Qt::Key_F1, f2 = Qt::Key_F2, f3 = Qt::Key_F3;
        const QString sim = QStringLiteral("FrmSim");
        const QString solveXY = QStringLiteral("Solve [XY] Substitution Method");
        const auto simRow = [&](const char* name, const Typed& typed, const char* reason) {
            // Every FrmSim row presses nothing first and stops on F1, heard as the substitution
            // solve command.
            QTest::newRow(name) << sim << Keys{} << typed << Keys{f1} << solveXY << QString::fromUtf8(reason);
        };
        simRow("FrmSim: the X coefficient of equation 1 empty", {"T1="}, "X Coefficient Of Equation 1 Is Empty, So It Holds No Number.");
        simRow("FrmSim: the Y coefficient of equation 1 not a number", {"T2=abc"},
               "Y Coefficient Of Equation 1 Holds \"abc\", Which Is Not A Number.");
        simRow("FrmSim: the right-hand side of equation 1 a tab", {"T3=\t"},
               "Right-Hand Side Of Equation 1 Holds \"\\t\", Which Is Not A Number.");
        simRow("FrmSim: the X coefficient of equation 2 too large", {"T4=1e400"},
               "X Coefficient Of Equation 2 Holds \"1e400\", Which Is Too Large To Work With.");
        simRow("FrmSim: the Y coefficient of equation 2 a number and letters", {"T5=4x"},
               "Y Coefficient Of Equation 2 Holds \"4x\", Which Is Not A Number.");
        // Blanks alone are reported as empty, whereas a tab alone, as in T3 above, is a held text
        // that is not a number.
        simRow("FrmSim: the right-hand side of equation 2 blanks", {"T6=   "},
               "Right-Hand Side Of Equation 2 Is Empty, So It Holds No Number.");
        simRow("FrmSim: X + Y = 2, 2X + 2Y = 4", equations({"1", "1", "2", "2", "2", "4"}),
               "The Second Equation Is The First Times 2, So They Are One Equation And Have No Single Solution.");
        simRow("FrmSim: X + Y = 2, 2X + 2Y = 5", equations({"1", "1", "2", "2", "2", "5"}),
               "The Second Equation's X And Y Are The First's Times 2, But Its Right-Hand Side Is 5, Not 4, So No X "
               "And Y Solve Both Equations.");
        // 2 times 2 and -3 gives 4 and -6, but 2 times the right-hand side -4 is -8, not 1, so the
        // equations contradict each other.
        simRow("FrmSim: 2X - 3Y = -4, 4X - 6Y = 1", equations({"2", "-3", "-4", "4", "-6", "1"}),
               "The Second Equation's X And Y Are The First's Times 2, But Its Right-Hand Side Is 1, Not -8, So No X "
               "And Y Solve Both Equations.");
        // The denominator 1E+308 times -1E+308 makes -1E+616, beyond the largest double.
        simRow("FrmSim: 1E+308 X + 1E+308 Y = 1, 1E+308 X - 1E+308 Y = 1",
               equations({"1e308", "1e308", "1", "1e308", "-1e308", "1"}),
               "Multiplying By The Denominator 1E+308 Gives -1E+308 x 1E+308 = -1E+616, Which Is Too Large To Work "
               "With.");
        // X = 0 and 1E-300 Y = 1E+300 give Y = 1E+300 / 1E-300 = 1E+600.
        simRow("FrmSim: a Y beyond the range of a double", equations({"1", "0", "0", "0", "1e-300", "1e300"}),
               "Dividing By 1E-300 Gives 1E+300 / 1E-300 = 1E+600, Which Is Too Large To Work With.");

        const QString mat = QStringLiteral("FrmMat3");
        QTest::newRow("FrmMat3: Set Values, the X coefficient of equation 1 too large")
            << mat << Keys{} << Typed{"T1=1e400"} << Keys{f1} << "Set Values"
            << "X Coefficient Of Equation 1 Holds \"1e400\", Which Is Too Large To Work With.";
        // Four boxes make up each equation (X, Y, Z, right-hand side), so T8 is equation 2's
        // right-hand side and T11 is equation 3's Z coefficient.
        QTest::newRow("FrmMat3: Set Values, the right-hand side of equation 2 too large")
            << mat << Keys{} << Typed{"T8=-2E+999"} << Keys{f1} << "Set Values"
            << "Right-Hand Side Of Equation 2 Holds \"-2E+999\", Which Is Too Large To Work With.";
        QTest::newRow("FrmMat3: Set Values, the Z coefficient of equation 3 too large")
            << mat << Keys{} << Typed{"T11=1e309"} << Keys{f1} << "Set Values"
            << "Z Coefficient Of Equation 3 Holds \"1e309\", Which Is Too Large To Work With.";
        const QString setFirst = QStringLiteral("The Matrices Have Not Been Set Yet: Run Set Values (F1) First.");
        QTest::newRow("FrmMat3: Determinant before Set Values")
            << mat << Keys{} << Typed{} << Keys{f2} << "Determinant" << setFirst;
        QTest::newRow("FrmMat3: Solve before Set Values") << mat << Keys{} << Typed{} << Keys{f3} << "Solve [XYZ]" << setFirst;
        QTest::newRow("FrmMat3: Solve before Determinant")
            << mat << Keys{} << Typed{} << Keys{f1, f3} << "Solve [XYZ]"
            << "The Determinant Has Not Been Worked Out Yet: Run Determinant (F2) First.";
        QTest::newRow("FrmMat3: Solve with the Y factor box typed into")
            << mat << Keys{f1, f2} << Typed{"TY4=abc"} << Keys{f3} << "Solve [XYZ]"
            << "Row 2, Column 1 Of The Y Factors Holds \"abc\", Which Is Not A Number.";
        QTest::newRow("FrmMat3: Solve with the Y factor box emptied")
            << mat << Keys{f1, f2} << Typed{"TY4="} << Keys{f3} << "Solve [XYZ]"
            << "Row 2, Column 1 Of The Y Factors Is Empty, So It Holds No Number.";
        // Row two, 2, 4, 6, is twice row one's 1, 2, 3, so the determinant is 0.
        QTest::newRow("FrmMat3: Solve three equations with no single solution")
            << mat << Keys{} << equations({"1", "2", "3", "4", "2", "4", "6", "8", "1", "1", "1", "1"})
            << Keys{f1, f2, f3} << "Solve [XYZ]" << "The Determinant Is 0, So The Equations Have No Single Solution.";
        // X = 1, Y = 1 and 1E-200 Z = 1E+200 give a determinant of 1E-200 and a Z factor of
        // 1E+200, so Z = 1E+400.
        QTest::newRow("FrmMat3: Solve with a Z beyond the range of a double")
            << mat << Keys{} << equations({"1", "0", "0", "1", "0", "1", "0", "1", "0", "0", "1e-200", "1e200"})
            << Keys{f1, f2, f3} << "Solve [XYZ]"
            << "Dividing The Z Factor By The Determinant Gives 1E+200 / 1E-200 = 1E+400, Which Is Too Large To Work "
               "With.";
        const QString changed = QStringLiteral("Right-Hand Side Of Equation 3 Has Changed Since Set Values (F1): Run F1 Again.");
        // T12 changes after F1 and F2 ran, so the matrices no longer match the boxes and Solve
        // asks for F1 again.
        QTest::newRow("FrmMat3: Solve after the right-hand side of equation 3 changed")
            << mat << Keys{f1, f2} << Typed{"T12=5"} << Keys{f3} << "Solve [XYZ]" << changed;
        QTest::newRow("FrmMat3: Determinant after the right-hand side of equation 3 changed")
            << mat << Keys{f1} << Typed{"T12=5"} << Keys{f2} << "Determinant" << changed;
        // T1 is equation 1's X and T7 is equation 2's Z. Both changed since F1, and both are named
        // in box order, joined by "And". The out-of-range 1e400 is not reported, because the
        // change comes first.
        QTest::newRow("FrmMat3: Determinant after two equation boxes changed")
            << mat << Keys{f1} << Typed{"T1=1e400", "T7=-2.5"} << Keys{f2} << "Determinant"
            << "X Coefficient Of Equation 1 And Z Coefficient Of Equation 2 Have Changed Since Set Values (F1): Run F1 "
               "Again.";
        // T6 and T11 are equation 2's Y and equation 3's Z, and their product 1E+200 x 1E+200 =
        // 1E+400 leaves the range of a double.
        QTest::newRow("FrmMat3: Determinant of products beyond the range of a double")
            << mat << Keys{} << Typed{"T5=1E200", "T6=1E200", "T11=1E200"} << Keys{f1, f2} << "Determinant"
            << "Working Out The Determinant Gives 1E+200 x 1E+200 = 1E+400, Which Is Too Large To Work With.";
    }
    void stopLinesNameNoCodeName()
    {
        QFETCH(QString, window);
        QFETCH(Keys, before);
        QFETCH(Typed, typed);
        QFETCH(Keys, after);
        QFETCH(QString, command);
        QFETCH(QString, reason);
        QMainWindow* screen = openWindow(window);
        press(screen, before);
        // The text after the first '=' is set directly, so "TY4=" empties the box and no keystroke
        // is involved.
        for (const QString& pair : typed)
            box(screen, pair.section(u'=', 0, 0))->setText(pair.section(u'=', 1));
        press(screen, after.mid(0, after.size() - 1));
        // Made after the earlier keys, so the last notification it holds is the stopping key's.
        test::NotificationSpy spy;
        test::pressShortcut(screen, QKeySequence(after.last()));

        const QString written = workedText(screen, QStringLiteral("TSOL"));
        const QString line = QStringLiteral("--> Stopped: ") + reason + QStringLiteral(" ");
        QVERIFY2(written.endsWith(line + QStringLiteral("\r\n\r\n")), qPrintable(written.right(300)));
        QVERIFY(!spy.notifications.isEmpty());
        const QString heard = spy.notifications.last();
        // What is heard is the command, ": Stopped: " and the reason, with nothing after it.
        QCOMPARE(heard, command + QStringLiteral(": Stopped: ") + reason);
        QVERIFY2(!line.contains(kSolverCodeName), qPrintable(line));
        QVERIFY2(!heard.contains(kSolverCodeName), qPrintable(heard));
    }

    // A box has one name: what a screen reader says as the focus arrives in it is what a stop line
    // calls it, capitalised as the worked lines are.
    void aStopLineNamesABoxAsItIsHeard_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Keys>("before");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Keys>("after");
        QTest::addColumn<QString>("named"); // the box as the stop line names it
        QTest::addColumn<QString>("why");
        const int f1 = Qt::Key_F1, f2 = Qt::Key_F2, f3 = Qt::Key_F3;
        const QString tooLarge = QStringLiteral("Holds \"1e400\", Which Is Too Large To Work With.");
        const QString notANumber = QStringLiteral("Holds \"abc\", Which Is Not A Number.");
        // For the matrix screen each box number picks its column name and its equation from its
        // position, four boxes to an equation.
        const QStringList quantities{"X Coefficient", "Y Coefficient", "Z Coefficient", "Right-Hand Side"};
        // Set Values reads leniently: only a number beyond the range stops it.
        for (int box = 1; box <= 12; ++box) {
            // For example, box 7 gives (7 - 1) % 4 = 2, so "Z Coefficient", and (7 - 1) / 4 + 1 =
            // 2, so "Of Equation 2".
            const QString named = quantities[(box - 1) % 4] + QStringLiteral(" Of Equation %1").arg((box - 1) / 4 + 1);
            QTest::addRow("FrmMat3 T%d", box)
                << "FrmMat3" << Keys{} << QStringLiteral("T%1").arg(box) << "1e400" << Keys{f1} << named << tooLarge;
        }
        const QStringList twoQuantities{"X Coefficient", "Y Coefficient", "Right-Hand Side"};
        for (int box = 1; box <= 6; ++box) {
            // The two-equation screen has three boxes to an equation: box 5 gives (5 - 1) % 3 = 1,
            // so "Y Coefficient", and (5 - 1) / 3 + 1 = 2.
            const QString named = twoQuantities[(box - 1) % 3] + QStringLiteral(" Of Equation %1").arg((box - 1) / 3 + 1);
            QTest::addRow("FrmSim T%d", box)
                << "FrmSim" << Keys{} << QStringLiteral("T%1").arg(box) << "abc" << Keys{f1} << named << notANumber;
        }
        QTest::newRow("FrmMat3 TY4, the factor box that takes typing")
            << "FrmMat3" << Keys{f1, f2} << "TY4" << "abc" << Keys{f3} << "Row 2, Column 1 Of The Y Factors" << notANumber;
        // The trigonometric screen: Return in a box is CALCULATE; the range boxes are read by F11.
        const QString trig = QStringLiteral("FrmSinO5");
        // Return pressed in a box runs CALCULATE, and F11 reads the range boxes START, LAST and
        // COUNTER.
        const int calculate = Qt::Key_Return, f11 = Qt::Key_F11;
        const QStringList coefficients{"Coefficient a", "Coefficient b", "Coefficient c", "Right-hand side d"};
        // The coefficient boxes are every third box: 3 * i + 1 gives T1, T4, T7 and T10 for a, b,
        // c and d.
        for (int i = 0; i < 4; ++i)
            QTest::addRow("FrmSinO5 T%d", 3 * i + 1) << trig << Keys{} << QStringLiteral("T%1").arg(3 * i + 1) << "1e400"
                                                     << Keys{calculate} << coefficients[i] << tooLarge;
        // The range boxes only stop on F11, after CALCULATE has run on the other values.
        QTest::newRow("FrmSinO5 START") << trig << Keys{} << "TS" << "1e400" << Keys{calculate, f11} << "START" << tooLarge;
        QTest::newRow("FrmSinO5 LAST") << trig << Keys{} << "TL" << "abc" << Keys{calculate, f11} << "LAST" << notANumber;
        QTest::newRow("FrmSinO5 COUNTER") << trig << Keys{} << "TCT" << "abc" << Keys{calculate, f11} << "COUNTER"
                                          << notANumber;
        QTest::newRow("FrmSinO5 the first answer")
            << trig << Keys{} << "TA1" << "abc" << Keys{f3} << "The first answer" << notANumber;
    }
    void aStopLineNamesABoxAsItIsHeard()
    {
        QFETCH(QString, window);
        QFETCH(Keys, before);
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(Keys, after);
        QFETCH(QString, named);
        QFETCH(QString, why);
        QMainWindow* screen = openWindow(window);
        press(screen, before);
        // The window must be active before the click, or the click would not move the focus into
        // the box and the name read below would not be the one heard on arrival.
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));
        QLineEdit* typedInto = box(screen, boxName);
        QTest::mouseClick(typedInto, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), typedInto);
        // The accessible name is read while the focus is in the box, which is what a screen reader
        // announces on arrival.
        const QString heard = QAccessible::queryAccessibleInterface(typedInto)->text(QAccessible::Name);
        // Selecting all first makes the keystrokes replace the box's text rather than add to it.
        typedInto->selectAll();
        QTest::keyClicks(typedInto, typed);
        test::NotificationSpy spy;
        press(screen, after);
        const QString reason = named + u' ' + why;
        const QString text = workedText(screen, QStringLiteral("TSOL"));
        QVERIFY2(text.endsWith(QStringLiteral("--> Stopped: ") + reason + QStringLiteral(" \r\n\r\n")),
                 qPrintable(text.right(300)));
        QVERIFY(!spy.notifications.isEmpty());
        // Only the end of the notification is compared, since the command before ": Stopped: "
        // differs from screen to screen.
        QVERIFY2(spy.notifications.last().endsWith(QStringLiteral(": Stopped: ") + reason),
                 qPrintable(spy.notifications.last()));
        // The same words, only capitalised as a worked line is.
        QCOMPARE(heard.toLower(), named.toLower());
    }

    // A box has the same name in every message: a paste too long for it, and a text set through
    // assistive technology, are refused in words that name it as its stop lines do ("COUNTER",
    // "R3", "The first answer").
    void aBoxIsNamedAlikeInItsRefusalAndItsStopLine_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Keys>("before");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        // When true, the Command1 button is clicked after typing, before the after keys. The
        // coefficient a row has no keys, so that click alone must stop.
        QTest::addColumn<bool>("calculate"); // CALCULATE first
        QTest::addColumn<Keys>("after");
        QTest::addColumn<QString>("named"); // the box as its stop line names it
        const int f1 = Qt::Key_F1, f2 = Qt::Key_F2, f3 = Qt::Key_F3, f11 = Qt::Key_F11;
        const QString trig = QStringLiteral("FrmSinO5");
        QTest::newRow("trigonometric screen, START")
            << trig << Keys{} << "TS" << "1e400" << true << Keys{f11} << "START";
        QTest::newRow("trigonometric screen, LAST") << trig << Keys{} << "TL" << "abc" << true << Keys{f11} << "LAST";
        QTest::newRow("trigonometric screen, COUNTER")
            << trig << Keys{} << "TCT" << "abc" << true << Keys{f11} << "COUNTER";
        QTest::newRow("trigonometric screen, the first answer")
            << trig << Keys{} << "TA1" << "abc" << false << Keys{f3} << "The first answer";
        QTest::newRow("trigonometric screen, coefficient a")
            << trig << Keys{} << "T1" << "1e400" << true << Keys{} << "Coefficient a";
        const Keys input{(Qt::CTRL | Qt::Key_I).toCombined()};
        QTest::newRow("circuit screen 1, R3") << "circuit screen 1" << input << "TXT3" << "1e400" << false << Keys{f1} << "R3";
        QTest::newRow("circuit screen 1, E") << "circuit screen 1" << input << "TXT1" << "1e400" << false << Keys{f1} << "E";
        QTest::newRow("matrix screen, right-hand side of equation 3")
            << "FrmMat3" << Keys{} << "T12" << "1e400" << false << Keys{f1} << "Right-Hand Side Of Equation 3";
        QTest::newRow("matrix screen, the Y factor box that takes typing")
            << "FrmMat3" << Keys{f1, f2} << "TY4" << "abc" << false << Keys{f3} << "Row 2, Column 1 Of The Y Factors";
        QTest::newRow("two-equation screen, X coefficient of equation 1")
            << "FrmSim" << Keys{} << "T1" << "abc" << false << Keys{f1} << "X Coefficient Of Equation 1";
    }
    void aBoxIsNamedAlikeInItsRefusalAndItsStopLine()
    {
        QFETCH(QString, window);
        QFETCH(Keys, before);
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(bool, calculate);
        QFETCH(Keys, after);
        QFETCH(QString, named);
        QMainWindow* screen = openWindow(window);
        press(screen, before);
        QLineEdit* refusing = box(screen, boxName);
        // The box's text before either attempt; both refusals must leave it exactly as it was.
        const QString held = refusing->text();
        // One character more than the longest text a box takes, so the refusal is at the limit
        // itself.
        const QString tooLong(kLongestBoxText + 1, u'7');
        // The same text is tried by pasting and then through the accessible value, with a fresh
        // spy each time so each path must bring exactly one notification.
        for (bool accessible : {false, true}) {
            test::NotificationSpy spy;
            if (accessible)
                QAccessible::queryAccessibleInterface(refusing)->setText(QAccessible::Value, tooLong);
            else
                pasteInto(refusing, tooLong);
            // Events are processed before the checks, so the refusal and its notification have
            // been delivered.
            QCoreApplication::processEvents();
            QCOMPARE(refusing->text(), held);
            QCOMPARE(spy.notifications.size(), 1);
            // The stop line's name, capitalised as a sentence is rather than as a worked line.
            const QString told = spy.notifications.first();
            const QString rest = QStringLiteral(" holds at most 100,000 characters: the longer text was not put in.");
            QVERIFY2(told.endsWith(rest), qPrintable(told));
            // Removing the fixed ending leaves the box's name, which must match the stop line's
            // name apart from case.
            QCOMPARE(told.chopped(rest.size()).toLower(), named.toLower());
            // The name opens a sentence, so its first character is upper case even where the stop
            // line's name starts in lower case.
            QVERIFY(told.at(0).isUpper());
        }

        // For TA1, TA2 gets 30 so that F3 stops on TA1.
        if (window == QStringLiteral("FrmSinO5") && boxName == QStringLiteral("TA1"))
            test::typeInto(box(screen, QStringLiteral("TA2")), QStringLiteral("30")); // the stop is TA1's
        test::typeInto(refusing, typed);
        if (calculate)
            test::control<QPushButton>(screen, "Command1")->click();
        // The keys after typing: an empty list here leaves the Command1 click as the only step.
        press(screen, after);
        const bool circuit = window == QStringLiteral("circuit screen 1");
        // The circuit screen writes its stop lines into TVAL with a leading space; the other
        // screens write into TSOL.
        const QString text = workedText(screen, circuit ? QStringLiteral("TVAL") : QStringLiteral("TSOL"));
        // Each row types either "abc" or a number beyond the range, so the typed text alone picks
        // which reason the line must end with.
        QVERIFY2(text.endsWith((circuit ? QStringLiteral(" --> Stopped: ") : QStringLiteral("--> Stopped: ")) + named + QStringLiteral(" Holds \"") + typed
                               + QStringLiteral("\", Which ")
                               + (typed == QStringLiteral("abc") ? QStringLiteral("Is Not A Number. \r\n\r\n")
                                                                 : QStringLiteral("Is Too Large To Work With. \r\n\r\n"))),
                 qPrintable(text.right(300)));
    }

private:
    // Created in init and released in cleanup, so each row has services of its own.
    std::unique_ptr<test::TestServices> services;
};

// Builds the program's main, which runs each test slot of the class over all of its data rows.
QTEST_MAIN(StopLinesTest)
#include "test_stoplines.moc"
