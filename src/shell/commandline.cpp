#include "shell/commandline.h"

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

    if (!parser.parse(arguments)) {
        QString problem = parser.errorText();
        if (!problem.isEmpty())
            problem[0] = problem[0].toUpper();
        return fault(problem + QStringLiteral(" The options are --open NAME, --help and --version."));
    }
    if (!parser.positionalArguments().isEmpty())
        return fault(QStringLiteral("Unexpected argument '%1'. The options are --open NAME, --help and --version.")
                         .arg(parser.positionalArguments().first()));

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
            return fault(QStringLiteral("No window is named '%1'. The names are: %2.").arg(name, validNames()));
        if (!request.windows.contains(window->name))
            request.windows << window->name;
    }
    return request;
}

} // namespace meshora::commandline
