/*
 * The topics window: a black client area with four emblem pictures, and Topics and View menus. Of
 * the menu items, only Electricity and Quit are given actions. Electricity goes through navigation
 * to circuit screen one. The window starts maximized, so the size passed to resize applies only
 * once it is restored.
 */
#include "shell/topicsscreen.h"

#include "shell/navigation.h"
#include "widgets/builders.h"
#include "widgets/controls.h"
#include "widgets/pictures.h"
#include "widgets/screenhelpers.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace meshora {

TopicsScreen::TopicsScreen()
{
    nameControl(this, QStringLiteral("FRMTOPICS"), QStringLiteral("topics screen"));
    setWindowTitle(QStringLiteral("AVAILABLE MENUS [ ELECTRO - MAGNETIC --> (ELECTROMAGNETISM) ] :"));
    setWindowIcon(pictures::programIcon());

    auto* client = new QWidget(this);
    setBackground(client, QColor(0, 0, 0));
    // Picture positions are in twips, and each pixmap is drawn at the pixel size that twips gives
    // for its designed box.
    addPicture(client, QStringLiteral("Picture2"), QStringLiteral("magnet picture"), QPoint(120, 120),
               pictures::magnetEmblem(QSize(twips(2400), twips(2400))));
    addPicture(client, QStringLiteral("Picture3"), QStringLiteral("meter picture"), QPoint(10800, 120),
               pictures::meterEmblem(QSize(twips(2400), twips(2400))));
    addPicture(client, QStringLiteral("Picture1"), QStringLiteral("circuit picture"), QPoint(1920, 3360),
               pictures::circuitBanner(QSize(twips(9000), twips(1650))));
    addPicture(client, QStringLiteral("Picture4"), QStringLiteral("battery picture"), QPoint(120, 8160),
               pictures::batteryEmblem(QSize(twips(2835), twips(2025))));
    setCentralWidget(client);
    resize(twips(13440), twips(10500));

    QMenu* topics = addTopMenu(menuBar(), QStringLiteral("mnutopics"), QStringLiteral("&Topics"));
    // This item gets no action, nor do Periodic Tables and Kinematic Experiments.
    addMenuItem(topics, QStringLiteral("mnumagnetism"), QStringLiteral("Magnetism-Transformer"),
                QKeySequence(Qt::CTRL | Qt::Key_M));
    topics->addSeparator();
    // Goes through navigation rather than opening CircuitScreen directly, keeping the screens'
    // cross-links in one place.
    addMenuItem(topics, QStringLiteral("mnuelectricity"), QStringLiteral("Electricity [Circuit Board Analysis]"),
                QKeySequence(Qt::CTRL | Qt::Key_E), [] { navigation::openCircuitScreenOne(); });
    topics->addSeparator();
    addMenuItem(topics, QStringLiteral("mnuperiodictables"), QStringLiteral("Periodic Tables"),
                QKeySequence(Qt::CTRL | Qt::Key_T));
    topics->addSeparator();
    // Quit closes through lifecycle::closeScreen and has no shortcut.
    addMenuItem(topics, QStringLiteral("mnuquit"), QStringLiteral("Quit"), {}, [this] { lifecycle::closeScreen(this); });

    QMenu* view = addTopMenu(menuBar(), QStringLiteral("mnuview"), QStringLiteral("&View"));
    addMenuItem(view, QStringLiteral("mnukineexp"), QStringLiteral("Kinematic Experiments"),
                QKeySequence(Qt::Key_F1));

    setWindowState(Qt::WindowMaximized);
}

// Unloading the screen through lifecycle also closes it.
void TopicsScreen::onUnload()
{
    lifecycle::closeScreen(this);
}

} // namespace meshora
