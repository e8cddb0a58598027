#include "platform/launcher.h"

#include <QCoreApplication>
#include <QTest>

using namespace meshora::platform;

class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    void classicCommandLinesHaveStandIns_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("firstStandIn");
        QTest::newRow("calculator") << "CALC.EXE" << "gnome-calculator";
        QTest::newRow("names are case-insensitive") << "calc.exe" << "gnome-calculator";
        QTest::newRow("paint") << "MSPAINT.EXE" << "kolourpaint";
        QTest::newRow("wordpad by its fixed path")
            << "C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe" << "lowriter";
        QTest::newRow("explorer") << "EXPLORER.EXE" << "nautilus";
    }
    void classicCommandLinesHaveStandIns()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, firstStandIn);
        const auto standIns = SystemProgramLauncher::standInsFor(commandLine);
        QVERIFY(!standIns.isEmpty());
        QCOMPARE(standIns.first().first(), firstStandIn);
    }

    void aProgramThatIsNotThereIsAFailure()
    {
        SystemProgramLauncher launcher;
        QVERIFY(!launcher.start(QStringLiteral("no-such-program-here-xyz"), WindowStyle::NormalWithFocus));
        QVERIFY(!launcher.start(QStringLiteral("C:\\Windows\\nothing.exe"), WindowStyle::NormalWithFocus));
        QVERIFY(!launcher.start(QString(), WindowStyle::NormalWithFocus));
        QVERIFY(SystemProgramLauncher::resolve(QStringLiteral("/no/such/file")).isEmpty());
    }

    void anInstalledProgramResolvesToItsPath()
    {
        const QStringList program = SystemProgramLauncher::resolve(QStringLiteral("true"));
        QCOMPARE(program.size(), 1);
        QVERIFY(program.first().endsWith(QStringLiteral("/true")));
        QVERIFY(SystemProgramLauncher().start(QStringLiteral("true"), WindowStyle::MinimisedWithFocus));
    }

    // Whatever text names a program is a program name, never a shell command.
    void commandTextIsNeverAShellCommand()
    {
        QVERIFY(SystemProgramLauncher::resolve(QStringLiteral("true; touch /tmp/meshora-x")).isEmpty());
        QVERIFY(SystemProgramLauncher::resolve(QStringLiteral("$(true)")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(LauncherTest)
#include "test_launcher.moc"
