/*
 * Checks the widget builders on a plain window: a button whose caption is too wide grows as its
 * look's Widen value says while keeping its designed top and height, a caption label hands its
 * access key to its buddy box and shrinks its type to fit, a label's accessible name comes from
 * its trimmed text unless the look names it, and a box refuses whole any edit that would pass its
 * length. Rows come from each `_data` function, and every refusal must show the same message both
 * as a tooltip and as one window notification.
 */
#include "widgets/builders.h"
#include "support/testsupport.h"
#include "widgets/controls.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QToolTip>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace meshora;

class BuildersTest : public QObject {
    Q_OBJECT

private slots:
    // A caption wider than its button widens it from the left edge or towards the left, or not at all.
    void buttonWidensAsItsLookSays_data()
    {
        // Carried as an int and turned back into ButtonLook::Widen when the button is built.
        QTest::addColumn<int>("widen");
        QTest::addColumn<bool>("keepsLeft");
        QTest::addColumn<bool>("keepsRight");
        QTest::newRow("from the left edge") << int(ButtonLook::Widen::FromLeft) << true << false;
        QTest::newRow("keeping the right edge") << int(ButtonLook::Widen::KeepRight) << false << true;
        // Fixed keeps both edges, so the long caption does not widen the button at all.
        QTest::newRow("fixed in its place") << int(ButtonLook::Widen::Fixed) << true << true;
    }

    void buttonWidensAsItsLookSays()
    {
        QFETCH(int, widen);
        QFETCH(bool, keepsLeft);
        QFETCH(bool, keepsRight);
        QWidget window;
        window.resize(2000, 400);
        // The expected geometry before any widening; addButton gets the same four numbers, so its
        // placement must agree with twipsRect.
        const QRect designed = twipsRect(6000, 300, 300, 375);
        QPushButton* button = addButton(&window, QStringLiteral("Command1"), QStringLiteral("&A Long Caption Here"),
                                        QRect(6000, 300, 300, 375), {.widen = ButtonLook::Widen(widen)});
        QCOMPARE(button->objectName(), QStringLiteral("Command1"));
        QCOMPARE(button->accessibleName(), QStringLiteral("A Long Caption Here"));
        // Each edge is tested for equality, so FromLeft passes only when the left edge stays and
        // the right moves, and KeepRight only the reverse.
        QCOMPARE(button->geometry().left() == designed.left(), keepsLeft);
        QCOMPARE(button->geometry().right() == designed.right(), keepsRight);
        // Whatever the Widen value, only the horizontal extent may change.
        QCOMPARE(button->geometry().top(), designed.top());
        QCOMPARE(button->geometry().height(), designed.height());
    }

    // A caption beside a box hands its access key to the box and shows whole in a smaller type.
    void captionFitsAndHandsItsKeyToTheBox()
    {
        QWidget window;
        auto* box = new QLineEdit(&window);
        QLabel* caption = addCaption(&window, QStringLiteral("Label1"),
                                     QStringLiteral("&A Caption Far Too Long For So Narrow A Label"),
                                     QRect(0, 0, 1200, 375), {.border = true}, box);
        QCOMPARE(caption->buddy(), box);
        QVERIFY(caption->font().pointSizeF() < 9.75);
        // The label keeps its designed rectangle: the text is made smaller instead of the label
        // wider.
        QCOMPARE(caption->geometry(), twipsRect(0, 0, 1200, 375));

        QLabel* shortOne = addCaption(&window, QStringLiteral("Label2"), QStringLiteral("X"), QRect(0, 600, 1200, 375));
        QCOMPARE(shortOne->font().pointSizeF(), 9.75);
    }

    // A named label is heard by its trimmed caption unless the look names it; an empty spoken
    // name leaves Qt's own reading.
    void labelIsHeardAsItsLookSays()
    {
        QWidget window;
        // The leading spaces are dropped from the accessible name.
        QLabel* heading = addLabel(&window, QStringLiteral("Label1"), QStringLiteral("      X"), QRect(0, 0, 735, 375));
        QCOMPARE(heading->accessibleName(), QStringLiteral("X"));
        QLabel* named = addLabel(&window, QStringLiteral("Label2"), QStringLiteral("      X"), QRect(0, 0, 735, 375),
                                 {.spoken = QStringLiteral("X coefficients")});
        QCOMPARE(named->accessibleName(), QStringLiteral("X coefficients"));
        // With no object name and an empty spoken name, the builder sets no accessible name of its
        // own.
        QLabel* plain = addLabel(&window, QString(), QStringLiteral("+"), QRect(0, 0, 255, 255), {.spoken = QString()});
        QVERIFY(plain->accessibleName().isEmpty());
        QVERIFY(plain->objectName().isEmpty());
    }

