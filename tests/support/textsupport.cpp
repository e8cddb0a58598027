/*
 * Text helpers for comparisons: golden files read from MESHORA_GOLDEN_DIR, a first-difference
 * report for multiline texts, and a division-by-zero pattern.
 */
#include "support/textsupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace meshora::test {

QString golden(const QString& relativePath)
{
    const QString dir = qEnvironmentVariable("MESHORA_GOLDEN_DIR");
    QFile file(dir + u'/' + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing golden file %1>").arg(file.fileName());
    return QString::fromUtf8(file.readAll());
}

namespace {

QString visible(QString line)
{
    line.replace(u'\r', QStringLiteral("\\r"));
    return line;
}

} // namespace

QString firstDifference(const QString& actual, const QString& expected)
{
    if (actual == expected)
        return {};
    const QStringList a = actual.split(u'\n');
    const QStringList e = expected.split(u'\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QString al = i < a.size() ? a[i] : QStringLiteral("<end of text>");
        const QString el = i < e.size() ? e[i] : QStringLiteral("<end of text>");
        if (al != el) {
            return QStringLiteral("texts differ at line %1:\n  actual:   \"%2\"\n  expected: \"%3\"")
                .arg(i + 1)
                .arg(visible(al), visible(el));
        }
    }
    return QStringLiteral("texts differ");
}

bool dividesByZero(const QString& text)
{
    // At least one space must follow / or by, and the 0 must not go on as a number, so "/ 0.5" and
    // "/ 05" do not match.
    static const QRegularExpression byZero(QStringLiteral("(/|by) +-?0(?![0-9.E])"));
    return byZero.match(text).hasMatch();
}

} // namespace meshora::test
