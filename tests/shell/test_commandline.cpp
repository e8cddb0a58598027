/*
 * Tests the program's command line in two ways: in process through commandline::read, which turns
 * the arguments into a Request (windows to open, or an exit status with standard output and
 * error), and by starting the built executable with QProcess. A Request's windows go to
 * navigation::startProgram, which opens the main window and then each named window with the
 * sessions of the current TestServices. navigation::openNamed opens a window again by name, and
 * lifecycle::loaded finds the live instance. Each data function builds rows that its test of the
 * same name reads through QFETCH.
 */
#include "shell/aboutbox.h"
#include "shell/commandline.h"
#include "shell/mainwindow.h"
#include "shell/navigation.h"
#include "shell/splashwindow.h"
#include "support/testsupport.h"
#include "trig/trigequationscreen.h"
#include "widgets/lifecycle.h"
#include "widgets/programtitle.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace meshora;

// meshora --open NAME opens any window of the table after the main window, as its menu item
// would; --help lists the names; a wrong word ends the program with status 2 before any window.

namespace {

// The windows no menu of the main window opens: each must be named in the table.
const QStringList kWithoutMenu{"FrmSinO5", "Frm3CircuitA3", "Frm3CircuitA4", "Frm3CircuitA5", "Frm3CircuitA6",
                               "FRMNOTE1", "FRMNOTE2", "FDISTGRAPH", "FVGRAPH", "FrmRepost", "FrmNotes"};

// exitStatus stays -1 when the program timed out or ended abnormally, so a test expecting 0 or 2
// fails.
struct Run {
    int exitStatus = -1;
    QString out;
    QString err;
};

// The real program, as a user starts it from a shell.
Run runProgram(const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child gets the test's own environment plus the offscreen platform, so the executable
    // starts without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // The path of the program comes from the MESHORA_EXECUTABLE macro; the arguments exclude the
    // program name, which QProcess supplies itself.
    program.start(QStringLiteral(MESHORA_EXECUTABLE), arguments);
    Run run;
    // After 20 seconds the child is killed and reaped so no process outlives the test; the Run
    // returned then has status -1 and empty output.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    // A crash maps to -1, a value distinct from every exit code these tests expect.
    run.exitStatus = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    // Both streams are read only after the program has finished and are decoded in the local 8-bit
    // encoding.
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

// The count is a case-sensitive match on objectName, used to show that a second request reuses the
// open window instead of creating another.
int instancesNamed(const QString& name)
{
    // Only top-level widgets are counted, so a child widget with the same name does not count.
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            ++count;
    return count;
}

} // namespace

// Each slot runs in order against fresh services: init builds them before each test and cleanup
// drops them after it, so no session carries over from one test to the next.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // Each window that no menu opens must still be reachable from the command line. Its table row
    // must exist, carry exactly the listed spelling and have reachedByMenu false.
    void everyWindowWithoutAMenuIsInTheTable()
    {
        for (const QString& name : kWithoutMenu) {
            const navigation::OpenableWindow* row = navigation::findOpenable(name);
            QVERIFY2(row, qPrintable(name));
            QCOMPARE(row->name, name);
            QVERIFY2(!row->reachedByMenu, qPrintable(name));
        }
    }

