#pragma once

#include "support/circuitsupport.h"
#include "worked/workedtext.h"

#include <QStringList>

#include <initializer_list>

class QWidget;

namespace meshora {
class CircuitScreen;
}

// A circuit screen's twin without a window, for window tests whose point is an exact value: the
// test gives the twin the values and commands it gives the window, checks the exact values on the
// twin, and checks that the window shows exactly what the twin's texts and captions say.
namespace meshora::test {

class ScreenTwin {
public:
    // A session of circuit screen n with TXT1..TXT8 typed as given, its worked texts empty.
    ScreenTwin(int screen, const QStringList& values);
    // A session of the window's row with the values, TVAL and TSOL the window shows now.
    explicit ScreenTwin(QWidget* window);

    // The command of each key in turn (F1 to F9, as the window's items run them; F12 only shows
    // the diagram), on the boxes as the twin shows them or on those given as read.
    CircuitOutcome press(Qt::Key key);
    CircuitOutcome press(Qt::Key key, const CircuitBoxTexts& read);
    void press(std::initializer_list<Qt::Key> keys);

    test::TypedSession session;
    WorkedText equations; // TVAL
    WorkedText solution;  // TSOL
};

// What the circuit screen's boxes hold, read by their names as a command reads them: TXT1..TXT8,
// T1..T12, TD, TX, TY, TZ 1..9 and TDANS.
CircuitBoxTexts boxesShown(QWidget* window);

// Each box, label or worked text where the window shows other than the twin, a line each with
// both texts: TXT1..TXT8, T1..T12, the factor panel (TD1..TZ9, TDANS, TXANS..TZANS), LI1..LI3,
// TVAL and TSOL. Empty when the window shows exactly what the twin's session and texts hold.
QString unlikeTwin(QWidget* window, const ScreenTwin& twin);

// The same for a diagram window the twin's screen last handed its solve, or last displayed: its
// values, mesh labels and branch labels against what the twin's session gives for its values.
QString unlikeTwinDiagram(QWidget* diagram, const ScreenTwin& twin);

} // namespace meshora::test
