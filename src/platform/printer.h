#pragma once

#include "platform/service.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QString>

namespace meshora::platform {

// One item of a print job: a text (its CR LF pairs start new lines) or a window's image.
struct PrintItem {
    QString text;
    QImage image;
    bool isImage() const { return !image.isNull(); }
};

// The default printer. print() sends a whole job; false, with a reason, when there is no
// printer or printing fails.
class Printer {
public:
    virtual ~Printer() = default;
    virtual bool print(const QList<PrintItem>& job, QString* reason) = 0;
};

class DefaultPrinter : public Printer {
public:
    bool print(const QList<PrintItem>& job, QString* reason) override;

    // The lines a text item prints: its CR LF pairs (or lone CR or LF) end lines, and a line
    // end at the very end starts no further line.
    static QStringList printedLines(const QString& text);
    // A window's image printed at the size it has on screen, shrunk to the page width if wider.
    static QSize printedImageSize(const QSizeF& screenSize, double screenDpi, double printerDpi, int pageWidth);
};

using PrinterService = Service<Printer, DefaultPrinter>;
inline Printer& printer() { return PrinterService::get(); }

} // namespace meshora::platform
