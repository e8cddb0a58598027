#include "widgets/controls.h"

#include "widgets/spokencommand.h"
#include "widgets/typefit.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace meshora {

namespace {

// The dynamic property that marks a label the program writes, holding its spoken topic.
constexpr char kSpokenTopic[] = "meshoraSpokenTopic";
// What a written label is heard to say while it is empty, and its caption as heard where that
// is worded otherwise than shown.
constexpr char kSpokenWhenEmpty[] = "meshoraSpokenWhenEmpty";
constexpr char kSpokenCaption[] = "meshoraSpokenCaption";
// A menu item's command as a screen reader hears it, where its caption does not tell it apart.
constexpr char kSpokenCommand[] = "meshoraSpokenCommand";
// The label that names a box (nameBoxByLabel), heard by the box's name.
constexpr char kNamingLabel[] = "meshoraNamingLabel";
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
        QString caption = label->text().trimmed();
        if (caption.isEmpty())
            caption = label->property(kSpokenWhenEmpty).toString();
        else if (const QString spoken = label->property(kSpokenCaption).toString(); !spoken.isEmpty())
            caption = spoken;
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

void centreFrameOn(QWidget* window, const QPoint& centre)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(centre);
    window->move(frame.topLeft());
}

bool accessibleIdsWanted()
{
    return qEnvironmentVariable("MESHORA_ACCESSIBLE_IDS") == QLatin1String("1");
}

void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        centreFrameOn(window, screen->availableGeometry().center());
}

void centreOnOwner(QWidget* window)
{
    if (const QWidget* owner = QApplication::activeWindow(); owner && owner != window)
        centreFrameOn(window, owner->frameGeometry().center());
    else
        centreOnScreen(window);
}

namespace {

// Watches its window for the first show, centres it, then goes.
class FirstShowCentring : public QObject {
public:
    FirstShowCentring(QWidget* window, CentreOn where)
        : QObject(window)
        , m_where(where)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
            m_where == CentreOn::Owner ? centreOnOwner(window) : centreOnScreen(window);
            deleteLater();
        }
        return false;
    }

private:
    CentreOn m_where;
};

} // namespace

void centreOnFirstShow(QWidget* window, CentreOn where)
{
    new FirstShowCentring(window, where);
}

namespace {

// Qt tells assistive technology of every name it is given, the same one again included; a window
// that names its controls afresh on each command would send dozens of changes that change nothing.
void setSpokenName(QWidget* control, const QString& name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
    const QPointer<QLabel> label = control->property(kNamingLabel).value<QPointer<QLabel>>();
    if (label && label->accessibleName() != name)
        label->setAccessibleName(name);
}

} // namespace

void nameControl(QWidget* control, const QString& name, const QString& spokenName)
{
    installSpeechFilters();
    control->setObjectName(name);
    // A person hears a control's name and role, not its code name after each one; outside test
    // tools ask for the code name with MESHORA_ACCESSIBLE_IDS=1.
    if (accessibleIdsWanted() && control->accessibleDescription() != name)
        control->setAccessibleDescription(name);
    if (!spokenName.isEmpty())
        setSpokenName(control, spokenName);
}

