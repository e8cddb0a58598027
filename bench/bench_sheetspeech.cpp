// One key in the largest sheet as a screen reader meets it: the designer RESET to 32,767 x 32,767,
// the frame-values sheet focused, Down pressed, then what a screen reader asks through the
// accessibility interface when the current cell moves to a new row: the focused cell, its name,
// role and state, its column's and row's headers, and every cell of its row in the table (to read
// the whole row) with their names and states. Timed at the top left and at the far corner; a whole
// row of the sheet's 32,767 columns is timed beside them for comparison.
// Run: build/bench_sheetspeech [keys] (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "designerbench.h"
#include "frames/framesdesigner.h"
#include "frames/gridsheetaccessible.h"
#include "frames/gridsheetview.h"
#include "frames/tworowtabs.h"
#include "widgets/lifecycle.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace meshora;
using namespace meshora::bench;

namespace {

// What a screen reader asks when a key moves the current cell to another row; returns the cells read.
int readTheFocusedCellAndItsRow(GridSheetView* view)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface* cell = table->focusChild();
    if (!cell)
        return 0;
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    cell->text(QAccessible::Name);
    cell->role();
    cell->state();
    for (QAccessibleInterface* header : place->columnHeaderCells() + place->rowHeaderCells())
        header->text(QAccessible::Name);
    const int row = place->rowIndex();
    const int columns = table->tableInterface()->columnCount();
    int read = 0;
    for (int column = 0; column < columns; ++column) {
        if (QAccessibleInterface* each = table->tableInterface()->cellAt(row, column)) {
            each->text(QAccessible::Name);
            each->state();
            ++read;
        }
    }
    return read;
}

void timeKeys(GridSheetView* view, int keys, const char* where)
{
    std::vector<double> ms;
    int cells = 0;
    for (int k = 0; k < keys; ++k) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(view, Qt::Key_Down);
        cells = readTheFocusedCellAndItsRow(view);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %7.3f ms   slowest %7.3f ms   %d cells read a key\n", where, ms[ms.size() / 2],
                ms.back(), cells);
}

} // namespace

int main(int argc, char* argv[])
{
    prepare();
    QApplication app(argc, argv);
    const int keys = CommandLine(argc, argv, 1, "[keys]").count(0, "keys", 50, 1);
    FramesDesigner* window = designerForTheLargestSheet();
    child<QPushButton>(window, "Command1")->click();
    QApplication::processEvents();
    auto* view = child<GridSheetView>(window, "Flex1");
    view->setFocus();
    view->sheetModel()->setCurrentCell(1, 1);
    QApplication::processEvents();
    std::printf("sheet of %d x %d, %d keys each\n", view->model()->rowCount(), view->model()->columnCount(), keys);
    timeKeys(view, keys, "Down in the top left, then read the row");
    view->sheetModel()->setCurrentCell(32766 - keys - 1, 32766);
    view->scrollTo(view->model()->index(32766 - keys - 1, 32766));
    QApplication::processEvents();
    timeKeys(view, keys, "Down at the far corner, then read the row");
    // For comparison: a whole row of the sheet, as a table of all its columns gave it to a screen
    // reader (each cell one call over the accessibility bus besides).
    {
        auto* sheet = dynamic_cast<GridSheetAccessible*>(QAccessible::queryAccessibleInterface(view));
        QElapsedTimer timer;
        timer.start();
        int read = 0;
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            if (QAccessibleInterface* each = sheet->sheetCell(32000, column)) {
                each->text(QAccessible::Name);
                each->state();
                ++read;
            }
        }
        std::printf("%-44s %14.3f ms   %d cells, without the bus\n", "a whole sheet row, for comparison",
                    double(timer.nsecsElapsed()) / 1e6, read);
    }
    lifecycle::unload(window);
    return 0;
}
