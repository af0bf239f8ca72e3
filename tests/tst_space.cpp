// The space view's geometry: planes clipped to the box, split and ordered back to front, the
// camera and its views, and what the view along the line shows of a sheaf, a prism and a
// point.
#include "analysis/exact_case.h"
#include "analysis/space_scene.h"
#include "geometry/space.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <limits>

using namespace talvenor;

Q_DECLARE_METATYPE(talvenor::Plane)
Q_DECLARE_METATYPE(talvenor::Vec3)
Q_DECLARE_METATYPE(std::vector<talvenor::Plane>)
Q_DECLARE_METATYPE(std::vector<talvenor::Vec3>)

namespace
{

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

double area(const Polygon3 &polygon)
{
    Vec3 sum;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        sum = sum + cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return norm(sum) / 2;
}

bool near(const Vec3 &a, const Vec3 &b, double tolerance)
{
    return norm(a - b) <= tolerance;
}

// A 2D point of the screen.
struct Flat {
    double x, y;
};

Flat flat(const Camera::Basis &basis, const Vec3 &p)
{
    const ScreenPoint s = basis.project(p);
    return {s.x, s.y};
}

double crossFlat(Flat o, Flat a, Flat b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Strictly inside a convex polygon of the screen, by more than `margin`, whatever its turning.
bool inside(const std::vector<Flat> &polygon, Flat p, double margin)
{
    int sign = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Flat a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0)
            continue;
        const double side = crossFlat(a, b, p) / length;
        if (std::abs(side) <= margin)
            return false;
        const int s = side > 0 ? 1 : -1;
        if (sign != 0 && s != sign)
            return false;
        sign = s;
    }
    return sign != 0;
}

// The depth where the ray of the screen point (x, y) meets the plane of the polygon.
double depthAt(const Camera::Basis &basis, const Polygon3 &polygon, Flat p)
{
    Vec3 normal;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        normal = normal + cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    const double offset = dot(normal, polygon[0]);
    const Vec3 base = p.x * basis.right + p.y * basis.up;
    return (offset - dot(normal, base)) / dot(normal, basis.eye);
}

// Eyes from many sides: the axes both ways, the diagonals of the box, and a few odd ones.
std::vector<Vec3> eyes()
{
    std::vector<Vec3> list = {{1, 0, 0},  {-1, 0, 0},     {0, 1, 0},    {0, -1, 0},
                              {0, 0, 1},  {0, 0, -1},     {2, 1, 1},    {-3, 1, 0.5},
                              {1, -2, 3}, {0.2, 0.3, -1}, {-1, -1, -1}, {1, 1, -0.2}};
    for (double x : {-1.0, 1.0})
        for (double y : {-1.0, 1.0})
            list.push_back({x, y, 0.7});
    return list;
}

// The 2D line through a collapsed polygon: two of its points far apart.
struct FlatLine {
    Flat a, b;
};

// The polygon seen edge on: its screen points lie within `tolerance` of one line. Returns
// that line through its two points furthest apart.
std::optional<FlatLine> collapsed(const Camera::Basis &basis, const Polygon3 &polygon,
                                  double tolerance)
{
    std::vector<Flat> points;
    for (const Vec3 &v : polygon)
        points.push_back(flat(basis, v));
    FlatLine line{points[0], points[0]};
    double longest = 0;
    for (const Flat &a : points)
        for (const Flat &b : points)
            if (std::hypot(b.x - a.x, b.y - a.y) > longest) {
                longest = std::hypot(b.x - a.x, b.y - a.y);
                line = {a, b};
            }
    for (const Flat &p : points)
        if (std::abs(crossFlat(line.a, line.b, p)) / longest > tolerance)
            return std::nullopt;
    return line;
}

// Where two lines of the screen cross; none when they are parallel.
std::optional<Flat> crossing(const FlatLine &l, const FlatLine &m)
{
    const double dx1 = l.b.x - l.a.x, dy1 = l.b.y - l.a.y;
    const double dx2 = m.b.x - m.a.x, dy2 = m.b.y - m.a.y;
    const double det = dx1 * dy2 - dy1 * dx2;
    if (std::abs(det) <= 1e-12 * std::hypot(dx1, dy1) * std::hypot(dx2, dy2))
        return std::nullopt;
    const double t = ((m.a.x - l.a.x) * dy2 - (m.a.y - l.a.y) * dx2) / det;
    return Flat{l.a.x + t * dx1, l.a.y + t * dy1};
}

