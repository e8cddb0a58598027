#pragma once

#include <QString>
#include <QStringView>

namespace meshora {

inline constexpr QStringView kCrLf = u"\r\n";

// The credit line that opens, separates and closes most worked texts.
inline constexpr QStringView kCreditLine = u"--> Produced by ZYN-TELSARO Program ";
// Its spelling with a capital "By": the X step's opening line and the two-equation screen.
inline constexpr QStringView kCreditLineCapitalBy = u"--> Produced By ZYN-TELSARO Program ";
// Its spelling in the circuit screens' equation box, one blank in front.
inline constexpr QStringView kEquationBoxCreditLine = u" --> Produced by ZYN-TELSARO Program ";

// How the first line of a worked text reaches its box.
enum class OpeningMode {
    Replace,    // the line and two CR LF pairs replace the old text
    Append,     // the line and two CR LF pairs follow the old text
    CrLfBefore, // one CR LF pair, the old text, then the line and two CR LF pairs
};

// The canonical text of a worked-text box, CR LF pairs included. Lines are only ever
// added at the end (or one CR LF pair put in front), so a listener can follow the
// changes without reading the whole text again. While a WorkedCommand runs, the
// listener hears nothing; when it ends, the listener hears the command's changes in one
// piece: the whole text if the command replaced it, else what went in front and what
// went at the end.
class WorkedText {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void workedTextReset(const QString& text) = 0;
        virtual void workedTextAppended(QStringView added) = 0;
        virtual void workedTextPrepended(QStringView added) = 0;
    };

    WorkedText() = default;
    // A copy takes the text only: its listener stays with the original.
    WorkedText(const WorkedText& other) : m_text(other.m_text) {}
    WorkedText& operator=(const WorkedText& other) = delete;
    ~WorkedText();

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    // The line followed by the given number of CR LF pairs (one or two); an empty line
    // adds bare CR LF pairs.
    void appendLine(QStringView line, int crLfPairs);
    void open(OpeningMode mode, QStringView line);

    void setListener(Listener* listener);
    // Hands what the running command has changed so far to the listener now, ahead of the
    // command's end; what it writes after this follows when it ends.
    void deliverHeld() { deliver(); }

    // Where the text stands, to tell later what was written since (a command's result).
    struct Mark {
        quint64 resets = 0;
        qsizetype prepended = 0;
        qsizetype size = 0;
    };
    Mark mark() const { return {m_resets, m_prepended, m_text.size()}; }
    bool changedSince(const Mark& mark) const;
    bool replacedSince(const Mark& mark) const { return m_resets != mark.resets; }
    // The whole text if it was replaced since the mark, else what went in front of the old text
    // and what followed it.
    QString writtenSince(const Mark& mark) const;

private:
    friend class WorkedCommand;

    // What the running command has changed and the listener has not heard yet.
    struct Held {
        bool waiting = false; // in the list of texts to deliver
        bool reset = false;
        qsizetype prepended = 0;
        qsizetype appended = 0;
    };

    // Tells the listener what the running command has changed so far.
    void deliver();
    void append(QStringView added);
    void prependCrLf();
    void reset();
    // True when the listener is to hear the change later, with the command's other changes.
    bool holdBack();
    void forgetHeld();

    QString m_text;
    quint64 m_resets = 0;
    qsizetype m_prepended = 0; // characters ever put in front
    Listener* m_listener = nullptr;
    Held m_held;
};

// A command's run: while one lives, every worked text holds its changes back, and when the
// outermost one ends each box receives what the command wrote in one insert (one at the end,
// and one in front where a step put CR LF pairs there), or its whole new text. Menu commands
// and load handlers run inside one; so does anything else that writes worked text on the
// user's behalf. A box the command moves the focus to receives its text before the focus
// (WorkedTextBox::focusAtWrittenText), so a screen reader reads the command's first line as the
// focus arrives. A command that waits for the user (a nested event loop) first hands over what
// it wrote.
class WorkedCommand {
public:
    WorkedCommand();
    ~WorkedCommand();
    WorkedCommand(const WorkedCommand&) = delete;
    WorkedCommand& operator=(const WorkedCommand&) = delete;

    // Hands every held change to its listener now.
    static void deliverAll();
};

// The worked-text convention by name: one line and its ending at the end of the box.
inline void appendWorkedLine(WorkedText& box, QStringView line, int crLfPairs)
{
    box.appendLine(line, crLfPairs);
}

} // namespace meshora
