#include "shell/commandline.h"

#include "platform/messagetext.h"
#include "shell/navigation.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

namespace meshora::commandline {

namespace {

constexpr int kUsageFault = 2;

QString validNames()
{
    QStringList names;
    for (const navigation::OpenableWindow& window : navigation::openableWindows())
        names << window.name;
    return names.join(QStringLiteral(", "));
}

// Words of the command line longer than this are cut when a message quotes them.
constexpr qsizetype kLongestQuoted = 40;

// A word from the command line as the program's messages quote it: in double quotes, every
// control character visible (\n, \u001B), so the message stays one line and cannot steer the
// terminal; a long word is cut, with its full length told.
QString quotedWord(const QString& word)
{
    return platform::quotedShort(word, kLongestQuoted);
}

// An option as it was typed: one letter after one dash, a word after two.
QString optionWord(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

Request fault(const QString& line)
{
    Request request;
    request.exits = true;
    request.exitStatus = kUsageFault;
    request.standardError = QStringLiteral("meshora: ") + line + QLatin1Char('\n');
    return request;
}

QString helpText()
{
    QString text = QStringLiteral(
        "Usage: meshora [--open NAME]...\n"
        "Teaches direct-current circuit analysis by the mesh method, step by step.\n"
        "\n"
        "Options:\n"
        "  -h, --help      Shows this help and exits.\n"
        "  -v, --version   Shows the program's version and exits.\n"
        "  --open NAME     Opens the window NAME after the main window, as its menu item would;\n"
        "                  may be given more than once.\n"
        "\n"
        "Windows for --open (names match in any case):\n");
    int width = 0;
    for (const navigation::OpenableWindow& window : navigation::openableWindows())
        width = std::max(width, int(window.name.size()));
    for (const navigation::OpenableWindow& window : navigation::openableWindows()) {
        text += QStringLiteral("  ") + window.name.leftJustified(width + 2) + window.what;
        if (!window.reachedByMenu)
            text += QStringLiteral(" (not reached from the main window's menus)");
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

Request read(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption open(QStringLiteral("open"),
                                  QStringLiteral("Opens the window NAME after the main window; may be given more "
                                                 "than once."),
                                  QStringLiteral("NAME"));
    parser.addOption(open);

    const QString options = QStringLiteral(" The options are --open NAME, --help and --version.");
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return fault(QStringLiteral("Unknown option %1.").arg(quotedWord(optionWord(parser.unknownOptionNames().first())))
                         + options);
        // Qt's other complaints name only the program's own options; shown visibly all the same.
        QString problem = platform::visibleText(parser.errorText());
        if (!problem.isEmpty())
            problem[0] = problem[0].toUpper();
        return fault(problem + options);
    }
    if (!parser.positionalArguments().isEmpty())
        return fault(QStringLiteral("Unexpected argument %1.").arg(quotedWord(parser.positionalArguments().first()))
                     + options);

    Request request;
    // Qt's help option answers to --help-all too; the program has no other options to show.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        request.exits = true;
        request.standardOutput = helpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.exits = true;
        request.standardOutput = QStringLiteral("meshora %1\n").arg(QCoreApplication::applicationVersion());
        return request;
    }
    for (const QString& name : parser.values(open)) {
        const navigation::OpenableWindow* window = navigation::findOpenable(name);
        if (!window)
            return fault(QStringLiteral("No window is named %1. The names are: %2.").arg(quotedWord(name), validNames()));
        if (!request.windows.contains(window->name))
            request.windows << window->name;
    }
    return request;
}

} // namespace meshora::commandline
