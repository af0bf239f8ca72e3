#include "app/picture.h"

#include "drawing/clip.h"
#include "drawing/pens.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace talvenor
{

Picture::Picture(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::StrongFocus);
}

Picture::~Picture() = default;

QPainter &Picture::painter()
{
    if (!painter_) {
        fitImage();
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

void Picture::finish()
{
    painter_.reset();
}

void Picture::changed()
{
    // What to repaint is known once the drawing is done. The call is queued behind the
    // drawing, and the event loop delivers it before the window's repaint, which waits at a
    // lower priority. Were it delivered after a repaint already waiting, its region would be
    // painted at the repaint after that one.
    if (!updatePending_) {
        updatePending_ = true;
        QMetaObject::invokeMethod(this, &Picture::showChanges, Qt::QueuedConnection);
    }
}

void Picture::showChanges()
{
    updatePending_ = false;
    update(changedRegion());
}

QRegion Picture::changedRegion()
{
    fitImage();
    const std::vector<unsigned char> &changed = tiles_.takeChanged();
    const int columns = tiles_.columns(), rows = tiles_.rows();
    const QRect inner = contentsRect();
    // Where square k begins, in the widget's pixels. Unless the ratio divides the squares'
    // side, a pixel of the widget may straddle two squares, and Qt rounds the region to
    // device pixels: each square's neighbours are repainted with it, which covers both.
    const int whole = static_cast<int>(ratio_);
    const bool exact = whole >= 1 && whole == ratio_ && Tiles::kSide % whole == 0;
    const auto edge = [this](int k, int end) {
        return std::min(end, static_cast<int>(std::floor(k * Tiles::kSide / ratio_)));
    };
    const auto at = [&](int r, int c) {
        return changed[static_cast<std::size_t>(r * columns + c)] != 0;
    };
    const auto touched = [&](int r, int c) {
        if (exact)
            return at(r, c);
        for (int i = std::max(0, r - 1); i <= std::min(rows - 1, r + 1); ++i)
            for (int j = std::max(0, c - 1); j <= std::min(columns - 1, c + 1); ++j)
                if (at(i, j))
                    return true;
        return false;
    };
    // Runs of squares along each row, as bands of rectangles sorted as QRegion keeps them;
    // a row with the same runs as the one above lengthens its band.
    std::vector<QRect> rects;
    std::size_t bandStart = 0;
    for (int r = 0; r < rows; ++r) {
        const int top = edge(r, inner.height());
        const int bottom = r == rows - 1 ? inner.height() : edge(r + 1, inner.height());
        if (top >= bottom)
            continue;
        const std::size_t start = rects.size();
        for (int c = 0; c < columns;) {
            if (!touched(r, c)) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < columns && touched(r, end))
                ++end;
            const int left = edge(c, inner.width());
            const int right = end == columns ? inner.width() : edge(end, inner.width());
            if (left < right)
                rects.emplace_back(inner.left() + left, inner.top() + top, right - left,
                                   bottom - top);
            c = end;
        }
        const std::size_t count = rects.size() - start, above = start - bandStart;
        const bool same =
            count > 0 && count == above && rects[bandStart].bottom() == inner.top() + top - 1 &&
            std::equal(rects.begin() + static_cast<std::ptrdiff_t>(start), rects.end(),
                       rects.begin() + static_cast<std::ptrdiff_t>(bandStart),
                       [](const QRect &a, const QRect &b) {
                           return a.left() == b.left() && a.right() == b.right();
                       });
        if (same) {
            for (std::size_t i = bandStart; i < start; ++i)
                rects[i].setBottom(inner.top() + bottom - 1);
            rects.resize(start);
        } else {
            bandStart = start;
        }
    }
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

QImage Picture::image()
{
    fitImage();
    finish();
    if (ratio_ == 1)
        return image_;
    // The image is drawn with a ratio of 1, so that the painter does not scale what is drawn
    // in device pixels.
    QImage shown = image_;
    shown.setDevicePixelRatio(ratio_);
    return shown;
}

long double Picture::pixelX(double u) const
{
    return scale_.x(u, image_.width());
}

long double Picture::pixelY(double v) const
{
    return scale_.y(v, image_.height());
}

QPointF Picture::toPixel(double u, double v) const
{
    return {static_cast<double>(pixelX(u)), static_cast<double>(pixelY(v))};
}

int Picture::devicePixels(int pixels) const
{
    return ratio_ == 1 ? pixels : std::max(1, static_cast<int>(std::lround(pixels * ratio_)));
}

QRect Picture::block(QPoint at, int side) const
{
    const int before = (devicePixels(1) - 1) / 2;
    return {at - QPoint(before, before), QSize(side, side)};
}

Picture::Pixels Picture::pixels()
{
    // bits() detaches the image once for the whole row of points or dots. The raster
    // painter, if one is open, writes straight into the same pixels and keeps nothing of them
    // aside, so it stays open: a run then opens one painter, not one for every line that
    // follows a row of points.
    return {image_.bits(),   image_.bytesPerLine(),     image_.width(),
            image_.height(), (devicePixels(1) - 1) / 2, tiles_};
}

void Picture::Pixels::square(int x, int y, int side, QRgb colour) const
{
    // As block() places it, clipped to the image.
    const int left = std::max(0, x - before), right = std::min(width, x - before + side);
    const int top = std::max(0, y - before), bottom = std::min(height, y - before + side);
    if (left >= right || top >= bottom)
        return;
    if (right - left == side && bottom - top == side)
        tiles.markSquare(left, top, side);
    else
        tiles.mark(left, top, right - 1, bottom - 1);
    for (int r = top; r < bottom; ++r)
        std::fill(row(r) + left, row(r) + right, colour);
}

void Picture::clear(QRgb colour)
{
    fitImage();
    finish();
    if (colour == blankColour_) {
        tiles_.clear(image_, colour);
    } else {
        image_.fill(colour);
        tiles_.reset(image_.size(), true);
        blankColour_ = colour;
    }
    changed();
}

void Picture::setScale(double left, double top, double right, double bottom)
{
    scale_.set(left, top, right, bottom);
}

void Picture::setStyle(LineStyle style)
{
    style_ = style;
}

void Picture::setWidth(int pixels)
{
    width_ = pixels < 1 ? 1 : pixels;
}

void Picture::line(double u1, double v1, double u2, double v2, QRgb colour)
{
    // With the painter open the image was fitted when it opened: a resize or a paint, which
    // may change the image, closes it first. A run draws some thirty lines.
    if (!painter_)
        fitImage();
    long double x1 = pixelX(u1), y1 = pixelY(v1), x2 = pixelX(u2), y2 = pixelY(v2);
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)))
        return;
    if (!clipSegment(x1, y1, x2, y2, -kClipMargin, image_.width() - 1 + kClipMargin,
                     image_.height() - 1 + kClipMargin))
        return;
    // Ends on pixel centres, so that lines and points agree.
    const QPoint p(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
    const QPoint q(static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2)));
    QPainter &painter = this->painter();
    if (p == q) {
        const QRect dot = zeroLengthDot(p, style_, width_).toRect();
        const QRect square = ratio_ == 1 ? dot : block(p, devicePixels(dot.width()));
        tiles_.mark(square.left() - 1, square.top() - 1, square.right() + 1, square.bottom() + 1);
        painter.fillRect(square, QColor::fromRgb(colour));
    } else if (style_ == LineStyle::Dotted && ratio_ != 1) {
        dottedLine(x1, y1, x2, y2, colour);
    } else {
        // The pen's width, its square caps and the raster's rounding stay within this reach.
        tiles_.markSegment(p, q, 2 * devicePixels(width_) + 2);
        painter.setPen(linePen(style_, devicePixels(width_), colour));
        painter.drawLine(p, q);
    }
    changed();
}

