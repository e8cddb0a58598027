#include "widgets/controls.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace meshora {

namespace {

// The dynamic property that marks a label the program writes, holding its spoken topic.
constexpr char kSpokenTopic[] = "meshoraSpokenTopic";
constexpr char kDesignedPlace[] = "meshoraDesignedPlace";
constexpr char kDesignedFont[] = "meshoraDesignedFont";

// A written label as assistive technology sees it: static text named "topic: caption".
class WrittenLabelAccessible : public QAccessibleWidget {
public:
    explicit WrittenLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* label = static_cast<const QLabel*>(object());
        const QString topic = label->property(kSpokenTopic).toString();
        const QString caption = label->text().trimmed();
        return caption.isEmpty() ? topic : topic + QStringLiteral(": ") + caption;
    }
};

QAccessibleInterface* writtenLabelFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLabel") || !object || !object->property(kSpokenTopic).isValid())
        return nullptr;
    return new WrittenLabelAccessible(static_cast<QLabel*>(object));
}

} // namespace

int twips(int value)
{
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInch();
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
    if (const QWidget* owner = QApplication::activeWindow(); owner && owner != window)
        window->move(owner->frameGeometry().center() - window->rect().center());
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void nameControl(QWidget* control, const QString& name, const QString& spokenName)
{
    control->setObjectName(name);
    control->setAccessibleDescription(name);
    if (!spokenName.isEmpty())
        control->setAccessibleName(spokenName);
}

void showFromStart(QLineEdit* box, const QString& text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

namespace {

class ShortcutPrecedence : public QObject {
public:
    ShortcutPrecedence(QObject* parent, const QList<QKeySequence>& keys) : QObject(parent), m_keys(keys) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (m_keys.contains(QKeySequence(key->keyCombination()))) {
                // Not taken by the box: the shortcut goes on to the menu item.
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QKeySequence> m_keys;
};

} // namespace

void giveShortcutPrecedence(QWidget* window, const QList<QKeySequence>& keys)
{
    auto* filter = new ShortcutPrecedence(window, keys);
    for (QWidget* control : window->findChildren<QWidget*>())
        control->installEventFilter(filter);
}

void nameWrittenLabel(QLabel* label, const QString& name, const QString& topic)
{
    static const bool installed = [] {
        QAccessible::installFactory(&writtenLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    nameControl(label, name);
    // A fixed accessible name would hide the caption; the topic joins it instead.
    label->setAccessibleName(QString());
    label->setProperty(kSpokenTopic, topic);
    // An interface made before the label was marked (while it was being built) is made afresh.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(label);
    if (existing && !dynamic_cast<WrittenLabelAccessible*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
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

namespace {

// The designed type, or a smaller one (down to 6 points) in which the text fits the room.
QFont fittingFont(QFont font, const QString& text, int room)
{
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() > 6)
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.25));
    return font;
}

} // namespace

void setWrittenCaption(QLabel* label, const QString& caption)
{
    if (!label->property(kDesignedPlace).isValid()) {
        label->setProperty(kDesignedPlace, label->geometry());
        label->setProperty(kDesignedFont, label->font());
    }
    const QRect designed = label->property(kDesignedPlace).toRect();
    const QFont font = label->property(kDesignedFont).value<QFont>();
    label->setText(caption);
    label->setGeometry(designed);
    // A smaller type first, so the drawing keeps its places.
    label->setFont(fittingFont(font, caption, label->contentsRect().width() - 2 * label->margin() - 2));
    const int needed = label->sizeHint().width();
    if (needed <= designed.width())
        return;
    QRect place = designed;
    place.setWidth(needed);
    if (label->alignment() & Qt::AlignHCenter)
        place.moveCenter(designed.center());
    if (const QWidget* parent = label->parentWidget()) {
        if (place.right() > parent->width() - 1)
            place.moveRight(parent->width() - 1);
        if (place.left() < 0)
            place.moveLeft(0);
    }
    label->setGeometry(place);
}

void setWholeBoxText(QLineEdit* box, const QString& text)
{
    if (!box->property(kDesignedFont).isValid()) {
        box->setProperty(kDesignedFont, box->font());
        // What the user types is shown in the designed type again: the smaller type was for
        // the program's long text, not for the user's.
        QObject::connect(box, &QLineEdit::textEdited, box, [box] {
            const QFont designed = box->property(kDesignedFont).value<QFont>();
            if (box->font() != designed)
                box->setFont(designed);
        });
    }
    // The text area: the box less its frame, the line edit's own side margins of 2 pixels and
    // room for the cursor.
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins margins = box->textMargins();
    const int room = box->contentsRect().width() - 2 * frame - 4 - margins.left() - margins.right() - 2;
    const QFont font = fittingFont(box->property(kDesignedFont).value<QFont>(), text, room);
    if (box->font() != font)
        box->setFont(font);
    showFromStart(box, text);
}

} // namespace meshora
