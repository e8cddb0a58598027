#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

namespace meshora {

// What a command wrote into one worked-text box: the box as a person hears it named, and the
// text it added (its whole new text when it replaced the old one).
struct WrittenText {
    QString box;
    QString added;
    bool replaced = false;
};

// The lines of a worked text that carry its content, as they are read aloud: no blank lines and
// no credit line, each without its "-->" marker and with single blanks between its words.
QStringList spokenLines(QStringView text);

// What a screen reader says when a command has written into boxes that the reader does not read
// by itself (it reads only the box that has the focus, and only when the focus moves there):
// "Seek The Common Value: 32 lines written to solution steps. First line: Solving for the
// determinant of the matrix. Last line: Det of the matrix = 141,397.00." One line is said whole,
// a box emptied is said to be emptied. Empty when the command wrote nothing that is read.
QString spokenResult(QStringView command, const QList<WrittenText>& written);

// What a command found, heard in place of a count of the lines it wrote: texts made from what its
// window shows ("I1 = 0.05 A, I2 = 0.02 A, I3 = 0.02 A"), then the written lines (as spokenLines
// gives them) that match one of the marks, regular expressions, in the words the box shows them
// ("Det of the matrix = 141,397.00"); a line said again at once is heard once.
struct Findings {
    QStringList texts;
    QStringList lineMarks;
};

// The notification of a command that found something: "Solve Circuit Completely: I1 = 0.05 A,
// I2 = 0.02 A, I3 = 0.02 A." A command that stopped is heard by its stop line alone ("Solve
// Circuit Completely: Stopped: ... First."), whatever it found before. With no findings, or none
// in what it wrote, it is heard as spokenResult says.
QString spokenResult(QStringView command, const QList<WrittenText>& written, const Findings& findings);

// Values as a window shows them, named and joined: "I1 = 0.05 A, I2 = 0.02 A" from
// {{"I1", "0.05 A"}, {"I2", "0.02 A"}}; an empty value is left out.
// The mark of the line that gives a determinant as its box shows it: "Det of the matrix = 141,397.00".
QString determinantLine();

QString namedValues(const QList<std::pair<QString, QString>>& values, QStringView separator = u", ");

} // namespace meshora
