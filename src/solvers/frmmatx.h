#pragma once

#include "widgets/lifecycle.h"

#include <QMainWindow>

namespace meshora {

// FrmMatX: the matrix menu screen that leads to the 3x3 matrix screen and the
// simultaneous-equation menu.
class FrmMatX : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FrmMatX";
    FrmMatX();
};

} // namespace meshora
