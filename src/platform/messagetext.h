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

// The visible text in double quotes, cut after `longest` characters with "..." inside the quotes
// when longer; a character made of two halves is kept whole or left out whole.
QString quotedShort(QStringView text, qsizetype longest);

// A path in the system's own separators, quoted visibly.
QString quotedPath(const QString& path);

} // namespace meshora::platform
