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
// Centres a window that is being opened on the screen, whatever window is active.
void centreOnScreen(QWidget* window);
// Centres a window when it is first shown, on its owner (the window active then) or on the
// screen, and never again: shown once more, it stays where the user moved it.
enum class CentreOn { Owner, Screen };
void centreOnFirstShow(QWidget* window, CentreOn where);
// Moves a window so that its frame, title bar included once it is shown, has the given centre.
void centreFrameOn(QWidget* window, const QPoint& centre);

// The name the program shows (objectName) and, where given, what a person hears (accessible
// name). The name is the accessible description too, by which outside tools find the control,
// only when the environment asks for it (accessibleIdsWanted); otherwise a screen reader would
// say the code name after every control.
void nameControl(QWidget* control, const QString& name, const QString& spokenName = {});
// The label names the box beside it: its access key reaches the box, and the label is heard by
// the box's own spoken name, which it follows through every renaming. A screen reader says the
// label that names a box in place of the box's name, so a label with a name of its own (a
// heading's words, a caption with its colon) would have the box heard by that.
void nameBoxByLabel(QLabel* label, QWidget* box);
// MESHORA_ACCESSIBLE_IDS is "1".
bool accessibleIdsWanted();

// A label whose caption the program writes (a result, a clock): named as nameControl names a
// control, and heard as the topic followed by the current caption ("current of mesh 1:
// 1.31 Amps"), which follows every change of the caption; while it is empty, followed by what
// whenEmpty says of it, if anything ("current of mesh 1: not worked out for these values").
void nameWrittenLabel(QLabel* label, const QString& name, const QString& topic, const QString& whenEmpty = {});
// Writes the caption of such a label whole: a caption longer than the label's designed width
// is set in a smaller type (down to 6 points), then wrapped at its blanks inside the designed
// place; only one that still does not fit widens the label into the free room beside it
// (about its centre when the caption is centred, else to the right), never over another
// control of its parent. A caption too long even for that shows from its first character as
// much as the room holds (wrapped only where every line is in sight) and is whole in the label's
// tooltip. A shorter caption gives back the designed type, place and alignment. Where the
// caption is worded otherwise for the ear (without a name the topic says already), spoken is
// heard in its place.
void setWrittenCaption(QLabel* label, const QString& caption, const QString& spoken = {});
// Writes a result or coefficient into a box so that it shows whole, from its first character:
// a text longer than the box is set in a smaller type (down to 6 points), then the box widens
// into the free room beside it, never over another control. A text too long even for that
// stays scrolled to its first character, and the whole text is the box's tooltip and follows
// its spoken name ("X answer: 123,456,789,012.47"). A shorter text, or one the user types,
// gives back the designed type, place and name.
void setWholeBoxText(QLineEdit* box, const QString& text);
// Gives such a box a new spoken name, with its text after it while the text is cut off.
void renameWholeBox(QLineEdit* box, const QString& spokenName);

void setBackground(QWidget* widget, const QColor& colour);

// Writes a result into a box: the same as setWholeBoxText.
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
// A menu item's caption without its access-key marks, "Individual Voltage And Current", or the
// command as setSpokenCommand names it to a screen reader where items share a caption.
QString commandCaption(const QAction* item);
void setSpokenCommand(QAction* item, const QString& command);
// A menu item as a stop line names the command to run: its caption and its key, "Set Values (F1)".
QString commandName(const QAction* item);

} // namespace meshora
