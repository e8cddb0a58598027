#include "platform/registry.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace meshora::platform {

namespace {

QString keyId(const QString& keyName)
{
    return keyName.toLower();
}

quint32 littleEndianNumber(const QByteArray& data)
{
    quint32 number = 0;
    for (qsizetype i = std::min<qsizetype>(data.size(), 4) - 1; i >= 0; --i)
        number = (number << 8) | quint8(data[i]);
    return number;
}

class MemoryKey : public RegistryKey {
public:
    using Values = QHash<QString, std::pair<quint32, QByteArray>>;
    MemoryKey(Values values, int* openCount) : m_values(std::move(values)), m_openCount(openCount)
    {
        if (m_openCount)
            ++*m_openCount;
    }
    ~MemoryKey() override
    {
        if (m_openCount)
            --*m_openCount;
    }

    RegistryQuery query(const QString& valueName, qsizetype capacity) const override
    {
        RegistryQuery result;
        const auto it = m_values.constFind(valueName.toLower());
        if (it == m_values.constEnd())
            return result;
        result.type = it->first;
        if (it->second.size() > capacity) {
            result.status = RegistryQuery::Status::TooLong;
            return result;
        }
        result.status = RegistryQuery::Status::Read;
        result.data = it->second;
        return result;
    }

private:
    Values m_values;
    int* m_openCount;
};

} // namespace

bool getKeyValue(RegistryRoot root, const QString& keyName, const QString& valueName, QString& output)
{
    const std::unique_ptr<RegistryKey> key = registry().open(root, keyName, RegistryAccess::Read);
    if (!key) {
        output.clear();
        return false;
    }
    const RegistryQuery value = key->query(valueName, kRegistryValueCapacity);
    if (value.status != RegistryQuery::Status::Read) {
        output.clear();
        return false;
    }
    if (value.data.isEmpty())
        throw RegistryFailure("the registry value has no bytes");

    if (value.type == registrytype::kText) {
        QByteArray text = value.data;
        if (text.endsWith('\0'))
            text.chop(1);
        output = QString::fromLocal8Bit(text);
    } else if (value.type == registrytype::kNumber32) {
        output = QString::number(littleEndianNumber(value.data));
    }
    return true;
}

std::unique_ptr<RegistryKey> FakeRegistry::open(RegistryRoot, const QString& keyName,
                                                RegistryAccess access) const
{
    accessesAsked.append(access);
    keysOpened.append(keyName);
    if (access == RegistryAccess::ReadWrite && !writeAllowed)
        return nullptr;
    const auto it = m_keys.constFind(keyId(keyName));
    if (it == m_keys.constEnd())
        return nullptr;
    MemoryKey::Values values;
    for (auto v = it->constBegin(); v != it->constEnd(); ++v)
        values.insert(v.key(), {v->type, v->data});
    return std::make_unique<MemoryKey>(std::move(values), &openKeys);
}

void FakeRegistry::setRaw(const QString& keyName, const QString& valueName, quint32 type, const QByteArray& data)
{
    m_keys[keyId(keyName)].insert(valueName.toLower(), Value{type, data});
}

void FakeRegistry::setText(const QString& keyName, const QString& valueName, const QString& text)
{
    setRaw(keyName, valueName, registrytype::kText, text.toLocal8Bit() + QByteArray(1, '\0'));
}

void FakeRegistry::setNumber32(const QString& keyName, const QString& valueName, quint32 number)
{
    QByteArray data(4, '\0');
    for (int i = 0; i < 4; ++i)
        data[i] = char((number >> (8 * i)) & 0xff);
    setRaw(keyName, valueName, registrytype::kNumber32, data);
}

void FakeRegistry::addKey(const QString& keyName)
{
    m_keys[keyId(keyName)];
}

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
    for (const QString& name : systemInformationPrograms()) {
        const QString path = m_finder(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

std::unique_ptr<RegistryKey> SystemRegistry::open(RegistryRoot root, const QString& keyName,
                                                 RegistryAccess access) const
{
    // Nothing of this registry can be written.
    if (root != RegistryRoot::LocalMachine || access != RegistryAccess::Read)
        return nullptr;
    if (keyName.compare(QLatin1String("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), Qt::CaseInsensitive) != 0)
        return nullptr;
    const QString program = systemInformationProgram();
    if (program.isEmpty())
        return nullptr;
    MemoryKey::Values values;
    values.insert(QStringLiteral("path"),
                  {registrytype::kText, program.toLocal8Bit() + QByteArray(1, '\0')});
    return std::make_unique<MemoryKey>(std::move(values), nullptr);
}

bool SystemFileProbe::fileExists(const QString& path) const
{
    return QFileInfo(path).isFile();
}

} // namespace meshora::platform
