// The whole road of circuit screen 1 (F1, F2, F3, F4, F5, F6, F7, F8, F9, F12 on the sample
// values), each command timed with the repaint it causes: once on an empty screen and once
// with 10 MB of text already in both worked-text boxes. Target: the road within one frame
// (16 ms) on the empty screen, and the 10 MB run within 1.5 times that. Most of a command's
// cost is the repaint it causes; the boxes draw their scroll bars with plain fills, because
// the default style's gradient bars are split by Qt's raster engine over its thread pool,
// and waking those threads for every repaint once cost two thirds of the road.
// Run: build/bench_circuitscreen [roads]   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "benchsupport.h"
#include "median.h"
#include "circuits/circuitcatalogue.h"
#include "circuits/circuitscreen.h"
#include "worked/workedtextbox.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <ctime>
#include <cstdio>
#include <vector>

using namespace meshora;
using bench::median;

namespace {

constexpr const char* kRoad[] = {"mnutabulate", "mnugenerate", "mnuseek",  "mnusolve",   "mnuindvoltcurt",
                                 "mnusolution", "mnucheck2",   "mnucheck3", "mnucheck4", "mnuvoltcurdiag"};
constexpr const char* kKeys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F12"};
constexpr int kCommands = int(std::size(kRoad));

// Microseconds of processor time the user-interface thread has used: on a busy machine the
// wall-clock figures include waiting for a processor, this does not.
double threadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1000.0;
}

QString tenMegabytes()
{
    const QString line = QStringLiteral(" --> The Voltage At The 19 Ohms Resistor = 0.57 Volts\r\n\r\n");
    QString text;
    text.reserve(5 * 1024 * 1024 + line.size());
    while (text.size() * qsizetype(sizeof(QChar)) < 10 * 1024 * 1024)
        text += line;
    return text;
}

// One road on the window: microseconds of each command, its repaint included, then the
// processor time of the whole road.
std::vector<double> road(CircuitScreen* window)
{
    std::vector<double> costs;
    QElapsedTimer timer;
    const double processorStart = threadMicroseconds();
    for (const char* item : kRoad) {
        QAction* action = window->findChild<QAction*>(QLatin1String(item));
        timer.start();
        action->trigger();
        QApplication::processEvents();
        costs.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    costs.push_back(threadMicroseconds() - processorStart);
    return costs;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepare();
    QApplication app(argc, argv);
    const int roads = bench::CommandLine(argc, argv, 1, "[roads]").count(0, "roads", 101, 5);

    // Two windows of circuit screen 1, side by side in time: the default one stays empty, the
    // other holds 10 MB in each worked-text box.
    CircuitScreen* empty = CircuitScreen::open(1);
    auto* full = new CircuitScreen(CircuitCatalogue::row(1));
    full->show();
    QElapsedTimer timer;
    timer.start();
    const QString big = tenMegabytes();
    full->findChild<WorkedTextBox*>(QStringLiteral("TSOL"))->setText(big);
    full->findChild<WorkedTextBox*>(QStringLiteral("TVAL"))->setText(big);
    QApplication::processEvents();
    std::printf("filling both boxes with 10 MB: %.0f ms (once)\n", double(timer.nsecsElapsed()) / 1e6);

    for (int warm = 0; warm < 5; ++warm) {
        road(empty);
        empty->deleteWorkedTexts();
        road(full);
    }

    // Per command, then the whole road, then its processor time.
    std::vector<std::vector<double>> emptyCosts(kCommands + 2), fullCosts(kCommands + 2);
    for (int round = 0; round < roads; ++round) {
        empty->deleteWorkedTexts();
        QApplication::processEvents();
        // Interleaved, so that a busy machine weighs on both runs alike.
        for (auto [window, costs] : {std::pair{empty, &emptyCosts}, std::pair{full, &fullCosts}}) {
            const std::vector<double> one = road(window);
            double whole = 0;
            for (int c = 0; c < kCommands; ++c) {
                (*costs)[c].push_back(one[c]);
                whole += one[c];
            }
            (*costs)[kCommands].push_back(whole);
            (*costs)[kCommands + 1].push_back(one[kCommands]);
        }
    }

    std::printf("median of %d roads      empty screen     10 MB boxes    ratio\n", roads);
    for (int c = 0; c <= kCommands + 1; ++c) {
        const double e = median(emptyCosts[c]);
        const double f = median(fullCosts[c]);
        const char* what = c < kCommands ? kKeys[c] : c == kCommands ? "whole road" : "whole road, processor";
        std::printf("%-22s %10.3f ms  %10.3f ms  %7.2f\n", what, e / 1000, f / 1000, f / e);
    }
    std::printf("10 MB boxes now hold %.1f MB each\n",
                double(full->findChild<WorkedTextBox*>(QStringLiteral("TSOL"))->text().size() * sizeof(QChar)) / (1024 * 1024));
    delete full;
    return 0;
}
