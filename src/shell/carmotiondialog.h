#pragma once

#include "widgets/lifecycle.h"

#include <QDialog>

class QLineEdit;

namespace meshora {

// FrmRepost: the forward and backward steps of the car's slow motion, stored in repostmode.
class CarMotionDialog : public QDialog, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FrmRepost";
    CarMotionDialog();

    void reject() override;

private:
    // False, with the step unchanged, when the box's text is not a 16-bit whole number.
    bool storeForward();
    bool storeBackward();

    QLineEdit* m_forward;
    QLineEdit* m_backward;
};

} // namespace meshora
