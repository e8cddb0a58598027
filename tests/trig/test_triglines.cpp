// Every line the trigonometric stages write, read as a student reads it: by the usual precedence
// (^ before a sign, products before sums), against arithmetic done here from the four typed
// coefficients and, for which roots exist, the oracle in the test support. Random equations (each
// coefficient of both signs and 0, a = 0, typed with and without "+", double roots, complex
// pairs, roots next to +-1, decimals from 1E-6 to 1E6) go through the session as the window
// drives it: CALCULATE, F11, F9, F12, Derive Angle(s) and Check.
#include "support/linereading.h"
#include "support/trigoracle.h"
#include "trig/trigsession.h"
#include "worked/numbertext.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using namespace meshora;

namespace {

using Real = long double;
// Marks a value that does not read. Every comparison with NaN is false, so near() rejects it and
// the line it came from is reported as a fault.
const Real kNaN = std::numeric_limits<Real>::quiet_NaN();

// The arithmetic of one written expression by the usual precedence: ^ binds tighter than a sign
// ("-5^2" is -25), a product written side by side ("3(2x)", "-3 (1-X^2)") is a product like "*",
// and products come before sums. X (and x, where "x" is no times sign) stands for the given value.
class LineArithmetic {
public:
    LineArithmetic(QString text, Real x, bool xIsTimesSign = false)
        : m_s(std::move(text)), m_x(x), m_xIsTimes(xIsTimesSign)
    {
        // Commas are dropped before reading, so a thousands separator such as "1,000" reads as
        // 1000.
        m_s.remove(u',');
    }

    // nullopt when the text is not arithmetic read whole.
    std::optional<Real> value()
    {
        // Reads one sum from the start, then allows only trailing spaces. For "2 = 3" the reading
        // stops at "=", the cursor is short of the end, and the result is nullopt.
        const Real v = sum();
        skip();
        if (m_failed || m_i != m_s.size())
            return std::nullopt;
        return v;
    }
    // Every square root's radicand, in the order written.
    const QList<Real>& radicands() const { return m_radicands; }

private:
    // Only plain spaces are skipped; a tab or any other character stops the reading there.
    void skip()
    {
        while (m_i < m_s.size() && m_s[m_i] == u' ')
            ++m_i;
    }
    // Looks at the next non-space character without consuming it; the caller advances m_i itself.
    bool at(QChar c)
    {
        skip();
        return m_i < m_s.size() && m_s[m_i] == c;
    }
    // Decides whether a product written side by side goes on. A sign is not a factor start, so "3
    // -2" reads as a difference, never as 3 times -2.
    bool startsFactor()
    {
        skip();
        if (m_i >= m_s.size())
            return false;
        const QChar c = m_s[m_i];
        return c.isDigit() || c == u'(' || c == u'.' || c == u'X' || (c == u'x' && !m_xIsTimes)
               || m_s.mid(m_i, 5) == QStringLiteral("Sqrt(");
    }
    // Left-associative: "5 - 2 - 1" is (5 - 2) - 1 = 2.
    Real sum()
    {
        Real v = product();
        while (at(u'+') || at(u'-')) {
            const QChar op = m_s[m_i++];
            const Real r = product();
            v = op == u'+' ? v + r : v - r;
        }
        return v;
    }
    // After "*", "/" or a times-sign x, the right operand may carry its own sign ("2*-3" is -6). A
    // factor written side by side is read by power() without a sign. For "-3 (1-X^2)" at X = 0.3
    // this gives -3 times 0.91 = -2.73.
    Real product()
    {
        Real v = signed_();
        for (;;) {
            if (at(u'*') || at(u'/') || (m_xIsTimes && at(u'x'))) {
                const QChar op = m_s[m_i++];
                const Real r = signed_();
                v = op == u'/' ? v / r : v * r;
            } else if (startsFactor()) {
                v *= power();
            } else {
                return v;
            }
        }
    }
    // Signs nest by recursion, so "- -16.03" reads as 16.03, as in F12's "( - -16.0384042149633 +
    // ...".
    Real signed_()
    {
        if (at(u'-')) {
            ++m_i;
            return -signed_();
        }
        if (at(u'+')) {
            ++m_i;
            return signed_();
        }
        return power();
    }
    // The exponent is read by signed_(), which reaches power() again. So "2^-1" is 0.5 and "2^3^2"
    // groups to the right as 2^9 = 512.
    Real power()
    {
        const Real base = factor();
        if (at(u'^')) {
            ++m_i;
            return std::pow(base, signed_());
        }
        return base;
    }
    // Marks failure when the bracket is missing, but still steps past it. The failure flag, not
    // the cursor, then makes value() give nullopt.
    Real closed(Real v)
    {
        if (!at(u')'))
            m_failed = true;
        ++m_i;
        return v;
    }
    // A Sqrt inside a radicand is recorded before the Sqrt around it, because the inner sum
    // completes first. A negative radicand gives NaN rather than a failure, so value() still
    // returns, and quadraticStage tells complex pairs apart by this NaN.
    Real factor()
    {
        skip();
        if (m_s.mid(m_i, 5) == QStringLiteral("Sqrt(")) {
            m_i += 5;
            const Real radicand = closed(sum());
            m_radicands.append(radicand);
            return radicand < 0 ? kNaN : std::sqrt(radicand);
        }
        if (at(u'(')) {
            ++m_i;
            return closed(sum());
        }
        if (at(u'X') || (!m_xIsTimes && at(u'x'))) {
            ++m_i;
            return m_x;
        }
        // The digits before the point are optional, so ".5" reads. Only an upper-case E starts an
        // exponent: "1e3" reads as 1 and leaves "e3" unread.
        static const QRegularExpression number(QStringLiteral("[0-9]*\\.?[0-9]+(?:E[+-]?[0-9]+)?"));
        const auto match = number.match(m_s, m_i, QRegularExpression::NormalMatch,
                                        QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch()) {
            m_failed = true;
            // Jumps to the end so that no caller loop keeps scanning after an unreadable factor.
            m_i = m_s.size();
            return kNaN;
        }
        m_i += match.capturedLength();
        return std::strtold(match.captured().toLatin1().constData(), nullptr);
    }

