#include "shell/aboutbox.h"

#include "widgets/builders.h"
#include "widgets/controls.h"
#include "widgets/pictures.h"
#include "widgets/programtitle.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QWindow>

namespace meshora {

namespace {

QLabel* addBoxLabel(QWidget* parent, const QString& name, const QString& spoken, const QString& text,
                    int left, int top, int width, int height)
{
    QLabel* label = addLabel(parent, name, text, QRect(left, top, width, height),
                             {.background = QColor(0, 255, 255), .text = Qt::black, .points = 0, .border = true,
                              .alignment = Qt::AlignLeft | Qt::AlignTop, .spoken = QString()});
    nameWrittenLabel(label, name, spoken);
    return label;
}

// A scrolled box whose lines start a given height below its top edge.
class DescriptionBox : public QScrollArea {
public:
    DescriptionBox(QWidget* parent, int topMargin) : QScrollArea(parent)
    {
        setViewportMargins(0, topMargin, 0, 0);
    }
};

QFrame* addLine(QWidget* parent, int left, int top, const QColor& colour, int thickness)
{
    auto* line = new QFrame(parent);
    line->setGeometry(twips(left), twips(top), twips(5654) - twips(left), thickness);
    setBackground(line, colour);
    return line;
}

} // namespace

AboutBox::AboutBox()
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    nameControl(this, QStringLiteral("frmAbout"), QStringLiteral("about box"));
    setWindowTitle(kDesignCaption);
    setModal(false);
    setBackground(this, QColor(255, 128, 0));
    setFont(screenFont(9.75, true));
    setFixedSize(twips(5730), twips(3555));
    centreOnScreen(this);

    auto* icon = new QLabel(this);
    nameControl(icon, QStringLiteral("picIcon"), QStringLiteral("program icon"));
    placeInTwips(icon, 240, 120, 540, 540);
    icon->setScaledContents(true);
    icon->setPixmap(pictures::programIcon());

    m_title = addBoxLabel(this, QStringLiteral("lblTitle"), QStringLiteral("program title"),
                          QStringLiteral("Application Title"), 960, 120, 4365, 480);
    m_version = addBoxLabel(this, QStringLiteral("lblVersion"), QStringLiteral("version"), QStringLiteral("Version"),
                            960, 720, 4365, 315);
    m_descriptionText = kDesignDescription;
    // Every activation adds two contact lines for as long as the box stays loaded: the description
    // keeps its designed place and size and scrolls to the lines it cannot show at once.
    // The version line overlaps the description's top edge; the lines start below it (the box's
    // one-pixel border already takes one of the overlapping pixels).
    const int overlap = twips(720 + 315) - twips(960);
    auto* descriptionBox = new DescriptionBox(this, std::max(0, overlap - 1));
    nameControl(descriptionBox, QStringLiteral("descriptionBox"), QStringLiteral("description lines"));
    placeInTwips(descriptionBox, 960, 960, 4365, 840);
    setBackground(descriptionBox, QColor(0, 255, 255));
    descriptionBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    descriptionBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    descriptionBox->setWidgetResizable(true);
    m_description = addBoxLabel(this, QStringLiteral("lblDescription"), QStringLiteral("description"),
                                m_descriptionText, 960, 960, 4365, 840);
    m_description->setFrameStyle(QFrame::NoFrame);
    m_description->setFont(screenFont(8.25, true));
    m_description->setWordWrap(true);
    descriptionBox->setWidget(m_description);
    m_version->raise();

    nameControl(addLine(this, 90, 2445, QColor(128, 128, 128), 2), QStringLiteral("Line1"));
    addLine(this, 105, 2460, QColor(255, 255, 255), 2);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    nameControl(ok, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    placeInTwips(ok, 4245, 2625, 1260, 345);
    ok->setFont(screenFont(8.25, false));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { lifecycle::unload(this); });

    auto* sysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    nameControl(sysInfo, QStringLiteral("cmdSysInfo"), QStringLiteral("System Info"));
    placeInTwips(sysInfo, 4260, 3075, 1245, 345);
    sysInfo->setFont(screenFont(8.25, false));
    connect(sysInfo, &QPushButton::clicked, this, [] { startSysInfo(); });
    // The buttons come first: "OK" keeps the focus the box opens with.
    setTabOrder(ok, sysInfo);
    setTabOrder(sysInfo, descriptionBox);

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &AboutBox::focusWindowChanged);
}

void AboutBox::onLoad()
{
    setWindowTitle(kProgramTitle + QStringLiteral(" : ") + windowTitle());
    m_version->setText(QStringLiteral("Version ") + programVersionText());
    m_title->setText(kProgramTitle);
}

// Enter and Esc both press "OK".
void AboutBox::accept()
{
    lifecycle::unload(this);
}

void AboutBox::reject()
{
    lifecycle::unload(this);
}

// Only a move from another window of this program activates the box: coming back from another
// program, or from a message box, does not.
void AboutBox::focusWindowChanged(QWindow* window)
{
    if (!window || window->type() == Qt::Popup || window->type() == Qt::ToolTip)
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* each : windows) {
        if (each->windowHandle() == window && qobject_cast<const QMessageBox*>(each))
            return;
    }
    const bool mine = window == windowHandle();
    if (mine && !m_active)
        appendContactLines();
    m_active = mine;
}

void AboutBox::appendContactLines()
{
    m_descriptionText += QStringLiteral("\r\nPhone Number : xxxxxxxxxx\r\nFax Number : xxxxxxxxxxxx");
    m_description->setText(QString(m_descriptionText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

} // namespace meshora
