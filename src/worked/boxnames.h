#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace meshora {

// A box the student types into has one name: a screen reader says it as the focus arrives
// ("X coefficient of equation 1"), and a stop line names the box in the same words, capitalised
// as the worked lines are ("X Coefficient Of Equation 1 Holds \"abc\", Which Is Not A Number.").
// A screen gives the box its spoken name and passes stopLineName of it to the number readers.
QString stopLineName(QStringView spokenName);

// A box of an equation grid, by the quantity it holds ("X coefficient", "I2 coefficient",
// "right-hand side") and its equation counted from 1: "X coefficient of equation 1".
QString equationBoxName(QStringView quantity, int equation);

// Names as a sentence lists them, the last two joined by the word given: "E, R5 And R8".
QString namesInASentence(const QStringList& names, QStringView conjunction);

// Why a command cannot go on with the boxes named: "R3 And R5 Have Changed Since Tabulate
// Circuit (F1): Run F1 Again." (command is the caption of F1 on the screen).
QString changedSince(const QStringList& names, QStringView command);

} // namespace meshora