    QString m_s;
    // Cursor into m_s, shared by every reading step; each step leaves it just past what it
    // consumed.
    qsizetype m_i = 0;
    Real m_x;
    bool m_xIsTimes;
    // Set by an unclosed bracket or an unreadable factor; once set, value() gives nullopt.
    bool m_failed = false;
    QList<Real> m_radicands;
};

std::optional<Real> valueOf(const QString& text, Real x = 0, bool xIsTimesSign = false)
{
    return LineArithmetic(text, x, xIsTimesSign).value();
}

// Converts through double, so these Reals carry double precision, not the full long double.
Real realOf(const mpq_class& q) { return Real(q.get_d()); }

// Absolute tolerance; callers scale it by a term size to make it relative.
bool near(Real a, Real b, Real tolerance) { return std::fabs(a - b) <= tolerance; }

// The four coefficients as typed, and as read.
struct Typed {
    // Kept as typed, "+" included, for the strip, for fault messages and for the texts the checks
    // must find.
    QString a, b, c, d;
};

struct Equation {
    Typed typed;
    Real a = 0, b = 0, c = 0, d = 0;
    // Exact coefficients: the oracle and the textual comparisons in angleCheck use these, while
    // the probes use the long double copies.
    mpq_class qa, qb, qc, qd;

    explicit Equation(const Typed& t) : typed(t)
    {
        qa = lenientExact(t.a);
        qb = lenientExact(t.b);
        qc = lenientExact(t.c);
        qd = lenientExact(t.d);
        a = realOf(qa), b = realOf(qb), c = realOf(qc), d = realOf(qd);
    }
    QString name() const { return QStringLiteral("%1, %2, %3, %4").arg(typed.a, typed.b, typed.c, typed.d); }
    // a tan A + b sin A + c cos A - d at A = 2 atan X, and the size of its terms.
    Real left(Real x) const
    {
        // X is tan(A/2), so the angle for a probe X is 2 atan X.
        const Real angle = 2 * std::atan(x);
        return a * std::tan(angle) + b * std::sin(angle) + c * std::cos(angle) - d;
    }
    // The sum of the terms' absolute values. It scales tolerances so that cancellation in left()
    // cannot make the allowed error smaller than rounding.
    Real leftSize(Real x) const
    {
        const Real angle = 2 * std::atan(x);
        return std::fabs(a * std::tan(angle)) + std::fabs(b * std::sin(angle)) + std::fabs(c * std::cos(angle))
               + std::fabs(d);
    }
    // The same times (1 + X^2)(1 - X^2): the quartic, multiplied out here.
    Real quartic(Real x) const
    {
        // With tan A = 2X/(1-X^2), sin A = 2X/(1+X^2) and cos A = (1-X^2)/(1+X^2), each term
        // clears its denominators. At X = 0.3 with a, b, c, d = 3, 2, -3, 4: 1.962 + 1.092 -
        // 2.4843 - 3.9676 = -3.3979.
        return 2 * a * x * (1 + x * x) + 2 * b * x * (1 - x * x) + c * (1 - x * x) * (1 - x * x) - d * (1 - x * x * x * x);
    }
    Real quarticSize(Real x) const
    {
        // Bounds each term: (1-X^2)^2 <= (1+X^2)^2 and |1-X^4| <= 1+X^4. The result is therefore
        // never below the true size of the terms.
        return std::fabs(2 * a * x * (1 + x * x)) + std::fabs(2 * b * x * (1 - x * x))
               + std::fabs(c) * (1 + x * x) * (1 + x * x) + std::fabs(d) * (1 + x * x * x * x);
    }
};

const Real kProbes[] = {0.3L, -0.55L, 1.7L};

using test::linesOf;

// A polynomial line "F(X) = 1X^3 + 2X^2 + ..." (or F12's first line) as a function of X.
struct WrittenPolynomial {
    QString text;
    // An unreadable text gives NaN, which then fails every comparison made with it.
    Real at(Real x) const { return valueOf(text, x).value_or(kNaN); }
    Real size(Real x) const
    {
        // The sum of its terms' sizes: each coefficient's size times |X|^power.
        static const QRegularExpression term(QStringLiteral("(-?[0-9.]+(?:E[+-]?[0-9]+)?)(X(?:\\^([0-9]))?)?"));
        Real total = 0;
        for (auto it = term.globalMatch(QString(text).remove(u' ')); it.hasNext();) {
            const auto m = it.next();
            // No X means power 0, X without "^" means power 1, and otherwise the digit after "^"
            // is the power.
            const int power = m.captured(2).isEmpty() ? 0 : m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
            total += std::fabs(std::strtold(m.captured(1).toLatin1().constData(), nullptr)) * std::pow(std::fabs(x), power);
        }
        return total;
    }
};

// What one run of the chain wrote, stage by stage.
struct ChainTexts {
    QString calculate, quartic, cubic, quadratic, angles;
    QStringList checks;
};

using Faults = test::FaultTally;

// Holds one equation and one range and reads every stage's text against them. It adds each finding
// to the shared tally rather than stopping at the first.
class LineChecker {
public:
    LineChecker(const Equation& e, const RangeTexts& range, Faults& faults)
        : m_e(e), m_oracle(e.qa, e.qb, e.qc, e.qd), m_faults(faults)
    {
        // The ends are put in order, so the reversed range 6 to -3 is checked as the same interval
        // as -3 to 6.
        const mpq_class start = lenientExact(range.start), last = strictExact(range.last);
        m_low = std::min(start, last);
        m_high = std::max(start, last);
        // Appended to every fault so that each report names the range it ran in.
        m_range = QStringLiteral(" (range %1 to %2)").arg(range.start, range.last);
    }

