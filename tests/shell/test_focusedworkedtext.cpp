// Where a command moves the focus to a worked-text box, the caret stands at the first line the
// command wrote: a screen reader reads the line at the caret as the focus arrives, so the first
// thing heard is the command's own text, not a line an earlier command left the caret on.
#include "circuits/circuitscreen.h"
#include "support/circuitwindowsupport.h"
#include "support/commandrows.h"
#include "support/testsupport.h"
#include "worked/workedtextbox.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextBlock>

#include <functional>
#include <memory>
#include <vector>

using namespace meshora;
using namespace meshora::test::keys;
using test::circuitAfter;
using test::matrixScreenAfter;
using test::pressing;

namespace {

// The opening line of the X step, the first line Solve writes.
const QString kSolveOpening = QStringLiteral("--> Produced By ZYN-TELSARO Program ");

struct FocusRow {
    const char* row;
    std::function<QWidget*()> open; // opens the window and runs what comes before the command
    QKeySequence command;
    QString firstLine; // the first line the command writes: its last one of this text in the box
};

// Circuit screen n after the steps that left a stop line where the caret stands: F5 and F3 stop,
// F1 stops on an R8 too small to work with, then F1 to F3 run on R8 = 3.
std::function<QWidget*()> circuitAfterStops(int screen)
{
    return [screen] {
        QWidget* window = circuitAfter(screen, {F5, F3})();
        QLineEdit* r8 = test::valueBox(window, 8);
        test::typeInto(r8, QStringLiteral("1e-999999"));
        test::pressShortcut(window, F1);
        test::typeInto(r8, QStringLiteral("3"));
        for (const QKeySequence& key : {F1, F2, F3})
            test::pressShortcut(window, key);
        return window;
    };
}

// The window after the keys, with the focus in its solution box and the caret on the box's first
// line, as a student leaves it who went back to read from the top.
std::function<QWidget*()> readingFromTheTop(std::function<QWidget*()> open)
{
    return [open] {
        QWidget* window = open();
        auto* box = test::control<WorkedTextBox>(window, QStringLiteral("TSOL"));
        box->setFocus();
        box->moveCursor(QTextCursor::Start);
        return window;
    };
}

std::vector<FocusRow> focusRows()
{
    return {
        {"circuit screen 4, F4 after stop lines", circuitAfterStops(4), F4, kSolveOpening},
        {"the step-down screen, F4 after stop lines", circuitAfterStops(2), F4, kSolveOpening},
        {"circuit screen 1, F4 again", circuitAfter(1, {F1, F2, F3, F4, F3}), F4, kSolveOpening},
        {"circuit screen 1, F4 with the caret on the first line of the box",
         readingFromTheTop(circuitAfter(1, {F1, F2, F3})), F4, kSolveOpening},
        // Solve replaces the box's text; the Y and Z steps put a blank line each in front of it.
        {"3x3 matrix screen, Solve (F3) after a Solve that stopped", matrixScreenAfter({F1, F3, F2}), F3,
         kSolveOpening},
        {"3x3 matrix screen, Solve (F3) with the caret on the first line of the box",
         readingFromTheTop(matrixScreenAfter({F1, F2, F3, F2})), F3, kSolveOpening},
    };
}

// Where the command's first line begins in the box as shown (its line ends as line feeds).
int firstLineOfTheCommand(const WorkedTextBox* box, const QString& firstLine)
{
    const QString shown = box->toPlainText();
    const int at = int(shown.lastIndexOf(firstLine));
    return at >= 0 && (at == 0 || shown.at(at - 1) == u'\n') ? at : -1;
}

// The line of the box at a character position, as the text shows it.
QString lineAt(const WorkedTextBox* box, int position)
{
    return box->document()->findBlock(position).text();
}

// Records the caret of the box as the focus reaches it.
class FocusArrival : public QObject {
public:
    explicit FocusArrival(WorkedTextBox* box) : m_box(box) { box->installEventFilter(this); }

    int caret = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusIn)
            caret = m_box->textCursor().position();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<WorkedTextBox> m_box;
};

// What assistive technology is told of the box, recorded as it reaches Qt's bridge.
struct Told {
    QPointer<QObject> box;
    bool focus = false;
    int caretAtFocus = -1;
    QString lineAtFocus;
    QList<int> caretsAfterFocus;
};
Told* told = nullptr;

