#include "numbers/lire.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

namespace talvenor
{

namespace
{

// The decimal exponents past which no double is reached: 10^309 is above the largest finite
// double, and anything below 10^-324 is less than half the smallest subnormal.
constexpr std::int64_t kOverflowExponent = 309;
constexpr std::int64_t kUnderflowExponent = -325;

// A correctly rounded double needs at most 767 significant decimal digits to be decided; the
// rest only matters through whether it is zero, which one sticky digit records.
constexpr std::size_t kKeptDigits = 800;

} // namespace

Decimal scanNumber(std::string_view text, std::size_t *end)
{
    NumberLexer lexer(text, kBoxNumber);
    lexer.skipBlanks();
    if (end)
        *end = lexer.position(); // where nothing is read: after the leading blanks
    std::optional<LexedNumber> number = lexer.number();
    if (!number)
        return Decimal{};
    if (end)
        *end = lexer.position();
    return std::move(number->value);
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