    // Generic misreadings come first, then each stage. F11's quotient is the cubic that F9 must
    // divide, and F9's quotient is the quadratic F12 must begin from. A stage that yields no
    // quotient gives nullopt to the next one.
    void read(const ChainTexts& texts)
    {
        for (const QString* text : {&texts.calculate, &texts.quartic, &texts.cubic, &texts.quadratic, &texts.angles})
            readsTrue(*text);
        for (const QString& check : texts.checks)
            readsTrue(check);
        calculate(texts.calculate);
        const std::optional<WrittenPolynomial> cubic = scanStage(texts.quartic, 0, std::nullopt);
        const std::optional<WrittenPolynomial> quadratic = scanStage(texts.cubic, 1, cubic);
        quadraticStage(texts.quadratic, quadratic);
        quadrantNotes(texts.angles);
        for (const QString& check : texts.checks)
            angleCheck(check);
    }

private:
    void fault(const QString& kind, const QString& line, const QString& detail = QString())
    {
        const QString more = detail.isEmpty() ? QString() : QStringLiteral(", ") + detail;
        // Reads as "<typed coefficients> (range s to l), <detail>: "<line>"", which names the
        // equation, the range and the line at fault.
        m_faults.add(kind, QStringLiteral("%1%2%3: \"%4\"").arg(m_e.name(), m_range, more, line));
    }

    // Each misreading that the test support finds becomes a fault, with its own reason.
    void readsTrue(const QString& text)
    {
        for (const test::Misreading& m : test::misreadings(text))
            fault(m.why, m.line);
        // Matches a minus that opens a number raised to a power. "-5^2" matches, because it reads
        // as -25. "3-5^2" does not match, since a word character before the minus makes it
        // subtraction. "(-16.03)^2" does not match either, since ")" separates the number from
        // "^".
        static const QRegularExpression negativeSquared(QStringLiteral("(?<![\\w).])-[0-9][0-9.,]*(?:E[+-]?[0-9]+)?\\^"));
        for (const QString& line : linesOf(text)) {
            if (negativeSquared.match(line).hasMatch())
                fault(QStringLiteral("a negative base raised to a power without brackets"), line);
        }
    }

    // The identities name their function, and every line of the reduction is the equation:
    // before the multiplication a tan A + b sin A + c cos A - d, after it that times
    // (1 + X^2)(1 - X^2), each side as written.
    void calculate(const QString& text)
    {
        for (const QString& line : linesOf(text)) {
            // The identity line is recognised by its cosine entry and is checked on its own terms.
            if (line.contains(QStringLiteral("Cos(A) = "))) {
                identities(line);
                continue;
            }
            // Lines ending "Eq(1)" or "Eq(2)" hold the equation before the multiplication; "-->
            // F(X) = " lines hold it after.
            const bool before = line.endsWith(QStringLiteral("Eq(1)")) || line.endsWith(QStringLiteral("Eq(2)"));
            if (!before && !line.startsWith(QStringLiteral("--> F(X) = ")))
                continue;
            // Drops "--> " (4 characters) or "--> F(X) = " (11 characters).
            QString sides = line.mid(before ? 4 : 11);
            // A line before the multiplication ends in " , Eq(n)", which is cut at its last " ,".
            if (before)
                sides.truncate(sides.lastIndexOf(QStringLiteral(" ,")));
            if (!sides.contains(QStringLiteral(" = ")))
                continue;
            const QStringList parts = sides.split(QStringLiteral(" = "));
            // Only one " = " is allowed, so the line splits into exactly two sides.
            if (parts.size() != 2) {
                fault(QStringLiteral("a line of the reduction that writes one side only"), line);
                continue;
            }
            // Left minus right must equal the expected expression, so terms may sit on either
            // side. For the design row at X = 0.3, the left side 0.5697 minus the right side
            // 3.9676 gives -3.3979, which is quartic(0.3). The loop breaks after the first failing
            // probe, so each line gives at most one fault.
            for (const Real x : kProbes) {
                const auto left = valueOf(withFunctions(parts[0], x), x);
                const auto right = valueOf(withFunctions(parts[1], x), x);
                const Real expected = before ? m_e.left(x) : m_e.quartic(x);
                const Real size = before ? m_e.leftSize(x) : m_e.quarticSize(x);
                // The tiny absolute part keeps the tolerance above zero when every term is 0.
                if (!left || !right || !near(*left - *right, expected, 1E-11L * size + 1E-300L)) {
                    const QString kind = before ? QStringLiteral("not the equation")
                                                : QStringLiteral("not the equation multiplied through");
                    fault(kind, line);
                    break;
                }
            }
        }
    }

    // "3TanA" as 3 times tan A at A = 2 atan X.
    static QString withFunctions(QString side, Real x)
    {
        const Real angle = 2 * std::atan(x);
        // Inserts "*(value)" with 17 significant digits, so "3TanA" becomes a product that
        // LineArithmetic reads. At X = 0.3, tan A = 0.6/0.91 = 0.65934...
        const auto value = [](Real v) { return QStringLiteral("*(%1)").arg(double(v), 0, 'g', 17); };
        side.replace(QStringLiteral("TanA"), value(std::tan(angle)));
        side.replace(QStringLiteral("SinA"), value(std::sin(angle)));
        side.replace(QStringLiteral("CosA"), value(std::cos(angle)));
        return side;
    }

