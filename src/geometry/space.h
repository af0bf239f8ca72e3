#pragma once
// The geometry of the space view: a plane as the convex polygon where it cuts a box, the
// pieces of such polygons split by each other's planes and ordered back to front for an eye,
// and a camera that turns about the vertical axis and projects space onto the screen.
//
// The box is the cube |x|, |y|, |z| <= reach centred on the origin. Lengths are compared
// with tolerances proportional to the reach, so that a figure drawn at scale 5 and one at
// scale 55 take the same decisions:
// - a point within kOnPlane * reach of a plane lies on it (a vertex of the box on the plane,
//   a polygon split along one of its own edges);
// - two vertices within kSameVertex * reach of each other are one vertex, and a vertex within
//   that distance of the line through its neighbours is no corner. A plane that only touches
//   the box, at a vertex or along an edge, thus leaves no polygon at all, never a sliver.
//
// The partition is that of Fuchs, Kedem and Naylor: the plane of one polygon splits every
// other piece into the part in front of it, the part behind it and the part that lies in it;
// each side is partitioned again by the plane of one of its own polygons, and so on. For an
// eye on the front side of a node's plane, nothing behind the plane can hide anything in it
// or in front of it, so painting the back side, then the node's own pieces, then the front
// side paints far to near; for an eye on the back side, the other way round. With the three
// planes of a run the tree has at most three levels of planes.
//
// The camera looks from far away (a parallel projection, as the oblique figure is): from the
// direction of its azimuth, measured about z from the x axis toward y, and its elevation above
// the plane z = 0. The screen's right is horizontal and its up is the projection of z, so z
// stays upright; at an elevation of exactly +-90 degrees (a view at one click from above, or
// along a vertical line) the azimuth still fixes which way the screen's up points.

#include "geometry/kernel.h"

#include <cmath>
#include <optional>
#include <vector>

