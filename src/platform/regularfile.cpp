#include "platform/regularfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace meshora::platform {

bool openRegularFileForWriting(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* why)
{
    auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    const QByteArray name = QFile::encodeName(path);
    // Truncating waits for the check below: nothing is emptied that turns out not to be a file.
    const int fd = ::open(name.constData(), flags, 0666);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("it is not a regular file"));
    }
    // A regular file never blocks; later writes behave as on any file.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if ((mode & QIODevice::Truncate) && ::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(QString::fromLocal8Bit(std::strerror(error)));
    }
    QIODevice::OpenMode qtMode = QIODevice::WriteOnly | (mode & (QIODevice::Append | QIODevice::Unbuffered));
    if (!file.open(fd, qtMode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    return true;
}

} // namespace meshora::platform
