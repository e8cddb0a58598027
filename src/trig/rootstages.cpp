#include "trig/rootstages.h"

#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

#include <QStringList>

#include <algorithm>

namespace meshora {

namespace {

void line(WorkedText& box, const QString& text, int pairs = 2) { appendWorkedLine(box, text, pairs); }

// A scan that could not end, or would look at START alone: refused before it starts.
WorkedFailure cannotScan(const QString& reason)
{
    return WorkedFailure(WorkedFailure::Kind::InvalidOperation, reason);
}

// The copy of a root the scan over the range meets last: the largest of the range for a COUNTER
// above 0, the smallest below; none when no root lies between START and LAST (both included).
std::optional<std::size_t> lastInScan(const StageInput& input, const ScanRange& range)
{
    const mpq_class& low = std::min(range.start, range.last);
    const mpq_class& high = std::max(range.start, range.last);
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < input.left.size(); ++i) {
        const RootCopy& copy = input.left[i];
        if (copy.substitution || copy.root.compare(low) < 0 || copy.root.compare(high) > 0)
            continue;
        // Ascending: upwards the last one found, downwards the first.
        if (sgn(range.step) > 0 || !found)
            found = i;
    }
    return found;
}

// What a scan that found no root of the equation says: that none lies in the range, or, where
// F(X) has roots there that a = 0 brought in and no other, that those are all it has.
QString noRootLine(const StageInput& stage, const ScanRange& range)
{
    const mpq_class& low = std::min(range.start, range.last);
    const mpq_class& high = std::max(range.start, range.last);
    QStringList setAside;
    for (const int unit : {1, -1}) {
        const bool held = std::any_of(stage.left.begin(), stage.left.end(), [unit](const RootCopy& copy) {
            return copy.substitution && copy.root.compare(unit) == 0;
        });
        if (held && low <= unit && unit <= high)
            setAside << QStringLiteral("X = %1").arg(unit);
    }
    const QString between = QStringLiteral("Between X = ") + numberText(range.start) + QStringLiteral(" And X = ")
                            + numberText(range.last);
    if (setAside.isEmpty())
        return QStringLiteral("--> No Root Was Found ") + between + QStringLiteral(" ");
    const QString roots = setAside.size() == 1 ? QStringLiteral("Only The Root ") + setAside.front()
                                               : QStringLiteral("Only The Roots ") + setAside.join(QStringLiteral(" And "));
    return QStringLiteral("--> ") + between + QStringLiteral(", F(X) Has ") + roots
           + QStringLiteral(", Which Came In By Multiplying By (1-X^2) (a = 0), Not From The Equation, So No Root Of "
                            "The Equation Was Found.");
}

// The scan over the boxes' range: the index of the root it finds among those left, or the
// no-root line and nullopt. A range the scan could not go through throws.
std::optional<std::size_t> scanForRoot(WorkedText& box, const StageInput& stage, const RangeTexts& texts)
{
    const ScanRange range = readScanRange(texts);
    checkScanRange(range);
    // Every X would be a "root" of 0 = 0 (on a fresh screen, before any equation is calculated).
    if (stage.zero) {
        throw WorkedFailure(WorkedFailure::Kind::InvalidOperation,
                            QStringLiteral("Every Coefficient Of F(X) Is 0, So Every X Solves It And There Is No "
                                           "Root To Find: CALCULATE An Equation First."));
    }
    const std::optional<std::size_t> found = lastInScan(stage, range);
    if (!found)
        line(box, noRootLine(stage, range));
    return found;
}

// The input of the next stage: the root found divided out.
StageInput dividedBy(const StageInput& stage, std::size_t index)
{
    StageInput next = stage;
    next.divided.push_back(stage.left[index].root);
    next.left.erase(next.left.begin() + std::ptrdiff_t(index));
    return next;
}

// "X - r" for a root not below zero, "X + |r|" for a negative one.
QString divisorText(const CertifiedReal& root)
{
    return root.sign() >= 0 ? QStringLiteral("- ") + root.text() : QStringLiteral("+ ") + (-root).text();
}

// "F(X) = 1X^3 + 2X^2 + ..." down to the constant.
QString polynomialLine(const std::vector<CertifiedReal>& coefficients)
{
    QString text = QStringLiteral("--> F(X) = ");
    const int degree = int(coefficients.size()) - 1;
    for (int k = 0; k <= degree; ++k) {
        const int power = degree - k;
        text += power > 0 ? beforeName(coefficients[std::size_t(k)].text()) : coefficients[std::size_t(k)].text();
        if (power > 1)
            text += QStringLiteral("X^%1 + ").arg(power);
        else if (power == 1)
            text += QStringLiteral("X + ");
    }
    return text;
}

} // namespace

