#pragma once

#include <QString>
#include <QTest>

namespace meshora::test {

// The expected text stored under tests/golden, byte for byte.
QString golden(const QString& relativePath);

// The first line where two worked texts differ, for failure messages ("" when equal).
QString firstDifference(const QString& actual, const QString& expected);

// Whether a worked text divides by 0 or says to: "/ 0", "/ -0", "by 0", "by  0".
bool dividesByZero(const QString& text);

} // namespace meshora::test

// Compares two worked texts whole; on failure names the first differing line.
#define MESHORA_COMPARE_TEXT(actual, expected)                                                     \
    do {                                                                                           \
        const QString meshoraActual_ = (actual);                                                   \
        const QString meshoraExpected_ = (expected);                                               \
        if (meshoraActual_ != meshoraExpected_)                                                    \
            QFAIL(qPrintable(::meshora::test::firstDifference(meshoraActual_, meshoraExpected_))); \
    } while (false)
