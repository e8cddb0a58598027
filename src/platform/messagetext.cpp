/*
 * Builds the quoted, fully visible form of the texts that messages show. visibleText() walks the
 * text one character at a time and joins surrogate pairs. It escapes the backslash, tab and line
 * characters and writes every other invisible category as its code. quoted() and quotedPath() wrap
 * that in double quotes, and quotedShort() counts characters first to find where to cut.
 */
#include "platform/messagetext.h"

#include <QChar>
#include <QDir>
#include <QLocale>

namespace meshora::platform {

QString visibleText(QStringView text)
{
    QString shown;
    // This is only a first guess at the size, since escapes make the result longer.
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        qsizetype length = 1;
        // A surrogate pair is one character; a lone half is shown by its own code.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        const QStringView character = text.sliced(i, length);
        // Steps past the low half of a pair, so the loop's ++i lands on the next character.
        i += length - 1;
        switch (code) {
        // A real backslash is doubled so it cannot be read as the start of an escape.
        case U'\\': shown += QStringLiteral("\\\\"); continue;
        case U'\t': shown += QStringLiteral("\\t"); continue;
        case U'\n': shown += QStringLiteral("\\n"); continue;
        case U'\r': shown += QStringLiteral("\\r"); continue;
        default: break;
        }
        const QChar::Category category = QChar::category(code);
        const bool invisible = category == QChar::Other_Control || category == QChar::Other_Format
                               || category == QChar::Other_Surrogate || category == QChar::Other_PrivateUse
                               || category == QChar::Other_NotAssigned || category == QChar::Separator_Line
                               || category == QChar::Separator_Paragraph
                               || (category == QChar::Separator_Space && code != U' ');
        if (!invisible) {
            shown += character;
            continue;
        }
        const bool wide = code > 0xFFFF;
        shown += (wide ? QStringLiteral("\\U") : QStringLiteral("\\u"))
                 + QString::number(uint(code), 16).toUpper().rightJustified(wide ? 8 : 4, u'0');
    }
    return shown;
}

QString quoted(QStringView text)
{
    return u'"' + visibleText(text) + u'"';
}

QString quotedShort(QStringView text, qsizetype longest)
{
    // Characters, not halves: a character made of two halves counts once and is cut whole.
    qsizetype characters = 0;
    qsizetype cut = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Records the index where the limit is reached only once, then keeps counting for the full
        // length. With longest 3 and "abcde", cut is 3 and characters is 5.
        if (characters == longest && cut == text.size())
            cut = i;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++characters;
    }
    // A text of exactly longest characters is quoted whole, with no "...".
    if (characters <= longest)
        return quoted(text);
    return u'"' + visibleText(text.first(cut)) + QStringLiteral("...\" (")
           + groupedCount(characters) + QStringLiteral(" characters)");
}

QString groupedCount(qint64 count)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(count);
}

QString quotedPath(const QString& path)
{
    return quoted(QDir::toNativeSeparators(path));
}

} // namespace meshora::platform
