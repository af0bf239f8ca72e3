#pragma once
// The one lexer of typed numbers: a coefficient box, a number in a box with m, a coefficient
// in an exercise file, and whatever else a user types a number into.
//
// A number, as every reader of this program takes it:
//
//     number    = [sign] magnitude ["/" [sign] magnitude]
//     magnitude = digits with at most one decimal point, at least one digit ("2", "1.5", ".5",
//                 "2."), then an optional exponent: E or e, an optional sign, digits ("1e3",
//                 "2.5E-2")
//     sign      = + or -, or the minus sign U+2212 of typeset text ("−2", pasted from a
//                 worksheet)
//
// Digits are ASCII 0-9: the text is UTF-8, and a byte of a multi-byte character is never a
// digit. What is not part of a number ends it, where it stands: "2a" reads 2, "1e" reads 1 (an
// E without digits after it is not read), "1/" reads 1 and "1/2/3" reads 1/2 (a slash without
// a divisor after it is not read). The work is linear in the length of the text.
//
// Readers differ in a few points, which a NumberSyntax says: a decimal comma, blanks inside a
// number, the typeset minus in an exponent, a sign after the slash. The syntax of each reader
// is named below, so that what each one accepts is written in one place.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvenor
{

// An ASCII blank: space or tab.
inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The length in bytes of the blank at `pos`, 0 when none stands there. A blank, as every reader
// of a typed number takes one, is a space or a tab, or one of the no-break spaces that a word
// processor or a worksheet puts before a number or between its thousands (U+00A0, U+202F): a
// pasted "\u00a02" reads 2, not 0.
inline std::size_t blankLength(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return 0;
    if (isBlank(text[pos]))
        return 1;
    const std::string_view rest = text.substr(pos);
    if (rest.substr(0, 2) == "\xc2\xa0")
        return 2;
    if (rest.substr(0, 3) == "\xe2\x80\xaf")
        return 3;
    return 0;
}

// ASCII digits only: the text is UTF-8, and a byte of a multi-byte character is never a digit.
inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number exactly as typed:
// value = (negative ? -1 : 1) * digits * 10^exponent, where digits is a string of ASCII
// digits without leading or trailing zeros (empty for the value 0). The exponent saturates
// at +-kExponentLimit, far outside what any double can hold, so "1e99999999999999999999"
// and a megabyte of digits keep a meaningful (infinite or zero) value.
//
// A fraction keeps its divisor the same way, without a sign (the sign of the whole is
// `negative`): value = (negative ? -1 : 1) * (digits * 10^exponent) /
// (divisorDigits * 10^divisorExponent). An empty divisorDigits in a fraction is a zero
// divisor.
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
    bool fraction = false;
    std::string divisorDigits;
    std::int64_t divisorExponent = 0;

    bool zeroDivisor() const { return fraction && divisorDigits.empty(); }
    bool isZero() const { return digits.empty() && !zeroDivisor(); }
};

inline constexpr std::int64_t kExponentLimit = 1'000'000'000'000LL;

// The points in which readers of numbers differ.
struct NumberSyntax {
    // A comma is a decimal separator as well as the point: "1,5". A box does not take it,
    // so that "1,5" typed in a box reads 1, as it always has.
    bool decimalComma = false;
    // Blanks may stand between any two characters of a number, and after it: "1 000",
    // "- 2", "1 e 3". Otherwise a number is written without blanks, except around the slash of
    // a fraction ("1.5 / 2"), which every syntax allows.
    bool blanksWithin = true;
    // The exponent's sign may be the minus sign U+2212: "1e−3".
    bool typesetMinusInExponent = true;
    // A sign may follow the slash: "3/-4".
    bool signedDivisor = true;
};

// A coefficient box (numbers/lire.h): blanks anywhere, a decimal point only, the typeset
// minus in every sign, a signed divisor.
inline constexpr NumberSyntax kBoxNumber{};

