#include "worked/numbertext.h"

#include "worked/decimalarithmetic.h"
#include "worked/failure.h"
#include "worked/fraction.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace meshora {

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// 10^power.
mpz_class tenTo(unsigned long power)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, power);
    return result;
}

// A decimal number as a conversion reads it: its sign, its significant digits and the power of
// ten of its last digit. An exponent too large for any range stops growing at 10^15, so that
// reading it costs nothing.
struct Decimal {
    bool negative = false;
    std::string digits;      // without leading zeros; none for 0
    long long lastPower = 0; // the value is digits x 10^lastPower

    long long leadingPower() const { return lastPower + static_cast<long long>(digits.size()) - 1; }
};

// Builds a Decimal from a number's characters, left to right.
class DecimalReader {
public:
    explicit DecimalReader(bool negative) { m_decimal.negative = negative; }
    void digit(char c)
    {
        if (m_afterPoint)
            ++m_fractionDigits;
        if (!m_decimal.digits.empty() || c != '0')
            m_decimal.digits.push_back(c);
    }
    void point() { m_afterPoint = true; }
    void exponentDigit(char c)
    {
        if (m_exponent < kExponentCeiling)
            m_exponent = m_exponent * 10 + (c - '0');
    }
    void negativeExponent() { m_exponentNegative = true; }
    Decimal decimal() const
    {
        Decimal d = m_decimal;
        d.lastPower = (m_exponentNegative ? -m_exponent : m_exponent) - m_fractionDigits;
        return d;
    }

private:
    static constexpr long long kExponentCeiling = 1'000'000'000'000'000;
    Decimal m_decimal;
    long long m_fractionDigits = 0;
    long long m_exponent = 0;
    bool m_exponentNegative = false;
    bool m_afterPoint = false;
};


// Refuses a decimal outside the range: above the largest magnitude an overflow, below the
// smallest (and not 0) an underflow; the checks before building the value keep a huge exponent
// from costing anything.
void checkRange(const Decimal& d)
{
    if (d.digits.empty())
        return;
    const long long leading = d.leadingPower();
    if (leading > 308)
        throw WorkedFailure(WorkedFailure::Kind::Overflow);
    if (leading < kSmallestPower)
        throw WorkedFailure(WorkedFailure::Kind::Underflow);
}

// The exact value of a decimal in the range; refuses one outside it.
mpq_class exactValue(const Decimal& d)
{
    checkRange(d);
    if (d.digits.empty())
        return 0;
    const mpz_class whole(d.digits);
    mpq_class value = d.lastPower < 0 ? decimalValue(whole, static_cast<unsigned long>(-d.lastPower))
                                      : mpq_class(whole * tenTo(static_cast<unsigned long>(d.lastPower)));
    if (value > largestMagnitude())
        throw WorkedFailure(WorkedFailure::Kind::Overflow);
    return d.negative ? mpq_class(-value) : value;
}

// The double nearest a decimal in the range. Between the largest double and the largest
// magnitude it is the largest double, which the default number text writes as the largest
// magnitude; a value that a double can hold only as 0 is refused as an underflow.
double nearestDouble(const Decimal& d)
{
    checkRange(d);
    if (d.digits.empty())
        return d.negative ? -0.0 : 0.0;
    if (d.leadingPower() == 308)
        exactValue(d); // the one power where the digits decide the overflow
    const std::string text = (d.negative ? "-" : "") + d.digits + 'e' + std::to_string(d.lastPower);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (d.leadingPower() >= 0 && (result.ec == std::errc::result_out_of_range || std::isinf(value)))
        return d.negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    if (result.ec == std::errc::result_out_of_range || value == 0.0)
        throw WorkedFailure(WorkedFailure::Kind::Underflow);
    return value;
}

int digitValue(QChar c, int radix)
{
    int d = -1;
    if (c >= u'0' && c <= u'9')
        d = c.unicode() - u'0';
    else if (c >= u'A' && c <= u'F')
        d = c.unicode() - u'A' + 10;
    else if (c >= u'a' && c <= u'f')
        d = c.unicode() - u'a' + 10;
    return d < radix ? d : -1;
}