// A number as typed: the shortest text that reads back as the same double.
std::string typedText(double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The scene of a RUN of the planes typed in the boxes, every row typed (its equation left
// unwritten).
SpaceScene sceneOf(const std::array<Plane, 3> &planes, int scale = 20)
{
    BoxTexts texts;
    for (int r = 0; r < 3; ++r) {
        const Plane &p = planes[r];
        for (int k = 0; k < 4; ++k)
            texts[4 * r + k] = typedText((std::array{p.a, p.b, p.c, p.d})[k]);
    }
    return spaceScene(ShownRun{scale, runOf(texts), std::nullopt}, {"", "", ""});
}

} // namespace

class TestSpace : public QObject
{
    Q_OBJECT

private slots:
    void clipToBox_data();
    void clipToBox();
    void clipLine_data();
    void clipLine();
    void partition_data();
    void partition();
    void startView();
    void turning_data();
    void turning();
    void views_data();
    void views();
    void between();
    void alongTheLine_data();
    void alongTheLine();
    void sceneRows_data();
    void sceneRows();
    void kindOfTheCase_data();
    void kindOfTheCase();
    void spoken();
    void alongTheLineSeen_data();
    void alongTheLineSeen();
    void alongTheLineKeepsTheAxes_data();
    void alongTheLineKeepsTheAxes();
};

void TestSpace::clipToBox_data()
{
    QTest::addColumn<Plane>("plane");
    QTest::addColumn<double>("reach");
    QTest::addColumn<int>("corners");
    QTest::addColumn<double>("expectedArea");
    QTest::addColumn<std::vector<Vec3>>("expected"); // the corners, when listed

    const double r3 = std::sqrt(3.0);
    QTest::newRow("axis plane: square")
        << Plane{0, 0, 1, 3} << 20.0 << 4 << 1600.0
        << std::vector<Vec3>{{-20, -20, 3}, {20, -20, 3}, {20, 20, 3}, {-20, 20, 3}};
    QTest::newRow("axis plane through the origin")
        << Plane{2, 0, 0, 0} << 20.0 << 4 << 1600.0 << std::vector<Vec3>{};
    QTest::newRow("a face of the box")
        << Plane{1, 0, 0, 20} << 20.0 << 4 << 1600.0 << std::vector<Vec3>{};
    // The section of the cube by x + y + z = d is a hexagon while |d| < reach. Mapped onto
    // the unit cube it is x + y + z = t, t = (d + 3 reach) / (2 reach) = 61/40, of area
    // (sqrt(3)/2)(t^2 - 3(t - 1)^2), and areas grow by (2 reach)^2.
    const double t = 61.0 / 40;
    QTest::newRow("x + y + z = 1: hexagon")
        << Plane{1, 1, 1, 1} << 20.0 << 6 << 1600 * (r3 / 2) * (t * t - 3 * (t - 1) * (t - 1))
        << std::vector<Vec3>{};
    // At reach 0.5 the plane passes beyond the corner's three neighbours: an equilateral
    // triangle of side sqrt(0.5).
    QTest::newRow("x + y + z = 1: triangle")
        << Plane{1, 1, 1, 1} << 0.5 << 3 << r3 / 8
        << std::vector<Vec3>{{0.5, 0.5, 0}, {0.5, 0, 0.5}, {0, 0.5, 0.5}};
    QTest::newRow("near a corner: triangle")
        << Plane{1, 1, 1, 45} << 20.0 << 3 << r3 / 4 * 450
        << std::vector<Vec3>{{5, 20, 20}, {20, 5, 20}, {20, 20, 5}};
    QTest::newRow("through two opposite edges")
        << Plane{1, -1, 0, 0} << 20.0 << 4 << 40 * 40 * std::sqrt(2.0) << std::vector<Vec3>{};
    QTest::newRow("scaled far up") << Plane{1e300, -1e300, 0, 0} << 20.0 << 4
                                   << 40 * 40 * std::sqrt(2.0) << std::vector<Vec3>{};
    QTest::newRow("scaled far down")
        << Plane{0, 0, 1e-300, 3e-300} << 20.0 << 4 << 1600.0 << std::vector<Vec3>{};
    QTest::newRow("misses the box")
        << Plane{1, 0, 0, 25} << 20.0 << 0 << 0.0 << std::vector<Vec3>{};
    QTest::newRow("misses beyond a corner")
        << Plane{1, 1, 1, 61} << 20.0 << 0 << 0.0 << std::vector<Vec3>{};
    QTest::newRow("touches a corner")
        << Plane{1, 1, 1, 60} << 20.0 << 0 << 0.0 << std::vector<Vec3>{};
    QTest::newRow("touches an edge")
        << Plane{1, 1, 0, 40} << 20.0 << 0 << 0.0 << std::vector<Vec3>{};
    // Decimals whose doubles are not exact: 0.1 * 20 + 0.1 * 20 is 4 only up to rounding.
    QTest::newRow("touches an edge, in decimals")
        << Plane{0.1, 0.1, 0, 4} << 20.0 << 0 << 0.0 << std::vector<Vec3>{};
    QTest::newRow("touches a corner, in decimals")
        << Plane{0.1, 0.2, 0.3, 12} << 20.0 << 0 << 0.0 << std::vector<Vec3>{};
    QTest::newRow("zero normal: 0 = 5")
        << Plane{0, 0, 0, 5} << 20.0 << 0 << 0.0 << std::vector<Vec3>{};
    QTest::newRow("not finite") << Plane{kNaN, 1, 0, 0} << 20.0 << 0 << 0.0 << std::vector<Vec3>{};
    QTest::newRow("infinite right side")
        << Plane{1, 0, 0, kInf} << 20.0 << 0 << 0.0 << std::vector<Vec3>{};
}

void TestSpace::clipToBox()
{
    QFETCH(Plane, plane);
    QFETCH(double, reach);
    QFETCH(int, corners);
    QFETCH(double, expectedArea);
    QFETCH(std::vector<Vec3>, expected);

    const Polygon3 polygon = talvenor::clipToBox(plane, reach);
    QCOMPARE(static_cast<int>(polygon.size()), corners);
    if (corners == 0)
        return;
    const double tolerance = 1e-9 * reach;
    // The equation brought to a largest coefficient of 1, so that 1e300 and 1e-300 stay
    // within range.
    const double largest = std::max({std::abs(plane.a), std::abs(plane.b), std::abs(plane.c)});
    const Vec3 n{plane.a / largest, plane.b / largest, plane.c / largest};
    const Vec3 unit = (1 / norm(n)) * n;
    const double offset = plane.d / largest / norm(n);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 &v = polygon[i];
        QVERIFY(std::abs(v.x) <= reach && std::abs(v.y) <= reach && std::abs(v.z) <= reach);
        // On the plane.
        QVERIFY2(std::abs(dot(unit, v) - offset) <= tolerance,
                 qPrintable(QString("corner %1 off the plane").arg(i)));
        // Convex and counterclockwise seen from the side the normal points to: every turn
        // goes the same way, by a clear angle (no corner that is not one).
        const Vec3 &next = polygon[(i + 1) % polygon.size()];
        const Vec3 &after = polygon[(i + 2) % polygon.size()];
        const double turn = dot(cross(next - v, after - next), unit);
        QVERIFY2(turn > 1e-6 * norm(next - v) * norm(after - next),
                 qPrintable(QString("turn at corner %1: %2").arg(i + 1).arg(turn)));
    }
    QVERIFY2(std::abs(area(polygon) - expectedArea) <= 1e-9 * expectedArea,
             qPrintable(QString("area %1, expected %2").arg(area(polygon)).arg(expectedArea)));
    for (const Vec3 &corner : expected)
        QVERIFY(std::any_of(polygon.begin(), polygon.end(),
                            [&](const Vec3 &v) { return near(v, corner, tolerance); }));
}

