#include "circuits/circuitscreen.h"
#include "records/records.h"
#include "support/testsupport.h"
#include "worked/workedtextbox.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <memory>

using namespace meshora;

namespace {

using Residuals = QList<double>;

Residuals residuals()
{
    const auto& r = modcubic().meshCheckResidual;
    return {r[0], r[1], r[2]};
}

// What the command appends to the equation box.
QString appendedBy(CircuitScreen* window, const std::function<void()>& command)
{
    const QString before = window->equationBox()->text();
    command();
    const QString after = window->equationBox()->text();
    if (!after.startsWith(before))
        return QStringLiteral("<the command changed earlier text>");
    return after.mid(before.size());
}

constexpr QStringView kVerdict =
    u" --> The Sum Of All The Voltages Equal To Zero means That The Values Obtain Are Okay And "
    u"Correct And The Directions Are Right. ";

// A random circuit-1 value set: E from 10 to 300 V, each resistor from 1 to 40 ohms; whole
// numbers, or with tenths.
QStringList randomValues(QRandomGenerator& random, bool tenths = false)
{
    const auto value = [&](int from, int to) {
        return tenths ? QString::number(random.bounded(from * 10, to * 10 + 1) / 10.0)
                      : QString::number(random.bounded(from, to + 1));
    };
    QStringList values{value(10, 300)};
    for (int k = 0; k < 7; ++k)
        values.append(value(1, 40));
    return values;
}

void typeValues(CircuitScreen* window, const QStringList& values)
{
    for (int box = 1; box <= 8; ++box) {
        QLineEdit* edit = window->valueBox(box);
        edit->clear();
        QTest::keyClicks(edit, values[box - 1]);
    }
}

// F1 to F6 on the typed values; currentError is added to I1 after F4. True when the check
// ends with every residual at 0 and the verdict line.
bool solvedAndConfirmed(CircuitScreen* window, double currentError = 0)
{
    window->deleteWorkedTexts();
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4})
        test::pressShortcut(window, QKeySequence(key));
    modelect().meshCurrent[0] += currentError;
    test::pressShortcut(window, QKeySequence(Qt::Key_F5));
    const QString check = appendedBy(window, [&] { test::pressShortcut(window, QKeySequence(Qt::Key_F6)); });
    const auto& r = modcubic().meshCheckResidual;
    return r[0] == 0 && r[1] == 0 && r[2] == 0 && check.contains(kVerdict);
}