// The two-decimal text of a magnitude given as its whole hundredths, most significant digit first
// (leading zeros allowed), with thousands separators; all zeros shows "0.00", never a sign.
QString standardText(bool negative, std::string hundredths)
{
    if (hundredths.find_first_not_of('0') == std::string::npos)
        return QStringLiteral("0.00");
    if (hundredths.size() < 3)
        hundredths.insert(0, 3 - hundredths.size(), '0');
    const std::size_t wholeEnd = hundredths.size() - 2;
    const std::size_t wholeStart = std::min(hundredths.find_first_not_of('0'), wholeEnd - 1);
    std::string text = negative ? "-" : "";
    for (std::size_t i = wholeStart; i < wholeEnd; ++i) {
        if (i > wholeStart && (wholeEnd - i) % 3 == 0)
            text.push_back(',');
        text.push_back(hundredths[i]);
    }
    text.push_back('.');
    text.append(hundredths, wholeEnd);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

QString numberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    // "1e+15" -> "1E+15"
    text.replace(u'e', u'E');
    return text;
}

QString formatStandard(double value)
{
    if (value == 0.0 || std::isnan(value))
        return QStringLiteral("0.00");
    // Checked arithmetic never yields an infinity; should one arrive, it is shown, not grouped.
    if (std::isinf(value))
        return numberText(value);
    // The 15-significant-digit text of the magnitude: d.dddddddddddddde[+-]x
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string sci(buffer, result.ptr);
    const std::size_t ePos = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, ePos - 2);
    const int exponent = std::stoi(sci.substr(ePos + 1));

    auto digitAt = [&](int power) -> char {
        const int index = exponent - power;
        return index >= 0 && index < int(digits.size()) ? digits[std::size_t(index)] : '0';
    };
    // Whole hundredths, most significant first.
    std::string hundredths;
    for (int power = std::max(exponent, 0); power >= -2; --power)
        hundredths.push_back(digitAt(power));
    if (digitAt(-3) >= '5') {
        int i = int(hundredths.size()) - 1;
        while (i >= 0 && hundredths[std::size_t(i)] == '9')
            hundredths[std::size_t(i--)] = '0';
        if (i >= 0)
            ++hundredths[std::size_t(i)];
        else
            hundredths.insert(hundredths.begin(), '1');
    }

    return standardText(value < 0, std::move(hundredths));
}

namespace {

// Only blanks around a strictly read number are ignored; a tab or line feed makes it no number.
QStringView withoutOuterBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.sliced(first, end - first);
}

// The end of a number's whole part that begins at `begin`: its digits, and a thousands separator
// only where the program writes one, after a first group of one to three digits that does not
// begin with 0 and before each group of exactly three ("12,345,678"). A comma anywhere else is
// not part of the number ("1,2", "1,,000", "1234,567", "0,500").
qsizetype wholePartEnd(QStringView t, qsizetype begin)
{
    qsizetype end = begin;
    while (end < t.size() && isAsciiDigit(t[end]))
        ++end;
    const qsizetype firstGroup = end - begin;
    if (firstGroup < 1 || firstGroup > 3 || t[begin] == u'0')
        return end;
    while (end + 3 < t.size() && t[end] == u',' && isAsciiDigit(t[end + 1]) && isAsciiDigit(t[end + 2])
           && isAsciiDigit(t[end + 3]) && (end + 4 == t.size() || !isAsciiDigit(t[end + 4]))) {
        end += 4;
    }
    return end;
}

// Feeds the whole part's digits to the reader, its separators left out.
void readWholePart(QStringView t, qsizetype begin, qsizetype end, DecimalReader& number)
{
    for (qsizetype i = begin; i < end; ++i) {
        if (t[i] != u',')
            number.digit(char(t[i].unicode()));
    }
}

// What the lenient conversion reads from a text: a "&H" / "&O" whole number, or a decimal, or
// nothing (0).
struct LenientReading {
    int radix = 0;                   // 16 or 8 for the whole-number forms, 0 for a decimal
    QString digits;                  // the whole-number form's digits, up to the first that is not one
    std::optional<Decimal> decimal;  // none when the text holds no number
};