void TestSpace::clipLine_data()
{
    QTest::addColumn<Vec3>("point");
    QTest::addColumn<Vec3>("direction");
    QTest::addColumn<bool>("meets");
    QTest::addColumn<Vec3>("a");
    QTest::addColumn<Vec3>("b");

    QTest::newRow("the x axis") << Vec3{3, 0, 0} << Vec3{-2, 0, 0} << true << Vec3{20, 0, 0}
                                << Vec3{-20, 0, 0};
    QTest::newRow("a diagonal") << Vec3{0, 0, 0} << Vec3{1, 1, 1} << true << Vec3{-20, -20, -20}
                                << Vec3{20, 20, 20};
    QTest::newRow("along an edge")
        << Vec3{20, 20, 0} << Vec3{0, 0, 5} << true << Vec3{20, 20, -20} << Vec3{20, 20, 20};
    QTest::newRow("misses") << Vec3{0, 0, 25} << Vec3{1, 0, 0} << false << Vec3{} << Vec3{};
    QTest::newRow("touches a corner")
        << Vec3{20, 20, 20} << Vec3{1, -1, 0} << false << Vec3{} << Vec3{};
    QTest::newRow("no direction") << Vec3{0, 0, 0} << Vec3{0, 0, 0} << false << Vec3{} << Vec3{};
}

void TestSpace::clipLine()
{
    QFETCH(Vec3, point);
    QFETCH(Vec3, direction);
    QFETCH(bool, meets);
    QFETCH(Vec3, a);
    QFETCH(Vec3, b);

    const std::optional<Segment3> segment = clipLineToBox(point, direction, 20);
    QCOMPARE(segment.has_value(), meets);
    if (!segment)
        return;
    // The segment's two ends, in either order.
    const bool same = near(segment->a, a, 1e-9) && near(segment->b, b, 1e-9);
    const bool swapped = near(segment->a, b, 1e-9) && near(segment->b, a, 1e-9);
    QVERIFY(same || swapped);
}

