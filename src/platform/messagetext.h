#pragma once

#include <QString>
#include <QStringView>

namespace meshora::platform {

// A text as a message shows it: every character that would not show, or would break the
// message (a tab, a line break, another control character, a zero-width or direction mark),
// written as an escape: \t, \n, \r, \x1B, \u200B. Everything else stands as typed.
QString visibleText(QStringView text);

// The visible text in double quotes, as messages quote a name or a path.
QString quoted(QStringView text);

// A path in the system's own separators, quoted visibly.
QString quotedPath(const QString& path);

} // namespace meshora::platform
