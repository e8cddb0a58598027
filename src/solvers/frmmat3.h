#pragma once

#include "solvers/matrixsession.h"
#include "widgets/lifecycle.h"

#include <QMainWindow>

#include <array>

class QAction;
class QLabel;
class QLineEdit;

namespace meshora {

class WorkedTextBox;

// FrmMat3: three equations in X, Y and Z, solved by a worked determinant and Cramer's rule. A view
// of its MatrixSession: each command reads the boxes, calls the session and shows what it holds.
class FrmMat3 : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FrmMat3";
    FrmMat3();

private:
    void buildEquations(QWidget* client);
    void buildAnswers(QWidget* client);
    void buildSolution(QWidget* client);
    void buildFactorFrames(QWidget* client);
    void buildMenus();
    // T1..T12 as they stand.
    EquationTexts equationTexts() const;
    void setValues();
    void workDeterminant();
    void solve();
    void deleteFactors();
    void clearSolution();
    void print();
    // The factor frames, the determinant, the factors and the answers as the session holds them.
    void showSession(const MatrixOutcome& outcome);

    std::array<QLineEdit*, 12> m_equations{};
    // TD1..TD9, TX1..TX9, TY1..TY9, TZ1..TZ9.
    std::array<std::array<QLineEdit*, 9>, 4> m_factors{};
    bool m_showingSession = false; // the screen writes the session's texts into its boxes
    QLineEdit* m_determinant = nullptr;           // TDANS
    std::array<QLineEdit*, 3> m_factorAnswers{};  // TXANS, TYANS, TZANS
    std::array<QLineEdit*, 3> m_answers{};        // TA1, TA2, TA3
    std::array<QLineEdit*, 3> m_frameAnswers{};   // TAX, TAY, TAZ
    QLabel* m_clock = nullptr;
    WorkedTextBox* m_solution = nullptr;
    MatrixSession m_session;
};

} // namespace meshora
