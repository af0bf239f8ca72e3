/*
 * Cuts planes and lines down to the box, splits and orders the resulting pieces for painting, and
 * moves the camera. clipToBox builds a large square in the plane, clips it against the six faces
 * and tidies it with cleaned. The SpacePartition constructor cleans the polygons again, and build
 * splits every piece by the plane of the first polygon it finds and recurses into each side. order
 * then walks that tree far side first for a given eye. All lengths are compared with tolerances
 * scaled by reach, and the camera helpers return new Camera values rather than changing their
 * argument.
 */
#include "geometry/space.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvenor
{

namespace
{

constexpr double kPi = 3.14159265358979323846;

double radians(double degrees)
{
    return degrees * (kPi / 180);
}

double degrees(double radians)
{
    return radians * (180 / kPi);
}

// Any axis other than 0 or 1 reads z; the loops here pass 0, 1 and 2.
double coordinate(const Vec3 &v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Twice the area vector of a polygon (Newell): its length is twice the area, its direction
// the normal by the right-hand rule of the vertices' order.
Vec3 areaVector(const Polygon3 &polygon)
{
    // Example: the unit square (0,0,0), (1,0,0), (1,1,0), (0,1,0) sums to (0,0,2), a length of 2
    // for an area of 1, pointing along +z because the order is counterclockwise seen from above.
    Vec3 sum;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        sum = sum + cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return sum;
}

// The polygon without repeated vertices and without vertices that are no corner; empty when
// fewer than three corners are left, or when it is thinner than the tolerance (its area over
// its longest side).
Polygon3 cleaned(Polygon3 polygon, double reach)
{
    // At reach 5 two points within 5e-7 of each other count as one.
    const double same = kSameVertex * reach;
    Polygon3 out;
    out.reserve(polygon.size());
    for (const Vec3 &v : polygon)
        if (out.empty() || norm(v - out.back()) > same)
            out.push_back(v);
    // The polygon is closed, so last vertices that repeat the first are dropped too; at least one
    // vertex is kept.
    while (out.size() > 1 && norm(out.front() - out.back()) <= same)
        out.pop_back();
    for (std::size_t i = 0; out.size() >= 3 && i < out.size();) {
        const std::size_t n = out.size();
        const Vec3 &p = out[(i + n - 1) % n], &q = out[i], &r = out[(i + 1) % n];
        const double base = norm(r - p);
        // Distance of q from the line through p and r, as |(q-p)x(r-p)| / |r-p|; when p and r
        // coincide, the distance from q to p.
        const double off = base > 0 ? norm(cross(q - p, r - p)) / base : norm(q - p);
        if (off <= same) {
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0; // a removal may make a neighbour a non-corner
        } else {
            ++i;
        }
    }
    if (out.size() < 3)
        return {};
    double longest = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
        longest = std::max(longest, norm(out[(i + 1) % out.size()] - out[i]));
    // Written as a negated comparison so that a NaN area also empties the polygon. Example at
    // reach 1: a 1 by 1e-8 rectangle has area 1e-8 and longest side 1, and 1e-8 is not above 1e-7,
    // so it is dropped.
    if (!(norm(areaVector(out)) / 2 > same * longest))
        return {};
    return out;
}

// Keeps the part of the polygon where sign * coordinate <= reach (Sutherland-Hodgman), a
// vertex within the tolerance of the face counting as inside.
Polygon3 clipByFace(const Polygon3 &polygon, int axis, double sign, double reach)
{
    const double tolerance = kOnPlane * reach;
    Polygon3 out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 &cur = polygon[i], &next = polygon[(i + 1) % n];
        // sc > 0 means beyond the face. Example: reach 1, axis x, sign +1, cur at x = 0 and next
        // at x = 3 give sc = -1, sn = 2, t = 1/3 and a new vertex at x = 1.
        const double sc = sign * coordinate(cur, axis) - reach;
        const double sn = sign * coordinate(next, axis) - reach;
        const bool curInside = sc <= tolerance, nextInside = sn <= tolerance;
        if (curInside)
            out.push_back(cur);
        if (curInside != nextInside) {
            // Because inside allows up to +tolerance, sc and sn can have the same sign here; t
            // would then fall outside 0 to 1, and the clamp keeps the new vertex on the edge.
            const double t = std::clamp(sc / (sc - sn), 0.0, 1.0);
            out.push_back(cur + t * (next - cur));
        }
    }
    return out;
}

// Brings coordinates that rounding left just outside the box back onto its faces.
Vec3 clamped(const Vec3 &v, double reach)
{
    return {std::clamp(v.x, -reach, reach), std::clamp(v.y, -reach, reach),
            std::clamp(v.z, -reach, reach)};
}

// A plane with a unit normal: n . p - offset is the signed distance of p.
struct UnitPlane {
    Vec3 normal;
    double offset = 0;
    double distance(const Vec3 &p) const { return dot(normal, p) - offset; }
};

// Example: 2x = 4 gives largest 2, normal (1,0,0) and offset 2, so distance(p) = x - 2.
std::optional<UnitPlane> unitPlane(const Plane &plane)
{
    // Brought to a largest coefficient of 1 first, so that the length of the normal neither
    // overflows nor underflows (1e300 x + 1e300 y = 0 is the plane x + y = 0).
    const double largest = std::max({std::abs(plane.a), std::abs(plane.b), std::abs(plane.c)});
    // !(largest > 0) also rejects a NaN coefficient.
    if (!(largest > 0) || !std::isfinite(largest) || !std::isfinite(plane.d))
        return std::nullopt;
    const Vec3 n{plane.a / largest, plane.b / largest, plane.c / largest};
    const double length = norm(n);
    const UnitPlane unit{(1 / length) * n, plane.d / largest / length};
    if (!allFinite(unit.normal) || !std::isfinite(unit.offset))
        return std::nullopt;
    return unit;
}

} // namespace

Polygon3 clipToBox(const Plane &plane, double reach)
{
    const std::optional<UnitPlane> unit = unitPlane(plane);
    if (!unit || !(reach > 0) || !std::isfinite(reach))
        return {};
    // Nothing of the box lies further from the origin than its corners.
    const double corner = reach * std::sqrt(3.0);
    // The relative margin keeps a plane through a box corner itself, up to rounding; that plane
    // then leaves a single point, which cleaned empties.
    if (std::abs(unit->offset) > corner * (1 + kOnPlane))
        return {};
    // A square of the plane about its point nearest the origin, large enough to hold
    // everything of the plane within `corner` of the origin, clipped by the six faces.
    const Vec3 &n = unit->normal;
    const Vec3 centre = unit->offset * n;
    const double ax = std::abs(n.x), ay = std::abs(n.y), az = std::abs(n.z);
    // Crossing n with the axis where n is smallest keeps e1 well away from zero length: for a unit
    // n, that component is at most 1/sqrt(3).
    const Vec3 least = ax <= ay && ax <= az ? Vec3{1, 0, 0}
                       : ay <= az           ? Vec3{0, 1, 0}
                                            : Vec3{0, 0, 1};
    Vec3 e1 = cross(n, least);
    e1 = (1 / norm(e1)) * e1;
    const Vec3 e2 = cross(n, e1); // e1, e2, n right-handed: the square turns about n
    // The square's inscribed circle has radius 2.5 * corner, wider than any chord of the box, so
    // the square always reaches past every face before clipping.
    const double half = 2.5 * corner;
    // Since e2 = n x e1, e1 x e2 = n, so these corners run counterclockwise seen from the normal's
    // side; clipping keeps that order.
    Polygon3 polygon = {centre - half * e1 - half * e2, centre + half * e1 - half * e2,
                        centre + half * e1 + half * e2, centre - half * e1 + half * e2};
    for (int axis = 0; axis < 3 && !polygon.empty(); ++axis)
        for (double sign : {1.0, -1.0})
            polygon = clipByFace(polygon, axis, sign, reach);
    for (Vec3 &v : polygon)
        v = clamped(v, reach);
    return cleaned(std::move(polygon), reach);
}

std::optional<Segment3> clipLineToBox(const Vec3 &point, const Vec3 &direction, double reach)
{
    const double length = norm(direction);
    if (!(length > 0) || !std::isfinite(length) || !allFinite(point) || !(reach > 0))
        return std::nullopt;
    const Vec3 u = (1 / length) * direction;
    const double tolerance = kOnPlane * reach;
    // t is measured along the unit vector u, so t1 - t0 is the length of the chord. Example: point
    // (0,0,0), direction (2,0,0), reach 1 give t0 = -1, t1 = 1 and the segment from (-1,0,0) to
    // (1,0,0).
    double t0 = -HUGE_VAL, t1 = HUGE_VAL;
    for (int axis = 0; axis < 3; ++axis) {
        const double p = coordinate(point, axis), d = coordinate(u, axis);
        // A line parallel to this pair of faces is either between them throughout or misses the
        // box.
        if (d == 0) {
            if (std::abs(p) > reach + tolerance)
                return std::nullopt;
            continue;
        }
        double ta = (-reach - p) / d, tb = (reach - p) / d;
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    if (!(t1 - t0 > kSameVertex * reach))
        return std::nullopt;
    return Segment3{clamped(point + t0 * u, reach), clamped(point + t1 * u, reach)};
}

std::optional<SpaceLine> commonLine(const Plane &p, const Plane &q)
{
    if (p.zeroNormal() || q.zeroNormal())
        return std::nullopt;
    const Vec3 u = crossNormals(p.a, p.b, p.c, q.a, q.b, q.c);
    const double square = dot(u, u);
    if (!(square > 0) || !std::isfinite(square))
        return std::nullopt;
    // The point where the two planes meet the plane through the origin normal to u.
    const Vec3 n1{p.a, p.b, p.c}, n2{q.a, q.b, q.c};
    // n1 . point = d1 * n1 . (n2 x u) / |u|^2 = d1, likewise for n2, and point . u = 0, which
    // makes it the line's point nearest the origin. Example: x = 1 and y = 2 give u = (0,0,1) and
    // point (1,2,0).
    const Vec3 point = (1 / square) * (p.d * cross(n2, u) + q.d * cross(u, n1));
    if (!allFinite(point))
        return std::nullopt;
    return SpaceLine{point, u};
}

bool samePlane(const Plane &p, const Plane &q)
{
    if (p.zeroNormal() || q.zeroNormal())
        return false;
    auto zero = [](const Vec3 &v) { return v.x == 0 && v.y == 0 && v.z == 0; };
    // The six 2 x 2 minors of the rows: those of (a, b, c), then those with d.
    return zero(crossNormals(p.a, p.b, p.c, q.a, q.b, q.c)) &&
           zero(crossNormals(p.a, p.b, p.d, q.a, q.b, q.d)) &&
           zero(crossNormals(p.a, p.c, p.d, q.a, q.c, q.d));
}

namespace
{

// The pieces of a polygon split by a plane: the part in front (where the signed distance is
// positive), the part behind, or the whole polygon in `on` when it lies in the plane. A part
// that would be a sliver is left out.
struct PolygonSplit {
    Polygon3 front, back, on;
};

PolygonSplit splitBy(const Polygon3 &polygon, const UnitPlane &plane, double reach)
{
    const double tolerance = kOnPlane * reach;
    std::vector<double> s(polygon.size());
    bool anyFront = false, anyBack = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        s[i] = plane.distance(polygon[i]);
        anyFront = anyFront || s[i] > tolerance;
        anyBack = anyBack || s[i] < -tolerance;
    }
    PolygonSplit split;
    // Whole polygons on one side go through uncut; a vertex within the tolerance does not count as
    // crossing.
    if (!anyFront && !anyBack) {
        split.on = polygon;
        return split;
    }
    if (!anyBack) {
        split.front = polygon;
        return split;
    }
    if (!anyFront) {
        split.back = polygon;
        return split;
    }
    Polygon3 front, back;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vec3 &v = polygon[i];
        if (s[i] > tolerance) {
            front.push_back(v);
        } else if (s[i] < -tolerance) {
            back.push_back(v);
        } else {
            // A vertex lying in the plane belongs to both halves, as the end of the cut.
            front.push_back(v);
            back.push_back(v);
        }
        // New vertices come only from edges that cross strictly, so s[i] - s[j] exceeds twice the
        // tolerance in magnitude.
        if ((s[i] > tolerance && s[j] < -tolerance) || (s[i] < -tolerance && s[j] > tolerance)) {
            const Vec3 m = v + (s[i] / (s[i] - s[j])) * (polygon[j] - v);
            front.push_back(m);
            back.push_back(m);
        }
    }
    split.front = cleaned(std::move(front), reach);
    split.back = cleaned(std::move(back), reach);
    return split;
}

} // namespace

