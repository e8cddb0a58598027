#pragma once

#include "trig/certified.h"
#include "trig/trigequation.h"
#include "worked/workedtext.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace meshora {

// The angle A in the screen's degrees of a root X = tan(A/2): 2·atan(X), with π taken as 22/7
// in the conversion to degrees. X = ±1 is a right angle, not a division by zero.
CertifiedReal halfTanAngle(const CertifiedReal& x);

// A root slot as the angle derivation reads it: its root, or why it holds none ("No Real
// Root", "Third Zero/root (F9) Stopped" and the like).
struct RootSlot {
    std::optional<RealRoot> root;
    QString whyEmpty;
};

// The worked angles of the four roots, in slot order; gives the texts of TA1 to TA4. A slot
// without a root gets one line saying why, and an empty text.
std::array<QString, 4> writeSlotAngles(WorkedText& box, const std::array<RootSlot, 4>& rootSlots);
// What writeSlotAngles says of a slot's angle, "The Result Of The Angle Is = 54.05 Degree", and of
// a slot (0 to 3) without a root, "The third answer: No Real Root, So No Angle".
QString derivedAngleText(const CertifiedReal& angle);
QString noAngleText(int slot, const QString& whyEmpty);

// What the check reads besides the equation's numbers.
struct CheckTexts {
    QString tangent;    // T2
    QString sineFactor; // T4, as typed
    QString sine;       // T5
    QString cosine;     // T8
    QString angle1;     // TA1
    QString angle2;     // TA2
};

// The check of one angle: whether a solution of the equation lies within what its digits stand
// for, and the angle and the sum of the left side at it, to two decimals; why, where that sum reads
// otherwise than the verdict ("Why: The Sum At -82.40 Is -6.51, Not -6.5, ...", else empty).
struct AngleVerdict {
    bool satisfies = false;
    QString angle;
    QString sum;
    QString why;
};
// The check's verdict as its worked text gives it: "The Required Angle Is = 54.05 Angle (A) = 4.00",
// "The Required Angle Is Not = 100.00 Angle (A) Is Not [<>] = 2.19".
QString angleVerdictText(const AngleVerdict& verdict);
// What the check says of an empty box (0: TA1, 1: TA2).
QString emptyAngleText(int box);

// Puts the angles of TA1 and TA2 back into the equation, as the lesson does, and says whether
// each is a solution: whether some true solution lies within half a unit of its last digit, and
// never more than 0.005 degree away, in the screen's degrees; decided on certified bounds of the
// solutions. An empty angle box gets one line saying it holds no angle, and the other box is
// checked; a box that holds something other than a number writes nothing of the check but the
// line that says so. Gives, for TA1 and TA2, the verdict on its angle (nothing for an empty
// box); nullopt when it stopped.
using AngleVerdicts = std::array<std::optional<AngleVerdict>, 2>;
class EquationSolutions;
std::optional<AngleVerdicts> writeAngleCheck(WorkedText& box, const EquationSolutions& solutions, const CheckTexts& texts);

// The span of angles a typed angle's text stands for: half a unit of its last digit ("54.06":
// 0.005, "1.5E-03": 0.00005), never more than 0.005 degree.
mpq_class spreadOf(const QString& text);

// The solutions of an equation, found once (when a check first asks) for every check that asks
// about them: in radians,
// 2 atan(X) + 2 pi k for each real root X of the polynomial whose roots are its half-angle
// tangents, and pi + 2 pi k (X beyond every number) when c = -d. With no tan term that
// polynomial is the quartic over (X^2 - 1): X = 1 and -1 stay only where the equation holds at a
// right angle; with a tan term they are no roots (the quartic is 4a and -4a there), and tan A
// has its poles there.
class EquationSolutions {
public:
    explicit EquationSolutions(const TrigEquation& equation);
    const TrigEquation& equation() const { return m_equation; }
    // A solution within spread of the angle, in the screen's degrees, if one lies there (the
    // angle itself when every angle is one).
    std::optional<CertifiedReal> solutionWithin(const mpq_class& angle, const mpq_class& spread) const;

private:
    void find() const;

    TrigEquation m_equation;
    mutable std::optional<std::vector<RealRoot>> m_halfTangents;
    bool m_halfTurn = false;
    bool m_everyAngle = false; // 0 = 0
};

} // namespace meshora
