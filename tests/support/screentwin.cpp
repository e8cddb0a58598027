/*
 * Drives a windowless twin of a circuit screen and compares a real window against it. Each
 * function key maps to one session command, run on box texts read from the twin or from the
 * window, and writes into the twin's own TVAL and TSOL texts. The comparison reads every named
 * box, label and worked text of the window and lists each one that differs from the twin's
 * session.
 */
#include "support/screentwin.h"

#include "support/circuitwindowsupport.h"
#include "support/testsupport.h"
#include "support/textsupport.h"
#include "worked/workedtextbox.h"

#include <QLabel>
#include <QLineEdit>

namespace meshora::test {

namespace {

// Order matches the index of CircuitBoxTexts::matrices, so 0 is TD and 3 is TZ; a box name is the
// prefix plus 1..9, as "TY4".
const char* const kMatrixPrefixes[4] = {"TD", "TX", "TY", "TZ"};

// Adds a line where the window's text is not the twin's.
void compare(QStringList& unlike, const QString& name, const QString& shown, const QString& twin)
{
    if (shown == twin)
        return;
    // A multiline text on either side is a worked text, reported by its first differing line
    // rather than quoted whole.
    const bool worked = shown.contains(u'\n') || twin.contains(u'\n');
    unlike << (worked ? QStringLiteral("%1: %2").arg(name, firstDifference(shown, twin))
                      : QStringLiteral("%1: the window shows \"%2\", the twin \"%3\"").arg(name, shown, twin));
}

} // namespace

ScreenTwin::ScreenTwin(int screen, const QStringList& values) : session(test::sessionWith(screen, values)) {}

// Takes the window's current box values and both worked texts, so commands pressed on the twin
// continue from what the window shows.
ScreenTwin::ScreenTwin(QWidget* window) : session(rowOf(window))
{
    session.setValues(boxesShown(window).values);
    equations.setText(equationBox(window)->text());
    solution.setText(solutionBox(window)->text());
}

CircuitOutcome ScreenTwin::press(Qt::Key key)
{
    return press(key, session.boxes());
}

// Commands that write a worked text get the twin's own equations or solution text, so results
// build up across presses.
CircuitOutcome ScreenTwin::press(Qt::Key key, const CircuitBoxTexts& read)
{
    switch (key) {
    case Qt::Key_F1:
        return session.tabulate(read, equations);
    case Qt::Key_F2:
        return session.generate(read, solution);
    case Qt::Key_F3:
        return session.seek(read, solution);
    case Qt::Key_F4:
        return session.solve(read, solution);
    case Qt::Key_F5:
        return session.individualValues(read, equations);
    case Qt::Key_F6:
        return session.check(read, equations);
    case Qt::Key_F7:
        return session.checkFirstMesh(read, equations, FirstMeshAlternative::First);
    case Qt::Key_F8:
        return session.checkFirstMesh(read, equations, FirstMeshAlternative::Second);
    case Qt::Key_F9:
        return session.checkFirstMesh(read, equations, FirstMeshAlternative::Third);
    case Qt::Key_F12:
        // The diagram shown; the session reads nothing but the values as they stand.
        session.setValues(read.values);
        return {};
    default:
        // Any other key aborts the test program, so a test cannot press a key that has no command
        // without noticing.
        qFatal("no circuit command has key %d", int(key));
    }
}

void ScreenTwin::press(std::initializer_list<Qt::Key> keys)
{
    for (Qt::Key key : keys)
        press(key);
}

CircuitBoxTexts boxesShown(QWidget* window)
{
    CircuitBoxTexts read;
    for (int box = 1; box <= 8; ++box)
        read.values[std::size_t(box - 1)] = valueText(window, box);
    for (int cell = 1; cell <= 12; ++cell)
        read.grid[std::size_t(cell - 1)] = gridBox(window, cell)->text();
    for (std::size_t m = 0; m < 4; ++m) {
        for (std::size_t box = 0; box < 9; ++box)
            read.matrices[m][box] = controlText(window, QLatin1String(kMatrixPrefixes[m]) + QString::number(box + 1));
    }
    read.determinant = controlText(window, QStringLiteral("TDANS"));
    return read;
}

QString unlikeTwin(QWidget* window, const ScreenTwin& twin)
{
    QStringList unlike;
    const CircuitBoxTexts shown = boxesShown(window);
    const CircuitBoxTexts& held = twin.session.boxes();
    for (std::size_t box = 0; box < 8; ++box)
        compare(unlike, QStringLiteral("TXT%1").arg(box + 1), shown.values[box], held.values[box]);
    for (std::size_t cell = 0; cell < 12; ++cell)
        compare(unlike, QStringLiteral("T%1").arg(cell + 1), shown.grid[cell], held.grid[cell]);
    for (std::size_t m = 0; m < 4; ++m) {
        for (std::size_t box = 0; box < 9; ++box) {
            compare(unlike, QLatin1String(kMatrixPrefixes[m]) + QString::number(box + 1), shown.matrices[m][box],
                    held.matrices[m][box]);
        }
    }
    compare(unlike, QStringLiteral("TDANS"), shown.determinant, held.determinant);
    const QString factors[3] = {QStringLiteral("TXANS"), QStringLiteral("TYANS"), QStringLiteral("TZANS")};
    for (int k = 1; k <= 3; ++k) {
        // Factor boxes and mesh captions are not part of CircuitBoxTexts, so they are read one by
        // one from the window and asked of the session by index 1..3.
        compare(unlike, factors[k - 1], controlText(window, factors[k - 1]), twin.session.factorText(k));
        compare(unlike, QStringLiteral("LI%1").arg(k), meshLabel(window, k)->text(), twin.session.meshCaption(k));
    }
    compare(unlike, QStringLiteral("TVAL"), equationBox(window)->text(), twin.equations.text());
    compare(unlike, QStringLiteral("TSOL"), solutionBox(window)->text(), twin.solution.text());
    // Joined by newlines; empty exactly when every compare found equal texts.
    return unlike.join(u'\n');
}

QString unlikeTwinDiagram(QWidget* diagram, const ScreenTwin& twin)
{
    QStringList unlike;
    // The diagram is checked against a view computed now from the twin's current values, not one
    // kept from an earlier solve.
    const DiagramView view = twin.session.diagramView(twin.session.boxes().values);
    for (int box = 1; box <= 8; ++box)
        compare(unlike, QStringLiteral("diagram TXT%1").arg(box), valueText(diagram, box), view.values.texts[std::size_t(box - 1)]);
    for (int k = 1; k <= 3; ++k)
        compare(unlike, QStringLiteral("diagram LI%1").arg(k), meshLabel(diagram, k)->text(), view.meshCaptions[std::size_t(k - 1)]);
    // Branch captions 1..7 are compared against view.branchCaptions indices 0..6.
    for (int k = 1; k <= 7; ++k)
        compare(unlike, QStringLiteral("diagram branch %1").arg(k), branchCaption(diagram, k), view.branchCaptions[std::size_t(k - 1)]);
    return unlike.join(u'\n');
}

} // namespace meshora::test
