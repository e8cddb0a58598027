#pragma once

#include "widgets/lifecycle.h"

#include <QWidget>

class QLabel;

namespace meshora {

// FGravity: the borderless question on a falling ball, kept loaded and never shown.
class GravityWindow : public QWidget, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FGravity";
    GravityWindow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeQuestion();
    QLabel* m_question;
};

} // namespace meshora
