#include "shell/topicsscreen.h"

#include "shell/navigation.h"
#include "widgets/controls.h"
#include "widgets/pictures.h"
#include "widgets/screenhelpers.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace meshora {

namespace {

QLabel* addPicture(QWidget* parent, const QString& name, const QString& spoken, const QPixmap& pixmap,
                   int left, int top)
{
    auto* picture = new QLabel(parent);
    nameControl(picture, name, spoken);
    picture->setPixmap(pixmap);
    picture->move(twips(left), twips(top));
    picture->adjustSize();
    return picture;
}

} // namespace

TopicsScreen::TopicsScreen()
{
    nameControl(this, QStringLiteral("FRMTOPICS"), QStringLiteral("topics screen"));
    setWindowTitle(QStringLiteral("AVAILABLE MENUS [ ELECTRO - MAGNETIC --> (ELECTROMAGNETISM) ] :"));
    setWindowIcon(pictures::programIcon());

    auto* client = new QWidget(this);
    setBackground(client, QColor(0, 0, 0));
    addPicture(client, QStringLiteral("Picture2"), QStringLiteral("magnet picture"),
               pictures::magnetEmblem(QSize(twips(2400), twips(2400))), 120, 120);
    addPicture(client, QStringLiteral("Picture3"), QStringLiteral("meter picture"),
               pictures::meterEmblem(QSize(twips(2400), twips(2400))), 10800, 120);
    addPicture(client, QStringLiteral("Picture1"), QStringLiteral("circuit picture"),
               pictures::circuitBanner(QSize(twips(9000), twips(1650))), 1920, 3360);
    addPicture(client, QStringLiteral("Picture4"), QStringLiteral("battery picture"),
               pictures::batteryEmblem(QSize(twips(2835), twips(2025))), 120, 8160);
    setCentralWidget(client);
    resize(twips(13440), twips(10500));

    QMenu* topics = addTopMenu(menuBar(), QStringLiteral("mnutopics"), QStringLiteral("&Topics"));
    addMenuItem(topics, QStringLiteral("mnumagnetism"), QStringLiteral("Magnetism-Transformer"),
                QKeySequence(Qt::CTRL | Qt::Key_M));
    topics->addSeparator();
    addMenuItem(topics, QStringLiteral("mnuelectricity"), QStringLiteral("Electricity [Circuit Board Analysis]"),
                QKeySequence(Qt::CTRL | Qt::Key_E), [] { navigation::openCircuitScreenOne(); });
    topics->addSeparator();
    addMenuItem(topics, QStringLiteral("mnuperiodictables"), QStringLiteral("Periodic Tables"),
                QKeySequence(Qt::CTRL | Qt::Key_T));
    topics->addSeparator();
    addMenuItem(topics, QStringLiteral("mnuquit"), QStringLiteral("Quit"), {}, [this] { lifecycle::closeScreen(this); });

    QMenu* view = addTopMenu(menuBar(), QStringLiteral("mnuview"), QStringLiteral("&View"));
    addMenuItem(view, QStringLiteral("mnukineexp"), QStringLiteral("Kinematic Experiments"),
                QKeySequence(Qt::Key_F1));

    setWindowState(Qt::WindowMaximized);
}

void TopicsScreen::onUnload()
{
    lifecycle::closeScreen(this);
}

} // namespace meshora
