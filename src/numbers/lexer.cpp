#include "numbers/lexer.h"

#include <algorithm>

namespace talvenor
{

namespace
{

constexpr std::string_view kMinus = "\xe2\x88\x92"; // U+2212

// Beyond this, an explicit exponent stops growing: it is far outside kExponentLimit, and
// adding the shift of the decimal point (at most the length of a text) cannot overflow.
constexpr std::int64_t kExponentCap = 4 * kExponentLimit;

std::int64_t clampExponent(std::int64_t exponent)
{
    return std::clamp(exponent, -kExponentLimit, kExponentLimit);
}

void appendWritten(std::string &out, std::string_view typed)
{
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (typed.substr(i, kMinus.size()) == kMinus) {
            out.push_back('-');
            i += kMinus.size() - 1;
        } else if (c == ',') {
            out.push_back('.');
        } else if (const std::size_t blank = blankLength(typed, i); blank > 0) {
            i += blank - 1;
        } else {
            out.push_back(c);
        }
    }
}

} // namespace

std::string LexedNumber::written() const
{
    std::string out;
    appendWritten(out, dividend);
    if (value.fraction) {
        out.push_back('/');
        appendWritten(out, divisor);
    }
    return out;
}

NumberLexer::NumberLexer(std::string_view text, NumberSyntax syntax, std::size_t position)
    : text_(text), syntax_(syntax), pos_(std::min(position, text.size()))
{
}

void NumberLexer::skipBlanks()
{
    while (const std::size_t blank = blankLength(text_, pos_))
        pos_ += blank;
}

void NumberLexer::step(std::size_t n)
{
    pos_ += n;
    if (syntax_.blanksWithin)
        skipBlanks();
}

std::size_t NumberLexer::signLength(bool typesetMinus) const
{
    if (peek() == '+' || peek() == '-')
        return 1;
    if (typesetMinus && text_.substr(pos_, kMinus.size()) == kMinus)
        return kMinus.size();
    return 0;
}

std::string_view NumberLexer::sign()
{
    const std::size_t length = signLength(true);
    const std::string_view written = text_.substr(pos_, length);
    if (length > 0)
        step(length);
    return written;
}

// Reads unsigned digits with at most one decimal separator and an optional exponent into
// digits without leading or trailing zeros and their exponent, and `typed`, the characters
// read. Returns false, the lexer then unmoved, when no digit stands here.
bool NumberLexer::readMagnitude(std::string &digits, std::int64_t &exponentOut,
                                std::string_view &typed)
{
    const std::size_t start = pos_;
    std::size_t last = pos_; // just past the last character read, blanks after it not counted
    digits.clear();

    // The mantissa. Leading zeros are not kept; every digit after the decimal point moves the
    // point one place, whether it is kept or not.
    bool sawDigit = false;
    bool sawPoint = false;
    std::int64_t shift = 0;
    for (;;) {
        const char c = peek();
        if (isDigit(c)) {
            sawDigit = true;
            if (c != '0' || !digits.empty())
                digits.push_back(c);
            if (sawPoint)
                --shift;
        } else if (!sawPoint && (c == '.' || (syntax_.decimalComma && c == ','))) {
            sawPoint = true;
        } else {
            break;
        }
        last = pos_ + 1;
        step(1);
    }
    if (!sawDigit) {
        pos_ = start;
        digits.clear();
        return false;
    }

    // The exponent counts only when at least one digit follows E and its sign; otherwise the
    // E is where reading stops.
    std::int64_t exponent = 0;
    if (peek() == 'e' || peek() == 'E') {
        const std::size_t letter = pos_;
        step(1);
        const std::size_t signAt = pos_;
        const std::size_t length = signLength(syntax_.typesetMinusInExponent);
        const bool negativeExponent = length > 0 && text_[signAt] != '+';
        step(length);
        if (isDigit(peek())) {
            while (isDigit(peek())) {
                if (exponent < kExponentCap)
                    exponent = exponent * 10 + (peek() - '0');
                last = pos_ + 1;
                step(1);
            }
            exponent = std::min(exponent, kExponentCap);
            if (negativeExponent)
                exponent = -exponent;
        } else {
            pos_ = letter;
        }
    }
    typed = text_.substr(start, last - start);

    std::size_t end = digits.size();
    while (end > 0 && digits[end - 1] == '0')
        --end;
    shift += static_cast<std::int64_t>(digits.size() - end);
    digits.resize(end);

    exponentOut = digits.empty() ? 0 : clampExponent(exponent + shift);
    return true;
}

bool NumberLexer::readUnsigned(LexedNumber &number, bool divisor)
{
    Decimal &value = number.value;
    if (!readMagnitude(value.digits, value.exponent, number.dividend))
        return false;
    if (!divisor)
        return true;

    // A divisor: a slash, blanks around it whatever the syntax, then a magnitude with, when
    // the syntax takes one, its sign. Without one, the slash ends the reading.
    const std::size_t end = pos_;
    skipBlanks();
    if (peek() == '/') {
        ++pos_;
        skipBlanks();
        bool negativeDivisor = false;
        if (syntax_.signedDivisor) {
            const std::string_view sign = this->sign();
            negativeDivisor = !sign.empty() && sign != "+";
        }
        if (readMagnitude(value.divisorDigits, value.divisorExponent, number.divisor)) {
            value.fraction = true;
            value.negative = negativeDivisor;
            return true;
        }
    }
    pos_ = end;
    return true;
}

std::optional<LexedNumber> NumberLexer::magnitude()
{
    std::optional<LexedNumber> number(std::in_place);
    if (!readUnsigned(*number, false))
        return std::nullopt;
    return number;
}

std::optional<LexedNumber> NumberLexer::unsignedNumber()
{
    std::optional<LexedNumber> number(std::in_place);
    if (!readUnsigned(*number, true))
        return std::nullopt;
    return number;
}

std::optional<LexedNumber> NumberLexer::number()
{
    const std::size_t start = pos_;
    const std::string_view sign = this->sign();
    std::optional<LexedNumber> number(std::in_place);
    if (!readUnsigned(*number, true)) {
        pos_ = start;
        return std::nullopt;
    }
    const bool negative = !sign.empty() && sign != "+";
    number->value.negative = negative != number->value.negative;
    return number;
}

} // namespace talvenor
