/*
 * Builds the screen's labels, boxes, buttons and pictures at places given in twips, naming each
 * for assistive technology. Each box gets a BoxLength validator at its limit while Qt's own max
 * length sits one above it. A paste that is too long is first cut by Qt and then refused by the
 * validator, and that refusal, like a text that offerBoxText refuses, ends in tellTooLong.
 * tellTooLong gives one tooltip and announcement per edit, as a zero-delay timer clears its flag.
 * boxLongest reads the limit back from the validator for offerBoxText, which the accessible
 * interface also calls. Captions shrink their type until they fit.
 */
#include "widgets/builders.h"

#include "platform/messagetext.h"
#include "widgets/controls.h"
#include "widgets/spokencommand.h"
#include "worked/numbertext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

namespace meshora {

namespace {

static_assert(kSmallestPower == -(kLongestBoxText - 1), "a box writes out in full the smallest number read");

// Refuses an edit that would make a box's text longer than it holds. Qt's own length is set one
// above, so that a huge paste is cut to that before this refuses it, and undone at no cost.
class BoxLength : public QValidator {
public:
    // Parented to the box, so the box deletes it.
    BoxLength(int longest, QLineEdit* box) : QValidator(box), m_longest(longest) {}
    // A text of exactly the limit is accepted; Invalid makes Qt reject the edit and emit
    // inputRejected, which addBox connects to tellTooLong.
    State validate(QString& input, int&) const override { return input.size() <= m_longest ? Acceptable : Invalid; }
    int longest() const { return m_longest; }

private:
    int m_longest;
};

// Dynamic property names: one flags a message already pending, the other holds the name the
// messages use.
constexpr char kTellingTooLong[] = "meshoraTellingTooLong";
constexpr char kMessageName[] = "meshoraMessageName";

// The box as the screen's messages name it, beginning a sentence.
QString messageName(const QLineEdit* box)
{
    // The name is the explicit message name, then the accessible name, then "this box"; it is
    // never empty, so name[0] exists.
    QString name = box->property(kMessageName).toString();
    if (name.isEmpty())
        name = box->accessibleName().trimmed();
    if (name.isEmpty())
        name = QStringLiteral("this box");
    name[0] = name[0].toUpper();
    return name;
}

// Says, beside the box and to a screen reader, that the box kept its text; once for an edit,
// which Qt reports both as cut and as refused.
void tellTooLong(QLineEdit* box, int longest)
{
    // The flag stays set until the zero-delay timer fires, so the two reports of one edit give one
    // message. It is cleared inside the timer, so the next edit can report again. The box is the
    // timer's context, so the message is dropped if the box is deleted first.
    if (box->property(kTellingTooLong).toBool())
        return;
    box->setProperty(kTellingTooLong, true);
    QTimer::singleShot(0, box, [box, longest] {
        box->setProperty(kTellingTooLong, false);
        // Singular for a limit of 1; otherwise the count, grouped.
        const QString held = longest == 1 ? QStringLiteral("1 character")
                                          : QStringLiteral("%1 characters").arg(platform::groupedCount(longest));
        const QString message =
            QStringLiteral("%1 holds at most %2: the longer text was not put in.").arg(messageName(box), held);
        // The tooltip appears just below the box's bottom-left corner.
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), message, box);
        announce(box, message);
    });
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // QLabel draws its text in the WindowText role.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& twipsPlace,
                 const LabelLook& look)
{
    auto* label = new QLabel(caption, parent);
    // The spoken name falls back to the trimmed caption.
    nameControl(label, name, look.spoken.value_or(caption.trimmed()));
    // Each look field applies only when set: points above 0, valid colours, a non-zero alignment,
    // an indent of 0 or more.
    if (look.points > 0)
        label->setFont(screenFont(look.points, true));
    if (look.background.isValid())
        setBackground(label, look.background);
    if (look.text.isValid())
        setTextColour(label, look.text);
    if (look.border)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (look.alignment)
        label->setAlignment(look.alignment);
    if (look.indent >= 0)
        label->setIndent(look.indent);
    placeInTwips(label, twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height());
    return label;
}

