// fuzz_lire: any bytes, as the text of a coefficient box, into scanNumber and lire; and
// numbers, read from the text or taken from its bytes, into the three writers.
//
// What must hold, besides no crash and no undefined behaviour:
// - scanNumber gives digits without leading or trailing zeros and an exponent within the
//   saturation bound; lire is toDouble(scanNumber(text));
// - lire agrees, bit for bit, with the C library's correctly rounded strtod of the number
//   that lire.h says is read: the text without its blanks, the minus sign U+2212 as -, from
//   an optional sign to the last digit of the mantissa or of a complete exponent; for a
//   fraction, the quotient of the strtod of its two parts, NaN for a zero divisor;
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

// The text as the reference reads it: the minus sign U+2212 written -, then no blanks (space,
// tab, and the no-break spaces U+00A0 and U+202F a pasted number may hold).
std::string compacted(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 3) == "\xe2\x88\x92") {
            compact.push_back('-');
            i += 2;
        } else if (text.substr(i, 2) == "\xc2\xa0") {
            i += 1;
        } else if (text.substr(i, 3) == "\xe2\x80\xaf") {
            i += 2;
        } else if (text[i] != ' ' && text[i] != '\t') {
            compact.push_back(text[i]);
        }
    }
    return compact;
}

// The signed number at `i` that lire.h promises to read, written for strtod, and `i` moved
// past it; empty, `i` unmoved, when there is none.
std::string numberAt(const std::string &compact, std::size_t &i)
{
    std::size_t k = i;
    const std::size_t n = compact.size();
    std::string number;
    if (k < n && (compact[k] == '+' || compact[k] == '-'))
        number.push_back(compact[k++]);
    bool digit = false, point = false;
    for (; k < n; ++k) {
        const char c = compact[k];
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
        return {};
    if (k < n && (compact[k] == 'e' || compact[k] == 'E')) {
        std::size_t j = k + 1;
        std::string exponent = "e";
        if (j < n && (compact[j] == '+' || compact[j] == '-'))
            exponent.push_back(compact[j++]);
        if (j < n && isDigit(compact[j])) {
            while (j < n && isDigit(compact[j]))
                exponent.push_back(compact[j++]);
            number += exponent;
            k = j;
        }
    }
    i = k;
    return number;
}

bool onlyZeros(const std::string &number)
{
    for (char c : number) {
        if (c == 'e' || c == 'E')
            break;
        if (c >= '1' && c <= '9')
            return false;
    }
    return true;
}

// The value lire.h promises, and the text it is read from, for a message.
double expectedValue(std::string_view text, std::string &reference)
{
    const std::string compact = compacted(text);
    std::size_t i = 0;
    const std::string dividend = numberAt(compact, i);
    if (dividend.empty()) {
        reference = "0";
        return 0.0;
    }
    reference = dividend;
    const double value = std::strtod(dividend.c_str(), nullptr);
    if (i < compact.size() && compact[i] == '/') {
        ++i;
        const std::string divisor = numberAt(compact, i);
        if (!divisor.empty()) {
            reference += " / " + divisor;
            if (onlyZeros(divisor))
                return std::nan("");
            return value / std::strtod(divisor.c_str(), nullptr);
        }
    }
    return value;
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
    const auto checkPart = [](const std::string &digits, std::int64_t exponent) {
        for (char c : digits)
            FUZZ_CHECK(isDigit(c));
        if (!digits.empty()) {
            FUZZ_CHECK(digits.front() != '0');
            FUZZ_CHECK(digits.back() != '0');
        } else {
            FUZZ_CHECK(exponent == 0);
        }
        FUZZ_CHECK(exponent <= kExponentLimit && exponent >= -kExponentLimit);
    };
    checkPart(number.digits, number.exponent);
    checkPart(number.divisorDigits, number.divisorExponent);
    if (!number.fraction)
        FUZZ_CHECK(number.divisorDigits.empty() && number.divisorExponent == 0);

    const double value = lire(text);
    FUZZ_CHECK(fuzz::same(value, toDouble(number)));
    // Only a fraction can be NaN: 0/0, a zero divisor, infinity over infinity.
    FUZZ_CHECK(!std::isnan(value) || number.fraction);

    std::string reference;
    const double expected = expectedValue(text, reference);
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
