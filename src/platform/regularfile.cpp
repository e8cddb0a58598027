#include "platform/regularfile.h"

#include "platform/messagetext.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace meshora::platform {

namespace {

bool fail(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}

PlaceKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return PlaceKind::RegularFile;
    if (S_ISDIR(mode))
        return PlaceKind::Folder;
    if (S_ISLNK(mode))
        return PlaceKind::SymbolicLink;
    if (S_ISFIFO(mode))
        return PlaceKind::NamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return PlaceKind::Device;
    if (S_ISSOCK(mode))
        return PlaceKind::Socket;
    return PlaceKind::Other;
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What a symbolic link holds, as written in it; empty when it cannot be read.
QString readLink(const QString& link)
{
    const QByteArray name = QFile::encodeName(link);
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return {};
        if (length < target.size())
            return QFile::decodeName(target.left(length));
        target.resize(target.size() * 2);
    }
}

// Linux follows no more links than this in one path.
constexpr qsizetype kMostLinksFollowed = 40;

// The places a symbolic link leads to, one link after another, as the system follows them.
struct LinkChain {
    enum class Stop { End, Loop, TooLong };
    QStringList hops; // each link's target as a path; the last is where the chain ends
    Stop stop = Stop::End;
};

LinkChain followLinks(const QString& place)
{
    LinkChain chain;
    QList<std::pair<dev_t, ino_t>> seen;
    QString current = place;
    struct stat info {};
    while (::lstat(QFile::encodeName(current).constData(), &info) == 0 && S_ISLNK(info.st_mode)) {
        const std::pair<dev_t, ino_t> link{info.st_dev, info.st_ino};
        if (seen.contains(link)) {
            chain.stop = LinkChain::Stop::Loop;
            break;
        }
        if (chain.hops.size() == kMostLinksFollowed) {
            chain.stop = LinkChain::Stop::TooLong;
            break;
        }
        seen.append(link);
        const QString target = readLink(current);
        if (target.isEmpty())
            break;
        // A relative target starts from the link's own folder, as the system reads it.
        current = QDir::isAbsolutePath(target) ? target : current.left(current.lastIndexOf(u'/') + 1) + target;
        chain.hops.append(current);
    }
    return chain;
}

// A place a link names, shown as where it really is: its folder's true path and its own name.
QString shownLinkPlace(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QString folder = QFileInfo(info.path()).canonicalFilePath();
    if (folder.isEmpty() || name.isEmpty() || name == u"." || name == u"..")
        return QDir::cleanPath(info.absoluteFilePath());
    return QDir(folder).filePath(name);
}

// "… is a symbolic link to …", or for a chain of links "… leads through … to …".
QString linkText(const QString& place, const LinkChain& chain, const QString& end)
{
    if (chain.hops.size() == 1)
        return QStringLiteral("%1 is a symbolic link to %2").arg(quotedPath(place), quotedPath(end));
    const qsizetype more = chain.hops.size() - 2;
    const QString through = quotedPath(shownLinkPlace(chain.hops.first()))
                            + (more == 0   ? QString()
                               : more == 1 ? QStringLiteral(" and 1 more link")
                                           : QStringLiteral(" and %1 more links").arg(more));
    return QStringLiteral("%1 is a symbolic link that leads through %2 to %3").arg(quotedPath(place), through, quotedPath(end));
}

// Whether path lies below folder, at any depth (both true paths); never for an empty folder.
bool liesWithin(const QString& path, const QString& folder)
{
    const QString inside = folder.endsWith(u'/') ? folder : folder + u'/';
    return !folder.isEmpty() && path.startsWith(inside);
}

// A regular file the user may not write: its owner may not (the file was made read-only), or
// the system says this user may not, or its disk takes no writes. Root may write any file, so
// the owner's permission decides: a read-only file is never appended to nor replaced.
bool isReadOnly(const QString& file)
{
    const QByteArray name = QFile::encodeName(file);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return false;
    return (info.st_mode & S_IWUSR) == 0 || ::access(name.constData(), W_OK) != 0;
}

// The regular file to write, or why it is not written when it is read-only.
std::optional<QString> writableFile(const QString& file, QString* why)
{
    if (!isReadOnly(file))
        return file;
    fail(why, QStringLiteral("%1 is read-only, and it keeps what it held").arg(quotedPath(file)));
    return std::nullopt;
}

} // namespace

