#include "worked/regionaltext.h"

#include <QRegularExpression>

namespace meshora {

namespace {

// A two-digit year ("yy") becomes "yyyy"; quoted literal text is kept as it is.
QString withFullYear(const QString& format)
{
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar ch = format[i];
        if (ch == u'\'')
            quoted = !quoted;
        if (quoted || ch != u'y') {
            result.append(ch);
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == u'y')
            ++run;
        result.append(QString(run == 2 ? 4 : run, u'y'));
        i += run - 1;
    }
    return result;
}

} // namespace

QString regionalTimeText(const QTime& time, const QLocale& locale)
{
    // The long format less its time-zone name ("t" outside quoted text), with the brackets
    // or the separator that went with the name.
    const QString longFormat = locale.timeFormat(QLocale::LongFormat);
    QString format;
    bool quoted = false;
    for (const QChar c : longFormat) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            format.append(c);
    }
    format.replace(QRegularExpression(QStringLiteral("\\(\\s*\\)")), QString());
    format.remove(QRegularExpression(QStringLiteral("^[\\s,]+|[\\s,]+$")));
    return locale.toString(time, format);
}

QString regionalShortDateText(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, withFullYear(locale.dateFormat(QLocale::ShortFormat)));
}

} // namespace meshora
