#include "worked/numbertext.h"

#include "worked/failure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace meshora {

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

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

// Reads a plain decimal text ("-12.5E3") that the callers have already checked.
// Beyond the 64-bit range is an overflow; below it underflows to a signed zero.
double parseDecimal(const std::string& text)
{
    double value = 0.0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc::result_out_of_range)
        return value;

    // Out of range: decide between overflow and underflow from the decimal exponent.
    bool negative = false;
    const char* p = first;
    if (p != last && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    long magnitude = 0; // power of ten of the first significant digit, plus one
    bool seenSignificant = false;
    bool afterPoint = false;
    std::string significant;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        if (!seenSignificant && *p == '0') {
            if (afterPoint)
                --magnitude;
            continue;
        }
        seenSignificant = true;
        significant.push_back(*p);
        if (!afterPoint)
            ++magnitude;
    }
    long exponent = 0;
    if (p != last) {
        ++p;
        bool expNegative = false;
        if (p != last && (*p == '-' || *p == '+')) {
            expNegative = *p == '-';
            ++p;
        }
        for (; p != last; ++p) {
            if (exponent < 100000000)
                exponent = exponent * 10 + (*p - '0');
        }
        if (expNegative)
            exponent = -exponent;
    }
    if (magnitude + exponent > 0) {
        // The default number text of the largest value rounds it up to 1.79769313486232E+308:
        // what the program wrote must read back.
        const std::string largestShown = "179769313486232";
        while (significant.size() > largestShown.size() && significant.back() == '0')
            significant.pop_back();
        if (magnitude + exponent == 309 && significant.size() <= largestShown.size()
            && significant + std::string(largestShown.size() - significant.size(), '0') <= largestShown) {
            return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
        }
        throw WorkedFailure(WorkedFailure::Kind::Overflow);
    }
    return negative ? -0.0 : 0.0;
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

// What the lenient conversion reads from a text: a "&H" / "&O" whole number, or a plain
// decimal text ("-12.5e3"), or nothing (0).
struct LenientReading {
    int radix = 0;          // 16 or 8 for the whole-number forms, 0 for a decimal
    QString digits;         // the whole-number form's digits, up to the first that is not one
    std::string decimal;    // the decimal, empty when the text holds no number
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

    std::string number;
    qsizetype i = 0;
    if (i < compact.size() && (compact[i] == u'+' || compact[i] == u'-')) {
        if (compact[i] == u'-')
            number.push_back('-');
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < compact.size(); ++i) {
        const QChar c = compact[i];
        if (isAsciiDigit(c)) {
            digits = true;
            number.push_back(char(c.unicode()));
        } else if (c == u'.' && !point) {
            point = true;
            number.push_back('.');
        } else {
            break;
        }
    }
    if (!digits)
        return reading;
    if (i < compact.size()) {
        const QChar marker = compact[i].toUpper();
        if (marker == u'E' || marker == u'D') {
            qsizetype j = i + 1;
            std::string exponent = "e";
            if (j < compact.size() && (compact[j] == u'+' || compact[j] == u'-'))
                exponent.push_back(char(compact[j++].unicode()));
            bool expDigits = false;
            for (; j < compact.size() && isAsciiDigit(compact[j]); ++j) {
                expDigits = true;
                exponent.push_back(char(compact[j].unicode()));
            }
            if (expDigits)
                number += exponent;
        }
    }
    reading.decimal = number;
    return reading;
}

// The decimal text the strict conversion reads ("-12.5e3", separators taken out), or none.
std::optional<std::string> strictDecimal(QStringView text)
{
    const QStringView t = withoutOuterBlanks(text);
    std::string number;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        number.push_back(char(t[i++].unicode()));

    // Whole part: digits, or groups of three after a thousands separator.
    qsizetype groupLength = 0;
    bool grouped = false;
    bool wholeDigits = false;
    for (; i < t.size(); ++i) {
        if (isAsciiDigit(t[i])) {
            number.push_back(char(t[i].unicode()));
            ++groupLength;
            wholeDigits = true;
        } else if (t[i] == u',') {
            if (groupLength == 0 || (grouped && groupLength != 3) || (!grouped && groupLength > 3))
                return std::nullopt;
            grouped = true;
            groupLength = 0;
        } else {
            break;
        }
    }
    if (grouped && groupLength != 3)
        return std::nullopt;

    bool fractionDigits = false;
    if (i < t.size() && t[i] == u'.') {
        number.push_back('.');
        for (++i; i < t.size() && isAsciiDigit(t[i]); ++i) {
            number.push_back(char(t[i].unicode()));
            fractionDigits = true;
        }
    }
    if (!wholeDigits && !fractionDigits)
        return std::nullopt;

    if (i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
        number.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            number.push_back(char(t[i++].unicode()));
        bool expDigits = false;
        for (; i < t.size() && isAsciiDigit(t[i]); ++i) {
            number.push_back(char(t[i].unicode()));
            expDigits = true;
        }
        if (!expDigits)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    if (number.front() == '+')
        number.erase(number.begin());
    return number;
}

const mpq_class& largestDouble()
{
    static const mpq_class largest(std::numeric_limits<double>::max());
    return largest;
}

// The exact value of a decimal text that parseDecimal reads, in the same range: what it
// refuses is refused, and what it reads as 0 (all digits lost below the range) is 0. A value
// within the range has a power of ten no larger than its own digits and the range allow.
mpq_class parseExact(const std::string& text)
{
    const double rounded = parseDecimal(text);
    if (rounded == 0.0)
        return 0;
    const bool negative = !text.empty() && text.front() == '-';
    std::string digits;
    long fractionDigits = 0;
    bool afterPoint = false;
    std::size_t p = negative || (!text.empty() && text.front() == '+') ? 1 : 0;
    for (; p < text.size() && text[p] != 'e' && text[p] != 'E'; ++p) {
        if (text[p] == '.') {
            afterPoint = true;
            continue;
        }
        if (afterPoint)
            ++fractionDigits;
        if (!digits.empty() || text[p] != '0')
            digits.push_back(text[p]);
    }
    long exponent = 0;
    if (p < text.size()) {
        ++p;
        bool expNegative = false;
        if (p < text.size() && (text[p] == '-' || text[p] == '+'))
            expNegative = text[p++] == '-';
        for (; p < text.size(); ++p) {
            if (exponent < 100000000)
                exponent = exponent * 10 + (text[p] - '0');
        }
        if (expNegative)
            exponent = -exponent;
    }
    const long scale = exponent - fractionDigits;
    mpz_class whole(digits);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
    mpq_class value = scale < 0 ? mpq_class(whole, power) : mpq_class(whole * power);
    value.canonicalize();
    // The default number text of the largest value reads back as that value.
    if (value > largestDouble())
        value = largestDouble();
    return negative ? mpq_class(-value) : value;
}

// 10^power.
mpz_class tenTo(unsigned long power)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, power);
    return result;
}

