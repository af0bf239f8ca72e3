#include "drawing/lines.h"
#include "drawing/oblique.h"
#include "drawing/pens.h"

#include "recording_alerts.h"
#include "recording_surface.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace talvenor;

Q_DECLARE_METATYPE(talvenor::Plane)

namespace
{

const Plane kX0{1, 0, 0, 0}, kY0{0, 1, 0, 0}, kZ0{0, 0, 1, 0};

} // namespace

class TestDrawing : public QObject
{
    Q_OBJECT

private slots:
    void axesOperations();
    void blackTriangleOfTraces();
    void blueModeDropsAndShadow();
    void lineDrawnAgainIsTheSame();
    void firstOctantSegment_data();
    void firstOctantSegment();
    void parallelToCoordinatePlaneIsOneDot();
    void zeroNormalMessage();
    void nonFiniteDrawsNothing_data();
    void nonFiniteDrawsNothing();
    void pens_data();
    void pens();
    void zeroLengthDot_data();
    void zeroLengthDot();
    void circleReach_data();
    void circleReach();
};

void TestDrawing::axesOperations()
{
    RecordingSurface s;
    drawAxes(s, 20);
    QCOMPARE(s.ops().size(), size_t(11));
    const auto *clear = s.ops()[0].as<DrawOp::Clear>();
    QVERIFY(clear);
    QCOMPARE(clear->colour, colours::white);
    const auto *scale = s.ops()[1].as<DrawOp::Scale>();
    QVERIFY(scale);
    QCOMPARE(scale->left, -20.0);
    QCOMPARE(scale->top, 20.0);
    QCOMPARE(scale->right, 20.0);
    QCOMPARE(scale->bottom, -20.0);

    // Solid positive half-axes, dotted negative ones, in red.
    const double ends[6][2] = {{20, 0}, {0, 20}, {-20, -20}, {-20, 0}, {0, -20}, {20, 20}};
    for (int k = 0; k < 6; ++k) {
        const DrawOp &op = s.ops()[2 + k];
        const auto *line = op.as<DrawOp::Line>();
        QVERIFY(line);
        QCOMPARE(line->colour, colours::red);
        QCOMPARE(op.style, k < 3 ? LineStyle::Solid : LineStyle::Dotted);
        QCOMPARE(op.width, 1);
        QCOMPARE(line->u1, 0.0);
        QCOMPARE(line->v1, 0.0);
        QCOMPARE(line->u2, ends[k][0]);
        QCOMPARE(line->v2, ends[k][1]);
    }
    // Unit vectors of y, z and x in blue, solid, 2 pixels.
    const double units[3][2] = {{1, 0}, {0, 1}, {-0.5, -0.5}};
    for (int k = 0; k < 3; ++k) {
        const DrawOp &op = s.ops()[8 + k];
        const auto *line = op.as<DrawOp::Line>();
        QVERIFY(line);
        QCOMPARE(line->colour, colours::blue);
        QCOMPARE(op.style, LineStyle::Solid);
        QCOMPARE(op.width, 2);
        QCOMPARE(line->u2, units[k][0]);
        QCOMPARE(line->v2, units[k][1]);
    }
    QCOMPARE(s.style(), LineStyle::Solid);
    QCOMPARE(s.width(), 1);
}

// x + y + z = 3: a row of black dots on each trace, and the thick triangle with corners at
// (3, 0, 0), (0, 3, 0), (0, 0, 3), drawn at (-1.5, -1.5), (3, 0) and (0, 3).
void TestDrawing::blackTriangleOfTraces()
{
    RecordingSurface s;
    RecordingAlerts alerts;
    traces(Tracer{s, alerts, false}, Plane{1, 1, 1, 3});
    QVERIFY(alerts.alerts.empty());

    const auto points = opsOf<DrawOp::Point>(s);
    QCOMPARE(points.size(), size_t(3 * 201)); // every third of 601 samples, three traces
    for (const auto &p : points)
        QCOMPARE(p.colour, colours::black);

    const auto lines = opsOf<DrawOp::Line>(s);
    QCOMPARE(lines.size(), size_t(3));
    for (const auto &l : lines) {
        QCOMPARE(l.colour, colours::black);
        QCOMPARE(l.width, 2);
        QCOMPARE(l.style, LineStyle::Solid);
    }
    // The trace in x = 0 runs from (0, 3, 0) along (0, 1, -1)/sqrt 2; its last sample in the
    // first octant, in sampling order, is i = -25, close to (0, 0, 3) and short of it.
    const double t = -25.0 / 6 / std::sqrt(2.0);
    QVERIFY(std::abs(lines[0].u1 - (3 + t)) < 1e-5);
    QVERIFY(std::abs(lines[0].v1 - (-t)) < 1e-5);
    QCOMPARE(lines[0].u2, 3.0);
    QCOMPARE(lines[0].v2, 0.0);
    // Every corner of the triangle is within a sixth of a unit of a side's end.
    const double corners[3][2] = {{-1.5, -1.5}, {3, 0}, {0, 3}};
    for (const auto &corner : corners) {
        int near = 0;
        for (const auto &l : lines) {
            near += std::hypot(l.u1 - corner[0], l.v1 - corner[1]) < 0.2;
            near += std::hypot(l.u2 - corner[0], l.v2 - corner[1]) < 0.2;
        }
        QCOMPARE(near, 2);
    }
    QCOMPARE(s.width(), 1);
    QCOMPARE(s.style(), LineStyle::Solid);
}

