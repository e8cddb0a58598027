#pragma once

#include "circuits/circuitcatalogue.h"

#include <QWidget>

namespace meshora {

// PICVAL's own painting: the outline, the wires and the current arrowheads of a drawn circuit,
// in red. The value boxes, captions, polarity marks and mesh labels are controls inside it.
class CircuitDrawing : public QWidget {
    Q_OBJECT
public:
    CircuitDrawing(const DrawnCircuit& circuit, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DrawnCircuit& m_circuit;
};

} // namespace meshora
