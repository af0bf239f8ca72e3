#pragma once
// Which squares of an image hold something drawn since it was last made one colour. A figure
// leaves most of the picture blank (the axes and a few lines cross it), so that clearing only
// the squares drawn on takes a third of the time of filling the whole image, which at 200 %
// is some 4.5 MB.
//
// Whoever draws marks what it draws, generously: a square marked and left blank costs a
// little time, a square drawn on and left unmarked would keep a piece of the last figure.
//
// The same squares tell what the screen must be given again: those drawn on, and those made
// blank, since it was last told.

#include <QImage>
#include <QPoint>

#include <algorithm>
#include <vector>

namespace talvenor
{

class Tiles
{
public:
    static constexpr int kSide = 32; // pixels of a square's side

    // An image of `size`, blank when `blank`, else drawn all over; either way changed all over.
    void reset(QSize size, bool blank);
    // The pixels from (left, top) to (right, bottom) included, clipped to the image.
    void mark(int left, int top, int right, int bottom)
    {
        if (right < 0 || bottom < 0 || left >= width_ || top >= height_)
            return;
        const int c0 = std::max(left, 0) / kSide, c1 = std::min(right, width_ - 1) / kSide;
        const int r0 = std::max(top, 0) / kSide, r1 = std::min(bottom, height_ - 1) / kSide;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                drawn_[static_cast<std::size_t>(r * columns_ + c)] = 1;
    }
    // A square of `side` pixels from (left, top), wholly inside the image: the point of a
    // figure, which comes by thousands.
    void markSquare(int left, int top, int side)
    {
        const int c = left / kSide, r = top / kSide;
        const std::size_t at = static_cast<std::size_t>(r * columns_ + c);
        drawn_[at] = 1;
        if ((left + side - 1) / kSide != c || (top + side - 1) / kSide != r)
            mark(left, top, left + side - 1, top + side - 1);
    }
    // Every pixel within `reach` of the segment from p to q (pixel coordinates).
    void markSegment(QPointF p, QPointF q, int reach);
    // Makes every square drawn on `colour` again, in `image` (of the size given to reset).
    void clear(QImage &image, QRgb colour);

    // The squares whose pixels may have changed since the last call, by rows of `columns()`
    // (1 where changed): drawn on since the last clear, or made blank by a clear since.
    const std::vector<unsigned char> &takeChanged();
    int columns() const { return columns_; }
    int rows() const { return rows_; }

private:
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<unsigned char> drawn_;   // by rows of squares, 1 where drawn on
    std::vector<unsigned char> blanked_; // 1 where a clear made the square blank
    std::vector<unsigned char> changed_; // what takeChanged gives
};

} // namespace talvenor
