#include "numbers/polynomial.h"

#include "numbers/lire.h"
#include "numbers/rational.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace talvenor
{

// ---- Arithmetic ----

Polynomial::Polynomial(const mpq_class &constant)
{
    if (sgn(constant) != 0)
        c_.push_back(constant);
}

Polynomial::Polynomial(std::vector<mpq_class> coefficients) : c_(std::move(coefficients))
{
    trim();
}

Polynomial Polynomial::monomial(const mpq_class &c, int k)
{
    std::vector<mpq_class> coefficients(static_cast<std::size_t>(k) + 1);
    coefficients[static_cast<std::size_t>(k)] = c;
    return Polynomial(std::move(coefficients));
}

void Polynomial::trim()
{
    while (!c_.empty() && sgn(c_.back()) == 0)
        c_.pop_back();
}

mpq_class Polynomial::coefficient(int k) const
{
    return k >= 0 && k < static_cast<int>(c_.size()) ? c_[static_cast<std::size_t>(k)]
                                                     : mpq_class(0);
}

mpq_class Polynomial::operator()(const mpq_class &m) const
{
    mpq_class value = 0;
    for (auto k = c_.rbegin(); k != c_.rend(); ++k) {
        value *= m;
        value += *k;
    }
    return value;
}

int Polynomial::signAt(const mpq_class &m) const
{
    return sgn((*this)(m));
}

Polynomial Polynomial::derivative() const
{
    std::vector<mpq_class> d;
    for (std::size_t k = 1; k < c_.size(); ++k)
        d.push_back(c_[k] * static_cast<unsigned long>(k));
    return Polynomial(std::move(d));
}

Polynomial Polynomial::monic() const
{
    Polynomial p = *this;
    if (!isZero()) {
        const mpq_class lead = leading();
        for (mpq_class &c : p.c_)
            c /= lead;
    }
    return p;
}

Polynomial Polynomial::primitive() const
{
    if (isZero())
        return *this;
    mpz_class denominators = 1, numerators = 0;
    for (const mpq_class &c : c_) {
        mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), c.get_den_mpz_t());
        mpz_gcd(numerators.get_mpz_t(), numerators.get_mpz_t(), c.get_num_mpz_t());
    }
    mpq_class factor(denominators, numerators);
    factor.canonicalize();
    if (sgn(leading()) < 0)
        factor = -factor;
    Polynomial p = *this;
    for (mpq_class &c : p.c_)
        c *= factor;
    return p;
}

Polynomial &Polynomial::operator+=(const Polynomial &q)
{
    if (q.c_.size() > c_.size())
        c_.resize(q.c_.size());
    for (std::size_t k = 0; k < q.c_.size(); ++k)
        c_[k] += q.c_[k];
    trim();
    return *this;
}

Polynomial &Polynomial::operator-=(const Polynomial &q)
{
    if (q.c_.size() > c_.size())
        c_.resize(q.c_.size());
    for (std::size_t k = 0; k < q.c_.size(); ++k)
        c_[k] -= q.c_[k];
    trim();
    return *this;
}

Polynomial &Polynomial::operator*=(const Polynomial &q)
{
    if (isZero() || q.isZero()) {
        c_.clear();
        return *this;
    }
    std::vector<mpq_class> product(c_.size() + q.c_.size() - 1);
    for (std::size_t i = 0; i < c_.size(); ++i)
        for (std::size_t j = 0; j < q.c_.size(); ++j)
            product[i + j] += c_[i] * q.c_[j];
    c_ = std::move(product);
    trim();
    return *this;
}

Polynomial operator-(Polynomial p)
{
    for (mpq_class &c : p.c_)
        c = -c;
    return p;
}

Division divide(const Polynomial &a, const Polynomial &b)
{
    Division result;
    std::vector<mpq_class> r = a.coefficients();
    const std::vector<mpq_class> &d = b.coefficients();
    const std::size_t n = d.size();
    if (r.size() < n) {
        result.remainder = a;
        return result;
    }
    std::vector<mpq_class> q(r.size() - n + 1);
    for (std::size_t k = r.size(); k-- >= n;) {
        const mpq_class factor = r[k] / d[n - 1];
        q[k - (n - 1)] = factor;
        if (sgn(factor) != 0)
            for (std::size_t j = 0; j < n; ++j)
                r[k - (n - 1) + j] -= factor * d[j];
    }
    r.resize(n - 1);
    result.quotient = Polynomial(std::move(q));
    result.remainder = Polynomial(std::move(r));
    return result;
}

Polynomial gcd(const Polynomial &a, const Polynomial &b)
{
    Polynomial x = a.monic(), y = b.monic();
    while (!y.isZero()) {
        Polynomial r = divide(x, y).remainder.monic();
        x = std::move(y);
        y = std::move(r);
    }
    return x;
}

// ---- Writing ----

const char *const kSuperscriptDigits[10] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                            "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};

