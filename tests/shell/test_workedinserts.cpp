#include "support/commandrows.h"
#include "support/testsupport.h"
#include "worked/workedtextbox.h"

#include <QPointer>
#include <QTest>
#include <QTextDocument>

#include <memory>
#include <vector>

using namespace meshora;
using namespace meshora::test::keys;
using test::calculatorWith;
using test::circuitAfter;
using test::clicking;
using test::matrixScreenAfter;
using test::pressing;
using test::thenTyping;
using test::trigScreen;
using test::trigScreenAfter;
using test::twoEquationScreen;

// A command writes its worked text into each box in one insert (and one in front where its Y and
// Z steps put CR LF pairs there), however many lines it writes: a screen reader hears a few text
// changes instead of one (and one caret move) a line, and the box lays its text out once. Each
// row runs one command the way a user does and counts the changes of the box's shown document;
// Qt's accessibility bridge reports one text event for each of them.

namespace {

struct InsertRow : test::CommandRow {
    const char* box;
    int changes;
};

std::vector<InsertRow> commandRows()
{
    return {
        {"circuit screen 1, Tabulate Circuit (F1)", circuitAfter(1, {}), pressing(F1), "TVAL", 1},
        {"circuit screen 1, Generate All Values (F2)", circuitAfter(1, {F1}), pressing(F2), "TSOL", 1},
        {"circuit screen 1, Seek The Common Value (F3)", circuitAfter(1, {F1, F2}), pressing(F3), "TSOL", 1},
        // The X step's text at the end, the Y and Z steps' CR LF pairs in front.
        {"circuit screen 1, Solve Circuit Completely (F4)", circuitAfter(1, {F1, F2, F3}), pressing(F4), "TSOL", 2},
        {"circuit screen 1, F4 again", circuitAfter(1, {F1, F2, F3, F4}), pressing(F4), "TSOL", 2},
        {"circuit screen 1, F4 before F3: one line, before any step", circuitAfter(1, {F1, F2}), pressing(F4), "TSOL", 1},
        {"circuit screen 1, Individual Voltage And Current (F5)", circuitAfter(1, {F1, F2, F3, F4}), pressing(F5),
         "TVAL", 1},
        {"circuit screen 1, Check Solution Stage (F6)", circuitAfter(1, {F1, F2, F3, F4, F5}), pressing(F6), "TVAL", 1},
        {"circuit screen 1, F7", circuitAfter(1, {F1, F2, F3, F4, F5}), pressing(F7), "TVAL", 1},
        {"circuit screen 1, F8", circuitAfter(1, {F1, F2, F3, F4, F5}), pressing(F8), "TVAL", 1},
        {"circuit screen 1, F9", circuitAfter(1, {F1, F2, F3, F4, F5}), pressing(F9), "TVAL", 1},
        {"circuit screen 1, F1 that stops on an empty box", thenTyping(circuitAfter(1, {}), {{"TXT2", ""}}),
         pressing(F1), "TVAL", 1},
        // Emptying the document and putting the new text in.
        {"circuit screen 1, Delete, equation box", circuitAfter(1, {F1, F2}), pressing(CtrlD), "TVAL", 2},
        {"circuit screen 1, Delete, solution box", circuitAfter(1, {F1, F2}), pressing(CtrlD), "TSOL", 2},
        {"circuit screen 2, F4", circuitAfter(2, {F1, F2, F3}), pressing(F4), "TSOL", 2},
        {"circuit screen 2, F6", circuitAfter(2, {F1, F2, F3, F4, F5}), pressing(F6), "TVAL", 1},
        {"circuit screen 3, F1", circuitAfter(3, {}), pressing(F1), "TVAL", 1},
        {"circuit screen 3, F4", circuitAfter(3, {F1, F2, F3}), pressing(F4), "TSOL", 2},
        {"circuit screen 3, F5", circuitAfter(3, {F1, F2, F3, F4}), pressing(F5), "TVAL", 1},
        {"circuit screen 7, F4", circuitAfter(7, {F1, F2, F3}), pressing(F4), "TSOL", 2},
        // The matrix screen's determinant and X step replace the whole text.
        {"3x3 matrix screen, Determinant (F2)", matrixScreenAfter({F1}), pressing(F2), "TSOL", 2},
        {"3x3 matrix screen, Solve (F3)", matrixScreenAfter({F1, F2}), pressing(F3), "TSOL", 2},
        {"two-equation screen, Solve (F1)", twoEquationScreen(), pressing(F1), "TSOL", 2},
        {"trigonometric screen, CALCULATE", trigScreen(), clicking("Command1"), "TSOL", 1},
        {"trigonometric screen, Fourth Zero (F11)", trigScreenAfter({}), pressing(F11), "TSOL", 1},
        {"trigonometric screen, Third Zero (F9)", trigScreenAfter({F11}), pressing(F9), "TSOL", 1},
        {"trigonometric screen, Last Roots (F12)", trigScreenAfter({F11, F9}), pressing(F12), "TSOL", 1},
        {"trigonometric screen, Derive Angles (Ctrl+A)", trigScreenAfter({F11, F9, F12}), pressing(CtrlA), "TSOL", 1},
        {"trigonometric screen, Check (F3)", trigScreenAfter({F11, F9, F12, CtrlA}), pressing(F3), "TSOL", 1},
        {"calculator, +", calculatorWith("2", "3"), clicking("Command1"), "TXT4", 1},
    };
}

QString shown(QString canonical)
{
    return canonical.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

class WorkedInsertsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    void commandChangesItsBoxOnceAtEachEnd_data() { test::addRowIndices(commandRows()); }
    void commandChangesItsBoxOnceAtEachEnd()
    {
        QFETCH(int, row);
        const InsertRow command = commandRows()[row];
        QPointer<QWidget> window = command.open();
        QVERIFY(window);
        auto* box = test::control<WorkedTextBox>(window, QString::fromLatin1(command.box));
        QVERIFY(box);
        const QString before = box->text();
        int changes = 0;
        int caretMoves = 0;
        connect(box->document(), &QTextDocument::contentsChange, this, [&] { ++changes; });
        connect(box, &QPlainTextEdit::cursorPositionChanged, this, [&] { ++caretMoves; });
        command.command(window);
        QVERIFY2(box->text() != before, "the command wrote nothing");
        QCOMPARE(changes, command.changes);
        // A caret at the end of the old text goes along with the new text and back to where it begins.
        QVERIFY2(caretMoves <= 2, qPrintable(QStringLiteral("the caret moved %1 times").arg(caretMoves)));
        QCOMPARE(box->toPlainText(), shown(box->text()));
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(WorkedInsertsTest)
#include "test_workedinserts.moc"
