/*
 * Builds the distance-graph window: a magenta client area holding a chart of distance against time
 * for a car starting from rest, with Option and View menus. Only Exit, which closes this screen,
 * and Velocity Graph, which opens the velocity window, have actions. The other items are made with
 * their captions and shortcuts alone. The size is fixed once the menus exist, and the window is
 * then centred on its owner.
 */
#include "shell/distancegraphwindow.h"

#include "shell/graphchart.h"
#include "shell/velocitygraphwindow.h"
#include "widgets/controls.h"
#include "widgets/pictures.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace meshora {

DistanceGraphWindow::DistanceGraphWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    nameControl(this, QStringLiteral("FDISTGRAPH"), QStringLiteral("distance graph"));
    setWindowTitle(QStringLiteral("Distance Graph:"));
    setWindowIcon(pictures::programIcon());

    auto* client = new QWidget(this);
    setBackground(client, QColor(255, 0, 255));
    GraphChart::Curve curve{QStringLiteral("Distance of a car starting from rest (2 m/s\u00b2)"),
                            QStringLiteral("time (s)"), QStringLiteral("distance (m)"), {}};
    // From rest at 2 m/s², distance is ½ × 2 × t² = t². So t = 3 gives the point (3, 9) and t = 10
    // gives (10, 100), eleven points in all, one per whole second.
    for (int t = 0; t <= 10; ++t)
        curve.points.append(QPointF(t, t * t));
    // The chart takes its points from curve now; the curve is not read again after construction.
    auto* chart = new GraphChart(curve, client);
    nameControl(chart, QStringLiteral("MSChart1"), QStringLiteral("distance chart"));
    placeInTwips(chart, 360, 360, 14055, 9495);
    // The client becomes the central widget only after the chart is placed in it, at 360 twips
    // from its top-left corner.
    setCentralWidget(client);

    QMenu* option = addTopMenu(menuBar(), QStringLiteral("mnuoption"), QStringLiteral("&Option"));
    addMenuItem(option, QStringLiteral("mnuopen"), QStringLiteral("Open Files / Points"), QKeySequence(Qt::CTRL | Qt::Key_O));
    option->addSeparator();
    addMenuItem(option, QStringLiteral("mnusavegraph"), QStringLiteral("Save Points / Graph"),
                QKeySequence(Qt::CTRL | Qt::Key_S));
    option->addSeparator();
    addMenuItem(option, QStringLiteral("mnuvalues"), QStringLiteral("Set / Get Values"), QKeySequence(Qt::Key_F1));
    option->addSeparator();
    addMenuItem(option, QStringLiteral("graphsettings"), QStringLiteral("Graph Settings / Options"),
                QKeySequence(Qt::Key_F2));
    option->addSeparator();
    addMenuItem(option, QStringLiteral("mnuplotpoints"), QStringLiteral("Plot Points"), QKeySequence(Qt::Key_F3));
    option->addSeparator();
    addMenuItem(option, QStringLiteral("mnuploygraph"), QStringLiteral("Print Graph"), QKeySequence(Qt::CTRL | Qt::Key_P));
    option->addSeparator();
    addMenuItem(option, QStringLiteral("mnurefresh"), QStringLiteral("Refresh"), QKeySequence(Qt::CTRL | Qt::Key_R));
    option->addSeparator();
    addMenuItem(option, QStringLiteral("mnuexit"), QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_E),
                [this] { lifecycle::closeScreen(this); });

    QMenu* view = addTopMenu(menuBar(), QStringLiteral("mnuview"), QStringLiteral("&View"));
    addMenuItem(view, QStringLiteral("mnuvelocity"), QStringLiteral("Velocity Graph"), QKeySequence(Qt::CTRL | Qt::Key_V),
                [] { lifecycle::open<VelocityGraphWindow>(); });
    view->addSeparator();
    // This system has no acceleration-graph window.
    addMenuItem(view, QStringLiteral("mnuacceleration"), QStringLiteral("Acceleration Graph"),
                QKeySequence(Qt::CTRL | Qt::Key_A));

    // On a QMainWindow the fixed size covers the menu bar as well as the client. Centring comes
    // last, so it uses this final size.
    setFixedSize(twips(14940), twips(10425));
    centreOnOwner(this);
}

} // namespace meshora
