/*
 * Tests how the program picks, opens and writes the file it saves to, and how it words the reasons
 * when it cannot. fileToWriteIn follows symbolic links from a name in a folder and accepts only a
 * writable regular file lying directly in that folder; openRegularFileForWriting opens without
 * following links or waiting on named pipes; writeWhole, appendWhole and DescriptorWriter write
 * through FileWritesService, which tests swap for LimitedFileWrites so the disk runs out after a
 * set number of bytes. Each test gets a fresh temporary root holding "folder" and "elsewhere", and
 * expected messages use placeholders filled with real paths, quoted as quotedPath quotes them.
 */
#include "platform/messagetext.h"
#include "support/coredoubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace meshora::platform;

namespace {

// Gives a marker rather than empty bytes for a file that cannot be opened, so a vanished file
// never matches an expected empty content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// QVERIFY returns from this helper only, so a failed open is reported but the calling test goes
// on; the QFile destructor closes the file, so the bytes are on disk when the helper returns.
void writeFile(const QString& path, const QByteArray& bytes = {})
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class RegularFileTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A new root per test, so the links, pipes and read-only files one row builds are gone
        // before the next row runs.
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(root->path()).mkpath(QStringLiteral("folder")));
        QVERIFY(QDir(root->path()).mkpath(QStringLiteral("elsewhere")));
        folder = root->filePath(QStringLiteral("folder"));
        elsewhere = root->filePath(QStringLiteral("elsewhere"));
    }
    void cleanup() { root.reset(); }

    // What stands at the name, and where the file is then written, or why nothing is.
    void theFileToWriteIsARegularFileInTheFolder_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("written"); // the file written, or "" when refused
        QTest::addColumn<QString>("why");
        // In these texts {place} stands for folder/Values.dat, {out} for elsewhere/other.dat and
        // {up} for the cleaned path of folder/../elsewhere/other.dat; fill replaces them before
        // comparing.
        QTest::newRow("nothing there: the file is made") << "nothing" << "{place}" << "";
        QTest::newRow("a regular file") << "file" << "{place}" << "";
        // When a link is accepted, the file to write is the one it leads to, not the link.
        QTest::newRow("a link to a file in the folder") << "link in" << "{folder}/real.dat" << "";
        // This chain leaves the folder through elsewhere/hop and comes back; only where it ends
        // counts.
        QTest::newRow("a chain of links ending in the folder") << "chain in" << "{folder}/real.dat" << "";
        QTest::newRow("a link to a file outside the folder")
            << "link out" << "" << "{place} is a symbolic link to {out}, which lies outside the folder {folder}";
        QTest::newRow("a link up and back into another folder")
            << "link up" << "" << "{place} is a symbolic link to {up}, which lies outside the folder {folder}";
        QTest::newRow("a link to nowhere") << "dangling" << "" << "{place} is a symbolic link to {out}, which does not exist";
        QTest::newRow("a link to a folder in the folder")
            << "link to folder" << "" << "{place} is a symbolic link to {folder}/sub, which is a folder, not a regular file";
        QTest::newRow("a link to a device")
            << "link to device" << "" << "{place} is a symbolic link to \"/dev/null\", which is a device, not a regular file";
        QTest::newRow("a chain of links through the folder to a file outside: the end is named")
            << "chain out" << ""
            << "{place} is a symbolic link that leads through {folder}/hop to {out}, which lies outside the folder {folder}";
        // Here place leads to folder/hop, then to elsewhere/second, then to the missing out: the
        // first hop is named and the other is counted as 1 more link.
        QTest::newRow("a longer chain to nowhere: the last link's place is named")
            << "chain dangling" << ""
            << "{place} is a symbolic link that leads through {folder}/hop and 1 more link to {out}, which does not exist";
        QTest::newRow("a chain to a folder")
            << "chain to folder" << ""
            << "{place} is a symbolic link that leads through {folder}/hop to {folder}/sub, which is a folder, not a regular file";
        // A file in a subfolder is refused even though the subfolder lies inside the folder.
        QTest::newRow("a link to a file in a folder inside the folder")
            << "link down" << "" << "{place} is a symbolic link to {folder}/sub/real.dat, which lies in the folder {folder}/sub, "
                                    "not directly in the folder {folder}";
        // folder/sub is itself a link to elsewhere, so the message names the resolved path out
        // rather than folder/sub/other.dat.
        QTest::newRow("a link through a linked folder to a file outside: where it really is")
            << "link via linked folder" << ""
            << "{place} is a symbolic link to {out}, which lies outside the folder {folder}";
        QTest::newRow("a link to itself")
            << "loop" << "" << "{place} is a symbolic link that leads round a loop of links and never reaches a file";
        QTest::newRow("a chain that comes back round")
            << "chain loop" << "" << "{place} is a symbolic link that leads round a loop of links and never reaches a file";
        QTest::newRow("a folder") << "folder" << "" << "{place} is a folder, not a regular file";
        QTest::newRow("a named pipe") << "fifo" << "" << "{place} is a named pipe, not a regular file";
        // A file the user made read-only is refused, whoever runs the program: not appended to,
        // and not replaced by a file written beside it.
        QTest::newRow("a read-only file") << "read-only" << "" << "{place} is read-only, and it keeps what it held";
        QTest::newRow("a link to a read-only file in the folder: the file is named")
            << "link in, read-only" << "" << "{folder}/real.dat is read-only, and it keeps what it held";
    }
    void theFileToWriteIsARegularFileInTheFolder()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, written);
        QFETCH(QString, why);
        const QString place = folder + QStringLiteral("/Values.dat");
        const QString out = elsewhere + QStringLiteral("/other.dat");
        if (setUp == u"file") {
            writeFile(place);
        } else if (setUp == u"read-only") {
            writeFile(place);
            // Read bits only: no one has the write bit.
            QVERIFY(QFile::setPermissions(place, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else if (setUp == u"link in, read-only") {
            writeFile(folder + QStringLiteral("/real.dat"));
            QVERIFY(QFile::setPermissions(folder + QStringLiteral("/real.dat"), QFileDevice::ReadOwner));
            // A relative link target is resolved from the link's own folder, so "real.dat" here
            // means folder/real.dat.
            QVERIFY(QFile::link(QStringLiteral("real.dat"), place));
        } else if (setUp == u"link in") {
            writeFile(folder + QStringLiteral("/real.dat"));
            QVERIFY(QFile::link(QStringLiteral("real.dat"), place));
        } else if (setUp == u"chain in") {
            writeFile(folder + QStringLiteral("/real.dat"));
            QVERIFY(QFile::link(folder + QStringLiteral("/real.dat"), elsewhere + QStringLiteral("/hop")));
            QVERIFY(QFile::link(elsewhere + QStringLiteral("/hop"), place));
        } else if (setUp == u"chain out") {
            writeFile(out);
            QVERIFY(QFile::link(out, folder + QStringLiteral("/hop")));
            QVERIFY(QFile::link(QStringLiteral("hop"), place));
        } else if (setUp == u"chain dangling") {
            QVERIFY(QFile::link(out, elsewhere + QStringLiteral("/second")));
            // From folder/hop, "../elsewhere/second" resolves into elsewhere, and second in turn
            // leads to the missing out.
            QVERIFY(QFile::link(QStringLiteral("../elsewhere/second"), folder + QStringLiteral("/hop")));
            QVERIFY(QFile::link(folder + QStringLiteral("/hop"), place));
        } else if (setUp == u"chain to folder") {
            QVERIFY(QDir(folder).mkpath(QStringLiteral("sub")));
            QVERIFY(QFile::link(QStringLiteral("sub"), folder + QStringLiteral("/hop")));
            QVERIFY(QFile::link(QStringLiteral("hop"), place));
        } else if (setUp == u"link down") {
            QVERIFY(QDir(folder).mkpath(QStringLiteral("sub")));
            writeFile(folder + QStringLiteral("/sub/real.dat"));
            QVERIFY(QFile::link(QStringLiteral("sub/real.dat"), place));
        } else if (setUp == u"link via linked folder") {
            // "sub" stands in the folder but is a link to elsewhere: the file is not in the folder.
            writeFile(out);
            QVERIFY(QFile::link(elsewhere, folder + QStringLiteral("/sub")));
            QVERIFY(QFile::link(QStringLiteral("sub/other.dat"), place));
        } else if (setUp == u"chain loop") {
            // hop and back point at each other, and place enters that loop through hop.
            QVERIFY(QFile::link(QStringLiteral("back"), folder + QStringLiteral("/hop")));
            QVERIFY(QFile::link(QStringLiteral("hop"), folder + QStringLiteral("/back")));
            QVERIFY(QFile::link(QStringLiteral("hop"), place));
        } else if (setUp == u"link out") {
            writeFile(out);
            QVERIFY(QFile::link(out, place));
        } else if (setUp == u"link up") {
            writeFile(out);
            QVERIFY(QFile::link(QStringLiteral("../elsewhere/other.dat"), place));
        } else if (setUp == u"dangling") {
            QVERIFY(QFile::link(out, place));
        } else if (setUp == u"link to folder") {
            QVERIFY(QDir(folder).mkpath(QStringLiteral("sub")));
            QVERIFY(QFile::link(folder + QStringLiteral("/sub"), place));
        } else if (setUp == u"link to device") {
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), place));
        } else if (setUp == u"loop") {
            QVERIFY(QFile::link(place, place));
        } else if (setUp == u"folder") {
            QVERIFY(QDir(folder).mkpath(QStringLiteral("Values.dat")));
        } else if (setUp == u"fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(place).constData(), 0600), 0);
        }
        // Patterns are replaced longest first: when quoting, "{folder}/sub" must become one quoted
        // path, and replacing "{folder}" first would quote only the folder part and leave "/sub"
        // outside the quotes. text is taken by value, so each call works on its own copy.
        const auto fill = [&](QString text, bool quote) {
            const auto q = [quote](const QString& path) { return quote ? quotedPath(path) : path; };
            return text.replace(QStringLiteral("{place}"), q(place))
                .replace(QStringLiteral("{folder}/sub/real.dat"), q(folder + QStringLiteral("/sub/real.dat")))
                .replace(QStringLiteral("{folder}/sub"), q(folder + QStringLiteral("/sub")))
                .replace(QStringLiteral("{folder}/hop"), q(folder + QStringLiteral("/hop")))
                .replace(QStringLiteral("{folder}/real.dat"), q(folder + QStringLiteral("/real.dat")))
                .replace(QStringLiteral("{folder}"), q(folder))
                .replace(QStringLiteral("{out}"), q(out))
                .replace(QStringLiteral("{up}"), q(QDir::cleanPath(folder + QStringLiteral("/../elsewhere/other.dat"))));
        };
        // QDir::System makes the listing include special entries such as the named pipe; comparing
        // after the call shows fileToWriteIn creates and removes nothing, even in the row where no
        // file exists yet.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QString problem;
        const std::optional<QString> file = fileToWriteIn(folder, QStringLiteral("Values.dat"), &problem);
        // A refused name gives an empty optional, which compares equal to the empty written
        // column; an accepted one must leave problem empty.
        QCOMPARE(file.value_or(QString()), fill(written, false));
        QCOMPARE(problem, fill(why, true));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
    }

    // A failed write takes away the empty file it made, and nothing else.
    void onlyTheEmptyFileMadeIsTakenAway_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("replaced"); // another file put in its place meanwhile
        QTest::addColumn<bool>("removed");
        // Only a file that is still empty and still the one opened is removed: bytes written
        // through the descriptor, or a different file now at the name, keep it.
        QTest::newRow("the empty file made") << QByteArray() << false << true;
        QTest::newRow("a file that holds something") << QByteArray("kept") << false << false;
        QTest::newRow("another file now in its place") << QByteArray() << true << false;
    }
    void onlyTheEmptyFileMadeIsTakenAway()
    {
        QFETCH(QByteArray, written);
        QFETCH(bool, replaced);
        QFETCH(bool, removed);
        const QString place = folder + QStringLiteral("/Values.dat");
        QFile file;
        QString why;
        // QVERIFY2 prints the reason should the open fail.
        QVERIFY2(openRegularFileForWriting(file, place, QIODevice::WriteOnly | QIODevice::Append, &why), qPrintable(why));
        // Writes through the raw descriptor, past QFile's buffer, so the bytes are in the file
        // when removeEmptyFileMade looks at it.
        QCOMPARE(::write(file.handle(), written.constData(), size_t(written.size())), ssize_t(written.size()));
        if (replaced) {
            // Removing and recreating the name leaves the descriptor on the old, unlinked file,
            // while the name now refers to a new empty file that must survive.
            QVERIFY(QFile::remove(place));
            writeFile(place);
        }
        QCOMPARE(removeEmptyFileMade(file.handle(), place), removed);
        QCOMPARE(QFileInfo::exists(place), !removed);
    }

    // The folder is reached through a link, and Values.dat in it links to real.dat beside it; the
    // expected result is the canonical path, which runs through folder, not through linked.
    void aLinkedFolderIsTheFolderItLeadsTo()
    {
        const QString linked = root->filePath(QStringLiteral("linked"));
        QVERIFY(QFile::link(folder, linked));
        writeFile(folder + QStringLiteral("/real.dat"));
        QVERIFY(QFile::link(folder + QStringLiteral("/real.dat"), folder + QStringLiteral("/Values.dat")));
        QString problem;
        QVERIFY(isExistingFolder(linked, &problem));
        QCOMPARE(fileToWriteIn(linked, QStringLiteral("Values.dat"), &problem).value_or(QString()),
                 QFileInfo(folder + QStringLiteral("/real.dat")).canonicalFilePath());
    }

    void aFolderMustBeAFolder_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("why");
        QTest::newRow("a folder") << "folder" << "";
        QTest::newRow("missing") << "nothing" << "the folder {it} does not exist";
        QTest::newRow("a file") << "file" << "{it} is a file, not a folder";
        QTest::newRow("a named pipe") << "fifo" << "{it} is a named pipe, not a folder";
        // A link whose target is gone reads as a missing folder, not as a link.
        QTest::newRow("a link to nowhere") << "dangling" << "the folder {it} does not exist";
    }
    void aFolderMustBeAFolder()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, why);
        const QString it = root->filePath(QStringLiteral("Data"));
        if (setUp == u"folder")
            QVERIFY(QDir(root->path()).mkpath(QStringLiteral("Data")));
        else if (setUp == u"file")
            writeFile(it);
        else if (setUp == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(it).constData(), 0600), 0);
        else if (setUp == u"dangling")
            QVERIFY(QFile::link(root->filePath(QStringLiteral("gone")), it));
        QString problem;
        QCOMPARE(isExistingFolder(it, &problem), why.isEmpty());
        QCOMPARE(problem, why.replace(QStringLiteral("{it}"), quotedPath(it)));
    }

    // A link is refused even when it leads to a regular file, and a named pipe is refused with or
    // without a reader; with no reader a plain open for writing on a pipe would block, so the test
    // finishing at all shows the open does not wait.
    void theOpenFollowsNoLinkAndWaitsForNoReader_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("why");
        QTest::newRow("a link to a regular file") << "link" << "it is a symbolic link, which is not followed";
        QTest::newRow("a named pipe nobody reads") << "fifo" << "it is not a regular file";
        QTest::newRow("a named pipe with a reader") << "fifo with reader" << "it is not a regular file";
    }
    void theOpenFollowsNoLinkAndWaitsForNoReader()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, why);
        const QString place = folder + QStringLiteral("/Values.dat");
        int reader = -1;
        if (setUp == u"link") {
            writeFile(elsewhere + QStringLiteral("/real.dat"), "kept");
            QVERIFY(QFile::link(elsewhere + QStringLiteral("/real.dat"), place));
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(place).constData(), 0600), 0);
            if (setUp == u"fifo with reader")
                reader = ::open(QFile::encodeName(place).constData(), O_RDONLY | O_NONBLOCK);
        }
        QFile file;
        QString problem;
        QVERIFY(!openRegularFileForWriting(file, place, QIODevice::WriteOnly | QIODevice::Truncate, &problem));
        QCOMPARE(problem, why);
        // A refused open leaves the QFile closed.
        QVERIFY(!file.isOpen());
        if (reader >= 0)
            ::close(reader);
        // Truncate never reached the link's target: it still holds what it held.
        if (setUp == u"link")
            QCOMPARE(readAll(elsewhere + QStringLiteral("/real.dat")), QByteArray("kept"));
    }

    // A disk that fills part way: the bytes that fit are written, and the next write gives
    // the reason, which a short write alone would lose.
    void aWriteThatFillsTheDiskGivesItsReason()
    {
        const QString place = folder + QStringLiteral("/Values.dat");
        QFile file;
        QString problem;
        QVERIFY(openRegularFileForWriting(file, place, QIODevice::WriteOnly | QIODevice::Truncate, &problem));
        // 10 bytes of room, after which writes fail with ENOSPC; the replacement holds only until
        // disk leaves scope.
        LimitedFileWrites smallDisk(10, ENOSPC);
        ScopedReplacement<FileWritesService, FileWrites> disk(&smallDisk);
        int error = 0;
        // "0123456" takes 7 of the 10 bytes; of "789abcdef" only 3 fit, so the file holds 10 bytes
        // and the failing call reports ENOSPC.
        QVERIFY(writeWhole(file.handle(), "0123456", &error));
        QVERIFY(!writeWhole(file.handle(), "789abcdef", &error));
        QCOMPARE(error, ENOSPC);
        QCOMPARE(readAll(place), QByteArray("0123456789"));

        // With no room left, DescriptorWriter's write returns -1 and keeps both the error code and
        // its wording.
        DescriptorWriter writer(file.handle());
        QCOMPARE(writer.write("more"), qint64(-1));
        QCOMPARE(writer.writeError(), ENOSPC);
        QCOMPARE(writer.errorString(), QStringLiteral("the disk is full"));
    }

    // An append is whole or taken back; only when the cut fails does a part stay, and it says so.
    void anAppendIsWholeOrTakenBack_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<int>("truncateError");
        QTest::addColumn<bool>("appended");
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<bool>("partLeft");
        // The file starts as "kept:" (5 bytes) and 10 bytes are appended. With room 4, "0123" is
        // written and then cut back to 5 bytes; when that cut fails with EIO the 4 bytes stay and
        // left is set. With room 0 nothing is written, so a failing cut leaves nothing behind and
        // left stays false.
        QTest::newRow("room enough") << qint64(20) << 0 << true << QByteArray("kept:0123456789") << false;
        QTest::newRow("room for part: taken back") << qint64(4) << 0 << false << QByteArray("kept:") << false;
        QTest::newRow("no room: nothing written") << qint64(0) << 0 << false << QByteArray("kept:") << false;
        QTest::newRow("room for part, and the cut fails: the part stays and is told")
            << qint64(4) << EIO << false << QByteArray("kept:0123") << true;
        QTest::newRow("no room, and the cut fails: nothing stays")
            << qint64(0) << EIO << false << QByteArray("kept:") << false;
    }
    void anAppendIsWholeOrTakenBack()
    {
        QFETCH(qint64, room);
        QFETCH(int, truncateError);
        QFETCH(bool, appended);
        QFETCH(QByteArray, held);
        QFETCH(bool, partLeft);
        const QString place = folder + QStringLiteral("/Values.dat");
        writeFile(place, "kept:");
        QFile file;
        QString problem;
        QVERIFY(openRegularFileForWriting(file, place, QIODevice::WriteOnly | QIODevice::Append, &problem));
        LimitedFileWrites smallDisk(room, ENOSPC);
        // A non-zero truncateError makes the cut back fail with that code; 0 lets it succeed.
        smallDisk.truncateError = truncateError;
        ScopedReplacement<FileWritesService, FileWrites> disk(&smallDisk);
        int error = 0;
        // Started opposite to the expected value, so the comparison proves appendWhole sets it.
        bool left = !partLeft;
        QCOMPARE(appendWhole(file.handle(), "0123456789", &error, &left), appended);
        // The reported error is the write's ENOSPC even when the cut also failed with EIO.
        QCOMPARE(error, appended ? 0 : ENOSPC);
        QCOMPARE(left, partLeft);
        QCOMPARE(readAll(place), held);
        if (!appended && truncateError == 0)
            QCOMPARE(smallDisk.room, room); // what was cut back is free again
    }

    // Codes without wording of their own fall back to the system's description in quotes; EACCES
    // is one such.
    void everyWriteFailureHasItsReason_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("full disk") << ENOSPC << "the disk is full";
        QTest::newRow("quota") << EDQUOT << "the disk space allowed to you is used up";
        QTest::newRow("file size limit") << EFBIG << "the file would grow beyond the largest size allowed";
        QTest::newRow("read-only file system") << EROFS << "the disk can only be read";
        QTest::newRow("input/output error") << EIO << "the disk reported an input/output error";
        QTest::newRow("any other: the system's words") << EACCES << "the system reported \"Permission denied\"";
    }
    void everyWriteFailureHasItsReason()
    {
        QFETCH(int, error);
        QFETCH(QString, text);
        QCOMPARE(writeFailureText(error), text);
    }

    void messagesShowInvisibleCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "StabFFiles 1.Dat" << "StabFFiles 1.Dat";
        QTest::newRow("tab, line feed, carriage return") << "a\tb\nc\rd" << "a\\tb\\nc\\rd";
        QTest::newRow("other control characters") << QString::fromLatin1("\x1b\x7f\x01", 3) << "\\u001B\\u007F\\u0001";
        QTest::newRow("a NUL") << QString(QChar(0)) << "\\u0000";
        QTest::newRow("a C1 control") << QString(QChar(0x85)) << "\\u0085";
        QTest::newRow("zero width and direction marks") << QString::fromUtf8("\u200B\u200E\u202E\u2028")
                                                        << "\\u200B\\u200E\\u202E\\u2028";
        QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) << "\\uD800";
        QTest::newRow("letters and signs beyond ASCII stay")
            << QString::fromUtf8("Träger é – Ω \U0001D400") << QString::fromUtf8("Träger é – Ω \U0001D400");
        QTest::newRow("a no-break space") << QString(QChar(0xA0)) << "\\u00A0";
        QTest::newRow("a backslash is doubled, so an escape cannot be typed") << "a\\tb" << "a\\\\tb";
        QTest::newRow("quotes stay as typed") << "a \"c\"" << "a \"c\"";
    }
    void messagesShowInvisibleCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(visibleText(text), shown);
        // quoted is visibleText wrapped in double quotes; quotes inside are left as typed.
        QCOMPARE(quoted(text), u'"' + shown + u'"');
    }

private:
    // Made in init and destroyed in cleanup; folder and elsewhere are paths inside it and are
    // stale once it is gone.
    std::unique_ptr<QTemporaryDir> root;
    QString folder;
    QString elsewhere;
};

QTEST_GUILESS_MAIN(RegularFileTest)
#include "test_regularfile.moc"
