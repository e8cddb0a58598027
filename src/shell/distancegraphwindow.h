#pragma once

#include "widgets/lifecycle.h"

#include <QMainWindow>

namespace meshora {

// FDISTGRAPH: a car's distance against time, with graph commands most of which do nothing.
class DistanceGraphWindow : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FDISTGRAPH";
    DistanceGraphWindow();
};

} // namespace meshora
