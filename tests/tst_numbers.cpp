// Reading coefficient boxes and writing numbers into labels.

#include <QtTest>

#include "numbers/boxes.h"
#include "numbers/exact_text.h"
#include "numbers/formats.h"
#include "numbers/lexer.h"
#include "numbers/lire.h"
#include "numbers/rational.h"
#include "numbers/sentence.h"

#include "marked_templates.h"
#include "numbers/single.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace talvenor;

namespace
{

// Rows that expect kNaN are checked through sameDouble, where any NaN result matches any NaN
// expected value. A plain == would fail those rows, because a NaN never equals itself.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// This is a decimal million, not 2^20. It serves as a text length and also as an expected
// exponent: "1" followed by 1'000'000 zeros must scan as digits 1 with exponent 1'000'000.
constexpr int kMegabyte = 1'000'000;

std::string_view viewOf(const QByteArray &text)
{
    // The view borrows the array's bytes without copying, so it is valid only while that
    // QByteArray lives unchanged. The size is passed explicitly, so no terminator is looked for.
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

// Equal values with equal signs: 0.0 and -0.0 differ here, unlike with ==.
bool sameDouble(double a, double b)
{
    // The NaN test comes first because a == b is false for any NaN. Two NaNs match whatever their
    // sign or payload.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // The signbit check is what separates 0.0 from -0.0, which == treats as equal. Without it,
    // rows such as "-0" expecting -0.0 would pass with +0.0.
    return a == b && std::signbit(a) == std::signbit(b);
}

QByteArray describe(double value)
{
    // 64 bytes hold both forms for any double. DBL_MAX with a sign is 24 characters in %.17g, and
    // its %a form is about as long. The %a form shows the exact bits behind the decimal.
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

// The printf form of a value, used as the reference for the writers ("C" numeric locale).
std::string printed(const char *format, double value)
{
    // 512 bytes leave room for the longest "%.1f" text of any finite double. DBL_MAX has 309
    // integer digits, plus ".0" and a sign, about 312 characters in all.
    char text[512];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Doubles spread over all magnitudes (random bits), everyday magnitudes (a random mantissa
// with a small exponent) and values with few binary digits, where ties in rounding are
// common.
double randomDouble(std::mt19937_64 &rng, int kind)
{
    // Callers pass the loop index as kind, so the three families take turns: indices 0, 3, 6 draw
    // raw bits, 1, 4, 7 everyday magnitudes, and 2, 5, 8 multiples of 1/64.
    switch (kind % 3) {
    case 0:
        // Reinterpreting 64 random bits spreads values evenly over the exponent field. About one
        // pattern in 2048 has every exponent bit set, giving an infinity or NaN, and is drawn
        // again.
        for (;;) {
            const std::uint64_t bits = rng();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            if (std::isfinite(value))
                return value;
        }
    case 1: {
        // Shifting right by 11 leaves 53 random bits, a double's full significand, so the
        // conversion to double is exact.
        const double mantissa = static_cast<double>(rng() >> 11);
        // rng() % 81 lies in 0..80, so the exponent runs from -93 to -13. With a mantissa up to
        // 2^53 that gives magnitudes up to about 2^40, roughly 1.1e12.
        const int exponent = static_cast<int>(rng() % 81) - 40 - 53;
        return (rng() & 1 ? -1.0 : 1.0) * std::ldexp(mantissa, exponent);
    }
    default:
        // The integer lies in [-1'000'000, 1'000'000], and dividing by 64 leaves at most six
        // binary fraction digits, so many values sit exactly on a one-decimal tie. For example,
        // 144 / 64 = 2.25 is exactly halfway between 2.2 and 2.3.
        return static_cast<double>(static_cast<std::int64_t>(rng() % 2'000'001) - 1'000'000) / 64.0;
    }
}

float randomFloat(std::mt19937_64 &rng, int kind)
{
    // Even kinds take raw float bits and odd kinds a mantissa with a small exponent, so the two
    // families alternate with the loop index.
    if (kind % 2 == 0) {
        for (;;) {
            // Only the low 32 bits of the draw are kept. Patterns with all exponent bits set, one
            // in 256, are not finite and are redrawn.
            const auto bits = static_cast<std::uint32_t>(rng());
            float value;
            std::memcpy(&value, &bits, sizeof value);
            if (std::isfinite(value))
                return value;
        }
    }
    // Shifting right by 40 leaves 24 bits, a float's full significand, so the conversion is exact.
    // The exponent from -44 to -4 keeps magnitudes below 2^20.
    const auto mantissa = static_cast<float>(rng() >> 40);
    const int exponent = static_cast<int>(rng() % 41) - 20 - 24;
    return (rng() & 1 ? -1.0f : 1.0f) * std::ldexp(mantissa, exponent);
}

} // namespace

// Each X_data slot fills a table whose columns the matching slot reads with QFETCH, and that slot
// runs once per row. A _data slot can also be called directly to reuse its table, as
// boxNotesTranslated_data does.
class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lire_data();
    void lire();
    void scanNumber_data();
    void scanNumber();
    void scanFraction_data();
    void scanFraction();
    void lexer_data();
    void lexer();
    void formatDouble_data();
    void formatDouble();
    void formatSingle_data();
    void formatSingle();
    void formatOneDecimal_data();
    void formatOneDecimal();
    void randomValues();
    void toSingle_data();
    void toSingle();
    void exactFraction_data();
    void exactFraction();
    void boxNotes_data();
    void boxNotes();
    void typedKey_data();
    void typedKey();
    void boxNotesTranslated_data();
    void boxNotesTranslated();
    void vectorText_data();
    void vectorText();
    void fill_data();
    void fill();
    void translatorInstalled();
};

// QtTest runs initTestCase once before the first test slot, so every later slot sees the "C"
// numeric locale set here.
void TestNumbers::initTestCase()
{
    // The application object adopts the user's locale; the printf and strtod references below
    // need the "C" decimal point.
    std::setlocale(LC_NUMERIC, "C");
}

void TestNumbers::lire_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    // This text is the exact decimal value of 1 + 2^-53, halfway between 1.0 and the next double 1
    // + 2^-52. The rows below append digits to it: only a nonzero digit after the tie, even a
    // thousand places on, rounds up. Trailing zeros leave an exact tie, which goes to the even
    // 1.0.
    const QByteArray tieAboveOneText = "1.00000000000000011102230246251565404236316680908203125";

    QTest::newRow("plain integer") << QByteArray("42") << 42.0;
    QTest::newRow("plain decimal") << QByteArray("-3.75") << -3.75;
    // Blanks are skipped anywhere inside the number, so "1 000" reads as one thousand and " - 2 .
    // 5 " as -2.5.
    QTest::newRow("blank between thousands") << QByteArray("1 000") << 1000.0;
    QTest::newRow("blanks around sign and point") << QByteArray(" - 2 . 5 ") << -2.5;
    QTest::newRow("tabs") << QByteArray("\t3\t1") << 31.0;
    // Reading stops at the first character that cannot continue the number, and the prefix read so
    // far is the value. A second full stop or a letter simply ends it.
    QTest::newRow("second full stop") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("letters after") << QByteArray("12abc") << 12.0;
    QTest::newRow("letter after exponent") << QByteArray("1e3x") << 1000.0;
    // An "e" or "e+" with no digit after it is dropped, leaving the mantissa alone.
    QTest::newRow("bare exponent") << QByteArray("1e") << 1.0;
    QTest::newRow("bare exponent with sign") << QByteArray("1e+") << 1.0;
    QTest::newRow("exponent with minus") << QByteArray("25E-1") << 2.5;
    QTest::newRow("exponent with plus and blanks") << QByteArray("1.5 e + 2") << 150.0;
    QTest::newRow("leading plus") << QByteArray("+7") << 7.0;
    QTest::newRow("point first") << QByteArray(".5") << 0.5;
    QTest::newRow("minus point first") << QByteArray("-.5") << -0.5;
    QTest::newRow("point last") << QByteArray("5.") << 5.0;
    // A non-ASCII byte before any digit ends the reading with nothing read, giving 0. After digits
    // it only ends the number.
    QTest::newRow("non-ASCII before") << QByteArray("\xc3\xa9"
                                                    "5")
                                      << 0.0;
    QTest::newRow("non-ASCII after") << QByteArray("5\xc3\xa9") << 5.0;
    QTest::newRow("superscript two is no digit") << QByteArray("2\xc2\xb2") << 2.0;
    // Empty, blank-only and digitless texts all read as +0.0. Since sameDouble checks the sign, a
    // -0.0 here would fail.
    QTest::newRow("empty") << QByteArray() << 0.0;
    QTest::newRow("blanks only") << QByteArray("  \t ") << 0.0;
    QTest::newRow("letters only") << QByteArray("abc") << 0.0;
    QTest::newRow("exponent without mantissa") << QByteArray("e5") << 0.0;
    QTest::newRow("lone point") << QByteArray(".") << 0.0;
    QTest::newRow("lone minus") << QByteArray("-") << 0.0;
    // A typed minus on zero keeps its sign, even with decimals after it.
    QTest::newRow("minus zero") << QByteArray("-0") << -0.0;
    QTest::newRow("minus zero with decimals") << QByteArray("-0.000") << -0.0;
    QTest::newRow("overflow") << QByteArray("1e999") << kInf;
    QTest::newRow("negative overflow") << QByteArray("-1e999") << -kInf;
    QTest::newRow("largest double") << QByteArray("1.7976931348623157e308") << DBL_MAX;
    // This decimal lies below the midpoint between DBL_MAX and 2^1024, so it rounds down to
    // DBL_MAX. The "…159e308" row lies above that midpoint and overflows to infinity.
    QTest::newRow("rounds down to largest double")
        << QByteArray("1.7976931348623158e308") << DBL_MAX;
    QTest::newRow("rounds up past largest double") << QByteArray("1.7976931348623159e308") << kInf;
    QTest::newRow("underflow") << QByteArray("1e-999") << 0.0;
    QTest::newRow("negative underflow") << QByteArray("-1e-999") << -0.0;
    QTest::newRow("smallest subnormal")
        << QByteArray("4.9406564584124654e-324") << std::numeric_limits<double>::denorm_min();
    // Half the smallest subnormal is about 2.47e-324. So 2.5e-324 rounds up to denorm_min, and
    // 2.4e-324 rounds down to 0.
    QTest::newRow("above half the smallest subnormal")
        << QByteArray("2.5e-324") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("below half the smallest subnormal") << QByteArray("2.4e-324") << 0.0;
    // This decimal sits just below DBL_MIN, and the reader must round it to the largest subnormal
    // rather than up to DBL_MIN.
    QTest::newRow("hard case below smallest normal")
        << QByteArray("2.2250738585072011e-308") << std::nextafter(DBL_MIN, 0.0);
    QTest::newRow("one tenth") << QByteArray("0.1") << 0.1;
    // Above 2^53 = 9007199254740992, doubles are 2 apart. 2^53+1 is a tie between …992 and …994
    // and goes to the even significand …992. 2^53+3 ties between …994 and …996 and goes to …996.
    QTest::newRow("2^53+1 rounds to even") << QByteArray("9007199254740993") << 9007199254740992.0;
    QTest::newRow("2^53+3 rounds to even") << QByteArray("9007199254740995") << 9007199254740996.0;
    QTest::newRow("long mantissa exact tie") << tieAboveOneText << 1.0;
    QTest::newRow("long mantissa above tie")
        << tieAboveOneText + QByteArray(1000, '0') + "1" << std::nextafter(1.0, 2.0);
    QTest::newRow("long mantissa zeros after tie")
        << tieAboveOneText + QByteArray(1000, '0') << 1.0;
    // A single nonzero digit 900 places after the point breaks the tie of 2^53+1 upward, to …994.
    QTest::newRow("2^53+1 with a far nonzero digit")
        << "9007199254740993." + QByteArray(900, '0') + "1" << 9007199254740994.0;
    // A million ones is about 1.1e999999, far past the double range, so the reading overflows to
    // infinity. The digit count must not overflow any counter on the way.
    QTest::newRow("megabyte of digits") << QByteArray(kMegabyte, '1') << kInf;
    // Leading zeros add nothing to the magnitude, however many there are.
    QTest::newRow("megabyte of leading zeros") << QByteArray(kMegabyte, '0') + "7" << 7.0;
    QTest::newRow("megabyte of zeros after point")
        << "0." + QByteArray(kMegabyte, '0') + "1" << 0.0;
    // The digits give 10^-1'000'000 and the exponent 10^1'000'000, so the value is exactly 1. The
    // reader has to combine the point's position with the exponent before deciding on overflow or
    // underflow.
    QTest::newRow("zeros after point cancelled by exponent")
        << "0." + QByteArray(kMegabyte - 1, '0') + "1e1000000" << 1.0;
    // An exponent of a million nines cannot fit in any integer. It must saturate rather than wrap,
    // giving infinity, or -0.0 when negative.
    QTest::newRow("million-digit exponent") << "1e" + QByteArray(kMegabyte, '9') << kInf;
    QTest::newRow("million-digit negative exponent") << "-1e-" + QByteArray(kMegabyte, '9') << -0.0;

    // Fractions, as students write them.
    QTest::newRow("third") << QByteArray("1/3") << 1.0 / 3.0;
    // A fraction reads each side as a number and divides. The two signs multiply, as the next rows
    // show.
    QTest::newRow("negative fraction") << QByteArray("-2/7") << -2.0 / 7.0;
    QTest::newRow("decimal over integer") << QByteArray("1.5/2") << 0.75;
    QTest::newRow("signed divisor") << QByteArray("3/-4") << -0.75;
    QTest::newRow("two minus signs cancel") << QByteArray("-3/-4") << 0.75;
    QTest::newRow("blanks around the slash") << QByteArray(" 1 / 4 ") << 0.25;
    QTest::newRow("exponents on both sides") << QByteArray("1e2/4e1") << 2.5;
    // With nothing after the slash, the dividend alone is the value. Only one slash is read, so
    // "1/2/3" gives 1/2.
    QTest::newRow("slash without divisor") << QByteArray("1/") << 1.0;
    QTest::newRow("slash before a letter") << QByteArray("2/x") << 2.0;
    QTest::newRow("second slash ends the reading") << QByteArray("1/2/3") << 0.5;
    // Nothing before the slash reads as 0, and the divisor is never reached.
    QTest::newRow("slash first") << QByteArray("/2") << 0.0;
    QTest::newRow("zero over a number keeps its sign") << QByteArray("-0/5") << -0.0;
    // A zero divisor gives NaN, not the IEEE infinity that 1.0 / 0.0 would give. That holds for
    // 1/0, 2/0.00 and 0/0 alike.
    QTest::newRow("zero divisor") << QByteArray("1/0") << kNaN;
    QTest::newRow("zero divisor with decimals") << QByteArray("2/0.00") << kNaN;
    QTest::newRow("zero over zero") << QByteArray("0/0") << kNaN;
    QTest::newRow("overflowing dividend") << QByteArray("1e999/2") << kInf;
    // 1e-999 reads as 0, yet the result is infinity, not NaN. A divisor counts as zero only when
    // it has no nonzero digit, as zeroDivisor shows in scanFraction, not when its rounded value is
    // 0.
    QTest::newRow("underflowing divisor") << QByteArray("1/1e-999") << kInf;

    // The minus sign U+2212 of typeset text reads as a minus wherever a sign may stand.
    QTest::newRow("typeset minus") << QByteArray("\xe2\x88\x92"
                                                 "2")
                                   << -2.0;
    // The typeset minus is three UTF-8 bytes. The reader accepts it in front of the number, the
    // exponent and the divisor.
    QTest::newRow("typeset minus and blanks") << QByteArray(" \xe2\x88\x92 0.5") << -0.5;
    QTest::newRow("typeset minus in the exponent") << QByteArray("1e\xe2\x88\x92"
                                                                 "3")
                                                   << 0.001;
    QTest::newRow("typeset minus in the divisor") << QByteArray("1/\xe2\x88\x92"
                                                                "4")
                                                  << -0.25;
    // After a number, a typeset minus ends the reading like any other character, so the value is
    // 5.
    QTest::newRow("typeset minus after a number") << QByteArray("5\xe2\x88\x92"
                                                                "3")
                                                  << 5.0;
    // Only one sign is taken. A second sign after the first leaves no number, giving 0.
    QTest::newRow("typeset minus after a sign") << QByteArray("-\xe2\x88\x92"
                                                              "2")
                                                << 0.0;
    // The en dash looks like a minus but is not one: the reading stops before any digit, giving 0.
    QTest::newRow("en dash is no minus") << QByteArray("\xe2\x80\x93"
                                                       "2")
                                         << 0.0;
}

void TestNumbers::lire()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    // lire takes a std::string_view, so the text is passed without copying. The check goes through
    // sameDouble, so the rows expecting -0.0 and NaN really test the sign and the NaN.
    const double actual = talvenor::lire(viewOf(text));
    QVERIFY2(sameDouble(actual, expected),
             "got " + describe(actual) + ", expected " + describe(expected));
}

// Decimal holds the significant digits without leading or trailing zeros, with value = digits ×
// 10^exponent. For example, "0012.3400" gives digits "1234" and exponent -2, that is 12.34, and "
// - 1 000 " gives 1 × 10^3.
void TestNumbers::scanNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<qint64>("exponent");

