#pragma once

#include "worked/workedtext.h"

#include <QString>

#include <gmpxx.h>

#include <vector>

namespace meshora {

// a·tan A + b·sin A + c·cos A = d, its coefficients the exact decimals typed.
struct TrigEquation {
    mpq_class a, b, c, d;
    bool operator==(const TrigEquation&) const = default;
};

// How a line, written or heard, names a box of this screen: as the student sees or hears it,
// never by its code name. Each box has one name, heard on Tab and read in every message: the
// coefficient and answer boxes these, the range boxes their captions.
inline const QString kCoefficientCaptions[4] = {QStringLiteral("coefficient a"), QStringLiteral("coefficient b"),
                                                QStringLiteral("coefficient c"), QStringLiteral("right-hand side d")};
inline const QString kAnswerCaptions[4] = {QStringLiteral("the first answer"), QStringLiteral("the second answer"),
                                           QStringLiteral("the third answer"), QStringLiteral("the fourth answer")};
inline const QString kStartCaption = QStringLiteral("START");
inline const QString kLastCaption = QStringLiteral("LAST");
inline const QString kStepCaption = QStringLiteral("COUNTER");
// A caption as the first word of a sentence: "The first answer".
QString captionFirst(const QString& caption);

// The finest decimal place a coefficient's digits may reach on this screen. Tinier coefficients,
// or longer digits, put roots so close together, or so close to where the quartic turns, that
// finding them exactly takes more than a second (1E-10000 at most about 0.6 s a command here,
// 1E-99999 up to about 12 s).
inline constexpr long kFinestPlaces = 10'000;

// A coefficient read leniently from its box as typed; a number whose digits reach beyond
// kFinestPlaces decimal places is refused before any work, naming the box by its caption:
// "Coefficient a Holds "1E-99999", Which Is Too Small To Work With Here: ...".
mpq_class coefficientOf(const QString& caption, const QString& text);

// The texts the worked lines print as the function names and the angle's name.
struct TrigFunctionNames {
    QString tangent; // T2
    QString angle;   // T3
    QString sine;    // T5
    QString cosine;  // T8
};

// x4·X^4 + x3·X^3 + x2·X^2 + x1·X + x0 = 0 with X = tan(A/2), worked out exactly.
struct Quartic {
    mpq_class x4, x3, x2, x1, x0;
    // x4 down to x0.
    std::vector<mpq_class> coefficients() const { return {x4, x3, x2, x1, x0}; }
    bool isZero() const { return sgn(x4) == 0 && sgn(x3) == 0 && sgn(x2) == 0 && sgn(x1) == 0 && sgn(x0) == 0; }
};

// The quartic of the tangent-half-angle substitution; a coefficient beyond the range of a
// double throws a WorkedFailure that says so.
Quartic quarticOf(const TrigEquation& equation);

// With no tan term (a = 0) the quartic is (X^2 - 1) times a quadratic: multiplying by (1 - X^2)
// brought in the roots X = 1 and X = -1, which solve the equation only where the quadratic is 0.
// Judged on the quartic itself (X^1 + X^3 = 4a).
bool hasSubstitutionRoots(const Quartic& quartic);

// This screen turns radians into degrees with pi taken as 22/7: an angle A in its degrees is
// 11 A / 630 radians, and a half turn (pi radians) measures 179.93 degrees on it.
inline constexpr double kScreenPi = 22.0 / 7.0;
inline constexpr double kHalfTurnAsMeasured = 180 / kScreenPi * 3.14159265358979323846;
// 180 / (22/7): the screen's degrees in a radian.
inline const mpq_class kScreenDegreesPerRadian{630, 11};

// A coefficient's text set before the name it multiplies: a number in E form keeps a blank from
// it ("1E-05 X^3", "3E-06 TanA"), so that the name does not read as part of its exponent; any
// other stays glued to it ("10X", "3TanA").
QString beforeName(const QString& number);

// The quartic as the reduction ends with it: "F(X) = 1X^4 + 2X^3 + 6X^2 + 10X + -7 = 0".
QString quarticText(const Quartic& quartic);

// The worked reduction of the equation to its quartic (23 lines, 22 when b or c is 0),
// appended to the box; one line more when a = 0 (the roots X = 1 and X = -1) and one when
// c = -d (no X^4 term: a half turn, A = 179.93 degrees as measured here, solves the equation).
void writeQuarticReduction(WorkedText& box, const TrigEquation& equation, const TrigFunctionNames& names,
                           const Quartic& quartic);

} // namespace meshora
