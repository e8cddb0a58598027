#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace meshora::platform {

namespace {

// Message texts can carry what the user typed (a file name, say): show them as plain text, so
// nothing in them is taken for formatting.
void show(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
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
