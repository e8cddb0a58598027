#include "platform/messagetext.h"

#include <QChar>
#include <QDir>

namespace meshora::platform {

namespace {

bool showsAsItself(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

QString escape(char32_t c)
{
    switch (c) {
    case U'\t':
        return QStringLiteral("\\t");
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    default:
        break;
    }
    const QString digits = QString::number(uint(c), 16).toUpper();
    if (c < 0x100)
        return QStringLiteral("\\x") + digits.rightJustified(2, u'0');
    return QStringLiteral("\\u") + digits.rightJustified(4, u'0');
}

} // namespace

QString visibleText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is one character; a lone half is shown by its own code.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (showsAsItself(c))
            shown.append(QStringView(QChar::fromUcs4(c)));
        else
            shown.append(escape(c));
    }
    return shown;
}

QString quoted(QStringView text)
{
    return u'"' + visibleText(text) + u'"';
}

QString quotedPath(const QString& path)
{
    return quoted(QDir::toNativeSeparators(path));
}

} // namespace meshora::platform
