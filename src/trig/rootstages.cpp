#include "trig/rootstages.h"

#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

#include <algorithm>
#include <cmath>

namespace meshora {

namespace {

void line(WorkedText& box, const QString& text, int pairs = 2) { appendWorkedLine(box, text, pairs); }


// A scan that could not end: it is refused before it starts, or stopped where X stops moving.
WorkedFailure cannotScan(const QString& reason)
{
    return WorkedFailure(WorkedFailure::Kind::InvalidOperation, reason);
}

bool oppositeSigns(double f, double g) { return (f < 0 && g > 0) || (f > 0 && g < 0); }
bool sameSign(double f, double g) { return (f < 0 && g < 0) || (f > 0 && g > 0); }

// X^n by repeated multiplication: std::pow of a negative X costs as much as a whole scan step.
double power(double x, int n)
{
    double p = 1;
    for (int i = 0; i < n; ++i)
        p *= x;
    return p;
}

int degreeOf(const Polynomial& p) { return int(p.size()) - 1; }

double derivativeByPowers(const Polynomial& p, double x)
{
    const int degree = degreeOf(p);
    double sum = 0;
    for (int k = 0; k < degree; ++k)
        sum = sum + (degree - k) * p[k] * power(x, degree - k - 1);
    return sum;
}

double secondDerivativeByPowers(const Polynomial& p, double x)
{
    const int degree = degreeOf(p);
    double sum = 0;
    for (int k = 0; k + 1 < degree; ++k)
        sum = sum + (degree - k) * (degree - k - 1) * p[k] * power(x, degree - k - 2);
    return sum;
}

// The size of the terms whose sum is f(X): what its rounding is judged against.
double termSize(const Polynomial& p, double x)
{
    const int degree = degreeOf(p);
    double sum = 0;
    for (int k = 0; k <= degree; ++k)
        sum += std::abs(p[k]) * power(std::abs(x), degree - k);
    return sum;
}

// A dip of |f| whose lowest value is at most this part of the terms' size touches zero.
constexpr double kTouchesZero = 1e-12;

// Scaled by a power of two, so exactly: the scan works the same on 1E-300 or 1E+300 times the
// coefficients, and no term fades into the numbers below the normal range.
Polynomial scaledToUnit(const Polynomial& p)
{
    double largest = 0;
    for (double c : p)
        largest = std::max(largest, std::abs(c));
    if (largest == 0 || !std::isfinite(largest))
        return p;
    const int exponent = std::ilogb(largest);
    Polynomial scaled;
    for (double c : p)
        scaled.push_back(std::ldexp(c, -exponent));
    return scaled;
}

// The polynomial with the factor (X^2 - 1) divided out; the remainder is rounding only.
Polynomial withoutSubstitutionRoots(const Polynomial& p)
{
    if (p.size() < 3)
        return Polynomial{0};
    Polynomial quotient(p.size() - 2);
    for (size_t k = 0; k < quotient.size(); ++k)
        quotient[k] = p[k] + (k >= 2 ? quotient[k - 2] : 0.0);
    return quotient;
}

// The root in a bracket where f changes sign (ends in any order): bisection down to two
// neighbouring numbers, then Newton steps while they bring f nearer to 0.
double refineBracket(const Polynomial& p, double a, double b)
{
    double lo = std::min(a, b);
    double hi = std::max(a, b);
    const double fLo = evaluateByPowers(p, lo);
    const double fHi = evaluateByPowers(p, hi);
    if (fLo == 0 || lo == hi)
        return lo;
    if (fHi == 0)
        return hi;
    const double low = lo, high = hi;
    for (;;) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi)
            break;
        const double fMid = evaluateByPowers(p, mid);
        if (fMid == 0)
            return mid;
        if (sameSign(fMid, fLo))
            lo = mid;
        else
            hi = mid;
    }
    double x = std::abs(evaluateByPowers(p, lo)) <= std::abs(evaluateByPowers(p, hi)) ? lo : hi;
    for (int step = 0; step < 4; ++step) {
        const double f = evaluateByPowers(p, x);
        const double slope = derivativeByPowers(p, x);
        if (f == 0 || slope == 0 || !std::isfinite(slope))
            break;
        const double next = x - f / slope;
        if (!(next >= low && next <= high) || !(std::abs(evaluateByPowers(p, next)) < std::abs(f)))
            break;
        x = next;
    }
    return x;
}

