// Equations built from chosen angles, solved here without the screen's code: the quartic of the
// half-angle tangent multiplied out term by term, its roots by Durand-Kerner in long double, and
// every root kept only where the equation itself holds at its angle. The screen must put every
// real solution of its range into an answer box, no angle that is none, and its check must tell
// the two apart.
#include "records/records.h"
#include "support/testsupport.h"
#include "trig/anglecheck.h"
#include "trig/rootstages.h"
#include "trig/trigequationscreen.h"
#include "widgets/lifecycle.h"
#include "worked/numbertext.h"
#include "worked/workedtextbox.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

using namespace meshora;

namespace {

using Real = long double;
using Complex = std::complex<Real>;
// Coefficients from the constant up.
using Series = std::vector<Real>;

const Real kPiL = 3.141592653589793238462643383279502884L;
// The screen takes pi as 22/7 both ways: its degrees are radians times 180 / (22/7).
const double kScreenDegreesPerRadian = 180 / (22.0 / 7.0);

Series times(const Series& p, const Series& q)
{
    Series product(p.size() + q.size() - 1, 0);
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = 0; j < q.size(); ++j)
            product[i + j] += p[i] * q[j];
    return product;
}

Series plus(Series p, const Series& q, Real factor)
{
    p.resize(std::max(p.size(), q.size()), 0);
    for (size_t i = 0; i < q.size(); ++i)
        p[i] += factor * q[i];
    return p;
}

// a·tan A + b·sin A + c·cos A - d with tan A = 2X/(1-X^2), sin A = 2X/(1+X^2),
// cos A = (1-X^2)/(1+X^2), multiplied by (1+X^2)(1-X^2).
Series halfTangentPolynomial(Real a, Real b, Real c, Real d)
{
    const Series twoX{0, 2};
    const Series onePlus{1, 0, 1};
    const Series oneMinus{1, 0, -1};
    Series p;
    p = plus(p, times(twoX, onePlus), a);
    p = plus(p, times(twoX, oneMinus), b);
    p = plus(p, times(oneMinus, oneMinus), c);
    p = plus(p, times(onePlus, oneMinus), -d);
    return p;
}

Complex valueAt(const Series& p, Complex x)
{
    Complex sum = 0;
    for (size_t i = p.size(); i-- > 0;)
        sum = sum * x + p[i];
    return sum;
}

// Every root of p (its true degree), by Durand-Kerner, then Newton steps on p itself.
std::vector<Complex> rootsOf(Series p)
{
    while (!p.empty() && p.back() == 0)
        p.pop_back();
    const int degree = int(p.size()) - 1;
    std::vector<Complex> roots;
    if (degree < 1)
        return roots;
    Series monic = p;
    for (Real& c : monic)
        c /= p.back();
    for (int k = 0; k < degree; ++k)
        roots.push_back(std::pow(Complex(0.4L, 0.9L), k));
    for (int round = 0; round < 2000; ++round) {
        for (int k = 0; k < degree; ++k) {
            Complex denominator = 1;
            for (int j = 0; j < degree; ++j)
                if (j != k)
                    denominator *= roots[k] - roots[j];
            roots[k] -= valueAt(monic, roots[k]) / denominator;
        }
    }
    Series slope;
    for (size_t i = 1; i < p.size(); ++i)
        slope.push_back(Real(i) * p[i]);
    for (Complex& root : roots) {
        for (int step = 0; step < 20; ++step) {
            const Complex s = valueAt(slope, root);
            if (std::abs(s) == 0)
                break;
            const Complex next = root - valueAt(p, root) / s;
            if (!(std::abs(valueAt(p, next)) < std::abs(valueAt(p, root))))
                break;
            root = next;
        }
    }
    return roots;
}

struct Equation {
    double a = 0, b = 0, c = 0, d = 0;
};

Real residual(const Equation& e, Real angle)
{
    return e.a * std::tan(angle) + e.b * std::sin(angle) + e.c * std::cos(angle) - e.d;
}

Real termsAt(const Equation& e, Real angle)
{
    return std::abs(e.a * std::tan(angle)) + std::abs(e.b * std::sin(angle)) + std::abs(e.c * std::cos(angle))
           + std::abs(Real(e.d));
}