void recordForTheBridge(QAccessibleEvent* event)
{
    if (told && told->box && event->object() == told->box) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(told->box);
        QAccessibleTextInterface* text = face ? face->textInterface() : nullptr;
        if (event->type() == QAccessible::Focus && text) {
            told->focus = true;
            told->caretAtFocus = text->cursorPosition();
            int start = 0, end = 0;
            told->lineAtFocus = text->textAtOffset(told->caretAtFocus, QAccessible::LineBoundary, &start, &end);
        } else if (event->type() == QAccessible::TextCaretMoved && told->focus && text) {
            told->caretsAfterFocus.append(text->cursorPosition());
        }
    }
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}

// The row's window, opened and made active for its command's key; null where it would not open
// or become active.
QPointer<QWidget> openActive(const FocusRow& command)
{
    QPointer<QWidget> window = command.open();
    if (!window)
        return nullptr;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

} // namespace

class FocusedWorkedTextTest : public QObject {
    Q_OBJECT

private slots:
    // Installed before the program's own filters, which hand on to it what they let through.
    void initTestCase() { QAccessible::installUpdateHandler(&recordForTheBridge); }

    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // The caret stands at the command's first line as the focus arrives and after the command,
    // where the focus moved to the box and where it was there already.
    void theCaretStandsAtTheCommandsFirstLine_data() { test::addRowIndices(focusRows()); }
    void theCaretStandsAtTheCommandsFirstLine()
    {
        QFETCH(int, row);
        const FocusRow command = focusRows()[row];
        const QPointer<QWidget> window = openActive(command);
        QVERIFY(window);
        auto* box = test::control<WorkedTextBox>(window, QStringLiteral("TSOL"));
        const bool focusMoves = !box->hasFocus();
        const FocusArrival arrival(box);
        test::pressShortcut(window, command.command);

        QCOMPARE(window->focusWidget(), static_cast<QWidget*>(box));
        const int first = firstLineOfTheCommand(box, command.firstLine);
        QVERIFY2(first >= 0, qPrintable(box->toPlainText().right(300)));
        if (focusMoves) {
            QCOMPARE(arrival.caret, first);
        } else {
            QCOMPARE(arrival.caret, -1);
        }
        QCOMPARE(box->textCursor().position(), first);
        QCOMPARE(box->textCursor().anchor(), first);
        QCOMPARE(lineAt(box, first), command.firstLine);
    }

    // Through Qt's real bridge to assistive technology: when the focus reaches the box, the line
    // at its caret is the command's first line, and the caret is told nowhere else afterwards; where
// the box had the focus already, the caret is last told at that line.
    void aScreenReaderReadsTheCommandsFirstLineAsTheFocusArrives_data() { test::addRowIndices(focusRows()); }
    void aScreenReaderReadsTheCommandsFirstLineAsTheFocusArrives()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Qt tells assistive technology nothing without its bridge: run as test_focusedworkedtext_bridge");
        QFETCH(int, row);
        const FocusRow command = focusRows()[row];
        const QPointer<QWidget> window = openActive(command);
        QVERIFY(window);
        // The bridge turns itself on once the accessibility bus answers.
        QTRY_VERIFY(QAccessible::isActive());
        auto* box = test::control<WorkedTextBox>(window, QStringLiteral("TSOL"));
        const bool focusMoves = !box->hasFocus();
        Told heard;
        heard.box = box;
        heard.focus = !focusMoves; // a box with the focus already is read at its caret's moves
        told = &heard;
        test::pressShortcut(window, command.command);
        told = nullptr;

        const int first = firstLineOfTheCommand(box, command.firstLine);
        QVERIFY2(first >= 0, qPrintable(box->toPlainText().right(300)));
        if (focusMoves) {
            QCOMPARE(heard.caretAtFocus, first);
            QCOMPARE(heard.lineAtFocus.trimmed(), command.firstLine.trimmed());
            for (int caret : heard.caretsAfterFocus)
                QCOMPARE(caret, first);
        } else {
            // Text put in front shifts the caret along with its line first; its last move is told.
            QVERIFY(!heard.caretsAfterFocus.isEmpty());
            QCOMPARE(heard.caretsAfterFocus.last(), first);
        }
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(FocusedWorkedTextTest)
#include "test_focusedworkedtext.moc"
