#include "geometry/kernel.h"

#include "numbers/lire.h"
#include "numbers/single.h"

#include <algorithm>
#include <cmath>

namespace talvenor
{

namespace
{

// p - q, or exactly 0 when the difference is only the rounding residue of the two
// products (see kResidue). An infinite difference stays infinite.
double cancel(double p, double q)
{
    const double difference = p - q;
    if (std::isfinite(difference) &&
        std::abs(difference) <= kResidue * std::max(std::abs(p), std::abs(q)))
        return 0.0;
    return difference;
}

bool isFinite(const Vec3 &v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

Vec3 crossNormals(double a1, double b1, double c1, double a2, double b2, double c2)
{
    return {cancel(b1 * c2, c1 * b2), cancel(c1 * a2, a1 * c2), cancel(a1 * b2, b1 * a2)};
}

float prodvec(double a1, double b1, double c1, double a2, double b2, double c2)
{
    const Vec3 c = crossNormals(a1, b1, c1, a2, b2, c2);
    const float cx = toSingle(c.x);
    const float cy = toSingle(c.y);
    const float cz = toSingle(c.z);
    return std::abs(cx) + std::abs(cy) + std::abs(cz);
}

Line inter2p(const Plane &P, const Plane &Q)
{
    const double a1 = P.a, b1 = P.b, c1 = P.c, d1 = P.d;
    const double a2 = Q.a, b2 = Q.b, c2 = Q.c, d2 = Q.d;

    const Vec3 c = crossNormals(a1, b1, c1, a2, b2, c2);
    Line line;
    line.u = c;
    const double n = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
    if (std::isinf(n) && isFinite(c)) {
        // Normals such as (1e155, 0, 0) and (0, 1, 0) have a finite cross product whose
        // squares overflow (its length may even exceed the largest double). Scaled down by
        // its largest component first, it still gives the unit direction, rather than
        // c / infinity = 0, which would pass for parallel normals.
        const double m = std::max({std::abs(c.x), std::abs(c.y), std::abs(c.z)});
        const Vec3 s{c.x / m, c.y / m, c.z / m};
        const double ns = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
        line.u = {s.x / ns, s.y / ns, s.z / ns};
    } else if (n > 0.00001) {
        line.u = {c.x / n, c.y / n, c.z / n};
    }

    Vec3 &p0 = line.p0;
    if (line.u.x == 0 && line.u.y == 0 && line.u.z == 0) {
        // Parallel normals: the line degenerates to one point of P, on the first axis
        // whose coefficient is large enough to divide by.
        if (std::abs(a1) > 0.00001)
            p0.x = d1 / a1;
        else if (std::abs(b1) > 0.00001)
            p0.y = d1 / b1;
        else if (c1 != 0)
            p0.z = d1 / c1;
        else
            line.defined = false;
    } else {
        // The minors are those of the unnormalised normals: m_xy = cz, m_xz = -cy, m_yz = cx.
        const double mxy = c.z, mxz = -c.y, myz = c.x;
        if (std::abs(mxy) > 0.0001) {
            p0.x = (d1 * b2 - d2 * b1) / mxy;
            p0.y = (a1 * d2 - a2 * d1) / mxy;
        } else if (std::abs(mxz) > 0.0001) {
            p0.x = (d1 * c2 - d2 * c1) / mxz;
            p0.z = (a1 * d2 - a2 * d1) / mxz;
        } else if (myz != 0) {
            p0.y = (d1 * c2 - c1 * d2) / myz;
            p0.z = (b1 * d2 - b2 * d1) / myz;
        } else {
            line.defined = false;
        }
    }
    if (!isFinite(line.u) || !isFinite(p0))
        line.defined = false;
    return line;
}

Meet inter3p(const Plane &P1, const Plane &P2, const Plane &P3)
{
    const double a1 = P1.a, b1 = P1.b, c1 = P1.c, d1 = P1.d;
    const double a2 = P2.a, b2 = P2.b, c2 = P2.c, d2 = P2.d;
    const double a3 = P3.a, b3 = P3.b, c3 = P3.c, d3 = P3.d;

    Meet meet;
    meet.det = (a1 * (b2 * c3 - b3 * c2) - a2 * (b1 * c3 - b3 * c1)) + a3 * (b1 * c2 - b2 * c1);
    if (std::abs(meet.det) > 0.0000001) {
        const double det = meet.det;
        Vec3 p;
        p.x = ((d1 * (b2 * c3 - b3 * c2) - d2 * (b1 * c3 - b3 * c1)) + d3 * (b1 * c2 - b2 * c1)) /
              det;
        p.y = ((a1 * (d2 * c3 - d3 * c2) - a2 * (d1 * c3 - d3 * c1)) + a3 * (d1 * c2 - d2 * c1)) /
              det;
        p.z = ((a1 * (b2 * d3 - b3 * d2) - a2 * (b1 * d3 - b3 * d1)) + a3 * (b1 * d2 - b2 * d1)) /
              det;
        meet.point = p;
    }
    meet.w = {b2 * c3 - b3 * c2, c2 * a3 - c3 * a2, a2 * b3 - a3 * b2};
    return meet;
}

} // namespace talvenor
