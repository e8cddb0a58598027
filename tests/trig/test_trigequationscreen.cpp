/*
 * Qt Test suite that drives the trig equation screen as a user would, through typed text, Enter,
 * menu shortcuts and clicks, and checks the worked text, the answer boxes, and the quartic and
 * root slots held by the program's trig session. The equation is a Tan A + b Sin A + c Cos A = d,
 * with a, b, c and d typed into T1, T4, T7 and T10. CALCULATE (Enter or Command1) turns it into a
 * quartic in the half tangent. F11 scans that quartic for a root, F9 scans the cubic it leaves,
 * F12 solves the quadratic that remains, Ctrl+A turns the roots into angles and F3 checks the
 * typed angles. Each stage needs the one before it since the last CALCULATE, so many tests run
 * keys in a set order and then read session() and the screen. Fresh test services for every test
 * keep one test's session from reaching the next.
 */
#include "scanstops.h"
#include "support/testsupport.h"
#include "trig/trigequation.h"
#include "trig/trigequationscreen.h"
#include "trig/trigsession.h"
#include "widgets/lifecycle.h"
#include "worked/numbertext.h"
#include "worked/regionaltext.h"
#include "worked/workedtextbox.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

#include <cmath>

using namespace meshora;

namespace {

// The ten strip boxes T1 to T10 as the screen opens, in the order strip() reads them. The
// coefficients sit in T1, T4, T7 and T10, so the design equation is 3 Tan A + 2 Sin A - 3 Cos A =
// 4.
const QStringList kStripDesign{"3", "Tan", "A", "+2", "Sin", "A", "-3", "Cos", "A", "4"};
// The four answer boxes. Ctrl+A writes one angle per root slot into them, and F3 checks the first
// two.
const QStringList kAnswerBoxes{"TA1", "TA2", "TA3", "TA4"};

// The whole worked text of the design run, built in the order the design test gives its commands:
// CALCULATE, F11, F9, F12, Ctrl+A, F3.
QString designChain()
{
    QString text;
    // Each golden file holds the lines one command appends, so joining them gives the text after
    // the full chain.
    for (const char* part : {"calculate-design", "quartic-stage-design", "cubic-stage-design",
                             "quadratic-stage-design", "angles-design", "check-design"})
        text += test::golden(QStringLiteral("trig/%1.txt").arg(QLatin1String(part)));
    return text;
}

} // namespace

