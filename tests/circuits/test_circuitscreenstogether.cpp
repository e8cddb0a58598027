#include "circuits/circuitscreen.h"
#include "circuits/meshchecks.h"
#include "circuits/voltcurdiagram.h"
#include "support/circuitsupport.h"
#include "support/circuitwindowsupport.h"
#include "support/screentwin.h"
#include "support/testsupport.h"
#include "widgets/lifecycle.h"
#include "worked/workedtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace meshora;

// Two of the later circuit screens open at once: each keeps its own boxes and worked texts, and
// they meet only in the shared records and the one diagram window.

namespace {

void press(CircuitScreen* window, std::initializer_list<Qt::Key> keys)
{
    for (Qt::Key key : keys)
        test::pressShortcut(window, QKeySequence(key));
}

void addPairs()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("screens 4 and 5") << 4 << 5;
    QTest::newRow("screens 5 and 4") << 5 << 4;
    QTest::newRow("screens 6 and 7") << 6 << 7;
    QTest::newRow("screens 7 and 6") << 7 << 6;
}

} // namespace

class CircuitScreensTogetherTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    void clearAndDeleteOnOneLeaveTheOther_data() { addPairs(); }
    void clearAndDeleteOnOneLeaveTheOther()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        CircuitScreen* one = CircuitScreen::open(first);
        CircuitScreen* other = CircuitScreen::open(second);
        press(one, {Qt::Key_F1, Qt::Key_F2});
        press(other, {Qt::Key_F1, Qt::Key_F2});
        const QString equations = test::equationBox(other)->text();
        const QString solution = test::solutionBox(other)->text();
        QVERIFY(!equations.isEmpty() && !solution.isEmpty());

        test::control<QPushButton>(one, QStringLiteral("Command2"))->click();
        test::pressShortcut(one, QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(test::valueTextsOf(one), QStringList(8, QString()));
        QCOMPARE(test::equationBox(one)->text(), QString());
        QCOMPARE(test::solutionBox(one)->text(), QString());

        QCOMPARE(test::valueTextsOf(other), test::sampleValues(second));
        QCOMPARE(test::equationBox(other)->text(), equations);
        QCOMPARE(test::solutionBox(other)->text(), solution);
    }

    // F1 to F5 on one screen, F5 and F6 on the other: each screen has its own results, so the
    // other says to run F1 to F4 on it instead of mixing the first one's with its own values; the
    // first screen's results stay, and its F6 confirms them.
    void solveOnOneThenIndividualValuesOnTheOther_data() { addPairs(); }
    void solveOnOneThenIndividualValuesOnTheOther()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        CircuitScreen* one = CircuitScreen::open(first);
        CircuitScreen* other = CircuitScreen::open(second);
        // The other screen's resistances doubled.
        const QStringList doubled = {"30", "8", "12", "4", "10", "6", "8", "6"};
        for (int box = 2; box <= 8; ++box)
            test::typeInto(test::valueBox(other, box), doubled[box - 1]);

        press(one, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        QCOMPARE(test::meshLabelTexts(one), QStringList({"4.30 Amps", "2.07 Amps", "2.30 Amps"}));
        // The first screen alone, as a session of its values and commands gives it.
        test::ScreenTwin twin(first, test::sampleValues(first));
        twin.press({Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        QVERIFY(twin.session.meshCurrents() && twin.session.branchVoltages());
        QCOMPARE(test::unlikeTwin(one, twin), QString());
        const QString stop = QStringLiteral(" --> Stopped: The Mesh Currents Have Not Been Solved For These Values: Run "
                                            "F1 To F4 First. \r\n\r\n");
        for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6}) {
            test::equationBox(other)->setText(QString());
            press(other, {key});
            MESHORA_COMPARE_TEXT(test::equationBox(other)->text(), stop);
        }
        QCOMPARE(test::meshLabelTexts(other), QStringList(3, QString()));
        QCOMPARE(test::unlikeTwin(one, twin), QString());

        // The first screen's F6 sums the currents and voltages of its own solve, as its twin's does.
        test::equationBox(one)->setText(QString());
        twin.equations.setText(QString());
        press(one, {Qt::Key_F6});
        twin.press(Qt::Key_F6);
        QCOMPARE(test::unlikeTwin(one, twin), QString());
        QVERIFY(test::equationBox(one)->text().contains(QStringLiteral(
            " --> Sum Of All The Voltages In The First Circuit Of I1 = 30 - 8.01801801801802 - 13.3783783783784 - "
            "8.6036036036036  =  0 \r\n\r\n")));
        QVERIFY(test::equationBox(one)->text().contains(kVerdictLine));
    }

    // The diagram shows the values of the screen that displayed it last, with that screen's own
    // results; the arrows one screen showed stay.
    void lastDisplayWinsTheDiagramWhileTheArrowsStay_data() { addPairs(); }
    void lastDisplayWinsTheDiagramWhileTheArrowsStay()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        CircuitScreen* one = CircuitScreen::open(first);
        CircuitScreen* other = CircuitScreen::open(second);
        press(one, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F12});
        VoltCurDiagram* diagram = VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag"));
        QVERIFY(diagram && diagram->isVisible());
        const QString meshOne = test::meshLabel(diagram, 1)->text();
        const QString branchOne = test::branchCaption(diagram, 1);
        QVERIFY(!meshOne.isEmpty() && !branchOne.isEmpty());

        test::typeInto(test::valueBox(other, 1), QStringLiteral("45"));
        test::valueBox(other, 8)->clear();
        press(other, {Qt::Key_F12});
        QCOMPARE(VoltCurDiagram::loaded(QStringLiteral("FrmVoltCurDiag")), diagram);
        QCOMPARE(test::valueTextsOf(diagram), QStringList({"45", "4", "6", "2", "5", "3", "4", ""}));
        for (int k = 1; k <= 6; ++k)
            QVERIFY(test::findControl(diagram, QStringLiteral("PIC%1").arg(k))->isVisibleTo(diagram));
        // The other screen solved nothing: no result of the first screen's stays beside its values.
        QCOMPARE(test::meshLabelTexts(diagram), QStringList(3, QString()));
        QCOMPARE(test::branchCaptions(diagram), QStringList(7, QString()));
        // F12 on the first screen again shows its values with its results.
        press(one, {Qt::Key_F12});
        QCOMPARE(test::meshLabel(diagram, 1)->text(), meshOne);
        QCOMPARE(test::branchCaption(diagram, 1), branchOne);
    }

    void quitOnOneLeavesTheOther_data() { addPairs(); }
    void quitOnOneLeavesTheOther()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QPointer<CircuitScreen> one = CircuitScreen::open(first);
        CircuitScreen* other = CircuitScreen::open(second);
        test::typeInto(test::valueBox(other, 2), QStringLiteral("9"));
        press(other, {Qt::Key_F1});
        const QString equations = test::equationBox(other)->text();

        test::pressShortcut(one, QKeySequence(Qt::CTRL | Qt::Key_Q));
        test::flushDeletions();
        QVERIFY(one.isNull());
        CircuitScreen* fresh = test::loadedScreen(first);
        QVERIFY(fresh && !fresh->isVisible());

        QCOMPARE(test::loadedScreen(second), other);
        QVERIFY(other->isVisible());
        QCOMPARE(test::valueText(other, 2), QStringLiteral("9"));
        QCOMPARE(test::equationBox(other)->text(), equations);
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(CircuitScreensTogetherTest)
#include "test_circuitscreenstogether.moc"
