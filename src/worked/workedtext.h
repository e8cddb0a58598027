#pragma once

#include <QString>
#include <QStringView>

namespace meshora {

inline constexpr QStringView kCrLf = u"\r\n";

// How the first line of a worked text reaches its box.
enum class OpeningMode {
    Replace,    // the line and two CR LF pairs replace the old text
    Append,     // the line and two CR LF pairs follow the old text
    CrLfBefore, // one CR LF pair, the old text, then the line and two CR LF pairs
};

// The canonical text of a worked-text box, CR LF pairs included. Lines are only ever
// added at the end (or one CR LF pair put in front), so a listener can follow the
// changes without reading the whole text again.
class WorkedText {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void workedTextReset(const QString& text) = 0;
        virtual void workedTextAppended(QStringView added) = 0;
        virtual void workedTextPrepended(QStringView added) = 0;
    };

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    void clear() { setText(QString()); }

    // The line followed by the given number of CR LF pairs (one or two); an empty line
    // adds bare CR LF pairs.
    void appendLine(QStringView line, int crLfPairs);
    void open(OpeningMode mode, QStringView line);

    void setListener(Listener* listener) { m_listener = listener; }

private:
    void append(QStringView added);

    QString m_text;
    Listener* m_listener = nullptr;
};

// The worked-text convention by name: one line and its ending at the end of the box.
inline void appendWorkedLine(WorkedText& box, QStringView line, int crLfPairs)
{
    box.appendLine(line, crLfPairs);
}

} // namespace meshora
