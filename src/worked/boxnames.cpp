/*
 * Builds box names and the sentences that list them: capitalised stop-line names, equation-grid
 * names, lists joined by a conjunction and the message asking for F1 again.
 */
#include "worked/boxnames.h"

namespace meshora {

QString stopLineName(QStringView spokenName)
{
    QString name = spokenName.toString();
    // Every word begins with a capital, each part of a hyphenated one too ("Right-Hand Side").
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Only the first letter of each word or hyphenated part is raised; the others keep their
        // case.
        if (i == 0 || name[i - 1] == u' ' || name[i - 1] == u'-')
            name[i] = name[i].toUpper();
    }
    return name;
}

QString equationBoxName(QStringView quantity, int equation)
{
    return quantity.toString() + QStringLiteral(" of equation ") + QString::number(equation);
}

QString namesInASentence(const QStringList& names, QStringView conjunction)
{
    // No names give an empty string, one name gives itself.
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + u' ' + conjunction.toString() + u' ' + names.last();
}

QString changedSince(const QStringList& names, QStringView command)
{
    // One name takes "Has", any other count "Have": {"R3", "R5"} gives "R3 And R5 Have Changed
    // Since", then the command and "Run F1 Again."
    return QStringLiteral("%1 %2 Changed Since %3: Run F1 Again.")
        .arg(namesInASentence(names, u"And"), names.size() == 1 ? QStringLiteral("Has") : QStringLiteral("Have"),
             command.toString());
}

} // namespace meshora
