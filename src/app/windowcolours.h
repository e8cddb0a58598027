#pragma once

#include <QColor>

class QWidget;

namespace meshora {

// A window's background colour that its text boxes do not take: they keep the desktop's
// own colour for boxes, so typed text stays readable on any window colour.
void setWindowBackground(QWidget* window, const QColor& colour);

} // namespace meshora