SpacePartition::SpacePartition(const std::vector<SpacePiece> &pieces, double reach)
    : reach_(reach > 0 && std::isfinite(reach) ? reach : 1)
{
    std::vector<SpacePiece> kept;
    for (const SpacePiece &piece : pieces) {
        bool finite = true;
        for (const Vec3 &p : piece.points)
            finite = finite && allFinite(p);
        if (!finite)
            continue;
        if (piece.kind == SpacePiece::Kind::Polygon) {
            SpacePiece polygon = piece;
            polygon.points = cleaned(piece.points, reach_);
            if (!polygon.points.empty())
                kept.push_back(std::move(polygon));
        } else if (piece.kind == SpacePiece::Kind::Segment ? piece.points.size() == 2
                                                           : piece.points.size() == 1) {
            kept.push_back(piece);
        }
    }
    root_ = build(std::move(kept));
}

int SpacePartition::build(std::vector<SpacePiece> &&pieces)
{
    // -1 marks a missing child; order stops on it.
    if (pieces.empty())
        return -1;
    // The node's slot is taken before the recursive calls, so a parent's index is always below its
    // children's.
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    // The first polygon in the list splits the rest; it lands among its own plane's pieces.
    const auto splitter = std::find_if(pieces.begin(), pieces.end(), [](const SpacePiece &p) {
        return p.kind == SpacePiece::Kind::Polygon;
    });
    if (splitter == pieces.end()) {
        // A leaf: segments and points with no plane left to order them.
        for (SpacePiece &piece : pieces) {
            nodes_[index].on.push_back(static_cast<int>(pieces_.size()));
            pieces_.push_back(std::move(piece));
        }
        return index;
    }

    // The polygon's own plane, from its vertices.
    const Polygon3 &polygon = splitter->points;
    const Vec3 area = areaVector(polygon);
    // The polygon was cleaned, so its area vector is not zero and the division gives the unit
    // normal.
    UnitPlane plane{(1 / norm(area)) * area, 0};
    Vec3 centre;
    for (const Vec3 &v : polygon)
        centre = centre + v;
    // The offset is taken at the centroid of the vertices, so the plane passes through their mean
    // point.
    plane.offset = dot(plane.normal, (1.0 / static_cast<double>(polygon.size())) * centre);
    const double tolerance = kOnPlane * reach_;

    std::vector<SpacePiece> front, back, onPolygons, onOthers;
    // A split part keeps the kind, role and index of the piece it came from, with new points.
    auto part = [](const SpacePiece &piece, std::vector<Vec3> points) {
        SpacePiece p;
        p.kind = piece.kind;
        p.role = piece.role;
        p.index = piece.index;
        p.points = std::move(points);
        return p;
    };
    for (SpacePiece &piece : pieces) {
        switch (piece.kind) {
        case SpacePiece::Kind::Polygon: {
            PolygonSplit split = splitBy(piece.points, plane, reach_);
            if (!split.on.empty())
                onPolygons.push_back(part(piece, std::move(split.on)));
            if (!split.front.empty())
                front.push_back(part(piece, std::move(split.front)));
            if (!split.back.empty())
                back.push_back(part(piece, std::move(split.back)));
            break;
        }
        case SpacePiece::Kind::Segment: {
            const Vec3 a = piece.points[0], b = piece.points[1];
            const double sa = plane.distance(a), sb = plane.distance(b);
            const bool aOn = std::abs(sa) <= tolerance, bOn = std::abs(sb) <= tolerance;
            // A segment with one end in the plane and the other in front goes whole to the front;
            // only a segment that reaches beyond the tolerance on both sides is cut.
            if (aOn && bOn)
                onOthers.push_back(std::move(piece));
            else if (sa >= -tolerance && sb >= -tolerance)
                front.push_back(std::move(piece));
            else if (sa <= tolerance && sb <= tolerance)
                back.push_back(std::move(piece));
            else {
                const Vec3 m = a + (sa / (sa - sb)) * (b - a);
                const Vec3 &ahead = sa > 0 ? a : b, &behind = sa > 0 ? b : a;
                // A part no longer than kSameVertex * reach would be a mere point and is dropped.
                if (norm(ahead - m) > kSameVertex * reach_)
                    front.push_back(part(piece, {ahead, m}));
                if (norm(behind - m) > kSameVertex * reach_)
                    back.push_back(part(piece, {m, behind}));
            }
            break;
        }
        case SpacePiece::Kind::Point: {
            const double s = plane.distance(piece.points[0]);
            (s > tolerance ? front : s < -tolerance ? back : onOthers).push_back(std::move(piece));
            break;
        }
        }
    }

    std::vector<int> on;
    // The pieces in the plane are stored before either side is built, polygons first.
    for (std::vector<SpacePiece> *list : {&onPolygons, &onOthers})
        for (SpacePiece &piece : *list) {
            on.push_back(static_cast<int>(pieces_.size()));
            pieces_.push_back(std::move(piece));
        }
    const int frontNode = build(std::move(front));
    const int backNode = build(std::move(back));
    // The reference is taken only now because the recursive calls append to nodes_, which may
    // reallocate.
    Node &node = nodes_[index];
    node.split = true;
    node.normal = plane.normal;
    node.offset = plane.offset;
    node.on = std::move(on);
    node.front = frontNode;
    node.back = backNode;
    return index;
}

