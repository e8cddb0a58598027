#pragma once

#include "widgets/lifecycle.h"

#include <QMainWindow>

namespace meshora {

// FRMTOPICS: the full-screen window of pictures whose menu leads to circuit screen 1.
class TopicsScreen : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FRMTOPICS";
    TopicsScreen();
    void onUnload() override;
};

} // namespace meshora
