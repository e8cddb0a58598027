// The longest root scan the trigonometric screen accepts: the design quartic over -499..499
// by 0.0001 (9,980,001 steps). Timed twice: the scan alone (no window: the quartic's roots found
// and the stage worked), and Fourth Zero()/Root (F11) on a shown screen, from the key to the answer
// written in TA1, counting how often TA1 is written on the way. Target: the window's scan within
// about a second.
// Run: build/bench_trigscan [runs]   (offscreen unless QT_QPA_PLATFORM says otherwise; for a
// real display run it under a desktop or `xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench_trigscan`)
#include "trig/rootstages.h"
#include "trigbenchsupport.h"
#include "trig/trigequationscreen.h"
#include "worked/workedtextbox.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace meshora;
using bench::box;
using bench::median;

namespace {

const char* const kStart = "-499";
const char* const kLast = "499";
const char* const kStep = "0.0001";

// Microseconds of processor time this thread has used.
double threadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1000.0;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepare();
    QApplication app(argc, argv);
    const int runs = bench::runsAsked(argc, argv, 5);

    // The scan alone.
    const Quartic design{1, 2, 6, 10, -7};
    const RangeTexts range{QString::fromLatin1(kStart), QString::fromLatin1(kLast), QString::fromLatin1(kStep)};
    std::vector<double> scanWall, scanProcessor;
    QString root;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const double processor = threadMicroseconds();
        WorkedText box;
        const auto found = runQuarticStage(box, stageInputOf(design), range);
        root = found ? CertifiedReal(found->root).text() : QString();
        scanProcessor.push_back(threadMicroseconds() - processor);
        scanWall.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }

    // The same scan through F11 on a shown screen.
    TrigSession session;
    auto* screen = TrigEquationScreen::open(session);
    box(screen, "TS")->setText(QString::fromLatin1(kStart));
    box(screen, "TL")->setText(QString::fromLatin1(kLast));
    box(screen, "TCT")->setText(QString::fromLatin1(kStep));
    screen->calculate();
    QLineEdit* answer = box(screen, "TA1");
    int writes = 0;
    QObject::connect(answer, &QLineEdit::textChanged, [&writes] { ++writes; });
    auto* solution = screen->findChild<WorkedTextBox*>(QStringLiteral("TSOL"));
    QAction* fourth = screen->findChild<QAction*>(QStringLiteral("mnufourth"));
    QApplication::processEvents();

    std::vector<double> windowWall;
    int writesPerScan = 0;
    for (int run = 0; run < runs; ++run) {
        const qsizetype before = solution->text().size();
        writes = 0;
        QElapsedTimer timer;
        timer.start();
        fourth->trigger();
        // The scan has ended when the stage has written its lines (at once, or after its progress).
        while (solution->text().size() == before && timer.elapsed() < 120000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        QApplication::processEvents();
        windowWall.push_back(double(timer.nsecsElapsed()) / 1000.0);
        writesPerScan = std::max(writesPerScan, writes);
    }

    std::printf("scan of %s..%s by %s (%s), median of %d runs\n", kStart, kLast, kStep,
                qPrintable(QString::fromLatin1(qgetenv("QT_QPA_PLATFORM"))), runs);
    std::printf("scan alone                 %10.3f ms  (processor %.3f ms), root %s\n", median(scanWall) / 1000,
                median(scanProcessor) / 1000, qPrintable(root));
    std::printf("F11 on a shown screen      %10.3f ms, TA1 written %d time(s) per scan, TA1 = %s\n",
                median(windowWall) / 1000, writesPerScan, qPrintable(answer->text()));
    return 0;
}
