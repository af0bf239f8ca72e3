/*
 * Turns the shown run into a three-dimensional scene and puts it into words. spaceScene sorts each
 * row into drawn, repeated, empty, incalculable or not a plane, then finds the line of the figure,
 * grows the box to hold the piercing point, takes the sheaf or prism case from the exact case,
 * clips polygons and lines to the box, and splits every piece into a partition. placeLine and
 * placeLines read the row classes, so placeRows must run first, and placePoint must run before
 * placeLines so that clipping uses the grown reach. viewAlongLine frames a camera along that line;
 * namedView, spokenView and describeSpace read only the finished scene and the camera.
 */
#include "analysis/space_scene.h"

#include "analysis/words.h"
#include "numbers/formats.h"

#include <algorithm>
#include <cmath>

namespace talvenor
{

namespace
{

using words::plane;

bool finitePlane(const Plane &p)
{
    // placeRows marks a row that fails this as incalculable, or as empty when nothing in it was
    // typed, and never draws it.
    return std::isfinite(p.a) && std::isfinite(p.b) && std::isfinite(p.c) && std::isfinite(p.d);
}

bool drawn(const SpaceScene &scene, int row)
{
    // A row that repeats an earlier plane is Same, not Plane, so it is not counted as drawn here.
    return scene.rows[row - 1].shown == RowShown::Plane;
}

// The row drawn for a row that is a plane: itself, or the earlier row it coincides with.
int drawnRow(const SpaceScene &scene, int row)
{
    const SpaceRow &r = scene.rows[row - 1];
    // Rows are numbered from 1, and 0 means the row is not a plane. Two rows with the same nonzero
    // result are drawn as one plane: row 3 coinciding with row 1 gives 1.
    return r.shown == RowShown::Same ? r.same : r.shown == RowShown::Plane ? row : 0;
}

// The segment lies on the line of the other: both its ends are within the tolerance of it.
bool sameLine(const Segment3 &s, const Segment3 &line, double reach)
{
    const Vec3 u = line.b - line.a;
    const double length = norm(u);
    // Distance from p to the line: the norm of the cross product is the parallelogram's area, and
    // dividing by the base length gives its height.
    auto off = [&](const Vec3 &p) { return norm(cross(p - line.a, u)) / length; };
    // The && tests length first, so off never divides by zero for a degenerate line. The tolerance
    // grows with reach, so a larger box accepts ends that are further off.
    return length > 0 && off(s.a) <= kSameVertex * reach && off(s.b) <= kSameVertex * reach;
}

// Why there is no line of the figure, for the tooltip of the view along it.
std::string whyNoLine(const SpaceScene &scene, const Analysis &run, std::array<int, 2> rows)
{
    // Reasons about a single row come first, checked in the pair's order, so the first faulty row
    // of the pair is the one named.
    for (int row : rows) {
        const RowShown shown = scene.rows[row - 1].shown;
        if (shown == RowShown::NotAPlane || shown == RowShown::Empty)
            return words::noLineNotAPlane(plane(row));
        if (shown == RowShown::Incalculable)
            return words::noLineIncalculable(plane(row));
    }
    if (run.kind == Case::ParallelPlanes)
        return words::noLineParallelOrCoincident();
    // Both rows reach this point as Plane or Same, so drawnRow is nonzero for each; equal values
    // mean one row is drawn as the other.
    if (drawnRow(scene, rows[0]) == drawnRow(scene, rows[1]))
        return words::noLineCoincident3D(plane(rows[0]), plane(rows[1]));
    return words::noLineParallel3D(plane(rows[0]), plane(rows[1]));
}

void addSegment(std::vector<SpacePiece> &pieces, SpaceRole role, int index, const Vec3 &a,
                const Vec3 &b)
{
    // A zero-length piece is dropped. For example, when the piercing point has x = 0, the first
    // construction segment runs from the origin to itself and is not added.
    if (norm(b - a) == 0)
        return;
    pieces.push_back({SpacePiece::Kind::Segment, static_cast<int>(role), index, {a, b}});
}

// The rows: planes, each drawn once with the first row that is the same plane, and the rows
// that are no plane. `typed[r]` tells whether row r has a box that is not empty.
void placeRows(SpaceScene &scene, const std::array<bool, 3> &typed)
{
    const std::array<Plane, 3> &planes = scene.planes;
    for (int r = 0; r < 3; ++r) {
        SpaceRow &row = scene.rows[r];
        // Finiteness is tested before the normal, so an incalculable row is never reported as not
        // a plane.
        if (!finitePlane(planes[r])) {
            row.shown = typed[r] ? RowShown::Incalculable : RowShown::Empty;
            continue;
        }
        if (planes[r].zeroNormal()) {
            row.shown = typed[r] ? RowShown::NotAPlane : RowShown::Empty;
            continue;
        }
        row.shown = RowShown::Plane;
        // Only earlier rows drawn as their own plane are compared. When rows 1, 2 and 3 are one
        // plane, rows 2 and 3 are each compared with row 1 and both get same = 1.
        for (int earlier = 0; earlier < r; ++earlier)
            if (scene.rows[earlier].shown == RowShown::Plane &&
                samePlane(planes[earlier], planes[r])) {
                // The whole row is replaced, and same holds the earlier row numbered from 1.
                row = {RowShown::Same, earlier + 1};
                break;
            }
    }
}

// The line of the figure: the blue line, or the black line of two secant planes, where the
// planes drawn have one (its rows in lineRows); else why there is none.
std::optional<SpaceLine> placeLine(SpaceScene &scene, const Analysis &run)
{
    std::array<int, 2> rows{};
    // The blue line takes precedence over the black one. rows stays {0, 0} when the run has
    // neither, and the test below relies on that.
    if (run.blueLine) {
        rows = run.blue;
        scene.blue = true;
    } else if (run.blackLine) {
        rows = {1, 2};
    }
    std::optional<SpaceLine> line;
    if (rows[0] != 0) {
        const int i = drawnRow(scene, rows[0]), j = drawnRow(scene, rows[1]);
        // A row that is not a plane gives 0, and two rows drawn as one plane give the same number;
        // in both cases there is no common line to compute.
        if (i != 0 && j != 0 && i != j)
            line = commonLine(scene.planes[i - 1], scene.planes[j - 1]);
        if (line) {
            scene.lineRows = rows;
            scene.direction = line->direction;
            scene.noLine.clear();
        } else {
            scene.noLine = whyNoLine(scene, run, rows);
        }
    } else {
        // Without a line in the run, parallel planes get their own sentence; otherwise the reason
        // is sought in rows 1 and 2.
        scene.noLine = run.kind == Case::ParallelPlanes ? words::noLineParallelOrCoincident()
                                                        : whyNoLine(scene, run, {1, 2});
    }
    // blue was set before it was known whether the line exists; clearing it keeps a missing line
    // from being called blue.
    if (!line)
        scene.blue = false;
    return line;
}

// The piercing point, and the box grown to hold it.
void placePoint(SpaceScene &scene, const Analysis &run)
{
    if (!run.pierces || !allFinite(run.point()))
        return;
    const Vec3 p = run.point();
    scene.point = p;
    const double far = std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    // The box grows only when the point lies outside it, to 1.1 times the point's largest
    // coordinate, rounded up. With reach 5 and the point (0, 12.3, −2), far = 12.3 and reach
    // becomes ceil(13.53) = 14.
    if (far > scene.reach)
        scene.reach = std::ceil(far * 1.1);
}

// What the planes form: for a line that does not pierce the third plane, the exact case says
// whether they make a sheaf or a prism, as the case line does.
SpaceCase kindOf(const Analysis &run, const ExactCase &exact, bool line)
{
    switch (run.kind) {
    case Case::TwoPlanes:
        // Here the flag says whether placeLine found a line between the two planes drawn.
        return line ? SpaceCase::TwoSecant : SpaceCase::TwoParallel;
    case Case::ParallelPlanes:
        return SpaceCase::ThreeParallel;
    case Case::LineAndPlane:
        break;
    }
    if (run.pierces)
        return SpaceCase::Point;
    // This is reached only for a line and a plane that the run found not piercing. Sheaf and prism
    // come from the exact position; any other position, including Unsettled, gives NoPoint.
    switch (exact.line.position) {
    case LinePosition::Sheaf:
        return SpaceCase::Sheaf;
    case LinePosition::Prism:
        return SpaceCase::Prism;
    default:
        return SpaceCase::NoPoint;
    }
}

// The polygons, and the lines common to two planes drawn: the line of the figure first, and a
// line drawn once however many pairs of planes it is common to.
void placeLines(SpaceScene &scene, const std::optional<SpaceLine> &line)
{
    const std::array<int, 2> rows = scene.lineRows;
    const std::array<Plane, 3> &planes = scene.planes;
    // Only rows drawn as their own plane get a polygon, clipped at the reach already grown by
    // placePoint; the others stay empty and add no fill to the partition.
    for (int r = 0; r < 3; ++r)
        if (scene.rows[r].shown == RowShown::Plane)
            scene.polygons[r] = clipToBox(planes[r], scene.reach);
    std::vector<std::array<int, 2>> pairs;
    // The main pair uses the rows as drawn: for rows 2 and 3, with row 3 drawn as row 1, the line
    // is taken from planes 2 and 1.
    if (line)
        pairs.push_back({drawnRow(scene, rows[0]), drawnRow(scene, rows[1])});
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 3; ++j)
            if (drawn(scene, i) && drawn(scene, j))
                pairs.push_back({i, j});
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const auto [i, j] = pairs[p];
        const bool main = line && p == 0;
        // The main pair can arrive in either order, as {2, 1} above, so it is compared with each
        // drawn pair as an unordered pair.
        if (!main && line && std::min(i, j) == std::min(pairs[0][0], pairs[0][1]) &&
            std::max(i, j) == std::max(pairs[0][0], pairs[0][1]))
            continue; // the line of the figure, already there
        const std::optional<SpaceLine> common = commonLine(planes[i - 1], planes[j - 1]);
        // Parallel drawn planes have no common line, and a line that misses the box yields no
        // segment; both are skipped.
        if (!common)
            continue;
        const std::optional<Segment3> segment =
            clipLineToBox(common->point, common->direction, scene.reach);
        if (!segment)
            continue;
        // A line already kept within the tolerance is not added again. The three planes of a sheaf
        // share one line, and it is kept once.
        const bool again =
            std::any_of(scene.lines.begin(), scene.lines.end(), [&](const SceneLine &l) {
                return sameLine(*segment, l.segment, scene.reach);
            });
        if (again)
            continue;
        // The main line keeps the run's rows, not the drawn ones. If its clipping fails, no main
        // line is stored, and describeSpace then reports the line as out of the box.
        SceneLine sceneLine{main ? rows : std::array<int, 2>{i, j}, *segment, main};
        scene.lines.push_back(sceneLine);
    }
}

