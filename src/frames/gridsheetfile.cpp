#include "frames/gridsheetfile.h"

#include "platform/programfolder.h"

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

bool isPlainNameCharacter(QChar c)
{
    return c.isLetter() || c.isDigit() || c == u' ' || c == u'_' || c == u'-' || c == u'.';
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString gridSheetFileName(const QString& detail)
{
    return detail + QStringLiteral("1.Dat");
}

bool isPlainSheetDetail(const QString& detail, QString* problem)
{
    const bool plain = detail != u"." && detail != u".." && std::all_of(detail.begin(), detail.end(), isPlainNameCharacter);
    if (!plain) {
        return fail(problem, QStringLiteral("\"%1\" (\"Detail 1 :\") cannot name a file in the StabFiles folder; "
                                            "use letters, digits, blanks, \"_\", \"-\" and \".\".")
                                 .arg(detail));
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
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir())
        return fail(problem, QStringLiteral("the folder \"%1\" does not exist.").arg(shown(folder)));

    const QString path = QDir(folder).filePath(gridSheetFileName(detail));
    const QFileInfo target(path);
    // Only a plain file is replaced: a folder, a pipe or a device keeps its place, and is never
    // opened (a pipe would wait for a reader).
    if (target.isSymLink() || target.exists()) {
        if (!target.exists() || !target.isFile())
            return fail(problem, QStringLiteral("\"%1\" is not a plain file.").arg(shown(path)));
        if (!target.isWritable() || !(target.permissions() & QFileDevice::WriteOwner))
            return fail(problem, QStringLiteral("\"%1\" is read-only. What the file holds is unchanged.").arg(shown(path)));
    }
    // The file that is finally replaced must lie in StabFiles itself.
    const QString finalPath = target.exists() ? target.canonicalFilePath() : path;
    if (QFileInfo(QFileInfo(finalPath).absolutePath()).canonicalFilePath() != folderInfo.canonicalFilePath())
        return fail(problem, QStringLiteral("\"%1\" lies outside the folder \"%2\".").arg(shown(finalPath), shown(folder)));

    QSaveFile file(finalPath);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(problem, QStringLiteral("\"%1\" cannot be written (%2). What the file held before is unchanged.")
                                 .arg(shown(path), file.errorString()));
    }
    bool stopped = false;
    const SheetWriteProgress watched = [&](int written, int rows) {
        stopped = progress && !progress(written, rows);
        return !stopped;
    };
    // The explicit flush catches a write that fails at the end, which the commit would not see.
    if (!writeGridSheet(sheet, file, watched) || !file.flush() || !file.commit()) {
        if (stopped) {
            file.cancelWriting();
            return fail(problem, QStringLiteral("the save of \"%1\" was stopped. What the file held before is unchanged.")
                                     .arg(shown(path)));
        }
        QString reason = file.errorString();
        if (file.error() == QFileDevice::NoError || reason.isEmpty() || reason == u"Unknown error")
            reason = QStringLiteral("only part of the sheet could be written");
        file.cancelWriting();
        return fail(problem, QStringLiteral("writing \"%1\" failed (%2). What the file held before is unchanged.")
                                 .arg(shown(path), reason));
    }
    return true;
}

} // namespace meshora