    QTest::newRow("leading and trailing zeros")
        << QByteArray("0012.3400") << false << QByteArray("1234") << qint64(-2);
    QTest::newRow("blanks and sign")
        << QByteArray(" - 1 000 ") << true << QByteArray("1") << qint64(3);
    // A no-break space before the number, as a pasted cell may start, is a blank: "\u00a02"
    // reads 2, not 0.
    QTest::newRow("leading no-break space") << QByteArray("\xc2\xa0"
                                                          "2")
                                            << false << QByteArray("2") << qint64(0);
    QTest::newRow("leading narrow no-break space and sign") << QByteArray("\xe2\x80\xaf-\xc2\xa0"
                                                                          "5")
                                                            << true << QByteArray("5") << qint64(0);
    QTest::newRow("exponent and point")
        << QByteArray("1.5e3") << false << QByteArray("15") << qint64(2);
    // Zero has no significant digits, and its sign is kept. A lone sign is not negative, because
    // no number was read.
    QTest::newRow("minus zero keeps its sign")
        << QByteArray("-0.0") << true << QByteArray() << qint64(0);
    QTest::newRow("no number") << QByteArray("abc") << false << QByteArray() << qint64(0);
    QTest::newRow("lone sign") << QByteArray("-") << false << QByteArray() << qint64(0);
    // An exponent beyond kExponentLimit is clamped to ±kExponentLimit instead of wrapping.
    QTest::newRow("huge exponent saturates") << QByteArray("1e99999999999999999999") << false
                                             << QByteArray("1") << qint64(kExponentLimit);
    QTest::newRow("huge negative exponent saturates")
        << QByteArray("-2e-99999999999999999999") << true << QByteArray("2")
        << qint64(-kExponentLimit);
    // "0.001" would lower the exponent by 3, but once saturated it stays at the limit.
    QTest::newRow("saturation survives the point")
        << QByteArray("0.001e99999999999999999999") << false << QByteArray("1")
        << qint64(kExponentLimit);
    // The million trailing zeros leave the digits and move into the exponent.
    QTest::newRow("million zeros after a one")
        << "1" + QByteArray(kMegabyte, '0') << false << QByteArray("1") << qint64(kMegabyte);
    // The integer and fraction digits are joined, so a megabyte of 7s then ".5" gives digits
    // "77…75" and exponent -1.
    QTest::newRow("megabyte of digits") << QByteArray(kMegabyte, '7') + ".5" << false
                                        << QByteArray(kMegabyte, '7') + "5" << qint64(-1);
}