// A line drawn again, after many others and in the other mode between, is drawn as the
// first time: each sample, the segment and its ends.
void TestDrawing::lineDrawnAgainIsTheSame()
{
    RecordingAlerts alerts;
    const Plane p{1, 1, 1, 3}, q{1, -1, 0, 0};
    RecordingSurface first[2];
    for (bool bleu : {false, true}) {
        droite(Tracer{first[bleu], alerts, bleu}, p, q);
        // Every sample in blue, every third in black.
        QCOMPARE(opsOf<DrawOp::Point>(first[bleu]).size(), size_t(bleu ? 601 : 201));
    }
    for (int k = 1; k <= 30; ++k) {
        RecordingSurface other;
        droite(Tracer{other, alerts, k % 2 == 0}, Plane{1, 1, 1, 3.0 + k}, q);
        QVERIFY(other.ops() != first[k % 2 == 0].ops());
    }
    for (bool bleu : {true, false}) {
        RecordingSurface again;
        droite(Tracer{again, alerts, bleu}, p, q);
        QVERIFY(again.ops() == first[bleu].ops());
    }
}

// In blue mode every sample is drawn, and the segment gets its drops and shadow.
void TestDrawing::blueModeDropsAndShadow()
{
    RecordingSurface s;
    RecordingAlerts alerts;
    // x + y + z = 3 and x - y = 0 meet in the line through (1.5, 1.5, 0) along (1, 1, -2).
    droite(Tracer{s, alerts, true}, Plane{1, 1, 1, 3}, Plane{1, -1, 0, 0});
    const auto points = opsOf<DrawOp::Point>(s);
    QCOMPARE(points.size(), size_t(601));
    for (const auto &p : points)
        QCOMPARE(p.colour, colours::blue);

    const auto lines = opsOf<DrawOp::Line>(s);
    QCOMPARE(lines.size(), size_t(4));
    QCOMPARE(lines[0].width, 2);
    QCOMPARE(lines[0].style, LineStyle::Solid);
    for (int k = 1; k < 4; ++k) {
        QCOMPARE(lines[k].style, LineStyle::Dotted);
        QCOMPARE(lines[k].width, 1);
        QCOMPARE(lines[k].colour, colours::blue);
    }
    // The segment runs from near (0, 0, 3) to near (1.5, 1.5, 0) (z = 0 is at i = 0).
    const auto &seg = lines[0];
    QVERIFY(std::hypot(seg.u1 - 0, seg.v1 - 3) < 0.2);
    QCOMPARE(seg.u2, 1.5 - 0.75);
    QCOMPARE(seg.v2, -0.75);
    // Drops go straight down to the feet; the shadow joins the feet, last to first.
    QCOMPARE(lines[1].u1, seg.u1);
    QCOMPARE(lines[1].u2, seg.u1);
    QCOMPARE(lines[2].u1, seg.u2);
    QCOMPARE(lines[2].v1, seg.v2);
    QCOMPARE(lines[2].v2, -0.75); // the foot of (1.5, 1.5, 0) is itself
    QCOMPARE(lines[3].u1, lines[2].u2);
    QCOMPARE(lines[3].v1, lines[2].v2);
    QCOMPARE(lines[3].u2, lines[1].u2);
    QCOMPARE(lines[3].v2, lines[1].v2);
    QCOMPARE(s.width(), 1);
    QCOMPARE(s.style(), LineStyle::Solid);
}

