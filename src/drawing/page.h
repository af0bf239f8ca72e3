#pragma once
// Printed pages composed of blocks stacked one under the other: texts, drawings and empty
// space. A Column stacks them across a width in its own units and is itself a drawing, so a
// whole column can be placed on a page scaled to fit it (the page of a run); a Document
// stacks them down the pages of a printer or PDF writer, between margins, and begins a new
// page when the next block does not fit in what is left of the page (the discussion, a
// worksheet).
//
// Texts are measured with the fonts of the device they are laid out for (a Column's, or the
// Document's printer), so that the lines break on paper where they were measured.

#include "drawing/drawing.h"

#include <QFont>
#include <QMarginsF>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;

namespace talvenor
{

// How a text stands in its block. Lengths are in the units of the column or page.
struct TextStyle {
    QFont font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    double before = 0; // room above the text
    double after = 0;  // room below it
    double indent = 0; // room on its left
    // 0: the text wrapped to the width, its box as tall as its lines. Otherwise one line, not
    // wrapped, in a box this many of the font's line spacings tall (aligned in it by `align`).
    double lines = 0;
};

// The line spacing of a font on a device (the screen's when none is given).
double lineSpacing(const QFont &font, const QPaintDevice *device = nullptr);

// One block of a page or column, as wide as it is.
class Block
{
public:
    // A text in its style.
    static Block text(const QString &text, const TextStyle &style);
    // A drawing at its own size, or scaled down to the width when it is wider; `framed` draws
    // a thin black frame around it, in the drawing's units.
    static Block drawing(std::shared_ptr<const Drawing> drawing, bool framed = false);
    // Empty room.
    static Block space(double height);

    // The block's height across `width`, its texts measured for `metrics`.
    double height(double width, const QPaintDevice *metrics) const;
    // Paints the block across (0, top)-(width, top + height).
    void paint(QPainter &painter, double top, double width, Medium medium,
               const QPaintDevice *metrics) const;

private:
    QRectF textBox(double width, const QPaintDevice *metrics) const;
    double drawingScale(double width) const;

    enum class Kind { Text, Drawing, Space };
    Kind kind_ = Kind::Space;
    QString text_;
    TextStyle style_;
    std::shared_ptr<const Drawing> drawing_;
    bool framed_ = false;
    double space_ = 0;
};

// Blocks stacked across a width, in the column's own units, measured with the screen's
// fonts unless a device is given.
class Column : public Drawing
{
public:
    explicit Column(double width, const QPaintDevice *metrics = nullptr);

    void add(Block block) { blocks_.push_back(std::move(block)); }

    QSizeF size() const override;
    void paint(QPainter &painter, Medium medium) const override;

private:
    double width_;
    const QPaintDevice *metrics_;
    std::vector<Block> blocks_;
};

// The pages of a printer or a PDF writer, in its pixels, the origin at the corner of the
// margins of the page being painted.
class Document
{
public:
    struct Setup {
        double margin = 15;    // millimetres, all round
        bool keepWider = true; // wider margins chosen in the print dialog stay
        bool numbered = false; // each page's number at its bottom right, in 11 points
    };

    explicit Document(QPagedPaintDevice &device, const Setup &setup);
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;
    ~Document();

    // Sets the margins and starts the first page; false when the device cannot start.
    bool begin();
    // The device to measure texts for.
    const QPaintDevice *device() const;
    // The area of a page that blocks fill: (0, 0) at the corner of the margins.
    QRectF page() const;
    // The height left on the page being painted.
    double room() const { return page().height() - y_; }

    // Places the block under the last one, or at the top of a new page when it does not fit
    // in the room left; a block taller than a page starts one and runs past its foot.
    void add(const Block &block);
    // Places the drawing as wide as the page, lower when the room left is too short for it,
    // centred across the page.
    void addFitted(const Drawing &drawing);
    // Ends the document; false when the device cannot finish it.
    bool end();

private:
    void newPage();
    void numberPage();

    QPagedPaintDevice &device_;
    Setup setup_;
    QPainter painter_;
    double y_ = 0;
    int pageNumber_ = 1;
};

} // namespace talvenor
