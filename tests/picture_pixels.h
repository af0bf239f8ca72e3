#pragma once
// Reading the real picture: the pixel under a user point, and its colour.

#include "app/picture.h"

#include <QBackingStore>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <vector>

// The pixel of the picture under a user point (rounded to the nearest pixel centre).
inline QPoint pixelOf(talvenor::Picture &picture, double u, double v)
{
    const QPointF p = picture.toPixel(u, v);
    return {int(std::lround(p.x())), int(std::lround(p.y()))};
}

// The colour of that pixel, or of one a few pixels away from it.
inline QRgb colourAt(talvenor::Picture &picture, double u, double v, QPoint offset = {})
{
    return picture.image().pixel(pixelOf(picture, u, v) + offset) | 0xff000000;
}

// A figure of every kind of drawing the picture knows, some of it past the edges, different
// for each seed: lines solid and dotted, thin and thick, points, dots of zero-length lines
// and circles, in several colours. The user range is -20 to 20 both ways.
inline void drawMixedFigure(talvenor::Surface &surface, quint32 seed)
{
    QRandomGenerator random(seed);
    const auto coordinate = [&random] { return random.bounded(60.0) - 30; };
    const QRgb colours[] = {talvenor::colours::black, talvenor::colours::blue,
                            talvenor::colours::red, talvenor::colours::magenta};
    const auto colour = [&] { return colours[random.bounded(4)]; };
    surface.setScale(-20, 20, 20, -20);
    for (int k = 0; k < 12; ++k) {
        surface.setStyle(random.bounded(2) ? talvenor::LineStyle::Dotted
                                           : talvenor::LineStyle::Solid);
        surface.setWidth(1 + static_cast<int>(random.bounded(3)));
        const double u = coordinate(), v = coordinate();
        if (k % 4 == 3)
            surface.line(u, v, u, v, colour()); // a dot
        else
            surface.line(u, v, coordinate(), coordinate(), colour());
    }
    surface.setStyle(talvenor::LineStyle::Solid);
    surface.setWidth(1);
    std::vector<talvenor::UserPoint> points;
    for (int k = 0; k < 200; ++k)
        points.push_back({coordinate(), coordinate()});
    surface.points(points.data(), points.size(), colour());
    surface.circle(coordinate() / 2, coordinate() / 2, 0.2 + random.bounded(3.0), colour());
}

// A picture the size of the real one that drew the mixed figure of `before` (none when 0),
// was cleared to `between` and then to white, and drew the figure of `after` (none when 0),
// holds what a new picture that drew only the last figure holds: the clears left nothing.
inline void checkClearLeavesNothing(quint32 before, QRgb between, quint32 after)
{
    talvenor::Picture used, fresh;
    for (talvenor::Picture *picture : {&used, &fresh}) {
        picture->resize(533, 533);
        picture->clear(talvenor::colours::white);
    }
    if (before)
        drawMixedFigure(used, before);
    used.clear(between);
    used.clear(talvenor::colours::white);
    if (after) {
        drawMixedFigure(used, after);
        drawMixedFigure(fresh, after);
    }
    const QImage image = used.image(), expected = fresh.image();
    QCOMPARE(image.size(), expected.size());
    QVERIFY(image == expected);
}