void TestSpace::partition_data()
{
    QTest::addColumn<std::vector<Plane>>("planes");

    // Two planes crossing along a line through the box, each in front of the other on one
    // side: no order of the two whole polygons is right from any eye.
    QTest::newRow("two crossing planes") << std::vector<Plane>{{1, 1, 1, 1}, {1, -1, 0, 0}};
    QTest::newRow("three planes through a point")
        << std::vector<Plane>{{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}};
    QTest::newRow("three oblique planes through a point")
        << std::vector<Plane>{{1, 1, 1, 1}, {1, -1, 0.5, 2}, {2, 0, 1, -3}};
    QTest::newRow("three planes through a line (sheaf)")
        << std::vector<Plane>{{1, 1, 1, 1}, {1, -1, 0, 0}, {2, 0, 1, 1}};
    QTest::newRow("prism") << std::vector<Plane>{{1, 1, 1, 2}, {1, -1, 0, 0}, {2, 0, 1, 1}};
    QTest::newRow("a plane across two parallel ones")
        << std::vector<Plane>{{0, 0, 1, 5}, {0, 0, 1, -5}, {1, 1, 0, 0}};
}

void TestSpace::partition()
{
    QFETCH(std::vector<Plane>, planes);
    constexpr double reach = 20;

    // The planes' polygons, and a segment through the box that crosses all of them.
    std::vector<SpacePiece> pieces;
    for (std::size_t k = 0; k < planes.size(); ++k)
        pieces.push_back({SpacePiece::Kind::Polygon, 0, static_cast<int>(k),
                          talvenor::clipToBox(planes[k], reach)});
    pieces.push_back({SpacePiece::Kind::Segment, 1, 0, {{-18, -15, -17}, {19, 16, 14}}});
    const SpacePartition partition(pieces, reach);

    // Split, each polygon's pieces cover it exactly once: their areas add up to its area,
    // and there are more pieces than planes.
    int polygons = 0;
    for (std::size_t k = 0; k < planes.size(); ++k) {
        double sum = 0;
        for (const SpacePiece &piece : partition.pieces())
            if (piece.kind == SpacePiece::Kind::Polygon && piece.index == static_cast<int>(k)) {
                sum += area(piece.points);
                ++polygons;
            }
        QVERIFY(std::abs(sum - area(pieces[k].points)) <= 1e-9 * sum);
    }
    QVERIFY(polygons > static_cast<int>(planes.size()));

    // From every eye, wherever two pieces overlap on the screen the one painted later is the
    // nearer one, and a point of the segment is painted after the polygons behind it and
    // before those in front of it.
    int overlaps = 0;
    for (const Vec3 &eye : eyes()) {
        const Camera camera = *alongLine(eye, startCamera());
        const Camera::Basis basis = camera.basis();
        const std::vector<int> order = partition.backToFront(basis.eye);
        QCOMPARE(order.size(), partition.pieces().size());
        std::vector<std::vector<Flat>> screen;
        for (int k : order) {
            std::vector<Flat> points;
            for (const Vec3 &v : partition.pieces()[k].points)
                points.push_back(flat(basis, v));
            screen.push_back(points);
        }
        auto check = [&](Flat probe, std::optional<double> segmentDepth, std::size_t segmentAt) {
            double last = -HUGE_VAL;
            for (std::size_t i = 0; i < order.size(); ++i) {
                const SpacePiece &piece = partition.pieces()[order[i]];
                if (piece.kind != SpacePiece::Kind::Polygon ||
                    !inside(screen[i], probe, 1e-6 * reach))
                    continue;
                const double depth = depthAt(basis, piece.points, probe);
                if (segmentDepth && std::abs(depth - *segmentDepth) > 1e-6 * reach)
                    QVERIFY2((depth > *segmentDepth) == (i > segmentAt),
                             qPrintable(QString("segment against polygon %1").arg(piece.index)));
                QVERIFY2(depth >= last - 1e-9 * reach,
                         qPrintable(QString("eye (%1, %2, %3), probe (%4, %5)")
                                        .arg(eye.x)
                                        .arg(eye.y)
                                        .arg(eye.z)
                                        .arg(probe.x)
                                        .arg(probe.y)));
                if (last > -HUGE_VAL)
                    ++overlaps;
                last = depth;
            }
        };
        for (int i = -12; i <= 12; ++i)
            for (int j = -12; j <= 12; ++j)
                check({i * reach * 1.7 / 12 + 0.013, j * reach * 1.7 / 12 + 0.029}, std::nullopt,
                      0);
        for (std::size_t i = 0; i < order.size(); ++i) {
            const SpacePiece &piece = partition.pieces()[order[i]];
            if (piece.kind != SpacePiece::Kind::Segment)
                continue;
            for (double s : {0.25, 0.5, 0.75}) {
                const Vec3 p = piece.points[0] + s * (piece.points[1] - piece.points[0]);
                const ScreenPoint at = basis.project(p);
                check({at.x, at.y}, at.depth, i);
            }
        }
    }
    QVERIFY(overlaps > 100); // the probes did meet pieces over each other
}

