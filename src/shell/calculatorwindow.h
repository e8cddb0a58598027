#pragma once

#include "shell/calculator.h"
#include "widgets/lifecycle.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace meshora {

class WorkedTextBox;

// FrmCalc: adds, subtracts or multiplies two operands and keeps a tape of every result.
class CalculatorWindow : public QDialog, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FrmCalc";
    CalculatorWindow();

    void reject() override;

private:
    void operate(CalculatorOperation operation, const QPushButton* button);
    void showMark(QLabel* mark);
    void copySelectionInto(QLineEdit* operand);

    QLineEdit* m_left;
    QLineEdit* m_right;
    QLineEdit* m_answer;
    WorkedTextBox* m_tape;
    QLabel* m_plusMark;
    QLabel* m_minusMark;
    QLabel* m_timesMark;
};

} // namespace meshora