LenientReading lenientReading(QStringView text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n')
            compact.append(c);
    }

    LenientReading reading;
    if (compact.size() >= 2 && compact[0] == u'&') {
        const QChar base = compact[1].toUpper();
        const int radix = base == u'H' ? 16 : base == u'O' ? 8 : 0;
        if (radix == 0)
            return reading;
        reading.radix = radix;
        for (qsizetype i = 2; i < compact.size() && digitValue(compact[i], radix) >= 0; ++i)
            reading.digits.append(compact[i]);
        return reading;
    }

    qsizetype i = 0;
    const bool negative = i < compact.size() && compact[i] == u'-';
    if (i < compact.size() && (compact[i] == u'+' || compact[i] == u'-'))
        ++i;
    DecimalReader number(negative);
    const qsizetype wholeEnd = wholePartEnd(compact, i);
    bool digits = wholeEnd > i;
    readWholePart(compact, i, wholeEnd, number);
    i = wholeEnd;
    if (i < compact.size() && compact[i] == u'.') {
        number.point();
        for (++i; i < compact.size() && isAsciiDigit(compact[i]); ++i) {
            digits = true;
            number.digit(char(compact[i].unicode()));
        }
    }
    if (!digits)
        return reading;
    // An exponent counts only with its digits: "1e" reads as 1.
    if (i < compact.size() && (compact[i].toUpper() == u'E' || compact[i].toUpper() == u'D')) {
        qsizetype j = i + 1;
        const bool negativeExponent = j < compact.size() && compact[j] == u'-';
        if (j < compact.size() && (compact[j] == u'+' || compact[j] == u'-'))
            ++j;
        if (j < compact.size() && isAsciiDigit(compact[j])) {
            if (negativeExponent)
                number.negativeExponent();
            for (; j < compact.size() && isAsciiDigit(compact[j]); ++j)
                number.exponentDigit(char(compact[j].unicode()));
        }
    }
    reading.decimal = number.decimal();
    return reading;
}

// The decimal the strict conversion reads; a text that is not a number is a type mismatch.
Decimal strictDecimal(QStringView text)
{
    const WorkedFailure notANumber(WorkedFailure::Kind::TypeMismatch);
    const QStringView t = withoutOuterBlanks(text);
    qsizetype i = 0;
    const bool negative = i < t.size() && t[i] == u'-';
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    DecimalReader number(negative);

    const qsizetype wholeEnd = wholePartEnd(t, i);
    const bool wholeDigits = wholeEnd > i;
    readWholePart(t, i, wholeEnd, number);
    i = wholeEnd;

    bool fractionDigits = false;
    if (i < t.size() && t[i] == u'.') {
        number.point();
        for (++i; i < t.size() && isAsciiDigit(t[i]); ++i) {
            number.digit(char(t[i].unicode()));
            fractionDigits = true;
        }
    }
    if (!wholeDigits && !fractionDigits)
        throw notANumber;

    if (i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
        ++i;
        if (i < t.size() && t[i] == u'-')
            number.negativeExponent();
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        bool expDigits = false;
        for (; i < t.size() && isAsciiDigit(t[i]); ++i) {
            number.exponentDigit(char(t[i].unicode()));
            expDigits = true;
        }
        if (!expDigits)
            throw notANumber;
    }
    if (i != t.size())
        throw notANumber;
    return number.decimal();
}

// The decimal exponent of the first digit of numerator / denominator (both positive): this, or one
// more or less, or two less.
long roughExponent(const mpz_class& numerator, const mpz_class& denominator)
{
    return long(mpz_sizeinbase(numerator.get_mpz_t(), 10)) - long(mpz_sizeinbase(denominator.get_mpz_t(), 10));
}

long roughExponent(const mpq_class& magnitude)
{
    return roughExponent(magnitude.get_num(), magnitude.get_den());
}

// The number of decimal digits of a positive whole number.
unsigned long digitCount(const mpz_class& n)
{
    const auto count = static_cast<unsigned long>(mpz_sizeinbase(n.get_mpz_t(), 10));
    return n < keptPower(10, count - 1) ? count - 1 : count;
}

// The power of ten by which numerator / denominator is scaled to a quotient of digits to
// digits + 3 digits, whatever the rough exponent missed.
long digitsShift(const mpz_class& numerator, const mpz_class& denominator, unsigned long digits)
{
    return long(digits) + 1 - roughExponent(numerator, denominator);
}