// A number in a box with m (numbers/read_polynomial.h): blanks anywhere, a decimal point or
// comma, no typeset minus in an exponent, a divisor without a sign ("2/3m"), but with one
// inside parentheses ("(1/−2)m": kPolynomialNumberInParentheses).
inline constexpr NumberSyntax kPolynomialNumber = [] {
    NumberSyntax syntax;
    syntax.decimalComma = true;
    syntax.typesetMinusInExponent = false;
    syntax.signedDivisor = false;
    return syntax;
}();
inline constexpr NumberSyntax kPolynomialNumberInParentheses = [] {
    NumberSyntax syntax = kPolynomialNumber;
    syntax.signedDivisor = true;
    return syntax;
}();

// A coefficient in an exercise file (exercise/exercise.h): a decimal point or comma, no
// blank inside a number but around its slash, a divisor without a sign. The file's reader
// reads the signs of its terms itself, and has made every typeset minus a - before.
inline constexpr NumberSyntax kFileNumber = [] {
    NumberSyntax syntax;
    syntax.decimalComma = true;
    syntax.blanksWithin = false;
    syntax.signedDivisor = false;
    return syntax;
}();

// A number read: its value, and its digits as they stand in the text.
struct LexedNumber {
    Decimal value;
    // The dividend and the divisor as typed, without their signs and the blanks around
    // them: "1,5" and "2" for "−1,5 / −2"; divisor is empty when the number is not a
    // fraction. They view the text the lexer reads.
    std::string_view dividend;
    std::string_view divisor;

    // The number as an equation writes it, without its sign: its digits as typed, blanks left
    // out, a decimal comma written as a point, the minus of an exponent as -: "1.5/2" of
    // "−1,5 / −2", "1000" of "1 000", "2e-3" of "2e−3".
    std::string written() const;
};

// Reads numbers in a text, from a position, and says where it stopped.
//
//     NumberLexer lexer(text, kFileNumber, pos);
//     if (std::optional<LexedNumber> n = lexer.unsignedNumber())
//         pos = lexer.position(); // just past the number
//
// A reading that finds nothing returns nothing, and the lexer stays where it was. With
// blanksWithin, a reading also reads the blanks after what it read, so that the lexer stands
// at the next thing that is not blank.
class NumberLexer
{
public:
    explicit NumberLexer(std::string_view text, NumberSyntax syntax = kBoxNumber,
                         std::size_t position = 0);

    // Where the lexer stands: the offset of the first byte not read (the text's size at its
    // end).
    std::size_t position() const { return pos_; }
    bool atEnd() const { return pos_ >= text_.size(); }

    // Reads the blanks that stand here, if any.
    void skipBlanks();

    // A sign standing here: "+", "-" or "−" (U+2212), as written; empty when there is none.
    // A caller reads with it the signs of its own grammar (the terms of a polynomial).
    std::string_view sign();

    // A magnitude: digits, a decimal separator, an exponent; no sign, no divisor.
    std::optional<LexedNumber> magnitude();

    // A magnitude and a divisor after a slash, when one follows: "2", "1.5/2", "1/3", and
    // "3/-4" when the syntax takes a signed divisor (the value is then negative).
    std::optional<LexedNumber> unsignedNumber();

    // A sign, if any, then an unsigned number: "-2", "−1/3", "+0.5". A sign with no number
    // after it is not read.
    std::optional<LexedNumber> number();

private:
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    // Moves past n bytes, then past the blanks after them when the syntax allows blanks
    // within a number.
    void step(std::size_t n);
    // The length of a sign standing here, 0 when there is none; the minus sign U+2212 counts
    // when `typesetMinus`.
    std::size_t signLength(bool typesetMinus) const;
    bool readMagnitude(std::string &digits, std::int64_t &exponent, std::string_view &typed);
    // Reads a magnitude into `number`, and its divisor when `divisor` and one follows.
    bool readUnsigned(LexedNumber &number, bool divisor);

    std::string_view text_;
    NumberSyntax syntax_;
    std::size_t pos_ = 0;
};

} // namespace talvenor
