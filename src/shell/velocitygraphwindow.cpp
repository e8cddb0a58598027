/*
 * Builds the velocity graph window: an orange client area holding a chart of a car's velocity
 * against time, with an Option menu and a View menu. Exit unloads this window, Distance Graph
 * opens the distance window, and Optional Graph goes through openOptional to get a further copy of
 * this window. Sizes and places are given in twips, and the window is sized and centred only once
 * the menus exist.
 */
#include "shell/velocitygraphwindow.h"

#include "shell/distancegraphwindow.h"
#include "shell/graphchart.h"
#include "widgets/controls.h"
#include "widgets/pictures.h"

#include <QMenu>
#include <QMenuBar>

namespace meshora {

VelocityGraphWindow::VelocityGraphWindow()
{
    nameControl(this, QStringLiteral("FVGRAPH"), QStringLiteral("velocity graph"));
    setWindowTitle(QStringLiteral("Velocity Graph:"));
    setWindowIcon(pictures::programIcon());

    auto* client = new QWidget(this);
    setBackground(client, QColor(255, 128, 0));
    GraphChart::Curve curve{QStringLiteral("Velocity of a car starting from rest (2 m/s\u00b2)"),
                            QStringLiteral("time (s)"), QStringLiteral("velocity (m/s)"), {}};
    // Eleven points, t = 0 to 10 inclusive, with v = 2t as the title's 2 m/s² from rest gives: t =
    // 3 plots (3, 6), and the last point is (10, 20).
    for (int t = 0; t <= 10; ++t)
        curve.points.append(QPointF(t, 2 * t));
    auto* chart = new GraphChart(curve, client);
    nameControl(chart, QStringLiteral("MSChart1"), QStringLiteral("velocity chart"));
    placeInTwips(chart, 360, 480, 14055, 8775);
    setCentralWidget(client);

    QMenu* option = addTopMenu(menuBar(), QStringLiteral("mnuoption"), QStringLiteral("&Option"));
    addMenuItem(option, QStringLiteral("mnuopen"), QStringLiteral("Open Files / Points"), QKeySequence(Qt::CTRL | Qt::Key_O));
    option->addSeparator();
    addMenuItem(option, QStringLiteral("mnusave"), QStringLiteral("Save Points / Graphs"),
                QKeySequence(Qt::CTRL | Qt::Key_S));
    option->addSeparator();
    addMenuItem(option, QStringLiteral("mnuvalues"), QStringLiteral("Set / Get values"), QKeySequence(Qt::Key_F1));
    option->addSeparator();
    addMenuItem(option, QStringLiteral("mnuplot"), QStringLiteral("Graph Settings / Options"), QKeySequence(Qt::Key_F2));
    option->addSeparator();
    addMenuItem(option, QStringLiteral("mnuplotpoints"), QStringLiteral("Plot Points"), QKeySequence(Qt::Key_F3));
    option->addSeparator();
    addMenuItem(option, QStringLiteral("mnurefresh"), QStringLiteral("Refresh"), QKeySequence(Qt::CTRL | Qt::Key_R));
    option->addSeparator();
    addMenuItem(option, QStringLiteral("mnuprint"), QStringLiteral("Print Graph"), QKeySequence(Qt::CTRL | Qt::Key_P));
    option->addSeparator();
    // Exit unloads this window through lifecycle::unload rather than closing the widget directly.
    addMenuItem(option, QStringLiteral("mnuexit"), QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_E),
                [this] { lifecycle::unload(this); });

    QMenu* view = addTopMenu(menuBar(), QStringLiteral("mnuview"), QStringLiteral("View"));
    addMenuItem(view, QStringLiteral("mnudistance"), QStringLiteral("Distance Graph"), QKeySequence(Qt::CTRL | Qt::Key_D),
                [] { lifecycle::open<DistanceGraphWindow>(); });
    view->addSeparator();
    // This system has no acceleration-graph window.
    addMenuItem(view, QStringLiteral("mnuacceleration"), QStringLiteral("Acceleration Graph"),
                QKeySequence(Qt::CTRL | Qt::Key_A));
    view->addSeparator();
    // The item calls the static openOptional, so it reaches a lifecycle extra instance rather than
    // this window.
    addMenuItem(view, QStringLiteral("mnuoptionalgraph"), QStringLiteral("Optional Graph"), QKeySequence(Qt::Key_F12),
                [] { openOptional(); });

    // 14865 x 9525 twips holds the chart, which is placed at 360, 480 and is 14055 x 8775.
    resize(twips(14865), twips(9525));
    centreOnScreen(this);
}

VelocityGraphWindow* VelocityGraphWindow::openOptional()
{
    // The factory only ever makes a VelocityGraphWindow, which is what the static_cast relies on.
    auto* window = static_cast<VelocityGraphWindow*>(lifecycle::extraInstance([] { return new VelocityGraphWindow; }));
    lifecycle::showOrRaise(window);
    return window;
}

} // namespace meshora
