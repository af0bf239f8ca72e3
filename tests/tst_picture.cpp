#include "app/picture.h"
#include "drawing/lines.h"
#include "drawing/oblique.h"

#include "modal.h"
#include "picture_pixels.h"
#include "recording_surface.h"

#include <QLabel>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace talvenor;

Q_DECLARE_METATYPE(talvenor::Plane)

namespace
{

const Plane kX0{1, 0, 0, 0}, kZ0{0, 0, 1, 0};

// A picture the size of the real one, laid out so that its image exists.
std::unique_ptr<Picture> makePicture()
{
    auto picture = std::make_unique<Picture>();
    picture->resize(533, 533);
    return picture;
}

} // namespace

// The drawing on the real picture (Picture1's widget) and the real message box.
class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void axesPixels_data();
    void axesPixels();
    void zeroNormalRealBox();
    void clippingInDoublePrecision();
    void traceOnRealPicture();
    void screenShowsImageAroundLetters();
    void clearLeavesNothing_data();
    void clearLeavesNothing();
    void repaintCoversChanges_data();
    void repaintCoversChanges();
    void repaintStaysNearTheDrawing();
};

void TestPicture::axesPixels_data()
{
    QTest::addColumn<int>("S");
    QTest::newRow("S=5") << 5;
    QTest::newRow("S=20") << 20;
    QTest::newRow("S=55") << 55;
}

void TestPicture::axesPixels()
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

// The real message box: error icon, one OK button, the same texts.
void TestPicture::zeroNormalRealBox()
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

// A line with ends far outside the surface is clipped before it reaches the painter and
// still crosses the picture; a non-finite end draws nothing.
void TestPicture::clippingInDoublePrecision()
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
void TestPicture::traceOnRealPicture()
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
void TestPicture::screenShowsImageAroundLetters()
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

// A clear whitens only what was drawn since the one before; nothing of an earlier figure stays.
void TestPicture::clearLeavesNothing_data()
{
    addClearCases();
}

void TestPicture::clearLeavesNothing()
{
    QFETCH(quint32, before);
    QFETCH(QRgb, between);
    QFETCH(quint32, after);
    checkClearLeavesNothing(before, between, after);
}

// The screen is given again every pixel whose image changed, and only the squares drawn on
// or made blank: nothing of an earlier figure stays on the screen.
void TestPicture::repaintCoversChanges_data()
{
    addClearCases();
}

void TestPicture::repaintCoversChanges()
{
    QFETCH(quint32, before);
    QFETCH(QRgb, between);
    QFETCH(quint32, after);
    checkRepaintCoversChanges(before, between, after);
}

void TestPicture::repaintStaysNearTheDrawing()
{
    checkRepaintStaysNearTheDrawing();
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