// What the view along the line centres on: the lines parallel to it, each seen as the point
// where it crosses the plane through the origin square to it.
void placeSection(SpaceScene &scene, const SpaceLine &line)
{
    // seen projects a point onto the plane through the origin that is square to the line, by
    // removing its component along the unit direction w.
    const Vec3 w = (1 / norm(line.direction)) * line.direction;
    auto seen = [&w](const Vec3 &p) { return p - dot(p, w) * w; };
    std::vector<Vec3> ends{seen(line.point)};
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 3; ++j) {
            if (!drawn(scene, i) || !drawn(scene, j))
                continue;
            const std::optional<SpaceLine> common =
                commonLine(scene.planes[i - 1], scene.planes[j - 1]);
            // A common line counts as parallel when its cross product with w is at most 1e-9 times
            // its direction's length; non-parallel lines do not shape the view along the line.
            if (!common || norm(cross(common->direction, w)) > 1e-9 * norm(common->direction))
                continue;
            const Vec3 end = seen(common->point);
            if (std::none_of(ends.begin(), ends.end(), [&](const Vec3 &e) {
                    // Lines whose projections fall within the tolerance are counted once, so a
                    // sheaf contributes a single end.
                    return norm(e - end) <= kSameVertex * scene.reach;
                }))
                ends.push_back(end);
        }
    Vec3 centre;
    for (const Vec3 &p : ends)
        centre = centre + p;
    // ends always holds the main line's projection, so the division is by at least 1. With ends
    // (0, 0, 0) and (2, 0, 0), the centre is (1, 0, 0) and the radius is 1.
    centre = (1.0 / static_cast<double>(ends.size())) * centre;
    double radius = 0;
    for (const Vec3 &p : ends)
        radius = std::max(radius, norm(p - centre));
    scene.sectionCentre = centre;
    scene.sectionRadius = radius;
}

