/*
 * Checks the sentences a failed conversion gives, naming the box by its caption and quoting what
 * it holds. A strict and a lenient reader are driven through data tables; a helper turns each call
 * into the reason it threw, or "" when a number was read. Further tests check that explained()
 * keeps the innermost reason and kind, that a reasonless failure names its kind, and how
 * appendStopLine() styles a stop line for each kind of box.
 */
#include "worked/failure.h"
#include "worked/workedtext.h"

#include <QTest>

#include <functional>

using namespace meshora;

namespace {

// The reason a conversion of a box fails with, or "" when it reads a number. The boxes are named
// by their captions: R5 read strictly, E leniently.
QString reasonOf(bool strict, const QString& text)
{
    // Only whether the reader throws matters here; the number it returns is dropped.
    try {
        strict ? strictExactOf(u"R5", text) : lenientExactOf(u"E", text);
    } catch (const WorkedFailure& failure) {
        return failure.reason();
    }
    // A null QString compares equal to the "" the tables give for rows that read a number.
    return QString();
}

} // namespace

class FailureTest : public QObject {
    Q_OBJECT

private slots:
    void boxReadingsNameTheBoxAndWhatItHolds_data()
    {
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("strict, letters") << true << "abc" << "R5 Holds \"abc\", Which Is Not A Number.";
        QTest::newRow("strict, empty") << true << "" << "R5 Is Empty, So It Holds No Number.";
        QTest::newRow("strict, blanks") << true << "   " << "R5 Is Empty, So It Holds No Number.";
        // The text is quoted as the student typed it, capital E included.
        QTest::newRow("strict, beyond the number range") << true << "1E400" << "R5 Holds \"1E400\", Which Is Too Large To Work With.";
        // Only blanks make a box empty; whatever else it holds is quoted with every character visible.
        QTest::newRow("strict, only a tab") << true << "\t" << "R5 Holds \"\\t\", Which Is Not A Number.";
        // In the C++ source the expected "\\n" is a backslash and an n, so the invisible character
        // shows in the sentence.
        QTest::newRow("strict, only a line feed") << true << "\n" << "R5 Holds \"\\n\", Which Is Not A Number.";
        QTest::newRow("strict, a tab before a number")
            << true << "\t30" << "R5 Holds \"\\t30\", Which Is Not A Number.";
        // The carriage return and line feed are both written as escapes, so the reason stays on
        // one line.
        QTest::newRow("strict, a line break stays on the line")
            << true << "1\r\n2" << "R5 Holds \"1\\r\\n2\", Which Is Not A Number.";
        // A real backslash is doubled in the quote so it cannot be mistaken for the escape of a
        // tab.
        QTest::newRow("strict, a backslash is told from an escape")
            << true << "\\t" << "R5 Holds \"\\\\t\", Which Is Not A Number.";
        QTest::newRow("strict, a no-break space and a zero-width space")
            << true << QString::fromUtf16(u"1\u00A02\u200B") << "R5 Holds \"1\\u00A02\\u200B\", Which Is Not A Number.";
        QTest::newRow("strict, a control character")
            << true << QString::fromUtf16(u"7\u0007") << "R5 Holds \"7\\u0007\", Which Is Not A Number.";
        // Visible letters pass unchanged, even one stored as two UTF-16 halves.
        QTest::newRow("strict, letters of other scripts show as they are")
            << true << QString::fromUtf16(u"\u00E9\u4E00\U0001F600") << QString::fromUtf16(u"R5 Holds \"\u00E9\u4E00\U0001F600\", Which Is Not A Number.");
        // A long text is quoted cut after 40 characters, with its full length, as the command line
        // quotes a long word; a character made of two halves is one character.
        QTest::newRow("strict, a long text is cut, its length told")
            << true << QString(60, u'x') << "R5 Holds \"" + QString(40, u'x') + "...\" (60 characters), Which Is Not A Number.";
        // Exactly 40 characters get neither "..." nor a length.
        QTest::newRow("strict, 40 characters are quoted whole")
            << true << QString(39, u'x') + u'y' << "R5 Holds \"" + QString(39, u'x') + "y\", Which Is Not A Number.";
        // 39 x's, two emoji and a y are 42 characters though 44 UTF-16 units; the cut after 40
        // keeps the first emoji whole rather than splitting its halves.
        QTest::newRow("strict, a character of two halves is kept whole and counted once")
            << true << QString(39, u'x') + QString::fromUtf16(u"\U0001F600\U0001F600") + "y"
            << "R5 Holds \"" + QString(39, u'x') + QString::fromUtf16(u"\U0001F600") + "...\" (42 characters), Which Is Not A Number.";
        // The length is written with a thousands separator: 1 + 99,999 = 100,000.
        QTest::newRow("strict, a letter and 99,999 digits")
            << true << u'x' + QString(99999, u'7')
            << "R5 Holds \"x" + QString(39, u'7') + "...\" (100,000 characters), Which Is Not A Number.";
        // The trailing letter makes the reason "not a number", not "too large", however many
        // digits come first.
        QTest::newRow("strict, 100,000 digits and a letter are no number, however large the digits")
            << true << QString(99999, u'7') + u'x'
            << "R5 Holds \"" + QString(40, u'7') + "...\" (100,000 characters), Which Is Not A Number.";
        QTest::newRow("strict, below the smallest number")
            << true << "1e-999999999" << "R5 Holds \"1e-999999999\", Which Is Too Small To Work With.";
        // The lenient reader still reports the range although the text ends in a letter.
        QTest::newRow("lenient, below the smallest number")
            << false << "-2E-100000V" << "E Holds \"-2E-100000V\", Which Is Too Small To Work With.";
        // A grouping comma is accepted, so no reason is expected.
        QTest::newRow("strict, a number") << true << "1,234.5" << "";
        QTest::newRow("lenient, beyond the number range")
            << false << "-9E999" << "E Holds \"-9E999\", Which Is Too Large To Work With.";
        QTest::newRow("lenient, letters read as 0") << false << "abc" << "";
        // Leniently, a tab before the number is passed over for reading, yet the quote still shows
        // it escaped.
        QTest::newRow("lenient, a tab before a number beyond the range")
            << false << "\t1E999" << "E Holds \"\\t1E999\", Which Is Too Large To Work With.";
    }
    void boxReadingsNameTheBoxAndWhatItHolds()
    {
        QFETCH(bool, strict);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QCOMPARE(reasonOf(strict, text), reason);
    }

