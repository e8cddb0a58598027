#include "trig/anglecheck.h"

#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace meshora {

namespace {

constexpr double kPi = kScreenPi;

void line(WorkedText& box, const QString& text) { appendWorkedLine(box, text, 2); }


struct CheckedAngle {
    double angle = 0;
    QString text; // as the box shows it
    double t = 0, sn = 0, cs = 0;
    double p1 = 0, p2 = 0, p3 = 0, sum = 0;
};

double sumAt(const TrigEquation& e, double angle)
{
    const double rad = kPi * angle / 180;
    return std::tan(rad) * e.a + e.b * std::sin(rad) + e.c * std::cos(rad);
}

// Half a unit of the last digit the text shows ("54.06" gives 0.005, "1.5E-03" 0.00005).
double halfUnitOfLastDigit(const QString& text)
{
    QString mantissa = text.trimmed();
    int exponent = 0;
    const qsizetype e = mantissa.indexOf(QRegularExpression(QStringLiteral("[EeDd]")));
    if (e >= 0) {
        exponent = mantissa.mid(e + 1).toInt();
        mantissa.truncate(e);
    }
    const qsizetype point = mantissa.indexOf(u'.');
    const qsizetype decimals = point < 0 ? 0 : mantissa.size() - point - 1;
    return 0.5 * std::pow(10.0, double(exponent - decimals));
}

// The widest span an angle's text may stand for: half of the two decimals the screen shows, so
// that an angle 0.01 degree or more from every solution is never confirmed.
constexpr double kWidestSpread = 0.005;

// S equals d to within 1e-9 of the size of the terms whose sum S is.
constexpr double kSumRounding = 1e-9;

bool sideOfPole(double angle) { return std::cos(kPi * angle / 180) > 0; }

double termsAt(const TrigEquation& e, double angle)
{
    const double rad = kPi * angle / 180;
    return std::abs(e.a * std::tan(rad)) + std::abs(e.b * std::sin(rad)) + std::abs(e.c * std::cos(rad))
           + std::abs(e.d);
}

// One angle of the span and S - d there.
struct SpanPoint {
    double angle;
    double residual;
};

SpanPoint spanPoint(const TrigEquation& e, double angle) { return SpanPoint{angle, sumAt(e, angle) - e.d}; }

bool holdsAt(const TrigEquation& e, const SpanPoint& p)
{
    return std::isfinite(p.residual) && std::abs(p.residual) <= kSumRounding * termsAt(e, p.angle);
}

bool oppositeSigns(double f, double g) { return (f < 0 && g > 0) || (f > 0 && g < 0); }

// The last angle before and the first after the pole of tan A between two angles on its two sides.
std::pair<double, double> aroundPole(double before, double after)
{
    const bool first = sideOfPole(before);
    for (;;) {
        const double mid = before + (after - before) / 2;
        if (mid == before || mid == after)
            return {before, after};
        if (sideOfPole(mid) == first)
            before = mid;
        else
            after = mid;
    }
}

// Whether S - d reaches 0 (or 1e-9 of the terms) where it dips towards 0 between two angles
// (in either order) without changing sign at them: the lowest point by golden section.
bool dipTouchesZero(const TrigEquation& e, double from, double to, double side)
{
    double lo = std::min(from, to);
    double hi = std::max(from, to);
    const auto height = [&](double angle) { return side * spanPoint(e, angle).residual; };
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200; ++i) {
        const double left = hi - ratio * (hi - lo);
        const double right = lo + ratio * (hi - lo);
        if (!(left > lo && right < hi && left < right))
            break;
        const double hLeft = height(left);
        const double hRight = height(right);
        if (hLeft <= 0 || hRight <= 0)
            return true;
        if (hLeft <= hRight)
            hi = right;
        else
            lo = left;
    }
    return holdsAt(e, spanPoint(e, lo + (hi - lo) / 2));
}