void TestSpace::startView()
{
    // The oblique figure draws (x, y, z) at (y - x/2, z - x/2): the direction (1, 1/2, 1/2)
    // falls on one point. The start view looks along it, so both pictures put the same points
    // over each other.
    const Camera::Basis basis = startCamera().basis();
    const Vec3 collapsed{1, 0.5, 0.5};
    const ScreenPoint p = basis.project(collapsed);
    QVERIFY(std::abs(p.x) < 1e-12 && std::abs(p.y) < 1e-12);
    QVERIFY(p.depth > 0); // looking from that side, as x comes toward the student
    for (const Vec3 &q : {Vec3{3, -2, 7}, Vec3{-1, 4, 0.5}}) {
        const ScreenPoint a = basis.project(q), b = basis.project(q + 3.0 * collapsed);
        QVERIFY(std::abs(a.x - b.x) < 1e-12 && std::abs(a.y - b.y) < 1e-12);
    }
    // The axes stand as in the oblique figure: y to the right, z straight up, x to the lower
    // left.
    const ScreenPoint x = basis.project({1, 0, 0}), y = basis.project({0, 1, 0}),
                      z = basis.project({0, 0, 1});
    QVERIFY(y.x > 0.8 && std::abs(y.y) < 0.25);
    QVERIFY(std::abs(z.x) < 1e-12 && z.y > 0.9);
    QVERIFY(x.x < -0.3 && x.y < -0.3);
}

void TestSpace::turning_data()
{
    QTest::addColumn<double>("elevation");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("expected");

    QTest::newRow("up") << 20.0 << 5.0 << 25.0;
    QTest::newRow("down") << 20.0 << -5.0 << 15.0;
    QTest::newRow("stops short of the pole") << 83.0 << 5.0 << kTurnLimit;
    QTest::newRow("stops short of the other pole") << -83.0 << -5.0 << -kTurnLimit;
    // A view at one click from above stands at the pole; turning further up keeps it there,
    // turning down comes back within the limit.
    QTest::newRow("from above, up") << 90.0 << 5.0 << 90.0;
    QTest::newRow("from above, down") << 90.0 << -5.0 << 85.0;
}

void TestSpace::turning()
{
    QFETCH(double, elevation);
    QFETCH(double, step);
    QFETCH(double, expected);
    const Camera camera{178, elevation, 1, {}};
    const Camera next = turned(camera, 5, step);
    QCOMPARE(next.elevation, expected);
    QCOMPARE(next.azimuth, -177.0); // 183 is -177: the azimuth stays within (-180, 180]
}

void TestSpace::views_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<Vec3>("eye");
    QTest::addColumn<Vec3>("right");
    QTest::addColumn<Vec3>("up");

    QTest::newRow("along x") << 0 << Vec3{1, 0, 0} << Vec3{0, 1, 0} << Vec3{0, 0, 1};
    QTest::newRow("along y") << 1 << Vec3{0, 1, 0} << Vec3{-1, 0, 0} << Vec3{0, 0, 1};
    QTest::newRow("from above") << 2 << Vec3{0, 0, 1} << Vec3{0, 1, 0} << Vec3{-1, 0, 0};
}

void TestSpace::views()
{
    QFETCH(int, view);
    QFETCH(Vec3, eye);
    QFETCH(Vec3, right);
    QFETCH(Vec3, up);
    const Camera camera = view == 0 ? alongX() : view == 1 ? alongY() : fromAbove();
    const Camera::Basis basis = camera.basis();
    QVERIFY(near(basis.eye, eye, 1e-12));
    QVERIFY(near(basis.right, right, 1e-12));
    QVERIFY(near(basis.up, up, 1e-12));
    QCOMPARE(camera.zoom, 1.0);
}

void TestSpace::between()
{
    // The short way round, through 180 rather than through 0.
    const Camera a{170, 10, 1, {}}, b{-170, 30, 4, {1, 2, 3}};
    const Camera half = talvenor::between(a, b, 0.5);
    QCOMPARE(half.azimuth, 180.0);
    QCOMPARE(half.elevation, 20.0);
    QCOMPARE(half.zoom, 2.0);
    QVERIFY(near(half.centre, {0.5, 1, 1.5}, 1e-12));
    QCOMPARE(talvenor::between(a, b, 1).azimuth, -170.0);
}

void TestSpace::alongTheLine_data()
{
    QTest::addColumn<Plane>("p1");
    QTest::addColumn<int>("kind");

    // P2: x - y = 0 and P3: 2x + z = 1 meet along the line x = y, z = 1 - 2x. x + y + z = 1
    // holds all of it (a sheaf); x + y + z = 2 none of it, and cuts P2 and P3 along two lines
    // parallel to it (a prism); x = 0.2 meets it at one point.
    QTest::newRow("sheaf") << Plane{1, 1, 1, 1} << static_cast<int>(SpaceCase::Sheaf);
    QTest::newRow("prism") << Plane{1, 1, 1, 2} << static_cast<int>(SpaceCase::Prism);
    QTest::newRow("point") << Plane{1, 0, 0, 0.2} << static_cast<int>(SpaceCase::Point);
}

