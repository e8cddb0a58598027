/*
 * A main window that shows only its caption and a fixed notice. It is opened through
 * lifecycle::open, which keeps one default instance per name.
 */
#include "app/placeholderwindow.h"

#include "app/controls.h"

#include <QLabel>

namespace meshora {

PlaceholderWindow::PlaceholderWindow(const QString& name, const QString& caption, bool maximised)
{
    nameControl(this, name);
    setWindowTitle(caption);
    auto* label = new QLabel(QStringLiteral("This screen is not available in this version."), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(640, 420);
    if (maximised)
        setWindowState(Qt::WindowMaximized);
}

QWidget* PlaceholderWindow::open(const QString& name, const QString& caption, bool maximised)
{
    // The lambda captures name, caption and maximised by value, so the factory still has them
    // whenever lifecycle::open calls it.
    return lifecycle::open(name, [=] { return new PlaceholderWindow(name, caption, maximised); });
}

} // namespace meshora
