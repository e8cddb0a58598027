#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <gmpxx.h>

#include <optional>
#include <utility>

namespace meshora {

class Fraction;

// Number texts always use "." for decimals and "," for thousands, whatever the
// regional settings, so that every text the program writes reads back exactly.

// Shortest text with at most 15 significant digits; plain notation for decimal
// exponents -4 to 14, "1E+15" / "1E-05" beyond. A negative zero shows as "0".
QString numberText(double value);

// Two decimals with thousands separators, halves rounded away from zero as judged on
// the value's 15-significant-digit text. A value that rounds to zero shows "0.00".
QString formatStandard(double value);

// The range of a typed number: a magnitude of at most 1.79769313486232E+308 (the largest double
// as the default number text writes it, so that every value within the range of a double reads
// back) and, unless it is 0, of at least 1E-99999 (10^kSmallestPower): the smallest number a box's
// 100,000 characters hold written out (".000...01"), so that an exponent makes no number costlier
// to work with than a box full of digits. Beyond it a conversion refuses the number, as an
// overflow above and an underflow below, however many digits or however large an exponent the
// text holds; it never changes a number to fit.
inline constexpr long long kSmallestPower = -99999;
const mpq_class& largestMagnitude();

// Lenient conversion: the leading number of the text (blanks, tabs and line feeds ignored, "&H"
// hex and "&O" octal accepted); no number gives 0. A number beyond the range is refused, and so is
// one that a double holds only as 0; otherwise it is the nearest double (the largest double for
// a number between it and 1.79769313486232E+308).
double lenientNumber(QStringView text);

// The same reading done exactly: the part of the text it reads (and what it refuses as no number)
// is as above, and that decimal becomes the rational it writes, so "0.1" is one tenth, "1e16" is
// 10^16 and "1E-400" is 10^-400. Beyond the range it is refused as above.
mpq_class lenientExact(QStringView text);
// Strict conversion, read exactly as above: the whole text (outer blanks aside, but not tabs or
// line feeds) must be a number; a text that is not one is a type mismatch, a number out of range
// as above.
std::optional<mpq_class> tryStrictExact(QStringView text);
mpq_class strictExact(QStringView text);

// An exact value correctly rounded where it is written: the default number text (15
// significant digits, as above; an exact half to the even digit, as a double's text has it),
// and two decimals with thousands separators (halves away from zero). A value that rounds to
// zero shows "0" or "0.00", never a sign.
QString numberText(const mpq_class& value);
QString formatStandard(const mpq_class& value);
// The same texts of a value kept out of lowest terms.
QString numberText(const Fraction& value);
QString formatStandard(const Fraction& value);
// The default number texts of two values, with as many more significant digits as it takes for
// the texts of two different values to differ: 1.0000000000000001 and 1 give
// "1.0000000000000001" and "1", where the default number text shows both as "1".
std::pair<QString, QString> differingNumberTexts(const mpq_class& a, const mpq_class& b);

// What stands between a coefficient's number text and the name it multiplies, then the name:
// nothing ("3Y", "19I1"), or, after a number in E form, which a name glued to it would read as
// part of, a times sign ("1E-06 x Y").
QString timesName(const QString& number, QStringView name);
// A coefficient and the name it multiplies, as the lessons write a term: "3Y", "1E-06 x I1".
QString termText(const mpq_class& coefficient, QStringView name);

// A value a typed decimal holds, written with every digit it has (laid out as the default number
// text), so that the strict conversion reads it back as exactly that value: "2" for what "2x"
// was read as. A value no decimal writes (a third) is the default number text.
QString exactNumberText(const mpq_class& value);

// 16-bit rounding of a text: the strict conversion, read exactly, then the nearest whole number,
// halves to even; outside -32768..32767 throws an overflow.
qint16 round16(QStringView text);

} // namespace meshora
