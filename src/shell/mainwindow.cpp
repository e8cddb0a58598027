/*
 * Builds the maximized main window: a dark top panel holding the circuit pictures above an MDI
 * area, with the File, Execution and Help menus. The menus start outside programs or open other
 * screens through navigation. AlignedTopPanel keeps the panel and the area filling the client as
 * it resizes. Each load and each activation of the window unloads any loaded gravity-question
 * window and leaves a new hidden one. Unloading the main window ends the program.
 */
#include "shell/mainwindow.h"

#include "shell/gravitywindow.h"
#include "shell/navigation.h"
#include "widgets/controls.h"
#include "widgets/pictures.h"
#include "widgets/screenhelpers.h"

#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace meshora {

namespace {

// Picture1 keeps its design height at the top, as far as the window allows; the MDI client
// takes what is left. A layout would make the window's least height the panel's full height.
class AlignedTopPanel : public QObject {
public:
    // The filter is made a child of client, so it is deleted with the client it watches.
    AlignedTopPanel(QWidget* client, QWidget* panel, QWidget* rest, int panelHeight)
        : QObject(client), m_client(client), m_panel(panel), m_rest(rest), m_panelHeight(panelHeight)
    {
        client->installEventFilter(this);
    }
    // Returns false, so the client still receives every event, including the resize that triggered
    // placing.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            place();
        return false;
    }

private:
    // The panel and the area are placed only on a Resize of the client; until then they keep their
    // default geometry.
    void place()
    {
        const int width = m_client->width();
        // The panel never exceeds the client's height. With a client 500 px tall and a panel
        // height of 600, top is 500 and the MDI area gets height 0 rather than a negative one.
        const int top = std::min(m_panelHeight, m_client->height());
        m_panel->setGeometry(0, 0, width, top);
        m_rest->setGeometry(0, top, width, m_client->height() - top);
    }

    QWidget* m_client;
    QWidget* m_panel;
    QWidget* m_rest;
    int m_panelHeight;
};

} // namespace

MainWindow::MainWindow()
{
    nameControl(this, QStringLiteral("ZYNMDI"), QStringLiteral("Circuit Analysis main window"));
    setWindowTitle(QStringLiteral("Circuit Analysis:"));
    setWindowIcon(pictures::programIcon());
    resize(twips(10830), twips(6180));

    auto* client = new QWidget(this);

    // Picture1: the dark blue panel along the top of the client area.
    m_banner = new QWidget(client);
    nameControl(m_banner, QStringLiteral("Picture1"), QStringLiteral("title panel"));
    setBackground(m_banner, QColor(0, 0, 64));
    auto* banner = new QLabel(m_banner);
    nameControl(banner, QStringLiteral("Picture2"), QStringLiteral("circuit banner picture"));
    // Each picture is drawn at its twips size, and adjustSize then fits its label to the pixmap.
    banner->setPixmap(pictures::circuitBanner(QSize(twips(12075), twips(1650))));
    banner->move(twips(1365), twips(4290));
    banner->adjustSize();
    auto* emblem = new QLabel(m_banner);
    nameControl(emblem, QStringLiteral("Picture3"), QStringLiteral("circuit emblem picture"));
    emblem->setPixmap(pictures::batteryEmblem(QSize(twips(2835), twips(2025))));
    emblem->move(twips(6045), twips(2340));
    emblem->adjustSize();

    m_area = new QMdiArea(client);
    nameControl(m_area, QStringLiteral("ZYNMDIClient"));
    // A QBrush made from a pixmap tiles it, so the 640 × 480 picture repeats across a larger area.
    m_area->setBackground(QBrush(pictures::mainBackground(QSize(640, 480))));
    // The panel height passes through twips like every other design measure.
    new AlignedTopPanel(client, m_banner, m_area, twips(12040));
    setCentralWidget(client);

    buildMenus();
    // The window opens maximized; the client's resize then gives the panel and the MDI area their
    // first placement.
    setWindowState(Qt::WindowMaximized);
}

