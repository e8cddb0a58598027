#pragma once

#include <QString>
#include <QStringList>

namespace meshora::commandline {

// What the command line asks for: the windows to open after the main window, or an answer to
// print and an exit status (help, version, or a word it does not know).
struct Request {
    QStringList windows;    // control names as the table spells them, each once, in order
    bool exits = false;
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;  // one line when the command line has a fault
};

// Reads the program's arguments (the program's own name first).
Request read(const QStringList& arguments);

} // namespace meshora::commandline