void TestSpace::alongTheLine()
{
    QFETCH(Plane, p1);
    QFETCH(int, kind);
    const SpaceScene scene = sceneOf({p1, Plane{1, -1, 0, 0}, Plane{2, 0, 1, 1}});
    QCOMPARE(static_cast<int>(scene.kind), kind);
    QVERIFY(scene.direction);
    const std::optional<Camera> camera = viewAlongLine(scene, startCamera());
    QVERIFY(camera);
    QCOMPARE(namedView(scene, *camera), NamedView::AlongLine);
    const Camera::Basis basis = camera->basis();
    const double tolerance = 1e-9 * scene.reach;

    // P2 and P3 contain the line: each is seen edge on, as a line of the screen.
    const std::optional<FlatLine> p2 = collapsed(basis, scene.polygons[1], tolerance);
    const std::optional<FlatLine> p3 = collapsed(basis, scene.polygons[2], tolerance);
    QVERIFY(p2 && p3);
    const std::optional<Flat> corner23 = crossing(*p2, *p3);
    QVERIFY(corner23);
    // The line itself is a single point there.
    QVERIFY(!scene.lines.empty() && scene.lines.front().main);
    const Segment3 &line = scene.lines.front().segment;
    const Flat a = flat(basis, line.a), b = flat(basis, line.b);
    QVERIFY(std::hypot(a.x - b.x, a.y - b.y) <= tolerance);
    QVERIFY(std::hypot(a.x - corner23->x, a.y - corner23->y) <= tolerance);

    const std::optional<FlatLine> p1Line = collapsed(basis, scene.polygons[0], tolerance);
    if (kind == static_cast<int>(SpaceCase::Point)) {
        // P1 is seen face on, around the point where the line pierces it, which the screen
        // puts where P2 and P3 cross.
        QVERIFY(!p1Line);
        std::vector<Flat> face;
        for (const Vec3 &v : scene.polygons[0])
            face.push_back(flat(basis, v));
        QVERIFY(inside(face, *corner23, tolerance));
        QVERIFY(scene.point);
        const Flat point = flat(basis, *scene.point);
        QVERIFY(std::hypot(point.x - corner23->x, point.y - corner23->y) <= tolerance);
        QVERIFY(std::hypot(point.x, point.y) <= tolerance); // in the middle of the view
        QCOMPARE(camera->zoom, 1.0);
        return;
    }
    QVERIFY(p1Line);
    const std::optional<Flat> corner12 = crossing(*p1Line, *p2);
    const std::optional<Flat> corner13 = crossing(*p1Line, *p3);
    QVERIFY(corner12 && corner13);
    const double d12 = std::hypot(corner12->x - corner23->x, corner12->y - corner23->y);
    const double d13 = std::hypot(corner13->x - corner23->x, corner13->y - corner23->y);
    if (kind == static_cast<int>(SpaceCase::Sheaf)) {
        // Three lines through one point, in the middle of the view at zoom 1.
        QVERIFY(d12 <= tolerance && d13 <= tolerance);
        QVERIFY(std::hypot(corner23->x, corner23->y) <= tolerance);
        QCOMPARE(camera->zoom, 1.0);
    } else {
        // A triangle: three corners apart, of a clear area, centred and zoomed so that its
        // farthest corner stands a third of the view's half-side (sqrt(3) reach at zoom 1) from
        // the middle, small as it is in a box of half-side 20.
        const double twiceArea = std::abs(crossFlat(*corner23, *corner12, *corner13));
        QVERIFY(d12 > 0.1 && d13 > 0.1 && twiceArea > 0.01);
        const Flat middle{(corner12->x + corner13->x + corner23->x) / 3,
                          (corner12->y + corner13->y + corner23->y) / 3};
        QVERIFY(std::hypot(middle.x, middle.y) <= tolerance);
        const double halfSide = std::sqrt(3.0) * scene.reach / camera->zoom;
        double farthest = 0;
        for (const Flat &corner : {*corner12, *corner13, *corner23})
            farthest = std::max(farthest, std::hypot(corner.x, corner.y) / halfSide);
        QVERIFY2(std::abs(farthest - 1.0 / 3) < 1e-6, qPrintable(QString::number(farthest)));
        QVERIFY(camera->zoom > 10);
    }
    // The description says what the student sees.
    const std::string said = describeSpace(scene, *camera);
    QVERIFY2(said.find(kind == static_cast<int>(SpaceCase::Sheaf)
                           ? "en un point"
                           : "on voit un triangle") != std::string::npos,
             said.c_str());
}

