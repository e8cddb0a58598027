/*
 * Tests the two static helpers of DefaultPrinter: printedLines splits text into the lines sent to
 * the printer, and printedImageSize scales a screen size to printer resolution and fits it to the
 * page width.
 */
#include "platform/printer.h"

#include <QTest>

using namespace meshora::platform;

class PrinterTest : public QObject {
    Q_OBJECT

private slots:
    void printedLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("a box and its line end") << "--> a\r\n\r\n--> b\r\n\r\n\r\n"
                                                << QStringList{"--> a", "", "--> b", "", ""};
        QTest::newRow("an empty box prints one empty line") << "\r\n" << QStringList{""};
        QTest::newRow("text without a line end") << "x" << QStringList{"x"};
        // A CR LF pair ends one line, and a lone CR or LF ends a line too. A final line end adds
        // no extra empty line.
        QTest::newRow("lone CR and lone LF end lines") << "a\rb\nc\r\n" << QStringList{"a", "b", "c"};
    }
    void printedLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(DefaultPrinter::printedLines(text), lines);
    }

    void printedImageSize_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<double>("printerDpi");
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<QSize>("printed");
        // 480 times 1200 over 96 gives 6000, and 240 gives 3000, which fits within the 9600 page.
        // In the next row 960 scales to 12000, so both sides are multiplied by 0.8, giving 9600 by
        // 4800.
        QTest::newRow("screen size at 1200 dpi") << QSizeF(480, 240) << 1200.0 << 9600 << QSize(6000, 3000);
        QTest::newRow("wider than the page is shrunk to it") << QSizeF(960, 480) << 1200.0 << 9600
                                                             << QSize(9600, 4800);
        QTest::newRow("same resolution keeps its size") << QSizeF(300, 200) << 96.0 << 1000 << QSize(300, 200);
    }
    void printedImageSize()
    {
        QFETCH(QSizeF, screen);
        QFETCH(double, printerDpi);
        QFETCH(int, pageWidth);
        QFETCH(QSize, printed);
        QCOMPARE(DefaultPrinter::printedImageSize(screen, 96.0, printerDpi, pageWidth), printed);
    }
};

QTEST_APPLESS_MAIN(PrinterTest)
#include "test_printer.moc"
