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
        QTest::newRow("strict, a line break stays on the line")
            << true << "1\n2" << "T5 Holds \"1 2\", Which Is Not A Number.";
        QTest::newRow("strict, a long text is cut")
            << true << QString(60, u'x') << "T5 Holds \"" + QString(40, u'x') + "...\", Which Is Not A Number.";
        QTest::newRow("strict, a number") << true << "1,234.5" << "";
        QTest::newRow("lenient, beyond the number range")
            << false << "-9E999" << "TXT3 Holds \"-9E999\", Which Is Too Large To Work With.";
        QTest::newRow("lenient, letters read as 0") << false << "abc" << "";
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