// The pieces: planes, their sides and lines; the axes and the box; the piercing point's
// construction; split and ordered by the partition of their planes.
SpacePartition partitionOf(const SpaceScene &scene)
{
    std::vector<SpacePiece> pieces;
    for (int r = 0; r < 3; ++r) {
        const Polygon3 &polygon = scene.polygons[r];
        if (polygon.empty())
            continue;
        pieces.push_back(
            {SpacePiece::Kind::Polygon, static_cast<int>(SpaceRole::Fill), r, polygon});
        // The edges go round the polygon, and the modulo joins the last vertex back to the first.
        for (std::size_t k = 0; k < polygon.size(); ++k)
            addSegment(pieces, SpaceRole::Edge, r, polygon[k], polygon[(k + 1) % polygon.size()]);
    }
    for (std::size_t k = 0; k < scene.lines.size(); ++k)
        addSegment(pieces, SpaceRole::Line, static_cast<int>(k), scene.lines[k].segment.a,
                   scene.lines[k].segment.b);
    const double R = scene.reach;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int k = 0; k < 3; ++k) {
        // The axes run from the origin to ±R, and the unit vectors end at distance 1, each indexed
        // by its axis 0, 1, 2.
        addSegment(pieces, SpaceRole::AxisPositive, k, {}, R * axes[k]);
        addSegment(pieces, SpaceRole::AxisNegative, k, {}, -R * axes[k]);
        addSegment(pieces, SpaceRole::UnitVector, k, {}, axes[k]);
    }
    int edge = 0;
    // Four (s, t) corners times three directions give the twelve edges of the cube [−R, R]³,
    // numbered 0 to 11.
    for (double s : {-R, R})
        for (double t : {-R, R}) {
            addSegment(pieces, SpaceRole::BoxEdge, edge++, {-R, s, t}, {R, s, t});
            addSegment(pieces, SpaceRole::BoxEdge, edge++, {s, -R, t}, {s, R, t});
            addSegment(pieces, SpaceRole::BoxEdge, edge++, {s, t, -R}, {s, t, R});
        }
    if (scene.point) {
        const Vec3 p = *scene.point;
        // The construction runs from the origin along x, then parallel to y, then parallel to z,
        // ending at the point; addSegment drops any step of zero length.
        addSegment(pieces, SpaceRole::Construction, 0, {}, {p.x, 0, 0});
        addSegment(pieces, SpaceRole::Construction, 1, {p.x, 0, 0}, {p.x, p.y, 0});
        addSegment(pieces, SpaceRole::Construction, 2, {p.x, p.y, 0}, p);
    }
    return SpacePartition(pieces, scene.reach);
}

} // namespace

