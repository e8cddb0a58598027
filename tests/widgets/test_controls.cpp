#include "support/testsupport.h"
#include "widgets/controls.h"
#include "worked/workedtextbox.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <cmath>
#include <QTest>

using namespace meshora;

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void windowColourDoesNotReachItsTextBoxes()
    {
        QWidget window;
        auto* box = new QLineEdit(&window);
        const QColor systemBase = box->palette().color(QPalette::Base);
        setBackground(&window, QColor(0, 255, 0));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(0, 255, 0));
        QCOMPARE(box->palette().color(QPalette::Base), systemBase);
    }

    void textBoxesTakeTheirOwnColour()
    {
        WorkedTextBox solution;
        setBackground(&solution, QColor(0, 255, 0));
        QCOMPARE(solution.palette().color(QPalette::Base), QColor(0, 255, 0));
        QLineEdit value;
        setBackground(&value, QColor(0, 255, 255));
        QCOMPARE(value.palette().color(QPalette::Base), QColor(0, 255, 255));
    }

    // Marked after assistive technology already looked at it, a written label is still heard
    // with its caption; a label the program never writes keeps the name it was given.
    void writtenLabelIsHeardWithItsCaptionEvenWhenLookedAtBefore()
    {
        QWidget window;
        auto* result = new QLabel(QStringLiteral("design text"), &window);
        nameControl(result, QStringLiteral("LI1"), QStringLiteral("fixed name"));
        QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Name), QStringLiteral("fixed name"));
        nameWrittenLabel(result, QStringLiteral("LI1"), QStringLiteral("current of mesh 1"));
        result->setText(QStringLiteral("  1.31 Amps"));
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(result);
        QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("current of mesh 1: 1.31 Amps"));
        QCOMPARE(heard->text(QAccessible::Description), QStringLiteral("LI1"));
        QCOMPARE(result->objectName(), QStringLiteral("LI1"));
        result->clear();
        QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("current of mesh 1"));

        auto* fixed = new QLabel(QStringLiteral("+"), &window);
        nameControl(fixed, QStringLiteral("Label9"), QStringLiteral("positive side of E"));
        QCOMPARE(QAccessible::queryAccessibleInterface(fixed)->text(QAccessible::Name),
                 QStringLiteral("positive side of E"));
    }

    // A screen reader hears a control's name and role; its code name is its description only
    // where outside test tools ask for it.
    void codeNameIsADescriptionOnlyWhenAskedFor_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QString>("described");
        QTest::newRow("not set: no description") << QByteArray() << QString();
        QTest::newRow("1: the code name") << QByteArray("1") << QStringLiteral("TXT2");
        QTest::newRow("0: no description") << QByteArray("0") << QString();
        QTest::newRow("yes: no description") << QByteArray("yes") << QString();
    }
    void codeNameIsADescriptionOnlyWhenAskedFor()
    {
        QFETCH(QByteArray, setting);
        QFETCH(QString, described);
        const QByteArray before = qgetenv("MESHORA_ACCESSIBLE_IDS");
        const bool wasSet = qEnvironmentVariableIsSet("MESHORA_ACCESSIBLE_IDS");
        if (setting.isNull())
            qunsetenv("MESHORA_ACCESSIBLE_IDS");
        else
            qputenv("MESHORA_ACCESSIBLE_IDS", setting);
        QWidget window;
        auto* box = new QLineEdit(&window);
        nameControl(box, QStringLiteral("TXT2"), QStringLiteral("resistance R2"));
        auto* label = new QLabel(&window);
        nameWrittenLabel(label, QStringLiteral("TXT2"), QStringLiteral("current of mesh 1"));
        if (wasSet)
            qputenv("MESHORA_ACCESSIBLE_IDS", before);
        else
            qunsetenv("MESHORA_ACCESSIBLE_IDS");
        QCOMPARE(box->objectName(), QStringLiteral("TXT2"));
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), QStringLiteral("resistance R2"));
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description), described);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description), described);
    }

    // A screen reader asks a focused box for the line at its caret: the whole text, wherever the
    // caret stands and whether or not the text is selected, in a read-only box too.
    void aBoxIsHeardWholeAtItsCaret_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("selected");
        QTest::newRow("two figures, selected by Tab") << "19" << false << true;
        QTest::newRow("one figure, selected by Tab") << "2" << false << true;
        QTest::newRow("a long root, read-only, selected") << "54.0535837336856" << true << true;
        QTest::newRow("read-only, not selected") << "0.94" << true << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void aBoxIsHeardWholeAtItsCaret()
    {
        QFETCH(QString, text);
        QFETCH(bool, readOnly);
        QFETCH(bool, selected);
        QWidget window;
        auto* box = new QLineEdit(text, &window);
        nameControl(box, QStringLiteral("TA1"), QStringLiteral("first answer"));
        box->setReadOnly(readOnly);
        if (selected)
            box->selectAll();
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(heard->role(), QAccessible::EditableText);
        QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("first answer"));
        QCOMPARE(heard->text(QAccessible::Value), text);
        QCOMPARE(heard->state().readOnly, readOnly);
        QCOMPARE(heard->state().editable, !readOnly);
        QAccessibleTextInterface* lines = heard->textInterface();
        QVERIFY(lines);
        QCOMPARE(lines->characterCount(), text.size());
        for (int caret : {0, int(text.size()) / 2, int(text.size())}) {
            box->setCursorPosition(caret);
            int start = -1, end = -1;
            QCOMPARE(lines->textAtOffset(lines->cursorPosition(), QAccessible::LineBoundary, &start, &end), text);
            QCOMPARE(std::pair(start, end), std::pair(0, int(text.size())));
            // A screen reader at the end of the text asks for the line before it: the same line.
            if (caret > 0)
                QCOMPARE(lines->textAtOffset(caret - 1, QAccessible::LineBoundary, &start, &end), text);
        }
        if (selected) {
            box->selectAll();
            int start = -1, end = -1;
            lines->selection(0, &start, &end);
            QCOMPARE(lines->text(start, end), text);
        }
        QVERIFY(heard->editableTextInterface());
        heard->editableTextInterface()->insertText(0, QStringLiteral("1"));
        QCOMPARE(box->text(), readOnly ? text : QStringLiteral("1") + text);
    }

    // A screen reader says the label that names a box in place of the box's name: the label is
    // heard by the box's own name, through every renaming of the box.
    void aLabelThatNamesABoxIsHeardByTheBoxsName_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("heard");
        const QString digits(200, u'7');
        QTest::newRow("as named") << "" << "answer";
        QTest::newRow("renamed") << "renamed" << "result";
        QTest::newRow("a text too long for the box follows its name") << digits << "answer: " + digits;
    }
    void aLabelThatNamesABoxIsHeardByTheBoxsName()
    {
        QFETCH(QString, how);
        QFETCH(QString, heard);
        QWidget window;
        window.resize(300, 60);
        auto* label = new QLabel(QStringLiteral("&ANSWER:"), &window);
        label->setGeometry(0, 0, 80, 20);
        auto* box = new QLineEdit(&window);
        nameControl(box, QStringLiteral("TXT3"), QStringLiteral("answer"));
        box->setGeometry(90, 0, 60, 20);
        nameBoxByLabel(label, box);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (how == u"renamed")
            renameWholeBox(box, QStringLiteral("result"));
        else if (!how.isEmpty())
            setWholeBoxText(box, how);
        QCOMPARE(box->accessibleName(), heard);
        QCOMPARE(test::heardName(box), heard);
        QCOMPARE(label->buddy(), box);
    }

    void twipsFollowFifteenToAPixelAtNinetySixDpi()
    {
        const double scale = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
        QCOMPARE(twips(1500), int(std::lround(100 * scale)));
        QCOMPARE(twipsRect(150, 300, 1440, 15), QRect(twips(150), twips(300), twips(1440), twips(15)));
    }

    // A window is centred when it is first shown, on the window active then or on the screen,
    // and shown again it stays where the user moved it.
    void centredOnFirstShowOnly_data()
    {
        QTest::addColumn<bool>("onOwner");
        QTest::newRow("on its owner") << true;
        QTest::newRow("on the screen") << false;
    }
    void centredOnFirstShowOnly()
    {
        QFETCH(bool, onOwner);
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QWidget owner;
        owner.setGeometry(20, 30, 300, 200);
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        QVERIFY(owner.frameGeometry().center() != screenCentre);

        QMainWindow window;
        window.resize(120, 80);
        centreOnFirstShow(&window, onOwner ? CentreOn::Owner : CentreOn::Screen);
        window.move(400, 300); // before the first show: the centring still comes
        // Where the owner stands at the show counts, not where it stood when the call was made.
        owner.move(40, 50);
        window.show();
        const QPoint expected = onOwner ? owner.frameGeometry().center() : screenCentre;
        QVERIFY(qAbs(window.frameGeometry().center().x() - expected.x()) <= 1);
        QVERIFY(qAbs(window.frameGeometry().center().y() - expected.y()) <= 1);

        window.hide();
        window.move(5, 6);
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        window.show();
        QCOMPARE(window.pos(), QPoint(5, 6));
    }

    // A long text the program writes is set smaller to show whole; what the user then types
    // into the box is shown in the designed type again.
    void aTypedTextTakesTheDesignedTypeAgain()
    {
        QWidget window;
        auto* box = new QLineEdit(&window);
        box->setGeometry(0, 0, 80, 22);
        QFont designed = box->font();
        designed.setPointSizeF(9.75);
        box->setFont(designed);
        window.show();
        setWholeBoxText(box, QStringLiteral("-129.512362114754"));
        QVERIFY(box->font().pointSizeF() < designed.pointSizeF());
        QCOMPARE(box->text(), QStringLiteral("-129.512362114754"));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("12"));
        QCOMPARE(box->text(), QStringLiteral("12"));
        QCOMPARE(box->font(), designed);
        // The program's next long text is fitted again.
        setWholeBoxText(box, QStringLiteral("-129.512362114754"));
        QVERIFY(box->font().pointSizeF() < designed.pointSizeF());
    }

    // A menu command runs as one: its worked text reaches the box in one insert, not one a line.
    void menuCommandWritesItsWorkedTextInOneInsert()
    {
        QMainWindow window;
        auto* box = new WorkedTextBox(&window);
        window.setCentralWidget(box);
        QMenu* menu = addTopMenu(window.menuBar(), QStringLiteral("mnutools"), QStringLiteral("&Tools"));
        QAction* item = addMenuItem(menu, QStringLiteral("mnuwrite"), QStringLiteral("Write"), QKeySequence(Qt::Key_F1),
                                    [box] {
                                        for (int line = 0; line < 30; ++line)
                                            appendWorkedLine(box->model(), u"--> line", 1);
                                    });
        int changes = 0;
        connect(box->document(), &QTextDocument::contentsChange, box, [&] { ++changes; });
        item->trigger();
        QCOMPARE(changes, 1);
        QCOMPARE(box->toPlainText().count(QStringLiteral("--> line\n")), 30);
    }
};

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
