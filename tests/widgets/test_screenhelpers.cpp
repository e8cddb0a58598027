/*
 * Tests the screen helpers against fake services from test::TestServices, made in init and dropped
 * in cleanup: a settable clock, a printer that collects jobs or refuses them, a list of messages
 * shown, and a launcher that records what it started and can fail. The clock tests check that a
 * label gets leading blanks and then the locale's time without a zone, on a timer ticking each
 * second. The print tests check that boxes gather into one job until it is ended, and that a
 * missing printer is reported once. The launch tests check which failures produce a message and
 * which leave it to the caller.
 */
#include "support/testsupport.h"
#include "widgets/screenhelpers.h"

#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTimer>

using namespace meshora;

class ScreenHelpersTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    void clockTickWritesBlanksThenRegionalTime()
    {
        QLabel label;
        // A fixed clock time, so the expected text can be built from the same time.
        services->clock.time = QDateTime(QDate(2026, 12, 12), QTime(18, 5, 9));
        clockTick(&label, 13);
        const QString expected = QString(13, u' ') + regionalTimeText(QTime(18, 5, 9));
        QCOMPARE(label.text(), expected);
        // 18:05:09 must keep its zero-padded minutes in any locale's format.
        QVERIFY(label.text().contains(QStringLiteral("05")));
    }

    void timeTextHasNoTimeZone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // Each row gives a locale whose time format may name a zone; the helper drops the zone and
        // keeps quoted literal words such as "h" and "min".
        QTest::newRow("English (United States)") << "en_US" << "9:08:07 PM";
        QTest::newRow("German") << "de_DE" << "21:08:07";
        QTest::newRow("zone in brackets: Catalan") << "ca_ES" << "21:08:07";
        QTest::newRow("zone after a comma: Belarusian") << "be_BY" << "21:08:07";
        QTest::newRow("quoted words kept: French (Canada)") << "fr_CA" << "21 h 08 min 07 s";
    }
    void timeTextHasNoTimeZone()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QCOMPARE(regionalTimeText(QTime(21, 8, 7), QLocale(locale)), text);
    }

    void screenClockTicksEverySecond()
    {
        QWidget window;
        auto* label = new QLabel(QString(14, u' '), &window);
        // Five leading blanks; the timer fires every 1000 ms, and the label keeps its 14-blank
        // design caption until the first tick, waited for here for up to 2500 ms.
        QTimer* timer = startScreenClock(&window, label, 5);
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->objectName(), QStringLiteral("Timer1"));
        QCOMPARE(label->text(), QString(14, u' ')); // design caption until the first tick
        QTRY_VERIFY_WITH_TIMEOUT(label->text().startsWith(QString(5, u' ')) && label->text() != QString(14, u' '),
                                 2500);
    }

    void printJobAccumulatesUntilEnded()
    {
        // Both boxes go into one open job; nothing reaches the printer until the job is ended.
        printTextBox(QStringLiteral("first\r\nbox"));
        printTextBox(QString());
        QVERIFY(test::openPrintItems(*services) > 0);
        QCOMPARE(services->printer.jobs.size(), 0);
        QVERIFY(PrintJob::shared().end());
        QCOMPARE(services->printer.jobs.size(), 1);
        const auto& job = services->printer.jobs.first();
        QCOMPARE(job.size(), 2);
        QCOMPARE(job[0].text, QStringLiteral("first\r\nbox\r\n"));
        // Each box ends with a CRLF, so an empty box still prints one line.
        QCOMPARE(job[1].text, QStringLiteral("\r\n")); // an empty box prints one empty line
        QCOMPARE(test::openPrintItems(*services), 0);
        QVERIFY(services->messages.shown.isEmpty());
    }

    void noPrinterIsToldOnceAndNothingElseChanges()
    {
        // With the printer refusing, the first print shows one message and leaves no open items.
        services->printer.works = false;
        printTextBox(QStringLiteral("text"));
        QVERIFY(!PrintJob::shared().end());
        QCOMPARE(services->messages.shown.size(), 1);
        QVERIFY(services->messages.shown.first().contains(QStringLiteral("No printer")));
        QCOMPARE(test::openPrintItems(*services), 0);
        // Ending the now empty job succeeds and adds no second message.
        QVERIFY(PrintJob::shared().end()); // an empty job has nothing to say
        QCOMPARE(services->messages.shown.size(), 1);
    }

    void launchReturnsAtOnceAndReportsFailure()
    {
        // The calculator starts minimised with focus; a successful start shows no message.
        launchSystemCalculatorFromMenu();
        QCOMPARE(services->launcher.started, QStringList{QStringLiteral("CALC.EXE")});
        QCOMPARE(services->launcher.styles.first(), platform::WindowStyle::MinimisedWithFocus);
        QVERIFY(services->messages.shown.isEmpty()); // a program that starts is not talked about
        services->launcher.result = false;
        // The general launcher reports failure by its return value only.
        QVERIFY(!launchExternalProgram(QStringLiteral("nothing"), platform::WindowStyle::NormalWithFocus));
        QVERIFY(services->messages.shown.isEmpty()); // callers decide what to say
        launchSystemCalculatorFromMenu();
        QCOMPARE(services->messages.shown,
                 QStringList{"The calculator could not be started: no such program is installed on this computer."});
        // Installed but refused by the system: the message says so, not that it is missing.
        services->launcher.found = QStringLiteral("/usr/bin/galculator");
        launchSystemCalculatorFromMenu();
        QCOMPARE(services->messages.shown.size(), 2);
        QCOMPARE(services->messages.shown.last(),
                 QStringLiteral("The calculator could not be started: \"/usr/bin/galculator\" is installed, but the "
                                "system would not start it."));
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(ScreenHelpersTest)
#include "test_screenhelpers.moc"
