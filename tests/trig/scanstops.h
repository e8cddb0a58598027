/*
 * Supplies a QtTest data table: a test's _data slot calls addScanStopRows, which declares four
 * string columns and appends one row per case, and the matching test slot reads them back by those
 * column names. The cases cover a zero or misdirected COUNTER, scans too long to run, boxes empty
 * or not numbers, a START too large, and ranges that hold no root.
 */
#pragma once

#include <QTest>

// Ranges on which the design quartic's and cubic's scans cannot run or find no root, and
// the one line each stage writes instead: columns start, last, step, line.
inline void addScanStopRows()
{
    // Columns must be declared before any newRow, in the order each row streams its values.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("line");
    QTest::newRow("zero step") << "-3" << "6" << "0"
                               << "--> Stopped: COUNTER Is 0, So X Would Never Move From START. ";
    QTest::newRow("zero step on a one-point range") << "2" << "2" << "0"
                               << "--> Stopped: COUNTER Is 0, So X Would Never Move From START. ";
    QTest::newRow("step away from LAST") << "-3" << "6" << "-0.0001"
        << "--> Stopped: COUNTER = -0.0001 Leads Away From LAST = 6, Starting At START = -3. ";
    QTest::newRow("upward step above LAST") << "7" << "6" << "0.1"
        << "--> Stopped: COUNTER = 0.1 Leads Away From LAST = 6, Starting At START = 7. ";
    // (2E+17 - 1E+17) / 1 is 1E+17 steps, far past the ten million limit.
    QTest::newRow("more than ten million steps of 1 from 1E+17") << "1E+17" << "2E+17" << "1"
        << "--> Stopped: The Scan From 1E+17 To 2E+17 By 1 Would Take More Than 10,000,000 Steps. ";
    QTest::newRow("more than ten million steps") << "-3" << "6" << "0.0000001"
        << "--> Stopped: The Scan From -3 To 6 By 1E-07 Would Take More Than 10,000,000 Steps. ";
    // 1.0000001 / 1E-07 is 10,000,001 steps, one past the limit, so it stops.
    QTest::newRow("one step more than ten million") << "0" << "1.0000001" << "0.0000001"
        << "--> Stopped: The Scan From 0 To 1.0000001 By 1E-07 Would Take More Than 10,000,000 Steps. ";
    // Steps of 1 that a double could not add to X there: the range is looked through exactly.
    QTest::newRow("no root where a double stops moving") << "9007199254740900" << "9007199254741000" << "1"
        << "--> No Root Was Found Between X = 9.0071992547409E+15 And X = 9.007199254741E+15 ";
    // (1E+151 - 1E+150) / 1E+145 is 900,000 steps, under the limit, so the scan runs, though X^3
    // alone passes a double's range near 1.8E+308.
    QTest::newRow("no root where F(X) is beyond the range of a double") << "1E+150" << "1E+151" << "1E+145"
        << "--> No Root Was Found Between X = 1E+150 And X = 1E+151 ";
    // COUNTER is not a number either, yet only LAST is named, so LAST is read before COUNTER.
    QTest::newRow("LAST not a number") << "-3" << "six" << "abc"
        << "--> Stopped: LAST Holds \"six\", Which Is Not A Number. ";
    QTest::newRow("LAST empty") << "-3" << "" << "0.1" << "--> Stopped: LAST Is Empty, So It Holds No Number. ";
    QTest::newRow("COUNTER not a number") << "-3" << "6" << "0,0001"
        << "--> Stopped: COUNTER Holds \"0,0001\", Which Is Not A Number. ";
    QTest::newRow("COUNTER empty") << "-3" << "6" << "" << "--> Stopped: COUNTER Is Empty, So It Holds No Number. ";
    // 1E+999 reads as a number, but one beyond a double's range.
    QTest::newRow("START beyond the range of a double") << "1E+999" << "6" << "0.1"
        << "--> Stopped: START Holds \"1E+999\", Which Is Too Large To Work With. ";
    QTest::newRow("no root in the range") << "-1" << "0.5" << "0.0001"
        << "--> No Root Was Found Between X = -1 And X = 0.5 ";
}
