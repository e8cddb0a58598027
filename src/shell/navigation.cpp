/*
 * Builds the one table of windows that can be opened by their control names, and the entry points
 * that open them. openableWindows builds the table on first use, findOpenable matches names
 * without regard to case, and openNamed runs the matching row's opener. answerWindowRequests must
 * run before any window that needs the run's sessions opens: it keeps a pointer to the caller's
 * sessions and sets openNamed as the opener for other screens' requests. startProgram does that,
 * opens the main window, then opens each given name in order.
 */
#include "shell/navigation.h"

#include "circuits/circuitscreen.h"
#include "frames/framesdesigner.h"
#include "shell/aboutbox.h"
#include "shell/calculatorwindow.h"
#include "shell/carmotiondialog.h"
#include "shell/distancegraphwindow.h"
#include "shell/mainwindow.h"
#include "shell/notewindows.h"
#include "shell/packagerequirements.h"
#include "shell/splashwindow.h"
#include "shell/topicsscreen.h"
#include "shell/velocitygraphwindow.h"
#include "solvers/frmmat3.h"
#include "solvers/frmmatx.h"
#include "solvers/frmsimul.h"
#include "solvers/twoequationscreen.h"
#include "trig/trigequationscreen.h"
#include "widgets/lifecycle.h"
#include "widgets/windowrequests.h"

namespace meshora::navigation {

namespace {

// The sessions of whoever answers the window requests now (answerWindowRequests).
ProgramSessions*& handedSessions()
{
    // A function-local static, so the pointer is null from the first call until
    // answerWindowRequests sets it. It does not own the sessions.
    static ProgramSessions* sessions = nullptr;
    return sessions;
}

ProgramSessions& sessions()
{
    // Only the trigonometric row calls this, and only when its window is opened, not when the
    // table is built.
    Q_ASSERT_X(handedSessions(), "navigation", "a window opened before answerWindowRequests");
    return *handedSessions();
}

// A row for a window type that has a kWindowName and a default instance that lifecycle::open<T>
// loads or raises. The lambda captures nothing.
template <class T>
OpenableWindow row(const char* what, bool reachedByMenu)
{
    return {QString::fromLatin1(T::kWindowName), QString::fromLatin1(what), reachedByMenu,
            [] { lifecycle::open<T>(); }};
}

// All circuit screens share one class, so the name comes from the catalogue row for the screen
// number, and the lambda captures that number. For example, circuitRow(3, ...) opens
// CircuitScreen::open(3).
OpenableWindow circuitRow(int screen, const char* what, bool reachedByMenu)
{
    return {CircuitCatalogue::row(screen).windowName, QString::fromLatin1(what), reachedByMenu,
            [screen] { CircuitScreen::open(screen); }};
}

std::vector<OpenableWindow> buildTable()
{
    // The trigonometric row is written out by hand because its opener passes the run's trig
    // session, read from sessions() when the row is opened. The rows' order is the order
    // openableWindows returns, and findOpenable stops at the first match.
    return {
        row<TopicsScreen>("the topics screen", true),
        circuitRow(1, "circuit screen 1, the build-up circuit", true),
        circuitRow(2, "circuit screen 2, the step-down circuit", true),
        circuitRow(3, "circuit screen 3, the two-source circuit", true),
        circuitRow(4, "circuit screen 4", false),
        circuitRow(5, "circuit screen 5", false),
        circuitRow(6, "circuit screen 6", false),
        circuitRow(7, "circuit screen 7", false),
        row<FrmMatX>("the matrix menu screen", true),
        row<FrmMat3>("the 3x3 matrix screen", true),
        row<FrmSimul>("the simultaneous equation menu screen", true),
        row<TwoEquationScreen>("the two-equation screen", true),
        {QString::fromLatin1(TrigEquationScreen::kWindowName), QStringLiteral("the trigonometric equation screen"),
         false, [] { TrigEquationScreen::open(sessions().trig); }},
        row<FramesDesigner>("the frames and forces designer", true),
        row<CalculatorWindow>("the built-in calculator", true),
        row<SplashWindow>("the splash window", true),
        row<AboutBox>("the about box", true),
        row<OpticsNoteWindow>("the optics note", false),
        row<ElectricityNoteWindow>("the electricity note", false),
        row<DistanceGraphWindow>("the distance graph", false),
        row<VelocityGraphWindow>("the velocity graph", false),
        row<CarMotionDialog>("the car-motion dialog", false),
        row<PackageRequirementsWindow>("the package requirements text", false),
    };
}

void openKnown(const char* name)
{
    // Going through the table makes these shortcuts open exactly as the same row does from --open
    // or a request. A name that is not in the table opens nothing.
    openNamed(QString::fromLatin1(name));
}

} // namespace

const std::vector<OpenableWindow>& openableWindows()
{
    // Built once, on the first call. The reference stays valid for the whole run, so findOpenable
    // can return pointers into the table.
    static const std::vector<OpenableWindow> table = buildTable();
    return table;
}

const OpenableWindow* findOpenable(const QString& name)
{
    // A linear search: "frmsplash" and "FRMSPLASH" both find the splash row.
    for (const OpenableWindow& window : openableWindows())
        if (window.name.compare(name, Qt::CaseInsensitive) == 0)
            return &window;
    return nullptr;
}

bool openNamed(const QString& name)
{
    const OpenableWindow* window = findOpenable(name);
    if (!window)
        return false;
    window->open();
    return true;
}

void answerWindowRequests(ProgramSessions& sessions)
{
    // A later call replaces the pointer. The sessions must outlive every window opened after this.
    handedSessions() = &sessions;
    requests::setOpener(&openNamed);
}

void startProgram(ProgramSessions& sessions, const QStringList& windows)
{
    answerWindowRequests(sessions);
    // The main window comes first, then the names in the order given. An unknown name is skipped,
    // because openNamed's false result is dropped.
    lifecycle::open<MainWindow>();
    for (const QString& name : windows)
        openNamed(name);
}

void openMatrixMenu() { openKnown(FrmMatX::kWindowName); }
void openTopics() { openKnown(TopicsScreen::kWindowName); }
// Goes straight to the circuit screen instead of through the table, which makes the same call as
// circuitRow(1).
void openCircuitScreenOne() { CircuitScreen::open(1); }
void openFramesDesigner() { openKnown(FramesDesigner::kWindowName); }
void openSplash() { openKnown(SplashWindow::kWindowName); }
void openPackageRequirements() { openKnown(PackageRequirementsWindow::kWindowName); }

} // namespace meshora::navigation
