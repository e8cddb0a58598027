#pragma once

#include <QTest>

// Ranges on which the design quartic's and cubic's scans cannot run or find no root, and
// the one line each stage writes instead: columns start, last, step, line.
inline void addScanStopRows()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("line");
    QTest::newRow("zero step") << "-3" << "6" << "0"
                               << "--> Stopped: COUNTER (TCT) is 0, so X would never move from START ";
    QTest::newRow("zero step on a one-point range") << "2" << "2" << "0"
                               << "--> Stopped: COUNTER (TCT) is 0, so X would never move from START ";
    QTest::newRow("step away from LAST") << "-3" << "6" << "-0.0001"
        << "--> Stopped: COUNTER (TCT) = -0.0001 leads away from LAST = 6, starting at START = -3 ";
    QTest::newRow("upward step above LAST") << "7" << "6" << "0.1"
        << "--> Stopped: COUNTER (TCT) = 0.1 leads away from LAST = 6, starting at START = 7 ";
    QTest::newRow("step too small to move START") << "1E+17" << "2E+17" << "1"
        << "--> Stopped: COUNTER (TCT) = 1 is too small to move X from 1E+17 ";
    QTest::newRow("X stops moving on the way") << "9007199254740900" << "9007199254741000" << "1"
        << "--> Stopped: COUNTER (TCT) = 1 is too small to move X from 9.00719925474099E+15 ";
    QTest::newRow("more than ten million steps") << "-3" << "6" << "0.0000001"
        << "--> Stopped: the scan from -3 to 6 by 1E-07 would take more than 10,000,000 steps ";
    QTest::newRow("F(X) beyond the range of numbers") << "1E+150" << "1E+151" << "1E+145"
        << "--> Stopped: F(X) is beyond the range of numbers at X = 1E+150 ";
    QTest::newRow("LAST not a number") << "-3" << "six" << "abc"
        << "--> Stopped: TL (LAST) holds \"six\", which cannot be read as a number ";
    QTest::newRow("LAST empty") << "-3" << "" << "0.1" << "--> Stopped: TL (LAST) is empty, not a number ";
    QTest::newRow("COUNTER not a number") << "-3" << "6" << "0,0001"
        << "--> Stopped: TCT (COUNTER) holds \"0,0001\", which cannot be read as a number ";
    QTest::newRow("COUNTER empty") << "-3" << "6" << "" << "--> Stopped: TCT (COUNTER) is empty, not a number ";
    QTest::newRow("START beyond the range of numbers") << "1E+999" << "6" << "0.1"
        << "--> Stopped: TS (START) holds \"1E+999\", a number beyond the range of numbers ";
    QTest::newRow("no root in the range") << "-1" << "0.5" << "0.0001"
        << "--> No Root Was Found Between X = -1 And X = 0.5 ";
}
