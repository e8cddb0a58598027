/*
 * Builds the matrix menu screen: four worked-text panes headed by labels, a clock label, and two
 * menus. The panes come from a table of names, captions and twip rectangles, and one loop builds
 * each heading and its box in turn. Load 3x opens the 3x3 matrix screen and Quit closes this
 * screen, both through lifecycle. The Tools menu opens the simultaneous-equation menu. The clock
 * is started last, once the window is sized and centred.
 */
#include "solvers/frmmatx.h"

#include "solvers/frmmat3.h"
#include "solvers/frmsimul.h"
#include "widgets/builders.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"
#include "widgets/screenhelpers.h"
#include "worked/workedtextbox.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace meshora {

FrmMatX::FrmMatX()
{
    nameControl(this, QStringLiteral("FrmMatX"), QStringLiteral("matrix menu screen"));
    setWindowTitle(QStringLiteral("Matrices And Determinant [ 2x To 5x] :"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    setBackground(client, QColor(192, 64, 0));
    client->setFont(screenFont(9.75, true));

    // One row per pane: the heading label's name, caption and place, then the box's name, spoken
    // name and place, all in twips.
    struct Pane {
        const char* label;
        const char* caption;
        QRect labelPlace;
        const char* box;
        const char* spoken;
        QRect boxPlace;
    };
    const Pane panes[4] = {
        {"Label1", "                 EXAMPLE 1 ON 2 X 2:", QRect(120, 120, 5655, 375), "Text1", "example 1 on 2 x 2",
         QRect(120, 480, 5655, 3615)},
        {"Label2", "              EXAMPLE 2 ON 3 X 3:", QRect(5760, 120, 3855, 375), "Text2", "example 2 on 3 x 3",
         QRect(5760, 480, 6015, 3615)},
        {"Label4", "                 EXAMPLE 1 ON 4 X 4:", QRect(120, 4080, 5655, 375), "Text4",
         "example 1 on 4 x 4", QRect(120, 4440, 5655, 3735)},
        {"Label3", "                           EXAMPLE 3 ON 5 X 5 :", QRect(5760, 4080, 6015, 375), "Text3",
         "example 3 on 5 x 5", QRect(5760, 4440, 6015, 3735)},
    };
    // The boxes are not kept in members; as children of client, they are owned by it.
    for (const Pane& pane : panes) {
        addLabel(client, QString::fromLatin1(pane.label), QString::fromLatin1(pane.caption), pane.labelPlace,
                 {.background = QColor(0, 255, 0), .points = 0, .border = true});

        auto* box = new WorkedTextBox(client);
        nameControl(box, QString::fromLatin1(pane.box), QString::fromLatin1(pane.spoken));
        setBackground(box, QColor(255, 255, 255));
        const QRect& b = pane.boxPlace;
        // placeInTwips takes x, y, width and height separately, so the stored QRect is unpacked
        // here.
        placeInTwips(box, b.x(), b.y(), b.width(), b.height());
    }

    // The label starts as fourteen spaces and is handed to startScreenClock at the end of the
    // constructor.
    QLabel* clock = addLabel(client, QStringLiteral("LB3"), QString(14, u' '), QRect(9600, 120, 2175, 375),
                             {.background = QColor(0, 255, 0), .points = 0, .border = true});

    setCentralWidget(client);

    QMenu* options = addTopMenu(menuBar(), QStringLiteral("mnuoptions"), QStringLiteral("&Options"));
    // No 2x2 matrix screen exists yet: the item stays and does nothing.
    addMenuItem(options, QStringLiteral("mnuload2x"), QStringLiteral("Load 2x  "), QKeySequence(Qt::Key_F2));
    options->addSeparator();
    addMenuItem(options, QStringLiteral("mnuload3x"), QStringLiteral("Load 3x"), QKeySequence(Qt::Key_F3),
                [] { lifecycle::open<FrmMat3>(); });
    options->addSeparator();
    addMenuItem(options, QStringLiteral("mnuprint"), QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    options->addSeparator();
    addMenuItem(options, QStringLiteral("mnuquit"), QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                [this] { lifecycle::closeScreen(this); });

    QMenu* tools = addTopMenu(menuBar(), QStringLiteral("mnutools"), QStringLiteral("&Tools"));
    addMenuItem(tools, QStringLiteral("mnusimultaneous"), QStringLiteral("Display Simultaneous Equation"),
                QKeySequence(Qt::CTRL | Qt::Key_S), [] { lifecycle::open<FrmSimul>(); });

    // The menu bar's height is added so that it does not shrink the 8310-twip client area.
    resize(twips(11880), twips(8310) + menuBar()->sizeHint().height());
    centreOnScreen(this);

    startScreenClock(this, clock, 5);
}

} // namespace meshora
