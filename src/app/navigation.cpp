/*
 * Each function opens one screen. All but one go through lifecycle::open with the screen's type,
 * which sets the window up through its load hooks. The circuit screen is opened by its own open
 * with a screen number instead.
 */
#include "app/navigation.h"

#include "app/calculatorwindow.h"
#include "app/lifecycle.h"
#include "app/packagerequirements.h"
#include "app/splashwindow.h"
#include "app/topicsscreen.h"
#include "circuits/circuitscreen.h"
#include "frames/framesdesigner.h"
#include "solvers/frmmat3.h"
#include "solvers/frmmatx.h"
#include "solvers/frmsimul.h"
#include "solvers/twoequationscreen.h"

namespace meshora::navigation {

void openMatrixMenu()
{
    lifecycle::open<FrmMatX>();
}

void openSimultaneousMenu()
{
    lifecycle::open<FrmSimul>();
}

void openMatrixScreen()
{
    lifecycle::open<FrmMat3>();
}

void openTwoEquationScreen()
{
    lifecycle::open<TwoEquationScreen>();
}

void openTopics()
{
    lifecycle::open<TopicsScreen>();
}

void openCircuitScreenOne()
{
    // Screen number 1 is passed; the other circuit screens are reached from elsewhere.
    CircuitScreen::open(1);
}

void openFramesDesigner()
{
    lifecycle::open<FramesDesigner>();
}

void openSplash()
{
    lifecycle::open<SplashWindow>();
}

void openPackageRequirements()
{
    lifecycle::open<PackageRequirementsWindow>();
}

void openCalculator()
{
    lifecycle::open<CalculatorWindow>();
}

} // namespace meshora::navigation
