#pragma once
// Polynomials in the parameter m with rational coefficients, for the boxes of a family of
// systems ("x + m y + z = 1") and the discussion of it: their arithmetic, and their writing
// as a teacher writes them and as a file holds them. Reading a box with m is
// numbers/read_polynomial.h.
//
// Polynomials of any degree serve the discussion: the determinant of three normals whose
// coefficients are of degree 2 has degree 6. Nothing here uses widgets: texts are UTF-8.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvenor
{

class Polynomial
{
public:
    Polynomial() = default; // 0
    Polynomial(const mpq_class &constant);
    Polynomial(int constant) : Polynomial(mpq_class(constant)) {}
    // The coefficients from degree 0 up; trailing zeros are dropped.
    explicit Polynomial(std::vector<mpq_class> coefficients);
    // c m^k.
    static Polynomial monomial(const mpq_class &c, int k);
    static Polynomial m() { return monomial(1, 1); }

    bool isZero() const { return c_.empty(); }
    int degree() const { return static_cast<int>(c_.size()) - 1; } // -1 for 0
    // The coefficient of m^k, 0 beyond the degree.
    mpq_class coefficient(int k) const;
    const std::vector<mpq_class> &coefficients() const { return c_; }
    const mpq_class &leading() const { return c_.back(); } // not for 0

    // The exact value at a rational m.
    mpq_class operator()(const mpq_class &m) const;
    // The sign of the value at a rational m.
    int signAt(const mpq_class &m) const;

    Polynomial derivative() const;
    // The same polynomial divided by its leading coefficient (0 stays 0).
    Polynomial monic() const;
    // The polynomial with integer coprime coefficients and a positive leading coefficient
    // that is a rational multiple of this one (0 stays 0).
    Polynomial primitive() const;

    Polynomial &operator+=(const Polynomial &q);
    Polynomial &operator-=(const Polynomial &q);
    Polynomial &operator*=(const Polynomial &q);
    friend Polynomial operator+(Polynomial p, const Polynomial &q) { return p += q; }
    friend Polynomial operator-(Polynomial p, const Polynomial &q) { return p -= q; }
    friend Polynomial operator*(Polynomial p, const Polynomial &q) { return p *= q; }
    friend Polynomial operator-(Polynomial p);
    friend bool operator==(const Polynomial &p, const Polynomial &q) { return p.c_ == q.c_; }
    friend bool operator!=(const Polynomial &p, const Polynomial &q) { return !(p == q); }

private:
    void trim();
    std::vector<mpq_class> c_;
};

// a = quotient * b + remainder, deg remainder < deg b; b must not be 0.
struct Division {
    Polynomial quotient, remainder;
};
Division divide(const Polynomial &a, const Polynomial &b);

// The monic greatest common divisor; 0 when both are 0.
Polynomial gcd(const Polynomial &a, const Polynomial &b);

// The superscript digits, ⁰ to ⁹, in UTF-8.
extern const char *const kSuperscriptDigits[10];

// A power written in superscript digits: 2 → "²", 12 → "¹²".
std::string superscript(int k);

// A polynomial as a teacher writes it, by decreasing powers: "m² − 1", "2m + 1", "(1/3)m",
// "−m + 1", "0". Signs are the minus sign U+2212, powers superscripts.
std::string polynomialText(const Polynomial &p);

// The same in ASCII, for files, read back exactly by readPolynomial (read_polynomial.h): "m^2 - 1",
// "-(1/3)m",
// "-7/2". Every digit is written.
std::string polynomialAscii(const Polynomial &p);

// A rational written as it would be typed into a box, read back exactly by the box: "3",
// "-0.25", "-7/3" (a decimal when the value has one of at most 20 decimals).
std::string typedText(const mpq_class &q);

} // namespace talvenor
