#include "frames/gridsheetfile.h"

#include "platform/messagetext.h"
#include "platform/programfolder.h"
#include "platform/regularfile.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <algorithm>

namespace meshora {

namespace {

const QString kNotSaved = QStringLiteral("The sheet was not saved: ");

bool fail(QString* problem, const QString& why)
{
    if (problem)
        *problem = kNotSaved + why;
    return false;
}

bool isPlainNameCharacter(char32_t c)
{
    return QChar::isLetter(c) || QChar::isDigit(c) || c == U' ' || c == U'_' || c == U'-' || c == U'.';
}

// A character that a name cannot hold, as a message names it.
QString characterText(char32_t c)
{
    switch (c) {
    case U'\t':
        return QStringLiteral("a tab");
    case U'\n':
    case U'\r':
        return QStringLiteral("a line break");
    default:
        break;
    }
    const QString character = QString::fromUcs4(&c, 1);
    const QString shown = platform::visibleText(character);
    // Only a character that shows as a code is invisible; a backslash shows, doubled in quotes.
    return shown.startsWith(QStringLiteral("\\u")) || shown.startsWith(QStringLiteral("\\U"))
               ? QStringLiteral("the invisible character ") + shown
               : platform::quoted(character);
}

} // namespace

QString gridSheetFileName(const QString& detail)
{
    return detail + QStringLiteral("1.Dat");
}

bool isPlainSheetDetail(const QString& detail, QString* problem)
{
    const QList<uint> characters = detail.toUcs4();
    const auto refused = std::find_if_not(characters.begin(), characters.end(),
                                          [](uint c) { return isPlainNameCharacter(char32_t(c)); });
    if (refused != characters.end()) {
        return fail(problem, QStringLiteral("\"Detail 1 :\" holds %1, and %2 cannot stand in a file name, which takes "
                                            "only letters, digits, blanks, \"_\", \"-\" and \".\".")
                                 .arg(platform::quoted(detail), characterText(char32_t(*refused))));
    }
    if (detail.startsWith(u'.')) {
        return fail(problem, QStringLiteral("\"Detail 1 :\" holds %1, which begins with \".\", so the file %2 would be "
                                            "hidden from view; begin the name with another character.")
                                 .arg(platform::quoted(detail), platform::quoted(gridSheetFileName(detail))));
    }
    return true;
}

QString stabFilesFolder()
{
    return QDir(platform::programFolder()).filePath(QStringLiteral("StabFiles"));
}

bool writeGridSheet(const GridSheet& sheet, QIODevice& device, const SheetWriteProgress& progress)
{
    const int rows = sheet.rowCount();
    const int columns = sheet.columnCount();
    const QByteArray header =
        QByteArray::number(rows - 1) + ',' + QByteArray::number(columns - 1) + QByteArrayLiteral("\r\n");
    if (device.write(header) != header.size())
        return false;

    // A run of empty cells is a slice of the empty row's line.
    QByteArray emptyRow = QByteArrayLiteral("\"\",").repeated(columns) + QByteArrayLiteral("\r\n");
    QByteArray line;
    for (int row = 0; row < rows; ++row) {
        if (progress && !progress(row, rows))
            return false;
        const GridSheet::RowCells& cells = sheet.rowCells(row);
        if (cells.empty()) {
            if (device.write(emptyRow) != emptyRow.size())
                return false;
            continue;
        }
        line.clear();
        int column = 0;
        for (const auto& [filled, text] : cells) {
            line.append(emptyRow.constData(), qsizetype(filled - column) * 3);
            line.append('"').append(text.toLocal8Bit()).append("\",");
            column = filled + 1;
        }
        line.append(emptyRow.constData() + qsizetype(column) * 3, qsizetype(columns - column) * 3 + 2);
        if (device.write(line) != line.size())
            return false;
    }
    return !progress || progress(rows, rows);
}

bool saveGridSheetFile(const GridSheet& sheet, const QString& detail, QString* problem,
                       const SheetWriteProgress& progress)
{
    if (!isPlainSheetDetail(detail, problem))
        return false;
    const QString folder = stabFilesFolder();
    QString why;
    if (!platform::isFolderToWriteIn(folder, &why))
        return fail(problem, why + u'.');
    // Only a regular file in StabFiles itself is replaced: a folder, a pipe or a device keeps its
    // place and is never opened (a pipe would wait for a reader), no link leads elsewhere, and a
    // read-only file keeps what it holds.
    const std::optional<QString> path = platform::fileToWriteIn(folder, gridSheetFileName(detail), &why);
    if (!path)
        return fail(problem, why + u'.');
    const QString shownPath = platform::quotedPath(*path);
    const QFileInfo target(*path);

    // What a failed save leaves: the file as it was, or no file where there was none.
    const QString leftAsItWas = target.exists() ? QStringLiteral("and the file keeps what it held before")
                                                : QStringLiteral("and no file is left in its place");
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(problem, QStringLiteral("%1 cannot be written (%2), %3.")
                                 .arg(shownPath, file.errorString(), leftAsItWas));
    }
    bool stopped = false;
    const SheetWriteProgress watched = [&](int written, int rows) {
        stopped = progress && !progress(written, rows);
        return !stopped;
    };
    // Straight to the file, so that a failed write is told with its cause (a full disk).
    platform::DescriptorWriter writer(file.handle());
    if (!writeGridSheet(sheet, writer, watched) || !file.commit()) {
        if (stopped) {
            file.cancelWriting();
            return fail(problem, QStringLiteral("the save of %1 was stopped, %2.").arg(shownPath, leftAsItWas));
        }
        QString reason;
        if (writer.writeError() != 0)
            reason = writer.errorString();
        else if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
            reason = QStringLiteral("the system reported \"%1\"").arg(file.errorString());
        else
            reason = QStringLiteral("only part of the sheet could be written");
        file.cancelWriting();
        return fail(problem, QStringLiteral("writing %1 failed because %2, %3.").arg(shownPath, reason, leftAsItWas));
    }
    return true;
}

} // namespace meshora
