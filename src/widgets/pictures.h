#pragma once

#include <QPixmap>
#include <QSize>

namespace meshora::pictures {

// The program's own drawings: circuit motifs painted at the sizes the windows need.
QPixmap programIcon();
QPixmap mainBackground(const QSize& size);
QPixmap circuitBanner(const QSize& size);
QPixmap batteryEmblem(const QSize& size);
QPixmap magnetEmblem(const QSize& size);
QPixmap meterEmblem(const QSize& size);
// The splash window's picture: a three-mesh circuit with its loop currents.
QPixmap splashPicture(const QSize& size);
// The calculator's operation marks: a black '+', '-' or 'x' on green.
QPixmap operationMark(char sign, const QSize& size);

} // namespace meshora::pictures
