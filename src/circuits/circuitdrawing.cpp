/*
 * Paints a drawn circuit's outline, wires and arrowheads in red on this widget, passing every
 * twips coordinate through twips() to place it. The DrawnCircuit is held by reference, so it must
 * outlive the widget.
 */
#include "circuits/circuitdrawing.h"

#include "widgets/controls.h"

#include <QPainter>
#include <QPen>

namespace meshora {

namespace {

QPoint inPixels(QPoint twipsPoint)
{
    return QPoint(twips(twipsPoint.x()), twips(twipsPoint.y()));
}

// The two stroke ends of an arrowhead, in twips relative to its tip.
std::pair<QPoint, QPoint> arrowStrokes(ArrowDirection direction)
{
    // Each pair gives the two stroke start points relative to the tip, and both strokes are drawn
    // from there to the tip; for Right, they start 360 twips left of the tip and 240 twips above
    // and below it.
    switch (direction) {
    case ArrowDirection::Right:
        return {QPoint(-360, -240), QPoint(-360, 240)};
    case ArrowDirection::Down:
        return {QPoint(-360, -360), QPoint(360, -360)};
    case ArrowDirection::Left:
        return {QPoint(360, -360), QPoint(360, 360)};
    case ArrowDirection::DownLeft:
        return {QPoint(0, -480), QPoint(600, -120)};
    case ArrowDirection::Up:
        // Up is the only case that leaves the switch, so it takes the return below: strokes from
        // 360 twips below the tip, 240 twips to either side.
        break;
    }
    return {QPoint(-240, 360), QPoint(240, 360)};
}

} // namespace

CircuitDrawing::CircuitDrawing(const DrawnCircuit& circuit, QWidget* parent) : QWidget(parent), m_circuit(circuit) {}

void CircuitDrawing::paintEvent(QPaintEvent*)
{
    // Drawn without smoothing, so a stroke is exactly as many pixels wide as the circuit says.
    QPainter painter(this);
    const QColor red(255, 0, 0);

    painter.setPen(QPen(red, m_circuit.outlineWidth));
    painter.setBrush(Qt::NoBrush);
    const QRect outline = m_circuit.outline;
    // The corner and the size are each converted separately, so the rectangle's pixel size comes
    // straight from its twips width and height.
    painter.drawRect(QRect(inPixels(outline.topLeft()), QSize(twips(outline.width()), twips(outline.height()))));

    for (const DrawnLine& wire : m_circuit.wires) {
        painter.setPen(QPen(red, wire.width));
        painter.drawLine(inPixels(wire.from), inPixels(wire.to));
    }

    painter.setPen(QPen(red, m_circuit.arrowheadWidth));
    for (const Arrowhead& head : m_circuit.arrowheads) {
        const auto [first, second] = arrowStrokes(head.direction);
        // Both stroke ends are added in twips before conversion, so the arrowhead scales with the
        // rest of the drawing.
        painter.drawLine(inPixels(head.tip + first), inPixels(head.tip));
        painter.drawLine(inPixels(head.tip + second), inPixels(head.tip));
    }
}

} // namespace meshora
