#pragma once

// Test doubles for the services of the core library: each keeps what it was asked and answers as
// a test sets it.

#include "platform/clock.h"
#include "platform/launcher.h"
#include "platform/programfolder.h"
#include "platform/registry.h"
#include "platform/regularfile.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace meshora::platform {

// Puts a test double in for the lifetime of a scope.
template <class ServiceType, class Interface>
class ScopedReplacement {
public:
    explicit ScopedReplacement(Interface* replacement) { ServiceType::replace(replacement); }
    ~ScopedReplacement() { ServiceType::replace(nullptr); }
    ScopedReplacement(const ScopedReplacement&) = delete;
    ScopedReplacement& operator=(const ScopedReplacement&) = delete;
};

// Test double: a clock that shows whatever time it is set to.
class FakeClock : public Clock {
public:
    QDateTime now() const override { return time; }
    QDateTime time{QDate(2026, 1, 2), QTime(15, 4, 5)};
};

// Test double: any folder a test chooses.
class FixedProgramFolder : public ProgramFolder {
public:
    explicit FixedProgramFolder(QString folder = {}) : folder(std::move(folder)) {}
    QString path() const override { return folder; }
    QString folder;
};

// Test double: records each command line and answers with a set result.
class FakeProgramLauncher : public ProgramLauncher {
public:
    LaunchResult start(const QString& commandLine, WindowStyle style) override
    {
        started.append(commandLine);
        styles.append(style);
        return {result, found};
    }
    QStringList started;
    QList<WindowStyle> styles;
    bool result = true;
    QString found; // the program the command line finds; empty: none installed

};

// An in-memory registry: keys by name (case-insensitive, like the real one), raw values.
class FakeRegistry : public Registry {
public:
    std::unique_ptr<RegistryKey> open(RegistryRoot root, const QString& keyName) const override;

    void setRaw(const QString& keyName, const QString& valueName, quint32 type, const QByteArray& data);
    // A text value stored with its terminating NUL, as the registry keeps it.
    void setText(const QString& keyName, const QString& valueName, const QString& text);
    void setNumber32(const QString& keyName, const QString& valueName, quint32 number);

    mutable QStringList keysOpened;
    mutable int openKeys = 0;

private:
    struct Value {
        quint32 type;
        QByteArray data;
    };
    QHash<QString, QHash<QString, Value>> m_keys;
};

// Test double: the files a test says exist.
class FakeFileProbe : public FileProbe {
public:
    bool fileExists(const QString& path) const override
    {
        asked.append(path);
        return files.contains(path);
    }
    QStringList files;
    mutable QStringList asked;
};

// Test double: a disk with room for `room` more bytes. Writes reach the file until the room is
// used up (the last of them short, as on a real disk), then fail with `error`. Cutting a file
// shorter gives its bytes back to the room, unless `truncateError` is set: then it fails so.
class LimitedFileWrites : public FileWrites {
public:
    explicit LimitedFileWrites(qint64 room, int error);
    qint64 write(int descriptor, const char* data, qint64 size) override;
    int open(const char* path, int flags, int mode) override;
    int truncate(int descriptor, qint64 size) override;
    qint64 room;
    int error;
    int truncateError = 0;
    // When set, every open fails so, as the system refuses a file the user may not write.
    int openError = 0;
};

} // namespace meshora::platform
