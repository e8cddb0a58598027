#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

namespace meshora {

// What a diagram window shows, as it shows it.
struct DiagramValues {
    std::array<QString, 8> boxTexts;       // TXT1 to TXT8
    std::array<QString, 7> branchCaptions; // for R2 to R8: I1 to I7, or LR1 to LR7
    std::array<QString, 3> meshCaptions;   // LI1 to LI3
    // Which of TXT2 to TXT8 hold a source voltage (circuit screen 3's V2), recorded in Volts, not Ohms.
    std::array<bool, 7> branchIsSource{};
};

// What tells the two diagram windows' records apart; lines, rows and encoding are shared.
struct ValuesRecordLayout {
    QString title;        // the line that names the circuit
    bool titleBeforeDate; // the title is the second line and the dated line the third, not the reverse
};
const ValuesRecordLayout& buildUpRecordLayout();
const ValuesRecordLayout& stepDownRecordLayout();

// One line of a Values.dat record: its items.
using ValuesRecordLine = QStringList;

// The regional short date with a four-digit year, a blank and the long time, without a
// time-zone name.
QString generalDateTimeText(const QDateTime& moment, const QLocale& locale = QLocale::system());

// The 16 lines of a diagram window's record, dated with the given text.
QList<ValuesRecordLine> diagramRecord(const ValuesRecordLayout& layout, const DiagramValues& values,
                                      const QString& dateTime);

// Every item in double quotes (a quote inside an item stays as it is), items separated by
// commas, every line ended by CR LF, in the system's character encoding.
QByteArray valuesRecordBytes(const QList<ValuesRecordLine>& lines);

// Appends the whole record to Values.dat or nothing: a write that fails part way is taken
// back (platform::appendWhole), and a Values.dat the failed save made is taken away again. The
// Data folder is never created, and only a regular file in it is written (a link that leads
// out of Data or nowhere, a named pipe or a device in its place, and a read-only file are
// refused: platform::fileToWriteIn). On failure *problem says why in one sentence for the
// user, worded as the designer's sheet saves word theirs ("writing "…" failed because the disk
// is full, and the file keeps what it held before.", "... and no file is left in its place."),
// and says so if a part of the record could not be taken back.
bool appendValuesRecord(const QList<ValuesRecordLine>& lines, QString* problem);

// "Save Values" of a diagram window: the clock read once, then the record appended.
bool saveDiagramRecord(const ValuesRecordLayout& layout, const DiagramValues& values, QString* problem);

} // namespace meshora
