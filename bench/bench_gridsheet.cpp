// The designer's grid sheets are sparse: RESET SCREEN to the largest sheet (32,767 x 32,767)
// must cost little time and memory, and so must scrolling to its far corner and typing there.
// The save of a 2,000 x 2,000 sheet (about 12 MB of file) writes row by row, so its peak memory
// stays near one row line whatever the file's size.
// Walking the window's accessible tree, as an accessibility checker does, meets the cells in
// view only, however large the sheet, and a second walk makes nothing new.
// Run: build/bench_gridsheet [--largest-save] (offscreen unless QT_QPA_PLATFORM says otherwise)
// --largest-save also saves the 32,767 x 32,767 sheet: about 3.2 GB written to the temporary folder.
#include "designerbench.h"
#include "frames/designersheets.h"
#include "frames/framesdesigner.h"
#include "frames/gridsheetfile.h"
#include "frames/gridsheetview.h"
#include "support/windowdoubles.h"
#include "frames/tworowtabs.h"
#include "platform/programfolder.h"
#include "support/coredoubles.h"
#include "support/sheetsupport.h"
#include "widgets/lifecycle.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace meshora;
using namespace meshora::bench;

namespace {

// A memory figure of the process from the kernel, in KiB: "VmHWM" the peak, "VmRSS" the present.
long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression pattern(QString::fromLatin1(field) + QStringLiteral(":\\s+(\\d+)"));
    const QRegularExpressionMatch m = pattern.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLong() : -1;
}

long peakKiB()
{
    return statusKiB("VmHWM");
}

long currentKiB()
{
    return statusKiB("VmRSS");
}

// Starts a new peak from the memory in use now; false where the kernel does not allow it.
bool restartPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

struct Phase {
    QElapsedTimer timer;
    long startKiB = 0;
    bool peakRestarted = false;
    void start()
    {
        QApplication::processEvents();
        peakRestarted = restartPeak();
        startKiB = currentKiB();
        timer.start();
    }
    void report(const char* what)
    {
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        std::printf("%-58s %9.1f ms   peak %+8.1f MB%s\n", what, ms, double(peakKiB() - startKiB) / 1024.0,
                    peakRestarted ? "" : " (peak since start: clear_refs not allowed)");
    }
};

// Every object of the window's accessible tree, asked what a checker asks; returns how many.
int walkAccessibleTree(QWidget* window)
{
    int objects = 0;
    QList<QAccessibleInterface*> waiting{QAccessible::queryAccessibleInterface(window)};
    while (!waiting.isEmpty()) {
        QAccessibleInterface* each = waiting.takeLast();
        ++objects;
        each->text(QAccessible::Name);
        each->role();
        each->state();
        each->rect();
        for (int k = 0; k < each->childCount(); ++k) {
            if (QAccessibleInterface* child = each->child(k))
                waiting << child;
        }
    }
    return objects;
}

void benchWalk(QWidget* window, const char* what)
{
    Phase phase;
    phase.start();
    const int objects = walkAccessibleTree(window);
    phase.report(what);
    std::printf("%-58s %9d objects\n", "  met", objects);
}

// The largest sheet saved through the window: the progress dialog keeps the screen painted.
void saveTheLargestSheetFromTheWindow(QWidget* window)
{
    QTemporaryDir root;
    platform::FixedProgramFolder folder(root.path());
    platform::ProgramFolderService::replace(&folder);
    QDir(root.path()).mkpath(QStringLiteral("StabFiles"));
    FakeSaveQuestion yes;
    SaveQuestionService::replace(&yes);
    int progressShown = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&progressShown] {
        if (qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
            ++progressShown;
    });
    watch.start(100);

    Phase phase;
    phase.start();
    window->findChild<QAction*>(QStringLiteral("MnuSEtinvalues"))->trigger();
    phase.report("Set In Values of 32,767 x 32,767 from the window");
    std::printf("%-58s %9.1f MB, progress seen at %d ticks of 100 ms\n", "  file written",
                double(QFileInfo(root.filePath(QStringLiteral("StabFiles/StabFFiles1.Dat"))).size()) / 1e6,
                progressShown);
    SaveQuestionService::replace(nullptr);
    platform::ProgramFolderService::replace(nullptr);
}

