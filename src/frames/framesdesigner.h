#pragma once

#include "app/lifecycle.h"

#include <QMainWindow>

class QTableWidget;

namespace meshora {

// FrmCirSetups: the frames and forces designer. This build carries its window and its three
// grid sheets; the sheets' headings and the designer's commands come with the designer itself.
class FramesDesigner : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FrmCirSetups";
    FramesDesigner();
    void onLoad() override;

private:
    QTableWidget* m_sheets[3];
};

} // namespace meshora
