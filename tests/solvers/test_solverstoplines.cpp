// The stop lines of the matrix and two-equation screens, written and heard: each names a box by
// where the student sees it (its equation and column, or its row and column in a frame) and says
// what is true of the values typed; no code name (T5, TY4, TDANS) reaches the student.
#include "shell/navigation.h"
#include "solvers/frmmat3.h"
#include "solvers/twoequationscreen.h"
#include "support/testsupport.h"
#include "widgets/lifecycle.h"
#include "worked/workedtextbox.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace meshora;

namespace {

using Keys = QList<int>;

// "T1=2x" pairs: the box's code name and the text it is given.
using Typed = QStringList;

// Any name other than "FrmSim", including "FrmMat3", opens the matrix screen. Each screen is
// opened through navigation and then fetched as the loaded window of its own type, so the rows
// drive the window the student would reach.
QMainWindow* openScreen(const QString& window)
{
    if (window == QStringLiteral("FrmSim")) {
        navigation::openTwoEquationScreen();
        return lifecycle::loaded<TwoEquationScreen>();
    }
    navigation::openMatrixScreen();
    return lifecycle::loaded<FrmMat3>();
}

// Numbers the texts from T1 in the order given. For example {"1", "1", "2"} gives "T1=1", "T2=1",
// "T3=2". This lets a row fill every equation box of a screen from one list.
Typed equations(const QStringList& texts)
{
    Typed typed;
    for (qsizetype i = 0; i < texts.size(); ++i)
        typed << QStringLiteral("T%1=%2").arg(i + 1).arg(texts[i]);
    return typed;
}

// The code names of the solver screens' boxes: T1..T12, TD1..TZ9, TDANS, TXANS..TZANS, TA1..TA3,
// TAX..TAZ, TSOL.
const QRegularExpression kCodeName(QStringLiteral("\\bT(\\d+|[DXYZ]\\d|DANS|[XYZ]ANS|A\\d|A[XYZ]|SOL)\\b"));

} // namespace

