/*
 * Tests that save a GridSheet as a .Dat file in the StabFiles folder of the program folder. They
 * check the exact bytes, the name built from a detail text, the refusal of details that cannot
 * name a plain file, and what failed or stopped saves leave behind. init points
 * ProgramFolderService at a new temporary program folder before each test, and cleanup removes it.
 * readBack parses the written format so content can be compared cell by cell, and WriteSizes
 * records each write call. Failure cases install LimitedFileWrites through FileWritesService or
 * lower the process file-size limit, then compare the problem text and the whole folder tree.
 */
#include "frames/designersheets.h"
#include "frames/gridsheetfile.h"
#include "platform/programfolder.h"
#include "support/coredoubles.h"
#include "support/sheetsupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace meshora;

namespace {

QByteArray readAll(const QString& path)
{
    // A file that cannot be opened yields "<unreadable>" rather than an empty array, so a missing
    // file never matches an expected empty content.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QByteArray goldenBytes(const QString& name)
{
    // Golden files are found under the folder named by MESHORA_GOLDEN_DIR, in its frames
    // subfolder.
    return readAll(qEnvironmentVariable("MESHORA_GOLDEN_DIR") + QStringLiteral("/frames/") + name);
}

GridSheet freshFrameValues()
{
    GridSheet sheet = designersheets::frameValuesDesign();
    designersheets::loadFrameValues(sheet);
    return sheet;
}

// Reads a sheet file back: the header's R and C, then for each of the R + 1 rows C + 1 quoted
// fields separated by commas, and one more (empty) field before the line end, which is dropped.
// A quote only delimits a field; what stands between two quotes is the text, commas included.
std::optional<GridSheet> readBack(const QByteArray& bytes)
{
    // The header line "R,C" holds one less than the row and column counts, so a 20 by 18 sheet
    // starts "19,17".
    const qsizetype headerEnd = bytes.indexOf("\r\n");
    if (headerEnd < 0)
        return std::nullopt;
    const QList<QByteArray> header = bytes.left(headerEnd).split(',');
    if (header.size() != 2)
        return std::nullopt;
    // The +1 undoes the header's off-by-one: "1,1" rebuilds a 2 by 2 sheet.
    const int rows = header[0].toInt() + 1;
    const int columns = header[1].toInt() + 1;
    GridSheet sheet(rows, columns);
    qsizetype at = headerEnd + 2;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Every field must open with a quote. The next quote closes it and must be followed by
            // a comma, so a text holding a quote could not be read back.
            if (bytes.mid(at, 1) != "\"")
                return std::nullopt;
            const qsizetype close = bytes.indexOf('"', at + 1);
            if (close < 0 || bytes.mid(close + 1, 1) != ",")
                return std::nullopt;
            // The bytes are decoded with the local 8-bit encoding, which main pins to UTF-8 so
            // that it matches the encoding used for writing.
            sheet.setText(row, column, QString::fromLocal8Bit(bytes.mid(at + 1, close - at - 1)));
            // The position moves past the closing quote and its comma, onto the next field or the
            // line end.
            at = close + 2;
        }
        if (bytes.mid(at, 2) != "\r\n") // the dropped empty field, then the line end
            return std::nullopt;
        at += 2;
    }
    // Any bytes after the last row line make the file fail to parse, so a trailing extra row or
    // byte is caught.
    if (at != bytes.size())
        return std::nullopt;
    return sheet;
}

// Every entry under a folder, as paths relative to it.
QStringList everythingUnder(const QString& folder)
{
    QStringList entries;
    // Hidden and system entries are included and subfolders are walked, so a stray temporary or
    // hidden file anywhere would show up in a before-and-after comparison.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    // Sorting makes the list independent of the order in which the file system returns entries.
    entries.sort();
    return entries;
}

// A device that keeps the size of every write it is given.
class WriteSizes : public QIODevice {
public:
    // One entry is kept per writeData call. With the device opened Unbuffered, each write reaches
    // writeData in one piece.
    QList<qint64> sizes;
    QByteArray bytes;

protected:
    // Reading is not supported, so any read attempt fails.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        sizes.append(length);
        bytes.append(data, length);
        return length;
    }
};

} // namespace

class GridSheetFileTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets its own temporary root, and an empty program/StabFiles is created inside it.
    void init()
    {
        // The program folder sits one level inside the temporary folder, so that a file
        // written beside it would be seen.
        root = std::make_unique<QTemporaryDir>();
        folder.folder = root->filePath(QStringLiteral("program"));
        QVERIFY(QDir(root->path()).mkpath(QStringLiteral("program/StabFiles")));
        // From here on, the code under test sees root/program as the program folder.
        platform::ProgramFolderService::replace(&folder);
        stab = folder.folder + QStringLiteral("/StabFiles");
    }
    void cleanup()
    {
        // The fixed folder is uninstalled before the temporary root is deleted.
        platform::ProgramFolderService::replace(nullptr);
        // StabFiles is given owner read, write and search permission before the temporary root is
        // deleted.
        QFile::setPermissions(stab, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        root.reset();
    }

    // Each row applies one change to the fresh frame-values sheet, saves it, and compares the
    // result byte for byte with the named golden file.
    void theSheetFileIsWrittenByteForByte_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("golden");
        QTest::newRow("a fresh designer: 21 lines, 1,419 bytes") << "none" << "fresh_sheet.dat";
        QTest::newRow("after RESET SCREEN with the design sizes") << "reset" << "reset_50x50.dat";
        QTest::newRow("after one Data Extension") << "extend" << "one_extension.dat";
    }
    void theSheetFileIsWrittenByteForByte()
    {
        QFETCH(QString, change);
        QFETCH(QString, golden);
        GridSheet sheet = freshFrameValues();
        if (change == u"reset") {
            // A reset with "50" and "50" gives a 50 by 50 sheet, and nullptr means no problem text
            // is wanted.
            const auto size = designersheets::resetSize(QStringLiteral("50"), QStringLiteral("50"), nullptr);
            QVERIFY(size);
            QVERIFY(sheet.setRowCount(size->rows));
            QVERIFY(sheet.setColumnCount(size->columns));
        } else if (change == u"extend") {
            // One Data Extension adds a single row, making 21 rows.
            QVERIFY(sheet.setRowCount(sheet.rowCount() + 1));
        }
        QString problem;
        QVERIFY2(saveGridSheetFile(sheet, QStringLiteral("StabFFiles"), &problem), qPrintable(problem));
        // Exactly one entry is expected in StabFiles, which shows that no temporary or backup file
        // is left next to the saved one.
        QCOMPARE(everythingUnder(stab), QStringList({"StabFFiles1.Dat"}));
        const QByteArray expected = goldenBytes(golden);
        // The size check makes a missing golden file fail here, since "<unreadable>" is far
        // shorter than 1000 bytes.
        QVERIFY(expected.size() > 1000);
        QCOMPARE(readAll(stab + QStringLiteral("/StabFFiles1.Dat")), expected);
    }

    void theFreshSheetFileHasTheSizeOfItsLayout()
    {
        // Independent of the golden file: 19,17; 20 lines of 18 fields; the headings' letters.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // writeGridSheet writes straight to any QIODevice, so the layout is checked in memory
        // without creating a file.
        QVERIFY(writeGridSheet(freshFrameValues(), buffer));
        const QByteArray bytes = buffer.data();
        // There are 21 line ends: the "19,17" header plus 20 row lines.
        QCOMPARE(bytes.count("\r\n"), 21);
        QCOMPARE(bytes.size(), 1419);
        QVERIFY(bytes.startsWith("19,17\r\n"));
        // Splitting at '\n' leaves '\r' at the end of each line. lines[3] is row 2, since lines[0]
        // is the header and lines[1] is row 0.
        const QList<QByteArray> lines = bytes.split('\n');
        // Each field is the text between quotes followed by a comma, so an empty cell takes the
        // three bytes "\"\",".
        QCOMPARE(lines[3], QByteArray("\" ----Space----\",") + QByteArray("\"\",").repeated(17) + '\r');
        QCOMPARE(lines[10], QByteArray("\" Cnt-Load :\",") + QByteArray("\"\",").repeated(17) + '\r');
    }

    void theSheetIsWrittenOneRowAtATime()
    {
        // Every seventh row gets "cell N" in column N mod 200; for example, row 294 writes into
        // column 94.
        GridSheet sheet(300, 200);
        for (int row = 0; row < 300; row += 7)
            sheet.setText(row, row % 200, QStringLiteral("cell %1").arg(row));
        WriteSizes device;
        device.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        QVERIFY(writeGridSheet(sheet, device));
        // Exactly 301 writes are expected: one for the header and then one per row line, never the
        // whole file in one write.
        QCOMPARE(device.sizes.size(), 1 + 300); // the header, then each row line
        // The longest line has 200 fields of 3 bytes, 2 bytes for CRLF, and one 8-character text;
        // "cell 294" stands for all the rows from 105 on.
        const qint64 longestLine = 200 * 3 + 2 + qint64(QStringLiteral("cell 294").size());
        QCOMPARE(*std::max_element(device.sizes.begin() + 1, device.sizes.end()), longestLine);
        const auto back = readBack(device.bytes);
        QVERIFY(back);
        QCOMPARE(test::filledCellCount(*back), test::filledCellCount(sheet));
        QCOMPARE(back->text(294, 94), QStringLiteral("cell 294"));
    }

    // Texts with commas must survive because the reader ends a field at its closing quote, not at
    // a comma.
    void cellTextsReadBackCellByCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a comma") << "1,5";
        QTest::newRow("commas and blanks") << " a , b ,, c ";
        QTest::newRow("ends with a comma") << "x,";
        // A non-ASCII text is written as its local 8-bit bytes, which are UTF-8 under the locale
        // main sets.
        QTest::newRow("a letter beyond ASCII") << QString::fromUtf8("Gr\xC3\xB6\xC3\x9F" "e");
    }
    void cellTextsReadBackCellByCell()
    {
        QFETCH(QString, text);
        GridSheet sheet = freshFrameValues();
        sheet.setText(1, 1, text);
        // Besides (1,1), the first and last cells are filled so that the start and end of the file
        // are covered.
        sheet.setText(19, 17, text);
        sheet.setText(0, 0, text);
        QString problem;
        QVERIFY2(saveGridSheetFile(sheet, QStringLiteral("back"), &problem), qPrintable(problem));
        const QByteArray bytes = readAll(stab + QStringLiteral("/back1.Dat"));
        // The text must appear unchanged between its quotes, right after the comma of the field
        // before it.
        QVERIFY(bytes.contains(",\"" + text.toLocal8Bit() + "\",")); // unchanged between its quotes
        const auto back = readBack(bytes);
        QVERIFY(back);
        QCOMPARE(back->rowCount(), 20);
        QCOMPARE(back->columnCount(), 18);
        for (int row = 0; row < 20; ++row) {
            for (int column = 0; column < 18; ++column)
                QCOMPARE(back->text(row, column), sheet.text(row, column));
        }
    }

    // The file name is the detail text followed by "1" and ".Dat", so "v.2" becomes "v.21.Dat".
    void theNameIsTheDetailTheDigitOneAndDat_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("name");
        QTest::newRow("the design text") << "StabFFiles" << "StabFFiles1.Dat";
        QTest::newRow("an empty detail") << "" << "1.Dat";
        QTest::newRow("blanks are kept, not trimmed") << " my frame " << " my frame 1.Dat";
        QTest::newRow("dots inside a name") << "v.2" << "v.21.Dat";
        QTest::newRow("underscore and hyphen") << "a_b-c" << "a_b-c1.Dat";
    }
    void theNameIsTheDetailTheDigitOneAndDat()
    {
        QFETCH(QString, detail);
        QFETCH(QString, name);
        QCOMPARE(gridSheetFileName(detail), name);
        QString problem;
        QVERIFY2(saveGridSheetFile(GridSheet(2, 2), detail, &problem), qPrintable(problem));
        QCOMPARE(everythingUnder(stab), QStringList({name}));
        // A 2 by 2 sheet writes the header "1,1" and then two lines of two empty fields.
        QCOMPARE(readAll(stab + u'/' + name), QByteArray("1,1\r\n\"\",\"\",\r\n\"\",\"\",\r\n"));
    }

    void savingAgainReplacesTheEarlierFile()
    {
        GridSheet sheet(2, 2);
        sheet.setText(1, 1, QStringLiteral("first"));
        QVERIFY(saveGridSheetFile(sheet, QStringLiteral("twice"), nullptr));
        sheet.setText(1, 1, QStringLiteral("second"));
        QVERIFY(saveGridSheetFile(sheet, QStringLiteral("twice"), nullptr));
        QCOMPARE(everythingUnder(stab), QStringList({"twice1.Dat"}));
        // The second save replaces the content of the same file and leaves no second file or
        // backup beside it.
        QCOMPARE(readAll(stab + QStringLiteral("/twice1.Dat")), QByteArray("1,1\r\n\"\",\"\",\r\n\"\",\"second\",\r\n"));
    }

    // Each row gives a detail text and the exact refusal message. The first character that is not
    // allowed is named, invisible characters are shown as escapes, and a leading dot gets a
    // message of its own.
    void aDetailThatCannotNameAFileWritesNothing_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("message");
        const QString refused = QStringLiteral("The sheet was not saved: \"Detail 1 :\" holds %1, and %2 cannot stand in a "
                                               "file name, which takes only letters, digits, blanks, \"_\", \"-\" and \".\".");
        const QString hidden = QStringLiteral("The sheet was not saved: \"Detail 1 :\" holds %1, which begins with \".\", so "
                                              "the file %2 would be hidden from view; begin the name with another character.");
        QTest::newRow("up one folder") << "../x" << refused.arg("\"../x\"", "\"/\"");
        QTest::newRow("up two folders") << "../../evil" << refused.arg("\"../../evil\"", "\"/\"");
        QTest::newRow("a subfolder") << "a/b" << refused.arg("\"a/b\"", "\"/\"");
        QTest::newRow("an absolute path") << "/etc/x" << refused.arg("\"/etc/x\"", "\"/\"");
        QTest::newRow("a backslash") << "a\\b" << refused.arg("\"a\\\\b\"", "\"\\\\\"");
        QTest::newRow("a colon") << "c:x" << refused.arg("\"c:x\"", "\":\"");
        QTest::newRow("an asterisk") << "*" << refused.arg("\"*\"", "\"*\"");
        QTest::newRow("a double quote") << "say\"hi" << refused.arg("\"say\"hi\"", "\"\"\"");
        // Invisible characters are shown escaped, so the message stays one readable line.
        QTest::newRow("a line break") << "a\nb" << refused.arg("\"a\\nb\"", "a line break");
        QTest::newRow("a carriage return") << "a\rb" << refused.arg("\"a\\rb\"", "a line break");
        QTest::newRow("a tab") << "a\tb" << refused.arg("\"a\\tb\"", "a tab");
        QTest::newRow("an escape character") << "a\x1b" "b" << refused.arg("\"a\\u001Bb\"", "the invisible character \\u001B");
        QTest::newRow("a zero-width space") << QString::fromUtf8("a\u200Bb")
                                            << refused.arg("\"a\\u200Bb\"", "the invisible character \\u200B");
        QTest::newRow("a right-to-left override") << QString::fromUtf8("a\u202Eb")
                                                  << refused.arg("\"a\\u202Eb\"", "the invisible character \\u202E");
        // The blank is allowed, and '*' comes before '/', so '*' is the character named.
        QTest::newRow("the first refused character is named") << "a b*c/" << refused.arg("\"a b*c/\"", "\"*\"");
        QTest::newRow("one dot") << "." << hidden.arg("\".\"", "\".1.Dat\"");
        QTest::newRow("two dots") << ".." << hidden.arg("\"..\"", "\"..1.Dat\"");
        QTest::newRow("a leading dot") << ".frames" << hidden.arg("\".frames\"", "\".frames1.Dat\"");
    }
    void aDetailThatCannotNameAFileWritesNothing()
    {
        QFETCH(QString, detail);
        QFETCH(QString, message);
        // A subfolder "a" is created so that "a/b" would have a folder to land in; a refusal then
        // comes from the name, not from a missing folder.
        QDir(stab).mkpath(QStringLiteral("a"));
        // The snapshot covers the whole temporary root, including the area beside the program
        // folder, so a path that climbed out of StabFiles would also be caught.
        const QStringList before = everythingUnder(root->path());
        QString problem;
        // isPlainSheetDetail and saveGridSheetFile must give the same message.
        QVERIFY(!isPlainSheetDetail(detail, &problem));
        QCOMPARE(problem, message);
        problem.clear();
        QVERIFY(!saveGridSheetFile(freshFrameValues(), detail, &problem));
        QCOMPARE(problem, message);
        // The message must stay on one line with no raw line break or tab, even when the detail
        // contains them.
        QVERIFY(!problem.contains(u'\n') && !problem.contains(u'\r') && !problem.contains(u'\t'));
        QCOMPARE(everythingUnder(root->path()), before);
    }

    void aPlainDetailNamesAFile_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::newRow("the design text") << "StabFFiles";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks, underscore, hyphen") << "my frame_2-b";
        // Dots are allowed inside the name and at its end; only a leading dot is refused.
        QTest::newRow("dots inside and at the end") << "a.b..";
        QTest::newRow("accented letters") << QString::fromUtf8("Träger é");
        // The character before "x" is a letter outside the basic plane, held as two 16-bit units,
        // and it must still be accepted.
        QTest::newRow("a letter beyond the basic plane") << QString::fromUtf8("\U0001D400x");
    }
    void aPlainDetailNamesAFile()
    {
        QFETCH(QString, detail);
        QString problem;
        QVERIFY2(isPlainSheetDetail(detail, &problem), qPrintable(problem));
        QVERIFY2(saveGridSheetFile(GridSheet(2, 2), detail, &problem), qPrintable(problem));
        QCOMPARE(everythingUnder(stab), QStringList({detail + QStringLiteral("1.Dat")}));
    }

    // Each row damages the setup in one way, tries to save the fresh sheet and expects the given
    // message after the common prefix. {stab}, {path}, {outside}, {program} and {elsewhere} are
    // filled in once the paths are known.
    void aFailedSaveKeepsWhatWasThere_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        const QString kept = QStringLiteral(", and the file keeps what it held before.");
        QTest::newRow("StabFiles missing") << "no folder" << "the folder \"{stab}\" does not exist.";
        QTest::newRow("StabFiles is a file") << "folder is a file" << "\"{stab}\" is a file, not a folder.";
        QTest::newRow("the file is read-only") << "read-only" << "\"{path}\" is read-only, and it keeps what it held.";
        QTest::newRow("a folder of that name") << "folder" << "\"{path}\" is a folder, not a regular file.";
        // Opening a named pipe for writing waits for a reader, so a save that opened it would hang
        // the test.
        QTest::newRow("a pipe of that name, never opened") << "fifo" << "\"{path}\" is a named pipe, not a regular file.";
        QTest::newRow("a link to a file outside StabFiles")
            << "link out" << "\"{path}\" is a symbolic link to \"{outside}\", which lies outside the folder \"{stab}\".";
        QTest::newRow("a link to nowhere")
            << "dangling link" << "\"{path}\" is a symbolic link to \"{outside}\", which does not exist.";
        QTest::newRow("StabFiles is a link to a folder outside the program's folder")
            << "folder linked out" << "\"{stab}\" is a symbolic link to \"{elsewhere}\", which lies outside the folder \"{program}\".";
        QTest::newRow("the file reaches the size limit part way")
            << "size limit" << "writing \"{path}\" failed because the file would grow beyond the largest size allowed" + kept;
        QTest::newRow("the disk fills part way") << "disk full" << "writing \"{path}\" failed because the disk is full" + kept;
        QTest::newRow("the disk quota runs out part way")
            << "quota" << "writing \"{path}\" failed because the disk space allowed to you is used up" + kept;
        QTest::newRow("the disk fills on the first save, with no file before")
            << "disk full, no file" << "writing \"{path}\" failed because the disk is full, and no file is left in its place.";
    }
    void aFailedSaveKeepsWhatWasThere()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        const QString path = stab + QStringLiteral("/StabFFiles1.Dat");
        const QString outside = root->filePath(QStringLiteral("outside.txt"));
        const QByteArray old("19,17\r\nsaved yesterday\r\n");
        auto writeOld = [&](const QString& where) {
            QFile file(where);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        };

        // oldLimit is used only by the size-limit case, to restore the file-size limit afterwards.
        rlimit oldLimit{};
        // A small disk: the fresh sheet's 1,419 bytes do not fit in 700.
        platform::LimitedFileWrites smallDisk(700, damage == u"quota" ? EDQUOT : ENOSPC);
        if (damage == u"no folder") {
            QVERIFY(QDir(stab).removeRecursively());
        } else if (damage == u"folder is a file") {
            QVERIFY(QDir(stab).removeRecursively());
            writeOld(stab);
        } else if (damage == u"read-only") {
            writeOld(path);
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (damage == u"folder") {
            QVERIFY(QDir(stab).mkpath(QStringLiteral("StabFFiles1.Dat")));
        } else if (damage == u"fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else if (damage == u"link out") {
            writeOld(outside);
            // The link StabFFiles1.Dat points to a real file outside StabFiles.
            QVERIFY(QFile::link(outside, path));
        } else if (damage == u"dangling link") {
            QVERIFY(QFile::link(outside, path));
        } else if (damage == u"folder linked out") {
            QVERIFY(QDir(stab).removeRecursively());
            QVERIFY(QDir(root->path()).mkpath(QStringLiteral("elsewhere")));
            // StabFiles becomes a link to root/elsewhere, a folder outside the program folder.
            QVERIFY(QFile::link(root->filePath(QStringLiteral("elsewhere")), stab));
        } else if (damage == u"size limit") {
            writeOld(path);
            // Writing past the limit then stops part way instead of ending the program.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &oldLimit);
            rlimit limit = oldLimit;
            // 700 bytes is below the fresh sheet's 1,419, so the limit is hit part way through the
            // write.
            limit.rlim_cur = 700;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        } else if (damage == u"disk full, no file") {
            // No old file is written first, so the message must say that no file is left in its
            // place.
            platform::FileWritesService::replace(&smallDisk);
        } else {
            writeOld(path);
            platform::FileWritesService::replace(&smallDisk);
        }
        // The snapshot is taken after the damage is set up, so any file the save creates or leaves
        // behind would differ from it.
        const QStringList before = everythingUnder(root->path());

        QString problem;
        const bool saved = saveGridSheetFile(freshFrameValues(), QStringLiteral("StabFFiles"), &problem);
        // The file-size limit is restored right after the save, so the checks below and later
        // tests write normally.
        if (damage == u"size limit")
            setrlimit(RLIMIT_FSIZE, &oldLimit);
        // The limited device is removed before the checks, so readAll and later tests use ordinary
        // file writes.
        platform::FileWritesService::replace(nullptr);

        QVERIFY(!saved);
        message.replace(QStringLiteral("{stab}"), stab).replace(QStringLiteral("{path}"), path);
        message.replace(QStringLiteral("{outside}"), outside).replace(QStringLiteral("{program}"), folder.folder);
        // The message names the target of the folder link by its canonical path, so the expected
        // text is resolved in the same way.
        message.replace(QStringLiteral("{elsewhere}"), QFileInfo(root->filePath(QStringLiteral("elsewhere"))).canonicalFilePath());
        QCOMPARE(problem, QStringLiteral("The sheet was not saved: ") + message);
        QCOMPARE(everythingUnder(root->path()), before); // nothing made, nothing left behind
        if (damage == u"folder is a file")
            QCOMPARE(readAll(stab), old);
        // In each part-way failure the old content "19,17\r\nsaved yesterday\r\n" must still be
        // there.
        if (damage == u"read-only" || damage == u"size limit" || damage == u"disk full" || damage == u"quota")
            QCOMPARE(readAll(path), old);
        if (damage == u"fifo")
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        if (damage == u"link out")
            QCOMPARE(readAll(outside), old);
        if (damage == u"dangling link")
            QVERIFY(!QFileInfo::exists(outside));
        if (damage == u"disk full" || damage == u"quota")
            QCOMPARE(smallDisk.room, 0); // the disk was filled before the write failed
    }

    void aStoppedSaveKeepsWhatWasThere()
    {
        const QString path = stab + QStringLiteral("/StabFFiles1.Dat");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("19,17\r\n");
        old.close();
        QList<int> told;
        QString problem;
        // The callback receives the rows written so far and the total row count, and returning
        // false stops the save. Here it stops once 12 of the 20 rows are written.
        const bool saved = saveGridSheetFile(freshFrameValues(), QStringLiteral("StabFFiles"), &problem,
                                             [&told](int written, int rows) {
                                                 told << written;
                                                 return !(written == 12 && rows == 20);
                                             });
        QVERIFY(!saved);
        // The callback is first told 0, before any row, and then after each row, so it is called
        // 13 times by the time it stops at 12.
        QCOMPARE(told, QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        QCOMPARE(problem, QStringLiteral("The sheet was not saved: the save of \"%1\" was stopped, and the file keeps "
                                         "what it held before.")
                              .arg(QDir::toNativeSeparators(path)));
        // The stopped save leaves the old one-line file untouched, and no partial file remains
        // beside it.
        QCOMPARE(readAll(path), QByteArray("19,17\r\n"));
        QCOMPARE(everythingUnder(stab), QStringList({"StabFFiles1.Dat"}));

        // Told to the end, the save goes through.
        told.clear();
        QVERIFY(saveGridSheetFile(freshFrameValues(), QStringLiteral("StabFFiles"), &problem, [&told](int written, int) {
            told << written;
            return true;
        }));
        // When allowed to finish, the callback hears 0 through 20, which is 21 calls.
        QCOMPARE(told.size(), 21);
        QCOMPARE(told.last(), 20);
        QCOMPARE(readAll(path).size(), 1419);
    }

    void aLinkToAFileInStabFilesIsFollowed()
    {
        const QString real = stab + QStringLiteral("/real1.Dat");
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // alias1.Dat is a link to real1.Dat inside StabFiles itself, which the save is expected to
        // follow.
        QVERIFY(QFile::link(real, stab + QStringLiteral("/alias1.Dat")));
        QString problem;
        QVERIFY2(saveGridSheetFile(GridSheet(2, 2), QStringLiteral("alias"), &problem), qPrintable(problem));
        // The link is kept as a link, and the sheet's bytes go into the real file.
        QVERIFY(QFileInfo(stab + QStringLiteral("/alias1.Dat")).isSymLink());
        QCOMPARE(readAll(real), QByteArray("1,1\r\n\"\",\"\",\r\n\"\",\"\",\r\n"));
    }

    // A StabFiles that is a link to a folder within the program's folder takes the sheet there.
    void aStabFilesLinkWithinTheProgramFolderIsFollowed()
    {
        QVERIFY(QDir(stab).removeRecursively());
        QVERIFY(QDir(folder.folder).mkpath(QStringLiteral("sheets")));
        // The relative link "sheets" is resolved against StabFiles' own folder, so it points to
        // program/sheets, inside the program folder.
        QVERIFY(QFile::link(QStringLiteral("sheets"), stab));
        QString problem;
        QVERIFY2(saveGridSheetFile(GridSheet(2, 2), QStringLiteral("kept"), &problem), qPrintable(problem));
        QCOMPARE(readAll(folder.folder + QStringLiteral("/sheets/kept1.Dat")),
                 QByteArray("1,1\r\n\"\",\"\",\r\n\"\",\"\",\r\n"));
    }

    void aSheetOfTheLargestWidthWritesItsHeaderAndEveryField()
    {
        // A 2-row sheet of the largest width checks that a header with 32766 and a line of 32767
        // fields are written in full.
        GridSheet sheet(2, GridSheet::kCapacity);
        sheet.setText(1, 32766, QStringLiteral("end"));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(writeGridSheet(sheet, buffer));
        const QList<QByteArray> lines = buffer.data().split('\n');
        QCOMPARE(lines[0], QByteArray("1,32766\r"));
        QCOMPARE(lines[1], QByteArray("\"\",").repeated(32767) + '\r');
        QCOMPARE(lines[2], QByteArray("\"\",").repeated(32766) + "\"end\",\r");
    }

private:
    // Recreated in init and deleted in cleanup, so each test starts with an empty tree.
    std::unique_ptr<QTemporaryDir> root;
    // The program folder handed to ProgramFolderService; its folder member is set in init.
    platform::FixedProgramFolder folder;
    // The full path of program/StabFiles, set in init.
    QString stab;
};

// A hand-written main lets the environment be set before the application object is created.
int main(int argc, char* argv[])
{
    // Cell texts are written in the system's encoding: pin it.
    qputenv("LC_ALL", "en_US.UTF-8");
    QCoreApplication app(argc, argv);
    GridSheetFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gridsheetfile.moc"
