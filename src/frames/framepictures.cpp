/*
 * Draws the designer's four pictures into white pixmaps with QPainter: frames of storeys with red
 * joint numbers at their corners, and a two-row table of the moment sign convention. The frame
 * pictures go through storeyPicture, which turns a fractional part of the pixmap into a drawing
 * area for drawStoreys. The table draws each row's force and moment cells with couple and turning,
 * and both end their forces in arrow. Each picture function opens its own painter on the pixmap it
 * returns; convergeFrame opens a second one after storeyPicture's has ended.
 */
#include "frames/framepictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace meshora::framepictures {

namespace {

const QColor kLines(0, 0, 255);
const QColor kNumbers(255, 0, 0);

QPixmap blank(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    return pixmap;
}

// Writes the number centred in a 20 by 16 box around `at`. The pen is left red, so a caller that
// draws lines afterwards must set its pen again.
void number(QPainter& p, const QPointF& at, int joint)
{
    p.setPen(kNumbers);
    const QRectF box(at.x() - 10, at.y() - 8, 20, 16);
    p.drawText(box, Qt::AlignCenter, QString::number(joint));
}

// Storeys one above the other inside `area`, each numbered from `numbers` (bottom left, top
// left, top right, bottom right) counted from the lowest storey.
void drawStoreys(QPainter& p, const QRectF& area, int storeys, const int numbers[][4], int numberSets)
{
    // Each storey gets an equal share of the height: six storeys in 600 pixels are 100 each.
    const qreal height = area.height() / storeys;
    const qreal left = area.left();
    const qreal right = area.right();
    p.setPen(QPen(kLines, 3));
    // The supports under the two columns.
    for (qreal x : {left, right}) {
        QPolygonF support;
        // A triangle with its apex at the column's foot, 14 wide and 9 deep, hangs below the area,
        // so the area must leave room beneath it.
        support << QPointF(x, area.bottom()) << QPointF(x - 7, area.bottom() + 9) << QPointF(x + 7, area.bottom() + 9);
        p.drawPolygon(support);
    }
    for (int s = 0; s < storeys; ++s) {
        const qreal bottom = area.bottom() - s * height;
        const qreal top = bottom - height;
        // Set again for every storey because number() left the pen red.
        p.setPen(QPen(kLines, 3));
        p.drawLine(QPointF(left, bottom), QPointF(left, top));
        p.drawLine(QPointF(right, bottom), QPointF(right, top));
        // Each storey draws its two columns and its top beam only; the ground beneath the first
        // storey is shown by the supports alone.
        p.drawLine(QPointF(left, top), QPointF(right, top));
        // Storeys cycle through the number sets. With two sets, storey 0 gets 1 to 4, storey 1
        // gets 5 to 8 and storey 2 gets 1 to 4 again. With one set, every storey gets 1 to 4.
        const int* joints = numbers[s % numberSets];
        const qreal inset = 14;
        number(p, QPointF(left + inset, bottom - inset), joints[0]);
        number(p, QPointF(left + inset, top + inset), joints[1]);
        number(p, QPointF(right - inset, top + inset), joints[2]);
        number(p, QPointF(right - inset, bottom - inset), joints[3]);
    }
}

const int kCorners[2][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}};

// A picture of storeys inside the given part of it (fractions of its width and height).
QPixmap storeyPicture(const QSize& size, const QRectF& part, int storeys, int numberSets)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The part is in fractions of the pixmap: 0.15 of a 200 pixel width puts the area's left edge
    // at 30.
    const QRectF area(size.width() * part.x(), size.height() * part.y(), size.width() * part.width(),
                      size.height() * part.height());
    drawStoreys(p, area, storeys, kCorners, numberSets);
    return pixmap;
}

void arrow(QPainter& p, const QPointF& from, const QPointF& to)
{
    p.drawLine(from, to);
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    // A zero-length arrow keeps its line but gets no head, since its direction cannot be divided
    // out.
    if (length <= 0)
        return;
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    QPolygonF head;
    // The head's tip is at `to`, and its base lies 8 pixels back along the shaft and 4 either side
    // of it.
    head << to << to - unit * 8 + across * 4 << to - unit * 8 - across * 4;
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    // The brush is cleared again so later shapes from this painter are outlined, not filled.
    p.setBrush(Qt::NoBrush);
}

// A beam with a force up at one end and down at the other, as a couple turning it.
void couple(QPainter& p, const QRectF& cell, bool clockwise)
{
    const qreal mid = cell.center().y();
    const qreal left = cell.left() + cell.width() * 0.2;
    const qreal right = cell.right() - cell.width() * 0.2;
    p.setPen(QPen(kLines, 3));
    p.drawLine(QPointF(left, mid), QPointF(right, mid));
    p.setPen(QPen(kNumbers, 2));
    const qreal reach = cell.height() * 0.35;
    const qreal leftDirection = clockwise ? -1 : 1; // clockwise: up at the left, down at the right
    // Screen y grows downward. When clockwise, leftDirection is -1, so the left arrow runs from
    // below the beam up to it and the right arrow from above down to it.
    arrow(p, QPointF(left, mid - leftDirection * reach), QPointF(left, mid));
    arrow(p, QPointF(right, mid + leftDirection * reach), QPointF(right, mid));
}

