#include "worked/workedtextbox.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QTest>

using namespace meshora;

class WorkedTextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void isLockedWithoutWrapAndBothScrollBars()
    {
        WorkedTextBox box;
        QVERIFY(box.isReadOnly());
        QCOMPARE(box.lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // The canonical text keeps CR LF; the shown text has one line per line.
    void showsWhatTheModelHolds()
    {
        WorkedTextBox box;
        box.model().open(OpeningMode::Replace, u"--> one");
        appendWorkedLine(box.model(), u"--> two", 1);
        box.model().open(OpeningMode::CrLfBefore, u"--> three");
        QCOMPARE(box.text(), QStringLiteral("\r\n--> one\r\n\r\n--> two\r\n--> three\r\n\r\n"));
        QCOMPARE(box.toPlainText(), QStringLiteral("\n--> one\n\n--> two\n--> three\n\n"));
        box.setText(QString());
        QCOMPARE(box.toPlainText(), QString());
    }

    // A CR at the end of the old text and the LF that follows it make one line end.
    void crLfSplitAcrossTwoWritesIsOneLineEnd_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("canonical");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line starting with LF after a lone CR")
            << "--> a\r" << "\n--> b" << "--> a\r\n--> b\r\n" << "--> a\n--> b\n";
        QTest::newRow("bare line end after a lone CR")
            << "--> a\r" << "" << "--> a\r\r\n" << "--> a\n\n";
        QTest::newRow("LF alone after a whole pair")
            << "--> a\r\n" << "\n" << "--> a\r\n\n\r\n" << "--> a\n\n\n";
        QTest::newRow("lone CR inside a line") << "" << "x\ry" << "x\ry\r\n" << "x\ny\n";
    }
    void crLfSplitAcrossTwoWritesIsOneLineEnd()
    {
        QFETCH(QString, before);
        QFETCH(QString, line);
        QFETCH(QString, canonical);
        QFETCH(QString, shown);
        WorkedTextBox box;
        box.setText(before);
        appendWorkedLine(box.model(), line, 1);
        QCOMPARE(box.text(), canonical);
        QCOMPARE(box.toPlainText(), shown);
        // The CR LF before opening in front of a text that starts with an LF.
        box.model().open(OpeningMode::CrLfBefore, u"--> c");
        QCOMPARE(box.toPlainText(), QStringLiteral("\n") + shown + QStringLiteral("--> c\n\n"));
    }

    void typingDoesNotChangeTheText()
    {
        WorkedTextBox box;
        box.setText(QStringLiteral("--> kept\r\n"));
        box.show();
        box.setFocus();
        QTest::keyClicks(&box, QStringLiteral("typed"));
        QCOMPARE(box.text(), QStringLiteral("--> kept\r\n"));
        QCOMPARE(box.toPlainText(), QStringLiteral("--> kept\n"));
    }

    // A command's lines and its CR LF openings reach the shown document in one insert at the end
    // and one in front, however many lines it writes; a replaced text in one reset.
    void commandChangesTheDocumentOnceAtEachEnd_data()
    {
        QTest::addColumn<int>("opening");
        QTest::addColumn<int>("changes");
        QTest::newRow("lines at the end") << int(OpeningMode::Append) << 1;
        QTest::newRow("CR LF before the old text") << int(OpeningMode::CrLfBefore) << 2;
        // Clearing the document and putting the new text in are two changes, still not one a line.
        QTest::newRow("a new whole text") << int(OpeningMode::Replace) << 2;
    }
    void commandChangesTheDocumentOnceAtEachEnd()
    {
        QFETCH(int, opening);
        QFETCH(int, changes);
        WorkedTextBox box;
        box.setText(QStringLiteral("--> old\r\n\r\n"));
        int documentChanges = 0;
        connect(box.document(), &QTextDocument::contentsChange, &box, [&] { ++documentChanges; });
        {
            const WorkedCommand command;
            for (int step = 0; step < 3; ++step) {
                box.model().open(OpeningMode(opening), u"--> step");
                for (int line = 0; line < 40; ++line)
                    appendWorkedLine(box.model(), u"--> line", line % 2 + 1);
            }
            QCOMPARE(documentChanges, 0);
        }
        QCOMPARE(documentChanges, changes);
        QCOMPARE(box.toPlainText(), shown(box.text()));
    }

    // Adding text leaves the caret, the selection and the view on the text they were on: text at
    // the end moves none of them (a caret at the end goes along and comes back to where the new
    // text begins, so a reader goes on reading there), CR LF pairs in front move them along with
    // their text.
    void caretSelectionAndViewStayOnTheirText_data()
    {
        QTest::addColumn<int>("opening");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("caretMoves");
        // The old text "--> old 0\n" .. "--> old 59\n" is 650 characters long.
        QTest::newRow("caret at the start, lines at the end") << int(OpeningMode::Append) << 0 << 0 << 0 << 0;
        QTest::newRow("caret at the end, lines at the end") << int(OpeningMode::Append) << 650 << 650 << 0 << 2;
        QTest::newRow("last line selected down to the end")
            << int(OpeningMode::Append) << 639 << 650 << 0 << 2;
        QTest::newRow("last line selected up from the end")
            << int(OpeningMode::Append) << 650 << 639 << 0 << 0;
        QTest::newRow("caret inside, CR LF pairs in front") << int(OpeningMode::CrLfBefore) << 20 << 20 << 2 << 1;
        QTest::newRow("selection, CR LF pairs in front") << int(OpeningMode::CrLfBefore) << 10 << 30 << 2 << 1;
    }
    void caretSelectionAndViewStayOnTheirText()
    {
        QFETCH(int, opening);
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(int, shift);
        QFETCH(int, caretMoves);
        WorkedTextBox box;
        box.resize(400, 200);
        box.show();
        QString old;
        for (int line = 0; line < 60; ++line)
            old += QStringLiteral("--> old %1\r\n").arg(line);
        box.setText(old);
        QCOMPARE(box.document()->characterCount() - 1, 650);
        box.verticalScrollBar()->setValue(30);
        const QString topLine = box.cursorForPosition(QPoint(2, 2)).block().text();
        QTextCursor caret = box.textCursor();
        caret.setPosition(anchor);
        caret.setPosition(position, QTextCursor::KeepAnchor);
        box.setTextCursor(caret);
        box.verticalScrollBar()->setValue(30);
        int moves = 0;
        connect(&box, &QPlainTextEdit::cursorPositionChanged, &box, [&] { ++moves; });
        {
            const WorkedCommand command;
            // The Y and Z openings: two CR LF pairs in front in all.
            for (int step = 0; step < 2; ++step) {
                box.model().open(OpeningMode(opening), u"--> new");
                appendWorkedLine(box.model(), u"--> more", 2);
            }
        }
        QCOMPARE(box.textCursor().anchor(), anchor + shift);
        QCOMPARE(box.textCursor().position(), position + shift);
        QCOMPARE(moves, caretMoves);
        QCOMPARE(box.cursorForPosition(QPoint(2, 2)).block().text(), topLine);
        QCOMPARE(box.toPlainText(), shown(box.text()));
    }

    // A command that puts the focus on its box (the Z step) moves it before the box's text and
    // caret change: a screen reader that handles the focus after a caret move of the box (it reads
    // the box's state when it gets to the event) takes the focus as already announced and says
    // nothing.
    void focusMovesBeforeTheTextArrives()
    {
        QWidget window;
        auto* other = new QLineEdit(&window);
        auto* box = new WorkedTextBox(&window);
        box->move(0, 40);
        box->setText(QStringLiteral("--> determinant\r\n"));
        QTextCursor caret = box->textCursor();
        caret.setPosition(4);
        box->setTextCursor(caret);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QStringList order;
        connect(box->document(), &QTextDocument::contentsChange, box, [&] { order << QStringLiteral("text"); });
        connect(box, &QPlainTextEdit::cursorPositionChanged, box, [&] { order << QStringLiteral("caret"); });
        struct FocusWatch : QObject {
            QStringList* order;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::FocusIn)
                    *order << QStringLiteral("focus");
                return false;
            }
        } watch;
        watch.order = &order;
        box->installEventFilter(&watch);
        {
            const WorkedCommand command;
            box->model().open(OpeningMode::CrLfBefore, u"--> Value of Z = -32");
            appendWorkedLine(box->model(), u"--> Produced by ZYN-TELSARO Program ", 1);
            box->setFocus();
        }
        QCOMPARE(order, (QStringList{"focus", "text", "caret", "text"}));
        QVERIFY(box->hasFocus());
        QCOMPARE(box->toPlainText(),
                 QStringLiteral("\n--> determinant\n--> Value of Z = -32\n\n--> Produced by ZYN-TELSARO Program \n"));
    }

    // A command that waits for the user (a question in a nested event loop) shows what it has
    // written before it waits.
    void waitingCommandShowsWhatItWrote()
    {
        WorkedTextBox box;
        QString shownWhileWaiting;
        {
            const WorkedCommand command;
            appendWorkedLine(box.model(), u"--> before the question", 1);
            QEventLoop question;
            QTimer::singleShot(50, &question, [&] {
                shownWhileWaiting = box.toPlainText();
                question.quit();
            });
            question.exec();
            appendWorkedLine(box.model(), u"--> after it", 1);
        }
        QCOMPARE(shownWhileWaiting, QStringLiteral("--> before the question\n"));
        QCOMPARE(box.toPlainText(), QStringLiteral("--> before the question\n--> after it\n"));
    }

private:
    static QString shown(QString canonical) { return canonical.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
};

QTEST_MAIN(WorkedTextBoxTest)
#include "test_workedtextbox.moc"