// The magnitude numerator / denominator (both positive, in lowest terms or not) correctly rounded
// to the given number of significant digits (15 for the default number text): the digits
// (10^(digits - 1) to 10^digits - 1) and the decimal exponent of the first, worked out exactly.
std::pair<mpz_class, long> exactSignificantDigits(const mpz_class& numerator, const mpz_class& denominator,
                                                  unsigned long digits)
{
    // One division gives the scaled quotient, and the digits beyond are rounded off exactly.
    const long shift = digitsShift(numerator, denominator, digits);
    mpz_class n;
    mpz_class d;
    if (shift >= 0) {
        n = numerator * keptPower(10, static_cast<unsigned long>(shift));
        d = denominator;
    } else {
        n = numerator;
        d = denominator * keptPower(10, static_cast<unsigned long>(-shift));
    }
    mpz_class q;
    mpz_class r;
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    const unsigned long count = digitCount(q);
    long exponent = long(count) - 1 - shift;
    // How the rest (the digits dropped, then r / d) stands to half a unit of the last digit kept.
    int half = 0;
    if (count == digits) {
        half = cmp(mpz_class(2 * r), d);
    } else {
        mpz_class dropped;
        mpz_fdiv_qr(q.get_mpz_t(), dropped.get_mpz_t(), q.get_mpz_t(), keptPower(10, count - digits).get_mpz_t());
        half = cmp(mpz_class(2 * dropped), keptPower(10, count - digits));
        if (half == 0 && sgn(r) != 0)
            half = 1;
    }
    // An exact half goes to the even digit, as a double's own text does.
    if (half > 0 || (half == 0 && mpz_odd_p(q.get_mpz_t())))
        ++q;
    if (q == keptPower(10, digits)) {
        q = keptPower(10, digits - 1);
        ++exponent;
    }
    return {q, exponent};
}

// A positive whole number (or a product of them) between lo x 2^shift and hi x 2^shift, where lo
// and hi have at most a given number of bits: its leading bits and how far they are off.
struct Bracket {
    mpz_class lo;
    mpz_class hi;
    unsigned long shift = 0;
};

// lo and hi cut to `bits` bits, lo rounded down and hi up.
void cut(Bracket& b, unsigned long bits)
{
    const std::size_t size = mpz_sizeinbase(b.hi.get_mpz_t(), 2);
    if (size <= bits)
        return;
    const unsigned long drop = size - bits;
    mpz_fdiv_q_2exp(b.lo.get_mpz_t(), b.lo.get_mpz_t(), drop);
    mpz_cdiv_q_2exp(b.hi.get_mpz_t(), b.hi.get_mpz_t(), drop);
    b.shift += drop;
}

Bracket bracketOf(const mpz_class& n, unsigned long bits)
{
    Bracket b{n, n, 0};
    cut(b, bits);
    return b;
}

Bracket times(const Bracket& a, const Bracket& b, unsigned long bits)
{
    Bracket product{a.lo * b.lo, a.hi * b.hi, a.shift + b.shift};
    cut(product, bits);
    return product;
}

// 5^n by squaring, every product cut.
Bracket powerOfFiveBracket(unsigned long n, unsigned long bits)
{
    Bracket power{1, 1, 0};
    Bracket square{5, 5, 0};
    for (unsigned long rest = n; rest > 0; rest >>= 1) {
        if (rest & 1)
            power = times(power, square, bits);
        if (rest > 1)
            square = times(square, square, bits);
    }
    return power;
}

// A positive value numerator x 2^twos x 5^fives / denominator, its powers of two and five kept
// apart from the rest as exact arithmetic on decimals keeps them.
struct Magnitude {
    const mpz_class& numerator;
    const mpz_class& denominator;
    long twos = 0;
    long fives = 0;
};

// The decimal exponent of the magnitude's 2^twos x 5^fives, rounded down.
long powersExponent(const Magnitude& m)
{
    return static_cast<long>(std::floor(double(m.twos) * 0.3010299956639812 + double(m.fives) * 0.6989700043360188));
}

// The significant digits as above, found from the leading bits of the numbers alone where that
// settles them: the value times a power of ten lies between two fractions of a few hundred bits,
// and where both round to the same digits so does it, as rounding never goes down where the
// value goes up. Nothing where they differ (the value next to a rounding boundary).
std::optional<std::pair<mpz_class, long>> significantDigitsFromLeadingBits(const Magnitude& m, unsigned long digits)
{
    // Scaled by 10^shift the value has about `digits` digits before the point: any shift would
    // do, but a close one keeps the fractions short.
    const long shift = digitsShift(m.numerator, m.denominator, digits) - powersExponent(m);
    const unsigned long bits = 4 * digits + 160;
    Bracket top = bracketOf(m.numerator, bits);
    Bracket bottom = bracketOf(m.denominator, bits);
    const long fives = m.fives + shift;
    if (fives > 0)
        top = times(top, powerOfFiveBracket(static_cast<unsigned long>(fives), bits), bits);
    else if (fives < 0)
        bottom = times(bottom, powerOfFiveBracket(static_cast<unsigned long>(-fives), bits), bits);
    // The least and the greatest the scaled value can be.
    const long twos = m.twos + shift + long(top.shift) - long(bottom.shift);
    mpz_class leastNum = top.lo, leastDen = bottom.hi, mostNum = top.hi, mostDen = bottom.lo;
    if (twos >= 0) {
        leastNum <<= static_cast<mp_bitcnt_t>(twos);
        mostNum <<= static_cast<mp_bitcnt_t>(twos);
    } else {
        leastDen <<= static_cast<mp_bitcnt_t>(-twos);
        mostDen <<= static_cast<mp_bitcnt_t>(-twos);
    }
    const auto least = exactSignificantDigits(leastNum, leastDen, digits);
    if (least != exactSignificantDigits(mostNum, mostDen, digits))
        return std::nullopt;
    return std::pair(least.first, least.second - shift);
}

