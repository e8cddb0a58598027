#include "widgets/builders.h"

#include "widgets/controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPalette>
#include <QPushButton>

namespace meshora {

namespace {

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& twipsPlace,
                 const LabelLook& look)
{
    auto* label = new QLabel(caption, parent);
    nameControl(label, name, look.spoken.value_or(caption.trimmed()));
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
    if (look.points > 0)
        box->setFont(screenFont(look.points, true));
    box->setReadOnly(look.locked);
    if (look.background.isValid())
        setBackground(box, look.background);
    if (look.maxLength > 0)
        box->setMaxLength(look.maxLength);
    placeInTwips(box, twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height());
    return box;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, const QRect& twipsPlace,
                       const ButtonLook& look)
{
    auto* button = new QPushButton(caption, parent);
    nameControl(button, name, QString(caption).remove(u'&'));
    if (look.points > 0)
        button->setFont(screenFont(look.points, look.bold));
    QRect place = twipsRect(twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height());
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
    label->resize(picture.deviceIndependentSize().toSize());
    return label;
}

void fitCaptionType(QLabel* label)
{
    QFont font = label->font();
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
    if (buddy)
        label->setBuddy(buddy);
    // A desktop face wider than the designed one must not cut the end off a caption.
    fitCaptionType(label);
    return label;
}

} // namespace meshora
