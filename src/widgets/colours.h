#pragma once

#include <QColor>

namespace meshora {

// The plain colours the screens are painted in, as the designs give them (RGB).
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 255, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kYellow(255, 255, 0);
inline const QColor kCyan(0, 255, 255);
inline const QColor kMagenta(255, 0, 255);

} // namespace meshora
