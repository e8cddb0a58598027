// Long answers, coefficients and currents, through the windows: every answer and coefficient
// box and every grid cell shows its whole number (in view, or scrolled to its first character
// with the whole number as its tooltip and spoken name), and no box or label the program writes
// covers a control beside it.

#include "circuits/circuitscreen.h"
#include "circuits/voltcurdiagram.h"
#include "solvers/frmmat3.h"
#include "solvers/twoequationscreen.h"
#include "support/circuitwindowsupport.h"
#include "support/testsupport.h"
#include "support/wholetext.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace meshora;

namespace {

// This builds 36 coefficient box names, a letter after T and then 1 to 9 (TD1 to TZ9). The four
// names ending ANS follow, for 40 names in all.
QStringList matrixBoxes()
{
    QStringList names;
    for (const char* letter : {"D", "X", "Y", "Z"}) {
        for (int i = 1; i <= 9; ++i)
            names << QStringLiteral("T%1%2").arg(QLatin1String(letter)).arg(i);
    }
    return names + QStringList{"TDANS", "TXANS", "TYANS", "TZANS"};
}

// These are the twelve grid cell names, T1 to T12, in order.
QStringList circuitGrid()
{
    QStringList names;
    for (int cell = 1; cell <= 12; ++cell)
        names << QStringLiteral("T%1").arg(cell);
    return names;
}

// "NAME=text" typed into the box of that name.
void typeAll(QWidget* window, const QStringList& typed)
{
    // Each entry is split at its first equals sign. A failing QVERIFY2 returns only from this
    // helper; the failure is still recorded, and the calling test carries on.
    for (const QString& entry : typed) {
        const qsizetype equals = entry.indexOf(u'=');
        auto* box = test::control<QLineEdit>(window, entry.left(equals));
        QVERIFY2(box, qPrintable(entry));
        test::typeInto(box, entry.mid(equals + 1));
    }
}

// The two named screens are opened by their type. Anything else is read as a circuit screen,
// numbered by its last space-separated word, so "circuit screen 3" opens screen 3. That screen has
// inputValues() run on it before it is returned.
QMainWindow* openWindow(const QString& window)
{
    if (window == QLatin1String("FrmMat3"))
        return lifecycle::open<FrmMat3>();
    if (window == QLatin1String("FrmSim"))
        return lifecycle::open<TwoEquationScreen>();
    CircuitScreen* screen = CircuitScreen::open(window.section(u' ', -1).toInt());
    screen->inputValues();
    return screen;
}

// The three mesh labels come first, at indices 0 to 2, and the tests rely on this with begin() + 3
// and mid(3). Diagram labels follow in findChildren order.
QList<QWidget*> writtenLabels(CircuitScreen* screen, VoltCurDiagram* diagram)
{
    QList<QWidget*> labels;
    for (int mesh = 1; mesh <= 3; ++mesh)
        labels << test::meshLabel(screen, mesh);
    // The pattern is static, so it is compiled once for every call. It accepts only the names LI1
    // to LI3, I1 to I7 and LR1 to LR7.
    static const QRegularExpression written(QStringLiteral("^(LI[1-3]|I[1-7]|LR[1-7])$"));
    for (QLabel* label : diagram->findChildren<QLabel*>()) {
        if (written.match(label->objectName()).hasMatch())
            labels << label;
    }
    return labels;
}

} // namespace