// Each test opens the screen through the shared test helper and reads the program's state through
// the test services. Qt Test runs init before and cleanup after every test function and every data
// row.
class TrigEquationScreenTest : public QObject {
    Q_OBJECT

private slots:
    // New services per test or row reset the trig session, so a quartic or root slot one test
    // derived cannot pass for another test's result.
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // The opening state: a fixed-size window with no maximize button, the design strip and range,
    // empty answers, an empty read-only solution box, and the question text.
    void designState()
    {
        TrigEquationScreen* screen = openScreen();
        QCOMPARE(screen->windowTitle(), QStringLiteral("Technical Math 4 Screen (Trigonometrical Equation):"));
        QVERIFY(!(screen->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(screen->minimumSize(), screen->maximumSize());
        QCOMPARE(strip(screen), kStripDesign);
        // START, LAST and COUNTER as they open. Every F11 or F9 scan in the design tests runs from
        // -3 to 6 in steps of 0.0001.
        QCOMPARE(texts(screen, {"TS", "TL", "TCT"}), (QStringList{"-3.00", "6.00", "0.0001"}));
        QCOMPARE(texts(screen, kAnswerBoxes), QStringList(4, QString()));
        // Only the first two answer boxes take typing, because F3 checks only those two. The last
        // two are filled by Ctrl+A alone.
        QCOMPARE(readOnly(screen, kAnswerBoxes), (QList<bool>{false, false, true, true}));
        QVERIFY(solution(screen)->text().isEmpty());
        QVERIFY(solution(screen)->isReadOnly());
        QCOMPARE(solution(screen)->palette().color(QPalette::Base), QColor(255, 255, 255));
        QVERIFY(test::control<QLabel>(screen, "LBTIME")->text().isEmpty());
        QCOMPARE(screen->centralWidget()->palette().color(QPalette::Window), QColor(0, 0, 0));

        // Each label's caption, with the exact leading spaces that set where the text sits on the
        // black window.
        const QList<std::pair<const char*, const char*>> captions{
            {"Label1", "    TRIG     EQUATION         5"},
            {"Label4", " ="},
            {"Label3", "  Y"},
            {"Label6", " ="},
            {"Label11", "START:"},
            {"Label10", "LAST:"},
            {"Label9", "COUNTER:"},
            {"Label2", "&SOLUTION TO QUESTION ABOVE (TRIG FUNCTION):"},
            {"Label5", " Answer:"},
            {"Label8", "  Roots:"},
            {"Label7", "      Thita:"},
        };
        for (const auto& [name, caption] : captions)
            QCOMPARE(test::control<QLabel>(screen, name)->text(), QString::fromLatin1(caption));
        QCOMPARE(test::control<QLabel>(screen, "Label11")->palette().color(QPalette::Window), QColor(0, 255, 255));
        QCOMPARE(test::control<QLabel>(screen, "Label1")->palette().color(QPalette::Window), QColor(255, 0, 255));
        QCOMPARE(test::control<QLabel>(screen, "Label5")->palette().color(QPalette::Window), QColor(255, 255, 0));
        // The buddy lets the mnemonic in "&SOLUTION" move focus to the worked text box.
        QCOMPARE(test::control<QLabel>(screen, "Label2")->buddy(), solution(screen));
        QCOMPARE(test::control<QGroupBox>(screen, "Frame1")->title(), QStringLiteral("Trig. Function/Equation:"));
        QCOMPARE(test::control<QGroupBox>(screen, "Frame2")->title(), QStringLiteral("RANGE:"));
        QCOMPARE(test::control<QPushButton>(screen, "Command1")->text(), QStringLiteral("&CALCULATE"));
        QCOMPARE(box(screen, "T1")->font().pointSizeF(), 12.0);
        QCOMPARE(box(screen, "T2")->font().pointSizeF(), 9.75);

        // The question box shows fixed text in CR LF lines, which the solution box also uses.
        // Every expected line in this suite ends with "\r\n".
        auto* question = test::control<WorkedTextBox>(screen, "TQST");
        QCOMPARE(question->text(), QStringLiteral("\r\n--> Solve for the values of X on the given interval if \r\n\r\n"
                                                  "--> X falls between -Inf to +Inf.\r\n\r\n"
                                                  "--> i.e -Inf <= X <= +Inf\r\n\r\n"
                                                  "--> Y = 7CosX + 3SinX \r\n\r\n"
                                                  "--> Y = 0\r\n"));
        QVERIFY(question->isReadOnly());
    }

    // Every design caption shows whole on one line; the title wraps within its height.
    void designCaptionsFitTheirLabels()
    {
        TrigEquationScreen* screen = openScreen();
        for (const char* name : {"Label4", "Label3", "Label6", "Label11", "Label10", "Label9", "Label2", "Label5",
                                 "Label8", "Label7"}) {
            auto* label = test::control<QLabel>(screen, name);
            QVERIFY2(label->sizeHint().width() <= label->width(), name);
            QVERIFY2(label->sizeHint().height() <= label->height(), name);
        }
        auto* title = test::control<QLabel>(screen, "Label1");
        // The title is allowed to wrap, so it is measured with heightForWidth at its fixed width
        // instead of with the one-line size hint.
        QVERIFY(title->heightForWidth(title->width()) <= title->height());
    }

    // The menu bar flattened by the helper. A top menu appears as "object|caption", an item as
    // "menu|object|caption|shortcut", and a separator as "menu|-".
    void menuTable()
    {
        TrigEquationScreen* screen = openScreen();
        const QStringList expected{
            "mnuexecute|&Execute",
            "&Execute|mnudelete|Delete|Ctrl+D",
            "&Execute|-",
            "&Execute|mnusaveas|Save As|Ctrl+Y",
            "&Execute|-",
            "&Execute|mnusave|Save|Ctrl+S",
            "&Execute|-",
            "&Execute|mnuprint|Print|Ctrl+P",
            "&Execute|-",
            "&Execute|mnuquit|Quit|Ctrl+Q",
            "mnuoption|&Option",
            "&Option|mnufont|Font|Ctrl+F",
            "&Option|-",
            "&Option|mnucolor|Color|Ctrl+L",
            "&Option|-",
            "&Option|mnuvalueselection|Value Selection|F1",
            "&Option|-",
            "&Option|mnusolve|Solve Value|F2",
            "&Option|-",
            "&Option|mnucheck|Check (Cheking Process)|F3",
            "&Option|-",
            "&Option|mnucalculator|Calculator|F5",
            "&Option|-",
            "&Option|mnuplot|Plot Graph/Fuction|F4",
            "&Option|-",
            "&Option|mnuprevious|Previous Question (Screen)|F6",
            "&Option|-",
            "&Option|mnunext|Next Question (Screen)|F7",
            "&Option|-",
            "&Option|mnulastscreen|Last Question (Screen)|F8",
            "&Option|-",
            "&Option|mnulist|Trigonometrical Table(List)|Ctrl+T",
            "&Option|-",
            "&Option|mnufourth|Fourth Zero()/Root|F11",
            "&Option|-",
            "&Option|mnufianl|Third Zero/root|F9",
            "&Option|-",
            "&Option|mnulast|Last Roots/Zeros|F12",
            "MNUTOOLS|&Tools",
            "&Tools|mnuforthscr|Fourth Degree Screen|Ctrl+F1",
            "&Tools|-",
            "&Tools|mnu3rddegree|Third Degree Screen|Ctrl+F2",
            "&Tools|-",
            "&Tools|mnuderiveangle|Derive Angle(s)|Ctrl+A",
        };
        QCOMPARE(test::menuTable(screen), expected);
    }

    // Enter, F11, F9, F12, Ctrl+A and F3 on the design equation and range.
    void designEquationIsSolvedAndChecked()
    {
        TrigEquationScreen* screen = openScreen();
        const QFont designed = box(screen, "TA3")->font();
        box(screen, "T10")->setFocus();
        // Return in the last coefficient box runs CALCULATE through the window's default button.
        QTest::keyClick(box(screen, "T10"), Qt::Key_Return);
        MESHORA_COMPARE_TEXT(solution(screen)->text(), test::golden("trig/calculate-design.txt"));
        // The half-tangent quartic, X^4 down to X^0. With t = tan(A/2), the coefficients are c+d,
        // 2a-2b, -2c, 2a+2b and c-d. For a=3, b=2, c=-3, d=4 that gives 1, 2, 6, 10, -7.
        QCOMPARE(quarticNow(), (std::vector<mpq_class>{1, 2, 6, 10, -7}));

        test::pressShortcut(screen, QKeySequence(Qt::Key_F11));
        // F11 scans t^4+2t^3+6t^2+10t-7 from -3 to 6 and writes the first root it finds into TA1
        // and slot 0.
        QCOMPARE(box(screen, "TA1")->text(), QStringLiteral("0.510353884331834"));
        QVERIFY(showsWhole(box(screen, "TA1")));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F9));
        // F9 scans the cubic left after the first root and writes its root into TA2 and slot 1.
        QCOMPARE(box(screen, "TA2")->text(), QStringLiteral("-2.12338494056177"));
        QVERIFY(showsWhole(box(screen, "TA2")));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F12));
        // The quadratic's roots are complex: the last two slots hold no root.
        QCOMPARE(rootSlots(), (QStringList{"0.510353884331834", "-2.12338494056177", "none", "none"}));

        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_A));
        // Each root r becomes the angle 2·atan(r) in degrees. For example, 2·atan(0.51035) ≈ 54.05
        // and 2·atan(-2.12338) ≈ -129.51. The two slots without a root leave TA3 and TA4 empty.
        QCOMPARE(texts(screen, kAnswerBoxes), (QStringList{"54.0535837336856", "-129.512049129194", "", ""}));
        // Longer than the box is wide in the designed type: set smaller, shown from the first digit.
        QCOMPARE(box(screen, "TA2")->cursorPosition(), 0);
        for (const QString& name : kAnswerBoxes) {
            QVERIFY2(showsWhole(box(screen, name)), qPrintable(name));
            // A long answer may be shown in a smaller font to fit, but never below 6 points.
            QVERIFY(box(screen, name)->font().pointSizeF() >= 6);
        }
        QCOMPARE(box(screen, "TA3")->font(), designed); // an empty one keeps the designed type
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        // F3 appends the check, so the whole text must equal the joined golden files of every
        // step.
        MESHORA_COMPARE_TEXT(solution(screen)->text(), designChain());
        // No command in the chain writes back into the strip.
        QCOMPARE(strip(screen), kStripDesign);
    }

    // The default button: Enter runs "&CALCULATE" wherever the focus is on the window.
    void enterCalculates_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("range box") << "TS";
        QTest::newRow("answer box") << "TA2";
        QTest::newRow("worked text") << "TSOL";
        QTest::newRow("the button itself") << "Command1";
    }
    void enterCalculates()
    {
        QFETCH(QString, focus);
        TrigEquationScreen* screen = openScreen();
        QWidget* control = test::findControl(screen, focus);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Enter);
        // Every row writes the same design CALCULATE text, because Enter alone changes nothing
        // before it.
        MESHORA_COMPARE_TEXT(solution(screen)->text(), test::golden("trig/calculate-design.txt"));
    }

    void deriveAnglesShortcutWorksFromEveryBox_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("coefficient box") << "T1";
        QTest::newRow("range box") << "TS";
        QTest::newRow("answer box") << "TA1";
        QTest::newRow("worked text") << "TSOL";
        QTest::newRow("the button") << "Command1";
    }
    void deriveAnglesShortcutWorksFromEveryBox()
    {
        QFETCH(QString, focus);
        // The slots hold no root when the program starts: each says why.
        TrigEquationScreen* screen = openScreen();
        // The key is typed as a real key press, not sent through pressShortcut, so the window must
        // be active for Qt to match it to the menu shortcut.
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));
        QWidget* control = test::findControl(screen, focus);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        // On a fresh screen every slot is empty, so the golden text gives one reason line per
        // answer.
        MESHORA_COMPARE_TEXT(solution(screen)->text(), test::golden("trig/angles-before-calculate.txt"));
        // The coefficient box that held focus keeps its text.
        QCOMPARE(box(screen, "T1")->text(), QStringLiteral("3"));
    }

    // A quartic with four real roots: F12 fills slots 2 and 3 with the quadratic's two real roots.
    void quadraticStageFillsTheLastTwoSlots()
    {
        TrigEquationScreen* screen = openScreen();
        // Four real roots: F11 finds 1.367, F9 0.791, and F12 the last two.
        for (const auto& [name, value] : {std::pair{"T1", "0.4197"}, {"T4", "1.8004"}, {"T7", "-5.8581"},
                                          {"T10", "2.1686"}})
            typeInto(box(screen, QString::fromLatin1(name)), QString::fromLatin1(value));
        // A coarser COUNTER of 0.001 is used for this equation.
        typeInto(box(screen, "TCT"), QStringLiteral("0.001"));
        QTest::keyClick(box(screen, "T1"), Qt::Key_Return);
        for (const auto key : {Qt::Key_F11, Qt::Key_F9, Qt::Key_F12})
            test::pressShortcut(screen, QKeySequence(key));
        QCOMPARE(rootSlots(), (QStringList{"1.3669562012098", "0.79051449970763", "-1.76570084235357", "-1.1402181577914"}));
    }

    // Equations built from a chosen angle: every root the stages find is a root of the quartic,
    // and the check confirms both angles derived from them.
    void chosenAnglesAreFoundAndConfirmed_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("degrees");
        QTest::newRow("40 degrees") << 3.0 << 2.0 << 4.0 << 40.0;
        QTest::newRow("120 degrees") << 1.0 << -2.0 << 1.0 << 120.0;
        QTest::newRow("-60 degrees") << 2.0 << 1.0 << -1.0 << -60.0;
        QTest::newRow("75 degrees, negative tangent coefficient") << -1.0 << 3.0 << 2.0 << 75.0;
        QTest::newRow("-150 degrees") << 2.0 << 3.0 << 1.0 << -150.0;
    }
    void chosenAnglesAreFoundAndConfirmed()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, d);
        QFETCH(double, degrees);
        const double angle = degrees * M_PI / 180;
        // The c that makes a Tan A + b Sin A + c Cos A = d hold at A. For the 120-degree row: tan
        // = -1.7321, sin = 0.8660, cos = -0.5, so c = (1 + 1.7321 + 1.7321) / -0.5 ≈ -8.928.
        // Angles whose cosine is 0 are not among the rows.
        const double c = (d - a * std::tan(angle) - b * std::sin(angle)) / std::cos(angle);

        TrigEquationScreen* screen = openScreen();
        typeInto(box(screen, "T1"), numberText(a));
        typeInto(box(screen, "T4"), numberText(b));
        typeInto(box(screen, "T7"), numberText(c));
        typeInto(box(screen, "T10"), numberText(d));
        QTest::keyClick(box(screen, "T10"), Qt::Key_Return);
        for (const auto key : {Qt::Key_F11, Qt::Key_F9, Qt::Key_F12})
            test::pressShortcut(screen, QKeySequence(key));

        const double tanHalf = std::tan(angle / 2);
        // The quartic is read back from the session, not rebuilt here, so the check is against
        // what CALCULATE derived.
        const Quartic& q = session().quartic();
        const auto f = [&q](double x) {
            // Horner evaluation of the session's quartic, with each exact rational coefficient
            // turned into a double.
            return (((q.x4.get_d() * x + q.x3.get_d()) * x + q.x2.get_d()) * x + q.x1.get_d()) * x + q.x0.get_d();
        };
        // The 1e-9 bound holds because c was computed so that the equation is exact at the chosen
        // angle, up to double rounding.
        QVERIFY2(std::abs(f(tanHalf)) < 1e-9, "the chosen angle's half tangent is a root of the derived quartic");
        for (int slot = 0; slot < 2; ++slot) {
            // The slot's root is read through its printed text, the same text the screen shows,
            // and parsed back to a double.
            const double root = CertifiedReal(*session().slot(slot).root).text().toDouble();
            const double around = 2e-4;
            // A slot passes if the quartic is nearly 0 there or changes sign within 2e-4 on either
            // side. This allows for the printed digits of a steep or flat root.
            const bool bracketed = std::abs(f(root)) <= 0.001 || (f(root - around) < 0) != (f(root + around) < 0);
            QVERIFY2(bracketed, qPrintable(QStringLiteral("slot %1 holds %2, no root of the quartic")
                                               .arg(slot)
                                               .arg(numberText(root))));
        }

        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_A));
        const qsizetype before = solution(screen)->text().size();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        // Only the text F3 appends is counted. Exactly two confirmations means both angles from
        // Ctrl+A were confirmed and neither was rejected.
        const QString check = solution(screen)->text().mid(before);
        QCOMPARE(check.count(QStringLiteral("-->  The Required Angle Is = ")), 2);
        QVERIFY(!check.contains(QStringLiteral("Is Not")));
    }

    // A stage that cannot run, or finds no root, says why in one line, at once. What it and the
    // later stages gave before is void, in the boxes and the slots, and the next stage names it.
    void stoppedStageVoidsItsResultAndTheLaterOnes_data()
    {
        // The shared scan-stop rows supply START, LAST, COUNTER and the one line the stage is
        // expected to write for them.
        addScanStopRows();
    }
    void stoppedStageVoidsItsResultAndTheLaterOnes()
    {
        QFETCH(QString, start);
        QFETCH(QString, last);
        QFETCH(QString, step);
        QFETCH(QString, line);
        // A row whose line reports no root, rather than a stop, changes how the next stage names
        // the reason.
        const bool noRoot = line.startsWith(QStringLiteral("--> No Root Was Found"));
        const QStringList designAnswers{"0.510353884331834", "-2.12338494056177", "", ""};
        const QStringList designSlots{"0.510353884331834", "-2.12338494056177", "none", "none"};
        TrigEquationScreen* screen = openScreen();
        // The design chain is rebuilt from scratch on each pass, first to test F11 and then F9.
        // Because both stages ran before each pass, there are earlier results to void.
        for (const int key : {int(Qt::Key_F11), int(Qt::Key_F9)}) {
            typeInto(box(screen, "TS"), QStringLiteral("-3.00"));
            typeInto(box(screen, "TL"), QStringLiteral("6.00"));
            typeInto(box(screen, "TCT"), QStringLiteral("0.0001"));
            QTest::keyClick(box(screen, "T1"), Qt::Key_Return);
            test::pressShortcut(screen, QKeySequence(Qt::Key_F11));
            test::pressShortcut(screen, QKeySequence(Qt::Key_F9));
            QCOMPARE(texts(screen, kAnswerBoxes), designAnswers);

            typeInto(box(screen, "TS"), start);
            typeInto(box(screen, "TL"), last);
            typeInto(box(screen, "TCT"), step);
            const QString before = solution(screen)->text();
            QElapsedTimer clock;
            clock.start();
            test::pressShortcut(screen, QKeySequence(key));
            // A stage must give up within 10 seconds even on a range or step that would mean a
            // huge scan.
            QVERIFY(clock.elapsed() < 10000);
            MESHORA_COMPARE_TEXT(solution(screen)->text(), before + line + QStringLiteral("\r\n\r\n"));
            // F11 keeps no earlier answer. F9 keeps TA1 and slot 0 from F11, and voids its own
            // result and the later ones. For example, F9 gives kept = 1: {"0.510…", "", "", ""}.
            const qsizetype kept = key == Qt::Key_F11 ? 0 : 1;
            QCOMPARE(texts(screen, kAnswerBoxes), designAnswers.first(kept) + QStringList(4 - kept, QString()));
            QCOMPARE(rootSlots(), designSlots.first(kept) + QStringList(4 - kept, QStringLiteral("none")));

            const QString stage = key == Qt::Key_F11 ? QStringLiteral("Fourth Zero()/Root (F11)")
                                                     : QStringLiteral("Third Zero/root (F9)");
            const QString input = key == Qt::Key_F11 ? QStringLiteral("Cubic To Scan")
                                                     : QStringLiteral("Quadratic To Solve");
            const qsizetype written = solution(screen)->text().size();
            // The stage after the stopped one must name it and its outcome, not just say its input
            // is missing.
            test::pressShortcut(screen, QKeySequence(key == Qt::Key_F11 ? Qt::Key_F9 : Qt::Key_F12));
            MESHORA_COMPARE_TEXT(solution(screen)->text().mid(written),
                                 QStringLiteral("--> Stopped: %1 %2, So There Is No %3: Run It Again With Another "
                                                "START, LAST Or COUNTER, Or CALCULATE Another Equation. \r\n\r\n")
                                     .arg(stage, noRoot ? QStringLiteral("Found No Root In Its Range")
                                                        : QStringLiteral("Stopped"),
                                          input));
        }
    }

    // Whatever ran before, the last command of an order writes its own lines and the answer boxes
    // show only what the current chain found: each order that once showed a stale or unexplained
    // result, with the lines its last command writes and the answer boxes after it.
    void lastCommandShowsOnlyTheCurrentChain_data()
    {
        // Each row sets the four coefficients, runs a list of commands, and checks only the lines
        // the last command writes.
        QTest::addColumn<QStringList>("equation"); // T1, T4, T7, T10
        QTest::addColumn<QStringList>("commands"); // keys, or "BOX=text" to type into a box
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("answers"); // empty: not compared
        const QStringList fourRealRoots{"0.4197", "1.8004", "-5.8581", "2.1686"};
        // The full chain, from CALCULATE through Ctrl+A, that most rows start from.
        const QStringList chain{"Enter", "F11", "F9", "F12", "Ctrl+A"};
        // After a second F11 with LAST = 1.2, the quadratic from the old F9 must not be used. TA2
        // is emptied and F12 asks for F9 again.
        QTest::newRow("F12 after F11 ran again stops, naming F9")
            << fourRealRoots << chain + QStringList{"TL=1.2", "F11", "F12"}
            << QStringList{"--> Stopped: There Is No Quadratic To Solve Yet: Run Third Zero/root (F9) First. "}
            << QStringList{"0.79051449970763", "", "", ""};
        const QString f9NotRun = QStringLiteral(" --> The %1 answer: Third Zero/root (F9) Has Not Run Since Fourth Zero()/Root "
                                                "(F11), So No Angle.");
        // With only F11 run again, Ctrl+A gives one angle. The other three answers say F9 has not
        // run since then.
        QTest::newRow("angles after F11 ran again are its own alone")
            << fourRealRoots << chain + QStringList{"TL=1.2", "F11", "F12", "Ctrl+A"}
            << QStringList{" --> The Result Of The Angle Is = 76.6229229031893", f9NotRun.arg("second"), f9NotRun.arg("third"),
                           f9NotRun.arg("fourth")}
            << QStringList{"76.6229229031893", "", "", ""};
        // The four real roots give four angles. The written lines show two decimals, while the
        // boxes hold the full digits.
        QTest::newRow("all four angles of the first run")
            << fourRealRoots << chain
            << QStringList{" --> The Result Of The Angle Is = 107.58 Degree",
                           " --> The Result Of The Angle Is = 76.62 Degree",
                           " --> The Result Of The Angle Is = -120.90 Degree",
                           " --> The Result Of The Angle Is = -97.46 Degree"}
            << QStringList{"107.581851469898", "76.6229229031893", "-120.901473290208", "-97.4576198179473"};

        const QString noFurther = QStringLiteral(" --> The %1 answer: Third Zero/root (F9) Found No Further Root In The Range, "
                                                 "So No Angle.");
        // When F9 finds no root, Ctrl+A says so for the second, third and fourth answers. Only the
        // F11 angle remains.
        QTest::newRow("slots after F9 found no root in the range say so")
            << QStringList{"-4.33", "-4.28", "0.50", "-0.60"} << chain
            << QStringList{noFurther.arg("second"), noFurther.arg("third"), noFurther.arg("fourth")}
            << QStringList{"7.2801298448137", "", "", ""};
        const QString f11Stopped = QStringLiteral(" --> The %1 answer: Fourth Zero()/Root (F11) Stopped, So No Angle.");
        // COUNTER = 0 stops F11, so every answer, the first included, names the stopped stage.
        QTest::newRow("slots after a stopped stage say it stopped")
            << QStringList{"-4.33", "-4.28", "0.50", "-0.60"} << QStringList{"Enter", "TCT=0", "F11", "Ctrl+A"}
            << QStringList{f11Stopped.arg("first"), f11Stopped.arg("second"), f11Stopped.arg("third"), f11Stopped.arg("fourth")}
            << QStringList(4, QString());
        const QString calculateStopped = QStringLiteral(" --> The %1 answer: The Last CALCULATE Stopped, So No Angle.");
        // A coefficient too large to read stops CALCULATE, and Ctrl+A then blames CALCULATE for
        // all four answers.
        QTest::newRow("slots after a stopped CALCULATE say it stopped")
            << QStringList{"-4.33", "-4.28", "1E+999", "-0.60"} << QStringList{"Enter", "Ctrl+A"}
            << QStringList{calculateStopped.arg("first"), calculateStopped.arg("second"), calculateStopped.arg("third"),
                           calculateStopped.arg("fourth")}
            << QStringList(4, QString());
        QTest::newRow("complex roots alone are no real root")
            << QStringList{"3", "+2", "-3", "4"} << chain
            << QStringList{" --> The third answer: No Real Root, So No Angle.", " --> The fourth answer: No Real Root, So No Angle."}
            << QStringList{"54.0535837336856", "-129.512049129194", "", ""};

        // A COUNTER of 1E+308 with START -3 and LAST 6 would leave the scan at X = -3 alone, so
        // F11 stops. The next row finds both roots with the default COUNTER.
        QTest::newRow("a step wider than the range stops")
            << QStringList{"5.62", "7.45", "1.87", "-7.61"} << QStringList{"Enter", "TCT=1E+308", "F11"}
            << QStringList{"--> Stopped: COUNTER = 1E+308 Is Wider Than The Range From START = -3 To LAST = 6, So The "
                           "Scan Would Look At X = -3 Alone. "}
            << QStringList(4, QString());
        QTest::newRow("the two roots of that range are found with a step that fits it")
            << QStringList{"5.62", "7.45", "1.87", "-7.61"} << QStringList{"Enter", "F11", "F9"}
            << QStringList{"--> The second solution (3rd Power) exists at X = -0.348014619505712"}
            << QStringList{"1.48678635656687", "-0.348014619505712", "", ""};

        // c = -d removes the X^4 term, which is c+d: here 6.62 + (-6.62) = 0.
        const QStringList halfTurn{"6.97", "3.33", "6.62", "-6.62"};
        QTest::newRow("the half turn is named as the screen measures it")
            << halfTurn << QStringList{"Enter"}
            << QStringList{"--> The X^4 Term Is 0 (c = -d): A = 179.93 Degree (180 Degree, Measured Here With Pi = "
                           "22/7) Satisfies The Equation (Tan A = Sin A = 0 And Cos A = -1, So c Cos A = -c = d), And "
                           "The Root Stages Go On With The Cubic That Remains."}
            << QStringList{};
        // F3 confirms the half-turn angle as named and reports the empty second answer.
        QTest::newRow("Check confirms the half turn as named")
            << halfTurn << QStringList{"Enter", "TA1=179.93", "F3"}
            << QStringList{"-->  The Required Angle Is = 179.93 Angle (A)  =  -6.62",
                           "-->  The second answer Is Empty, So It Holds No Angle To Check."}
            << QStringList{"179.93", "", "", ""};
    }
    void lastCommandShowsOnlyTheCurrentChain()
    {
        QFETCH(QStringList, equation);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, answers);
        TrigEquationScreen* screen = openScreen();
        const char* const coefficientBoxes[4] = {"T1", "T4", "T7", "T10"};
        for (int i = 0; i < 4; ++i)
            typeInto(box(screen, QString::fromLatin1(coefficientBoxes[i])), equation[i]);
        // This is set before each command, so after the loop it marks where the last command's
        // text begins.
        qsizetype before = 0;
        for (const QString& command : commands) {
            before = solution(screen)->text().size();
            run(screen, command);
        }
        const QStringList written =
            solution(screen)->text().mid(before).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const QString& line : lines)
            QVERIFY2(written.contains(line), qPrintable(QStringLiteral("missing: ") + line));
        // Rows with an empty answers list are not checked against the boxes.
        if (!answers.isEmpty())
            QCOMPARE(texts(screen, kAnswerBoxes), answers);
    }

    // Every way a command of this screen stops, or finds a box without what it needs, names the
    // boxes as the student sees or hears them: neither the written line nor what is heard holds a
    // code name.
    void stopLinesNameBoxesByTheirCaptions_data()
    {
        // Each row gives commands and one line the last command must write, naming its boxes by
        // caption.
        QTest::addColumn<QStringList>("commands"); // keys, or "BOX=text" to type into a box
        QTest::addColumn<QString>("line");         // a line the last command writes
        const QStringList chain{"Enter", "F11", "F9", "F12", "Ctrl+A"};
        // Each row is built from UTF-8 so the expected line can hold quotes exactly as written.
        const auto row = [](const char* name, const QStringList& commands, const char* line) {
            QTest::newRow(name) << commands << QString::fromUtf8(line);
        };
        row("coefficient a too large", {"T1=1E+400", "Enter"},
            "--> Stopped: Coefficient a Holds \"1E+400\", Which Is Too Large To Work With. ");
        row("coefficient b too large", {"T4=1E+400", "Enter"},
            "--> Stopped: Coefficient b Holds \"1E+400\", Which Is Too Large To Work With. ");
        row("coefficient c too small", {"T7=1E-100000", "Enter"},
            "--> Stopped: Coefficient c Holds \"1E-100000\", Which Is Too Small To Work With. ");
        // 1E-10001 is one place past the screen's 10,000 decimal places, so it stops with its own
        // reason, not the "too small" one.
        row("coefficient a finer than the screen works to", {"T1=1E-10001", "Enter"},
            "--> Stopped: Coefficient a Holds \"1E-10001\", Which Is Too Small To Work With Here: This Screen Works To "
            "10,000 Decimal Places. ");
        row("right-hand side with digits finer than the screen works to, Check", {"T10=4.01E-9999", "TA1=30", "F3"},
            "--> Stopped: Right-hand side d Holds \"4.01E-9999\", Whose Digits Reach Beyond The 10,000 Decimal Places "
            "This Screen Works To. ");
        row("right-hand side too large", {"T10=-1E+309", "Enter"},
            "--> Stopped: Right-hand side d Holds \"-1E+309\", Which Is Too Large To Work With. ");
        row("START too large", {"Enter", "TS=1E+999", "F11"},
            "--> Stopped: START Holds \"1E+999\", Which Is Too Large To Work With. ");
        row("LAST empty", {"Enter", "TL=", "F11"}, "--> Stopped: LAST Is Empty, So It Holds No Number. ");
        row("LAST not a number", {"Enter", "TL=six", "F11"},
            "--> Stopped: LAST Holds \"six\", Which Is Not A Number. ");
        // A decimal comma is not read as a number in COUNTER. For coefficients, a comma only ends
        // the number.
        row("COUNTER not a number, F9", {"Enter", "F11", "TCT=0,0001", "F9"},
            "--> Stopped: COUNTER Holds \"0,0001\", Which Is Not A Number. ");
        row("COUNTER 0", {"Enter", "TCT=0", "F11"}, "--> Stopped: COUNTER Is 0, So X Would Never Move From START. ");
        row("COUNTER wider than the range", {"Enter", "TCT=100", "F11"},
            "--> Stopped: COUNTER = 100 Is Wider Than The Range From START = -3 To LAST = 6, So The Scan Would "
            "Look At X = -3 Alone. ");
        row("F9 before F11", {"Enter", "F9"},
            "--> Stopped: There Is No Cubic To Scan Yet: Run Fourth Zero()/Root (F11) First. ");
        row("F12 after a stopped CALCULATE", {"T1=1E+400", "Enter", "F12"},
            "--> Stopped: The Last CALCULATE Stopped, So There Is No Quadratic To Solve: CALCULATE Again With "
            "Values It Can Use. ");
        row("first answer not a number", {"TA1=x", "F3"},
            "--> Stopped: The first answer Holds \"x\", Which Is Not A Number. ");
        row("second answer not a number", {"TA1=30", "TA2=12 deg", "F3"},
            "--> Stopped: The second answer Holds \"12 deg\", Which Is Not A Number. ");
        // The angle itself can be read, but its check gives values too large to work with.
        row("an angle too large to check", {"TA1=1", "TA2=1E+308", "F3"},
            "--> Stopped: The Check Of The Angle 1E+308 Gives Numbers Too Large To Work With. ");
        row("both answers empty", {"F3"}, "-->  The second answer Is Empty, So It Holds No Angle To Check.");
        row("slots without a root", chain, " --> The fourth answer: No Real Root, So No Angle.");
        row("slots of a stage that has not run", {"Enter", "F11", "Ctrl+A"},
            " --> The second answer: Third Zero/root (F9) Has Not Run Since Fourth Zero()/Root (F11), So No Angle.");
    }
    void stopLinesNameBoxesByTheirCaptions()
    {
        QFETCH(QStringList, commands);
        QFETCH(QString, line);
        TrigEquationScreen* screen = openScreen();
        qsizetype before = 0;
        QStringList heard;
        // A new spy for each command keeps only the announcements of the last command in heard.
        for (const QString& command : commands) {
            before = solution(screen)->text().size();
            test::NotificationSpy spy;
            run(screen, command);
            heard = spy.notifications;
        }
        const QString written = solution(screen)->text().mid(before);
        QVERIFY2(written.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).contains(line), qPrintable(written));
        // The last command must announce exactly one notification.
        QCOMPARE(heard.size(), 1);
        // What is heard is the line's sentences, without the arrow.
        const QString sentence = line.section(QStringLiteral("--> "), 1).trimmed();
        QVERIFY2(heard.first().contains(sentence.left(sentence.size() - 1)), qPrintable(heard.first()));
        // The object names of this screen's widgets and menu items. None may appear in the written
        // line or in the announcement.
        static const QRegularExpression codeName(
            QStringLiteral("\\b(T[1-9]|T10|TS|TL|TCT|TA[1-4]|TSOL|TQST|Command1|Frame[12]|Label[0-9]+|mnu[a-z0-9]+)\\b"));
        QVERIFY2(!codeName.match(written).hasMatch(), qPrintable(written));
        QVERIFY2(!codeName.match(heard.first()).hasMatch(), qPrintable(heard.first()));
    }

    // Before any equation is calculated F(X) is 0 = 0: no scan reports a root of it, the later
    // stages have nothing to work on, and Derive Angle(s) has no root to turn into an angle.
    void stagesOnAFreshScreenStop()
    {
        // With no CALCULATE yet, the session's quartic is all zeros, so each stage stops with its
        // own reason.
        TrigEquationScreen* screen = openScreen();
        const QString stop = QStringLiteral("--> Stopped: Every Coefficient Of F(X) Is 0, So Every X Solves It And "
                                            "There Is No Root To Find: CALCULATE An Equation First. \r\n\r\n");
        const QString noCubic = QStringLiteral("--> Stopped: There Is No Cubic To Scan Yet: CALCULATE An Equation "
                                               "First. \r\n\r\n");
        const QString noQuadratic = QStringLiteral("--> Stopped: There Is No Quadratic To Solve Yet: CALCULATE An "
                                                   "Equation First. \r\n\r\n");
        test::pressShortcut(screen, QKeySequence(Qt::Key_F11));
        MESHORA_COMPARE_TEXT(solution(screen)->text(), stop);
        test::pressShortcut(screen, QKeySequence(Qt::Key_F9));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F12));
        MESHORA_COMPARE_TEXT(solution(screen)->text(), stop + noCubic + noQuadratic);
        QCOMPARE(texts(screen, kAnswerBoxes), QStringList(kAnswerBoxes.size(), QString()));
        QCOMPARE(rootSlots(), QStringList(4, QStringLiteral("none")));
        // The text is cleared so the Ctrl+A output can be compared with its golden file alone.
        solution(screen)->setText(QString());
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_A));
        MESHORA_COMPARE_TEXT(solution(screen)->text(), test::golden("trig/angles-before-calculate.txt"));
        QCOMPARE(texts(screen, kAnswerBoxes), QStringList(kAnswerBoxes.size(), QString()));
    }

    // A later stage before the one that hands it its polynomial, since the last CALCULATE: one
    // line naming the command to run first, and nothing else changes.
    void stageBeforeItsInputNamesTheCommandToRunFirst_data()
    {
        QTest::addColumn<QString>("start"); // TS, and TL below
        QTest::addColumn<QString>("last");
        // Keys pressed after the first CALCULATE. Return calculates again, which must void every
        // stage result of the previous equation.
        QTest::addColumn<QList<int>>("before"); // keys after the first CALCULATE; Enter calculates again
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("line");
        const QString noCubic = QStringLiteral("--> Stopped: There Is No Cubic To Scan Yet: %1 ");
        const QString noQuadratic = QStringLiteral("--> Stopped: There Is No Quadratic To Solve Yet: %1 ");
        const QString fourth = QStringLiteral("Run Fourth Zero()/Root (F11) First.");
        const QString third = QStringLiteral("Run Third Zero/root (F9) First.");
        // The stage before ran and found nothing: running it first again would not help.
        const QString foundNone = QStringLiteral("--> Stopped: %1 Found No Root In Its Range, So There Is No %2: Run It "
                                                 "Again With Another START, LAST Or COUNTER, Or CALCULATE Another "
                                                 "Equation. ");
        const QString f11 = QStringLiteral("Fourth Zero()/Root (F11)");
        const QString f9 = QStringLiteral("Third Zero/root (F9)");
        // The screen's opening START and LAST, for rows that need roots to exist.
        const QString design[2] = {QStringLiteral("-3.00"), QStringLiteral("6.00")};
        QTest::newRow("F9 before F11") << design[0] << design[1] << QList<int>{} << int(Qt::Key_F9)
                                       << noCubic.arg(fourth);
        QTest::newRow("F12 before F11") << design[0] << design[1] << QList<int>{} << int(Qt::Key_F12)
                                        << noQuadratic.arg(fourth);
        QTest::newRow("F12 before F9") << design[0] << design[1] << QList<int>{Qt::Key_F11} << int(Qt::Key_F12)
                                       << noQuadratic.arg(third);
        QTest::newRow("F9 after F11 of the previous equation")
            << design[0] << design[1] << QList<int>{Qt::Key_F11, Qt::Key_Return} << int(Qt::Key_F9)
            << noCubic.arg(fourth);
        QTest::newRow("F12 after F9 of the previous equation")
            << design[0] << design[1] << QList<int>{Qt::Key_F11, Qt::Key_F9, Qt::Key_Return, Qt::Key_F11}
            << int(Qt::Key_F12) << noQuadratic.arg(third);
        // The design quartic has no root between -1 and 0; its cubic none between 0 and 6.
        QTest::newRow("F9 after F11 found no root")
            << "-1" << "0" << QList<int>{Qt::Key_F11} << int(Qt::Key_F9) << foundNone.arg(f11, "Cubic To Scan");
        QTest::newRow("F12 after F11 found no root")
            << "-1" << "0" << QList<int>{Qt::Key_F11} << int(Qt::Key_F12) << foundNone.arg(f11, "Quadratic To Solve");
        QTest::newRow("F12 after F9 found no root")
            << "0" << "6" << QList<int>{Qt::Key_F11, Qt::Key_F9} << int(Qt::Key_F12)
            << foundNone.arg(f9, "Quadratic To Solve");
        QTest::newRow("F12 after F9 found no root and F9 found none again")
            << "0" << "6" << QList<int>{Qt::Key_F11, Qt::Key_F9, Qt::Key_F9} << int(Qt::Key_F12)
            << foundNone.arg(f9, "Quadratic To Solve");
        // A second F11 hands on a new cubic, so the quadratic from the first F9 is void and F12
        // asks for F9.
        QTest::newRow("F12 after F11 handed on a new cubic that F9 has not scanned")
            << "0" << "6" << QList<int>{Qt::Key_F11, Qt::Key_F9, Qt::Key_F11} << int(Qt::Key_F12)
            << noQuadratic.arg(third);
        // A new CALCULATE after a fruitless F11 is a new chain, so F9 asks for F11 and not for a
        // new range.
        QTest::newRow("F9 after F11 found no root for the previous equation")
            << "-1" << "0" << QList<int>{Qt::Key_F11, Qt::Key_Return} << int(Qt::Key_F9) << noCubic.arg(fourth);
    }
    void stageBeforeItsInputNamesTheCommandToRunFirst()
    {
        QFETCH(QString, start);
        QFETCH(QString, last);
        QFETCH(QList<int>, before);
        QFETCH(int, key);
        QFETCH(QString, line);
        TrigEquationScreen* screen = openScreen();
        typeInto(box(screen, "TS"), start);
        typeInto(box(screen, "TL"), last);
        box(screen, "T1")->setFocus();
        QTest::keyClick(box(screen, "T1"), Qt::Key_Return);
        for (int earlier : before) {
            // Return goes through the default button from T1. Any other key is a shortcut.
            if (earlier == Qt::Key_Return)
                QTest::keyClick(box(screen, "T1"), Qt::Key_Return);
            else
                test::pressShortcut(screen, QKeySequence(earlier));
        }
        // A snapshot of answers and slots taken before the stopped stage. It must change neither
        // of them.
        const QStringList answers = texts(screen, kAnswerBoxes);
        const QStringList roots = rootSlots();
        const qsizetype written = solution(screen)->text().size();
        test::pressShortcut(screen, QKeySequence(key));
        // Exactly the one line plus a blank line is appended.
        MESHORA_COMPARE_TEXT(solution(screen)->text().mid(written), line + QStringLiteral("\r\n\r\n"));
        QCOMPARE(texts(screen, kAnswerBoxes), answers);
        QCOMPARE(rootSlots(), roots);
    }

    // CALCULATE of a new equation leaves nothing of the previous one to pass for its answer:
    // not its roots or angles in the boxes and slots, not its cubic or quadratic.
    void calculateEmptiesThePreviousAnswers()
    {
        // The full design chain is run first, so TA1 holds an angle that a new CALCULATE must
        // clear.
        TrigEquationScreen* screen = openScreen();
        QTest::keyClick(box(screen, "T1"), Qt::Key_Return);
        for (const auto key : {Qt::Key_F11, Qt::Key_F9, Qt::Key_F12})
            test::pressShortcut(screen, QKeySequence(key));
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_A));
        QVERIFY(!box(screen, "TA1")->text().isEmpty());

        typeInto(box(screen, "T1"), QStringLiteral("1"));
        typeInto(box(screen, "T4"), QStringLiteral("1"));
        typeInto(box(screen, "T7"), QStringLiteral("-3"));
        typeInto(box(screen, "T10"), QStringLiteral("1"));
        // The new equation 1 Tan A + 1 Sin A - 3 Cos A = 1.
        QTest::keyClick(box(screen, "T10"), Qt::Key_Return);
        QCOMPARE(texts(screen, kAnswerBoxes), QStringList(kAnswerBoxes.size(), QString()));
        QCOMPARE(rootSlots(), QStringList(4, QStringLiteral("none")));

        // F9 alone: no scan of the previous equation's cubic.
        solution(screen)->setText(QString());
        test::pressShortcut(screen, QKeySequence(Qt::Key_F9));
        // Even though the previous equation's F11 left a cubic, F9 must not scan it now.
        MESHORA_COMPARE_TEXT(solution(screen)->text(),
                             QStringLiteral("--> Stopped: There Is No Cubic To Scan Yet: Run Fourth Zero()/Root (F11) "
                                            "First. \r\n\r\n"));
        QCOMPARE(box(screen, "TA2")->text(), QString());

        // A scan without a root leaves the boxes empty: the angles derived are none of the previous ones.
        typeInto(box(screen, "TS"), QStringLiteral("-1"));
        typeInto(box(screen, "TL"), QStringLiteral("0"));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F11));
        // This quartic, -2X^4 + 6X^2 + 4X - 4, has no root from -1 to 0, so F11 reports none.
        QVERIFY(solution(screen)->text().endsWith(QStringLiteral("--> No Root Was Found Between X = -1 And X = 0 \r\n\r\n")));
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(texts(screen, kAnswerBoxes), QStringList(kAnswerBoxes.size(), QString()));

        // A CALCULATE that stops empties them too.
        typeInto(box(screen, "TL"), QStringLiteral("6"));
        // With LAST at 6, F11 finds a root, so TA1 is filled before the failing CALCULATE.
        test::pressShortcut(screen, QKeySequence(Qt::Key_F11));
        QVERIFY(!box(screen, "TA1")->text().isEmpty());
        typeInto(box(screen, "T7"), QStringLiteral("1E+999"));
        // 1E+999 in c cannot be read, so CALCULATE stops. That stop must still empty TA1 and every
        // slot.
        QTest::keyClick(box(screen, "T10"), Qt::Key_Return);
        QCOMPARE(box(screen, "TA1")->text(), QString());
        QCOMPARE(rootSlots(), QStringList(4, QStringLiteral("none")));
    }

    void quadraticStageOnAFreshScreenStops()
    {
        TrigEquationScreen* screen = openScreen();
        // F12 on a fresh screen names CALCULATE as the step to run first.
        test::pressShortcut(screen, QKeySequence(Qt::Key_F12));
        MESHORA_COMPARE_TEXT(solution(screen)->text(),
                             QStringLiteral("--> Stopped: There Is No Quadratic To Solve Yet: CALCULATE An Equation "
                                            "First. \r\n\r\n"));
        QCOMPARE(rootSlots(), QStringList(4, QStringLiteral("none")));
    }

    // c = -d and a = b leave no X^3 and no X^4 term: the quartic and cubic stages find both roots,
    // and the last stage names what it lacks as the quadratic's terms, not the equation's a and b.
    void quadraticWithoutSquareAndXTermsNamesThemByTheirPowers()
    {
        TrigEquationScreen* screen = openScreen();
        // a = b makes the X^3 term 2a - 2b zero, and c = -d makes the X^4 term zero. The quartic
        // is -4X^2 + 4X + 4.
        for (const auto& [name, value] : {std::pair{"T1", "1"}, {"T4", "1"}, {"T7", "2"}, {"T10", "-2"}})
            typeInto(box(screen, QString::fromLatin1(name)), QString::fromLatin1(value));
        QTest::keyClick(box(screen, "T1"), Qt::Key_Return);
        test::pressShortcut(screen, QKeySequence(Qt::Key_F11));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F9));
        const qsizetype before = solution(screen)->text().size();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F12));
        // After F11 and F9 take out both roots, the quadratic left is the constant -4, so F12
        // stops and names the X^2 and X terms.
        MESHORA_COMPARE_TEXT(solution(screen)->text().mid(before),
                             QStringLiteral("--> 0X^2 + 0X + -4\r\n\r\n"
                                            "--> Stopped: The X^2 And X Terms Of The Quadratic Are Both 0, So No Root "
                                            "Is Left To Find. \r\n\r\n"));
        // -4X^2 + 4X + 4 = 0: X = (1 + Sqrt(5)) / 2 and (1 - Sqrt(5)) / 2.
        QCOMPARE(rootSlots().mid(0, 2), (QStringList{"1.61803398874989", "-0.618033988749895"}));
    }

    // One solution in the range: TA2 stays empty, and the check confirms TA1 and says TA2 holds no angle.
    void checkWithOneSolutionInTheRangeChecksIt()
    {
        TrigEquationScreen* screen = openScreen();
        // START = 0 leaves only the positive root, 0.5104, in the range, so F9 finds nothing and
        // TA2 stays empty.
        typeInto(box(screen, "TS"), QStringLiteral("0"));
        QTest::keyClick(box(screen, "T1"), Qt::Key_Return);
        for (const auto key : {Qt::Key_F11, Qt::Key_F9, Qt::Key_F12})
            test::pressShortcut(screen, QKeySequence(key));
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(texts(screen, kAnswerBoxes), (QStringList{"54.0535837336856", "", "", ""}));
        const qsizetype before = solution(screen)->text().size();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        const QString design = test::golden("trig/check-design.txt");
        // The first check block of the design golden text. The search starts at index 1 so a
        // heading at the very start is skipped and the cut falls at the next heading.
        const QString firstBlock = design.left(design.indexOf(QStringLiteral("-->  CHECKING STAGES"), 1));
        MESHORA_COMPARE_TEXT(solution(screen)->text().mid(before),
                             firstBlock + QStringLiteral("-->  The second answer Is Empty, So It Holds No Angle To Check.\r\n\r\n"));
    }

    // A typed angle is checked while the other box is empty.
    void checkOfATypedAngleWithAnEmptyBox()
    {
        TrigEquationScreen* screen = openScreen();
        // An angle typed by hand is checked without any CALCULATE. The design coefficients are
        // still in the strip.
        typeInto(box(screen, "TA2"), QStringLiteral("-129.51"));
        test::pressShortcut(screen, QKeySequence(Qt::Key_F3));
        const QStringList lines = solution(screen)->text().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(lines.at(0), QStringLiteral("-->  The first answer Is Empty, So It Holds No Angle To Check."));
        QCOMPARE(lines.at(1), QStringLiteral("-->  CHECKING STAGES TO CONFIRM WHICH ANGLE IS ACTAULY RIGHT "));
        // With the parts split on blank lines, part 7 holds the result for the typed angle, where
        // the left side comes to 4.00, the design's d.
        QCOMPARE(lines.at(7), QStringLiteral("-->  The Required Angle Is = -129.51 Angle (A)  =  4.00"));
    }

    void coefficientsAreReadLeniently_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("x3");
        QTest::newRow("sign kept") << "+2" << 2.0;
        QTest::newRow("empty is zero") << "" << 6.0;
        QTest::newRow("leading number") << "2abc" << 2.0;
        QTest::newRow("no number is zero") << "Sin" << 6.0;
        QTest::newRow("comma ends the number") << "1,5" << 4.0;
    }
    void coefficientsAreReadLeniently()
    {
        QFETCH(QString, typed);
        QFETCH(double, x3);
        TrigEquationScreen* screen = openScreen();
        typeInto(box(screen, "T4"), typed);
        test::control<QPushButton>(screen, "Command1")->click();
        // Index 1 of the coefficient vector is the X^3 term.
        QCOMPARE(quarticNow()[1], mpq_class(x3));
    }

    void coefficientTooLargeToReadStops()
    {
        TrigEquationScreen* screen = openScreen();
        typeInto(box(screen, "T7"), QStringLiteral("1E+999"));
        test::control<QPushButton>(screen, "Command1")->click();
        MESHORA_COMPARE_TEXT(solution(screen)->text(),
                             QStringLiteral("--> Stopped: Coefficient c Holds \"1E+999\", Which Is Too Large To Work With. \r\n\r\n"));
        // A stopped CALCULATE leaves the session's quartic all zeros.
        QCOMPARE(quarticNow(), (std::vector<mpq_class>(5)));
    }

    void calculateWithACoefficientBeyondRangeStops_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stop");
        // b = 1E+308 can be read, but doubling it for the quartic gives 2E+308, which is too
        // large.
        QTest::newRow("quartic beyond range") << "T4" << "1E+308"
                                              << "--> Stopped: Working Out 2b Gives 1E+308 + 1E+308 = 2E+308, Which Is "
                                                 "Too Large To Work With. \r\n\r\n";
        QTest::newRow("coefficient beyond range")
            << "T1" << "1E+400" << "--> Stopped: Coefficient a Holds \"1E+400\", Which Is Too Large To Work With. \r\n\r\n";
    }
    void calculateWithACoefficientBeyondRangeStops()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, stop);
        TrigEquationScreen* screen = openScreen();
        // A successful CALCULATE first, so a quartic exists that the failing one must discard.
        test::control<QPushButton>(screen, "Command1")->click();
        // The fetched column named box hides the helper of the same name, so the helper is called
        // through this.
        typeInto(this->box(screen, box), text);
        solution(screen)->setText(QString());
        test::control<QPushButton>(screen, "Command1")->click();
        MESHORA_COMPARE_TEXT(solution(screen)->text(), stop);
        // The quartic of the equation calculated before is gone: the quartic stage does not
        // scan it as if it were the one now in the strip.
        QCOMPARE(quarticNow(), (std::vector<mpq_class>(5)));
        // Each stage says that CALCULATE stopped, not that F(X) is 0 or that no equation was calculated.
        const QString stopped = QStringLiteral("--> Stopped: The Last CALCULATE Stopped, So There Is No %1: CALCULATE "
                                               "Again With Values It Can Use. \r\n\r\n");
        for (const auto key : {Qt::Key_F11, Qt::Key_F9, Qt::Key_F12})
            test::pressShortcut(screen, QKeySequence(key));
        // After the stop, each stage blames CALCULATE and names the input it lacks: the quartic,
        // the cubic and the quadratic in turn.
        MESHORA_COMPARE_TEXT(solution(screen)->text(), stop + stopped.arg("Quartic To Scan")
                                                            + stopped.arg("Cubic To Scan")
                                                            + stopped.arg("Quadratic To Solve"));
        QVERIFY(this->box(screen, "TA1")->text().isEmpty());

        // A CALCULATE that can work again: the stages scan its quartic.
        typeInto(this->box(screen, box), QStringLiteral("3"));
        test::control<QPushButton>(screen, "Command1")->click();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F11));
        QVERIFY(!this->box(screen, "TA1")->text().isEmpty());
    }

    void deleteEmptiesOnlyTheSolution()
    {
        TrigEquationScreen* screen = openScreen();
        test::control<QPushButton>(screen, "Command1")->click();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F11));
        // Ctrl+D clears only the worked text. TA1, the strip and the session's quartic stay as
        // they were.
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(solution(screen)->text().isEmpty());
        QCOMPARE(box(screen, "TA1")->text(), QStringLiteral("0.510353884331834"));
        QCOMPARE(strip(screen), kStripDesign);
        QCOMPARE(quarticNow(), (std::vector<mpq_class>{1, 2, 6, 10, -7}));
    }

    // The quartic outlives the screen whole: a reopened screen scans the last derived one.
    void quitAndReopenKeepsTheWholeQuartic()
    {
        TrigEquationScreen* screen = openScreen();
        typeInto(box(screen, "T1"), QStringLiteral("1"));
        typeInto(box(screen, "T4"), QStringLiteral("1"));
        typeInto(box(screen, "T7"), QStringLiteral("-3"));
        typeInto(box(screen, "T10"), QStringLiteral("1"));
        test::control<QPushButton>(screen, "Command1")->click();
        // Ctrl+Q quits the screen. Deleting the closed screen is deferred until the deletions are
        // flushed.
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_Q));
        test::flushDeletions();

        // After quitting, another screen instance is loaded but not shown.
        TrigEquationScreen* fresh = lifecycle::loaded<TrigEquationScreen>();
        QVERIFY(fresh && fresh != screen);
        QVERIFY(!fresh->isVisible());
        fresh = openScreen();
        // The reopened screen shows the design strip again, while the session keeps the quartic
        // from the closed screen.
        QCOMPARE(strip(fresh), kStripDesign);
        QVERIFY(solution(fresh)->text().isEmpty());
        test::pressShortcut(fresh, QKeySequence(Qt::Key_F11));
        // -2X^4 + 6X^2 + 4X - 4 has its larger root near 1.8702.
        QVERIFY(std::abs(lenientNumber(box(fresh, "TA1")->text()) - 1.8702) < 2e-4);
        QVERIFY(solution(fresh)->text().contains(QStringLiteral("--> F(X) = -2X^3 + ")));
    }

    void nextQuestionClosesTheScreen()
    {
        TrigEquationScreen* screen = openScreen();
        typeInto(box(screen, "T1"), QStringLiteral("9"));
        test::control<QPushButton>(screen, "Command1")->click();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F7));
        test::flushDeletions();
        // F7 closes the screen, so nothing remains loaded under the form name "FrmSinO5".
        QVERIFY(!lifecycle::loaded(QStringLiteral("FrmSinO5")));
        TrigEquationScreen* fresh = openScreen();
        QCOMPARE(strip(fresh), kStripDesign);
        QVERIFY(solution(fresh)->text().isEmpty());
        // a = 9 with b = 2, c = -3, d = 4 gives X^3 = 2·9 - 2·2 = 14 and X = 2·9 + 2·2 = 22.
        // Opening a new screen leaves the session quartic as it was.
        QCOMPARE(quarticNow(), (std::vector<mpq_class>{1, 14, 6, 22, -7}));
    }

    void itemsWithoutActionChangeNothing()
    {
        TrigEquationScreen* screen = openScreen();
        test::control<QPushButton>(screen, "Command1")->click();
        const QString text = solution(screen)->text();
        // Triggering each of these items must change no text and must not close, replace or print
        // the screen.
        for (const char* name : {"mnusaveas", "mnusave", "mnuprint", "mnufont", "mnucolor", "mnuvalueselection",
                                 "mnusolve", "mnuplot", "mnuprevious", "mnulastscreen", "mnulist", "mnuforthscr",
                                 "mnu3rddegree"})
            test::menuItem(screen, QString::fromLatin1(name))->trigger();
        QCOMPARE(solution(screen)->text(), text);
        QVERIFY(screen->isVisible());
        QCOMPARE(lifecycle::loaded<TrigEquationScreen>(), screen);
        QVERIFY(services->printer.jobs.isEmpty());
    }

    void calculatorStartsTheSystemCalculator()
    {
        TrigEquationScreen* screen = openScreen();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F5));
        // F5 asks the launcher to start "CALC.EXE" and shows no message.
        QCOMPARE(services->launcher.started, QStringList{QStringLiteral("CALC.EXE")});
        QVERIFY(services->messages.shown.isEmpty());
    }

    // The clock's caption is what a screen reader reads, before and after each tick.
    void clockShowsSeventeenBlanksAndTheTime()
    {
        TrigEquationScreen* screen = openScreen();
        auto* clock = test::control<QLabel>(screen, "LBTIME");
        // The expected time comes from the test services' clock, so the text does not depend on
        // the real time.
        const QString expected = QString(17, u' ') + regionalTimeText(services->clock.time.time());
        test::tickClockNow(screen);
        QCOMPARE(clock->text(), expected);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(clock);
        QVERIFY(spoken);
        // The accessible name drops the padding and adds "clock: " in front.
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("clock: ") + expected.trimmed());
    }

