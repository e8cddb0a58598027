#include "support/circuitwindowsupport.h"

#include "circuits/circuitscreen.h"
#include "support/testsupport.h"
#include "worked/workedtextbox.h"

#include <QLineEdit>

namespace meshora::test {

void typeValues(CircuitScreen* window, const QStringList& values)
{
    for (int box = 1; box <= 8; ++box)
        typeInto(window->valueBox(box), values.value(box - 1));
}

void pressKeys(CircuitScreen* window, std::initializer_list<Qt::Key> keys)
{
    for (Qt::Key key : keys)
        pressShortcut(window, QKeySequence(key));
}

QString appendedBy(CircuitScreen* window, const std::function<void()>& command)
{
    const QString before = window->equationBox()->text();
    command();
    const QString after = window->equationBox()->text();
    if (!after.startsWith(before))
        return QStringLiteral("<the command changed earlier text>");
    return after.mid(before.size());
}

QString appendedBy(CircuitScreen* window, std::initializer_list<Qt::Key> keys)
{
    return appendedBy(window, [&] { pressKeys(window, keys); });
}

} // namespace meshora::test
