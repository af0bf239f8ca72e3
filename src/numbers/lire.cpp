#include "numbers/lire.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace talvenor
{

namespace
{

// Walks a text one character at a time, skipping blanks.
class Cursor
{
public:
    explicit Cursor(std::string_view text) : text_(text) { skipBlanks(); }

    bool atEnd() const { return pos_ >= text_.size(); }
    std::size_t pos() const { return pos_; }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void next()
    {
        ++pos_;
        skipBlanks();
    }

    // Takes a sign if one stands here: +, - or U+2212 (E2 88 92 in UTF-8). Returns whether
    // one did; `negative` then tells which.
    bool takeSign(bool &negative)
    {
        if (peek() == '+' || peek() == '-') {
            negative = peek() == '-';
            next();
            return true;
        }
        if (text_.substr(pos_, kMinus.size()) == kMinus) {
            negative = true;
            pos_ += kMinus.size() - 1;
            next();
            return true;
        }
        return false;
    }

private:
    void skipBlanks()
    {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
    }

    static constexpr std::string_view kMinus = "\xe2\x88\x92";
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Beyond this, an explicit exponent stops growing: it is far outside kExponentLimit, and
// adding the shift of the decimal point (at most the length of a text) cannot overflow.
constexpr std::int64_t kExponentCap = 4 * kExponentLimit;

std::int64_t clampExponent(std::int64_t exponent)
{
    return std::clamp(exponent, -kExponentLimit, kExponentLimit);
}

// The decimal exponents past which no double is reached: 10^309 is above the largest finite
// double, and anything below 10^-324 is less than half the smallest subnormal.
constexpr std::int64_t kOverflowExponent = 309;
constexpr std::int64_t kUnderflowExponent = -325;

// A correctly rounded double needs at most 767 significant decimal digits to be decided; the
// rest only matters through whether it is zero, which one sticky digit records.
constexpr std::size_t kKeptDigits = 800;

// Reads unsigned digits with at most one decimal point and an optional exponent, as the
// header says, into digits without leading or trailing zeros and their exponent. Returns
// false, the cursor then unmoved, when no digit stands here.
bool scanMagnitude(Cursor &cursor, std::string &digits, std::int64_t &exponentOut)
{
    Cursor start = cursor;
    digits.clear();

    // The mantissa. Leading zeros are not kept; every digit after the decimal point moves the
    // point one place, whether it is kept or not.
    bool sawDigit = false;
    bool sawPoint = false;
    std::int64_t shift = 0;
    for (;;) {
        const char c = cursor.peek();
        if (isDigit(c)) {
            sawDigit = true;
            if (c != '0' || !digits.empty())
                digits.push_back(c);
            if (sawPoint)
                --shift;
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
        cursor.next();
    }
    if (!sawDigit) {
        cursor = start;
        digits.clear();
        return false;
    }

    // The exponent counts only when at least one digit follows E and its sign; otherwise the
    // E is where reading stops.
    std::int64_t exponent = 0;
    if (cursor.peek() == 'e' || cursor.peek() == 'E') {
        Cursor ahead = cursor;
        ahead.next();
        bool negativeExponent = false;
        ahead.takeSign(negativeExponent);
        if (isDigit(ahead.peek())) {
            while (isDigit(ahead.peek())) {
                if (exponent < kExponentCap)
                    exponent = exponent * 10 + (ahead.peek() - '0');
                ahead.next();
            }
            exponent = std::min(exponent, kExponentCap);
            if (negativeExponent)
                exponent = -exponent;
            cursor = ahead;
        }
    }

    std::size_t end = digits.size();
    while (end > 0 && digits[end - 1] == '0')
        --end;
    shift += static_cast<std::int64_t>(digits.size() - end);
    digits.resize(end);

    exponentOut = digits.empty() ? 0 : clampExponent(exponent + shift);
    return true;
}

} // namespace

Decimal scanNumber(std::string_view text, std::size_t *end)
{
    Cursor cursor(text);
    Decimal number;
    if (end)
        *end = cursor.pos(); // where nothing is read: after the leading blanks

    bool negative = false;
    cursor.takeSign(negative);
    // A sign alone is not read: the text reads as 0 from its start.
    if (!scanMagnitude(cursor, number.digits, number.exponent))
        return Decimal{};
    number.negative = negative;

    // A fraction: a slash, then a signed number; without one, the slash ends the reading.
    if (cursor.peek() == '/') {
        Cursor divisor = cursor;
        divisor.next();
        bool negativeDivisor = false;
        divisor.takeSign(negativeDivisor);
        if (scanMagnitude(divisor, number.divisorDigits, number.divisorExponent)) {
            number.fraction = true;
            number.negative = negative != negativeDivisor;
            cursor = divisor;
        }
    }
    if (end)
        *end = cursor.pos();
    return number;
}

double toDouble(const Decimal &number)
{
    if (number.fraction) {
        if (number.zeroDivisor())
            return std::numeric_limits<double>::quiet_NaN();
        Decimal dividend = number;
        dividend.fraction = false;
        Decimal divisor;
        divisor.digits = number.divisorDigits;
        divisor.exponent = number.divisorExponent;
        return toDouble(dividend) / toDouble(divisor);
    }
    const double zero = number.negative ? -0.0 : 0.0;
    if (number.isZero())
        return zero;
    const double infinity = number.negative ? -std::numeric_limits<double>::infinity()
                                            : std::numeric_limits<double>::infinity();

    // The value is d.ddd... * 10^scientific.
    const std::int64_t scientific =
        number.exponent + static_cast<std::int64_t>(number.digits.size()) - 1;
    if (scientific >= kOverflowExponent)
        return infinity;
    if (scientific <= kUnderflowExponent)
        return zero;

    const std::string_view digits = number.digits;
    const std::string_view kept = digits.substr(0, kKeptDigits);
    // The digits end in a non-zero digit, so any dropped at all leave a non-zero rest.
    const bool droppedNonZero = digits.size() > kept.size();

    std::string text;
    text.reserve(kept.size() + 16);
    text.push_back(kept.front());
    if (kept.size() > 1) {
        text.push_back('.');
        text.append(kept.substr(1));
        if (droppedNonZero)
            text.push_back('1');
    }
    text.push_back('e');
    text.append(std::to_string(scientific));

    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return scientific > 0 ? infinity : zero;
    return number.negative ? -value : value;
}

double lire(std::string_view text)
{
    return toDouble(scanNumber(text));
}

TypedBoxes readBoxes(const BoxTexts &texts)
{
    TypedBoxes typed;
    for (std::size_t i = 0; i < texts.size(); ++i)
        typed[i] = scanNumber(texts[i]);
    return typed;
}

} // namespace talvenor
