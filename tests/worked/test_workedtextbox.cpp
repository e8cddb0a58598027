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
