#pragma once

#include "support/circuitsupport.h"

#include <QKeySequence>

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

} // namespace meshora::test