void TestSpace::sceneRows_data()
{
    QTest::addColumn<std::vector<Plane>>("planes");
    QTest::addColumn<QString>("shown"); // each row: p plane, s same as an earlier one, n no plane
    QTest::addColumn<int>("lines");

    QTest::newRow("three planes through a point")
        << std::vector<Plane>{{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}} << "ppp" << 3;
    // P1 = P2 (written twice as large): drawn once, with one line where it meets P3.
    QTest::newRow("coincident") << std::vector<Plane>{{1, 1, 1, 1}, {2, 2, 2, 2}, {1, -1, 0, 0}}
                                << "psp" << 1;
    QTest::newRow("coincident in decimals")
        << std::vector<Plane>{{0.1, 0.2, 0.3, 0.4}, {1, 2, 3, 4}, {1, -1, 0, 0}} << "psp" << 1;
    QTest::newRow("parallel, not coincident")
        << std::vector<Plane>{{1, 1, 1, 1}, {2, 2, 2, 3}, {1, -1, 0, 0}} << "ppp" << 2;
    QTest::newRow("a row that is not a plane")
        << std::vector<Plane>{{0, 0, 0, 5}, {1, -1, 0, 0}, {2, 0, 1, 1}} << "npp" << 1;
    // A sheaf: the three lines common to two planes are one line, drawn once.
    QTest::newRow("sheaf") << std::vector<Plane>{{1, 1, 1, 1}, {1, -1, 0, 0}, {2, 0, 1, 1}} << "ppp"
                           << 1;
}

void TestSpace::sceneRows()
{
    QFETCH(std::vector<Plane>, planes);
    QFETCH(QString, shown);
    QFETCH(int, lines);
    const SpaceScene scene = sceneOf({planes[0], planes[1], planes[2]});
    for (int r = 0; r < 3; ++r) {
        const RowShown expected = shown[r] == 'p'   ? RowShown::Plane
                                  : shown[r] == 's' ? RowShown::Same
                                                    : RowShown::NotAPlane;
        QCOMPARE(scene.rows[r].shown, expected);
        // Only the rows drawn have a polygon, and a plane is drawn once.
        QCOMPARE(scene.polygons[r].empty(), expected != RowShown::Plane);
    }
    QCOMPARE(static_cast<int>(scene.lines.size()), lines);
}

// What the planes form is the run's exact case, as the case line says it: a P1 that misses
// the line of P2 and P3 by 1e-8 makes a prism, however close to a sheaf the doubles find it.
void TestSpace::kindOfTheCase_data()
{
    QTest::addColumn<QString>("d1");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("position");
    QTest::newRow("sheaf") << "1" << static_cast<int>(SpaceCase::Sheaf)
                           << static_cast<int>(LinePosition::Sheaf);
    QTest::newRow("prism, off by 1e-8") << "1.00000001" << static_cast<int>(SpaceCase::Prism)
                                        << static_cast<int>(LinePosition::Prism);
    QTest::newRow("prism") << "2" << static_cast<int>(SpaceCase::Prism)
                           << static_cast<int>(LinePosition::Prism);
}

void TestSpace::kindOfTheCase()
{
    QFETCH(QString, d1);
    QFETCH(int, kind);
    QFETCH(int, position);
    const BoxTexts texts = {"1", "1", "1", d1.toStdString(), "1", "-1", "0", "0", "2",
                            "0", "1", "1"};
    const ShownRun shown{20, runOf(texts), std::nullopt};
    QCOMPARE(static_cast<int>(shown.run->exact->line.position), position);
    const SpaceScene scene =
        spaceScene(shown, {"x + y + z = " + d1.toStdString(), "x \u2212 y = 0", std::nullopt});
    QCOMPARE(static_cast<int>(scene.kind), kind);
    // The scene is whole as made: the equations given, a row given none not named by one.
    QCOMPARE(scene.equations[1], std::string("x \u2212 y = 0"));
    QCOMPARE(scene.equations[2], std::string());
    const std::string said = describeSpace(scene, startCamera());
    QVERIFY2(said.find("P2 : x \u2212 y = 0.") != std::string::npos, said.c_str());
}

void TestSpace::spoken()
{
    // Before any run, the axes alone.
    const SpaceScene axes = spaceScene(ShownRun{20, std::nullopt, std::nullopt}, {});
    QVERIFY(!axes.direction);
    QCOMPARE(axes.kind, SpaceCase::Axes);
    QVERIFY(describeSpace(axes, startCamera()).find("Aucun plan") != std::string::npos);

    QCOMPARE(spokenView(axes, {30, 20, 1, {}}), std::string("azimut 30°, hauteur 20°"));
    QCOMPARE(spokenView(axes, {-90.4, -5.6, 1, {}}), std::string("azimut 270°, hauteur -6°"));
    QCOMPARE(spokenView(axes, {0, 90, 1.5, {}}),
             std::string("Vue de dessus ; azimut 0°, hauteur 90°, zoom 150 %"));
    // Along the line, what it shows.
    const SpaceScene prism = sceneOf({Plane{1, 1, 1, 2}, Plane{1, -1, 0, 0}, Plane{2, 0, 1, 1}});
    const std::string said = spokenView(prism, *viewAlongLine(prism, startCamera()));
    QVERIFY2(
        said.find("Dans l'axe de la droite : on voit un triangle ; azimut 45°, hauteur -55°") == 0,
        said.c_str());
}

