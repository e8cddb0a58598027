#include "trig/anglecheck.h"

#include "trig/realroots.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace meshora {

namespace {

constexpr double kPi = kScreenPi;

void line(WorkedText& box, const QString& text) { appendWorkedLine(box, text, 2); }

// One angle as the lesson checks it: tan, sin and cos of its radians in floating point, the
// products and their sum exact.
struct CheckedAngle {
    mpq_class angle;
    QString text; // as the box shows it
    double t = 0, sn = 0, cs = 0;
    mpq_class p1, p2, p3, sum;
};

CheckedAngle checkAngle(const TrigEquation& e, const mpq_class& angle)
{
    const QString step = QStringLiteral("The Check Of The Angle %1").arg(numberText(angle));
    return explained(step + QStringLiteral(" Gives Numbers Too Large To Work With."), [&] {
        CheckedAngle k;
        k.angle = angle;
        const double rad = multiply(kPi, nearestDouble(angle)) / 180;
        k.t = checked(std::tan(rad));
        k.sn = checked(std::sin(rad));
        k.cs = checked(std::cos(rad));
        // The terms and their sum are exact: one too large names the number that grew.
        return workedOut(step, [&] {
            k.p1 = multiply(mpq_class(k.t), e.a);
            k.p2 = multiply(e.b, mpq_class(k.sn));
            k.p3 = multiply(e.c, mpq_class(k.cs));
            k.sum = add(add(k.p1, k.p2), k.p3);
            return k;
        });
    });
}

// A coefficient written after the name of the function before it, joined by its sign as a term
// of the sum ("TanA+2 SinA", "SinA-3CosA"): a text with a sign stays as it is, one without gets "+".
QString joinedBySign(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'+') || trimmed.startsWith(u'-'))
        return text;
    return u'+' + trimmed;
}

// b as the student typed it ("+2", "2.50"), where that text is the number read; otherwise (an
// empty box, "2 V") the number read.
QString typedFactorText(const QString& typed, const mpq_class& value)
{
    const std::optional<mpq_class> read = tryStrictExact(typed);
    return joinedBySign(read && *read == value ? typed : numberText(value));
}

// Why the verdict stands where the sum, shown to two decimals, reads otherwise: an angle that is
// a solution though its sum shows another number than d, or one that is none though it shows d.
QString verdictReason(const CheckedAngle& k, const TrigEquation& e, const std::optional<CertifiedReal>& solution,
                      const mpq_class& spread)
{
    const QString shown = formatStandard(k.sum);
    const bool readsAsD = shown == formatStandard(e.d);
    const QString typed = k.text.trimmed();
    const QString within = QStringLiteral(" Lies Within %1 Degree Of %2").arg(numberText(spread), typed);
    if (solution && !readsAsD) {
        return QStringLiteral("Why: The Sum At %1 Is %2, Not %3, Because %1 Is Rounded: A Solution")
                   .arg(typed, shown, numberText(e.d))
               + within + QStringLiteral(", At A = ") + solution->text() + QStringLiteral(" Degree.");
    }
    if (!solution && readsAsD)
        return QStringLiteral("Why: The Sum At %1 Is %2 Only To Two Decimals: No Solution").arg(typed, shown) + within
               + u'.';
    return QString();
}

// The check's lines of one angle, from its equation line to the verdict and why it stands.
AngleVerdict writeCheckedAngle(WorkedText& box, const EquationSolutions& solutions, const CheckTexts& texts,
                               const CheckedAngle& k)
{
    const TrigEquation& e = solutions.equation();
    const QString d = QStringLiteral("-->  ") + numberText(e.d) + QStringLiteral("  =  ");
    const QString b = typedFactorText(texts.sineFactor, e.b);
    const QString c = joinedBySign(numberText(e.c));
    const QString cBeforeName = beforeName(c);
    line(box, QStringLiteral("-->  CHECKING STAGES TO CONFIRM WHICH ANGLE IS ACTAULY RIGHT "));
    line(box, d + numberText(e.a) + QStringLiteral(" ") + texts.tangent + QStringLiteral("A") + b + QStringLiteral(" ")
                  + texts.sine + QStringLiteral("A") + cBeforeName + texts.cosine + QStringLiteral("A"));
    line(box, d + numberText(e.a) + QStringLiteral(" x ") + numberText(k.t) + b + QStringLiteral(" x ") + numberText(k.sn)
                  + c + QStringLiteral(" x ") + numberText(k.cs));
    line(box, d + numberText(k.p1) + QStringLiteral(" + ") + numberText(k.p2) + QStringLiteral(" + ") + numberText(k.p3));
    line(box, d + numberText(k.sum));
    line(box, d + formatStandard(k.sum));
    const mpq_class spread = spreadOf(k.text);
    const std::optional<CertifiedReal> solution = solutions.solutionWithin(k.angle, spread);
    const AngleVerdict verdict{solution.has_value(), formatStandard(k.angle), formatStandard(k.sum),
                               verdictReason(k, e, solution, spread)};
    line(box, QStringLiteral("-->  ") + angleVerdictText(verdict));
    if (!verdict.why.isEmpty())
        line(box, QStringLiteral("-->  ") + verdict.why);
    line(box, QStringLiteral("-->  END OF CHECKING STAGES TO CONFIRM WHICH ANGLE IS ACTAULY RIGHT "));
    line(box, kCreditLine.toString());
    return verdict;
}

} // namespace