void SpacePartition::order(int index, const Vec3 &eye, std::vector<int> &out) const
{
    if (index < 0)
        return;
    const Node &node = nodes_[index];
    if (!node.split) {
        out.insert(out.end(), node.on.begin(), node.on.end());
        return;
    }
    // The eye's side is nearer: painted last.
    const bool eyeInFront = dot(node.normal, eye) >= 0;
    order(eyeInFront ? node.back : node.front, eye, out);
    out.insert(out.end(), node.on.begin(), node.on.end());
    order(eyeInFront ? node.front : node.back, eye, out);
}

std::vector<int> SpacePartition::backToFront(const Vec3 &eye) const
{
    std::vector<int> out;
    out.reserve(pieces_.size());
    order(root_, eye, out);
    return out;
}

// ---- The camera ----

Camera::Basis Camera::basis() const
{
    const double phi = radians(azimuth), theta = radians(elevation);
    const double cp = std::cos(phi), sp = std::sin(phi), ct = std::cos(theta), st = std::sin(theta);
    // Example: azimuth 0, elevation 0 gives eye (1,0,0), right (0,1,0), up (0,0,1); at elevation
    // 90 the up vector becomes (-cos, -sin, 0) of the azimuth, so the azimuth still sets it.
    return {{ct * cp, ct * sp, st}, {-sp, cp, 0}, {-st * cp, -st * sp, ct}, centre};
}

