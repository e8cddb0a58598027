/*
 * Finds a circuit screen's controls by object name and reads or drives them as a user would:
 * typing into value boxes, pressing shortcut keys and triggering menu items. Lookups that must
 * succeed go through named, which ends the run instead of returning null, so callers use the
 * result directly. appendedBy reads the equation box before and after a command and keeps only the
 * new tail. The read-back helpers collect fixed counts of controls: twelve grid cells, eight value
 * boxes, three mesh labels and seven branch labels.
 */
#include "support/circuitwindowsupport.h"

#include "circuits/circuitscreen.h"
#include "support/testsupport.h"
#include "widgets/lifecycle.h"
#include "worked/workedtextbox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace meshora::test {

namespace {

// The control with this name, failing the test where there is none.
template <class T>
T* named(QWidget* window, const QString& name)
{
    // control<T> may give null; qFatal stops the whole process then, so no caller of named ever
    // receives a null pointer.
    T* found = control<T>(window, name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

} // namespace

QLineEdit* valueBox(QWidget* window, int box) { return named<QLineEdit>(window, QStringLiteral("TXT%1").arg(box)); }
QString valueText(QWidget* window, int box) { return valueBox(window, box)->text(); }
QLineEdit* gridBox(QWidget* window, int cell) { return named<QLineEdit>(window, QStringLiteral("T%1").arg(cell)); }
QLabel* meshLabel(QWidget* window, int mesh) { return named<QLabel>(window, QStringLiteral("LI%1").arg(mesh)); }
WorkedTextBox* equationBox(QWidget* window) { return named<WorkedTextBox>(window, QStringLiteral("TVAL")); }
WorkedTextBox* solutionBox(QWidget* window) { return named<WorkedTextBox>(window, QStringLiteral("TSOL")); }

QString branchCaption(QWidget* diagram, int branch)
{
    // On the diagram named FrmVoltCurDiag1, branch 3 is read from label LR3; on any other diagram
    // it is read from I3.
    const QString prefix = diagram->objectName() == u"FrmVoltCurDiag1" ? QStringLiteral("LR") : QStringLiteral("I");
    return named<QLabel>(diagram, prefix + QString::number(branch))->text();
}

const CircuitDefinition& rowOf(const QWidget* window)
{
    // Rows are scanned from 1 to kRowCount, and the first whose windowName equals the window's
    // objectName is returned; a window that matches no row ends the run.
    for (int screen = 1; screen <= CircuitCatalogue::kRowCount; ++screen) {
        if (CircuitCatalogue::row(screen).windowName == window->objectName())
            return CircuitCatalogue::row(screen);
    }
    qFatal("%s is no circuit screen", qPrintable(window->objectName()));
}

CircuitScreen* loadedScreen(int screen)
{
    // When lifecycle::loaded gives null, the cast passes it through unchanged, so callers get
    // nullptr for a screen that is not loaded.
    return static_cast<CircuitScreen*>(lifecycle::loaded(CircuitCatalogue::row(screen).windowName));
}

void typeValues(CircuitScreen* window, const QStringList& values)
{
    // QStringList::value gives an empty text past the list's end, so boxes beyond a short list are
    // typed with an empty text.
    for (int box = 1; box <= 8; ++box)
        typeInto(test::valueBox(window, box), values.value(box - 1));
}

void pressKeys(CircuitScreen* window, std::initializer_list<Qt::Key> keys)
{
    for (Qt::Key key : keys)
        pressShortcut(window, QKeySequence(key));
}

QString appendedBy(CircuitScreen* window, const std::function<void()>& command)
{
    // With "A" before and "AB" after, the result is "B". When the command rewrote earlier text, so
    // the new text no longer starts with the old, a note is returned instead of a tail.
    const QString before = test::equationBox(window)->text();
    command();
    const QString after = test::equationBox(window)->text();
    if (!after.startsWith(before))
        return QStringLiteral("<the command changed earlier text>");
    return after.mid(before.size());
}

QString appendedBy(CircuitScreen* window, std::initializer_list<Qt::Key> keys)
{
    return appendedBy(window, [&] { pressKeys(window, keys); });
}

void triggerItem(QWidget* window, const char* name)
{
    QAction* action = menuItem(window, QString::fromLatin1(name));
    // QVERIFY2 returns from this function when it fails, so trigger is only reached with a found
    // action.
    QVERIFY2(action, name);
    action->trigger();
}

QString controlText(QWidget* window, const QString& name)
{
    // The kinds are tried in turn: line edit, then label, then worked-text box; the first kind
    // found with this name gives the text.
    if (auto* box = control<QLineEdit>(window, name))
        return box->text();
    if (auto* label = control<QLabel>(window, name))
        return label->text();
    if (auto* worked = control<WorkedTextBox>(window, name))
        return worked->text();
    return QStringLiteral("<no control %1>").arg(name);
}

QStringList gridTexts(CircuitScreen* window)
{
    QStringList texts;
    for (int cell = 1; cell <= 12; ++cell)
        texts << test::gridBox(window, cell)->text();
    return texts;
}

QStringList valueTextsOf(QWidget* window)
{
    QStringList texts;
    for (int box = 1; box <= 8; ++box)
        texts << test::valueText(window, box);
    return texts;
}

QStringList meshLabelTexts(QWidget* window)
{
    return {test::meshLabel(window, 1)->text(), test::meshLabel(window, 2)->text(), test::meshLabel(window, 3)->text()};
}

QStringList branchCaptions(QWidget* diagram)
{
    QStringList captions;
    for (int k = 1; k <= 7; ++k)
        captions << branchCaption(diagram, k);
    return captions;
}

} // namespace meshora::test