std::string superscript(int k)
{
    std::string text;
    for (char c : std::to_string(k))
        text += kSuperscriptDigits[c - '0'];
    return text;
}

namespace
{

const char *const kMinusSign = "\u2212"; // −

std::string fullFraction(const mpq_class &q)
{
    std::string text = q.get_num().get_str();
    if (q.get_den() != 1)
        text += "/" + q.get_den().get_str();
    return text;
}

std::string written(const Polynomial &p, bool ascii)
{
    if (p.isZero())
        return "0";
    const std::string minus = ascii ? "-" : kMinusSign;
    std::string text;
    for (int k = p.degree(); k >= 0; --k) {
        const mpq_class c = p.coefficient(k);
        if (sgn(c) == 0)
            continue;
        if (text.empty())
            text = sgn(c) < 0 ? minus : "";
        else
            text += sgn(c) < 0 ? " " + minus + " " : " + ";
        const mpq_class magnitude = abs(c);
        const std::string number = ascii ? fullFraction(magnitude) : fractionText(magnitude);
        if (k == 0) {
            text += number;
            continue;
        }
        if (magnitude != 1)
            text += magnitude.get_den() == 1 ? number : "(" + number + ")";
        text += "m";
        if (k > 1)
            text += ascii ? "^" + std::to_string(k) : superscript(k);
    }
    return text;
}

} // namespace

std::string polynomialText(const Polynomial &p)
{
    return written(p, false);
}

std::string polynomialAscii(const Polynomial &p)
{
    return written(p, true);
}

