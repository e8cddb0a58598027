#pragma once

#include <QChartView>
#include <QPoint>

namespace meshora {

// A chart of fixed design-time points that the mouse drags as an outline; a drop does nothing.
class GraphChart : public QChartView {
    Q_OBJECT
public:
    struct Curve {
        QString title;
        QString xTitle;
        QString yTitle;
        QList<QPointF> points;
    };
    GraphChart(const Curve& curve, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_pressedAt;
    bool m_pressed = false;
};

} // namespace meshora
