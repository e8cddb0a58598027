// Every command of the circuit screens with every value box full (100,000 characters): digits too
// large to work with, digits in range, and a value next to the smallest a box reads. Each case
// opens its screens as the program does, shows the drawn circuit and solves the sample values (F1
// to F5), so that the diagram holds their results: shown (F12), hidden (written by F4 and F5, never
// shown) or closed again; then every box is filled. Each command is timed, with the repaint it
// causes, in two places: as the first command after the boxes are filled (every screen of the case
// in turn, the diagram still holding the sample values' results), and in the road F1, F2, ... on
// the filled boxes, one command after another, every screen in turn, so that screens sharing one
// diagram hand it their values and results one after the other. A row gives the command's slowest
// screen. Each figure twice: the median of the runs in this program, and the first run of a fresh
// program (a child process that runs that command of the case once). Left out: the commands that
// start another program or print (Calculator, Print Solutions). Target: every command within 1 s.
// Run: build/bench_circuitlimits [runs] [name filter]   (offscreen unless QT_QPA_PLATFORM says otherwise)
//      build/bench_circuitlimits --once NAME COMMAND   runs that case once in this fresh program, with
//      COMMAND (F1, F2, ..., as the rows name them) first after filling, and prints the times
#include "benchsupport.h"
#include "screencommands.h"
#include "circuits/circuitcatalogue.h"
#include "circuits/circuitscreen.h"
#include "circuits/voltcurdiagram.h"
#include "shell/navigation.h"
#include "widgets/lifecycle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

using namespace meshora;
using bench::filled;
using Command = bench::ScreenCommand;

namespace {

// In the order of the road; Quit last, as it closes the screen.
constexpr Command kCommands[] = {
    {"F1", "mnutabulate"},   {"F2", "mnugenerate"},    {"F3", "mnuseek"},        {"F4", "mnusolve"},
    {"F5", "mnuindvoltcurt"}, {"F6", "mnusolution"},   {"F7", "mnucheck2"},      {"F8", "mnucheck3"},
    {"F9", "mnucheck4"},     {"F12", "mnuvoltcurdiag"}, {"Ctrl+I", "mnuinput"},  {"Ctrl+D", "mnudelete"},
    {"Ctrl+F3", "mnuzyncals"}, {"Ctrl+F4", "mnucicuit", "mnunext"}, {"Clear", "Command2", nullptr, true},
    {"Ctrl+Q", "mnuquit"},
};
constexpr int kCount = int(std::size(kCommands));

enum class Diagram { Closed, Hidden, Shown };

struct Case {
    QString name;
    std::vector<int> screens; // in the order each command runs on them
    Diagram diagram;          // after the sample values are solved
    QString value;            // the text of every value box
};

std::vector<Case> cases()
{
    const std::pair<const char*, QString> values[] = {
        {"100,000 \"7\" (too large)", filled("", u'7')},
        {"7.777... (in range)", filled("7.", u'7')},
        {"0.000...07 (tiny)", filled("0.", u'0', "7")},
    };
    std::vector<Case> list;
    for (const auto& [what, value] : values) {
        const QString name = QString::fromUtf8(what);
        list.push_back({QStringLiteral("screen 1, diagram closed, ") + name, {1}, Diagram::Closed, value});
        list.push_back({QStringLiteral("screen 1, diagram hidden, ") + name, {1}, Diagram::Hidden, value});
        list.push_back({QStringLiteral("screen 1, diagram shown, ") + name, {1}, Diagram::Shown, value});
        list.push_back({QStringLiteral("screens 1, 3 to 7 sharing the diagram, ") + name, {1, 3, 4, 5, 6, 7},
                        Diagram::Shown, value});
        list.push_back({QStringLiteral("screen 2, its diagram shown, ") + name, {2}, Diagram::Shown, value});
    }
    return list;
}

// Runs a command of the screen, if the screen has it.
void trigger(const QString& window, const Command& command)
{
    bench::trigger(lifecycle::loaded(window), command);
}

void trigger(const QString& window, const char* item)
{
    trigger(window, Command{"", item});
}

QStringList windowsOf(const Case& c)
{
    QStringList names;
    for (int n : c.screens)
        names << CircuitCatalogue::row(n).windowName;
    return names;
}

// The case's screens opened as the program opens them, the sample values solved, the diagram
// as the case has it; then every box filled.
void prepare(const Case& c)
{
    for (int n : c.screens) {
        const QString window = CircuitScreen::open(n)->objectName();
        for (const char* item : {"mnuinput", "mnutabulate", "mnugenerate", "mnuseek", "mnusolve", "mnuindvoltcurt"})
            trigger(window, item);
        if (c.diagram == Diagram::Shown)
            trigger(window, "mnuvoltcurdiag");
        if (c.diagram == Diagram::Closed)
            lifecycle::unload(lifecycle::loaded(CircuitCatalogue::row(n).diagramWindow));
    }
    for (const QString& window : windowsOf(c)) {
        for (int box = 1; box <= 8; ++box)
            lifecycle::loaded(window)->findChild<QLineEdit*>(QStringLiteral("TXT%1").arg(box))->setText(c.value);
    }
    QApplication::processEvents();
}

// Every window a case may have opened, closed as its close box closes it.
void closeAll()
{
    QStringList names{QStringLiteral("FrmCalc"), QStringLiteral("FrmVoltCurDiag"),
                      QLatin1String(VoltCurDiagram::kStepDownWindowName)};
    for (int n = 1; n <= CircuitCatalogue::kRowCount; ++n)
        names << CircuitCatalogue::row(n).windowName;
    for (const QString& name : names) {
        if (QWidget* window = lifecycle::loaded(name))
            lifecycle::unload(window);
    }
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Milliseconds of the command on the slowest of the case's screens.
double timed(const Case& c, const Command& command)
{
    double slowest = 0;
    for (const QString& window : windowsOf(c)) {
        QElapsedTimer timer;
        timer.start();
        trigger(window, command);
        slowest = std::max(slowest, double(timer.nsecsElapsed()) / 1e6);
    }
    return slowest;
}

// One run: the command `first` first after filling; when that is F1, the rest of the road after it.
// Each command's milliseconds, first after filling, then in the road (0 where not run).
std::array<std::array<double, kCount>, 2> runOnce(const Case& c, int first)
{
    prepare(c);
    std::array<std::array<double, kCount>, 2> times{};
    times[0][std::size_t(first)] = timed(c, kCommands[first]);
    if (first == 0) {
        times[1][0] = times[0][0];
        for (int k = 1; k < kCount; ++k)
            times[1][std::size_t(k)] = timed(c, kCommands[k]);
    }
    closeAll();
    return times;
}

// The case run once with each command first in a fresh program: this benchmark started again
// with --once. -1 where the child failed.
std::array<std::array<double, kCount>, 2> freshRuns(const Case& c)
{
    std::array<std::array<double, kCount>, 2> times{};
    for (int first = 0; first < kCount; ++first) {
        const std::vector<double> figures =
            bench::freshRun({QStringLiteral("--once"), c.name, QLatin1String(kCommands[first].key)}, 2 * kCount);
        times[0][std::size_t(first)] = figures[std::size_t(first)];
        for (int k = 0; first == 0 && k < kCount; ++k)
            times[1][std::size_t(k)] = figures[std::size_t(kCount + k)];
    }
    return times;
}

int once(const QString& name, const QString& key)
{
    const std::vector<Case> list = cases();
    const auto c = std::find_if(list.begin(), list.end(), [&](const Case& each) { return each.name == name; });
    const auto first = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const Command& each) { return key == QLatin1String(each.key); });
    if (c == list.end() || first == std::end(kCommands)) {
        std::fprintf(stderr, "bench_circuitlimits: no case \"%s\" with a command \"%s\".\n", qPrintable(name),
                     qPrintable(key));
        return 2;
    }
    navigation::ProgramSessions sessions;
    navigation::startProgram(sessions, {});
    QApplication::processEvents();
    for (const auto& times : runOnce(*c, int(first - std::begin(kCommands)))) {
        for (double ms : times)
            std::printf("%.1f ", ms);
    }
    std::printf("\n");
    lifecycle::discardAll();
    return 0;
}

