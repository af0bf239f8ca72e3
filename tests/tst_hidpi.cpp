// The windows at a device pixel ratio of 2, as QT_SCALE_FACTOR=2 or a screen that asks for
// 200 % gives them: the picture drawn at the device's pixels, and the main window's page
// scrolling the usual way when a 1920 x 1080 screen holds half of it.

#include "app/form1.h"
#include "app/picture.h"
#include "app/twips.h"

#include "form1_window.h"
#include "picture_pixels.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <memory>

using namespace talvenor;

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void diagonalStepsByDevicePixels();
    void dotsAreSquaresOfDevicePixels();
    void clearLeavesNothing_data();
    void clearLeavesNothing();
    void repaintCoversChanges_data();
    void repaintCoversChanges();
    void repaintStaysNearTheDrawing();
    void pageScrollsTheUsualWay();
};

namespace
{

qreal scaleFactor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("TALVENOR_TEST_SCALE").toDouble(&ok);
    return ok && factor > 0 ? factor : 2.0;
}

// A picture the size of the real one, its user range -20 to 20 both ways, on white.
std::unique_ptr<Picture> makePicture()
{
    auto picture = std::make_unique<Picture>();
    picture->resize(533, 533);
    picture->clear(colours::white);
    picture->setScale(-20, 20, 20, -20);
    return picture;
}

// The rows of the black pixels of column x.
QList<int> blackRows(const QImage &image, int x)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if ((image.pixel(x, y) | 0xff000000) == colours::black)
            rows << y;
    return rows;
}

} // namespace

void TestHiDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), scaleFactor());
}

// A line of the picture one pixel wide is two device pixels thick and climbs by single
// device pixels: the picture is drawn at the device's pixels, not doubled from 100 %, where
// every step would be two device pixels high.
void TestHiDpi::diagonalStepsByDevicePixels()
{
    auto picture = makePicture();
    picture->line(-10, -5, 10, 5, colours::black); // rises one for two across
    const QImage image = picture->image();
    QCOMPARE(image.size(), picture->contentsRect().size() * 2);
    QCOMPARE(image.deviceIndependentSize(), QSizeF(picture->contentsRect().size()));
    const int from = qRound(picture->toPixel(-8, 0).x()), to = qRound(picture->toPixel(8, 0).x());
    int steps = 0, singleSteps = 0;
    int previous = -1;
    for (int x = from; x <= to; ++x) {
        const QList<int> rows = blackRows(image, x);
        // Two device pixels thick, three where it steps.
        QVERIFY2(rows.size() == 2 || rows.size() == 3, qPrintable(QString::number(rows.size())));
        QCOMPARE(rows.back(), rows.front() + rows.size() - 1);
        if (previous >= 0 && rows[0] != previous) {
            ++steps;
            singleSteps += previous - rows[0] == 1;
        }
        previous = rows[0];
    }
    QVERIFY(steps > 100);
    QCOMPARE(singleSteps, steps);
}

// A point and each dot of a dotted line is a square of 2 x 2 device pixels, the dots as far
// apart as at 100 % times two.
void TestHiDpi::dotsAreSquaresOfDevicePixels()
{
    auto picture = makePicture();
    picture->point(5, 5, colours::black);
    picture->setStyle(LineStyle::Dotted);
    picture->line(-15, -10, 15, -10, colours::black);
    const QImage image = picture->image();

    const QPoint point = picture->toPixel(5, 5).toPoint();
    int lit = 0;
    for (int y = point.y() - 3; y <= point.y() + 3; ++y)
        for (int x = point.x() - 3; x <= point.x() + 3; ++x)
            lit += (image.pixel(x, y) | 0xff000000) == colours::black;
    QCOMPARE(lit, 4);

    const int row = qRound(picture->toPixel(0, -10).y());
    QCOMPARE(blackRows(image, qRound(picture->toPixel(0, -10).x())).size() % 2, 0);
    // Along the line: runs of two lit pixels, four apart, on two rows.
    QList<int> starts;
    for (int x = 1; x < image.width(); ++x) {
        const bool on = (image.pixel(x, row) | 0xff000000) == colours::black;
        const bool before = (image.pixel(x - 1, row) | 0xff000000) == colours::black;
        if (on && !before)
            starts << x;
        if (on) {
            QVERIFY(((image.pixel(x, row - 1) | 0xff000000) == colours::black) !=
                    ((image.pixel(x, row + 1) | 0xff000000) == colours::black));
        }
    }
    QVERIFY(starts.size() > 100);
    for (int k = 1; k < starts.size(); ++k)
        QCOMPARE(starts[k] - starts[k - 1], 6);
    for (int x : starts)
        QCOMPARE((image.pixel(x + 2, row) | 0xff000000), colours::white);
}

