/*
 * Tests the conversions between text and values: the default 15-digit text and the two-decimal
 * grouped text of doubles and exact rationals, the lenient and strict readings of typed text,
 * rounding a text to an integer in -32768..32767, and the arithmetic that throws WorkedFailure.
 * The helpers above the class work out expected results independently. leadingPower and
 * plainNumberText find the 15-digit text by one exact division, and nearestDouble finds the double
 * a lenient reading should give. readingOf and kindOf turn a thrown failure into a word or a kind
 * that a row can name. initTestCase sets a German locale before every other slot, so each runs
 * under a decimal comma. Random slots use fixed seeds, so each run draws the same values.
 */
#include "support/randomdecimals.h"
#include "worked/failure.h"
#include "worked/numbertext.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

using namespace meshora;

// Registered so that strict_data can hold an optional in a column; an empty optional marks a text
// that must fail.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The kind of failure a call throws; -1 when it throws none.
template <typename Call>
int kindOf(Call call)
{
    // Only WorkedFailure is caught here; any other exception leaves the slot and fails it.
    try {
        call();
    } catch (const WorkedFailure& failure) {
        return int(failure.kind());
    }
    return -1;
}

using test::powerOfTen;
using test::randomDecimal;

// The power of ten of a value's leading digit: 10^p <= |value| < 10^(p + 1).
long leadingPower(const mpq_class& value)
{
    const mpq_class magnitude = abs(value);
    // Starts from the digit count of the numerator less that of the denominator, a guess the loops
    // below move by one until 10^p <= |value| < 10^(p+1). For 1/3 the guess is 1 - 1 = 0; 1/3 < 1
    // lowers it to -1, and 1/3 >= 0.1 keeps it there. The value must be nonzero, or the first loop
    // would never end.
    long p = long(mpz_sizeinbase(magnitude.get_num_mpz_t(), 10)) - long(mpz_sizeinbase(magnitude.get_den_mpz_t(), 10));
    while (magnitude < powerOfTen(p))
        --p;
    while (magnitude >= powerOfTen(p + 1))
        ++p;
    return p;
}

// What a reading gives, as num/den, or why it refuses.
template <typename Read>
QString readingOf(Read read)
{
    try {
        // The exact value comes back as num/den, or as the numerator alone when the denominator is
        // 1, which is why rows write "25/2" or "16".
        return QString::fromStdString(read().get_str());
    } catch (const WorkedFailure& failure) {
        // Each refusal maps to the word the data rows use. Any other kind becomes "failure", which
        // no row expects, so an unexpected kind shows up as a mismatch.
        switch (failure.kind()) {
        case WorkedFailure::Kind::Overflow: return QStringLiteral("too large");
        case WorkedFailure::Kind::Underflow: return QStringLiteral("too small");
        case WorkedFailure::Kind::TypeMismatch: return QStringLiteral("no number");
        default: return QStringLiteral("failure");
        }
    }
}

// The double nearest an exact value (the largest double for one beyond it, as the readings take
// the largest double's text), found from the double below it and the one above.
double nearestDouble(const mpq_class& value)
{
    // Must come first: past the largest double, nextafter would step to infinity and the distances
    // below would leave the finite range.
    if (abs(value) >= mpq_class(std::numeric_limits<double>::max()))
        return sgn(value) < 0 ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    const double toward = value.get_d(); // toward 0
    // The double one step farther from 0, so the value lies between toward and away. For 2e-324,
    // toward is 0 and away is the smallest subnormal, about 4.94E-324.
    const double away = std::nextafter(toward, sgn(value) < 0 ? -INFINITY : INFINITY);
    // Both distances are exact rationals, so no double rounding decides which side is nearer. For
    // 2e-324, the distance below (2e-324) is less than the one above, so 0 wins.
    const mpq_class below = abs(value - mpq_class(toward));
    const mpq_class above = abs(mpq_class(away) - value);
    if (below != above)
        return below < above ? toward : away;
    // A tie goes to the even significand.
    std::uint64_t bits = 0;
    // The lowest bit of the double's bits is the last bit of its significand, for normal and
    // subnormal values alike.
    std::memcpy(&bits, &toward, sizeof bits);
    return bits % 2 == 0 ? toward : away;
}

// The default number text worked out the plain way, apart from the code under test: 15 digits
// from the leading power by one exact division, the remainder set against a half (a half to the
// even digit), laid out plain for exponents -4 to 14.
QString plainNumberText(const mpq_class& value)
{
    // Zero has no leading power, so it is answered before leadingPower is called.
    if (sgn(value) == 0)
        return QStringLiteral("0");
    // With p the leading power, |value| x 10^(14 - p) lies in [10^14, 10^15), so its integer part
    // holds the 15 significant digits.
    long exponent = leadingPower(value);
    // |value| x 10^(14 - exponent) as top / bottom, multiplied out on the side it belongs.
    const long shift = 14 - exponent;
    // A negative shift would make the power of ten a fraction, so the power goes into whichever
    // side keeps both integers. For 1234567890123456, p = 15 and shift = -1, so bottom is 10.
    const mpz_class top = abs(value.get_num()) * (shift >= 0 ? powerOfTen(shift).get_num() : mpz_class(1));
    const mpz_class bottom = value.get_den() * (shift < 0 ? powerOfTen(-shift).get_num() : mpz_class(1));
    mpz_class digits;
    mpz_class rest;
    // Floor division gives the 15 digits and a remainder below bottom, from which the rounding is
    // decided exactly.
    mpz_fdiv_qr(digits.get_mpz_t(), rest.get_mpz_t(), top.get_mpz_t(), bottom.get_mpz_t());
    // Setting 2 x rest against bottom compares the dropped part with a half without fractions. For
    // -200000000000001/2 (p = 14, shift 0) the digits are 100000000000000 and rest is 1, so 2 =
    // bottom is a tie. The digits are even, so they stay, giving "-100000000000000".
    const int half = cmp(mpz_class(2 * rest), bottom);
    if (half > 0 || (half == 0 && mpz_odd_p(digits.get_mpz_t())))
        ++digits;
    // Rounding 999999999999999 up gives 10^15, one digit too many; the digits become 10^14 and the
    // exponent rises. This is how 9999999999999999/10^16 is written "1".
    if (digits == powerOfTen(15).get_num()) {
        digits = powerOfTen(14).get_num();
        ++exponent;
    }
    std::string t = digits.get_str();
    // Trailing zeros are dropped so the text ends at its last significant digit. The digits are
    // never 0, so at least the leading digit stays.
    while (t.size() > 1 && t.back() == '0')
        t.pop_back();
    std::string text = sgn(value) < 0 ? "-" : "";
    // E form outside exponents -4..14, with at least two exponent digits, as in "1E-05" and
    // "1E+15".
    if (exponent < -4 || exponent >= 15) {
        text.append(t, 0, 1);
        if (t.size() > 1) {
            text.push_back('.');
            text.append(t, 1);
        }
        const std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
        text.append(exponent < 0 ? "E-" : "E+");
        if (power.size() < 2)
            text.push_back('0');
        text.append(power);
    } else if (exponent >= 0) {
        // The digits are padded with zeros out to the units place when the value has fewer
        // significant digits than whole places. For 1e14, "1" becomes fifteen characters.
        t.resize(std::max(t.size(), std::size_t(exponent + 1)), '0');
        text.append(t, 0, std::size_t(exponent + 1));
        if (t.size() > std::size_t(exponent + 1)) {
            text.push_back('.');
            text.append(t, std::size_t(exponent + 1));
        }
    } else {
        // For exponents -1..-4, -exponent - 1 zeros follow "0.". For 0.0001, the exponent is -4,
        // so three zeros come before the "1".
        text.append("0.");
        text.append(std::size_t(-exponent - 1), '0');
        text.append(t);
    }
    return QString::fromStdString(text);
}

} // namespace

