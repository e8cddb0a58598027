// The trigonometric screen's commands at the limits of what its boxes read: the smallest and
// largest magnitudes (1E-99999 and 1.79769313486232E+308) on each coefficient, the finest the
// screen works to (1E-10000, 10,000 decimal places; finer is refused), long typed digits, double
// and near-double roots, roots next to A = 90 degrees (cos A = 0, sin A = 1). Each
// equation runs CALCULATE, F11, F9, F12, Derive Angle(s) and Check on a shown screen (START -3,
// LAST 6, COUNTER 0.0001) and each command is timed, twice over: the median of the runs in this
// program (where what the first run cached serves the others), and the first run of a fresh
// program (a child process that works that equation once). Every command should answer within 1 s
// in both.
// Run: build/bench_triglimits [runs] [name filter]   (offscreen unless QT_QPA_PLATFORM says otherwise)
//      build/bench_triglimits --once NAME   works the equation of that name once in this fresh
//      program and prints each command's milliseconds
#include "trigbenchsupport.h"
#include "trig/trigequationscreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

using namespace meshora;
using bench::box;
using bench::median;

namespace {

struct Equation {
    QString name;
    QString a, b, c, d;
};

const QString kTiny = QStringLiteral("1E-99999");
const QString kFinest = QStringLiteral("1E-10000");
const QString kLargest = QStringLiteral("1.79769313486232E+308");
const QString kHalfLargest = QStringLiteral("8.98846567431158E+307"); // 2a and the like still in range

QString negated(const QString& text) { return QStringLiteral("-") + text; }

// "7.000...01": the number with a last digit at 10^-power.
QString nudged(const QString& whole, int power, char digit = '1')
{
    return whole + QStringLiteral(".") + QString(power - 1, QLatin1Char('0')) + QLatin1Char(digit);
}

// A long run of digits, the same each run: 0.1234567890123... to the given length.
QString longDigits(int start, int length = 99'990)
{
    QString text = QStringLiteral("0.");
    for (int k = 0; text.size() < length; ++k)
        text += QChar(u'0' + char((start + k * 7 + k / 13) % 10));
    return text;
}

std::vector<Equation> equations()
{
    std::vector<Equation> list;
    // Each coefficient of the design equation (3, +2, -3, 4) at the limits, the others as designed.
    const std::array<QString, 4> design{QStringLiteral("3"), QStringLiteral("+2"), QStringLiteral("-3"), QStringLiteral("4")};
    const char* const letters = "abcd";
    for (int k = 0; k < 4; ++k) {
        for (const QString& value : {kTiny, negated(kTiny), kFinest, negated(kFinest), kLargest, negated(kLargest), kHalfLargest,
                                     negated(kHalfLargest)}) {
            std::array<QString, 4> v = design;
            v[std::size_t(k)] = value;
            list.push_back({QStringLiteral("%1 = %2").arg(QLatin1Char(letters[k])).arg(value.left(12)), v[0], v[1], v[2], v[3]});
        }
    }
    // The forms whose roots meet or nearly meet at the scale of a tiny a.
    for (const QString& a : {kTiny, negated(kTiny), QStringLiteral("1E-50000"), kFinest, negated(kFinest)}) {
        list.push_back({QStringLiteral("a = %1, 0, 1, 0").arg(a), a, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")});
        list.push_back({QStringLiteral("a = %1, 1, 0, 1").arg(a), a, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")});
        list.push_back({QStringLiteral("a = %1, -1, 0, 1").arg(a), a, QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1")});
        list.push_back({QStringLiteral("a = %1, 1, 1, 1E+308").arg(a), a, QStringLiteral("1"), QStringLiteral("1"),
                        QStringLiteral("1E+308")});
    }
    // Next to A = 90 degrees: sin A = 1 and cos A = 0 nearly solve it.
    list.push_back({QStringLiteral("0, 1, 1E-99999, 1"), QStringLiteral("0"), QStringLiteral("1"), kTiny, QStringLiteral("1")});
    list.push_back({QStringLiteral("1E-99999, 1, 1E-99999, 1"), kTiny, QStringLiteral("1"), kTiny, QStringLiteral("1")});
    list.push_back({QStringLiteral("0, 1, 1E-10000, 1"), QStringLiteral("0"), QStringLiteral("1"), kFinest, QStringLiteral("1")});
    list.push_back({QStringLiteral("1E-10000, 1, 1E-10000, 1"), kFinest, QStringLiteral("1"), kFinest, QStringLiteral("1")});
    list.push_back({QStringLiteral("0, 1, 1, 1 + 1E-10000"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                    nudged(QStringLiteral("1"), 10'000)});
    list.push_back({QStringLiteral("0, 1, 1, 1 + 1E-99990"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                    nudged(QStringLiteral("1"), 99'990)});
    // A double root (X = 0.31...) and the same equation nudged at the last digit a box holds.
    list.push_back({QStringLiteral("double root 54, 142, -81, 7"), QStringLiteral("54"), QStringLiteral("142"),
                    QStringLiteral("-81"), QStringLiteral("7")});
    list.push_back({QStringLiteral("54, 142, -81, 7 + 1E-99990"), QStringLiteral("54"), QStringLiteral("142"),
                    QStringLiteral("-81"), nudged(QStringLiteral("7"), 99'990)});
    list.push_back({QStringLiteral("54, 142, -81, 7 - 1E-99990"), QStringLiteral("54"), QStringLiteral("142"),
                    QStringLiteral("-81"), QStringLiteral("6.") + QString(99'989, QLatin1Char('9'))});
    list.push_back({QStringLiteral("54, 142, -81, 7 + 1E-10000"), QStringLiteral("54"), QStringLiteral("142"),
                    QStringLiteral("-81"), nudged(QStringLiteral("7"), 10'000)});
    list.push_back({QStringLiteral("54, 142, -81, 7 - 1E-10000"), QStringLiteral("54"), QStringLiteral("142"),
                    QStringLiteral("-81"), QStringLiteral("6.") + QString(9'999, QLatin1Char('9')) + QLatin1Char('9')});
    // Every coefficient a box full of digits.
    list.push_back({QStringLiteral("100,000 digits each"), longDigits(1), negated(longDigits(3)), longDigits(5),
                    longDigits(8)});
    list.push_back({QStringLiteral("10,000 decimal places each"), longDigits(1, 10'002), negated(longDigits(3, 10'002)),
                    longDigits(5, 10'002), longDigits(8, 10'002)});
    return list;
}

const char* const kNames[] = {"CALCULATE", "F11", "F9", "F12", "Ctrl+A", "Check"};
constexpr int kCommands = int(std::size(kNames));

// The screen the equations are worked on, shown, with the scan's range.
TrigEquationScreen* openScreen(TrigSession& session)
{
    auto* screen = TrigEquationScreen::open(session);
    box(screen, "TS")->setText(QStringLiteral("-3"));
    box(screen, "TL")->setText(QStringLiteral("6"));
    box(screen, "TCT")->setText(QStringLiteral("0.0001"));
    QApplication::processEvents();
    return screen;
}

// Each command run once on the equation: its milliseconds, and its stop line where it stopped.
std::array<double, kCommands> runOnce(TrigEquationScreen* screen, const Equation& e, QString* stops = nullptr)
{
    const std::array<std::function<TrigStep()>, kCommands> commands{
        [screen] { return screen->calculate(); },    [screen] { return screen->quarticStage(); },
        [screen] { return screen->cubicStage(); },   [screen] { return screen->quadraticStage(); },
        [screen] { return screen->deriveAngles(); }, [screen] { return screen->check(); },
    };
    box(screen, "T1")->setText(e.a);
    box(screen, "T4")->setText(e.b);
    box(screen, "T7")->setText(e.c);
    box(screen, "T10")->setText(e.d);
    std::array<double, kCommands> times{};
    for (std::size_t k = 0; k < commands.size(); ++k) {
        QElapsedTimer timer;
        timer.start();
        const TrigStep step = commands[k]();
        times[k] = double(timer.nsecsElapsed()) / 1e6;
        if (stops && step.stopped)
            *stops += QStringLiteral("\n    %1: %2").arg(QLatin1String(kNames[k]), step.stopLine.left(150));
    }
    QApplication::processEvents();
    return times;
}

// --once NAME: the equation of that name worked once in this fresh program, each command's time printed.
int once(const QString& name)
{
    const std::vector<Equation> list = equations();
    const auto e = std::find_if(list.begin(), list.end(), [&](const Equation& each) { return each.name == name; });
    if (e == list.end()) {
        std::fprintf(stderr, "bench_triglimits: no equation is named \"%s\".\n", qPrintable(name));
        return 2;
    }
    TrigSession session;
    for (double ms : runOnce(openScreen(session), *e))
        std::printf("%.1f ", ms);
    std::printf("\n");
    return 0;
}

void printRow(const char* what, const std::array<double, kCommands>& times)
{
    std::printf("  %-32s", what);
    for (double ms : times)
        std::printf(" %9.1f", ms);
    std::printf("   %9.1f\n", *std::max_element(times.begin(), times.end()));
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepare();
    QApplication app(argc, argv);
    if (argc == 3 && QLatin1String(argv[1]) == QLatin1String("--once"))
        return once(QString::fromLocal8Bit(argv[2]));
    const bench::CommandLine line(argc, argv, 2, "[runs] [name] | --once NAME");
    const int runs = line.count(0, "runs", 1, 1);
    const QString only = line.given(1) ? line.word(1) : QString();
    TrigSession session;
    TrigEquationScreen* screen = openScreen(session);

    std::printf("each command at the limits on a shown screen (%s), ms: the median of %d runs in this program, "
                "and the first run of a fresh program\n",
                qPrintable(QString::fromLatin1(qgetenv("QT_QPA_PLATFORM"))), runs);
    std::printf("%-34s", "equation");
    for (const char* name : kNames)
        std::printf(" %9s", name);
    std::printf("   slowest\n");
    double slowest = 0;
    for (const Equation& e : equations()) {
        if (!only.isEmpty() && !e.name.contains(only))
            continue;
        const std::vector<double> fresh = bench::freshRun({QStringLiteral("--once"), e.name}, kCommands);
        std::array<std::vector<double>, kCommands> each;
        QString stops;
        for (int run = 0; run < runs; ++run) {
            const std::array<double, kCommands> times = runOnce(screen, e, run == 0 ? &stops : nullptr);
            for (int k = 0; k < kCommands; ++k)
                each[std::size_t(k)].push_back(times[std::size_t(k)]);
        }
        std::array<double, kCommands> medians{}, first{};
        for (int k = 0; k < kCommands; ++k) {
            medians[std::size_t(k)] = median(each[std::size_t(k)]);
            first[std::size_t(k)] = fresh[std::size_t(k)];
        }
        std::printf("%s%s\n", qPrintable(e.name), qPrintable(stops));
        printRow("median", medians);
        printRow("fresh program", first);
        slowest = std::max({slowest, *std::max_element(medians.begin(), medians.end()),
                            *std::max_element(first.begin(), first.end())});
        std::fflush(stdout);
    }
    std::printf("slowest command of all: %.1f ms\n", slowest);
    return 0;
}
