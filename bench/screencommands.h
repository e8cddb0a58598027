#pragma once

// What the benchmarks of a screen's commands at the limits share: a command run as its menu item
// or its button runs it, the texts that fill a box to the most it holds, and the rows of their
// tables.
#include "median.h"
#include "widgets/builders.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace meshora::bench {

struct ScreenCommand {
    const char* key;             // as the rows print it
    const char* item;            // the menu item, or the button
    const char* other = nullptr; // the item of the same key on a screen that names it otherwise
    bool button = false;
};

// Runs a command of the screen, if the screen has it, and the events it causes (its repaint).
inline void trigger(QWidget* screen, const ScreenCommand& command)
{
    if (command.button) {
        if (auto* button = screen->findChild<QPushButton*>(QLatin1String(command.item)))
            button->click();
    } else {
        auto* item = screen->findChild<QAction*>(QLatin1String(command.item));
        if (!item && command.other)
            item = screen->findChild<QAction*>(QLatin1String(command.other));
        if (item)
            item->trigger();
    }
    QApplication::processEvents();
}

// A box full: the head, the fill and the tail, kLongestBoxText characters in all.
inline QString filled(const char* head, QChar fill, const char* tail = "")
{
    const QString start = QString::fromLatin1(head);
    const QString end = QString::fromLatin1(tail);
    return start + QString(kLongestBoxText - start.size() - end.size(), fill) + end;
}

// A case's table: its name, then a row per command, its key and, in each place it was timed, the
// median of the runs in this program and the first run of a fresh program (-1 where that failed).
// Gives the slowest figure of the table.
struct CommandRows {
    int commands;
    int places;
    int keyWidth;
    std::function<const char*(int command)> key;
    std::function<const std::vector<double>&(int place, int command)> runs;
    std::function<double(int place, int command)> fresh;
};

// The head of the tables: what is timed and how often, then a column pair for each place.
inline void printTableHead(const char* what, int runs, int keyWidth, const std::vector<const char*>& places)
{
    std::printf("%s, ms (median of %d runs, first run of a fresh program)\n", what, runs);
    std::printf("  %-*s", keyWidth, "");
    for (const char* place : places)
        std::printf(" %19s", place);
    std::printf("\n  %-*s", keyWidth, "command");
    for (std::size_t place = 0; place < places.size(); ++place)
        std::printf(" %9s %9s", "median", "fresh");
    std::printf("\n");
}

inline double printCommandRows(const QString& name, const CommandRows& rows)
{
    std::printf("%s\n", qPrintable(name));
    double slowest = 0;
    for (int k = 0; k < rows.commands; ++k) {
        std::printf("  %-*s", rows.keyWidth, rows.key(k));
        for (int place = 0; place < rows.places; ++place) {
            const double m = median(rows.runs(place, k));
            const double f = rows.fresh(place, k);
            slowest = std::max({slowest, m, f});
            std::printf(" %9.1f %9.1f", m, f);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    return slowest;
}

} // namespace meshora::bench