ScanRange readScanRange(const RangeTexts& texts)
{
    ScanRange range;
    range.start = lenientExactOf(kStartCaption, texts.start);
    range.last = strictExactOf(kLastCaption, texts.last);
    range.step = strictExactOf(kStepCaption, texts.step);
    return range;
}

void checkScanRange(const ScanRange& range)
{
    const mpq_class& start = range.start;
    const mpq_class& last = range.last;
    const mpq_class& step = range.step;
    if (sgn(step) == 0)
        throw cannotScan(QStringLiteral("COUNTER Is 0, So X Would Never Move From START."));
    if ((sgn(step) > 0 && start > last) || (sgn(step) < 0 && start < last)) {
        throw cannotScan(QStringLiteral("COUNTER = %1 Leads Away From LAST = %2, Starting At START = %3.")
                             .arg(numberText(step), numberText(last), numberText(start)));
    }
    const mpq_class passes = (last - start) / step;
    // Exactly 10,000,000 steps is within the limit.
    if (passes > mpq_class(long(kMaxScanPasses))) {
        throw cannotScan(QStringLiteral("The Scan From %1 To %2 By %3 Would Take More Than 10,000,000 Steps.")
                             .arg(numberText(start), numberText(last), numberText(step)));
    }
    // A step past LAST from START looks at START alone: it says nothing of the range.
    if (start != last && passes < 1) {
        throw cannotScan(QStringLiteral("COUNTER = %1 Is Wider Than The Range From START = %2 To LAST = %3, So The Scan "
                                        "Would Look At X = %2 Alone.")
                             .arg(numberText(step), numberText(start), numberText(last)));
    }
}

std::vector<CertifiedReal> StageInput::coefficients() const
{
    // Both roots of one quadratic factor divided out: the quotient by (X - r1)(X - r2), that
    // factor made monic, exactly.
    if (divided.size() == 2 && !divided[0].isExact() && !(divided[0] == divided[1])) {
        const std::vector<mpq_class> factor = divided[0].minimalPolynomial();
        if (factor.size() == 3 && factor == divided[1].minimalPolynomial()) {
            const mpq_class p = factor[1] / factor[0], q = factor[2] / factor[0];
            std::vector<mpq_class> rest = polynomial;
            std::vector<CertifiedReal> quotient;
            for (std::size_t k = 0; k + 2 < rest.size(); ++k) {
                quotient.emplace_back(rest[k]);
                rest[k + 1] -= rest[k] * p;
                rest[k + 2] -= rest[k] * q;
            }
            return quotient;
        }
    }
    std::vector<CertifiedReal> current(polynomial.begin(), polynomial.end());
    // Synthetic division by X - r for each root divided out; the remainder is 0 and left out.
    for (const RealRoot& root : divided) {
        const CertifiedReal r(root);
        std::vector<CertifiedReal> quotient{current.front()};
        for (std::size_t k = 1; k + 1 < current.size(); ++k)
            quotient.push_back(current[k] + r * quotient.back());
        current = quotient;
    }
    return current;
}

StageInput stageInputOf(const std::vector<mpq_class>& polynomial)
{
    StageInput input;
    input.polynomial = polynomial;
    const RootCensus census = rootCensus(polynomial);
    input.zero = census.degree < 0;
    for (const RootCensus::Root& root : census.real) {
        for (int i = 0; i < root.multiplicity; ++i)
            input.left.push_back(RootCopy{root.root, false});
    }
    return input;
}