SpaceScene spaceScene(const ShownRun &shown, const SceneEquations &equations)
{
    SpaceScene scene;
    scene.scale = shown.scale;
    // A scale of 0 still gives a box of reach 1.
    scene.reach = shown.scale > 0 ? shown.scale : 1;
    scene.noLine = words::noLineBeforeRun();
    if (shown.run) {
        const TypedRun &run = *shown.run;
        scene.planes = run.planes;
        std::array<bool, 3> typed{};
        for (int r = 0; r < 3; ++r) {
            // A row with an equation text counts as typed. This separates an untyped row (Empty)
            // from one that is incalculable or not a plane.
            typed[r] = equations[r].has_value();
            scene.equations[r] = equations[r].value_or(std::string());
        }
        placeRows(scene, typed);
        const std::optional<SpaceLine> line = placeLine(scene, run.analysis);
        // The point is placed before the lines, so polygons and lines are clipped to the box grown
        // to hold it.
        placePoint(scene, run.analysis);
        scene.kind = kindOf(run.analysis, *run.exact, line.has_value());
        // The pair of strictly parallel planes is kept only when the exact case names it; the
        // along-line sentences name it.
        if (scene.kind == SpaceCase::NoPoint &&
            run.exact->line.position == LinePosition::NoCommonPoint)
            scene.parallelRows = run.exact->line.pair;
        placeLines(scene, line);
        if (line)
            placeSection(scene, *line);
    }
    // The partition is built even with no run; it then holds only the axes, the unit vectors and
    // the box.
    scene.partition = partitionOf(scene);
    return scene;
}

