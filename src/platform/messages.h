#pragma once

#include "platform/service.h"

#include <QString>
#include <QStringList>

class QMessageBox;

namespace meshora::platform {

// Runs a modal box made for the active window, then gives that window the keyboard back.
int runForActiveWindow(QMessageBox& box);

// The one place the program tells the user something in a message box.
class UserMessages {
public:
    virtual ~UserMessages() = default;
    virtual void inform(const QString& title, const QString& text) = 0;
    virtual void warn(const QString& title, const QString& text) = 0;
    // A plain message: the text and an OK button, no icon.
    virtual void tell(const QString& title, const QString& text) { inform(title, text); }
};

class MessageBoxes : public UserMessages {
public:
    void inform(const QString& title, const QString& text) override;
    void warn(const QString& title, const QString& text) override;
    void tell(const QString& title, const QString& text) override;
};

using MessagesService = Service<UserMessages, MessageBoxes>;
inline UserMessages& messages() { return MessagesService::get(); }

} // namespace meshora::platform