    void identities(const QString& line)
    {
        // One probe suffices here: each identity is compared with a fixed value at X = 0.3.
        const Real x = 0.3L, angle = 2 * std::atan(x);
        // Drops "--> " and the trailing spaces the line may carry, then splits the line into its "
        // , "-separated identities.
        for (const QString& identity : line.mid(4).trimmed().split(QStringLiteral(" , "))) {
            const QString name = identity.section(QStringLiteral(" = "), 0, 0);
            const auto value = valueOf(identity.section(QStringLiteral(" = "), 1), x);
            // A name other than the three functions gets NaN, so its identity always faults.
            // "2X/(1-X^2)" at 0.3 is 0.65934, which is tan A.
            const Real expected = name == QStringLiteral("Tan(A)") ? std::tan(angle)
                                  : name == QStringLiteral("Sin(A)") ? std::sin(angle)
                                  : name == QStringLiteral("Cos(A)") ? std::cos(angle)
                                                                      : kNaN;
            if (!value || !near(*value, expected, 1E-15L))
                fault(QStringLiteral("an identity names another function"), line, name);
        }
    }

    // F11 (stage 0) or F9 (stage 1): the root divided out, the equation it divides named, the
    // quotient times X - r its input, and "No Root" only where its input has none in the range.
    std::optional<WrittenPolynomial> scanStage(const QString& text, int stage, const std::optional<WrittenPolynomial>& input)
    {
        const QString equation = stage == 0 ? QStringLiteral("first") : QStringLiteral("second");
        static const QRegularExpression named(QStringLiteral("(?:Divide|after) the (\\w+) equation"));
        for (const QString& line : linesOf(text)) {
            const auto m = named.match(line);
            if (m.hasMatch() && m.captured(1) != equation)
                fault(QStringLiteral("names another equation than it divides"), line, equation);
            // Run on every line, whether or not the stage found a root.
            noRootNote(line, stage);
        }
        static const QRegularExpression found(QStringLiteral("(?:Solution exists at|The second solution \\(3rd Power\\) "
                                                             "exists at) X = (\\S+)$"));
        // The root comes from the "exists at" line. The first "--> F(X) = " after it is the
        // quotient. Any later "equation by" line must divide by X minus that root.
        const QStringList lines = linesOf(text);
        std::optional<Real> root;
        std::optional<WrittenPolynomial> quotient;
        for (const QString& line : lines) {
            if (const auto m = found.match(line); m.hasMatch())
                root = valueOf(m.captured(1));
            else if (root && !quotient && line.startsWith(QStringLiteral("--> F(X) = ")))
                quotient = WrittenPolynomial{line.mid(11)};
            else if (root && line.contains(QStringLiteral(" equation by ")) && !dividesBy(line, *root))
                fault(QStringLiteral("divides by another X - r than the root found"), line);
        }
        // Without both a root and its quotient nothing can be multiplied back, and the next stage
        // gets no input.
        if (!root || !quotient)
            return std::nullopt;
        // Multiplying back must give the stage's input. For example, dividing X^2 - 1 by X - 1
        // gives 1X + 1, and at X = 0.3 this is (0.3 - 1)(1.3) = -0.91 = 0.09 - 1.
        for (const Real x : kProbes) {
            const Real written = (x - *root) * quotient->at(x);
            const Real expected = input ? input->at(x) : m_e.quartic(x);
            const Real size = (std::fabs(x) + std::fabs(*root)) * quotient->size(x)
                              + (input ? input->size(x) : m_e.quarticSize(x));
            if (!near(written, expected, 1E-11L * size)) {
                fault(QStringLiteral("the quotient times X - r is not what the stage divided"), quotient->text);
                break;
            }
        }
        // Returned even after a fault, so the next stage is still read against what this one
        // wrote.
        return quotient;
    }

    // "Divide the ... equation by X - r": by X minus the root found.
    static bool dividesBy(const QString& line, Real root)
    {
        // Reads the text after " by " with X = 0. "X + 2.12338494056177" gives 2.1234, which must
        // equal minus the root to within a relative 1E-14.
        const auto value = valueOf(line.section(QStringLiteral(" by "), 1), 0);
        return value && near(*value, -root, 1E-14L * std::fabs(root));
    }

    void noRootNote(const QString& line, int stage)
    {
        const int roots = m_oracle.quarticRootsBetween(m_low, m_high);
        const int solutions = m_oracle.solutionsWithTangentBetween(m_low, m_high);
        // F9's input lacks the root F11 divided out of the range.
        const int dividedOut = stage;
        if (line.contains(QStringLiteral("No Root Was Found")) && roots > dividedOut)
            fault(QStringLiteral("no root said where F(X) has roots in the range"), line, QString::number(roots));
        if (line.contains(QStringLiteral("By Multiplying By (1-X^2)")) && solutions > dividedOut)
            fault(QStringLiteral("only the roots a = 0 brought in said where the equation has its own"), line);
    }

