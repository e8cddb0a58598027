// Whether anything outlives its use: circuit screen 1 opened as the topics screen opens it, its
// values shown, F1 to F6 run, the diagram shown (F12), then the diagram and the screen closed,
// over and over; the heap in use, the resident size and the number of widgets are printed as the
// cycles go on. Then the program ends as the main window's Quit and the end of its event loop end
// it, so that a build with the leak checker (README, "Sanitizers") reports anything left at exit.
// Each new window's style draws its frames and buttons into Qt's pixmap cache, which keeps them
// up to its limit (10 MB by default, reached after about 150 cycles) and then the names of those
// it let go: the optional second argument sets that limit in kilobytes, and with 0 the heap
// stays flat from the first cycle.
// Run: build/bench_screencycles [cycles] [pixmap cache KB]   (offscreen unless QT_QPA_PLATFORM says otherwise)
// Cycles: 50 unless told, and at least 10, so that a trend shows.
#include "benchsupport.h"
#include "circuits/circuitscreen.h"
#include "circuits/voltcurdiagram.h"
#include "shell/navigation.h"
#include "widgets/lifecycle.h"

#include <QAction>
#include <QApplication>
#include <QPixmapCache>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace meshora;

namespace {

// Bytes the allocator has handed out and not had back.
double heapInUse()
{
    return double(mallinfo2().uordblks);
}

// The resident size, from the kernel's count of pages.
double residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * 4096.0;
}

void trigger(QWidget* window, const char* item)
{
    window->findChild<QAction*>(QLatin1String(item))->trigger();
    QApplication::processEvents();
}

// Deferred deletions done, as the event loop does them between two user actions.
void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void cycle()
{
    navigation::openCircuitScreenOne();
    CircuitScreen* screen = CircuitScreen::reference(1);
    for (const char* item : {"mnuinput", "mnutabulate", "mnugenerate", "mnuseek", "mnusolve", "mnuindvoltcurt",
                             "mnusolution", "mnuvoltcurdiag"})
        trigger(screen, item);
    // The diagram's close box, then the screen's Quit.
    if (VoltCurDiagram* diagram = VoltCurDiagram::loaded(CircuitCatalogue::row(1).diagramWindow))
        diagram->close();
    trigger(screen, "mnuquit");
    settle();
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepare();
    QApplication app(argc, argv);
    const bench::CommandLine line(argc, argv, 2, "[cycles] [pixmap cache KB]");
    const int cycles = line.count(0, "cycles", 50, 10);
    if (line.given(1))
        QPixmapCache::setCacheLimit(line.count(1, "kilobytes", 0));

    navigation::ProgramSessions sessions;
    navigation::startProgram(sessions, {});
    settle();
    // The first cycles fill the caches that last the whole run (fonts, styles, accessibility).
    for (int warm = 0; warm < 3; ++warm)
        cycle();
    const double heapStart = heapInUse();
    const double residentStart = residentBytes();
    std::printf("cycle    heap in use    resident  widgets\n");
    for (int n = 1; n <= cycles; ++n) {
        cycle();
        if (n == 1 || n % 10 == 0)
            std::printf("%5d  %10.2f MB  %8.2f MB  %7d\n", n, heapInUse() / 1e6, residentBytes() / 1e6,
                        int(QApplication::allWidgets().size()));
    }
    std::printf("per cycle: heap %+.4f MB, resident %+.4f MB\n", (heapInUse() - heapStart) / 1e6 / cycles,
                (residentBytes() - residentStart) / 1e6 / cycles);
    std::fflush(stdout);

    // The main window's Quit, and what the program does once its event loop has ended.
    lifecycle::setProgramEnd([] {});
    lifecycle::endProgram();
    lifecycle::discardAll();
    return 0;
}