// Along the line, what is seen is named, case by case: the blue line is P2's and P3's, P1
// holds it, cuts it, is parallel to one of its planes, or is neither (a prism).
void TestSpace::alongTheLineSeen_data()
{
    QTest::addColumn<Plane>("p1");
    QTest::addColumn<Plane>("p3");
    QTest::addColumn<QString>("seen");

    const Plane p3{2, 0, 1, 1};
    QTest::newRow("sheaf") << Plane{1, 1, 1, 1} << p3
                           << QStringLiteral("on voit trois droites qui se coupent en un point");
    QTest::newRow("prism") << Plane{1, 1, 1, 2} << p3 << QStringLiteral("on voit un triangle");
    QTest::newRow("pierced") << Plane{1, 0, 0, 0.2} << p3
                             << QStringLiteral("on voit P2 et P3 se couper sur le point de percée");
    QTest::newRow("P1 parallel to P2") << Plane{1, -1, 0, 3} << p3
                                       << QStringLiteral("P1 et P2 se voient comme deux droites "
                                                         "parallèles, coupées par P3");
    QTest::newRow("P1 parallel to P3") << Plane{-4, 0, -2, 1} << p3
                                       << QStringLiteral("P1 et P3 se voient comme deux droites "
                                                         "parallèles, coupées par P2");
}

void TestSpace::alongTheLineSeen()
{
    QFETCH(Plane, p1);
    QFETCH(Plane, p3);
    QFETCH(QString, seen);
    const SpaceScene scene = sceneOf({p1, Plane{1, -1, 0, 0}, p3});
    const std::optional<Camera> camera = viewAlongLine(scene, startCamera());
    QVERIFY(camera);
    const QString said = QString::fromStdString(spokenView(scene, *camera));
    QVERIFY2(
        said.startsWith(QStringLiteral("Dans l'axe de la droite : ") + seen + QStringLiteral(" ;")),
        qPrintable(said));
    // The figure's description says it too.
    const QString described = QString::fromStdString(describeSpace(scene, *camera));
    if (seen.contains(QStringLiteral("parallèles")))
        QVERIFY2(described.contains(seen), qPrintable(described));
}

// The view along the line keeps the axes in sight: the origin, where they cross, within two
// thirds of the view's half-side from its middle, at a zoom of at most kAlongLineZoomMost,
// however close the planes it frames; what it frames stays in sight.
void TestSpace::alongTheLineKeepsTheAxes_data()
{
    QTest::addColumn<Plane>("p1");
    QTest::addColumn<Plane>("p2");
    QTest::addColumn<Plane>("p3");

    QTest::newRow("P1 parallel to P2, close")
        << Plane{1, 1, 1, 1} << Plane{1, 1, 1, 1.2} << Plane{1, -1, 0, 0};
    QTest::newRow("P1 parallel to P2, far from the origin")
        << Plane{1, 1, 1, 30} << Plane{1, 1, 1, 31} << Plane{1, -1, 0, 0};
    QTest::newRow("a small prism")
        << Plane{1, 1, 1, 1.01} << Plane{1, -1, 0, 0} << Plane{2, 0, 1, 1};
    QTest::newRow("a sheaf far from the origin")
        << Plane{1, 0, 0, 15} << Plane{0, 1, 0, 15} << Plane{1, 1, 0, 30};
}

void TestSpace::alongTheLineKeepsTheAxes()
{
    QFETCH(Plane, p1);
    QFETCH(Plane, p2);
    QFETCH(Plane, p3);
    const SpaceScene scene = sceneOf({p1, p2, p3});
    const std::optional<Camera> camera = viewAlongLine(scene, startCamera());
    QVERIFY(camera);
    QVERIFY2(camera->zoom <= kAlongLineZoomMost, qPrintable(QString::number(camera->zoom)));
    QVERIFY(camera->zoom >= 1);
    // The view's half-side, in the units of space: the sphere about the box at zoom 1.
    const double half = std::sqrt(3.0) * scene.reach / camera->zoom;
    const ScreenPoint origin = camera->basis().project({0, 0, 0});
    QVERIFY2(std::hypot(origin.x, origin.y) <= kOriginInView * half * (1 + 1e-9),
             qPrintable(QStringLiteral("%1 %2 of %3").arg(origin.x).arg(origin.y).arg(half)));
    // What the view frames, the lines parallel to the line seen end on, is in sight too.
    for (const SceneLine &line : scene.lines) {
        const Vec3 u = line.segment.b - line.segment.a;
        if (norm(cross(u, *scene.direction)) > 1e-9 * norm(u))
            continue;
        const ScreenPoint end = camera->basis().project(line.segment.a);
        QVERIFY(std::abs(end.x) <= half && std::abs(end.y) <= half);
    }
}

QTEST_GUILESS_MAIN(TestSpace)
#include "tst_space.moc"