// Each slot ending in _data supplies the rows of the slot of the same name. initTestCase runs
// once, before all of them.
class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Regional settings with a decimal comma must not change any number text.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The return value is not checked, so where that C locale is missing, only the Qt default
        // changes.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }

    // 15 significant digits, half to even, plain layout only for exponents -4..14, and -0 written
    // as 0. For "0.1 + 0.2", the sum 0.30000000000000004 rounds at 15 digits to 0.3.
    void defaultText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2.0 << "2";
        QTest::newRow("negative whole") << -3.0 << "-3";
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("a third, 15 digits") << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("negative fraction") << -2.25 << "-2.25";
        QTest::newRow("0.1 + 0.2 shows 0.3") << 0.1 + 0.2 << "0.3";
        QTest::newRow("15 digits stay plain") << 123456789012345.0 << "123456789012345";
        QTest::newRow("exponent 14 is plain") << 1e14 << "100000000000000";
        QTest::newRow("exponent 15 switches") << 1e15 << "1E+15";
        QTest::newRow("exponent -4 is plain") << 0.0001 << "0.0001";
        QTest::newRow("exponent -5 switches") << 0.00001 << "1E-05";
        QTest::newRow("large with digits") << -1.5e20 << "-1.5E+20";
        QTest::newRow("negative zero shows 0") << -0.0 << "0";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("16-bit integer") << double(qint16(-32768)) << "-32768";
        QTest::newRow("rounds to 15 digits") << 2.0 / 3.0 << "0.666666666666667";
        // The largest double, 1.7976931348623157E+308, rounds at its 15th digit to ...232; that
        // text is above the double itself.
        QTest::newRow("largest value rounds up in its text")
            << std::numeric_limits<double>::max() << "1.79769313486232E+308";
        QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << "4.94065645841247E-324";
    }
    void defaultText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numberText(value), text);
    }

    // Groups of three with commas and exactly two decimals, a half rounded away from zero: 0.125
    // gives 0.13, not the even 0.12. A double is judged on its 15-digit value. The double 1.005
    // lies just below 1.005, yet it shows 1.01.
    void formatStandard_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("groups and two decimals") << 1234567.891 << "1,234,567.89";
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("negative half") << -0.5 << "-0.50";
        QTest::newRow("one decimal padded") << 12.3 << "12.30";
        QTest::newRow("below a hundredth") << 0.004 << "0.00";
        QTest::newRow("half rounds up: 0.125") << 0.125 << "0.13";
        QTest::newRow("half judged on 15 digits: 1.005") << 1.005 << "1.01";
        QTest::newRow("carry into thousands") << 999.995 << "1,000.00";
        QTest::newRow("negative with groups") << -1234.567 << "-1,234.57";
        QTest::newRow("negative half away from zero") << -0.125 << "-0.13";
        QTest::newRow("negative zero") << -0.0 << "0.00";
        QTest::newRow("negative rounding to zero") << -0.004 << "0.00";
        QTest::newRow("three digits, no separator") << 999.0 << "999.00";
        QTest::newRow("exactly a thousand") << 1000.0 << "1,000.00";
        QTest::newRow("tiny") << 1e-300 << "0.00";
        QTest::newRow("huge") << 1e20 << "100,000,000,000,000,000,000.00";
        QTest::newRow("mesh current") << 0.0499162 << "0.05";
        QTest::newRow("determinant") << -17.0 << "-17.00";
        // Infinity is written as a word, with neither groups nor decimals.
        QTest::newRow("infinity is shown, not grouped") << -std::numeric_limits<double>::infinity() << "-inf";
    }
    void formatStandard()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(meshora::formatStandard(value), text);
    }

    // The lenient reading takes the leading number, ends at the first character that cannot
    // continue it, and drops blanks, tabs and line feeds anywhere. It accepts a D exponent and &H
    // or &O prefixes, and gives 0 when no number is there.
    void lenient_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("leading number") << "12abc" << 12.0;
        QTest::newRow("negative") << "-3" << -3.0;
        QTest::newRow("comma ends the number") << "1,5" << 1.0;
        QTest::newRow("blanks ignored anywhere") << " 1 2 " << 12.0;
        QTest::newRow("exponent") << "2.5E1" << 25.0;
        QTest::newRow("D exponent") << "2.5D1" << 25.0;
        QTest::newRow("hex") << "&H10" << 16.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("second point ends") << "1.2.3" << 1.2;
        QTest::newRow("exponent without digits") << "1e" << 1.0;
        QTest::newRow("tab and line feed") << "\t4\n2" << 42.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("wide digit is no digit") << QString::fromUtf8("\xef\xbc\x91") << 0.0;
        QTest::newRow("text of the largest value reads back")
            << "1.79769313486232E+308" << std::numeric_limits<double>::max();
    }
    void lenient()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(lenientNumber(text), value);
    }

    // Beyond the largest double the lenient reading throws rather than giving infinity. The second
    // text is one unit past the largest double's own text.
    void lenientOverflowFails()
    {
        QVERIFY_THROWS_EXCEPTION(WorkedFailure, lenientNumber(u"1E400"));
        QVERIFY_THROWS_EXCEPTION(WorkedFailure, lenientNumber(u"1.79769313486233E+308"));
    }

    // The whole text must be a number: spaces are allowed at either end, but tabs, line feeds and
    // inner blanks are not. A comma counts only as a thousands separator. An empty optional marks
    // a text that must fail.
    void strict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("value");
        const std::optional<double> fails;
        QTest::newRow("empty fails") << "" << fails;
        QTest::newRow("letters fail") << "abc" << fails;
        QTest::newRow("outer blanks") << " 12 " << std::optional<double>(12);
        QTest::newRow("thousands") << "1,234.50" << std::optional<double>(1234.5);
        QTest::newRow("exponent") << "1E+20" << std::optional<double>(1e20);
        QTest::newRow("negative standard text") << "-1,234,567.89" << std::optional<double>(-1234567.89);
        QTest::newRow("decimal comma is not a number") << "1,5" << fails;
        QTest::newRow("trailing letters fail") << "12abc" << fails;
        QTest::newRow("sign alone fails") << "-" << fails;
        QTest::newRow("exponent without digits fails") << "1E" << fails;
        QTest::newRow("overflow fails") << "1E400" << fails;
        QTest::newRow("hex fails") << "&H10" << fails;
        QTest::newRow("inner blank fails") << "1 2" << fails;
        QTest::newRow("leading tab fails") << "\t12" << fails;
        QTest::newRow("trailing line feed fails") << "12\n" << fails;
        QTest::newRow("trailing CR LF fails") << " 12\r\n" << fails;
        QTest::newRow("blanks only fail") << "   " << fails;
        QTest::newRow("leading point") << ".5" << std::optional<double>(0.5);
        QTest::newRow("small exponent text") << "1E-05" << std::optional<double>(1e-5);
        QTest::newRow("text of the largest value")
            << "-1.79769313486232E+308" << std::optional<double>(-std::numeric_limits<double>::max());
        QTest::newRow("just beyond the largest text fails") << "1.79769313486233E+308" << fails;
        QTest::newRow("ten times the largest text fails") << "1.79769313486232E+309" << fails;
    }
    void strict()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, value);
        // tryStrictExact gives no value exactly where strictExact throws; the else branch checks
        // the throwing side.
        const std::optional<mpq_class> exact = tryStrictExact(text);
        QCOMPARE(exact.has_value(), value.has_value());
        if (value)
            QCOMPARE(numberText(*exact), numberText(*value));
        else
            QVERIFY_THROWS_EXCEPTION(WorkedFailure, strictExact(text));
    }

    // Every text the program writes reads back as the value shown.
    void roundTrip_data()
    {
        QTest::addColumn<double>("value");
        for (double v : {0.0, 2.0, -3.0, 0.5, 1.0 / 3.0, -2.25, 1e15, 1e-5, 123456789012345.0,
                         -1234567.891, 141397.0, 0.0499162, 1e300, -1e-300,
                         std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::denorm_min()}) {
            // Seventeen significant digits tell any two doubles apart, so each row name differs.
            QTest::newRow(qPrintable(QString::number(v, 'g', 17))) << v;
        }
    }
    void roundTrip()
    {
        QFETCH(double, value);
        // The default text and the grouped text, such as "1,234,567.89", must both be read
        // strictly and written again unchanged.
        const QString text = numberText(value);
        QCOMPARE(numberText(strictExact(text)), text);
        const QString standard = meshora::formatStandard(value);
        QCOMPARE(meshora::formatStandard(strictExact(standard)), standard);
    }

    // A text is rounded from the decimal it writes: no double's rounding or range decides it.
    void round16OfText_data()
    {
        // An empty fails column means the rounding must succeed, and then rounded holds the
        // integer. Otherwise rounded is unused and fails names the refusal.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rounded"); // a failure's kind, as text below, when fails
        QTest::addColumn<QString>("fails");
        // Halves go to the even integer: 12.5 gives 12 and 3.5 gives 4. The range is
        // -32768..32767. 32767.5 rounds to 32768 and is refused, while -32768.5 rounds to even
        // -32768 and passes. A value below the range is also called too large.
        QTest::newRow("half to even") << "12.5" << 12 << "";
        QTest::newRow("half to even up") << "3.5" << 4 << "";
        QTest::newRow("0.5 to 0") << "0.5" << 0 << "";
        QTest::newRow("negative half to zero") << "-0.5" << 0 << "";
        QTest::newRow("1.5 to 2") << "1.5" << 2 << "";
        QTest::newRow("-2.5 to -2") << "-2.5" << -2 << "";
        QTest::newRow("top edge") << "32767.4" << 32767 << "";
        QTest::newRow("below the bottom") << "-32769" << 0 << "too large";
        QTest::newRow("negative half to even") << "-32768.5" << -32768 << "";
        // Read as a double, this text would become 32767.5 and be refused; read exactly, it stays
        // below the half.
        QTest::newRow("just below a half, beyond a double's digits") << "32767.49999999999999999999" << 32767 << "";
        QTest::newRow("just above a half, beyond a double's digits") << "-2.50000000000000000001" << -3 << "";
        QTest::newRow("1e-400 is nearest 0") << "1e-400" << 0 << "";
        QTest::newRow("the written form") << "1,000" << 1000 << "";
        QTest::newRow("above the top") << "32767.5" << 0 << "too large";
        QTest::newRow("beyond the range") << "1e400" << 0 << "too large";
        QTest::newRow("no number") << "" << 0 << "no number";
        QTest::newRow("below the smallest number") << "1e-100000" << 0 << "too small";
    }
    void round16OfText()
    {
        QFETCH(QString, text);
        QFETCH(int, rounded);
        QFETCH(QString, fails);
        // readingOf needs an mpq_class, so the integer is wrapped in one; its text is then the
        // integer alone.
        QCOMPARE(readingOf([&] { return mpq_class(meshora::round16(QStringView(text))); }),
                 fails.isEmpty() ? QString::number(rounded) : fails);
    }

    void arithmeticFailures()
    {
        using Kind = WorkedFailure::Kind;
        // Double and exact overloads alike: 1/0 fails as DivisionByZero, 0/0 as InvalidOperation,
        // and a result past the largest magnitude as Overflow. A double product that underflows
        // gives 0 without failing.
        QCOMPARE(kindOf([] { divide(mpq_class(1), mpq_class(0)); }), int(Kind::DivisionByZero));
        QCOMPARE(kindOf([] { divide(mpq_class(0), mpq_class(0)); }), int(Kind::InvalidOperation));
        QCOMPARE(kindOf([] { multiply(1e300, 1e300); }), int(Kind::Overflow));
        QCOMPARE(kindOf([] { add(mpq_class(1e308), mpq_class(1e308)); }), int(Kind::Overflow));
        QCOMPARE(multiply(1e-300, 1e-300), 0.0); // underflow is no failure
        QVERIFY(divide(mpq_class(1), mpq_class(4)) == mpq_class(1, 4));
    }

    // Each conversion of a text: the exact readings give the decimal the text writes (num/den) or
    // why they refuse it ("no number", "too large", "too small"); the double reading gives the
    // double nearest the lenient decimal, or refuses it alike, and also a number a double holds only as 0.
    void readings_data()
    {
        // Columns: the text, then what the lenient and the strict exact readings give, as num/den
        // or as a refusal word. The double reading is checked against the lenient column in
        // readings().
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lenient");
        QTest::addColumn<QString>("strict");
        const QString none = QStringLiteral("no number");
        const QString large = QStringLiteral("too large");
        const QString small = QStringLiteral("too small");
        const QString tenTo400 = QStringLiteral("1") + QString(400, u'0');
        QTest::newRow("a tenth is one tenth") << "0.1" << "1/10" << "1/10";
        QTest::newRow("1e16 is ten to the sixteenth") << "1e16" << "10000000000000000" << "10000000000000000";
        QTest::newRow("17 digits kept") << "10000000000000001" << "10000000000000001" << "10000000000000001";
        QTest::newRow("leading number only") << "12.5abc" << "25/2" << none;
        QTest::newRow("D exponent") << "2.5D-1" << "1/4" << none;
        QTest::newRow("hex") << "&H10" << "16" << none;
        QTest::newRow("octal") << "&O17" << "15" << none;
        QTest::newRow("nothing") << "abc" << "0" << none;
        QTest::newRow("negative zero") << "-0.0" << "0" << "0";
        QTest::newRow("small exponent") << "-3E-05" << "-3/100000" << "-3/100000";
        QTest::newRow("1E-400 is one 10^400th") << "1E-400" << "1/" + tenTo400 << "1/" + tenTo400;
        QTest::newRow("-1e-400 in lower case") << "-1e-400" << "-1/" + tenTo400 << "-1/" + tenTo400;
        // Both exact readings keep this decimal, while the double reading must refuse it. It is
        // nearer 0 than the smallest subnormal, about 4.94E-324.
        QTest::newRow("2e-324, below every double")
            << "2e-324" << "1/5" + QString(323, u'0') << "1/5" + QString(323, u'0');
        QTest::newRow("333 characters of 0.000...1")
            << QStringLiteral("0.") + QString(330, u'0') + u'1' << "1/1" + QString(331, u'0') << "1/1" + QString(331, u'0');
        QTest::newRow("the smallest power, 1E-99999")
            << "1E-99999" << "1/1" + QString(99999, u'0') << "1/1" + QString(99999, u'0');
        QTest::newRow("the smallest power written out in 100,000 characters")
            << QStringLiteral(".") + QString(99998, u'0') + u'1' << "1/1" + QString(99999, u'0') << "1/1" + QString(99999, u'0');
        QTest::newRow("below the smallest power") << "9.99999E-100000" << small << small;
        QTest::newRow("1e-999999999 is refused") << "1e-999999999" << small << small;
        QTest::newRow("an exponent of 40 digits") << "5e-" + QString(40, u'9') << small << small;
        QTest::newRow("zero with a huge exponent") << "0e999999999" << "0" << "0";
        QTest::newRow("zero with a huge negative exponent") << "-0.000e-999999999" << "0" << "0";
        QTest::newRow("many zeros cancel a large exponent")
            << QStringLiteral("0.") + QString(399, u'0') + QStringLiteral("1e400") << "1" << "1";
        // The digits alone stand at 10^-100300, below 1E-99999, but the exponent brings the value
        // to 10^-99999. So the range is judged on the value read, not on the digits as written.
        QTest::newRow("an exponent lifts digits below the range into it")
            << QStringLiteral(".") + QString(100299, u'0') + QStringLiteral("1e301") << "1/1" + QString(99999, u'0')
            << "1/1" + QString(99999, u'0');
        QTest::newRow("text of the largest value reads back as itself")
            << "1.79769313486232E+308" << "179769313486232" + QString(294, u'0') << "179769313486232" + QString(294, u'0');
        QTest::newRow("just beyond the largest text") << "-1.797693134862321E+308" << large << large;
        QTest::newRow("1e999999999") << "1e999999999" << large << large;
        QTest::newRow("400 nines") << QString(400, u'9') << large << large;
        // The lenient reading gets as far as the range check, while the strict one refuses any &H
        // text as no number.
        QTest::newRow("hex beyond the range") << QStringLiteral("&H") + QString(300, u'F') << large << none;
        // The program's own written form reads back by both readings: a comma belongs to a number
        // only where the program writes one, after a first group of one to three digits not
        // beginning with 0 and before each group of exactly three; the lenient reading ends where
        // a comma does not, the strict one finds no number.
        QTest::newRow("1,234.56") << "1,234.56" << "30864/25" << "30864/25";
        QTest::newRow("1,000") << "1,000" << "1000" << "1000";
        QTest::newRow("12,345,678.9") << "12,345,678.9" << "123456789/10" << "123456789/10";
        QTest::newRow("-1,000,000.00") << "-1,000,000.00" << "-1000000" << "-1000000";
        QTest::newRow("a group of three and an exponent") << "1,000E-3" << "1" << "1";
        QTest::newRow("a point after the groups") << "999,999." << "999999" << "999999";
        QTest::newRow("1,2: one digit after the comma") << "1,2" << "1" << none;
        QTest::newRow("1,,000: two commas") << "1,,000" << "1" << none;
        QTest::newRow(",5: no digit before the comma") << ",5" << "0" << none;
        QTest::newRow("1,000.5,6: no comma after the point") << "1,000.5,6" << "2001/2" << none;
        QTest::newRow("1,0000: four digits after the comma") << "1,0000" << "1" << none;
        QTest::newRow("1234,567: four digits before the comma") << "1234,567" << "1234" << none;
        QTest::newRow("0,500: a first group beginning with 0") << "0,500" << "0" << none;
        QTest::newRow("1,000,00: a short last group") << "1,000,00" << "1000" << none;
        QTest::newRow("1,234,5678: a long last group") << "1,234,5678" << "1234" << none;
        QTest::newRow("a comma at the end") << "1,000," << "1000" << none;
        QTest::newRow("letters after the groups") << "1,000abc" << "1000" << none;
        QTest::newRow("blanks between the groups") << " 1 , 000 " << "1000" << none;
        QTest::newRow("hex ends at a comma") << "&H1,000" << "1" << none;
        QTest::newRow("leading number read, a tiny one after it left")
            << "12abc1e-999999999" << "12" << none;
        // Both refusals are possible here; the strict reading reports no number rather than too
        // large.
        QTest::newRow("digits beyond the range before a letter: no number for the strict reading")
            << QString(400, u'7') + u'x' << large << none;
    }
    void readings()
    {
        QFETCH(QString, text);
        QFETCH(QString, lenient);
        QFETCH(QString, strict);
        QCOMPARE(readingOf([&] { return lenientExact(text); }), lenient);
        QCOMPARE(readingOf([&] { return strictExact(text); }), strict);
        // A strict column that begins with a digit or '-' holds a value, and one that is a refusal
        // word does not. tryStrictExact must give a value in exactly the first case.
        QCOMPARE(tryStrictExact(text).has_value(), strict.front().isDigit() || strict.front() == u'-');
        // The double reading: the nearest double of the same decimal, or the same refusal.
        const QString rounded = readingOf([&] { return mpq_class(lenientNumber(text)); });
        // When the lenient exact reading refuses, the double reading must refuse with the same
        // word.
        if (!lenient.front().isDigit() && lenient.front() != u'-') {
            QCOMPARE(rounded, lenient);
            return;
        }
        const mpq_class value(lenient.toStdString());
        const double nearest = nearestDouble(value);
        // Otherwise it must give the double nearest the exact decimal. A nonzero decimal whose
        // nearest double is 0, such as 2e-324, must be refused as too small. "-0.0" reads as 0 and
        // stays 0. mpq_class(nearest) is the double's exact value, so the comparison is exact.
        QCOMPARE(rounded, sgn(value) != 0 && nearest == 0.0 ? QStringLiteral("too small")
                                                            : QString::fromStdString(mpq_class(nearest).get_str()));
    }

    // A value of 10,000 digits reads and shows at once, its digits all kept.
    void tenThousandDigits()
    {
        QString digits;
        QRandomGenerator random(27);
        // random.bounded(9) gives 0..8, so every digit is 1..9 and the last digit is never 0.
        for (int i = 0; i < 10000; ++i)
            digits.append(QChar(u'1' + random.bounded(9)));
        const QString text = digits.left(1) + u'.' + digits.mid(1);
        QElapsedTimer timer;
        // The timer covers the reading, the cube (about 30,000 digits) and both texts, which
        // together must take under 200 ms.
        timer.start();
        const mpq_class value = strictExact(text);
        const mpq_class product = value * value * value;
        const QString shown = numberText(product) + meshora::formatStandard(product);
        QVERIFY(!shown.isEmpty());
        QVERIFY2(timer.elapsed() < 200, qPrintable(QString::number(timer.elapsed())));
        // The typed value built directly: all 10,000 digits over 10^9999. canonicalize is needed
        // before == against the reading, which holds its value in lowest terms.
        mpq_class typed(mpz_class(digits.toStdString()), mpz_class(QStringLiteral("1").append(QString(9999, u'0')).toStdString()));
        typed.canonicalize();
        QCOMPARE(value, typed);
    }

    void exactText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("standard");
        // numberText and formatStandard of exact values. The 15-digit text rounds half to even, as
        // for doubles, while the two-decimal text rounds the exact value half away from zero.
        QTest::newRow("a tenth") << "1/10" << "0.1" << "0.10";
        QTest::newRow("a third") << "1/3" << "0.333333333333333" << "0.33";
        QTest::newRow("two thirds round up") << "-2/3" << "-0.666666666666667" << "-0.67";
        QTest::newRow("determinant -17") << "-17" << "-17" << "-17.00";
        QTest::newRow("ten to the sixteenth") << "10000000000000000" << "1E+16" << "10,000,000,000,000,000.00";
        QTest::newRow("exponent 14 is plain") << "100000000000000" << "100000000000000" << "100,000,000,000,000.00";
        QTest::newRow("16 digits round to 15") << "1234567890123456" << "1.23456789012346E+15"
                                               << "1,234,567,890,123,456.00";
        // 100000000000000.5: the dropped 5 is a tie and the last digit 0 is even, so it stays. The
        // two-decimal text keeps the .50.
        QTest::newRow("a half of the 16th digit stays at an even digit")
            << "-200000000000001/2" << "-100000000000000" << "-100,000,000,000,000.50";
        QTest::newRow("a half of the 16th digit goes up to an even digit")
            << "200000000000003/2" << "100000000000002" << "100,000,000,000,001.50";
        QTest::newRow("below the 16th digit's half") << "-2000000000000001/20" << "-100000000000000"
                                                     << "-100,000,000,000,000.05";
        QTest::newRow("rounding carries into the exponent") << "9999999999999999/10000000000000000" << "1" << "1.00";
        QTest::newRow("exponent -5 switches") << "1/100000" << "1E-05" << "0.00";
        QTest::newRow("exponent -4 is plain") << "-1/10000" << "-0.0001" << "0.00";
        QTest::newRow("far below the double range") << "1/" + QStringLiteral("1") + QString(400, u'0') << "1E-400"
                                                    << "0.00";
        // Its 15-digit text is 0.005, yet the value itself lies below half a hundredth and shows
        // 0.00. Compare the double row 1.005, which is judged on its 15 digits.
        QTest::newRow("the value, not its 15 digits, rounds to two decimals")
            << "4999999999999999/1000000000000000000" << "0.005" << "0.00";
        QTest::newRow("an exact half hundredth rounds away from zero") << "-1/200" << "-0.005" << "-0.01";
        QTest::newRow("1.005 exactly") << "201/200" << "1.005" << "1.01";
        QTest::newRow("mesh current of the sample") << "5/3" << "1.66666666666667" << "1.67";
        QTest::newRow("carry into thousands") << "199999/200" << "999.995" << "1,000.00";
        QTest::newRow("zero") << "0" << "0" << "0.00";
        QTest::newRow("below a hundredth, negative") << "-1/300" << "-0.00333333333333333" << "0.00";
        // Far outside the range of a double, where exact values go: typed values, their products and
        // quotients.
        const QString tenTo1200 = QStringLiteral("1") + QString(1200, u'0');
        QTest::newRow("1E-400 cubed") << "1/" + tenTo1200 << "1E-1200" << "0.00";
        QTest::newRow("two thirds of 1E-5000") << "2/3" + QString(5000, u'0') << "6.66666666666667E-5001" << "0.00";
        QTest::newRow("the smallest typed value squared")
            << "-1/1" + QString(199998, u'0') << "-1E-199998" << "0.00";
        // 9.9999999999999951E-401 rounds at its 15th digit up into the next power, giving 1E-400.
        QTest::newRow("15 digits round up into the next power below the range of a double")
            << "99999999999999951/1" + QString(417, u'0') << "1E-400" << "0.00";
        QTest::newRow("a typed 1E-400 over a typed 3E-400") << "1/3" << "0.333333333333333" << "0.33";
        // 15 significant digits followed by 294 zeros, which make 98 groups of three.
        QTest::newRow("the largest magnitude") << "-179769313486232" + QString(294, u'0') << "-1.79769313486232E+308"
                                               << "-179,769,313,486,232" + QString(",000").repeated(98) + ".00";
    }
    void exactText()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(QString, standard);
        const mpq_class v(value.toStdString());
        QCOMPARE(numberText(v), text);
        QCOMPARE(meshora::formatStandard(v), standard);
    }

    // Exact values of every size in the range, from 1E-99999 to 1.79769313486232E+308, with
    // terminating and repeating decimals: the default number text reads back, by both readings,
    // as the value correctly rounded to 15 significant digits and writes again the same; the
    // two-decimal text reads back as the value correctly rounded to hundredths.
    void writtenValuesReadBack()
    {
        QRandomGenerator random(4011);
        const mpq_class half(1, 2);
        for (int i = 0; i < 400; ++i) {
            // The first 20 draws take the smallest powers one by one. The rest are drawn from the
            // smallest power up to 308, since bounded excludes its upper end.
            const int power = i < 20 ? int(kSmallestPower) + i : random.bounded(int(kSmallestPower), 309);
            // Up to about 27 digits, never 0, so leadingPower always has an answer.
            mpz_class digits(QString::number(random.bounded(1, 1000000000)).toStdString());
            digits = digits * random.bounded(1, 1000000000) + random.bounded(1000000000);
            // 1 appears twice, so a quarter of the values start whole. 40 gives a terminating
            // decimal; 3, 7, 9, 11 and 10000019 give repeating ones unless canonicalize cancels
            // them.
            const int denominators[] = {1, 1, 3, 7, 9, 11, 40, 10000019};
            mpq_class value(digits, denominators[random.bounded(8)]);
            value.canonicalize();
            // Scale it so that its leading digit stands at the power drawn.
            value *= powerOfTen(power - leadingPower(value));
            // At power 308, the digits can exceed 1.79769313486232E+308; one power lower they
            // always fit.
            if (abs(value) > largestMagnitude())
                value /= 10;
            if (random.bounded(2))
                value = -value;
            const QString text = numberText(value);
            // The program's own text must read back alike by both readings, and writing the value
            // read must give the same text.
            const mpq_class back = strictExact(text);
            QCOMPARE(lenientExact(text), back);
            QCOMPARE(numberText(back), text);
            // Within half a unit of the 15th significant digit.
            QVERIFY2(abs(back - value) <= half * powerOfTen(leadingPower(value) - 14), qPrintable(text));

            const QString standard = meshora::formatStandard(value);
            mpz_class hundredths;
            // Reference rounding: floor(|value| x 100 + 1/2) hundredths, a half away from zero,
            // with the sign put back. For -0.125: 12.5 + 0.5 gives 13, so -13/100. canonicalize
            // brings it to lowest terms for the comparison.
            const mpq_class scaled = abs(value) * 100 + half;
            mpz_fdiv_q(hundredths.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
            mpq_class rounded(sgn(value) < 0 ? mpz_class(-hundredths) : hundredths, 100);
            rounded.canonicalize();
            QCOMPARE(strictExact(standard), rounded);
            QCOMPARE(lenientExact(standard), rounded);
        }
    }

    // A typed decimal's value written with every digit it has, laid out as the default text.
    void everyDigitText_data()
    {
        // exactNumberText writes every digit of a terminating decimal in the default layout. A
        // value with no terminating decimal, such as 1/3, falls back to the rounded 15-digit text.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("two") << "2" << "2";
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("18 digits kept") << "123456789012345678/100000000000000000" << "1.23456789012345678";
        QTest::newRow("negative, plain at exponent -4") << "-12345/100000000" << "-0.00012345";
        QTest::newRow("exponent -5 switches") << "-3/100000" << "-3E-05";
        QTest::newRow("exponent 15 switches, digits kept") << "1234567890123456" << "1.234567890123456E+15";
        QTest::newRow("exponent 14 plain") << "123456789012345" << "123456789012345";
        QTest::newRow("far below the range of a double") << "7/1" + QString(400, u'0') << "7E-400";
        QTest::newRow("an eighth") << "1/8" << "0.125";
        QTest::newRow("no decimal writes a third: its rounded text") << "1/3" << "0.333333333333333";
    }
    void everyDigitText()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        const mpq_class v(value.toStdString());
        QCOMPARE(exactNumberText(v), text);
    }

    // Two values as a line that says they differ shows them: the default number texts where those
    // differ, else with the digits it takes for them to differ; equal values show alike.
    void differingTexts_data()
    {
        // Digits are added to both texts only until they differ, each text rounded at its last
        // digit. For -21 against -21.0000000000000006, both 15-digit texts are "-21", so the
        // second grows to -21.000000000000001.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("aText");
        QTest::addColumn<QString>("bText");
        QTest::newRow("texts that differ stay the default") << "5" << "4" << "5" << "4";
        QTest::newRow("equal values") << "3" << "3.0" << "3" << "3";
        QTest::newRow("past the 15th digit") << "1.0000000000000001" << "1" << "1.0000000000000001" << "1";
        QTest::newRow("either way round") << "-21" << "-21.0000000000000006" << "-21" << "-21.000000000000001";
        QTest::newRow("a third beside its 15-digit text")
            << "0.3333333333333333333333333333333333333" << "0.333333333333333" << "0.3333333333333333"
            << "0.333333333333333";
        QTest::newRow("large, in E form") << "100000000000000000001" << "1E+20" << "1.00000000000000000001E+20" << "1E+20";
        QTest::newRow("small, in E form") << "1.00000000000000003E-30" << "1E-30" << "1.00000000000000003E-30" << "1E-30";
        QTest::newRow("alike to 1,000 digits")
            << "1." + QString(999, u'0') + "1" << "1" << "1." + QString(999, u'0') + "1" << "1";
    }
    void differingTexts()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, aText);
        QFETCH(QString, bText);
        const auto [first, second] = differingNumberTexts(strictExact(a), strictExact(b));
        QCOMPARE(first, aText);
        QCOMPARE(second, bText);
        // Each reads back within the rounding of its last digit: no digit more than it takes.
        if (strictExact(a) != strictExact(b))
            QVERIFY(first != second);
    }

    // Whatever decimal is typed, the text of the value read reads back, strictly, as that value.
    void everyDigitTextReadsBack()
    {
        QRandomGenerator random(77);
        for (int i = 0; i < 300; ++i) {
            // Texts such as "-123.45E-17x" with 0..24 digits on each side of the point. The
            // trailing x keeps the text from being read strictly, so only the lenient reading
            // takes it.
            QString typed = random.bounded(2) ? QStringLiteral("-") : QString();
            const int whole = random.bounded(0, 25);
            const int fraction = random.bounded(0, 25);
            for (int k = 0; k < whole; ++k)
                typed.append(QChar(u'0' + random.bounded(10)));
            typed.append(u'.');
            for (int k = 0; k < fraction; ++k)
                typed.append(QChar(u'0' + random.bounded(10)));
            // With at most 24 whole digits and an exponent up to 249, a value stays below 10^273.
            // With 24 decimals and an exponent down to -500, it stays far above 1E-99999. So the
            // lenient reading never refuses.
            typed += QStringLiteral("E%1x").arg(random.bounded(-500, 250));
            const mpq_class read = lenientExact(typed);
            const QString text = exactNumberText(read);
            // Every value read this way is a terminating decimal, so its every-digit text must
            // read back exactly.
            QCOMPARE(strictExact(text), read);
        }
    }

    // A double's exact value shows as the double itself does: the same correctly rounded digits.
    void exactTextAgreesWithDoubles()
    {
        QRandomGenerator random(2027);
        for (int i = 0; i < 20000; ++i) {
            // A significand in [-0.5, 0.5) scaled by 2^-1100..2^1023. This covers 0, subnormals
            // and magnitudes up to 2^1022, all below the largest double. mpq_class holds the
            // double's exact value.
            const double value = std::ldexp(random.generateDouble() - 0.5, random.bounded(-1100, 1024));
            QCOMPARE(numberText(mpq_class(value)), numberText(value));
        }
    }

    void exactArithmeticFailures()
    {
        using Kind = WorkedFailure::Kind;
        // mpq_class(1e300) is the double's exact value; its square, near 1E+600, is past the
        // range.
        const mpq_class big(1e300);
        QCOMPARE(kindOf([] { divide(mpq_class(1), mpq_class(0)); }), int(Kind::DivisionByZero));
        QCOMPARE(kindOf([] { divide(mpq_class(0), mpq_class(0)); }), int(Kind::InvalidOperation));
        QCOMPARE(kindOf([&] { multiply(big, big); }), int(Kind::Overflow));
        // The largest magnitude is the largest double's text, which reads back as itself.
        QCOMPARE(largestMagnitude(), strictExact(numberText(std::numeric_limits<double>::max())));
        // The largest magnitude is the rounded-up text of the largest double, so the largest
        // double plus 1 still lies within it.
        QCOMPARE(add(mpq_class(std::numeric_limits<double>::max()), mpq_class(1)), mpq_class(std::numeric_limits<double>::max()) + 1);
        // The bound is inclusive: the largest magnitude itself passes, and a thousandth past it
        // fails either way round.
        QCOMPARE(kindOf([&] { add(largestMagnitude(), mpq_class(1, 1000)); }), int(Kind::Overflow));
        QCOMPARE(kindOf([&] { subtract(-largestMagnitude(), mpq_class(1, 1000)); }), int(Kind::Overflow));
        QCOMPARE(add(largestMagnitude(), mpq_class(0)), largestMagnitude());
        // Nothing is lost below the range: a tiny product stays itself.
        const mpq_class tiny = multiply(mpq_class(1, 1) / mpq_class(big), mpq_class(1) / mpq_class(big));
        QCOMPARE(tiny * big * big, mpq_class(1));
        // Exact tenths cancel to 0, where doubles would leave 0.1 + 0.2 a hair above 0.3.
        QCOMPARE(subtract(mpq_class(3, 10), add(mpq_class(1, 10), mpq_class(2, 10))), mpq_class(0));
    }

    // Odd inputs, whole and cut at every point, never crash any conversion.
    void oddInputsNeverCrash()
    {
        const QStringList odd = {QStringLiteral("&H"), QStringLiteral("&HFFFFFFFFFFFFFFFFFFFFFFFF"),
                                 QStringLiteral("1E400"), QStringLiteral("-"), QStringLiteral("1e"),
                                 QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92"), QStringLiteral("&O"),
                                 QString(400, u'9'), QStringLiteral("1,,234"), QStringLiteral(".e5"),
                                 QStringLiteral("--1"), QStringLiteral("1E-99999999999"),
                                 QStringLiteral("0.") + QString(500, u'0') + u'1', QStringLiteral(",5"),
                                 QStringLiteral("1.79769313486232E+308"), QStringLiteral("&O") + QString(400, u'7')};
        int reads = 0;
        for (const QString& text : odd) {
            // Every prefix and suffix of each text, including the empty one and the whole, is
            // tried.
            for (qsizetype cut = 0; cut <= text.size(); ++cut) {
                for (const QString& piece : {text.left(cut), text.mid(cut)}) {
                    // Each conversion has its own try, so a refusal in one still lets the others
                    // run. Only WorkedFailure is allowed; anything else fails the slot, and the
                    // results themselves are ignored.
                    try {
                        const double value = lenientNumber(piece);
                        numberText(value);
                        meshora::formatStandard(value);
                    } catch (const WorkedFailure&) {
                    }
                    try {
                        const mpq_class exact = lenientExact(piece);
                        numberText(exact);
                        meshora::formatStandard(exact);
                    } catch (const WorkedFailure&) {
                    }
                    if (const auto exact = tryStrictExact(piece))
                        numberText(*exact);
                    try {
                        meshora::round16(QStringView(piece));
                    } catch (const WorkedFailure&) {
                    }
                    ++reads;
                }
            }
        }
        // Makes sure the loops ran, so the slot checks at least one read.
        QVERIFY(reads > 0);
        // Texts of infinity, NaN, the largest double and a negative subnormal must be written, and
        // reading them strictly may refuse but must not throw.
        for (double value : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::max(), -std::numeric_limits<double>::denorm_min()}) {
            tryStrictExact(numberText(value));
            tryStrictExact(meshora::formatStandard(value));
        }
    }

    // Texts of long values, found from their leading bits, are those the plain way gives: values
    // of many digits at every scale from next to the smallest a box reads to the largest, their
    // quotients (denominators that are no power of ten) and their products.
    void longValuesReadAsThePlainWay_data()
    {
        // The power is drawn from lowest to highest inclusive; bounded(n) gives 0..n-1, hence the
        // +1 below.
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("lowest"); // the least and the greatest power of ten the digits are scaled by
        QTest::addColumn<int>("highest");
        QTest::newRow("60 digits, tiny to huge") << 60 << -99'900 << 240;
        QTest::newRow("2,000 digits, tiny to huge") << 2000 << -97'000 << -1700;
        QTest::newRow("20,000 digits, about 1") << 20'000 << -20'010 << -19'990;
    }

    void longValuesReadAsThePlainWay()
    {
        QFETCH(int, digits);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        // Seeded by the digit count, so each row draws its own fixed values.
        QRandomGenerator random{quint32(digits)};
        for (int k = 0; k < 12; ++k) {
            const long power = lowest + long(random.bounded(highest - lowest + 1));
            const mpq_class a = randomDecimal(random, digits, -power, k % 2 ? -1 : 1);
            const mpq_class b = randomDecimal(random, digits / 2 + 1, long(digits / 2), k % 3 ? 1 : -1);
            // Each draw checks the value, its quotient and product with a second random decimal,
            // and its third.
            for (const mpq_class& value : {a, mpq_class(a / b), mpq_class(a * b), mpq_class(a / 3)})
                QCOMPARE(numberText(value), plainNumberText(value));
        }
    }

    // Where the leading bits cannot settle the digits, the exact division does: exact halves (to
    // the even digit), a half and a hair either side, the carry into the next power, tiny values
    // and next to the largest magnitude, every value of many digits.
    void textsNextToARoundingBoundary_data()
    {
        // Tie cases are written with 16 significant digits. "1.000000000000005" has digits
        // 100000000000000 and a tie, and the last digit 0 is even, so it gives "1".
        // "1.000000000000015" has a last digit of 1, which is odd, so it rounds up to ...02.
        QTest::addColumn<QString>("value"); // as the strict conversion reads it
        QTest::addColumn<QString>("text");
        QTest::newRow("an exact half stays at the even digit") << "1.000000000000005" << "1";
        QTest::newRow("an exact half goes up to the even digit") << "1.000000000000015" << "1.00000000000002";
        QTest::newRow("a half and a hair above goes up")
            << "1.000000000000005" + QString(99'960, u'0') + "1" << "1.00000000000001";
        QTest::newRow("a hair below a half goes down") << "1.000000000000004" + QString(99'960, u'9') << "1";
        QTest::newRow("a hair below the next power carries into it") << "9.99999999999999" + QString(99'960, u'9') << "10";
        QTest::newRow("an exact half of a tiny value") << "2.500000000000015E-99980" << "2.50000000000002E-99980";
        QTest::newRow("a hair above a half of a tiny value")
            << "7.000000000000025" + QString(90'000, u'0') + "3E-9990" << "7.00000000000003E-9990";
        QTest::newRow("a hair below the largest magnitude")
            << "1.797693134862315" + QString(99'000, u'0') + "1E+308" << "1.79769313486232E+308";
        QTest::newRow("the smallest a box reads") << "1E-99999" << "1E-99999";
    }

    void textsNextToARoundingBoundary()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        const mpq_class exact = strictExact(value);
        // The reference itself must give the expected text, and numberText must agree with it.
        QCOMPARE(plainNumberText(exact), text);
        QCOMPARE(numberText(exact), text);
        // The negated value must differ only by its sign, so the rounding acts on the magnitude.
        QCOMPARE(numberText(mpq_class(-exact)), QStringLiteral("-") + text);
    }
};

// Builds main without an application object, which these slots never need.
QTEST_APPLESS_MAIN(NumberTextTest)
#include "test_numbertext.moc"
