// The checking stage (F6 to F9) through the circuit screens' windows, on fixed value sets; the
// random batches run without the windows (test_circuitsolutions).
#include "circuits/circuitscreen.h"
#include "circuits/meshchecks.h"
#include "circuits/voltcurdiagram.h"
#include "support/circuitwindowsupport.h"
#include "support/testsupport.h"
#include "worked/workedtextbox.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include <memory>

using namespace meshora;

namespace {

using Residuals = QList<double>;
using test::appendedBy;
using test::pressKeys;

const QString kEndLine =
    QStringLiteral(" ---------------------------> End Session ---------------------------> \r\n\r\n");

} // namespace

class CircuitChecksTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // F1 to F5 on the sample values, then F6 from its key and F7 to F9 from their menu items.
    void sampleValuesSolvedAndChecked_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<Residuals>("afterCheck");
        QTest::addColumn<QStringList>("alternativeTexts");
        const QStringList allFail(3, QStringLiteral("alternative_fails.txt"));
        QTest::newRow("screen 1: every mesh passes")
            << 1 << "check_screen1_solved.txt" << Residuals{0, 0, 0} << allFail;
        // R4 is 0, so I1's direction against zero does not count: F8 sums mesh 1 to exactly 0 too.
        QTest::newRow("screen 2, the step-down circuit: every mesh passes; F7 to F9 are circuit 1's")
            << 2 << "stepdown_check_solved.txt" << Residuals{0, 0, 0}
            << QStringList{"alternative_fails.txt", "stepdown_alternative_two_passes.txt", "alternative_fails.txt"};
        for (int screen = 4; screen <= 7; ++screen)
            QTest::addRow("screen %d: the chain confirms meshes 2 and 3", screen)
                << screen << "check_screens4to7_solved.txt" << Residuals{0, 0, 0} << allFail;
    }
    void sampleValuesSolvedAndChecked()
    {
        QFETCH(int, screen);
        QFETCH(QString, golden);
        QFETCH(QStringList, alternativeTexts);
        QFETCH(Residuals, afterCheck);
        CircuitScreen* window = CircuitScreen::open(screen);
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});

        const QString check = appendedBy(window, {Qt::Key_F6});
        MESHORA_COMPARE_TEXT(check, test::golden("circuits/" + golden));
        // The verdict is written only when every mesh sums to exactly 0.
        QCOMPARE(check.contains(kVerdictLine), afterCheck == (Residuals{0, 0, 0}));

        const char* items[] = {"mnucheck2", "mnucheck3", "mnucheck4"};
        for (int k = 0; k < 3; ++k) {
            QAction* item = test::menuItem(window, QString::fromLatin1(items[k]));
            QVERIFY(item);
            const QString text = appendedBy(window, [&] { item->trigger(); });
            MESHORA_COMPARE_TEXT(text, test::golden("circuits/" + alternativeTexts[k]));
        }
    }

    // Value sets whose voltages or checks came out wrong: F5 shows the circuit's own voltages on
    // the diagram, and the stage ends with the verdict.
    void examplesShowTheirOwnVoltagesAndEndWithTheVerdict_data()
    {
        QTest::addColumn<test::CircuitExample>("example");
        for (const test::CircuitExample& example : test::circuitExamples())
            QTest::newRow(example.name.constData()) << example;
    }
    void examplesShowTheirOwnVoltagesAndEndWithTheVerdict()
    {
        QFETCH(test::CircuitExample, example);
        CircuitScreen* window = CircuitScreen::open(example.screen);
        window->inputValues();
        test::typeValues(window, example.values);
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        for (const auto& [resistor, caption] : example.captions)
            QCOMPARE(test::branchCaption(VoltCurDiagram::loaded(test::rowOf(window).diagramWindow), resistor - 1), caption);
        QString stage = appendedBy(window, {Qt::Key_F6});
        for (Qt::Key key : {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9}) {
            if (!stage.contains(kVerdictLine))
                stage += appendedBy(window, {key});
        }
        QVERIFY2(stage.endsWith(kVerdictLine.toString() + QStringLiteral("\r\n\r\n") + kEndLine), qPrintable(stage));
    }

    // The step-down sample solved, then R2 typed anew: F5 says to run F1 to F4 again and empties
    // the currents of the values before, F7 then finds none, and nothing is confirmed.
    void aValueChangedAfterSolvingIsNotChecked()
    {
        CircuitScreen* window = CircuitScreen::open(2);
        window->inputValues();
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4});
        test::typeInto(test::valueBox(window, 2), QStringLiteral("6"));
        const QString stop = QStringLiteral(" --> Stopped: The Values In The Boxes Are Not Those The Mesh Currents "
                                            "Were Solved For: Run F1 To F4 Again. \r\n\r\n");
        MESHORA_COMPARE_TEXT(appendedBy(window, {Qt::Key_F5}), stop);
        MESHORA_COMPARE_TEXT(appendedBy(window, {Qt::Key_F7}),
                             QStringLiteral(" --> Stopped: The Mesh Currents Have Not Been Solved For These Values: Run "
                                            "F1 To F4 First. \r\n\r\n"));
        QVERIFY(services->messages.shown.isEmpty());
    }

    // F6 on screen 1 after screen 3's F1 to F5: each screen checks its own results.
    void aCheckAfterAnotherScreensResultsChecksItsOwn()
    {
        CircuitScreen* one = CircuitScreen::open(1);
        pressKeys(one, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        CircuitScreen* three = CircuitScreen::open(3);
        pressKeys(three, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        MESHORA_COMPARE_TEXT(appendedBy(one, {Qt::Key_F6}), test::golden("circuits/check_screen1_solved.txt"));
        MESHORA_COMPARE_TEXT(appendedBy(three, {Qt::Key_F6}), test::golden("circuits/check_two_sources_sample.txt"));
    }

    void checksFromTheirKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("F7, alternative (I)") << int(Qt::Key_F7);
        QTest::newRow("F8, alternative (II)") << int(Qt::Key_F8);
        QTest::newRow("F9, alternative (III)") << int(Qt::Key_F9);
    }
    void checksFromTheirKeys()
    {
        QFETCH(int, key);
        CircuitScreen* window = CircuitScreen::open(1);
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        const QString text = appendedBy(window, {Qt::Key(key)});
        MESHORA_COMPARE_TEXT(text, test::golden("circuits/alternative_fails_alone.txt"));
    }

    // Solved with the source box empty, which F1 reads as a source of 0: every check sums with
    // that 0, as the currents were solved, and none stops on the box.
    void emptySourceBoxIsTheZeroTabulateRead_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("F6") << int(Qt::Key_F6);
        QTest::newRow("F7") << int(Qt::Key_F7);
        QTest::newRow("F8") << int(Qt::Key_F8);
        QTest::newRow("F9") << int(Qt::Key_F9);
    }
    void emptySourceBoxIsTheZeroTabulateRead()
    {
        QFETCH(int, key);
        CircuitScreen* window = CircuitScreen::open(4);
        window->inputValues();
        test::typeInto(test::valueBox(window, 1), QString());
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        const QString text = appendedBy(window, {Qt::Key(key)});
        QVERIFY2(text.startsWith(test::checkHeader() + QStringLiteral(" --> Sum Of V(I1) = 0 \r\n\r\n")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Stopped")), qPrintable(text));
    }

    void checksLeaveTheFocusWhereItWas()
    {
        CircuitScreen* window = CircuitScreen::open(1);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->inputValues();
        pressKeys(window, {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5});
        QLineEdit* r3 = test::valueBox(window, 3);
        r3->setFocus();
        QVERIFY(r3->hasFocus());
        pressKeys(window, {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9});
        test::valueBox(window, 1)->clear();
        pressKeys(window, {Qt::Key_F6});
        QVERIFY(r3->hasFocus());
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(CircuitChecksTest)
#include "test_circuitchecks.moc"
