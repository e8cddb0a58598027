/*
 * A splash window: a red backdrop, a blue frame, a picture and three bold lines of text. The
 * constructor builds all of it. eventFilter watches only the picture and the product name: a mouse
 * release, or Return, Enter or Space on either one, goes to choose, and focus changes draw or
 * clear a box around the picture. choose opens the about box for the picture and unloads the
 * splash for the product name.
 */
#include "shell/splashwindow.h"

#include "shell/aboutbox.h"
#include "widgets/builders.h"
#include "widgets/controls.h"
#include "widgets/pictures.h"
#include "widgets/programtitle.h"
#include "widgets/readouts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>

namespace meshora {

namespace {

// A line of the frame as wide as its text in the desktop's Arial.
QLabel* addTextLine(QWidget* frame, const QString& name, const QString& text, double points, int left, int top,
                    Qt::Alignment alignment)
{
    // Created at zero size with zero points because the font is set below and adjustSize gives the
    // real size.
    QLabel* label = addLabel(frame, name, text, QRect(left, top, 0, 0),
                             {.background = QColor(0, 255, 0), .points = 0, .alignment = alignment | Qt::AlignVCenter});
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    label->adjustSize();
    // A desktop face wider than the designed one must not push a right-aligned line off the frame.
    const int rightLimit = frame->width() - twips(150);
    // Only right-aligned lines are moved; left-aligned ones keep their designed left edge.
    if (alignment & Qt::AlignRight && label->geometry().right() > rightLimit)
        label->move(std::max(0, rightLimit - label->width()), label->y());
    return label;
}

} // namespace

// Only a title bar is hinted, with no close button, so the window has no close button of its own.
SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    nameControl(this, QStringLiteral("frmSplash"), QStringLiteral("splash window"));
    setWindowTitle(kProgramTitle);
    setBackground(this, QColor(255, 0, 0));
    setFixedSize(twips(7380), twips(4245));
    // Centred after the fixed size is set.
    centreOnScreen(this);

    auto* frame = new QFrame(this);
    nameControl(frame, QStringLiteral("Frame1"));
    placeInTwips(frame, 150, 60, 7080, 4050);
    setBackground(frame, QColor(0, 0, 255));

    m_picture = new QLabel(frame);
    nameControl(m_picture, QStringLiteral("Image1"),
                QStringLiteral("circuit picture; click or press Enter for the about box"));
    placeInTwips(m_picture, 195, 780, 1815, 2385);
    // Scales the pixmap to fill the label at its twip size.
    m_picture->setScaledContents(true);
    m_picture->setPixmap(pictures::splashPicture(m_picture->size()));
    m_picture->installEventFilter(this);

    m_productName = addTextLine(frame, QStringLiteral("lblProductName"), QStringLiteral("MESHORA"), 27.75, 2400, 1140,
                                Qt::AlignLeft);
    // The accessible name tells screen readers what a click or Enter does here.
    m_productName->setAccessibleName(QStringLiteral("MESHORA; click or press Enter to close"));
    m_productName->installEventFilter(this);
    // The keyboard reaches both, the picture first: a frame shows that it has the focus, and the
    // product name, which fills its place, has its colours swapped.
    m_picture->setFocusPolicy(Qt::StrongFocus);
    m_picture->setLineWidth(2);
    makeReadouts(m_picture, {m_productName});
    addTextLine(frame, QStringLiteral("lblPlatform"), QStringLiteral("English Version"), 15.75, 4500, 2640,
                Qt::AlignRight);
    addTextLine(frame, QStringLiteral("lblVersion"), QStringLiteral("Version ") + programVersionText(), 12, 5385, 3000, Qt::AlignRight);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Events for any other object, including the window itself, go straight to QWidget's filter.
    if (watched != m_picture && watched != m_productName)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // Acts on the release and consumes it.
    case QEvent::MouseButtonRelease:
        choose(watched);
        return true;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            choose(watched);
            return true;
        default:
            break;
        }
        // Other keys, Esc among them, fall through without any action.
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Only the picture gets a focus frame here.
        if (watched == m_picture)
            m_picture->setFrameStyle(event->type() == QEvent::FocusIn ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        break;
    default:
        break;
    }
    // Focus events and unhandled keys are not consumed, so the labels still receive them.
    return QWidget::eventFilter(watched, event);
}

void SplashWindow::choose(QObject* item)
{
    // Any item other than the picture is taken as the product name. It unloads the splash instead
    // of calling closeScreen.
    if (item == m_picture)
        lifecycle::open<AboutBox>();
    else
        lifecycle::unload(this);
}

} // namespace meshora
