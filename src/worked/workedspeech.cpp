#include "worked/workedspeech.h"

#include <QRegularExpression>

namespace meshora {

namespace {

// Opens and closes the worked text of most commands; it says nothing of the result.
constexpr QStringView kCredit = u"Produced by ZYN-TELSARO Program";

QString sentence(const QString& text)
{
    if (text.endsWith(u'.') || text.endsWith(u'?') || text.endsWith(u'!'))
        return text;
    return text + u'.';
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

QStringList spokenLines(QStringView text)
{
    static const QRegularExpression lineEnd(QStringLiteral("[\\r\\n]+"));
    QStringList lines;
    for (const QString& raw : text.toString().split(lineEnd, Qt::SkipEmptyParts)) {
        QString line = raw.simplified();
        if (line.startsWith(QStringLiteral("-->")))
            line = line.sliced(3).trimmed();
        // A rule of dashes ("-----> End Session ----->") marks where a step ends; it says no result.
        if (line.isEmpty() || line.compare(kCredit, Qt::CaseInsensitive) == 0 || line.startsWith(QStringLiteral("----")))
            continue;
        lines.append(line);
    }
    return lines;
}

QString spokenResult(QStringView command, const QList<WrittenText>& written)
{
    QStringList parts;
    for (const WrittenText& box : written) {
        if (box.replaced && box.added.isEmpty()) {
            parts.append(capitalised(box.box) + QStringLiteral(" emptied."));
            continue;
        }
        const QStringList lines = spokenLines(box.added);
        if (lines.isEmpty())
            continue;
        if (lines.size() == 1) {
            parts.append(QStringLiteral("1 line written to %1: %2").arg(box.box, sentence(lines.first())));
            continue;
        }
        parts.append(QStringLiteral("%1 lines written to %2. First line: %3 Last line: %4")
                         .arg(QString::number(lines.size()), box.box, sentence(lines.first()), sentence(lines.last())));
    }
    if (parts.isEmpty())
        return {};
    return command.toString().simplified() + QStringLiteral(": ") + parts.join(u' ');
}

} // namespace meshora
