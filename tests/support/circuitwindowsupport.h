#pragma once

#include "support/circuitsupport.h"

#include <QKeySequence>
#include <QWidget>

#include <functional>
#include <initializer_list>

namespace meshora {
class CircuitScreen;
}

// Helpers for the circuit screens' window tests.
namespace meshora::test {

// Types the values into TXT1..TXT8 as a user does, over what the boxes held.
void typeValues(CircuitScreen* window, const QStringList& values);
// Presses the keys in turn in the window.
void pressKeys(CircuitScreen* window, std::initializer_list<Qt::Key> keys);
// What the command appends to the equation box (TVAL); a note when it changed earlier text.
QString appendedBy(CircuitScreen* window, const std::function<void()>& command);
QString appendedBy(CircuitScreen* window, std::initializer_list<Qt::Key> keys);

// A command that presses the key in the window it is given.
std::function<void(QWidget*)> pressing(QKeySequence key);
// Opens circuit screen n, shows its values (Input Values) and presses the keys in turn.
std::function<QWidget*()> circuitAfter(int screen, std::initializer_list<QKeySequence> keys);
// Opens the 3x3 matrix screen and presses the keys in turn.
std::function<QWidget*()> matrixScreenAfter(std::initializer_list<QKeySequence> keys);
// Opens the trigonometric screen, clicks its first button and presses the keys in turn.
std::function<QWidget*()> trigScreenAfter(std::initializer_list<QKeySequence> keys);

// Triggers the window's menu item with this name, as a click on it does (the test fails when
// there is none).
void triggerItem(QWidget* window, const char* name);
// The text of the box, label or worked-text box with this control name, or a note that there is none.
QString controlText(QWidget* window, const QString& name);
// What the window shows in T1..T12, TXT1..TXT8 and LI1..LI3.
QStringList gridTexts(CircuitScreen* window);
QStringList valueTextsOf(CircuitScreen* window);
QStringList meshLabelTexts(CircuitScreen* window);

} // namespace meshora::test