CertifiedReal halfTanAngle(const CertifiedReal& x) { return CertifiedReal(kScreenDegreesPerRadian) * twiceArcTangent(x); }

mpq_class spreadOf(const QString& text)
{
    QString mantissa = text.trimmed();
    long exponent = 0;
    const qsizetype e = mantissa.indexOf(QRegularExpression(QStringLiteral("[EeDd]")));
    if (e >= 0) {
        exponent = mantissa.mid(e + 1).toLong();
        mantissa.truncate(e);
    }
    const qsizetype point = mantissa.indexOf(u'.');
    const long decimals = point < 0 ? 0 : long(mantissa.size() - point - 1);
    // Half a unit of the last digit: 5 times 10 to the power exponent - decimals - 1.
    const long power = exponent - decimals - 1;
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, (unsigned long)std::labs(power));
    const mpq_class halfUnit = power >= 0 ? mpq_class(5 * ten) : mpq_class(mpz_class(5), ten);
    // Half of the two decimals the screen shows: an angle 0.01 degree from every solution is none.
    return std::min(halfUnit, mpq_class(1, 200));
}

EquationSolutions::EquationSolutions(const TrigEquation& e) : m_equation(e)
{
    // 0 = 0 when the quartic of CALCULATE is: a = b = c = d = 0.
    m_everyAngle = sgn(e.a) == 0 && sgn(e.b) == 0 && sgn(e.c) == 0 && sgn(e.d) == 0;
    m_halfTurn = sgn(e.c + e.d) == 0;
}

void EquationSolutions::find() const
{
    const TrigEquation& e = m_equation;
    // The quartic of CALCULATE, without its limit to the range of a double.
    const std::vector<mpq_class> polynomial =
        sgn(e.a) == 0 ? std::vector<mpq_class>{e.c + e.d, -2 * e.b, e.d - e.c}
                      : std::vector<mpq_class>{e.c + e.d, 2 * e.a - 2 * e.b, -2 * e.c, 2 * e.a + 2 * e.b, e.c - e.d};
    m_halfTangents.emplace();
    for (const RootCensus::Root& root : rootCensus(polynomial).real)
        m_halfTangents->push_back(root.root);
}

std::optional<CertifiedReal> EquationSolutions::solutionWithin(const mpq_class& angle, const mpq_class& spread) const
{
    if (m_everyAngle)
        return CertifiedReal(angle);
    if (!m_halfTangents)
        find();
    // The span in radians, as the lesson converts: A degrees are A (22/7) / 180 radians.
    const mpq_class low = (angle - spread) / kScreenDegreesPerRadian;
    const mpq_class high = (angle + spread) / kScreenDegreesPerRadian;
    const mpq_class middle = (low + high) / 2;
    std::vector<CertifiedReal> bases;
    for (const RealRoot& x : *m_halfTangents)
        bases.push_back(twiceArcTangent(x));
    if (m_halfTurn)
        bases.push_back(pi());
    const CertifiedReal turn = pi() * CertifiedReal(2);
    for (const CertifiedReal& base : bases) {
        // The one solution of this family next to the span (the span is far narrower than a turn).
        const mpz_class turns = nearestWhole((CertifiedReal(middle) - base) / turn);
        const CertifiedReal solution = base + turn * CertifiedReal(mpq_class(turns));
        // Apart from 0 itself (X = 0, no turn), such an angle is no fraction: its place against
        // the span's ends is always decided.
        const CertifiedReal angleThere =
            solution.exact() ? solution : CertifiedReal([solution](long bits) { return solution.enclose(bits); }, true);
        if (angleThere.compare(low) >= 0 && angleThere.compare(high) <= 0)
            return CertifiedReal(kScreenDegreesPerRadian) * angleThere;
    }
    return std::nullopt;
}

