/*
 * Tests the control helpers. setBackground on a window colours the window but leaves its child
 * line edit's base colour as it was. Given directly to a WorkedTextBox or a QLineEdit, the colour
 * becomes its base. twips converts fifteen twips to a pixel, scaled by the screen's logical DPI.
 */
#include "app/controls.h"
#include "worked/workedtextbox.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include <cmath>
#include <QTest>

using namespace meshora;

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void windowColourDoesNotReachItsTextBoxes()
    {
        QWidget window;
        auto* box = new QLineEdit(&window);
        const QColor systemBase = box->palette().color(QPalette::Base);
        setBackground(&window, QColor(0, 255, 0));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(0, 255, 0));
        QCOMPARE(box->palette().color(QPalette::Base), systemBase);
    }

    void textBoxesTakeTheirOwnColour()
    {
        WorkedTextBox solution;
        setBackground(&solution, QColor(0, 255, 0));
        QCOMPARE(solution.palette().color(QPalette::Base), QColor(0, 255, 0));
        QLineEdit value;
        setBackground(&value, QColor(0, 255, 255));
        QCOMPARE(value.palette().color(QPalette::Base), QColor(0, 255, 255));
    }

    void twipsFollowFifteenToAPixelAtNinetySixDpi()
    {
        // At 96 dpi the scale is 1 and 1500 twips give 100 pixels; at 144 dpi they give 150.
        const double scale = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
        QCOMPARE(twips(1500), int(std::lround(100 * scale)));
        QCOMPARE(twipsRect(150, 300, 1440, 15), QRect(twips(150), twips(300), twips(1440), twips(15)));
    }
};

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