PlaceKind placeKind(const QString& path, bool followLink)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    const int result = followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    if (result != 0)
        return errno == ENOENT || errno == ENOTDIR ? PlaceKind::Nothing : PlaceKind::Other;
    return kindOf(info.st_mode);
}

QString placeKindText(PlaceKind kind)
{
    switch (kind) {
    case PlaceKind::Nothing:
        return QStringLiteral("nothing");
    case PlaceKind::RegularFile:
        return QStringLiteral("a file");
    case PlaceKind::Folder:
        return QStringLiteral("a folder");
    case PlaceKind::SymbolicLink:
        return QStringLiteral("a symbolic link");
    case PlaceKind::NamedPipe:
        return QStringLiteral("a named pipe");
    case PlaceKind::Device:
        return QStringLiteral("a device");
    case PlaceKind::Socket:
        return QStringLiteral("a socket");
    case PlaceKind::Other:
        break;
    }
    return QStringLiteral("out of reach");
}

bool isExistingFolder(const QString& folder, QString* why)
{
    const PlaceKind kind = placeKind(folder, true);
    if (kind == PlaceKind::Folder)
        return true;
    if (kind == PlaceKind::Nothing)
        return fail(why, QStringLiteral("the folder %1 does not exist").arg(quotedPath(folder)));
    if (kind == PlaceKind::Other)
        return fail(why, QStringLiteral("the folder %1 cannot be reached").arg(quotedPath(folder)));
    return fail(why, QStringLiteral("%1 is %2, not a folder").arg(quotedPath(folder), placeKindText(kind)));
}

bool isFolderToWriteIn(const QString& folder, QString* why)
{
    if (!isExistingFolder(folder, why))
        return false;
    if (placeKind(folder) != PlaceKind::SymbolicLink)
        return true;
    const QString owner = QFileInfo(QFileInfo(folder).absolutePath()).canonicalFilePath();
    const QString end = QFileInfo(folder).canonicalFilePath();
    if (liesWithin(end, owner))
        return true;
    return fail(why, QStringLiteral("%1, which lies outside the folder %2")
                         .arg(linkText(folder, followLinks(folder), end), quotedPath(QFileInfo(folder).absolutePath())));
}

std::optional<QString> fileToWriteIn(const QString& folder, const QString& name, QString* why)
{
    const QString place = QDir(folder).filePath(name);
    const PlaceKind kind = placeKind(place);
    if (kind == PlaceKind::Nothing)
        return place;
    if (kind == PlaceKind::RegularFile)
        return writableFile(place, why);
    if (kind == PlaceKind::Other) {
        fail(why, QStringLiteral("%1 cannot be reached").arg(quotedPath(place)));
        return std::nullopt;
    }
    if (kind != PlaceKind::SymbolicLink) {
        fail(why, QStringLiteral("%1 is %2, not a regular file").arg(quotedPath(place), placeKindText(kind)));
        return std::nullopt;
    }
    const LinkChain chain = followLinks(place);
    if (chain.hops.isEmpty()) {
        fail(why, QStringLiteral("%1 cannot be reached").arg(quotedPath(place)));
        return std::nullopt;
    }
    if (chain.stop == LinkChain::Stop::Loop) {
        fail(why, QStringLiteral("%1 is a symbolic link that leads round a loop of links and never reaches a file")
                      .arg(quotedPath(place)));
        return std::nullopt;
    }
    if (chain.stop == LinkChain::Stop::TooLong) {
        fail(why, QStringLiteral("%1 is a symbolic link that leads through more links than the system follows")
                      .arg(quotedPath(place)));
        return std::nullopt;
    }
    const PlaceKind end = placeKind(place, true);
    // Where the chain ends: the file itself when it is there, else the place the last link names.
    const QString endPath = end == PlaceKind::Nothing || end == PlaceKind::Other
                                ? shownLinkPlace(chain.hops.last())
                                : QFileInfo(place).canonicalFilePath();
    const QString linked = linkText(place, chain, endPath);
    if (end == PlaceKind::Nothing) {
        fail(why, linked + QStringLiteral(", which does not exist"));
        return std::nullopt;
    }
    if (end == PlaceKind::Other) {
        fail(why, linked + QStringLiteral(", which cannot be reached"));
        return std::nullopt;
    }
    if (end != PlaceKind::RegularFile) {
        fail(why, linked + QStringLiteral(", which is %1, not a regular file").arg(placeKindText(end)));
        return std::nullopt;
    }
    const QString endFolder = QFileInfo(endPath).absolutePath();
    const QString ownFolder = QFileInfo(folder).canonicalFilePath();
    if (endFolder == ownFolder)
        return writableFile(endPath, why);
    if (liesWithin(endFolder, ownFolder)) {
        fail(why, linked + QStringLiteral(", which lies in the folder %1, not directly in the folder %2")
                               .arg(quotedPath(endFolder), quotedPath(folder)));
    } else {
        fail(why, linked + QStringLiteral(", which lies outside the folder %1").arg(quotedPath(folder)));
    }
    return std::nullopt;
}

