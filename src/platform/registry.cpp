/*
 * Answers registry reads from memory. MemoryRegistryKey holds named values as a type plus raw
 * bytes and can track open keys through a caller's counter. SystemRegistry builds such a key for
 * one local-machine key name only, with a path value that names the first system-information
 * program found. getKeyValue() opens a key through registry(), reads one value and turns text or
 * 32-bit number bytes into a string.
 */
#include "platform/registry.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace meshora::platform {

namespace {

quint32 littleEndianNumber(const QByteArray& data)
{
    quint32 number = 0;
    // Reads at most four bytes, lowest first. The bytes 01 02 give 0x0201, that is 513, and any
    // bytes after the fourth are ignored.
    for (qsizetype i = std::min<qsizetype>(data.size(), 4) - 1; i >= 0; --i)
        number = (number << 8) | quint8(data[i]);
    return number;
}

} // namespace

MemoryRegistryKey::MemoryRegistryKey(Values values, int* openCount)
    : m_values(std::move(values)), m_openCount(openCount)
{
    // When given, the counter rises here and falls in the destructor, so it counts the keys alive
    // at once; nullptr skips counting.
    if (m_openCount)
        ++*m_openCount;
}

MemoryRegistryKey::~MemoryRegistryKey()
{
    if (m_openCount)
        --*m_openCount;
}

RegistryQuery MemoryRegistryKey::query(const QString& valueName, qsizetype capacity) const
{
    RegistryQuery result;
    // The asked name is lower-cased, so a match needs the stored name in lower case, as "path" is
    // in open().
    const auto it = m_values.constFind(valueName.toLower());
    if (it == m_values.constEnd())
        return result;
    result.type = it->first;
    // A value longer than capacity reports its type but no bytes, with the status TooLong.
    if (it->second.size() > capacity) {
        result.status = RegistryQuery::Status::TooLong;
        return result;
    }
    result.status = RegistryQuery::Status::Read;
    result.data = it->second;
    return result;
}

bool getKeyValue(RegistryRoot root, const QString& keyName, const QString& valueName, QString& output)
{
    // The key lives only for this call, and unique_ptr destroys it on every return and throw.
    const std::unique_ptr<RegistryKey> key = registry().open(root, keyName);
    if (!key) {
        output.clear();
        return false;
    }
    const RegistryQuery value = key->query(valueName, kRegistryValueCapacity);
    // A missing value and a too-long value both clear output and return false.
    if (value.status != RegistryQuery::Status::Read) {
        output.clear();
        return false;
    }
    // A value that is found but empty throws RegistryFailure instead of returning.
    if (value.data.isEmpty())
        throw RegistryFailure("the registry value has no bytes");

    if (value.type == registrytype::kText) {
        QByteArray text = value.data;
        // Only one trailing NUL is dropped before the bytes are read in the local 8-bit encoding.
        if (text.endsWith('\0'))
            text.chop(1);
        output = QString::fromLocal8Bit(text);
    } else if (value.type == registrytype::kNumber32) {
        output = QString::number(littleEndianNumber(value.data));
    }
    return true;
}

// A null finder is replaced by a PATH lookup, so m_finder can always be called.
SystemRegistry::SystemRegistry(ProgramFinder finder)
    : m_finder(finder ? std::move(finder)
                      : ProgramFinder([](const QString& name) { return QStandardPaths::findExecutable(name); }))
{
}

QStringList SystemRegistry::systemInformationPrograms()
{
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor"), QStringLiteral("mate-system-monitor")};
}

QString SystemRegistry::systemInformationProgram() const
{
    // The list order is the preference: the first name the finder locates wins, and an empty
    // string means none was found.
    for (const QString& name : systemInformationPrograms()) {
        const QString path = m_finder(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

std::unique_ptr<RegistryKey> SystemRegistry::open(RegistryRoot root, const QString& keyName) const
{
    // Any other root, or any other key name (compared case-insensitively), opens nothing.
    if (root != RegistryRoot::LocalMachine)
        return nullptr;
    if (keyName.compare(QLatin1String("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), Qt::CaseInsensitive) != 0)
        return nullptr;
    const QString program = systemInformationProgram();
    // With no such program installed, the key does not exist at all, not even with an empty path.
    if (program.isEmpty())
        return nullptr;
    MemoryRegistryKey::Values values;
    values.insert(QStringLiteral("path"),
                  {registrytype::kText, program.toLocal8Bit() + QByteArray(1, '\0')});
    return std::make_unique<MemoryRegistryKey>(std::move(values), nullptr);
}

bool SystemFileProbe::fileExists(const QString& path) const
{
    // Only regular files count, so a folder at the path gives false.
    return QFileInfo(path).isFile();
}

} // namespace meshora::platform
