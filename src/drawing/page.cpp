/*
 * Stacks text, drawing and space blocks down a column or down printed pages. A Block measures its
 * height for a width and a device and paints itself at a given top; Column adds these heights for
 * its size and paints its blocks in order, moving down by each one's height. Document keeps a
 * running y_ on the current page and starts a new page when a block will not fit. Each page is
 * numbered as it is left, in newPage and in end. begin must come first: it sets the margins,
 * resets y_ and the page number, and starts the painter.
 */
#include "drawing/page.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPen>

#include <algorithm>

namespace talvenor
{

double lineSpacing(const QFont &font, const QPaintDevice *device)
{
    // Measuring with the device's own metrics makes heights match the printer's resolution; a null
    // device falls back to the screen's.
    return device ? QFontMetricsF(font, device).lineSpacing() : QFontMetricsF(font).lineSpacing();
}

Block Block::text(const QString &text, const TextStyle &style)
{
    Block block;
    block.kind_ = Kind::Text;
    block.text_ = text;
    block.style_ = style;
    return block;
}

Block Block::drawing(std::shared_ptr<const Drawing> drawing, bool framed)
{
    Block block;
    block.kind_ = Kind::Drawing;
    block.drawing_ = std::move(drawing);
    block.framed_ = framed;
    return block;
}

// kind_ keeps its default, Space.
Block Block::space(double height)
{
    Block block;
    block.space_ = height;
    return block;
}

// A box of fixed lines is lines times the line spacing, and the text is never measured. Otherwise
// the text is wrapped in a room tall enough for any text and measured. The indent narrows the box,
// down to zero width.
QRectF Block::textBox(double width, const QPaintDevice *metrics) const
{
    const double inner = std::max(0.0, width - style_.indent);
    if (style_.lines > 0)
        return QRectF(style_.indent, 0, inner, style_.lines * lineSpacing(style_.font, metrics));
    const QRectF room(0, 0, inner, 1e6);
    const int flags = static_cast<int>(style_.align) | Qt::TextWordWrap;
    const double height =
        metrics ? QFontMetricsF(style_.font, metrics).boundingRect(room, flags, text_).height()
                : QFontMetricsF(style_.font).boundingRect(room, flags, text_).height();
    return QRectF(style_.indent, 0, inner, height);
}

double Block::drawingScale(double width) const
{
    const double own = drawing_->size().width();
    // Drawings are only shrunk: own 800 across a width of 600 gives 0.75. A zero own width keeps 1
    // rather than dividing by zero.
    return own > width && own > 0 ? width / own : 1;
}

double Block::height(double width, const QPaintDevice *metrics) const
{
    if (kind_ == Kind::Drawing)
        return drawing_->size().height() * drawingScale(width);
    if (kind_ == Kind::Space)
        return space_;
    return style_.before + textBox(width, metrics).height() + style_.after;
}

void Block::paint(QPainter &painter, double top, double width, Medium medium,
                  const QPaintDevice *metrics) const
{
    if (kind_ == Kind::Drawing) {
        const QSizeF size = drawing_->size();
        const double scale = drawingScale(width);
        painter.save();
        painter.translate(0, top);
        if (scale != 1)
            painter.scale(scale, scale);
        // The inner save keeps the drawing's pen, brush and transform changes away from the frame,
        // which is drawn in the scaled units.
        painter.save();
        drawing_->paint(painter, medium);
        painter.restore();
        if (framed_) {
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            // The 1-unit pen is centred half a unit outside the drawing, so the frame's stroke
            // lies just outside its area.
            painter.drawRect(QRectF(-0.5, -0.5, size.width() + 1, size.height() + 1));
        }
        painter.restore();
        return;
    }
    if (kind_ == Kind::Space)
        return;
    const QRectF box = textBox(width, metrics).translated(0, top + style_.before);
    painter.setPen(Qt::black);
    painter.setFont(style_.font);
    // Fixed-line text is not wrapped, matching how textBox measured it.
    const int flags = static_cast<int>(style_.align) | (style_.lines > 0 ? 0 : Qt::TextWordWrap);
    painter.drawText(box, flags, text_);
}

Column::Column(double width, const QPaintDevice *metrics) : width_(width), metrics_(metrics) {}

QSizeF Column::size() const
{
    double height = 0;
    for (const Block &block : blocks_)
        height += block.height(width_, metrics_);
    return QSizeF(width_, height);
}

void Column::paint(QPainter &painter, Medium medium) const
{
    double y = 0;
    for (const Block &block : blocks_) {
        block.paint(painter, y, width_, medium, metrics_);
        // y advances by the same height that size() adds, so painting and size agree.
        y += block.height(width_, metrics_);
    }
}

namespace
{

QFont numberFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11);
    return font;
}

} // namespace