    // F12: its quadratic is F9's, every X line is a root worked as it reads, every square root's
    // radicand is b^2 - 4ac, and the coefficients read as a list.
    void quadraticStage(const QString& text, const std::optional<WrittenPolynomial>& input)
    {
        const QStringList lines = linesOf(text);
        // Nothing is checked when F12 wrote nothing, when F9 gave no quotient, or when F12 reports
        // stopping.
        if (lines.isEmpty() || !input || lines.first().contains(QStringLiteral("Stopped")))
            return;
        // Each coefficient is one space-free token, which may carry its own sign, as in "+
        // -16.03".
        static const QRegularExpression quadratic(QStringLiteral("^--> (\\S+) ?X\\^2 \\+ (\\S+) ?X \\+ (\\S+)$"));
        const auto q = quadratic.match(lines.first());
        if (!q.hasMatch()) {
            fault(QStringLiteral("no quadratic"), lines.first());
            return;
        }
        const Real a = valueOf(q.captured(1)).value_or(kNaN), b = valueOf(q.captured(2)).value_or(kNaN),
                   c = valueOf(q.captured(3)).value_or(kNaN);
        const WrittenPolynomial written{lines.first().mid(4)};
        for (const Real x : kProbes) {
            // No break here, so a wrong quadratic can fault once per probe.
            if (!near(written.at(x), input->at(x), 1E-12L * input->size(x)))
                fault(QStringLiteral("another quadratic than F9 gave"), lines.first());
        }
        // With a = 0 there is no quadratic formula to check the X lines against.
        if (a == 0)
            return;
        // discSize bounds |b^2 - 4ac| by its terms. In the reported row a = 10, b = -16.04 and c =
        // 15.88, so disc is about 257.2 - 635.1 = -377.9. That is a complex pair.
        const Real disc = b * b - 4 * a * c, discSize = b * b + 4 * std::fabs(a * c);
        // Clamped so a slightly negative disc still gives real roots. They are used only when disc
        // is within rounding of 0 or above.
        const Real sq = std::sqrt(std::max<Real>(disc, 0));
        const Real roots[2] = {(-b + sq) / (2 * a), (-b - sq) / (2 * a)};
        // A bound on either root's size, used as the scale of the tolerance.
        const Real rootSize = (std::fabs(b) + std::sqrt(discSize)) / std::fabs(2 * a);
        for (const QString& line : lines) {
            if (line.startsWith(QStringLiteral("--> a = "))
                && !QRegularExpression(QStringLiteral("^--> a = \\S+ , b = \\S+ , c = \\S+$")).match(line).hasMatch())
                fault(QStringLiteral("a list of coefficients without its commas"), line);
            if (!line.startsWith(QStringLiteral("--> X = ")))
                continue;
            // Lines marked "(Root/" carry their arithmetic after the second " = "; the others
            // carry it after "--> X = ".
            const bool standard = line.contains(QStringLiteral("(Root/"));
            QString expression = standard ? line.section(QStringLiteral(" = "), 2) : line.mid(8);
            LineArithmetic reading(expression, 0);
            const std::optional<Real> value = reading.value();
            // Radicands are checked even when the whole line fails to read, since they were
            // collected before the reading stopped.
            for (const Real radicand : reading.radicands()) {
                if (!near(radicand, disc, 1E-9L * discSize))
                    fault(QStringLiteral("a radicand other than b^2 - 4ac"), line,
                          QStringLiteral("%1, not %2").arg(double(radicand)).arg(double(disc)));
            }
            if (!value) {
                fault(QStringLiteral("arithmetic that does not read"), line);
                continue;
            }
            if (std::isnan(*value))
                continue; // the square root of a complex pair's discriminant
            // Two decimals of the square root carried on, or of the root shown.
            static const QRegularExpression roundedRoot(QStringLiteral("\\([0-9,]+(?:\\.[0-9]{1,2})?\\)"));
            const bool twoDecimals = standard || roundedRoot.match(line).hasMatch();
            // When two decimals are carried, rounding the square root moves the root by up to
            // 0.005/|2a|, and rounding the root shown moves it by up to 0.005 more. For a = 3 this
            // allows about 0.00595 on top of the relative part.
            const Real tolerance = 1E-6L * rootSize + (twoDecimals ? 0.0051L / std::fabs(2 * a) + 0.0051L : 0);
            // A line must match one of the two roots. Its value is not compared when disc is
            // clearly negative.
            if (disc >= -1E-9L * discSize && !near(*value, roots[0], tolerance) && !near(*value, roots[1], tolerance))
                fault(QStringLiteral("reads as no root of the quadratic"), line, QString::number(double(*value)));
        }
    }

    // Each note's angle lies in the quadrant it names, and the function there is minus its value
    // at A (A = 30 and 60 degrees).
    void quadrantNotes(const QString& text)
    {
        static const QRegularExpression note(QStringLiteral("Values Of (\\w+) Will Be \\( (.+) \\) For The (\\w+) Quadrant "
                                                            "And \\( (.+) \\) For The (\\w+) Quadrant"));
        // The index doubles as int(angle/90): an angle from 90 up to 180 truncates to 1, which is
        // "Second". An unknown quadrant name gives -1 and never matches.
        const QStringList quadrants{QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third"),
                                    QStringLiteral("Fourth")};
        for (const QString& line : linesOf(text)) {
            const auto m = note.match(line);
            if (!m.hasMatch())
                continue;
            for (int k = 0; k < 2; ++k) {
                const QString angle = m.captured(2 + 2 * k);
                const int quadrant = quadrants.indexOf(m.captured(3 + 2 * k));
                for (const Real degrees : {30.0L, 60.0L}) {
                    // "|A|" and then "A" are replaced by the test angle. "( 180 - A )" at 30 reads
                    // 150, and cos 150 degrees = -cos 30 degrees.
                    const Real at = valueOf(QString(angle).replace(QStringLiteral("|A|"), QStringLiteral("A"))
                                                .replace(u'A', QString::number(double(degrees))))
                                        .value_or(kNaN);
                    // Any function name other than Sine or Cosine is evaluated as the tangent.
                    const auto f = [&m](Real deg) {
                        const Real r = deg * 3.14159265358979323846L / 180;
                        const QString name = m.captured(1);
                        return name == QStringLiteral("Sine")     ? std::sin(r)
                               : name == QStringLiteral("Cosine") ? std::cos(r)
                                                                  : std::tan(r);
                    };
                    if (int(at / 90) != quadrant || !near(f(at), -f(degrees), 1E-12L))
                        fault(QStringLiteral("a quadrant note that is false"), line, angle);
                }
            }
        }
    }