// The significant digits as above; where the numbers are long, from their leading bits first.
std::pair<mpz_class, long> significantDigits(const Magnitude& m, unsigned long digits)
{
    // Below this many bits in the numbers, and in the powers they are multiplied by, the exact
    // division costs no more than the leading bits do.
    const std::size_t longBits = 16 * digits + 2048;
    const auto bitsOf = [](const mpz_class& n) { return mpz_sizeinbase(n.get_mpz_t(), 2); };
    const long shift = digitsShift(m.numerator, m.denominator, digits);
    const double powerBits = std::abs(double(m.twos)) + 2.33 * std::abs(double(m.fives)) + 3.33 * std::abs(double(shift));
    if (double(bitsOf(m.numerator) + bitsOf(m.denominator)) + powerBits > double(longBits)) {
        if (auto found = significantDigitsFromLeadingBits(m, digits))
            return std::move(*found);
    }
    if (m.twos == 0 && m.fives == 0)
        return exactSignificantDigits(m.numerator, m.denominator, digits);
    const auto [numerator, denominator] = multipliedOut(m.numerator, m.denominator, m.twos, m.fives);
    return exactSignificantDigits(numerator, denominator, digits);
}

} // namespace

double lenientNumber(QStringView text)
{
    const LenientReading reading = lenientReading(text);
    if (reading.radix != 0) {
        double value = 0.0;
        for (QChar c : reading.digits)
            value = checked(value * reading.radix + digitValue(c, reading.radix));
        return value;
    }
    return reading.decimal ? nearestDouble(*reading.decimal) : 0.0;
}

mpq_class lenientExact(QStringView text)
{
    const LenientReading reading = lenientReading(text);
    if (reading.radix != 0) {
        mpz_class value = 0;
        for (QChar c : reading.digits) {
            value = value * reading.radix + digitValue(c, reading.radix);
            if (mpq_class(value) > largestMagnitude())
                throw WorkedFailure(WorkedFailure::Kind::Overflow);
        }
        return mpq_class(value);
    }
    return reading.decimal ? exactValue(*reading.decimal) : mpq_class(0);
}

mpq_class strictExact(QStringView text)
{
    return exactValue(strictDecimal(text));
}

std::optional<mpq_class> tryStrictExact(QStringView text)
{
    try {
        return strictExact(text);
    } catch (const WorkedFailure&) {
        return std::nullopt;
    }
}

const mpq_class& largestMagnitude()
{
    static const mpq_class largest(mpz_class(179769313486232) * tenTo(294));
    return largest;
}

namespace {

// Significant digits (no trailing zeros, the first not 0) whose first digit stands for
// 10^exponent, laid out as the default number text lays out its digits: plain notation for
// exponents -4 to 14, "1.5E+15" / "1E-05" beyond.
QString laidOutNumber(bool negative, const std::string& digits, long exponent)
{
    std::string text = negative ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text.push_back('.');
            text.append(digits, 1);
        }
        const long magnitude = exponent < 0 ? -exponent : exponent;
        text += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
            text += "0";
        text += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const auto wholeDigits = std::size_t(exponent + 1);
        if (digits.size() <= wholeDigits) {
            text += digits + std::string(wholeDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, wholeDigits);
            text.push_back('.');
            text.append(digits, wholeDigits);
        }
    } else {
        text += "0.";
        text.append(std::size_t(-exponent - 1), '0');
        text += digits;
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string withoutTrailingZeros(std::string digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return digits;
}

// The default number text's layout of a value (sign x magnitude) with the given number of
// significant digits.
QString numberTextOf(int sign, const Magnitude& magnitude, unsigned long digits)
{
    if (sign == 0)
        return QStringLiteral("0");
    const auto [digitValue, exponent] = significantDigits(magnitude, digits);
    return laidOutNumber(sign < 0, withoutTrailingZeros(digitValue.get_str()), exponent);
}

QString numberTextOf(const mpq_class& value, unsigned long digits)
{
    const mpz_class magnitude = abs(value.get_num());
    return numberTextOf(sgn(value), {magnitude, value.get_den()}, digits);
}

} // namespace

