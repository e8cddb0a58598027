/*
 * Builds the car-motion dialog, whose two boxes hold the forward and backward steps stored in
 * repostmode. FORWARD or BACKWARD stores its own box, and ACCEPT stores both, forward first. Each
 * hides the dialog only when its stores succeed, so a bad entry leaves the dialog on screen with
 * the text in place. CANCEL closes the screen without storing anything, and Esc does nothing.
 */
#include "shell/carmotiondialog.h"

#include "records/records.h"
#include "widgets/builders.h"
#include "widgets/controls.h"
#include "widgets/pictures.h"
#include "worked/failure.h"
#include "worked/numbertext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace meshora {

namespace {

// Heard by the name of the box it names.
const LabelLook kMovementCaption{.background = QColor(255, 255, 0), .border = true};

// Writes step only when round16 returns. A WorkedFailure leaves step as it was and gives false,
// and no message is shown.
bool storeStep(const QLineEdit* box, qint16& step)
{
    try {
        step = round16(QStringView(box->text()));
    } catch (const WorkedFailure&) {
        return false;
    }
    return true;
}

} // namespace

CarMotionDialog::CarMotionDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    nameControl(this, QStringLiteral("FrmRepost"), QStringLiteral("car motion"));
    setWindowTitle(QStringLiteral("Slow Motion Of The Car For Front And Back"));
    setWindowIcon(pictures::programIcon());
    setModal(false);
    setBackground(this, QColor(0, 255, 0));
    setFixedSize(twips(5640), twips(2505));
    centreOnScreen(this);

    auto* forwardCaption = addCaption(this, QStringLiteral("Label1"), QStringLiteral("&For&Ward Movement:"),
                                      QRect(120, 240, 2415, 375), kMovementCaption);
    // The boxes open with 2 and 3 as their steps.
    m_forward = addBox(this, QStringLiteral("TFORD"), QStringLiteral("forward step"), QRect(2640, 240, 975, 375),
                   {.text = QStringLiteral("2"), .points = 0});
    nameBoxByLabel(forwardCaption, m_forward);
    auto* forward =
        addButton(this, QStringLiteral("Command1"), QStringLiteral("&FORWARD"), QRect(3720, 240, 1695, 375));

    auto* instruction = new QLabel(
        QStringLiteral("ENTER A VALUE BETWEEN 1 AND 7 INTO EITHER BOX AND SELECT THE CORRESPONDING BUTTON IN FRONT") +
            QString(34, u' ') + QStringLiteral("OF EACH BOX."),
        this);
    nameControl(instruction, QStringLiteral("Label3"), QStringLiteral("instruction"));
    placeInTwips(instruction, 120, 720, 5295, 615);
    setBackground(instruction, QColor(0, 255, 255));
    instruction->setFrameStyle(QFrame::Box | QFrame::Plain);
    instruction->setWordWrap(true);
    QFont italic = screenFont(8.25, true);
    italic.setItalic(true);
    instruction->setFont(italic);

    auto* backwardCaption = addCaption(this, QStringLiteral("Label2"), QStringLiteral("Bac&Kward Movement:"),
                                       QRect(120, 1440, 2415, 375), kMovementCaption);
    m_backward = addBox(this, QStringLiteral("TBACK"), QStringLiteral("backward step"), QRect(2640, 1440, 975, 375),
                   {.text = QStringLiteral("3"), .points = 0});
    nameBoxByLabel(backwardCaption, m_backward);
    auto* backward =
        addButton(this, QStringLiteral("Command2"), QStringLiteral("&BACKWARD"), QRect(3720, 1440, 1695, 375));

    auto* accept = addButton(this, QStringLiteral("Command4"), QStringLiteral("&ACCEPT"), QRect(360, 1920, 1935, 495));
    // ACCEPT is the default button, so it is the one that stores both steps.
    accept->setDefault(true);
    auto* cancel = addButton(this, QStringLiteral("Command3"), QStringLiteral("&CANCEL"), QRect(3240, 1920, 1935, 495));

    connect(forward, &QPushButton::clicked, this, [this] {
        if (storeForward())
            lifecycle::hideOnly(this);
    });
    connect(backward, &QPushButton::clicked, this, [this] {
        if (storeBackward())
            lifecycle::hideOnly(this);
    });
    // The && stops at the first failure. A bad forward box stores nothing, but a bad backward box
    // leaves the new forward step already stored, with the dialog still shown.
    connect(accept, &QPushButton::clicked, this, [this] {
        if (storeForward() && storeBackward())
            lifecycle::hideOnly(this);
    });
    // CANCEL stores nothing; steps stored by earlier FORWARD or BACKWARD presses stay in
    // repostmode.
    connect(cancel, &QPushButton::clicked, this, [this] { lifecycle::closeScreen(this); });
}

bool CarMotionDialog::storeForward()
{
    // The step goes straight into repostmode's field, so other code reading repostmode sees it as
    // soon as this returns true.
    return storeStep(m_forward, repostmode().forwardStep);
}

bool CarMotionDialog::storeBackward()
{
    return storeStep(m_backward, repostmode().backwardStep);
}

// Esc has no button to press here.
void CarMotionDialog::reject() {}

} // namespace meshora
