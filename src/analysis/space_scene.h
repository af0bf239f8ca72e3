#pragma once
// What the space view shows of a run, as a value: the planes of the boxes as the polygons
// where they cut the box, the lines common to two of them, the piercing point, the axes and
// the box, split and ordered by the partition of the planes (geometry/space.h), and what a
// screen reader says of it. Pure: the window paints it and speaks it.
//
// The box is centred on the origin; its half-side is the run's scale, the reach of the oblique
// figure, grown to hold the piercing point when that point lies outside. Each row of the boxes
// is a plane drawn in its own colour, the same plane as an earlier row (drawn once, with it),
// no plane at all (its a, b and c are 0: "0 = 5", "0 = 0"; named, not drawn), or a row left
// empty (two planes: not named). The line of the figure is the one the oblique figure draws:
// the blue line common to P2 and P3 (P1 and P3 after an exchange), or the black line common
// to two secant planes; every other line common to two planes is drawn thin, once.

#include "analysis/analysis.h"
#include "analysis/shown_run.h"
#include "geometry/space.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace talvenor
{

// What a piece of the partition stands for; its index is the row (0 to 2) for a fill or an
// edge, the line's place in SpaceScene::lines, the axis (0 x, 1 y, 2 z), or the box edge's or
// the construction segment's number.
enum class SpaceRole {
    Fill,         // a plane's polygon
    Edge,         // a side of a plane's polygon, where it meets the box
    Line,         // a line common to two planes
    AxisPositive, // the positive half of an axis
    AxisNegative, // its negative half
    UnitVector,   // the unit vector of an axis
    BoxEdge,      // an edge of the box
    Construction, // the path from the origin to the piercing point: along x, along y, up z
};

enum class RowShown { Empty, Plane, Same, NotAPlane, Incalculable };

struct SpaceRow {
    RowShown shown = RowShown::Empty;
    int same = 0; // for Same: the earlier row (1 to 3) it is drawn with
};

struct SceneLine {
    std::array<int, 2> rows{}; // the rows it is common to, 1 to 3
    Segment3 segment;
    bool main = false;
};

// What the planes form, as the view can show it.
enum class SpaceCase {
    Axes,          // no run: the axes alone
    TwoSecant,     // two planes and their line
    TwoParallel,   // two planes without a line (parallel, coincident, or not a plane)
    ThreeParallel, // no line common to P2 and P3 to show
    Point,         // the line pierces the third plane
    Sheaf,         // three distinct planes through one line
    Prism,         // three planes two by two secant along three parallel lines
    NoPoint,       // the line and the third plane otherwise without a piercing point
};

struct SpaceScene {
    SpaceCase kind = SpaceCase::Axes;
    int scale = 0;
    double reach = 1;
    std::array<Plane, 3> planes{};
    std::array<SpaceRow, 3> rows{};
    std::array<Polygon3, 3> polygons; // of the rows drawn
    std::vector<SceneLine> lines;     // the line of the figure first, when drawn
    std::array<int, 2> lineRows{};    // the rows of the line of the figure, 0 when none
    bool blue = false;                // that line is the blue one
    std::optional<Vec3> direction;    // its direction: the view along it
    // What the view along it centres on and zooms to: the lines parallel to it seen end on,
    // the corners of a prism's triangle (a single point for a sheaf or a piercing point).
    Vec3 sectionCentre;
    double sectionRadius = 0;
    // For a line that has no point in common with the third plane: the two rows that are
    // parallel planes (1 to 3), the third cutting both; 0 otherwise.
    std::array<int, 2> parallelRows{};
    std::string noLine;        // why there is none, in French
    std::optional<Vec3> point; // the piercing point, when it can be computed
    // The rows as the printed page writes them ("x + y + z = 1"); empty where unknown.
    std::array<std::string, 3> equations;
    SpacePartition partition;
};

// The rows of the boxes as the printed page writes them ("x − y + z = 2"), none for a row
// whose boxes are all blank.
using SceneEquations = std::array<std::optional<std::string>, 3>;

// The scene of the run shown, at its scale; without a run, the axes alone. What the planes
// form is the run's exact case (exact_case.h), as the case line says it.
SpaceScene spaceScene(const ShownRun &shown, const SceneEquations &equations);

// The view along the line of the figure from where the eye is, centred on what the lines
// parallel to it show seen end on and zoomed to it, but keeping the axes in sight: the origin,
// where they cross, within kOriginInView of the view's half-side from its middle, and the zoom
// at most kAlongLineZoomMost; none when there is no line.
inline constexpr double kOriginInView = 2.0 / 3, kAlongLineZoomMost = 25;
std::optional<Camera> viewAlongLine(const SpaceScene &scene, const Camera &from);

// The views that have a name, as the camera stands.
enum class NamedView { None, Start, AlongLine, AlongX, AlongY, FromAbove };
NamedView namedView(const SpaceScene &scene, const Camera &camera);

// What a screen reader says of the figure: what is drawn and from where ("vue dans l'axe de la
// droite : les trois plans se coupent selon trois droites parallèles ; on voit un triangle"),
// then the planes, the line and the point.
std::string describeSpace(const SpaceScene &scene, const Camera &camera);

// What is spoken once a turn settles, briefly: "azimut 30°, hauteur 20°", the zoom added when
// it is not 1 ("zoom 150 %"), the azimuth from 0 to 359; a view that has a name is named first
// ("Vue de dessus ; azimut 0°, hauteur 90°"), and the view along the line says what it shows
// ("Dans l'axe de la droite : on voit un triangle ; azimut 45°, hauteur -55°, zoom 2268 %"):
// two parallel planes cut by the third are seen as two parallel lines cut by a third.
std::string spokenView(const SpaceScene &scene, const Camera &camera);

} // namespace talvenor
