#include "app/lifecycle.h"
#include "app/mainwindow.h"
#include "app/pictures.h"
#include "app/screenhelpers.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Circuit Analysis"));
    QApplication::setWindowIcon(meshora::pictures::programIcon());
    // The program ends through the main window, never because some other window closed last.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { meshora::PrintJob::shared().end(); });

    meshora::lifecycle::open<meshora::MainWindow>();
    return QApplication::exec();
}
