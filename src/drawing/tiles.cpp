/*
 * Records which kSide-pixel squares of an image were drawn on, so that clear repaints only those
 * and takeChanged tells which squares the screen must be given again. Each square has a drawn
 * flag, set by the marking calls and reset by clear, and a blanked flag, set by clear and reset by
 * takeChanged. reset must come first with the image's size; drawing is then marked as it is made,
 * and clear is given that same image.
 */
#include "drawing/tiles.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace talvenor
{

void Tiles::reset(QSize size, bool blank)
{
    // A negative size counts as 0: no squares, and every mark and clear does nothing.
    width_ = std::max(size.width(), 0);
    height_ = std::max(size.height(), 0);
    // Rounded up so a partial square at the edge counts: a width of 100 gives (100 + 31) / 32 = 4
    // columns, the last covering pixels 96 to 99.
    columns_ = (width_ + kSide - 1) / kSide;
    rows_ = (height_ + kSide - 1) / kSide;
    const std::size_t squares =
        static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    // Every blanked flag starts at 1 so the first takeChanged reports the whole image.
    drawn_.assign(squares, blank ? 0 : 1);
    blanked_.assign(squares, 1);
}

const std::vector<unsigned char> &Tiles::takeChanged()
{
    changed_.resize(drawn_.size());
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        // A square blanked is reported once; a drawn square stays reported until a clear resets
        // it.
        changed_[i] = drawn_[i] | blanked_[i];
        blanked_[i] = 0;
    }
    return changed_;
}

void Tiles::markSegment(QPointF p, QPointF q, int reach)
{
    // A non-finite end would make the floors below undefined when cast to int.
    if (!(std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(q.x()) &&
          std::isfinite(q.y())))
        return;
    if (p.y() > q.y())
        std::swap(p, q);
    // Band by band of square rows: the part of the segment whose y falls in the band, widened
    // by `reach` every way.
    const double top = p.y() - reach, bottom = q.y() + reach;
    const int r0 = std::max(0, static_cast<int>(std::floor(top / kSide)));
    const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor(bottom / kSide)));
    const double dy = q.y() - p.y();
    for (int r = r0; r <= r1; ++r) {
        // Example: p (0, 0), q (64, 64), reach 2, band 1 (y 32 to 63): y 30 to 64, x 30 to 64,
        // widened to 28 to 66, marking columns 0 to 2.
        const double y0 = std::max(p.y(), static_cast<double>(r * kSide) - reach);
        const double y1 = std::min(q.y(), static_cast<double>((r + 1) * kSide) + reach);
        double x0 = p.x(), x1 = q.x();
        // A level segment (dy 0) spans its whole x range in its one band.
        if (dy > 0) {
            const double t0 = std::clamp((y0 - p.y()) / dy, 0.0, 1.0);
            const double t1 = std::clamp((y1 - p.y()) / dy, 0.0, 1.0);
            x0 = p.x() + t0 * (q.x() - p.x());
            x1 = p.x() + t1 * (q.x() - p.x());
        }
        const double left = std::min(x0, x1) - reach, right = std::max(x0, x1) + reach;
        if (right < 0 || left >= width_)
            continue;
        const int c0 = std::max(0, static_cast<int>(std::floor(left / kSide)));
        const int c1 = std::min(columns_ - 1, static_cast<int>(std::floor(right / kSide)));
        for (int c = c0; c <= c1; ++c)
            drawn_[static_cast<std::size_t>(r * columns_ + c)] = 1;
    }
}

void Tiles::clear(QImage &image, QRgb colour)
{
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // White, the colour of every figure's start, is four equal bytes: the library's memset
    // fills a run of them several times faster than a loop of pixels.
    const bool bytewise = colour == (colour & 0xff) * 0x01010101u;
    for (int r = 0; r < rows_; ++r) {
        const int y0 = r * kSide, y1 = std::min(height_, y0 + kSide);
        // Runs of marked squares along the row, each filled row by row.
        for (int c = 0; c < columns_;) {
            if (!drawn_[static_cast<std::size_t>(r * columns_ + c)]) {
                ++c;
                continue;
            }
            int end = c;
            // Adjacent marked squares are taken as one run, flagged blank together, so each pixel
            // row of the run is filled in one call.
            while (end < columns_ && drawn_[static_cast<std::size_t>(r * columns_ + end)]) {
                drawn_[static_cast<std::size_t>(r * columns_ + end)] = 0;
                blanked_[static_cast<std::size_t>(r * columns_ + end++)] = 1;
            }
            const int x0 = c * kSide, x1 = std::min(width_, end * kSide);
            for (int y = y0; y < y1; ++y) {
                auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
                if (bytewise)
                    std::memset(line + x0, colour & 0xff, sizeof(QRgb) * (x1 - x0));
                else
                    std::fill(line + x0, line + x1, colour);
            }
            c = end;
        }
    }
}

} // namespace talvenor
