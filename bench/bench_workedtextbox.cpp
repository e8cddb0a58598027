// Appending one line to a worked-text box that already holds a large text must cost about
// what it costs on an empty box. Run: QT_QPA_PLATFORM=offscreen build/bench_workedtextbox
#include "worked/workedtextbox.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

using meshora::WorkedTextBox;

namespace {

double microsecondsPerLine(WorkedTextBox& box, int lines)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < lines; ++i)
        meshora::appendWorkedLine(box.model(), u"--> Det = 2 x [ 0 ]  +  , continue on the next line ", 1);
    return double(timer.nsecsElapsed()) / 1000.0 / lines;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int lines = 2000;

    WorkedTextBox empty;
    empty.show();
    const double onEmpty = microsecondsPerLine(empty, lines);

    WorkedTextBox full;
    full.show();
    QString big;
    const QString line = QStringLiteral("--> Produced by ZYN-TELSARO Program \r\n");
    while (big.size() * 2 < 10 * 1024 * 1024)
        big += line;
    full.setText(big);
    const double onFull = microsecondsPerLine(full, lines);

    std::printf("append one line, empty box:  %.1f us\n", onEmpty);
    std::printf("append one line, 10 MB box:  %.1f us\n", onFull);
    std::printf("ratio: %.2f\n", onFull / onEmpty);
    return 0;
}
