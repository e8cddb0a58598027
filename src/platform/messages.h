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

// Test double: keeps every message instead of showing it.
class FakeMessages : public UserMessages {
public:
    void inform(const QString& title, const QString& text) override
    {
        titles.append(title);
        shown.append(text);
    }
    void warn(const QString& title, const QString& text) override
    {
        titles.append(title);
        shown.append(text);
    }
    void tell(const QString& title, const QString& text) override
    {
        plain.append(text);
        inform(title, text);
    }
    QStringList shown;
    QStringList titles;
    // The texts shown as plain messages (no icon).
    QStringList plain;
};

using MessagesService = Service<UserMessages, MessageBoxes>;
inline UserMessages& messages() { return MessagesService::get(); }

} // namespace meshora::platform
