#include "widgets/lifecycle.h"

#include "widgets/screenhelpers.h"
#include "worked/workedtext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QPointer>

namespace meshora::lifecycle {

namespace {

constexpr const char* kNameProperty = "meshoraWindowName";
constexpr const char* kUnloadingProperty = "meshoraUnloading";

struct Entry {
    Factory make;
    QPointer<QWidget> window;
};

QHash<QString, Entry>& registry()
{
    static QHash<QString, Entry> entries;
    return entries;
}

QList<QPointer<QWidget>>& extras()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

bool& ending()
{
    static bool flag = false;
    return flag;
}

// What ends the program once its windows are closed: nothing until the program's start sets it.
std::function<void()>& programEnd()
{
    static std::function<void()> end;
    return end;
}

// The close box of a window is its unload.
class CloseBoxFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && !ending()) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window && !window->property(kUnloadingProperty).toBool())
                unload(window);
        }
        return false;
    }
};

CloseBoxFilter& closeBoxFilter()
{
    static CloseBoxFilter filter;
    return filter;
}

// The name a window was loaded under (empty for extra instances and unknown windows).
QString nameOf(const QWidget* window)
{
    return window ? window->property(kNameProperty).toString() : QString();
}

void adopt(QWidget* window, const QString& name)
{
    window->setProperty(kNameProperty, name);
    window->installEventFilter(&closeBoxFilter());
    if (auto* hooks = dynamic_cast<LoadHooks*>(window)) {
        const WorkedCommand load; // a load handler's worked text arrives in one insert, as a command's
        hooks->onLoad();
    }
}

} // namespace

QWidget* reference(const QString& name, const Factory& make)
{
    Entry& entry = registry()[name];
    if (!entry.window) {
        // Made as whoever loads it asks; closeScreen makes its fresh instance the same way.
        entry.make = make;
        QWidget* window = entry.make();
        entry.window = window;
        adopt(window, name);
    }
    return entry.window;
}

QWidget* loaded(const QString& name)
{
    const auto it = registry().constFind(name);
    return it == registry().constEnd() ? nullptr : it->window.data();
}

void showOrRaise(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (!window->isVisible())
        window->show();
    window->raise();
    window->activateWindow();
}

QWidget* open(const QString& name, const Factory& make)
{
    QWidget* window = reference(name, make);
    showOrRaise(window);
    return window;
}

void unload(QWidget* window)
{
    if (!window || window->property(kUnloadingProperty).toBool())
        return;
    window->setProperty(kUnloadingProperty, true);
    if (auto* hooks = dynamic_cast<LoadHooks*>(window))
        hooks->onUnload();
    const QString name = nameOf(window);
    auto it = registry().find(name);
    if (it != registry().end() && it->window == window)
        it->window = nullptr;
    extras().removeAll(window);
    window->hide();
    // Deleted once the event that unloads it has finished with it.
    window->deleteLater();
}

void closeScreen(QWidget* window)
{
    if (!window)
        return;
    if (window->property(kUnloadingProperty).toBool()) {
        window->hide();
        return;
    }
    const QString name = nameOf(window);
    unload(window);
    if (!name.isEmpty()) {
        const auto it = registry().constFind(name);
        if (it != registry().constEnd() && it->make)
            reference(name, it->make);
    }
}

void hideOnly(QWidget* window)
{
    if (window)
        window->hide();
}

void setProgramEnd(std::function<void()> end)
{
    programEnd() = std::move(end);
}

void endProgram()
{
    ending() = true;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* each : windows) {
        const QPointer<QWidget> window = each;
        window->close();
        // A window that refuses its close (a dialog whose Esc does nothing) goes all the same.
        if (window)
            window->hide();
    }
    ending() = false;
    // A print job that no command ended is printed now.
    PrintJob::shared().end();
    if (programEnd())
        programEnd()();
}

QWidget* extraInstance(const Factory& make)
{
    QWidget* window = make();
    extras().append(window);
    adopt(window, QString());
    return window;
}

void discardAll()
{
    for (Entry& entry : registry()) {
        if (entry.window) {
            entry.window->setProperty(kUnloadingProperty, true);
            entry.window->hide();
            entry.window->deleteLater();
            entry.window = nullptr;
        }
    }
    for (const QPointer<QWidget>& window : extras()) {
        if (window) {
            window->setProperty(kUnloadingProperty, true);
            window->hide();
            window->deleteLater();
        }
    }
    extras().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace meshora::lifecycle
