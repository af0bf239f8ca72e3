#pragma once
// A polynomial in m factored over the rationals, and its real roots.
//
// The square-free parts come from Yun's algorithm; the real roots of each are isolated by a
// Sturm sequence and refined by bisection on exact rationals. A rational root p/q of a
// primitive integer polynomial with leading coefficient A has q dividing A, so once a root's
// interval is narrower than 1/A it holds at most one candidate k/A, tested exactly: every
// rational root is found, whatever the size of the coefficients. What is left has no
// rational root. A factor of degree 2 left is irreducible; its roots are written exactly,
// (p ± k√r)/d. In a factor of degree 3 or more, two real roots r1, r2 whose
// (m − r1)(m − r2) is, up to A, a polynomial with integer coefficients that divides it give
// a quadratic factor (tested exactly). A factor whose roots are not all so found is kept
// whole (a product of two cubics, or of quadratics without real roots, is not split), and
// its real roots are given to 10 significant digits, flagged as approximate.
//
// Whether any polynomial vanishes at a root is decided exactly (isRootOf), also for a root
// known only by an interval: the root is a simple root of `factor`, and the only one in
// (low, high).

#include "numbers/polynomial.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace talvenor
{

struct RealRoot {
    enum class Form {
        Rational,    // `value` is the root
        Surd,        // a + b√radicand, radicand > 1 without square factors found
        Approximate, // known by its interval; `value` within 2^-60 of it, relatively
    };
    Form form = Form::Rational;
    int multiplicity = 1;
    // The root, or the decimal with the fewest digits within 2^-60 of it, relatively (for
    // a slider: the boxes at that value read as the root's own numbers, to double precision).
    mpq_class value;
    mpq_class a, b;
    mpz_class radicand;
    // The root is a simple root of `factor`, its only root in the open interval (low, high)
    // (for a rational root, factor is m − value and low = high = value).
    Polynomial factor;
    mpq_class low, high;

    bool exact() const { return form != Form::Approximate; }
    double approximate() const { return value.get_d(); }
    // "−2", "1/3", "(1 + √5)/2", "−√2", and for an approximate root its value to 10
    // significant digits, "1.324717957" (the caller says it is approximate).
    std::string text() const;
    // The polynomial q is 0 at this root, decided exactly.
    bool isRootOf(const Polynomial &q) const;
};

// The value of a polynomial at a real root, written as a root is. Exact at a root that is
// exact: a + b√radicand (b is 0 where the value is rational); at an approximate root, known to
// double precision.
struct RootValue {
    bool exact = true;
    mpq_class a, b;
    mpz_class radicand = 1;
    double approximate = 0; // when not exact

    bool isZero() const { return exact ? sgn(a) == 0 && sgn(b) == 0 : approximate == 0; }
    bool isRational() const { return exact && sgn(b) == 0; }
    // "(3 + √5)/2", "−√2", "√2/2", "−7/2"; approximately, to 4 significant digits: "≈ 1.325".
    std::string text() const;
};
RootValue valueAtRoot(const Polynomial &q, const RealRoot &root);

// Irreducible as far as found (see above); integer coprime coefficients, leading one > 0.
struct Factor {
    Polynomial factor;
    int multiplicity = 1;
};

struct Factorization {
    mpq_class constant;          // p = constant * product of factor^multiplicity
    std::vector<Factor> factors; // in the order written: m first, then by decreasing
                                 // multiplicity, increasing degree, increasing root
    std::vector<RealRoot> roots; // the distinct real roots, increasing
};

// The factors and real roots of a polynomial that is not 0; without `withRoots`, the factors
// alone (the roots are then left empty, which saves narrowing them).
Factorization factorize(const Polynomial &p, bool withRoots = true);

// "(m − 1)²(m + 2)", "m(m² − 2)", "−2(m + 1)", "m + 2", "3", "(1/2)(m − 1)".
std::string factorizationText(const Factorization &f);

// A quotient of two polynomials in lowest terms, the denominator monic.
struct RationalFunction {
    Polynomial numerator, denominator = 1;
};

// n/d simplified by their greatest common divisor; d must not be 0.
RationalFunction reduced(const Polynomial &n, const Polynomial &d);

// As a teacher writes it, numerator and denominator factored: "(m + 1)/(m + 2)",
// "1/(m + 2)", "−(m + 1)²/(m + 2)", "2m/(3(m − 1))", "(m + 1)/2", "m + 1", "0".
std::string rationalFunctionText(const RationalFunction &f);

} // namespace talvenor