// A fraction keeps both parts as typed, the sign of the whole in front.
void TestNumbers::scanFraction_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("fraction");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<QByteArray>("divisorDigits");
    QTest::addColumn<qint64>("divisorExponent");

    QTest::newRow("third") << QByteArray("1/3") << true << false << QByteArray("1")
                           << QByteArray("3") << qint64(0);
    // Two minus signs make the whole positive. The divisor "20" is stored as digits "2" with
    // divisor exponent 1.
    QTest::newRow("signs multiply") << QByteArray("-1.5/-20") << true << false << QByteArray("15")
                                    << QByteArray("2") << qint64(1);
    // The divisor 0.0 has no significant digits. Those empty divisor digits are what mark a zero
    // divisor.
    QTest::newRow("zero divisor") << QByteArray("-4/0.0") << true << true << QByteArray("4")
                                  << QByteArray() << qint64(0);
    // A slash with no number after it is not a fraction: only the dividend is kept.
    QTest::newRow("no divisor") << QByteArray("-4/") << false << true << QByteArray("4")
                                << QByteArray() << qint64(0);
}

void TestNumbers::scanFraction()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, fraction);
    QFETCH(bool, negative);
    QFETCH(QByteArray, digits);
    QFETCH(QByteArray, divisorDigits);
    QFETCH(qint64, divisorExponent);
    const Decimal number = talvenor::scanNumber(viewOf(text));
    QCOMPARE(number.fraction, fraction);
    QCOMPARE(number.negative, negative);
    QVERIFY(number.digits == viewOf(digits));
    QVERIFY(number.divisorDigits == viewOf(divisorDigits));
    QCOMPARE(number.divisorExponent, divisorExponent);
    // zeroDivisor holds exactly for a fraction whose divisor has no digits.
    QCOMPARE(number.zeroDivisor(), fraction && divisorDigits.isEmpty());
    // isZero holds only when the dividend has no digits and the divisor is not zero, so 0/0 is not
    // zero.
    QCOMPARE(number.isZero(), digits.isEmpty() && !number.zeroDivisor());
}

