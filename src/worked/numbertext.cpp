#include "worked/numbertext.h"

#include "worked/failure.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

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

    std::string whole = hundredths.substr(0, hundredths.size() - 2);
    const std::string decimals = hundredths.substr(hundredths.size() - 2);
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);

    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped.push_back(',');
        grouped.push_back(whole[i]);
    }
    const bool isZero = whole == "0" && decimals == "00";
    const std::string text = (value < 0 && !isZero ? "-" : "") + grouped + "." + decimals;
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

double lenientNumber(QStringView text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n')
            compact.append(c);
    }

    if (compact.size() >= 2 && compact[0] == u'&') {
        const QChar base = compact[1].toUpper();
        const int radix = base == u'H' ? 16 : base == u'O' ? 8 : 0;
        if (radix == 0)
            return 0.0;
        double value = 0.0;
        for (qsizetype i = 2; i < compact.size(); ++i) {
            const int d = digitValue(compact[i], radix);
            if (d < 0)
                break;
            value = checked(value * radix + d);
        }
        return value;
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
        return 0.0;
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
    return parseDecimal(number);
}

std::optional<double> tryStrictNumber(QStringView text)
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
    try {
        return parseDecimal(number);
    } catch (const WorkedFailure&) {
        return std::nullopt;
    }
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
