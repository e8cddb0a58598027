/*
 * Drives the frames designer window through Qt Test and checks its layout, tab strip, text boxes,
 * grid sheets, menus, saves and what assistive technology is told. Before every test, init builds
 * fresh test services, points the save question at the fake member and opens a new designer. Each
 * test then works through the shared window pointer, using the private helpers: showTab,
 * enableAndReset, clickCell and typeInto to act, and current, cellText, allTexts, walk and Told to
 * read back. Many tests depend on order: the converge option must be chosen before RESET SCREEN or
 * the frame commands take effect, and a page must be shown before its controls can take clicks or
 * keys.
 */
#include "frames/designersheets.h"
#include "frames/framesdesigner.h"
#include "frames/gridsheetaccessible.h"
#include "frames/gridsheetview.h"
#include "frames/savequestion.h"
#include "frames/tworowtabs.h"
#include "platform/regularfile.h"
#include "shell/navigation.h"
#include "support/sheetsupport.h"
#include "support/testsupport.h"
#include "widgets/builders.h"
#include "widgets/lifecycle.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <cerrno>

using namespace meshora;

namespace {

// A cell's text typed over as a student types on a sheet that takes keys: the cell made current,
// emptied with Backspace and typed into, key by key; then the current cell goes back where it was.
void setCellText(GridSheetModel* model, int row, int column, const QString& text)
{
    // The current cell is saved first because every edit below goes through it; putting it back at
    // the end means seeding text never moves the cell that later checks of current() expect.
    const int currentRow = model->sheet().currentRow();
    const int currentColumn = model->sheet().currentColumn();
    model->setCurrentCell(row, column);
    // Backspace is sent until the cell reads empty, one character at a time, so old text goes the
    // way a student would remove it; an already empty cell sends no key at all.
    while (!model->sheet().currentText().isEmpty())
        model->keyEdit(u'\b');
    // Each character goes through keyEdit like a key press, so the text is stored as typing would
    // store it; an empty text leaves the cell empty after the Backspaces.
    for (QChar key : text)
        model->keyEdit(key);
    model->setCurrentCell(currentRow, currentColumn);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as a marker text rather than as empty bytes, so a missing
    // file never compares equal to empty expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Each private slot is one test; Qt Test calls init before and cleanup after every one, so each
// test starts from a newly opened designer with its own services, folder and message record.
class FramesDesignerTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Services come first: the designer and the save question report into them, so they must
        // exist before the window opens.
        services = std::make_unique<test::TestServices>();
        // The service is given the member's address first, and the member is then reassigned a
        // default FakeSaveQuestion; the address stays the same, so the answer and the questions
        // recorded by an earlier test are cleared without registering again.
        SaveQuestionService::replace(&question);
        question = FakeSaveQuestion();
        navigation::openFramesDesigner();
        // The window is looked up through lifecycle after navigation opens it, so tests reach the
        // same designer the program itself would show.
        window = lifecycle::loaded<FramesDesigner>();
        QVERIFY(window && window->isVisible());
        // Waiting for exposure means that tests which grab pixels, click at positions or wait for
        // activation run against a window the platform has mapped.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup()
    {
        // The question service is detached before the services go, so no pointer to this test's
        // fake outlives the test.
        SaveQuestionService::replace(nullptr);
        services.reset();
    }

    void opensMaximisedWithItsDesign()
    {
        // At load the window is maximised, the notes box is read-only and empty, the central
        // background is a dark blue of (0, 0, 0x40), and the tools group is titled in red.
        QCOMPARE(window->windowTitle(), QStringLiteral("Circuits And Body Designs:"));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        auto* text = test::control<QPlainTextEdit>(window, "TVAL");
        QVERIFY(text && text->isReadOnly() && text->toPlainText().isEmpty());
        QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(0, 0, 0x40));
        // The tools group is taken as the first QGroupBox found under the notes box's parent, so
        // the check depends on the notes box and the tools group sharing that parent.
        auto* tools = text->parentWidget()->findChild<QGroupBox*>();
        QCOMPARE(tools->title(), QStringLiteral("[Frame Tools]:"));
        QCOMPARE(tools->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        for (const char* name : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
            auto* picture = test::control<QLabel>(window, name);
            // Each picture must carry a pixmap and a non-empty accessible name, so none is an
            // empty or unnamed image.
            QVERIFY2(picture && !picture->pixmap().isNull(), name);
            QVERIFY(!picture->accessibleName().isEmpty());
        }
    }

    void sixTabsStandInTwoRowsOfThree()
    {
        auto* tabs = test::control<TwoRowTabs>(window, "SSTab1");
        QVERIFY(tabs);
        // The captions are kept in tab order; the doubled backslashes are single backslashes in
        // the tab texts.
        const QStringList captions{"Frame Types :",          "Frame Values :", "Frame Setups \\ Style:",
                                   "Frame(s)-Converge",      "Step Options \\ Frames:", "Option-2 Open"};
        QCOMPARE(tabs->count(), 6);
        QList<QAbstractButton*> buttons;
        for (int k = 0; k < 6; ++k) {
            QCOMPARE(tabs->tabText(k), captions[k]);
            // Buttons are matched to tabs by caption, in caption order, so buttons[k] belongs to
            // tab k; a caption shared by two buttons would add both and fail the count of 6 below.
            for (QAbstractButton* each : tabs->findChildren<QAbstractButton*>()) {
                if (each->text() == captions[k])
                    buttons << each;
            }
        }
        QCOMPARE(buttons.size(), 6);
        QCOMPARE(tabs->currentIndex(), 0);
        // At load the first tab is the shown one, and its button is the checked one.
        QVERIFY(buttons[0]->isChecked());
        for (int k = 0; k < 6; ++k) {
            QVERIFY(buttons[k]->isVisible());
            // k / 3 * 3 is the first index of k's row: 0 for tabs 0 to 2 and 3 for tabs 3 to 5, so
            // tab 4 must stand level with buttons[3] and tab 1 with buttons[0].
            QCOMPARE(buttons[k]->y(), buttons[k / 3 * 3]->y());
            // k % 3 is zero at the start of a row, which has no left neighbour there; every other
            // tab stands to the right of the one before it.
            if (k % 3)
                QVERIFY(buttons[k]->x() > buttons[k - 1]->x());
        }
        // The second row lies below the first, so the strip is two rows of three, not one row of
        // six.
        QVERIFY(buttons[3]->y() > buttons[0]->y());
        // A click on a tab of the other row shows its page.
        QTest::mouseClick(buttons[4], Qt::LeftButton);
        QCOMPARE(tabs->currentIndex(), 4);
        // Page 4 holds Command1 and page 0 holds OPT1, so the page really changed, not only the
        // index, and the tab that was shown is no longer checked.
        QVERIFY(test::control<QPushButton>(window, "Command1")->isVisible());
        QVERIFY(!test::control<QRadioButton>(window, "OPT1")->isVisible());
        QVERIFY(!buttons[0]->isChecked());
    }

    void theTabsAreHeardAsPageTabs()
    {
        const QStringList captions{"Frame Types :",     "Frame Values :",          "Frame Setups \\ Style:",
                                   "Frame(s)-Converge", "Step Options \\ Frames:", "Option-2 Open"};
        auto* tabs = test::control<TwoRowTabs>(window, "SSTab1");
        // The whole accessible tree is searched, so the window must hold exactly one page tab
        // list, and its parent must be the TwoRowTabs widget itself.
        const QList<QAccessibleInterface*> lists = accessibleWithRole(window, QAccessible::PageTabList);
        QCOMPARE(lists.size(), 1);
        QAccessibleInterface* list = lists[0];
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("frame tools tabs"));
        QCOMPARE(list->parent()->object(), tabs);
        // One line per tab as role, name, then " selected" and " check" where they apply: at load
        // tab 0 reads "page tab Frame Types : selected". No expected line holds " check", so no
        // tab may appear checkable or checked to a screen reader.
        auto heard = [list] {
            QStringList tabs;
            for (int k = 0; k < list->childCount(); ++k) {
                QAccessibleInterface* tab = list->child(k);
                const QAccessible::State state = tab->state();
                tabs << QStringLiteral("%1 %2%3%4")
                            .arg(tab->role() == QAccessible::PageTab ? QStringLiteral("page tab") : QStringLiteral("other"),
                                 tab->text(QAccessible::Name), state.selected ? QStringLiteral(" selected") : QString(),
                                 state.checkable || state.checked ? QStringLiteral(" check") : QString());
            }
            return tabs;
        };
        QStringList expected;
        for (int k = 0; k < 6; ++k)
            expected << QStringLiteral("page tab ") + captions[k] + (k == 0 ? QStringLiteral(" selected") : QString());
        QCOMPARE(heard(), expected);
        // Pressed through assistive technology, a tab shows its page and becomes the selected one.
        list->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tabs->currentIndex(), 4);
        QVERIFY(list->child(4)->state().selected);
        QVERIFY(!list->child(0)->state().selected);
        QVERIFY(accessibleWithRole(window, QAccessible::CheckBox).isEmpty()); // the designer has no check box
    }

    void everyFrameIsHeardByItsOwnCaption()
    {
        QStringList heard;
        // Every grouping found must be a QGroupBox whose accessible name is its own title; the six
        // captions below must all be among them, while others may exist too.
        for (QAccessibleInterface* frame : accessibleWithRole(window, QAccessible::Grouping)) {
            const auto* box = qobject_cast<QGroupBox*>(frame->object());
            QVERIFY(box);
            QCOMPARE(frame->text(QAccessible::Name), box->title());
            heard << frame->text(QAccessible::Name);
        }
        for (const QString caption : {"2L-Base Frame", "4L-Base Frame", "Converge Frame :", "Frame-Types And Principles :",
                                      "Screen \\ Data Setup For Frames:", "Save Prefrence:"})
            QVERIFY2(heard.contains(caption), qPrintable(caption));
    }

    // The focus never rests on a tab whose page is not shown: Tab reaches the shown tab alone, and
    // the arrow keys go round the tabs showing each one's page, heard as the selected tab.
    void arrowKeysShowTheTabTheyFocus()
    {
        auto* tabs = test::control<TwoRowTabs>(window, "SSTab1");
        // Key clicks reach only a focused widget in an active window, so the test waits for
        // activation before sending keys.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Page 1 is shown first, so the tab that takes focus is not the first one.
        tabs->setCurrentIndex(1);
        QList<QAbstractButton*> buttons;
        for (int k = 0; k < 6; ++k) {
            for (QAbstractButton* each : tabs->findChildren<QAbstractButton*>()) {
                if (each->text() == tabs->tabText(k))
                    buttons << each;
            }
        }
        QCOMPARE(buttons.size(), 6);
        // Only the shown tab's button takes Tab focus: with page 1 shown only buttons[1] has
        // Qt::TabFocus, so Tab never lands on a tab whose page is hidden.
        for (int k = 0; k < 6; ++k)
            QCOMPARE(bool(buttons[k]->focusPolicy() & Qt::TabFocus), k == 1);
        buttons[1]->setFocus(Qt::TabFocusReason);
        // Each pair is a key and the tab it must show. Left and Right step along all six and wrap:
        // Left from 0 gives 5, Right from 5 gives 0. Up and Down also step by one, so Down from
        // tab 2 gives 3 and Up from 2 gives 1, rather than jumping between rows.
        const QList<std::pair<Qt::Key, int>> keys{{Qt::Key_Right, 2}, {Qt::Key_Down, 3}, {Qt::Key_Left, 2},
                                                  {Qt::Key_Up, 1}, {Qt::Key_Up, 0}, {Qt::Key_Left, 5}, {Qt::Key_Right, 0}};
        for (const auto& [key, shown] : keys) {
            // The key goes to whatever holds the focus now, which after each step must be the
            // button of the newly shown tab.
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(tabs->currentIndex(), shown);
            QCOMPARE(QApplication::focusWidget(), buttons[shown]);
            // The focused button must also be reported as selected and focused, so a screen reader
            // hears the same tab that is shown.
            QVERIFY(QAccessible::queryAccessibleInterface(buttons[shown])->state().selected);
            QVERIFY(QAccessible::queryAccessibleInterface(buttons[shown])->state().focused);
            // After each move the Tab focus goes with it: only the shown button keeps
            // Qt::TabFocus.
            for (int k = 0; k < 6; ++k)
                QCOMPARE(bool(buttons[k]->focusPolicy() & Qt::TabFocus), k == shown);
        }
    }

    void ctrlPageKeysGoRoundTheTabs()
    {
        auto* tabs = test::control<TwoRowTabs>(window, "SSTab1");
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The focus starts on a control inside page 0, not on the tabs, so Ctrl+Page Down must
        // work from a page's contents.
        test::control<QRadioButton>(window, "OPT1")->setFocus();
        QList<int> visited;
        for (int k = 0; k < 7; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
            visited << tabs->currentIndex();
        }
        // From page 0, seven Ctrl+Page Down presses visit 1 to 5, wrap to 0 and reach 1 again.
        QCOMPARE(visited, QList<int>({1, 2, 3, 4, 5, 0, 1}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        // From page 1, two Ctrl+Page Up presses give 0 and then wrap round to 5.
        QCOMPARE(tabs->currentIndex(), 5);
    }

    void everyBoxHasItsLabelDesignTextAndLength_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("designText");
        QTest::addColumn<int>("maxLength"); // 0: as many as any box holds
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("heard"); // on Tab, and in its messages
        // The unit boxes are unlimited (0 in the data) and editable; their heard names are their
        // captions without the " :".
        QTest::newRow("TDU") << "TDU" << "Distance Unit :" << "Metre" << 0 << false << "Distance Unit";
        QTest::newRow("TFU") << "TFU" << "Force Unit :" << "Newton" << 0 << false << "Force Unit";
        QTest::newRow("TLU") << "TLU" << "Load Unit :" << "N / M" << 0 << false << "Load Unit";
        // The save details, the sheet sizes and the force counts allow 10 characters, while the
        // two load counts allow only 1.
        QTest::newRow("PR1") << "PR1" << "Detail 1 :" << "StabFFiles" << 10 << false << "Detail 1";
        QTest::newRow("PR2") << "PR2" << "Detail 2 :" << "StabFTypes" << 10 << false << "Detail 2";
        QTest::newRow("TCO") << "TCO" << "Set Colums :" << "50" << 10 << false << "Set Colums";
        QTest::newRow("TRO") << "TRO" << "Set Rows :" << "50" << 10 << false << "Set Rows";
        QTest::newRow("TSegNum") << "TSegNum" << "Number Of Segements \\ Sections (Frames) :" << "10" << 10 << false
                                 << "Number Of Segements \\ Sections (Frames)";
        QTest::newRow("Text1") << "Text1" << "Maximum Top Force(s) :" << "6" << 10 << false << "Maximum Top Force(s)";
        QTest::newRow("TSF") << "TSF" << "Maximum Side Force(s) :" << "7" << 10 << false << "Maximum Side Force(s)";
        QTest::newRow("Text3") << "Text3" << "Maximum Top Load(s) :" << "3" << 1 << false << "Maximum Top Load(s)";
        QTest::newRow("Text4") << "Text4" << "Maximum Side Load(s) :" << "3" << 1 << false << "Maximum Side Load(s)";
        QTest::newRow("TPL1") << "TPL1" << "Load (P1) Length :" << "9.00" << 0 << false << "Load (P1) Length";
        // Tsp1 and Tsp2 have no caption of their own, so the test stops before the label checks
        // and only their heard names are compared.
        QTest::newRow("Tsp1") << "Tsp1" << "" << "se" << 0 << false << "Load (P1) span";
        // Both loads share the caption "B. Side :", so each box's heard name adds which load it
        // belongs to.
        QTest::newRow("Ts1") << "Ts1" << "B. Side :" << "Rt" << 0 << false << "B. Side of P1";
        QTest::newRow("Tr1") << "Tr1" << "Ratio:" << "Prt" << 0 << false << "Ratio of P1";
        QTest::newRow("TPL2") << "TPL2" << "Load (P2) Length :" << "7.00" << 0 << false << "Load (P2) Length";
        QTest::newRow("Tsp2") << "Tsp2" << "" << "es" << 0 << false << "Load (P2) span";
        QTest::newRow("Ts2") << "Ts2" << "B. Side :" << "Lf" << 0 << false << "B. Side of P2";
        QTest::newRow("Tr2") << "Tr2" << "Ratio :" << "Prt" << 0 << false << "Ratio of P2";
        // The two Dist boxes are read-only and empty at load.
        QTest::newRow("TDA1") << "TDA1" << "Dist 1:" << "" << 0 << true << "Dist 1";
        QTest::newRow("TDA2") << "TDA2" << "Dist 2:" << "" << 0 << true << "Dist 2";
    }
    void everyBoxHasItsLabelDesignTextAndLength()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, designText);
        QFETCH(int, maxLength);
        QFETCH(bool, readOnly);
        QFETCH(QString, heard);
        auto* box = test::control<QLineEdit>(window, name);
        QVERIFY(box);
        QCOMPARE(box->objectName(), name);
        // The text at load is the design text, e.g. "Metre" for TDU and "50" for both sheet sizes.
        QCOMPARE(box->text(), designText);
        // 0 in the data stands for kLongestBoxText, the limit of the boxes that have no length of
        // their own.
        QCOMPARE(boxLongest(box), maxLength ? maxLength : kLongestBoxText);
        QCOMPARE(box->isReadOnly(), readOnly);
        // Every box, read-only or not, has a yellow base.
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 0));
        QCOMPARE(box->accessibleName(), heard);
        if (label.isEmpty())
            return;
        QLabel* caption = nullptr;
        // The caption is the label whose buddy is this box; if several labels named it, the last
        // one found would be used.
        for (QLabel* each : window->findChildren<QLabel*>()) {
            if (each->buddy() == box)
                caption = each;
        }
        QVERIFY(caption);
        QCOMPARE(caption->text(), label);
        // Captions have a green background inside a box frame.
        QCOMPARE(caption->palette().color(QPalette::Window), QColor(0, 255, 0));
        QVERIFY(caption->frameShape() == QFrame::Box);
        // A screen reader says the label that names a box in place of the box's name: both are
        // heard as the box's own name.
        QCOMPARE(caption->accessibleName(), heard);
        // The label and the box must give the same name, so a screen reader that reads either
        // hears one name.
        QCOMPARE(test::heardName(box), heard);
    }

    // A box too short for what is put into it says so by the name it is heard by.
    void aRefusedTextNamesTheBoxAsItIsHeard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("added"); // typed at the end of the design text
        QTest::addColumn<QString>("told");
        // Added at the end of any design text, 100,000 characters take an unlimited box past the
        // limit the messages give as 100,000.
        const QString tooLong(100000, u'x');
        // Every refusal ends with the same sentence saying the longer text was not put in.
        const QString rest = QStringLiteral(": the longer text was not put in.");
        QTest::newRow("the first load's B. Side")
            << "Ts1" << "2" << tooLong << "B. Side of P1 holds at most 100,000 characters" + rest;
        QTest::newRow("the second load's B. Side")
            << "Ts2" << "2" << tooLong << "B. Side of P2 holds at most 100,000 characters" + rest;
        QTest::newRow("the first load's Ratio")
            << "Tr1" << "2" << tooLong << "Ratio of P1 holds at most 100,000 characters" + rest;
        QTest::newRow("the second load's Ratio")
            << "Tr2" << "2" << tooLong << "Ratio of P2 holds at most 100,000 characters" + rest;
        QTest::newRow("a caption's colon is not heard")
            << "TDU" << "2" << tooLong << "Distance Unit holds at most 100,000 characters" + rest;
        // Text3 allows 1 character and already holds "3", so one typed character is refused, and a
        // limit of one is written in the singular.
        QTest::newRow("one character, singular")
            << "Text3" << "4" << "4" << "Maximum Top Load(s) holds at most 1 character" + rest;
        QTest::newRow("one character, singular, the side loads")
            << "Text4" << "4" << "4" << "Maximum Side Load(s) holds at most 1 character" + rest;
        // TRO allows 10 and holds "50", so nine more would make 11 and are refused as a whole.
        QTest::newRow("ten characters")
            << "TRO" << "4" << "123456789" << "Set Rows holds at most 10 characters" + rest;
    }
    void aRefusedTextNamesTheBoxAsItIsHeard()
    {
        QFETCH(QString, name);
        QFETCH(QString, tab);
        QFETCH(QString, added);
        QFETCH(QString, told);
        // The box's page must be shown before it can take focus and keys.
        showTab(tab.toInt());
        auto* box = test::control<QLineEdit>(window, name);
        const QString before = box->text();
        box->setFocus();
        // end(false) puts the cursor after the design text without selecting it, so the addition
        // would go at the end rather than replace the text.
        box->end(false);
        // The spy is made right before the input, so it records only the notification the refusal
        // sends.
        test::NotificationSpy spy;
        // A one-character addition is typed as a key; a longer one is pasted with Ctrl+V from the
        // clipboard in a single step.
        if (added.size() == 1) {
            QTest::keyClicks(box, added);
        } else {
            QApplication::clipboard()->setText(added);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        // Events are processed so that a notification posted during the refusal is delivered
        // before it is counted.
        QCoreApplication::processEvents();
        // The box keeps its old text whole: the longer text is refused, not cut down to fit.
        QCOMPARE(box->text(), before);
        QCOMPARE(spy.notifications, QStringList{told});
    }

    void everyCaptionShowsWhole()
    {
        // All six pages are shown in turn, since only the shown page's controls are visible and
        // laid out.
        for (int t = 0; t < 6; ++t) {
            showTab(t);
            for (QLabel* each : window->findChildren<QLabel*>()) {
                // A visible, non-empty label narrower than its size hint would cut off its
                // caption, and the same holds for every visible button.
                if (each->isVisible() && !each->text().isEmpty())
                    QVERIFY2(each->width() >= each->sizeHint().width(), qPrintable(each->text()));
            }
            for (QAbstractButton* each : window->findChildren<QAbstractButton*>()) {
                if (each->isVisible())
                    QVERIFY2(each->width() >= each->sizeHint().width(), qPrintable(each->text()));
            }
        }
    }

    void theLabelsOverTheSheetsAndTheOptions()
    {
        // Both captions over the sheets and the options have yellow backgrounds, blue text and
        // horizontal centering.
        for (const QString caption : {"Frame Lettering :", "Converged Frames Result Display :"}) {
            QLabel* label = nullptr;
            for (QLabel* each : window->findChildren<QLabel*>()) {
                if (each->text() == caption)
                    label = each;
            }
            QVERIFY2(label, qPrintable(caption));
            QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 255, 0));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QVERIFY(label->alignment() & Qt::AlignHCenter);
        }
        const QStringList frames{"2L-Base Frame", "4L-Base Frame", "Converge Frame :"};
        const QStringList names{"OPT1", "Opt2", "Opt3"};
        const QStringList captions{"2LB-Option", "4LB-Option", "Co\\Cv-Option"};
        for (int k = 0; k < 3; ++k) {
            auto* option = test::control<QRadioButton>(window, names[k]);
            QVERIFY(option);
            QCOMPARE(option->text(), captions[k]);
            // No option is set at load, which is why the frame commands start disabled.
            QVERIFY(!option->isChecked());
            auto* frame = qobject_cast<QGroupBox*>(option->parentWidget());
            QVERIFY(frame);
            QCOMPARE(frame->title(), frames[k]);
            // Each option sits in its own frame, and all three frames sit in "Frame-Types And
            // Principles :".
            QCOMPARE(qobject_cast<QGroupBox*>(frame->parentWidget())->title(), QStringLiteral("Frame-Types And Principles :"));
        }
        auto* reset = test::control<QPushButton>(window, "Command1");
        auto* display = test::control<QPushButton>(window, "Command2");
        QCOMPARE(reset->text(), QStringLiteral("&RESET SCREEN"));
        // RESET SCREEN is 12 point and not bold, while DISPLAY SCREEN is 8.25 point.
        QCOMPARE(reset->font().pointSizeF(), 12.0);
        QVERIFY(!reset->font().bold());
        QCOMPARE(display->font().pointSizeF(), 8.25);
        QCOMPARE(display->text(), QStringLiteral("&DISPLAY SCREEN"));
        // The reset button and PR1 share the "Save Prefrence:" group; the titles are compared
        // exactly as written in the window.
        QCOMPARE(qobject_cast<QGroupBox*>(reset->parentWidget())->title(), QStringLiteral("Save Prefrence:"));
        QCOMPARE(qobject_cast<QGroupBox*>(test::control<QLineEdit>(window, "PR1")->parentWidget())->title(),
                 QStringLiteral("Save Prefrence:"));
        QCOMPARE(qobject_cast<QGroupBox*>(test::control<QLineEdit>(window, "TSF")->parentWidget())->title(),
                 QStringLiteral("Screen \\ Data Setup For Frames:"));
        QCOMPARE(qobject_cast<QGroupBox*>(test::control<QLineEdit>(window, "TPL1")->parentWidget())->title(),
                 QStringLiteral("Load Type : [F = Full , Rt = Right , Lf = Left "));
        QCOMPARE(qobject_cast<QGroupBox*>(test::control<QLabel>(window, "Picture4")->parentWidget())->title(),
                 QStringLiteral("Forces And Directions:"));
    }

    void theMenus()
    {
        // A top menu is written "object|title", an item "menu title|object|text|shortcut" and a
        // separator "menu title|-". A fifth field "off" appears only on Frame Data Screen, which
        // frameCommandsEnabled shows disabled at load. Force Diagram has no shortcut, so its field
        // is empty.
        const QStringList expected{
            "mnuexecute|&Execute",
            "&Execute|Nbunewtext|New Texts|Ctrl+N",
            "&Execute|-",
            "&Execute|Mnuloaddata|Load Data|Ctrl+L",
            "&Execute|-",
            "&Execute|MnuSEtinvalues|Set In Values|Ctrl+S",
            "&Execute|-",
            "&Execute|Mnuprint|Print|Ctrl+P",
            "&Execute|-",
            "&Execute|Mnuexitscreen|Exit Screen|Ctrl+E",
            "mnutools|&Tools",
            "&Tools|MnuAnalyseBode|Analyse Frame|F5",
            "&Tools|-",
            "&Tools|MnudataExtension|Data Extension [Recursives]|Ctrl+X",
            "&Tools|-",
            "&Tools|Mnurecursivenotes|Recursive Note Analysis [Converge-Frames]|F1",
            "&Tools|-",
            "&Tools|Mnurefresh|Refresh Screen|Ctrl+F4",
            "&Tools|-",
            "&Tools|MnufreeOptions|Free Options|F9",
            "&Tools|-",
            "&Tools|MnuForceDiagrams|Force Diagram-Entire-Frame Bodies|",
            "&Tools|-",
            "&Tools|MnuFramedatascreen|Frame Data Screen||off",
        };
        // menuTable lists the menus and their items in window order, so order, separators and
        // shortcuts are all compared together.
        QCOMPARE(test::menuTable(window), expected);
    }

    void theSheetsOfAFreshWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("headings");
        // Flex1 is 20 rows by 18 columns, with one heading for each of its 18 columns.
        QTest::newRow("Flex1") << "Flex1" << 20 << 18
                               << QStringList{"Postn:",        "B-SetUp",    " Tot-Hz-Dist",    "Tot-Vt-Dist",
                                              "Lt-Hz-Dist-Ct.", "Rt-Hz-Dt-Ct.", "Cnt-Frc",       "Load-Type",
                                              "Cnt-Load",       "Vrt-Frcs-Bm", "P-Act-Dist",     "Rest-Frc",
                                              "Hz-Act-Ang",     "Lft-Hz-Act-Dist", "Rt-Hz-Act-Dist", "Act-Hz-Frcs",
                                              "Act-Vt-Dt",      "Leg-Side"};
        // Flex2 is 15 by 7; its last column has an empty heading.
        QTest::newRow("Flex2") << "Flex2" << 15 << 7
                               << QStringList{"B-SetUp", " Leg-1 ", " Leg-2 ", "Vrt-Frc-Bm-Lg", " Act - Side ",
                                              "Act-Perp-Dist", ""};
        // Flex3 is 2 by 20: six headings and fourteen empty strings make one heading for each of
        // its 20 columns.
        QTest::newRow("Flex3") << "Flex3" << 2 << 20
                               << (QStringList{"B-Frame-SetUp", " Frame-Convg-Results", "Frame Height",
                                               "Horizontalal-Rxn-Forces", "Horizontalal-Rxn-Forces",
                                               "Vertical-Rxn-Forces"}
                                   << QStringList(14, QString()));
    }
    void theSheetsOfAFreshWindow()
    {
        QFETCH(QString, name);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QStringList, headings);
        GridSheetView* view = sheetView(name);
        QVERIFY(view);
        const QAbstractItemModel* model = view->model();
        QCOMPARE(model->rowCount(), rows);
        QCOMPARE(model->columnCount(), columns);
        for (int c = 0; c < columns; ++c) {
            // Row 0 is the empty fixed row, grey across its whole width.
            QCOMPARE(model->index(0, c).data().toString(), QString()); // the empty fixed row
            QCOMPARE(model->index(1, c).data().toString(), headings[c]);
            QCOMPARE(model->index(0, c).data(Qt::BackgroundRole).value<QColor>(), QColor(192, 192, 192));
            // In the heading row, row 1, only column 0 is grey; the headings in columns 1 and up
            // are on white.
            QCOMPARE(model->index(1, c).data(Qt::BackgroundRole).value<QColor>(),
                     c == 0 ? QColor(192, 192, 192) : QColor(Qt::white));
        }
        // The sheet's current cell and the view's current index both start at (1, 1), the first
        // cell outside the fixed row and column.
        QCOMPARE(view->sheetModel()->sheet().currentRow(), 1);
        QCOMPARE(view->sheetModel()->sheet().currentColumn(), 1);
        QCOMPARE(view->currentIndex(), model->index(1, 1));
        // Both Qt headers are hidden: the sheet draws its headings as cells of its own.
        QVERIFY(view->horizontalHeader()->isHidden() && view->verticalHeader()->isHidden());
        if (name == u"Flex1") {
            QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral(" ----Space----"));
            QCOMPARE(model->index(9, 0).data().toString(), QStringLiteral(" Cnt-Load :"));
            QCOMPARE(model->index(10, 0).data().toString(), QString());
            // Flex1 holds its 18 column headings in row 1, "Postn:" in column 0 among them, and 8
            // row headings in column 0 from row 2 down to row 9, the " Cnt-Load :" row, which
            // makes 26 filled cells.
            QCOMPARE(test::filledCellCount(view->sheetModel()->sheet()), 18 + 8);
        }
    }

    void everyCellTextShowsWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("step");
        for (const char* name : {"Flex1", "Flex2", "Flex3"})
            QTest::newRow(name) << name << "load";
        // Headings must still show whole after RESET SCREEN, after Refresh Screen, and after a
        // long text is typed into a cell.
        QTest::newRow("Flex1 after RESET SCREEN") << "Flex1" << "reset";
        QTest::newRow("Flex3 after Refresh Screen") << "Flex3" << "refresh";
        QTest::newRow("Flex1 typed into") << "Flex1" << "typed";
        QTest::newRow("Flex2 typed into") << "Flex2" << "typed";
    }
    void everyCellTextShowsWhole()
    {
        // The sheets have no header to drag a column wider, so a heading or value cut off
        // could not be read at all.
        QFETCH(QString, name);
        QFETCH(QString, step);
        GridSheetView* view = sheetView(name);
        if (step == u"reset") {
            // RESET SCREEN to 30 rows by 25 columns, with the converge option chosen first by
            // enableAndReset.
            enableAndReset(QStringLiteral("30"), QStringLiteral("25"));
        } else if (step == u"refresh") {
            // Ctrl+F4 is the Refresh Screen shortcut, which rebuilds Flex3.
            test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_F4));
        } else if (step == u"typed") {
            // Flex1 is on page 1 and Flex2 on page 2, so the sheet is shown before it is clicked.
            showTab(name == u"Flex1" ? 1 : 2);
            clickCell(view, 4, 2);
            QTest::keyClicks(view, QStringLiteral("Horizontal reaction at the left support"));
            // The cell holds the whole typed text, so a cell too narrow for it would fail the
            // width check below.
            QCOMPARE(cellText(view, 4, 2), QStringLiteral("Horizontal reaction at the left support"));
        }
        // The room for text is the column width less the focus frame's margin plus one pixel on
        // each side, and one more pixel: with a margin metric of 2, a 100-pixel column leaves 100
        // - 2 * 3 - 1 = 93 pixels.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const GridSheet& sheet = view->sheetModel()->sheet();
        int filled = 0;
        for (int row = 0; row < sheet.rowCount(); ++row) {
            for (const auto& [column, text] : sheet.rowCells(row)) {
                const int room = view->columnWidth(column) - 2 * margin - 1;
                // elidedText gives back the text unchanged only when it fits into the room, so any
                // cut text fails and names itself.
                QVERIFY2(view->fontMetrics().elidedText(text, Qt::ElideRight, room) == text, qPrintable(text));
                ++filled;
            }
        }
        // At least six filled cells are required, so the loop cannot pass on a sheet that lost its
        // headings; Flex3 has just six.
        QVERIFY(filled >= 6);
    }

    void typingIntoTheSheetsFollowsTheKeyRules()
    {
        showTab(1);
        GridSheetView* view = sheetView("Flex1");
        clickCell(view, 3, 2);
        // "12,5" and then Backspace leave "12,": the comma is taken like any other character, and
        // Backspace removes the last one.
        QTest::keyClicks(view, "12,5");
        QTest::keyClick(view, Qt::Key_Backspace);
        QCOMPARE(cellText(view, 3, 2), QStringLiteral("12,"));
        QTest::keyClick(view, Qt::Key_Return);
        QTest::keyClick(view, Qt::Key_Escape);
        // Return and Escape are stored as the characters \r and \x1b; they neither finish nor
        // cancel an edit, and the current cell stays where it was.
        QCOMPARE(cellText(view, 3, 2), QStringLiteral("12,\r\x1b"));
        QCOMPARE(view->currentIndex(), view->model()->index(3, 2));
        QTest::keyClick(view, Qt::Key_Tab);
        // Tab moves one column to the right, here from (3, 3) to (3, 4), and the focus stays in
        // the sheet.
        QCOMPARE(view->currentIndex(), view->model()->index(3, 3));
        QVERIFY(view->hasFocus() || !QApplication::focusWidget() || QApplication::focusWidget() == view);
        QTest::keyClicks(view, "x");
        QCOMPARE(cellText(view, 3, 3), QStringLiteral("x"));

        // The last column wraps to column 0 of the next row; the last cell to row 0, column 0.
        clickCell(view, 5, 17);
        QTest::keyClick(view, Qt::Key_Tab);
        // Column 17 is the last of Flex1's 18 columns, so Tab from (5, 17) wraps to column 0 of
        // row 6.
        QCOMPARE(current(view), qMakePair(6, 0));
        clickCell(view, 19, 17);
        QTest::keyClick(view, Qt::Key_Tab);
        // (19, 17) is the last cell of the 20 by 18 sheet, so Tab wraps to (0, 0), a heading cell,
        // and typing there still edits it.
        QCOMPARE(current(view), qMakePair(0, 0));
        QTest::keyClicks(view, "H");
        QCOMPARE(cellText(view, 0, 0), QStringLiteral("H"));

        // The lettering sheet edits the same way.
        showTab(2);
        GridSheetView* lettering = sheetView("Flex2");
        clickCell(lettering, 2, 1);
        QTest::keyClicks(lettering, "A1");
        QTest::keyClick(lettering, Qt::Key_Tab);
        QTest::keyClicks(lettering, "B");
        // Tab on the lettering sheet also moves one column right, so "A1" and "B" land in
        // neighbouring cells.
        QCOMPARE(cellText(lettering, 2, 1), QStringLiteral("A1"));
        QCOMPARE(cellText(lettering, 2, 2), QStringLiteral("B"));
    }

    void aComposedCharacterIsTypedLikeAnyOther()
    {
        // A dead key and its letter (or an input method) deliver the character whole, not as a key.
        showTab(1);
        GridSheetView* view = sheetView("Flex1");
        clickCell(view, 3, 2);
        // The sheet must accept input method events at all, or a composed character would never
        // reach it.
        QVERIFY(view->testAttribute(Qt::WA_InputMethodEnabled));
        QInputMethodEvent composing(QStringLiteral("^"), {});
        // A preedit string alone changes nothing: the cell stays empty while the character is
        // still being composed.
        QApplication::sendEvent(view, &composing);
        QCOMPARE(cellText(view, 3, 2), QString());
        QInputMethodEvent composed;
        // The commit string is built from UTF-8 bytes and must be stored exactly as it arrives, as
        // one typed character.
        composed.setCommitString(QString::fromUtf8("\xC3\xAA"));
        QApplication::sendEvent(view, &composed);
        QCOMPARE(cellText(view, 3, 2), QString::fromUtf8("\xC3\xAA"));
        // Unlike Tab, a committed character does not move the current cell.
        QCOMPARE(current(view), qMakePair(3, 2));

        // The converged sheet takes none.
        showTab(3);
        GridSheetView* converged = sheetView("Flex3");
        const QStringList before = allTexts(converged);
        // The same commit sent to Flex3 leaves all its texts as they were, like its keys.
        QApplication::sendEvent(converged, &composed);
        QCOMPARE(allTexts(converged), before);
    }

    void shiftTabAndCtrlTabLeaveTheSheet_data()
    {
        QTest::addColumn<int>("modifier");
        // Both Shift+Tab and Ctrl+Tab must take the focus out of the sheet rather than move
        // between cells.
        QTest::newRow("Shift+Tab") << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Tab") << int(Qt::ControlModifier);
    }
    void shiftTabAndCtrlTabLeaveTheSheet()
    {
        QFETCH(int, modifier);
        showTab(1);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        GridSheetView* view = sheetView("Flex1");
        clickCell(view, 2, 3);
        QVERIFY(view->hasFocus());
        const QStringList before = allTexts(view);
        // The Tab with the modifier leaves the sheet: the view loses focus, the current cell stays
        // at (2, 3), and no text changes.
        QTest::keyClick(view, Qt::Key_Tab, Qt::KeyboardModifiers(modifier));
        QVERIFY(!view->hasFocus());
        QCOMPARE(current(view), qMakePair(2, 3));
        QCOMPARE(allTexts(view), before);
    }

    void aClickSelectsACellOutsideTheHeadingsAndChangesNoText()
    {
        showTab(1);
        GridSheetView* view = sheetView("Flex1");
        // Every filled cell's text is saved first, so a click that typed or cleared anything would
        // show up in the comparison.
        const QStringList before = allTexts(view);
        clickCell(view, 4, 3);
        QCOMPARE(current(view), qMakePair(4, 3));
        // A click on the fixed row, and then on the fixed column, leaves the current cell at (4,
        // 3).
        clickCell(view, 0, 5); // the fixed row
        QCOMPARE(current(view), qMakePair(4, 3));
        clickCell(view, 6, 0); // the fixed column
        QCOMPARE(current(view), qMakePair(4, 3));
        QCOMPARE(allTexts(view), before);
        // The arrow keys move within the cells outside the headings.
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(current(view), qMakePair(4, 1));
        QCOMPARE(allTexts(view), before);
    }

    void theHeadingsStayInViewWhenTheSheetScrolls_data()
    {
        QTest::addColumn<QString>("by");
        QTest::newRow("the scroll bars") << "bars";
        QTest::newRow("the arrow and page keys") << "keys";
    }
    void theHeadingsStayInViewWhenTheSheetScrolls()
    {
        // Like frozen panes: the grey heading row and column stay at the top and left edges,
        // so the row headings can still be read beside the far columns.
        QFETCH(QString, by);
        // 80 rows by 60 columns make Flex1 larger than its view in both directions, so it scrolls
        // both ways.
        enableAndReset(QStringLiteral("80"), QStringLiteral("60"));
        showTab(1);
        GridSheetView* view = sheetView("Flex1");
        QWidget* port = view->viewport();
        // Row 0 and column 0 are the frozen headings, and their sizes bound the strips compared
        // below.
        const int headingWidth = view->columnWidth(0);
        const int headingHeight = view->rowHeight(0);
        const QRect leftStrip(0, 0, headingWidth, port->height());
        // The viewport is grabbed before any scroll so the heading column can be compared pixel by
        // pixel afterwards.
        const QImage before = port->grab().toImage();

        clickCell(view, 2, 1);
        if (by == u"bars") {
            view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        } else {
            // Seventy Right presses from column 1 stop at column 59, the last one: Right does not
            // wrap to the next row as Tab does.
            for (int i = 0; i < 70; ++i)
                QTest::keyClick(view, Qt::Key_Right);
            QCOMPARE(current(view), qMakePair(2, 59));
        }
        QApplication::processEvents();
        // Column 2 now lies left of the viewport, so the sheet really scrolled.
        QVERIFY(view->columnViewportPosition(2) < 0);
        // Scrolled right only: the heading column looks as it did, " ----Space----" included.
        QCOMPARE(view->indexAt(QPoint(2, view->rowViewportPosition(2) + 2)), view->model()->index(2, 0));
        QCOMPARE(view->visualRect(view->model()->index(2, 0)).left(), 0);
        QImage scrolled = port->grab().toImage();
        // Only horizontal scrolling so far, so the left strip must match the first grab exactly.
        QCOMPARE(scrolled.copy(leftStrip), before.copy(leftStrip));

        if (by == u"bars") {
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        } else {
            // Ten Page Down presses from row 2 reach row 79, the last one, and no further.
            for (int i = 0; i < 10; ++i)
                QTest::keyClick(view, Qt::Key_PageDown);
            QCOMPARE(current(view), qMakePair(79, 59));
        }
        QApplication::processEvents();
        QVERIFY(view->rowViewportPosition(5) < 0);
        // Scrolled down as well: row 0 stays along the top, column 0 down the left, both grey.
        scrolled = port->grab().toImage();
        const QColor grey(192, 192, 192);
        // rowAt gives -1 when the bottom pixel lies below the last row, in which case row 79 is
        // taken as the last one shown.
        const int lastShownRow = view->rowAt(port->height() - 1) < 0 ? 79 : view->rowAt(port->height() - 1);
        // Points along the left edge at the top, just below the heading row, at mid-height and on
        // the last row shown must each hit column 0 and be grey.
        for (int y : {2, headingHeight + 2, port->height() / 2, view->rowViewportPosition(lastShownRow) + 2}) {
            const QModelIndex atLeft = view->indexAt(QPoint(2, y));
            QCOMPARE(atLeft.column(), 0);
            // Within the heading height the point hits row 0; below it, it hits whatever body row
            // is scrolled there.
            QCOMPARE(atLeft.row(), y < headingHeight ? 0 : view->rowAt(y));
            QCOMPARE(scrolled.pixelColor(headingWidth / 2, y), grey);
        }
        // Points along the top edge, from just past the heading column to the far right, must all
        // hit row 0 and be grey.
        for (int x : {headingWidth + 2, port->width() / 2, port->width() - 3}) {
            QCOMPARE(view->indexAt(QPoint(x, 2)).row(), 0);
            QCOMPARE(scrolled.pixelColor(x, headingHeight / 2), grey);
        }
        // The first body point past both headings hits a scrolled cell: its row is past 1 and its
        // column past 0.
        QCOMPARE(view->indexAt(QPoint(headingWidth + 2, headingHeight + 2)).row(), view->rowAt(headingHeight + 2));
        QVERIFY(view->indexAt(QPoint(headingWidth + 2, headingHeight + 2)).column() > 0);
        QVERIFY(view->rowAt(headingHeight + 2) > 1);

        // A click on a heading cell still selects nothing, and no cell lies hidden under the headings.
        const auto chosen = current(view);
        QTest::mouseClick(port, Qt::LeftButton, {}, QPoint(2, port->height() / 2));
        QTest::mouseClick(port, Qt::LeftButton, {}, QPoint(port->width() / 2, 2));
        QCOMPARE(current(view), chosen);
        // A click in the middle of the viewport selects a body cell, the starting point for the
        // moves below.
        QTest::mouseClick(port, Qt::LeftButton, {}, QPoint(port->width() / 2, port->height() / 2));
        // Eight Up and eight Left presses in turn: after each, the current cell must lie right of
        // and below the headings, and must be the cell under its own centre, not one hidden
        // beneath them.
        for (int i = 0; i < 16; ++i) {
            QTest::keyClick(view, i % 2 ? Qt::Key_Left : Qt::Key_Up);
            const QRect shown = view->visualRect(view->currentIndex());
            QVERIFY(view->currentIndex().row() > 1 && view->currentIndex().column() > 1);
            QVERIFY(shown.left() >= headingWidth && shown.top() >= headingHeight);
            QCOMPARE(view->indexAt(shown.center()), view->currentIndex());
        }
        QVERIFY(view->columnViewportPosition(2) < 0 && view->rowViewportPosition(5) < 0);
        // What the screen shows must match a fresh paint, so no move left part of the viewport
        // unpainted.
        QCOMPARE(onScreen(port), rendered(port));

        // Tab from the last column goes onto the heading column, where typing edits and shows.
        const int row = view->rowAt(port->height() / 2);
        // The cell before the middle row's first, in the last column, is made current, so Tab
        // wraps onto that middle row in column 0.
        view->sheetModel()->setCurrentCell(row - 1, 59);
        QApplication::processEvents();
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(current(view), qMakePair(row, 0));
        QApplication::processEvents();
        const QRect heading = view->visualRect(view->model()->index(row, 0));
        // The heading cell reached by Tab is drawn at the left edge and fully inside the viewport,
        // below the heading row.
        QCOMPARE(heading.left(), 0);
        QVERIFY(heading.top() >= headingHeight && heading.bottom() < port->height());
        QCOMPARE(view->indexAt(heading.center()), view->model()->index(row, 0));
        // The heading cell is grabbed before typing so the change of its pixels can be checked.
        const QImage unwritten = port->grab().toImage().copy(heading);
        QTest::keyClicks(view, "Q-7");
        QApplication::processEvents();
        QCOMPARE(cellText(view, row, 0), QStringLiteral("Q-7"));
        // The typed "Q-7" must change the pixels of the heading cell, not only the model's text.
        QVERIFY(port->grab().toImage().copy(heading) != unwritten);
        QCOMPARE(onScreen(port), rendered(port));
        QVERIFY(view->columnViewportPosition(2) < 0 && view->rowViewportPosition(5) < 0); // still far off
    }

    void theConvergedSheetTakesNoKeys()
    {
        showTab(3);
        GridSheetView* view = sheetView("Flex3");
        const QStringList before = allTexts(view);
        clickCell(view, 1, 2);
        // Typed letters, Backspace and Return all leave Flex3's texts unchanged, while the click
        // still moves its current cell to (1, 2).
        QTest::keyClicks(view, "abc");
        QTest::keyClick(view, Qt::Key_Backspace);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(allTexts(view), before);
        QCOMPARE(current(view), qMakePair(1, 2));
    }

    void onlyTheConvergeOptionEnablesTheFrameCommands()
    {
        showTab(0);
        const QList<QRadioButton*> options = optionButtons();
        QTest::mouseClick(options[0], Qt::LeftButton);
        QTest::mouseClick(options[1], Qt::LeftButton);
        // The options are not exclusive: OPT1 and Opt2 stay set together.
        QVERIFY(options[0]->isChecked() && options[1]->isChecked()); // they do not exclude each other
        // With OPT1 and Opt2 set but not Opt3, the frame commands stay disabled: only the converge
        // option enables them.
        QVERIFY(!frameCommandsEnabled(true));
        QTest::mouseClick(options[2], Qt::LeftButton);
        QVERIFY(frameCommandsEnabled(true));
        // A click on a set option does not unset it, and Opt3 stays set, so the commands stay
        // enabled.
        QTest::mouseClick(options[0], Qt::LeftButton); // a set option stays set
        QVERIFY(options[0]->isChecked() && options[2]->isChecked());
        QVERIFY(frameCommandsEnabled(true));

        // Free Options unsets all three options and disables the commands again; Opt3 can then
        // enable them anew.
        test::menuItem(window, "MnufreeOptions")->trigger();
        for (int k = 0; k < 3; ++k)
            QVERIFY(!options[k]->isChecked());
        QVERIFY(frameCommandsEnabled(false));
        QTest::mouseClick(options[2], Qt::LeftButton);
        QVERIFY(options[2]->isChecked());
        QVERIFY(frameCommandsEnabled(true));
    }

    // The converge option is chosen alike by the mouse, by the keyboard and by the action
    // assistive technology offers for it: it is set, the frame commands are enabled, and a set
    // option stays set, chosen again any way.
    void theConvergeOptionDoesTheSameHoweverItIsChosen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a mouse click") << "mouse";
        QTest::newRow("Space with the focus on it") << "space";
        QTest::newRow("the accessibility interface's action") << "action";
    }
    void theConvergeOptionDoesTheSameHoweverItIsChosen()
    {
        QFETCH(QString, how);
        showTab(0);
        QRadioButton* option = optionButtons()[2];
        // The lambda performs one choice in the way the data row names, then processes events so
        // the result has settled.
        const auto choose = [&] {
            if (how == u"mouse") {
                QTest::mouseClick(option, Qt::LeftButton);
            } else if (how == u"space") {
                option->setFocus();
                QTest::keyClick(option, Qt::Key_Space);
            } else {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(option);
                QAccessibleActionInterface* actions = accessible->actionInterface();
                // The first action the interface offers is performed, whatever its name; an
                // interface with no action at all fails here.
                QVERIFY(actions && !actions->actionNames().isEmpty());
                actions->doAction(actions->actionNames().first());
            }
            QApplication::processEvents();
        };
        // The option is chosen twice, so a second choice must leave it set and the commands
        // enabled, not toggle them off.
        for (int time = 1; time <= 2; ++time) {
            choose();
            QVERIFY2(option->isChecked(), qPrintable(QStringLiteral("after choosing it %1 time(s)").arg(time)));
            QVERIFY2(frameCommandsEnabled(true), qPrintable(QStringLiteral("after choosing it %1 time(s)").arg(time)));
        }
        // After Free Options clears it, one more choice must set the option and enable the
        // commands again.
        test::menuItem(window, "MnufreeOptions")->trigger();
        QVERIFY(!option->isChecked());
        QVERIFY(frameCommandsEnabled(false));
        choose();
        QVERIFY(option->isChecked());
        QVERIFY(frameCommandsEnabled(true));
    }

    void aDisabledCommandLooksDisabled()
    {
        showTab(4);
        auto* reset = test::control<QPushButton>(window, "Command1");
        auto* display = test::control<QPushButton>(window, "Command2");
        // Both buttons are grabbed on page 4 while still disabled, before any option is set.
        const QImage resetOff = reset->grab().toImage();
        const QImage displayOff = display->grab().toImage();
        // Its caption is drawn in the desktop's colour for disabled text, not as an enabled one.
        QCOMPARE(reset->palette().color(QPalette::Disabled, QPalette::ButtonText),
                 QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
        showTab(0);
        // Choosing Opt3 on page 0 enables both commands, and page 4 is shown again to grab them.
        QTest::mouseClick(optionButtons()[2], Qt::LeftButton);
        showTab(4);
        QVERIFY(reset->isEnabled() && display->isEnabled());
        // The enabled buttons must paint differently from their disabled look.
        QVERIFY(reset->grab().toImage() != resetOff);
        QVERIFY(display->grab().toImage() != displayOff);
    }

    void freeOptionsOnAFreshWindowDisablesTheCommands()
    {
        // On a fresh window the commands start disabled, and F9 (Free Options) leaves them so,
        // with no option set.
        QVERIFY(frameCommandsEnabled(false));
        test::pressShortcut(window, QKeySequence(Qt::Key_F9));
        QVERIFY(frameCommandsEnabled(false));
        for (QRadioButton* option : optionButtons())
            QVERIFY(!option->isChecked());
    }

    void resetScreenSizesTheFrameValuesSheet_data()
    {
        QTest::addColumn<QString>("rowsText");
        QTest::addColumn<QString>("columnsText");
        // The data's row and column sizes are both 0 for a refused pair.
        QTest::addColumn<int>("rows"); // 0: refused
        QTest::addColumn<int>("columns");
        // 12.5 becomes 12 and 3.5 becomes 4: in both cases the half goes to the even neighbour.
        QTest::newRow("12.5 rows and 3.5 columns give 12 x 4") << "12.5" << "3.5" << 12 << 4;
        // "design" types nothing, so the boxes keep their design texts of 50.
        QTest::newRow("the design texts give 50 x 50") << "design" << "design" << 50 << 50;
        QTest::newRow("an empty box is refused") << "" << "9" << 0 << 0;
        QTest::newRow("a box without a number is refused") << "rows" << "9" << 0 << 0;
        // A single row is refused; 32,768 columns, one past 32,767, are refused too.
        QTest::newRow("one row is refused") << "1" << "9" << 0 << 0;
        QTest::newRow("32,768 columns are refused") << "9" << "32768" << 0 << 0;
    }
    void resetScreenSizesTheFrameValuesSheet()
    {
        QFETCH(QString, rowsText);
        QFETCH(QString, columnsText);
        QFETCH(int, rows);
        QFETCH(int, columns);
        GridSheetView* view = sheetView("Flex1");
        // (19, 17) is the last cell of the 20 by 18 sheet, seeded to show which sizes keep it.
        setCellText(view->sheetModel(), 19, 17, QStringLiteral("far corner"));
        const QStringList before = allTexts(view);
        showTab(0);
        // The converge option is chosen first, because RESET SCREEN is disabled without it.
        QTest::mouseClick(optionButtons()[2], Qt::LeftButton);
        showTab(4);
        if (rowsText != u"design")
            typeInto("TRO", rowsText);
        if (columnsText != u"design")
            typeInto("TCO", columnsText);
        QTest::mouseClick(test::control<QPushButton>(window, "Command1"), Qt::LeftButton);
        // A refusal shows one message, which begins by saying the sheet keeps its size; the sheet
        // stays 20 by 18 and every text is kept.
        if (rows == 0) {
            QCOMPARE(services->messages.shown.size(), 1);
            QCOMPARE(services->messages.titles, QStringList({"MESHORA"}));
            QVERIFY(services->messages.shown[0].startsWith(QStringLiteral("The sheet keeps its size")));
            QCOMPARE(view->model()->rowCount(), 20);
            QCOMPARE(view->model()->columnCount(), 18);
            QCOMPARE(allTexts(view), before);
            return;
        }
        QVERIFY(services->messages.shown.isEmpty());
        QCOMPARE(view->model()->rowCount(), rows);
        QCOMPARE(view->model()->columnCount(), columns);
        // The headings of row 1 and column 0 are kept after a reset, including " Cnt-Load :" in
        // row 9.
        QCOMPARE(cellText(view, 1, 0), QStringLiteral("Postn:"));
        QCOMPARE(cellText(view, 1, 3), QStringLiteral("Tot-Vt-Dist"));
        QCOMPARE(cellText(view, 9, 0), QStringLiteral(" Cnt-Load :"));
        // The far corner survives only when both new sizes still contain (19, 17): 12 by 4 loses
        // it, while 50 by 50 keeps it.
        QCOMPARE(cellText(view, 19, 17), rows > 19 && columns > 17 ? QStringLiteral("far corner") : QString());
        const auto [row, column] = current(view);
        // The current cell must lie inside the new size, so a shrink also moves a current cell
        // that fell outside.
        QVERIFY(row < rows && column < columns);
        // Only Flex1 is resized: Flex2 keeps its 15 rows.
        QCOMPARE(sheetView("Flex2")->model()->rowCount(), 15);
    }

    void dataExtensionAddsARowToTheFirstTwoSheets()
    {
        GridSheetView* values = sheetView("Flex1");
        // The last row of Flex1 gets a text, so the test can show that a row is added after it
        // rather than before it.
        setCellText(values->sheetModel(), 19, 1, QStringLiteral("last"));
        // Data Extension runs twice, once by Ctrl+X and once by the menu item, so Flex1 goes from
        // 20 to 22 rows and Flex2 from 15 to 17.
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_X));
        test::menuItem(window, "MnudataExtension")->trigger();
        QCOMPARE(values->model()->rowCount(), 22);
        QCOMPARE(values->model()->columnCount(), 18);
        QCOMPARE(sheetView("Flex2")->model()->rowCount(), 17);
        // Flex3 keeps its 2 rows, and no sheet gets new columns.
        QCOMPARE(sheetView("Flex3")->model()->rowCount(), 2);
        QCOMPARE(cellText(values, 19, 1), QStringLiteral("last"));
        // The old last row keeps its text, and the new rows come in empty.
        QVERIFY(cellText(values, 20, 1).isEmpty() && cellText(values, 21, 0).isEmpty());
        QVERIFY(services->messages.shown.isEmpty());
    }

    void theMenuShortcutsReachTheirItemsFromATextBox()
    {
        // Ctrl+X is the box's own cut key; in this window it is Data Extension's.
        showTab(4);
        auto* rows = test::control<QLineEdit>(window, "TRO");
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        rows->setFocus();
        rows->selectAll();
        QTest::keySequence(rows, QKeySequence(Qt::CTRL | Qt::Key_X));
        // The box still reads "50", so Ctrl+X did not cut; instead one Data Extension took Flex1
        // to 21 rows and Flex2 to 16.
        QCOMPARE(rows->text(), QStringLiteral("50"));
        QCOMPARE(sheetView("Flex1")->model()->rowCount(), 21);
        QCOMPARE(sheetView("Flex2")->model()->rowCount(), 16);
    }

    void dataExtensionStopsAtTheCapacity()
    {
        // 32,767 rows is the most Flex1 takes, and it is reached here without any message.
        enableAndReset(QStringLiteral("32767"), QStringLiteral("3"));
        GridSheetView* values = sheetView("Flex1");
        QCOMPARE(values->model()->rowCount(), 32767);
        QVERIFY(services->messages.shown.isEmpty());
        test::menuItem(window, "MnudataExtension")->trigger();
        // At the cap Flex1 gets no new row, while Flex2 still grows from 15 to 16.
        QCOMPARE(values->model()->rowCount(), 32767);
        QCOMPARE(sheetView("Flex2")->model()->rowCount(), 16);
        // The sheet that stops growing says so; the other still grows.
        QCOMPARE(services->messages.titles, QStringList({"MESHORA"}));
        QCOMPARE(services->messages.shown,
                 QStringList({"The frame values sheet keeps its 32,767 rows, the most it takes: it gets no new row."}));
        // Flex2 is then brought to the cap too, so the next message names both sheets in the
        // plural.
        sheetView("Flex2")->sheetModel()->setRowCount(32767);
        test::menuItem(window, "MnudataExtension")->trigger();
        QCOMPARE(sheetView("Flex2")->model()->rowCount(), 32767);
        QCOMPARE(services->messages.shown.last(), QStringLiteral("The frame values and frame lettering sheets keep their "
                                                                 "32,767 rows, the most they take: they get no new row."));
    }

    void refreshRebuildsTheConvergedSheet()
    {
        GridSheetView* converged = sheetView("Flex3");
        const QStringList atLoad = allTexts(converged);
        enableAndReset(QStringLiteral("12"), QStringLiteral("4"));
        // Flex3 is grown to 5 rows and two of its texts are changed, so the refresh has something
        // to undo.
        converged->sheetModel()->setRowCount(5);
        setCellText(converged->sheetModel(), 4, 19, QStringLiteral("stale"));
        setCellText(converged->sheetModel(), 1, 3, QStringLiteral("changed"));
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_F4));
        // Refresh Screen brings Flex3 back to 2 by 20 with its load texts and the current cell at
        // (1, 1).
        QCOMPARE(converged->model()->rowCount(), 2);
        QCOMPARE(converged->model()->columnCount(), 20);
        QCOMPARE(allTexts(converged), atLoad);
        QCOMPARE(current(converged), qMakePair(1, 1));
        // Flex1 keeps the 12 rows set by the reset, so the refresh touches only Flex3.
        QCOMPARE(sheetView("Flex1")->model()->rowCount(), 12); // the other sheets are not touched
    }

    void newTextsEmptiesTheNotes()
    {
        auto* text = test::control<QPlainTextEdit>(window, "TVAL");
        text->setPlainText(QStringLiteral("notes"));
        // New Texts empties the notes box whatever it held.
        test::menuItem(window, "Nbunewtext")->trigger();
        QVERIFY(text->toPlainText().isEmpty());
    }

    void commandsThatLeadOutsideOpenNothingAndChangeNothing()
    {
        // The commands are enabled and Flex1 is resized to 30 by 20, so Display Screen is
        // clickable and the sheet has texts to compare.
        enableAndReset(QStringLiteral("30"), QStringLiteral("20"));
        const QStringList before = allTexts(sheetView("Flex1"));
        // The top-level widgets are counted first, so any window these commands opened would raise
        // the count.
        const QList<QWidget*> windowsBefore = QApplication::topLevelWidgets();
        QTest::mouseClick(optionButtons()[0], Qt::LeftButton);
        for (const char* item : {"Mnuloaddata", "Mnuprint", "MnuAnalyseBode", "Mnurecursivenotes", "MnuForceDiagrams",
                                 "MnuFramedatascreen"})
            test::menuItem(window, item)->trigger();
        showTab(4);
        QTest::mouseClick(test::control<QPushButton>(window, "Command2"), Qt::LeftButton);
        QCOMPARE(allTexts(sheetView("Flex1")), before);
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore.size());
        QVERIFY(services->messages.shown.isEmpty());
        // The commands show no message and start no program through the launcher.
        QVERIFY(services->launcher.started.isEmpty());
    }

    void setInValuesAsksThenWritesTheSheetFile()
    {
        // The file name is PR1's design text "StabFFiles" followed by "1.Dat", inside the
        // StabFiles folder.
        const QString path = services->folder.folder + QStringLiteral("/StabFiles/StabFFiles1.Dat");
        // Ctrl+S is Set In Values: the save question comes first, and the fake answers yes unless
        // told otherwise.
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(question.titles, QStringList({"MESHORA"}));
        QCOMPARE(question.asked, QStringList({"Save the frame values sheet as \"StabFFiles1.Dat\" in the StabFiles folder?"}));
        // The saved bytes must match the golden file exactly, compared as Latin-1.
        QCOMPARE(readAll(path), test::golden(QStringLiteral("frames/fresh_sheet.dat")).toLatin1());
        QVERIFY(services->messages.shown.isEmpty());

        // After one Data Extension the same name is written again.
        test::menuItem(window, "MnudataExtension")->trigger();
        // After one Data Extension the same file name is written again, now holding 21 rows' worth
        // of content.
        test::menuItem(window, "MnuSEtinvalues")->trigger();
        QCOMPARE(readAll(path), test::golden(QStringLiteral("frames/one_extension.dat")).toLatin1());
        // Only the one file exists in the folder: the second save replaced it and left nothing
        // else behind.
        QCOMPARE(QDir(services->folder.folder + QStringLiteral("/StabFiles")).entryList(QDir::Files),
                 QStringList({"StabFFiles1.Dat"}));
        QCOMPARE(sheetView("Flex1")->model()->rowCount(), 21); // the window is unchanged by the save
    }

    void answeringNoWritesNothing()
    {
        // The fake is told to answer no before the command runs.
        question.answer = false;
        test::menuItem(window, "MnuSEtinvalues")->trigger();
        QCOMPARE(question.asked.size(), 1);
        // With the answer no, the folder stays empty, hidden entries included, and no message is
        // shown.
        QVERIFY(QDir(services->folder.folder + QStringLiteral("/StabFiles")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        QVERIFY(services->messages.shown.isEmpty());
    }

    void anEmptyDetailSavesAs1Dat()
    {
        // An empty PR1 leaves only the "1.Dat" part of the name, and the content matches a fresh
        // save's.
        typeInto("PR1", QString());
        test::menuItem(window, "MnuSEtinvalues")->trigger();
        QCOMPARE(readAll(services->folder.folder + QStringLiteral("/StabFiles/1.Dat")),
                 test::golden(QStringLiteral("frames/fresh_sheet.dat")).toLatin1());
    }

    void aNameThatCannotBeAFileIsRefusedBeforeTheQuestion_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("why");
        // The refusal's tail names the character that cannot stand in a file name and lists what
        // may.
        const QString refused = QStringLiteral(", and %1 cannot stand in a file name, which takes only letters, digits, "
                                               "blanks, \"_\", \"-\" and \".\".");
        QTest::newRow("up one folder") << "../x" << refused.arg("\"/\"");
        QTest::newRow("a subfolder") << "a/b" << refused.arg("\"/\"");
        QTest::newRow("an absolute path") << "/etc/x" << refused.arg("\"/\"");
        QTest::newRow("ten characters up two folders") << "../../evi" << refused.arg("\"/\"");
        // ".." contains no slash, but the file "..1.Dat" would begin with a dot, so it gets its
        // own refusal.
        QTest::newRow("two dots")
            << ".." << ", which begins with \".\", so the file \"..1.Dat\" would be hidden from view; begin the name "
                       "with another character.";
    }
    void aNameThatCannotBeAFileIsRefusedBeforeTheQuestion()
    {
        QFETCH(QString, detail);
        QFETCH(QString, why);
        // A real StabFiles/a subfolder is made, so "a/b" would have somewhere to land if it were
        // not refused.
        QDir(services->folder.folder).mkpath(QStringLiteral("StabFiles/a"));
        typeInto("PR1", detail);
        // The detail is in the box whole: the refusal happens at save time, not while typing.
        QCOMPARE(test::control<QLineEdit>(window, "PR1")->text(), detail);
        // The listing of the folder root is saved, so a name leading up out of the folder would
        // show as a new entry.
        const QStringList before = QDir(services->folderRoot.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        test::menuItem(window, "MnuSEtinvalues")->trigger();
        // The name is refused before the save question is asked.
        QVERIFY(question.asked.isEmpty());
        QCOMPARE(services->messages.titles, QStringList({"MESHORA"}));
        QCOMPARE(services->messages.shown,
                 QStringList({QStringLiteral("The sheet was not saved: \"Detail 1 :\" holds \"%1\"").arg(detail) + why}));
        // Nothing new appears at the root, in StabFiles/a or in StabFiles itself.
        QCOMPARE(QDir(services->folderRoot.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QDir(services->folder.folder + QStringLiteral("/StabFiles/a")).isEmpty());
        QCOMPARE(QDir(services->folder.folder + QStringLiteral("/StabFiles")).entryList(QDir::Files), QStringList());
    }

    void aPastedTabIsShownEscapedInTheRefusal()
    {
        auto* box = test::control<QLineEdit>(window, "PR1");
        showTab(2);
        box->setFocus();
        box->selectAll();
        // The clipboard holds a tab and a newline, and the pasted text keeps the tab.
        QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\nc"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(box->text().contains(u'\t'));
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(question.asked.isEmpty());
        QCOMPARE(services->messages.shown.size(), 1);
        const QString message = services->messages.shown[0];
        // In the message the tab is written as the two characters \t, so the refused text stays on
        // one line.
        QVERIFY2(message.startsWith(QStringLiteral("The sheet was not saved: \"Detail 1 :\" holds \"a\\tb")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral(", and a tab cannot stand in a file name")), qPrintable(message));
        // Neither a raw tab nor a raw newline reaches the message.
        QVERIFY(!message.contains(u'\t') && !message.contains(u'\n'));
    }

    void aSaveThatFillsTheDiskSaysSo()
    {
        const QString path = services->folder.folder + QStringLiteral("/StabFiles/StabFFiles1.Dat");
        // A first save writes the file at the default size, so its old content can be checked
        // after the failed save.
        test::menuItem(window, "MnuSEtinvalues")->trigger();
        const QByteArray saved = readAll(path);
        // 300 by 300 makes the sheet's file larger than the 100,000 that smallDisk allows.
        enableAndReset(QStringLiteral("300"), QStringLiteral("300"));
        platform::LimitedFileWrites smallDisk(100000, ENOSPC);
        // The replacement lasts until the end of the test, so every file write in the second save
        // goes through smallDisk.
        platform::ScopedReplacement<platform::FileWritesService, platform::FileWrites> disk(&smallDisk);
        test::menuItem(window, "MnuSEtinvalues")->trigger();
        QCOMPARE(services->messages.shown,
                 QStringList({QStringLiteral("The sheet was not saved: writing \"%1\" failed because the disk is full, "
                                             "and the file keeps what it held before.")
                                  .arg(QDir::toNativeSeparators(path))}));
        // room drops to 0, so the save did write up to the limit before it failed.
        QCOMPARE(smallDisk.room, 0);
        // The file keeps its earlier bytes, and no other file is left in the folder, hidden files
        // included.
        QCOMPARE(readAll(path), saved);
        QCOMPARE(QDir(services->folder.folder + QStringLiteral("/StabFiles")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"StabFFiles1.Dat"}));
    }

    void aMissingFolderIsToldInOneMessage()
    {
        const QString stab = services->folder.folder + QStringLiteral("/StabFiles");
        // StabFiles is removed with everything in it before the save.
        QVERIFY(QDir(stab).removeRecursively());
        test::menuItem(window, "MnuSEtinvalues")->trigger();
        // The question is still asked; the missing folder is told in one message afterwards, and
        // the folder is not made again.
        QCOMPARE(question.asked.size(), 1);
        QCOMPARE(services->messages.shown.size(), 1);
        QCOMPARE(services->messages.shown[0],
                 QStringLiteral("The sheet was not saved: the folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(stab)));
        QVERIFY(!QFileInfo::exists(stab));
    }

    void theLargestSheetResetsScrollsAndEdits()
    {
        // 32,767 by 32,767 is the largest reset, one short of the refused 32,768.
        enableAndReset(QStringLiteral("32767"), QStringLiteral("32767"));
        showTab(1);
        GridSheetView* view = sheetView("Flex1");
        QCOMPARE(view->model()->rowCount(), 32767);
        QCOMPARE(view->model()->columnCount(), 32767);
        // The view is scrolled to its far corner before clicking, so the last cell is on screen to
        // be clicked.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        clickCell(view, 32766, 32766);
        QCOMPARE(current(view), qMakePair(32766, 32766));
        QTest::keyClicks(view, "far");
        QTest::keyClick(view, Qt::Key_Tab);
        // Tab from the last cell of the largest sheet wraps to (0, 0), as on the small sheet.
        QCOMPARE(current(view), qMakePair(0, 0));
        QCOMPARE(cellText(view, 32766, 32766), QStringLiteral("far"));
        // The one typed cell is the only filled cell beyond the 26 headings.
        QCOMPARE(test::filledCellCount(view->sheetModel()->sheet()), 18 + 8 + 1);
        // And back to the design size: what lay beyond it is gone.
        enableAndReset(QStringLiteral("50"), QStringLiteral("50"));
        // Reset back to 50 by 50: the far cell lay outside the new size and is gone, leaving the
        // 26 headings.
        QCOMPARE(test::filledCellCount(view->sheetModel()->sheet()), 18 + 8);
    }

    // An accessibility checker walks every object of the window: after the largest RESET the
    // walk meets a screenful of cells, not a billion, and walking again makes nothing new.
    void walkingTheWindowAfterTheLargestResetMeetsOnlyTheCellsInView()
    {
        enableAndReset(QStringLiteral("32767"), QStringLiteral("32767"));
        showTab(1);
        GridSheetView* view = sheetView("Flex1");
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("frame values sheet"));
        // The table gives every row of the sheet but only the columns in view.
        QCOMPARE(table->tableInterface()->rowCount(), 32767);
        // The columns in view: a screen reader reading a row at each key reads a screenful, not 32,767 cells.
        QCOMPARE(table->tableInterface()->columnCount(), view->columnsInView().size());
        // The description is the sheet's name when MESHORA_ACCESSIBLE_IDS is "1", and its size
        // otherwise.
        const QString described = qEnvironmentVariable("MESHORA_ACCESSIBLE_IDS") == QLatin1String("1")
                                      ? QStringLiteral("Flex1")
                                      : QStringLiteral("32,767 rows by 32,767 columns");
        QCOMPARE(table->text(QAccessible::Description), described);

        const Walk first = walk(window);
        // A walk cut at 10,000 objects means the sheet gave far too many children.
        QVERIFY2(!first.cut, "the walk met more than 10,000 objects");
        const QList<int> rows = view->rowsInView();
        const QList<int> columns = view->columnsInView();
        QCOMPARE(rows.first(), 0);
        QCOMPARE(columns.first(), 0);
        // The view starts unscrolled, so the first row and column in view are both 0.
        QVERIFY(rows.size() > 5 && columns.size() > 2);
        // No more rows and columns than fit in the view, the heading line and a part-shown one included.
        QVERIFY(rows.size() <= view->viewport()->height() / view->rowHeight(1) + 2);
        QVERIFY(columns.size() <= view->viewport()->width() / view->columnWidth(1) + 2);
        // The table's children are exactly one cell for each row in view and each column in view.
        QCOMPARE(table->childCount(), rows.size() * columns.size());
        QStringList expected;
        for (int row : rows) {
            for (int column : columns)
                expected << QStringLiteral("%1,%2").arg(row).arg(column);
        }
        QCOMPARE(first.cells.value(view), expected);
        // The current cell is named by where it stands, the others by their text.
        QCOMPARE(first.names.value(view).mid(columns.size() + 1, 2),
                 QStringList({"column 1, row 1, B-SetUp", " Tot-Hz-Dist"}));
        // For every seventh child, indexOfChild gives back the index it was fetched at.
        for (int k = 0; k < table->childCount(); k += 7)
            QCOMPARE(table->indexOfChild(table->child(k)), k);

        const Walk again = walk(window);
        // A second walk meets the same cells with the same ids, so walking again makes no new
        // interfaces.
        QCOMPARE(again.ids, first.ids); // the same cells, none made anew
        QCOMPARE(again.nodes, first.nodes);
    }

    void cellsThatLeaveTheViewAreDropped()
    {
        enableAndReset(QStringLiteral("32767"), QStringLiteral("32767"));
        showTab(1);
        GridSheetView* view = sheetView("Flex1");
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
        auto* sheet = dynamic_cast<GridSheetAccessible*>(table);
        QVERIFY(sheet);
        const Walk before = walk(window);
        const int inView = table->childCount();
        // After one walk the sheet has made exactly one cell for each child.
        QCOMPARE(sheet->cellsMade(), inView);

        // Scrolled to the far corner: the cells in view there, the headings along the edges.
        clickCell(view, 32766, 32766);
        QTest::keyClicks(view, "far");
        const Walk corner = walk(window);
        QVERIFY(!corner.cut);
        // The far row and column are both in view once the far cell is clicked.
        QVERIFY(view->rowsInView().contains(32766) && view->columnsInView().contains(32766));
        // The table's columns are those in view: the far column is its last but one or last.
        const int farColumn = int(view->columnsInView().indexOf(32766));
        QCOMPARE(farColumn, view->columnsInView().size() - 1);
        QVERIFY(corner.cells.value(view).contains(QStringLiteral("32766,%1").arg(farColumn)));
        // Row 0 is still in the table at the far column, since the heading row stays in view.
        QVERIFY(corner.cells.value(view).contains(QStringLiteral("0,%1").arg(farColumn)));
        QVERIFY(sheet->cellsMade() <= table->childCount());
        int gone = 0;
        for (QAccessible::Id id : before.ids.value(view))
            gone += QAccessible::accessibleInterface(id) == nullptr;
        // All cells from the first walk must be dropped except, at most, a row's and a column's
        // worth, which the headings kept in view account for.
        QVERIFY2(gone >= inView - view->rowsInView().size() - view->columnsInView().size(), qPrintable(QString::number(gone)));

        // The typed cell is heard by its place and text, as the current, focused and selected one.
        QAccessibleInterface* far = sheet->sheetCell(32766, 32766);
        QCOMPARE(table->tableInterface()->cellAt(32766, farColumn), far);
        QCOMPARE(far->text(QAccessible::Name), QStringLiteral("column 32,766, row 32,766, far"));
        QCOMPARE(far->role(), QAccessible::Cell);
        // The typed far cell is focused, selected, visible and named by its place and text, with
        // thousands separators.
        QVERIFY(far->state().focused && far->state().selected && !far->state().invisible);
        QCOMPARE(table->focusChild(), far);
        QCOMPARE(far->tableCellInterface()->rowIndex(), 32766);
        QCOMPARE(far->tableCellInterface()->columnIndex(), farColumn);
        // Its column and row have no heading there, so no header.
        QVERIFY(far->tableCellInterface()->columnHeaderCells().isEmpty());
        QVERIFY(far->tableCellInterface()->rowHeaderCells().isEmpty());
        QVERIFY(view->viewport()->rect().contains(view->viewport()->mapFromGlobal(far->rect().center())));
        // The far cell's rectangle lies inside the viewport, and childAt at its centre gives that
        // same cell.
        QCOMPARE(table->childAt(far->rect().center().x(), far->rect().center().y()), far);

        // Asking for every cell of a far row by number keeps no more than a screenful and a few.
        for (int column = 0; column < 32767; column += 3)
            QVERIFY(sheet->sheetCell(20000, column));
        QVERIFY2(sheet->cellsMade() <= table->childCount() + 65, qPrintable(QString::number(sheet->cellsMade())));
        // Out-of-range places give no cell: row 32,767, column -1, a column past the table's
        // count, and the sheet's column 32,767.
        QVERIFY(!table->tableInterface()->cellAt(32767, 0));
        QVERIFY(!table->tableInterface()->cellAt(0, -1));
        QVERIFY(!table->tableInterface()->cellAt(0, table->tableInterface()->columnCount()));
        QVERIFY(!sheet->sheetCell(0, 32767));
    }

    // The focus and selection a screen reader follows name the current cell itself (the table
    // view's own events count cells over the whole sheet and would name another cell).
    void movingTheCurrentCellAnnouncesThatCell()
    {
        showTab(1);
        GridSheetView* view = sheetView("Flex1");
        view->setFocus();
        QVERIFY(view->hasFocus());
        // Entering the sheet is heard as well (enteringASheetAnnouncesItsCurrentCellLast), before the moves.
        QApplication::processEvents();
        // The list is static because the update handler is a captureless lambda, which can reach
        // only static data.
        static QList<QPair<int, QString>> heard;
        heard.clear();
        // The previous handler is kept so that it can be put back on either path out of the test.
        const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            QAccessibleInterface* target = event->accessibleInterface();
            if (!target || !target->tableCellInterface())
                return;
            heard << qMakePair(int(event->type()), QStringLiteral("%1,%2")
                                                       .arg(target->tableCellInterface()->rowIndex())
                                                       .arg(target->tableCellInterface()->columnIndex()));
        });
        // Events reach the handler only while accessibility is active; without a bridge it stays
        // inactive and the test is skipped.
        QAccessible::setActive(true);
        if (!QAccessible::isActive()) {
            QAccessible::installUpdateHandler(before);
            QSKIP("no accessibility bridge on this platform: run on a display with the AT-SPI bus (test_sheetevents)");
        }
        // Click to (3, 2), Down to (4, 2), Tab to (4, 3): one focus event for each move, in that
        // order.
        clickCell(view, 3, 2);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Tab);
        // Accessibility is switched off and the old handler restored before the checks, so a
        // failure cannot leave them installed.
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(before);
        QList<QPair<int, QString>> focus;
        for (const auto& each : heard) {
            if (each.first == QAccessible::Focus)
                focus << each;
        }
        QCOMPARE(focus, (QList<QPair<int, QString>>{{QAccessible::Focus, "3,2"}, {QAccessible::Focus, "4,2"},
                                                     {QAccessible::Focus, "4,3"}}));
        // Besides, the cells reached and left are told renamed (the cell left at first, 1,1, included).
        for (const auto& each : heard) {
            // Every event on a cell must concern one of the three cells reached, or be a name
            // change of (1, 1), the cell left at first.
            const bool reached = each.second == "3,2" || each.second == "4,2" || each.second == "4,3";
            QVERIFY2(reached || (each.first == QAccessible::NameChanged && each.second == "1,1"), qPrintable(each.second));
        }
    }

    // Entering a sheet, a screen reader hears the table, then the current cell by its headings.
    void enteringASheetAnnouncesItsCurrentCellLast()
    {
        showTab(1);
        GridSheetView* view = sheetView("Flex1");
        // (3, 2) is made current before entry, so the focus event on entering must name that cell.
        view->sheetModel()->setCurrentCell(3, 2);
        static QList<QAccessibleInterface*> focused;
        focused.clear();
        const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::Focus)
                focused << event->accessibleInterface();
        });
        if (!QAccessible::isActive()) {
            QAccessible::installUpdateHandler(before);
            QSKIP("no accessibility bridge on this platform: run on a display with the AT-SPI bus (test_sheetevents)");
        }
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The focus first goes to TRO and the list is cleared, so only the events of entering the
        // sheet are counted.
        test::control<QLineEdit>(window, "TRO")->setFocus();
        focused.clear();
        view->setFocus(Qt::TabFocusReason);
        // The focus event may arrive after setFocus returns, so the test waits until the last one
        // recorded is a cell.
        QTRY_VERIFY(!focused.isEmpty() && focused.last()->tableCellInterface());
        QAccessible::installUpdateHandler(before);
        QAccessibleInterface* cell = focused.last();
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 3);
        // The cell's name reads column heading, row heading, then "blank" for its empty text; the
        // header cells' own names keep the leading blank of the heading cell texts.
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Tot-Hz-Dist, Tot-Hz-Dist., blank"));
        QCOMPARE(cell->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
                 QStringLiteral(" Tot-Hz-Dist"));
        QCOMPARE(cell->tableCellInterface()->rowHeaderCells().value(0)->text(QAccessible::Name),
                 QStringLiteral(" Tot-Hz-Dist."));
        QVERIFY(cell->state().focused);
    }

    // Each sheet gives assistive technology the headings a person reads it by: a column's is its
    // cell in the heading row (row 1), a row's its cell in the heading column; none where the
    // heading cell is empty. They follow what is typed over them.
    void eachSheetGivesItsOwnHeadings_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("columnHeadings"); // from column 0
        QTest::addColumn<QStringList>("rowHeadings");    // from row 0
        const QStringList none;
        QTest::newRow("frame values") << "Flex1" << 1 << designersheets::frameValuesColumnHeadings()
                                      << QStringList{"", ""} + designersheets::frameValuesRowHeadings() + QStringList{"", ""};
        QTest::newRow("frame lettering") << "Flex2" << 2 << designersheets::letteringHeadings() + QStringList{""}
                                         << QStringList(6, QString());
        QTest::newRow("converged frames") << "Flex3" << 3 << designersheets::convergedHeadings() + QStringList(14, QString())
                                          << QStringList(2, QString());
    }
    void eachSheetGivesItsOwnHeadings()
    {
        QFETCH(QString, sheet);
        QFETCH(int, tab);
        QFETCH(QStringList, columnHeadings);
        QFETCH(QStringList, rowHeadings);
        showTab(tab);
        GridSheetView* view = sheetView(sheet);
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(view)->tableInterface();
        QVERIFY(table);
        // What a screen reader asks: a column's header of the cell in row 0, a row's of the cell in column 0.
        auto columnHeader = [table](int k) { return headerName(table->cellAt(0, k)->tableCellInterface()->columnHeaderCells()); };
        auto rowHeader = [table](int row) { return headerName(table->cellAt(row, 0)->tableCellInterface()->rowHeaderCells()); };
        const QList<int> columns = view->columnsInView();
        QVERIFY(columns.size() > 3);
        // k is the table's column index; columns[k] is the sheet column it shows, whose heading is
        // expected.
        for (int k = 0; k < columns.size(); ++k) {
            const QString heading = columnHeadings.value(columns[k]);
            QCOMPARE(columnHeader(k), heading.isEmpty() ? QStringLiteral("<none>") : QStringLiteral("column header ") + heading);
            // The column description must equal the heading itself, empty where there is none.
            QCOMPARE(table->columnDescription(k), heading);
        }
        // Rows are checked as far as the expected list and the table both reach.
        for (int row = 0; row < rowHeadings.size() && row < table->rowCount(); ++row) {
            const QString heading = rowHeadings[row];
            QCOMPARE(rowHeader(row), heading.isEmpty() ? QStringLiteral("<none>") : QStringLiteral("row header ") + heading);
            QCOMPARE(table->rowDescription(row), heading);
        }
        // Every cell is a cell, the heading cells too: no empty row stands for the headers.
        QCOMPARE(table->cellAt(0, 1)->role(), QAccessible::Cell);
        QCOMPARE(table->cellAt(1, 1)->role(), QAccessible::Cell);
        // Typed over, a heading is heard as it now reads; emptied, it is gone.
        GridSheetModel* model = view->sheetModel();
        // Typing "Mine" over the heading of column 3 renames that column's header; emptying it
        // leaves column 3 without a header.
        setCellText(model, 1, 3, QStringLiteral("Mine"));
        QCOMPARE(columnHeader(int(columns.indexOf(3))), QStringLiteral("column header Mine"));
        setCellText(model, 1, 3, QString());
        QCOMPARE(columnHeader(int(columns.indexOf(3))), QStringLiteral("<none>"));
    }

    // Every move of the current cell is heard at once by the cell itself, named by its column
    // heading (or number), its row heading (or number) and its text ("blank" for none), whether
    // a screen reader reads the cell alone or its whole row; on the largest sheet too. Through
    // the accessibility bridge (test_sheetevents) the focus event is checked as well.
    void everyMoveIsHeardWithItsHeadingsAndText_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("size"); // RESET SCREEN to this many rows and columns first; 0 keeps the design
        QTest::addColumn<int>("row");  // the current cell before the key
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed"); // typed into the cell the key reaches, if any
        QTest::addColumn<int>("rowAfter");
        QTest::addColumn<int>("columnAfter");
        QTest::addColumn<QString>("heard");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        // Right from (3, 3) reaches (3, 4), heard as column 4's heading, then row 3's heading
        // "Tot-Hz-Dist.", then "blank".
        QTest::newRow("Right onto a blank cell of a headed row")
            << "Flex1" << 0 << 3 << 3 << int(Qt::Key_Right) << none << "" << 3 << 4 << "Lt-Hz-Dist-Ct., Tot-Hz-Dist., blank";
        // "7" is typed into (5, 8) first, so the cell reached by Left is heard with that text.
        QTest::newRow("Left onto a typed cell") << "Flex1" << 0 << 5 << 9 << int(Qt::Key_Left) << none << "7" << 5 << 8
                                                << "Cnt-Load, Mid-Lt-Spt-Dist., 7";
        // Row 10 is the first row without a heading, so it is heard as "row 10".
        QTest::newRow("Down into the first row without a heading")
            << "Flex1" << 0 << 9 << 2 << int(Qt::Key_Down) << none << "" << 10 << 2 << "Tot-Hz-Dist, row 10, blank";
        QTest::newRow("Down among rows without a heading")
            << "Flex1" << 0 << 12 << 5 << int(Qt::Key_Down) << none << "" << 13 << 5 << "Rt-Hz-Dt-Ct., row 13, blank";
        // On the heading row the cell has no heading of its own, so both places are given by
        // number and the text is the heading itself.
        QTest::newRow("Up onto the heading row")
            << "Flex1" << 0 << 2 << 4 << int(Qt::Key_Up) << none << "" << 1 << 4 << "column 4, row 1, Lt-Hz-Dist-Ct.";
        // Tab from the last column wraps to column 0 of row 3, which is heard by its row heading
        // as its text.
        QTest::newRow("Tab past the last column onto the heading column")
            << "Flex1" << 0 << 2 << 17 << int(Qt::Key_Tab) << none << "" << 3 << 0 << "Postn:, row 3, Tot-Hz-Dist.";
        QTest::newRow("Ctrl+Home") << "Flex1" << 0 << 12 << 9 << int(Qt::Key_Home) << ctrl << "" << 1 << 1
                                   << "column 1, row 1, B-SetUp";
        // Ctrl+End reaches (19, 17), the last cell of the 20 by 18 sheet, under the heading
        // "Leg-Side".
        QTest::newRow("Ctrl+End") << "Flex1" << 0 << 3 << 3 << int(Qt::Key_End) << ctrl << "" << 19 << 17
                                  << "Leg-Side, row 19, blank";
        // On the largest sheet, Ctrl+End reaches (32,766, 32,766), where neither the column nor
        // the row has a heading.
        QTest::newRow("Ctrl+End on the largest sheet") << "Flex1" << 32767 << 1 << 1 << int(Qt::Key_End) << ctrl << ""
                                                       << 32766 << 32766 << "column 32,766, row 32,766, blank";
        QTest::newRow("Ctrl+Home on the largest sheet, from the far corner")
            << "Flex1" << 32767 << 32766 << 32766 << int(Qt::Key_Home) << ctrl << "" << 1 << 1 << "column 1, row 1, B-SetUp";
        // "far" is put into (30001, 17) before Down reaches it from the row above.
        QTest::newRow("Down far into the largest sheet") << "Flex1" << 32767 << 30000 << 17 << int(Qt::Key_Down) << none
                                                         << "far" << 30001 << 17 << "Leg-Side, row 30,001, far";
        QTest::newRow("a column without a heading")
            << "Flex2" << 0 << 4 << 5 << int(Qt::Key_Right) << none << "" << 4 << 6 << "column 6, row 4, blank";
        // Flex3 takes no typing but still moves its current cell and announces it.
        QTest::newRow("the converged sheet, which takes no keys, says where it is too")
            << "Flex3" << 0 << 1 << 5 << int(Qt::Key_Right) << none << "" << 1 << 6 << "column 6, row 1, blank";
    }
    void everyMoveIsHeardWithItsHeadingsAndText()
    {
        QFETCH(QString, sheet);
        QFETCH(int, size);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(int, rowAfter);
        QFETCH(int, columnAfter);
        QFETCH(QString, heard);
        if (size > 0)
            enableAndReset(QString::number(size), QString::number(size));
        showTab(sheet == QLatin1String("Flex1") ? 1 : sheet == QLatin1String("Flex2") ? 2 : 3);
        GridSheetView* view = sheetView(sheet);
        // The text goes into the cell the key will reach, before the current cell is placed.
        if (!typed.isEmpty())
            setCellText(view->sheetModel(), rowAfter, columnAfter, typed);
        view->sheetModel()->setCurrentCell(row, column);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        view->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
        // The name before the key must differ from the name after it, so a stale name cannot pass.
        const QString before = table->focusChild()->text(QAccessible::Name);

        // Told is made right before the key, so only the events of this move are recorded.
        Told told;
        QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // At once: the focus is told while the key is handled, before any other event.
        const QList<Told::Event> focus = told.of(QAccessible::Focus);
        QCOMPARE(current(view), qMakePair(rowAfter, columnAfter));
        QAccessibleInterface* cell = table->focusChild();
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), heard);
        QVERIFY(cell->state().focused && !cell->state().invisible);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), rowAfter);
        // The cell's column index is its place among the columns in view, mapped back to the sheet
        // column.
        QCOMPARE(view->columnsInView().value(cell->tableCellInterface()->columnIndex()), columnAfter);
        // The cell left is named by its text again.
        auto* sheetTable = dynamic_cast<GridSheetAccessible*>(table);
        // The cell left goes back to being named by its text alone.
        QCOMPARE(sheetTable->sheetCell(row, column)->text(QAccessible::Name), view->sheetModel()->sheet().text(row, column));
        QVERIFY(before != heard);
        // Focus events are checked only with a bridge active; without one the handler receives
        // none.
        if (told.active()) {
            QCOMPARE(focus.size(), 1);
            QCOMPARE(focus[0].name, heard);
            QCOMPARE(focus[0].role, QAccessible::Cell);
        }
    }

    // Ctrl+Page Down and Ctrl+Page Up change the page from any focus in the designer, and the
    // new page is heard: from a tab, or from the page that goes, the focus follows to the new
    // page's tab; from anywhere else (the notes, where the designer's focus starts) it stays, and
    // the window's notification says the page.
    void ctrlPageKeysChangeThePageFromAnyFocusAndItIsHeard_data()
    {
        QTest::addColumn<QString>("focus"); // "first": the designer's first focus; "tab": the shown tab; else a control
        QTest::addColumn<int>("page");       // shown before the key
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("pageAfter");
        QTest::addColumn<QString>("heard"); // "tab": the new tab with the focus, else the notification
        // From the notes box, where the focus starts, Ctrl+Page Down shows page 1 and the change
        // is told as a notification.
        QTest::newRow("Ctrl+Page Down from the first focus") << "first" << 0 << int(Qt::Key_PageDown) << 1
                                                             << "Frame Values : page";
        // Ctrl+Page Up from page 0 wraps round to page 5.
        QTest::newRow("Ctrl+Page Up from the first focus") << "first" << 0 << int(Qt::Key_PageUp) << 5
                                                           << "Option-2 Open page";
        QTest::newRow("Ctrl+Page Down from a box beside the tabs")
            << "TVAL" << 4 << int(Qt::Key_PageDown) << 5 << "Option-2 Open page";
        // On the tabs, and on the page that goes, the focus follows to the new page's tab, and no
        // notification is sent.
        QTest::newRow("Ctrl+Page Down on the tabs") << "tab" << 0 << int(Qt::Key_PageDown) << 1 << "tab";
        QTest::newRow("Ctrl+Page Up on the tabs, round to the last") << "tab" << 0 << int(Qt::Key_PageUp) << 5 << "tab";
        QTest::newRow("Ctrl+Page Down in a sheet") << "Flex1" << 1 << int(Qt::Key_PageDown) << 2 << "tab";
        QTest::newRow("Ctrl+Page Up in a box of the page") << "TRO" << 4 << int(Qt::Key_PageUp) << 3 << "tab";
    }
    void ctrlPageKeysChangeThePageFromAnyFocusAndItIsHeard()
    {
        QFETCH(QString, focus);
        QFETCH(int, page);
        QFETCH(int, key);
        QFETCH(int, pageAfter);
        QFETCH(QString, heard);
        auto* tabs = test::control<TwoRowTabs>(window, "SSTab1");
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* notes = test::control<QPlainTextEdit>(window, "TVAL");
        if (focus == QLatin1String("first")) {
            // The notes box holds the focus when the designer opens.
            QCOMPARE(QApplication::focusWidget(), notes); // where the designer's focus starts
        } else {
            showTab(page);
            // "tab" focuses the shown tab's button; any other name focuses the control with that
            // name.
            QWidget* target = focus == QLatin1String("tab") ? tabButton(tabs, page) : test::findControl(window, focus);
            QVERIFY(target);
            target->setFocus(Qt::TabFocusReason);
        }
        QApplication::processEvents();
        QWidget* focusBefore = QApplication::focusWidget();
        // The page before the key must be the one the row names, so the expected page after it is
        // relative to a known start.
        QCOMPARE(tabs->currentIndex(), page);

        // The spy and Told are made just before the key, so they record only what the page change
        // tells.
        test::NotificationSpy spy;
        Told told;
        QTest::keyClick(focusBefore, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), pageAfter);
        QVERIFY(tabs->page(pageAfter)->isVisible());
        if (heard == QLatin1String("tab")) {
            QCOMPARE(QApplication::focusWidget(), tabButton(tabs, pageAfter));
            QVERIFY(spy.notifications.isEmpty());
            if (told.active()) {
                const QList<Told::Event> focused = told.of(QAccessible::Focus);
                QVERIFY(!focused.isEmpty());
                // The last focus event must be on a page tab that bears the new page's caption.
                QCOMPARE(focused.last().role, QAccessible::PageTab);
                QCOMPARE(focused.last().name, tabs->tabText(pageAfter));
            }
        } else {
            // The focus stays where it was, and the notification says the new page's name.
            QCOMPARE(QApplication::focusWidget(), focusBefore);
            QCOMPARE(spy.notifications, QStringList{heard});
        }
    }

    void exitScreenStartsAgainFromTheDesign()
    {
        // PR1 and a cell of Flex1 are changed first, so a new start must show the design values
        // again.
        typeInto("PR1", QStringLiteral("mine"));
        setCellText(sheetView("Flex1")->sheetModel(), 5, 5, QStringLiteral("typed"));
        test::pressShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_E));
        // Deferred deletions are run so the window that closed is really gone before the lookup.
        test::flushDeletions();
        auto* fresh = lifecycle::loaded<FramesDesigner>();
        // A FramesDesigner is loaded again but not shown until navigation opens it.
        QVERIFY(fresh && !fresh->isVisible());
        navigation::openFramesDesigner();
        window = lifecycle::loaded<FramesDesigner>();
        // The shown window is that same fresh object, with PR1 back to "StabFFiles" and the typed
        // cell empty.
        QCOMPARE(window, fresh);
        QCOMPARE(test::control<QLineEdit>(window, "PR1")->text(), QStringLiteral("StabFFiles"));
        QCOMPARE(cellText(sheetView("Flex1"), 5, 5), QString());
        QCOMPARE(sheetView("Flex1")->model()->rowCount(), 20); // the load ran once
    }

    void theCloseBoxUnloads()
    {
        // close must succeed, and after deferred deletions no form of that name is loaded.
        QVERIFY(window->close());
        test::flushDeletions();
        QVERIFY(!lifecycle::loaded(QStringLiteral("FrmCirSetups")));
    }

