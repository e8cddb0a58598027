#include "frames/savequestion.h"

#include <QApplication>
#include <QMessageBox>

namespace meshora {

bool SaveQuestionBox::ask(const QString& title, const QString& text)
{
    return QMessageBox::question(QApplication::activeWindow(), title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes)
           == QMessageBox::Yes;
}

} // namespace meshora
