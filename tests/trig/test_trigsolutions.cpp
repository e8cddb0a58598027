// The screen against the truth, decided apart from its code by the oracle in the test support
// (the half-angle polynomial multiplied out in exact rationals, Sturm sequences, MPFR angles):
// every root and angle it shows is a true one to its last digit, every solution in the range is
// shown, and Check says "Is" exactly when a solution lies within what the typed digits stand for.
#include "support/testsupport.h"
#include "support/trigoracle.h"
#include "trig/certified.h"
#include "trig/trigequationscreen.h"
#include "trig/trigsession.h"
#include "worked/numbertext.h"
#include "worked/workedtextbox.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <set>

using namespace meshora;

namespace {

using Real = long double;
const Real kPiL = 3.141592653589793238462643383279502884L;

// The four coefficients as typed: texts of T1, T4, T7 and T10.
struct Equation {
    QString a, b, c, d;
};

StripTexts stripOf(const Equation& e)
{
    return StripTexts{e.a, QStringLiteral("Tan"), QStringLiteral("A"), e.b, QStringLiteral("Sin"), QStringLiteral("A"),
                      e.c, QStringLiteral("Cos"), QStringLiteral("A"), e.d};
}

mpq_class exactly(const QString& text) { return strictExact(text); }

test::TrigOracle oracleOf(const Equation& e)
{
    return test::TrigOracle(exactly(e.a), exactly(e.b), exactly(e.c), exactly(e.d));
}

// Coefficients that make the chosen angles (true degrees) solutions, solved by Cramer's rule in
// long double, then typed to fifteen digits: the typed equation has solutions next to them.
Equation throughAngles(Real a, Real b0, const std::vector<Real>& degrees, bool cIsMinusD = false)
{
    std::vector<Real> angles;
    for (Real deg : degrees)
        angles.push_back(deg * kPiL / 180);
    const auto det3 = [](Real m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
               + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    Real b = b0, c = 0, d = 0;
    if (cIsMinusD) {
        // b sin + c (cos + 1) = -a tan at two angles.
        const Real m00 = std::sin(angles[0]), m01 = std::cos(angles[0]) + 1, r0 = -a * std::tan(angles[0]);
        const Real m10 = std::sin(angles[1]), m11 = std::cos(angles[1]) + 1, r1 = -a * std::tan(angles[1]);
        const Real det = m00 * m11 - m01 * m10;
        b = (r0 * m11 - m01 * r1) / det;
        c = (m00 * r1 - r0 * m10) / det;
        d = -c;
    } else if (degrees.size() == 2) {
        // c cos - d = -a tan - b sin at two angles, b given.
        const Real m00 = std::cos(angles[0]), r0 = -a * std::tan(angles[0]) - b0 * std::sin(angles[0]);
        const Real m10 = std::cos(angles[1]), r1 = -a * std::tan(angles[1]) - b0 * std::sin(angles[1]);
        const Real det = -m00 + m10;
        c = (-r0 + r1) / det;
        d = (m00 * r1 - r0 * m10) / det;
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
        b = unknowns[0];
        c = unknowns[1];
        d = unknowns[2];
    }
    return Equation{numberText(double(a)), numberText(double(b)), numberText(double(c)), numberText(double(d))};
}

// An equation whose quartic has X0 as a double root, a and b given, scaled to whole numbers,
// as a student can type them.
Equation touchingAt(const mpq_class& x, const mpq_class& a, const mpq_class& b)
{
    const std::array<mpq_class, 4> e = test::touchingAt(x, a, b);
    mpz_class common = 1;
    for (const mpq_class& q : e)
        mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), q.get_den_mpz_t());
    const auto whole = [&common](const mpq_class& q) { return QString::fromStdString(mpq_class(q * common).get_str()); };
    return Equation{whole(e[0]), whole(e[1]), whole(e[2]), whole(e[3])};
}

// What the session showed for one equation through the whole chain.
struct Chain {
    std::array<QString, 4> rootTexts; // TA1 and TA2 after F11 and F9, the last slots after F12
    std::array<QString, 4> angles;    // TA1 to TA4 after Derive Angle(s)
    QStringList written;
};

