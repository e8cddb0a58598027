#include "app/navigation.h"

#include "app/calculatorwindow.h"
#include "app/lifecycle.h"
#include "app/packagerequirements.h"
#include "app/placeholderwindow.h"
#include "app/splashwindow.h"
#include "app/topicsscreen.h"
#include "circuits/circuitscreen.h"
#include "frames/framesdesigner.h"
#include "solvers/twoequationscreen.h"

namespace meshora::navigation {

void openMatrixMenu()
{
    PlaceholderWindow::open(QStringLiteral("FrmMatX"),
                            QStringLiteral("Matrices And Determinant [ 2x To 5x] :"), false);
}

void openSimultaneousMenu()
{
    PlaceholderWindow::open(QStringLiteral("FrmSimul"), QStringLiteral("Simultaneous Equation Screen:"), false);
}

void openMatrixScreen()
{
    PlaceholderWindow::open(QStringLiteral("FrmMat3"), QStringLiteral("3 x 3 Square Matrix :"), false);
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
