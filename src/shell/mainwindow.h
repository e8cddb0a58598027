#pragma once

#include "widgets/lifecycle.h"

#include <QMainWindow>

class QMdiArea;

namespace meshora {

// ZYNMDI: the frame the program starts with and the only road into the rest.
class MainWindow : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "ZYNMDI";
    MainWindow();

    void onLoad() override;
    // Closing the main window ends the program, as "Quit" does.
    void onUnload() override;

protected:
    bool event(QEvent* event) override;

private:
    void buildMenus();
    void gravityQuestionStep();

    QMdiArea* m_area;
    QWidget* m_banner;
};

} // namespace meshora