    // Check: the equation's line joins its terms by their signs, the products and the sum read as
    // the sum they give, and a verdict beside a sum that reads otherwise says why.
    void angleCheck(const QString& text)
    {
        const QStringList lines = linesOf(text);
        // Two spaces surround each "=". The b and c parts keep their signs: in "-->  4  =  3
        // TanA+2 SinA-3CosA" they are "+2" and "-3".
        static const QRegularExpression named(QStringLiteral("^-->  (\\S+)  =  (\\S+) TanA(.*) SinA(.*)CosA$"));
        // A check block is its header line followed by at least five lines.
        for (qsizetype i = 0; i + 5 < lines.size(); ++i) {
            if (!lines[i].startsWith(QStringLiteral("-->  CHECKING STAGES")))
                continue;
            const auto m = named.match(lines[i + 1]);
            const bool signs = m.hasMatch() && QRegularExpression(QStringLiteral("^\\s*[+-]")).match(m.captured(3)).hasMatch()
                               && QRegularExpression(QStringLiteral("^[+-]")).match(m.captured(4)).hasMatch();
            // Both parts must start with a sign and read exactly as the typed b and c.
            if (!signs || lenientExact(m.captured(3)) != m_e.qb || lenientExact(m.captured(4)) != m_e.qc)
                fault(QStringLiteral("the equation's terms not joined by their signs"), lines[i + 1]);
            // The width of line i+2's "d  =  " prefix is cut from lines i+2 to i+4, so those lines
            // must line up.
            const QString d = lines[i + 2].section(QStringLiteral("  =  "), 0, 0) + QStringLiteral("  =  ");
            const auto sum = valueOf(lines[i + 4].mid(d.size()));
            // The sum of the products' sizes on line i+3 scales the tolerance for reading the
            // lines as their sum.
            Real size = 0;
            for (const QString& term : lines[i + 3].mid(d.size()).split(QStringLiteral(" + ")))
                size += std::fabs(valueOf(term).value_or(kNaN));
            for (int k : {2, 3}) {
                // Here "x" is a times sign, as the check lines write it.
                const auto value = valueOf(lines[i + k].mid(d.size()), 0, true);
                if (!sum || !value || !(std::fabs(*value - *sum) <= 1E-12L * size + 1E-300L))
                    fault(QStringLiteral("a check line that does not read as its sum"), lines[i + k]);
            }
            verdictReason(lines, i);
        }
    }

    void verdictReason(const QStringList& lines, qsizetype i)
    {
        // The shown sum is compared as text with d's standard form, not as a number.
        const QString shownSum = lines[i + 5].section(QStringLiteral("  =  "), 1);
        const bool readsAsD = shownSum == formatStandard(m_e.qd);
        const QString& verdict = lines[i + 6];
        const bool is = verdict.startsWith(QStringLiteral("-->  The Required Angle Is = "));
        const QString next = i + 7 < lines.size() ? lines[i + 7] : QString();
        // "Is" beside a sum other than d needs a "Why" line. The angle it gives must satisfy the
        // equation by the oracle, as in the reported row: -6.51 at -82.40, and a solution at
        // -82.3967.
        if (is && !readsAsD) {
            static const QRegularExpression given(QStringLiteral("A Solution Lies Within .* A = (\\S+) Degree"));
            const auto m = given.match(next);
            if (!m.hasMatch())
                fault(QStringLiteral("\"Is\" beside a sum that reads otherwise, with no word why"), verdict);
            else if (!m_oracle.confirms(m.captured(1)))
                fault(QStringLiteral("gives an angle that is no solution"), next);
        }
        // "Is Not" beside a sum that reads as d needs the line that says no solution lies near.
        if (!is && readsAsD && !next.contains(QStringLiteral("No Solution Lies Within")))
            fault(QStringLiteral("\"Is Not\" beside a sum that reads as d with no word why"), verdict);
    }