// Whether some angle within spread of the given one satisfies the equation: S - d changes sign
// or is 0 between two neighbouring angles of the span (never across the pole of tan A), or a dip
// of S - d between them touches zero.
bool spanHoldsSolution(const TrigEquation& e, double angle, double spread)
{
    constexpr int kSamples = 64;
    std::vector<SpanPoint> points;
    std::vector<bool> joined; // joined[i]: S - d is continuous from point i to point i + 1
    const double lo = angle - spread;
    const double hi = angle + spread;
    for (int i = 0; i <= kSamples; ++i) {
        const double at = i == kSamples ? hi : lo + (hi - lo) * i / kSamples;
        if (!points.empty() && sideOfPole(points.back().angle) != sideOfPole(at)) {
            const auto [before, after] = aroundPole(points.back().angle, at);
            points.push_back(spanPoint(e, before));
            joined.push_back(true);
            points.push_back(spanPoint(e, after));
            joined.push_back(false);
        }
        points.push_back(spanPoint(e, at));
        if (points.size() > 1)
            joined.push_back(true);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (holdsAt(e, points[i]))
            return true;
        if (i > 0 && joined[i - 1] && oppositeSigns(points[i - 1].residual, points[i].residual))
            return true;
    }
    // A dip: a point no farther from 0 than its joined neighbours, the bracket their span.
    for (size_t i = 0; i < points.size(); ++i) {
        const double here = std::abs(points[i].residual);
        if (!std::isfinite(here))
            continue;
        const bool hasBefore = i > 0 && joined[i - 1];
        const bool hasAfter = i + 1 < points.size() && joined[i];
        if ((hasBefore && std::abs(points[i - 1].residual) < here)
            || (hasAfter && std::abs(points[i + 1].residual) < here))
            continue;
        const double from = hasBefore ? points[i - 1].angle : points[i].angle;
        const double to = hasAfter ? points[i + 1].angle : points[i].angle;
        const double side = points[i].residual < 0 ? -1.0 : 1.0;
        if (from != to && dipTouchesZero(e, from, to, side))
            return true;
    }
    return false;
}

// The angle satisfies the equation when S equals d to within the rounding of the equation's
// terms, there or at an angle its text may stand for: within half a unit of its last shown
// digit, never more than 0.005 degree away.
bool satisfies(const TrigEquation& e, const CheckedAngle& k)
{
    const double scale = std::abs(k.p1) + std::abs(k.p2) + std::abs(k.p3) + std::abs(e.d);
    if (std::abs(k.sum - e.d) <= kSumRounding * scale)
        return true;
    const double spread = std::min(halfUnitOfLastDigit(k.text), kWidestSpread);
    return spread > 0 && spanHoldsSolution(e, k.angle, spread);
}

CheckedAngle checkAngle(const TrigEquation& e, double angle)
{
    const QString reason = QStringLiteral("The Check Of The Angle %1 Gives Numbers Too Large To Work With.").arg(numberText(angle));
    return explained(reason, [&] {
        CheckedAngle k;
        k.angle = angle;
        const double rad = multiply(kPi, angle) / 180;
        k.t = checked(std::tan(rad));
        k.sn = checked(std::sin(rad));
        k.cs = checked(std::cos(rad));
        k.p1 = multiply(k.t, e.a);
        k.p2 = multiply(e.b, k.sn);
        k.p3 = multiply(e.c, k.cs);
        k.sum = add(add(k.p1, k.p2), k.p3);
        return k;
    });
}

} // namespace

double halfTanAngle(double x)
{
    const double denominator = 1 - std::pow(x, 2);
    // Inside -1 < X < 1 the quotient's arc tangent is already the whole angle.
    const double radians = denominator > 0 ? std::atan((x + x) / denominator) : std::atan2(x + x, denominator);
    return (180 / kPi) * radians;
}

QString derivedAngleText(double angle)
{
    return QStringLiteral("The Result Of The Angle Is = ") + formatStandard(angle) + QStringLiteral(" Degree");
}

QString noAngleText(int slot, const QString& whyEmpty)
{
    return captionFirst(kAnswerCaptions[slot]) + QStringLiteral(": ") + whyEmpty + QStringLiteral(", So No Angle");
}

QString angleVerdictText(const AngleVerdict& verdict)
{
    const QString angle = formatStandard(verdict.angle);
    const QString sum = formatStandard(verdict.sum);
    if (verdict.satisfies)
        return QStringLiteral("The Required Angle Is = ") + angle + QStringLiteral(" Angle (A)  =  ") + sum;
    return QStringLiteral("The Required Angle Is Not = ") + angle + QStringLiteral(" Angle (A) Is Not [<>] =  ") + sum;
}

QString emptyAngleText(int box)
{
    return captionFirst(kAnswerCaptions[box]) + QStringLiteral(" Is Empty, So It Holds No Angle To Check");
}

std::array<QString, 4> writeDerivedAngles(WorkedText& box, const std::array<double, 4>& roots)
{
    std::array<RootSlot, 4> rootSlots;
    for (size_t slot = 0; slot < roots.size(); ++slot)
        rootSlots[slot] = RootSlot{roots[slot], QStringLiteral("No Real Root")};
    return writeSlotAngles(box, rootSlots);
}