// The one lexer of typed numbers, in the syntax of each of its readers: a box, a number in a
// box with m, a coefficient in an exercise file. Each row reads one number from the start of
// the text, as its reader does, and says what was read, how an equation writes it, and where
// the lexer stopped ("-" when nothing is read).
void TestNumbers::lexer_data()
{
    // These names index the syntaxes array in lexer(), and their order must match it.
    QTest::addColumn<QString>("syntax");  // box, polynomial, parentheses, file
    QTest::addColumn<QString>("reading"); // number, unsigned, magnitude
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("stop");

    // stop is a byte offset in the UTF-8 text, or -1 when nothing is read. For "- 1 000 x", stop 8
    // is the offset of the x: the blank after the last 0 is read too.
    const auto row = [](const char *name, const char *syntax, const char *reading,
                        const QByteArray &text, const char *written, double value, int stop) {
        QTest::newRow(name) << QString::fromLatin1(syntax) << QString::fromLatin1(reading) << text
                            << QByteArray(written) << value << stop;
    };
    // A box: blanks anywhere (read after the number too), a point only, the typeset minus in
    // every sign, a signed divisor.
    row("box: blanks within and after", "box", "number", "- 1 000 x", "1000", -1000, 8);
    // The typeset minus takes 3 bytes and "1 000" takes 5, so the lexer stops at offset 8, on the
    // comma a box does not accept.
    row("box: typeset minus, comma ends", "box", "number",
        "\xe2\x88\x92"
        "1 000,5",
        "1000", -1000, 8);
    row("box: blanks in the exponent", "box", "number", "2 e - 3 x", "2e-3", 0.002, 8);
    row("box: typeset minus in the exponent", "box", "number",
        "1e\xe2\x88\x92"
        "3",
        "1e-3", 0.001, 6);
    // written drops the signs, while value carries their product.
    row("box: signed divisor", "box", "number", "3/-4", "3/4", -0.75, 4);
    row("box: both signs", "box", "number",
        "\xe2\x88\x92"
        "3 / \xe2\x88\x92 4",
        "3/4", 0.75, 12);
    // A slash with no divisor is not consumed, so the lexer stops at 1, before it. The bare "e" is
    // treated the same way.
    row("box: slash without divisor", "box", "number", "1/", "1", 1, 1);
    row("box: second slash ends", "box", "number", "1 / 2 / 3", "1/2", 0.5, 6);
    row("box: bare exponent", "box", "number", "1e", "1", 1, 1);
    row("box: point first", "box", "number", ".5", ".5", 0.5, 2);
    // written keeps the digits as typed, leading zeros, upper-case E and the exponent's plus
    // included, but not the leading sign.
    row("box: digits as typed", "box", "number", "+007.50E+1", "007.50E+1", 75, 10);
    // The no-break spaces a word processor writes, U+00A0 and U+202F, are blanks too.
    row("box: no-break space between thousands", "box", "number",
        "1\xc2\xa0"
        "000 x",
        "1000", 1000, 7);
    row("box: narrow no-break space after the sign", "box", "number",
        "\xe2\x88\x92\xe2\x80\xaf"
        "2",
        "2", -2, 7);
    // The 2 and the two-byte no-break space are read, so the lexer stops at 3, on the m.
    row("polynomial: no-break space before m", "polynomial", "unsigned", "2\xc2\xa0m", "2", 2, 3);
    // When nothing is read the result is empty, and lexer() then checks that the position is still
    // 0.
    row("box: sign alone", "box", "number", "-", "", 0, -1);
    row("box: sign and a letter", "box", "number", "- x", "", 0, -1);
    row("box: nothing", "box", "number", "abc", "", 0, -1);
    // A number in a box with m: a comma too, blanks anywhere, no typeset minus in the
    // exponent, no sign after the slash but in parentheses.
    row("polynomial: comma and blanks", "polynomial", "unsigned", "1 , 5 m", "1.5", 1.5, 6);
    row("polynomial: exponent with blanks", "polynomial", "unsigned", "2 e - 3m", "2e-3", 0.002, 7);
    // Here the typeset minus is refused in the exponent. The "e" is given back, so only "2" is
    // read and the stop is 1.
    row("polynomial: no typeset minus in the exponent", "polynomial", "unsigned",
        "2e\xe2\x88\x92"
        "3m",
        "2", 2, 1);
    row("polynomial: divisor", "polynomial", "unsigned", "2 / 3 m", "2/3", 2.0 / 3, 6);
    // An unsigned reading in this syntax takes no sign after the slash. A magnitude takes no
    // divisor at all, and a leading sign leaves the unsigned reading empty.
    row("polynomial: no signed divisor", "polynomial", "unsigned", "2/-3m", "2", 2, 1);
    row("polynomial: a magnitude has no divisor", "polynomial", "magnitude", "2/3", "2", 2, 1);
    row("polynomial: a sign is no magnitude", "polynomial", "unsigned", "-2", "", 0, -1);
    // In parentheses the divisor may carry the typeset minus: 1 + 1 + 3 + 1 bytes stop at 6,
    // before the ")".
    row("parentheses: signed divisor", "parentheses", "unsigned",
        "1/\xe2\x88\x92"
        "2)",
        "1/2", -0.5, 6);
    // A coefficient in an exercise file: a comma too, no blank inside the number but around
    // its slash, no sign after the slash.
    row("file: blank ends the number", "file", "unsigned", "1 000x", "1", 1, 1);
    row("file: comma", "file", "unsigned", "2,5X", "2.5", 2.5, 3);
    row("file: blanks around the slash", "file", "unsigned", "1.5 / 2 y", "1.5/2", 0.75, 7);
    row("file: no blank in the exponent", "file", "unsigned", "1e 3", "1", 1, 1);
    row("file: exponent as typed", "file", "unsigned", "1E+3z", "1E+3", 1000, 4);
    row("file: no signed divisor", "file", "unsigned", "3/-4", "3", 3, 1);
    row("file: a divisor after an unknown", "file", "magnitude", "2 /3", "2", 2, 1);
}