// A curved arrow around the cell's centre, turning as the moment turns, open at the top.
void turning(QPainter& p, const QRectF& cell, bool clockwise)
{
    const qreal radius = std::min(cell.width(), cell.height()) * 0.3;
    const QPointF centre = cell.center();
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.setPen(QPen(kLines, 2));
    // Qt's angles run anticlockwise from three o'clock, in sixteenths of a degree.
    const qreal startDegrees = clockwise ? 60 : 120;
    // Clockwise runs from 60° back through -240°, and anticlockwise from 120° on to 420°. Either
    // way the gap between 60° and 120° stays open at the top.
    const qreal spanDegrees = clockwise ? -300 : 300;
    p.drawArc(circle, int(startDegrees * 16), int(spanDegrees * 16));
    const qreal end = (startDegrees + spanDegrees) * M_PI / 180.0;
    // The sine is subtracted because screen y grows downward.
    const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    // The tangent in the direction of travel, in screen coordinates; the clockwise one is the
    // other negated.
    const QPointF onward = clockwise ? QPointF(std::sin(end), std::cos(end)) : QPointF(-std::sin(end), -std::cos(end));
    // The shaft starts 10 pixels behind the arc's end and stops 2 past it, so the head sits on the
    // end of the arc.
    arrow(p, tip - onward * 10, tip + onward * 2);
}

} // namespace

QPixmap oneStoreyFrame(const QSize& size)
{
    return storeyPicture(size, QRectF(0.15, 0.12, 0.7, 0.72), 1, 1);
}

QPixmap twoStoreyFrame(const QSize& size)
{
    return storeyPicture(size, QRectF(0.15, 0.06, 0.7, 0.84), 2, 2);
}

QPixmap convergeFrame(const QSize& size)
{
    const qreal captionHeight = 36;
    // Leaves the caption's height and 14 pixels more for the supports below the frame. A 540 pixel
    // picture gives (540 − 36 − 14) / 540, about 0.907.
    const qreal bottom = (size.height() - captionHeight - 14) / qreal(size.height());
    QPixmap pixmap = storeyPicture(size, QRectF(0.2, 0.03, 0.6, bottom - 0.03), 6, 2);
    QPainter p(&pixmap);
    p.setPen(kLines);
    p.drawText(QRectF(0, size.height() - captionHeight, size.width(), captionHeight), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Continuous / Converge Frame"));
    return pixmap;
}

QPixmap momentSignTable(const QSize& size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList headings{QStringLiteral("Moment"), QStringLiteral("Sign"), QStringLiteral("Force Direction"),
                               QStringLiteral("Moment Direction")};
    const qreal widths[4] = {0.26, 0.12, 0.31, 0.31};
    const qreal headingHeight = std::min<qreal>(32, size.height() * 0.15);
    // One pixel is kept back so the border stays inside the pixmap. The rest below the headings is
    // split between the two rows.
    const qreal rowHeight = (size.height() - 1 - headingHeight) / 2;
    qreal x = 0;
    QList<QRectF> columns;
    for (qreal w : widths) {
        columns.append(QRectF(x, 0, w * (size.width() - 1), size.height() - 1));
        x += w * (size.width() - 1);
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(0, 0, size.width() - 1, size.height() - 1));
    for (int c = 0; c < 4; ++c) {
        // Column 0's left edge is the border drawn by drawRect.
        if (c > 0)
            p.drawLine(QPointF(columns[c].left(), 0), QPointF(columns[c].left(), size.height() - 1));
        p.drawText(QRectF(columns[c].left(), 0, columns[c].width(), headingHeight), Qt::AlignCenter, headings[c]);
    }
    p.drawLine(QPointF(0, headingHeight), QPointF(size.width() - 1, headingHeight));
    p.drawLine(QPointF(0, headingHeight + rowHeight), QPointF(size.width() - 1, headingHeight + rowHeight));
    for (int row = 0; row < 2; ++row) {
        const bool clockwise = row == 0;
        const qreal top = headingHeight + row * rowHeight;
        auto cell = [&](int c) { return QRectF(columns[c].left(), top, columns[c].width(), rowHeight); };
        p.setPen(Qt::black);
        p.drawText(cell(0), Qt::AlignCenter, clockwise ? QStringLiteral("Clockwise") : QStringLiteral("Anticlockwise"));
        // The big font is built from the plain one restored after the previous row, so it never
        // grows row on row.
        QFont big = p.font();
        big.setPointSizeF(big.pointSizeF() * 1.8);
        big.setBold(true);
        const QFont plain = p.font();
        p.setFont(big);
        p.setPen(kNumbers);
        p.drawText(cell(1), Qt::AlignCenter, clockwise ? QStringLiteral("+") : QStringLiteral("-"));
        p.setFont(plain);
        couple(p, cell(2), clockwise);
        turning(p, cell(3), clockwise);
    }
    return pixmap;
}

} // namespace meshora::framepictures
