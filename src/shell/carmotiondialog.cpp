#include "shell/carmotiondialog.h"

#include "records/records.h"
#include "widgets/controls.h"
#include "widgets/pictures.h"
#include "worked/failure.h"
#include "worked/numbertext.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace meshora {

namespace {

// A desktop face wider than the designed one must not cut the end off a caption.
void fitCaption(QLabel* label)
{
    QFont font = label->font();
    while (QFontMetrics(font).size(Qt::TextShowMnemonic, label->text()).width() > label->contentsRect().width()
           && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
}

QLabel* addCaption(QWidget* parent, const QString& name, const QString& spoken, const QString& text, int left,
                   int top, int width, int height, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    nameControl(label, name, spoken);
    placeInTwips(label, left, top, width, height);
    setBackground(label, colour);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setFont(screenFont(9.75, true));
    fitCaption(label);
    return label;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                       int height)
{
    auto* button = new QPushButton(caption, parent);
    nameControl(button, name, QString(caption).remove(u'&'));
    placeInTwips(button, left, top, width, height);
    button->setFont(screenFont(9.75, true));
    return button;
}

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
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto* forwardCaption = addCaption(this, QStringLiteral("Label1"), QStringLiteral("Forward Movement"),
                                      QStringLiteral("&For&Ward Movement:"), 120, 240, 2415, 375, QColor(255, 255, 0));
    m_forward = new QLineEdit(QStringLiteral("2"), this);
    nameControl(m_forward, QStringLiteral("TFORD"), QStringLiteral("forward step"));
    placeInTwips(m_forward, 2640, 240, 975, 375);
    forwardCaption->setBuddy(m_forward);
    auto* forward = addButton(this, QStringLiteral("Command1"), QStringLiteral("&FORWARD"), 3720, 240, 1695, 375);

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

    auto* backwardCaption = addCaption(this, QStringLiteral("Label2"), QStringLiteral("Backward Movement"),
                                       QStringLiteral("Bac&Kward Movement:"), 120, 1440, 2415, 375, QColor(255, 255, 0));
    m_backward = new QLineEdit(QStringLiteral("3"), this);
    nameControl(m_backward, QStringLiteral("TBACK"), QStringLiteral("backward step"));
    placeInTwips(m_backward, 2640, 1440, 975, 375);
    backwardCaption->setBuddy(m_backward);
    auto* backward = addButton(this, QStringLiteral("Command2"), QStringLiteral("&BACKWARD"), 3720, 1440, 1695, 375);

    auto* accept = addButton(this, QStringLiteral("Command4"), QStringLiteral("&ACCEPT"), 360, 1920, 1935, 495);
    accept->setDefault(true);
    auto* cancel = addButton(this, QStringLiteral("Command3"), QStringLiteral("&CANCEL"), 3240, 1920, 1935, 495);

    connect(forward, &QPushButton::clicked, this, [this] {
        if (storeForward())
            lifecycle::hideOnly(this);
    });
    connect(backward, &QPushButton::clicked, this, [this] {
        if (storeBackward())
            lifecycle::hideOnly(this);
    });
    connect(accept, &QPushButton::clicked, this, [this] {
        if (storeForward() && storeBackward())
            lifecycle::hideOnly(this);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { lifecycle::closeScreen(this); });
}

bool CarMotionDialog::storeForward()
{
    return storeStep(m_forward, repostmode().forwardStep);
}

bool CarMotionDialog::storeBackward()
{
    return storeStep(m_backward, repostmode().backwardStep);
}

// Esc has no button to press here.
void CarMotionDialog::reject() {}

} // namespace meshora
