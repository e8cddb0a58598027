/*
 * Drives CalculatorWindow the way a user does: typing into the operand boxes TXT1 and TXT2,
 * clicking buttons, and reading the answer box TXT3, the tape TXT4, the operation marks and the
 * screen-reader notifications caught by NotificationSpy. init makes new TestServices and opens the
 * window through lifecycle::open, which these tests show keeps one instance and, after a close,
 * holds a hidden empty one. The window is kept in a QPointer, which becomes null when that window
 * is deleted. The rows fix how results and operands are written, what the tape keeps, how failures
 * are reported and which mark shows.
 */
#include "shell/calculatorwindow.h"
#include "support/testsupport.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"
#include "worked/workedtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

using namespace meshora;

namespace {

// Indexed by the operation column: 0 adds, 1 subtracts, 2 multiplies, the same order as the marks
// PICP, PICM and PICMT.
const QString kOperationButton[] = {QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Command4")};

// What the tape (TXT4) shows, CR LF pairs included.
QString tapeOf(QWidget* window)
{
    return test::control<WorkedTextBox>(window, "TXT4")->text();
}

} // namespace

class CalculatorTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        services = std::make_unique<test::TestServices>();
        window = lifecycle::open<CalculatorWindow>();
        QVERIFY(window && window->isVisible());
        // The focus checks below need the window to be active, since only a widget in the active
        // window holds keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup() { services.reset(); }

