#pragma once

#include "worked/workedspeech.h"

namespace meshora {

class TrigSession;
struct TrigStep;

// The commands of the trigonometric screen, as what they find is told.
enum class TrigCommand { Calculate, QuarticStage, CubicStage, QuadraticStage, DeriveAngles, Check };

// What a command of the trigonometric screen found, as a screen reader hears it (see Findings),
// in the words its worked text shows: CALCULATE the quartic, "F(X) = 1X^4 + 2X^3 + 6X^2 + 10X +
// -7 = 0", and the half turn that solves an equation without an X^4 term; F11 and F9 the root they
// found ("Solution exists at X = 0.510353884331834") or why they found none; F12 each root it
// found and why a slot holds none; Derive Angle(s) every angle and why a slot gives none; Check
// the verdict on each angle, and why it stands where the sum reads otherwise. A command that
// stopped: its stop line alone. session: as the command left it.
Findings trigFindings(TrigCommand command, const TrigStep& step, const TrigSession& session);

} // namespace meshora