StageInput stageInputOf(const Quartic& quartic)
{
    StageInput input = stageInputOf(quartic.coefficients());
    if (input.zero || !hasSubstitutionRoots(quartic))
        return input;
    // (X^2 - 1) times the equation's own quadratic: one copy each of 1 and -1 is the factor's.
    for (const int unit : {1, -1}) {
        for (RootCopy& copy : input.left) {
            if (copy.root.compare(unit) == 0) {
                copy.substitution = true;
                break;
            }
        }
    }
    return input;
}

QString quarticRootText(const CertifiedReal& root) { return QStringLiteral("Solution exists at X = ") + root.text(); }

QString cubicRootText(const CertifiedReal& root)
{
    return QStringLiteral("The second solution (3rd Power) exists at X = ") + root.text();
}

QString quadraticRootText(int which, const CertifiedReal& root)
{
    return (which == 0 ? QStringLiteral("X = (Root/zero) = ") : QStringLiteral("X = (Root/Zero) = ")) + root.standardText();
}

namespace {

// The quartic stage's lines after its scan found r: the cubic left.
void writeQuarticDivision(WorkedText& box, const CertifiedReal& r, const QString& cubicLine)
{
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
}

// The cubic stage's lines after its scan found r: the quadratic left.
void writeCubicDivision(WorkedText& box, const CertifiedReal& r, const QString& quadraticLine)
{
    line(box, QStringLiteral("--> ") + cubicRootText(r));
    line(box, quadraticLine);
    line(box, QString(), 1);
    line(box, kCreditLine.toString());
    // It divides the cubic, the second equation.
    line(box, QStringLiteral("--> Divide the second equation by X ") + divisorText(r));
    line(box, QStringLiteral("--> The new function/equation after the second equation is "));
    line(box, QStringLiteral("--> Returning a second degree polynomial/function "));
    line(box, QStringLiteral("--> Solving using the quadratic formula "));
    line(box, quadraticLine);
    line(box, kCreditLine.toString());
}

// A scanning stage: the scan, the root it found divided out, and the stage's lines.
ScanOutcome runScanStage(WorkedText& box, const StageInput& input, const RangeTexts& range,
                         void (*writeDivision)(WorkedText&, const CertifiedReal&, const QString&))
{
    std::optional<std::size_t> found;
    try {
        found = scanForRoot(box, input, range);
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
        return {};
    }
    if (!found)
        return {std::nullopt, true};
    ScannedRoot result{input.left[*found].root, dividedBy(input, *found)};
    writeDivision(box, CertifiedReal(result.root), polynomialLine(result.next.coefficients()));
    return {std::move(result)};
}

} // namespace

ScanOutcome runQuarticStage(WorkedText& box, const StageInput& quartic, const RangeTexts& range)
{
    return runScanStage(box, quartic, range, writeQuarticDivision);
}

ScanOutcome runCubicStage(WorkedText& box, const StageInput& cubic, const RangeTexts& range)
{
    return runScanStage(box, cubic, range, writeCubicDivision);
}

