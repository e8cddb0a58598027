/*
 * Borderless cyan note popups that show fixed lines of text and close on a click or a key.
 * NotePopup builds its label in the constructor but fills in the text only in onLoad, then shrinks
 * the font until the wrapped text fits. The two subclasses supply the name, caption, lines, twip
 * geometry and whether a click outside the label also closes the note. A click on the label itself
 * closes either note through the event filter.
 */
#include "shell/notewindows.h"

#include "widgets/controls.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace meshora {

NotePopup::NotePopup(const QString& windowName, const QString& caption, const QStringList& lines, QRect noteTwips,
                     QSize sizeTwips, bool closesOnWindowClick)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool)
    , m_lines(lines)
    , m_closesOnWindowClick(closesOnWindowClick)
{
    nameControl(this, windowName, caption);
    setWindowTitle(caption);
    setBackground(this, QColor(0, 255, 255));
    resize(twips(sizeTwips.width()), twips(sizeTwips.height()));

    m_note = new QLabel(this);
    nameWrittenLabel(m_note, QStringLiteral("TN1"), QStringLiteral("note"));
    placeInTwips(m_note, noteTwips.left(), noteTwips.top(), noteTwips.width(), noteTwips.height());
    setBackground(m_note, QColor(0, 255, 255));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setWordWrap(true);
    m_note->setFont(screenFont(9.75, false));
    // Sends the label's events through eventFilter, which closes the note on a press or a closing
    // key whatever closesOnWindowClick holds.
    m_note->installEventFilter(this);
    // The keyboard reaches the note too: it takes the focus, and Enter, Space or Esc close it.
    m_note->setFocusPolicy(Qt::StrongFocus);
}

void NotePopup::onLoad()
{
    // Each line ends in a line break of its own, the last one too.
    QString text;
    // For example, lines {"a","b"} give "a\nb\n".
    for (const QString& line : std::as_const(m_lines))
        text += line + u'\n';
    m_note->setText(text);
    // A desktop face wider than the designed one would push the note's first and last lines out of sight.
    QFont font = m_note->font();
    // Steps down 0.25 point at a time while the text, wrapped at the label's width, is taller than
    // the label. It stops at 6 points even if the text still overflows: from 9.75 that takes 15
    // steps.
    while (m_note->heightForWidth(m_note->width()) > m_note->height() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        m_note->setFont(font);
    }
}

void NotePopup::mousePressEvent(QMouseEvent*)
{
    // A press on the popup outside the label closes only the notes built with closesOnWindowClick
    // set, which here is the optics note.
    if (m_closesOnWindowClick)
        lifecycle::closeScreen(this);
}

void NotePopup::mouseDoubleClickEvent(QMouseEvent*)
{
    // Follows the same rule as a single press.
    if (m_closesOnWindowClick)
        lifecycle::closeScreen(this);
}

bool NotePopup::eventFilter(QObject* watched, QEvent* event)
{
    // The first click of a double-click already closes the note.
    if (watched == m_note && event->type() == QEvent::MouseButtonPress) {
        // Acts on the press, not the release, and consumes it, so the label sees none of the
        // click.
        lifecycle::closeScreen(this);
        return true;
    }
    if (watched == m_note && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both Return and the keypad Enter count. Any other key goes on to QWidget's filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Escape) {
            lifecycle::closeScreen(this);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

OpticsNoteWindow::OpticsNoteWindow()
    : NotePopup(QStringLiteral("FRMNOTE1"), QStringLiteral("OPTICS"),
                {QStringLiteral(" Is it true that the Incident ray and the "),
                 QStringLiteral(" reflected ray on a mirror are equal?"), QStringLiteral(" Two types of spectrums are : "),
                 QStringLiteral(" pure spectrum(ROYGBIV) and "), QStringLiteral(" impure spectrum. Angle of refraction is"),
                 QStringLiteral(" equal to angle of deviation through"), QStringLiteral(" a medium / glass prism.")},
                QRect(75, 120, 3690, 1695), QSize(3840, 1935), true)
{
    // Without a primary screen the note stays wherever it was placed.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().topLeft());
}

// Passes false, so a click on the cyan border around the label does nothing; only the label closes
// this note.
ElectricityNoteWindow::ElectricityNoteWindow()
    : NotePopup(QStringLiteral("FRMNOTE2"), QStringLiteral("ELECTRICITY NOTE"),
                {QStringLiteral(" Like charges repel and unlike charges attract."),
                 QStringLiteral(" The usefulnes of Earth through Gold leaf "),
                 QStringLiteral(" Electroscope is for prevention of electric"),
                 QStringLiteral(" shock (Safety) including lightning shocks.")},
                QRect(120, 120, 4095, 1215), QSize(4365, 1515), false)
{
}

} // namespace meshora
