#pragma once

#include "platform/service.h"

#include <QCoreApplication>
#include <QString>

namespace meshora::platform {

// The folder that holds the program; its Data and StabFiles folders live here.
class ProgramFolder {
public:
    virtual ~ProgramFolder() = default;
    virtual QString path() const = 0;
};

class ExecutableFolder : public ProgramFolder {
public:
    QString path() const override { return QCoreApplication::applicationDirPath(); }
};

using ProgramFolderService = Service<ProgramFolder, ExecutableFolder>;
inline QString programFolder() { return ProgramFolderService::get().path(); }

} // namespace meshora::platform