struct Solution {
    Real angle;       // radians, in (-pi, pi]
    Real halfTangent; // X = tan(A/2); infinite at A = 180 degrees
    double screenDegrees() const { return double(angle) * kScreenDegreesPerRadian; }
};

// Every solution in (-pi, pi]: each real root of the quartic whose angle satisfies the
// equation, and A = 180 degrees, which no X stands for, when it does.
std::vector<Solution> solutionsOf(const Equation& e)
{
    std::vector<Solution> solutions;
    for (const Complex& root : rootsOf(halfTangentPolynomial(e.a, e.b, e.c, e.d))) {
        if (std::abs(root.imag()) > 1e-9L * (1 + std::abs(root.real())))
            continue;
        const Real angle = 2 * std::atan(root.real());
        if (std::abs(residual(e, angle)) <= 1e-9L * termsAt(e, angle))
            solutions.push_back(Solution{angle, root.real()});
    }
    if (std::abs(residual(e, kPiL)) <= 1e-12L * termsAt(e, kPiL))
        solutions.push_back(Solution{kPiL, INFINITY});
    return solutions;
}

double nearestSolutionDistance(const std::vector<Solution>& solutions, double screenDegrees)
{
    double nearest = INFINITY;
    for (const Solution& s : solutions)
        nearest = std::min(nearest, std::abs(s.screenDegrees() - screenDegrees));
    return nearest;
}

