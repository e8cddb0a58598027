#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

namespace meshora {

// What the build-up circuit's diagram window shows, as it shows it.
struct BuildUpDiagramValues {
    std::array<QString, 8> boxTexts;       // TXT1 to TXT8
    std::array<QString, 7> branchCaptions; // I1 to I7, for R2 to R8
    std::array<QString, 3> meshCaptions;   // LI1 to LI3
};

// One line of a Values.dat record: its items.
using ValuesRecordLine = QStringList;

// The regional short date with a four-digit year, a blank and the long time, without a
// time-zone name.
QString generalDateTimeText(const QDateTime& moment, const QLocale& locale = QLocale::system());

// The 16 lines of the build-up circuit's record, dated with the given text.
QList<ValuesRecordLine> buildUpCircuitRecord(const BuildUpDiagramValues& values, const QString& dateTime);

// Every item in double quotes (a quote inside an item stays as it is), items separated by
// commas, every line ended by CR LF, in the system's character encoding.
QByteArray valuesRecordBytes(const QList<ValuesRecordLine>& lines);

// Data/Values.dat under the program's folder.
QString valuesFilePath();

// Appends the whole record to Values.dat with one write. The Data folder is never created:
// when it is missing or the file cannot be written, nothing is added and *problem says
// why, in words for the user.
bool appendValuesRecord(const QList<ValuesRecordLine>& lines, QString* problem);

// "Save Values" of the build-up circuit's diagram window: the clock read once, then the
// record appended.
bool saveBuildUpCircuitRecord(const BuildUpDiagramValues& values, QString* problem);

} // namespace meshora
