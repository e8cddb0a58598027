#pragma once

#include <QString>
#include <QStringView>

namespace meshora::platform {

// A text as a message or a stop line quotes it, every character visible: a tab as \t, a line
// feed as \n, a carriage return as \r, a backslash as \\, and any other control, format,
// direction or blank character but the plain blank as its code (\u001B, \u00A0, \u200B).
// Everything else stands as typed.
QString visibleText(QStringView text);

// The visible text in double quotes, as messages quote a name or a path.
QString quoted(QStringView text);

// The visible text in double quotes; a longer text than `longest` characters is cut there, with
// "..." inside the quotes and its full length after them: "xxxx..." (100,000 characters). A
// character made of two halves counts as one and is kept whole.
QString quotedShort(QStringView text, qsizetype longest);

// A count with "," between groups of three, whatever the regional settings: "100,000".
QString groupedCount(qint64 count);

// A path in the system's own separators, quoted visibly.
QString quotedPath(const QString& path);

} // namespace meshora::platform