namespace talvenor
{

inline Vec3 operator+(const Vec3 &a, const Vec3 &b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(const Vec3 &a, const Vec3 &b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(double s, const Vec3 &a)
{
    return {s * a.x, s * a.y, s * a.z};
}
inline double dot(const Vec3 &a, const Vec3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(const Vec3 &a, const Vec3 &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double norm(const Vec3 &a)
{
    return std::sqrt(dot(a, a));
}
inline bool allFinite(const Vec3 &a)
{
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

inline constexpr double kOnPlane = 1e-9;
inline constexpr double kSameVertex = 1e-7;

// A convex polygon in space, its vertices in order.
using Polygon3 = std::vector<Vec3>;

// The polygon where the plane cuts the box, its vertices in counterclockwise order seen from
// the side its normal (a, b, c) points to: a square for a plane parallel to a face, a
// triangle to a hexagon otherwise. Empty when the plane misses the box, only touches it, has
// no normal, or is not finite.
Polygon3 clipToBox(const Plane &plane, double reach);

struct Segment3 {
    Vec3 a, b;
};

// The part of the line through `point` along `direction` that lies in the box (its faces
// included); none when the line misses the box or meets it at a single point.
std::optional<Segment3> clipLineToBox(const Vec3 &point, const Vec3 &direction, double reach);

// The line common to two planes: its point nearest the origin and the direction n1 x n2
// (with crossNormals' residue set to 0). None when the normals are parallel, one is zero, or
// a value is not finite.
struct SpaceLine {
    Vec3 point, direction;
};
std::optional<SpaceLine> commonLine(const Plane &p, const Plane &q);

// The two equations are one plane: their rows (a, b, c, d) are proportional, every 2 x 2
// minor being 0 up to crossNormals' rounding residue. False when either normal is zero.
bool samePlane(const Plane &p, const Plane &q);

// What the partition orders: a polygon, a segment (two points) or a point. `role` and
// `index` say what the piece stands for; the partition only carries them.
struct SpacePiece {
    enum class Kind { Polygon, Segment, Point };
    Kind kind = Kind::Point;
    int role = 0;
    int index = 0;
    std::vector<Vec3> points;
};

class SpacePartition
{
public:
    SpacePartition() = default;
    // Builds the tree of the polygons' planes and splits every piece by it. Polygons must
    // be convex and planar (clipToBox's); degenerate ones are left out. `reach` sets the
    // tolerances.
    SpacePartition(const std::vector<SpacePiece> &pieces, double reach);

    // The pieces after splitting; each keeps the role and index of the piece it came from.
    const std::vector<SpacePiece> &pieces() const { return pieces_; }

    // The pieces in the order to paint them for an eye far away in the direction `eye`:
    // far to near. In one plane, its polygons come before the segments and points on it.
    std::vector<int> backToFront(const Vec3 &eye) const;

private:
    // A node splits by its plane; a leaf (no plane) holds pieces that no polygon splits.
    struct Node {
        bool split = false;
        Vec3 normal; // unit
        double offset = 0;
        std::vector<int> on; // the pieces in the plane, polygons first; or the leaf's pieces
        int front = -1, back = -1;
    };
    int build(std::vector<SpacePiece> &&pieces);
    void order(int node, const Vec3 &eye, std::vector<int> &out) const;

    std::vector<SpacePiece> pieces_;
    std::vector<Node> nodes_;
    int root_ = -1;
    double reach_ = 1;
};

// Where a point of space falls on the screen: x to the right, y upward, and its depth, larger
// nearer the eye. In the units of space.
struct ScreenPoint {
    double x = 0, y = 0, depth = 0;
};

struct Camera {
    double azimuth = 0;   // degrees, about z, from the x axis toward the y axis
    double elevation = 0; // degrees above the plane z = 0, -90 to 90
    double zoom = 1;      // 1: the box fits the view whatever the direction
    Vec3 centre;          // the point of space in the middle of the view

    // Unit vectors: toward the eye, the screen's right and the screen's up; the point in the
    // middle of the screen.
    struct Basis {
        Vec3 eye, right, up, centre;
        ScreenPoint project(const Vec3 &p) const
        {
            const Vec3 q = p - centre;
            return {dot(q, right), dot(q, up), dot(q, eye)};
        }
    };
    Basis basis() const;
};

// Turning keeps the elevation within +-kTurnLimit degrees, short of the poles: z stays upright
// on the screen. The views at one click may stand beyond it (from above, along a vertical
// line).
inline constexpr double kTurnLimit = 85;
// At zoom 1 the view's half-side holds the sphere about the box's corners, of radius
// reach * sqrt(3); the zoom multiplies that scale.
inline constexpr double kZoomLeast = 0.25, kZoomMost = 64;

// The start view looks from the direction that the oblique figure's projection
// u = y - x/2, v = z - x/2 collapses to a point, (1, 1/2, 1/2): what one figure hides behind
// something, the other does too, and the axes stand as they do there (y to the right, z
// upward, x toward the lower left). Azimuth atan(1/2), about 26.6 degrees; elevation
// asin(1/sqrt(6)), about 24.1 degrees; zoom 1.
Camera startCamera();

// Turned by the given angles in degrees; the azimuth stays within (-180, 180]. The elevation is
// clamped to +-kTurnLimit, except that one already beyond it may stay where it is.
Camera turned(const Camera &camera, double azimuth, double elevation);
// The zoom multiplied by the factor, within kZoomLeast to kZoomMost.
Camera zoomed(const Camera &camera, double factor);

// The views at one click along the axes, centred on the origin at zoom 1. Along an axis the
// eye is on that axis's positive side, so that the axis points at the student as x does in the
// oblique figure: along x, y to the right and z up; along y, x to the left and z up; from above
// (along z), y to the right and x downward, the oblique figure's floor seen from overhead.
Camera alongX();
Camera alongY();
Camera fromAbove();
// Looking along the direction, from whichever of its two ends is nearer the present eye,
// keeping the zoom and the centre; the azimuth is kept when the direction is vertical. None for
// a zero or non-finite direction.
std::optional<Camera> alongLine(const Vec3 &direction, const Camera &from);
// The camera centred on a point of the box (the point moved into the box when it lies
// outside), zoomed so that a disc of the given radius about it spans a third of the view's
// half-side, but never so far out that the box is smaller than at zoom 1.
Camera framed(const Camera &camera, const Vec3 &centre, double radius, double reach);

// The camera a fraction t (0 to 1) of the way from one view to another: the azimuth the short
// way round, the elevation and the centre in a straight line, the zoom in equal ratios.
Camera between(const Camera &from, const Camera &to, double t);

// An angle in degrees brought within (-180, 180].
double wrapDegrees(double degrees);

} // namespace talvenor
