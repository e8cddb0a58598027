/*
 * Turns a command line into a program and its arguments, then starts it detached. resolve() first
 * asks standInsFor() for a classic line's list of desktop programs and takes the first one found
 * on the PATH. With no list, the unquoted line is itself the program: an absolute path must be an
 * executable file, and any other name is looked up on the PATH.
 */
#include "platform/launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace meshora::platform {

namespace {

// Drops one pair of surrounding quotes and any folder part after either separator, then
// upper-cases the rest, so a quoted path ending in \calc.exe gives CALC.EXE. With no separator,
// the index is -1 and mid(0) keeps the whole text.
QString programKey(const QString& commandLine)
{
    QString text = commandLine.trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    const qsizetype slash = std::max(text.lastIndexOf(u'\\'), text.lastIndexOf(u'/'));
    return text.mid(slash + 1).toUpper();
}

} // namespace

QList<QStringList> SystemProgramLauncher::standInsFor(const QString& commandLine)
{
    const QString key = programKey(commandLine);
    if (key == u"CALC.EXE" || key == u"CALC") {
        return {{"gnome-calculator"}, {"kcalc"}, {"mate-calc"}, {"galculator"},
                {"qalculate-qt"}, {"qalculate-gtk"}, {"xcalc"}};
    }
    if (key == u"MSPAINT.EXE" || key == u"MSPAINT")
        return {{"kolourpaint"}, {"pinta"}, {"drawing"}, {"mtpaint"}, {"gimp"}};
    if (key == u"WORDPAD.EXE" || key == u"WORDPAD") {
        return {{"lowriter"}, {"libreoffice", "--writer"}, {"abiword"}, {"calligrawords"},
                {"focuswriter"}};
    }
    if (key == u"EXPLORER.EXE" || key == u"EXPLORER") {
        return {{"nautilus"}, {"dolphin"}, {"thunar"}, {"pcmanfm"}, {"caja"}, {"nemo"},
                {"xdg-open", QDir::homePath()}};
    }
    return {};
}

QStringList SystemProgramLauncher::resolve(const QString& commandLine)
{
    const QList<QStringList> standIns = standInsFor(commandLine);
    if (!standIns.isEmpty()) {
        for (const QStringList& candidate : standIns) {
            const QString path = QStandardPaths::findExecutable(candidate.first());
            if (!path.isEmpty())
                return QStringList{path} + candidate.mid(1);
        }
        return {};
    }

    QString program = commandLine.trimmed();
    if (program.size() >= 2 && program.startsWith(u'"') && program.endsWith(u'"'))
        program = program.mid(1, program.size() - 2);
    if (program.isEmpty())
        return {};
    if (QDir::isAbsolutePath(program)) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? QStringList{program} : QStringList{};
    }
    const QString path = QStandardPaths::findExecutable(program);
    return path.isEmpty() ? QStringList{} : QStringList{path};
}

LaunchResult SystemProgramLauncher::start(const QString& commandLine, WindowStyle)
{
    const QStringList program = resolve(commandLine);
    if (program.isEmpty())
        return {};
    // The first element is the program and the rest are separate arguments, with no shell. The
    // found path is reported even when startDetached fails.
    return {QProcess::startDetached(program.first(), program.mid(1)), program.first()};
}

} // namespace meshora::platform