// Above 100 %: the dots the picture lights at 100 % for the same line, each a square of
// device pixels centred where the ratio puts it.
void Picture::dottedLine(long double x1, long double y1, long double x2, long double y2,
                         QRgb colour)
{
    const long double r = ratio_;
    const QPoint p(static_cast<int>(std::lround(x1 / r)), static_cast<int>(std::lround(y1 / r)));
    const QPoint q(static_cast<int>(std::lround(x2 / r)), static_cast<int>(std::lround(y2 / r)));
    // The raster engine's pattern at 100 %, one pixel lit and two left along the longer
    // axis from p, computed here rather than drawn and read back, and written straight into
    // the image: a run draws dozens of dotted lines, the axes three across the whole picture.
    const int n = std::max(std::abs(q.x() - p.x()), std::abs(q.y() - p.y()));
    const int side = devicePixels(1);
    const Pixels pixels = this->pixels();
    for (int i = 0; i <= n; i += 3) {
        const double t = n == 0 ? 0 : static_cast<double>(i) / n;
        const double x = p.x() + t * (q.x() - p.x()), y = p.y() + t * (q.y() - p.y());
        pixels.square(static_cast<int>(std::floor(std::round(x) * ratio_ + 0.5)),
                      static_cast<int>(std::floor(std::round(y) * ratio_ + 0.5)), side, colour);
    }
}

void Picture::point(double u, double v, QRgb colour)
{
    const UserPoint at{u, v};
    points(&at, 1, colour);
}

