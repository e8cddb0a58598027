#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace meshora::platform {

void MessageBoxes::inform(const QString& title, const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), title, text);
}

void MessageBoxes::warn(const QString& title, const QString& text)
{
    QMessageBox::warning(QApplication::activeWindow(), title, text);
}

void MessageBoxes::tell(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace meshora::platform
