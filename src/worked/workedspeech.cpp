#include "worked/workedspeech.h"

#include "worked/workedtext.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace meshora {

namespace {

// Opens and closes the worked text of most commands; it says nothing of the result.

// The credit line's words, as a line reads once its "-->" is gone: it says nothing of the result.
bool isCreditLine(QStringView line)
{
    return line.compare(kCreditLine.sliced(3).trimmed(), Qt::CaseInsensitive) == 0;
}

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

// The marks compiled once and kept: the windows give the same few marks at every command, and
// compiling one costs far more than matching it against all the lines a command writes. Marks
// with no groups of their own are joined into one expression, so that a line is matched once.
QList<QRegularExpression> compiledMarks(const QStringList& patterns)
{
    thread_local QHash<QStringList, QList<QRegularExpression>> compiled;
    if (const auto found = compiled.constFind(patterns); found != compiled.constEnd())
        return *found;
    if (compiled.size() >= 64)
        compiled.clear();
    QList<QRegularExpression> marks;
    bool joinable = true;
    for (const QString& pattern : patterns) {
        marks.append(QRegularExpression(pattern));
        joinable = joinable && marks.last().isValid() && marks.last().captureCount() == 0
                   && !pattern.contains(QStringLiteral("(?"));
    }
    if (joinable && marks.size() > 1) {
        QStringList alternatives;
        for (const QString& pattern : patterns)
            alternatives.append(QStringLiteral("(?:") + pattern + u')');
        QRegularExpression joined(alternatives.join(u'|'));
        if (joined.isValid())
            marks = {joined};
    }
    for (QRegularExpression& mark : marks)
        mark.optimize();
    compiled.insert(patterns, marks);
    return marks;
}

} // namespace

QStringList spokenLines(QStringView text)
{
    QStringList lines;
    // Each run of characters between line ends, found by hand: a fraction of what splitting by
    // an expression costs.
    for (qsizetype start = 0, end = 0; start < text.size(); start = end + 1) {
        end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        if (end == start)
            continue;
        QString line = text.sliced(start, end - start).toString().simplified();
        // "&-->" opens the line of a root found by a scan.
        if (line.startsWith(QStringLiteral("&-->")))
            line = line.sliced(1);
        if (line.startsWith(QStringLiteral("-->")))
            line = line.sliced(3).trimmed();
        // A rule of dashes ("-----> End Session ----->") marks where a step ends; it says no result.
        if (line.isEmpty() || isCreditLine(line) || line.startsWith(QStringLiteral("----")))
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

QString spokenResult(QStringView command, const QList<WrittenText>& written, const Findings& findings)
{
    QStringList lines;
    for (const WrittenText& box : written)
        lines += spokenLines(box.added);
    // A command that stopped is heard by its stop lines alone, each once: the Cramer steps can
    // each stop on their own.
    QStringList stops;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("Stopped:")) && !stops.contains(line))
            stops.append(line);
    }
    const QString opening = command.toString().simplified() + QStringLiteral(": ");
    if (!stops.isEmpty()) {
        QStringList heard;
        for (const QString& stop : stops)
            heard.append(sentence(stop));
        return opening + heard.join(u' ');
    }
    QStringList found;
    for (const QString& text : findings.texts) {
        if (!text.isEmpty())
            found.append(sentence(text));
    }
    const QList<QRegularExpression> marks = compiledMarks(findings.lineMarks);
    QString previous;
    for (const QString& line : lines) {
        const bool marked = std::any_of(marks.begin(), marks.end(),
                                        [&line](const QRegularExpression& mark) { return mark.match(line).hasMatch(); });
        if (marked && line != previous)
            found.append(sentence(line));
        previous = marked ? line : QString();
    }
    if (found.isEmpty())
        return spokenResult(command, written);
    return opening + found.join(u' ');
}

QString namedValues(const QList<std::pair<QString, QString>>& values, QStringView separator)
{
    QStringList parts;
    for (const auto& [name, value] : values) {
        if (!value.trimmed().isEmpty())
            parts.append(name + QStringLiteral(" = ") + value.trimmed());
    }
    return parts.join(separator);
}

QString determinantLine()
{
    return QStringLiteral("^Det of the matrix = -?[0-9,]+\\.[0-9]{2}$");
}

} // namespace meshora
