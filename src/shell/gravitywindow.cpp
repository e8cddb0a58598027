/*
 * Builds the borderless tool window that asks about the falling ball. Any single or double mouse
 * press closes it through lifecycle::closeScreen, whether the press lands on the window or on the
 * question label that covers most of it.
 */
#include "shell/gravitywindow.h"

#include "widgets/controls.h"
#include "widgets/screenhelpers.h"

#include <QEvent>
#include <QLabel>

namespace meshora {

GravityWindow::GravityWindow()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool)
{
    nameControl(this, QStringLiteral("FGravity"), QStringLiteral("gravity question"));
    setBackground(this, QColor(0, 255, 255));
    resize(twips(4680), twips(1275));
    centreOnScreen(this);

    m_question = new QLabel(
        QStringLiteral("Give the reason(s) why the object/ball can't stay at the top or the middle "
                       "but it must come down to its intial position of starting which is the "
                       "ground surface / level ."),
        this);
    nameControl(m_question, QStringLiteral("Label1"));
    placeInTwips(m_question, 120, 120, 4335, 975);
    m_question->setAlignment(Qt::AlignCenter);
    m_question->setWordWrap(true);
    m_question->setFont(screenFont(9.75, false));
    setBackground(m_question, QColor(0, 255, 255));
    // The label would take presses over its area itself, so the window watches its events and
    // closes on those too.
    m_question->installEventFilter(this);
}

void GravityWindow::closeQuestion()
{
    // The timer of a window outside this program would be switched off here; there is none.
    lifecycle::closeScreen(this);
}

void GravityWindow::mousePressEvent(QMouseEvent*)
{
    closeQuestion();
}

void GravityWindow::mouseDoubleClickEvent(QMouseEvent*)
{
    closeQuestion();
}

bool GravityWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_question
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        closeQuestion();
        // Returning true consumes the press, so the label does not handle it after the close has
        // begun.
        return true;
    }
    // Every other event, and every event on other objects, goes on as usual.
    return QWidget::eventFilter(watched, event);
}

} // namespace meshora
