#pragma once
// Picture1: a framed widget over a persistent image. What is drawn goes into the image and
// stays there until the next clear; paintEvent only copies the image to the screen, so the
// drawing survives covering, hiding and showing the window.
//
// User coordinates: setScale names the user coordinates of the image's edges. The left
// edge u = left falls on the centre of the first pixel column and u = right on the centre
// of the last, likewise top and bottom, so nothing drawn on an edge falls outside. Lines
// are clipped in extended precision to the image plus a small margin before they reach the
// painter, and a primitive with a non-finite coordinate is skipped.
//
// The image has the device's pixels: at 200 % (a device pixel ratio of 2) it is twice as
// wide and high as the widget, so that lines keep their size on screen but are made of the
// device's pixels. A line of width w is w times the ratio thick, rounded (a 1-pixel line is
// 2 device pixels at 150 % and 200 %), a diagonal steps by device pixels, and a point, the
// dot of a zero-length line and each dot of a dotted line is a square of that many device
// pixels, the dots of a dotted line as far apart as on a picture at 100 % times the ratio. At
// 100 % the image is the widget's size and every pixel is drawn as it always was.
//
// What is drawn marks the squares of the image it touches, and a clear to the colour of the
// last clear makes only those blank again. Only those squares, and those the last clear made
// blank, are repainted: at a step of the scale most of the picture stays white.

#include "drawing/clip.h"
#include "drawing/surface.h"
#include "drawing/tiles.h"

#include <QFrame>
#include <QImage>

#include <memory>

class QPainter;

namespace talvenor
{

class Picture : public QFrame, public Surface
{
    Q_OBJECT

public:
    explicit Picture(QWidget *parent = nullptr);
    ~Picture() override;

    void clear(QRgb colour) override;
    void setScale(double left, double top, double right, double bottom) override;
    void setStyle(LineStyle style) override;
    void setWidth(int pixels) override;
    void line(double u1, double v1, double u2, double v2, QRgb colour) override;
    void point(double u, double v, QRgb colour) override;
    void points(const UserPoint *at, std::size_t count, QRgb colour) override;
    void circle(double u, double v, double radius, QRgb colour) override;

    // The picture as drawn so far (pending drawing is finished first), its device pixel
    // ratio set, so that it shows and prints at the widget's size.
    QImage image();
    // Pixel position of a user point in the image (not rounded).
    QPointF toPixel(double u, double v) const;
    // Device pixels to a pixel of the widget.
    qreal ratio() const { return ratio_; }

    LineStyle style() const { return style_; }
    int penWidth() const { return width_; }

signals:
    // A double click with the left button.
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPainter &painter();
    void fitImage();
    // Pixel coordinates in extended precision: user coordinates near the double range
    // stay finite.
    long double pixelX(double u) const;
    long double pixelY(double v) const;
    void finish();
    // Asks for the squares of the image changed since they were last asked for to be repainted.
    void changed();
    void showChanges();
    QRegion changedRegion();
    // A width in the widget's pixels, in device pixels.
    int devicePixels(int pixels) const;
    // The square of device pixels that stands for the pixel of the widget centred at `at`.
    QRect block(QPoint at, int side) const;
    // The image's pixels, written directly.
    struct Pixels {
        uchar *bits;
        qsizetype stride;
        int width, height;
        int before; // device pixels of a square before its centre pixel, as block() has them
        Tiles &tiles;
        QRgb *row(int y) const { return reinterpret_cast<QRgb *>(bits + y * stride); }
        // The square of `side` device pixels that block() places at (x, y), clipped.
        void square(int x, int y, int side, QRgb colour) const;
    };
    Pixels pixels();
    void dottedLine(long double x1, long double y1, long double x2, long double y2, QRgb colour);

    QImage image_;
    Tiles tiles_;                       // of image_, the squares drawn on since the last clear
    QRgb blankColour_ = colours::white; // that clear's colour
    qreal ratio_ = 1;
    std::unique_ptr<QPainter> painter_;
    UserScale scale_;
    LineStyle style_ = LineStyle::Solid;
    int width_ = 1;
    bool updatePending_ = false; // a call of showChanges is queued
};

} // namespace talvenor