QLineEdit* addBox(QWidget* parent, const QString& name, const QString& spoken, const QRect& twipsPlace,
                  const BoxLook& look)
{
    auto* box = new QLineEdit(look.text, parent);
    nameControl(box, name, spoken);
    if (!look.named.isEmpty())
        box->setProperty(kMessageName, look.named);
    if (look.points > 0)
        box->setFont(screenFont(look.points, true));
    box->setReadOnly(look.locked);
    if (look.background.isValid())
        setBackground(box, look.background);
    // A maxLength of 0 or less means the program-wide limit.
    const int longest = look.maxLength > 0 ? look.maxLength : kLongestBoxText;
    // One above the validator's limit, so an over-long paste reaches the validator and is refused
    // rather than silently cut.
    box->setMaxLength(longest + 1);
    box->setValidator(new BoxLength(longest, box));
    QObject::connect(box, &QLineEdit::inputRejected, box, [box, longest] { tellTooLong(box, longest); });
    placeInTwips(box, twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height());
    return box;
}

int boxLongest(const QLineEdit* box)
{
    const auto* length = dynamic_cast<const BoxLength*>(box->validator());
    // Boxes not built here have no BoxLength, so their Qt max length is the limit.
    return length ? length->longest() : box->maxLength();
}

bool offerBoxText(QLineEdit* box, const QString& text)
{
    const int longest = boxLongest(box);
    // Too long: the box keeps its text, the message is given, and false tells the caller.
    if (text.size() > longest) {
        tellTooLong(box, longest);
        return false;
    }
    box->setText(text);
    return true;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, const QRect& twipsPlace,
                       const ButtonLook& look)
{
    auto* button = new QPushButton(caption, parent);
    // '&' marks a mnemonic, so it is removed from the spoken name.
    nameControl(button, name, QString(caption).remove(u'&'));
    if (look.points > 0)
        button->setFont(screenFont(look.points, look.bold));
    QRect place = twipsRect(twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height());
    // A Fixed button is never widened. KeepRight moves the left edge: with left 100, right 179
    // (width 80) and a wanted width of 100, left becomes 179 + 1 - 100 = 80 and the right edge
    // stays. Otherwise the button grows to the right.
    const int wanted = look.widen == ButtonLook::Widen::Fixed ? 0 : button->sizeHint().width();
    if (wanted > place.width()) {
        if (look.widen == ButtonLook::Widen::KeepRight)
            place.setLeft(place.right() + 1 - wanted);
        else
            place.setWidth(wanted);
    }
    button->setGeometry(place);
    return button;
}

QLabel* addPicture(QWidget* parent, const QString& name, const QString& spoken, const QPoint& twipsTopLeft,
                   const QPixmap& picture)
{
    auto* label = new QLabel(parent);
    nameControl(label, name, spoken);
    label->setPixmap(picture);
    label->move(twips(twipsTopLeft.x()), twips(twipsTopLeft.y()));
    // The device-independent size keeps a high-DPI picture from showing at its device-pixel size.
    label->resize(picture.deviceIndependentSize().toSize());
    return label;
}

void fitCaptionType(QLabel* label)
{
    QFont font = label->font();
    // Shrinks by 0.25 pt until the caption fits the contents width or the font reaches 6 pt.
    // TextShowMnemonic leaves '&' out of the measure. A font set in pixels reports a point size of
    // -1, so the loop does not run.
    while (QFontMetrics(font).size(Qt::TextShowMnemonic, label->text()).width() > label->contentsRect().width()
           && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
}

QLabel* addCaption(QWidget* parent, const QString& name, const QString& caption, const QRect& twipsPlace,
                   const LabelLook& look, QWidget* buddy)
{
    QLabel* label = addLabel(parent, name, caption, twipsPlace, look);
    // The buddy takes its accessible name from this caption.
    if (buddy)
        nameBoxByLabel(label, buddy);
    // A desktop face wider than the designed one must not cut the end off a caption.
    fitCaptionType(label);
    return label;
}

} // namespace meshora
