#pragma once

#include "support/circuitsupport.h"

#include <QKeySequence>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QLabel;
class QLineEdit;

namespace meshora {
class CircuitScreen;
class WorkedTextBox;
}

// Helpers for the circuit screens' window tests.
namespace meshora::test {

// A circuit screen's controls, found by their names as any control is: value box TXT1..TXT8
// (box 1..8), grid box T1..T12 (cell 1..12), mesh label LI1..LI3 (mesh 1..3), the equation box
// TVAL and the solution box TSOL. valueText is what value box n holds.
QLineEdit* valueBox(QWidget* window, int box);
QString valueText(QWidget* window, int box);
QLineEdit* gridBox(QWidget* window, int cell);
QLabel* meshLabel(QWidget* window, int mesh);
WorkedTextBox* equationBox(QWidget* window);
WorkedTextBox* solutionBox(QWidget* window);

// A voltage and current diagram's branch label of R2..R8 (branch 1..7) as it reads: I1..I7, or
// LR1..LR7 on FrmVoltCurDiag1. Its value boxes and mesh labels are named as a screen's are.
QString branchCaption(QWidget* diagram, int branch);

// The catalogue row of a circuit screen, found by its window's name.
const CircuitDefinition& rowOf(const QWidget* window);

// The default instance of circuit screen n if it is loaded, else nullptr.
CircuitScreen* loadedScreen(int screen);

// Types the values into TXT1..TXT8 as a user does, over what the boxes held.
void typeValues(CircuitScreen* window, const QStringList& values);
// Presses the keys in turn in the window.
void pressKeys(CircuitScreen* window, std::initializer_list<Qt::Key> keys);
// What the command appends to the equation box (TVAL); a note when it changed earlier text.
QString appendedBy(CircuitScreen* window, const std::function<void()>& command);
QString appendedBy(CircuitScreen* window, std::initializer_list<Qt::Key> keys);

// Triggers the window's menu item with this name, as a click on it does (the test fails when
// there is none).
void triggerItem(QWidget* window, const char* name);
// The text of the box, label or worked-text box with this control name, or a note that there is none.
QString controlText(QWidget* window, const QString& name);
// What the window shows in T1..T12, TXT1..TXT8 and LI1..LI3; a diagram's value boxes and mesh
// labels read as a screen's do.
QStringList gridTexts(CircuitScreen* window);
QStringList valueTextsOf(QWidget* window);
QStringList meshLabelTexts(QWidget* window);
// A diagram's seven branch labels, R2..R8 in turn.
QStringList branchCaptions(QWidget* diagram);

} // namespace meshora::test
