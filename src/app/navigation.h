#pragma once

namespace meshora::navigation {

// Where the shell's menus lead. Each opens the default instance of its window.
void openMatrixMenu();          // FrmMatX
void openTopics();              // FRMTOPICS
void openCircuitScreenOne();    // Frm3CircuitA
void openFramesDesigner();      // FrmCirSetups
void openSplash();              // frmSplash
void openPackageRequirements(); // FrmNotes

} // namespace meshora::navigation
