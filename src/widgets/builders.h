#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;
class QWidget;

namespace meshora {

// The one set of control builders every window is made with. Each takes the same order:
// the parent, the name the program shows (objectName; empty for an unnamed control), the text
// (a caption, or for a box the name a person hears), the place in twips, and then the look.
// A look's defaults are the screens' common ones: "MS Sans Serif" bold 9.75 point.

struct LabelLook {
    QColor background{};          // none: the parent's colour shows through
    QColor text{};                // none: the palette's own text colour
    double points = 9.75;         // 0 keeps the parent's type
    bool border = false;          // a single plain border
    Qt::Alignment alignment = {}; // none: the label's own (left, centred vertically)
    int indent = -1;              // -1: the label's own
    // What a person hears: none gives the caption trimmed; an empty text keeps Qt's own reading.
    std::optional<QString> spoken{};
};

// How many characters a box holds unless its design says fewer: a number of 40,000 digits and
// more, while typing into a full box stays quick. The smallest number a box can write out in full
// (".000...01") is the smallest number the conversions take (numbertext.h).
inline constexpr int kLongestBoxText = 100000;

struct BoxLook {
    QString text{};      // the design text
    bool locked = false; // read-only: the program writes it
    double points = 9.75;
    QColor background{}; // none: the system's colour for text boxes
    int maxLength = 0;   // 0: kLongestBoxText
    // The name the screen's messages give the box where it is not the spoken name ("COUNTER",
    // "R3"): every message about the box, its refusal of a text too long included, names it so.
    QString named{};
};

struct ButtonLook {
    double points = 9.75; // 0 keeps the parent's type
    bool bold = true;
    // A caption wider than its place widens the button: from its left edge, or leftwards keeping
    // its right edge; Fixed keeps the designed place.
    enum class Widen { FromLeft, KeepRight, Fixed } widen = Widen::Fixed;
};

QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& twipsPlace,
                 const LabelLook& look = {});
// A box holds at most its look's maxLength characters. An edit that would make its text longer
// (typing, a paste, a drop, a text set through assistive technology) is refused whole, never
// cut, and the student is told beside the box and by the window's notification, naming the box
// as the screen's messages do: "Set Rows holds at most 10 characters: the longer text was not
// put in."
QLineEdit* addBox(QWidget* parent, const QString& name, const QString& spoken, const QRect& twipsPlace,
                  const BoxLook& look = {});
// How many characters a box made by addBox holds.
int boxLongest(const QLineEdit* box);
// Puts a whole new text into a box as a paste does: the box takes it where it holds that many
// characters, and otherwise keeps its text and tells the student in the same words as for a
// paste. For a text set from outside the window (assistive technology, a test tool), which
// QLineEdit::setText would cut to the box's length. True where the box took the text.
bool offerBoxText(QLineEdit* box, const QString& text);
QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, const QRect& twipsPlace,
                       const ButtonLook& look = {});
// A label that names the box beside it (nameBoxByLabel): the caption's access key reaches the
// box, the label is heard by the box's name, and it shows its whole caption in a smaller type
// where the desktop's face is wider than the designed one (down to 6 points).
QLabel* addCaption(QWidget* parent, const QString& name, const QString& caption, const QRect& twipsPlace,
                   const LabelLook& look = {}, QWidget* buddy = nullptr);
// A picture at its own size, its top left corner at a place in twips.
QLabel* addPicture(QWidget* parent, const QString& name, const QString& spoken, const QPoint& twipsTopLeft,
                   const QPixmap& picture);
// Sets a label's type smaller until its caption fits inside it, down to 6 points.
void fitCaptionType(QLabel* label);

} // namespace meshora