    void opensWithItsDesignValues()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("CALCULATOR:"));
        for (const QString name : {"TXT1", "TXT2", "TXT3"})
            QVERIFY(box(name)->text().isEmpty());
        QVERIFY(tapeOf(window).isEmpty());
        QVERIFY(!box("TXT1")->isReadOnly());
        QVERIFY(box("TXT3")->isReadOnly());
        QVERIFY(mark("PICP")->isVisible());
        QVERIFY(!mark("PICM")->isVisible());
        QVERIFY(!mark("PICMT")->isVisible());
        QCOMPARE(mark("PICP")->geometry(), twipsRect(3840, 240, 410, 410));
        QCOMPARE(button("Command1")->text(), QStringLiteral("&PLUS"));
        QCOMPARE(button("Command5")->text(), QStringLiteral("&CLOSE"));
        QCOMPARE(test::control<QLabel>(window, "Label1")->text(), QStringLiteral("&ANSWER:"));
    }

    void buttonsShowTheirWholeCaption()
    {
        // A button narrower than its size hint would cut its caption; the caption names any
        // failing button.
        for (QPushButton* each : window->findChildren<QPushButton*>())
            QVERIFY2(each->width() >= each->sizeHint().width(), qPrintable(each->text()));
        // Command6 and Command7 sit at these places and clear Command5.
        QCOMPARE(button("Command6")->geometry().topLeft(), twipsRect(240, 5160, 0, 0).topLeft());
        QCOMPARE(button("Command7")->geometry().right(), twipsRect(6840, 5160, 1095, 495).right());
        QVERIFY(!button("Command6")->geometry().intersects(button("Command5")->geometry()));
        QVERIFY(!button("Command7")->geometry().intersects(button("Command5")->geometry()));
    }

    // Each tape line starts with " + ", then the operands as numbers, the operation and the
    // answer, followed by " + " or " - " after a sum or a difference and nothing after a product.
    // Operands are shown as read, so "2.50" shows as 2.5 and " 1,234.50 " as 1234.5.
    void operationsWriteTheAnswerAndTheTape_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("tapeLine");
        QTest::addColumn<QString>("heard");
        QTest::newRow("subtraction below zero")
            << 1 << "7" << "10" << "-3" << " + 7 - 10 = -3 - " << "SUBTRACT: 7 - 10 = -3.";
        QTest::newRow("operands as numbers, not as typed")
            << 0 << "2.50" << "1" << "3.5" << " + 2.5 + 1 = 3.5 + " << "PLUS: 2.5 + 1 = 3.5.";
        QTest::newRow("multiplication has nothing after the result")
            << 2 << "3" << "-4" << "-12" << " + 3 x -4 = -12" << "MULTIPLICATION: 3 x -4 = -12.";
        QTest::newRow("thousands separators and blanks read strictly")
            << 0 << " 1,234.50 " << "0.5" << "1235" << " + 1234.5 + 0.5 = 1235 + " << "PLUS: 1234.5 + 0.5 = 1235.";
        QTest::newRow("exponent texts")
            << 2 << "1E+20" << "10" << "1E+21" << " + 1E+20 x 10 = 1E+21" << "MULTIPLICATION: 1E+20 x 10 = 1E+21.";
        QTest::newRow("negative zero shows as 0")
            << 2 << "0" << "-5" << "0" << " + 0 x -5 = 0" << "MULTIPLICATION: 0 x -5 = 0.";
        QTest::newRow("fifteen significant digits")
            << 0 << "0.1" << "0.2" << "0.3" << " + 0.1 + 0.2 = 0.3 + " << "PLUS: 0.1 + 0.2 = 0.3.";
        QTest::newRow("subtracting a negative")
            << 1 << "-1.5" << "-2" << "0.5" << " + -1.5 - -2 = 0.5 - " << "SUBTRACT: -1.5 - -2 = 0.5.";
        // Values below a double's range, such as 1e-400, are kept and added as typed rather than
        // read as zero.
        QTest::newRow("numbers below the range of a double, as typed")
            << 0 << "1e-400" << "1e-400" << "2E-400" << " + 1E-400 + 1E-400 = 2E-400 + "
            << "PLUS: 1E-400 + 1E-400 = 2E-400.";
        // Every typed digit is kept: 1234567890123456.7 − 1234567890123456 gives exactly 0.7,
        // though the tape shows both operands rounded to 15 significant digits.
        QTest::newRow("every typed digit counts, beyond a double's")
            << 1 << "1234567890123456.7" << "1234567890123456" << "0.7"
            << " + 1.23456789012346E+15 - 1.23456789012346E+15 = 0.7 - "
            << "SUBTRACT: 1.23456789012346E+15 - 1.23456789012346E+15 = 0.7.";
    }
    void operationsWriteTheAnswerAndTheTape()
    {
        QFETCH(int, operation);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, answer);
        QFETCH(QString, tapeLine);
        QFETCH(QString, heard);
        QTest::keyClicks(box("TXT1"), left);
        QTest::keyClicks(box("TXT2"), right);
        // Focus is put on TXT2 so the check below shows the operation moves it to TXT1.
        box("TXT2")->setFocus();
        // Made just before the click, so it hears only this operation's announcement.
        test::NotificationSpy spy;
        QTest::mouseClick(button(kOperationButton[operation]), Qt::LeftButton);
        QCOMPARE(box("TXT3")->text(), answer);
        // Each entry ends with two CR LF pairs.
        MESHORA_COMPARE_TEXT(tapeOf(window), tapeLine + QStringLiteral("\r\n\r\n"));
        QVERIFY(box("TXT1")->hasFocus());
        QCOMPARE(spy.notifications, QStringList{heard});
    }

    // Three operations on the same operands add three entries in the order clicked.
    void tapeKeepsEveryEntryOldestFirst()
    {
        QTest::keyClicks(box("TXT1"), "7");
        QTest::keyClicks(box("TXT2"), "10");
        QTest::mouseClick(button("Command2"), Qt::LeftButton);
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QTest::mouseClick(button("Command4"), Qt::LeftButton);
        MESHORA_COMPARE_TEXT(tapeOf(window), QStringLiteral(" + 7 - 10 = -3 - \r\n\r\n"
                                                            " + 7 + 10 = 17 + \r\n\r\n"
                                                            " + 7 x 10 = 70\r\n\r\n"));
        QCOMPARE(box("TXT3")->text(), QStringLiteral("70"));
    }

    // An operation that cannot be worked out says why in the answer box, naming the operand as
    // a screen reader names its box, and is heard saying it; the old answer is not left to pass
    // for the new operands' one. The marks change first, the tape and the focus stay.
    void failuresSayWhyInTheAnswerBox_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty right operand") << 0 << "2" << "" << "Right Operand Is Empty, So It Holds No Number.";
        QTest::newRow("empty left operand") << 1 << "" << "2" << "Left Operand Is Empty, So It Holds No Number.";
        QTest::newRow("blanks only") << 0 << "   " << "2" << "Left Operand Is Empty, So It Holds No Number.";
        QTest::newRow("letters") << 2 << "abc" << "2" << "Left Operand Holds \"abc\", Which Is Not A Number.";
        QTest::newRow("a number followed by letters")
            << 0 << "12abc" << "2" << "Left Operand Holds \"12abc\", Which Is Not A Number.";
        QTest::newRow("two signs") << 1 << "--3" << "2" << "Left Operand Holds \"--3\", Which Is Not A Number.";
        QTest::newRow("hexadecimal is not strict")
            << 0 << "&H10" << "2" << "Left Operand Holds \"&H10\", Which Is Not A Number.";
        // When both operands are wrong, only the left one is reported.
        QTest::newRow("both wrong: the left one is read first")
            << 2 << "x" << "y" << "Left Operand Holds \"x\", Which Is Not A Number.";
        QTest::newRow("a right operand too large to read")
            << 0 << "1" << "1e400" << "Right Operand Holds \"1e400\", Which Is Too Large To Work With.";
        QTest::newRow("a left operand too small to read")
            << 1 << "1e-100000" << "1" << "Left Operand Holds \"1e-100000\", Which Is Too Small To Work With.";
        QTest::newRow("product beyond the range of a double")
            << 2 << "1E+300" << "1E+300"
            << "Multiplying The Operands Gives 1E+300 x 1E+300 = 1E+600, Which Is Too Large To Work With.";
        // Overflow messages show the operands rounded to 15 significant digits,
        // 1.7976931348623157E+308 as 1.79769313486232E+308, and the result that would not fit.
        QTest::newRow("sum beyond the range of a double")
            << 0 << "1.7976931348623157E+308" << "1.7976931348623157E+308"
            << "Adding The Operands Gives 1.79769313486232E+308 + 1.79769313486232E+308 = 3.59538626972463E+308, "
               "Which Is Too Large To Work With.";
        QTest::newRow("difference beyond the range of a double")
            << 1 << "-1.7976931348623157E+308" << "1.7976931348623157E+308"
            << "Subtracting The Operands Gives -1.79769313486232E+308 - 1.79769313486232E+308 = "
               "-3.59538626972463E+308, Which Is Too Large To Work With.";
    }
    void failuresSayWhyInTheAnswerBox()
    {
        QFETCH(int, operation);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, reason);
        // A first, successful 1 + 2 leaves "3" in the answer box and one entry on the tape, so the
        // failure can be seen replacing the answer and leaving the tape.
        QTest::keyClicks(box("TXT1"), "1");
        QTest::keyClicks(box("TXT2"), "2");
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QCOMPARE(box("TXT3")->text(), QStringLiteral("3"));
        const QString tape = tapeOf(window);
        test::typeInto(box("TXT1"), left);
        test::typeInto(box("TXT2"), right);
        test::NotificationSpy spy;
        QTest::mouseClick(button(kOperationButton[operation]), Qt::LeftButton);
        QCOMPARE(box("TXT3")->text(), QStringLiteral("Stopped: ") + reason);
        // Shown from its start, where the reason begins.
        QCOMPARE(box("TXT3")->cursorPosition(), 0);
        // The announcement starts with the button's caption, its & mnemonic marker removed.
        const QString command = button(kOperationButton[operation])->text().remove(u'&');
        QCOMPARE(spy.notifications, QStringList{command + QStringLiteral(": Stopped: ") + reason});
        MESHORA_COMPARE_TEXT(tapeOf(window), tape);
        // Unlike a successful operation, a failure does not move the focus to TXT1.
        QVERIFY(!box("TXT1")->hasFocus());
        // The marks change before the operands are read.
        const QString shown[] = {"PICP", "PICM", "PICMT"};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(mark(shown[i])->isVisible(), i == operation);

        // Mended operands are worked out as ever.
        test::typeInto(box("TXT1"), QStringLiteral("6"));
        test::typeInto(box("TXT2"), QStringLiteral("2"));
        QTest::mouseClick(button(kOperationButton[operation]), Qt::LeftButton);
        // 6 + 2, 6 − 2 and 6 × 2, picked by operation; the tape then holds the 1 + 2 entry and
        // this one, the failure having added none.
        QCOMPARE(box("TXT3")->text(), (QStringList{"8", "4", "12"}[operation]));
        QCOMPARE(tapeOf(window).count(QStringLiteral("\r\n\r\n")), 2);
    }

    // PICP starts at the spot between the boxes; the minus and times marks start elsewhere, move
    // there when their operation is clicked, and stay there once hidden again.
    void marksShowTheLastOperation_data()
    {
        QTest::addColumn<QList<int>>("operations");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("movedBetweenTheBoxes");
        QTest::newRow("plus") << QList<int>{0} << "PICP" << QStringList{"PICP"};
        QTest::newRow("subtract moves the minus sign") << QList<int>{1} << "PICM" << QStringList{"PICP", "PICM"};
        QTest::newRow("multiply moves the times sign") << QList<int>{2} << "PICMT" << QStringList{"PICP", "PICMT"};
        QTest::newRow("multiply then plus: times stays moved, hidden")
            << QList<int>{2, 0} << "PICP" << QStringList{"PICP", "PICMT"};
        QTest::newRow("all three") << QList<int>{1, 2, 0, 1} << "PICM" << QStringList{"PICP", "PICM", "PICMT"};
    }
    void marksShowTheLastOperation()
    {
        QFETCH(QList<int>, operations);
        QFETCH(QString, shown);
        QFETCH(QStringList, movedBetweenTheBoxes);
        // No operands are typed, so every click fails; the marks still change, and the tape stays
        // empty.
        for (int operation : operations)
            QTest::mouseClick(button(kOperationButton[operation]), Qt::LeftButton);
        for (const QString name : {"PICP", "PICM", "PICMT"}) {
            QCOMPARE(mark(name)->isVisible(), shown == name);
            QCOMPARE(mark(name)->pos() == twipsRect(3840, 240, 0, 0).topLeft(), movedBetweenTheBoxes.contains(name));
        }
        QVERIFY(tapeOf(window).isEmpty());
    }

    void copyButtonsTakeTheTapeSelection_data()
    {
        QTest::addColumn<QString>("copyButton");
        QTest::addColumn<QString>("operand");
        QTest::addColumn<QString>("selection");
        QTest::newRow("copy left") << "Command6" << "TXT1" << "3.5";
        QTest::newRow("copy right") << "Command7" << "TXT2" << "3.5";
        QTest::newRow("copy left with nothing selected empties the box") << "Command6" << "TXT1" << "";
        QTest::newRow("copy right with nothing selected empties the box") << "Command7" << "TXT2" << "";
    }
    void copyButtonsTakeTheTapeSelection()
    {
        QFETCH(QString, copyButton);
        QFETCH(QString, operand);
        QFETCH(QString, selection);
        QTest::keyClicks(box("TXT1"), "2.50");
        QTest::keyClicks(box("TXT2"), "1");
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        auto* tape = test::control<WorkedTextBox>(window, "TXT4");
        // The cursor goes to the start so find searches the whole tape and selects the match.
        tape->moveCursor(QTextCursor::Start);
        if (!selection.isEmpty())
            QVERIFY(tape->find(selection));
        box("TXT2")->setFocus();
        QTest::mouseClick(button(copyButton), Qt::LeftButton);
        // The selected text, or nothing, replaces the operand box; answer and tape are untouched.
        QCOMPARE(box(operand)->text(), selection);
        QCOMPARE(box("TXT3")->text(), QStringLiteral("3.5"));
        QCOMPARE(tapeOf(window), QStringLiteral(" + 2.5 + 1 = 3.5 + \r\n\r\n"));
    }

    // Every button outside working is clicked; their captions, sorted by code point so the & ones
    // come first, number sixteen with four appearing twice, and afterwards the window, boxes, tape
    // and mark are as the multiplication left them.
    void sixteenButtonsDoNothing()
    {
        QTest::keyClicks(box("TXT1"), "4");
        QTest::keyClicks(box("TXT2"), "5");
        QTest::mouseClick(button("Command4"), Qt::LeftButton);
        const QStringList working = {"Command1", "Command2", "Command4", "Command5", "Command6", "Command7"};
        QStringList idle;
        for (QPushButton* each : window->findChildren<QPushButton*>()) {
            if (working.contains(each->objectName()))
                continue;
            idle << each->text();
            QTest::mouseClick(each, Qt::LeftButton);
        }
        idle.sort();
        const QStringList expected = {"&Cube Root", "&DIVISION",  "&DIVISION", "AcrTangent", "Anti Logarith",
                                      "ArcCosine",  "ArcCosine",  "ArcSine",   "Cosine",     "Cosine",
                                      "Exponent",   "Exponent",   "Logarith",  "Sine",       "Square Root",
                                      "Tangent"};
        QCOMPARE(idle, expected);
        QCOMPARE(lifecycle::loaded<CalculatorWindow>(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(box("TXT1")->text(), QStringLiteral("4"));
        QCOMPARE(box("TXT2")->text(), QStringLiteral("5"));
        QCOMPARE(box("TXT3")->text(), QStringLiteral("20"));
        QCOMPARE(tapeOf(window), QStringLiteral(" + 4 x 5 = 20\r\n\r\n"));
        QVERIFY(mark("PICMT")->isVisible());
    }

    void enterAndEscapeInAnOperandDoNothing()
    {
        QTest::keyClicks(box("TXT1"), "4");
        QTest::keyClicks(box("TXT2"), "5");
        // Return in an operand box starts no operation, and Escape does not close the window.
        QTest::keyClick(box("TXT2"), Qt::Key_Return);
        QTest::keyClick(box("TXT1"), Qt::Key_Escape);
        QVERIFY(box("TXT3")->text().isEmpty());
        QVERIFY(tapeOf(window).isEmpty());
        QVERIFY(window->isVisible());
    }

    void oneInstanceKeepsItsTape()
    {
        QTest::keyClicks(box("TXT1"), "1");
        QTest::keyClicks(box("TXT2"), "1");
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        // Opening again returns the loaded window instead of making a new one, so the tape
        // survives.
        lifecycle::open<CalculatorWindow>();
        QCOMPARE(lifecycle::loaded<CalculatorWindow>(), window);
        QCOMPARE(tapeOf(window), QStringLiteral(" + 1 + 1 = 2 + \r\n\r\n"));
    }

    void closeLeavesAFreshEmptyInstance()
    {
        QTest::keyClicks(box("TXT1"), "1");
        QTest::keyClicks(box("TXT2"), "1");
        QTest::mouseClick(button("Command2"), Qt::LeftButton);
        // Command5 closes the window; its deletion is deferred until flushDeletions runs it.
        QTest::mouseClick(button("Command5"), Qt::LeftButton);
        test::flushDeletions();
        auto* fresh = lifecycle::loaded<CalculatorWindow>();
        // lifecycle now holds a new, hidden instance with an empty tape, and open shows that one.
        QVERIFY(fresh && fresh != window.data() && !fresh->isVisible());
        QVERIFY(tapeOf(fresh).isEmpty());
        lifecycle::open<CalculatorWindow>();
        QVERIFY(fresh->isVisible());
        // box and mark look controls up in window, so it is pointed at the fresh instance.
        window = fresh;
        QVERIFY(box("TXT1")->text().isEmpty());
        QVERIFY(mark("PICP")->isVisible());
        QVERIFY(!mark("PICM")->isVisible());
    }

private:
    // Each helper finds a control by object name in the current window.
    QLineEdit* box(const QString& name) { return test::control<QLineEdit>(window, name); }
    QPushButton* button(const QString& name) { return test::control<QPushButton>(window, name); }
    QLabel* mark(const QString& name) { return test::control<QLabel>(window, name); }

    // Recreated in init and reset in cleanup, so no service state carries between tests.
    std::unique_ptr<test::TestServices> services;
    QPointer<CalculatorWindow> window;
};

// QTEST_MAIN rather than the GUI-less form, since the window's widgets need a QApplication.
QTEST_MAIN(CalculatorTest)
#include "test_calculator.moc"
