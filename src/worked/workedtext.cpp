#include "worked/workedtext.h"

namespace meshora {

void WorkedText::setText(const QString& text)
{
    m_text = text;
    if (m_listener)
        m_listener->workedTextReset(m_text);
}

void WorkedText::append(QStringView added)
{
    m_text.append(added);
    if (m_listener)
        m_listener->workedTextAppended(added);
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
        m_text.clear();
        if (m_listener)
            m_listener->workedTextReset(m_text);
        appendLine(line, 2);
        break;
    case OpeningMode::Append:
        appendLine(line, 2);
        break;
    case OpeningMode::CrLfBefore:
        m_text.prepend(kCrLf);
        if (m_listener)
            m_listener->workedTextPrepended(kCrLf);
        appendLine(line, 2);
        break;
    }
}

} // namespace meshora
