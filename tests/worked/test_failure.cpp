#include "worked/failure.h"
#include "worked/workedtext.h"

#include <QTest>

using namespace meshora;

namespace {

// The reason a conversion of the named box fails with, or "" when it reads a number.
QString reasonOf(bool strict, const QString& text)
{
    try {
        strict ? strictNumberOf(u"T5", text) : lenientNumberOf(u"TXT3", text);
    } catch (const WorkedFailure& failure) {
        return failure.reason();
    }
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
        QTest::newRow("strict, letters") << true << "abc" << "T5 Holds \"abc\", Which Is Not A Number.";
        QTest::newRow("strict, empty") << true << "" << "T5 Is Empty, So It Holds No Number.";
        QTest::newRow("strict, blanks") << true << "   " << "T5 Is Empty, So It Holds No Number.";
        QTest::newRow("strict, beyond the number range") << true << "1E400" << "T5 Holds \"1E400\", Which Is Too Large To Work With.";
        // Only blanks make a box empty; whatever else it holds is quoted with every character visible.
        QTest::newRow("strict, only a tab") << true << "\t" << "T5 Holds \"\\t\", Which Is Not A Number.";
        QTest::newRow("strict, only a line feed") << true << "\n" << "T5 Holds \"\\n\", Which Is Not A Number.";
        QTest::newRow("strict, a tab before a number")
            << true << "\t30" << "T5 Holds \"\\t30\", Which Is Not A Number.";
        QTest::newRow("strict, a line break stays on the line")
            << true << "1\r\n2" << "T5 Holds \"1\\r\\n2\", Which Is Not A Number.";
        QTest::newRow("strict, a backslash is told from an escape")
            << true << "\\t" << "T5 Holds \"\\\\t\", Which Is Not A Number.";
        QTest::newRow("strict, a no-break space and a zero-width space")
            << true << QString::fromUtf16(u"1\u00A02\u200B") << "T5 Holds \"1\\u00A02\\u200B\", Which Is Not A Number.";
        QTest::newRow("strict, a control character")
            << true << QString::fromUtf16(u"7\u0007") << "T5 Holds \"7\\u0007\", Which Is Not A Number.";
        QTest::newRow("strict, letters of other scripts show as they are")
            << true << QString::fromUtf16(u"\u00E9\u4E00\U0001F600") << QString::fromUtf16(u"T5 Holds \"\u00E9\u4E00\U0001F600\", Which Is Not A Number.");
        QTest::newRow("strict, a long text is cut before it is shown")
            << true << QString(39, u'x') + QString::fromUtf16(u"\U0001F600") + "y"
            << "T5 Holds \"" + QString(39, u'x') + "...\", Which Is Not A Number.";
        QTest::newRow("strict, a long text is cut")
            << true << QString(60, u'x') << "T5 Holds \"" + QString(40, u'x') + "...\", Which Is Not A Number.";
        QTest::newRow("strict, a number") << true << "1,234.5" << "";
        QTest::newRow("lenient, beyond the number range")
            << false << "-9E999" << "TXT3 Holds \"-9E999\", Which Is Too Large To Work With.";
        QTest::newRow("lenient, letters read as 0") << false << "abc" << "";
        QTest::newRow("lenient, a tab before a number beyond the range")
            << false << "\t1E999" << "TXT3 Holds \"\\t1E999\", Which Is Too Large To Work With.";
    }
    void boxReadingsNameTheBoxAndWhatItHolds()
    {
        QFETCH(bool, strict);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QCOMPARE(reasonOf(strict, text), reason);
    }

    void theInnermostReasonIsKept()
    {
        try {
            explained(QStringLiteral("Outer."), [] {
                return explained(QStringLiteral("Inner."), [] { return divide(1, 0); });
            });
            QFAIL("no failure");
        } catch (const WorkedFailure& failure) {
            QCOMPARE(failure.reason(), QStringLiteral("Inner."));
            QCOMPARE(failure.kind(), WorkedFailure::Kind::DivisionByZero);
        }
    }

    void aFailureWithoutReasonNamesItsKind()
    {
        QCOMPARE(WorkedFailure(WorkedFailure::Kind::Overflow).reason(),
                 QStringLiteral("A Value Is Too Large To Work With."));
        QVERIFY(!WorkedFailure(WorkedFailure::Kind::Overflow).hasReason());
    }

    void stopLinesTakeTheStyleOfTheirBox()
    {
        const WorkedFailure failure(WorkedFailure::Kind::DivisionByZero, QStringLiteral("The Determinant Is 0."));
        WorkedText equations;
        equations.setText(QStringLiteral("kept\r\n"));
        appendStopLine(equations, kEquationStop, failure);
        QCOMPARE(equations.text(), QStringLiteral("kept\r\n --> Stopped: The Determinant Is 0. \r\n\r\n"));
        WorkedText solution;
        appendStopLine(solution, kSolutionStop, failure, 1);
        QCOMPARE(solution.text(), QStringLiteral("--> Stopped: The Determinant Is 0. \r\n"));
    }
};

QTEST_APPLESS_MAIN(FailureTest)
#include "test_failure.moc"