void TestNumbers::lexer()
{
    QFETCH(QString, syntax);
    QFETCH(QString, reading);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, written);
    QFETCH(double, value);
    QFETCH(int, stop);

    // The order of this array must match the QStringList below, whose index picks the syntax.
    const NumberSyntax syntaxes[4] = {kBoxNumber, kPolynomialNumber, kPolynomialNumberInParentheses,
                                      kFileNumber};
    const int which = QStringList{"box", "polynomial", "parentheses", "file"}.indexOf(syntax);
    QVERIFY(which >= 0);
    NumberLexer lexer(viewOf(text), syntaxes[which]);
    std::optional<LexedNumber> number;
    // number() reads a sign. unsignedNumber() reads none, and magnitude(), as the rows show, takes
    // no divisor either.
    if (reading == QLatin1String("number"))
        number = lexer.number();
    else if (reading == QLatin1String("unsigned"))
        number = lexer.unsignedNumber();
    else
        number = lexer.magnitude();

    // A stop of -1 means no number is expected. Any stop of 0 or more means one must be read.
    QCOMPARE(number.has_value(), stop >= 0);
    if (!number) {
        QCOMPARE(int(lexer.position()), 0); // nothing read: the lexer did not move
        return;
    }
    QCOMPARE(QByteArray::fromStdString(number->written()), written);
    QVERIFY2(sameDouble(toDouble(number->value), value), describe(toDouble(number->value)));
    QCOMPARE(int(lexer.position()), stop);
}

void TestNumbers::scanNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, negative);
    QFETCH(QByteArray, digits);
    QFETCH(qint64, exponent);
    const Decimal number = talvenor::scanNumber(viewOf(text));
    QCOMPARE(number.negative, negative);
    QVERIFY(number.digits == viewOf(digits));
    QCOMPARE(number.exponent, exponent);
}

// The rows follow printf's %.15G: 15 significant digits, trailing zeros dropped, and an upper-case
// E with at least two exponent digits. A non-finite value gives an empty text.
void TestNumbers::formatDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("integer") << 2.0 << QByteArray("2");
    QTest::newRow("negative half") << -0.5 << QByteArray("-0.5");
    QTest::newRow("minus zero") << -0.0 << QByteArray("0");
    // 0.1 + 0.2 is 0.30000000000000004. At 15 digits that is 0.300000000000000, and dropping the
    // zeros leaves "0.3".
    QTest::newRow("rounded to 15 digits") << 0.1 + 0.2 << QByteArray("0.3");
    QTest::newRow("one third") << 1.0 / 3.0 << QByteArray("0.333333333333333");
    QTest::newRow("fifteen digits without exponent")
        << 123456789012345.0 << QByteArray("123456789012345");
    // The exponent form is chosen once the decimal exponent reaches the precision: 1e15 has
    // exponent 15 ≥ 15.
    QTest::newRow("sixteen digits take an exponent") << 1e15 << QByteArray("1E+15");
    QTest::newRow("large") << 1e20 << QByteArray("1E+20");
    // Small values take the exponent form below 10^-4. So 0.0001 stays fixed and 1e-5 becomes
    // "1E-05".
    QTest::newRow("small without exponent") << 0.0001 << QByteArray("0.0001");
    QTest::newRow("small") << 1e-5 << QByteArray("1E-05");
    QTest::newRow("2^-24") << std::ldexp(1.0, -24) << QByteArray("5.96046447753906E-08");
    QTest::newRow("largest double") << DBL_MAX << QByteArray("1.79769313486232E+308");
    QTest::newRow("tiny negative") << -1e-300 << QByteArray("-1E-300");
    QTest::newRow("NaN") << kNaN << QByteArray();
    QTest::newRow("infinity") << kInf << QByteArray();
    QTest::newRow("minus infinity") << -kInf << QByteArray();
}

void TestNumbers::formatDouble()
{
    QFETCH(double, value);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(talvenor::formatDouble(value)), expected);
}

void TestNumbers::formatSingle_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QByteArray>("expected");

    // Single precision keeps 7 significant digits. 12345678 has exponent 7 ≥ 7, so it is written
    // 1.234568E+07.
    QTest::newRow("one third") << 1.0f / 3.0f << QByteArray("0.3333333");
    QTest::newRow("one tenth") << 0.1f << QByteArray("0.1");
    QTest::newRow("integer") << 2.0f << QByteArray("2");
    QTest::newRow("minus zero") << -0.0f << QByteArray("0");
    QTest::newRow("seven digits") << 1234567.0f << QByteArray("1234567");
    QTest::newRow("eight digits take an exponent") << 12345678.0f << QByteArray("1.234568E+07");
    QTest::newRow("large") << 1e20f << QByteArray("1E+20");
    QTest::newRow("small") << 1e-5f << QByteArray("1E-05");
    QTest::newRow("2^-24") << std::ldexp(1.0f, -24) << QByteArray("5.960464E-08");
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << QByteArray();
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << QByteArray();
}