QString numberText(const mpq_class& value)
{
    return numberTextOf(value, 15);
}

QString numberText(const Fraction& value)
{
    const mpz_class magnitude = abs(value.numerator());
    return numberTextOf(value.sign(), {magnitude, value.denominator(), value.twos(), value.fives()}, 15);
}

QString timesName(const QString& number, QStringView name)
{
    return (number.contains(u'E') ? QStringLiteral(" x ") : QString()) + name.toString();
}

QString termText(const mpq_class& coefficient, QStringView name)
{
    const QString number = numberText(coefficient);
    return number + timesName(number, name);
}

std::pair<QString, QString> differingNumberTexts(const mpq_class& a, const mpq_class& b)
{
    std::pair<QString, QString> texts{numberText(a), numberText(b)};
    if (texts.first != texts.second || a == b)
        return texts;
    // Alike to 15 digits, they differ first about where their difference begins: start a little
    // before it, so that values alike to thousands of digits cost no more than a few tries.
    const long needed = roughExponent(abs(a)) - roughExponent(mpq_class(abs(mpq_class(a - b))));
    for (unsigned long digits = std::max(16L, needed - 2);; ++digits) {
        texts = {numberTextOf(a, digits), numberTextOf(b, digits)};
        if (texts.first != texts.second)
            return texts;
    }
}

QString exactNumberText(const mpq_class& value)
{
    if (sgn(value) == 0)
        return QStringLiteral("0");
    // value = numerator / (2^twos x 5^fives) = numerator x 10^scale / denominator x 10^-scale.
    mpz_class rest = value.get_den();
    const auto twos = static_cast<unsigned long>(mpz_scan1(rest.get_mpz_t(), 0));
    mpz_tdiv_q_2exp(rest.get_mpz_t(), rest.get_mpz_t(), twos);
    const mpz_class five = 5;
    const auto fives = static_cast<unsigned long>(mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), five.get_mpz_t()));
    if (rest != 1)
        return numberText(value); // no finite decimal: the rounded text is the nearest one can write
    const unsigned long scale = std::max(twos, fives);
    mpz_class scaled = abs(value.get_num()) * tenTo(scale);
    mpz_divexact(scaled.get_mpz_t(), scaled.get_mpz_t(), value.get_den().get_mpz_t());
    const std::string all = scaled.get_str();
    const long exponent = static_cast<long>(all.size()) - 1 - static_cast<long>(scale);
    return laidOutNumber(sgn(value) < 0, withoutTrailingZeros(all), exponent);
}

namespace {

// Two decimals of numerator / denominator (a positive denominator).
QString twoDecimals(int sign, const mpz_class& magnitude, const mpz_class& denominator)
{
    const mpz_class n = magnitude * 100;
    mpz_class hundredths;
    mpz_class r;
    mpz_fdiv_qr(hundredths.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), denominator.get_mpz_t());
    if (2 * r >= denominator)
        ++hundredths;
    return standardText(sign < 0, hundredths.get_str());
}

} // namespace

QString formatStandard(const mpq_class& value)
{
    return twoDecimals(sgn(value), abs(value.get_num()), value.get_den());
}

QString formatStandard(const Fraction& value)
{
    const mpz_class magnitude = abs(value.numerator());
    const Magnitude m{magnitude, value.denominator(), value.twos(), value.fives()};
    // Where its leading digit's exponent (known give or take three) is below -6, the value is below
    // a ten-thousandth and shows 0.00 without multiplying out powers of many digits.
    if (roughExponent(magnitude, value.denominator()) + powersExponent(m) < -6)
        return standardText(false, "0");
    const auto [numerator, denominator] = multipliedOut(m.numerator, m.denominator, m.twos, m.fives);
    return twoDecimals(value.sign(), numerator, denominator);
}

qint16 round16(QStringView text)
{
    // Rounded from the exact decimal, so that no double's rounding or range decides it: 1e-400
    // is 0, and 32767.49999999999999999 is 32767.
    const mpq_class value = strictExact(text);
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    const int half = cmp(mpq_class(value - whole), mpq_class(1, 2));
    if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t())))
        ++whole;
    if (whole < -32768 || whole > 32767)
        throw WorkedFailure(WorkedFailure::Kind::Overflow);
    return qint16(whole.get_si());
}

} // namespace meshora
