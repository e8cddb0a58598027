/*
 * Builds the openers and commands that command tables run. An opener is a closure that opens a
 * window and brings it to the moment before its command; thenPressing and thenTyping wrap a plain
 * opener and always call it first, so keys and typing act on the window it returns. Keys and texts
 * are copied into the closures when they are built, so the lists callers pass need not outlive the
 * call.
 */
#include "support/commandrows.h"

#include "circuits/circuitscreen.h"
#include "shell/calculatorwindow.h"
#include "solvers/frmmat3.h"
#include "solvers/twoequationscreen.h"
#include "support/circuitwindowsupport.h"
#include "support/testsupport.h"
#include "trig/trigequationscreen.h"
#include "widgets/lifecycle.h"

#include <QLineEdit>
#include <QPushButton>

namespace meshora::test {

WindowCommand pressing(QKeySequence key)
{
    return [key](QWidget* window) { pressShortcut(window, key); };
}

WindowCommand clicking(const char* button)
{
    // The button name's pointer is kept, not its characters, so it must outlive the command; a
    // string literal does.
    return [button](QWidget* window) { control<QPushButton>(window, QString::fromLatin1(button))->click(); };
}

namespace {

// Opens the window as open does, then presses the keys in turn.
WindowOpener thenPressing(WindowOpener open, std::initializer_list<QKeySequence> keys)
{
    // An initializer_list's elements last only until the end of the call's full expression, so
    // they are copied into a vector the closure then holds.
    const std::vector<QKeySequence> before(keys);
    return [open = std::move(open), before] {
        QWidget* window = open();
        for (const QKeySequence& key : before)
            pressShortcut(window, key);
        return window;
    };
}

} // namespace

WindowOpener thenTyping(WindowOpener open, QList<std::pair<const char*, const char*>> typed)
{
    return [open = std::move(open), typed] {
        QWidget* window = open();
        // Entries are typed in list order, each into the line edit found under its name.
        for (const auto& [name, text] : typed)
            typeInto(control<QLineEdit>(window, QString::fromLatin1(name)), QString::fromLatin1(text));
        return window;
    };
}

WindowOpener circuitAfter(int screen, std::initializer_list<QKeySequence> keys)
{
    return thenPressing(
        [screen]() -> QWidget* {
            CircuitScreen* window = CircuitScreen::open(screen);
            // The circuit screen's mnuinput item is triggered before any of the keys are pressed.
            triggerItem(window, "mnuinput");
            return window;
        },
        keys);
}

WindowOpener matrixScreenAfter(std::initializer_list<QKeySequence> keys)
{
    return thenPressing([]() -> QWidget* { return lifecycle::open<FrmMat3>(); }, keys);
}

WindowOpener trigScreen()
{
    return []() -> QWidget* { return openTrigScreen(); };
}

WindowOpener trigScreenAfter(std::initializer_list<QKeySequence> keys)
{
    return thenPressing(
        []() -> QWidget* {
            QWidget* window = openTrigScreen();
            // Command1 is clicked before any of the keys are pressed.
            control<QPushButton>(window, QStringLiteral("Command1"))->click();
            return window;
        },
        keys);
}

WindowOpener twoEquationScreen()
{
    return []() -> QWidget* { return lifecycle::open<TwoEquationScreen>(); };
}

WindowOpener calculatorWith(const char* left, const char* right)
{
    // TXT1 is typed before TXT2, so the right operand is always the last one typed.
    return thenTyping([]() -> QWidget* { return lifecycle::open<CalculatorWindow>(); },
                      {{"TXT1", left}, {"TXT2", right}});
}

} // namespace meshora::test