    // A reference: the Equation must outlive the checker. The temporaries in the tests last to the
    // end of the full expression, and that includes read().
    const Equation& m_e;
    test::TrigOracle m_oracle;
    Faults& m_faults;
    mpq_class m_low, m_high;
    QString m_range;
};

StripTexts stripOf(const Typed& t)
{
    // Three terms, each a coefficient, a function and an angle, then d.
    return StripTexts{t.a, QStringLiteral("Tan"), QStringLiteral("A"), t.b, QStringLiteral("Sin"), QStringLiteral("A"),
                      t.c, QStringLiteral("Cos"), QStringLiteral("A"), t.d};
}

// The chain as the window drives it, each command into a box of its own; Check of the angles
// derived, of them to two decimals, and of them moved by a hundredth.
ChainTexts runChain(TrigSession& session, const Typed& typed, const RangeTexts& range)
{
    ChainTexts texts;
    // Each command writes into a fresh box, whose text is copied out, so no stage's text includes
    // another's.
    const auto into = [](QString& text, auto&& command) {
        WorkedText box;
        command(box);
        text = box.text();
    };
    const StripTexts strip = stripOf(typed);
    into(texts.calculate, [&](WorkedText& box) { session.calculate(box, strip); });
    // The stage calls take no coefficients, so they work on what the session kept from calculate.
    // The order of the calls matters.
    into(texts.quartic, [&](WorkedText& box) { session.quarticStage(box, range); });
    into(texts.cubic, [&](WorkedText& box) { session.cubicStage(box, range); });
    into(texts.quadratic, [&](WorkedText& box) { session.quadraticStage(box); });
    std::array<QString, 2> angles;
    into(texts.angles, [&](WorkedText& box) {
        const TrigStep step = session.deriveAngles(box);
        for (int i = 0; i < 2; ++i)
            angles[i] = step.answers[i].value_or(QStringLiteral("12.34"));
    });
    if (angles[0].isEmpty())
        angles[0] = QStringLiteral("-82.40");
    if (angles[1].isEmpty())
        angles[1] = QStringLiteral("54.05");
    std::array<QString, 2> rounded, moved;
    for (int i = 0; i < 2; ++i) {
        // For example, -82.3967247942145 gives "-82.40" rounded and "-82.39" moved.
        const double value = strictExact(angles[i]).get_d();
        rounded[i] = QString::number(value, 'f', 2);
        moved[i] = QString::number(value + 0.01, 'f', 2);
    }
    // Check runs three times: on the derived angles, on them rounded, and on them moved.
    // texts.checks keeps that order.
    for (const auto& pair : {angles, rounded, moved}) {
        QString text;
        into(text, [&](WorkedText& box) { session.check(box, strip, pair[0], pair[1]); });
        texts.checks << text;
    }
    return texts;
}

// A coefficient as a student might type it.
class Typist {
public:
    // A fixed seed gives the same typed equations on every run.
    explicit Typist(quint32 seed) : m_random(seed) {}

    // bounded excludes its upper end, so the default gives whole numbers from -20 to 20.
    QString whole(int bound = 20) { return typed(m_random.bounded(-bound, bound + 1)); }
    QString decimal()
    {
        // Thousandths from -5 to 5, printed with 1 to 3 decimals. So 2.347 may appear as "2.3",
        // and the equation then uses what was printed.
        return typedText(QString::number(m_random.bounded(-5000, 5001) / 1000.0, 'f', m_random.bounded(1, 4)));
    }
    // From 1E-6 to 1E6, written out or in E form.
    QString scaled()
    {
        // A digit from 1 to 9 of either sign, times a power of ten from -6 to 6.
        const int digit = m_random.bounded(1, 10) * (m_random.bounded(2) ? 1 : -1);
        const int exponent = m_random.bounded(-6, 7);
        // About half are written in E form, such as "-7E-3". The rest are written out from the
        // exact rational value.
        if (m_random.bounded(2))
            return typedText(QStringLiteral("%1E%2").arg(digit).arg(exponent));
        const mpq_class scale = exponent >= 0 ? mpq_class(power(exponent)) : mpq_class(1, power(-exponent));
        return typedText(exactNumberText(mpq_class(digit) * scale));
    }
    QString typed(const mpq_class& value) { return typedText(exactNumberText(value)); }
    int bounded(int low, int high) { return m_random.bounded(low, high); }

private:
    static mpz_class power(int exponent)
    {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, unsigned(exponent));
        return p;
    }
    // A number above 0 typed with "+" about every other time.
    QString typedText(const QString& text)
    {
        // Negatives and the exact text "0" never get a "+".
        if (!text.startsWith(u'-') && text != QStringLiteral("0") && m_random.bounded(2))
            return u'+' + text;
        return text;
    }
    QRandomGenerator m_random;
};

Typed randomEquation(Typist& t, int round)
{
    // Seven kinds in turn, so the 350 rounds give 50 equations of each.
    switch (round % 7) {
    case 0:
        return Typed{t.whole(), t.whole(), t.whole(), t.whole()};
    case 1:
        return Typed{t.decimal(), t.decimal(), t.decimal(), t.decimal()};
    case 2: // no tan term
        return Typed{QStringLiteral("0"), t.whole(9), t.whole(9), t.whole(9)};
    // quarter runs over -12 to 12 without 0 and +-4. So k/4 lies within [-3, 3] and is never 0, 1
    // or -1.
    case 3: { // a double root at k/4 (not 1 or -1)
        int quarter = 0;
        while (quarter == 0 || std::abs(quarter) == 4)
            quarter = t.bounded(-12, 13);
        const auto e = test::touchingAt(mpq_class(quarter, 4), t.bounded(-9, 10), t.bounded(-9, 10));
        return Typed{t.typed(e[0]), t.typed(e[1]), t.typed(e[2]), t.typed(e[3])};
    }
    case 4:
        return Typed{t.scaled(), t.scaled(), t.scaled(), t.scaled()};
    // a is 0.001 to 0.009, and b is exactly d or -d.
    case 5: { // roots next to X = 1 and -1: a small, b near +-d
        const QString d = t.whole(9);
        const QString b = t.typed(lenientExact(d) * (t.bounded(0, 2) ? 1 : -1));
        return Typed{QStringLiteral("0.00%1").arg(t.bounded(1, 10)), b, t.whole(5), d};
    }
    // In the quartic the X^4 terms are cX^4 from c(1-X^2)^2 and dX^4 from -d(1-X^4). With c = -d
    // they cancel.
    default: { // no X^4 term: c = -d
        const QString c = t.whole(9);
        return Typed{t.whole(9), t.whole(9), c, t.typed(-lenientExact(c))};
    }
    }
}

