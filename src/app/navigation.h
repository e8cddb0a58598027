#pragma once

namespace meshora::navigation {

// Where one window's menus lead into another's. Each opens (loads if needed, then shows
// without blocking, or brings to the front) the default instance of its window.
void openMatrixMenu();          // FrmMatX
void openSimultaneousMenu();    // FrmSimul
void openMatrixScreen();        // FrmMat3
void openTwoEquationScreen();   // FrmSim
void openTopics();              // FRMTOPICS
void openCircuitScreenOne();    // Frm3CircuitA
void openFramesDesigner();      // FrmCirSetups
void openSplash();              // frmSplash
void openPackageRequirements(); // FrmNotes
void openCalculator();          // FrmCalc

} // namespace meshora::navigation