private:
    // What a walk of the window's accessible tree met: how many objects, and for each sheet its
    // cells as "row,column", their names and their interface ids. It stops at 10,000 objects.
    struct Walk {
        // Objects visited, the one that went over the limit included.
        int nodes = 0;
        // True when the walk stopped at the limit before the tree was finished.
        bool cut = false;
        // Keyed by the sheet a cell belongs to: each cell as "row,column" by its table indexes,
        // its name and its id, all in visit order.
        QHash<QObject*, QStringList> cells;
        QHash<QObject*, QStringList> names;
        QHash<QObject*, QList<QAccessible::Id>> ids;
    };
    // A breadth-first walk: waiting is a queue, so objects are met level by level from the window
    // down.
    static Walk walk(QWidget* root)
    {
        Walk seen;
        QList<QAccessibleInterface*> waiting{QAccessible::queryAccessibleInterface(root)};
        while (!waiting.isEmpty()) {
            // The count is raised before the check, so the 10,001st object stops the walk, and it
            // is counted.
            if (++seen.nodes > 10000) {
                seen.cut = true;
                break;
            }
            QAccessibleInterface* each = waiting.takeFirst();
            // What a checker asks of every object.
            const QString name = each->text(QAccessible::Name);
            // The role, state and rectangle are asked and thrown away, so that making them for
            // every object is exercised as a checker would.
            each->role();
            each->state();
            each->rect();
            if (QAccessibleTableCellInterface* cell = each->tableCellInterface()) {
                // A cell's parent is taken as its sheet, and the parent's object is the key.
                QObject* sheet = each->parent()->object();
                seen.cells[sheet] << QStringLiteral("%1,%2").arg(cell->rowIndex()).arg(cell->columnIndex());
                seen.names[sheet] << name;
                seen.ids[sheet] << QAccessible::uniqueId(each);
            }
            for (int k = 0; k < each->childCount(); ++k) {
                // Objects visited plus those still waiting must stay within 10,000, so the queue
                // never grows past the limit, even for a node with a huge number of children.
                if (seen.nodes + waiting.size() > 10000) {
                    seen.cut = true;
                    return seen;
                }
                // A null child is skipped and not queued.
                if (QAccessibleInterface* child = each->child(k))
                    waiting << child;
            }
        }
        return seen;
    }

    // Every accessible object of the window with this role, found by walking its accessible tree.
    static QList<QAccessibleInterface*> accessibleWithRole(QWidget* root, QAccessible::Role role)
    {
        QList<QAccessibleInterface*> found;
        QList<QAccessibleInterface*> waiting{QAccessible::queryAccessibleInterface(root)};
        while (!waiting.isEmpty()) {
            // Taken from the back, so the search goes depth-first; the order found is not the
            // window's order, and every object of the tree is visited.
            QAccessibleInterface* each = waiting.takeLast();
            if (each->role() == role)
                found << each;
            for (int k = 0; k < each->childCount(); ++k) {
                if (QAccessibleInterface* child = each->child(k))
                    waiting << child;
            }
        }
        return found;
    }

    // What assistive technology is told while it lives: each event with its target's role and
    // name at that moment. Events reach it only through an accessibility bridge (active()).
    class Told {
    public:
        struct Event {
            QAccessible::Event type;
            QAccessible::Role role;
            QString name;
        };
        // The handler is installed and the one it replaces is kept; s_told lets the static tell
        // reach this object, so only one Told records at a time.
        Told() : m_before(QAccessible::installUpdateHandler(&tell)) { s_told = this; }
        ~Told()
        {
            // The replaced handler is put back and s_told cleared, so events after this Told is
            // gone are not recorded.
            QAccessible::installUpdateHandler(m_before);
            s_told = nullptr;
        }
        bool active() const { return QAccessible::isActive(); }
        // The recorded events of one type, in the order they were told.
        QList<Event> of(QAccessible::Event type) const
        {
            QList<Event> found;
            for (const Event& each : m_events) {
                if (each.type == type)
                    found << each;
            }
            return found;
        }

    private:
        // Each event is recorded with its target's role and name at that moment, so a later rename
        // does not change what was recorded; an event with no target is dropped.
        static void tell(QAccessibleEvent* event)
        {
            QAccessibleInterface* target = event->accessibleInterface();
            if (s_told && target)
                s_told->m_events << Event{event->type(), target->role(), target->text(QAccessible::Name)};
        }
        QAccessible::UpdateHandler m_before;
        QList<Event> m_events;
        static inline Told* s_told = nullptr;
    };

    // A header list as a screen reader hears it: "<none>", or the header's role and name.
    static QString headerName(const QList<QAccessibleInterface*>& headers)
    {
        if (headers.isEmpty())
            return QStringLiteral("<none>");
        const QAccessible::Role role = headers.first()->role();
        return QStringLiteral("%1 %2").arg(role == QAccessible::ColumnHeader ? QStringLiteral("column header")
                                           : role == QAccessible::RowHeader  ? QStringLiteral("row header")
                                                                             : QStringLiteral("other"),
                                           headers.first()->text(QAccessible::Name));
    }

    // The tab's button is found by its caption, and null is returned when no button bears it.
    static QAbstractButton* tabButton(TwoRowTabs* tabs, int index)
    {
        for (QAbstractButton* each : tabs->findChildren<QAbstractButton*>()) {
            if (each->text() == tabs->tabText(index))
                return each;
        }
        return nullptr;
    }

    GridSheetView* sheetView(const QString& name) { return test::control<GridSheetView>(window, name); }

    void showTab(int index)
    {
        test::control<TwoRowTabs>(window, "SSTab1")->setCurrentIndex(index);
        // Events are processed so the new page is shown and laid out before its controls are used.
        QApplication::processEvents();
    }

    QList<QRadioButton*> optionButtons()
    {
        return {test::control<QRadioButton>(window, "OPT1"), test::control<QRadioButton>(window, "Opt2"),
                test::control<QRadioButton>(window, "Opt3")};
    }

    // True only when all three commands match the wanted state, so frameCommandsEnabled(false)
    // means all three are disabled, not merely some.
    bool frameCommandsEnabled(bool enabled)
    {
        return test::control<QPushButton>(window, "Command1")->isEnabled() == enabled
               && test::control<QPushButton>(window, "Command2")->isEnabled() == enabled
               && test::menuItem(window, "MnuFramedatascreen")->isEnabled() == enabled;
    }

    void typeInto(const QString& name, const QString& text)
    {
        test::typeInto(test::control<QLineEdit>(window, name), text);
    }

    // The converge option is set on page 0 first, because RESET SCREEN is disabled without it; the
    // sizes are then typed on page 4 and RESET SCREEN is clicked.
    void enableAndReset(const QString& rows, const QString& columns)
    {
        showTab(0);
        QTest::mouseClick(optionButtons()[2], Qt::LeftButton);
        showTab(4);
        typeInto("TRO", rows);
        typeInto("TCO", columns);
        QTest::mouseClick(test::control<QPushButton>(window, "Command1"), Qt::LeftButton);
    }

    void clickCell(GridSheetView* view, int row, int column)
    {
        const QModelIndex cell = view->model()->index(row, column);
        // The cell is scrolled into view and events are processed, so visualRect gives its place
        // on screen before the click.
        view->scrollTo(cell);
        QApplication::processEvents();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    }

    // What a widget shows on the screen now, as far as the screen reaches, next to what it
    // paints afresh: the two differ where a change left part of it unpainted.
    static QImage onScreen(QWidget* widget)
    {
        QApplication::processEvents();
        // The widget's place within its window, since the screen grab is taken of the whole
        // window.
        const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
        QScreen* screen = widget->window()->windowHandle()->screen();
        // The grab is limited to the widget's rectangle and converted to RGB32, so it compares
        // with rendered pixel for pixel.
        return screen->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    static QImage rendered(QWidget* widget)
    {
        const QImage whole = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The fresh paint is cut to the size of the screen grab, which ends where the screen ends.
        return whole.copy(QRect(QPoint(0, 0), onScreen(widget).size()));
    }

    static QString cellText(GridSheetView* view, int row, int column)
    {
        return view->model()->index(row, column).data().toString();
    }

    static QPair<int, int> current(GridSheetView* view)
    {
        // The current cell is trusted only when the sheet's and the view's current agree; a
        // disagreement reads (-1, -1), which matches no expected place.
        const GridSheet& sheet = view->sheetModel()->sheet();
        const QModelIndex shown = view->currentIndex();
        if (shown.row() != sheet.currentRow() || shown.column() != sheet.currentColumn())
            return {-1, -1}; // the view shows another cell than the sheet's current one
        return {sheet.currentRow(), sheet.currentColumn()};
    }

    static QStringList allTexts(GridSheetView* view)
    {
        // Filled cells only, each as "row,column=text" in row order, so two lists compare equal
        // only when every text is in the same place.
        QStringList texts;
        const GridSheet& sheet = view->sheetModel()->sheet();
        for (int row = 0; row < sheet.rowCount(); ++row) {
            for (const auto& [column, text] : sheet.rowCells(row))
                texts << QStringLiteral("%1,%2=%3").arg(row).arg(column).arg(text);
        }
        return texts;
    }

    // Made anew by init for each test and released by cleanup.
    std::unique_ptr<test::TestServices> services;
    // The save question service points at this member, and init resets it for each test.
    FakeSaveQuestion question;
    // The designer under test; exitScreenStartsAgainFromTheDesign sets it again to the window
    // shown after the new start.
    FramesDesigner* window = nullptr;
};

// QTEST_MAIN creates the application object and runs every private slot as a test, with init and
// cleanup around each.
QTEST_MAIN(FramesDesignerTest)
#include "test_framesdesigner.moc"
