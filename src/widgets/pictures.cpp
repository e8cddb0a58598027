/*
 * Paints the program's pictures into pixmaps with QPainter, built from two shared motifs: a
 * zig-zag resistor and a two-plate cell. Each public function makes a pixmap of the asked size,
 * fills it (mostly through blank), draws with antialiasing and returns it. Most coordinates are
 * fractions of the size, but pen widths and a few offsets are fixed pixels. The icon alone has a
 * fixed 32 x 32 size and a transparent ground.
 */
#include "widgets/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace meshora::pictures {

namespace {

// A resistor's zig-zag from (x, y) to (x + length, y).
void drawResistor(QPainter& p, qreal x, qreal y, qreal length, qreal height)
{
    QPainterPath path(QPointF(x, y));
    const int teeth = 6;
    // Twelve equal segments; for example, length 20 gives a step of about 1.667.
    const qreal step = length / (teeth * 2);
    for (int i = 0; i < teeth * 2; ++i)
        path.lineTo(x + step * (i + 1), y + ((i % 2) ? height : -height) * (i == teeth * 2 - 1 ? 0 : 1));
    p.drawPath(path);
}

void drawCell(QPainter& p, qreal x, qreal y, qreal size)
{
    // The long plate spans 2 x size at x; the short plate, half as tall, stands size / 2 to its
    // right.
    p.drawLine(QPointF(x, y - size), QPointF(x, y + size));
    p.drawLine(QPointF(x + size / 2, y - size / 2), QPointF(x + size / 2, y + size / 2));
}

QPixmap blank(const QSize& size, const QColor& colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

QPixmap programIcon()
{
    QPixmap pixmap(32, 32);
    // The transparent fill lets the corners outside the rounded rectangle show through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 64));
    p.setPen(QPen(QColor(0, 255, 0), 2));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    p.setPen(QPen(QColor(255, 255, 0), 2));
    drawResistor(p, 6, 11, 20, 3);
    p.setPen(QPen(QColor(0, 255, 255), 2));
    p.drawLine(QPointF(6, 22), QPointF(14, 22));
    // The wire runs to the cell's long plate at 14 and resumes at its short plate at 16.5 (14 + 5
    // / 2).
    drawCell(p, 14, 22, 5);
    p.drawLine(QPointF(16.5, 22), QPointF(26, 22));
    return pixmap;
}

QPixmap mainBackground(const QSize& size)
{
    QPixmap pixmap = blank(size, QColor(0, 255, 0));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 160, 0), 2));
    // Resistors 100 wide are drawn every 80 down from 40 and every 160 across from 20, leaving
    // 60-pixel gaps. Any start inside the pixmap is drawn, so the last ones may run off the edge.
    for (int y = 40; y < size.height(); y += 80) {
        for (int x = 20; x < size.width(); x += 160)
            drawResistor(p, x, y, 100, 8);
    }
    return pixmap;
}

QPixmap circuitBanner(const QSize& size)
{
    // There is no blank fill, because the gradient covers every pixel.
    QPixmap pixmap(size);
    QLinearGradient gradient(0, 0, size.width(), 0);
    gradient.setColorAt(0, QColor(0, 0, 96));
    gradient.setColorAt(1, QColor(0, 96, 160));
    QPainter p(&pixmap);
    p.fillRect(pixmap.rect(), gradient);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 0), 3));
    const qreal mid = size.height() / 2.0;
    // The width is split into eighths: a wire to 1, the cell at 1, a wire to 2, then resistors at
    // 2, 4 and 6 joined by wires from 3 to 4, 5 to 6 and 7 to 8.
    const qreal unit = size.width() / 8.0;
    p.drawLine(QPointF(0, mid), QPointF(unit, mid));
    drawCell(p, unit, mid, size.height() / 4.0);
    // The wire resumes at the short plate, which is half of drawCell's height / 4 to the right.
    p.drawLine(QPointF(unit + size.height() / 8.0, mid), QPointF(2 * unit, mid));
    for (int i = 0; i < 3; ++i) {
        drawResistor(p, (2 + 2 * i) * unit, mid, unit, size.height() / 6.0);
        p.drawLine(QPointF((3 + 2 * i) * unit, mid), QPointF((4 + 2 * i) * unit, mid));
    }
    return pixmap;
}

QPixmap batteryEmblem(const QSize& size)
{
    QPixmap pixmap = blank(size, QColor(0, 0, 64));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 255, 255), 3));
    const QRectF loop(size.width() * 0.15, size.height() * 0.2, size.width() * 0.7, size.height() * 0.6);
    p.drawRect(loop);
    p.fillRect(QRectF(loop.left() - 6, loop.center().y() - 14, 12, 28), QColor(0, 0, 64));
    drawCell(p, loop.left() - 4, loop.center().y(), 14);
    p.setPen(QPen(QColor(255, 255, 0), 3));
    p.fillRect(QRectF(loop.center().x() - 30, loop.top() - 8, 60, 16), QColor(0, 0, 64));
    drawResistor(p, loop.center().x() - 30, loop.top(), 60, 7);
    return pixmap;
}