void nameBoxByLabel(QLabel* label, QWidget* box)
{
    label->setBuddy(box);
    box->setProperty(kNamingLabel, QVariant::fromValue(QPointer<QLabel>(label)));
    setSpokenName(box, box->accessibleName());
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

void nameWrittenLabel(QLabel* label, const QString& name, const QString& topic, const QString& whenEmpty)
{
    label->setProperty(kSpokenWhenEmpty, whenEmpty);
    static const bool installed = [] {
        QAccessible::installFactory(&writtenLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    nameControl(label, name);
    // A fixed accessible name would hide the caption; the topic joins it instead.
    setSpokenName(label, QString());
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
    // A command's worked text reaches each box in one insert, and a screen reader hears what it wrote.
    if (action)
        QObject::connect(item, &QAction::triggered, menu, [action, item, menu] {
            QWidget* window = menu;
            while (qobject_cast<QMenu*>(window) && window->parentWidget())
                window = window->parentWidget();
            const SpokenCommand command(window, commandCaption(item));
            action();
        });
    return item;
}

void setSpokenCommand(QAction* item, const QString& command)
{
    item->setProperty(kSpokenCommand, command);
}

namespace {

// The caption as the menu shows it, without its access-key marks.
QString shownCaption(const QAction* item)
{
    // Compiled once: compiling it again for each command cost more than the rest of its notification.
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    QString caption = item->text().trimmed();
    caption.remove(mnemonic);
    return caption;
}

} // namespace

QString commandCaption(const QAction* item)
{
    if (const QString spoken = item->property(kSpokenCommand).toString(); !spoken.isEmpty())
        return spoken;
    return shownCaption(item);
}

QString commandName(const QAction* item)
{
    const QString caption = shownCaption(item);
    const QString keys = item->shortcut().toString(QKeySequence::PortableText);
    return keys.isEmpty() ? caption : caption + QStringLiteral(" (") + keys + u')';
}

namespace {

constexpr char kDesignedName[] = "meshoraDesignedName";
constexpr char kFitted[] = "meshoraFitted";
constexpr char kDesignedAlignment[] = "meshoraDesignedAlignment";
// The columns (left and right, in the parent) a control may widen into at its designed height
// without covering a control beside it; the designed columns at least. Overlaps of a pixel or
// two, as the designs have between stacked boxes, do not count.
std::pair<int, int> freeColumns(const QWidget* control, const QRect& designed)
{
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return {designed.left(), designed.right()};
    int left = std::min(0, designed.left());
    int right = std::max(parent->width() - 1, designed.right());
    constexpr int kTolerance = 2;
    const QRect core = designed.adjusted(kTolerance, kTolerance, -kTolerance, -kTolerance);
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (!sibling || sibling == control || sibling->isWindow() || sibling->isHidden())
            continue;
        const QRect other = sibling->geometry();
        if (other.bottom() < core.top() || other.top() > core.bottom())
            continue;
        if (other.left() > core.right()) {
            right = std::min(right, std::max(designed.right(), other.left() - 1));
        } else if (other.right() < core.left()) {
            left = std::max(left, std::min(designed.left(), other.right() + 1));
        } else {
            if (other.right() > designed.right())
                right = std::min(right, designed.right());
            if (other.left() < designed.left())
                left = std::max(left, designed.left());
        }
    }
    return {left, right};
}

// A place of the given width for a control designed at `designed`: about the same centre when
// the text is centred, else from the same left edge, moved only as far as the free columns ask.
QRect widenedPlace(const QRect& designed, int width, bool centred, std::pair<int, int> columns)
{
    QRect place = designed;
    place.setWidth(width);
    if (centred)
        place.moveLeft(designed.center().x() - width / 2);
    if (place.right() > columns.second)
        place.moveRight(columns.second);
    if (place.left() < columns.first)
        place.moveLeft(columns.first);
    return place;
}

// A label's caption wrapped into one width, in each of the types it may take: measured only in
// those asked about, each once.
class WrappedSizes {
public:
    WrappedSizes(const QLabel* label, const QList<QFont>& fonts, const QString& caption, int width)
        : m_label(label), m_fonts(fonts), m_caption(caption), m_width(width), m_sizes(std::size_t(fonts.size()))
    {
    }

    QSize size(int type)
    {
        std::optional<QSize>& known = m_sizes[std::size_t(type)];
        if (!known)
            known = labelWrappedSize(m_label, m_fonts[type], m_caption, m_width);
        return *known;
    }

    // The first type in which the wrapped caption fits the given size; -1 when none does. In a
    // smaller type no word is wider and no line holds fewer words, so the first type whose lines fit
    // the height and whose widest line is no wider than the room it was wrapped into is found by
    // halving; the caption fits there unless a line fills that room to the last pixel (the pixel of
    // slack against rounding is then missing), which a smaller type may not, so from there each type
    // is tried in turn.
    int firstFitting(int width, int height)
    {
        const int count = int(m_fonts.size());
        // The smallest type is asked first: a long caption that fits in none is known to at once.
        const int low = firstHolding(
            count,
            [&](int type) {
                const QSize needed = size(type);
                return needed.width() <= width + 1 && needed.height() <= height;
            },
            count - 1);
        for (int type = std::max(0, low); low >= 0 && type < count; ++type) {
            const QSize needed = size(type);
            if (needed.width() <= width && needed.height() <= height)
                return type;
        }
        return -1;
    }

private:
    const QLabel* m_label;
    const QList<QFont>& m_fonts;
    const QString& m_caption;
    int m_width;
    std::vector<std::optional<QSize>> m_sizes;
};

void rememberDesign(QWidget* control)
{
    if (control->property(kDesignedPlace).isValid())
        return;
    control->setProperty(kDesignedPlace, control->geometry());
    control->setProperty(kDesignedFont, control->font());
    control->setProperty(kDesignedName, control->accessibleName());
    if (const auto* label = qobject_cast<const QLabel*>(control))
        control->setProperty(kDesignedAlignment, int(label->alignment()));
}

} // namespace

void setWrittenCaption(QLabel* label, const QString& caption, const QString& spoken)
{
    label->setProperty(kSpokenCaption, spoken);
    rememberDesign(label);
    const QRect designed = label->property(kDesignedPlace).toRect();
    const QList<QFont> fonts = typesFrom(label->property(kDesignedFont).value<QFont>());
    const auto alignment = Qt::Alignment(label->property(kDesignedAlignment).toInt());
    const bool centred = alignment & Qt::AlignHCenter;
    const bool canWrap = caption.trimmed().contains(u' ');
    const auto show = [&](const QRect& place, const QFont& font, bool wrap, bool whole) {
        // Each setting only when it changes: any one lays the caption out and paints it again,
        // twice over for a label the keyboard reaches, whose text Qt lays out as it paints.
        if (label->wordWrap() != wrap)
            label->setWordWrap(wrap);
        if (label->font() != font)
            label->setFont(font);
        // Cut off even in the free room: it shows from its first character, not its middle.
        const Qt::Alignment shownAlignment = whole ? alignment : (alignment & Qt::AlignVertical_Mask) | Qt::AlignLeft;
        if (label->alignment() != shownAlignment)
            label->setAlignment(shownAlignment);
        label->setGeometry(place);
        label->setText(caption);
        // Even the free room around it is too small: the whole caption is at hand as a tip.
        label->setToolTip(whole ? QString() : caption);
    };

    // In the designed place: a smaller type first, so the drawing keeps its places; then the
    // caption wrapped at its blanks onto more lines.
    TypeFit oneLine(
        fonts, [label, &caption](const QFont& font) { return labelLineWidth(label, font, caption); }, caption.size());
    if (const int type = oneLine.firstFitting(designed.width()); type >= 0)
        return show(designed, fonts[type], false, true);
    WrappedSizes wrapped(label, fonts, caption, designed.width());
    if (const int type = canWrap ? wrapped.firstFitting(designed.width(), designed.height()) : -1; type >= 0)
        return show(designed, fonts[type], true, true);
    // Widened into the free room beside it, never over another control.
    const std::pair<int, int> columns = freeColumns(label, designed);
    const int widest = columns.second - columns.first + 1;
    if (const int type = oneLine.firstFitting(widest); type >= 0)
        return show(widenedPlace(designed, oneLine.width(type), centred, columns), fonts[type], false, true);
    WrappedSizes widened(label, fonts, caption, widest);
    if (const int type = canWrap ? widened.firstFitting(widest, designed.height()) : -1; type >= 0) {
        return show(widenedPlace(designed, std::max(designed.width(), widened.size(type).width()), centred, columns),
                    fonts[type], true, true);
    }
    // Wrapped only where every line is in sight, so that the first one is not cut at the top.
    const bool wrapCut = canWrap && widened.size(int(fonts.size()) - 1).height() <= designed.height();
    show(widenedPlace(designed, widest, centred, columns), fonts.last(), wrapCut, false);
}

void setWholeBoxText(QLineEdit* box, const QString& text)
{
    rememberDesign(box);
    if (!box->property(kFitted).isValid()) {
        // Any other text (one the user types, or the box emptied) is shown in the designed type,
        // place and name again, with no tip: the fitting was for the program's long text.
        QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& now) {
            if (now == box->property(kFitted).toString())
                return;
            const QFont designed = box->property(kDesignedFont).value<QFont>();
            if (box->font() != designed)
                box->setFont(designed);
            box->setGeometry(box->property(kDesignedPlace).toRect());
            box->setToolTip(QString());
            setSpokenName(box, box->property(kDesignedName).toString());
        });
    }
    box->setProperty(kFitted, text);
    const QRect designed = box->property(kDesignedPlace).toRect();
    TypeFit fit(typesFrom(box->property(kDesignedFont).value<QFont>()),
                [&text](const QFont& font) { return lineEditTextWidth(font, text); }, text.size());
    const QList<QFont>& fonts = fit.types();
    const QString designedName = box->property(kDesignedName).toString();
    const auto show = [&](const QRect& place, const QFont& font, bool whole) {
        if (box->font() != font)
            box->setFont(font);
        box->setGeometry(place);
        box->setText(text);
        box->setCursorPosition(0);
        // Cut off even in the free room: the whole number is its tip and part of its spoken name.
        box->setToolTip(whole ? QString() : text);
        const QString spoken = whole || designedName.isEmpty() ? designedName : designedName + QStringLiteral(": ") + text;
        setSpokenName(box, spoken);
    };

    // A smaller type in the designed place first, then a wider box where the room beside it is free.
    const int designedRoom = lineEditRoom(box, designed.width());
    if (const int type = fit.firstFitting(designedRoom); type >= 0)
        return show(designed, fonts[type], true);
    const std::pair<int, int> columns = freeColumns(box, designed);
    const int widest = columns.second - columns.first + 1;
    const int sides = designed.width() - designedRoom;
    if (const int type = fit.firstFitting(widest - sides); type >= 0)
        return show(widenedPlace(designed, fit.width(type) + sides, false, columns), fonts[type], true);
    show(widenedPlace(designed, widest, false, columns), fonts.last(), false);
}

void renameWholeBox(QLineEdit* box, const QString& spokenName)
{
    rememberDesign(box);
    box->setProperty(kDesignedName, spokenName);
    setSpokenName(box, box->toolTip().isEmpty() ? spokenName : spokenName + QStringLiteral(": ") + box->text());
}

void showFromStart(QLineEdit* box, const QString& text)
{
    setWholeBoxText(box, text);
}

} // namespace meshora
