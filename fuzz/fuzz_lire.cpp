// fuzz_lire: any bytes, as the text of a coefficient box, into scanNumber and lire; and
// numbers, read from the text or taken from its bytes, into the three writers.
//
// What must hold, besides no crash and no undefined behaviour:
// - scanNumber gives digits without leading or trailing zeros and an exponent within the
//   saturation bound; lire is toDouble(scanNumber(text));
// - lire agrees, bit for bit, with the C library's correctly rounded strtod of the number
//   that lire.h says is read: the text without its blanks, from an optional sign to the
//   last digit of the mantissa or of a complete exponent;
// - formatDouble and formatSingle are the printf %.15G and %.7G forms ("-0" written "0",
//   nothing for infinity and NaN) and read back with lire to the value rounded to 15 or 7
//   significant digits; formatOneDecimal is the printf %.1f form ("-0.0" written "0.0") and
//   reads back within 0.05 of the value, plus the rounding of the read.

#include "check.h"

#include "numbers/formats.h"
#include "numbers/lire.h"
#include "numbers/single.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

using namespace talvenor;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number lire.h promises to read, written for strtod: no blanks, "0" when there is none.
std::string numberAtStart(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t')
            compact.push_back(c);

    std::string number;
    std::size_t i = 0;
    const std::size_t n = compact.size();
    if (i < n && (compact[i] == '+' || compact[i] == '-'))
        number.push_back(compact[i++]);
    bool digit = false, point = false;
    for (; i < n; ++i) {
        const char c = compact[i];
        if (isDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number.push_back(c);
    }
    if (!digit)
        return "0";
    if (i < n && (compact[i] == 'e' || compact[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < n && (compact[j] == '+' || compact[j] == '-'))
            exponent.push_back(compact[j++]);
        if (j < n && isDigit(compact[j])) {
            while (j < n && isDigit(compact[j]))
                exponent.push_back(compact[j++]);
            number += exponent;
        }
    }
    return number;
}

std::string printed(const char *format, double value)
{
    char text[512];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void checkScan(std::string_view text)
{
    const Decimal number = scanNumber(text);
    for (char c : number.digits)
        FUZZ_CHECK(isDigit(c));
    if (!number.digits.empty()) {
        FUZZ_CHECK(number.digits.front() != '0');
        FUZZ_CHECK(number.digits.back() != '0');
    } else {
        FUZZ_CHECK(number.exponent == 0);
    }
    FUZZ_CHECK(number.exponent <= kExponentLimit && number.exponent >= -kExponentLimit);

    const double value = lire(text);
    FUZZ_CHECK(fuzz::same(value, toDouble(number)));
    FUZZ_CHECK(!std::isnan(value));

    const std::string reference = numberAtStart(text);
    const double expected = std::strtod(reference.c_str(), nullptr);
    if (!fuzz::same(value, expected)) {
        std::fprintf(stderr, "lire gives %.17g, strtod(\"%.200s\") gives %.17g\n", value,
                     reference.c_str(), expected);
        FUZZ_CHECK(fuzz::same(value, expected));
    }
}

// Only the characters of a number in the general form: digits, sign, point, exponent.
bool generalShape(const std::string &text)
{
    if (text.empty() || text == "-0" || text.front() == '.' || text.rfind("-.", 0) == 0 ||
        text.front() == '+')
        return false;
    for (char c : text)
        if (!(isDigit(c) || c == '-' || c == '+' || c == '.' || c == 'E'))
            return false;
    // No trailing zeros and no trailing point in the mantissa.
    const std::string mantissa = text.substr(0, text.find('E'));
    if (mantissa.find('.') != std::string::npos &&
        (mantissa.back() == '0' || mantissa.back() == '.'))
        return false;
    return true;
}

void checkGeneral(const std::string &text, double value, const char *format)
{
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text.empty());
        return;
    }
    FUZZ_CHECK(generalShape(text));
    std::string expected = printed(format, value);
    if (expected == "-0")
        expected = "0";
    if (text != expected) {
        std::fprintf(stderr, "%a written \"%s\", printf %s gives \"%s\"\n", value, text.c_str(),
                     format, expected.c_str());
        FUZZ_CHECK(text == expected);
    }
}

void checkFormatDouble(double value)
{
    const std::string text = formatDouble(value);
    checkGeneral(text, value, "%.15G");
    if (std::isfinite(value)) {
        const double rounded = std::strtod(printed("%.15g", value).c_str(), nullptr);
        FUZZ_CHECK(lire(text) == rounded);
    }
}

void checkFormatSingle(float value)
{
    const std::string text = formatSingle(value);
    checkGeneral(text, value, "%.7G");
    if (std::isfinite(value)) {
        const double rounded = std::strtod(printed("%.7g", value).c_str(), nullptr);
        FUZZ_CHECK(lire(text) == rounded);
    }
}

void checkFormatOneDecimal(double value)
{
    const std::string text = formatOneDecimal(value);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text.empty());
        return;
    }
    // -?digits.digit, never "-0.0".
    const std::size_t point = text.find('.');
    FUZZ_CHECK(point != std::string::npos && point + 2 == text.size());
    FUZZ_CHECK(text != "-0.0");
    const std::size_t firstDigit = text.front() == '-' ? 1 : 0;
    FUZZ_CHECK(point > firstDigit);
    for (std::size_t k = firstDigit; k < text.size(); ++k)
        FUZZ_CHECK(k == point || isDigit(text[k]));

    std::string expected = printed("%.1f", value);
    if (expected == "-0.0")
        expected = "0.0";
    if (text != expected) {
        std::fprintf(stderr, "%a written \"%s\", printf %%.1f gives \"%s\"\n", value, text.c_str(),
                     expected.c_str());
        FUZZ_CHECK(text == expected);
    }

    // The text is within 0.05 of the value; reading it back adds at most half a unit in the
    // last place of the result, and the subtraction below one more rounding of its own.
    const double back = lire(text);
    const double ulp = std::nextafter(std::fabs(back), HUGE_VAL) - std::fabs(back);
    FUZZ_CHECK(std::fabs(back - value) <= 0.05 * (1 + 0x1p-50) + ulp);
}

void checkFormats(double value)
{
    checkFormatDouble(value);
    checkFormatOneDecimal(value);
    checkFormatSingle(toSingle(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    checkScan(text);

    // The value read from the text, as the program would write it back.
    checkFormats(lire(text));

    // Values from the bytes themselves, so that every double and float is reached (the first
    // few dozen: a long text is there for lire).
    fuzz::Input input(data, size);
    for (int k = 0; k < 32 && !input.empty(); ++k) {
        checkFormats(input.real());
        checkFormatSingle(input.single());
    }
    return 0;
}