double wrapDegrees(double angle)
{
    if (!std::isfinite(angle))
        return 0;
    // fmod keeps the sign of the angle. Example: 190 gives -170; 540 gives 180; -540 gives -180,
    // then 180.
    double d = std::fmod(angle, 360.0);
    if (d <= -180)
        d += 360;
    else if (d > 180)
        d -= 360;
    return d;
}

Camera startCamera()
{
    return {degrees(std::atan2(1.0, 2.0)), degrees(std::asin(1 / std::sqrt(6.0))), 1, {}};
}

Camera turned(const Camera &camera, double azimuth, double elevation)
{
    Camera next = camera;
    next.azimuth = wrapDegrees(camera.azimuth + azimuth);
    // Example: at elevation 90, turning +5 gives clamp(95, -85, 90) = 90, and turning -10 gives
    // 80.
    const double high = std::max(kTurnLimit, camera.elevation);
    const double low = std::min(-kTurnLimit, camera.elevation);
    next.elevation = std::clamp(camera.elevation + elevation, low, high);
    return next;
}

Camera zoomed(const Camera &camera, double factor)
{
    Camera next = camera;
    // A zero, negative or non-finite factor leaves the zoom unchanged.
    if (std::isfinite(factor) && factor > 0)
        next.zoom = std::clamp(camera.zoom * factor, kZoomLeast, kZoomMost);
    return next;
}

