#pragma once

#include <QList>

class QLabel;
class QWidget;

namespace meshora {

// A label that shows a result (a current, a voltage) made a read-only field the keyboard reaches:
// Tab stops on it, a screen reader hears its spoken name with its caption, and a sighted user
// sees where the focus is by the label's colours swapped while it has it. The labels are put in
// the Tab order in the order given, right after `after` and before what followed it.
void makeReadouts(QWidget* after, const QList<QLabel*>& labels);

} // namespace meshora
