/*
 * Tests how SystemProgramLauncher turns a command line into a program to run. standInsFor maps a
 * classic program name or fixed path to a list of replacement command lists. resolve searches PATH
 * and returns an absolute program path followed by its arguments. start runs the result with a
 * WindowStyle and returns a LaunchResult that converts to success or failure and keeps the path it
 * found. The resolution tests point PATH at a temporary folder of tiny scripts, so only those
 * scripts count as installed.
 */
#include "platform/launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
        // Each entry of the returned list is itself a command list whose first element is the
        // program name, so first().first() is the name of the most preferred replacement.
        const auto standIns = SystemProgramLauncher::standInsFor(commandLine);
        QVERIFY(!standIns.isEmpty());
        QCOMPARE(standIns.first().first(), firstStandIn);
    }

    // Only the programs in the folder are installed: the first of the list among them is started.
    void firstInstalledStandInIsChosen_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("started");
        // The order of the installed files does not matter: the order of the replacement list
        // decides, so kcalc wins over xcalc because the launcher lists it first.
        QTest::newRow("calculator: earlier in the list wins") << "CALC.EXE" << QStringList{"xcalc", "kcalc"}
                                                              << QStringList{"kcalc"};
        QTest::newRow("paint") << "mspaint.exe" << QStringList{"gimp"} << QStringList{"gimp"};
        // The extra arguments of the chosen replacement stay after the program path.
        QTest::newRow("wordpad path: the office suite with its writer")
            << "C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe" << QStringList{"libreoffice"}
            << QStringList{"libreoffice", "--writer"};
        QTest::newRow("explorer: opening the home folder")
            << "EXPLORER.EXE" << QStringList{"xdg-open"} << QStringList{"xdg-open", QDir::homePath()};
        // A file that matches none of the replacements for this command line is not picked, so the
        // result is empty.
        QTest::newRow("none installed") << "CALC.EXE" << QStringList{"mspaint"} << QStringList{};
    }
    void firstInstalledStandInIsChosen()
    {
        QFETCH(QString, commandLine);
        QFETCH(QStringList, installed);
        QFETCH(QStringList, started);
        QTemporaryDir bin;
        for (const QString& name : installed) {
            QFile program(bin.filePath(name));
            QVERIFY(program.open(QIODevice::WriteOnly));
            program.write("#!/bin/sh\n");
            program.close();
            // The owner execute bit makes each script an executable the PATH search can find.
            program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        // PATH names only the temporary folder, so programs installed on the machine cannot be
        // chosen. It is put back before any check, so a failed check cannot leave it changed for
        // later tests.
        qputenv("PATH", bin.path().toLocal8Bit());
        const QStringList resolved = SystemProgramLauncher::resolve(commandLine);
        qputenv("PATH", path);
        if (started.isEmpty()) {
            QVERIFY(resolved.isEmpty());
            return;
        }
        QCOMPARE(resolved.size(), started.size());
        // Only the program is an absolute path inside the folder; the arguments are compared as
        // written.
        QCOMPARE(resolved.first(), bin.filePath(started.first()));
        QCOMPARE(resolved.mid(1), started.mid(1));
    }

    void aProgramThatIsNotThereIsAFailure()
    {
        SystemProgramLauncher launcher;
        QVERIFY(!launcher.start(QStringLiteral("no-such-program-here-xyz"), WindowStyle::NormalWithFocus));
        QVERIFY(!launcher.start(QStringLiteral("C:\\Windows\\nothing.exe"), WindowStyle::NormalWithFocus));
        QVERIFY(!launcher.start(QString(), WindowStyle::NormalWithFocus));
        QVERIFY(SystemProgramLauncher::resolve(QStringLiteral("/no/such/file")).isEmpty());
        // When nothing is found, found is an empty string, not the text that was asked for.
        QCOMPARE(launcher.start(QStringLiteral("no-such-program-here-xyz"), WindowStyle::NormalWithFocus).found,
                 QString());
    }

    // A program that is there but that the system will not run is found and not started.
    void aProgramTheSystemWillNotRunIsFoundButNotStarted()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("broken"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/no/such/interpreter\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The script names an interpreter that does not exist, so the file is found but cannot
        // run; found still holds its path.
        const LaunchResult launched = SystemProgramLauncher().start(path, WindowStyle::NormalWithFocus);
        QVERIFY(!launched);
        QCOMPARE(launched.found, path);
    }

    void anInstalledProgramResolvesToItsPath()
    {
        // This relies on a program named true being on the real PATH of the machine running the
        // test.
        const QStringList program = SystemProgramLauncher::resolve(QStringLiteral("true"));
        QCOMPARE(program.size(), 1);
        QVERIFY(program.first().endsWith(QStringLiteral("/true")));
        QVERIFY(SystemProgramLauncher().start(QStringLiteral("true"), WindowStyle::MinimisedWithFocus));
    }

    // Whatever text names a program is a program name, never a shell command.
    void commandTextIsNeverAShellCommand()
    {
        // The whole text is taken as one program name, so the separator and the substitution are
        // not run, and the touch command never creates its file.
        QVERIFY(SystemProgramLauncher::resolve(QStringLiteral("true; touch /tmp/meshora-x")).isEmpty());
        QVERIFY(SystemProgramLauncher::resolve(QStringLiteral("$(true)")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(LauncherTest)
#include "test_launcher.moc"