    // A box holds what is put into it up to its length, whole: a paste, typing or a drop that would
    // make it longer is refused whole (never cut), and the student is told beside the box and by
    // the window's notification, once for each refused edit.
    void boxHoldsWholeOrTells_data()
    {
        // A designed length of 0 means kLongestBoxText, which the refusal reports as 100,000
        // characters.
        QTest::addColumn<int>("designed"); // 0: as long as any box
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("how");  // "paste", "type", "drop", "accessible value" or "accessible insert"
        QTest::addColumn<QString>("added");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("atMost"); // how much the box holds, as the refusal says it
        const QString digits40000 = QString(40000, u'7');
        QTest::newRow("40,000 digits pasted are held whole")
            << 0 << "" << "paste" << digits40000 << false << "100,000 characters";
        QTest::newRow("40,000 digits more make 80,000")
            << 0 << digits40000 << "paste" << digits40000 << false << "100,000 characters";
        // 99,990 + 10 is exactly 100,000 and is held; the next row's 11 makes 100,001 and is
        // refused.
        QTest::newRow("exactly 100,000")
            << 0 << QString(99990, u'1') << "paste" << QString(10, u'2') << false << "100,000 characters";
        QTest::newRow("one beyond 100,000 is refused whole")
            << 0 << QString(99990, u'1') << "paste" << QString(11, u'2') << true << "100,000 characters";
        QTest::newRow("a million characters are refused whole")
            << 0 << "5" << "paste" << QString(1000000, u'3') << true << "100,000 characters";
        QTest::newRow("a designed length of 10 takes 10")
            << 10 << "50" << "paste" << "12345678" << false << "10 characters";
        // "50" plus nine digits would be 11 characters; the box must keep "50" rather than take
        // the first eight digits.
        QTest::newRow("a designed length of 10 refuses 11, not cut to 10")
            << 10 << "50" << "paste" << "123456789" << true << "10 characters";
        // A length of 1 gives the singular wording "1 character" in the refusal.
        QTest::newRow("typing into a full box") << 1 << "3" << "type" << "4" << true << "1 character";
        QTest::newRow("typing into a box with room") << 10 << "3" << "type" << "45" << false << "10 characters";
        QTest::newRow("a drop too long") << 10 << "" << "drop" << "12345678901" << true << "10 characters";
        QTest::newRow("a drop that fits") << 10 << "" << "drop" << "1234567890" << false << "10 characters";
        // A screen reader's or a test tool's set-text, and its insert, meet the same limit.
        QTest::newRow("a text set through assistive technology, one beyond 100,000, is refused whole")
            << 0 << QString(99990, u'1') << "accessible value" << QString(11, u'2') << true << "100,000 characters";
        QTest::newRow("a text set through assistive technology, a million characters")
            << 0 << "5" << "accessible value" << QString(1000000, u'3') << true << "100,000 characters";
        QTest::newRow("a text set through assistive technology, exactly 100,000")
            << 0 << QString(99990, u'1') << "accessible value" << QString(10, u'2') << false << "100,000 characters";
        QTest::newRow("a text set through assistive technology, a designed length of 10 refuses 11")
            << 10 << "50" << "accessible value" << "123456789" << true << "10 characters";
        QTest::newRow("an insert through assistive technology too long")
            << 10 << "50" << "accessible insert" << "123456789" << true << "10 characters";
        QTest::newRow("an insert through assistive technology that fits")
            << 10 << "50" << "accessible insert" << "12345678" << false << "10 characters";
    }
    void boxHoldsWholeOrTells()
    {
        QFETCH(int, designed);
        QFETCH(QString, held);
        QFETCH(QString, how);
        QFETCH(QString, added);
        QFETCH(bool, refused);
        QFETCH(QString, atMost);
        QWidget window;
        window.resize(600, 200);
        QLineEdit* box = addBox(&window, QStringLiteral("TRO"), QStringLiteral("set rows"), QRect(0, 0, 2000, 300),
                                {.text = held, .maxLength = designed});
        // boxLongest must report the limit actually in force, not just the designed value.
        const int longest = designed ? designed : kLongestBoxText;
        QCOMPARE(boxLongest(box), longest);
        window.show();
        // The window is shown and exposed before the edit so that the box can take focus.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setFocus();
        // Moves the cursor to the end without selecting, so new text is appended and the result is
        // held + added.
        box->end(false);
        test::NotificationSpy spy;
        if (how == QLatin1String("paste")) {
            QApplication::clipboard()->setText(added);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else if (how == QLatin1String("type")) {
            QTest::keyClicks(box, added);
        } else if (how == QLatin1String("accessible value")) {
            // Replaces the whole value with held + added, which must meet the same limit as a
            // paste.
            QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, held + added);
        } else if (how == QLatin1String("accessible insert")) {
            // Inserts at position held.size(), the end of the current text.
            QAccessible::queryAccessibleInterface(box)->editableTextInterface()->insertText(int(held.size()), added);
        } else {
            QMimeData data;
            data.setText(added);
            const QPoint at = box->rect().center();
            // A drag enter followed by a drop at the box centre stands in for a real drag.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &drop);
        }
        // Lets any queued notification or tooltip be delivered before the results are read.
        QCoreApplication::processEvents();
        const QString told = QStringLiteral("Set rows holds at most %1: the longer text was not put in.").arg(atMost);
        if (refused) {
            QCOMPARE(box->text(), held);
            QCOMPARE(spy.notifications, QStringList{told});
            QCOMPARE(QToolTip::text(), told);
        } else {
            // The length is compared first: for example, 40,000 held plus 40,000 added must give
            // 80,000, with nothing cut.
            QCOMPARE(box->text().size(), held.size() + added.size());
            QCOMPARE(box->text(), held + added);
            QVERIFY(spy.notifications.isEmpty());
        }
        // Hides the tooltip so that the next row's QToolTip::text reads only its own refusal.
        QToolTip::hideText();
    }
};

// Creates the application object and runs every private slot, each with its data rows.
QTEST_MAIN(BuildersTest)
#include "test_builders.moc"
