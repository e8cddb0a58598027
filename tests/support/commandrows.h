#pragma once

#include <QKeySequence>
#include <QList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// Tables of commands run as a user runs them: each row opens a window, brings it to the moment
// before its command (typing, keys, clicks) and runs the command; a test adds what it expects.
namespace meshora::test {

// Opens the window and runs what comes before the command; returns the window.
using WindowOpener = std::function<QWidget*()>;
// Runs the command in the window it is given.
using WindowCommand = std::function<void(QWidget*)>;

// A row of such a table. A test's row adds its expectations after these:
// struct HeardRow : test::CommandRow { QString heard; };
struct CommandRow {
    const char* row; // what the row runs, as its data row is named
    WindowOpener open;
    WindowCommand command;
};

// The keys the rows press.
namespace keys {
inline const QKeySequence F1(Qt::Key_F1), F2(Qt::Key_F2), F3(Qt::Key_F3), F4(Qt::Key_F4), F5(Qt::Key_F5),
    F6(Qt::Key_F6), F7(Qt::Key_F7), F8(Qt::Key_F8), F9(Qt::Key_F9), F11(Qt::Key_F11), F12(Qt::Key_F12),
    CtrlA(Qt::CTRL | Qt::Key_A), CtrlD(Qt::CTRL | Qt::Key_D), CtrlN(Qt::CTRL | Qt::Key_N),
    CtrlX(Qt::CTRL | Qt::Key_X), CtrlF4(Qt::CTRL | Qt::Key_F4);
} // namespace keys

// A data column "row" and one data row a table row, named as it and holding its index; only the
// rows `keep` takes when it is given.
template <class Row>
void addRowIndices(const std::vector<Row>& rows, const std::function<bool(const Row&)>& keep = {})
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(rows.size()); ++i) {
        if (!keep || keep(rows[i]))
            QTest::newRow(rows[i].row) << i;
    }
}

// A command that presses the key in the window it is given.
WindowCommand pressing(QKeySequence key);
// A command that clicks the window's button with this name.
WindowCommand clicking(const char* button);

// Opens the window as open does, then types the texts into the boxes with these names, in turn.
WindowOpener thenTyping(WindowOpener open, QList<std::pair<const char*, const char*>> typed);
// Opens circuit screen n, shows its values (Input Values) and presses the keys in turn.
WindowOpener circuitAfter(int screen, std::initializer_list<QKeySequence> keys);
// Opens the 3x3 matrix screen and presses the keys in turn.
WindowOpener matrixScreenAfter(std::initializer_list<QKeySequence> keys);
// Opens the trigonometric screen; nothing run yet.
WindowOpener trigScreen();
// Opens the trigonometric screen, clicks its first button (CALCULATE) and presses the keys in turn.
WindowOpener trigScreenAfter(std::initializer_list<QKeySequence> keys);
// Opens the two-equation screen.
WindowOpener twoEquationScreen();
// Opens the calculator with both operands typed, the right one last.
WindowOpener calculatorWith(const char* left, const char* right);

} // namespace meshora::test