namespace {

// The values the quadratic formula's lines show, from the quadratic's coefficients and the roots
// left: a double root's discriminant is 0, a complex pair's below 0, two real roots' above.
struct QuadraticWork {
    CertifiedReal a, b, c;
    CertifiedReal bSquared, ac, fourAc, twoA, disc;
    CertifiedReal sq, sq2; // the square root of disc, whole and as its two-decimal text
    std::optional<RealRoot> x1, x2; // (-b + sq) / 2a and (-b - sq) / 2a, when real
    bool fourAcNegative = false;
};

QuadraticWork workQuadratic(const StageInput& stage, const std::vector<CertifiedReal>& k)
{
    QuadraticWork w;
    w.a = k[0];
    w.b = k[1];
    w.c = k[2];
    w.bSquared = w.b * w.b;
    w.ac = w.c * w.a;
    w.fourAc = w.ac * CertifiedReal(4);
    w.twoA = w.a + w.a;
    if (stage.left.size() == 2) {
        const RealRoot& lower = stage.left[0].root;
        const RealRoot& upper = stage.left[1].root;
        // (-b + sq) / 2a is the larger root when a is above 0.
        const bool aAbove = w.a.sign() > 0;
        w.x1 = aAbove ? upper : lower;
        w.x2 = aAbove ? lower : upper;
        if (lower == upper) {
            w.disc = CertifiedReal(0);
            w.sq = CertifiedReal(0);
        } else if (w.a.exact() && w.b.exact() && w.c.exact()) {
            // Fractions as coefficients: b^2 - 4ac is a fraction, worked out exactly, so its text
            // is settled at once, also where it lies halfway between two texts.
            w.disc = w.bSquared - w.fourAc;
            w.sq = squareRoot(w.disc);
        } else {
            // b^2 - 4ac = a^2 (x1 - x2)^2 and its root |a| (upper - lower), from the roots
            // themselves: however close they lie, never 0.
            w.sq = ((aAbove ? w.a : -w.a) * (CertifiedReal(upper) - CertifiedReal(lower))).knownNonZero();
            w.disc = (w.sq * w.sq).knownNonZero();
        }
        // a c = a^2 x1 x2: below 0 when the roots lie on either side of 0.
        w.fourAcNegative = lower.compare(0) * upper.compare(0) < 0;
    } else {
        // A complex pair's: below 0.
        w.disc = (w.bSquared - w.fourAc).knownNonZero();
        w.fourAcNegative = false; // a complex pair's product |x|^2 is above 0
    }
    w.sq2 = w.x1 ? CertifiedReal(strictExact(w.sq.standardText())) : CertifiedReal(0);
    return w;
}

// No X^4 term (c = -d): what the cubic stage leaves is linear. Its terms are named by their
// powers of X: the letters a, b and c are the equation's on this screen.
std::optional<RealRoot> solveLinearRemainder(WorkedText& box, const StageInput& stage, const CertifiedReal& b,
                                             const CertifiedReal& c)
{
    if (b.sign() == 0 || stage.left.empty()) {
        appendStopLine(box, kSolutionStop,
                       WorkedFailure(WorkedFailure::Kind::DivisionByZero,
                                     QStringLiteral("The X^2 And X Terms Of The Quadratic Are Both 0, So No Root Is Left "
                                                    "To Find.")));
        return std::nullopt;
    }
    const RealRoot& x = stage.left.front().root;
    line(box, QStringLiteral("--> The X^2 Term Is 0, So What Remains Is Linear: ") + beforeName(b.text()) + QStringLiteral("X + ")
                  + c.text() + QStringLiteral(" = 0, X = ") + CertifiedReal(x).text());
    return x;
}

// The lines of the quadratic formula after the quadratic itself, as the work gave them.
class QuadraticFormulaText {
public:
    QuadraticFormulaText(WorkedText& box, const QuadraticWork& work)
        : m_box(box), m_w(work), m_sa(work.a.text()), m_sb(work.b.text()), m_sc(work.c.text()), m_sTwoA(work.twoA.text())
    {
    }

    void write() const
    {
        // The formula's brackets kept, and a negative b squared in its own: "(-5)^2" is 25, "-5^2" -25.
        const QString twoTimesA = QStringLiteral("( 2 * ") + m_sa + QStringLiteral(" )");
        const QString bSquared = m_sb.startsWith(u'-') ? u'(' + m_sb + QStringLiteral(")^2") : m_sb + QStringLiteral("^2");
        const QString byLetters = bSquared + QStringLiteral(" - 4 * ") + m_sa + QStringLiteral(" * ") + m_sc;
        const QString byProducts = m_w.bSquared.text() + QStringLiteral(" - 4 * ") + m_w.ac.text();
        line(m_box, QStringLiteral("--> The quadratic formula is  X = (-b (+&-1) Sqrt(b^2 - 4ac) ) / 2a "));
        line(m_box, QStringLiteral("--> a = ") + m_sa + QStringLiteral(" , b = ") + m_sb + QStringLiteral(" , c = ") + m_sc);
        rootLines(byLetters, twoTimesA, twoTimesA);
        rootLines(byProducts, twoTimesA, m_sTwoA);
        line(m_box, kCreditLine.toString());
        rootLines(byProducts, m_sTwoA, m_sTwoA);
        discLines();
        firstBlock();
        secondBlock();
    }

private:
    // "--> X = ( - b + Sqrt(radicand) ) / divisor", then with " - " over the second divisor.
    void rootLines(const QString& radicand, const QString& plusDivisor, const QString& minusDivisor) const
    {
        line(m_box, QStringLiteral("--> X = ( - ") + m_sb + QStringLiteral(" + Sqrt(") + radicand + QStringLiteral(") ) / ")
                        + plusDivisor);
        line(m_box, QStringLiteral("--> X = ( - ") + m_sb + QStringLiteral(" - Sqrt(") + radicand + QStringLiteral(") ) / ")
                        + minusDivisor);
    }
    void discLines() const { rootLines(m_w.disc.text(), m_sTwoA, m_sTwoA); }