// The case's table: each command's median and fresh run, first after filling and in the road.
double report(const Case& c, int runs)
{
    const auto fresh = freshRuns(c);
    std::array<std::array<std::vector<double>, kCount>, 2> each;
    for (int run = 0; run < runs; ++run) {
        for (int first = 0; first < kCount; ++first) {
            const auto one = runOnce(c, first);
            each[0][std::size_t(first)].push_back(one[0][std::size_t(first)]);
            if (first == 0) {
                for (int k = 0; k < kCount; ++k)
                    each[1][std::size_t(k)].push_back(one[1][std::size_t(k)]);
            }
        }
    }
    return bench::printCommandRows(
        c.name, {kCount, 2, 12, [](int k) { return kCommands[k].key; },
                 [&](int place, int k) -> const std::vector<double>& { return each[std::size_t(place)][std::size_t(k)]; },
                 [&](int place, int k) { return fresh[std::size_t(place)][std::size_t(k)]; }});
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepare();
    QApplication app(argc, argv);
    if (argc == 4 && QLatin1String(argv[1]) == QLatin1String("--once"))
        return once(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const bench::CommandLine line(argc, argv, 2, "[runs] [name] | --once NAME COMMAND");
    const int runs = line.count(0, "runs", 3, 1);
    const QString only = line.given(1) ? line.word(1) : QString();

    navigation::ProgramSessions sessions;
    navigation::startProgram(sessions, {});
    QApplication::processEvents();
    bench::printTableHead("each command with every value box full, slowest screen", runs, 12,
                          {"first after filling", "in the road"});
    double slowest = 0;
    for (const Case& c : cases()) {
        if (only.isEmpty() || c.name.contains(only))
            slowest = std::max(slowest, report(c, runs));
    }
    std::printf("slowest command of all: %.1f ms\n", slowest);
    lifecycle::discardAll();
    return 0;
}
