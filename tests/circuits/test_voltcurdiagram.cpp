/*
 * Qt Test suite for the voltage-and-current diagram windows, the build-up variant and the
 * step-down variant, driven through VoltCurDiagram's static entry points. reference returns a
 * window, creating it hidden if needed; loaded returns it only if it already exists; display shows
 * it with a DiagramView; showView rewrites its boxes and labels. Local helpers build a DiagramView
 * from a catalogue row and eight value texts, optionally add captions or a whole solve, and read
 * or seed the Values.dat file in the per-test folder. Write failures are injected by installing a
 * LimitedFileWrites through ScopedReplacement for the span of a click. initTestCase records every
 * accessibility update in a static list that one test counts.
 */
#include "circuits/circuitsession.h"
#include "circuits/voltcurdiagram.h"
#include "platform/regularfile.h"
#include "support/circuitsupport.h"
#include "support/circuitwindowsupport.h"
#include "support/testsupport.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"
#include "widgets/screenhelpers.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using namespace meshora;

namespace {

// Window names passed to VoltCurDiagram's static lookups. valuesOf and several tests map kStepDown
// to catalogue row 2 and any other name to row 1.
const QString kBuildUp = QStringLiteral("FrmVoltCurDiag");
const QString kStepDown = QStringLiteral("FrmVoltCurDiag1");

// The values of circuit screen 1's circuit, or screen 2's on the step-down diagram, with no
// result beside them.
DiagramView valuesOf(const QString& window, const QStringList& texts)
{
    // Any name other than kStepDown, a misspelt one included, falls back to row 1. The view's
    // other members start value-initialised, so a view built here carries no results.
    DiagramView view{{&CircuitCatalogue::row(window == kStepDown ? 2 : 1), {}}, {}, {}};
    // QStringList::value returns an empty string past the end, so a list shorter than eight leaves
    // the later boxes empty instead of reading out of range. Entries after the eighth are ignored.
    for (int i = 0; i < 8; ++i)
        view.values.texts[std::size_t(i)] = texts.value(i);
    return view;
}

// The same values with labels as given: mesh currents, then R2..R8's captions.
DiagramView withLabels(DiagramView view, const QStringList& meshes, const QStringList& branches)
{
    // Every caption is overwritten, including any the incoming view already had. Missing entries
    // become empty, so an empty list clears all three mesh captions. Branch index k feeds the
    // label numbered k + 1: {QString(), "4.23 Amps, 8.46 V"} fills LR2 only.
    for (int k = 0; k < 3; ++k)
        view.meshCaptions[std::size_t(k)] = meshes.value(k);
    for (int k = 0; k < 7; ++k)
        view.branchCaptions[std::size_t(k)] = branches.value(k);
    return view;
}

// The values as a screen of their circuit shows them after F1 to F5: every label of that solve.
DiagramView solved(const DiagramView& values)
{
    // Only the row and the eight texts are passed on, so captions or the stopped flag already set
    // on the argument play no part in the result.
    return test::solvedView(*values.values.row, values.values.texts);
}

// The file that Save Values appends to. It lives under this test's own folder, so every test
// starts from what TestServices set up.
QString valuesFile(const test::TestServices& services)
{
    return services.folder.folder + QStringLiteral("/Data/Values.dat");
}

// The file holds these bytes alone, as a save from before left it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QFile's WriteOnly mode truncates. The result is true only when the open succeeds and every
    // byte went out in one write, so a short write fails the QVERIFY that wraps the call.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array. split('\n') then yields one element,
    // which the line-count checks report as a mismatch rather than a crash.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool arrowsVisible(QWidget* window, bool visible)
{
    // True only if all six PIC1..PIC6 exist and each one's visibility relative to the window
    // matches, so the check works while the window itself is hidden. A missing picture fails
    // either way, which is why the step-down case checks that PIC1 is absent instead.
    for (int i = 1; i <= 6; ++i) {
        auto* picture = test::control<QWidget>(window, QStringLiteral("PIC%1").arg(i));
        if (!picture || picture->isVisibleTo(window) != visible)
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs the private slots in declaration order. init and cleanup run around each test
// function and each data row.
class VoltCurDiagramTest : public QObject {
    Q_OBJECT

private slots:
    // Notes what reaches Qt's bridge, handing it on; installed before the program's own filters.
    void initTestCase()
    {
        // The handler records the event, then uninstalls itself so that updateAccessibility takes
        // Qt's normal path instead of re-entering this lambda, then reinstalls itself.
        // installUpdateHandler returns the previous handler, which here is this lambda.
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            // A QPointer reads null once its object is destroyed, so inTheDiagram can later walk
            // old entries without touching deleted widgets.
            told.append({QPointer<QObject>(event->object()), event->type()});
            const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
            QAccessible::updateAccessibility(event);
            QAccessible::installUpdateHandler(current);
        });
    }

    // A fresh set of doubles (folder, clock, messages, printer) for each test and each data row,
    // dropped afterwards so no state leaks between rows.
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    // One row per window: the expected title, the eight design values, the prefix of its branch
    // labels, and whether it has arrow pictures at all.
    void designValues_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("design");
        QTest::addColumn<QString>("branchLabel");
        QTest::addColumn<bool>("arrowPictures");
        QTest::newRow("build-up circuit")
            << kBuildUp
            << "Volltgae And Current Diagram [ Circuit Design Method And Flow Of Currents And Voltages - Voltatge \\ "
               "Current Development - Circuit ] :"
            << QStringList{"30", "4", "6", "2", "5", "3", "4", "3"} << "I" << true;
        QTest::newRow("step-down circuit")
            << kStepDown
            << "Volltgae And Current Diagram [ Circuit Design Method And Flow Of Currents And Voltages - Step Down "
               "Circuit ] :"
            << QStringList{"20", "3", "2", "0", "4", "5", "2", "5"} << "LR" << false;
    }
    // Checks a freshly referenced window before anything is written to it: hidden, fixed size with
    // only a close button, read-only boxes holding the design values, empty result labels, fixed
    // captions, and 16 sign marks. It is then shown and every control is checked to lie inside the
    // client area.
    void designValues()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, design);
        QFETCH(QString, branchLabel);
        QFETCH(bool, arrowPictures);
        VoltCurDiagram* diagram = VoltCurDiagram::reference(window);
        // reference creates the window if needed but never shows it.
        QVERIFY(!diagram->isVisible());
        QTEST(diagram->windowTitle(), "caption");
        QVERIFY(!(diagram->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(diagram->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(diagram->windowFlags() & Qt::WindowCloseButtonHint);
        // Equal minimum and maximum sizes pin the window to one size, matching the missing
        // maximize button.
        QCOMPARE(diagram->minimumSize(), diagram->maximumSize());

        for (int i = 1; i <= 8; ++i) {
            auto* box = test::control<QLineEdit>(diagram, QStringLiteral("TXT%1").arg(i));
            QVERIFY(box);
            // TXT1 holds the first design entry: "30" on the build-up window and "20" on the
            // step-down one.
            QCOMPARE(box->text(), design[i - 1]);
            QVERIFY(box->isReadOnly());
        }
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(test::control<QLabel>(diagram, branchLabel + QString::number(i))->text(), QString());
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(test::control<QLabel>(diagram, QStringLiteral("LI%1").arg(i))->text(), QString());
        // The build-up window's six pictures exist but start hidden. The step-down window has none
        // at all.
        if (arrowPictures)
            QVERIFY(arrowsVisible(diagram, false));
        else
            QVERIFY(!test::control<QWidget>(diagram, QStringLiteral("PIC1")));
        QCOMPARE(test::control<QLabel>(diagram, QStringLiteral("LVAL"))->text(),
                 QStringLiteral("Type In The Values For The Resistors And The Voltage Source:"));
        QCOMPARE(test::control<QLabel>(diagram, QStringLiteral("Label1"))->text(), QStringLiteral("Voltage Souce:"));
        QCOMPARE(test::control<QLabel>(diagram, QStringLiteral("Label4"))->text(), QStringLiteral(" V"));
        QCOMPARE(test::control<QPushButton>(diagram, QStringLiteral("Command1"))->text(), QStringLiteral("&Save Values"));
        QCOMPARE(test::control<QPushButton>(diagram, QStringLiteral("Command2"))->text(), QStringLiteral("&Print"));
        // Counts labels whose text is exactly "+" or "-". Each comparison result adds as 0 or 1.
        int marks = 0;
        for (QLabel* label : diagram->findChildren<QLabel*>())
            marks += label->text() == u"+" || label->text() == u"-";
        QCOMPARE(marks, 16);
        // Every control lies inside the window.
        diagram->show();
        // The check only means anything once the window is shown and laid out, hence the show()
        // just above.
        const QRect client = diagram->centralWidget()->rect();
        for (QWidget* child : diagram->centralWidget()->findChildren<QWidget*>()) {
            // mapTo gives a nested child's position in the central widget's coordinates, so a
            // control inside PICVAL is checked against the window's client area, not its parent.
            // QVERIFY2 names the offending control.
            const QRect place(child->mapTo(diagram->centralWidget(), QPoint(0, 0)), child->size());
            QVERIFY2(client.contains(place), qPrintable(child->objectName()));
        }
    }

    void stepDownWindowHasItsOwnBoxesAndLabels()
    {
        VoltCurDiagram* window = VoltCurDiagram::reference(kStepDown);
        const QStringList design{"20", "3", "2", "0", "4", "5", "2", "5"};
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(test::control<QLineEdit>(window, QStringLiteral("TXT%1").arg(i))->text(), design[i - 1]);
        for (int i = 1; i <= 7; ++i) {
            QVERIFY(test::control<QLabel>(window, QStringLiteral("LR%1").arg(i)));
            QVERIFY(!test::control<QLabel>(window, QStringLiteral("I%1").arg(i)));
        }
        // An empty mesh list and a branch list whose second entry is set: only LR2 receives text.
        window->showView(withLabels(valuesOf(kStepDown, design), {}, {QString(), QStringLiteral("4.23 Amps, 8.46 V")}));
        QCOMPARE(test::control<QLabel>(window, QStringLiteral("LR2"))->text(), QStringLiteral("4.23 Amps, 8.46 V"));
        // loaded returns null for a window never referenced, so this proves the two names are
        // separate windows.
        QVERIFY(VoltCurDiagram::loaded(kBuildUp) == nullptr);
    }

    // Places in twips: LVAL and PICVAL in the window, the rest inside PICVAL; the buttons may
    // only widen to show their captions.
    void stepDownWindowPlacesItsControls_data()
    {
        // Each data row names one control and its expected rectangle, converted from the table's
        // twips by twipsRect.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // left, top, width, height in twips, in the order twipsRect takes them.
        const struct {
            const char* name;
            int left, top, width, height;
        } places[] = {
            {"LVAL", 600, 360, 12315, 375},   {"PICVAL", 600, 720, 12315, 8175}, {"TXT1", 720, 3840, 1095, 375},
            {"TXT2", 3360, 240, 855, 330},    {"TXT3", 5520, 3360, 855, 330},    {"TXT4", 2760, 7440, 855, 375},
            {"TXT5", 7800, 120, 855, 330},    {"TXT6", 8400, 3840, 855, 330},    {"TXT7", 11400, 3360, 735, 375},
            {"TXT8", 8160, 7440, 855, 375},   {"Label4", 1800, 3840, 375, 375},  {"Label1", 120, 5280, 855, 615},
            {"LR1", 2400, 960, 2895, 495},    {"LR2", 2520, 2880, 2895, 495},    {"LR3", 1920, 6120, 2895, 495},
            {"LR4", 6840, 840, 2895, 495},    {"LR5", 6480, 2640, 2895, 495},    {"LR6", 8760, 4440, 2895, 495},
            {"LR7", 7560, 6480, 2895, 495},   {"LI1", 1440, 4680, 3255, 375},    {"LI2", 6720, 1680, 2895, 375},
            {"LI3", 8400, 5400, 2655, 375},   {"Label9", 720, 2520, 255, 255},   {"Label29", 840, 4560, 135, 255},
            {"Label43", 8520, 3480, 255, 255}, {"Label42", 8160, 4320, 135, 255},
        };
        // The control's name doubles as the row name, so a failure names the control.
        for (const auto& p : places)
            QTest::newRow(p.name) << QString::fromLatin1(p.name) << twipsRect(p.left, p.top, p.width, p.height);
    }
    // Every row also rechecks the window size and both buttons. Those checks do not depend on the
    // row's control.
    void stepDownWindowPlacesItsControls()
    {
        QFETCH(QString, name);
        VoltCurDiagram* window = VoltCurDiagram::reference(kStepDown);
        QCOMPARE(window->size(), QSize(twips(13635), twips(9585))); // no menu bar: all of it is the client area
        QWidget* control = test::findControl(window, name);
        QVERIFY(control);
        QTEST(control->geometry(), "place");
        // Both buttons share the same top and height. Their widths are left free, because a button
        // may widen to fit its caption.
        for (const char* button : {"Command2", "Command1"}) {
            const QRect rect = test::findControl(window, QString::fromLatin1(button))->geometry();
            QCOMPARE(rect.top(), twips(9000));
            QCOMPARE(rect.height(), twips(495));
        }
        // Command2 stays flush left at x 0, and Command1 keeps its right edge at the table's
        // position, so any widening of Command1 grows leftward.
        QCOMPARE(test::findControl(window, QStringLiteral("Command2"))->x(), 0);
        QCOMPARE(test::findControl(window, QStringLiteral("Command1"))->geometry().right(),
                 twipsRect(12480, 9000, 1095, 495).right());
    }

    // The drawing holds the rectangle, the middle branch and the diagonal from its foot to the
    // top right corner.
    void stepDownWindowDrawsTheDiagonal()
    {
        // grab() renders PICVAL off-screen, so the drawing can be checked without showing the
        // window.
        VoltCurDiagram* window = VoltCurDiagram::reference(kStepDown);
        const QImage image = test::findControl(window, QStringLiteral("PICVAL"))->grab().toImage();
        const QColor red(255, 0, 0);
        // Searches a 5 by 5 pixel square around the point converted from twips, allowing for
        // rounding and line width. Only exact pure red counts.
        const auto redNear = [&](int x, int y) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (image.pixelColor(twips(x) + dx, twips(y) + dy) == red)
                        return true;
            return false;
        };
        // Each probe is a twips point inside PICVAL's own coordinates, since the grab is of
        // PICVAL.
        QVERIFY(redNear(6000, 6000)); // the middle branch
        QVERIFY(redNear(7440, 5760) && redNear(10320, 2160)); // on the diagonal, clear of its box
        QVERIFY(redNear(1200, 6000) && redNear(11775, 6500)); // the rectangle's sides
        // Nothing red within two pixels of a point inside mesh 3, so the diagonal passes well
        // clear of it.
        QVERIFY(!redNear(9000, 6500)); // inside mesh 3
    }

    // Two clicks on Save Values with a solved step-down view. Each click appends one whole record
    // after the text already in the file.
    void stepDownSaveValuesAppendsItsOwnRecord()
    {
        const QString path = valuesFile(*services);
        // Seeds the file with one old CRLF line that must survive both saves.
        QVERIFY(writeFile(path, "saved last week\r\n"));
        VoltCurDiagram* window =
            VoltCurDiagram::display(kStepDown, solved(valuesOf(kStepDown, {"20", "3", "2", "0", "4", "5", "2", "5"})), false);
        // The clock is pinned before the clicks, so both records carry the same time. Its text
        // depends on the locale that main pins.
        services->clock.time = QDateTime(QDate(2026, 1, 2), QTime(15, 4, 5));
        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);

        const QList<QByteArray> lines = readAll(path).split('\n');
        // 34 pieces = the old line, two records of 16 lines at 1..16 and 17..32, and the empty
        // piece after the final newline.
        QCOMPARE(lines.size(), 34);
        // Splitting on '\n' leaves the '\r' of each CRLF on its line, so every expected line ends
        // in "\r".
        QCOMPARE(lines[0], QByteArray("saved last week\r"));
        QCOMPARE(lines[2], QByteArray("\"----------------------------> VOLTAGE REDUCTION CIRCUIT [ STEP DOWN CIRCUIT ] "
                                      "---------------------------> \"\r"));
        QCOMPARE(lines[3], QByteArray("\"------------------------------------>>>>  1/2/2026 3:04:05 PM\"\r"));
        QCOMPARE(lines[9], QByteArray("\"I2-R2 = \",\"5 Ohms\",\"0.57 Amps, 2.87 V\"\r"));
        // The step-down mesh label already begins with " I1 = ", as labelsAreHeardAlikeFullOrEmpty
        // shows, so the record line repeats the prefix.
        QCOMPARE(lines[12], QByteArray("\" I1 =  I1 = 4.39 Amps \"\r"));
        QCOMPARE(lines[13], QByteArray("\" I2 =  I2 = 0.99 Amps \"\r"));
        // Within a record spanning 1..16, the last line repeats the time line at offset 2.
        QCOMPARE(lines[16], lines[3]);
        QCOMPARE(lines.mid(17, 16), lines.mid(1, 16));
        // A successful save shows no message.
        QVERIFY(services->messages.shown.isEmpty());
    }

    // Values.dat replaced by a named pipe nobody reads: the click returns with the one message
    // instead of waiting for a reader, and the pipe stays as it was.
    void saveToANamedPipeShowsTheMessageAtOnce()
    {
        // Under POSIX, opening a FIFO for writing with no reader blocks unless it is opened
        // non-blocking. So this click returning at all, with one message, is part of what is
        // checked.
        const QString path = valuesFile(*services);
        // Creates the FIFO, readable and writable by its owner only, where Values.dat would be.
        // encodeName gives the path in the system's local encoding.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        VoltCurDiagram* window = VoltCurDiagram::display(kBuildUp, valuesOf(kBuildUp, QStringList(8, QStringLiteral("1"))), true);
        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(services->messages.shown.size(), 1);
        QVERIFY(services->messages.shown.first().contains(QStringLiteral("not saved")));
        // lstat does not follow links. The path must still be the FIFO, not replaced by a regular
        // file or removed.
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    void stepDownSaveThatCannotBeWrittenKeepsTheFile_data()
    {
        // Two ways the save cannot write: the Data folder is gone, or the open is refused
        // outright.
        QTest::addColumn<bool>("folderMissing");
        QTest::newRow("Data folder missing") << true;
        QTest::newRow("the system refuses to open Values.dat") << false;
    }
    void stepDownSaveThatCannotBeWrittenKeepsTheFile()
    {
        QFETCH(bool, folderMissing);
        const QString path = valuesFile(*services);
        // The system refuses to open the file through the write double, whoever runs the test.
        platform::LimitedFileWrites refusing(1 << 20, ENOSPC);
        if (folderMissing) {
            QVERIFY(QDir(services->folder.folder + QStringLiteral("/Data")).removeRecursively());
        } else {
            QVERIFY(writeFile(path, "saved last week\r\n"));
            // With openError set to EACCES, the open is refused through the double regardless of
            // the real file's permissions.
            refusing.openError = EACCES;
        }
        // Declared after refusing, so it is destroyed first and the real service is restored while
        // the double still exists.
        platform::ScopedReplacement<platform::FileWritesService, platform::FileWrites> disk(&refusing);
        VoltCurDiagram* window = VoltCurDiagram::display(kStepDown, valuesOf(kStepDown, QStringList(8, QStringLiteral("1"))), false);
        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(services->messages.shown.size(), 1);
        QVERIFY(services->messages.shown.first().contains(QStringLiteral("not saved")));
        // The exact wording is checked only where the file existed. EACCES is rendered as
        // "Permission denied" in the message.
        if (!folderMissing) {
            QCOMPARE(services->messages.shown.first(),
                     QStringLiteral("The values were not saved: \"%1\" cannot be written (Permission denied), and it "
                                    "keeps what it held before.").arg(path));
        }
        // A failed save must not recreate the missing folder, and an existing file keeps its old
        // bytes.
        if (folderMissing)
            QVERIFY(!QFileInfo::exists(services->folder.folder + QStringLiteral("/Data")));
        else
            QCOMPARE(readAll(path), QByteArray("saved last week\r\n"));
        // The window keeps its values after the refusal.
        QCOMPARE(test::valueText(window, 1), QStringLiteral("1"));
    }

    // A print click sends exactly one job holding one image, and leaves nothing open in the
    // printer double afterwards.
    void stepDownPrintSendsItsImageAndEndsTheJob()
    {
        VoltCurDiagram* window = VoltCurDiagram::display(kStepDown, valuesOf(kStepDown, QStringList(8, QStringLiteral("1"))), false);
        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(services->printer.jobs.size(), 1);
        QCOMPARE(services->printer.jobs.first().size(), 1);
        QVERIFY(services->printer.jobs.first().first().isImage());
        // Zero open items means the job was ended, not left pending.
        QCOMPARE(test::openPrintItems(*services), 0);
    }

    // Writing labels through reference on a window never loaded creates it, but leaves it hidden.
    void writingALabelCreatesTheWindowHidden()
    {
        QVERIFY(VoltCurDiagram::loaded(kBuildUp) == nullptr);
        VoltCurDiagram::reference(kBuildUp)->showView(
            withLabels(valuesOf(kBuildUp, QStringList(8, QStringLiteral("1"))), {QString(), QStringLiteral("0.02 Amps ")}, {}));
        VoltCurDiagram* window = VoltCurDiagram::loaded(kBuildUp);
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QCOMPARE(test::control<QLabel>(window, QStringLiteral("LI2"))->text(), QStringLiteral("0.02 Amps "));
    }

    // Display shows the view whole: the boxes as the screen's stand, and labels only of their solve.
    void displayShowsCopiesBoxesAndShowsArrowsWhenAsked()
    {
        // The window first holds sample values with one branch caption. display then replaces the
        // whole view, so the old caption must not survive.
        VoltCurDiagram::reference(kBuildUp)->showView(
            withLabels(valuesOf(kBuildUp, test::sampleValues(1)), {}, {QStringLiteral("0.03 Amps, 0.56 V")}));
        // The texts are shown exactly as given: an empty third box and "23.0" with no
        // reformatting.
        const QStringList screenBoxes{"2", "19", "", "22", "25", "13", "14", "23.0"};
        VoltCurDiagram* window = VoltCurDiagram::display(kBuildUp, valuesOf(kBuildUp, screenBoxes), false);
        QVERIFY(window->isVisible());
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(test::valueText(window, i), screenBoxes[i - 1]);
        QVERIFY(arrowsVisible(window, false));
        // The new view has no captions, so I1 shows nothing even though the earlier view had one.
        QCOMPARE(test::branchCaption(window, 1), QString()); // nothing was solved for these values

        // A second display returns the same window object and turns the arrows on when asked.
        QCOMPARE(VoltCurDiagram::display(kBuildUp, valuesOf(kBuildUp, QStringList(8, QStringLiteral("1"))), true), window);
        QVERIFY(arrowsVisible(window, true));
        // Once shown, the arrows stay for a screen without them.
        VoltCurDiagram::display(kBuildUp, valuesOf(kBuildUp, screenBoxes), false);
        QVERIFY(arrowsVisible(window, true));
    }

    // An open diagram shows on screen what it would draw afresh after every change of its labels:
    // emptied, written, rewritten longer (a smaller type, then wrapped), and written back.
    void openDiagramShowsEveryChangeOfItsLabels()
    {
        // The sequence goes through unsolved, solved, overlong captions that force a smaller type
        // and wrapping, then unsolved and solved again.
        const DiagramView values = valuesOf(kBuildUp, test::sampleValues(1));
        // Long enough that the label cannot show it at its normal size on one line.
        const QString longCaption = QStringLiteral("12,345,678,901.23 Amps, 98,765,432,109,876.54 V");
        const QList<DiagramView> views{
            values,
            solved(values),
            withLabels(values, {QStringLiteral("0.20 Amps")}, QStringList(7, longCaption)),
            values,
            solved(values),
        };
        VoltCurDiagram* window = VoltCurDiagram::display(kBuildUp, solved(values), false);
        // Waits for the window to reach the screen, so grabWindow reads real pixels.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (qsizetype step = 0; step < views.size(); ++step) {
            window->showView(views[step]);
            // Lets the pending repaints run before the screen is read, otherwise the grab could
            // show the previous view.
            QApplication::processEvents();
            // grabWindow reads what the screen shows, while grab() renders the widget afresh. Both
            // are converted to RGB32 so a difference in pixel format alone does not fail the
            // comparison.
            const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // A failure names the step and I1's caption at that point.
            QVERIFY2(shown == drawn, qPrintable(QStringLiteral("view %1: %2").arg(step).arg(test::branchCaption(window, 1))));
        }
    }

    // The results are in the keyboard's reach: Tab goes through the value boxes, then stops on the
    // mesh currents and each branch's label, heard with what it shows, then the buttons.
    void tabReachesEveryResultAfterTheValueBoxes_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("branchPrefix");
        QTest::newRow("build-up diagram") << kBuildUp << "I";
        QTest::newRow("step-down diagram") << kStepDown << "LR";
    }
    void tabReachesEveryResultAfterTheValueBoxes()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, branchPrefix);
        QStringList meshes, branches;
        // Mesh captions "0.01 Amps " to "0.03 Amps ". Branch k reads "0.k Amps, k.00 V", so R2
        // gets "0.1 Amps, 1.00 V".
        for (int k = 1; k <= 3; ++k)
            meshes << QStringLiteral("0.0%1 Amps ").arg(k);
        for (int k = 1; k <= 7; ++k)
            branches << QStringLiteral("0.%1 Amps, %1.00 V").arg(k);
        VoltCurDiagram* window = VoltCurDiagram::display(
            windowName, withLabels(valuesOf(windowName, QStringList(8, QStringLiteral("5"))), meshes, branches), false);
        // Focus and key clicks need the window active, not just exposed.
        QVERIFY(QTest::qWaitForWindowActive(window));
        test::control<QLineEdit>(window, QStringLiteral("TXT1"))->setFocus();
        QStringList stops;
        QStringList heard;
        // 21 stops = 8 boxes + 3 mesh labels + 7 branch labels + 2 buttons + the wrap back to
        // TXT1. Both bounds stop at the same count, since each pass adds one stop.
        for (int i = 0; i < 21 && stops.size() < 21; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            stops << focus->objectName();
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(focus);
            // Each stop, labels included, must report itself focusable and focused to assistive
            // technology.
            QVERIFY(spoken->state().focusable && spoken->state().focused);
            // Only labels add to heard, so heard[0..2] are the meshes and heard[3..9] are R2 to
            // R8.
            if (qobject_cast<QLabel*>(focus))
                heard << spoken->text(QAccessible::Name);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QStringList expected{"TXT1", "TXT2", "TXT3", "TXT4", "TXT5", "TXT6", "TXT7", "TXT8", "LI1", "LI2", "LI3"};
        for (int k = 1; k <= 7; ++k)
            expected << branchPrefix + QString::number(k);
        // Print comes before Save, and Tab after Save wraps to TXT1.
        expected << "Command2" << "Command1" << "TXT1";
        QCOMPARE(stops, expected);
        QCOMPARE(heard.mid(0, 3), (QStringList{"current of mesh 1: 0.01 Amps", "current of mesh 2: 0.02 Amps",
                                              "current of mesh 3: 0.03 Amps"}));
        QCOMPARE(heard[3], QStringLiteral("current and voltage of R2: 0.1 Amps, 1.00 V"));
        QCOMPARE(heard[9], QStringLiteral("current and voltage of R8: 0.7 Amps, 7.00 V"));
    }

    // A diagram written while hidden (F4 writes its labels before F12 shows it) tells assistive
    // technology nothing of it until it shows: a screen reader that looked at it then would keep it
    // invisible, Qt 6.4's bridge not passing that state on, and its review would find nothing.
    void aDiagramWrittenWhileHiddenIsToldOfOnlyOnceShown()
    {
        // Without an active bridge, no update events are produced, so the count below would prove
        // nothing.
        if (!QAccessible::isActive())
            QSKIP("Qt tells assistive technology nothing without its bridge: run as test_diagramreach");
        // told is shared by every test and keeps earlier entries, so it is emptied to count only
        // what follows.
        told.clear();
        VoltCurDiagram* hidden = VoltCurDiagram::reference(kBuildUp);
        // Counts events whose object still exists, is a widget of this diagram, and is not a
        // creation or destruction. The window is created hidden here, so those two kinds are
        // excluded.
        const auto inTheDiagram = [hidden] {
            int events = 0;
            for (const auto& [object, type] : std::as_const(told)) {
                auto* widget = qobject_cast<QWidget*>(object.data());
                if (widget && widget->window() == hidden && type != QAccessible::ObjectCreated
                    && type != QAccessible::ObjectDestroyed)
                    ++events;
            }
            return events;
        };
        hidden->showView(withLabels(valuesOf(kBuildUp, QStringList(8, QStringLiteral("5"))),
                                    {QStringLiteral("0.05 Amps ")}, {QStringLiteral("0.03 Amps, 0.56 V")}));
        // Writing labels to the hidden window must produce none of the counted events.
        QCOMPARE(inTheDiagram(), 0);
        VoltCurDiagram::display(kBuildUp, valuesOf(kBuildUp, QStringList(8, QStringLiteral("5"))), false);
        // Showing it must then produce at least one.
        QVERIFY(inTheDiagram() > 0);
    }

    // Closing discards the window. The next reference builds a new one with design values, empty
    // labels and hidden arrows.
    void closeBoxDiscardsEverything()
    {
        VoltCurDiagram* window = VoltCurDiagram::display(
            kBuildUp, withLabels(valuesOf(kBuildUp, QStringList(8, QStringLiteral("7"))), {QStringLiteral("0.05 Amps ")}, {}),
            true);
        window->close();
        // Runs the deferred deletions, so loaded can report the window gone.
        test::flushDeletions();
        QVERIFY(VoltCurDiagram::loaded(kBuildUp) == nullptr);
        VoltCurDiagram* fresh = VoltCurDiagram::reference(kBuildUp);
        QCOMPARE(test::meshLabel(fresh, 1)->text(), QString());
        // "30" is the build-up design value, not the "7" the closed window showed.
        QCOMPARE(test::valueText(fresh, 1), QStringLiteral("30"));
        QVERIFY(arrowsVisible(fresh, false));
    }

    // Read-only boxes ignore typed keys, so the text stays "5".
    void boxesAreLockedAgainstTyping()
    {
        VoltCurDiagram* window = VoltCurDiagram::display(kBuildUp, valuesOf(kBuildUp, QStringList(8, QStringLiteral("5"))), false);
        auto* box = test::control<QLineEdit>(window, QStringLiteral("TXT3"));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("99"));
        QCOMPARE(box->text(), QStringLiteral("5"));
    }

    // The build-up counterpart of the step-down save: two identical records appended to a file
    // that did not exist before.
    void saveValuesAppendsTheRecordOfWhatTheWindowShows()
    {
        VoltCurDiagram* window = VoltCurDiagram::display(kBuildUp, solved(valuesOf(kBuildUp, test::sampleValues(1))), false);
        services->clock.time = QDateTime(QDate(2026, 1, 2), QTime(15, 4, 5));
        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);

        const QList<QByteArray> lines = readAll(valuesFile(*services)).split('\n');
        // 33 pieces = two records of 16 lines at 0..15 and 16..31, plus the empty piece after the
        // last newline.
        QCOMPARE(lines.size(), 33);
        QCOMPARE(lines[1], QByteArray("\"------------------------------------>>>>  1/2/2026 3:04:05 PM\"\r"));
        QCOMPARE(lines[3], QByteArray("\" Voltage Source  = 2 Volts\"\r"));
        // Each branch line has three quoted fields: the mesh-resistor name, its ohms, and the
        // diagram's caption for it.
        QCOMPARE(lines[4], QByteArray("\"I1-R1 = \",\"19 Ohms\",\"0.03 Amps, 0.56 V\"\r"));
        QCOMPARE(lines[5], QByteArray("\"I1-R2 = \",\"10 Ohms\",\"0.03 Amps, 0.34 V\"\r"));
        QCOMPARE(lines[11], QByteArray("\" I1 = 0.05 Amps \"\r"));
        QCOMPARE(lines[13], QByteArray("\" I3 = 0.02 Amps \"\r"));
        // The second record starts where the first did, so the same header was written twice.
        QCOMPARE(lines[16], lines[0]);
        QVERIFY(services->messages.shown.isEmpty());
    }

    // "Save Values" records the values alone, or with every result of their solve; with the mesh
    // currents but not every branch's current and voltage it saves nothing and names what is
    // missing and the command that works it out, or, where F5 stopped on these values, that
    // only other values give it.
    void saveValuesRefusalNamesWhatIsMissing_data()
    {
        // Screen selects the catalogue row, and with it the window: 2 is step-down, 1 and 3 the
        // build-up window.
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("meshes");   // mesh labels kept from the solve, from the first
        QTest::addColumn<int>("branches"); // branch labels kept, from R2 on
        QTest::addColumn<bool>("stopped"); // F5 stopped on these values
        QTest::addColumn<QString>("message"); // empty: saved
        // Ending used when the branch results were never worked out: it asks for F5 on the same
        // values.
        const QString f5 = QStringLiteral(". Run Individual Voltage And Current (F5) on the circuit screen for these "
                                          "values, then save again.");
        // Ending used when F5 stopped on these values: rerunning cannot help, so it asks for other
        // values.
        const QString change =
            QStringLiteral(". Individual Voltage And Current (F5) Stopped On These Values: Change The Values.");
        QTest::newRow("the values alone") << 1 << 0 << 0 << false << "";
        QTest::newRow("every result of the solve") << 1 << 3 << 7 << false << "";
        QTest::newRow("the mesh currents without F5")
            << 1 << 3 << 0 << false
            << "The values were not saved: the diagram does not show the current and voltage of R2, R3, R4, R5, R6, R7 "
               "and R8" + f5;
        // Branches 2 keeps R2 and R3, so the message lists R4 to R8.
        QTest::newRow("an F5 that stopped after R2 and R3")
            << 1 << 3 << 2 << true
            << "The values were not saved: the diagram does not show the current and voltage of R4, R5, R6, R7 and R8"
                   + change;
        QTest::newRow("an F5 that stopped before R2")
            << 1 << 3 << 0 << true
            << "The values were not saved: the diagram does not show the current and voltage of R2, R3, R4, R5, R6, R7 "
               "and R8" + change;
        // Row 3's sixth branch is named V2, not R6, in the list of what is missing.
        QTest::newRow("the two-source circuit without F5: its second source named V2")
            << 3 << 3 << 0 << false
            << "The values were not saved: the diagram does not show the current and voltage of R2, R3, R4, R5, V2, R7 "
               "and R8" + f5;
        QTest::newRow("the step-down circuit without R8's")
            << 2 << 3 << 6 << false
            << "The values were not saved: the diagram does not show the current and voltage of R8" + f5;
        QTest::newRow("the step-down circuit's F5 stopped before R8")
            << 2 << 3 << 6 << true
            << "The values were not saved: the diagram does not show the current and voltage of R8" + change;
        // A missing mesh current is reported before any branch, and the message asks for both F4
        // and F5.
        QTest::newRow("a mesh current missing")
            << 1 << 2 << 0 << false
            << "The values were not saved: the diagram does not show the current of mesh 3. Run Solve Circuit "
               "Completely (F4) and Individual Voltage And Current (F5) on the circuit screen for these values, then "
               "save again.";
    }
    void saveValuesRefusalNamesWhatIsMissing()
    {
        QFETCH(int, screen);
        QFETCH(int, meshes);
        QFETCH(int, branches);
        QFETCH(bool, stopped);
        QFETCH(QString, message);
        // Screen 2 uses the step-down window, and screens 1 and 3 both use the build-up window.
        const QString windowName = screen == 2 ? kStepDown : kBuildUp;
        DiagramView values = valuesOf(windowName, test::sampleValues(screen));
        // Set after valuesOf so that screen 3 gets its own row even though it shares the build-up
        // window.
        values.values.row = &CircuitCatalogue::row(screen);
        DiagramView view = solved(values);
        // Clears from index meshes onward: meshes 2 clears only mesh 3, and 3 clears none.
        for (int k = meshes; k < 3; ++k)
            view.meshCaptions[std::size_t(k)].clear();
        for (int k = branches; k < 7; ++k)
            view.branchCaptions[std::size_t(k)].clear();
        // Set after solving, since solved takes no notice of the flag on its argument.
        view.derivationStopped = stopped;
        VoltCurDiagram* window = VoltCurDiagram::display(windowName, view, false);
        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
        if (message.isEmpty()) {
            QVERIFY(services->messages.shown.isEmpty());
            // One record is 16 lines, each ending in a newline.
            QCOMPARE(readAll(valuesFile(*services)).count('\n'), 16);
            return;
        }
        QCOMPARE(services->messages.shown, QStringList{message});
        QCOMPARE(services->messages.titles, QStringList{QStringLiteral("Values Not Saved")});
        // The folder starts without Values.dat here, so a refusal must leave it absent.
        QVERIFY(!QFileInfo::exists(valuesFile(*services)));
    }

    // A label with nothing of the solve is heard to be so; one with a current is heard as on
    // every window, "current of mesh 1: 4.39 Amps", though the step-down diagram shows "I1 = ".
    void labelsAreHeardAlikeFullOrEmpty_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("mesh1");  // LI1 as heard after F1 to F5
        // What LI1 should announce once the whole solve is shown, by screen.
        QTest::newRow("build-up diagram") << 1 << "current of mesh 1: 0.05 Amps";
        QTest::newRow("step-down diagram") << 2 << "current of mesh 1: 4.39 Amps";
        QTest::newRow("two sources") << 3 << "current of mesh 1: 0.20 Amps";
    }
    void labelsAreHeardAlikeFullOrEmpty()
    {
        QFETCH(int, screen);
        QFETCH(QString, mesh1);
        const QString windowName = screen == 2 ? kStepDown : kBuildUp;
        DiagramView values = valuesOf(windowName, test::sampleValues(screen));
        values.values.row = &CircuitCatalogue::row(screen);
        const DiagramView view = solved(values);
        VoltCurDiagram* window = VoltCurDiagram::display(windowName, view, false);
        // Reads the accessible name assistive technology would announce for a control.
        const auto heard = [window](const QString& name) {
            return QAccessible::queryAccessibleInterface(test::findControl(window, name))->text(QAccessible::Name);
        };
        QCOMPARE(heard(QStringLiteral("LI1")), mesh1);
        if (screen == 2)
            QCOMPARE(test::meshLabel(window, 1)->text(), QStringLiteral(" I1 = 4.39 Amps "));
        // The same values with nothing solved: every result label says so.
        DiagramView empty = valuesOf(windowName, test::sampleValues(screen));
        empty.values.row = &CircuitCatalogue::row(screen);
        window->showView(empty);
        QCOMPARE(heard(QStringLiteral("LI1")), QStringLiteral("current of mesh 1: not worked out for these values"));
        // Screen 3's sixth branch is announced as V2.
        const QString r6 = screen == 3 ? QStringLiteral("V2") : QStringLiteral("R6");
        // Label index 5 is the sixth branch, since I1 and LR1 stand for R2.
        QCOMPARE(heard(windowName == kStepDown ? QStringLiteral("LR5") : QStringLiteral("I5")),
                 QStringLiteral("current and voltage of %1: not worked out for these values").arg(r6));
    }

    // A disk that fills part way through the record: one sentence says why, worded as the
    // designer's sheet saves word it, and the part written is taken back, so the file holds
    // what it held; with room again, the next save adds one whole record.
    void saveValuesOnAFullDiskKeepsTheFile_data()
    {
        // Room is how many bytes the double accepts before failing with the given error. A nonzero
        // truncateError makes the rollback fail too.
        QTest::addColumn<qint64>("room");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("truncateError");
        QTest::addColumn<QString>("message");
        const QString kept = QStringLiteral(", and the file keeps what it held before.");
        QTest::newRow("the disk fills part way")
            << qint64(300) << int(ENOSPC) << 0 << "writing \"{path}\" failed because the disk is full" + kept;
        QTest::newRow("the disk quota runs out part way")
            << qint64(300) << int(EDQUOT) << 0
            << "writing \"{path}\" failed because the disk space allowed to you is used up" + kept;
        QTest::newRow("the disk is full before the first byte")
            << qint64(0) << int(ENOSPC) << 0 << "writing \"{path}\" failed because the disk is full" + kept;
        QTest::newRow("the part written cannot be taken back: it is told")
            << qint64(300) << int(ENOSPC) << int(EIO)
            << "writing \"{path}\" failed because the disk is full, and the part of the record already written "
               "stays at its end.";
    }
    void saveValuesOnAFullDiskKeepsTheFile()
    {
        QFETCH(qint64, room);
        QFETCH(int, error);
        QFETCH(int, truncateError);
        QFETCH(QString, message);
        const QString path = valuesFile(*services);
        const QByteArray before("saved last week\r\n");
        QVERIFY(writeFile(path, before));
        VoltCurDiagram* window = VoltCurDiagram::display(kBuildUp, solved(valuesOf(kBuildUp, test::sampleValues(1))), false);
        auto* save = test::control<QPushButton>(window, QStringLiteral("Command1"));

        // Installed only after the window is displayed, so displaying never touches the double.
        platform::LimitedFileWrites smallDisk(room, error);
        smallDisk.truncateError = truncateError;
        {
            platform::ScopedReplacement<platform::FileWritesService, platform::FileWrites> disk(&smallDisk);
            QTest::mouseClick(save, Qt::LeftButton);
        }
        QCOMPARE(services->messages.titles, QStringList{QStringLiteral("Values Not Saved")});
        QCOMPARE(services->messages.shown,
                 QStringList{QStringLiteral("The values were not saved: ") + message.replace(QStringLiteral("{path}"), path)});
        const QByteArray held = readAll(path);
        if (truncateError == 0) {
            QCOMPARE(held, before);
            QCOMPARE(smallDisk.room, room); // the bytes written were given back
        } else {
            // With the rollback refused, the file keeps its old bytes plus exactly room bytes of
            // the record: 17 + 300 = 317.
            QCOMPARE(held.size(), before.size() + room);
            QVERIFY(held.startsWith(before));
            return;
        }

        // With the real service back, a retry must succeed and add no message.
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(services->messages.shown.size(), 1);
        const QList<QByteArray> lines = readAll(path).split('\n');
        QCOMPARE(lines.size(), 18); // the earlier line, one record of 16 lines, and what follows the last
        QCOMPARE(lines[0], QByteArray("saved last week\r"));
        // With the record at 1..16, this is the record's fifth line, the R1 line seen at lines[4]
        // in the build-up save test.
        QCOMPARE(lines[5], QByteArray("\"I1-R1 = \",\"19 Ohms\",\"0.03 Amps, 0.56 V\"\r"));
    }

    // A save that fails where Values.dat did not exist leaves no file behind, and says so; with
    // room again, the next save makes the file with one whole record.
    void saveValuesOnAFullDiskLeavesNoNewFile_data()
    {
        // Rows cover no room at all, failure part way, a quota error, and the step-down window.
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the disk is full before the first byte")
            << kBuildUp << qint64(0) << int(ENOSPC) << "the disk is full";
        QTest::newRow("the disk fills part way") << kBuildUp << qint64(300) << int(ENOSPC) << "the disk is full";
        QTest::newRow("the disk quota runs out part way")
            << kBuildUp << qint64(300) << int(EDQUOT) << "the disk space allowed to you is used up";
        QTest::newRow("the step-down diagram, the disk full before the first byte")
            << kStepDown << qint64(0) << int(ENOSPC) << "the disk is full";
    }
    void saveValuesOnAFullDiskLeavesNoNewFile()
    {
        QFETCH(QString, windowName);
        QFETCH(qint64, room);
        QFETCH(int, error);
        QFETCH(QString, reason);
        const QString path = valuesFile(*services);
        // A precondition: the save must create the file, so the failure is about a new file.
        QVERIFY(!QFileInfo::exists(path));
        const int screen = windowName == kStepDown ? 2 : 1;
        VoltCurDiagram* window =
            VoltCurDiagram::display(windowName, solved(valuesOf(windowName, test::sampleValues(screen))), false);
        auto* save = test::control<QPushButton>(window, QStringLiteral("Command1"));
        platform::LimitedFileWrites smallDisk(room, error);
        {
            platform::ScopedReplacement<platform::FileWritesService, platform::FileWrites> disk(&smallDisk);
            QTest::mouseClick(save, Qt::LeftButton);
        }
        QCOMPARE(services->messages.shown,
                 QStringList{QStringLiteral("The values were not saved: writing \"%1\" failed because %2, and no file "
                                            "is left in its place.")
                                 .arg(path, reason)});
        // Lists everything, hidden and system entries included, so no temporary or partial file
        // may remain in Data.
        QCOMPARE(QDir(services->folder.folder + QStringLiteral("/Data"))
                     .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());

        // With the double gone, the retry creates the file with one whole record of 16 lines.
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(services->messages.shown.size(), 1);
        QCOMPARE(readAll(path).count('\n'), 16);
    }

    // A read-only Values.dat is refused in one message that says so, as the designer refuses a
    // read-only sheet file, whoever runs the program; the file keeps what it held.
    void saveValuesRefusesAReadOnlyFile_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::newRow("the build-up diagram") << kBuildUp;
        QTest::newRow("the step-down diagram") << kStepDown;
    }
    void saveValuesRefusesAReadOnlyFile()
    {
        QFETCH(QString, windowName);
        const QString path = valuesFile(*services);
        const QByteArray before("saved last week\r\n");
        QVERIFY(writeFile(path, before));
        // r--r--r--: nobody may write it by permissions. The message is checked word for word.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        VoltCurDiagram* window =
            VoltCurDiagram::display(windowName, valuesOf(windowName, QStringList(8, QStringLiteral("1"))), false);
        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(services->messages.titles, QStringList{QStringLiteral("Values Not Saved")});
        QCOMPARE(services->messages.shown,
                 QStringList{QStringLiteral("The values were not saved: \"%1\" is read-only, and it keeps what it held.")
                                 .arg(path)});
        QCOMPARE(readAll(path), before);
    }

    // With the Data folder removed, the save must tell the user once and must not create the
    // folder.
    void saveValuesWithoutDataFolderTellsTheUserOnce()
    {
        QVERIFY(QDir(services->folder.folder + QStringLiteral("/Data")).removeRecursively());
        VoltCurDiagram* window = VoltCurDiagram::display(kBuildUp, valuesOf(kBuildUp, QStringList(8, QStringLiteral("1"))), false);
        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(services->messages.shown.size(), 1);
        QVERIFY(services->messages.shown.first().contains(QStringLiteral("not saved")));
        QVERIFY(!QFileInfo::exists(services->folder.folder + QStringLiteral("/Data")));
        QCOMPARE(test::valueText(window, 1), QStringLiteral("1"));
    }

    // The job's one image has the same size as the window's own grab, so the whole window is
    // printed.
    void printSendsTheWindowsImageAndEndsTheJob()
    {
        VoltCurDiagram* window = VoltCurDiagram::display(kBuildUp, valuesOf(kBuildUp, QStringList(8, QStringLiteral("1"))), true);
        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(services->printer.jobs.size(), 1);
        const auto& job = services->printer.jobs.first();
        QCOMPARE(job.size(), 1);
        QVERIFY(job.first().isImage());
        QCOMPARE(job.first().image.size(), window->grab().size());
        QCOMPARE(test::openPrintItems(*services), 0);
    }

    // With printing failing, the user is told once, nothing stays open, and the window remains
    // visible.
    void printWithoutPrinterIsToldOnce()
    {
        services->printer.works = false;
        VoltCurDiagram* window = VoltCurDiagram::display(kBuildUp, valuesOf(kBuildUp, QStringList(8, QStringLiteral("1"))), false);
        QTest::mouseClick(test::control<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(services->messages.shown.size(), 1);
        QCOMPARE(test::openPrintItems(*services), 0);
        QVERIFY(window->isVisible());
    }

private:
    // Static because UpdateHandler is a plain function pointer, so the lambda in initTestCase must
    // capture nothing and can reach only static state.
    static inline QList<std::pair<QPointer<QObject>, QAccessible::Event>> told;
    // Created in init and reset in cleanup, so every test function and data row starts from fresh
    // doubles.
    std::unique_ptr<test::TestServices> services;
};

int main(int argc, char* argv[])
{
    // The record's date follows the regional settings: pin them to one region.
    qputenv("LC_ALL", "en_US.UTF-8");
    // The environment is set before QApplication, so the locale is already pinned when the
    // application starts.
    QApplication app(argc, argv);
    VoltCurDiagramTest test;
    // Runs every private slot of the test object and returns its failure count as the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "test_voltcurdiagram.moc"
