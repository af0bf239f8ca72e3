#pragma once
// Plane geometry on equations a x + b y + c z = d, in double precision.
//
// prodvec decides whether two normals are parallel; inter2p gives the line common to two
// planes (for drawing); inter3p the point common to three planes by Cramer's rule.
//
// Parallelism and rounding: the cross product of two normals is formed from products such
// as b1*c2 - c1*b2. When the planes are parallel but typed with decimals (0.1, 0.2, 0.3
// ...), the doubles that stand for those decimals are not exact, and the difference of two
// products that should cancel leaves a residue of a few units in the last place of the
// products (0.2*0.9 - 0.3*0.6 gives 2.8e-17 rather than 0). crossNormals() counts such a
// component as exactly 0 when it is no larger than kResidue times the larger of its two
// products. Every parallel test of the program goes through it, so they all agree. Integer
// coefficients whose products are exact leave either 0 or at least 1, which the bound never
// swallows unless the products reach 2^50.

#include <optional>
#include <utility>

namespace talvenor
{

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// One equation a x + b y + c z = d; (a, b, c) is its normal.
struct Plane {
    double a = 0, b = 0, c = 0, d = 0;

    // The coefficients of x, y and z are all 0: the equation is no plane.
    bool zeroNormal() const { return a == 0 && b == 0 && c == 0; }
};

// A component of a cross product at most this many times the larger of its two products
// is rounding residue and counts as 0 (4 units of 2^-52: each product of two typed decimals
// is within 1.5 units of its exact value, so a true zero leaves at most 3).
inline constexpr double kResidue = 4 * 2.220446049250313e-16;

// Cross product n1 x n2 of two normals, with rounding residue set to exactly 0:
// (b1 c2 - c1 b2, c1 a2 - a1 c2, a1 b2 - b1 a2).
Vec3 crossNormals(double a1, double b1, double c1, double a2, double b2, double c2);

// |cx| + |cy| + |cz| in single precision: each component of crossNormals is rounded to
// float and the magnitudes are summed in float. Exactly 0 means the normals are parallel
// (or one is zero). A non-finite coefficient gives a non-finite result, never 0.
float prodvec(double a1, double b1, double c1, double a2, double b2, double c2);

// The line common to P and Q, meant for drawing. u is the unit direction (the cross product
// divided by its length when that length exceeds 1e-5, else left as it is); p0 a point on
// the line with one coordinate 0, chosen through the first 2x2 minor above 1e-4 in
// magnitude. When the normals are parallel u is (0, 0, 0) and p0 is a point of P alone (on
// the first axis whose coefficient exceeds 1e-5). Callers make sure neither normal is zero.
// `defined` is false when a quotient has no value (zero divisor) or when u or p0 is not
// finite: the caller then draws nothing for this line.
struct Line {
    Vec3 u;
    Vec3 p0;
    bool defined = true;
};
Line inter2p(const Plane &P, const Plane &Q);

// The point common to three planes. det is the determinant of the three normals, expanded
// along its first column; when |det| > 1e-7 `point` holds the solution by Cramer's rule.
// w = n2 x n3 (unnormalised) is the direction of the line common to P2 and P3.
struct Meet {
    double det = 0;
    std::optional<Vec3> point;
    Vec3 w;
};
Meet inter3p(const Plane &P1, const Plane &P2, const Plane &P3);

// Exchanges two equations in place: a with a, b with b, c with c, d with d.
inline void echange(Plane &r, Plane &s)
{
    std::swap(r, s);
}

// The same on rows of four cells (the single-precision cells of the elimination).
template <typename T> void echange(T *r, T *s)
{
    for (int k = 0; k < 4; ++k)
        std::swap(r[k], s[k]);
}

} // namespace talvenor
