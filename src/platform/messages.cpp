#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace meshora::platform {

int runForActiveWindow(QMessageBox& box)
{
    const QPointer<QWidget> window = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    const int answer = box.exec();
    // The desktop picks the next window to focus when the box goes, and some pass over tool
    // windows (the about box): hand the keyboard back to the window the box spoke for.
    if (window && window->isVisible() && !window->isActiveWindow())
        window->activateWindow();
    return answer;
}

namespace {

// Message texts can carry what the user typed (a file name, say): show them as plain text, so
// nothing in them is taken for formatting.
void show(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    runForActiveWindow(box);
}

} // namespace

void MessageBoxes::inform(const QString& title, const QString& text)
{
    show(QMessageBox::Information, title, text);
}

void MessageBoxes::warn(const QString& title, const QString& text)
{
    show(QMessageBox::Warning, title, text);
}

void MessageBoxes::tell(const QString& title, const QString& text)
{
    show(QMessageBox::NoIcon, title, text);
}

} // namespace meshora::platform