std::optional<Camera> viewAlongLine(const SpaceScene &scene, const Camera &from)
{
    // With no line in the figure, there is no view along it.
    if (!scene.direction)
        return std::nullopt;
    const std::optional<Camera> along = alongLine(*scene.direction, from);
    if (!along)
        return std::nullopt;
    Camera camera = framed(*along, scene.sectionCentre, scene.sectionRadius, scene.reach);
    // The axes stay in sight: no closer than kAlongLineZoomMost, nor than keeps the origin,
    // where they cross, within kOriginInView of the view's half-side (sqrt(3) reach at zoom 1)
    // from its middle.
    const ScreenPoint origin = camera.basis().project({0, 0, 0});
    const double off = std::hypot(origin.x, origin.y);
    // The bound never goes below 1, so keeping the origin in sight can undo a closer framing but
    // never zooms out past 1. When the origin projects to the middle (off 0), only the fixed cap
    // applies.
    if (off > 0)
        camera.zoom = std::min(camera.zoom,
                               std::max(1.0, kOriginInView * std::sqrt(3.0) * scene.reach / off));
    camera.zoom = std::min(camera.zoom, kAlongLineZoomMost);
    return camera;
}

// ---- What a screen reader says ----

NamedView namedView(const SpaceScene &scene, const Camera &camera)
{
    constexpr double kClose = 1e-6; // degrees
    // Azimuth differences pass through wrapDegrees; elevation differences are compared as they
    // are.
    auto at = [&](double azimuth, double elevation) {
        return std::abs(wrapDegrees(camera.azimuth - azimuth)) <= kClose &&
               std::abs(camera.elevation - elevation) <= kClose;
    };
    // Along the line is tested first, so a camera that is both at a named angle and along the line
    // is named along the line. The cross-product test accepts either sense of the direction.
    if (scene.direction) {
        const Vec3 d = *scene.direction;
        if (norm(cross(camera.basis().eye, (1 / norm(d)) * d)) <= 1e-9)
            return NamedView::AlongLine;
    }
    const Camera start = startCamera();
    if (at(start.azimuth, start.elevation))
        return NamedView::Start;
    if (at(0, 0))
        return NamedView::AlongX;
    if (at(90, 0))
        return NamedView::AlongY;
    // From above depends on elevation alone: any azimuth counts.
    if (camera.elevation >= 90 - kClose)
        return NamedView::FromAbove;
    return NamedView::None;
}

namespace
{

long degreesOf(double angle)
{
    // std::lround rounds halves away from zero: 44.5 gives 45 and −0.5 gives −1.
    return std::lround(angle);
}

// Azimuth from 0 to 359.
long azimuthOf(const Camera &camera)
{
    // The double modulo maps any angle into 0 to 359: −30 gives ((−30 % 360) + 360) % 360 = 330,
    // and 725 gives 5.
    return ((degreesOf(camera.azimuth) % 360) + 360) % 360;
}

} // namespace

std::string spokenView(const SpaceScene &scene, const Camera &camera)
{
    const long azimuth = azimuthOf(camera), elevation = degreesOf(camera.elevation);
    const std::string said =
        std::abs(camera.zoom - 1) > 1e-9
            ? words::anglesZoomed(azimuth, elevation, std::lround(camera.zoom * 100))
            : words::angles(azimuth, elevation);
    const NamedView view = namedView(scene, camera);
    switch (view) {
    case NamedView::Start:
    case NamedView::AlongX:
    case NamedView::AlongY:
    case NamedView::FromAbove:
        return words::spokenNamedView(view, said);
    case NamedView::AlongLine:
        break;
    case NamedView::None:
        return said;
    }
    // Along the line, what the student is meant to see.
    std::string seen;
    switch (scene.kind) {
    case SpaceCase::Sheaf:
        seen = words::alongLineSheaf();
        break;
    case SpaceCase::Prism:
        seen = words::alongLinePrism();
        break;
    case SpaceCase::Point:
        seen = words::alongLinePierced(plane(scene.lineRows[0]), plane(scene.lineRows[1]));
        break;
    case SpaceCase::TwoSecant:
        seen = words::alongLineTwoSecant();
        break;
    case SpaceCase::NoPoint:
        // A first row of 0 means no parallel pair was recorded, and NoPoint falls back to the
        // plain point sentence.
        if (const auto [i, j] = scene.parallelRows; i != 0) {
            // Rows are 1 to 3 and add up to 6, so 6 − i − j is the third row: the pair (1, 3)
            // names plane 2.
            seen = words::alongLineParallel(plane(i), plane(j), plane(6 - i - j));
            break;
        }
        seen = words::alongLinePoint();
        break;
    default:
        seen = words::alongLinePoint();
        break;
    }
    return words::spokenAlongLine(seen, said);
}

