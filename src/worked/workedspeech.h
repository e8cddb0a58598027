#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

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

} // namespace meshora
