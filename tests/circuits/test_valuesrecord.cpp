/*
 * Checks the record of a diagram's values that each save appends to Data/Values.dat in the program
 * folder. A record is quoted, comma-separated items ending in CRLF, dated from the clock service.
 * Tests swap in a temporary program folder and a fixed or ticking clock in init, and the services
 * are taken out again in cleanup. diagramRecord builds the lines for a layout and a date text
 * without touching disk, and valuesRecordBytes turns them into bytes; saveDiagramRecord dates,
 * builds and appends them. Each way a save can fail must return false with a "The values were not
 * saved: " sentence and leave every file as it was.
 */
#include "circuits/valuesrecord.h"
#include "platform/programfolder.h"
#include "support/coredoubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace meshora;

namespace {

// A clock that moves on one second every time it is read.
class TickingClock : public platform::Clock {
public:
    // Counts each read and returns start plus one second less than the count. The first read gives
    // start, the second gives one second later, and so on. The count is mutable because now() is
    // const.
    QDateTime now() const override
    {
        ++reads;
        return start.addSecs(reads - 1);
    }
    // Its seconds are 59, unlike the 05 set on the fixed clock. A dated line therefore shows which
    // clock was read and how many times.
    QDateTime start{QDate(2026, 1, 2), QTime(15, 4, 59)};
    mutable int reads = 0;
};

DiagramValues circuitOneValues()
{
    DiagramValues values;
    // E first, then R2 to R8. Each value becomes an "Ohms" item in its branch row, in this order.
    values.boxTexts = {"2", "19", "10", "22", "25", "13", "14", "23"};
    values.branchCaptions = {"0.03 Amps, 0.57 V", "0.03 Amps, 0.30 V", "0.05 Amps, 1.10 V", "0.00 Amps, 0.00 V",
                             "0.02 Amps, 0.26 V", "0.02 Amps, 0.28 V", "0.02 Amps, 0.46 V"};
    values.meshCaptions = {"0.05 Amps ", "0.02 Amps ", "0.02 Amps "};
    return values;
}

// The exact bytes of one build-up record. It has 16 lines, each closed by CRLF: a rule, the dated
// line, the title, the source, seven branch rows of three items, three mesh lines, then the rule
// and the dated line again. Each mesh line is " I1 = " before its caption, for example " I1 = " +
// "0.05 Amps ".
const QByteArray kCircuitOneRecord =
    "\"=================================================================================\"\r\n"
    "\"------------------------------------>>>>  1/2/2026 3:04:05 PM\"\r\n"
    "\"---------------------------> VOLTAGE DEVELOPMENT CIRCUIT [ BUILD UP CIRCUIT ] --------------------------- > \"\r\n"
    "\" Voltage Source  = 2 Volts\"\r\n"
    "\"I1-R1 = \",\"19 Ohms\",\"0.03 Amps, 0.57 V\"\r\n"
    "\"I1-R2 = \",\"10 Ohms\",\"0.03 Amps, 0.30 V\"\r\n"
    "\"I1-R3 = \",\"22 Ohms\",\"0.05 Amps, 1.10 V\"\r\n"
    "\"I2-R1 = \",\"25 Ohms\",\"0.00 Amps, 0.00 V\"\r\n"
    "\"I2-R2 = \",\"13 Ohms\",\"0.02 Amps, 0.26 V\"\r\n"
    "\"I2-R3 = \",\"14 Ohms\",\"0.02 Amps, 0.28 V\"\r\n"
    "\"I3-R1 = \",\"23 Ohms\",\"0.02 Amps, 0.46 V\"\r\n"
    "\" I1 = 0.05 Amps \"\r\n"
    "\" I2 = 0.02 Amps \"\r\n"
    "\" I3 = 0.02 Amps \"\r\n"
    "\"=================================================================================\"\r\n"
    "\"------------------------------------>>>>  1/2/2026 3:04:05 PM\"\r\n";

// The step-down window after F4, F5 and F12 on the sample values.
DiagramValues stepDownValues()
{
    DiagramValues values;
    values.boxTexts = {"20", "3", "2", "0", "4", "5", "2", "5"};
    values.branchCaptions = {"4.39 Amps, 13.17 V", "3.40 Amps, 6.80 V", "4.39 Amps, 0.00 V", "0.99 Amps, 3.96 V",
                             "0.58 Amps, 2.90 V",  "0.41 Amps, 0.82 V", "0.41 Amps, 2.05 V"};
    // These captions already begin with " I1 = ", so the record prefixes the name a second time.
    values.meshCaptions = {" I1 = 4.39 Amps ", " I2 = 0.99 Amps ", " I3 = 0.41 Amps "};
    return values;
}

// The title before the dated line, and each mesh line naming its current twice.
const QByteArray kStepDownRecord =
    "\"=================================================================================\"\r\n"
    "\"----------------------------> VOLTAGE REDUCTION CIRCUIT [ STEP DOWN CIRCUIT ] ---------------------------> \"\r\n"
    "\"------------------------------------>>>>  1/2/2026 3:04:05 PM\"\r\n"
    "\" Voltage Source  = 20 Volts\"\r\n"
    "\"I1-R1 = \",\"3 Ohms\",\"4.39 Amps, 13.17 V\"\r\n"
    "\"I1-R2 = \",\"2 Ohms\",\"3.40 Amps, 6.80 V\"\r\n"
    "\"I1-R3 = \",\"0 Ohms\",\"4.39 Amps, 0.00 V\"\r\n"
    "\"I2-R1 = \",\"4 Ohms\",\"0.99 Amps, 3.96 V\"\r\n"
    "\"I2-R2 = \",\"5 Ohms\",\"0.58 Amps, 2.90 V\"\r\n"
    "\"I2-R3 = \",\"2 Ohms\",\"0.41 Amps, 0.82 V\"\r\n"
    "\"I3-R1 = \",\"5 Ohms\",\"0.41 Amps, 2.05 V\"\r\n"
    "\" I1 =  I1 = 4.39 Amps \"\r\n"
    "\" I2 =  I2 = 0.99 Amps \"\r\n"
    "\" I3 =  I3 = 0.41 Amps \"\r\n"
    "\"=================================================================================\"\r\n"
    "\"------------------------------------>>>>  1/2/2026 3:04:05 PM\"\r\n";

// A file that cannot be opened yields a marker text, so a comparison against any expected content,
// even an empty one, fails.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class ValuesRecordTest : public QObject {
    Q_OBJECT

private slots:
    // A new temporary folder for each test, holding an empty Data folder. The program-folder and
    // clock services point at the test's own objects.
    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        folder.folder = root->path();
        QDir(folder.folder).mkpath(QStringLiteral("Data"));
        platform::ProgramFolderService::replace(&folder);
        platform::ClockService::replace(&clock);
    }
    void cleanup()
    {
        // The services are taken out before the folder they point to is deleted.
        platform::ProgramFolderService::replace(nullptr);
        platform::ClockService::replace(nullptr);
        root.reset();
    }

    // The same moment formatted for four regions. Each expected text holds only the date and time,
    // with no zone.
    void dateAndTimeFollowTheRegionWithoutTimeZone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English (United States), year in full") << "en_US" << "1/2/2026 3:04:05 PM";
        QTest::newRow("German, year in full") << "de_DE" << "02.01.2026 15:04:05";
        QTest::newRow("English (United Kingdom)") << "en_GB" << "02/01/2026 15:04:05";
        QTest::newRow("Japanese") << "ja_JP" << QString::fromUtf8("2026/01/02 15時04分05秒");
    }
    void dateAndTimeFollowTheRegionWithoutTimeZone()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(generalDateTimeText(QDateTime(QDate(2026, 1, 2), QTime(15, 4, 5)), QLocale(locale)), expected);
    }

    void recordIsWrittenByteForByte()
    {
        // Fixes the clock so both dated lines match the constant.
        clock.time = QDateTime(QDate(2026, 1, 2), QTime(15, 4, 5));
        QString problem;
        QVERIFY(saveDiagramRecord(buildUpRecordLayout(), circuitOneValues(), &problem));
        QVERIFY(problem.isEmpty());
        QCOMPARE(readAll(folder.folder + QStringLiteral("/Data/Values.dat")), kCircuitOneRecord);
    }

    // Circuit screen 3's second source stands in R6's row in Volts; every other item is as before.
    void aSecondSourceIsRecordedInVolts()
    {
        DiagramValues values = circuitOneValues();
        values.branchIsSource[4] = true;
        const QList<ValuesRecordLine> lines = diagramRecord(buildUpRecordLayout(), values, QStringLiteral("now"));
        const QList<ValuesRecordLine> resistors = diagramRecord(buildUpRecordLayout(), circuitOneValues(), QStringLiteral("now"));
        QCOMPARE(lines.size(), 16);
        QCOMPARE(lines[8], (ValuesRecordLine{"I2-R2 = ", "13 Volts", "0.02 Amps, 0.26 V"}));
        for (int line = 0; line < 16; ++line) {
            if (line != 8)
                QCOMPARE(lines[line], resistors[line]);
        }
    }

    // Three saves must append to one file, in order, with nothing between the records.
    void stepDownRecordFollowsTheBuildUpRecordInOneFile()
    {
        clock.time = QDateTime(QDate(2026, 1, 2), QTime(15, 4, 5));
        QString problem;
        QVERIFY(saveDiagramRecord(buildUpRecordLayout(), circuitOneValues(), &problem));
        QVERIFY(saveDiagramRecord(stepDownRecordLayout(), stepDownValues(), &problem));
        QVERIFY(saveDiagramRecord(stepDownRecordLayout(), stepDownValues(), &problem));
        QCOMPARE(readAll(folder.folder + QStringLiteral("/Data/Values.dat")),
                 kCircuitOneRecord + kStepDownRecord + kStepDownRecord);
    }

    void stepDownRecordWithEmptyLabels()
    {
        DiagramValues values;
        values.boxTexts = {"20", "3", "", "0", "4", "5", "2", "5"};
        // Splitting on '\n' leaves the '\r' on each line and an empty piece after the last line
        // end, giving 17 pieces.
        const QList<QByteArray> lines =
            valuesRecordBytes(diagramRecord(stepDownRecordLayout(), values, QStringLiteral("N"))).split('\n');
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines[2], QByteArray("\"------------------------------------>>>>  N\"\r"));
        // R3's empty box leaves " Ohms" alone. An absent caption leaves an empty quoted item.
        QCOMPARE(lines[5], QByteArray("\"I1-R2 = \",\" Ohms\",\"\"\r"));
        QCOMPARE(lines[11], QByteArray("\" I1 = \"\r"));
        QCOMPARE(lines[13], QByteArray("\" I3 = \"\r"));
        QCOMPARE(lines[15], lines[2]);
    }

    void emptyLabelsAndQuotesAndCommasStayInsideTheirItems()
    {
        DiagramValues values;
        // E is empty; R2 and R3 hold a comma and inner quotes.
        values.boxTexts = {"", "1,5", "say \"ten\"", "", "", "", "", ""};
        const QByteArray bytes = valuesRecordBytes(diagramRecord(buildUpRecordLayout(), values, QStringLiteral("N")));
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 17); // 16 lines and what follows the last line end
        // With E empty, the source line keeps both spaces around the missing value.
        QCOMPARE(lines[3], QByteArray("\" Voltage Source  =  Volts\"\r"));
        QCOMPARE(lines[4], QByteArray("\"I1-R1 = \",\"1,5 Ohms\",\"\"\r"));
        // Inner quotes are written as they are, not doubled, and the comma stays inside its quoted
        // item.
        QCOMPARE(lines[5], QByteArray("\"I1-R2 = \",\"say \"ten\" Ohms\",\"\"\r"));
        QCOMPARE(lines[11], QByteArray("\" I1 = \"\r"));
        QCOMPARE(lines[13], QByteArray("\" I3 = \"\r"));
        QVERIFY(lines[16].isEmpty());
    }

    // Both dated lines must come from one reading. With the ticking clock, a second reading would
    // put a time one second later on the closing line.
    void theClockIsReadOnceForBothDatedLines()
    {
        TickingClock ticking;
        platform::ClockService::replace(&ticking);
        QString problem;
        QVERIFY(saveDiagramRecord(buildUpRecordLayout(), circuitOneValues(), &problem));
        QCOMPARE(ticking.reads, 1);
        const QList<QByteArray> lines = readAll(folder.folder + QStringLiteral("/Data/Values.dat")).split('\n');
        // The first reading is the clock's start, so the time shows seconds 59.
        QCOMPARE(lines[1], QByteArray("\"------------------------------------>>>>  1/2/2026 3:04:59 PM\"\r"));
        QCOMPARE(lines[15], lines[1]);
    }

    void twoSavesAppendAndKeepWhatWasThere()
    {
        const QString path = folder.folder + QStringLiteral("/Data/Values.dat");
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // Content from an earlier save must stay at the head of the file.
        earlier.write("saved last week\r\n");
        earlier.close();

        QString problem;
        QVERIFY(saveDiagramRecord(buildUpRecordLayout(), circuitOneValues(), &problem));
        QVERIFY(saveDiagramRecord(buildUpRecordLayout(), circuitOneValues(), &problem));
        const QByteArray content = readAll(path);
        QCOMPARE(content, QByteArray("saved last week\r\n") + kCircuitOneRecord + kCircuitOneRecord);
        // One earlier line plus two 16-line records gives 33 CRLFs.
        QCOMPARE(content.count("\r\n"), 1 + 32);
    }

    void aSaveThatCannotBeWrittenAddsNothing_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("Data folder missing") << "no Data";
        QTest::newRow("Data is a file, not a folder") << "Data file";
        QTest::newRow("Values.dat cannot be opened") << "Values.dat folder";
        QTest::newRow("a device in its place (/dev/full)") << "dev full";
        QTest::newRow("a named pipe nobody reads: returns at once") << "fifo";
        QTest::newRow("a named pipe with a reader: nothing reaches it") << "fifo with reader";
        QTest::newRow("only part of the record fits") << "size limit";
    }
    // Sets up each kind of damage, then saves. Every row must return false with the common opening
    // sentence; each row then checks what it alone can show.
    void aSaveThatCannotBeWrittenAddsNothing()
    {
        QFETCH(QString, damage);
        const QString data = folder.folder + QStringLiteral("/Data");
        const QString path = data + QStringLiteral("/Values.dat");
        const QByteArray before("saved last week\r\n");
        auto writeBefore = [&] {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        };

        // Only the size-limit row fills this, so only that row puts it back.
        rlimit oldLimit{};
        int reader = -1;
        if (damage.startsWith(u"fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            if (damage == u"fifo with reader")
                reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        } else if (damage == u"no Data") {
            QVERIFY(QDir(data).removeRecursively());
        } else if (damage == u"Data file") {
            QVERIFY(QDir(data).removeRecursively());
            QFile file(data);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (damage == u"Values.dat folder") {
            QVERIFY(QDir(data).mkpath(QStringLiteral("Values.dat")));
        } else if (damage == u"dev full") {
            if (!QFile::exists(QStringLiteral("/dev/full")))
                QSKIP("no /dev/full here");
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
        } else {
            writeBefore();
            // Writing past the limit then stops part way instead of ending the program.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &oldLimit);
            rlimit limit = oldLimit;
            // The limit allows the earlier 17 bytes plus 100, far less than a whole record, so the
            // save is cut off part way.
            limit.rlim_cur = rlim_t(before.size() + 100);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        }

        QString problem;
        const bool saved = saveDiagramRecord(buildUpRecordLayout(), circuitOneValues(), &problem);
        if (damage == u"size limit")
            setrlimit(RLIMIT_FSIZE, &oldLimit);

        QVERIFY(!saved);
        QVERIFY2(problem.startsWith(QStringLiteral("The values were not saved: ")), qPrintable(problem));
        if (damage == u"no Data") {
            QVERIFY(!QFileInfo::exists(data)); // the folder is not created behind the user's back
            QVERIFY(problem.contains(QDir::toNativeSeparators(data)));
        } else if (damage == u"Data file") {
            // The empty file standing for Data must still be empty, so nothing was written into
            // it.
            QCOMPARE(QFileInfo(data).size(), 0);
        } else if (damage == u"dev full") {
            QVERIFY2(problem.contains(QStringLiteral("not a regular file")), qPrintable(problem));
        } else if (damage.startsWith(u"fifo")) {
            // The file system is as it was: the pipe alone, still a pipe, and nothing written into it.
            QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral("Values.dat")});
            struct stat info {};
            QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
            QVERIFY(S_ISFIFO(info.st_mode));
            if (reader >= 0) {
                char byte = 0;
                // A read of 0 bytes means no byte came through the pipe.
                QCOMPARE(::read(reader, &byte, 1), ssize_t(0));
                ::close(reader);
            }
        } else if (damage == u"size limit") {
            QCOMPARE(problem, QStringLiteral("The values were not saved: writing \"%1\" failed because the file would "
                                             "grow beyond the largest size allowed, and the file keeps what it held before.")
                                  .arg(path));
            // The partly written record is not left behind; the file holds only what it had before
            // the save.
            QCOMPARE(readAll(path), before);
        }
    }

    // A file the system will not open for writing (a read-only Values.dat, or a read-only Data
    // where none is yet; the refusal comes from the write double, so the row holds for root too):
    // one sentence with the system's reason, and "it keeps what it held before" only when there
    // was a file to keep.
    void aFileThatCannotBeOpenedIsToldSo_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("Values.dat read-only")
            << true << EACCES << "\"{path}\" cannot be written (Permission denied), and it keeps what it held before.";
        QTest::newRow("no Values.dat, and Data read-only")
            << false << EACCES << "\"{path}\" cannot be written (Permission denied).";
        QTest::newRow("Values.dat on a read-only disk")
            << true << EROFS << "\"{path}\" cannot be written (Read-only file system), and it keeps what it held before.";
    }
    void aFileThatCannotBeOpenedIsToldSo()
    {
        QFETCH(bool, fileThere);
        QFETCH(int, error);
        QFETCH(QString, message);
        const QString data = folder.folder + QStringLiteral("/Data");
        const QString path = data + QStringLiteral("/Values.dat");
        const QByteArray before("saved last week\r\n");
        if (fileThere) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        // A write double whose opens fail with the row's errno. Because the refusal comes from the
        // double, file permissions play no part.
        platform::LimitedFileWrites refusing(1 << 20, ENOSPC);
        refusing.openError = error;
        QString problem;
        bool saved = false;
        {
            platform::ScopedReplacement<platform::FileWritesService, platform::FileWrites> disk(&refusing);
            saved = saveDiagramRecord(buildUpRecordLayout(), circuitOneValues(), &problem);
        }
        QVERIFY(!saved);
        // The row's "{path}" is filled with the real path before comparing.
        QCOMPARE(problem, QStringLiteral("The values were not saved: ") + message.replace(QStringLiteral("{path}"), path));
        if (fileThere)
            QCOMPARE(readAll(path), before);
        else
            QVERIFY(!QFileInfo::exists(path));
    }

    // What stands in the place of Values.dat, or of Data, is refused in one sentence that says
    // what it is; nothing is written anywhere, through a link least of all.
    void aPlaceThatIsNotARegularFileInDataIsRefused_data()
    {
        // The placeholders {path}, {data}, {outside}, {program} and {elsewhere} are filled once
        // each row's paths are known.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        QTest::newRow("a live link to a file outside Data")
            << "link out" << "\"{path}\" is a symbolic link to \"{outside}\", which lies outside the folder \"{data}\".";
        QTest::newRow("a chain of links through Data to a file outside: the end is named")
            << "chain out" << "\"{path}\" is a symbolic link that leads through \"{data}/hop\" to \"{outside}\", "
                              "which lies outside the folder \"{data}\".";
        QTest::newRow("a dangling link to a place outside Data")
            << "dangling link" << "\"{path}\" is a symbolic link to \"{outside}\", which does not exist.";
        QTest::newRow("a link to a named pipe")
            << "link to fifo" << "\"{path}\" is a symbolic link to \"{outside}\", which is a named pipe, not a regular file.";
        QTest::newRow("a named pipe") << "fifo" << "\"{path}\" is a named pipe, not a regular file.";
        QTest::newRow("a folder") << "folder" << "\"{path}\" is a folder, not a regular file.";
        QTest::newRow("Data is a file") << "Data file" << "\"{data}\" is a file, not a folder.";
        QTest::newRow("Data is missing") << "no Data" << "the folder \"{data}\" does not exist.";
        QTest::newRow("Data is a link to a folder outside the program's folder")
            << "Data linked out" << "\"{data}\" is a symbolic link to \"{elsewhere}\", which lies outside the folder \"{program}\".";
        QTest::newRow("Data is a link to a link to a folder outside")
            << "Data chained out" << "\"{data}\" is a symbolic link that leads through \"{program}/hop\" to \"{elsewhere}\", "
                                     "which lies outside the folder \"{program}\".";
    }
    // Builds each row's link, pipe, folder or missing Data. It lists every entry, with its size,
    // under the program folder and the outside folder, and the save must fail with the row's
    // sentence. Both listings must come out the same afterwards, so nothing was created, removed
    // or grown, including through a link.
    void aPlaceThatIsNotARegularFileInDataIsRefused()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        QTemporaryDir elsewhere;
        const QString data = folder.folder + QStringLiteral("/Data");
        const QString path = data + QStringLiteral("/Values.dat");
        // A path in a separate temporary folder, outside the program folder.
        const QString outside = elsewhere.filePath(QStringLiteral("record.txt"));
        const QByteArray before("kept as it was\r\n");
        if (damage == u"link out") {
            QFile file(outside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
            file.close();
            QVERIFY(QFile::link(outside, path));
        } else if (damage == u"chain out") {
            QFile file(outside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
            file.close();
            QVERIFY(QFile::link(outside, data + QStringLiteral("/hop")));
            QVERIFY(QFile::link(data + QStringLiteral("/hop"), path));
        } else if (damage == u"dangling link") {
            QVERIFY(QFile::link(outside, path));
        } else if (damage == u"link to fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(outside).constData(), 0600), 0);
            QVERIFY(QFile::link(outside, path));
        } else if (damage == u"fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (damage == u"folder") {
            QVERIFY(QDir(data).mkpath(QStringLiteral("Values.dat")));
        } else if (damage.endsWith(u" out") && damage.startsWith(u"Data")) {
            QVERIFY(QDir(data).removeRecursively());
            QVERIFY(QDir(elsewhere.path()).mkpath(QStringLiteral("data")));
            if (damage == u"Data chained out") {
                QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("data")), folder.folder + QStringLiteral("/hop")));
                QVERIFY(QFile::link(folder.folder + QStringLiteral("/hop"), data));
            } else {
                QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("data")), data));
            }
        } else {
            QVERIFY(QDir(data).removeRecursively());
            if (damage == u"Data file") {
                QFile file(data);
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        const auto everything = [](const QString& folder) {
            QStringList entries;
            QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString entry = it.next();
                // The size is part of each entry, so an append to an existing file shows up as a
                // change.
                entries << entry + u' ' + QString::number(QFileInfo(entry).size());
            }
            entries.sort();
            return entries;
        };
        const QStringList here = everything(folder.folder);
        const QStringList there = everything(elsewhere.path());

        QString problem;
        QVERIFY(!saveDiagramRecord(buildUpRecordLayout(), circuitOneValues(), &problem));
        message.replace(QStringLiteral("{path}"), path).replace(QStringLiteral("{data}"), data);
        message.replace(QStringLiteral("{outside}"), outside).replace(QStringLiteral("{program}"), folder.folder);
        // The message names the folder the links end at as a resolved path, so the expected text
        // uses its canonical form.
        message.replace(QStringLiteral("{elsewhere}"), QFileInfo(elsewhere.filePath(QStringLiteral("data"))).canonicalFilePath());
        QCOMPARE(problem, QStringLiteral("The values were not saved: ") + message);
        QCOMPARE(everything(folder.folder), here);
        QCOMPARE(everything(elsewhere.path()), there);
        if (damage == u"link out" || damage == u"chain out")
            QCOMPARE(readAll(outside), before);
        if (damage == u"dangling link")
            QVERIFY(!QFileInfo::exists(outside));
    }

    // A link that stays inside Data, to a regular file there, takes the record in that file.
    void aLinkToAFileInDataIsWrittenThrough()
    {
        const QString data = folder.folder + QStringLiteral("/Data");
        QFile file(data + QStringLiteral("/record.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A relative target, so the link resolves inside Data.
        QVERIFY(QFile::link(QStringLiteral("record.dat"), data + QStringLiteral("/Values.dat")));
        QString problem;
        QVERIFY2(saveDiagramRecord(buildUpRecordLayout(), circuitOneValues(), &problem), qPrintable(problem));
        QCOMPARE(readAll(data + QStringLiteral("/record.dat")), kCircuitOneRecord);
        // The record went into record.dat, and Values.dat is still the link rather than a new file
        // in its place.
        QVERIFY(QFileInfo(data + QStringLiteral("/Values.dat")).isSymLink());
    }

    // A Data folder that is a link to a folder within the program's folder takes the record there.
    void aDataLinkWithinTheProgramFolderIsWrittenThrough()
    {
        const QString data = folder.folder + QStringLiteral("/Data");
        QVERIFY(QDir(data).removeRecursively());
        QVERIFY(QDir(folder.folder).mkpath(QStringLiteral("records")));
        // Data becomes a relative link to "records" in the program folder, which is allowed.
        QVERIFY(QFile::link(QStringLiteral("records"), data));
        QString problem;
        QVERIFY2(saveDiagramRecord(buildUpRecordLayout(), circuitOneValues(), &problem), qPrintable(problem));
        QCOMPARE(readAll(folder.folder + QStringLiteral("/records/Values.dat")), kCircuitOneRecord);
    }

private:
    // Owns the temporary program folder that init creates for each test.
    std::unique_ptr<QTemporaryDir> root;
    // The program-folder service double; its path is set to the temporary folder in init.
    platform::FixedProgramFolder folder;
    // The clock double; tests set its time before saving.
    platform::FakeClock clock;
};

// A hand-written main, so LC_ALL is set before QCoreApplication starts. The expected records use
// the US English date form that this setting gives.
int main(int argc, char* argv[])
{
    // The record's date follows the regional settings: pin them to one region.
    qputenv("LC_ALL", "en_US.UTF-8");
    QCoreApplication app(argc, argv);
    ValuesRecordTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_valuesrecord.moc"