namespace
{

// Where the figure is seen from, and along the line what it shows: one sentence.
std::string describedView(const SpaceScene &scene, const Camera &camera)
{
    switch (namedView(scene, camera)) {
    case NamedView::Start:
        return words::describedStart();
    case NamedView::AlongX:
        return words::describedAlongX();
    case NamedView::AlongY:
        return words::describedAlongY();
    case NamedView::FromAbove:
        return words::describedFromAbove();
    case NamedView::None:
        return words::describedAngles(azimuthOf(camera), degreesOf(camera.elevation));
    case NamedView::AlongLine:
        break;
    }
    const auto [i, j] = scene.lineRows;
    switch (scene.kind) {
    case SpaceCase::Sheaf:
        return words::describedAlongLineSheaf();
    case SpaceCase::Prism:
        return words::describedAlongLinePrism();
    case SpaceCase::Point:
        // The third plane is 6 − i − j, as above: the plane the line pierces.
        return words::describedAlongLinePierced(plane(i), plane(j), plane(6 - i - j));
    case SpaceCase::TwoSecant:
        return words::describedAlongLineTwoSecant();
    case SpaceCase::NoPoint:
        // Without a recorded parallel pair, NoPoint falls through to the general along-line
        // sentence, unlike spokenView, which uses the point sentence.
        if (const auto [p, q] = scene.parallelRows; p != 0)
            return words::describedAlongLineParallel(plane(p), plane(q), plane(6 - p - q));
        break;
    default:
        break;
    }
    return words::describedAlongLine();
}

} // namespace

std::string describeSpace(const SpaceScene &scene, const Camera &camera)
{
    std::vector<std::string> parts{describedView(scene, camera)};
    // The grown sentence is chosen whenever reach exceeds scale, for instance after placePoint has
    // grown the box to hold the point.
    parts.push_back(scene.reach > scene.scale
                        ? words::scaleGrownAxesRed(scene.scale, std::lround(scene.reach))
                        : words::scaleAxesRed(scene.scale));

    if (scene.kind == SpaceCase::Axes) {
        parts.push_back(words::noPlaneDrawn());
    } else {
        for (int r = 1; r <= 3; ++r) {
            const SpaceRow &row = scene.rows[r - 1];
            const std::string &equation = scene.equations[r - 1];
            switch (row.shown) {
            case RowShown::Plane:
                parts.push_back(equation.empty() ? words::planeShown(plane(r))
                                                 : words::planeShownEquation(plane(r), equation));
                break;
            case RowShown::Same:
                parts.push_back(words::planeSameAs(plane(r), plane(row.same)));
                break;
            case RowShown::NotAPlane:
                parts.push_back(equation.empty()
                                    ? words::notAPlaneNotDrawn(plane(r))
                                    : words::notAPlaneEquationNotDrawn(plane(r), equation));
                break;
            case RowShown::Incalculable:
                parts.push_back(words::incalculableNotDrawn(plane(r)));
                break;
            // An untyped row says nothing.
            case RowShown::Empty:
                break;
            }
        }
        // The main line is always tried first, so when lineRows names a line but the first stored
        // line is not main, its clipping to the box failed.
        const bool lineDrawn = !scene.lines.empty() && scene.lines.front().main;
        if (scene.lineRows[0] != 0) {
            const std::string a = plane(scene.lineRows[0]), b = plane(scene.lineRows[1]);
            parts.push_back(!lineDrawn   ? words::lineOutOfBox(a, b)
                            : scene.blue ? words::lineBlue(a, b)
                                         : words::lineBlack(a, b));
        }
        // Every other stored line is a grey common line of two drawn planes; one or several choose
        // the singular or plural sentence.
        const auto others = std::count_if(scene.lines.begin(), scene.lines.end(),
                                          [](const SceneLine &line) { return !line.main; });
        if (others == 1)
            parts.push_back(words::otherLineGrey());
        else if (others > 1)
            parts.push_back(words::otherLinesGrey());
        if (scene.point) {
            const Vec3 p = *scene.point;
            parts.push_back(words::pointMarked(formatOneDecimal(p.x), formatOneDecimal(p.y),
                                               formatOneDecimal(p.z)));
        }
    }
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

} // namespace talvenor