void MainWindow::buildMenus()
{
    QMenu* file = addTopMenu(menuBar(), QStringLiteral("mnufile"), QStringLiteral("&File"));
    QMenu* programs = addSubmenu(file, QStringLiteral("MNUPROGRAMS"), QStringLiteral("Programs"));
    addMenuItem(programs, QStringLiteral("mnuadvance"), QStringLiteral("Advance Screen (Syntax Inputation Only)"));
    programs->addSeparator();
    addMenuItem(programs, QStringLiteral("mnucalculator"), QStringLiteral("Calculator"), {},
                [] { launchSystemCalculatorFromMenu(); });
    programs->addSeparator();
    // The item named for WordPad starts Paint, and the one named for Notepad starts WordPad.
    addMenuItem(programs, QStringLiteral("mnuwordpad"), QStringLiteral("Paint"), {},
                [] { launchFromMenu(QStringLiteral("MSPAINT.EXE"), QStringLiteral("The paint program")); });
    programs->addSeparator();
    addMenuItem(programs, QStringLiteral("mnunotepad"), QStringLiteral("Wordpad"), {}, [] {
        launchFromMenu(QStringLiteral("C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe"),
                       QStringLiteral("The word processor"));
    });
    programs->addSeparator();
    addMenuItem(programs, QStringLiteral("mnuexplorer"), QStringLiteral("Windows Explorer"), {},
                [] { launchFromMenu(QStringLiteral("EXPLORER.EXE"), QStringLiteral("The file manager")); });
    file->addSeparator();
    QMenu* details = addSubmenu(file, QStringLiteral("mnudetails"), QStringLiteral("Program Details \\ Explanations"));
    addMenuItem(details, QStringLiteral("mnucdplayer"), QStringLiteral("Plane Motion"), QKeySequence(Qt::Key_F1));
    details->addSeparator();
    addMenuItem(details, QStringLiteral("mnucarmotion"), QStringLiteral("Car Motion"), QKeySequence(Qt::Key_F2));
    details->addSeparator();
    addMenuItem(details, QStringLiteral("mnucollisiondetails"), QStringLiteral("Collision Details"), QKeySequence(Qt::Key_F3));
    file->addSeparator();
    addMenuItem(file, QStringLiteral("mnupracticals"), QStringLiteral("Practice Practicals"), QKeySequence(Qt::Key_F12));
    file->addSeparator();
    // Ctrl+X is taken by this item, so it is not free for a cut command in this window.
    addMenuItem(file, QStringLiteral("mnusystem"), QStringLiteral("Systems Of Solution [Matrix]"),
                QKeySequence(Qt::CTRL | Qt::Key_X), [] { navigation::openMatrixMenu(); });
    file->addSeparator();
    addMenuItem(file, QStringLiteral("mnuquit"), QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                [] { lifecycle::endProgram(); });

    QMenu* execute = addTopMenu(menuBar(), QStringLiteral("mnuexecute"), QStringLiteral("&Execution"));
    addMenuItem(execute, QStringLiteral("mnuloadscreen"), QStringLiteral("Load Programs [Topics]"),
                QKeySequence(Qt::CTRL | Qt::Key_K), [] { navigation::openTopics(); });
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("MnuCircuitDesigns"), QStringLiteral("Circuit Designs"),
                QKeySequence(Qt::CTRL | Qt::Key_L), [] { navigation::openFramesDesigner(); });

    QMenu* help = addTopMenu(menuBar(), QStringLiteral("mnuhelp"), QStringLiteral("&Help"));
    addMenuItem(help, QStringLiteral("mnutopics"), QStringLiteral("Topics"), QKeySequence(Qt::CTRL | Qt::Key_T));
    help->addSeparator();
    addMenuItem(help, QStringLiteral("mnucontents"), QStringLiteral("Contents"), QKeySequence(Qt::CTRL | Qt::Key_F1));
    help->addSeparator();
    addMenuItem(help, QStringLiteral("mnuaboutus"), QStringLiteral("About Us"), QKeySequence(Qt::Key_F11),
                [] { navigation::openSplash(); });
    help->addSeparator();
    addMenuItem(help, QStringLiteral("mnuindex"), QStringLiteral("Index"), QKeySequence(Qt::CTRL | Qt::Key_I));
    help->addSeparator();
    addMenuItem(help, QStringLiteral("mnusearch"), QStringLiteral("Search"), QKeySequence(Qt::CTRL | Qt::Key_F11));
    help->addSeparator();
    QAction* packages = addMenuItem(help, QStringLiteral("mnupackagerequire"),
                                    QStringLiteral("Package Requirements / Abilities"),
                                    QKeySequence(Qt::CTRL | Qt::Key_F12),
                                    [] { navigation::openPackageRequirements(); });
    // The item keeps its action but is disabled, so neither the menu nor Ctrl+F12 opens the
    // package requirements.
    packages->setEnabled(false);
}

void MainWindow::onLoad()
{
    // The gravity-question step runs once on load as well as on every later activation.
    gravityQuestionStep();
}

void MainWindow::onUnload()
{
    // Unloading the main window ends the whole program, whatever other screens are open.
    lifecycle::endProgram();
}

bool MainWindow::event(QEvent* event)
{
    // The step runs before the base class handles the activation; the event is never consumed
    // here.
    if (event->type() == QEvent::WindowActivate)
        gravityQuestionStep();
    return QMainWindow::event(event);
}

// The question window is unloaded and replaced by a fresh hidden instance each time.
void MainWindow::gravityQuestionStep()
{
    // loaded gives null when no question window is loaded, so the unload is skipped the first
    // time.
    if (QWidget* question = lifecycle::loaded<GravityWindow>())
        lifecycle::unload(question);
    // The reference asked for after the unload is a new instance, and hide keeps it off screen.
    lifecycle::reference<GravityWindow>()->hide();
}

} // namespace meshora
