#pragma once

#include "trig/rootstages.h"
#include "widgets/lifecycle.h"

#include <QMainWindow>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace meshora {

class WorkedTextBox;

// FrmSinO5: a·tan A + b·sin A + c·cos A = d reduced to a quartic in X = tan(A/2), its roots
// found stage by stage, turned into angles and checked. No menu of the main window opens it.
class TrigEquationScreen : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FrmSinO5";
    TrigEquationScreen();

    void calculate();
    void quarticStage();
    void cubicStage();
    void quadraticStage();
    void deriveAngles();
    void check();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TrigEquation equation();
    RangeTexts rangeTexts() const;
    // The first command of the chain that has not given its polynomial since the last CALCULATE.
    MissingStep firstMissingStep() const;

    // T1 to T10 in order.
    std::array<QLineEdit*, 10> m_strip{};
    QLineEdit* m_start = nullptr; // TS
    QLineEdit* m_last = nullptr;  // TL
    QLineEdit* m_step = nullptr;  // TCT
    std::array<QLineEdit*, 4> m_answers{}; // TA1..TA4
    QPushButton* m_calculate = nullptr;
    QLabel* m_clock = nullptr;
    WorkedTextBox* m_solution = nullptr;
    // The polynomials the quartic and cubic stages handed on since the last CALCULATE.
    std::optional<StagePolynomial> m_cubic;
    std::optional<StagePolynomial> m_quadratic;
    // Since the last CALCULATE: whether it stopped, and whether the last scan that ran through
    // its range found no root (the quartic's, and the cubic's of m_cubic).
    bool m_calculateStopped = false;
    bool m_quarticHadNoRoot = false;
    bool m_cubicHadNoRoot = false;
    bool m_placed = false;
};

} // namespace meshora
