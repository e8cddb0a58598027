/*
 * Builds the simultaneous-equation menu screen: an orange client area with a single Execute menu.
 * Load Screen [2x2] opens the two-equation screen through lifecycle::open, and Quit closes this
 * screen through lifecycle::closeScreen. The window is sized in twips, with the menu bar's height
 * added, and then centred.
 */
#include "solvers/frmsimul.h"

#include "solvers/twoequationscreen.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"

#include <QMenu>
#include <QMenuBar>

namespace meshora {

FrmSimul::FrmSimul()
{
    nameControl(this, QStringLiteral("FrmSimul"), QStringLiteral("simultaneous equation menu screen"));
    setWindowTitle(QStringLiteral("Simultaneous Equation Screen:"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    setBackground(client, QColor(255, 128, 0));
    // The client widget carries only the background; every command is reached from the menu.
    setCentralWidget(client);

    QMenu* execute = addTopMenu(menuBar(), QStringLiteral("mnuexecute"), QStringLiteral("&Execute"));
    addMenuItem(execute, QStringLiteral("mnuloadscreen"), QStringLiteral("Load Screen [2x2]"), QKeySequence(Qt::Key_F2),
                [] { lifecycle::open<TwoEquationScreen>(); });
    execute->addSeparator();
    // No 3x3 simultaneous-equation screen exists yet: the item stays and does nothing.
    addMenuItem(execute, QStringLiteral("mnuload3x3"), QStringLiteral("Load Screen [3x3]"), QKeySequence(Qt::Key_F3));
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnuprint"), QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnuquit"), QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                [this] { lifecycle::closeScreen(this); });

    // Without the added menu-bar height, the menu would take space from the 7515-twip client area.
    resize(twips(11415), twips(7515) + menuBar()->sizeHint().height());
    centreOnScreen(this);
}

} // namespace meshora