std::string typedText(const mpq_class &q)
{
    // A decimal when the denominator is 2^a 5^b with at most 20 decimals.
    mpz_class den = q.get_den();
    int twos = 0, fives = 0;
    while (mpz_divisible_ui_p(den.get_mpz_t(), 2)) {
        den /= 2;
        ++twos;
    }
    while (mpz_divisible_ui_p(den.get_mpz_t(), 5)) {
        den /= 5;
        ++fives;
    }
    const int decimals = std::max(twos, fives);
    if (den != 1 || decimals > 20)
        return fullFraction(q);
    if (decimals == 0)
        return q.get_num().get_str();
    mpz_class scaled;
    mpz_ui_pow_ui(scaled.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
    scaled = scaled * q.get_num() / q.get_den();
    const bool negative = sgn(scaled) < 0;
    std::string digits = mpz_class(abs(scaled)).get_str();
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    return (negative ? "-" : "") + digits;
}

// ---- Reading ----

bool holdsParameter(std::string_view text)
{
    return text.find('m') != std::string_view::npos;
}

namespace
{

// A coefficient once like terms are added: numerator and denominator below 10^100.
constexpr std::size_t kCoefficientDigits = 100;

bool tooLong(const mpq_class &q)
{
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
        std::vector<mpq_class> sum(kBoxDegree + 1);
        skipBlanks();
        bool first = true;
        while (!atEnd()) {
            bool negative = false;
            std::string sign;
            if (!takeSign(negative, sign) && !first)
                return refused(unexpected());
            first = false;
            mpq_class value;
            int power = 0;
            if (!term(value, power, sign))
                return refused(reason_);
            if (power > kBoxDegree)
                return refused("degré " + std::to_string(power) +
                               " : une case n'admet m qu'au degré 2 au plus");
            sum[static_cast<std::size_t>(power)] += negative ? mpq_class(-value) : value;
        }
        for (const mpq_class &c : sum)
            if (tooLong(c))
                return refused("nombre trop long");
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
        while (!atEnd() && isBlank(s_[pos_]))
            ++pos_;
    }
    void advance(std::size_t n)
    {
        pos_ += n;
        skipBlanks();
    }

    bool takeSign(bool &negative, std::string &sign)
    {
        if (peek() == '+' || peek() == '-') {
            negative = peek() == '-';
            sign = std::string(1, peek());
            advance(1);
            return true;
        }
        if (startsWith(kMinusSign)) {
            negative = true;
            sign = kMinusSign;
            advance(3);
            return true;
        }
        return false;
    }

    // The character here, whole (a UTF-8 sequence), as a message quotes it.
    std::string characterHere() const
    {
        std::size_t n = 1;
        const auto lead = static_cast<unsigned char>(peek());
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
        if (c.size() == 1 && c[0] != 'm' &&
            ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z')))
            return "« " + c + " » : la seule lettre admise est m";
        if (c.size() == 1 && static_cast<unsigned char>(c[0]) >= 0x80)
            return "caractère invalide";
        return "« " + c + " » est inattendu ici";
    }

    // Unsigned digits with one decimal point or comma and an optional exponent, appended to
    // `text` with the comma written as a point. False, nothing moved, when no digit stands.
    bool digits(std::string &text)
    {
        std::size_t k = pos_;
        bool digit = false, separator = false;
        std::string number;
        for (; k < s_.size(); ++k) {
            const char c = s_[k];
            if (isDigit(c)) {
                digit = true;
                number.push_back(c);
            } else if (!separator && (c == '.' || c == ',')) {
                separator = true;
                number.push_back('.');
            } else if (!isBlank(c)) {
                break;
            }
        }
        if (!digit)
            return false;
        if (k < s_.size() && (s_[k] == 'e' || s_[k] == 'E')) {
            std::size_t j = k + 1;
            while (j < s_.size() && isBlank(s_[j]))
                ++j;
            std::string exponent = "e";
            if (j < s_.size() && (s_[j] == '+' || s_[j] == '-'))
                exponent.push_back(s_[j++]);
            while (j < s_.size() && isBlank(s_[j]))
                ++j;
            if (j < s_.size() && isDigit(s_[j])) {
                while (j < s_.size() && (isDigit(s_[j]) || isBlank(s_[j]))) {
                    if (isDigit(s_[j]))
                        exponent.push_back(s_[j]);
                    ++j;
                }
                number += exponent;
                k = j;
            }
        }
        text += number;
        pos_ = k;
        skipBlanks();
        return true;
    }

    // The value of a number written for the box reader ("1.5", "2/3", "-1/4"), counted as the
    // program reads it.
    bool valueOf(const std::string &text, mpq_class &value)
    {
        const Decimal number = scanNumber(text);
        if (number.zeroDivisor()) {
            reason_ = "« " + text + " » divise par zéro";
            return false;
        }
        const double read = toDouble(number);
        if (!std::isfinite(read)) {
            reason_ = "« " + text + " » est trop grand";
            return false;
        }
        if (read == 0) {
            value = 0;
            return true;
        }
        if (!setDecimal(value, number) || tooLong(value)) {
            reason_ = "« " + text + " » est trop long";
            return false;
        }
        return true;
    }

    // A number with an optional divisor: "2", "1,5", "2/3".
    bool fraction(std::string &text)
    {
        if (!digits(text))
            return false;
        if (peek() == '/') {
            const std::size_t slash = pos_;
            advance(1);
            text.push_back('/');
            if (!digits(text)) {
                pos_ = slash;
                text.pop_back();
            }
        }
        return true;
    }

    // "(1/3)", "(-2)", "(−1/2)".
    bool parenthesised(mpq_class &value)
    {
        advance(1);
        bool negative = false;
        std::string sign, text;
        takeSign(negative, sign);
        if (!digits(text)) {
            reason_ = atEnd() ? "il manque un nombre dans la parenthèse" : unexpected();
            return false;
        }
        if (peek() == '/') {
            advance(1);
            text.push_back('/');
            bool negativeDivisor = false;
            std::string divisorSign;
            takeSign(negativeDivisor, divisorSign);
            negative = negative != negativeDivisor;
            if (!digits(text)) {
                reason_ = "il manque le diviseur après « / »";
                return false;
            }
        }
        if (peek() != ')') {
            reason_ = atEnd() ? "il manque la parenthèse fermante" : unexpected();
            return false;
        }
        advance(1);
        if (!valueOf(text, value))
            return false;
        if (negative)
            value = -value;
        return true;
    }

    // The power after m: "^2", "²", nothing.
    bool powerAfterM(int &power)
    {
        power = 1;
        if (peek() == '^') {
            advance(1);
            if (!isDigit(peek())) {
                reason_ = "il manque l'exposant après « ^ »";
                return false;
            }
            power = 0;
            while (isDigit(peek())) {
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
        value = 1;
        power = 0;
        bool coefficient = false;
        if (peek() == '(') {
            if (!parenthesised(value))
                return false;
            coefficient = true;
        } else {
            std::string text;
            if (fraction(text)) {
                if (!valueOf(text, value))
                    return false;
                coefficient = true;
            }
        }
        if (coefficient && (peek() == '*' || startsWith("\u00b7"))) {
            advance(peek() == '*' ? 1 : 2);
            if (peek() != 'm') {
                reason_ = atEnd() ? "il manque m après le signe de multiplication" : unexpected();
                return false;
            }
        }
        if (peek() == 'm') {
            advance(1);
            if (!powerAfterM(power))
                return false;
            if (peek() == '/') {
                advance(1);
                std::string text;
                if (!digits(text)) {
                    reason_ = "il manque le diviseur après « / »";
                    return false;
                }
                mpq_class divisor;
                if (!valueOf(text, divisor))
                    return false;
                if (sgn(divisor) == 0) {
                    reason_ = "« " + text + " » : division par zéro";
                    return false;
                }
                value /= divisor;
            }
            return true;
        }
        if (coefficient)
            return true;
        if (atEnd())
            reason_ =
                sign.empty() ? "la case est vide" : "il manque un terme après « " + sign + " »";
        else
            reason_ = unexpected();
        return false;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    std::string reason_;
};

} // namespace

PolynomialReading readPolynomial(std::string_view text)
{
    return Reader(text).read();
}

} // namespace talvenor