QString derivedAngleText(const CertifiedReal& angle)
{
    return QStringLiteral("The Result Of The Angle Is = ") + angle.standardText() + QStringLiteral(" Degree");
}

QString noAngleText(int slot, const QString& whyEmpty)
{
    return captionFirst(kAnswerCaptions[slot]) + QStringLiteral(": ") + whyEmpty + QStringLiteral(", So No Angle");
}

QString angleVerdictText(const AngleVerdict& verdict)
{
    if (verdict.satisfies)
        return QStringLiteral("The Required Angle Is = ") + verdict.angle + QStringLiteral(" Angle (A)  =  ") + verdict.sum;
    return QStringLiteral("The Required Angle Is Not = ") + verdict.angle + QStringLiteral(" Angle (A) Is Not [<>] =  ")
           + verdict.sum;
}

QString emptyAngleText(int box)
{
    return captionFirst(kAnswerCaptions[box]) + QStringLiteral(" Is Empty, So It Holds No Angle To Check");
}

std::array<QString, 4> writeSlotAngles(WorkedText& box, const std::array<RootSlot, 4>& rootSlots)
{
    std::array<QString, 4> answers;
    line(box, kCreditLine.toString());
    for (std::size_t slot = 0; slot < rootSlots.size(); ++slot) {
        if (!rootSlots[slot].root) {
            line(box, QStringLiteral(" --> ") + noAngleText(int(slot), rootSlots[slot].whyEmpty) + u'.');
            continue;
        }
        const CertifiedReal angle = halfTanAngle(*rootSlots[slot].root);
        answers[slot] = angle.text();
        line(box, QStringLiteral(" --> The Result Of The Angle Is = ") + answers[slot]);
        line(box, QStringLiteral(" --> ") + derivedAngleText(angle));
    }
    const char* const notes[] = {
        " --> Tangent Is positive Only In The First And The Third Quadrant Only And Negative In Others.",
        " --> The Negative Values Of Tangent Will Be ( 180 - A ) For The Second Quadrant And ( 360 - A ) For The "
        "Fourth Quadrant Also.",
        " --> Sine Is positive Only In The First And The Second Quadrant Only And Negative In Others.",
        " --> The Negative Values Of Sine Will Be ( 180 + |A| ) For The Third Quadrant And ( 360 - A ) For The "
        "Fourth Quadrant Also.",
        " --> Cosine Is positive Only In The First And The Fourth Quadrant Only And Negative In Others.",
        " --> The Negative Values Of Cosine Will Be ( 180 - A ) For The Second Quadrant And ( 180 + A ) For The "
        "Third Quadrant Also.",
    };
    for (const char* note : notes)
        line(box, QString::fromLatin1(note));
    line(box, kCreditLine.toString());
    return answers;
}

std::optional<AngleVerdicts> writeAngleCheck(WorkedText& box, const EquationSolutions& solutions, const CheckTexts& texts)
{
    const TrigEquation& e = solutions.equation();
    AngleVerdicts verdicts;
    // Only blanks, or nothing: the box holds no angle, and the other box is checked all the same.
    const auto empty = [](const QString& text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
    };
    const std::array<QString, 2> shown{texts.angle1, texts.angle2};
    std::array<std::optional<CheckedAngle>, 2> angles;
    try {
        // Both boxes are read before anything is written, so a box that is no number writes nothing else.
        std::array<std::optional<mpq_class>, 2> read;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!empty(shown[i]))
                read[i] = strictExactOf(kAnswerCaptions[i], shown[i]);
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (read[i]) {
                angles[i] = checkAngle(e, *read[i]);
                angles[i]->text = shown[i];
            }
        }
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
        return std::nullopt;
    }

    for (std::size_t i = 0; i < angles.size(); ++i) {
        if (angles[i])
            verdicts[i] = writeCheckedAngle(box, solutions, texts, *angles[i]);
        else
            line(box, QStringLiteral("-->  ") + emptyAngleText(int(i)) + u'.');
    }
    return verdicts;
}

} // namespace meshora
