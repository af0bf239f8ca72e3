// fuzz_kernel: prodvec, inter2p and inter3p on arbitrary doubles (infinities, NaN,
// subnormals, values near the double and float limits, and the thresholds of the kernel).
//
// What must hold, besides no crash and no undefined behaviour:
// - prodvec is never NaN-free 0 for a non-finite coefficient (kernel.h: "a non-finite
//   coefficient gives a non-finite result, never 0"), and is never negative;
// - inter2p: `defined` implies a finite direction and base point; when defined, u has unit
//   length (to rounding) if the cross product of the normals is longer than 1e-5, and is
//   that cross product otherwise (kernel.h);
// - inter3p: a point comes exactly when |det| > 1e-7.

#include "check.h"

#include "geometry/kernel.h"

namespace
{

using namespace talvenor;

bool finite(const Plane &p)
{
    return std::isfinite(p.a) && std::isfinite(p.b) && std::isfinite(p.c) && std::isfinite(p.d);
}

bool finite(const Vec3 &v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void checkProdvec(const Plane &p, const Plane &q)
{
    const float r = prodvec(p.a, p.b, p.c, q.a, q.b, q.c);
    FUZZ_CHECK(!(r < 0));
    const bool normalsFinite = std::isfinite(p.a) && std::isfinite(p.b) && std::isfinite(p.c) &&
                               std::isfinite(q.a) && std::isfinite(q.b) && std::isfinite(q.c);
    if (!normalsFinite)
        FUZZ_CHECK(r != 0);
    // The same test in either order.
    const float s = prodvec(q.a, q.b, q.c, p.a, p.b, p.c);
    FUZZ_CHECK((r == 0) == (s == 0));
}

void checkInter2p(const Plane &p, const Plane &q)
{
    const Line line = inter2p(p, q);
    if (!line.defined)
        return;
    FUZZ_CHECK(finite(line.u));
    FUZZ_CHECK(finite(line.p0));
    // u is the cross product divided by its length when that length exceeds 1e-5, else the
    // cross product itself (0 for parallel normals). The length is the square root of the sum
    // of the squares, as the kernel defines it (hypot rounds differently right at 1e-5), or
    // infinite when those squares overflow, in which case u is still the unit direction.
    const Vec3 c = crossNormals(p.a, p.b, p.c, q.a, q.b, q.c);
    const double length = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
    const double n2 = line.u.x * line.u.x + line.u.y * line.u.y + line.u.z * line.u.z;
    if (length > 0.00001) {
        if (!(std::fabs(n2 - 1) < 1e-9)) {
            std::fprintf(stderr, "cross product (%g, %g, %g), u = (%g, %g, %g)\n", c.x, c.y, c.z,
                         line.u.x, line.u.y, line.u.z);
            FUZZ_CHECK(std::fabs(n2 - 1) < 1e-9);
        }
    } else {
        if (!(line.u.x == c.x && line.u.y == c.y && line.u.z == c.z)) {
            std::fprintf(stderr, "cross product (%.17g, %.17g, %.17g), u = (%g, %g, %g)\n", c.x,
                         c.y, c.z, line.u.x, line.u.y, line.u.z);
            FUZZ_CHECK(line.u.x == c.x && line.u.y == c.y && line.u.z == c.z);
        }
    }
}

void checkInter3p(const Plane &p1, const Plane &p2, const Plane &p3)
{
    const Meet meet = inter3p(p1, p2, p3);
    const bool pierces = std::fabs(meet.det) > 0.0000001;
    FUZZ_CHECK(meet.point.has_value() == pierces);
    if (finite(p1) && finite(p2) && finite(p3) && std::isfinite(meet.det) && pierces) {
        // Cramer's rule on finite planes: the point may overflow, but never comes from a
        // zero divisor.
        FUZZ_CHECK(meet.det != 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const Plane p1 = input.plane(), p2 = input.plane(), p3 = input.plane();

    checkProdvec(p1, p2);
    checkProdvec(p2, p3);
    checkProdvec(p1, p3);

    checkInter2p(p1, p2);
    checkInter2p(p2, p1);
    checkInter2p(p3, p2);
    // The traces: a plane against the coordinate planes, as traces() asks.
    checkInter2p(p1, Plane{1, 0, 0, 0});
    checkInter2p(p1, Plane{0, 1, 0, 0});
    checkInter2p(p1, Plane{0, 0, 1, 0});

    checkInter3p(p1, p2, p3);

    // echange is a swap, in both forms.
    Plane r = p1, s = p2;
    echange(r, s);
    FUZZ_CHECK(fuzz::same(r.a, p2.a) && fuzz::same(r.d, p2.d) && fuzz::same(s.b, p1.b));
    return 0;
}
