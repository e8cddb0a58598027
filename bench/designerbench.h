#pragma once

// What the benchmarks of the designer's grid sheets share.
#include "benchsupport.h"
#include "frames/framesdesigner.h"
#include "frames/tworowtabs.h"
#include "widgets/lifecycle.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QWidget>

namespace meshora::bench {

template <class T>
T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

// The designer at 1400 x 900 with a frame type chosen, the largest sheet's size (32,767 x 32,767)
// typed and the sheet's tab in front; RESET SCREEN not pressed yet.
inline FramesDesigner* designerForTheLargestSheet()
{
    auto* window = lifecycle::open<FramesDesigner>();
    window->resize(1400, 900);
    QApplication::processEvents();
    child<QRadioButton>(window, "Opt3")->click();
    child<QLineEdit>(window, "TRO")->setText(QStringLiteral("32767"));
    child<QLineEdit>(window, "TCO")->setText(QStringLiteral("32767"));
    child<TwoRowTabs>(window, "SSTab1")->setCurrentIndex(1);
    return window;
}

} // namespace meshora::bench
