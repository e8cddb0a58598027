// The stop lines of the circuit screens, written and heard: each names a value box by its caption
// on the drawing (E, R2 to R8, V2 on the two-source circuit) and a command by its menu item and
// key; no code name (TXT3, T5, TDANS) reaches the student, on any of the seven screens.
#include "circuits/circuitscreen.h"
#include "support/circuitwindowsupport.h"
#include "support/testsupport.h"
#include "worked/workedtextbox.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace meshora;

namespace {

using Keys = QList<int>;
// "TXT3=77" pairs: the value box and the text typed into it.
using Typed = QStringList;

// The code names of a circuit screen's boxes: TXT1..TXT8, T1..T12, the factor frames and their
// answers, TSOL and TVAL.
const QRegularExpression kCodeName(
    QStringLiteral("\\bT(XT\\d|\\d+|[DXYZ]\\d|DANS|[XYZ]ANS|A[XYZ]|SOL|VAL)\\b|\\bPICVAL\\b|\\bLR\\d\\b"));

const int f1 = Qt::Key_F1, f2 = Qt::Key_F2, f3 = Qt::Key_F3, f4 = Qt::Key_F4, f5 = Qt::Key_F5, f6 = Qt::Key_F6;

// The command as a screen reader hears it begin: its menu caption, and the key of F7 to F9,
// which share one caption.
QString heardCommand(int key)
{
    switch (key) {
    case Qt::Key_F1: return QStringLiteral("Tabulate Circuit");
    case Qt::Key_F2: return QStringLiteral("Generate All Values");
    case Qt::Key_F3: return QStringLiteral("Seek The Common Value");
    case Qt::Key_F4: return QStringLiteral("Solve Circuit Completely");
    case Qt::Key_F5: return QStringLiteral("Individual Voltage And Current");
    case Qt::Key_F6: return QStringLiteral("Check Solution Stage");
    default: return QStringLiteral("Check Solution Stage For I1 (F%1)").arg(key - Qt::Key_F1 + 1);
    }
}

} // namespace

class CircuitStopLinesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup()
    {
        services.reset();
        test::flushDeletions();
    }

    void stopLinesNameNoCodeName_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<Keys>("before"); // pressed with the sample values
        QTest::addColumn<Typed>("typed");  // then typed into the value boxes
        QTest::addColumn<Keys>("after");   // then pressed; the last one stops
        QTest::addColumn<QString>("reason");
        const QString changed = QStringLiteral(" Changed Since Tabulate Circuit (F1): Run F1 Again.");
        const QString notSolved =
            QStringLiteral("The Mesh Currents Have Not Been Solved For These Values: Run F1 To F4 First.");
        const QString notThese = QStringLiteral(
            "The Values In The Boxes Are Not Those The Mesh Currents Were Solved For: Run F1 To F4 Again.");
        const QString noVoltages = QStringLiteral(
            "The Individual Voltages And Currents Have Not Been Worked Out From These Mesh Currents: Run F5 First.");
        for (int screen = 1; screen <= 7; ++screen) {
            const auto row = [screen](const QString& what) -> QTestData& {
                return QTest::addRow("screen %d: %s", screen, qPrintable(what));
            };
            // The sixth box: the second source on screen 3, R6 elsewhere.
            const QString sixth = screen == 3 ? QStringLiteral("V2") : QStringLiteral("R6");
            row("F1, E beyond the range of a double")
                << screen << Keys{} << Typed{"TXT1=1e400"} << Keys{f1}
                << "E Holds \"1e400\", Which Is Too Large To Work With.";
            row("F1, R4 beyond the range of a double")
                << screen << Keys{} << Typed{"TXT4=-2E+999"} << Keys{f1}
                << "R4 Holds \"-2E+999\", Which Is Too Large To Work With.";
            row("F1, the sixth box beyond the range of a double")
                << screen << Keys{} << Typed{"TXT6=1e309"} << Keys{f1}
                << sixth + " Holds \"1e309\", Which Is Too Large To Work With.";
            row("F1, a coefficient growing beyond the range of a double")
                << screen << Keys{} << Typed{"TXT2=1e308", "TXT3=1e308"} << Keys{f1}
                << "Working Out The Coefficient Of I1 In Eqn. (1) Gives 1E+308 + 1E+308 = 2E+308, Which Is Too Large "
                   "To Work With.";
            row("F2 after the sixth box changed since F1")
                << screen << Keys{f1} << Typed{"TXT6=77"} << Keys{f2} << sixth + " Has" + changed;
            row("F3 after R3 changed since F1") << screen << Keys{f1, f2} << Typed{"TXT3=77"} << Keys{f3}
                                                 << "R3 Has" + changed;
            row("F4 after E and R8 changed since F1")
                << screen << Keys{f1, f2, f3} << Typed{"TXT1=99", "TXT8=1e400"} << Keys{f4} << "E And R8 Have" + changed;
            for (int key : {f2, f3, f4}) {
                row(QStringLiteral("F%1 before F1").arg(key - f1 + 1))
                    << screen << Keys{} << Typed{} << Keys{key}
                    << "The Circuit Has Not Been Tabulated Yet: Run Tabulate Circuit (F1) First.";
            }
            row("F3 before F2") << screen << Keys{f1} << Typed{} << Keys{f3}
                                << "The Matrices Have Not Been Generated Yet: Run Generate All Values (F2) First.";
            row("F4 before F3") << screen << Keys{f1, f2} << Typed{} << Keys{f4}
                                << "The Determinant Has Not Been Worked Out Yet: Run Seek The Common Value (F3) First.";
            row("F5 before F4") << screen << Keys{} << Typed{} << Keys{f5} << notSolved;
            row("F5 after R2 changed since F4") << screen << Keys{f1, f2, f3, f4} << Typed{"TXT2=77"} << Keys{f5}
                                                << notThese;
            for (int key = Qt::Key_F6; key <= Qt::Key_F9; ++key) {
                row(QStringLiteral("F%1 before F5").arg(key - Qt::Key_F1 + 1))
                    << screen << Keys{f1, f2, f3, f4} << Typed{} << Keys{key} << noVoltages;
            }
            row("F6 after E changed since F5") << screen << Keys{f1, f2, f3, f4, f5} << Typed{"TXT1=99"} << Keys{f6}
                                               << notThese;
        }
    }
    void stopLinesNameNoCodeName()
    {
        QFETCH(int, screen);
        QFETCH(Keys, before);
        QFETCH(Typed, typed);
        QFETCH(Keys, after);
        QFETCH(QString, reason);
        CircuitScreen* window = CircuitScreen::open(screen);
        window->inputValues();
        for (int key : before)
            test::pressShortcut(window, QKeySequence(key));
        for (const QString& pair : typed)
            test::typeInto(test::control<QLineEdit>(window, pair.section(u'=', 0, 0)), pair.section(u'=', 1));
        for (int key : after.mid(0, after.size() - 1))
            test::pressShortcut(window, QKeySequence(key));
        test::NotificationSpy spy;
        test::pressShortcut(window, QKeySequence(after.last()));

        // F2 to F4 write into the solution box, the others into the equation box.
        const int key = after.last();
        const bool solution = key >= f2 && key <= f4;
        const QString written = (solution ? test::solutionBox(window) : test::equationBox(window))->text();
        const QString line = (solution ? QStringLiteral("--> Stopped: ") : QStringLiteral(" --> Stopped: ")) + reason
            + QStringLiteral(" ");
        QVERIFY2(written.endsWith(line + QStringLiteral("\r\n\r\n")), qPrintable(written.right(300)));
        QVERIFY(!spy.notifications.isEmpty());
        const QString heard = spy.notifications.last();
        QCOMPARE(heard, heardCommand(key) + QStringLiteral(": Stopped: ") + reason);
        QVERIFY2(!line.contains(kCodeName), qPrintable(line));
        QVERIFY2(!heard.contains(kCodeName), qPrintable(heard));
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(CircuitStopLinesTest)
#include "test_circuitstoplines.moc"