// The magnitude correctly rounded to 15 significant digits: the digits (10^14 to 10^15 - 1)
// and the decimal exponent of the first.
std::pair<mpz_class, long> fifteenDigits(const mpq_class& magnitude)
{
    const mpz_class& num = magnitude.get_num();
    const mpz_class& den = magnitude.get_den();
    long exponent = long(mpz_sizeinbase(num.get_mpz_t(), 10)) - long(mpz_sizeinbase(den.get_mpz_t(), 10));
    static const mpz_class kLow = tenTo(14);
    static const mpz_class kHigh = tenTo(15);
    for (;;) {
        const long shift = 14 - exponent;
        const mpz_class n = shift >= 0 ? mpz_class(num * tenTo(static_cast<unsigned long>(shift))) : num;
        const mpz_class d = shift >= 0 ? den : mpz_class(den * tenTo(static_cast<unsigned long>(-shift)));
        mpz_class q;
        mpz_class r;
        mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
        if (q >= kHigh) {
            ++exponent;
            continue;
        }
        if (q < kLow) {
            --exponent;
            continue;
        }
        // An exact half goes to the even digit, as a double's own text does.
        const int half = cmp(mpz_class(2 * r), d);
        if (half > 0 || (half == 0 && mpz_odd_p(q.get_mpz_t())))
            ++q;
        if (q == kHigh) {
            q = kLow;
            ++exponent;
        }
        return {q, exponent};
    }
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
    if (reading.decimal.empty())
        return 0.0;
    return parseDecimal(reading.decimal);
}

mpq_class lenientExact(QStringView text)
{
    const LenientReading reading = lenientReading(text);
    if (reading.radix != 0) {
        mpz_class value = 0;
        for (QChar c : reading.digits) {
            value = value * reading.radix + digitValue(c, reading.radix);
            if (mpq_class(value) > largestDouble())
                throw WorkedFailure(WorkedFailure::Kind::Overflow);
        }
        return mpq_class(value);
    }
    if (reading.decimal.empty())
        return 0;
    return parseExact(reading.decimal);
}

namespace {

// A strict number text parsed as Parse reads it; nothing when the text is no number or its
// value is beyond the range.
template <typename T, typename Parse>
std::optional<T> tryStrict(QStringView text, Parse parse)
{
    const std::optional<std::string> number = strictDecimal(text);
    if (!number)
        return std::nullopt;
    try {
        return parse(*number);
    } catch (const WorkedFailure&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<double> tryStrictNumber(QStringView text)
{
    return tryStrict<double>(text, parseDecimal);
}

std::optional<mpq_class> tryStrictExact(QStringView text)
{
    return tryStrict<mpq_class>(text, parseExact);
}

mpq_class strictExact(QStringView text)
{
    std::optional<mpq_class> value = tryStrictExact(text);
    if (!value)
        throw WorkedFailure(WorkedFailure::Kind::TypeMismatch);
    return *value;
}

QString numberText(const mpq_class& value)
{
    if (sgn(value) == 0)
        return QStringLiteral("0");
    const auto [digitValue, exponent] = fifteenDigits(abs(value));
    std::string digits = digitValue.get_str();
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text = sgn(value) < 0 ? "-" : "";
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

QString formatStandard(const mpq_class& value)
{
    const mpq_class magnitude = abs(value);
    const mpz_class n = magnitude.get_num() * 100;
    const mpz_class& d = magnitude.get_den();
    mpz_class hundredths;
    mpz_class r;
    mpz_fdiv_qr(hundredths.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    if (2 * r >= d)
        ++hundredths;
    return standardText(sgn(value) < 0, hundredths.get_str());
}

double strictNumber(QStringView text)
{
    const auto value = tryStrictNumber(text);
    if (!value)
        throw WorkedFailure(WorkedFailure::Kind::TypeMismatch);
    return *value;
}

qint16 round16(double value)
{
    if (std::isnan(value))
        throw WorkedFailure(WorkedFailure::Kind::Overflow);
    const double rounded = std::nearbyint(value);
    if (rounded < -32768.0 || rounded > 32767.0)
        throw WorkedFailure(WorkedFailure::Kind::Overflow);
    return qint16(rounded);
}

qint16 round16(QStringView text)
{
    return round16(strictNumber(text));
}

double truncateValue(double value)
{
    return std::trunc(value);
}

} // namespace meshora
