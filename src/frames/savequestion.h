#pragma once

#include "platform/service.h"

#include <QString>
#include <QStringList>

namespace meshora {

// The Yes/No question a command asks before it writes a file.
class SaveQuestion {
public:
    virtual ~SaveQuestion() = default;
    // True for Yes.
    virtual bool ask(const QString& title, const QString& text) = 0;
};

class SaveQuestionBox : public SaveQuestion {
public:
    bool ask(const QString& title, const QString& text) override;
};

using SaveQuestionService = platform::Service<SaveQuestion, SaveQuestionBox>;
inline SaveQuestion& saveQuestion() { return SaveQuestionService::get(); }

} // namespace meshora
