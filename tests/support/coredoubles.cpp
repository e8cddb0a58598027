/*
 * Implements the in-memory registry and the disk with limited room. FakeRegistry stores values
 * under lowercased key and value names, and each open hands back a new MemoryRegistryKey holding
 * its own copy of the key's values plus a pointer to openKeys. LimitedFileWrites passes opens,
 * writes and truncations on to the POSIX calls, with set errors and the room deciding when each
 * call fails.
 */
#include "support/coredoubles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace meshora::platform {

namespace {

QString keyId(const QString& keyName)
{
    // Lowercasing lets lookups ignore case: "Abc" and "ABC" name the same key.
    return keyName.toLower();
}

} // namespace

std::unique_ptr<RegistryKey> FakeRegistry::open(RegistryRoot, const QString& keyName) const
{
    // Each requested name is recorded as given, whether or not the key exists.
    keysOpened.append(keyName);
    const auto it = m_keys.constFind(keyId(keyName));
    if (it == m_keys.constEnd())
        return nullptr;
    MemoryRegistryKey::Values values;
    for (auto v = it->constBegin(); v != it->constEnd(); ++v)
        values.insert(v.key(), {v->type, v->data});
    return std::make_unique<MemoryRegistryKey>(std::move(values), &openKeys);
}

void FakeRegistry::setRaw(const QString& keyName, const QString& valueName, quint32 type, const QByteArray& data)
{
    m_keys[keyId(keyName)].insert(valueName.toLower(), Value{type, data});
}

void FakeRegistry::setText(const QString& keyName, const QString& valueName, const QString& text)
{
    // The local 8-bit bytes are followed by one NUL, so "ab" is stored as three bytes.
    setRaw(keyName, valueName, registrytype::kText, text.toLocal8Bit() + QByteArray(1, '\0'));
}

void FakeRegistry::setNumber32(const QString& keyName, const QString& valueName, quint32 number)
{
    QByteArray data(4, '\0');
    // The least significant byte comes first: 0x01020304 is stored as bytes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        data[i] = char((number >> (8 * i)) & 0xff);
    setRaw(keyName, valueName, registrytype::kNumber32, data);
}

LimitedFileWrites::LimitedFileWrites(qint64 room, int error) : room(room), error(error) {}

int LimitedFileWrites::open(const char* path, int flags, int mode)
{
    if (openError != 0) {
        errno = openError;
        return -1;
    }
    return ::open(path, flags, mode_t(mode));
}

qint64 LimitedFileWrites::write(int descriptor, const char* data, qint64 size)
{
    // Once room is 0 or less, a write with data fails with error; a zero-size write still goes on
    // to ::write.
    if (room <= 0 && size > 0) {
        errno = error;
        return -1;
    }
    // With room 3, a write of 10 bytes writes at most 3 and leaves room at 0, so the next write
    // fails.
    const qint64 written = ::write(descriptor, data, size_t(std::min(size, room)));
    if (written > 0)
        room -= written;
    return written;
}

int LimitedFileWrites::truncate(int descriptor, qint64 size)
{
    if (truncateError != 0) {
        errno = truncateError;
        return -1;
    }
    // The size is read before cutting so that the freed bytes can be given back: a 10-byte file
    // cut to 4 returns 6 to the room; growing a file takes none.
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return -1;
    const int result = ::ftruncate(descriptor, off_t(size));
    if (result == 0 && info.st_size > size)
        room += info.st_size - size;
    return result;
}

} // namespace meshora::platform
