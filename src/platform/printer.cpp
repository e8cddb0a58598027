#include "platform/printer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace meshora::platform {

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
    int y = 0;
    auto newPageIfFull = [&](int needed) {
        if (y > 0 && y + needed > page.height()) {
            device.newPage();
            y = 0;
        }
    };

    for (const PrintItem& item : job) {
        if (item.isImage()) {
            QImage image = item.image;
            if (image.width() > page.width())
                image = image.scaledToWidth(page.width(), Qt::SmoothTransformation);
            newPageIfFull(image.height());
            painter.drawImage(QPoint(0, y), image);
            y += image.height();
            continue;
        }
        QString text = item.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QStringList lines = text.split(u'\n');
        for (const QString& line : lines) {
            newPageIfFull(metrics.lineSpacing());
            painter.drawText(0, y + metrics.ascent(), line);
            y += metrics.lineSpacing();
        }
    }
    if (!painter.end()) {
        if (reason)
            *reason = QStringLiteral("The printer \"%1\" reported an error.").arg(info.printerName());
        return false;
    }
    return true;
}

} // namespace meshora::platform
