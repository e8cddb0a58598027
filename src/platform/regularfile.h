#pragma once

#include "platform/service.h"

#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <optional>

namespace meshora::platform {

// What stands at a path, the link itself told apart from what it leads to.
enum class PlaceKind { Nothing, RegularFile, Folder, SymbolicLink, NamedPipe, Device, Socket, Other };
PlaceKind placeKind(const QString& path, bool followLink = false);
// "a folder", "a named pipe", ... as a message names it; "out of reach" when the system cannot
// tell (a loop of links, a folder the program may not look into).
QString placeKindText(PlaceKind kind);

// Whether folder is an existing folder (a link to one counts). When not, *why says so in
// words for the user and names it: the folder "…" does not exist / "…" is a file, not a folder.
bool isExistingFolder(const QString& folder, QString* why);

// Whether folder is an existing folder the program may write in: the folder itself, or a
// symbolic link to a folder that lies within the folder holding the link. A link out of it is
// refused like a linked file, *why naming where it leads ("…" is a symbolic link to "…", which
// lies outside the folder "…"); otherwise as isExistingFolder.
bool isFolderToWriteIn(const QString& folder, QString* why);

// The file to write for the name inside folder, which must exist: the place itself when nothing
// stands there (the file is then made) or a regular file does; the file a symbolic link leads to
// only when that is a regular file directly inside the same folder. Everything else is refused
// without creating or opening anything: a link that leads nowhere, to something that is not a
// regular file, or out of the folder; a folder, a named pipe, a device, a socket; and a regular
// file that is read-only, even to a user the system lets write it ("…" is read-only, and it
// keeps what it held), the one rule for every save of the program. *why then
// says why in words for the user, naming the place ("…" is a named pipe, not a regular file)
// and, for a link, where its chain of links ends ("…" is a symbolic link that leads through
// "…" to "…", which lies outside the folder "…").
std::optional<QString> fileToWriteIn(const QString& folder, const QString& name, QString* why);

// Opens path for writing without ever waiting, and only when it is a regular file: the open
// itself does not block (a named pipe with no reader fails at once instead of freezing the
// program until one comes), a symbolic link is not followed, and whatever it reaches that is
// not a regular file (a named pipe, a device, a socket) is closed again untouched. mode is
// QIODevice::WriteOnly with Append or Truncate as wanted; a missing file is created. On
// failure file stays closed and *why says what went wrong, in words for the user. The file is
// opened from a descriptor, so file.fileName() stays empty: keep the path for messages.
bool openRegularFileForWriting(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* why);

// The system's opening of a file for writing and its writes to it, replaceable by a test double.
class FileWrites {
public:
    virtual ~FileWrites() = default;
    // As open(2): a descriptor, or -1 with errno set.
    virtual int open(const char* path, int flags, int mode) = 0;
    // As write(2): the number of bytes written (possibly fewer than asked), or -1 with errno set.
    virtual qint64 write(int descriptor, const char* data, qint64 size) = 0;
    // As ftruncate(2): 0, or -1 with errno set.
    virtual int truncate(int descriptor, qint64 size) = 0;
};

class SystemFileWrites : public FileWrites {
public:
    int open(const char* path, int flags, int mode) override;
    qint64 write(int descriptor, const char* data, qint64 size) override;
    int truncate(int descriptor, qint64 size) override;
};

using FileWritesService = Service<FileWrites, SystemFileWrites>;

// Why a write failed, from its errno, as the end of a sentence: "the disk is full".
QString writeFailureText(int error);

// Writes every byte to the open descriptor, going on after a short write until the bytes are
// written or the system gives its reason, which *error receives (an errno value).
bool writeWhole(int descriptor, QByteArrayView bytes, int* error);

// Appends every byte at the end of the open file, or none: when a write fails part way, the
// file is cut back to the size it had. On failure *error receives the reason (an errno value),
// and *partLeft says whether a part of the bytes stays at the file's end because the cut failed.
bool appendWhole(int descriptor, QByteArrayView bytes, int* error, bool* partLeft);

// Takes away the file at path when it is the empty file open at descriptor: the one a write
// that failed made, where nothing stood before. True when it is gone; a file that holds
// anything, or that another has put at path meanwhile, is left alone.
bool removeEmptyFileMade(int descriptor, const QString& path);

// A write-only device over an open descriptor: every write is whole or fails (writeWhole), and
// after a failure writeError() holds the errno and errorString() says why (writeFailureText).
// The descriptor stays open.
class DescriptorWriter : public QIODevice {
public:
    explicit DescriptorWriter(int descriptor);
    bool isSequential() const override { return true; }
    int writeError() const { return m_error; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    int m_descriptor;
    int m_error = 0;
};

} // namespace meshora::platform
