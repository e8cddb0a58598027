#include "trig/rootstages.h"

#include "worked/failure.h"
#include "worked/numbertext.h"

#include <algorithm>
#include <cmath>

namespace meshora {

namespace {

QString n(double value) { return numberText(value); }

void line(WorkedText& box, const QString& text, int pairs = 2) { appendWorkedLine(box, text, pairs); }

const QString kCredit = QStringLiteral("--> Produced by ZYN-TELSARO Program ");

// A scan that could not end: it is refused before it starts, or stopped where X stops moving.
WorkedFailure cannotScan(const QString& reason)
{
    return WorkedFailure(WorkedFailure::Kind::InvalidOperation, reason);
}

bool oppositeSigns(double f, double g) { return (f < 0 && g > 0) || (f > 0 && g < 0); }

// The last hit of the scan over the boxes' range; the no-root line and nullopt without one.
std::optional<double> scanForRoot(WorkedText& box, const Polynomial& polynomial, const RangeTexts& texts)
{
    const ScanRange range = readScanRange(texts);
    // Every X would be a "root" of 0 = 0 (on a fresh screen, before any equation is calculated).
    if (std::all_of(polynomial.begin(), polynomial.end(), [](double c) { return c == 0; })) {
        throw WorkedFailure(WorkedFailure::Kind::InvalidOperation,
                            QStringLiteral("Every Coefficient Of F(X) Is 0, So Every X Solves It And There Is No "
                                           "Root To Find: CALCULATE An Equation First."));
    }
    const std::optional<double> root = rootScan(polynomial, range);
    if (!root) {
        line(box, QStringLiteral("--> No Root Was Found Between X = ") + n(range.start) + QStringLiteral(" And X = ")
                      + n(range.last) + QStringLiteral(" "));
    }
    return root;
}

// "X - r" for a root not below zero, "X + |r|" for a negative one.
QString divisorText(double root)
{
    return root >= 0 ? QStringLiteral("- ") + n(root) : QStringLiteral("+ ") + n(-root);
}

} // namespace

ScanRange readScanRange(const RangeTexts& texts)
{
    ScanRange range;
    range.start = lenientNumberOf(u"TS", texts.start);
    range.last = strictNumberOf(u"TL", texts.last);
    range.step = strictNumberOf(u"TCT", texts.step);
    return range;
}

double evaluateByPowers(const Polynomial& polynomial, double x)
{
    const int degree = int(polynomial.size()) - 1;
    double sum = 0;
    for (int k = 0; k <= degree; ++k)
        sum = sum + polynomial[k] * std::pow(x, degree - k);
    return sum;
}

std::optional<double> rootScan(const Polynomial& polynomial, const ScanRange& range)
{
    const double start = range.start;
    const double last = range.last;
    const double step = range.step;
    if (step == 0)
        throw cannotScan(QStringLiteral("TCT Is 0, So X Would Never Move From START."));
    if ((step > 0 && start > last) || (step < 0 && start < last)) {
        throw cannotScan(QStringLiteral("TCT = %1 Leads Away From LAST = %2, Starting At START = %3.")
                             .arg(n(step), n(last), n(start)));
    }
    const auto tooSmall = [step](double x) {
        return cannotScan(QStringLiteral("TCT = %1 Is Too Small To Move X From %2.").arg(n(step), n(x)));
    };
    if (start + step == start)
        throw tooSmall(start);
    const auto tooLong = [&] {
        return cannotScan(QStringLiteral("The Scan From %1 To %2 By %3 Would Take More Than 10,000,000 Steps.")
                              .arg(n(start), n(last), n(step)));
    };
    // Divided first: LAST - START alone can exceed the range of numbers on a scan of few steps.
    if (!(std::abs(last / step - start / step) < double(kMaxScanPasses)))
        throw tooLong();

    std::optional<double> hit;
    double x = start;
    double previousX = 0;
    double previousF = 0;
    long long passes = 0;
    while (step >= 0 ? x <= last : x >= last) {
        if (++passes > kMaxScanPasses)
            throw tooLong();
        const double f = evaluateByPowers(polynomial, x);
        if (!std::isfinite(f))
            throw WorkedFailure(WorkedFailure::Kind::Overflow,
                                QStringLiteral("F(X) Is Too Large To Work With At X = %1.").arg(n(x)));
        if (std::abs(f) <= 0.001)
            hit = x;
        else if (passes > 1 && oppositeSigns(previousF, f))
            hit = std::abs(previousF) < std::abs(f) ? previousX : x;
        previousX = x;
        previousF = f;
        const double next = x + step;
        if (next == x)
            throw tooSmall(x);
        x = next;
    }
    return hit;
}

Polynomial deflateByRoot(const Polynomial& polynomial, double s)
{
    Polynomial quotient;
    if (polynomial.size() < 2)
        return quotient;
    try {
        quotient.push_back(polynomial[0]);
        for (size_t k = 1; k + 1 < polynomial.size(); ++k)
            quotient.push_back(add(polynomial[k], multiply(s, quotient.back())));
    } catch (WorkedFailure& failure) {
        failure.giveReason(QStringLiteral("Dividing By The Root Gives Numbers Too Large To Work With."));
        throw;
    }
    return quotient;
}

std::optional<QuarticStageResult> runQuarticStage(WorkedText& box, const Quartic& q, const RangeTexts& range)
{
    Polynomial cubic;
    double r = 0;
    try {
        const std::optional<double> root = scanForRoot(box, Polynomial{q.x4, q.x3, q.x2, q.x1, q.x0}, range);
        if (!root)
            return std::nullopt;
        r = *root;
        cubic = deflateByRoot(Polynomial{q.x4, q.x3, q.x2, q.x1, q.x0}, r);
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
        return std::nullopt;
    }
    const QString cubicLine = QStringLiteral("--> F(X) = ") + n(cubic[0]) + QStringLiteral("X^3 + ") + n(cubic[1])
                              + QStringLiteral("X^2 + ") + n(cubic[2]) + QStringLiteral("X + ") + n(cubic[3]);
    line(box, QString());
    line(box, QStringLiteral("&--> Solution exists at X = ") + n(r));
    line(box, cubicLine, 1);
    line(box, QString(), 1);
    line(box, kCredit);
    line(box, QStringLiteral("--> Divide the first equation by X  ") + divisorText(r), 1);
    line(box, QStringLiteral("--> The new function/equation after the first equation is "));
    line(box, cubicLine);
    line(box, QStringLiteral("--> Returning a third degree polynomial/function "));
    line(box, QStringLiteral("--> Solving using the quadratic formula "));
    line(box, kCredit);
    return QuarticStageResult{r, cubic};
}

std::optional<CubicStageResult> runCubicStage(WorkedText& box, const Polynomial& cubic, const RangeTexts& range)
{
    CubicStageResult result;
    try {
        const std::optional<double> hit = scanForRoot(box, cubic, range);
        if (!hit)
            return std::nullopt;
        // The root goes on as the answer box shows it, read back.
        result.answerText = n(*hit);
        result.root = lenientNumber(result.answerText);
        result.quadratic = deflateByRoot(cubic, result.root);
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
        return std::nullopt;
    }
    const QString quadraticLine = QStringLiteral("--> F(X) = ") + n(result.quadratic[0]) + QStringLiteral("X^2 + ")
                                  + n(result.quadratic[1]) + QStringLiteral("X + ") + n(result.quadratic[2]);
    line(box, QStringLiteral("--> The second solution (3rd Power) exists at X = ") + n(result.root));
    line(box, quadraticLine);
    line(box, QString(), 1);
    line(box, kCredit);
    line(box, QStringLiteral("--> Divide the first equation by X ") + divisorText(result.root));
    line(box, QStringLiteral("--> The new function/equation after the first equation is "));
    line(box, QStringLiteral("--> Returning a second degree polynomial/function "));
    line(box, QStringLiteral("--> Solving using the quadratic formula "));
    line(box, quadraticLine);
    line(box, kCredit);
    return result;
}

std::optional<std::array<double, 2>> runQuadraticStage(WorkedText& box, const Polynomial& quadratic)
{
    const double a = quadratic[0];
    const double b = quadratic[1];
    const double c = quadratic[2];
    line(box, QStringLiteral("--> ") + n(a) + QStringLiteral("X^2 + ") + n(b) + QStringLiteral("X + ") + n(c));
    if (a == 0) {
        appendStopLine(box, kSolutionStop,
                       WorkedFailure(WorkedFailure::Kind::DivisionByZero,
                                     QStringLiteral("a = 0, So This Is No Quadratic And The Formula Cannot Divide By 2a = 0.")));
        return std::nullopt;
    }

    double bSquared = 0, ac = 0, fourAc = 0, twoA = 0, disc = 0, sq = 0, sq2 = 0, x1 = 0, x2 = 0;
    try {
        bSquared = checked(std::pow(b, 2));
        ac = multiply(c, a);
        fourAc = multiply(ac, 4);
        twoA = add(a, a);
        disc = add(-fourAc, bSquared);
        if (disc >= 0) {
            sq = std::sqrt(disc);
            // The formula goes on with the root as its two-decimal text shows it.
            sq2 = strictNumber(formatStandard(sq));
            x1 = divide(add(-b, sq2), twoA);
            x2 = divide(subtract(-b, sq2), twoA);
        }
    } catch (WorkedFailure& failure) {
        failure.giveReason(QStringLiteral("The Quadratic Formula Gives Numbers Too Large To Work With."));
        appendStopLine(box, kSolutionStop, failure);
        return std::nullopt;
    }

    const QString sb = n(b);
    const QString over2a = QStringLiteral(") / ") + n(twoA);
    const QString plus = QStringLiteral(" + ");
    const QString minus = QStringLiteral(" - ");
    // "--> X = - b + Sqrt(radicand) / divisor", or with " - ".
    const auto rootLine = [&](const QString& sign, const QString& radicand, const QString& divisor) {
        line(box, QStringLiteral("--> X = - ") + sb + sign + QStringLiteral("Sqrt(") + radicand
                      + QStringLiteral(") / ") + divisor);
    };
    const QString twoTimesA = QStringLiteral("2 * ") + n(a);
    const QString radicandByLetters = sb + QStringLiteral("^2 - 4 * ") + n(a) + QStringLiteral(" * ") + n(c);
    const QString radicandByProducts = n(bSquared) + QStringLiteral(" - 4 * ") + n(ac);

    line(box, QStringLiteral("--> The quadratic formula is  X = (-b (+&-1) Sqrt(b^2 - 4ac) ) / 2a "));
    line(box, QStringLiteral("--> a = ") + n(a) + QStringLiteral(" , b = ") + sb + QStringLiteral(" c = ") + n(c));
    rootLine(plus, radicandByLetters, twoTimesA);
    rootLine(minus, radicandByLetters, twoTimesA);
    rootLine(plus, radicandByProducts, twoTimesA);
    rootLine(minus, radicandByProducts, n(twoA));
    line(box, kCredit);
    rootLine(plus, radicandByProducts, n(twoA));
    rootLine(minus, radicandByProducts, n(twoA));
    const auto discLines = [&] {
        rootLine(plus, n(disc), n(twoA));
        rootLine(minus, n(disc), n(twoA));
    };
    discLines();

    const QString imaginary = QStringLiteral("--> THE FUNCTION RETURNS AN IMAGINARY VALUE/OPTION.");
    const auto realRootLines = [&] {
        line(box, QStringLiteral("--> X = - ") + sb + QStringLiteral(" + (") + n(sq) + over2a);
        line(box, QStringLiteral("--> X = - ") + sb + QStringLiteral(" - (") + n(sq) + over2a);
        line(box, QStringLiteral("--> X = - ") + sb + QStringLiteral(" + (") + n(sq2) + over2a);
        line(box, QStringLiteral("--> X = - ") + sb + QStringLiteral(" - (") + n(sq2) + over2a);
        line(box, QStringLiteral("--> X = ") + n(-b + sq2) + QStringLiteral(" / ") + n(twoA));
        line(box, QStringLiteral("--> X = ") + n(-b - sq2) + QStringLiteral(" / ") + n(twoA));
        line(box, QStringLiteral("--> X = ") + n(x1));
        line(box, QStringLiteral("--> X = ") + n(x2));
        line(box, QStringLiteral("--> X = (Root/zero) = ") + formatStandard(x1));
        line(box, QStringLiteral("--> X = (Root/Zero) = ") + formatStandard(x2));
    };
    if (disc >= 0)
        realRootLines();
    else
        line(box, imaginary);

    if (fourAc < 0) {
        rootLine(plus, n(bSquared) + plus + n(fourAc), n(twoA));
        rootLine(minus, n(bSquared) + plus + n(fourAc), n(twoA));
        discLines();
        realRootLines();
    } else {
        line(box, imaginary);
    }
    if (disc >= 0)
        return std::array<double, 2>{x1, x2};
    return std::array<double, 2>{0, 0};
}

} // namespace meshora
