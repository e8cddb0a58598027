#pragma once

#include "app/lifecycle.h"

#include <QMainWindow>

namespace meshora {

// Stands in for a screen that this build does not have yet: its caption and nothing else.
class PlaceholderWindow : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    PlaceholderWindow(const QString& name, const QString& caption, bool maximised);

    // Opens the named placeholder's default instance.
    static QWidget* open(const QString& name, const QString& caption, bool maximised);
};

} // namespace meshora
