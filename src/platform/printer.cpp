/*
 * Prints a job of text and image items on the default printer in one pass. print() opens the
 * printer at high resolution and lays the items top to bottom in one column from the page's top
 * left. It starts a new page when the next line or image would overrun. printedLines() splits each
 * text into lines, and printedImageSize() scales each image from screen dots to printer dots. Any
 * failure returns false with a reason.
 */
#include "platform/printer.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

namespace meshora::platform {

QStringList DefaultPrinter::printedLines(const QString& text)
{
    QString lines = text;
    // CR LF is folded first, so it makes one line break and not two.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    QStringList result = lines.split(u'\n');
    // Only one trailing empty piece is dropped. "a\r\n" gives [a], and "a\n\n" gives [a, ""]. An
    // empty text still prints one empty line.
    if (result.size() > 1 && result.last().isEmpty())
        result.removeLast();
    return result;
}

QSize DefaultPrinter::printedImageSize(const QSizeF& screenSize, double screenDpi, double printerDpi, int pageWidth)
{
    // As an example, a 480-wide image at 96 dpi on a 600 dpi printer becomes 3000 dots. On a
    // 2400-dot page it shrinks by 0.8 to 2400 wide, and its height shrinks alike. A screen dpi of
    // zero or less falls back to 96.
    QSizeF size = screenSize * (printerDpi / (screenDpi > 0 ? screenDpi : 96.0));
    if (size.width() > pageWidth && size.width() > 0)
        size *= pageWidth / size.width();
    return size.toSize();
}

bool DefaultPrinter::print(const QList<PrintItem>& job, QString* reason)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        if (reason)
            *reason = QStringLiteral("No printer is installed.");
        return false;
    }
    QPrinter device(info, QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&device)) {
        if (reason)
            *reason = QStringLiteral("The printer \"%1\" could not be started.").arg(info.printerName());
        return false;
    }

    QFont font(QStringLiteral("Sans Serif"), 10);
    painter.setFont(font);
    const QFontMetrics metrics(painter.font(), &device);
    const QRect page = painter.viewport();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenDpi = screen ? screen->logicalDotsPerInch() : 96.0;
    int y = 0;
    auto newPageIfFull = [&](int needed) {
        // The y > 0 test keeps an item taller than a page from leaving a blank page first; such an
        // item is drawn from the top of the current page.
        if (y > 0 && y + needed > page.height()) {
            device.newPage();
            y = 0;
        }
    };

    for (const PrintItem& item : job) {
        if (item.isImage()) {
            const QSize size = printedImageSize(item.image.deviceIndependentSize(), screenDpi,
                                                device.logicalDpiX(), page.width());
            newPageIfFull(size.height());
            painter.drawImage(QRect(QPoint(0, y), size), item.image);
            y += size.height();
            continue;
        }
        for (const QString& line : printedLines(item.text)) {
            newPageIfFull(metrics.lineSpacing());
            // drawText places the baseline at the given y, so adding the ascent keeps the glyphs
            // inside the line's band.
            painter.drawText(0, y + metrics.ascent(), line);
            y += metrics.lineSpacing();
        }
    }
    // A failed end() and a printer left in its error state both count as failure.
    if (!painter.end() || device.printerState() == QPrinter::Error) {
        if (reason)
            *reason = QStringLiteral("The printer \"%1\" reported an error.").arg(info.printerName());
        return false;
    }
    return true;
}

} // namespace meshora::platform
