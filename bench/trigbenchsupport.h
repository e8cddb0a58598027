#pragma once

// What the trigonometric screen's benchmarks share.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace meshora::bench {

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline QLineEdit* box(QWidget* screen, const char* name) { return screen->findChild<QLineEdit*>(QLatin1String(name)); }

// The number of runs the command line asks for, at least one.
inline int runsAsked(int argc, char* argv[], int otherwise) { return argc > 1 ? std::max(1, std::atoi(argv[1])) : otherwise; }

// The offscreen platform unless the environment names another.
inline void offscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace meshora::bench
