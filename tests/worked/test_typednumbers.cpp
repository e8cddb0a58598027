// Numbers typed as a student types them, on the screens that read them: each is the decimal it
// writes, however far below the range of a double and in the program's own written form
// ("1,000"), and whole however long a paste; beyond the range its box is refused by name.
#include "circuits/circuitscreen.h"
#include "solvers/frmmat3.h"
#include "solvers/matrixsession.h"
#include "solvers/twoequationscreen.h"
#include "support/circuitwindowsupport.h"
#include "support/commandrows.h"
#include "support/testsupport.h"
#include "widgets/lifecycle.h"
#include "worked/workedtextbox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace meshora;

namespace {

// 0.000...1 written out in `characters` characters.
QString writtenOut(int characters)
{
    return QStringLiteral("0.") + QString(characters - 3, u'0') + u'1';
}

FrmMat3* matrixScreen()
{
    return lifecycle::open<FrmMat3>();
}

TwoEquationScreen* twoEquationScreen()
{
    return lifecycle::open<TwoEquationScreen>();
}

QLineEdit* box(QWidget* window, const QString& name)
{
    auto* found = test::control<QLineEdit>(window, name);
    if (!found)
        qFatal("no box %s", qPrintable(name));
    return found;
}

// Types the texts into T1, T2, ... as a student does.
void typeBoxes(QWidget* window, const QStringList& texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        test::typeInto(box(window, QStringLiteral("T%1").arg(i + 1)), texts[i]);
}

// Pastes the text over what the box holds, as a student does with Ctrl+A, Ctrl+V.
void pasteInto(QLineEdit* target, const QString& text)
{
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

void press(QWidget* window, std::initializer_list<int> keys)
{
    for (int key : keys)
        test::pressShortcut(window, QKeySequence(key));
}

QString workedText(QWidget* window) { return test::control<WorkedTextBox>(window, "TSOL")->text(); }

// The matrix screen's system with a in T1 and T4: a X = a, Y = 1, Z = 1 (T5..T12 = 0 1 0 1 0 0 1 1).
QStringList diagonalSystem(const QString& a)
{
    return {a, "0", "0", a, "0", "1", "0", "1", "0", "0", "1", "1"};
}

// Set Values, Determinant and Solve on the matrix screen, whose system has X = Y = Z = 1 and the
// determinant written `shown`: each command runs through and writes the exact values.
void solveToOnes(QWidget* screen, const QString& shown)
{
    press(screen, {Qt::Key_F1, Qt::Key_F2});
    const QString determinant = workedText(screen);
    QVERIFY2(!determinant.contains(QStringLiteral("Stopped")), qPrintable(determinant.right(400)));
    QVERIFY2(determinant.contains(QStringLiteral("\r\n--> Det of the matrix = ") + shown + QStringLiteral("\r\n")),
             qPrintable(determinant.right(300)));
    press(screen, {Qt::Key_F3});
    const QString text = workedText(screen);
    QVERIFY2(!text.contains(QStringLiteral("Stopped")), qPrintable(text.right(400)));
    QVERIFY(text.contains(QStringLiteral("-->  X value of the matrix = ") + shown + QStringLiteral(" / ") + shown
                          + QStringLiteral("\r\n-->  X value of the matrix = 1\r\n")));
    for (const char* answer : {"TA1", "TA2", "TA3"})
        QCOMPARE(box(screen, QString::fromLatin1(answer))->text(), QStringLiteral("1.00"));
}

} // namespace

class TypedNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup()
    {
        services.reset();
        test::flushDeletions();
    }

