/*
 * Builds the record a diagram window saves to Values.dat and appends it. diagramRecord lays out 16
 * lines from a layout and the window's values, valuesRecordBytes turns them into quoted,
 * comma-separated bytes, and appendValuesRecord finds Data/Values.dat, opens it for appending and
 * writes the bytes in one go, turning each failure into one sentence for the user.
 * saveDiagramRecord reads the clock once and chains the three.
 */
#include "circuits/valuesrecord.h"

#include "platform/clock.h"
#include "platform/messagetext.h"
#include "platform/programfolder.h"
#include "platform/regularfile.h"
#include "worked/regionaltext.h"

#include <QDir>
#include <QFile>

namespace meshora {

namespace {

// The rule of 81 equals signs that opens each record and comes before its closing dated line.
const QString kEquals(81, u'=');

} // namespace

QString generalDateTimeText(const QDateTime& moment, const QLocale& locale)
{
    return regionalShortDateText(moment.date(), locale) + u' ' + regionalTimeText(moment.time(), locale);
}

const ValuesRecordLayout& buildUpRecordLayout()
{
    // Built on first call and returned by reference; false puts the dated line before the title.
    static const ValuesRecordLayout layout{
        QString(27, u'-') + QStringLiteral("> VOLTAGE DEVELOPMENT CIRCUIT [ BUILD UP CIRCUIT ] ") + QString(27, u'-')
            + QStringLiteral(" > "),
        false};
    return layout;
}

const ValuesRecordLayout& stepDownRecordLayout()
{
    // true puts the title second and the dated line third.
    static const ValuesRecordLayout layout{
        QString(28, u'-') + QStringLiteral("> VOLTAGE REDUCTION CIRCUIT [ STEP DOWN CIRCUIT ] ") + QString(27, u'-')
            + QStringLiteral("> "),
        true};
    return layout;
}

QList<ValuesRecordLine> diagramRecord(const ValuesRecordLayout& layout, const DiagramValues& values,
                                      const QString& dateTime)
{
    static const char* const kRowNames[7] = {"I1-R1 = ", "I1-R2 = ", "I1-R3 = ", "I2-R1 = ",
                                             "I2-R2 = ", "I2-R3 = ", "I3-R1 = "};
    // The same dated line is written twice: near the top and as the record's last line.
    const QString dated = QString(36, u'-') + QStringLiteral(">>>>  ") + dateTime;
    QList<ValuesRecordLine> lines;
    lines.append({kEquals});
    if (layout.titleBeforeDate)
        lines.append({layout.title});
    lines.append({dated});
    if (!layout.titleBeforeDate)
        lines.append({layout.title});
    lines.append({QStringLiteral(" Voltage Source  = ") + values.boxTexts[0] + QStringLiteral(" Volts")});
    for (std::size_t k = 0; k < 7; ++k) {
        // Row k shows box k + 1, so the first row "I1-R1 = " takes TXT2, in Volts when that branch
        // holds a source and in Ohms otherwise.
        const QString unit = values.branchIsSource[k] ? QStringLiteral(" Volts") : QStringLiteral(" Ohms");
        // Three items: the row name, the value with its unit, and the branch's caption.
        lines.append({QString::fromLatin1(kRowNames[k]), values.boxTexts[k + 1] + unit, values.branchCaptions[k]});
    }
    for (std::size_t k = 0; k < 3; ++k)
        lines.append({QStringLiteral(" I%1 = ").arg(k + 1) + values.meshCaptions[k]});
    lines.append({kEquals});
    lines.append({dated});
    return lines;
}

QByteArray valuesRecordBytes(const QList<ValuesRecordLine>& lines)
{
    QString text;
    for (const ValuesRecordLine& line : lines) {
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (i > 0)
                text.append(u',');
            // For example, the line {"a", "b"} becomes "a","b" followed by CR LF, with each item
            // in quotes and a comma only between items.
            text.append(u'"' + line[i] + u'"');
        }
        text.append(QStringLiteral("\r\n"));
    }
    return text.toLocal8Bit();
}

namespace {

// What a failed save leaves of the file, as the end of its message: the file as it was, or no
// file where there was none (the one the save made is taken away again).
QString leftOfFile(QFile& file, const QString& path, bool existed, bool partLeft)
{
    // A part left behind is reported first, because then the file no longer holds only what it
    // held before, even if it existed.
    if (partLeft)
        return QStringLiteral("and the part of the record already written stays at its end.");
    if (existed)
        return QStringLiteral("and the file keeps what it held before.");
    // A file that never opened was never made; otherwise the empty file the save made is removed,
    // and if removal fails the message says it stays.
    if (!file.isOpen() || platform::removeEmptyFileMade(file.handle(), path))
        return QStringLiteral("and no file is left in its place.");
    return QStringLiteral("and the empty file it made is left in its place.");
}

} // namespace

bool appendValuesRecord(const QList<ValuesRecordLine>& lines, QString* problem)
{
    // The reason is stored only when the caller asked for it; the lambda always returns false.
    auto fail = [problem](const QString& why) {
        if (problem)
            *problem = why;
        return false;
    };
    const QByteArray bytes = valuesRecordBytes(lines);
    const QString dataFolder = QDir(platform::programFolder()).filePath(QStringLiteral("Data"));
    QString why;
    if (!platform::isFolderToWriteIn(dataFolder, &why))
        return fail(QStringLiteral("The values were not saved: ") + why + u'.');
    // Only a regular file in Data itself takes the record: a link that leads elsewhere is not
    // followed, and a named pipe or device in its place would block or swallow it.
    const std::optional<QString> path = platform::fileToWriteIn(dataFolder, QStringLiteral("Values.dat"), &why);
    if (!path)
        return fail(QStringLiteral("The values were not saved: ") + why + u'.');
    QFile file;
    const QString shownPath = platform::quotedPath(*path);
    // Checked before opening, because opening with Append creates a missing file, and the answer
    // picks how each failure message ends.
    const bool existed = platform::placeKind(*path) != platform::PlaceKind::Nothing;
    if (!platform::openRegularFileForWriting(file, *path, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                                             &why)) {
        return fail(QStringLiteral("The values were not saved: %1 cannot be written (%2)%3")
                        .arg(shownPath, why,
                             existed ? QStringLiteral(", and it keeps what it held before.") : QStringLiteral(".")));
    }
    int error = 0;
    bool partLeft = false;
    if (!platform::appendWhole(file.handle(), bytes, &error, &partLeft)) {
        // Worked out before close, because leftOfFile reads the open file's handle.
        const QString left = leftOfFile(file, *path, existed, partLeft);
        file.close();
        return fail(QStringLiteral("The values were not saved: writing %1 failed because %2, %3")
                        .arg(shownPath, platform::writeFailureText(error), left));
    }
    file.close();
    return true;
}

bool saveDiagramRecord(const ValuesRecordLayout& layout, const DiagramValues& values, QString* problem)
{
    // The clock is read once here, so both dated lines of the record show the same moment.
    const QString dateTime = generalDateTimeText(platform::clock().now());
    return appendValuesRecord(diagramRecord(layout, values, dateTime), problem);
}

} // namespace meshora