// Each row opens a screen and presses its first keys on the design values. It then sets the listed
// boxes, presses all but the last of its later keys, and presses the last one. It checks both the
// line written into TSOL and the notification heard for that key.
class SolverStopLinesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gets its own services, so nothing one row sets carries into the next.
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup()
    {
        // The services are released before the deferred deletions are run, so the row's windows go
        // with them before the next row's init.
        services.reset();
        test::flushDeletions();
    }

    // Every row ends with a key that stops. The reason column is compared word for word with both
    // the written line and the heard one.
    void stopLinesNameNoCodeName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Keys>("before"); // pressed with the design values
        QTest::addColumn<Typed>("typed");  // then put into the boxes
        QTest::addColumn<Keys>("after");   // then pressed; the last one stops
        QTest::addColumn<QString>("command"); // the stopping command as it is heard
        QTest::addColumn<QString>("reason");
        // The key codes are kept as ints because Keys is a list of ints, and each one is turned
        // into a QKeySequence when it is pressed.
        const int f1 = Qt::Key_F1, f2 = Qt::Key_F2, f3 = Qt::Key_F3;
        const QString sim = QStringLiteral("FrmSim");
        const QString solveXY = QStringLiteral("Solve [XY] Substitution Method");
        // Every FrmSim row presses nothing first and then F1, which the student hears as solveXY,
        // so this helper fixes those three columns and takes only the row's name, typed boxes and
        // reason.
        const auto simRow = [&](const char* name, const Typed& typed, const char* reason) {
            QTest::newRow(name) << sim << Keys{} << typed << Keys{f1} << solveXY << QString::fromUtf8(reason);
        };
        simRow("FrmSim: the first equation's X empty", {"T1="}, "The First Equation's X Is Empty, So It Holds No Number.");
        simRow("FrmSim: the first equation's Y not a number", {"T2=abc"},
               "The First Equation's Y Holds \"abc\", Which Is Not A Number.");
        simRow("FrmSim: the first equation's right-hand side a tab", {"T3=\t"},
               "The First Equation's Right-Hand Side Holds \"\\t\", Which Is Not A Number.");
        simRow("FrmSim: the second equation's X too large", {"T4=1e400"},
               "The Second Equation's X Holds \"1e400\", Which Is Too Large To Work With.");
        simRow("FrmSim: the second equation's Y a number and letters", {"T5=4x"},
               "The Second Equation's Y Holds \"4x\", Which Is Not A Number.");
        simRow("FrmSim: the second equation's right-hand side blanks", {"T6=   "},
               "The Second Equation's Right-Hand Side Is Empty, So It Holds No Number.");
        // The second equation's 2, 2, 4 is the first's 1, 1, 2 times 2, right-hand side included,
        // so the two are one equation.
        simRow("FrmSim: X + Y = 2, 2X + 2Y = 4", equations({"1", "1", "2", "2", "2", "4"}),
               "The Second Equation Is The First Times 2, So They Are One Equation And Have No Single Solution.");
        // The X and Y are still 2 times 1 and 1, but the right-hand side is 5 where 2 times 2 = 4
        // would make the same equation, so the equations contradict each other.
        simRow("FrmSim: X + Y = 2, 2X + 2Y = 5", equations({"1", "1", "2", "2", "2", "5"}),
               "The Second Equation's X And Y Are The First's Times 2, But Its Right-Hand Side Is 5, Not 4, So No X "
               "And Y Solve Both Equations.");
        // The denominator of 1E+308 is multiplied by -1E+308, and the product 1E+616 lies past the
        // largest double, about 1.8E+308.
        simRow("FrmSim: 1E+308 X + 1E+308 Y = 1, 1E+308 X - 1E+308 Y = 1",
               equations({"1e308", "1e308", "1", "1e308", "-1e308", "1"}),
               "Multiplying By The Denominator 1E+308 Gives -1E+308 x 1E+308 = -1E+616, Which Is Too Large To Work "
               "With.");
        // The rows read X = 0 and 1E-300 Y = 1E+300, so Y = 1E+300 / 1E-300 = 1E+600, which no
        // double holds.
        simRow("FrmSim: a Y beyond the range of a double", equations({"1", "0", "0", "0", "1e-300", "1e300"}),
               "Dividing By 1E-300 Gives 1E+300 / 1E-300 = 1E+600, Which Is Too Large To Work With.");

        const QString mat = QStringLiteral("FrmMat3");
        QTest::newRow("FrmMat3: Set Values, the first equation's X too large")
            << mat << Keys{} << Typed{"T1=1e400"} << Keys{f1} << "Set Values"
            << "The First Equation's X Holds \"1e400\", Which Is Too Large To Work With.";
        // The matrix boxes run four to an equation (X, Y, Z, right-hand side), so T8 is equation
        // 2's fourth box and T11 is equation 3's third.
        QTest::newRow("FrmMat3: Set Values, the second equation's right-hand side too large")
            << mat << Keys{} << Typed{"T8=-2E+999"} << Keys{f1} << "Set Values"
            << "The Second Equation's Right-Hand Side Holds \"-2E+999\", Which Is Too Large To Work With.";
        QTest::newRow("FrmMat3: Set Values, the third equation's Z too large")
            << mat << Keys{} << Typed{"T11=1e309"} << Keys{f1} << "Set Values"
            << "The Third Equation's Z Holds \"1e309\", Which Is Too Large To Work With.";
        const QString setFirst = QStringLiteral("The Matrices Have Not Been Set Yet: Run Set Values (F1) First.");
        QTest::newRow("FrmMat3: Determinant before Set Values")
            << mat << Keys{} << Typed{} << Keys{f2} << "Determinant" << setFirst;
        QTest::newRow("FrmMat3: Solve before Set Values") << mat << Keys{} << Typed{} << Keys{f3} << "Solve [XYZ]" << setFirst;
        // F1 sets the matrices but F2 is never pressed, so Solve finds no determinant.
        QTest::newRow("FrmMat3: Solve before Determinant")
            << mat << Keys{} << Typed{} << Keys{f1, f3} << "Solve [XYZ]"
            << "The Determinant Has Not Been Worked Out Yet: Run Determinant (F2) First.";
        // F1 and F2 run on the design values first; only then is TY4 overwritten, so Solve's stop
        // comes from that box.
        QTest::newRow("FrmMat3: Solve with the Y factor box typed into")
            << mat << Keys{f1, f2} << Typed{"TY4=abc"} << Keys{f3} << "Solve [XYZ]"
            << "Row 2, Column 1 Of The Y Factors Holds \"abc\", Which Is Not A Number.";
        QTest::newRow("FrmMat3: Solve with the Y factor box emptied")
            << mat << Keys{f1, f2} << Typed{"TY4="} << Keys{f3} << "Solve [XYZ]"
            << "Row 2, Column 1 Of The Y Factors Is Empty, So It Holds No Number.";
        // The second row 2, 4, 6 is twice the first row's 1, 2, 3, so the determinant is 0.
        QTest::newRow("FrmMat3: Solve three equations with no single solution")
            << mat << Keys{} << equations({"1", "2", "3", "4", "2", "4", "6", "8", "1", "1", "1", "1"})
            << Keys{f1, f2, f3} << "Solve [XYZ]" << "The Determinant Is 0, So The Equations Have No Single Solution.";
        // The equations read X = 1, Y = 1 and 1E-200 Z = 1E+200. The determinant is 1 x 1 x 1E-200
        // = 1E-200, and the Z factor is 1E+200, so Z = 1E+400.
        QTest::newRow("FrmMat3: Solve with a Z beyond the range of a double")
            << mat << Keys{} << equations({"1", "0", "0", "1", "0", "1", "0", "1", "0", "0", "1e-200", "1e200"})
            << Keys{f1, f2, f3} << "Solve [XYZ]"
            << "Dividing The Z Factor By The Determinant Gives 1E+200 / 1E-200 = 1E+400, Which Is Too Large To Work "
               "With.";
        // T6 and T11 are equation 2's Y and equation 3's Z. Their product 1E+200 x 1E+200 = 1E+400
        // is past the range of a double, so the determinant cannot be worked out.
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
        QMainWindow* screen = openScreen(window);
        for (int key : before)
            test::pressShortcut(screen, QKeySequence(key));
        // The text before the first '=' is the box name and the rest is the text. So "T1=" empties
        // the box, and a text may itself contain '='. setText puts the text straight in, without
        // keystrokes.
        for (const QString& pair : typed)
            test::control<QLineEdit>(screen, pair.section(u'=', 0, 0))->setText(pair.section(u'=', 1));
        // Every row gives at least one key after typing. All but the last are pressed here; the
        // last is pressed below once the spy exists.
        for (int key : after.mid(0, after.size() - 1))
            test::pressShortcut(screen, QKeySequence(key));
        // The spy is made only after the earlier keys, so the last notification it holds belongs
        // to the stopping key.
        test::NotificationSpy spy;
        test::pressShortcut(screen, QKeySequence(after.last()));

        const QString written = test::control<WorkedTextBox>(screen, "TSOL")->text();
        // A stop line ends with a space. The written text must end with that line and one blank
        // line, so the stop is the last thing written.
        const QString line = QStringLiteral("--> Stopped: ") + reason + QStringLiteral(" ");
        QVERIFY2(written.endsWith(line + QStringLiteral("\r\n\r\n")), qPrintable(written.right(300)));
        QVERIFY(!spy.notifications.isEmpty());
        const QString heard = spy.notifications.last();
        // The heard text is the command's name, ": Stopped: " and the same reason, with nothing
        // after it.
        QCOMPARE(heard, command + QStringLiteral(": Stopped: ") + reason);
        // The regex's word boundaries keep words such as "The" from matching, while a bare "T5" or
        // "TY4" does match.
        QVERIFY2(!line.contains(kCodeName), qPrintable(line));
        QVERIFY2(!heard.contains(kCodeName), qPrintable(heard));
    }

private:
    // Created in init and released in cleanup, so the services never outlive a row.
    std::unique_ptr<test::TestServices> services;
};

// Builds the program's main, which runs every private slot of the class and each of its data rows.
QTEST_MAIN(SolverStopLinesTest)
#include "test_solverstoplines.moc"