Document::Document(QPagedPaintDevice &device, const Setup &setup) : device_(device), setup_(setup)
{
}

Document::~Document()
{
    if (painter_.isActive())
        end();
}

bool Document::begin()
{
    const double least = setup_.margin;
    QMarginsF margins(least, least, least, least);
    // Each margin is the larger of the device's current margin and the setup's least.
    if (setup_.keepWider) {
        const QMarginsF asked = device_.pageLayout().margins(QPageLayout::Millimeter);
        margins = QMarginsF(std::max(asked.left(), least), std::max(asked.top(), least),
                            std::max(asked.right(), least), std::max(asked.bottom(), least));
    }
    device_.setPageMargins(margins, QPageLayout::Millimeter);
    y_ = 0;
    pageNumber_ = 1;
    return painter_.begin(&device_);
}

const QPaintDevice *Document::device() const
{
    return &device_;
}

QRectF Document::page() const
{
    // The number's line and as much again above it are kept free: a line spacing of 50 device
    // pixels leaves the page 100 shorter.
    double height = device_.height();
    // The number's line and as much again above it are kept free.
    if (setup_.numbered)
        height -= 2 * lineSpacing(numberFont(), &device_);
    return QRectF(0, 0, device_.width(), height);
}

void Document::add(const Block &block)
{
    const double width = page().width();
    const double height = block.height(width, &device_);
    // The y_ > 0 test keeps a block taller than a page from starting new page after new page; at
    // the top it is painted and runs past the foot.
    if (y_ > 0 && height > room())
        newPage();
    block.paint(painter_, y_, width, Medium::Printer, &device_);
    y_ += height;
}

void Document::addFitted(const Drawing &drawing)
{
    const QSizeF size = drawing.size();
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const QRectF area = page();
    // Both limits apply: page width 2000, room 1500 and a drawing of 1000 by 1000 give min(2, 1.5)
    // = 1.5. The drawing is then shifted (2000 / 1.5 - 1000) / 2 ≈ 167 drawing units to centre it.
    const double scale = std::min(area.width() / size.width(), room() / size.height());
    painter_.save();
    if (y_ != 0)
        painter_.translate(0, y_);
    painter_.scale(scale, scale);
    painter_.translate(std::max(0.0, (area.width() / scale - size.width()) / 2), 0);
    drawing.paint(painter_, Medium::Printer);
    painter_.restore();
    y_ += size.height() * scale;
}

void Document::numberPage()
{
    if (!setup_.numbered)
        return;
    const QFont font = numberFont();
    const double line = lineSpacing(font, &device_);
    painter_.save();
    painter_.setPen(Qt::black);
    painter_.setFont(font);
    painter_.drawText(QRectF(0, device_.height() - line, device_.width(), line),
                      Qt::AlignRight | Qt::AlignBottom, QString::number(pageNumber_));
    painter_.restore();
}

void Document::newPage()
{
    // The page is numbered before the device moves on to the next one.
    numberPage();
    device_.newPage();
    ++pageNumber_;
    y_ = 0;
}

bool Document::end()
{
    // Ending a document that was never begun returns false; the destructor only ends an active
    // painter, so end never runs twice.
    if (!painter_.isActive())
        return false;
    numberPage();
    return painter_.end();
}

} // namespace talvenor
