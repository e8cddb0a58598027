#pragma once

// What the trigonometric screen's benchmarks share.
#include "benchsupport.h"
#include "median.h"

#include <QLineEdit>
#include <QWidget>

namespace meshora::bench {

inline QLineEdit* box(QWidget* screen, const char* name) { return screen->findChild<QLineEdit*>(QLatin1String(name)); }

// The number of runs the command line asks for, at least one; a word that is not a number is
// refused.
inline int runsAsked(int argc, char* argv[], int otherwise)
{
    return CommandLine(argc, argv, 1, "[runs]").count(0, "runs", otherwise, 1);
}

} // namespace meshora::bench
