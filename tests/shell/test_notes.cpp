/*
 * Checks the two physics note windows and the package requirements window. For the notes it covers
 * their fixed text, layout and window settings, and shows that a double-click swaps the optics
 * note for a fresh one. For the package requirements window it covers its text, menu, printing and
 * exit. Each test opens a window with lifecycle::open, finds child controls by object name with
 * test::control, and compares geometry through twips and twipsRect. init builds a new
 * test::TestServices before every test and cleanup drops it, so print jobs recorded in one test
 * never show up in the next.
 */
#include "shell/navigation.h"
#include "shell/notewindows.h"
#include "shell/packagerequirements.h"
#include "support/testsupport.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"
#include "widgets/screenhelpers.h"
#include "worked/workedtextbox.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace meshora;

namespace {

// What the package requirements text (TNOTES) shows.
QString notesOf(QWidget* window)
{
    return test::control<WorkedTextBox>(window, "TNOTES")->text();
}

} // namespace

class NotesTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh services object per test keeps recorded printer jobs and messages separate; cleanup
    // releases it after every test function and every data row.
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    void opticsNoteIsItsSevenLines()
    {
        auto* note = lifecycle::open<OpticsNoteWindow>();
        auto* label = test::control<QLabel>(note, "TN1");
        // The text is compared exactly, with each line's leading space and trailing newline, so
        // any change to the note's wording or line breaks must be made here too.
        QCOMPARE(label->text(), QStringLiteral(" Is it true that the Incident ray and the \n"
                                               " reflected ray on a mirror are equal?\n"
                                               " Two types of spectrums are : \n"
                                               " pure spectrum(ROYGBIV) and \n"
                                               " impure spectrum. Angle of refraction is\n"
                                               " equal to angle of deviation through\n"
                                               " a medium / glass prism.\n"));
        QVERIFY(label->wordWrap());
        // Geometry is given in the design's units and converted by twipsRect and twips, so it
        // matches only when the window lays itself out with the same conversion.
        QCOMPARE(label->geometry(), twipsRect(75, 120, 3690, 1695));
        QCOMPARE(note->size(), QSize(twips(3840), twips(1935)));
        QCOMPARE(note->windowTitle(), QStringLiteral("OPTICS"));
        QVERIFY(note->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(note->palette().color(QPalette::Window), QColor(0, 255, 255));
        // The note opens at the top-left corner of the primary screen, not centred.
        QCOMPARE(note->pos(), QGuiApplication::primaryScreen()->geometry().topLeft());
    }

    void electricityNoteIsItsFourLines()
    {
        auto* note = lifecycle::open<ElectricityNoteWindow>();
        QCOMPARE(test::control<QLabel>(note, "TN1")->text(),
                 QStringLiteral(" Like charges repel and unlike charges attract.\n"
                                " The usefulnes of Earth through Gold leaf \n"
                                " Electroscope is for prevention of electric\n"
                                " shock (Safety) including lightning shocks.\n"));
        // The electricity note's label is inset 120 units on both axes, where the optics note is
        // inset 75 across and 120 down.
        QCOMPARE(test::control<QLabel>(note, "TN1")->geometry(), twipsRect(120, 120, 4095, 1215));
        QCOMPARE(note->size(), QSize(twips(4365), twips(1515)));
        QCOMPARE(note->windowTitle(), QStringLiteral("ELECTRICITY NOTE"));
    }

    void everyLineOfANoteStaysInSight_data()
    {
        QTest::addColumn<bool>("optics");
        QTest::newRow("optics note") << true;
        QTest::newRow("electricity note") << false;
    }
    // The check passes only if the wrapped text fits the label's own height at its actual width:
    // heightForWidth must be no more than height. The font may not exceed 9.75 points, so a larger
    // font that pushed lines out of sight fails for either note.
    void everyLineOfANoteStaysInSight()
    {
        QFETCH(bool, optics);
        // The cast is needed because the two branches of the conditional return different window
        // pointer types.
        QWidget* note = optics ? static_cast<QWidget*>(lifecycle::open<OpticsNoteWindow>())
                               : lifecycle::open<ElectricityNoteWindow>();
        auto* label = test::control<QLabel>(note, "TN1");
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QVERIFY(label->font().pointSizeF() <= 9.75);
    }

    void aDoubleClickClosesTheOpticsNoteAtItsFirstClick()
    {
        auto* note = lifecycle::open<OpticsNoteWindow>();
        // A double-click begins with a press and release, and that first click already closes the
        // note, so the rest of the double-click never reaches the original window.
        QTest::mouseDClick(test::control<QLabel>(note, "TN1"), Qt::LeftButton);
        // Pending deletions are flushed before asking lifecycle::loaded, so the closed note no
        // longer counts as the loaded one.
        test::flushDeletions();
        auto* fresh = lifecycle::loaded<OpticsNoteWindow>();
        // A fresh instance stands in for the closed note: a different object, not shown, with its
        // text intact (seven newlines counted below).
        QVERIFY(fresh && fresh != note && !fresh->isVisible());
        QCOMPARE(test::control<QLabel>(fresh, "TN1")->text().count(u'\n'), 7);
    }

    void packageRequirementsTextIsBuiltOnceAtLoad()
    {
        auto* window = lifecycle::open<PackageRequirementsWindow>();
        // The expected text is a tab and CRLF, then every piece from pieces() followed by a CRLF
        // and a blank line. The text is built once at load, so exact equality also rules out a
        // second copy.
        QString expected = QStringLiteral("\t\r\n");
        for (const QString& piece : PackageRequirementsWindow::pieces())
            expected += piece + QStringLiteral("\r\n\r\n");
        MESHORA_COMPARE_TEXT(notesOf(window), expected);
        QCOMPARE(window->windowTitle(), QStringLiteral("Package Requirements:"));
        auto* box = test::control<WorkedTextBox>(window, "TNOTES");
        QCOMPARE(box->geometry(), twipsRect(120, 120, 10215, 5415));
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!box->font().bold());
        QCOMPARE(box->font().pointSizeF(), 9.75);
    }

    void packageRequirementsPieces_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<int>("length");
        const QStringList openings = {
            " The package (Software) is designed to meet all requirements",
            "  O.Level physics and ordinary university level physics",
            "  physics) for Upper level physics for engineering students",
            "  included to give the best output for the clients/customers.",
            "  completely designed to intake all duties / topics",
            "  who wish to sit / registered for WAEC, NECO, JAMB, NDA",
            "  G.C.E. London. Also, past questions from previous examination bodies",
            "  JAMB, NECO AND NDA are included for students revision",
            "  The package consists of  WAEC Sylabus, JAMB Sylabus",
            "  Because of continuition of Syllabuses",
            "  It means that the previous version will be taken off the market",
        };
        // Each length is the full character count of that piece's line, so rewording a piece means
        // updating both its opening and its length here.
        const int lengths[] = {90, 90, 87, 78, 95, 79, 85, 75, 128, 129, 109};
        for (int i = 0; i < openings.size(); ++i)
            QTest::addRow("piece %d", i + 1) << i << openings[i] << lengths[i];
    }
    void packageRequirementsPieces()
    {
        QFETCH(int, index);
        QFETCH(QString, opening);
        QFETCH(int, length);
        auto* window = lifecycle::open<PackageRequirementsWindow>();
        // Splitting on CRLF gives the first line ("\t"), then pairs of piece and empty line, then
        // one empty string after the final CRLF. With eleven pieces that is 1 + 22 + 1 = 24
        // entries.
        const QStringList lines = notesOf(window).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 1 + 2 * 11 + 1);
        // Piece index 0 is lines[1] and its blank follows at lines[2]; index 10 is lines[21] with
        // its blank at lines[22].
        const QString piece = lines[1 + 2 * index];
        QVERIFY2(piece.startsWith(opening), qPrintable(piece));
        QCOMPARE(piece.size(), length);
        QVERIFY(lines[2 + 2 * index].isEmpty());
    }

    void packageRequirementsMenu()
    {
        auto* window = lifecycle::open<PackageRequirementsWindow>();
        QMenu* file = window->menuBar()->actions().first()->menu();
        // The bar holds exactly one top-level menu, File, with Print, a separator and Exit in that
        // order.
        QCOMPARE(window->menuBar()->actions().size(), 1);
        QCOMPARE(file->menuAction()->objectName(), QStringLiteral("mnufile"));
        QCOMPARE(file->title(), QStringLiteral("&File"));
        const QList<QAction*> items = file->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->objectName(), QStringLiteral("mnuprint"));
        QCOMPARE(items[0]->text(), QStringLiteral("Print"));
        QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->objectName(), QStringLiteral("mnuexit"));
        QCOMPARE(items[2]->text(), QStringLiteral("Exit"));
        QCOMPARE(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    }

    void printTwiceAddsTheTextTwiceToOneOpenJob()
    {
        auto* window = lifecycle::open<PackageRequirementsWindow>();
        // The first print comes by the Ctrl+P shortcut and the second through the menu item, so
        // both routes are exercised.
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_P));
        test::menuItem(window, QStringLiteral("mnuprint"))->trigger();
        // Both requests add an item to one open shared job. Nothing reaches the printer until
        // PrintJob::shared().end() closes it, and then exactly one job holds both items.
        QCOMPARE(test::openPrintItems(*services), 2);
        QVERIFY(services->printer.jobs.isEmpty());
        PrintJob::shared().end();
        QCOMPARE(services->printer.jobs.size(), 1);
        const auto job = services->printer.jobs.first();
        // Each printed item is the box's whole text with one extra CRLF at its end.
        QCOMPARE(job[0].text, notesOf(window) + QStringLiteral("\r\n"));
        QCOMPARE(job[1].text, notesOf(window) + QStringLiteral("\r\n"));
    }

    void exitThenOpenShowsTheTextOnce()
    {
        auto* window = lifecycle::open<PackageRequirementsWindow>();
        const QString text = notesOf(window);
        // Ctrl+E is the Exit shortcut; after deletions are flushed, a new hidden instance is what
        // lifecycle reports as loaded.
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_E));
        test::flushDeletions();
        auto* fresh = lifecycle::loaded<PackageRequirementsWindow>();
        QVERIFY(fresh && fresh != window && !fresh->isVisible());
        // Reopening through navigation shows that fresh instance, and its text must equal the
        // first window's, which proves the text is rebuilt from scratch at load, not appended
        // again.
        navigation::openPackageRequirements();
        QVERIFY(fresh->isVisible());
        MESHORA_COMPARE_TEXT(notesOf(fresh), text);
    }

private:
    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(NotesTest)
#include "test_notes.moc"