    // a X = a with a far below the range of a double, or in the written form: X = Y = Z = 1.
    void matrixScreenReadsTinyAndWrittenValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // the determinant a, as the worked text writes it
        QTest::newRow("1e-400") << "1e-400" << "1E-400";
        QTest::newRow("2e-324, below the smallest double") << "2e-324" << "2E-324";
        QTest::newRow("333 characters of 0.000...1") << writtenOut(333) << "1E-331";
        QTest::newRow("the smallest number, 1E-99999") << "1E-99999" << "1E-99999";
        QTest::newRow("negative, with digits") << "-3.5E-1000" << "-3.5E-1000";
        QTest::newRow("the written form 1,000") << "1,000" << "1000";
        QTest::newRow("the written form 12,345,678.9") << "12,345,678.9" << "12345678.9";
    }
    void matrixScreenReadsTinyAndWrittenValues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        FrmMat3* screen = matrixScreen();
        typeBoxes(screen, diagonalSystem(typed));
        solveToOnes(screen, shown);
    }

    // 1e-400 X + 0Y = 1e-400, 0X + Y = 1 and its like: X = Y = 1.
    void twoEquationScreenReadsTinyAndWrittenValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1e-400") << "1e-400" << "1E-400";
        QTest::newRow("2e-324, below the smallest double") << "2e-324" << "2E-324";
        QTest::newRow("333 characters of 0.000...1") << writtenOut(333) << "1E-331";
        QTest::newRow("the written form 1,234.56") << "1,234.56" << "1234.56";
    }
    void twoEquationScreenReadsTinyAndWrittenValues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TwoEquationScreen* screen = twoEquationScreen();
        typeBoxes(screen, {typed, "0", typed, "0", "1", "1"});
        press(screen, {Qt::Key_F1});
        const QString text = workedText(screen);
        QVERIFY2(!text.contains(QStringLiteral("Stopped")), qPrintable(text.right(400)));
        QVERIFY2(text.startsWith(QStringLiteral("--> Produced By ZYN-TELSARO Program \r\n\r\n")), qPrintable(text.left(200)));
        // A coefficient in E form stands apart from its unknown.
        const QString xTerm = shown + (shown.contains(u'E') ? QStringLiteral(" x X") : QStringLiteral("X"));
        QVERIFY2(text.contains(QStringLiteral("\r\n--> ") + xTerm + QStringLiteral(" + 0Y = ") + shown + QStringLiteral("\r\n")),
                 qPrintable(text.left(600)));
        QVERIFY(text.contains(QStringLiteral("\r\n--> Y = 1\r\n")));
        QVERIFY(text.contains(QStringLiteral("\r\n--> X = 1\r\n")));
        QCOMPARE(box(screen, "TA1")->text(), QStringLiteral("1.00"));
        QCOMPARE(box(screen, "TA2")->text(), QStringLiteral("1.00"));
    }

    // A 40,000-digit value pasted into a box is held whole and read as typed: 1E-40000 written
    // out, which any cut would turn into 0 (and the system into one without a single solution).
    void aPasteOf40000DigitsIsHeldWholeAndReadAsTyped()
    {
        const QString digits = QStringLiteral(".") + QString(39999, u'0') + u'1';
        FrmMat3* screen = matrixScreen();
        typeBoxes(screen, diagonalSystem(QStringLiteral("1")));
        for (const char* name : {"T1", "T4"}) {
            pasteInto(box(screen, QString::fromLatin1(name)), digits);
            QCOMPARE(box(screen, QString::fromLatin1(name))->text(), digits);
        }
        solveToOnes(screen, QStringLiteral("1E-40000"));
    }

    // Beyond the range the box is refused by the name the student sees, at once however long the
    // exponent.
    void numbersBeyondTheRangeAreRefusedByName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        const QString matrixX = MatrixSession::equationCaption(1);
        QTest::newRow("matrix screen, 1e-999999999")
            << "FrmMat3" << "1e-999999999" << matrixX + " Holds \"1e-999999999\", Which Is Too Small To Work With.";
        QTest::newRow("matrix screen, just below 1E-99999")
            << "FrmMat3" << "9.9E-100000" << matrixX + " Holds \"9.9E-100000\", Which Is Too Small To Work With.";
        QTest::newRow("matrix screen, 1e999999999")
            << "FrmMat3" << "1e999999999" << matrixX + " Holds \"1e999999999\", Which Is Too Large To Work With.";
        QTest::newRow("two-equation screen, 1e-999999999")
            << "FrmSim" << "1e-999999999" << "X Coefficient Of Equation 1 Holds \"1e-999999999\", Which Is Too Small To Work With.";
    }
    void numbersBeyondTheRangeAreRefusedByName()
    {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QWidget* screen = window == QLatin1String("FrmSim") ? static_cast<QWidget*>(twoEquationScreen()) : matrixScreen();
        typeBoxes(screen, {typed});
        press(screen, {Qt::Key_F1});
        QVERIFY2(workedText(screen).endsWith(QStringLiteral("--> Stopped: ") + reason + QStringLiteral(" \r\n\r\n")),
                 qPrintable(workedText(screen).right(300)));
    }

    // Circuit screen 1 works with the source voltage typed: 1e-400 is not 0 Volts, "1,000" is a
    // thousand, and solves as the plain "1000" does.
    void circuitScreenReadsTheSourceAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("plain"); // the same number as the program writes it
        QTest::newRow("1e-400") << "1e-400" << "1E-400";
        QTest::newRow("1,000") << "1,000" << "1000";
        QTest::newRow("-12,345.5") << "-12,345.5" << "-12345.5";
    }
    void circuitScreenReadsTheSourceAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, plain);
        const QStringList resistances{"10", "19", "22", "25", "12", "14", "23"};
        QStringList labels;
        for (const QString& source : {typed, plain}) {
            auto* screen = static_cast<CircuitScreen*>(test::circuitAfter(1, {})());
            test::typeValues(screen, QStringList{source} + resistances);
            const QString tabulated = test::appendedBy(screen, {Qt::Key_F1});
            QVERIFY2(tabulated.contains(QStringLiteral(" --> The Voltage Source is = ") + plain + QStringLiteral(" Volts\r\n")),
                     qPrintable(tabulated.left(400)));
            QVERIFY2(tabulated.contains(QStringLiteral("   = ") + plain + QStringLiteral("  Eqn. (1)")), qPrintable(tabulated));
            test::pressKeys(screen, {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4});
            labels << test::meshLabelTexts(screen).join(u'|');
            lifecycle::unload(screen);
            test::flushDeletions();
        }
        QCOMPARE(labels[0], labels[1]);
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(TypedNumbersTest)
#include "test_typednumbers.moc"