// Three consecutive X of the scan (in scan order) where |f| dips without f changing sign.
struct Dip {
    double first, middle, last;
};

// The root a dip holds, if it touches zero: the lowest point of |f| between its outer X, found
// by golden section and polished by Newton steps on f'. Where f crosses zero there after all,
// the later of its two crossings in scan order.
std::optional<double> rootAtDip(const Polynomial& p, const Dip& dip)
{
    const double side = evaluateByPowers(p, dip.middle) < 0 ? -1.0 : 1.0;
    const auto height = [&](double x) { return side * evaluateByPowers(p, x); };
    double lo = std::min(dip.first, dip.last);
    double hi = std::max(dip.first, dip.last);
    const double low = lo, high = hi;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200 && hi - lo > 0; ++i) {
        const double left = hi - ratio * (hi - lo);
        const double right = lo + ratio * (hi - lo);
        if (!(left > lo && right < hi && left < right))
            break;
        if (height(left) <= height(right))
            hi = right;
        else
            lo = left;
    }
    double x = lo + (hi - lo) / 2;
    for (int step = 0; step < 6; ++step) {
        const double slope = derivativeByPowers(p, x);
        const double bend = secondDerivativeByPowers(p, x);
        if (slope == 0 || bend == 0 || !std::isfinite(bend))
            break;
        const double next = x - slope / bend;
        if (!(next >= low && next <= high) || !(std::abs(derivativeByPowers(p, next)) < std::abs(slope)))
            break;
        x = next;
    }
    const double lowest = evaluateByPowers(p, x);
    if (lowest == 0)
        return x;
    if (!sameSign(lowest, side))
        return refineBracket(p, x, dip.last);
    if (std::abs(lowest) <= kTouchesZero * termSize(p, x))
        return x;
    return std::nullopt;
}

// The last hit of the scan over the boxes' range; the no-root line and nullopt without one.
std::optional<double> scanForRoot(WorkedText& box, const StagePolynomial& stage, const RangeTexts& texts)
{
    const ScanRange range = readScanRange(texts);
    const Polynomial& polynomial = stage.coefficients;
    // Every X would be a "root" of 0 = 0 (on a fresh screen, before any equation is calculated).
    if (std::all_of(polynomial.begin(), polynomial.end(), [](double c) { return c == 0; })) {
        throw WorkedFailure(WorkedFailure::Kind::InvalidOperation,
                            QStringLiteral("Every Coefficient Of F(X) Is 0, So Every X Solves It And There Is No "
                                           "Root To Find: CALCULATE An Equation First."));
    }
    const std::optional<double> root =
        rootScan(stage.substitutionRoots ? withoutSubstitutionRoots(polynomial) : polynomial, range);
    if (!root) {
        line(box, QStringLiteral("--> No Root Was Found Between X = ") + numberText(range.start) + QStringLiteral(" And X = ")
                      + numberText(range.last) + QStringLiteral(" "));
    }
    return root;
}

// "X - r" for a root not below zero, "X + |r|" for a negative one.
QString divisorText(double root)
{
    return root >= 0 ? QStringLiteral("- ") + numberText(root) : QStringLiteral("+ ") + numberText(-root);
}

} // namespace

ScanRange readScanRange(const RangeTexts& texts)
{
    ScanRange range;
    range.start = lenientNumberOf(kStartCaption, texts.start);
    range.last = strictNumberOf(kLastCaption, texts.last);
    range.step = strictNumberOf(kStepCaption, texts.step);
    return range;
}

double evaluateByPowers(const Polynomial& polynomial, double x)
{
    const int degree = degreeOf(polynomial);
    double sum = 0;
    for (int k = 0; k <= degree; ++k)
        sum = sum + polynomial[k] * power(x, degree - k);
    return sum;
}

