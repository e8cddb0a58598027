/*
 * Tests check WorkedText, the CR LF text model behind the worked boxes. The cases check the exact
 * text that appendWorkedLine and the three opening modes produce, and that a Listener receives
 * reset, appended and prepended pieces that rebuild that text. While a WorkedCommand is alive,
 * notifications are held back and delivered merged when the outermost command is destroyed. The
 * cases also cover nested commands, a box destroyed inside a command, and a copy that carries
 * neither the listener nor the held-back changes.
 */
#include "worked/workedtext.h"

#include <QTest>

#include <optional>

using namespace meshora;

class WorkedTextTest : public QObject {
    Q_OBJECT

private slots:
    // Each line is followed by the given number of CR LF pairs; nothing goes in front, and blanks
    // inside the line are kept as written.
    void appendLine_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty box: no CR LF in front") << "" << "--> a" << 1 << "--> a\r\n";
        QTest::newRow("two pairs") << "x\r\n" << "--> b" << 2 << "x\r\n--> b\r\n\r\n";
        // An empty line with two pairs adds just the two pairs.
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
        // Replace drops the old text, Append adds at the end, and CrLfBefore puts one CR LF at the
        // very start with the opening at the end; every opening line ends with two CR LF pairs.
        QTest::newRow("replace discards")
            << int(OpeningMode::Replace) << "old\r\n" << line + "\r\n\r\n";
        QTest::newRow("append follows")
            << int(OpeningMode::Append) << "old\r\n" << "old\r\n" + line + "\r\n\r\n";
        QTest::newRow("CR LF before the old text")
            << int(OpeningMode::CrLfBefore) << "old\r\n" << "\r\nold\r\n" + line + "\r\n\r\n";
        // On an empty box CrLfBefore still writes its leading CR LF, so the text starts with an
        // empty line.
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
        // Mirror rebuilds the text from notifications alone: a reset replaces it, an append adds
        // at the end and a prepend adds at the front.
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
        // After Replace the mirror matches only if the change arrives as a reset that discards
        // everything gathered before.
        box.open(OpeningMode::Replace, u"e");
        QCOMPARE(mirror.text, box.text());
        // Replace with "e" leaves "e" and two CR LF pairs, and nothing of "a" to "d".
        QCOMPARE(box.text(), QStringLiteral("e\r\n\r\n"));
    }

    // Inside a command the listener hears nothing; at its end it hears the command's changes
    // in one piece: what went in front and what went at the end, or the whole new text.
    void commandIsHeardInOnePiece_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<QString>("after");
        // Three lines with 2, 1 and 2 pairs arrive as one append.
        QTest::newRow("lines at the end: one append")
            << "old\r\n" << int(Steps::ThreeLines) << QStringList{"appended a\r\n\r\nb\r\nc\r\n\r\n"}
            << "old\r\na\r\n\r\nb\r\nc\r\n\r\n";
        // Each CrLfBefore adds one CR LF in front; the two front pieces merge into one prepend of
        // two pairs and all end pieces into one append, and the prepend is heard first.
        QTest::newRow("two CR LF openings: one prepend, one append")
            << "old\r\n" << int(Steps::TwoCrLfOpenings)
            << QStringList{"prepended \r\n\r\n", "appended y\r\n\r\ny2\r\nz\r\n\r\n"}
            << "\r\n\r\nold\r\ny\r\n\r\ny2\r\nz\r\n\r\n";
        // A replace inside the command turns the whole final text into one reset, and the line
        // written before the replace is gone from it.
        QTest::newRow("replace, then lines: the whole new text")
            << "old\r\n" << int(Steps::ReplaceThenLine) << QStringList{"reset x\r\n\r\nx2\r\n"}
            << "x\r\n\r\nx2\r\n";
        // Clearing after a line gives a single reset with empty text.
        QTest::newRow("lines, then emptied: the empty text")
            << "old\r\n" << int(Steps::LineThenClear) << QStringList{"reset "} << "";
        // Without any change the listener hears nothing at all.
        QTest::newRow("nothing written: nothing heard") << "old\r\n" << int(Steps::Nothing) << QStringList{}
                                                        << "old\r\n";
    }
    void commandIsHeardInOnePiece()
    {
        QFETCH(QString, before);
        QFETCH(int, steps);
        QFETCH(QStringList, heard);
        QFETCH(QString, after);
        Recorder recorder;
        WorkedText box;
        box.setText(before);
        box.setListener(&recorder);
        {
            // The command object's scope is the batching window; its destruction at the closing
            // brace delivers the merged changes.
            const WorkedCommand command;
            write(box, Steps(steps));
            QVERIFY(recorder.heard.isEmpty());
        }
        QCOMPARE(recorder.heard, heard);
        QCOMPARE(box.text(), after);
    }

    // A command run inside another (a menu command that runs another command) is heard when the
    // outermost one ends.
    void nestedCommandIsHeardWithTheOuterOne()
    {
        Recorder recorder;
        WorkedText box;
        box.setListener(&recorder);
        {
            const WorkedCommand outer;
            box.appendLine(u"a", 1);
            {
                // The end of the inner command delivers nothing; "a" and "b" arrive in one append
                // when the outer command ends.
                const WorkedCommand inner;
                box.appendLine(u"b", 1);
            }
            QVERIFY(recorder.heard.isEmpty());
        }
        QCOMPARE(recorder.heard, QStringList{"appended a\r\nb\r\n"});
    }

    // A box that goes away during the command (its window unloaded) is no longer told anything;
    // the other boxes still are.
    void textGoneDuringTheCommandIsForgotten()
    {
        Recorder kept;
        WorkedText other;
        other.setListener(&kept);
        {
            const WorkedCommand command;
            {
                // Both gone and box are destroyed before the command ends, and other's held-back
                // change is still delivered to kept.
                Recorder gone;
                WorkedText box;
                box.setListener(&gone);
                box.appendLine(u"a", 1);
                other.appendLine(u"b", 1);
            }
        }
        QCOMPARE(kept.heard, QStringList{"appended b\r\n"});
    }

    // A copy takes the text, never the original's listener or what it holds back.
    void copyTakesTheTextOnly()
    {
        Recorder recorder;
        WorkedText box;
        box.setListener(&recorder);
        std::optional<WorkedText> copy;
        {
            const WorkedCommand command;
            box.appendLine(u"a", 1);
            // The copy is made while "a" is still held back; the copy's own "b" reaches no
            // listener, and the original's recorder hears only "a".
            copy.emplace(box);
            copy->appendLine(u"b", 1);
        }
        QCOMPARE(recorder.heard, QStringList{"appended a\r\n"});
        // The copy's text holds both "a" and "b", so the text is taken even though the
        // notification is not.
        QCOMPARE(copy->text(), QStringLiteral("a\r\nb\r\n"));
    }

