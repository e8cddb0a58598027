/*
 * Wraps a QChartView around a chart built from one Curve, and turns a left-button press followed
 * by a long enough move into a move-drag that shows a dashed outline of the view. A press records
 * whether the left button was used and where. A move either passes the event to the chart view or
 * starts the drag, at most once per press.
 */
#include "shell/graphchart.h"

#include <QApplication>
#include <QDrag>
#include <QLineSeries>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QValueAxis>

namespace meshora {

namespace {

QChart* makeChart(const GraphChart::Curve& curve)
{
    auto* chart = new QChart;
    chart->setTitle(curve.title);
    chart->legend()->hide();
    auto* series = new QLineSeries;
    series->append(curve.points);
    series->setPointsVisible(true);
    chart->addSeries(series);
    auto* x = new QValueAxis;
    x->setTitleText(curve.xTitle);
    x->setLabelFormat(QStringLiteral("%d"));
    // Eleven ticks give ten equal steps, one per unit when the axis runs from 0 to 10.
    x->setTickCount(11);
    auto* y = new QValueAxis;
    y->setTitleText(curve.yTitle);
    y->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    return chart;
}

} // namespace

// The chart is handed to the view as it is made: a chart set later would release, not delete,
// the empty one the view makes for itself.
GraphChart::GraphChart(const Curve& curve, QWidget* parent)
    : QChartView(makeChart(curve), parent)
{
    setRenderHint(QPainter::Antialiasing);
}

void GraphChart::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_pressedAt = event->position().toPoint();
    QChartView::mousePressEvent(event);
}

void GraphChart::mouseMoveEvent(QMouseEvent* event)
{
    // A move with no left press, or shorter than the platform's drag distance, stays with the
    // chart view.
    if (!m_pressed || (event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance()) {
        QChartView::mouseMoveEvent(event);
        return;
    }
    // The flag is cleared before exec, which blocks until the drag ends, so one press starts one
    // drag.
    m_pressed = false;
    QPixmap outline(size());
    outline.fill(Qt::transparent);
    {
        QPainter p(&outline);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        // The rectangle is pulled in by one pixel, so the 1-pixel right and bottom edges fall
        // inside the pixmap.
        p.drawRect(outline.rect().adjusted(0, 0, -1, -1));
    }
    auto* drag = new QDrag(this);
    // The mime data is empty, so a drop target is given no content.
    drag->setMimeData(new QMimeData);
    drag->setPixmap(outline);
    // The hot spot is the press point, so the outline stays lined up with the view under the
    // cursor.
    drag->setHotSpot(m_pressedAt);
    drag->exec(Qt::MoveAction);
}

} // namespace meshora
