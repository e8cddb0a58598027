#include "shell/commandline.h"
#include "shell/navigation.h"
#include "widgets/lifecycle.h"
#include "widgets/pictures.h"
#include "widgets/programtitle.h"
#include "widgets/screenhelpers.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Circuit Analysis"));
    QCoreApplication::setApplicationVersion(meshora::programVersionText());

    // Read before any window exists, so --help and a wrong name need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const meshora::commandline::Request request = meshora::commandline::read(arguments);
    if (request.exits) {
        std::fputs(request.standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(request.standardError.toLocal8Bit().constData(), stderr);
        return request.exitStatus;
    }

    QApplication app(argc, argv);
    QApplication::setWindowIcon(meshora::pictures::programIcon());
    // The program ends through the main window, never because some other window closed last.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { meshora::PrintJob::shared().end(); });
    // Exit in the main window ends the run once every window has closed.
    meshora::lifecycle::setProgramEnd([] { QCoreApplication::quit(); });

    // Kept for the whole run: the trigonometric screen's roots outlive its window.
    meshora::navigation::ProgramSessions sessions;
    meshora::navigation::startProgram(sessions, request.windows);
    const int status = QApplication::exec();
    // Every window, and what it owns, is freed before the program ends (and before the sessions
    // the windows work on).
    meshora::lifecycle::discardAll();
    return status;
}