// Where the thick segment starts and ends when the first octant is missed or only touched.
void TestDrawing::firstOctantSegment_data()
{
    QTest::addColumn<Plane>("p");
    QTest::addColumn<Plane>("q");
    QTest::addColumn<double>("u1");
    QTest::addColumn<double>("v1");
    QTest::addColumn<double>("u2");
    QTest::addColumn<double>("v2");

    // x = -1 and y = -1: the line never enters the first octant.
    QTest::newRow("misses the octant")
        << Plane{1, 0, 0, -1} << Plane{0, 1, 0, -1} << 0.0 << 0.0 << 0.0 << 0.0;
    // x + y + z = 0 meets x = 0 in a line that touches the octant at the origin only.
    QTest::newRow("touches at the origin") << Plane{1, 1, 1, 0} << kX0 << 0.0 << 0.0 << 0.0 << 0.0;
    // x = 1 and y = 2: the vertical line, in the octant for z >= 0 (i from 0 to 300).
    QTest::newRow("vertical line")
        << Plane{1, 0, 0, 1} << Plane{0, 1, 0, 2} << 1.5 << -0.5 << 1.5 << 49.5;
}

void TestDrawing::firstOctantSegment()
{
    QFETCH(Plane, p);
    QFETCH(Plane, q);
    QFETCH(double, u1);
    QFETCH(double, v1);
    QFETCH(double, u2);
    QFETCH(double, v2);
    RecordingSurface s;
    RecordingAlerts alerts;
    droite(Tracer{s, alerts, true}, p, q);
    const auto lines = opsOf<DrawOp::Line>(s);
    QCOMPARE(lines.size(), size_t(4));
    QCOMPARE(lines[0].u1 + 0.0, u1);
    QCOMPARE(lines[0].v1 + 0.0, v1);
    QCOMPARE(lines[0].u2 + 0.0, u2);
    QCOMPARE(lines[0].v2 + 0.0, v2);
}

// 2x = 4 meets x = 0 nowhere: the degenerate line is the point (2, 0, 0), drawn at (-1, -1)
// as one dot, and its thick segment shrinks to that dot.
void TestDrawing::parallelToCoordinatePlaneIsOneDot()
{
    RecordingSurface s;
    RecordingAlerts alerts;
    droite(Tracer{s, alerts, false}, Plane{2, 0, 0, 4}, kX0);
    const auto points = opsOf<DrawOp::Point>(s);
    QCOMPARE(points.size(), size_t(201));
    for (const auto &p : points) {
        QCOMPARE(p.u, -1.0);
        QCOMPARE(p.v, -1.0);
    }
    const auto lines = opsOf<DrawOp::Line>(s);
    QCOMPARE(lines.size(), size_t(1));
    QCOMPARE(lines[0].u1, -1.0);
    QCOMPARE(lines[0].u2, -1.0);
    QCOMPARE(lines[0].v1, -1.0);
    QCOMPARE(lines[0].v2, -1.0);

    // The other two traces are the lines x = 2 in y = 0 and in z = 0.
    RecordingSurface y0, z0;
    droite(Tracer{y0, alerts, false}, Plane{2, 0, 0, 4}, kY0);
    droite(Tracer{z0, alerts, false}, Plane{2, 0, 0, 4}, kZ0);
    for (const auto &p : opsOf<DrawOp::Point>(y0))
        QCOMPARE(p.u, -1.0); // y = 0, x = 2: u = -1 whatever z
    for (const auto &p : opsOf<DrawOp::Point>(z0))
        QCOMPARE(p.v, -1.0); // z = 0, x = 2: v = -1 whatever y
    QVERIFY(alerts.alerts.empty());
}

void TestDrawing::zeroNormalMessage()
{
    RecordingSurface s;
    RecordingAlerts alerts;
    const Tracer tracer{s, alerts, true};
    droite(tracer, Plane{0, 0, 0, 5}, Plane{1, 2, 3, 4});
    QCOMPARE(alerts.alerts.size(), size_t(1));
    QCOMPARE(alerts.alerts[0].title, QStringLiteral("Check Input !!"));
    QCOMPARE(alerts.alerts[0].text, QStringLiteral("Too many coefficients are zero !!"));
    QCOMPARE(alerts.alerts[0].icon, AlertIcon::Error);
    droite(tracer, Plane{1, 2, 3, 4}, Plane{});
    QCOMPARE(alerts.alerts.size(), size_t(2));
    traces(tracer, Plane{});
    QCOMPARE(alerts.alerts.size(), size_t(5)); // once for each of the three traces
    QVERIFY(s.ops().empty());
}

