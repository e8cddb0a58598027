#pragma once

#include <QPixmap>
#include <QSize>

namespace meshora::framepictures {

// The designer's line drawings: frames in blue with their joint numbers in red.
QPixmap oneStoreyFrame(const QSize& size);   // Picture1: corners 1 to 4
QPixmap twoStoreyFrame(const QSize& size);   // Picture2: corners 1 to 4, upper storey 5 to 8
QPixmap convergeFrame(const QSize& size);    // Picture3: six storeys, with its caption
QPixmap momentSignTable(const QSize& size);  // Picture4: the moment sign convention

} // namespace meshora::framepictures
