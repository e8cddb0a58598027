#include "worked/workedtext.h"

#include <QTest>

using namespace meshora;

class WorkedTextTest : public QObject {
    Q_OBJECT

private slots:
    void appendLine_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty box: no CR LF in front") << "" << "--> a" << 1 << "--> a\r\n";
        QTest::newRow("two pairs") << "x\r\n" << "--> b" << 2 << "x\r\n--> b\r\n\r\n";
        QTest::newRow("empty line gives bare pairs") << "x\r\n" << "" << 2 << "x\r\n\r\n\r\n";
        QTest::newRow("blanks kept") << "" << " -->  " << 1 << " -->  \r\n";
    }
    void appendLine()
    {
        QFETCH(QString, before);
        QFETCH(QString, line);
        QFETCH(int, pairs);
        QFETCH(QString, after);
        WorkedText box;
        box.setText(before);
        appendWorkedLine(box, line, pairs);
        QCOMPARE(box.text(), after);
    }

    void openings_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString line = QStringLiteral("--> Produced by ZYN-TELSARO Program ");
        QTest::newRow("replace discards")
            << int(OpeningMode::Replace) << "old\r\n" << line + "\r\n\r\n";
        QTest::newRow("append follows")
            << int(OpeningMode::Append) << "old\r\n" << "old\r\n" + line + "\r\n\r\n";
        QTest::newRow("CR LF before the old text")
            << int(OpeningMode::CrLfBefore) << "old\r\n" << "\r\nold\r\n" + line + "\r\n\r\n";
        QTest::newRow("CR LF before on an empty box starts with an empty line")
            << int(OpeningMode::CrLfBefore) << "" << "\r\n" + line + "\r\n\r\n";
    }
    void openings()
    {
        QFETCH(int, mode);
        QFETCH(QString, before);
        QFETCH(QString, after);
        WorkedText box;
        box.setText(before);
        box.open(OpeningMode(mode), u"--> Produced by ZYN-TELSARO Program ");
        QCOMPARE(box.text(), after);
    }

    // A listener sees exactly the pieces that make up the canonical text.
    void listenerFollowsEveryChange()
    {
        struct Mirror : WorkedText::Listener {
            QString text;
            void workedTextReset(const QString& t) override { text = t; }
            void workedTextAppended(QStringView a) override { text += a; }
            void workedTextPrepended(QStringView p) override { text.prepend(p); }
        } mirror;
        WorkedText box;
        box.setListener(&mirror);
        box.setText(QStringLiteral("a\r\n"));
        box.open(OpeningMode::CrLfBefore, u"b");
        box.appendLine(u"c", 1);
        box.open(OpeningMode::Append, u"d");
        QCOMPARE(mirror.text, box.text());
        box.open(OpeningMode::Replace, u"e");
        QCOMPARE(mirror.text, box.text());
        QCOMPARE(box.text(), QStringLiteral("e\r\n\r\n"));
    }
};

QTEST_APPLESS_MAIN(WorkedTextTest)
#include "test_workedtext.moc"