// The page of the main window at 200 % on a 1920 x 1080 screen, 960 x 540 to the layout, is a
// little taller than the window. Its vertical scroll bar shows the page's top with its thumb
// at the top of the track, the thumb darker than the groove so that it reads as the thumb,
// and dragging the thumb down scrolls the page down.
void TestHiDpi::pageScrollsTheUsualWay()
{
    Window w;
    w.form.load(twipsOf(960), twipsOf(540));
    auto *area = w.form.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    QVERIFY(area);
    QScrollBar *bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible() && bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(area->widget()->pos().y(), 0);

    auto thumbOf = [bar] { return partOf(bar, QStyle::SC_ScrollBarSlider); };
    auto grooveOf = [bar] { return partOf(bar, QStyle::SC_ScrollBarGroove); };
    const QRect thumb = thumbOf(), groove = grooveOf();
    QCOMPARE(thumb.top(), groove.top());
    QVERIFY(thumb.bottom() < groove.bottom() - 2);

    // Lightness of the middle column of the bar, inside the thumb and in the groove below it.
    const QImage image = bar->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    auto lightness = [&](int from, int to) {
        long sum = 0, n = 0;
        const int x = static_cast<int>(bar->width() / 2 * ratio);
        for (int y = static_cast<int>(from * ratio); y < static_cast<int>(to * ratio); ++y, ++n)
            sum += qGray(image.pixel(x, y));
        return n ? sum / n : 255;
    };
    const long inThumb = lightness(thumb.top() + 3, thumb.bottom() - 2);
    const long inGroove = lightness(thumb.bottom() + 3, groove.bottom() - 1);
    QVERIFY2(inThumb + 40 < inGroove,
             qPrintable(QStringLiteral("%1, %2").arg(inThumb).arg(inGroove)));

    // Dragged down, the thumb scrolls the page down.
    const QPoint grip = thumb.center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip + QPoint(0, groove.height()));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(0, groove.height()));
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(area->widget()->pos().y(), -bar->maximum());
    QVERIFY(thumbOf().bottom() == groove.bottom());
}

// A clear whitens only what was drawn since the one before; nothing of an earlier figure stays.
void TestHiDpi::clearLeavesNothing_data()
{
    addClearCases();
}

void TestHiDpi::clearLeavesNothing()
{
    QFETCH(quint32, before);
    QFETCH(QRgb, between);
    QFETCH(quint32, after);
    checkClearLeavesNothing(before, between, after);
}

// The screen is given again every pixel whose image changed, and only the squares drawn on
// or made blank: nothing of an earlier figure stays on the screen.
void TestHiDpi::repaintCoversChanges_data()
{
    addClearCases();
}

void TestHiDpi::repaintCoversChanges()
{
    QFETCH(quint32, before);
    QFETCH(QRgb, between);
    QFETCH(quint32, after);
    checkRepaintCoversChanges(before, between, after);
}

void TestHiDpi::repaintStaysNearTheDrawing()
{
    checkRepaintStaysNearTheDrawing();
}

// Qt reads the scale factor when the application starts: 2, or the factor given by
// TALVENOR_TEST_SCALE (the tests of the picture alone also run at 1.5).
int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scaleFactor()));
    QApplication app(argc, argv);
    TestHiDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
