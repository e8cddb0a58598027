/*
 * Helpers the screens share: a clock label refreshed by a one-second timer, program starts that
 * tell the user when they fail, and one print job whose items sit in a function-local list. Items
 * pile up through addText and addImage until end() hands a copy of them to the printer and empties
 * the list, whatever the outcome.
 */
#include "widgets/screenhelpers.h"

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/messagetext.h"
#include "platform/printer.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"

#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace meshora {

void clockTick(QLabel* label, int blanks)
{
    // With blanks 3 the label reads three spaces and then the time of day taken from
    // platform::clock.
    label->setText(QString(blanks, u' ') + regionalTimeText(platform::clock().now().time()));
}

QTimer* startScreenClock(QWidget* window, QLabel* label, int blanks)
{
    nameWrittenLabel(label, label->objectName(), QStringLiteral("clock"));
    // Parented to the window, the timer is deleted with it; the connection's context is the label,
    // so a destroyed label gets no more ticks.
    auto* timer = new QTimer(window);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, label, [label, blanks] { clockTick(label, blanks); });
    // Nothing is written until the first timeout, a second after the start.
    timer->start();
    return timer;
}

bool launchExternalProgram(const QString& commandLine, platform::WindowStyle style)
{
    return platform::programLauncher().start(commandLine, style).started;
}

void launchFromMenu(const QString& commandLine, const QString& programDescription)
{
    const platform::LaunchResult launched =
        platform::programLauncher().start(commandLine, platform::WindowStyle::MinimisedWithFocus);
    // A LaunchResult tests true when the program started; found holds the program located, empty
    // when none was.
    if (launched)
        return;
    // Not installed, or installed and refused by the system: the user acts differently on each.
    const QString why = launched.found.isEmpty()
                            ? QStringLiteral("no such program is installed on this computer.")
                            : QStringLiteral("%1 is installed, but the system would not start it.")
                                  .arg(platform::quotedPath(launched.found));
    platform::messages().warn(QStringLiteral("Program Not Started"),
                              QStringLiteral("%1 could not be started: %2").arg(programDescription, why));
}

void launchSystemCalculatorFromMenu()
{
    launchFromMenu(QStringLiteral("CALC.EXE"), QStringLiteral("The calculator"));
}

namespace {

QList<platform::PrintItem>& openItems()
{
    static QList<platform::PrintItem> items;
    return items;
}

} // namespace

PrintJob& PrintJob::shared()
{
    static PrintJob job;
    return job;
}

void PrintJob::addText(const QString& text)
{
    openItems().append(platform::PrintItem{text, {}});
}

void PrintJob::addImage(const QImage& image)
{
    openItems().append(platform::PrintItem{{}, image});
}

bool PrintJob::end()
{
    // An empty job counts as printed and never reaches the printer.
    if (openItems().isEmpty())
        return true;
    // Copied and cleared before printing, so a failed job is dropped rather than sent again with
    // the next one.
    const QList<platform::PrintItem> job = openItems();
    openItems().clear();
    QString reason;
    if (platform::printer().print(job, &reason))
        return true;
    platform::messages().warn(QStringLiteral("Printing Failed"),
                              QStringLiteral("Nothing was printed. %1").arg(reason));
    return false;
}

void printTextBox(const QString& boxText)
{
    // The line end goes into the same item as the text.
    PrintJob::shared().addText(boxText + QStringLiteral("\r\n"));
}

} // namespace meshora
