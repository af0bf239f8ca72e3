/*
 * Exact polynomials in m with GMP rational coefficients, stored from degree 0 up, with trim
 * keeping the top coefficient non-zero so that an empty vector is 0 and degree, leading and
 * operator== read the vector directly. Every constructor and operator that can zero the top
 * coefficient calls trim. Division works on copies of the coefficient vectors, and gcd repeats it
 * until the remainder is 0. The writers walk the powers downwards and differ only in the minus
 * sign, how powers are written and how a coefficient is written.
 */
#include "numbers/polynomial.h"

#include "numbers/rational.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace talvenor
{

// ---- Arithmetic ----

Polynomial::Polynomial(const mpq_class &constant)
{
    // A zero constant stays an empty vector, the representation of 0.
    if (sgn(constant) != 0)
        c_.push_back(constant);
}

Polynomial::Polynomial(std::vector<mpq_class> coefficients) : c_(std::move(coefficients))
{
    trim();
}

Polynomial Polynomial::monomial(const mpq_class &c, int k)
{
    // k + 1 zeros with c on top; a zero c is trimmed back to the empty 0.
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
    // Horner's rule from the top coefficient down: 2m + 1 at m = 3 gives 0·3 + 2 = 2, then 2·3 + 1
    // = 7.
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
        // The lcm of the denominators clears every fraction; dividing by the gcd of the numerators
        // makes the integers coprime: (1/2)m + 1/3 gives 6/1, hence 3m + 2.
        mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), c.get_den_mpz_t());
        mpz_gcd(numerators.get_mpz_t(), numerators.get_mpz_t(), c.get_num_mpz_t());
    }
    mpq_class factor(denominators, numerators);
    factor.canonicalize();
    // The gcd from mpz_gcd is non-negative, so only the leading sign needs correcting.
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
    // A product of degrees p and q has p + q + 1 coefficients.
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
    // The test runs before the decrement, so k goes from the top index down to n − 1, one quotient
    // coefficient per step. For m² − 1 by m − 1: k = 2 gives q[1] = 1 and r = [−1, 1, 0]; k = 1
    // gives q[0] = 1 and r = [0, 0, 0].
    for (std::size_t k = r.size(); k-- >= n;) {
        const mpq_class factor = r[k] / d[n - 1];
        q[k - (n - 1)] = factor;
        if (sgn(factor) != 0)
            for (std::size_t j = 0; j < n; ++j)
                r[k - (n - 1) + j] -= factor * d[j];
    }
    // Every coefficient at index n − 1 or above has been cancelled, so only the lower n − 1 are
    // kept.
    r.resize(n - 1);
    result.quotient = Polynomial(std::move(q));
    result.remainder = Polynomial(std::move(r));
    return result;
}

Polynomial gcd(const Polynomial &a, const Polynomial &b)
{
    Polynomial x = a.monic(), y = b.monic();
    while (!y.isZero()) {
        // Each remainder is made monic, so the divisor that ends the loop, and the result, are
        // monic.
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
        // A coefficient of 1 is left out before m; a non-integer one is put in parentheses so that
        // it reads as one factor.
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
    // 10^d is a multiple of 2^twos·5^fives exactly when d is at least the larger count, which
    // makes the division below exact.
    const int decimals = std::max(twos, fives);
    if (den != 1 || decimals > 20)
        return fullFraction(q);
    if (decimals == 0)
        return q.get_num().get_str();
    mpz_class scaled;
    mpz_ui_pow_ui(scaled.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
    // For −1/4: twos = 2, so decimals = 2 and scaled = 100·(−1)/4 = −25; the digits "25" get one
    // leading zero, "025", then the point, giving "-0.25".
    scaled = scaled * q.get_num() / q.get_den();
    const bool negative = sgn(scaled) < 0;
    std::string digits = mpz_class(abs(scaled)).get_str();
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    return (negative ? "-" : "") + digits;
}

} // namespace talvenor
