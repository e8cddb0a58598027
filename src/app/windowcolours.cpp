/*
 * Sets a window's background colour, then puts its Base role back to the application's, so text
 * boxes keep the desktop colour.
 */
#include "app/windowcolours.h"

#include "app/controls.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace meshora {

void setWindowBackground(QWidget* window, const QColor& colour)
{
    setBackground(window, colour);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    window->setPalette(palette);
}

} // namespace meshora
