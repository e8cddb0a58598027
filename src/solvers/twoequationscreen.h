#pragma once

#include "widgets/lifecycle.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace meshora {

class WorkedTextBox;

// FrmSim: two linear equations in X and Y solved by substitution, with the worked text.
class TwoEquationScreen : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FrmSim";
    TwoEquationScreen();

    void solve();
    void deleteFields();
    void newSolution();
    void print();

private:
    void buildEquations(QWidget* client);
    void buildAnswers(QWidget* client);
    void buildTexts(QWidget* client);
    void buildMenus();

    QLineEdit* m_coefficients[6];
    QLineEdit* m_answerX;
    QLineEdit* m_answerY;
    QLabel* m_clock;
    WorkedTextBox* m_solution;
    QPlainTextEdit* m_question;
};

} // namespace meshora