Camera alongX()
{
    // The fields are, in order, azimuth, elevation, zoom and centre.
    return {0, 0, 1, {}};
}

Camera alongY()
{
    return {90, 0, 1, {}};
}

Camera fromAbove()
{
    return {0, 90, 1, {}};
}

std::optional<Camera> alongLine(const Vec3 &direction, const Camera &from)
{
    const double length = norm(direction);
    if (!(length > 0) || !std::isfinite(length))
        return std::nullopt;
    Vec3 d = (1 / length) * direction;
    // The direction is flipped toward the present eye, so the view changes from the side already
    // nearer.
    if (dot(d, from.basis().eye) < 0)
        d = -1 * d;
    const double horizontal = std::hypot(d.x, d.y);
    Camera camera = from;
    if (horizontal == 0) {
        camera.elevation = d.z > 0 ? 90 : -90;
    } else {
        camera.azimuth = degrees(std::atan2(d.y, d.x));
        camera.elevation = degrees(std::atan2(d.z, horizontal));
    }
    return camera;
}

Camera framed(const Camera &camera, const Vec3 &centre, double radius, double reach)
{
    Camera next = camera;
    if (allFinite(centre) && reach > 0)
        next.centre = clamped(centre, reach);
    // A disc no larger than a vertex's tolerance is a point: nothing to zoom in on.
    const double zoom = std::sqrt(3.0) * reach / (3 * radius);
    next.zoom = radius > kSameVertex * reach && std::isfinite(zoom)
                    ? std::clamp(zoom, 1.0, kZoomMost)
                    : 1.0;
    return next;
}

Camera between(const Camera &from, const Camera &to, double t)
{
    // A NaN t also fails both tests here and returns `to`.
    if (!(t < 1))
        return to;
    if (!(t > 0))
        return from;
    Camera camera;
    // Example: from 170 to -170 the difference wraps from -340 to 20, so at t = 0.5 the azimuth is
    // 180.
    camera.azimuth = wrapDegrees(from.azimuth + t * wrapDegrees(to.azimuth - from.azimuth));
    camera.elevation = from.elevation + t * (to.elevation - from.elevation);
    // Example: from zoom 1 to zoom 4, t = 0.5 gives 2.
    camera.zoom = from.zoom * std::pow(to.zoom / from.zoom, t);
    camera.centre = from.centre + t * (to.centre - from.centre);
    return camera;
}

} // namespace talvenor
