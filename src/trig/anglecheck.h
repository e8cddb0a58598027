#pragma once

#include "trig/trigequation.h"
#include "worked/workedtext.h"

#include <QString>

#include <array>
#include <optional>

namespace meshora {

// The angle A in degrees of a root X = tan(A/2): 2·atan(X), with π taken as 22/7 in the
// conversion to degrees. X = ±1 is a right angle, not a division by zero.
double halfTanAngle(double x);

// A root slot as the angle derivation reads it: its root, or why it holds none ("No Real
// Root", "Third Zero/root (F9) Stopped" and the like).
struct RootSlot {
    double root = kNoRoot;
    QString whyEmpty;
};

// The worked angles of the four roots, in slot order; gives the texts of TA1 to TA4. A slot
// without a root gets one line saying why, and an empty text.
std::array<QString, 4> writeSlotAngles(WorkedText& box, const std::array<RootSlot, 4>& rootSlots);
// What writeSlotAngles says of a slot's angle, "The Result Of The Angle Is = 54.05 Degree", and of
// a slot (0 to 3) without a root, "TA3: No Real Root, So No Angle".
QString derivedAngleText(double angle);
QString noAngleText(int slot, const QString& whyEmpty);
// writeSlotAngles where a slot without a root (kNoRoot) holds no real root.
std::array<QString, 4> writeDerivedAngles(WorkedText& box, const std::array<double, 4>& roots);

// What the check reads besides the equation's numbers.
struct CheckTexts {
    QString tangent;    // T2
    QString sineFactor; // T4, as typed
    QString sine;       // T5
    QString cosine;     // T8
    QString angle1;     // TA1
    QString angle2;     // TA2
};

// The check of one angle: whether it satisfies the equation, and the sum of the left side at it.
struct AngleVerdict {
    bool satisfies = false;
    double angle = 0;
    double sum = 0;
};
// The check's verdict as its worked text gives it: "The Required Angle Is = 54.05 Angle (A) = 4.00",
// "The Required Angle Is Not = 100.00 Angle (A) Is Not [<>] = 2.19".
QString angleVerdictText(const AngleVerdict& verdict);
// What the check says of an empty box (0: TA1, 1: TA2).
QString emptyAngleText(int box);

// Puts the angles of TA1 and TA2 back into the equation. An empty angle box gets one line
// saying it holds no angle, and the other box is checked; a box that holds something other
// than a number writes nothing of the check but the line that says so. Gives, for TA1 and TA2,
// the verdict on its angle (nothing for an empty box); nullopt when it stopped.
using AngleVerdicts = std::array<std::optional<AngleVerdict>, 2>;
std::optional<AngleVerdicts> writeAngleCheck(WorkedText& box, const TrigEquation& equation, const CheckTexts& texts);

} // namespace meshora
