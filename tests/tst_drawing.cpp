#include "app/picture.h"
#include "drawing/lines.h"
#include "drawing/oblique.h"

#include "modal.h"
#include "recording_surface.h"

#include <QLabel>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace talvenor;

Q_DECLARE_METATYPE(talvenor::Plane)

namespace
{

const Plane kX0{1, 0, 0, 0}, kY0{0, 1, 0, 0}, kZ0{0, 0, 1, 0};

// A picture the size of the real one, laid out so that its image exists.
std::unique_ptr<Picture> makePicture()
{
    auto picture = std::make_unique<Picture>();
    picture->resize(533, 533);
    return picture;
}

} // namespace

class TestDrawing : public QObject
{
    Q_OBJECT

private slots:
    void axesOperations();
    void axesPixels_data();
    void axesPixels();
    void blackTriangleOfTraces();
    void blueModeDropsAndShadow();
    void firstOctantSegment_data();
    void firstOctantSegment();
    void parallelToCoordinatePlaneIsOneDot();
    void zeroNormalMessage();
    void zeroNormalRealBox();
    void nonFiniteDrawsNothing_data();
    void nonFiniteDrawsNothing();
    void clippingInDoublePrecision();
    void traceOnRealPicture();
    void screenShowsImageAroundLetters();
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

void TestDrawing::axesPixels_data()
{
    QTest::addColumn<int>("S");
    QTest::newRow("S=5") << 5;
    QTest::newRow("S=20") << 20;
    QTest::newRow("S=55") << 55;
}

void TestDrawing::axesPixels()
{
    QFETCH(int, S);
    auto picture = makePicture();
    drawAxes(*picture, S);
    const QImage &image = picture->image();
    const int n = image.width();
    QCOMPARE(image.height(), n);

    // The origin is the centre pixel, under the blue unit vectors.
    QCOMPARE(pixelOf(*picture, 0, 0), QPoint(n / 2, n / 2));
    QCOMPARE(colourAt(*picture, 0, 0), colours::blue);
    // The unit vector of y runs one user unit to the right, then the red axis goes on.
    const double unit = (n - 1) / (2.0 * S);
    QCOMPARE(colourAt(*picture, 0.5, 0), unit >= 2 ? colours::blue : colours::red);
    QCOMPARE(colourAt(*picture, 0.75 * S, 0), colours::red);
    // The positive half-axes reach the edges inside the image: y at the last column, z at
    // the first row, x at the lower-left corner.
    QCOMPARE(image.pixel(n - 1, n / 2) | 0xff000000, colours::red);
    QCOMPARE(image.pixel(n / 2, 0) | 0xff000000, colours::red);
    QCOMPARE(image.pixel(0, n - 1) | 0xff000000, colours::red);

    // The negative half-axes are dotted: red and white alternate along them.
    int red = 0, white = 0;
    for (int x = 0; x < n / 2 - 4; ++x) {
        const QRgb c = image.pixel(x, n / 2) | 0xff000000;
        red += c == colours::red;
        white += c == colours::white;
    }
    QVERIFY(red > n / 8);
    QVERIFY(white > n / 8);
    QCOMPARE(red + white, n / 2 - 4);

    // Off the axes the picture stays white.
    QCOMPARE(colourAt(*picture, S / 2.0, S / 4.0), colours::white);
    QCOMPARE(colourAt(*picture, -S / 2.0, S / 4.0), colours::white);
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

// The real message box: error icon, one OK button, the same texts.
void TestDrawing::zeroNormalRealBox()
{
    RecordingSurface s;
    MessageBoxAlerts alerts(nullptr);
    ModalCloser closer;
    droite(Tracer{s, alerts, false}, Plane{}, kX0);
    QCOMPARE(closer.seen.size(), size_t(1));
    QCOMPARE(closer.seen[0].title, QStringLiteral("Check Input !!"));
    QCOMPARE(closer.seen[0].text, QStringLiteral("Too many coefficients are zero !!"));
    QCOMPARE(closer.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(closer.seen[0].buttons, 1);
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

// A line with ends far outside the surface is clipped before it reaches the painter and
// still crosses the picture; a non-finite end draws nothing.
void TestDrawing::clippingInDoublePrecision()
{
    auto picture = makePicture();
    picture->clear(colours::white);
    picture->setScale(-10, 10, 10, -10);
    picture->line(-1e300, 5, 1e300, 5, colours::black);
    picture->line(3, -1e308, 3, 1e308, colours::blue);
    picture->line(std::nan(""), 0, 0, 0, colours::red);
    picture->line(-2, -2, std::numeric_limits<double>::infinity(), 0, colours::red);
    picture->point(1e300, 0, colours::red);
    QCOMPARE(colourAt(*picture, -9.9, 5), colours::black);
    QCOMPARE(colourAt(*picture, 9.9, 5), colours::black);
    QCOMPARE(colourAt(*picture, 3, -9.9), colours::blue);
    QCOMPARE(colourAt(*picture, 3, 9.9), colours::blue);
    QCOMPARE(colourAt(*picture, -2, -2), colours::white);
    QCOMPARE(colourAt(*picture, 0, 0), colours::white);
}

// One trace on the real picture: x + y + z = 3 in z = 0 runs from (3, 0, 0) to (0, 3, 0),
// drawn from (-1.5, -1.5) toward (3, 0); the thick segment ends at the sample i = -25, at
// (3 - t, t) in space with t = 25/6/sqrt 2. Its middle is black.
void TestDrawing::traceOnRealPicture()
{
    auto picture = makePicture();
    RecordingAlerts alerts;
    drawAxes(*picture, 5);
    droite(Tracer{*picture, alerts, false}, Plane{1, 1, 1, 3}, kZ0);
    const double t = 25.0 / 6 / std::sqrt(2.0);
    const double endU = t - (3 - t) / 2, endV = -(3 - t) / 2;
    QCOMPARE(colourAt(*picture, (endU - 1.5) / 2, (endV - 1.5) / 2), colours::black);
    QCOMPARE(colourAt(*picture, endU, endV), colours::black);
    QCOMPARE(colourAt(*picture, 1, 1), colours::white);
    QCOMPARE(picture->penWidth(), 1);
}

// Opaque letters inside the picture cut its paint region into several rectangles; the
// screen must still show every pixel of the image around them.
void TestDrawing::screenShowsImageAroundLetters()
{
    auto picture = makePicture();
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    picture->setLineWidth(2);
    for (const QRect &place : {QRect(30, 400, 17, 25), QRect(480, 250, 17, 17)}) {
        auto *letter = new QLabel(QStringLiteral("X"), picture.get());
        letter->setAutoFillBackground(true);
        letter->setGeometry(place);
    }
    RecordingAlerts alerts;
    drawAxes(*picture, 5);
    droite(Tracer{*picture, alerts, true}, Plane{1, 1, 1, 3}, kZ0);
    picture->show();
    QVERIFY(QTest::qWaitForWindowExposed(picture.get()));

    const QImage screen = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage &image = picture->image();
    const QRect inner = picture->contentsRect();
    QCOMPARE(image.size(), inner.size());
    int compared = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPoint at = inner.topLeft() + QPoint(x, y);
            if (picture->childAt(at))
                continue;
            QCOMPARE(screen.pixel(at) | 0xff000000, image.pixel(x, y) | 0xff000000);
            ++compared;
        }
    QVERIFY(compared > image.width() * image.height() * 9 / 10);
}

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
