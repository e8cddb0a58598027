#include "widgets/readouts.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace meshora {

namespace {

// Swaps a readout's text and background colours while it has the focus.
class FocusMarker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A label the keyboard reaches lays its new text out as it paints it, and that asks for a
        // second paint of what it has just drawn; the one paint is enough.
        if (event->type() == QEvent::UpdateLater)
            return true;
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            auto* label = static_cast<QLabel*>(watched);
            QPalette palette = label->palette();
            const QColor text = palette.color(QPalette::WindowText);
            palette.setColor(QPalette::WindowText, palette.color(QPalette::Window));
            palette.setColor(QPalette::Window, text);
            label->setPalette(palette);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void makeReadouts(QWidget* after, const QList<QLabel*>& labels)
{
    QWidget* previous = after;
    for (QLabel* label : labels) {
        label->setFocusPolicy(Qt::TabFocus);
        label->installEventFilter(new FocusMarker(label));
        if (previous)
            QWidget::setTabOrder(previous, label);
        previous = label;
    }
}

} // namespace meshora
