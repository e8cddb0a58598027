#pragma once

#include <QRandomGenerator>

#include <gmpxx.h>

namespace meshora::test {

// 10^power, for a power of either sign.
mpq_class powerOfTen(long power);

// A decimal of `digits` digits drawn from the generator (the first not 0), then `trailing` zeros
// (so that its numerator has factors 2 and 5), over 10^places: more places than digits make it
// tiny, places below 0 scale it up. With the given sign.
mpq_class randomDecimal(QRandomGenerator& random, int digits, long places, int sign = 1, int trailing = 0);

} // namespace meshora::test