// A new TestServices object is made before each test and destroyed after it.
class WholeNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    void answersAndCoefficientsShowWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("longBox");
        QTest::addColumn<QString>("longText"); // empty: not compared
        QTest::addColumn<int>("shown"); // test::Whole of the long box

        // This is the 40 coefficient and answer box names plus the six TA result boxes, and every
        // one of them is checked after solving.
        const QStringList matrix = matrixBoxes() + QStringList{"TA1", "TA2", "TA3", "TAX", "TAY", "TAZ"};
        const QList<int> solveMatrix{Qt::Key_F1, Qt::Key_F2, Qt::Key_F3};
        // The typed 123456789012.47 is expected back with thousands separators, and the row's
        // shown value says the box fits it without a tip.
        QTest::newRow("matrix screen: Y of 123,456,789,012.47 in TA2")
            << "FrmMat3"
            << QStringList{"T1=1", "T2=0", "T3=0", "T4=1", "T5=0", "T6=1", "T7=0", "T8=123456789012.47",
                           "T9=0", "T10=0", "T11=1", "T12=1"}
            << solveMatrix << matrix << "TA2" << "123,456,789,012.47" << int(test::Whole::InView);
        QTest::newRow("matrix screen: a right side of 12 digits in TX1")
            << "FrmMat3" << QStringList{"T4=123456789012"} << QList<int>{Qt::Key_F1} << matrix << "TX1"
            << "123456789012" << int(test::Whole::InView);
        // An empty expected text skips the text comparison; only the AsTip outcome is checked.
        QTest::newRow("matrix screen: X of 1E+300, too long for any room")
            << "FrmMat3"
            << QStringList{"T1=1", "T2=0", "T3=0", "T4=1E+300", "T5=0", "T6=1", "T7=0", "T8=1", "T9=0", "T10=0",
                           "T11=1", "T12=1"}
            << solveMatrix << matrix << "TAX" << QString() << int(test::Whole::AsTip);
        // The typed T3 and the expected answer differ by exactly 1, so the box is checked against
        // a computed result, not an echo of the input.
        QTest::newRow("two-equation screen: X of -970,225,126,825.82 in TA1")
            << "FrmSim" << QStringList{"T1=1", "T2=-1", "T3=-970225126826.82", "T4=0", "T5=1", "T6=1"}
            << QList<int>{Qt::Key_F1} << QStringList{"TA1", "TA2"} << "TA1" << "-970,225,126,825.82"
            << int(test::Whole::InView);
        // The row name says this value is too long even at 6 points, so the cell must fall back to
        // AsTip.
        QTest::newRow("circuit screen 1: grid cell of 51.1234567890123, too long even at 6 points")
            << "circuit screen 1" << QStringList{"TXT2=51.1234567890123", "TXT3=0", "TXT4=0"}
            << QList<int>{Qt::Key_F1, Qt::Key_F2} << circuitGrid() + matrixBoxes() << "T1" << "51.1234567890123"
            << int(test::Whole::AsTip);
        QTest::newRow("circuit screen 3: coefficients of billions with decimals")
            << "circuit screen 3"
            << QStringList{"TXT1=1234567890.5", "TXT2=9876543210.25", "TXT3=1", "TXT6=-1234567.125"}
            << QList<int>{Qt::Key_F1, Qt::Key_F2} << circuitGrid() + matrixBoxes() << "T4" << "1234567890.5"
            << int(test::Whole::AsTip);
    }
    void answersAndCoefficientsShowWhole()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, boxes);
        QFETCH(QString, longBox);
        QFETCH(int, shown);

        QMainWindow* screen = openWindow(window);
        // The geometry and spoken name of every box are recorded before anything is typed.
        // coveredControls and the name check then compare against the design, not against a state
        // that has already changed.
        QHash<QString, QRect> designed;
        QHash<QString, QString> designedNames;
        for (const QString& name : boxes) {
            auto* box = test::control<QLineEdit>(screen, name);
            QVERIFY2(box, qPrintable(name));
            designed.insert(name, box->geometry());
            designedNames.insert(name, box->accessibleName());
        }
        typeAll(screen, typed);
        for (int key : keys)
            test::pressShortcut(screen, QKeySequence(key));

        // longText is fetched only here, after the keys have run, since it is used only for this
        // comparison.
        QFETCH(QString, longText);
        if (!longText.isEmpty())
            QCOMPARE(test::control<QLineEdit>(screen, longBox)->text(), longText);
        // The enum is compared as int because the data column stores it as int.
        QCOMPARE(int(test::boxShowsWhole(test::control<QLineEdit>(screen, longBox))), shown);
        for (const QString& name : boxes) {
            auto* box = test::control<QLineEdit>(screen, name);
            const test::Whole whole = test::boxShowsWhole(box);
            QVERIFY2(whole != test::Whole::No,
                     qPrintable(QStringLiteral("%1 cuts off \"%2\"").arg(name, box->text())));
            // No box may shrink below 6 points, the smallest type the fitting uses.
            QVERIFY2(box->font().pointSizeF() >= 6, qPrintable(name));
            const QStringList covered = test::coveredControls(box, designed[name]);
            QVERIFY2(covered.isEmpty(), qPrintable(name + QStringLiteral(" covers ") + covered.join(u' ')));
            // Its spoken name is the designed one, with the number only when the box cannot show it.
            const QString spoken = designedNames[name];
            // The box's text is appended to its designed name only when the box shows the number
            // as a tip. Worked example: a name "X" with text "1E+300" shown AsTip gives "X:
            // 1E+300".
            QCOMPARE(box->accessibleName(),
                     whole == test::Whole::AsTip ? spoken + QStringLiteral(": ") + box->text() : spoken);
            // The accessible description always holds the box's object name, whatever its text.
            QCOMPARE(box->accessibleDescription(), name);
        }
    }

    // A short number after a long one, or the box emptied, gives the box back its designed type,
    // place, tooltip and spoken name.
    void aShortNumberGivesBackTheDesign()
    {
        auto* screen = lifecycle::open<FrmMat3>();
        auto* answer = test::control<QLineEdit>(screen, "TA1");
        const QRect place = answer->geometry();
        const QFont font = answer->font();
        const QString spoken = answer->accessibleName();
        typeAll(screen, {"T1=1", "T2=0", "T3=0", "T4=1E+300", "T5=0", "T6=1", "T7=0", "T8=1", "T9=0", "T10=0",
                         "T11=1", "T12=1"});
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3})
            test::pressShortcut(screen, QKeySequence(key));
        // Either the box widened or it took a smaller type; the test accepts either one.
        QVERIFY(answer->geometry() != place || answer->font() != font);
        // A tooltip equal to the text is the sign that the long number is not fully in view.
        QCOMPARE(answer->toolTip(), answer->text());

        typeAll(screen, {"T4=2"});
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3})
            test::pressShortcut(screen, QKeySequence(key));
        // Typing T4=2 and solving again gives the short answer 2.00, which must restore every
        // designed property.
        QCOMPARE(answer->text(), QStringLiteral("2.00"));
        QCOMPARE(answer->geometry(), place);
        QCOMPARE(answer->font(), font);
        QCOMPARE(answer->toolTip(), QString());
        QCOMPARE(answer->accessibleName(), spoken);

        // Emptied by Delete Factors, a long answer leaves no wider box, tip or name behind.
        typeAll(screen, {"T4=1E+300"});
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3})
            test::pressShortcut(screen, QKeySequence(key));
        QCOMPARE(answer->toolTip(), answer->text());
        // Ctrl+D empties the answers and must also clear the widening, the tip and the extra
        // spoken name.
        test::pressShortcut(screen, QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(answer->text(), QString());
        QCOMPARE(answer->geometry(), place);
        QCOMPARE(answer->font(), font);
        QCOMPARE(answer->toolTip(), QString());
        QCOMPARE(answer->accessibleName(), spoken);
    }

    // Currents of about 1e12 A: every mesh and branch label on the screen and on its diagram
    // shows its whole caption and covers no value box, " V" box or other label; nor does a
    // diagram value box holding the long source voltage.
    void longCurrentsCoverNoValueBox_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("values");
        // Mesh 1's current is too long for any room on the screen; some current is on the diagram.
        QTest::addColumn<bool>("cutOnScreen");
        QTest::addColumn<bool>("cutOnDiagram");
        // Box 1 gets 2e12 and the other seven get 1, which gives the currents of about 1e12 A in
        // the comment above.
        const QStringList teraAmps{"2000000000000", "1", "1", "1", "1", "1", "1", "1"};
        QTest::newRow("screen 1: LI1 beside the V box, R3 and R6 labels beside their boxes")
            << 1 << teraAmps << false << false;
        QTest::newRow("screen 2: step-down diagram") << 2 << teraAmps << false << false;
        QTest::newRow("screen 3: two sources") << 3 << teraAmps << false << false;
        QTest::newRow("screen 4: the diagram's arrows shown") << 4 << teraAmps << false << false;
        // Currents of thirty digits and more: too long for the labels even in 6 points, wrapped
        // and widened, so they show from their first character.
        const QStringList e30{"1E+30", "1", "1", "1", "1", "1", "1", "1"};
        const QStringList e100{"1E+100", "1", "1", "1", "1", "1", "1", "1"};
        QTest::newRow("screen 1: E = 1e30, every R = 1") << 1 << e30 << true << true;
        QTest::newRow("screen 1: currents of 1e100 A, too long for any room") << 1 << e100 << true << true;
        QTest::newRow("screen 2: E = 1e30, every R = 1, the wide step-down diagram") << 2 << e30 << true << false;
        QTest::newRow("screen 2: E = 1e100, every R = 1, step-down diagram") << 2 << e100 << true << true;
        QTest::newRow("screen 3: E = 1e30, every R = 1, two sources") << 3 << e30 << true << true;
    }
    void longCurrentsCoverNoValueBox()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, values);
        auto* window = static_cast<CircuitScreen*>(openWindow(QStringLiteral("circuit screen %1").arg(screen)));
        VoltCurDiagram* diagram = VoltCurDiagram::reference(test::rowOf(window).diagramWindow);
        QList<QWidget*> controls = writtenLabels(window, diagram);
        // 13 is the 3 mesh labels plus the 10 diagram labels matched by the pattern. The eight
        // diagram value boxes are appended after them, at indices 13 to 20.
        QCOMPARE(controls.size(), 13);
        for (int box = 1; box <= 8; ++box)
            controls << test::findControl(diagram, QStringLiteral("TXT%1").arg(box));
        // Designed places are taken before typing, so coverage is judged against the layout as
        // drawn.
        QHash<QWidget*, QRect> designed;
        for (QWidget* control : controls)
            designed.insert(control, control->geometry());

        for (int box = 1; box <= 8; ++box)
            test::typeInto(test::valueBox(window, box), values[box - 1]);
        // F12 is pressed last, and the next check needs the diagram to be visible after it.
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F12})
            test::pressShortcut(window, QKeySequence(key));
        QVERIFY(diagram->isVisible());
        // Hundreds of billions of amperes or more.
        QVERIFY(test::meshLabel(window, 1)->text().contains(QRegularExpression(QStringLiteral("^[0-9]{1,3}(,[0-9]{3}){3,}[.][0-9]{2} Amps$"))));

        // The fitting's last resort, where the rows ask for it: a caption too long for any room
        // (checked below to show from its first character).
        QFETCH(bool, cutOnScreen);
        QFETCH(bool, cutOnDiagram);
        QCOMPARE(test::captionShowsWhole(test::meshLabel(window, 1)) == test::Whole::AsTip, cutOnScreen);
        // Only indices 3 to 12, the ten diagram labels, are searched, so a cut mesh label cannot
        // make this true.
        const bool someCutOnDiagram = std::any_of(controls.begin() + 3, controls.begin() + 13, [](QWidget* label) {
            return test::captionShowsWhole(static_cast<QLabel*>(label)) == test::Whole::AsTip;
        });
        QCOMPARE(someCutOnDiagram, cutOnDiagram);
        for (QWidget* control : controls) {
            // The owning window's name is put in front, so a failure tells screen controls apart
            // from diagram controls with the same object name.
            const QString name = control->parentWidget()->window()->objectName() + u' ' + control->objectName();
            if (auto* label = qobject_cast<QLabel*>(control)) {
                QVERIFY2(!label->text().isEmpty(), qPrintable(name));
                QVERIFY2(test::captionShowsWhole(label) != test::Whole::No,
                         qPrintable(QStringLiteral("%1 cuts off \"%2\"").arg(name, label->text())));
            } else {
                QVERIFY2(test::boxShowsWhole(static_cast<QLineEdit*>(control)) != test::Whole::No, qPrintable(name));
            }
            QVERIFY2(control->font().pointSizeF() >= 6, qPrintable(name));
            // A control may widen, but it must stay inside its parent's rectangle.
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(name));
            const QStringList covered = test::coveredControls(control, designed[control]);
            QVERIFY2(covered.isEmpty(), qPrintable(name + QStringLiteral(" covers ") + covered.join(u' ')));
        }
    }

    // A current that fits after one too long for any room gives the label back its designed
    // type, place and alignment, and no tooltip.
    void aShortCurrentGivesBackTheDesign()
    {
        auto* screen = static_cast<CircuitScreen*>(openWindow(QStringLiteral("circuit screen 1")));
        QLabel* label = test::meshLabel(screen, 1);
        const QRect place = label->geometry();
        const QFont font = label->font();
        const Qt::Alignment alignment = label->alignment();
        // Each solve types into value box 1 and runs F1 to F4, the same steps as the first run, so
        // only the source value changes between the two runs.
        const auto solve = [screen](const QString& source) {
            test::typeInto(test::valueBox(screen, 1), source);
            for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4})
                test::pressShortcut(screen, QKeySequence(key));
        };
        solve(QStringLiteral("1E+30"));
        QCOMPARE(int(test::captionShowsWhole(label)), int(test::Whole::AsTip));
        // A caption cut for lack of room changes alignment, so the later equality check shows that
        // the alignment came back.
        QVERIFY(label->alignment() != alignment);

        // After the short source, every property recorded before the first solve must be equal
        // again.
        solve(QStringLiteral("2"));
        QCOMPARE(int(test::captionShowsWhole(label)), int(test::Whole::InView));
        QCOMPARE(label->geometry(), place);
        QCOMPARE(label->font(), font);
        QCOMPARE(label->alignment(), alignment);
        QCOMPARE(label->toolTip(), QString());
    }

    // Labels that widened while the diagram's arrow pictures were hidden make room for them when
    // a later screen shows them.
    void labelsMakeRoomForTheArrowsShownLater()
    {
        auto* one = static_cast<CircuitScreen*>(openWindow(QStringLiteral("circuit screen 1")));
        VoltCurDiagram* diagram = VoltCurDiagram::reference(QStringLiteral("FrmVoltCurDiag"));
        // mid(3) drops the three mesh labels and keeps only the diagram labels whose room is
        // tested.
        QList<QWidget*> labels = writtenLabels(one, diagram).mid(3);
        QHash<QWidget*, QRect> designed;
        for (QWidget* label : labels)
            designed.insert(label, label->geometry());
        // 1E+100 makes the labels widen while screen 1's diagram still has its arrow pictures
        // hidden.
        test::typeInto(test::valueBox(one, 1), QStringLiteral("1E+100"));
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5})
            test::pressShortcut(one, QKeySequence(key));
        // Opening screen 4 and pressing F12 on it shows the same diagram with the arrows. PIC3
        // being visible confirms that the arrows are now on the diagram.
        test::pressShortcut(CircuitScreen::open(4), QKeySequence(Qt::Key_F12));
        QVERIFY(test::findControl(diagram, QStringLiteral("PIC3"))->isVisibleTo(diagram));
        for (QWidget* label : labels) {
            const QStringList covered = test::coveredControls(label, designed[label]);
            QVERIFY2(covered.isEmpty(), qPrintable(label->objectName() + QStringLiteral(" covers ") + covered.join(u' ')));
            QVERIFY(test::captionShowsWhole(static_cast<QLabel*>(label)) != test::Whole::No);
        }
    }

private:
    // This is replaced by init and released by cleanup around every test.
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(WholeNumbersTest)
#include "test_wholenumbers.moc"