// Coefficients that make the chosen angles (degrees) solutions: the unknowns are solved from
// one equation per angle, by Cramer's rule.
Equation throughAngles(double a, double b0, const std::vector<double>& degrees, bool cIsMinusD = false)
{
    std::vector<Real> angles;
    for (double deg : degrees)
        angles.push_back(Real(deg) * kPiL / 180);
    const auto det3 = [](Real m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
               + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    Equation e;
    e.a = a;
    if (cIsMinusD) {
        // b sin + c (cos + 1) = -a tan at two angles.
        const Real m00 = std::sin(angles[0]), m01 = std::cos(angles[0]) + 1, r0 = -a * std::tan(angles[0]);
        const Real m10 = std::sin(angles[1]), m11 = std::cos(angles[1]) + 1, r1 = -a * std::tan(angles[1]);
        const Real det = m00 * m11 - m01 * m10;
        e.b = double((r0 * m11 - m01 * r1) / det);
        e.c = double((m00 * r1 - r0 * m10) / det);
        e.d = -e.c;
    } else if (degrees.size() == 2) {
        // c cos - d = -a tan - b sin at two angles, b given.
        const Real m00 = std::cos(angles[0]), r0 = -a * std::tan(angles[0]) - b0 * std::sin(angles[0]);
        const Real m10 = std::cos(angles[1]), r1 = -a * std::tan(angles[1]) - b0 * std::sin(angles[1]);
        const Real det = -m00 + m10;
        e.b = b0;
        e.c = double((-r0 + r1) / det);
        e.d = double((m00 * r1 - r0 * m10) / det);
    } else {
        // b sin + c cos - d = -a tan at three angles.
        Real m[3][3], r[3];
        for (int i = 0; i < 3; ++i) {
            m[i][0] = std::sin(angles[i]);
            m[i][1] = std::cos(angles[i]);
            m[i][2] = -1;
            r[i] = -a * std::tan(angles[i]);
        }
        const Real det = det3(m);
        Real unknowns[3];
        for (int k = 0; k < 3; ++k) {
            Real mk[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    mk[i][j] = j == k ? r[i] : m[i][j];
            unknowns[k] = det3(mk) / det;
        }
        e.b = double(unknowns[0]);
        e.c = double(unknowns[1]);
        e.d = double(unknowns[2]);
    }
    return e;
}

// As the user types it: fifteen significant digits, read back.
Equation asTyped(const Equation& e)
{
    return Equation{strictNumber(numberText(e.a)), strictNumber(numberText(e.b)), strictNumber(numberText(e.c)),
                    strictNumber(numberText(e.d))};
}

} // namespace

Q_DECLARE_METATYPE(Equation)

class TrigSolutionsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // The reference itself: every chosen angle is among the solutions it finds.
    void referenceFindsTheChosenAngles()
    {
        const std::vector<double> chosen{-150, -40, 60};
        const std::vector<Solution> solutions = solutionsOf(asTyped(throughAngles(1, 0, chosen)));
        for (double deg : chosen) {
            const double screen = deg * M_PI / 180 * kScreenDegreesPerRadian;
            QVERIFY2(nearestSolutionDistance(solutions, screen) < 1e-9, qPrintable(QString::number(deg)));
        }
        // With a = 0, X = +-1 are roots of the quartic but no solutions: the reference drops them.
        for (const Solution& s : solutionsOf(Equation{0, 3, 7, 0}))
            QVERIFY(std::abs(std::abs(double(s.halfTangent)) - 1) > 1e-3);
    }

    void everySolutionAndNothingElse_data()
    {
        QTest::addColumn<Equation>("equation");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("step");
        const auto row = [](const char* name, Equation e, const char* start = "-6", const char* last = "6",
                            const char* step = "0.0001") {
            QTest::newRow(name) << asTyped(e) << QString::fromLatin1(start) << QString::fromLatin1(last)
                                << QString::fromLatin1(step);
        };
        row("design equation", Equation{3, 2, -3, 4}, "-3.00", "6.00");
        row("design equation x 1000", Equation{3000, 2000, -3000, 4000}, "-3.00", "6.00");
        row("design equation x 1/1000", Equation{0.003, 0.002, -0.003, 0.004}, "-3.00", "6.00");
        row("design equation x 1/100", Equation{0.03, 0.02, -0.03, 0.04}, "-3.00", "6.00");
        row("design equation, a finer step", Equation{3, 2, -3, 4}, "-3.00", "6.00", "0.00001");
        row("a = 0: 3 sin A + 7 cos A = 0", Equation{0, 3, 7, 0}, "-3.00", "6.00");
        row("a = 0: sin A + cos A = 1.4142, two close solutions", Equation{0, 1, 1, 1.4142});
        row("a = 0 through 30 and 100 degrees", throughAngles(0, 1, {30, 100}));
        row("a = 0, A = 90 degrees a solution", throughAngles(0, 2, {90, -30}));
        row("c = -d: 2, 3, 5, -5", Equation{2, 3, 5, -5});
        row("c = -d through 70 and -100 degrees", throughAngles(1, 0, {70, -100}, true));
        row("c = -d and a = b: 1, 1, 2, -2", Equation{1, 1, 2, -2});
        row("roots near +-90 degrees: 1, 2, -327708.3, 3", Equation{1, 2, -327708.3, 3});
        row("near 90 and -90 degrees through chosen angles", throughAngles(1, 0, {89.9, -89.95, 20}));
        row("several roots: -150, -40 and 60 degrees", throughAngles(1, 0, {-150, -40, 60}));
        row("near-double root: 50 and 50.3 degrees", throughAngles(1, 0, {50, 50.3, -120}));
        row("rounded square root moved a root: 1, -1.9, 0, 0.05", Equation{1, -1.9, 0, 0.05}, "-3.00", "6.00");
        row("rounded square root moved a root: 1, 1, -2.0012, 2", Equation{1, 1, -2.0012, 2}, "-3.00", "6.00");
        row("complex pair stays complex: 1, 2, -327708.3, 3 over the design range",
            Equation{1, 2, -327708.3, 3}, "-3.00", "6.00");
    }
    void everySolutionAndNothingElse()
    {
        QFETCH(Equation, equation);
        QFETCH(QString, start);
        QFETCH(QString, last);
        QFETCH(QString, step);
        const std::vector<Solution> solutions = solutionsOf(equation);

        TrigEquationScreen* screen = lifecycle::open<TrigEquationScreen>();
        test::typeInto(box(screen, "T1"), numberText(equation.a));
        test::typeInto(box(screen, "T4"), numberText(equation.b));
        test::typeInto(box(screen, "T7"), numberText(equation.c));
        test::typeInto(box(screen, "T10"), numberText(equation.d));
        test::typeInto(box(screen, "TS"), start);
        test::typeInto(box(screen, "TL"), last);
        test::typeInto(box(screen, "TCT"), step);
        QTest::keyClick(box(screen, "T10"), Qt::Key_Return);
        for (const auto key : {Qt::Key_F11, Qt::Key_F9, Qt::Key_F12})
            test::pressShortcut(screen, QKeySequence(key));
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_A));

        std::vector<double> shown;
        for (const char* name : {"TA1", "TA2", "TA3", "TA4"}) {
            const QString text = box(screen, name)->text();
            if (text.isEmpty())
                continue;
            const double angle = strictNumber(text);
            QVERIFY2(nearestSolutionDistance(solutions, angle) <= 1e-6,
                     qPrintable(QStringLiteral("%1 shows %2, no solution").arg(QLatin1String(name), text)));
            shown.push_back(angle);
        }
        const double from = strictNumber(start);
        const double to = strictNumber(last);
        for (const Solution& s : solutions) {
            if (!(s.halfTangent >= from && s.halfTangent <= to))
                continue;
            const bool reached = std::any_of(shown.begin(), shown.end(),
                                             [&s](double angle) { return std::abs(angle - s.screenDegrees()) <= 1e-6; });
            QVERIFY2(reached, qPrintable(QStringLiteral("the solution %1 (X = %2) reaches no answer box")
                                             .arg(s.screenDegrees(), 0, 'g', 15)
                                             .arg(double(s.halfTangent), 0, 'g', 15)));
        }

        // Both angles the check reads are solutions: it confirms them, and refuses each moved by
        // 0.01 degree away from the nearest other solution.
        QVERIFY(!box(screen, "TA1")->text().isEmpty() && !box(screen, "TA2")->text().isEmpty());
        QCOMPARE(verdicts(screen), (QStringList{"Is", "Is"}));
        for (const char* name : {"TA1", "TA2"}) {
            const double angle = strictNumber(box(screen, name)->text());
            double away = 0.01;
            double nearestOther = INFINITY;
            for (const Solution& s : solutions) {
                const double gap = s.screenDegrees() - angle;
                if (std::abs(gap) > 1e-6 && std::abs(gap) < std::abs(nearestOther))
                    nearestOther = gap;
            }
            if (nearestOther > 0)
                away = -0.01;
            test::typeInto(box(screen, name), numberText(angle + away));
        }
        QCOMPARE(verdicts(screen), (QStringList{"Is Not", "Is Not"}));
    }

    // Many random equations through the stages themselves, against the reference: every slot
    // that holds a root holds a solution's half tangent, and every solution of the range is in one.
    void randomEquationsAgainstTheReference()
    {
        QRandomGenerator random(20240611);
        const RangeTexts range{QStringLiteral("-12"), QStringLiteral("12"), QStringLiteral("0.001")};
        int withSolutions = 0;
        for (int round = 0; round < 300; ++round) {
            const auto coefficient = [&random] { return std::round((random.generateDouble() * 10 - 5) * 1000) / 1000; };
            const Equation e{coefficient(), coefficient(), coefficient(), coefficient()};
            const std::vector<Solution> solutions = solutionsOf(e);
            const QString name = QStringLiteral("%1, %2, %3, %4").arg(e.a).arg(e.b).arg(e.c).arg(e.d);

            WorkedText box;
            std::array<double, 4> found{kNoRoot, kNoRoot, kNoRoot, kNoRoot};
            if (const auto first = runQuarticStage(box, quarticOf(TrigEquation{e.a, e.b, e.c, e.d}), range)) {
                found[0] = first->root;
                if (const auto second = runCubicStage(box, first->cubic, range)) {
                    found[1] = second->root;
                    if (const auto last = runQuadraticStage(box, second->quadratic)) {
                        found[2] = (*last)[0];
                        found[3] = (*last)[1];
                    }
                }
            }
            std::vector<double> angles;
            for (double root : found) {
                if (!holdsRoot(root))
                    continue;
                const double angle = halfTanAngle(root);
                QVERIFY2(nearestSolutionDistance(solutions, angle) <= 1e-6,
                         qPrintable(name + QStringLiteral(": X = %1 is no solution").arg(root, 0, 'g', 17)));
                angles.push_back(angle);
            }
            for (const Solution& s : solutions) {
                if (!(s.halfTangent >= -12 && s.halfTangent <= 12))
                    continue;
                ++withSolutions;
                QVERIFY2(std::any_of(angles.begin(), angles.end(),
                                     [&s](double angle) { return std::abs(angle - s.screenDegrees()) <= 1e-6; }),
                         qPrintable(name + QStringLiteral(": the solution X = %1 is missing")
                                               .arg(double(s.halfTangent), 0, 'g', 17)));
            }
        }
        QVERIFY(withSolutions > 300);
    }

    // The check against the reference over random equations: a solution typed to two or three
    // decimals is confirmed, and an angle typed 0.01 degree or more from every solution never is,
    // whatever its digits.
    void checkAllowsWhatTheShownDigitsAllowAndNoMore()
    {
        QRandomGenerator random(20240917);
        int confirmedChecks = 0, refusedChecks = 0;
        for (int round = 0; round < 200; ++round) {
            const auto coefficient = [&random] { return std::round((random.generateDouble() * 10 - 5) * 1000) / 1000; };
            const Equation e{coefficient(), coefficient(), coefficient(), coefficient()};
            const std::vector<Solution> solutions = solutionsOf(e);
            const QString name = QStringLiteral("%1, %2, %3, %4").arg(e.a).arg(e.b).arg(e.c).arg(e.d);
            for (const Solution& s : solutions) {
                const double angle = s.screenDegrees();
                for (const QString& typed : {QString::number(angle, 'f', 2), QString::number(angle, 'f', 3)}) {
                    QVERIFY2(verdictOf(e, typed) == QStringLiteral("Is"),
                             qPrintable(name + QStringLiteral(": the solution %1 typed as %2 is refused")
                                                   .arg(angle, 0, 'g', 15)
                                                   .arg(typed)));
                    ++confirmedChecks;
                }
                for (double away : {-0.05, -0.02, -0.013, -0.01, 0.01, 0.013, 0.02, 0.05}) {
                    const double moved = angle + away;
                    for (const QString& typed : {QString::number(moved, 'f', 2), QString::number(moved, 'f', 3),
                                                 numberText(moved), QString::number(moved, 'f', 0)}) {
                        const double distance = nearestSolutionDistance(solutions, strictNumber(typed));
                        if (distance < 0.01)
                            continue;
                        QVERIFY2(verdictOf(e, typed) == QStringLiteral("Is Not"),
                                 qPrintable(name + QStringLiteral(": %1 is confirmed, %2 degree from every solution")
                                                       .arg(typed)
                                                       .arg(distance)));
                        ++refusedChecks;
                    }
                }
            }
        }
        QVERIFY(confirmedChecks > 300);
        QVERIFY(refusedChecks > 1000);
    }

