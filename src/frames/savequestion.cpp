/*
 * Asks the save question in a modal Yes/No box over the active window, with Yes preselected so
 * Enter accepts; only a Yes answer returns true.
 */
#include "frames/savequestion.h"

#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace meshora {

bool SaveQuestionBox::ask(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return platform::runForActiveWindow(box) == QMessageBox::Yes;
}

} // namespace meshora
