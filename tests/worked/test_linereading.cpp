// The line reading that every screen's line test runs: it must catch each way a line has been
// misread, and pass the lines the lesson writes right.
#include "support/linereading.h"

#include <QTest>

using namespace meshora;

// Each slot goes through test::misreadings, which takes the text of a lesson and returns what it
// finds wrong in it, each finding with a reason, the line's number and the line itself. caught()
// expects at least one finding for each line, and passed() expects none.
class LineReadingTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a misread line with the exact words expected as the reason of the first
    // finding. Several rows differ only slightly from lines in passed_data; compare "2 4Y" here
    // with "/ 2 + 4Y" there.
    void caught_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("why");
        QTest::newRow("Y term joined without its sign")
            << "--> 3 x ( 8 -3Y ) / 2 4Y = 18  EQ(4)" << "two numbers side by side";
        QTest::newRow("check's coefficients glued to the names")
            << "-->  2  =  3 TanA2 SinA2CosA" << "a coefficient glued to the name before it";
        QTest::newRow("a zero term joined without its sign")
            << "--> 6  0Y = 24" << "two numbers side by side";
        QTest::newRow("numbers side by side in a check")
            << "-->  2  =  3 0.17 + 2 0.5" << "two numbers side by side";
        QTest::newRow("E-form coefficient glued to its current")
            << "--> -2.5E-06 + 1E-06I1 + 0.00047I1 = 0" << "a number in E form glued to the name after it";
        QTest::newRow("plus before a minus")
            << "--> -4 + 111I1 - 49I3 +  - 49I2 = 0" << "an operator with nothing after it";
        QTest::newRow("plus before the equals sign")
            << "--> -4 + 111I1 - 49I2 +  = 0" << "an operator with nothing after it";
        QTest::newRow("division by 0") << "-->  X value of the matrix = 16 / 0" << "a division by 0";
        QTest::newRow("Y worked from the X factor")
            << "-->  y value of the matrix = (X Factor) / (Determinant) "
            << "the value of y worked from the X factor";
        QTest::newRow("result with no unknown")
            << "-->  of the matrix = -96,922.00" << "a result that names no unknown";
        QTest::newRow("substituting the unknown solved for")
            << "--> Solve for X by substituting the value of X into EQ(3)"
            << "X solved for by substituting X itself";
    }
    void caught()
    {
        QFETCH(QString, line);
        QFETCH(QString, why);
        // The line goes after a header line and a blank line, each ending in CR LF, so it is the
        // third line of the text. That is why the expected line number is 3.
        const auto found = test::misreadings(QStringLiteral("--> Produced by ZYN-TELSARO Program \r\n\r\n")
                                             + line + QStringLiteral("\r\n"));
        QVERIFY2(!found.isEmpty(), qPrintable(line));
        // Only the first finding is checked, so a line may raise further findings without failing.
        // The reason must match word for word.
        QCOMPARE(found.first().why, why);
        QCOMPARE(found.first().lineNumber, 3);
        QCOMPARE(found.first().line, line);
    }

    // Lines written as the lesson writes them, many close in shape to the caught ones: a tight
    // difference inside brackets, a sign row, a layout line that is only a plus, a minus before a
    // negative, and thousands with a comma.
    void passed_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("matrix row") << "--> | 51 -10 -19 | ";
        QTest::newRow("matrix row of signs") << "--> | +  -   + | ";
        QTest::newRow("minor rows") << "--> 51 x [ 62 -25 | ";
        QTest::newRow("bracketed partial") << "-->        = -10 x | -1145 ]  +  , continue on the next line ";
        QTest::newRow("a difference written tight") << "--> 3 x ( 8 -3Y ) / 2 + 4Y = 18  EQ(4)";
        QTest::newRow("sum of negatives") << "--> Det = 179979 + -11450 + -27132";
        QTest::newRow("layout plus") << "-->         +  ";
        QTest::newRow("continued minus") << "--> Det = 51 x [ 3529 ]  -  , continue on the next line ";
        QTest::newRow("coefficient glued as the lesson writes") << " --> -2 + 19I1 - 19I3 + 10I1 - 10I2 + 22I1 = 0 ";
        QTest::newRow("equation number") << " --> 51I1 - 10I2  - 19I3   = 2  Eqn. (1)";
        QTest::newRow("design example") << "-->  2  =  3 TanA+2 SinA-3CosA";
        QTest::newRow("minus a negative") << "--> X = - -16.0384042149633 + Sqrt(1)";
        QTest::newRow("matching factor") << "-->  Y value of the matrix = (Y Factor) / (Determinant) ";
        QTest::newRow("divided by a tenth") << "--> X = 1 / 0.1";
        QTest::newRow("thousands") << "--> Det of the matrix = 141,397.00";
    }
    void passed()
    {
        QFETCH(QString, line);
        // Each line is checked alone, with no header. On failure, describeMisreadings turns every
        // finding into the message.
        const auto found = test::misreadings(line);
        QVERIFY2(found.isEmpty(), qPrintable(test::describeMisreadings(found)));
    }
};

// Builds main without an application object, which these slots never need.
QTEST_APPLESS_MAIN(LineReadingTest)
#include "test_linereading.moc"