void Picture::points(const UserPoint *at, std::size_t count, QRgb colour)
{
    // The image is fitted to the widget by clear, which starts every figure, and by every
    // line; points only read its size, since a run sets some 1 300 of them. They are
    // written straight into the image.
    const int width = image_.width(), height = image_.height();
    const double w = width - 1, h = height - 1;
    const double du = scale_.right - scale_.left, dv = scale_.bottom - scale_.top;
    bool drawn = false;
    if (ratio_ != 1) {
        // A square of device pixels for each.
        const int side = devicePixels(1);
        const Pixels pixels = this->pixels();
        for (std::size_t k = 0; k < count; ++k) {
            const double x = std::floor((at[k].u - scale_.left) / du * w + 0.5);
            const double y = std::floor((at[k].v - scale_.top) / dv * h + 0.5);
            if (!(x >= 0 && x < width && y >= 0 && y < height))
                continue;
            pixels.square(static_cast<int>(x), static_cast<int>(y), side, colour);
            drawn = true;
        }
        if (drawn)
            changed();
        return;
    }
    const Pixels pixels = this->pixels();
    for (std::size_t k = 0; k < count; ++k) {
        // Double precision suffices here: a point far away maps to a huge or infinite
        // pixel position, which the bounds test rejects, as it rejects NaN, so no
        // non-finite value is converted to an integer.
        const double x = std::floor((at[k].u - scale_.left) / du * w + 0.5);
        const double y = std::floor((at[k].v - scale_.top) / dv * h + 0.5);
        if (!(x >= 0 && x < width && y >= 0 && y < height))
            continue;
        pixels.row(static_cast<int>(y))[static_cast<int>(x)] = colour;
        tiles_.markSquare(static_cast<int>(x), static_cast<int>(y), 1);
        drawn = true;
    }
    if (drawn)
        changed();
}

void Picture::circle(double u, double v, double radius, QRgb colour)
{
    if (!painter_)
        fitImage();
    const QPointF c = toPixel(u, v);
    const double r = scale_.across(radius, image_.width());
    if (!circleInReach(c.x(), c.y(), r, image_.size()))
        return;
    const int reach = static_cast<int>(std::ceil(r)) + 2 * devicePixels(width_) + 2;
    const QPoint centre(static_cast<int>(std::round(c.x())), static_cast<int>(std::round(c.y())));
    tiles_.mark(centre.x() - reach, centre.y() - reach, centre.x() + reach, centre.y() + reach);
    QPainter &painter = this->painter();
    painter.setPen(circlePen(devicePixels(width_), colour));
    painter.setBrush(QColor::fromRgb(kCircleFill));
    painter.drawEllipse(QPointF(std::round(c.x()), std::round(c.y())), r, r);
    painter.setBrush(Qt::NoBrush);
    changed();
}

void Picture::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    else
        QFrame::mouseDoubleClickEvent(event);
}

void Picture::paintEvent(QPaintEvent *event)
{
    fitImage();
    finish();
    QFrame::paintEvent(event);
    QPainter screen(this);
    const QRect inner = contentsRect();
    // The axis letters are cut out of the region to paint, and under a clip of several
    // rectangles the painter blends the image span by span, handing the spans to other
    // threads. Clipped to one rectangle at a time, it copies whole rows.
    //
    // At a ratio that is not whole, the painter rounds a clip rectangle's place and size to
    // device pixels apart, so that two rectangles that meet between device pixels can leave
    // the row or column of device pixels between them to neither. Each rectangle is widened
    // by a pixel of the widget, or more below 1, to take it in; the system clip still keeps
    // the painting to the region, and where two overlap both copy the image there.
    const int widen = ratio_ == std::floor(ratio_) ? 0 : static_cast<int>(std::ceil(1 / ratio_));
    for (const QRect &rect : event->region()) {
        const QRect target = rect.adjusted(-widen, -widen, widen, widen) & inner;
        if (target.isEmpty())
            continue;
        screen.setClipRect(target);
        const QRect source = target.translated(-inner.topLeft());
        if (ratio_ == 1) {
            screen.drawImage(target.topLeft(), image_, source);
        } else {
            // The image's device pixels one for one onto the screen's.
            screen.drawImage(
                QRectF(target), image_,
                QRectF(QPointF(source.topLeft()) * ratio_, QSizeF(source.size()) * ratio_));
        }
    }
}

void Picture::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitImage();
}

void Picture::fitImage()
{
    // A widget that was never shown gets no resize event, so the size is checked on use; the
    // ratio changes when the window moves to a screen of another scale.
    const qreal ratio = devicePixelRatioF();
    const QSize size = (QSizeF(contentsRect().size()) * ratio).toSize().expandedTo(QSize(1, 1));
    if (size == image_.size() && ratio == ratio_)
        return;
    finish();
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(colours::white);
    if (!image_.isNull()) {
        QPainter copy(&resized);
        if (ratio != ratio_)
            copy.scale(ratio / ratio_, ratio / ratio_);
        copy.drawImage(0, 0, image_);
    }
    // Blank only when there was nothing to carry over.
    tiles_.reset(size, image_.isNull());
    blankColour_ = colours::white;
    ratio_ = ratio;
    image_ = resized;
}

} // namespace talvenor