private:
    // Steps values travel through the data table as ints and are cast back in
    // commandIsHeardInOnePiece.
    enum class Steps { ThreeLines, TwoCrLfOpenings, ReplaceThenLine, LineThenClear, Nothing };
    static void write(WorkedText& box, Steps steps)
    {
        switch (steps) {
        case Steps::ThreeLines:
            box.appendLine(u"a", 2);
            box.appendLine(u"b", 1);
            box.appendLine(u"c", 2);
            break;
        case Steps::TwoCrLfOpenings:
            box.open(OpeningMode::CrLfBefore, u"y");
            box.appendLine(u"y2", 1);
            box.open(OpeningMode::CrLfBefore, u"z");
            break;
        case Steps::ReplaceThenLine:
            // "gone" is written before the replace, so the expected reset leaves it out.
            box.appendLine(u"gone", 1);
            box.open(OpeningMode::Replace, u"x");
            box.appendLine(u"x2", 1);
            break;
        case Steps::LineThenClear:
            box.appendLine(u"gone", 1);
            box.setText(QString());
            break;
        case Steps::Nothing:
            break;
        }
    }
    // What a listener heard, one entry a call.
    struct Recorder : WorkedText::Listener {
        // One entry per call, prefixed with the kind of call, so both the number and the order of
        // notifications are compared.
        QStringList heard;
        void workedTextReset(const QString& t) override { heard << QStringLiteral("reset ") + t; }
        void workedTextAppended(QStringView a) override { heard << QStringLiteral("appended ") + a.toString(); }
        void workedTextPrepended(QStringView p) override { heard << QStringLiteral("prepended ") + p.toString(); }
    };
};

QTEST_APPLESS_MAIN(WorkedTextTest)
#include "test_workedtext.moc"
