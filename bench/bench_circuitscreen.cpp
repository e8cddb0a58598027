// The whole road of circuit screen 1 (F1, F2, F3, F4, F5, F6, F7, F8, F9, F12 on the sample
// values), each command timed with the repaint it causes: once on an empty screen and once
// with 10 MB of text already in both worked-text boxes; then the same road with every value of
// 3 digits and of 25 digits. Targets: the road within one frame (16 ms) on the empty screen, the
// 10 MB run within 1.5 times that, and the 25-digit road within 1.2 times the 3-digit one (the
// long numbers are fitted into their boxes in a few measurements each). Most of a command's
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
#include <QLineEdit>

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

// Each command's median and the road's, on two windows whose roads were run interleaved.
void printTable(const char* heading, const std::vector<std::vector<double>>& left,
                const std::vector<std::vector<double>>& right)
{
    std::printf("%s\n", heading);
    for (int c = 0; c <= kCommands + 1; ++c) {
        const double l = median(left[std::size_t(c)]);
        const double r = median(right[std::size_t(c)]);
        const char* what = c < kCommands ? kKeys[c] : c == kCommands ? "whole road" : "whole road, processor";
        std::printf("%-22s %10.3f ms  %10.3f ms  %7.2f\n", what, l / 1000, r / 1000, r / l);
    }
}

// Two screens' roads, interleaved so that a busy machine weighs on both alike: per command, then
// the whole road, then its processor time. Each round starts with both worked-text boxes of the
// first as they were (empty) and those of the second as they were before the round.
void interleaved(CircuitScreen* first, CircuitScreen* second, int roads, bool emptySecond,
                 std::vector<std::vector<double>>& firstCosts, std::vector<std::vector<double>>& secondCosts)
{
    firstCosts.assign(kCommands + 2, {});
    secondCosts.assign(kCommands + 2, {});
    for (int round = 0; round < roads; ++round) {
        first->deleteWorkedTexts();
        if (emptySecond)
            second->deleteWorkedTexts();
        QApplication::processEvents();
        for (auto [window, costs] : {std::pair{first, &firstCosts}, std::pair{second, &secondCosts}}) {
            const std::vector<double> one = road(window);
            double whole = 0;
            for (int c = 0; c < kCommands; ++c) {
                (*costs)[std::size_t(c)].push_back(one[std::size_t(c)]);
                whole += one[std::size_t(c)];
            }
            (*costs)[kCommands].push_back(whole);
            (*costs)[kCommands + 1].push_back(one[kCommands]);
        }
    }
}

// A screen of circuit 1 with its drawn circuit shown and the given values typed in.
CircuitScreen* screenWith(const QStringList& values)
{
    auto* screen = new CircuitScreen(CircuitCatalogue::row(1));
    screen->show();
    screen->inputValues();
    for (int box = 1; box <= 8; ++box)
        screen->findChild<QLineEdit*>(QStringLiteral("TXT%1").arg(box))->setText(values[box - 1]);
    return screen;
}

// Circuit 1's sample values scaled to three digits each, and the same with 22 more digits each.
QStringList threeDigitValues()
{
    return {"200", "190", "100", "220", "250", "130", "140", "230"};
}

QStringList twentyFiveDigitValues()
{
    QStringList values;
    for (const QString& value : threeDigitValues())
        values << value + QStringLiteral("1234567890123456789012");
    return values;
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
    std::vector<std::vector<double>> emptyCosts, fullCosts;
    interleaved(empty, full, roads, false, emptyCosts, fullCosts);
    char heading[100];
    std::snprintf(heading, sizeof heading, "median of %d roads      empty screen     10 MB boxes    ratio", roads);
    printTable(heading, emptyCosts, fullCosts);
    std::printf("10 MB boxes now hold %.1f MB each\n",
                double(full->findChild<WorkedTextBox*>(QStringLiteral("TSOL"))->text().size() * sizeof(QChar)) / (1024 * 1024));
    delete full;

    // The same road with every value of 3 digits and of 25: the long numbers are fitted into the
    // grid, the factor boxes and the diagram's boxes.
    CircuitScreen* shortValues = screenWith(threeDigitValues());
    CircuitScreen* longValues = screenWith(twentyFiveDigitValues());
    for (int warm = 0; warm < 5; ++warm) {
        road(shortValues);
        road(longValues);
    }
    std::vector<std::vector<double>> shortCosts, longCosts;
    interleaved(shortValues, longValues, roads, true, shortCosts, longCosts);
    std::snprintf(heading, sizeof heading, "median of %d roads    3-digit values  25-digit values  ratio", roads);
    printTable(heading, shortCosts, longCosts);
    delete shortValues;
    delete longValues;
    return 0;
}