    // Every reader names the box by the caption it is given; a caption in lower case begins the
    // sentence with a capital and keeps the rest as the student sees it. "" where it reads a number.
    void readersNameTheBoxByItsCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("reasons"); // strict, lenient
        // The lenient reader reads "2x" without failing, so its column is "".
        const QString notANumber = QStringLiteral("E Holds \"2x\", Which Is Not A Number.");
        QTest::newRow("E, letters") << "E" << "2x" << QStringList{notANumber, ""};
        const QString large = QStringLiteral("START Holds \"1e400\", Which Is Too Large To Work With.");
        QTest::newRow("START, beyond the range") << "START" << "1e400" << QStringList{large, large};
        const QString small = QStringLiteral("The first equation's X Holds \"1e-100000\", Which Is Too Small To Work With.");
        // Only the first letter is raised; the rest of the caption keeps its case.
        QTest::newRow("a caption in lower case begins the sentence")
            << "the first equation's X" << "1e-100000" << QStringList{small, small};
        // 1e-400 is below what a double holds, yet both readers read it, while 1e-100000 is too
        // small.
        QTest::newRow("1e-400 is read exactly") << "the first equation's X" << "1e-400" << QStringList{"", ""};
        const QString empty = QStringLiteral("The step Is Empty, So It Holds No Number.");
        // Strict reading fails on an empty box; lenient reading does not.
        QTest::newRow("an empty box by its caption") << "the step" << "" << QStringList{empty, ""};
    }
    void readersNameTheBoxByItsCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QStringList, reasons);
        // The lambdas capture caption and text by reference; their order matches the reasons
        // column, strict then lenient.
        const std::function<void()> readers[] = {[&] { strictExactOf(caption, text); },
                                                 [&] { lenientExactOf(caption, text); }};
        for (std::size_t r = 0; r < std::size(readers); ++r) {
            QString reason;
            try {
                readers[r]();
            } catch (const WorkedFailure& failure) {
                reason = failure.reason();
            }
            // The index is cast because QStringList is indexed by qsizetype.
            QCOMPARE(reason, reasons[qsizetype(r)]);
        }
    }

    void theInnermostReasonIsKept()
    {
        try {
            // The inner explained() wraps a division by zero; the outer one must not replace its
            // reason.
            explained(QStringLiteral("Outer."), [] {
                return explained(QStringLiteral("Inner."), [] { return divide(mpq_class(1), mpq_class(0)); });
            });
            // Reached only if nothing threw.
            QFAIL("no failure");
        } catch (const WorkedFailure& failure) {
            QCOMPARE(failure.reason(), QStringLiteral("Inner."));
            QCOMPARE(failure.kind(), WorkedFailure::Kind::DivisionByZero);
        }
    }

    void aFailureWithoutReasonNamesItsKind()
    {
        // With no reason given, the sentence comes from the kind alone.
        QCOMPARE(WorkedFailure(WorkedFailure::Kind::Overflow).reason(),
                 QStringLiteral("A Value Is Too Large To Work With."));
    }

    void stopLinesTakeTheStyleOfTheirBox()
    {
        const WorkedFailure failure(WorkedFailure::Kind::DivisionByZero, QStringLiteral("The Determinant Is 0."));
        WorkedText equations;
        equations.setText(QStringLiteral("kept\r\n"));
        appendStopLine(equations, kEquationStop, failure);
        // An equation stop line begins with a space, ends with a space and CRLF, and adds a blank
        // line after the text already there.
        QCOMPARE(equations.text(), QStringLiteral("kept\r\n --> Stopped: The Determinant Is 0. \r\n\r\n"));
        WorkedText solution;
        // With the extra argument 1 the solution line has no leading space and a single CRLF.
        appendStopLine(solution, kSolutionStop, failure, 1);
        QCOMPARE(solution.text(), QStringLiteral("--> Stopped: The Determinant Is 0. \r\n"));
    }
};

// No QApplication is created; the tests need no event loop.
QTEST_APPLESS_MAIN(FailureTest)
#include "test_failure.moc"
