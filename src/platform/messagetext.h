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

// A path in the system's own separators, quoted visibly.
QString quotedPath(const QString& path);

} // namespace meshora::platform
