#pragma once

#include <QFile>
#include <QIODevice>
#include <QString>

namespace meshora::platform {

// Opens path for writing without ever waiting, and only when it is a regular file: the open
// itself does not block (a named pipe with no reader fails at once instead of freezing the
// program until one comes), and whatever it reaches that is not a regular file (a named pipe,
// a device, a socket, also through a symbolic link) is closed again untouched. mode is
// QIODevice::WriteOnly with Append or Truncate as wanted; a missing file is created. On
// failure file stays closed and *why says what went wrong, in words for the user. The file is
// opened from a descriptor, so file.fileName() stays empty: keep the path for messages.
bool openRegularFileForWriting(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* why);

} // namespace meshora::platform
