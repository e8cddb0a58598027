#pragma once

#include "platform/launcher.h"
#include "worked/regionaltext.h"

#include <QImage>
#include <QString>

class QLabel;
class QTimer;
class QWidget;

namespace meshora {

// One clock tick: the blanks, then the current time.
void clockTick(QLabel* label, int blanks);
// The screen's clock: a 1000 ms timer (Timer1) that ticks while the window is loaded.
QTimer* startScreenClock(QWidget* window, QLabel* label, int blanks);

// Starts a program and returns at once; false when it cannot be started.
bool launchExternalProgram(const QString& commandLine, platform::WindowStyle style);
// The same from a menu command: a program that cannot be started is reported to the user.
void launchFromMenu(const QString& commandLine, const QString& programDescription);
// The system's calculator, from a menu command.
void launchSystemCalculatorFromMenu();

// The one print job that every window shares: items accumulate until a caller ends it,
// and a job still open is ended when the program ends.
class PrintJob {
public:
    static PrintJob& shared();
    void addText(const QString& text);
    void addImage(const QImage& image);
    // Sends the job to the printer; a failure is told to the user in one message.
    bool end();

private:
    PrintJob() = default;
};

// The whole text of a box as one print item followed by a line end; the job stays open.
void printTextBox(const QString& boxText);

} // namespace meshora
