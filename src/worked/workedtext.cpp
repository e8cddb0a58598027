/*
 * Keeps the canonical text of a worked-text box and tells its listener about each change. While
 * any WorkedCommand lives, a change is not passed on: it is counted in the text's Held record and
 * the text joins a shared waiting list. The list is emptied in one pass when the outermost command
 * ends, when deliverHeld asks for it early, or when the event dispatcher is about to block inside
 * a nested loop. Separately, counts of resets and of characters put in front let a Mark taken
 * earlier tell what was written since.
 */
#include "worked/workedtext.h"

#include <QAbstractEventDispatcher>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace meshora {

namespace {

// The program has one user-interface thread: commands, and so worked texts, run on it alone.
int commandDepth = 0;
// Each text appears here at most once, because only holdBack adds it and only while its waiting
// flag is false; forgetHeld takes it out again, so a destroyed text leaves the list.
std::vector<WorkedText*>& waitingTexts()
{
    static std::vector<WorkedText*> texts;
    return texts;
}

// A command that opens a nested event loop (a question, a message) waits for the user: what it
// wrote so far is shown before the program waits.
void deliverBeforeWaiting()
{
    // The QPointer empties itself if the dispatcher is destroyed, so a new dispatcher gets
    // connected again, while the same one is never connected twice.
    static QPointer<QAbstractEventDispatcher> watched;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == watched)
        return;
    watched = dispatcher;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                     [] { WorkedCommand::deliverAll(); });
}

} // namespace

WorkedText::~WorkedText()
{
    forgetHeld();
}

void WorkedText::setListener(Listener* listener)
{
    // Changes held for the old listener are dropped, not handed to the new one.
    forgetHeld();
    m_listener = listener;
}

bool WorkedText::holdBack()
{
    // Outside any command, every change reaches the listener at once.
    if (commandDepth == 0)
        return false;
    if (!m_held.waiting) {
        m_held.waiting = true;
        waitingTexts().push_back(this);
    }
    return true;
}

void WorkedText::forgetHeld()
{
    if (m_held.waiting) {
        auto& texts = waitingTexts();
        texts.erase(std::remove(texts.begin(), texts.end(), this), texts.end());
    }
    m_held = Held{};
}

void WorkedText::deliver()
{
    if (!m_held.waiting)
        return;
    // A copy of the record is taken because forgetHeld clears m_held.
    const Held held = m_held;
    forgetHeld();
    if (!m_listener)
        return;
    const QStringView whole(m_text);
    // A reset sends the whole current text, which already contains anything put in front or added
    // after it.
    if (held.reset) {
        m_listener->workedTextReset(m_text);
        return;
    }
    if (held.prepended > 0)
        m_listener->workedTextPrepended(whole.first(held.prepended));
    if (held.appended > 0)
        m_listener->workedTextAppended(whole.last(held.appended));
}

bool WorkedText::changedSince(const Mark& mark) const
{
    return m_resets != mark.resets || m_prepended != mark.prepended || m_text.size() != mark.size;
}

QString WorkedText::writtenSince(const Mark& mark) const
{
    if (replacedSince(mark))
        return m_text;
    // Without a reset the old text is still whole, with only CR LF pairs in front of it.
    const qsizetype front = m_prepended - mark.prepended;
    // Example: a mark of {prepended 2, size 10}, then one CR LF put in front (m_prepended 4) and 6
    // characters appended (size 18): front is 2, and the result is the first 2 characters plus
    // everything from index 12, which is the 6 new ones.
    return m_text.first(front) + m_text.sliced(front + mark.size);
}

void WorkedText::reset()
{
    // The counter grows even with no listener, so replacedSince still sees the change.
    ++m_resets;
    if (!m_listener)
        return;
    if (holdBack()) {
        m_held.reset = true;
        return;
    }
    m_listener->workedTextReset(m_text);
}

void WorkedText::setText(const QString& text)
{
    m_text = text;
    reset();
}

void WorkedText::append(QStringView added)
{
    m_text.append(added);
    if (!m_listener)
        return;
    if (holdBack()) {
        m_held.appended += added.size();
        return;
    }
    m_listener->workedTextAppended(added);
}

void WorkedText::prependCrLf()
{
    m_text.prepend(kCrLf);
    m_prepended += kCrLf.size();
    if (!m_listener)
        return;
    if (holdBack()) {
        m_held.prepended += kCrLf.size();
        return;
    }
    m_listener->workedTextPrepended(kCrLf);
}

void WorkedText::appendLine(QStringView line, int crLfPairs)
{
    QString added;
    added.reserve(line.size() + 2 * crLfPairs);
    added.append(line);
    for (int i = 0; i < crLfPairs; ++i)
        added.append(kCrLf);
    append(added);
}

void WorkedText::open(OpeningMode mode, QStringView line)
{
    switch (mode) {
    case OpeningMode::Replace:
        // Under a command this holds one reset, so the listener later gets the whole text with the
        // new line already in it.
        m_text.clear();
        reset();
        appendLine(line, 2);
        break;
    case OpeningMode::Append:
        appendLine(line, 2);
        break;
    case OpeningMode::CrLfBefore:
        prependCrLf();
        appendLine(line, 2);
        break;
    }
}

WorkedCommand::WorkedCommand()
{
    // Only the outermost command hooks the dispatcher; nested ones leave delivery to it.
    if (commandDepth++ == 0)
        deliverBeforeWaiting();
}

WorkedCommand::~WorkedCommand()
{
    if (--commandDepth == 0)
        deliverAll();
}

void WorkedCommand::deliverAll()
{
    // Each delivery takes its text off the list.
    while (!waitingTexts().empty())
        waitingTexts().front()->deliver();
}

} // namespace meshora
