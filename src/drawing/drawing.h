#pragma once
// A drawing: anything the program draws that can leave a window (the figure of a run, the
// space view, the elimination's board, a column of a printed page). It has a size in its own
// units, the figure's pixels for a picture, and paints itself into (0, 0)-(size) of any
// painter for a medium, so that the screen, the image, the SVG drawing and the printed page
// are one painting with one parameter. The media and the printed page are drawing/export.h
// and drawing/page.h.

#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;

namespace talvenor
{

// Where a drawing is painted. A medium decides what a drawing may do differently: the
// picture's image is its pixels as drawn, its SVG drawing and its page are vectors, and on
// paper the marks are thicker.
enum class Medium { Screen, Image, Svg, Printer };

// The figure's marks on paper: twice as thick as on screen, so that a dot of a dotted line
// (a pixel square on screen, a quarter of a millimetre at the page's width) survives a
// photocopy; as drawn on every other medium.
inline constexpr int kPrintedWidthFactor = 2;
inline constexpr int widthFactorOn(Medium medium)
{
    return medium == Medium::Printer ? kPrintedWidthFactor : 1;
}

class Drawing
{
public:
    virtual ~Drawing() = default;

    // The drawing's size in its own units; its image has as many pixels times pixelRatio().
    virtual QSizeF size() const = 0;
    // Paints the drawing into (0, 0)-(size) of the painter's coordinates. The painter's
    // state is given back as it was received.
    virtual void paint(QPainter &painter, Medium medium) const = 0;

    // Device pixels to a unit in the drawing's image: the screen's ratio for a picture drawn
    // at 150 % or 200 %, else 1.
    virtual double pixelRatio() const { return 1; }
    // The SVG document's title and description: the drawing named and said in words.
    virtual QString title() const { return {}; }
    virtual QString description() const { return {}; }

    // The same drawing drawn again for a page that has `room` for it, in the drawing's units:
    // as wide as the room and no higher. None for a drawing of one size only (a picture's
    // pixels), which the page scales.
    virtual std::unique_ptr<Drawing> fitted(const QSizeF & /*room*/) const { return nullptr; }
};

} // namespace talvenor