QPixmap magnetEmblem(const QSize& size)
{
    QPixmap pixmap = blank(size, QColor(0, 0, 0));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QPainterPath horseshoe;
    horseshoe.moveTo(w * 0.25, h * 0.85);
    horseshoe.lineTo(w * 0.25, h * 0.45);
    // The rectangle spans 0.15 to 0.75 of the height, so its centre line is at 0.45, where the
    // left leg ends. The arc starts at 180 degrees and sweeps -180 over the top to the right leg.
    horseshoe.arcTo(QRectF(w * 0.25, h * 0.15, w * 0.5, h * 0.6), 180, -180);
    horseshoe.lineTo(w * 0.75, h * 0.85);
    p.setPen(QPen(QColor(255, 0, 0), w * 0.12, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(horseshoe);
    p.setPen(QPen(QColor(192, 192, 192), w * 0.12, Qt::SolidLine, Qt::FlatCap));
    // Grey tips overlie each leg from 0.78 to 0.92 of the height, running 0.07 past the leg's end
    // at 0.85.
    p.drawLine(QPointF(w * 0.25, h * 0.78), QPointF(w * 0.25, h * 0.92));
    p.drawLine(QPointF(w * 0.75, h * 0.78), QPointF(w * 0.75, h * 0.92));
    return pixmap;
}

QPixmap meterEmblem(const QSize& size)
{
    QPixmap pixmap = blank(size, QColor(0, 0, 0));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF dial(size.width() * 0.1, size.height() * 0.1, size.width() * 0.8, size.height() * 0.8);
    p.setPen(QPen(QColor(0, 255, 0), 3));
    p.setBrush(QColor(0, 64, 0));
    p.drawEllipse(dial);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    for (int i = 0; i <= 10; ++i) {
        // Eleven ticks from 150 down to 30 degrees in 12-degree steps. fromPolar counts
        // counter-clockwise with up on screen, so the scale spans the upper arc.
        const qreal angle = 150.0 - i * 12.0;
        QLineF tick = QLineF::fromPolar(dial.width() * 0.42, angle).translated(dial.center());
        QLineF inner = QLineF::fromPolar(dial.width() * 0.34, angle).translated(dial.center());
        p.drawLine(inner.p2(), tick.p2());
    }
    p.setPen(QPen(QColor(255, 0, 0), 3));
    // At 70 degrees, the needle falls between tick 6 (78) and tick 7 (66).
    p.drawLine(dial.center(), QLineF::fromPolar(dial.width() * 0.38, 70).translated(dial.center()).p2());
    return pixmap;
}

QPixmap splashPicture(const QSize& size)
{
    const QColor paper(255, 255, 224);
    QPixmap pixmap = blank(size, paper);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    const qreal left = w * 0.15, right = w * 0.85;
    const qreal rows[4] = {h * 0.12, h * 0.37, h * 0.62, h * 0.87};
    p.setPen(QPen(QColor(0, 0, 128), 2));
    // The two verticals join the four horizontal rungs into a ladder; each rung has a resistor
    // from 0.35 to 0.65 of the width.
    p.drawLine(QPointF(left, rows[0]), QPointF(left, rows[3]));
    p.drawLine(QPointF(right, rows[0]), QPointF(right, rows[3]));
    for (qreal y : rows) {
        p.drawLine(QPointF(left, y), QPointF(w * 0.35, y));
        p.drawLine(QPointF(w * 0.65, y), QPointF(right, y));
        drawResistor(p, w * 0.35, y, w * 0.3, h * 0.02);
    }
    // Clears a gap in the left wire from rows[0] + 0.06h to + 0.16h. The cell is then drawn turned
    // 90 degrees at the gap's centre, + 0.11h.
    p.fillRect(QRectF(left - 6, rows[0] + h * 0.06, 12, h * 0.1), paper);
    p.save();
    p.translate(left, rows[0] + h * 0.11);
    p.rotate(90);
    drawCell(p, -4, 0, 8);
    p.restore();
    p.setPen(QPen(QColor(200, 0, 0), 2));
    for (int mesh = 0; mesh < 3; ++mesh) {
        // Each loop sits between two neighbouring rungs, inset 0.06 of the height from each.
        const qreal top = rows[mesh] + h * 0.06, bottom = rows[mesh + 1] - h * 0.06;
        const QRectF loop(w * 0.38, top, w * 0.24, bottom - top);
        // Qt arc angles are in sixteenths of a degree. The arc starts at 100 and sweeps 300 to 40,
        // leaving a gap near the top.
        p.drawArc(loop, 100 * 16, 300 * 16);
        const QPointF tip(loop.center().x() - loop.width() * 0.17, loop.top() + 1);
        p.drawLine(tip, tip + QPointF(5, -4));
        p.drawLine(tip, tip + QPointF(5, 4));
    }
    return pixmap;
}

QPixmap operationMark(char sign, const QSize& size)
{
    QPixmap pixmap = blank(size, QColor(0, 255, 0));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // The pen width is an eighth of the width, with a minimum of 2.
    p.setPen(QPen(Qt::black, std::max<qreal>(2, w / 8), Qt::SolidLine, Qt::FlatCap));
    const qreal inset = w * 0.22;
    // '+' and '-' share the horizontal stroke. Any other character than '+', '-' or 'x' leaves a
    // plain green square.
    if (sign == '+' || sign == '-')
        p.drawLine(QPointF(inset, h / 2), QPointF(w - inset, h / 2));
    if (sign == '+')
        p.drawLine(QPointF(w / 2, inset), QPointF(w / 2, h - inset));
    if (sign == 'x') {
        p.drawLine(QPointF(inset, inset), QPointF(w - inset, h - inset));
        p.drawLine(QPointF(w - inset, inset), QPointF(inset, h - inset));
    }
    return pixmap;
}

} // namespace meshora::pictures