void TestNumbers::formatSingle()
{
    QFETCH(float, value);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(talvenor::formatSingle(value)), expected);
}

void TestNumbers::formatOneDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("integer") << 1.0 << QByteArray("1.0");
    // The exact binary value is rounded. 2.25 and 2.75 are exact ties and go to the even digit.
    // 2.35 is stored as 2.350000000000000088…, above the tie, so it gives 2.4.
    QTest::newRow("binary tie to even, down") << 2.25 << QByteArray("2.2");
    QTest::newRow("binary tie to even, up") << 2.75 << QByteArray("2.8");
    QTest::newRow("just above a decimal tie") << 2.35 << QByteArray("2.4");
    QTest::newRow("one third") << 1.0 / 3.0 << QByteArray("0.3");
    QTest::newRow("negative") << -1.5 << QByteArray("-1.5");
    QTest::newRow("rounded") << 1234.56 << QByteArray("1234.6");
    QTest::newRow("large") << 1e20 << QByteArray("100000000000000000000.0");
    // -0.04 rounds to minus zero, written "0.0". -0.05 is stored as -0.0500000000000000027…, past
    // the tie, so it gives -0.1.
    QTest::newRow("negative rounding to zero") << -0.04 << QByteArray("0.0");
    QTest::newRow("minus zero") << -0.0 << QByteArray("0.0");
    QTest::newRow("negative rounding away from zero") << -0.05 << QByteArray("-0.1");
    // No exponent form here: all 309 integer digits of DBL_MAX are written.
    QTest::newRow("largest double")
        << DBL_MAX
        << QByteArray("17976931348623157081452742373170435679807056752584499659891747680315726078"
                      "00285387605895586327668781715404589535143824642343213268894641827684675467"
                      "03537516986049910576551282076245490090389328944075868508455133942304583236"
                      "90322294816580855933212334827479782620414472316873817718091929988125040402"
                      "6184124858368.0");
    QTest::newRow("NaN") << kNaN << QByteArray();
    QTest::newRow("minus infinity") << -kInf << QByteArray();
}

void TestNumbers::formatOneDecimal()
{
    QFETCH(double, value);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(talvenor::formatOneDecimal(value)), expected);
}

// The writers agree with printf in the "C" locale (with an upper-case E and without minus
// zero), and reading a written value gives back the value rounded to the digits written.
void TestNumbers::randomValues()
{
    // A fixed seed draws the same values on every run, so a failing value reproduces.
    std::mt19937_64 rng(20240611);

    for (int i = 0; i < 3000; ++i) {
        // Passing i as the kind cycles through the three families of randomDouble.
        const double x = randomDouble(rng, i);

        std::string general = printed("%.15G", x);
        // printf writes "-0" for a negative zero, and the writer gives "0".
        if (general == "-0")
            general = "0";
        const std::string written = talvenor::formatDouble(x);
        QVERIFY2(written == general, qPrintable(describe(x) + " written " + written.c_str()));
        // The read-back must equal what strtod makes of the reference text, that is x rounded to
        // 15 digits, not x itself.
        const double rounded = std::strtod(general.c_str(), nullptr);
        const double read = talvenor::lire(written);
        QVERIFY2(read == rounded, qPrintable(describe(x) + " read back as " + describe(read)));

        // "%.1f" prints a negative value that rounds to zero as "-0.0", which the writer gives as
        // "0.0".
        std::string oneDecimal = printed("%.1f", x);
        if (oneDecimal == "-0.0")
            oneDecimal = "0.0";
        QVERIFY2(talvenor::formatOneDecimal(x) == oneDecimal, qPrintable(describe(x)));
    }

    for (int i = 0; i < 3000; ++i) {
        const float f = randomFloat(rng, i);

        // printf receives the float promoted to double, which is exact, so %.7G formats the
        // float's own value.
        std::string general = printed("%.7G", f);
        if (general == "-0")
            general = "0";
        const std::string written = talvenor::formatSingle(f);
        QVERIFY2(written == general, qPrintable(describe(f) + " written " + written.c_str()));
        const float rounded = std::strtof(general.c_str(), nullptr);
        // lire returns a double. It is narrowed to float and compared with strtof's reading of the
        // same text.
        const auto read = static_cast<float>(talvenor::lire(written));
        QVERIFY2(read == rounded, qPrintable(describe(f) + " read back as " + describe(read)));
    }
}

// Rounding to single precision near the edge of the float range, where the plain
// conversion would be undefined.
void TestNumbers::toSingle_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<float>("expected");
    const float big = std::numeric_limits<float>::max();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("one third") << 1.0 / 3 << 1.0f / 3;
    QTest::newRow("largest float") << double(big) << big;
    // 0x1.ffffffp127 is the midpoint between FLT_MAX (0x1.fffffep127) and 2^128. FLT_MAX has an
    // odd significand, so the tie rounds away from it, to infinity. Anything below the midpoint
    // gives FLT_MAX.
    QTest::newRow("just below the midpoint") << std::nextafter(0x1.ffffffp127, 0.0) << big;
    QTest::newRow("the midpoint overflows") << 0x1.ffffffp127 << inf;
    QTest::newRow("1e300") << 1e300 << inf;
    QTest::newRow("-1e300") << -1e300 << -inf;
    QTest::newRow("infinity") << double(inf) << inf;
    // A value below the float range underflows to +0.0f.
    QTest::newRow("underflow") << 1e-300 << 0.0f;
    QTest::newRow("NaN") << std::nan("") << std::numeric_limits<float>::quiet_NaN();
}

void TestNumbers::toSingle()
{
    QFETCH(double, value);
    QFETCH(float, expected);
    QCOMPARE(talvenor::toSingle(value), expected);
}