private:
    // Every test opens the screen through the shared helper, so all start from the same opened
    // state.
    static TrigEquationScreen* openScreen() { return test::openTrigScreen(); }
    // The program's trig session, the one the screen works on.
    const TrigSession& session() const { return services->sessions.trig; }
    // A missing box ends the whole run with qFatal, rather than a null pointer failing later in a
    // test.
    static QLineEdit* box(QWidget* screen, const QString& name)
    {
        auto* found = test::control<QLineEdit>(screen, name);
        if (!found)
            qFatal("no box %s", qPrintable(name));
        return found;
    }
    // Whole when the cursor after the last character still stands inside the box.
    static bool showsWhole(QLineEdit* box)
    {
        // The cursor position is saved and restored, because measuring moves the cursor.
        const int shown = box->cursorPosition();
        box->setCursorPosition(0);
        const int start = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        box->setCursorPosition(int(box->text().size()));
        const int end = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        box->setCursorPosition(shown);
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        // The box shows the whole text when the distance from position 0 to the end equals the
        // text's width and the end lies inside the box, inside the frames and a 2-pixel margin.
        return end - start == box->fontMetrics().horizontalAdvance(box->text()) && end < box->width() - 2 * frame - 2;
    }
    // The HalfTanRoot slots as texts, "none" for a slot that holds no root.
    QStringList rootSlots() const
    {
        // Slot 0 holds the F11 root, slot 1 the F9 root, and slots 2 and 3 the F12 roots. Each is
        // printed with the same text the screen uses.
        QStringList all;
        for (int slot = 0; slot < 4; ++slot) {
            const std::optional<RealRoot> root = session().slot(slot).root;
            all << (root ? CertifiedReal(*root).text() : QStringLiteral("none"));
        }
        return all;
    }
    // The quartic the session holds, X^4 down to X^0.
    std::vector<mpq_class> quarticNow() const { return session().quartic().coefficients(); }
    static WorkedTextBox* solution(QWidget* screen) { return test::control<WorkedTextBox>(screen, "TSOL"); }
    static QStringList texts(QWidget* screen, const QStringList& names)
    {
        QStringList all;
        for (const QString& name : names)
            all << box(screen, name)->text();
        return all;
    }
    static QList<bool> readOnly(QWidget* screen, const QStringList& names)
    {
        QList<bool> all;
        for (const QString& name : names)
            all << box(screen, name)->isReadOnly();
        return all;
    }
    // The ten boxes T1 to T10 in order, the same shape as kStripDesign.
    static QStringList strip(QWidget* screen)
    {
        QStringList all;
        for (int i = 1; i <= 10; ++i)
            all << box(screen, QStringLiteral("T%1").arg(i))->text();
        return all;
    }
    static void typeInto(QLineEdit* box, const QString& text) { test::typeInto(box, text); }
    // One command as a user gives it: "BOX=text" types into a box, "Enter" presses Enter in the
    // first coefficient's box, anything else is a shortcut.
    static void run(TrigEquationScreen* screen, const QString& command)
    {
        // A command holding "=" types into a box. Everything after the first "=" is the text, so
        // "TL=" types an empty text.
        if (command.contains(u'=')) {
            typeInto(box(screen, command.section(u'=', 0, 0)), command.section(u'=', 1));
        } else if (command == QStringLiteral("Enter")) {
            // Focus goes to T1 first, so Return reaches the default button from a coefficient box.
            box(screen, "T1")->setFocus();
            QTest::keyClick(box(screen, "T1"), Qt::Key_Return);
        } else {
            test::pressShortcut(screen, QKeySequence(command));
        }
    }

    // The test services: session, printer, launcher, messages and clock, created in init and
    // dropped in cleanup.
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(TrigEquationScreenTest)
#include "test_trigequationscreen.moc"
