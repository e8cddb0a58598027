// Appending one line to a worked-text box that already holds a large text must cost about
// what it costs on an empty box. Run: build/bench_workedtextbox   (offscreen unless QT_QPA_PLATFORM
// says otherwise)
#include "benchsupport.h"
#include "median.h"
#include "worked/workedtextbox.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using meshora::WorkedTextBox;
using meshora::bench::median;

namespace {

constexpr QStringView kLine = u"--> Det = 2 x [ 0 ]  +  , continue on the next line ";

// Microseconds for one command that writes `lines` lines, then lets the box repaint.
double commandCost(WorkedTextBox& box, int lines, bool repaint)
{
    QElapsedTimer timer;
    timer.start();
    {
        const meshora::WorkedCommand command; // as a menu command runs: the lines reach the box in one insert
        for (int i = 0; i < lines; ++i)
            meshora::appendWorkedLine(box.model(), kLine, 1);
    }
    if (repaint)
        QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1000.0;
}

} // namespace

int main(int argc, char* argv[])
{
    meshora::bench::prepare();
    QApplication app(argc, argv);
    const meshora::bench::CommandLine noArguments(argc, argv, 0, "");

    const qsizetype sizes[] = {0, 1024 * 1024, 10 * 1024 * 1024};
    std::vector<WorkedTextBox*> boxes;
    for (qsizetype bytes : sizes) {
        auto* box = new WorkedTextBox;
        box->resize(800, 600);
        box->show();
        QString text;
        const QString line = meshora::kCreditLine.toString() + meshora::kCrLf.toString();
        while (text.size() * qsizetype(sizeof(QChar)) < bytes)
            text += line;
        QElapsedTimer timer;
        timer.start();
        box->setText(text);
        QApplication::processEvents();
        std::printf("fill with %5.1f MB: %8.1f ms (once)\n", double(bytes) / (1024 * 1024),
                    double(timer.nsecsElapsed()) / 1e6);
        boxes.push_back(box);
    }
    for (WorkedTextBox* box : boxes)
        commandCost(*box, 50, true); // warm-up

    struct Case {
        const char* what;
        int lines;
        bool repaint;
    };
    for (const Case& c : {Case{"append only, per line", 1, false}, Case{"one line, then repaint", 1, true},
                          Case{"50 lines, then repaint", 50, true}}) {
        std::vector<std::vector<double>> costs(boxes.size());
        // Interleaved, so that a busy machine weighs on every size alike.
        for (int round = 0; round < 300; ++round) {
            for (std::size_t b = 0; b < boxes.size(); ++b)
                costs[b].push_back(commandCost(*boxes[b], c.lines, c.repaint));
        }
        std::printf("%-24s", c.what);
        for (std::size_t b = 0; b < boxes.size(); ++b)
            std::printf("  %5.1f MB: %8.1f us", double(sizes[b]) / (1024 * 1024), median(costs[b]));
        std::printf("  ratio 10 MB / empty: %.2f\n", median(costs.back()) / median(costs.front()));
    }
    qDeleteAll(boxes);
    return 0;
}