Chain runChain(TrigSession& session, const Equation& e, const RangeTexts& range)
{
    Chain chain;
    WorkedText box;
    session.calculate(box, stripOf(e));
    const TrigStep first = session.quarticStage(box, range);
    if (first.answers[0])
        chain.rootTexts[0] = *first.answers[0];
    const TrigStep second = session.cubicStage(box, range);
    if (second.answers[1])
        chain.rootTexts[1] = *second.answers[1];
    const TrigStep last = session.quadraticStage(box);
    for (int slot = 2; slot < 4; ++slot) {
        if (last.roots[slot])
            chain.rootTexts[slot] = CertifiedReal(*last.roots[slot]).text();
    }
    const TrigStep angles = session.deriveAngles(box);
    for (int slot = 0; slot < 4; ++slot)
        chain.angles[slot] = angles.answers[slot].value_or(QString());
    chain.written = box.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return chain;
}

QString verdictOf(TrigSession& session, const Equation& e, const QString& typed)
{
    WorkedText box;
    const TrigStep step = session.check(box, stripOf(e), typed, QString());
    if (!step.checks[0])
        return box.text();
    return step.checks[0]->satisfies ? QStringLiteral("Is") : QStringLiteral("Is Not");
}

QString expected(bool confirmed) { return confirmed ? QStringLiteral("Is") : QStringLiteral("Is Not"); }