std::array<QString, 4> writeSlotAngles(WorkedText& box, const std::array<RootSlot, 4>& rootSlots)
{
    std::array<QString, 4> answers;
    line(box, kCreditLine.toString());
    for (size_t slot = 0; slot < rootSlots.size(); ++slot) {
        if (!holdsRoot(rootSlots[slot].root)) {
            line(box, QStringLiteral(" --> ") + noAngleText(int(slot), rootSlots[slot].whyEmpty) + u'.');
            continue;
        }
        const double angle = halfTanAngle(rootSlots[slot].root);
        line(box, QStringLiteral(" --> The Result Of The Angle Is = ") + numberText(angle));
        line(box, QStringLiteral(" --> ") + derivedAngleText(angle));
        answers[slot] = numberText(angle);
    }
    const char* const notes[] = {
        " --> Tangent Is positive Only In The First And The Third Quadrant Only And Negative In Others.",
        " --> The Negative Values Of Tangent Will Be ( 180 - A ) For The Second Quadrant And ( 360 - A ) For The "
        "Fourth Quadrant Also.",
        " --> Sine Is positive Only In The First And The Second Quadrant Only And Negative In Others.",
        " --> The Negative Values Of Sine Will Be ( 180 + |A| ) For The Third Quadrant And ( 360 - A ) For The "
        "Fourth Quadrant Also.",
        " --> Cosine Is positive Only In The First And The Fourth Quadrant Only And Negative In Others.",
        " --> The Negative Values Of Cosine Will Be ( 180 - A ) For The Second Quadrant And ( 270 - A ) For The "
        "Third Quadrant Also.",
    };
    for (const char* note : notes)
        line(box, QString::fromLatin1(note));
    line(box, kCreditLine.toString());
    return answers;
}

std::optional<AngleVerdicts> writeAngleCheck(WorkedText& box, const TrigEquation& e, const CheckTexts& texts)
{
    AngleVerdicts verdicts;
    // Only blanks, or nothing: the box holds no angle, and the other box is checked all the same.
    const auto empty = [](const QString& text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
    };
    const std::array<QString, 2> shown{texts.angle1, texts.angle2};
    std::array<std::optional<CheckedAngle>, 2> angles;
    try {
        // Both boxes are read before anything is written, so a box that is no number writes nothing else.
        std::array<std::optional<double>, 2> read;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (!empty(shown[i]))
                read[i] = strictNumberOf(kAnswerCaptions[i], shown[i]);
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            if (read[i]) {
                angles[i] = checkAngle(e, *read[i]);
                angles[i]->text = shown[i];
            }
        }
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
        return std::nullopt;
    }

    const QString d = QStringLiteral("-->  ") + numberText(e.d) + QStringLiteral("  =  ");
    for (size_t i = 0; i < angles.size(); ++i) {
        if (!angles[i]) {
            line(box, QStringLiteral("-->  ") + emptyAngleText(int(i)) + u'.');
            continue;
        }
        const CheckedAngle& k = *angles[i];
        const QString sum = formatStandard(k.sum);
        line(box, QStringLiteral("-->  CHECKING STAGES TO CONFIRM WHICH ANGLE IS ACTAULY RIGHT "));
        line(box, d + numberText(e.a) + QStringLiteral(" ") + texts.tangent + QStringLiteral("A") + texts.sineFactor
                      + QStringLiteral(" ") + texts.sine + QStringLiteral("A") + numberText(e.c) + texts.cosine
                      + QStringLiteral("A"));
        line(box, d + numberText(e.a) + QStringLiteral(" x ") + numberText(k.t) + texts.sineFactor + QStringLiteral(" x ") + numberText(k.sn)
                      + numberText(e.c) + QStringLiteral(" x ") + numberText(k.cs));
        line(box, d + numberText(k.p1) + QStringLiteral(" + ") + numberText(k.p2) + QStringLiteral(" + ") + numberText(k.p3));
        line(box, d + numberText(k.sum));
        line(box, d + sum);
        verdicts[i] = AngleVerdict{satisfies(e, k), k.angle, k.sum};
        line(box, QStringLiteral("-->  ") + angleVerdictText(*verdicts[i]));
        line(box, QStringLiteral("-->  END OF CHECKING STAGES TO CONFIRM WHICH ANGLE IS ACTAULY RIGHT "));
        line(box, kCreditLine.toString());
    }
    return verdicts;
}

} // namespace meshora
