#include "support/linereading.h"

#include "support/textsupport.h"

#include <QRegularExpression>
#include <QStringList>

namespace meshora::test {

namespace {

// A number as the lesson writes one: sign, digits with thousands commas, decimals, exponent.
const QString kNumber = QStringLiteral("-?[0-9][0-9,]*(?:\\.[0-9]+)?(?:E[+-]?[0-9]+)?");

// A matrix row between bars or brackets ("| 51 -10 -19 |", "[ 62 -25 |", "[ 3529 ]") is numbers
// side by side by design, and its row of signs ("| +  -   + |") signs side by side; both are set
// aside before the plain rules look at a line.
QString withoutMatrixRows(const QString& line)
{
    static const QRegularExpression row(
        QStringLiteral("[\\[|](?:\\s*%1)+\\s*[\\]|]|\\|(?:\\s*[+-])+\\s*\\|").arg(kNumber));
    QString rest = line;
    rest.replace(row, QStringLiteral(" [row] "));
    return rest;
}

struct Rule {
    QRegularExpression pattern;
    QString why;
};

const QList<Rule>& plainRules()
{
    static const QList<Rule> rules = {
        // Two numbers with nothing but blanks between them read as one ("/ 2 4Y" as "/ 24"); a
        // second number with its own sign reads as a difference ("8 -3Y") and passes.
        {QRegularExpression(QStringLiteral("(?<![A-Za-z0-9_.^(])%1\\s+[0-9]").arg(kNumber)),
         QStringLiteral("two numbers side by side")},
        {QRegularExpression(QStringLiteral("[0-9]E[+-]?[0-9]+[A-Za-z(]")),
         QStringLiteral("a number in E form glued to the name after it")},
        {QRegularExpression(QStringLiteral("\\b(?:Tan|Sin|Cos)A\\s*[0-9]")),
         QStringLiteral("a coefficient glued to the name before it")},
        {QRegularExpression(QStringLiteral("(?:^|\\s)[+\\-*/]\\s+(?:=|[+\\-*/]\\s)")),
         QStringLiteral("an operator with nothing after it")},
        {QRegularExpression(QStringLiteral("-->\\s+of the matrix")),
         QStringLiteral("a result that names no unknown")},
    };
    return rules;
}

QString unknownMismatch(const QString& line)
{
    static const QRegularExpression factor(
        QStringLiteral("\\b([XYZxyz]) value of the matrix = \\(([XYZ]) Factor\\)"));
    static const QRegularExpression substitution(
        QStringLiteral("Solve for ([XY]) by substituting the value of ([XY])\\b"));
    const auto f = factor.match(line);
    if (f.hasMatch() && f.captured(1).toUpper() != f.captured(2))
        return QStringLiteral("the value of %1 worked from the %2 factor").arg(f.captured(1), f.captured(2));
    const auto s = substitution.match(line);
    if (s.hasMatch() && s.captured(1) == s.captured(2))
        return QStringLiteral("%1 solved for by substituting %1 itself").arg(s.captured(1));
    return {};
}

} // namespace

QList<Misreading> misreadings(const QString& worked)
{
    QList<Misreading> found;
    QString normalised = worked;
    normalised.remove(u'\r');
    const QStringList lines = normalised.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QString plain = withoutMatrixRows(line);
        const auto add = [&](const QString& why) {
            found.append({int(i + 1), line, why});
        };
        for (const Rule& rule : plainRules()) {
            if (rule.pattern.match(plain).hasMatch())
                add(rule.why);
        }
        if (dividesByZero(line))
            add(QStringLiteral("a division by 0"));
        if (const QString why = unknownMismatch(line); !why.isEmpty())
            add(why);
    }
    return found;
}

QStringList linesOf(const QString& worked)
{
    QString plain = worked;
    plain.remove(u'\r');
    QStringList lines = plain.split(u'\n');
    lines.removeAll(QString());
    return lines;
}

void FaultTally::add(const QString& kind, const QString& example)
{
    Entry& entry = m_entries[kind];
    if (entry.count++ == 0)
        entry.example = example;
}

QString FaultTally::report() const
{
    QStringList out;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        out.append(QStringLiteral("%1 (%2 times), first:\n%3").arg(it.key()).arg(it->count).arg(it->example));
    return out.join(QStringLiteral("\n\n"));
}

QString describeMisreadings(const QList<Misreading>& found)
{
    QStringList out;
    for (const Misreading& m : found)
        out.append(QStringLiteral("  line %1, %2: \"%3\"").arg(m.lineNumber).arg(m.why, m.line));
    return out.join(u'\n');
}

} // namespace meshora::test
