/*
 * Sizes and places controls given in twips, scaled to pixels at the primary screen's logical dots
 * per inch, and centres windows. It also names controls and menus so that findChild and
 * accessibility tools can reach them by name, sets background colours and fonts, and builds menu
 * bars, submenus and items with window-wide shortcuts. The functions keep no shared state, so they
 * can be called in any order.
 */
#include "app/controls.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace meshora {

int twips(int value)
{
    // Without a primary screen, 96 dots per inch is assumed, which gives one pixel per 15 twips.
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInch();
    // 15 twips make a pixel at 96 dots per inch: 1440 twips give 96 pixels at 96 dpi and 144
    // pixels at 144 dpi. lround rounds halves away from zero.
    return int(std::lround(value / 15.0 * dpi / 96.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

void placeInTwips(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(twipsRect(left, top, width, height));
}

void centreOnOwner(QWidget* window)
{
    // The active window is the owner unless it is the window itself; otherwise the window is
    // centred in the primary screen's available area. With neither, the window stays where it is.
    if (const QWidget* owner = QApplication::activeWindow(); owner && owner != window)
        window->move(owner->frameGeometry().center() - window->rect().center());
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void nameControl(QWidget* control, const QString& name, const QString& spokenName)
{
    control->setObjectName(name);
    // The name is kept in the accessible description too. A spoken name replaces the accessible
    // name only when it is given.
    control->setAccessibleDescription(name);
    if (!spokenName.isEmpty())
        control->setAccessibleName(spokenName);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    // Only text controls take the colour as their text background: a window's or a panel's
    // colour must not reach the text boxes inside it.
    if (qobject_cast<QAbstractScrollArea*>(widget) || qobject_cast<QLineEdit*>(widget))
        palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    // Without auto-fill, the Window colour set above would not be painted behind the widget.
    widget->setAutoFillBackground(true);
}

QFont screenFont(double points, bool bold)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QMenu* addTopMenu(QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    nameControl(menu, name);
    // The menu's action takes the same name, so a lookup for a QAction finds the menu as well as
    // its items.
    menu->menuAction()->setObjectName(name);
    return menu;
}

QMenu* addSubmenu(QMenu* parent, const QString& name, const QString& caption)
{
    QMenu* menu = parent->addMenu(caption);
    nameControl(menu, name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut, std::function<void()> action)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        // The window's shortcuts work whichever of its controls has the focus.
        item->setShortcutContext(Qt::WindowShortcut);
    }
    if (action)
        QObject::connect(item, &QAction::triggered, menu, [action] { action(); });
    return item;
}

} // namespace meshora