// One typed number, as the window that reads it counts it.
void TestNumbers::exactFraction_data()
{
    QTest::addColumn<QString>("text");
    // single selects Reading::Single: the value must also fit a float, or it is 0 when too small
    // and "incalculable" when too large.
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("fraction");

    QTest::newRow("tenth") << "0.1" << false << "1/10";
    QTest::newRow("negative half-integer") << "-3.5" << false << "-7/2";
    QTest::newRow("exponent and blanks") << " 2.50e1" << false << "25";
    QTest::newRow("empty box") << "" << false << "0";
    QTest::newRow("minus zero") << "-0" << false << "0";
    // 10^-50 is a double but not a float: the echelon window reads it as 0.
    QTest::newRow("tiny, double") << "1e-50" << false
                                  << QString::fromUtf8("1/100000000000… [51 chiffres]");
    // 10^-50 is below the float range, so in the single reading it is 0. In the double reading its
    // denominator 10^50, 51 digits, is cut after 12 digits and its length given.
    QTest::newRow("tiny, single") << "1e-50" << true << "0";
    QTest::newRow("underflow of the double") << "1e-400" << false << "0";
    QTest::newRow("beyond the double") << "1e999" << false << "incalculable";
    // 1e39 fits a double but not a float, so only the single reading refuses it.
    QTest::newRow("beyond the float only") << "1e39" << true << "incalculable";
    // The digits are those typed, 34028235 followed by zeros, 39 digits, not those of the nearest
    // float.
    QTest::newRow("largest float")
        << "3.4028235e38" << true << QString::fromUtf8("340282350000… [39 chiffres]");
    QTest::newRow("too many digits")
        << "0." + QString(1001, QLatin1Char('3')) << false << "incalculable";
    // Fractions are carried exactly, in both readings.
    QTest::newRow("fraction in lowest terms") << "2/6" << false << "1/3";
    // A fraction is carried exactly in both readings, reduced to lowest terms with the sign in
    // front.
    QTest::newRow("third, single") << "1/3" << true << "1/3";
    QTest::newRow("decimal over a negative") << "1.5/-2" << false << "-3/4";
    QTest::newRow("zero divisor") << "1/0" << false << "incalculable";
    QTest::newRow("typeset minus") << QString::fromUtf8("−0.25") << false << "-1/4";
}

void TestNumbers::exactFraction()
{
    QFETCH(QString, text);
    QFETCH(bool, single);
    QFETCH(QString, fraction);
    const Decimal number = talvenor::scanNumber(text.toStdString());
    QCOMPARE(QString::fromStdString(
                 talvenor::exactFraction(number, single ? Reading::Single : Reading::Double)),
             fraction);
}

// A box whose text is not wholly a number says how it was read; one that divides by zero is
// refused, named. An empty box is 0 by design and says nothing. "nb" stands for a no-break
// space in the expected texts.
void TestNumbers::boxNotes_data()
{
    // box is an index into BoxTexts. note is what that box says, and refusal is the message that
    // stops the run.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note");    // of the box
    QTest::addColumn<QString>("refusal"); // of the run

    const auto row = [](const char *name, int box, const char *text, const char *note,
                        const char *refusal = "") {
        // The letters "nb" become U+00A0 in each expected text, so the pair "nb" cannot appear
        // literally in a row.
        const auto nb = [](const char *t) {
            return QString::fromUtf8(t).replace(QLatin1String("nb"), QChar(0xa0));
        };
        QTest::newRow(name) << box << QString::fromUtf8(text) << nb(note) << nb(refusal);
    };
    row("number", 0, "-12.5", "");
    row("blanks around and inside", 1, " 1 000 ", "");
    row("typeset minus", 2, "−1", "");
    row("exponent", 3, "1e3", "");
    row("fraction", 4, "1/3", "");
    row("empty", 5, "", "");
    row("blank", 6, "  ", "");
    row("letter after", 0, "2a", "«nb2anb» lu comme 2");
    row("letter alone", 7, "a", "«nbanb» lu comme 0");
    row("sign alone", 8, "-", "«nb-nb» lu comme 0");
    // Blanks between digits join them, so "1 2" reads as 12 and the x ends the number.
    row("blanks kept together", 9, "1 2 x", "«nb1nb2nbxnb» lu comme 12");
    row("bare exponent", 10, "1e", "«nb1enb» lu comme 1");
    row("slash without divisor", 11, "1/", "«nb1/nb» lu comme 1");
    row("second slash", 1, "−1/2/3", "«nb−1/2/3nb» lu comme −1/2");
    // A text longer than 40 characters is quoted cut with an ellipsis, while the reading shows the
    // 40 digits read.
    row("long text cut", 2, "1234567890123456789012345678901234567890xyz",
        "«nb1234567890123456789012345678901234567890…nb» lu comme "
        "1234567890123456789012345678901234567890");
    // A zero divisor adds no note but refuses the run, naming the plane and coefficient. As these
    // rows show, box 3 is P1's constant term and box 9 is P3's coefficient of y.
    row("zero divisor", 3, "1/0", "", "P1, terme constant : 1/0 — division par zéro");
    // A zero divisor followed by a letter gets both a note and a refusal.
    row("zero divisor, a letter after", 9, "2/ 0.0b", "«nb2/nb0.0bnb» lu comme 2/0.0",
        "P3, coefficient de y : 2/0.0 — division par zéro");
}

void TestNumbers::boxNotes()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, note);
    QFETCH(QString, refusal);

    const std::string typed = text.toStdString();
    // readingNote is empty exactly when readWhole holds, that is, when the whole text was read as
    // the number.
    QCOMPARE(QString::fromStdString(readingNote(typed)), note);
    QCOMPARE(readWhole(typed), note.isEmpty());

    BoxTexts boxes;
    // Only one box is filled, and the others stay empty and say nothing, so any warning comes from
    // this box.
    boxes[static_cast<std::size_t>(box)] = typed;
    const std::vector<std::string> warnings = boxWarnings(boxes);
    if (note.isEmpty()) {
        QVERIFY(warnings.empty());
    } else {
        QCOMPARE(int(warnings.size()), 1);
        // The warning is the box's name, then " : ", then the note.
        QCOMPARE(QString::fromStdString(warnings[0]),
                 QString::fromStdString(boxName(box)) + QStringLiteral(" : ") + note);
    }
    const std::optional<BoxRefusal> refused = boxRefusal(boxes);
    QCOMPARE(refused.has_value(), !refusal.isEmpty());
    if (refused) {
        // The refusal names the index of the box that divides by zero.
        QCOMPARE(refused->box, box);
        QCOMPARE(QString::fromStdString(refused->message), refusal);
    }
}

void TestNumbers::boxNotesTranslated_data()
{
    // The same table is reused, so every note and refusal above is also checked in translation.
    boxNotes_data();
}

// A box's note and refusal reach the translator as whole templates, the box's text quoted as
// their argument.
void TestNumbers::boxNotesTranslated()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    // `installed` stays in scope for the whole slot, so every message below is produced while it
    // is in place. Each line must then leave marked::stray empty.
    const marked::Installed installed;
    BoxTexts boxes;
    boxes[static_cast<std::size_t>(box)] = text.toStdString();
    std::vector<std::string> said = boxWarnings(boxes);
    if (const std::optional<BoxRefusal> refused = boxRefusal(boxes))
        said.push_back(refused->message);
    for (const std::string &line : said) {
        const QString s = QString::fromStdString(line);
        QVERIFY2(marked::stray(s).isEmpty(), qPrintable(s));
    }
}

