#include "worked/workedtextbox.h"

#include <QScrollBar>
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
};

QTEST_MAIN(WorkedTextBoxTest)
#include "test_workedtextbox.moc"
