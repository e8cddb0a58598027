#include "widgets/spokencommand.h"

#include "widgets/boxaccessible.h"
#include "worked/workedspeech.h"
#include "worked/workedtextbox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace meshora {

namespace {

// The dynamic property that marks a window's notification object, holding what it says.
constexpr char kNotification[] = "meshoraNotification";

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->property(kNotification).toString();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* notificationFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QWidget") || !object || !object->property(kNotification).isValid())
        return nullptr;
    return new NotificationAccessible(static_cast<QWidget*>(object));
}

QWidget* notificationOf(QWidget* window)
{
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->property(kNotification).isValid())
            return widget;
    }
    static const bool installed = [] {
        QAccessible::installFactory(&notificationFactory);
        return true;
    }();
    Q_UNUSED(installed);
    auto* notification = new QWidget(window);
    notification->setProperty(kNotification, QString());
    // Heard, never seen: no size, no focus, no mouse.
    notification->setGeometry(0, 0, 0, 0);
    notification->setFocusPolicy(Qt::NoFocus);
    notification->setAttribute(Qt::WA_TransparentForMouseEvents);
    return notification;
}

int commandDepth = 0;
// The outermost command running, which is heard when it ends.
SpokenCommand* outermostCommand = nullptr;

QAccessible::UpdateHandler passOn = nullptr;

bool isTextOrValueChange(const QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged:
        return true;
    default:
        return false;
    }
}

// The control that is taking the focus: Qt hands it its focus-in (where a line edit selects its
// text and moves its caret) before it tells assistive technology of the new focus.
QPointer<QObject> focusArriving;

class FocusArrival : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            focusArriving = watched;
            // Qt tells of the focus right after the focus-in; should it not, the caret is told again.
            QTimer::singleShot(0, this, [] { focusArriving = nullptr; });
        }
        return QObject::eventFilter(watched, event);
    }
};

// The caret and selection of a control the focus is moving to, told before the focus itself: a
// screen reader would read the text (or nothing, for an empty box) as a change of a control it
// does not follow yet, then read the box again, selected, when the focus arrives. The focus
// event reads the box whole once.
bool changeBeforeItsFocus(const QAccessibleEvent* event)
{
    if (!focusArriving || event->object() != focusArriving)
        return false;
    if (event->type() == QAccessible::Focus) {
        focusArriving = nullptr;
        return false;
    }
    return event->type() == QAccessible::TextCaretMoved || event->type() == QAccessible::TextSelectionChanged;
}

// A change of text or value in a control other than the focused one while a command runs: a
// screen reader reads only the control with the focus, and the dozens a command makes at once
// (Set Values fills 36 boxes) make it drop the notification that says what the command did.
bool crowdingChange(const QAccessibleEvent* event)
{
    if (commandDepth == 0 || !isTextOrValueChange(event))
        return false;
    const auto* control = qobject_cast<const QWidget*>(event->object());
    return control && control != QApplication::focusWidget();
}

void withoutUnseenChanges(QAccessibleEvent* event)
{
    if (unseenChange(event) || crowdingChange(event) || changeBeforeItsFocus(event))
        return;
    if (passOn) {
        passOn(event);
        return;
    }
    // Qt gives a table its model change before any handler, and the Linux bridge ignores it:
    // handing it on again would apply it twice.
    if (event->type() == QAccessible::TableModelChanged)
        return;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&withoutUnseenChanges);
}

} // namespace

void installSpeechFilters()
{
    static const bool installed = [] {
        passOn = QAccessible::installUpdateHandler(&withoutUnseenChanges);
        installBoxAccessibility();
        if (qApp)
            qApp->installEventFilter(new FocusArrival(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

bool unseenChange(const QAccessibleEvent* event)
{
    const auto* control = qobject_cast<const QWidget*>(event->object());
    if (!control)
        return false;
    if (isTextOrValueChange(event))
        return !control->isVisible();
    switch (event->type()) {
    case QAccessible::ObjectCreated:
    case QAccessible::ObjectDestroyed:
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
        return false;
    default:
        // Any other change in a window not shown (a diagram F4 writes before F12 shows it): a
        // screen reader that looked at the window then keeps it "not visible" after it shows,
        // Qt 6.4's bridge not passing that state on, and its review of the window finds nothing.
        return !control->window()->isVisible();
    }
}

void announce(QWidget* window, const QString& message)
{
    if (!window || message.isEmpty())
        return;
    QWidget* notification = notificationOf(window->window());
    notification->setProperty(kNotification, message);
    // Hidden and shown again, it appears anew with each message (the same one twice included).
    notification->hide();
    notification->show();
}

SpokenCommand::SpokenCommand(QWidget* window, const QString& command)
    : m_window(window ? window->window() : nullptr), m_command(command), m_outermost(commandDepth++ == 0)
{
    installSpeechFilters();
    if (m_outermost)
        outermostCommand = this;
    if (m_outermost && m_window) {
        for (WorkedTextBox* box : m_window->findChildren<WorkedTextBox*>())
            m_boxes.push_back({box, box->model().mark()});
    }
    m_worked.emplace();
}

SpokenCommand::~SpokenCommand()
{
    // The boxes show what the command wrote before it is announced.
    m_worked.reset();
    --commandDepth;
    if (m_outermost)
        outermostCommand = nullptr;
    if (!m_outermost || !m_window)
        return;
    QList<WrittenText> written;
    for (const Box& entry : m_boxes) {
        if (!entry.box || !entry.box->model().changedSince(entry.mark))
            continue;
        const WorkedText& model = entry.box->model();
        const QString name = entry.box->accessibleName().isEmpty() ? entry.box->objectName() : entry.box->accessibleName();
        written.append({name, model.writtenSince(entry.mark), model.replacedSince(entry.mark)});
    }
    announce(m_window, spokenResult(m_command, written, m_findings));
}

SpokenCommand* SpokenCommand::running(QWidget* window)
{
    if (!outermostCommand || !window || outermostCommand->m_window != window->window())
        return nullptr;
    return outermostCommand;
}

void tellFound(QWidget* window, const QString& found)
{
    tellFindings(window, {.texts = {found}, .lineMarks = {}});
}

void tellFindings(QWidget* window, const Findings& findings)
{
    if (SpokenCommand* command = SpokenCommand::running(window)) {
        for (const QString& text : findings.texts) {
            if (!text.isEmpty())
                command->m_findings.texts.append(text);
        }
        command->m_findings.lineMarks += findings.lineMarks;
    }
}

void tellFoundLines(QWidget* window, const QStringList& lineMarks)
{
    tellFindings(window, {.texts = {}, .lineMarks = lineMarks});
}

} // namespace meshora
