#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace meshora::lifecycle {

// What a window may do when it is loaded (once per instance) and unloaded.
class LoadHooks {
public:
    virtual ~LoadHooks() = default;
    virtual void onLoad() {}
    virtual void onUnload() {}
};

using Factory = std::function<QWidget*()>;

// The default instance of the named window: created by make, loaded and hidden (its load
// handler runs once), when it does not exist yet.
QWidget* reference(const QString& name, const Factory& make);
// The default instance if it is loaded, else nullptr; never creates one.
QWidget* loaded(const QString& name);

// Load if needed, then show without blocking; a shown window is brought to the front.
QWidget* open(const QString& name, const Factory& make);
void showOrRaise(QWidget* window);

// Unload: the unload handler runs, the instance and everything in it are discarded.
void unload(QWidget* window);
// Unload, then a fresh hidden instance. Inside the window's own unload it only hides.
void closeScreen(QWidget* window);
// Hidden, loaded, contents kept.
void hideOnly(QWidget* window);
// Every window closes at once and no unload handler runs; an open print job is printed.
void endProgram();
// What endProgram does after closing the windows: the program's start has it quit the
// application; a test counts the ends.
void setProgramEnd(std::function<void()> end);

// A further instance beside the default one; its close box unloads it.
QWidget* extraInstance(const Factory& make);

// Unloads every window the helper knows, without their unload handlers, and frees every window
// an unload left to be deleted (tests, start-over, the end of the program).
void discardAll();

template <class T>
T* reference()
{
    return static_cast<T*>(reference(QString::fromLatin1(T::kWindowName), [] { return new T; }));
}

template <class T>
T* open()
{
    return static_cast<T*>(open(QString::fromLatin1(T::kWindowName), [] { return new T; }));
}

template <class T>
T* loaded()
{
    return static_cast<T*>(loaded(QString::fromLatin1(T::kWindowName)));
}

} // namespace meshora::lifecycle
