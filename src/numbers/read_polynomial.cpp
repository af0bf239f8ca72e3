#include "numbers/read_polynomial.h"

#include "numbers/lexer.h"
#include "numbers/lire.h"
#include "numbers/rational.h"
#include "numbers/words.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace talvenor
{

bool holdsParameter(std::string_view text)
{
    // Any m counts, even one the reader will refuse, so "2m^3" reaches readPolynomial and is
    // refused there with a reason.
    return text.find('m') != std::string_view::npos;
}

namespace
{

// A coefficient once like terms are added: numerator and denominator below 10^100.
constexpr std::size_t kCoefficientDigits = 100;

bool tooLong(const mpq_class &q)
{
    // mpz_sizeinbase in base 10 may count one digit more than there are, so a part of exactly 100
    // digits can be refused, but one of 101 never passes.
    return mpz_sizeinbase(q.get_num_mpz_t(), 10) > kCoefficientDigits ||
           mpz_sizeinbase(q.get_den_mpz_t(), 10) > kCoefficientDigits;
}

// Reads a box's text whole; every method that fails sets `reason` and returns false.
class Reader
{
public:
    explicit Reader(std::string_view text) : s_(text) {}

    PolynomialReading read()
    {
        PolynomialReading result;
        // One slot per power 0..kBoxDegree. Example "2-3m+m²": 2 goes to slot 0, -3 to slot 1 and
        // 1 to slot 2, giving {2, -3, 1}; "m+m" sums to {0, 2, 0}.
        std::vector<mpq_class> sum(kBoxDegree + 1);
        skipBlanks();
        bool first = true;
        while (!atEnd()) {
            bool negative = false;
            std::string sign;
            // Only the first term may go unsigned. In "2m 3" the second term has no sign, so the
            // box is refused and the message quotes "3".
            if (!takeSign(negative, sign) && !first)
                return refused(unexpected());
            first = false;
            mpq_class value;
            int power = 0;
            if (!term(value, power, sign))
                return refused(reason_);
            // powerAfterM caps a power at 1000, so "m^99999" is reported as degree 1000.
            if (power > kBoxDegree)
                return refused(words::degreeTooHigh(power));
            sum[static_cast<std::size_t>(power)] += negative ? mpq_class(-value) : value;
        }
        // Each term was already limited to 100 digits by valueOf, but adding like terms can make a
        // coefficient longer, so the sums are checked again.
        for (const mpq_class &c : sum)
            if (tooLong(c))
                return refused(words::numberTooLong());
        result.value = Polynomial(std::move(sum));
        return result;
    }

private:
    static PolynomialReading refused(std::string reason)
    {
        PolynomialReading result;
        result.reason = std::move(reason);
        return result;
    }

    bool atEnd() const { return pos_ >= s_.size(); }
    char peek() const { return atEnd() ? '\0' : s_[pos_]; }
    bool startsWith(std::string_view what) const { return s_.substr(pos_, what.size()) == what; }
    void skipBlanks()
    {
        // blankLength returning 0 ends the loop.
        while (const std::size_t blank = blankLength(s_, pos_))
            pos_ += blank;
    }
    void advance(std::size_t n)
    {
        pos_ += n;
        skipBlanks();
    }

    // A sign here (+, - or U+2212), read; `sign` says it as written.
    bool takeSign(bool &negative, std::string &sign)
    {
        // The lexer starts at pos_, and pos_ moves only when a sign was read, so a failed attempt
        // consumes nothing.
        NumberLexer lexer(s_, kPolynomialNumber, pos_);
        const std::string_view read = lexer.sign();
        if (read.empty())
            return false;
        // Both - and U+2212 count as negative.
        negative = read != "+";
        sign = std::string(read);
        pos_ = lexer.position();
        return true;
    }

    // A number here, read by the lexer (`read`: a magnitude, or a number with its divisor);
    // the reader then stands after it and the blanks after it.
    std::optional<LexedNumber> number(std::optional<LexedNumber> (NumberLexer::*read)(),
                                      NumberSyntax syntax = kPolynomialNumber)
    {
        NumberLexer lexer(s_, syntax, pos_);
        std::optional<LexedNumber> number = (lexer.*read)();
        // On failure the position stays put, so the caller can quote or test the same character.
        if (number)
            pos_ = lexer.position();
        return number;
    }

    // The character here, whole (a UTF-8 sequence), as a message quotes it.
    std::string characterHere() const
    {
        std::size_t n = 1;
        const auto lead = static_cast<unsigned char>(peek());
        // The lead byte gives the UTF-8 length. A continuation byte that does not match returns
        // the lead byte alone, which unexpected then reports as an invalid character.
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        n = std::min(n, s_.size() - pos_);
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s_[pos_ + k]) & 0xC0) != 0x80)
                return std::string(1, peek());
        return std::string(s_.substr(pos_, n));
    }

    std::string unexpected() const
    {
        const std::string c = characterHere();
        // An ASCII letter other than m gets its own message, saying m is the only letter allowed.
        if (c.size() == 1 && c[0] != 'm' &&
            ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z')))
            return words::onlyLetterM(c);
        if (c.size() == 1 && static_cast<unsigned char>(c[0]) >= 0x80)
            return words::invalidCharacter();
        return words::unexpectedHere(c);
    }

    // The value of a number read ("1.5", "2/3", "1/-4"), counted as the program reads it; a
    // refusal quotes it as an equation writes it.
    bool valueOf(const LexedNumber &lexed, mpq_class &value)
    {
        const Decimal &number = lexed.value;
        const std::string text = lexed.written();
        // The checks run in this order: a zero divisor, then a double that is not finite
        // ("1e500"), then a double of 0. A 0 such as 1e-400 is taken as exactly 0 and never
        // carried exactly.
        if (number.zeroDivisor()) {
            reason_ = words::dividesByZero(text);
            return false;
        }
        const double read = toDouble(number);
        if (!std::isfinite(read)) {
            reason_ = words::isTooLarge(text);
            return false;
        }
        if (read == 0) {
            value = 0;
            return true;
        }
        if (!setDecimal(value, number) || tooLong(value)) {
            reason_ = words::isTooLong(text);
            return false;
        }
        return true;
    }

    // "(1/3)", "(-2)", "(−1/2)", "(1/−2)".
    bool parenthesised(mpq_class &value)
    {
        advance(1);
        bool negative = false;
        std::string sign;
        takeSign(negative, sign);
        const std::optional<LexedNumber> number =
            this->number(&NumberLexer::unsignedNumber, kPolynomialNumberInParentheses);
        if (!number) {
            reason_ = atEnd() ? words::missingNumberInParenthesis() : unexpected();
            return false;
        }
        // The number stopped right at a '/', as in "(1/)", so the divisor is missing rather than
        // the ')'.
        if (!number->value.fraction && peek() == '/') {
            reason_ = words::missingDivisor();
            return false;
        }
        if (peek() != ')') {
            reason_ = atEnd() ? words::missingClosingParenthesis() : unexpected();
            return false;
        }
        advance(1);
        // The whole parenthesis is checked for syntax before its value, so a syntax refusal comes
        // before a value refusal.
        if (!valueOf(*number, value))
            return false;
        if (negative)
            value = -value;
        return true;
    }

    // The power after m: "^2", "²", nothing.
    bool powerAfterM(int &power)
    {
        // A bare m is m¹. "m^0" gives power 0, which adds into the constant term.
        power = 1;
        if (peek() == '^') {
            advance(1);
            if (!isDigit(peek())) {
                reason_ = words::missingExponent();
                return false;
            }
            power = 0;
            while (isDigit(peek())) {
                // The cap at 1000 keeps power*10 from overflowing an int on a long run of digits.
                power = std::min(power * 10 + (peek() - '0'), 1000);
                advance(1);
            }
            return true;
        }
        bool any = false;
        for (;;) {
            int digit = -1;
            for (int d = 0; d < 10 && digit < 0; ++d)
                if (startsWith(kSuperscriptDigits[d]))
                    digit = d;
            if (digit < 0)
                break;
            // The first superscript digit replaces the default 1, and later ones append to it:
            // "m¹⁰" gives 10.
            power = any ? std::min(power * 10 + digit, 1000) : digit;
            any = true;
            advance(std::string_view(kSuperscriptDigits[digit]).size());
        }
        return true;
    }

    // One term without its sign: a coefficient, m with its power, or both, and an optional
    // divisor after m ("m/2", "3m²/4").
    bool term(mpq_class &value, int &power, const std::string &sign)
    {
        // With no coefficient the value stays 1, as for "m".
        value = 1;
        power = 0;
        bool coefficient = false;
        if (peek() == '(') {
            if (!parenthesised(value))
                return false;
            coefficient = true;
        } else if (const std::optional<LexedNumber> number =
                       this->number(&NumberLexer::unsignedNumber)) {
            if (!valueOf(*number, value))
                return false;
            coefficient = true;
        }
        if (coefficient && (peek() == '*' || startsWith("\u00b7"))) {
            // The middle dot U+00B7 takes two bytes in UTF-8.
            advance(peek() == '*' ? 1 : 2);
            if (peek() != 'm') {
                reason_ = atEnd() ? words::missingMAfterTimes() : unexpected();
                return false;
            }
        }
        if (peek() == 'm') {
            advance(1);
            if (!powerAfterM(power))
                return false;
            if (peek() == '/') {
                advance(1);
                const std::optional<LexedNumber> number = this->number(&NumberLexer::magnitude);
                if (!number) {
                    reason_ = words::missingDivisor();
                    return false;
                }
                mpq_class divisor;
                if (!valueOf(*number, divisor))
                    return false;
                // A divisor written as a plain magnitude can still be 0, either typed as 0 or read
                // as 0 through underflow, as in "m/1e-400".
                if (sgn(divisor) == 0) {
                    reason_ = words::divisionByZero(number->written());
                    return false;
                }
                value /= divisor;
            }
            return true;
        }
        if (coefficient)
            return true;
        // With nothing read at all: an empty box if no sign came before, otherwise a dangling sign
        // such as the "+" in "2+".
        if (atEnd())
            reason_ = sign.empty() ? words::emptyBox() : words::missingTermAfter(sign);
        else
            reason_ = unexpected();
        return false;
    }

    // The view must outlive the Reader. readPolynomial builds the Reader and uses it within the
    // one call.
    std::string_view s_;
    std::size_t pos_ = 0;
    // Set by whichever step fails and handed to refused by read.
    std::string reason_;
};

} // namespace

PolynomialReading readPolynomial(std::string_view text)
{
    // A fresh Reader on each call, so no position or reason carries over between boxes.
    return Reader(text).read();
}

} // namespace talvenor