// Everything the oracle can say of one chain: each root and angle shown is a true one to its
// last digit, every solution between START and LAST is shown, and Check of each shown angle, and
// of it rounded and moved, agrees with it. Gives why not, or nothing.
QString disagreement(TrigSession& session, const Equation& e, const RangeTexts& range, const Chain& chain,
                     bool everyRounding = true)
{
    const test::TrigOracle oracle = oracleOf(e);
    const QString name = QStringLiteral("%1, %2, %3, %4: ").arg(e.a, e.b, e.c, e.d);
    for (const QString& root : chain.rootTexts) {
        if (!root.isEmpty() && !oracle.isRootText(root))
            return name + QStringLiteral("%1 is no root to its last digit").arg(root);
    }
    std::set<QString> distinct;
    for (const QString& angle : chain.angles) {
        if (angle.isEmpty())
            continue;
        if (!oracle.confirms(angle))
            return name + QStringLiteral("%1 is no solution to its last digit").arg(angle);
        distinct.insert(angle);
    }
    const mpq_class start = exactly(range.start), last = exactly(range.last);
    const mpq_class low = std::min(start, last), high = std::max(start, last);
    int shown = 0;
    for (const QString& angle : distinct)
        shown += oracle.solutionsShownBy(angle, low, high);
    const int solutions = oracle.solutionsWithTangentBetween(low, high);
    if (shown < solutions)
        return name + QStringLiteral("%1 solutions in the range, %2 shown").arg(solutions).arg(shown);
    for (const QString& angle : distinct) {
        const double value = nearestDouble(strictExact(angle));
        QStringList typings{angle, QString::number(value, 'f', 2), QString::number(value + 0.004, 'f', 3),
                            QString::number(value + 0.01, 'f', 2)};
        if (everyRounding) {
            typings << QString::number(value, 'f', 3) << QString::number(value - 0.006, 'f', 3)
                    << QString::number(value, 'f', 0);
        }
        for (const QString& typed : typings) {
            const QString verdict = verdictOf(session, e, typed);
            if (verdict != expected(oracle.confirms(typed)))
                return name + QStringLiteral("Check of %1 says %2").arg(typed, verdict);
        }
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Equation)

class TrigSolutionsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // The oracle itself, on what is known: the chosen angles of an equation built through them
    // are solutions, X = 1 and -1 are none without a tan term unless the equation holds there,
    // and a shown root stands for a root.
    void oracleKnowsTheChosenAngles()
    {
        const test::TrigOracle through = oracleOf(throughAngles(1, 0, {-150, -40, 60}));
        for (const Real degrees : {-150.0L, -40.0L, 60.0L}) {
            // True degrees to the screen's: radians times 180 / (22/7) = 630/11.
            const mpq_class screen(double(degrees * kPiL / 180 * 630 / 11));
            QVERIFY(through.solutionBetween(screen - mpq_class(1, 1000000), screen + mpq_class(1, 1000000)));
        }
        QVERIFY(!through.solutionBetween(10, 11));
        const test::TrigOracle unitRoots(0, 3, 7, 0);
        QCOMPARE(unitRoots.quarticRootsBetween(mpq_class(99, 100), mpq_class(101, 100)), 1);
        QCOMPARE(unitRoots.solutionsWithTangentBetween(mpq_class(99, 100), mpq_class(101, 100)), 0);
        const test::TrigOracle rightAngle(0, 0, 3, 0);
        QCOMPARE(rightAngle.solutionsWithTangentBetween(-2, 2), 2);
        QVERIFY(rightAngle.confirms(QStringLiteral("89.96")));
        QVERIFY(test::TrigOracle(3, 2, -3, 4).isRootText(QStringLiteral("0.510353884331834")));
        QVERIFY(!test::TrigOracle(3, 2, -3, 4).isRootText(QStringLiteral("0.510353884331835")));
        QVERIFY(test::TrigOracle(2, 3, 5, -5).confirms(QStringLiteral("179.93")));
    }

    // Equations built from chosen roots, each against its known roots (40-digit arithmetic apart
    // from the program) and the oracle: F11's and F9's roots, F12's, the angles, and Check of
    // angles on both sides of what their digits allow.
    void chosenRoots_data()
    {
        QTest::addColumn<Equation>("equation");
        QTest::addColumn<QString>("last"); // START is -3, COUNTER 0.0001
        QTest::addColumn<QStringList>("roots");  // TA1, TA2, the last two slots ("" for none)
        QTest::addColumn<QStringList>("angles"); // TA1 to TA4 after Derive Angle(s)
        QTest::addColumn<QStringList>("checks"); // "typed angle=verdict"
        QTest::addColumn<QString>("line");       // a line the chain writes
        // 54 tan A + 142 sin A - 81 cos A = 7: -2 (X + 2)^2 (37X^2 - 60X + 11).
        const Equation doubled{"54", "142", "-81", "7"};
        QTest::newRow("a double root at the last stage")
            << doubled << "6" << QStringList{"1.41090819759931", "0.21071342402231", "-2", "-2"}
            << QStringList{"109.300774517681", "23.7882715989923", "-126.818853129141", "-126.818853129141"}
            << QStringList{"-126.82=Is", "-126.81=Is Not", "109.30=Is", "23.79=Is"} << "--> X = ( - -296 + Sqrt(0) ) / -148";
        QTest::newRow("a double root at the quartic stage")
            << doubled << "0" << QStringList{"-2", "-2", "0.21071342402231", "1.41090819759931"}
            << QStringList{"-126.818853129141", "-126.818853129141", "23.7882715989923", "109.300774517681"}
            << QStringList{"-126.82=Is"} << "--> Divide the first equation by X  + 2";
        QTest::newRow("a double root at the cubic stage")
            << doubled << "0.5" << QStringList{"0.21071342402231", "-2", "-2", "1.41090819759931"}
            << QStringList{"23.7882715989923", "-126.818853129141", "-126.818853129141", "109.300774517681"}
            << QStringList{"23.79=Is"} << "--> The second solution (3rd Power) exists at X = -2";
        // -6.75 tan A + 28.75 sin A - 45 cos A = 59: 14 (X - 2)^3 (X + 13/14).
        QTest::newRow("a triple root")
            << Equation{"-6.75", "28.75", "-45", "59"} << "6" << QStringList{"2", "2", "2", "-0.928571428571429"}
            << QStringList{"126.818853129141", "126.818853129141", "126.818853129141", "-85.7233036254212"}
            << QStringList{"126.82=Is", "126.83=Is Not", "-85.72=Is"} << "&--> Solution exists at X = 2";
        // 3 cos A = 0: A = 90 and -90 degrees (89.96 here), no tan term.
        QTest::newRow("right angles without a tan term")
            << Equation{"0", "0", "3", "0"} << "6" << QStringList{"1", "-1", "", ""}
            << QStringList{"89.9637896255259", "-89.9637896255259", "", ""}
            << QStringList{"89.96=Is", "89.9637896255259=Is", "-89.96=Is", "89.95=Is Not"}
            << "--> These Roots X = 1 And X = -1 Came In By Multiplying By (1-X^2) (a = 0), Not From The Equation, So "
               "They Give No Angle.";
        // 1E-250 tan A + cos A = 0: two solutions 1E-125 radian about -90 degrees, none at +90.
        QTest::newRow("a tan term of 1E-250")
            << Equation{"1E-250", "0", "1", "0"} << "6" << QStringList{"-1", "-1", "", ""}
            << QStringList{"-89.9637896255259", "-89.9637896255259", "", ""}
            << QStringList{"-89.96=Is", "89.96=Is Not", "89.9637896255259=Is Not"}
            << "--> X = ( - -2 + Sqrt(-4E-250) ) / 2";
        // 1E-17 tan A + sin A = 0.5: 30 and 150 degrees, and just past 90 and -90.
        QTest::newRow("a tan term of 1E-17")
            << Equation{"1E-17", "1", "0", "0.5"} << "6" << QStringList{"3.73205080756888", "1", "0.267949192431123", "-1"}
            << QStringList{"149.939649375876", "89.9637896255259", "29.9879298751753", "-89.9637896255259"}
            << QStringList{"89.96=Is", "-89.96=Is", "29.99=Is"} << "&--> Solution exists at X = 3.73205080756888";
        // sin A + cos A = d next to the square root of 2: no solution just above it, two close
        // ones just below.
        QTest::newRow("just above tangency")
            << Equation{"0", "1", "1", "1.4142135623732"} << "6" << QStringList{"", "", "", ""} << QStringList{"", "", "", ""}
            << QStringList{"44.98=Is Not", "44.99=Is Not"}
            << "--> Between X = -3 And X = 6, F(X) Has Only The Roots X = 1 And X = -1, Which Came In By Multiplying By "
               "(1-X^2) (a = 0), Not From The Equation, So No Root Of The Equation Was Found.";
        QTest::newRow("just below tangency")
            << Equation{"0", "1", "1", "1.414213562373"} << "6" << QStringList{"0.414213777141389", "0.414213347604834", "", ""}
            << QStringList{"44.9819158107994", "44.9818738147265", "", ""} << QStringList{"44.98=Is", "44.99=Is Not"}
            << "--> The second solution (3rd Power) exists at X = 0.414213347604834";
    }
    void chosenRoots()
    {
        QFETCH(Equation, equation);
        QFETCH(QString, last);
        QFETCH(QStringList, roots);
        QFETCH(QStringList, angles);
        QFETCH(QStringList, checks);
        QFETCH(QString, line);
        const RangeTexts range{QStringLiteral("-3"), last, QStringLiteral("0.0001")};
        TrigSession session;
        const Chain chain = runChain(session, equation, range);
        QCOMPARE(QStringList(chain.rootTexts.begin(), chain.rootTexts.end()), roots);
        QCOMPARE(QStringList(chain.angles.begin(), chain.angles.end()), angles);
        QVERIFY2(chain.written.contains(line), qPrintable(chain.written.join(u'\n')));
        const test::TrigOracle oracle = oracleOf(equation);
        for (const QString& check : checks) {
            const QString typed = check.section(u'=', 0, 0);
            QCOMPARE(verdictOf(session, equation, typed), check.section(u'=', 1));
            QCOMPARE(expected(oracle.confirms(typed)), check.section(u'=', 1));
        }
        const QString wrong = disagreement(session, equation, range, chain);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Equations typed into the screen itself, the keys pressed as a student does: every angle in
    // the answer boxes is a solution, every solution of the range reaches one, and Check agrees.
    void everySolutionAndNothingElse_data()
    {
        QTest::addColumn<Equation>("equation");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("step");
        const auto row = [](const char* name, const Equation& e, const char* start = "-6", const char* last = "6",
                            const char* step = "0.0001") {
            QTest::newRow(name) << e << QString::fromLatin1(start) << QString::fromLatin1(last) << QString::fromLatin1(step);
        };
        row("design equation", Equation{"3", "+2", "-3", "4"}, "-3.00", "6.00");
        row("design equation x 1000", Equation{"3000", "2000", "-3000", "4000"}, "-3.00", "6.00");
        row("design equation x 1/1000", Equation{"0.003", "0.002", "-0.003", "0.004"}, "-3.00", "6.00");
        row("design equation, a finer step", Equation{"3", "2", "-3", "4"}, "-3.00", "6.00", "0.00001");
        row("a = 0: 3 sin A + 7 cos A = 0", Equation{"0", "3", "7", "0"}, "-3.00", "6.00");
        row("a = 0: sin A + cos A = 1.4142, two close solutions", Equation{"0", "1", "1", "1.4142"});
        row("a = 0 through 30 and 100 degrees", throughAngles(0, 1, {30, 100}));
        row("a = 0, A = 90 degrees a solution", throughAngles(0, 2, {90, -30}));
        row("c = -d: 2, 3, 5, -5", Equation{"2", "3", "5", "-5"});
        row("c = -d through 70 and -100 degrees", throughAngles(1, 0, {70, -100}, true));
        row("c = -d and a = b: 1, 1, 2, -2", Equation{"1", "1", "2", "-2"});
        row("roots near +-90 degrees: 1, 2, -327708.3, 3", Equation{"1", "2", "-327708.3", "3"});
        row("near 90 and -90 degrees through chosen angles", throughAngles(1, 0, {89.9L, -89.95L, 20}));
        row("several roots: -150, -40 and 60 degrees", throughAngles(1, 0, {-150, -40, 60}));
        row("near-double root: 50 and 50.3 degrees", throughAngles(1, 0, {50, 50.3L, -120}));
        row("1, -1.9, 0, 0.05", Equation{"1", "-1.9", "0", "0.05"}, "-3.00", "6.00");
        row("1, 1, -2.0012, 2", Equation{"1", "1", "-2.0012", "2"}, "-3.00", "6.00");
        row("complex pair: 1, 2, -327708.3, 3 over the design range", Equation{"1", "2", "-327708.3", "3"}, "-3.00", "6.00");
    }
    void everySolutionAndNothingElse()
    {
        QFETCH(Equation, equation);
        QFETCH(QString, start);
        QFETCH(QString, last);
        QFETCH(QString, step);
        TrigSession& session = services->sessions.trig;
        TrigEquationScreen* screen = test::openTrigScreen();
        test::typeInto(box(screen, "T1"), equation.a);
        test::typeInto(box(screen, "T4"), equation.b);
        test::typeInto(box(screen, "T7"), equation.c);
        test::typeInto(box(screen, "T10"), equation.d);
        test::typeInto(box(screen, "TS"), start);
        test::typeInto(box(screen, "TL"), last);
        test::typeInto(box(screen, "TCT"), step);
        QTest::keyClick(box(screen, "T10"), Qt::Key_Return);
        for (const auto key : {Qt::Key_F11, Qt::Key_F9, Qt::Key_F12})
            test::pressShortcut(screen, QKeySequence(key));
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_A));

        Chain chain;
        for (int slot = 0; slot < 4; ++slot) {
            chain.angles[slot] = box(screen, kBoxes[slot])->text();
            if (const std::optional<RealRoot> root = session.slot(slot).root)
                chain.rootTexts[slot] = CertifiedReal(*root).text();
        }
        const QString wrong = disagreement(session, equation, RangeTexts{start, last, step}, chain);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Check (F3) of the two angles shown confirms both.
        QVERIFY(!chain.angles[0].isEmpty() && !chain.angles[1].isEmpty());
        auto* solution = test::control<WorkedTextBox>(screen, QStringLiteral("TSOL"));
        const qsizetype before = solution->text().size();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        QCOMPARE(solution->text().mid(before).count(QStringLiteral("-->  The Required Angle Is = ")), 2);
    }

    // Equations at the finest the screen works to, whose roots lie 1E-5000 apart or closer, three
    // of them next to X = 1 or -1, or next to a turning point of the quartic: every root and angle
    // shown, every solution of the range, and Check, against the oracle.
    void finestEquationsAgainstTheOracle_data()
    {
        QTest::addColumn<Equation>("equation");
        const QString nudge = QString(kFinestPlaces - 1, u'0') + u'1';
        QTest::newRow("1E-10000 tan A + cos A = 0") << Equation{"1E-10000", "0", "1", "0"};
        QTest::newRow("-1E-10000 tan A + cos A = 0") << Equation{"-1E-10000", "0", "1", "0"};
        QTest::newRow("three roots next to X = 1") << Equation{"-1E-10000", "1", "0", "1"};
        QTest::newRow("three roots next to X = -1") << Equation{"1E-10000", "-1", "0", "1"};
        QTest::newRow("next to 90 degrees") << Equation{"1E-10000", "1", "1E-10000", "1"};
        QTest::newRow("a double root nudged at the 10,000th place")
            << Equation{"54", "142", "-81", QStringLiteral("7.") + nudge};
        QTest::newRow("a = 0, a root next to X = 1") << Equation{"0", "1", "1", QStringLiteral("1.") + nudge};
    }
    void finestEquationsAgainstTheOracle()
    {
        QFETCH(Equation, equation);
        const RangeTexts range{QStringLiteral("-3"), QStringLiteral("6"), QStringLiteral("0.0001")};
        TrigSession session;
        const Chain chain = runChain(session, equation, range);
        QVERIFY2(!chain.written.join(u' ').contains(QStringLiteral("Stopped")), qPrintable(chain.written.join(u'\n')));
        const QString wrong = disagreement(session, equation, range, chain, false);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // 2,000 equations through the session: integer and decimal coefficients, a third built with a
    // double root; every root and angle shown, every solution of the range, and every Check of a
    // shown angle and of it moved, against the oracle.
    void randomEquationsAgainstTheOracle()
    {
        QRandomGenerator random(20241113);
        const RangeTexts range{QStringLiteral("-12"), QStringLiteral("12"), QStringLiteral("0.001")};
        TrigSession session;
        int withSolutions = 0, doubled = 0;
        for (int round = 0; round < 2000; ++round) {
            const auto whole = [&random] { return QString::number(random.bounded(-20, 21)); };
            const auto decimals = [&random] { return QString::number(random.bounded(-5000, 5001) / 1000.0, 'f', 3); };
            Equation e;
            if (round % 3 == 2) {
                // A double root at X0 = k/4 (not 1 or -1), a and b small whole numbers.
                int quarter = 0;
                while (quarter == 0 || std::abs(quarter) == 4)
                    quarter = random.bounded(-12, 13);
                e = touchingAt(mpq_class(quarter, 4), random.bounded(-9, 10), random.bounded(-9, 10));
                ++doubled;
            } else if (round % 3 == 1) {
                e = Equation{decimals(), decimals(), decimals(), decimals()};
            } else {
                e = Equation{whole(), whole(), whole(), whole()};
            }
            const Chain chain = runChain(session, e, range);
            const QString wrong = disagreement(session, e, range, chain, false);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            if (!chain.angles[0].isEmpty())
                ++withSolutions;
        }
        QVERIFY(withSolutions > 1000);
        QCOMPARE(doubled, 666);
    }

private:
    static constexpr const char* kBoxes[4] = {"TA1", "TA2", "TA3", "TA4"};
    static QLineEdit* box(QWidget* screen, const char* name)
    {
        return test::control<QLineEdit>(screen, QString::fromLatin1(name));
    }

    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(TrigSolutionsTest)
#include "test_trigsolutions.moc"