    // Each name opens its window, loaded with its design values and shown without blocking,
    // after the main window; named twice (in any case) it is opened once.
    void openShowsTheNamedWindowOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("designText");
        // An empty title, box or designText skips that check, so a row may test only opening.
        QTest::newRow("trigonometric screen") << "FrmSinO5" << "Technical Math 4 Screen (Trigonometrical Equation):"
                                              << "" << "";
        QTest::newRow("circuit screen 4") << "Frm3CircuitA3" << "Electricity Mesh Method For Circuit [Circuit Screen 4]:"
                                          << "TXT1" << "30";
        QTest::newRow("circuit screen 6") << "Frm3CircuitA5" << "Electricity Mesh Method For Circuit [Circuit Screen 6]:"
                                          << "TXT2" << "4";
        QTest::newRow("circuit screen 7") << "Frm3CircuitA6" << "Electricity Mesh Method For Circuit [Circuit Screen 7]:"
                                          << "TXT8" << "3";
        QTest::newRow("3x3 matrix screen, which a menu opens too") << "FrmMat3" << "3 x 3 Square Matrix :" << "" << "";
        QTest::newRow("two-equation screen") << "FrmSim" << "Simultaneous Equation:" << "T2" << "-3";
        QTest::newRow("distance graph") << "FDISTGRAPH" << "Distance Graph:" << "" << "";
        QTest::newRow("velocity graph") << "FVGRAPH" << "Velocity Graph:" << "" << "";
        QTest::newRow("car-motion dialog") << "FrmRepost" << "Slow Motion Of The Car For Front And Back" << "" << "";
        QTest::newRow("package requirements") << "FrmNotes" << "Package Requirements:" << "" << "";
        QTest::newRow("designer") << "FrmCirSetups" << "Circuits And Body Designs:" << "" << "";
        // One row is added per table entry, with only its name. Every openable window is therefore
        // at least checked for being visible, not modal and present once.
        for (const navigation::OpenableWindow& row : navigation::openableWindows())
            QTest::newRow(qPrintable(QStringLiteral("every row: ") + row.name)) << row.name << "" << "" << "";
    }
    void openShowsTheNamedWindowOnce()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, box);
        QFETCH(QString, designText);
        // The name is given twice, the second time in lower case. read must keep the table
        // spelling and drop the repeat, leaving exactly {name}.
        const commandline::Request request = commandline::read(
            {QStringLiteral("meshora"), QStringLiteral("--open"), name, QStringLiteral("--open"), name.toLower()});
        QVERIFY(!request.exits);
        QCOMPARE(request.windows, QStringList{name});

        navigation::startProgram(services->sessions, request.windows);
        QWidget* main = lifecycle::loaded<MainWindow>();
        QVERIFY(main && main->isVisible());
        QWidget* window = lifecycle::loaded(name);
        QVERIFY2(window, qPrintable(name + QStringLiteral(" is not loaded")));
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(instancesNamed(name), 1);
        if (!title.isEmpty())
            QCOMPARE(window->windowTitle(), title);
        if (!box.isEmpty())
            QCOMPARE(test::control<QLineEdit>(window, box)->text(), designText);

        // Opening the name again in upper case must succeed and return the same widget, still one
        // instance.
        QVERIFY(navigation::openNamed(name.toUpper()));
        QCOMPARE(lifecycle::loaded(name), window);
        QCOMPARE(instancesNamed(name), 1);
    }

    void severalNamesOpenEachInTurn()
    {
        // "fdistgraph" and "FDistGraph" both map to FDISTGRAPH, and the first mention fixes the
        // order, giving FDISTGRAPH then FRMNOTE2.
        const commandline::Request request =
            commandline::read({"meshora", "--open", "fdistgraph", "--open", "FRMNOTE2", "--open", "FDistGraph"});
        QCOMPARE(request.windows, (QStringList{"FDISTGRAPH", "FRMNOTE2"}));
        navigation::startProgram(services->sessions, request.windows);
        QVERIFY(lifecycle::loaded(QStringLiteral("FDISTGRAPH"))->isVisible());
        QVERIFY(lifecycle::loaded(QStringLiteral("FRMNOTE2"))->isVisible());
    }

    // The program keeps the trigonometric screen's session for the whole run: the root F11 found
    // outlives the closed window, and Derive Angle(s) in the window opened again turns it into
    // its angle.
    void trigonometricRootsOutliveTheirWindow()
    {
        navigation::startProgram(services->sessions, {QStringLiteral("FrmSinO5")});
        auto* screen = lifecycle::loaded<TrigEquationScreen>();
        QVERIFY(screen && screen->isVisible());
        // Command1 and then F11 find a root. The check on services->sessions.trig shows the window
        // wrote into the session it was handed.
        test::control<QPushButton>(screen, QStringLiteral("Command1"))->click();
        test::pressShortcut(screen, QKeySequence(Qt::Key_F11));
        // The window works on the session the program handed it.
        QVERIFY(services->sessions.trig.slot(0).root);
        QCOMPARE(test::control<QLineEdit>(screen, QStringLiteral("TA1"))->text(), QStringLiteral("0.510353884331834"));
        // Deletion is deferred, so it is flushed before checking that the window is gone while its
        // session remains.
        screen->close();
        test::flushDeletions();
        QVERIFY(!lifecycle::loaded(QStringLiteral("FrmSinO5")));

        QVERIFY(navigation::openNamed(QStringLiteral("FrmSinO5")));
        auto* again = lifecycle::loaded<TrigEquationScreen>();
        QVERIFY(again);
        // Ctrl+A in the new window works on the root kept in the session. That root,
        // 0.510353884331834 in TA1, becomes the angle 54.0535837336856.
        test::pressShortcut(again, QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(test::control<QLineEdit>(again, QStringLiteral("TA1"))->text(), QStringLiteral("54.0535837336856"));
    }

    // Every way of asking for help ends before any window, as the real program shows.
    void helpNeverStartsTheProgram_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{"meshora", "--help"};
        QTest::newRow("-h") << QStringList{"meshora", "-h"};
        QTest::newRow("--help-all") << QStringList{"meshora", "--help-all"};
        // Help wins even after a valid --open: the request exits with 0 and opens nothing.
        QTest::newRow("help after a good name") << QStringList{"meshora", "--open", "FrmSinO5", "--help"};
    }
    void helpNeverStartsTheProgram()
    {
        QFETCH(QStringList, arguments);
        const commandline::Request request = commandline::read(arguments);
        QVERIFY(request.exits);
        QCOMPARE(request.exitStatus, 0);
        // Help goes to standard output with nothing on standard error, and begins with the usage
        // line.
        QVERIFY(request.standardOutput.startsWith(QStringLiteral("Usage: meshora")));
        QVERIFY(request.standardError.isEmpty());
    }

    void withoutOptionsOnlyTheMainWindowOpens()
    {
        // With only the program name the request neither exits nor names windows, so startProgram
        // opens only the main window.
        const commandline::Request request = commandline::read({"meshora"});
        QVERIFY(!request.exits);
        QVERIFY(request.windows.isEmpty());
    }

    // The real program: help and version end with status 0, a wrong word with 2 and one line.
    void helpListsEveryName()
    {
        // Each help spelling is run in the real executable. Its output must list every table row's
        // name, with two spaces on each side, and its description.
        for (const char* option : {"--help", "-h", "--help-all"}) {
            const Run run = runProgram({QString::fromLatin1(option)});
            QCOMPARE(run.exitStatus, 0);
            QVERIFY(run.err.isEmpty());
            QVERIFY(run.out.startsWith(QStringLiteral("Usage: meshora")));
            for (const navigation::OpenableWindow& row : navigation::openableWindows()) {
                QVERIFY2(run.out.contains(QStringLiteral("  ") + row.name + QStringLiteral("  ")), qPrintable(row.name));
                QVERIFY2(run.out.contains(row.what), qPrintable(row.what));
            }
        }
    }

    // One version everywhere: the program's --version, the splash's line and the about box's.
    void versionIsTheSameEverywhere()
    {
        // The same literal is checked four ways: the in-process text, --version output with its
        // trailing newline, the splash label and the about box label.
        QCOMPARE(programVersionText(), QStringLiteral("1.0.1"));
        const Run run = runProgram({QStringLiteral("--version")});
        QCOMPARE(run.exitStatus, 0);
        QVERIFY(run.err.isEmpty());
        QCOMPARE(run.out, QStringLiteral("meshora 1.0.1\n"));
        auto* splash = lifecycle::open<SplashWindow>();
        QCOMPARE(test::control<QLabel>(splash, "lblVersion")->text(), QStringLiteral("Version 1.0.1"));
        auto* about = lifecycle::open<AboutBox>();
        QCOMPARE(test::control<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version 1.0.1"));
    }

    void wrongWordsEndWithStatusTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mentions");
        // mentions is text the one-line message must contain. Name errors list the table names, so
        // any listed name such as FrmSinO5 appears; option errors show "--open NAME".
        QTest::newRow("unknown name") << QStringList{"--open", "FrmNothing"} << "FrmSinO5";
        QTest::newRow("unknown name after a good one") << QStringList{"--open", "FrmSinO5", "--open", "bogus"}
                                                      << "Frm3CircuitA5";
        // The main window's own name is refused like any unknown name, and the message lists the
        // openable names, FRMNOTE1 among them.
        QTest::newRow("the main window is not opened by name") << QStringList{"--open", "ZYNMDI"} << "FRMNOTE1";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "--open NAME";
        QTest::newRow("missing name") << QStringList{"--open"} << "--open NAME";
        QTest::newRow("a word that is no option") << QStringList{"FrmSinO5"} << "--open NAME";
    }
    void wrongWordsEndWithStatusTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mentions);
        QStringList programArguments{QStringLiteral("meshora")};
        programArguments << arguments;
        const commandline::Request request = commandline::read(programArguments);
        QVERIFY(request.exits);
        QCOMPARE(request.exitStatus, 2);
        // A bad word discards every window, even one named validly before it.
        QVERIFY(request.windows.isEmpty());

        // The same arguments are given to the executable without the program name, which QProcess
        // adds.
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitStatus, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY(run.err.endsWith(u'\n'));
        QVERIFY2(run.err.contains(mentions), qPrintable(run.err));
        // "meshora: " is 9 characters long, so index 9 is the first letter of the message, which
        // must be upper case.
        QVERIFY2(run.err.startsWith(QStringLiteral("meshora: ")) && run.err.at(9).isUpper(), qPrintable(run.err));
        // The executable's standard error must match the in-process standardError exactly, so both
        // paths produce the same message.
        QCOMPARE(run.err, request.standardError);
    }

    // A refused name, option or word is quoted as the program's messages quote it: control
    // characters written out (\n, \u001B), so the message is one line and leaves the terminal
    // as it was; a long one is cut, with its full length told.
    void refusedWordsAreQuotedOnOneLine_data()
    {
        // Each expected message ends with the start of the names list or the full options
        // sentence. Only a prefix of the output is compared, so the names need not be spelled out.
        const QString names = QStringLiteral(" The names are: ");
        const QString options = QStringLiteral(" The options are --open NAME, --help and --version.");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("a name with a line break")
            << QStringList{"--open", "Frm\nMat3"} << "No window is named \"Frm\\nMat3\"." + names;
        QTest::newRow("a name that would clear the terminal and colour it")
            << QStringList{"--open", "\x1b[2J\x1b[31mred"} << "No window is named \"\\u001B[2J\\u001B[31mred\"." + names;
        QTest::newRow("a name with a carriage return, a tab and a backslash")
            << QStringList{"--open", "a\rb\tc\\d"} << "No window is named \"a\\rb\\tc\\\\d\"." + names;
        // Words over 40 characters are cut to 40 plus "..." and their full length with a thousands
        // separator. 100,000 x's give 40 x's and "(100,000 characters)"; 41 is cut, 40 is kept
        // whole.
        QTest::newRow("a name of 100,000 characters")
            << QStringList{"--open", QString(100000, u'x')}
            << "No window is named \"" + QString(40, u'x') + "...\" (100,000 characters)." + names;
        QTest::newRow("a name of 41 characters is cut")
            << QStringList{"--open", QString(41, u'y')} << "No window is named \"" + QString(40, u'y') + "...\" (41 characters)." + names;
        QTest::newRow("a name of 40 characters is whole")
            << QStringList{"--open", QString(40, u'z')} << "No window is named \"" + QString(40, u'z') + "\"." + names;
        QTest::newRow("an option with an escape")
            << QStringList{"--\x1b[31mred"} << "Unknown option \"--\\u001B[31mred\"." + options;
        // "--" plus 4998 o's makes 5,000 characters. The 40 kept are the two dashes and 38 o's.
        QTest::newRow("an option of 5,000 characters")
            << QStringList{"--" + QString(4998, u'o')}
            << "Unknown option \"--" + QString(38, u'o') + "...\" (5,000 characters)." + options;
        QTest::newRow("a word with a line break")
            << QStringList{"two\nlines"} << "Unexpected argument \"two\\nlines\"." + options;
    }
    void refusedWordsAreQuotedOnOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitStatus, 2);
        QVERIFY(run.out.isEmpty());
        const QString line = QStringLiteral("meshora: ") + message;
        // Only the prefix is compared, because the list of names follows the message.
        QCOMPARE(run.err.left(line.size()), line);
        QVERIFY(run.err.endsWith(u'\n'));
        QCOMPARE(run.err.count(u'\n'), 1);
        // Every character before the final newline must not be a control character, so an escape
        // sequence appears written out and cannot act on the terminal.
        for (const QChar c : run.err.chopped(1))
            QVERIFY2(c.category() != QChar::Other_Control, qPrintable(run.err));
        // The whole line stays under 1000 characters, even for a 100,000-character name.
        QVERIFY2(run.err.size() < 1000, qPrintable(QString::number(run.err.size())));
    }

private:
    std::unique_ptr<test::TestServices> services;
};

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because a
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(CommandLineTest)
#include "test_commandline.moc"
