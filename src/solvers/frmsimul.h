#pragma once

#include "widgets/lifecycle.h"

#include <QMainWindow>

namespace meshora {

// FrmSimul: the simultaneous-equation menu screen that leads to the two-equation screen.
class FrmSimul : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FrmSimul";
    FrmSimul();
};

} // namespace meshora
