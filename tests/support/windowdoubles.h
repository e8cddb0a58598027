#pragma once

// Test doubles for the services of the window library: messages, printer and the save question
// are kept instead of shown.

#include "frames/savequestion.h"
#include "platform/messages.h"
#include "platform/printer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace meshora::platform {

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

// Test double: keeps every job it was given, or refuses them all.
class FakePrinter : public Printer {
public:
    bool print(const QList<PrintItem>& job, QString* reason) override
    {
        if (onPrint)
            onPrint();
        if (!works) {
            if (reason)
                *reason = QStringLiteral("No printer is installed.");
            return false;
        }
        jobs.append(job);
        return true;
    }
    QList<QList<PrintItem>> jobs;
    bool works = true;
    // Runs as each job reaches the printer (tests look at the screen then).
    std::function<void()> onPrint;
};

} // namespace meshora::platform

namespace meshora {

// Test double: answers as told and keeps every question.
class FakeSaveQuestion : public SaveQuestion {
public:
    bool ask(const QString& title, const QString& text) override
    {
        titles.append(title);
        asked.append(text);
        return answer;
    }
    bool answer = true;
    QStringList titles;
    QStringList asked;
};

} // namespace meshora
