#pragma once

#include "worked/workedspeech.h"
#include "worked/workedtext.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QAccessibleEvent;
class QWidget;

namespace meshora {

class WorkedTextBox;

// Tells a screen reader a message without moving the focus: the window's notification object
// (an invisible child, heard as "notification") takes the message as its name and appears anew.
// Qt 6.4 has no announcement of its own; a screen reader reads a notification that appears.
void announce(QWidget* window, const QString& message);

// Keeps what assistive technology is told to what a screen reader can follow (installed once, from
// the first control named on): no changes of controls not on screen (unseenChange); while a
// command runs, no changes of text or value in controls other than the focused one, which a
// screen reader does not read and which drown the command's notification; and no caret or
// selection of a control before the focus that moves to it, so that Tab onto a box is heard once,
// as the focus arriving (the selection Tab makes was heard a character short, and an empty box as
// nothing at all).
void installSpeechFilters();

// True for a change of text or value in a control that is not on screen (the circuit screens'
// hidden factor boxes), and for any change but its creation, showing or end in a window not shown
// (a diagram written before it is displayed). Assistive technology is not told of these: a screen
// reader ignores them, but the dozens a command makes at once make it drop the notification that
// follows, and one that looked at a hidden window keeps it invisible once shown. A control that
// appears is read afresh.
bool unseenChange(const QAccessibleEvent* event);

// What the command running in the window found, heard in place of a count of the lines it wrote
// (see Findings): a text made from what the window shows ("I1 = 0.05 A, I2 = 0.02 A, I3 = 0.02 A",
// "the drawn circuit and its value boxes are shown"), or marks of the written lines that hold a
// result. Ignored when no command runs in the window.
void tellFound(QWidget* window, const QString& found);
void tellFoundLines(QWidget* window, const QStringList& lineMarks);
void tellFindings(QWidget* window, const Findings& findings);

// A command the user gives in a window (a menu item, a button): while it runs its worked text is
// held back and reaches each box in one insert (WorkedCommand); when it ends, what it wrote into
// the window's worked-text boxes is announced in one message (see spokenResult), since a screen
// reader reads text added to a box only as its focus moves. A command run inside another one is
// part of it and says nothing of its own.
class SpokenCommand {
public:
    SpokenCommand(QWidget* window, const QString& command);
    ~SpokenCommand();
    SpokenCommand(const SpokenCommand&) = delete;
    SpokenCommand& operator=(const SpokenCommand&) = delete;

private:
    struct Box {
        QPointer<WorkedTextBox> box;
        WorkedText::Mark mark;
    };

    QPointer<QWidget> m_window;
    QString m_command;
    bool m_outermost = false;
    std::vector<Box> m_boxes;
    std::optional<WorkedCommand> m_worked;
    Findings m_findings;

    friend void tellFindings(QWidget*, const Findings&);
    static SpokenCommand* running(QWidget* window);
};

} // namespace meshora
