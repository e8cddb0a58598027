/*
 * Data-driven tests pin down how worked text becomes speech. Each case fills a WorkedText or a
 * list of WrittenText entries, calls spokenLines, spokenResult or namedValues, and compares the
 * exact string or list that comes back. The first case takes a mark on a WorkedText, applies one
 * change, and then asks changedSince, replacedSince and writtenSince about that same mark. None of
 * the cases needs widgets, so QTEST_APPLESS_MAIN runs them without a QApplication.
 */
#include "worked/workedspeech.h"
#include "worked/workedtext.h"

#include <QTest>

using namespace meshora;

// Lets QTest carry QList<WrittenText> as a data column in spokenFindings_data and
// spokenResult_data.
Q_DECLARE_METATYPE(meshora::WrittenText)

class WorkedSpeechTest : public QObject {
    Q_OBJECT

private slots:
    // A box holds its text, a mark is taken, something is done to the box: what it wrote since.
    void writtenSinceTheMark_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("written");
        // The values travel as ints and are matched by number in writtenSinceTheMark's switch
        // (Nothing is 0, Clear is 5), so the enum and the switch cases have to stay in step.
        enum Change { Nothing, AppendLine, CrLfBeforeOpening, ReplaceOpening, SetSameText, Clear };
        QTest::newRow("nothing written") << "old\r\n" << int(Nothing) << false << false << "";
        // Two pairs after the line give the line plus two CR LF; the old text is kept, so only the
        // new tail counts as written and replaced stays false.
        QTest::newRow("a line at the end") << "old\r\n" << int(AppendLine) << true << false << "--> x\r\n\r\n";
        // CrLfBefore puts one CR LF in front of the old text and the opening with two pairs at the
        // end; writtenSince gives both pieces joined, the front piece first.
        QTest::newRow("CR LF in front and a line at the end")
            << "old\r\n" << int(CrLfBeforeOpening) << true << false << "\r\n--> y\r\n\r\n";
        // Old text that already starts with CR LF gives the same written piece, so the leading CR
        // LF of the old text is not taken for the newly prepended one.
        QTest::newRow("CR LF in front of old text that starts with CR LF")
            << "\r\nold\r\n" << int(CrLfBeforeOpening) << true << false << "\r\n--> y\r\n\r\n";
        QTest::newRow("replaced: the whole new text") << "old\r\n" << int(ReplaceOpening) << true << true
                                                      << "--> z\r\n\r\n";
        // Setting identical text still counts as a replacement, so writtenSince returns the whole
        // text rather than an empty difference.
        QTest::newRow("replaced by the same text is still written") << "old\r\n" << int(SetSameText) << true
                                                                     << true << "old\r\n";
        // Clearing is a replacement by empty text: changed and replaced are both true while
        // nothing is written.
        QTest::newRow("emptied") << "old\r\n" << int(Clear) << true << true << "";
        // An empty box gets no CR LF in front of the appended line.
        QTest::newRow("an empty box gets a line") << "" << int(AppendLine) << true << false << "--> x\r\n\r\n";
    }
    void writtenSinceTheMark()
    {
        QFETCH(QString, before);
        QFETCH(int, change);
        QFETCH(bool, changed);
        QFETCH(bool, replaced);
        QFETCH(QString, written);
        WorkedText box;
        box.setText(before);
        // The mark is taken after setText, so the starting text never counts as written.
        const WorkedText::Mark mark = box.mark();
        switch (change) {
        // Each case number mirrors the Change enum in the data function; default covers Nothing.
        case 1: box.appendLine(u"--> x", 2); break;
        case 2: box.open(OpeningMode::CrLfBefore, u"--> y"); break;
        case 3: box.open(OpeningMode::Replace, u"--> z"); break;
        case 4: box.setText(before); break;
        case 5: box.setText(QString()); break;
        default: break;
        }
        QCOMPARE(box.changedSince(mark), changed);
        QCOMPARE(box.replacedSince(mark), replaced);
        QCOMPARE(box.writtenSince(mark), written);
    }

    void spokenLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // The credit line drops out in either capitalisation and with blanks around it, and so do
        // the blank lines; only the current line is left.
        QTest::newRow("credit lines and blank lines say nothing")
            << " --> Produced by ZYN-TELSARO Program \r\n\r\n --> The Current = 0.03 Amps\r\n\r\n"
               "--> Produced By ZYN-TELSARO Program \r\n\r\n"
            << QStringList{"The Current = 0.03 Amps"};
        // The leading marker and the blanks after it go, and runs of spaces inside a line shrink
        // to one, so "2.5I2  - 0I3   =" becomes "2.5I2 - 0I3 =".
        QTest::newRow("the marker goes, runs of blanks become one")
            << "-->  Z value of the matrix = 2856 / 141397\r\n--> 2.5I1 - 2.5I2  - 0I3   = 2.5  Eqn. (1)\r\n"
            << QStringList{"Z value of the matrix = 2856 / 141397", "2.5I1 - 2.5I2 - 0I3 = 2.5 Eqn. (1)"};
        // Lines made of dash rules produce nothing, even when words sit between the rules.
        QTest::newRow("rules of dashes say nothing")
            << "--> Det of the matrix = 141,397.00\r\n\r\n------------------------------------------> New value below > "
               "\r\n\r\n ---------------------------> End Session ---------------------------> \r\n"
            << QStringList{"Det of the matrix = 141,397.00"};
        // A lone dash followed by a space is kept as a minus sign; only the arrow marker is
        // stripped.
        QTest::newRow("a minus sign that opens a line stays")
            << "--> - 2.5I1 + 12I2 - 12I3 = 0   Eqn(2) \r\n" << QStringList{"- 2.5I1 + 12I2 - 12I3 = 0 Eqn(2)"};
        // CR, LF and CR LF each end a line, and a last line with no line end is still returned.
        QTest::newRow("lone line feeds and CRs end lines too")
            << "first\nsecond\rthird" << QStringList{"first", "second", "third"};
        // Lines holding only blanks or tabs give an empty list.
        QTest::newRow("only blanks") << " \r\n\r\n\t\r\n" << QStringList{};
    }
    void spokenLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(meshora::spokenLines(text), lines);
    }

    void spokenFindings_data()
    {
        QTest::addColumn<QList<WrittenText>>("written");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("heard");
        // One box holds a heading, a mesh line, a Not Confirmed line and a dash rule; most rows
        // reuse it with different texts and marks.
        const QList<WrittenText> check{{"circuit equations",
                                        " --> The Checking Stage\r\n\r\n --> Mesh 1 = 0 Volts\r\n\r\n --> Not Confirmed: "
                                        "Mesh 2. \r\n\r\n ---------> End Session -------> \r\n",
                                        false}};
        // A mark is a regular expression tested against each spoken line; only the lines it
        // matches are said, after the caption and a colon.
        QTest::newRow("the marked line alone") << check << QStringList() << QStringList{"^Not Confirmed:"}
                                               << "Check: Not Confirmed: Mesh 2.";
        // Found texts come before the marked lines, and each piece ends with a full stop.
        QTest::newRow("texts first, then marked lines")
            << check << QStringList{"I1 = 0.05 A, I2 = 0.02 A"} << QStringList{"^Mesh \\d = 0 Volts$"}
            << "Check: I1 = 0.05 A, I2 = 0.02 A. Mesh 1 = 0 Volts.";
        // Marked lines follow the order they were written in, not the order of the marks, so the
        // mesh line comes first even though its mark is second.
        QTest::newRow("several marks: each line that any of them marks, in the order written")
            << check << QStringList() << QStringList{"^Not Confirmed:", "^Mesh \\d = 0 Volts$"}
            << "Check: Mesh 1 = 0 Volts. Not Confirmed: Mesh 2.";
        // Each mark keeps its own anchors: "Stage$" picks the heading and "^Mesh 1" the mesh line,
        // while "^Checking" and "^Volts" match nothing because those words do not start their
        // lines.
        QTest::newRow("several marks keep their own anchors")
            << check << QStringList() << QStringList{"^Checking", "Stage$", "^Volts", "^Mesh 1"}
            << "Check: The Checking Stage. Mesh 1 = 0 Volts.";
        // Capture groups in a mark do not change what is said; the whole matched line is spoken.
        QTest::newRow("several marks with groups of their own")
            << check << QStringList() << QStringList{"^(Not) Confirmed: (Mesh) 2", "^(M)esh 1 = (0) Volts$"}
            << "Check: Mesh 1 = 0 Volts. Not Confirmed: Mesh 2.";
        // No line starts with "Volts" or "Mesh 2", so nothing matches and the result falls back to
        // the line count with the first and last lines.
        QTest::newRow("several marks, none matching: how many lines")
            << check << QStringList() << QStringList{"^Verdict", "^Volts|^Mesh 2"}
            << "Check: 3 lines written to circuit equations. First line: The Checking Stage. Last line: Not "
               "Confirmed: Mesh 2.";
        // The count is 3 (heading, mesh line and Not Confirmed line) because the dash rule is not
        // a spoken line.
        QTest::newRow("no marked line: how many lines, the first and the last")
            << check << QStringList() << QStringList{"^Verdict"}
            << "Check: 3 lines written to circuit equations. First line: The Checking Stage. Last line: Not "
               "Confirmed: Mesh 2.";
        // A line starting with "Stopped:" is said alone, ahead of both the found text and a mark
        // that matches another line.
        QTest::newRow("a stop is heard by its stop line alone")
            << QList<WrittenText>{{"solution steps",
                                   "--> X value of the matrix = 0.05\r\n--> Stopped: Run Determinant (F2) First. \r\n",
                                   false}}
            << QStringList{"X = 0.05"} << QStringList{"value of the matrix"}
            << "Check: Stopped: Run Determinant (F2) First.";
        // Every stop line is said, in written order, and the line between them is left out.
        QTest::newRow("two stops are both heard, in the order written")
            << QList<WrittenText>{{"solution steps",
                                   "--> Stopped: Dividing The X Factor Gives 1E+600. \r\n--> Y of the matrix = 4\r\n"
                                   "--> Stopped: Dividing The Y Factor Gives 1E+599. \r\n",
                                   false}}
            << QStringList{"X = 0.05"} << QStringList{"of the matrix"}
            << "Check: Stopped: Dividing The X Factor Gives 1E+600. Stopped: Dividing The Y Factor Gives 1E+599.";
        // Only repeats that follow each other collapse: the first two matches give one
        // "IMAGINARY.", and the match after "x" gives another.
        QTest::newRow("a line said twice at once is heard once")
            << QList<WrittenText>{{"solution", "--> IMAGINARY.\r\n--> IMAGINARY.\r\n--> x\r\n--> IMAGINARY.", false}}
            << QStringList() << QStringList{"IMAGINARY"} << "Check: IMAGINARY. IMAGINARY.";
        // With no boxes, found texts alone are still spoken after the caption.
        QTest::newRow("nothing written, a text found") << QList<WrittenText>{} << QStringList{"The drawing is shown"}
                                                        << QStringList() << "Check: The drawing is shown.";
        // With no boxes and no texts the result is empty, not the bare caption.
        QTest::newRow("nothing written, nothing found") << QList<WrittenText>{} << QStringList() << QStringList{"x"}
                                                         << "";
    }
    void spokenFindings()
    {
        QFETCH(QList<WrittenText>, written);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, marks);
        QFETCH(QString, heard);
        // The caption "Check" leads every expected result that is not empty.
        QCOMPARE(meshora::spokenResult(u"Check", written, Findings{texts, marks}), heard);
    }

    void namedValues()
    {
        // Entries whose value is only blanks are left out, and the rest are joined with ", " in
        // the order given; an empty list gives an empty QString.
        QCOMPARE(meshora::namedValues({{"I1", "0.05 A"}, {"I2", " "}, {"I3", "0.02 A"}}),
                 QStringLiteral("I1 = 0.05 A, I3 = 0.02 A"));
        QCOMPARE(meshora::namedValues({}), QString());
    }

    void spokenResult_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<WrittenText>>("written");
        QTest::addColumn<QString>("heard");
        // The credit line is wrapped around real lines so the tests show it is neither counted nor
        // chosen as the first or last line.
        const QString credit = QStringLiteral(" --> Produced by ZYN-TELSARO Program \r\n\r\n");
        // With more than one line the form is "N lines written to <box>. First line: … Last line:
        // …".
        QTest::newRow("many lines: how many, the first and the last")
            << "Individual Voltage And Current"
            << QList<WrittenText>{{"circuit equations",
                                   credit + " --> The Current At The 19 Ohms Resistor = 0.03 Amps\r\n\r\n"
                                            " --> The Voltage At The 19 Ohms Resistor = 0.03 x 19\r\n\r\n"
                                            " --> The Voltage At The 19 Ohms Resistor = 0.57 Volts\r\n\r\n" +
                                       credit,
                                   false}}
            << "Individual Voltage And Current: 3 lines written to circuit equations. First line: The Current At "
               "The 19 Ohms Resistor = 0.03 Amps. Last line: The Voltage At The 19 Ohms Resistor = 0.57 Volts.";
        // With exactly one line, "1 line" is used and the line follows a colon instead of "First
        // line".
        QTest::newRow("one line is said whole")
            << "Seek The Common Value"
            << QList<WrittenText>{{"solution steps",
                                   "--> Stopped: The Matrices Have Not Been Generated Yet: Run Generate All Values "
                                   "(F2) First. \r\n\r\n",
                                   false}}
            << "Seek The Common Value: 1 line written to solution steps: Stopped: The Matrices Have Not Been "
               "Generated Yet: Run Generate All Values (F2) First.";
        // A line that lacks a final full stop gets one, while a line already ending in one keeps a
        // single stop.
        QTest::newRow("a line without a full stop gets one")
            << "Solve" << QList<WrittenText>{{"solution steps", "--> X = 2\r\n--> Y = 3", false}}
            << "Solve: 2 lines written to solution steps. First line: X = 2. Last line: Y = 3.";
        // Boxes replaced by empty text are reported as emptied, with the box name capitalised, in
        // list order.
        QTest::newRow("emptied boxes, in the order given")
            << "Delete"
            << QList<WrittenText>{{"solution steps", "", true}, {"circuit equations", "", true}}
            << "Delete: Solution steps emptied. Circuit equations emptied.";
        // A replaced text that is not empty is summarised like appended text, and all of its real
        // lines are counted.
        QTest::newRow("a replaced text is counted whole")
            << "Solve" << QList<WrittenText>{{"solution steps", credit + "--> a\r\n--> b\r\n--> c\r\n", true}}
            << "Solve: 3 lines written to solution steps. First line: a. Last line: c.";
        // A box whose only line is the credit line is skipped, so the other box alone produces the
        // one-line form.
        QTest::newRow("a box with only a credit line says nothing of it")
            << "Tabulate Circuit"
            << QList<WrittenText>{{"solution steps", credit, false}, {"circuit equations", "--> Eqn(1)", false}}
            << "Tabulate Circuit: 1 line written to circuit equations: Eqn(1).";
        // Only credit and blank lines: there is nothing to say, so the result is empty even though
        // a caption is given.
        QTest::newRow("nothing read: nothing said")
            << "Input Values" << QList<WrittenText>{{"solution steps", credit + "\r\n", false}} << "";
        QTest::newRow("no box written: nothing said") << "Quit" << QList<WrittenText>{} << "";
        // Runs of blanks in the caption shrink to one, and trailing blanks go before the colon.
        QTest::newRow("the caption's runs of blanks become one")
            << "Check Solution Stage  For I1 " << QList<WrittenText>{{"circuit equations", "--> Sum = 0", false}}
            << "Check Solution Stage For I1: 1 line written to circuit equations: Sum = 0.";
        // "%1", "%2" and a bare "%" come out exactly as written.
        QTest::newRow("placeholders in a line stay as they are")
            << "Solve" << QList<WrittenText>{{"solution steps", "--> %1 %2\r\n--> 100%", false}}
            << "Solve: 2 lines written to solution steps. First line: %1 %2. Last line: 100%.";
    }
    void spokenResult()
    {
        QFETCH(QString, command);
        QFETCH(QList<WrittenText>, written);
        QFETCH(QString, heard);
        QCOMPARE(meshora::spokenResult(command, written), heard);
    }
};

QTEST_APPLESS_MAIN(WorkedSpeechTest)
#include "test_workedspeech.moc"
