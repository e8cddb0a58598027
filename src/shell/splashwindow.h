#pragma once

#include "widgets/lifecycle.h"

#include <QWidget>

class QLabel;

namespace meshora {

// frmSplash: the product name, language and version on a picture frame. A click on the
// picture opens the about box; a click on the product name is the only way to close it. Both
// take the focus by Tab, and Enter or Space on them does what a click does.
class SplashWindow : public QWidget, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "frmSplash";
    SplashWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a click on the picture or on the product name does.
    void choose(QObject* item);

    QLabel* m_picture;
    QLabel* m_productName;
};

} // namespace meshora