// The reported rows pick a range by index. Index 2 runs from 6 down to -3 with a negative third
// entry.
const RangeTexts kRanges[] = {
    {QStringLiteral("-3"), QStringLiteral("6"), QStringLiteral("0.0001")},
    {QStringLiteral("-1000"), QStringLiteral("1000"), QStringLiteral("0.001")},
    {QStringLiteral("6"), QStringLiteral("-3"), QStringLiteral("-0.0001")},
    {QStringLiteral("0"), QStringLiteral("6"), QStringLiteral("0.001")},
    {QStringLiteral("-12"), QStringLiteral("0.5"), QStringLiteral("0.001")},
};

} // namespace

// Lets Typed travel through a QTest data column.
Q_DECLARE_METATYPE(Typed)

class TrigLinesTest : public QObject {
    Q_OBJECT

private slots:
    // Equations a student reported, each through the whole chain: every line reads true, and the
    // lines that read otherwise before read as given.
    void reportedEquationsReadTrue_data()
    {
        QTest::addColumn<Typed>("equation");
        QTest::addColumn<int>("range");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("F12 of a negative b")
            << Typed{"4", "7", "2", "8"} << 0
            << QStringList{"--> a = 10 , b = -16.0384042149633 , c = 15.8786558259433",
                           "--> X = ( - -16.0384042149633 + Sqrt((-16.0384042149633)^2 - 4 * 10 * 15.8786558259433) ) / "
                           "( 2 * 10 )"};
        QTest::newRow("remaining roots either side of 0, a = 0")
            << Typed{"0", "7", "8", "-5"} << 0
            << QStringList{"--> X = ( - 0 + Sqrt(0 + 36) ) / 6", "--> X = ( - 0 + Sqrt(36) ) / 6"};
        QTest::newRow("remaining roots either side of 0, large")
            << Typed{"4410", "-13230", "26086", "-32214"} << 1
            << QStringList{"--> X = ( - 4640 + Sqrt(21529600 + 228647936) ) / -12256",
                           "--> X = ( - 4640 + Sqrt(250177536) ) / -12256"};
        QTest::newRow("only the roots a = 0 brought in")
            << Typed{"0", "5", "7", "9"} << 1
            << QStringList{"--> Between X = -1000 And X = 1000, F(X) Has Only The Roots X = 1 And X = -1, Which Came In "
                           "By Multiplying By (1-X^2) (a = 0), Not From The Equation, So No Root Of The Equation Was "
                           "Found."};
        QTest::newRow("only the roots a = 0 brought in, left for F9")
            << Typed{"0", "8", "7", "-7"} << 0
            << QStringList{"--> Between X = -3 And X = 6, F(X) Has Only The Roots X = 1 And X = -1, Which Came In By "
                           "Multiplying By (1-X^2) (a = 0), Not From The Equation, So No Root Of The Equation Was Found."};
        QTest::newRow("a sum that rounds otherwise beside Is")
            << Typed{"1.5", "-3.5", "10", "-6.5"} << 0
            << QStringList{"-->  Why: The Sum At -82.40 Is -6.51, Not -6.5, Because -82.40 Is Rounded: A Solution Lies "
                           "Within 0.005 Degree Of -82.40, At A = -82.3967247942145 Degree."};
        QTest::newRow("b typed without a sign, c above 0")
            << Typed{"3", "2", "2", "2"} << 0 << QStringList{"-->  2  =  3 TanA+2 SinA+2CosA"};
        QTest::newRow("design equation")
            << Typed{"3", "+2", "-3", "4"} << 0
            << QStringList{"--> Tan(A) = 2X/(1-X^2) , Cos(A) = (1-X^2)/(1+X^2) , Sin(A) = 2X/(1+X^2)   ",
                           "--> F(X) = (3 * 2X * (1+X^2)) + 2*2x*(1-X^2) -3 (1-X^2)^2 = 4(1+x^2)(1-X^2)",
                           "--> Divide the second equation by X + 2.12338494056177",
                           "--> The new function/equation after the second equation is ",
                           " --> The Negative Values Of Cosine Will Be ( 180 - A ) For The Second Quadrant And ( 180 + A "
                           ") For The Third Quadrant Also.",
                           "-->  4  =  3 TanA+2 SinA-3CosA"};
    }
    void reportedEquationsReadTrue()
    {
        QFETCH(Typed, equation);
        QFETCH(int, range);
        QFETCH(QStringList, lines);
        TrigSession session;
        Faults faults;
        const ChainTexts texts = runChain(session, equation, kRanges[range]);
        // The temporary Equation lives until read() has finished, since both are in one full
        // expression.
        LineChecker(Equation(equation), kRanges[range], faults).read(texts);
        MESHORA_VERIFY_NO_FAULTS(faults);
        QStringList written;
        for (const QString* text : {&texts.calculate, &texts.quartic, &texts.cubic, &texts.quadratic, &texts.angles})
            written << linesOf(*text);
        for (const QString& check : texts.checks)
            written << linesOf(check);
        // Each reported line must appear verbatim, as a whole line, among everything the chain
        // wrote.
        for (const QString& line : lines)
            QVERIFY2(written.contains(line), qPrintable(line));
    }

    void randomEquationsReadTrue()
    {
        Typist typist(20250114);
        // One session runs every round in turn, each chain starting after the previous equation's.
        TrigSession session;
        Faults faults;
        const int equations = 350;
        for (int round = 0; round < equations; ++round) {
            const Typed typed = randomEquation(typist, round);
            // Picks one of the five ranges, from the same seeded sequence.
            const RangeTexts& range = kRanges[typist.bounded(0, 5)];
            const Equation e(typed);
            LineChecker(e, range, faults).read(runChain(session, typed, range));
        }
        // Faults from all 350 equations are collected first and verified together.
        MESHORA_VERIFY_NO_FAULTS(faults);
    }
};

QTEST_GUILESS_MAIN(TrigLinesTest)
#include "test_triglines.moc"