std::optional<double> rootScan(const Polynomial& polynomial, const ScanRange& range)
{
    const double start = range.start;
    const double last = range.last;
    const double step = range.step;
    if (step == 0)
        throw cannotScan(QStringLiteral("COUNTER Is 0, So X Would Never Move From START."));
    if ((step > 0 && start > last) || (step < 0 && start < last)) {
        throw cannotScan(QStringLiteral("COUNTER = %1 Leads Away From LAST = %2, Starting At START = %3.")
                             .arg(numberText(step), numberText(last), numberText(start)));
    }
    const auto tooSmall = [step](double x) {
        return cannotScan(QStringLiteral("COUNTER = %1 Is Too Small To Move X From %2.").arg(numberText(step), numberText(x)));
    };
    if (start + step == start)
        throw tooSmall(start);
    const auto tooLong = [&] {
        return cannotScan(QStringLiteral("The Scan From %1 To %2 By %3 Would Take More Than 10,000,000 Steps.")
                              .arg(numberText(start), numberText(last), numberText(step)));
    };
    // Divided first: LAST - START alone can exceed the range of numbers on a scan of few steps.
    const double passesAcross = std::abs(last / step - start / step);
    if (!(passesAcross < double(kMaxScanPasses)))
        throw tooLong();
    // A step past LAST from START looks at START alone: it says nothing of the range.
    if (start != last && passesAcross < 1) {
        throw cannotScan(QStringLiteral("COUNTER = %1 Is Wider Than The Range From START = %2 To LAST = %3, So The Scan "
                                        "Would Look At X = %2 Alone.")
                             .arg(numberText(step), numberText(start), numberText(last)));
    }

    const Polynomial p = scaledToUnit(polynomial);
    // Only the last change of sign (or exact zero) and the dips after it can hold the last root.
    struct Change {
        double from, to;
    };
    std::optional<Change> lastChange;
    std::vector<Dip> dips;
    double x = start;
    double x1 = 0, f1 = 0; // the X before
    double x2 = 0, f2 = 0; // the X before that
    long long passes = 0;
    while (step >= 0 ? x <= last : x >= last) {
        if (++passes > kMaxScanPasses)
            throw tooLong();
        const double f = evaluateByPowers(p, x);
        if (!std::isfinite(f))
            throw WorkedFailure(WorkedFailure::Kind::Overflow,
                                QStringLiteral("F(X) Is Too Large To Work With At X = %1.").arg(numberText(x)));
        if (f == 0) {
            lastChange = Change{x, x};
            dips.clear();
        } else if (passes > 1 && oppositeSigns(f1, f)) {
            lastChange = Change{x1, x};
            dips.clear();
        } else if (passes > 2 && sameSign(f2, f1) && sameSign(f1, f) && std::abs(f1) <= std::abs(f2)
                   && std::abs(f1) <= std::abs(f) && (std::abs(f1) < std::abs(f2) || std::abs(f1) < std::abs(f))) {
            dips.push_back(Dip{x2, x1, x});
        }
        x2 = x1;
        f2 = f1;
        x1 = x;
        f1 = f;
        const double next = x + step;
        if (next == x)
            throw tooSmall(x);
        x = next;
    }
    for (auto dip = dips.rbegin(); dip != dips.rend(); ++dip) {
        if (const std::optional<double> root = rootAtDip(p, *dip))
            return root;
    }
    if (lastChange)
        return refineBracket(p, lastChange->from, lastChange->to);
    return std::nullopt;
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

StagePolynomial stagePolynomialOf(const Quartic& q)
{
    return StagePolynomial(Polynomial{q.x4, q.x3, q.x2, q.x1, q.x0}, hasSubstitutionRoots(q));
}

QString quarticRootText(double root) { return QStringLiteral("Solution exists at X = ") + numberText(root); }

QString cubicRootText(double root)
{
    return QStringLiteral("The second solution (3rd Power) exists at X = ") + numberText(root);
}

QString quadraticRootText(int which, double root)
{
    return (which == 0 ? QStringLiteral("X = (Root/zero) = ") : QStringLiteral("X = (Root/Zero) = "))
           + formatStandard(root);
}

StageOutcome<QuarticStageResult> runQuarticStage(WorkedText& box, const Quartic& q, const RangeTexts& range)
{
    const StagePolynomial quartic = stagePolynomialOf(q);
    StagePolynomial cubic(Polynomial{}, quartic.substitutionRoots);
    double r = 0;
    try {
        const std::optional<double> root = scanForRoot(box, quartic, range);
        if (!root)
            return {std::nullopt, true};
        r = *root;
        cubic.coefficients = deflateByRoot(quartic.coefficients, r);
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
        return {};
    }
    const Polynomial& c = cubic.coefficients;
    const QString cubicLine = QStringLiteral("--> F(X) = ") + numberText(c[0]) + QStringLiteral("X^3 + ") + numberText(c[1])
                              + QStringLiteral("X^2 + ") + numberText(c[2]) + QStringLiteral("X + ") + numberText(c[3]);
    line(box, QString());
    line(box, QStringLiteral("&--> ") + quarticRootText(r));
    line(box, cubicLine, 1);
    line(box, QString(), 1);
    line(box, kCreditLine.toString());
    line(box, QStringLiteral("--> Divide the first equation by X  ") + divisorText(r), 1);
    line(box, QStringLiteral("--> The new function/equation after the first equation is "));
    line(box, cubicLine);
    line(box, QStringLiteral("--> Returning a third degree polynomial/function "));
    line(box, QStringLiteral("--> Solving using the quadratic formula "));
    line(box, kCreditLine.toString());
    return {QuarticStageResult{r, cubic}};
}

StageOutcome<CubicStageResult> runCubicStage(WorkedText& box, const StagePolynomial& cubic, const RangeTexts& range)
{
    CubicStageResult result;
    result.quadratic.substitutionRoots = cubic.substitutionRoots;
    try {
        const std::optional<double> hit = scanForRoot(box, cubic, range);
        if (!hit)
            return {std::nullopt, true};
        result.root = *hit;
        result.answerText = numberText(*hit);
        result.quadratic.coefficients = deflateByRoot(cubic.coefficients, result.root);
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
        return {};
    }
    const Polynomial& q = result.quadratic.coefficients;
    const QString quadraticLine = QStringLiteral("--> F(X) = ") + numberText(q[0]) + QStringLiteral("X^2 + ") + numberText(q[1])
                                  + QStringLiteral("X + ") + numberText(q[2]);
    line(box, QStringLiteral("--> ") + cubicRootText(result.root));
    line(box, quadraticLine);
    line(box, QString(), 1);
    line(box, kCreditLine.toString());
    line(box, QStringLiteral("--> Divide the first equation by X ") + divisorText(result.root));
    line(box, QStringLiteral("--> The new function/equation after the first equation is "));
    line(box, QStringLiteral("--> Returning a second degree polynomial/function "));
    line(box, QStringLiteral("--> Solving using the quadratic formula "));
    line(box, quadraticLine);
    line(box, kCreditLine.toString());
    return {result};
}

namespace {

// The values the quadratic formula's lines show, worked out before any line is written.
struct QuadraticWork {
    double bSquared = 0, ac = 0, fourAc = 0, twoA = 0, disc = 0;
    double sq = 0, sq2 = 0; // the square root of disc, whole and as its two-decimal text
    double x1 = 0, x2 = 0;
    bool real = false;
    bool fourAcNegative = false;
};

// The two real roots from the coefficients scaled by a power of two (exactly), so that tiny
// ones neither vanish from b^2 - 4ac nor make a complex pair real.
void workRoots(QuadraticWork& w, const Polynomial& coefficients)
{
    const Polynomial scaled = scaledToUnit(coefficients);
    const double as = scaled[0], bs = scaled[1], cs = scaled[2];
    const double discScaled = bs * bs - 4 * (cs * as);
    w.real = discScaled >= 0;
    w.fourAcNegative = cs * as < 0;
    if (!w.real)
        return;
    w.sq = std::sqrt(std::max(w.disc, 0.0));
    // The worked text shows the root also as its two-decimal text; the roots use it whole.
    w.sq2 = strictNumber(formatStandard(w.sq));
    // The root that adds -b and the square root of the same sign first, the other from the
    // product of the roots: neither loses digits to cancellation.
    const double half = -(bs + std::copysign(std::sqrt(discScaled), bs)) / 2;
    if (half == 0) {
        w.x1 = w.x2 = 0;
    } else if (bs >= 0) {
        w.x2 = divide(half, as);
        w.x1 = divide(cs, half);
    } else {
        w.x1 = divide(half, as);
        w.x2 = divide(cs, half);
    }
}

// Throws a WorkedFailure when a value is beyond the range of numbers.
QuadraticWork workQuadratic(const Polynomial& coefficients)
{
    const double a = coefficients[0], b = coefficients[1], c = coefficients[2];
    QuadraticWork w;
    try {
        w.bSquared = checked(std::pow(b, 2));
        w.ac = multiply(c, a);
        w.fourAc = multiply(w.ac, 4);
        w.twoA = add(a, a);
        w.disc = add(-w.fourAc, w.bSquared);
        workRoots(w, coefficients);
    } catch (WorkedFailure& failure) {
        failure.giveReason(QStringLiteral("The Quadratic Formula Gives Numbers Too Large To Work With."));
        throw;
    }
    return w;
}

// No X^4 term (c = -d): what the cubic stage leaves is linear. Its terms are named by their
// powers of X: the letters a, b and c are the equation's on this screen.
std::optional<double> solveLinearRemainder(WorkedText& box, double b, double c)
{
    try {
        if (b == 0) {
            throw WorkedFailure(WorkedFailure::Kind::DivisionByZero,
                                QStringLiteral("The X^2 And X Terms Of The Quadratic Are Both 0, So No Root Is Left "
                                               "To Find."));
        }
        const double x =
            explained(QStringLiteral("The Linear Root Is Too Large To Work With."), [&] { return divide(-c, b); });
        line(box, QStringLiteral("--> The X^2 Term Is 0, So What Remains Is Linear: ") + numberText(b) + QStringLiteral("X + ")
                      + numberText(c) + QStringLiteral(" = 0, X = ") + numberText(x));
        return x;
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
        return std::nullopt;
    }
}

// The lines of the quadratic formula after the quadratic itself, as the work gave them.
class QuadraticFormulaText {
public:
    QuadraticFormulaText(WorkedText& box, const Polynomial& coefficients, const QuadraticWork& work)
        : m_box(box), m_a(coefficients[0]), m_b(coefficients[1]), m_c(coefficients[2]), m_sb(numberText(m_b)), m_w(work)
    {
    }

    void write() const
    {
        const QString twoTimesA = QStringLiteral("2 * ") + numberText(m_a);
        const QString byLetters = m_sb + QStringLiteral("^2 - 4 * ") + numberText(m_a) + QStringLiteral(" * ") + numberText(m_c);
        const QString byProducts = numberText(m_w.bSquared) + QStringLiteral(" - 4 * ") + numberText(m_w.ac);
        line(m_box, QStringLiteral("--> The quadratic formula is  X = (-b (+&-1) Sqrt(b^2 - 4ac) ) / 2a "));
        line(m_box, QStringLiteral("--> a = ") + numberText(m_a) + QStringLiteral(" , b = ") + m_sb + QStringLiteral(" c = ")
                        + numberText(m_c));
        rootLines(byLetters, twoTimesA, twoTimesA);
        rootLines(byProducts, twoTimesA, numberText(m_w.twoA));
        line(m_box, kCreditLine.toString());
        rootLines(byProducts, numberText(m_w.twoA), numberText(m_w.twoA));
        discLines();
        firstBlock();
        secondBlock();
    }

private:
    // "--> X = - b + Sqrt(radicand) / divisor", then with " - " over the second divisor.
    void rootLines(const QString& radicand, const QString& plusDivisor, const QString& minusDivisor) const
    {
        line(m_box, QStringLiteral("--> X = - ") + m_sb + QStringLiteral(" + Sqrt(") + radicand
                        + QStringLiteral(") / ") + plusDivisor);
        line(m_box, QStringLiteral("--> X = - ") + m_sb + QStringLiteral(" - Sqrt(") + radicand
                        + QStringLiteral(") / ") + minusDivisor);
    }
    void discLines() const { rootLines(numberText(m_w.disc), numberText(m_w.twoA), numberText(m_w.twoA)); }

    void realRootLines() const
    {
        const QString over2a = QStringLiteral(") / ") + numberText(m_w.twoA);
        for (const double root : {m_w.sq, m_w.sq2}) {
            line(m_box, QStringLiteral("--> X = - ") + m_sb + QStringLiteral(" + (") + numberText(root) + over2a);
            line(m_box, QStringLiteral("--> X = - ") + m_sb + QStringLiteral(" - (") + numberText(root) + over2a);
        }
        line(m_box, QStringLiteral("--> X = ") + numberText(-m_b + m_w.sq) + QStringLiteral(" / ") + numberText(m_w.twoA));
        line(m_box, QStringLiteral("--> X = ") + numberText(-m_b - m_w.sq) + QStringLiteral(" / ") + numberText(m_w.twoA));
        line(m_box, QStringLiteral("--> X = ") + numberText(m_w.x1));
        line(m_box, QStringLiteral("--> X = ") + numberText(m_w.x2));
        line(m_box, QStringLiteral("--> ") + quadraticRootText(0, m_w.x1));
        line(m_box, QStringLiteral("--> ") + quadraticRootText(1, m_w.x2));
    }

    void imaginaryLine() const { line(m_box, QStringLiteral("--> THE FUNCTION RETURNS AN IMAGINARY VALUE/OPTION.")); }

    // Decided by the sign of b^2 - 4ac.
    void firstBlock() const
    {
        if (m_w.real)
            realRootLines();
        else
            imaginaryLine();
    }

    // Decided by the sign of 4ac, not of b^2 - 4ac.
    void secondBlock() const
    {
        if (!m_w.fourAcNegative) {
            imaginaryLine();
            return;
        }
        const QString sum = numberText(m_w.bSquared) + QStringLiteral(" + ") + numberText(m_w.fourAc);
        rootLines(sum, numberText(m_w.twoA), numberText(m_w.twoA));
        discLines();
        realRootLines();
    }

    WorkedText& m_box;
    double m_a, m_b, m_c;
    QString m_sb; // b as the lines show it
    const QuadraticWork& m_w;
};

} // namespace

std::optional<std::array<double, 2>> runQuadraticStage(WorkedText& box, const StagePolynomial& quadratic)
{
    const Polynomial& k = quadratic.coefficients;
    line(box, QStringLiteral("--> ") + numberText(k[0]) + QStringLiteral("X^2 + ") + numberText(k[1]) + QStringLiteral("X + ") + numberText(k[2]));
    if (k[0] == 0) {
        const std::optional<double> x = solveLinearRemainder(box, k[1], k[2]);
        if (!x)
            return std::nullopt;
        return std::array<double, 2>{*x, kNoRoot};
    }
    QuadraticWork work;
    try {
        work = workQuadratic(k);
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
        return std::nullopt;
    }
    QuadraticFormulaText(box, k, work).write();
    if (quadratic.substitutionRoots) {
        line(box, QStringLiteral("--> These Roots X = 1 And X = -1 Came In By Multiplying By (1-X^2) (a = 0), Not "
                                 "From The Equation, So They Give No Angle."));
        return std::array<double, 2>{kNoRoot, kNoRoot};
    }
    if (work.real)
        return std::array<double, 2>{work.x1, work.x2};
    // A complex pair stays complex: no slot gets a real number for it.
    return std::array<double, 2>{kNoRoot, kNoRoot};
}

void appendRunFirst(WorkedText& box, const QString& missingInput, MissingStep step)
{
    const QString notYet = QStringLiteral("There Is No %1 Yet: ").arg(missingInput);
    const QString again = QStringLiteral(": Run It Again With Another START, LAST Or COUNTER, Or CALCULATE Another "
                                         "Equation.");
    const QString noRoot = QStringLiteral("Found No Root In Its Range, So There Is No %1").arg(missingInput) + again;
    const QString stopped = QStringLiteral("Stopped, So There Is No %1").arg(missingInput) + again;
    QString reason;
    switch (step) {
    case MissingStep::Calculate:
        reason = notYet + QStringLiteral("CALCULATE An Equation First.");
        break;
    case MissingStep::CalculateStopped:
        reason = QStringLiteral("The Last CALCULATE Stopped, So There Is No %1: CALCULATE Again With Values It Can "
                                "Use.")
                     .arg(missingInput);
        break;
    case MissingStep::QuarticStage:
        reason = notYet + QStringLiteral("Run Fourth Zero()/Root (F11) First.");
        break;
    case MissingStep::QuarticNoRoot:
        reason = QStringLiteral("Fourth Zero()/Root (F11) ") + noRoot;
        break;
    case MissingStep::QuarticStopped:
        reason = QStringLiteral("Fourth Zero()/Root (F11) ") + stopped;
        break;
    case MissingStep::CubicStage:
        reason = notYet + QStringLiteral("Run Third Zero/root (F9) First.");
        break;
    case MissingStep::CubicNoRoot:
        reason = QStringLiteral("Third Zero/root (F9) ") + noRoot;
        break;
    case MissingStep::CubicStopped:
        reason = QStringLiteral("Third Zero/root (F9) ") + stopped;
        break;
    }
    appendStopLine(box, kSolutionStop, WorkedFailure(WorkedFailure::Kind::InvalidOperation, reason));
}

} // namespace meshora
