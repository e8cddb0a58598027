#pragma once

#include "widgets/lifecycle.h"

#include <QMainWindow>

namespace meshora {

// FVGRAPH: a car's velocity against time; "Optional Graph" opens a further copy of it.
class VelocityGraphWindow : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FVGRAPH";
    VelocityGraphWindow();

    // A further velocity-graph window beside the default one, shown centred on the screen.
    static VelocityGraphWindow* openOptional();
};

} // namespace meshora
