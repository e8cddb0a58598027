#pragma once

#include <QFont>
#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QAction;
class QColor;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QWidget;

namespace meshora {

// Twips to pixels: 15 twips a pixel at 96 dpi, scaled by the screen's logical dpi.
int twips(int value);
QRect twipsRect(int left, int top, int width, int height);
// Places a control at a twips rectangle of its parent.
void placeInTwips(QWidget* control, int left, int top, int width, int height);
// Centres a window that is being opened on its owner, the active window, or on the screen
// when no window is active.
void centreOnOwner(QWidget* window);

// The name the program shows (objectName, and accessible description, by which outside
// tools find the control) and, where given, what a person hears (accessible name).
void nameControl(QWidget* control, const QString& name, const QString& spokenName = {});

// A label whose caption the program writes (a result, a clock): named as nameControl names a
// control, and heard as the topic followed by the current caption ("current of mesh 1:
// 1.31 Amps"), which follows every change of the caption.
void nameWrittenLabel(QLabel* label, const QString& name, const QString& topic);
// Writes the caption of such a label whole: a caption longer than the label's designed width
// is set in a smaller type (down to 6 points), and only one that still does not fit widens the
// label (about its centre when the caption is centred, else to the right, kept inside its
// parent), so that no digit is cut off; a shorter one gives back the designed type and place.
void setWrittenCaption(QLabel* label, const QString& caption);
// As showFromStart, and a text longer than the box is first set in a smaller type (down to 6
// points) so that it shows whole; a shorter text gives back the designed type.
void setWholeBoxText(QLineEdit* box, const QString& text);

void setBackground(QWidget* widget, const QColor& colour);

// Writes a result into a box so that it shows from its first character: a number longer than
// the box keeps its sign and leading digits in sight instead of its last ones.
void showFromStart(QLineEdit* box, const QString& text);

// Lets a menu shortcut of the window reach its item also while one of the window's text boxes
// has the focus, where the box would otherwise keep the keys for its own editing (Ctrl+A
// selects all). Covers the controls the window holds when it is called.
void giveShortcutPrecedence(QWidget* window, const QList<QKeySequence>& keys);
inline void giveShortcutPrecedence(QWidget* window, const QKeySequence& keys)
{
    giveShortcutPrecedence(window, QList<QKeySequence>{keys});
}

// "MS Sans Serif" stands for the desktop's plain sans-serif face.
QFont screenFont(double points, bool bold);

// Menus built from the tables: every item has its object name, caption and shortcut.
QMenu* addTopMenu(QMenuBar* bar, const QString& name, const QString& caption);
QMenu* addSubmenu(QMenu* menu, const QString& name, const QString& caption);
QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut = {}, std::function<void()> action = {});

} // namespace meshora