private:
    static QLineEdit* box(QWidget* screen, const char* name)
    {
        return test::control<QLineEdit>(screen, QString::fromLatin1(name));
    }

    // The verdict of the check of one typed angle: "Is" or "Is Not".
    static QString verdictOf(const Equation& e, const QString& typed)
    {
        WorkedText box;
        writeAngleCheck(box, TrigEquation{e.a, e.b, e.c, e.d},
                        CheckTexts{QStringLiteral("Tan"), numberText(e.b), QStringLiteral("Sin"), QStringLiteral("Cos"),
                                   typed, QString()});
        const QString verdict = box.text().split(QStringLiteral("\r\n\r\n")).at(6);
        if (verdict.startsWith(QStringLiteral("-->  The Required Angle Is Not = ")))
            return QStringLiteral("Is Not");
        return verdict.startsWith(QStringLiteral("-->  The Required Angle Is = ")) ? QStringLiteral("Is") : verdict;
    }

    // The two verdicts of one F3: "Is" or "Is Not".
    static QStringList verdicts(QWidget* screen)
    {
        auto* solution = test::control<WorkedTextBox>(screen, QStringLiteral("TSOL"));
        const qsizetype before = solution->text().size();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        QStringList found;
        for (const QString& line : solution->text().mid(before).split(QStringLiteral("\r\n\r\n"))) {
            if (line.startsWith(QStringLiteral("-->  The Required Angle Is Not = ")))
                found << QStringLiteral("Is Not");
            else if (line.startsWith(QStringLiteral("-->  The Required Angle Is = ")))
                found << QStringLiteral("Is");
        }
        return found;
    }

    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(TrigSolutionsTest)
#include "test_trigsolutions.moc"