// A point or a vector for the room: fractions, decimals beside those that are not whole, and
// a long fraction as its decimal.
void TestNumbers::typedKey_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<int>("expected");

    // The comma is accepted but reported as FullStop, distinct from Taken.
    const int taken = int(TypedKey::Taken), point = int(TypedKey::FullStop),
              unexpected = int(TypedKey::Unexpected);
    QTest::newRow("digit") << uint('7') << taken;
    QTest::newRow("full stop") << uint('.') << taken;
    QTest::newRow("comma types a full stop") << uint(',') << point;
    QTest::newRow("slash of a fraction") << uint('/') << taken;
    QTest::newRow("blank") << uint(' ') << taken;
    QTest::newRow("parenthesis of a family") << uint('(') << taken;
    QTest::newRow("typeset minus") << uint(0x2212) << taken;
    QTest::newRow("m") << uint('m') << taken;
    QTest::newRow("caret") << uint('^') << taken;
    QTest::newRow("superscript two") << uint(0xb2) << taken;
    // Backspace (8) and delete (127) are Taken, so editing keys pass.
    QTest::newRow("backspace") << uint(8) << taken;
    QTest::newRow("delete as X11 sends it") << uint(127) << taken;
    // The first character past the digits is refused, as every letter but m.
    QTest::newRow("colon") << uint(':') << unexpected;
    // Of the letters only a lower-case m is taken. Superscript two is taken and superscript three
    // is not.
    QTest::newRow("letter") << uint('x') << unexpected;
    QTest::newRow("capital M") << uint('M') << unexpected;
    QTest::newRow("accented letter") << uint(0xe9) << unexpected;
    QTest::newRow("superscript three") << uint(0xb3) << unexpected;
}

void TestNumbers::typedKey()
{
    QFETCH(uint, code);
    QFETCH(int, expected);
    QCOMPARE(int(talvenor::typedKey(char32_t(code))), expected);
}

void TestNumbers::vectorText_data()
{
    // Each component is a "p/q" or integer text, separated by single blanks.
    QTest::addColumn<QString>("components"); // three fractions as GMP reads them
    QTest::addColumn<QString>("text");
    auto row = [](const char *name, const char *components, const char *text) {
        QTest::newRow(name) << QString::fromUtf8(components) << QString::fromUtf8(text);
    };
    // A decimal approximation follows when some component is not whole. All-whole vectors, as in
    // the next row, get none.
    row("ninths", "2/9 2/9 1/9", "(2/9, 2/9, 1/9) ≈ (0.22, 0.22, 0.11)");
    row("whole", "1 1 -2", "(1, 1, −2)");
    row("small and negative", "-7/2 0 1/300", "(−7/2, 0, 1/300) ≈ (−3.5, 0, 0.0033)");
    // A fraction too long to show is replaced by "≈" and its decimal. The 12 characters of
    // "−123456/7891" still show as a fraction.
    row("long fraction", "123456789/1000000007 1 2", "(≈ 0.123457, 1, 2)");
    row("long, rounds up to 1", "99999999/100000000 1/2 0", "(≈ 1, 1/2, 0) ≈ (1, 0.5, 0)");
    row("long integer", "100000000000000000000 -1/1000000000000 3", "(≈ 1E+20, ≈ −1E-12, 3)");
    row("twelve characters", "-123456/7891 0 0", "(−123456/7891, 0, 0) ≈ (−15.65, 0, 0)");
}

void TestNumbers::vectorText()
{
    QFETCH(QString, components);
    QFETCH(QString, text);
    const QStringList parts = components.split(QLatin1Char(' '));
    std::array<mpq_class, 3> v;
    for (int k = 0; k < 3; ++k) {
        v[k] = mpq_class(parts[k].toStdString());
        // canonicalize reduces each rational to lowest terms with a positive denominator, since
        // the string constructor leaves it as typed.
        v[k].canonicalize();
    }
    QCOMPARE(QString::fromStdString(exactVectorText(v)), text);
}

void TestNumbers::fill_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");

    // Each %n is replaced by the n-th argument, in any order and as often as it appears.
    QTest::newRow("in order") << "%1 et %2 sont confondus" << QStringList{"P1", "P2"}
                              << "P1 et P2 sont confondus";
    // A translation may put the names in another order than the French source.
    QTest::newRow("reordered") << "%2 and %1 coincide" << QStringList{"P1", "P2"}
                               << "P2 and P1 coincide";
    QTest::newRow("twice") << "%1, %1" << QStringList{"m"} << "m, m";
    // An argument that holds a placeholder is not filled again.
    QTest::newRow("argument holds a placeholder")
        << "%1 : %2" << QStringList{"%2", "x"} << "%2 : x";
    // A placeholder with no argument is kept as written. "%" followed by no digit from 1 to 9,
    // such as "%0", is kept too.
    QTest::newRow("missing argument kept") << "%1 et %3" << QStringList{"P1", "P2"} << "P1 et %3";
    QTest::newRow("percent not a placeholder")
        << "50 % de %1, %0, %" << QStringList{"P1"} << "50 % de P1, %0, %";
    QTest::newRow("non-ASCII around")
        << "det(n1, n2, n3) ≠ %1 − %2" << QStringList{"0", "½"} << "det(n1, n2, n3) ≠ 0 − ½";
}

void TestNumbers::fill()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    std::vector<std::string> held;
    for (const QString &argument : arguments)
        held.push_back(argument.toStdString());
    std::vector<std::string_view> views(held.begin(), held.end());
    std::string filled;
    // fill takes its arguments as a braced list, whose length is fixed at compile time. The switch
    // covers the two counts the table uses.
    switch (views.size()) {
    case 1:
        filled = talvenor::fill(pattern.toStdString(), {views[0]});
        break;
    case 2:
        filled = talvenor::fill(pattern.toStdString(), {views[0], views[1]});
        break;
    default:
        QFAIL("one or two arguments in this table");
    }
    QCOMPARE(QString::fromStdString(filled), text);
}

void TestNumbers::translatorInstalled()
{
    // With no translator set, translate returns the source text unchanged.
    QCOMPARE(QString::fromStdString(translate("analysis", "Faisceau")), QString("Faisceau"));
    setTranslator([](const char *context, const char *source) {
        return std::string(context) + ":" + source;
    });
    QCOMPARE(QString::fromStdString(translate("analysis", "Faisceau")),
             QString("analysis:Faisceau"));
    // Resetting to nullptr restores that identity, so later slots and other tests see the
    // untranslated texts.
    setTranslator(nullptr);
    QCOMPARE(QString::fromStdString(translate("analysis", "Faisceau")), QString("Faisceau"));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, then runs the private slots in declaration order,
// with initTestCase first.
QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