void benchResetToTheLargestSheet(bool largestSave)
{
    FramesDesigner* window = designerForTheLargestSheet();
    auto* view = child<GridSheetView>(window, "Flex1");
    QApplication::processEvents();
    // Each step ends with the sheet painted, so the cost of showing it is counted too.
    auto painted = [view] { view->viewport()->repaint(); QApplication::processEvents(); };

    Phase phase;
    phase.start();
    child<QPushButton>(window, "Command1")->click();
    painted();
    phase.report("RESET SCREEN to 32,767 x 32,767, with repaint");
    benchWalk(window, "walk the window's accessible tree");
    benchWalk(window, "walk it again");

    phase.start();
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    painted();
    phase.report("scroll to the far corner, with repaint");
    benchWalk(window, "walk the window's accessible tree at the far corner");

    phase.start();
    view->sheetModel()->setCurrentCell(32766, 32766);
    QTest::keyClicks(view, QStringLiteral("12.5"));
    QTest::keyClick(view, Qt::Key_Tab);
    painted();
    phase.report("type 4 characters and Tab at the far corner, with repaint");

    if (largestSave)
        saveTheLargestSheetFromTheWindow(window);

    phase.start();
    child<QLineEdit>(window, "TRO")->setText(QStringLiteral("50"));
    child<QLineEdit>(window, "TCO")->setText(QStringLiteral("50"));
    child<QPushButton>(window, "Command1")->click();
    painted();
    phase.report("RESET SCREEN back to 50 x 50, with repaint");
    std::printf("%-58s %9lld cells\n", "cells holding text after all that",
                static_cast<long long>(test::filledCellCount(view->sheetModel()->sheet())));
    lifecycle::unload(window);
}

void benchSave(const char* what, int size, int filledEvery)
{
    QTemporaryDir root;
    platform::FixedProgramFolder folder(root.path());
    platform::ProgramFolderService::replace(&folder);
    QDir(root.path()).mkpath(QStringLiteral("StabFiles"));

    GridSheet sheet = designersheets::frameValuesDesign();
    designersheets::loadFrameValues(sheet);
    sheet.setRowCount(size);
    sheet.setColumnCount(size);
    for (int row = 2; filledEvery > 0 && row < size; row += filledEvery) {
        for (int column = 1; column < size; ++column)
            sheet.setText(row, column, QStringLiteral("%1.5").arg(column));
    }

    Phase phase;
    phase.start();
    QString problem;
    const bool saved = saveGridSheetFile(sheet, QStringLiteral("StabFFiles"), &problem);
    phase.report(what);
    const qint64 bytes = QFileInfo(root.filePath(QStringLiteral("StabFiles/StabFFiles1.Dat"))).size();
    std::printf("%-58s %9.1f MB (%lld bytes)%s\n", "  file written", double(bytes) / 1e6, static_cast<long long>(bytes),
                saved ? "" : qPrintable(QStringLiteral("  NOT SAVED: ") + problem));
    platform::ProgramFolderService::replace(nullptr);
}

} // namespace

int main(int argc, char* argv[])
{
    prepare();
    QApplication app(argc, argv);
    const CommandLine line(argc, argv, 1, "[--largest-save]");
    const bool largestSave = line.given(0);
    if (largestSave && line.word(0) != QLatin1String("--largest-save"))
        line.refuse(QStringLiteral("Unexpected argument %1.").arg(platform::quotedShort(line.word(0), 40)));
    std::printf("memory in use at start: %.1f MB\n", double(currentKiB()) / 1024.0);
    benchSave("save 2,000 x 2,000, headings only", 2000, 0);
    benchSave("save 2,000 x 2,000, every 10th row filled", 2000, 10);
    if (largestSave)
        benchSave("save 32,767 x 32,767, headings only", GridSheet::kCapacity, 0);
    benchResetToTheLargestSheet(largestSave);
    return 0;
}
