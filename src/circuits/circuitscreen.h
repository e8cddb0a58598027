#pragma once

#include "circuits/circuitcatalogue.h"
#include "circuits/circuitvalues.h"
#include "widgets/lifecycle.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace meshora {

class CircuitDrawing;
class CircuitSession;
struct CircuitBoxTexts;
struct CircuitOutcome;
class WorkedTextBox;

// The window of every circuit screen (Frm3CircuitA ... Frm3CircuitA6). What one screen adds is
// its CircuitDefinition row; the window itself knows no circuit.
class CircuitScreen : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    explicit CircuitScreen(const CircuitDefinition& definition);
    ~CircuitScreen() override;

    // The default instance of circuit screen n (1..7): created loaded and hidden if needed.
    static CircuitScreen* reference(int screen);
    // As reference, then shown maximised without blocking, or brought forward.
    static CircuitScreen* open(int screen);

    // What TXT1..TXT8 hold.
    ValueTexts valueTexts() const;

    // The commands, as their menu items and buttons run them.
    void clearValues();                      // Command2, "&Clear"
    void deleteWorkedTexts();                // mnudelete
    void inputValues();                      // mnuinput
    void quit();                             // mnuquit
    void printSolutions();                   // mnuprint
    void tabulateCircuit();                  // mnutabulate, F1
    void generateAllValues();                // mnugenerate, F2
    void seekTheCommonValue();               // mnuseek, F3
    void solveCircuitCompletely();           // mnusolve, F4
    void individualVoltageAndCurrent();      // mnuindvoltcurt, F5
    void checkSolutionStage();               // mnusolution, F6
    void checkMeshOneAlternativeOne();       // mnucheck2, F7
    void checkMeshOneAlternativeTwo();       // mnucheck3, F8
    void checkMeshOneAlternativeThree();     // mnucheck4, F9
    void displayVoltageAndCurrentDiagram();  // mnuvoltcurdiag, F12

private:
    void buildGrid(QWidget* client);
    void buildButtons(QWidget* client);
    void buildDrawing(QWidget* client);
    void buildFactorFrames(QWidget* client);
    void buildMenus();
    // F7, F8 or F9 with the row's arrangements of mesh 1.
    void checkFirstMesh(FirstMeshAlternative alternative);
    // What the boxes hold, as a command reads them.
    CircuitBoxTexts readBoxes() const;
    // What a command's outcome names, copied from the session into the boxes, labels and diagram.
    void showOutcome(const CircuitOutcome& outcome);
    void showMatrices(const CircuitOutcome& outcome);
    void showMeshCurrents(const CircuitOutcome& outcome);
    // The diagram shown what the solve now gives.
    void showDiagram(const CircuitOutcome& outcome);

    const CircuitDefinition& m_definition;
    std::array<QLineEdit*, 12> m_grid{};
    std::array<QLineEdit*, 8> m_values{};
    std::array<QLabel*, 3> m_meshLabels{};
    WorkedTextBox* m_solution = nullptr;
    WorkedTextBox* m_equations = nullptr;
    QLabel* m_drawingHeading = nullptr; // LVAL
    CircuitDrawing* m_drawing = nullptr; // PICVAL
    QLabel* m_equationHeading = nullptr; // LEQN
    QWidget* m_factorPanel = nullptr;   // Picture2
    // TD, TX, TY, TZ boxes 1..9, by DeterminantBoxes::Matrix.
    std::array<std::array<QLineEdit*, 9>, 4> m_factors{};
    QLineEdit* m_determinantAnswer = nullptr;           // TDANS
    std::array<QLineEdit*, 3> m_factorAnswers{};        // TXANS, TYANS, TZANS
    std::array<QLineEdit*, 3> m_frameAnswers{};         // TAX, TAY, TAZ
    // The one owner of the screen's results; the diagram is shown a copy of one solve.
    std::unique_ptr<CircuitSession> m_session;
};

} // namespace meshora