// Keeps the union of the regions a widget is asked to paint.
class PaintedRegion : public QObject
{
public:
    explicit PaintedRegion(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
    QRegion region;
};

// Shows a picture the size of the real one, white; false when the window system did not show it.
inline bool showBlank(talvenor::Picture &picture)
{
    picture.resize(533, 533);
    picture.show();
    picture.clear(talvenor::colours::white);
    return QTest::qWaitForWindowExposed(&picture);
}

// Lets a shown picture repaint what its drawing asked for.
inline void repaintNow()
{
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
}

// A shown picture that drew the figure of `before` (none when 0) and was repainted, then was
// cleared to `between` and to white and drew the figure of `after` (none when 0): its repaint
// covers every pixel of the widget whose image changed, and the window's pixels are then those
// of the picture painted whole, so nothing of the first figure stays on the screen.
inline void checkRepaintCoversChanges(quint32 before, QRgb between, quint32 after)
{
    talvenor::Picture picture;
    QVERIFY(showBlank(picture));
    if (before)
        drawMixedFigure(picture, before);
    repaintNow();
    const QImage old = picture.image();
    PaintedRegion painted(&picture);
    picture.clear(between);
    picture.clear(talvenor::colours::white);
    if (after)
        drawMixedFigure(picture, after);
    repaintNow();
    const QImage now = picture.image();
    QCOMPARE(now.size(), old.size());
    const qreal ratio = picture.ratio();
    const QPoint inner = picture.contentsRect().topLeft();
    int changed = 0;
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
            if (now.pixel(x, y) == old.pixel(x, y))
                continue;
            ++changed;
            const QPoint at = inner + QPoint(static_cast<int>(std::floor(x / ratio)),
                                             static_cast<int>(std::floor(y / ratio)));
            if (!painted.region.contains(at))
                QFAIL(qPrintable(QStringLiteral("the pixel (%1, %2) of the image changed and "
                                                "(%3, %4) was not repainted")
                                     .arg(x)
                                     .arg(y)
                                     .arg(at.x())
                                     .arg(at.y())));
        }
    }
    // Each case changes something, but for the same figure drawn again.
    QCOMPARE(changed > 0, before != after);
    // What the window holds against the picture painted whole. Offscreen, the window's pixels
    // are an image.
    QPaintDevice *device = picture.backingStore()->paintDevice();
    if (device->devType() != QInternal::Image)
        QSKIP("the window's pixels cannot be read on this platform");
    const QImage shown = static_cast<QImage *>(device)->convertToFormat(QImage::Format_RGB32);
    const QImage whole = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), whole.size());
    // The device pixels wholly inside the picture's contents: at some ratios a device pixel
    // on the contents' edge is shared with the frame, which Qt paints differently whole.
    const QRectF inside(QPointF(picture.contentsRect().topLeft()) * ratio,
                        QSizeF(picture.contentsRect().size()) * ratio);
    const int left = static_cast<int>(std::ceil(inside.left()));
    const int top = static_cast<int>(std::ceil(inside.top()));
    const int right = static_cast<int>(std::floor(inside.left() + inside.width()));
    const int bottom = static_cast<int>(std::floor(inside.top() + inside.height()));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (shown.pixel(x, y) != whole.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("the window's pixel (%1, %2) is not the picture's")
                                     .arg(x)
                                     .arg(y)));
}

// A short line drawn on a blank picture already shown repaints the squares around it, not the
// whole picture.
inline void checkRepaintStaysNearTheDrawing()
{
    talvenor::Picture picture;
    QVERIFY(showBlank(picture));
    picture.setScale(-20, 20, 20, -20);
    repaintNow();
    PaintedRegion painted(&picture);
    picture.line(-1, -1, 1, 1, talvenor::colours::black);
    repaintNow();
    const QPointF a = picture.toPixel(-1, -1) / picture.ratio();
    const QPointF b = picture.toPixel(1, 1) / picture.ratio();
    // Three squares every way around the line's ends, in the widget's pixels: the square a
    // mark reaches, the neighbour repainted with it at some ratios, and the rounding.
    const qreal margin = 3.0 * talvenor::Tiles::kSide / picture.ratio() + 1;
    const QRect near = QRectF(a, b)
                           .normalized()
                           .adjusted(-margin, -margin, margin, margin)
                           .toAlignedRect()
                           .translated(picture.contentsRect().topLeft());
    QVERIFY(!painted.region.isEmpty());
    QVERIFY2(near.contains(painted.region.boundingRect()),
             qPrintable(QStringLiteral("repainted %1 x %2 pixels from (%3, %4)")
                            .arg(painted.region.boundingRect().width())
                            .arg(painted.region.boundingRect().height())
                            .arg(painted.region.boundingRect().left())
                            .arg(painted.region.boundingRect().top())));
}

inline void addClearCases()
{
    QTest::addColumn<quint32>("before");
    QTest::addColumn<QRgb>("between");
    QTest::addColumn<quint32>("after");
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::addRow("figure %u, then %u", seed, seed + 10)
            << seed << talvenor::colours::white << seed + 10;
    QTest::newRow("the same figure again") << 7u << talvenor::colours::white << 7u;
    QTest::newRow("a figure, then nothing") << 8u << talvenor::colours::white << 0u;
    QTest::newRow("through black") << 9u << talvenor::colours::black << 19u;
}
