#pragma once

#include "trig/trigfindings.h"
#include "trig/trigsession.h"
#include "widgets/lifecycle.h"

#include <QMainWindow>

#include <array>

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
    // A window on the session, which outlives it: whoever owns the session (the program, for
    // the whole run) hands it to every window it opens.
    explicit TrigEquationScreen(TrigSession& session);
    // Loads the window on the session if it is not loaded (a loaded one keeps its own), then
    // shows it or brings it to the front.
    static TrigEquationScreen* open(TrigSession& session);

    // The commands: each reads the boxes, asks the session and shows what it gives.
    TrigStep calculate();
    TrigStep quarticStage();
    TrigStep cubicStage();
    TrigStep quadraticStage();
    TrigStep deriveAngles();
    TrigStep check();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildTitleAndQuestion(QWidget* client);
    void buildStrip(QWidget* client);
    void buildCalculateButton(QWidget* client);
    void buildRange(QWidget* client);
    void buildSolution(QWidget* client);
    void buildAnswers(QWidget* client);
    void buildMenus();

    StripTexts stripTexts() const;
    RangeTexts rangeTexts() const;
    // Writes the boxes the command changed and tells what it found.
    void showStep(const TrigStep& step, TrigCommand command);

    // T1 to T10 in order.
    std::array<QLineEdit*, 10> m_strip{};
    QLineEdit* m_start = nullptr; // TS
    QLineEdit* m_last = nullptr;  // TL
    QLineEdit* m_step = nullptr;  // TCT
    std::array<QLineEdit*, 4> m_answers{}; // TA1..TA4
    QPushButton* m_calculate = nullptr;
    QLabel* m_clock = nullptr;
    WorkedTextBox* m_solution = nullptr;
    // Which results are current, and what must run first.
    TrigSession& m_session;
};

} // namespace meshora
