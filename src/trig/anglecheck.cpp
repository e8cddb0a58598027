#include "trig/anglecheck.h"

#include "worked/failure.h"
#include "worked/numbertext.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace meshora {

namespace {

constexpr double kPi = 22.0 / 7.0;

QString n(double value) { return numberText(value); }

void line(WorkedText& box, const QString& text) { appendWorkedLine(box, text, 2); }

const QString kCredit = QStringLiteral("--> Produced by ZYN-TELSARO Program ");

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

// The angle satisfies the equation when S equals d to within the rounding of the equation's
// terms, or to within what S moves across the angle's last shown digit (at most 0.001 degree,
// and only where no pole of tan A lies within that span).
bool satisfies(const TrigEquation& e, const CheckedAngle& k)
{
    const double scale = std::abs(k.p1) + std::abs(k.p2) + std::abs(k.p3) + std::abs(e.d);
    double allowed = 1e-9 * scale;
    const double spread = std::min(halfUnitOfLastDigit(k.text), 0.001);
    const double below = k.angle - spread;
    const double above = k.angle + spread;
    const auto side = [](double angle) { return std::cos(kPi * angle / 180) > 0; };
    if (spread > 0 && side(below) == side(k.angle) && side(above) == side(k.angle)) {
        const double moved = std::max(std::abs(sumAt(e, below) - k.sum), std::abs(sumAt(e, above) - k.sum));
        if (std::isfinite(moved))
            allowed = std::max(allowed, moved);
    }
    return std::abs(k.sum - e.d) <= allowed;
}

CheckedAngle checkAngle(const TrigEquation& e, double angle)
{
    const QString reason = QStringLiteral("The Check Of The Angle %1 Gives Numbers Too Large To Work With.").arg(n(angle));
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

std::array<QString, 4> writeDerivedAngles(WorkedText& box, const std::array<double, 4>& roots)
{
    std::array<QString, 4> answers;
    line(box, kCredit);
    for (size_t slot = 0; slot < roots.size(); ++slot) {
        if (!holdsRoot(roots[slot])) {
            line(box, QStringLiteral(" --> TA%1: No Real Root, So No Angle.").arg(slot + 1));
            continue;
        }
        const double angle = halfTanAngle(roots[slot]);
        line(box, QStringLiteral(" --> The Result Of The Angle Is = ") + n(angle));
        line(box, QStringLiteral(" --> The Result Of The Angle Is = ") + formatStandard(angle) + QStringLiteral(" Degree"));
        answers[slot] = n(angle);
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
    line(box, kCredit);
    return answers;
}

void writeAngleCheck(WorkedText& box, const TrigEquation& e, const CheckTexts& texts)
{
    std::array<CheckedAngle, 2> angles;
    try {
        const double a1 = strictNumberOf(u"TA1", texts.angle1);
        const double a2 = strictNumberOf(u"TA2", texts.angle2);
        angles = {checkAngle(e, a1), checkAngle(e, a2)};
        angles[0].text = texts.angle1;
        angles[1].text = texts.angle2;
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
        return;
    }

    const QString d = QStringLiteral("-->  ") + n(e.d) + QStringLiteral("  =  ");
    for (const CheckedAngle& k : angles) {
        const QString sum = formatStandard(k.sum);
        line(box, QStringLiteral("-->  CHECKING STAGES TO CONFIRM WHICH ANGLE IS ACTAULY RIGHT "));
        line(box, d + n(e.a) + QStringLiteral(" ") + texts.tangent + QStringLiteral("A") + texts.sineFactor
                      + QStringLiteral(" ") + texts.sine + QStringLiteral("A") + n(e.c) + texts.cosine
                      + QStringLiteral("A"));
        line(box, d + n(e.a) + QStringLiteral(" x ") + n(k.t) + texts.sineFactor + QStringLiteral(" x ") + n(k.sn)
                      + n(e.c) + QStringLiteral(" x ") + n(k.cs));
        line(box, d + n(k.p1) + QStringLiteral(" + ") + n(k.p2) + QStringLiteral(" + ") + n(k.p3));
        line(box, d + n(k.sum));
        line(box, d + sum);
        if (satisfies(e, k)) {
            line(box, QStringLiteral("-->  The Required Angle Is = ") + formatStandard(k.angle)
                          + QStringLiteral(" Angle (A)  =  ") + sum);
        } else {
            line(box, QStringLiteral("-->  The Required Angle Is Not = ") + formatStandard(k.angle)
                          + QStringLiteral(" Angle (A) Is Not [<>] =  ") + sum);
        }
        line(box, QStringLiteral("-->  END OF CHECKING STAGES TO CONFIRM WHICH ANGLE IS ACTAULY RIGHT "));
        line(box, kCredit);
    }
}

} // namespace meshora