void TestDrawing::nonFiniteDrawsNothing_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<Plane>("p");
    QTest::addColumn<Plane>("q");
    QTest::newRow("infinite coefficient") << Plane{inf, 1, 1, 1} << kY0;
    QTest::newRow("infinite constant") << Plane{1, 1, 1, inf} << kX0;
    QTest::newRow("nan") << Plane{std::nan(""), 1, 1, 1} << kZ0;
    // Finite in double but beyond single precision: every sample overflows and is skipped.
    QTest::newRow("beyond single precision") << Plane{1, 1, 1, 1e300} << kX0;
}

void TestDrawing::nonFiniteDrawsNothing()
{
    QFETCH(Plane, p);
    QFETCH(Plane, q);
    RecordingSurface s;
    RecordingAlerts alerts;
    droite(Tracer{s, alerts, true}, p, q);
    QVERIFY(opsOf<DrawOp::Point>(s).empty());
    for (const DrawOp &op : s.ops())
        QVERIFY(finiteOp(op));
    QVERIFY(alerts.alerts.empty());
}

// The pens of the picture and of the vector figure: the same style, width and ends; only
// what the width is measured in differs.
void TestDrawing::pens_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("drawnWidth");
    QTest::addColumn<int>("cap");
    QTest::newRow("solid, 2 pixels")
        << int(LineStyle::Solid) << 2 << int(Qt::SolidLine) << 2 << int(Qt::SquareCap);
    QTest::newRow("dotted, 2 pixels asked")
        << int(LineStyle::Dotted) << 2 << int(Qt::DotLine) << 1 << int(Qt::FlatCap);
}

void TestDrawing::pens()
{
    QFETCH(int, style);
    QFETCH(int, width);
    QFETCH(int, penStyle);
    QFETCH(int, drawnWidth);
    QFETCH(int, cap);
    for (PenUnits units : {PenUnits::DevicePixels, PenUnits::FigurePixels}) {
        const QPen pen = linePen(LineStyle(style), width, colours::blue, units);
        QCOMPARE(int(pen.style()), penStyle);
        QCOMPARE(pen.width(), drawnWidth);
        QCOMPARE(int(pen.capStyle()), cap);
        QCOMPARE(pen.color().rgba(), colours::blue);
        QCOMPARE(pen.isCosmetic(), units == PenUnits::DevicePixels);
    }
    const QPen outline = circlePen(width, colours::magenta, PenUnits::FigurePixels);
    QCOMPARE(outline.width(), width);
    QCOMPARE(outline.color().rgba(), colours::magenta);
    QVERIFY(!outline.isCosmetic());
    QVERIFY(circlePen(width, colours::magenta).isCosmetic());
}

// A line of zero length is a square as wide as its pen, from the corner of its pixel.
void TestDrawing::zeroLengthDot_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRectF>("dot");
    QTest::newRow("solid, 1") << int(LineStyle::Solid) << 1 << QRectF(3, 4, 1, 1);
    QTest::newRow("solid, 2") << int(LineStyle::Solid) << 2 << QRectF(3, 4, 2, 2);
    QTest::newRow("dotted, 2 asked") << int(LineStyle::Dotted) << 2 << QRectF(3, 4, 1, 1);
}

void TestDrawing::zeroLengthDot()
{
    QFETCH(int, style);
    QFETCH(int, width);
    QFETCH(QRectF, dot);
    QCOMPARE(talvenor::zeroLengthDot(QPointF(3, 4), LineStyle(style), width), dot);
}

// How far off a circle may stand, on a figure of 100 x 100 pixels: 800 pixels of radius, and
// its centre no further than 800 plus its radius.
void TestDrawing::circleReach_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("inside") << 50.0 << 50.0 << 3.0 << true;
    QTest::newRow("largest radius") << 50.0 << 50.0 << 800.0 << true;
    QTest::newRow("radius too large") << 50.0 << 50.0 << 800.5 << false;
    QTest::newRow("centre at the limit") << -810.0 << 0.0 << 10.0 << true;
    QTest::newRow("centre beyond") << 0.0 << 810.5 << 10.0 << false;
    QTest::newRow("infinite centre") << inf << 0.0 << 1.0 << false;
    QTest::newRow("radius not a number") << 0.0 << 0.0 << std::nan("") << false;
}

void TestDrawing::circleReach()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, radius);
    QFETCH(bool, drawn);
    QCOMPARE(circleInReach(x, y, radius, QSize(100, 100)), drawn);
}

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