QString headerOnly()
{
    const QStringList lines = {
        QStringLiteral(" --> Produced by ZYN-TELSARO Program "),
        QStringLiteral(" --> The Checking Stage \\ Procedure Is Meant to Determine How The Current Flows Through\\In "),
        QStringLiteral(" --> The Circuit According To The Polarity(s) Of The Diagram And The Resistors Because Voltage "),
        QStringLiteral(" --> Is Directly Proportional To The Current Passing Through A Resistor Known As The. "),
        QStringLiteral(" --> Resistance (Distance Observed In Flowing\\Moving). "),
        QStringLiteral(" --> Checking Stages To Sum Up All Equations And Voltages To Be equal To Zero "),
    };
    return lines.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\n");
}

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
        QTest::addColumn<Residuals>("firstMeshAlternatives");
        QTest::newRow("screen 1: every mesh passes")
            << 1 << "check_screen1_sample.txt" << Residuals{0, 0, 0} << Residuals{-2, 1, 1};
        QTest::newRow("screen 2, the step-down circuit: every mesh passes; F7 to F9 are circuit 1's")
            << 2 << "stepdown_check_sample.txt" << Residuals{0, 0, 0} << Residuals{-13, 26, 39};
        for (int screen = 4; screen <= 7; ++screen)
            QTest::addRow("screen %d: the chain confirms meshes 2 and 3", screen)
                << screen << "check_screens4to7_sample.txt" << Residuals{0, 0, 0}
                << Residuals{-43, 16, 42};
    }
    void sampleValuesSolvedAndChecked()
    {
        QFETCH(int, screen);
        QFETCH(QString, golden);
        QFETCH(Residuals, afterCheck);
        QFETCH(Residuals, firstMeshAlternatives);
        CircuitScreen* window = CircuitScreen::open(screen);
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5})
            test::pressShortcut(window, QKeySequence(key));

        const QString check = appendedBy(window, [&] { test::pressShortcut(window, QKeySequence(Qt::Key_F6)); });
        MESHORA_COMPARE_TEXT(check, test::golden("circuits/" + golden));
        QCOMPARE(residuals(), afterCheck);

        const char* items[] = {"mnucheck2", "mnucheck3", "mnucheck4"};
        for (int k = 0; k < 3; ++k) {
            QAction* item = test::menuItem(window, QString::fromLatin1(items[k]));
            QVERIFY(item);
            const QString text = appendedBy(window, [&] { item->trigger(); });
            MESHORA_COMPARE_TEXT(text, test::golden("circuits/alternative_fails.txt"));
            QCOMPARE(modcubic().meshCheckResidual[0], firstMeshAlternatives[k]);
        }
    }

    // The shown currents are rounded to hundredths, so a sum can miss zero by a volt now and
    // then; nearly every solved circuit must still be confirmed.
    void solvedCircuitsAreConfirmed_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("sets");
        QTest::addColumn<bool>("tenths");
        QTest::newRow("circuit 1") << 1 << 3000 << false;
        QTest::newRow("circuit 1, values with tenths") << 1 << 1000 << true;
        QTest::newRow("the step-down circuit") << 2 << 1000 << false;
    }
    void solvedCircuitsAreConfirmed()
    {
        QFETCH(int, screen);
        QFETCH(int, sets);
        QFETCH(bool, tenths);
        CircuitScreen* window = CircuitScreen::open(screen);
        QRandomGenerator random(20261212);
        int confirmed = 0;
        for (int k = 0; k < sets; ++k) {
            typeValues(window, randomValues(random, tenths));
            confirmed += solvedAndConfirmed(window);
        }
        const double percent = 100.0 * confirmed / sets;
        qInfo("%d of %d solved value sets confirmed (%.1f%%)", confirmed, sets, percent);
        QVERIFY2(percent >= 98.0, qPrintable(QString::number(percent)));
    }

    // I1 one ampere too large moves mesh 1's sum by at least R2 + R3 + R4 >= 3 V, far beyond
    // the hundredths the shown currents lose, so the check can never confirm it.
    void aWrongCurrentIsNeverConfirmed()
    {
        CircuitScreen* window = CircuitScreen::open(4);
        QRandomGenerator random(7);
        for (int k = 0; k < 1000; ++k) {
            const QStringList values = randomValues(random);
            typeValues(window, values);
            QVERIFY2(!solvedAndConfirmed(window, 1.0), qPrintable(values.join(u' ')));
        }
    }

    void checksFromTheirKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("firstMeshResidual");
        QTest::newRow("F7, alternative (I)") << int(Qt::Key_F7) << -2.0;
        QTest::newRow("F8, alternative (II)") << int(Qt::Key_F8) << 1.0;
        QTest::newRow("F9, alternative (III)") << int(Qt::Key_F9) << 1.0;
    }
    void checksFromTheirKeys()
    {
        QFETCH(int, key);
        QFETCH(double, firstMeshResidual);
        CircuitScreen* window = CircuitScreen::open(1);
        for (Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5})
            test::pressShortcut(window, QKeySequence(k));
        const QString text = appendedBy(window, [&] { test::pressShortcut(window, QKeySequence(key)); });
        MESHORA_COMPARE_TEXT(text, test::golden("circuits/alternative_fails.txt"));
        QCOMPARE(modcubic().meshCheckResidual[0], firstMeshResidual);
    }

    // Clear leaves the source box empty: every check writes its header and says why it stops.
    void emptySourceBoxStopsAfterTheHeaderSayingWhy_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("F6") << int(Qt::Key_F6);
        QTest::newRow("F7") << int(Qt::Key_F7);
        QTest::newRow("F8") << int(Qt::Key_F8);
        QTest::newRow("F9") << int(Qt::Key_F9);
    }
    void emptySourceBoxStopsAfterTheHeaderSayingWhy()
    {
        QFETCH(int, key);
        CircuitScreen* window = CircuitScreen::open(4);
        auto* clear = test::control<QPushButton>(window, QStringLiteral("Command2"));
        QVERIFY(clear);
        clear->click();
        modcubic().meshCheckResidual = {5, 6, 7};
        const QString text = appendedBy(window, [&] { test::pressShortcut(window, QKeySequence(key)); });
        MESHORA_COMPARE_TEXT(text, headerOnly()
                                       + QStringLiteral(" --> Stopped: TXT1 Is Empty, So It Holds No Number. \r\n\r\n"));
        QCOMPARE(residuals(), (Residuals{5, 6, 7}));
    }

    void checksLeaveTheFocusWhereItWas()
    {
        CircuitScreen* window = CircuitScreen::open(1);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->inputValues();
        QLineEdit* r3 = window->valueBox(3);
        r3->setFocus();
        QVERIFY(r3->hasFocus());
        for (Qt::Key key : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9})
            test::pressShortcut(window, QKeySequence(key));
        window->valueBox(1)->clear();
        test::pressShortcut(window, QKeySequence(Qt::Key_F6));
        QVERIFY(r3->hasFocus());
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(CircuitChecksTest)
#include "test_circuitchecks.moc"