    void realRootLines() const
    {
        const QString over2a = QStringLiteral(") ) / ") + m_sTwoA;
        for (const CertifiedReal* root : {&m_w.sq, &m_w.sq2}) {
            line(m_box, QStringLiteral("--> X = ( - ") + m_sb + QStringLiteral(" + (") + root->text() + over2a);
            line(m_box, QStringLiteral("--> X = ( - ") + m_sb + QStringLiteral(" - (") + root->text() + over2a);
        }
        // -b + sq and -b - sq: 2a times the roots, from the whole root sq. The two decimals of
        // sq2 carried on would give roots that are not the quadratic's.
        const CertifiedReal x1(*m_w.x1), x2(*m_w.x2);
        line(m_box, QStringLiteral("--> X = ") + (m_w.twoA * x1).text() + QStringLiteral(" / ") + m_sTwoA);
        line(m_box, QStringLiteral("--> X = ") + (m_w.twoA * x2).text() + QStringLiteral(" / ") + m_sTwoA);
        line(m_box, QStringLiteral("--> X = ") + x1.text());
        line(m_box, QStringLiteral("--> X = ") + x2.text());
        line(m_box, QStringLiteral("--> ") + quadraticRootText(0, x1));
        line(m_box, QStringLiteral("--> ") + quadraticRootText(1, x2));
    }

    void imaginaryLine() const { line(m_box, QStringLiteral("--> THE FUNCTION RETURNS AN IMAGINARY VALUE/OPTION.")); }

    // Decided by the roots left: real, or a complex pair.
    void firstBlock() const
    {
        if (m_w.x1)
            realRootLines();
        else
            imaginaryLine();
    }

    // The lesson works the roots again from b^2 + |4ac| where 4ac is below 0, written as the sum it
    // is ("1 + 24", the 25 of the next line). Otherwise it has no second way to them: a complex
    // pair says again that it is imaginary, real roots say nothing more (they are not imaginary).
    void secondBlock() const
    {
        if (!m_w.fourAcNegative) {
            if (!m_w.x1)
                imaginaryLine();
            return;
        }
        rootLines(m_w.bSquared.text() + QStringLiteral(" + ") + (-m_w.fourAc).text(), m_sTwoA, m_sTwoA);
        discLines();
        realRootLines();
    }

    WorkedText& m_box;
    const QuadraticWork& m_w;
    QString m_sa, m_sb, m_sc, m_sTwoA; // as the lines show them
};

} // namespace

std::optional<std::array<std::optional<RealRoot>, 2>> runQuadraticStage(WorkedText& box, const StageInput& quadratic)
{
    const std::vector<CertifiedReal> k = quadratic.coefficients();
    line(box, QStringLiteral("--> ") + beforeName(k[0].text()) + QStringLiteral("X^2 + ") + beforeName(k[1].text())
                  + QStringLiteral("X + ") + k[2].text());
    if (k[0].sign() == 0) {
        const std::optional<RealRoot> x = solveLinearRemainder(box, quadratic, k[1], k[2]);
        if (!x)
            return std::nullopt;
        return std::array<std::optional<RealRoot>, 2>{x, std::nullopt};
    }
    const QuadraticWork work = workQuadratic(quadratic, k);
    QuadraticFormulaText(box, work).write();
    if (quadratic.hasSubstitutionRoot()) {
        line(box, QStringLiteral("--> These Roots X = 1 And X = -1 Came In By Multiplying By (1-X^2) (a = 0), Not "
                                 "From The Equation, So They Give No Angle."));
        return std::array<std::optional<RealRoot>, 2>{};
    }
    // A complex pair stays complex: no slot gets a real number for it.
    return std::array<std::optional<RealRoot>, 2>{work.x1, work.x2};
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
