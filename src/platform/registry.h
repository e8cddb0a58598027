#pragma once

#include "platform/service.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace meshora::platform {

enum class RegistryRoot { LocalMachine };

// Value types as the registry numbers them.
namespace registrytype {
inline constexpr quint32 kText = 1;
inline constexpr quint32 kExpandText = 2;
inline constexpr quint32 kBinary = 3;
inline constexpr quint32 kNumber32 = 4;
} // namespace registrytype

struct RegistryQuery {
    enum class Status { Read, Missing, TooLong };
    Status status = Status::Missing;
    quint32 type = 0;
    // The bytes returned, a text value's terminating NUL included.
    QByteArray data;
};

// One open key; closed when destroyed.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    // Reads a value into a buffer of the given capacity in bytes.
    virtual RegistryQuery query(const QString& valueName, qsizetype capacity) const = 0;
};

class Registry {
public:
    virtual ~Registry() = default;
    // The key opened for reading (the program never writes to the registry); null when it does
    // not exist or cannot be read.
    virtual std::unique_ptr<RegistryKey> open(RegistryRoot root, const QString& keyName) const = 0;
};

// A value the registry handed back in a shape that cannot be read (a value of no bytes).
class RegistryFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A key whose values are held in memory (value names lower-case); counts itself in *openCount
// while open, when given.
class MemoryRegistryKey : public RegistryKey {
public:
    using Values = QHash<QString, std::pair<quint32, QByteArray>>;
    MemoryRegistryKey(Values values, int* openCount);
    ~MemoryRegistryKey() override;
    RegistryQuery query(const QString& valueName, qsizetype capacity) const override;

private:
    Values m_values;
    int* m_openCount;
};

// The buffer every value is read into.
inline constexpr qsizetype kRegistryValueCapacity = 1024;

// Reads a value as text: a text value without its terminating NUL, a 32-bit number as its
// decimal digits; any other type leaves output as it was. False, with output emptied, when
// the key or the value is missing or the value is longer than the buffer. The key is opened
// for reading only. Throws RegistryFailure for a value of no bytes.
bool getKeyValue(RegistryRoot root, const QString& keyName, const QString& valueName, QString& output);

// The registry as this desktop answers it: the System Information program's "PATH" is the
// first installed system-information program; nothing else is there.
class SystemRegistry : public Registry {
public:
    using ProgramFinder = std::function<QString(const QString& programName)>;
    // The finder gives a program's full path, or an empty text when it is not installed.
    explicit SystemRegistry(ProgramFinder finder = {});

    std::unique_ptr<RegistryKey> open(RegistryRoot root, const QString& keyName) const override;

    static QStringList systemInformationPrograms();
    QString systemInformationProgram() const;

private:
    ProgramFinder m_finder;
};

using RegistryService = Service<Registry, SystemRegistry>;
inline const Registry& registry() { return RegistryService::get(); }

// Whether a file exists, asked before starting a program by its path.
class FileProbe {
public:
    virtual ~FileProbe() = default;
    virtual bool fileExists(const QString& path) const = 0;
};

class SystemFileProbe : public FileProbe {
public:
    bool fileExists(const QString& path) const override;
};

using FileProbeService = Service<FileProbe, SystemFileProbe>;
inline const FileProbe& fileProbe() { return FileProbeService::get(); }

} // namespace meshora::platform