bool openRegularFileForWriting(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* why)
{
    int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    const QByteArray name = QFile::encodeName(path);
    // Truncating waits for the check below: nothing is emptied that turns out not to be a file.
    const int fd = FileWritesService::get().open(name.constData(), flags, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP)
            return fail(why, QStringLiteral("it is a symbolic link, which is not followed"));
        if (error == ENXIO) // a named pipe that nobody reads
            return fail(why, QStringLiteral("it is not a regular file"));
        return fail(why, systemText(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(why, QStringLiteral("it is not a regular file"));
    }
    // A regular file never blocks; later writes behave as on any file.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if ((mode & QIODevice::Truncate) && ::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(why, systemText(error));
    }
    QIODevice::OpenMode qtMode = QIODevice::WriteOnly | (mode & (QIODevice::Append | QIODevice::Unbuffered));
    if (!file.open(fd, qtMode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(why, file.errorString());
    }
    return true;
}

int SystemFileWrites::open(const char* path, int flags, int mode)
{
    return ::open(path, flags, mode_t(mode));
}

qint64 SystemFileWrites::write(int descriptor, const char* data, qint64 size)
{
    return ::write(descriptor, data, size_t(size));
}

int SystemFileWrites::truncate(int descriptor, qint64 size)
{
    return ::ftruncate(descriptor, off_t(size));
}

QString writeFailureText(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("the disk is full");
    case EDQUOT:
        return QStringLiteral("the disk space allowed to you is used up");
    case EFBIG:
        return QStringLiteral("the file would grow beyond the largest size allowed");
    case EROFS:
        return QStringLiteral("the disk can only be read");
    case EIO:
        return QStringLiteral("the disk reported an input/output error");
    default:
        return QStringLiteral("the system reported \"%1\"").arg(systemText(error));
    }
}

bool writeWhole(int descriptor, QByteArrayView bytes, int* error)
{
    const char* next = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = FileWritesService::get().write(descriptor, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that takes nothing without a reason is as good as a failed one.
            if (error)
                *error = written < 0 ? errno : EIO;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

bool appendWhole(int descriptor, QByteArrayView bytes, int* error, bool* partLeft)
{
    if (partLeft)
        *partLeft = false;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        if (error)
            *error = errno;
        return false;
    }
    if (writeWhole(descriptor, bytes, error))
        return true;
    // Take back whatever part reached the file, so that it holds the bytes whole or not at all.
    int cut = 0;
    do
        cut = FileWritesService::get().truncate(descriptor, info.st_size);
    while (cut != 0 && errno == EINTR);
    if (cut != 0 && partLeft) {
        struct stat after {};
        *partLeft = ::fstat(descriptor, &after) != 0 || after.st_size != info.st_size;
    }
    return false;
}

bool removeEmptyFileMade(int descriptor, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat open {}, there {};
    if (::fstat(descriptor, &open) != 0 || !S_ISREG(open.st_mode) || open.st_size != 0)
        return false;
    if (::lstat(name.constData(), &there) != 0 || there.st_dev != open.st_dev || there.st_ino != open.st_ino)
        return false;
    return ::unlink(name.constData()) == 0;
}

DescriptorWriter::DescriptorWriter(int descriptor) : m_descriptor(descriptor)
{
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 DescriptorWriter::writeData(const char* data, qint64 size)
{
    if (!writeWhole(m_descriptor, QByteArrayView(data, size), &m_error)) {
        setErrorString(writeFailureText(m_error));
        return -1;
    }
    return size;
}

} // namespace meshora::platform
