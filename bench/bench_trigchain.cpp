// The trigonometric screen's whole chain on a shown screen: CALCULATE, Fourth Zero (F11), Third
// Zero (F9), Last Roots (F12), Derive Angle(s) and Check, as the window runs them, for equations
// whose roots are ordinary, double, or next to each other at the scale of tiny coefficients.
// Each chain is timed whole (median of the runs) and each command in it.
// Run: build/bench_trigchain [runs]   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "trigbenchsupport.h"
#include "trig/trigequationscreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <array>
#include <cstdio>
#include <functional>
#include <vector>

using namespace meshora;
using bench::box;
using bench::median;

namespace {

struct Equation {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    const char* d;
};

const Equation kEquations[] = {
    {"design 3, +2, -3, 4", "3", "+2", "-3", "4"},
    {"double root 54, 142, -81, 7", "54", "142", "-81", "7"},
    {"four real roots", "0.4197", "1.8004", "-5.8581", "2.1686"},
    {"a = 1E-17", "1E-17", "1", "0", "0.5"},
    {"a = 1E-250", "1E-250", "0", "1", "0"},
    {"a = 1E-2000", "1E-2000", "0", "1", "0"},
};

} // namespace

int main(int argc, char* argv[])
{
    bench::prepare();
    QApplication app(argc, argv);
    const int runs = bench::runsAsked(argc, argv, 9);
    TrigSession session;
    auto* screen = TrigEquationScreen::open(session);
    QApplication::processEvents();

    const char* const names[] = {"CALCULATE", "F11", "F9", "F12", "Ctrl+A", "Check"};
    const std::array<std::function<void()>, 6> commands{
        [screen] { screen->calculate(); },      [screen] { screen->quarticStage(); },
        [screen] { screen->cubicStage(); },     [screen] { screen->quadraticStage(); },
        [screen] { screen->deriveAngles(); },   [screen] { screen->check(); },
    };
    std::printf("whole chain CALCULATE to Check on a shown screen (%s), median of %d runs, ms\n",
                qPrintable(QString::fromLatin1(qgetenv("QT_QPA_PLATFORM"))), runs);
    std::printf("%-30s %9s", "equation", "chain");
    for (const char* name : names)
        std::printf(" %9s", name);
    std::printf("\n");
    for (const Equation& e : kEquations) {
        box(screen, "T1")->setText(QString::fromLatin1(e.a));
        box(screen, "T4")->setText(QString::fromLatin1(e.b));
        box(screen, "T7")->setText(QString::fromLatin1(e.c));
        box(screen, "T10")->setText(QString::fromLatin1(e.d));
        std::vector<double> chain;
        std::array<std::vector<double>, 6> each;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer whole;
            whole.start();
            for (std::size_t k = 0; k < commands.size(); ++k) {
                QElapsedTimer timer;
                timer.start();
                commands[k]();
                each[k].push_back(double(timer.nsecsElapsed()) / 1e6);
            }
            QApplication::processEvents();
            chain.push_back(double(whole.nsecsElapsed()) / 1e6);
        }
        std::printf("%-30s %9.3f", e.name, median(chain));
        for (const auto& times : each)
            std::printf(" %9.3f", median(times));
        std::printf("   TA1 = %s\n", qPrintable(box(screen, "TA1")->text()));
    }
    return 0;
}
