#pragma once

// What the trigonometric screen's benchmarks share.
#include "median.h"
#include "support/environmentdefaults.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace meshora::bench {

inline QLineEdit* box(QWidget* screen, const char* name) { return screen->findChild<QLineEdit*>(QLatin1String(name)); }

// The number of runs the command line asks for, at least one.
inline int runsAsked(int argc, char* argv[], int otherwise) { return argc > 1 ? std::max(1, std::atoi(argv[1])) : otherwise; }

} // namespace meshora::bench
