#include "drawing/space_paint.h"

#include "analysis/words.h"
#include "drawing/export.h"
#include "drawing/pens.h"
#include "drawing/surface.h"
#include "numbers/formats.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace talvenor
{

namespace
{

// The oblique figure's colours: its axes, its unit vectors and blue line, its black lines, and
// the piercing point's ring and fill.
const QColor kRed = QColor::fromRgb(colours::red), kBlue = QColor::fromRgb(colours::blue),
             kBlack = QColor::fromRgb(colours::black), kMagenta = QColor::fromRgb(colours::magenta),
             kPointFill = QColor::fromRgb(kCircleFill);

} // namespace

SpaceScene spaceSceneOf(const ShownRun &shown)
{
    // The rows as the printed page writes them, m at its exact value (export.h).
    return spaceScene(shown, shownEquations(shown));
}

namespace
{

// Square ends, as the picture's solid lines have, flat ones for dots. A round end would send
// every wide line through the painter's general stroker, some ten times slower than its own
// rasterizer of straight lines.
QPen pen(const QColor &colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p(colour, width, style, style == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap);
    p.setCosmetic(false);
    return p;
}

QFont font(double pixels, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    return f;
}

// A polygon of the screen: how thick it is (twice its area over its longest chord) and that
// chord, between its two corners farthest apart.
struct Seen {
    double thickness = 0;
    QPointF from, to;
};

Seen seenOf(const QPolygonF &polygon)
{
    Seen seen;
    double twiceArea = 0, longest = 0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF &p = polygon[i], &q = polygon[(i + 1) % polygon.size()];
        twiceArea += p.x() * q.y() - q.x() * p.y();
        for (int j = i + 1; j < polygon.size(); ++j) {
            const double d = QLineF(p, polygon[j]).length();
            if (d > longest) {
                longest = d;
                seen.from = p;
                seen.to = polygon[j];
            }
        }
    }
    seen.thickness = longest > 0 ? std::abs(twiceArea) / longest : 0;
    return seen;
}

// One line of text in a rectangle, centred across it as asked and down it. Placed from the
// font's metrics and drawn at its baseline, without the layout that drawing into a rectangle
// makes at every call.
void drawLine(QPainter &painter, const QFontMetricsF &metrics, const QRectF &rect,
              Qt::Alignment across, const QString &text)
{
    if (text.isEmpty())
        return;
    double x = rect.left();
    if (across != Qt::AlignLeft) {
        const double width = metrics.horizontalAdvance(text);
        x = across == Qt::AlignRight ? rect.right() - width : rect.center().x() - width / 2;
    }
    const double baseline = rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(QPointF(x, baseline), text);
}

// The legend's rows: a sample of what is drawn, and its text.
struct LegendRow {
    enum class Sample { Plane, Line, None } sample = Sample::None;
    int row = 0; // the plane's row, 0 to 2
    QString text;
};

std::vector<LegendRow> legendOf(const SpaceScene &scene)
{
    std::vector<LegendRow> rows;
    if (scene.kind == SpaceCase::Axes)
        return rows;
    for (int r = 0; r < 3; ++r) {
        const SpaceRow &row = scene.rows[r];
        const std::string &equation = scene.equations[r];
        const std::string name = words::plane(r + 1);
        switch (row.shown) {
        case RowShown::Plane: {
            std::string names = name;
            for (int s = r + 1; s < 3; ++s)
                if (scene.rows[s].shown == RowShown::Same && scene.rows[s].same == r + 1)
                    names = words::legendSame(names, words::plane(s + 1));
            rows.push_back({LegendRow::Sample::Plane, r,
                            QString::fromStdString(equation.empty()
                                                       ? names
                                                       : words::legendEquation(names, equation))});
            break;
        }
        case RowShown::NotAPlane:
            rows.push_back(
                {LegendRow::Sample::None, r,
                 QString::fromStdString(equation.empty()
                                            ? words::legendNotAPlane(name)
                                            : words::legendNotAPlaneEquation(name, equation))});
            break;
        case RowShown::Incalculable:
            rows.push_back({LegendRow::Sample::None, r,
                            QString::fromStdString(words::legendIncalculable(name))});
            break;
        case RowShown::Same:
        case RowShown::Empty:
            break;
        }
    }
    if (!scene.lines.empty() && scene.lines.front().main)
        rows.push_back({LegendRow::Sample::Line, 0,
                        QString::fromStdString(words::legendCommonLine(
                            words::plane(scene.lineRows[0]), words::plane(scene.lineRows[1])))});
    return rows;
}

// The legend's measures at a width factor: its text, the room around it, its samples and
// its lines.
struct LegendMeasures {
    QFont text;
    QFontMetricsF metrics;
    double pad, sample, line;
    explicit LegendMeasures(double f)
        : text(font(13 * f)), metrics(text), pad(6 * f), sample(22 * f),
          line(metrics.height() + 3 * f)
    {
    }
};

QSizeF legendSizeOf(const std::vector<LegendRow> &legend, const LegendMeasures &m)
{
    if (legend.empty())
        return {};
    double width = 0;
    for (const LegendRow &row : legend)
        width = std::max(width, m.metrics.horizontalAdvance(row.text));
    return QSizeF(3 * m.pad + m.sample + width,
                  2 * m.pad + m.line * static_cast<double>(legend.size()));
}

} // namespace

SpaceLayout spaceLayout(const QRectF &rect, const QSizeF &legend, double gap)
{
    SpaceLayout layout;
    auto squareIn = [](const QRectF &area) {
        const double side = std::max(0.0, std::min(area.width(), area.height()));
        QRectF square(0, 0, side, side);
        square.moveCenter(area.center());
        return square;
    };
    layout.figure = squareIn(rect);
    if (legend.isEmpty())
        return layout;
    layout.legend = QRectF(rect.topLeft() + QPointF(gap, gap), legend);
    if (!layout.figure.intersects(layout.legend.adjusted(-gap, -gap, gap, gap)))
        return layout;
    // Beside the legend, or under it: whichever leaves the larger square.
    QRectF right = rect, under = rect;
    right.setLeft(std::min(rect.right(), layout.legend.right() + gap));
    under.setTop(std::min(rect.bottom(), layout.legend.bottom() + gap));
    const QRectF besides = squareIn(right), below = squareIn(under);
    layout.figure = besides.width() >= below.width() ? besides : below;
    return layout;
}

SpaceLayout spaceLayoutOf(const SpaceScene &scene, const QRectF &rect, int widthFactor)
{
    const LegendMeasures measures(std::max(1, widthFactor));
    return spaceLayout(rect, legendSizeOf(legendOf(scene), measures), measures.pad);
}

void paintSpace(QPainter &painter, const QRectF &rect, const SpaceScene &scene,
                const Camera &camera, int widthFactor, SpaceScale scaleShown)
{
    const double f = std::max(1, widthFactor);
    const std::vector<LegendRow> legend = legendOf(scene);
    const LegendMeasures measures(f);
    const SpaceLayout layout = spaceLayout(rect, legendSizeOf(legend, measures), measures.pad);
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // A box of half-side `reach` fits whatever the direction: its corners lie within
    // reach * sqrt(3) of the centre.
    const Camera::Basis basis = camera.basis();
    const QPointF centre = layout.figure.center();
    const double side = layout.figure.width();
    const double scale = camera.zoom * 0.96 * side / (2 * std::sqrt(3.0) * scene.reach);
    auto at = [&](const Vec3 &p) {
        const ScreenPoint s = basis.project(p);
        return QPointF(centre.x() + s.x * scale, centre.y() - s.y * scale);
    };

    // The pieces, far to near.
    const std::vector<SpacePiece> &pieces = scene.partition.pieces();
    QPolygonF polygon;
    for (int k : scene.partition.backToFront(basis.eye)) {
        const SpacePiece &piece = pieces[k];
        const auto role = static_cast<SpaceRole>(piece.role);
        if (piece.kind == SpacePiece::Kind::Polygon) {
            polygon.clear();
            for (const Vec3 &v : piece.points)
                polygon << at(v);
            // A plane seen edge on is a line of the screen: drawn as a thick line of its
            // colour, as a teacher draws it.
            const Seen seen = seenOf(polygon);
            if (seen.thickness < 1) {
                painter.setPen(pen(spaceColours::edge[piece.index], 3 * f));
                painter.drawLine(seen.from, seen.to);
                continue;
            }
            // Filled without antialiasing, which costs several times as much over the large
            // areas of the planes: every side of a piece is under a line drawn smooth, its
            // edge on the box or a line common to two planes.
            QColor fill = spaceColours::plane[piece.index];
            fill.setAlpha(spaceColours::kFillAlpha);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.drawPolygon(polygon);
            painter.setRenderHint(QPainter::Antialiasing, true);
            continue;
        }
        if (piece.kind != SpacePiece::Kind::Segment)
            continue;
        const QPointF from = at(piece.points[0]), to = at(piece.points[1]);
        switch (role) {
        case SpaceRole::Edge:
            painter.setPen(pen(spaceColours::edge[piece.index], f));
            break;
        case SpaceRole::Line: {
            const bool main = scene.lines[piece.index].main;
            const QColor colour = main ? (scene.blue ? kBlue : kBlack) : spaceColours::lineOfTwo;
            if (QLineF(from, to).length() < 2 * f) {
                // Seen end on: a dot, large enough to find.
                const double radius = (main ? 4.5 : 3) * f;
                painter.setPen(Qt::NoPen);
                painter.setBrush(colour);
                painter.drawEllipse(from, radius, radius);
                continue;
            }
            painter.setPen(pen(colour, main ? 3 * f : 1.2 * f));
            break;
        }
        case SpaceRole::AxisPositive:
            painter.setPen(pen(kRed, f));
            break;
        case SpaceRole::AxisNegative:
            painter.setPen(pen(kRed, f, Qt::DotLine));
            break;
        case SpaceRole::UnitVector:
            // Short strokes at the origin, as in the oblique figure; zoomed in until they
            // would look like lines of the figure, they are left out.
            if (QLineF(from, to).length() > side / 12)
                continue;
            painter.setPen(pen(kBlue, 2 * f));
            break;
        case SpaceRole::BoxEdge:
            painter.setPen(pen(spaceColours::box, f));
            break;
        case SpaceRole::Construction:
            painter.setPen(pen(kMagenta, f, Qt::DotLine));
            break;
        case SpaceRole::Fill:
            continue;
        }
        painter.drawLine(from, to);
    }

    // The axis letters beyond the ends of the positive half-axes, pushed away from the
    // centre (an axis seen end on keeps its letter to the lower left, as x in the oblique
    // figure).
    const QFont letters = font(14 * f, true);
    painter.setFont(letters);
    painter.setPen(kBlack);
    const QFontMetricsF letterMetrics(letters);
    const char *const names[3] = {"X", "Y", "Z"};
    const Vec3 ends[3] = {{scene.reach, 0, 0}, {0, scene.reach, 0}, {0, 0, scene.reach}};
    for (int k = 0; k < 3; ++k) {
        const QPointF end = at(ends[k]);
        QPointF away = end - centre;
        const double length = std::hypot(away.x(), away.y());
        away = length > 2 * f ? away / length : QPointF(-0.7071067811865476, 0.7071067811865476);
        const QString name = QString::fromLatin1(names[k]);
        const QSizeF size(letterMetrics.horizontalAdvance(name), letterMetrics.height());
        const QPointF middle = end + away * (0.5 * std::max(size.width(), size.height()) + 4 * f);
        drawLine(painter, letterMetrics,
                 QRectF(middle - QPointF(size.width() / 2, size.height() / 2), size),
                 Qt::AlignHCenter, name);
    }

    const QFontMetricsF &metrics = measures.metrics;
    painter.setFont(measures.text);

    // The piercing point, as the oblique figure marks it, with its coordinates.
    if (scene.point) {
        const QPointF p = at(*scene.point);
        const double radius = 4 * f;
        painter.setPen(pen(kMagenta, f));
        painter.setBrush(kPointFill);
        painter.drawEllipse(p, radius, radius);
        const Vec3 &q = *scene.point;
        const QString coordinates = QStringLiteral("(%1, %2, %3)")
                                        .arg(QString::fromStdString(formatOneDecimal(q.x)),
                                             QString::fromStdString(formatOneDecimal(q.y)),
                                             QString::fromStdString(formatOneDecimal(q.z)));
        const QRectF box(p + QPointF(radius + 4 * f, -radius - 4 * f - metrics.height()),
                         QSizeF(metrics.horizontalAdvance(coordinates) + 4 * f, metrics.height()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 200));
        painter.drawRect(box);
        painter.setPen(kBlack);
        drawLine(painter, metrics, box, Qt::AlignHCenter, coordinates);
    }

    // The legend, in the upper left corner, the figure beside it.
    const double pad = measures.pad, sample = measures.sample, line = measures.line;
    if (!legend.empty()) {
        const double width = layout.legend.width() - 3 * pad - sample;
        const QRectF &frame = layout.legend;
        painter.setPen(pen(spaceColours::box, f));
        painter.setBrush(QColor(255, 255, 255, 220));
        painter.drawRect(frame);
        double y = frame.top() + pad;
        for (const LegendRow &row : legend) {
            const QRectF swatch(frame.left() + pad, y + 3 * f, sample, line - 6 * f);
            switch (row.sample) {
            case LegendRow::Sample::Plane: {
                QColor fill = spaceColours::plane[row.row];
                fill.setAlpha(spaceColours::kFillAlpha * 2);
                painter.setPen(pen(spaceColours::edge[row.row], f));
                painter.setBrush(fill);
                painter.drawRect(swatch);
                break;
            }
            case LegendRow::Sample::Line:
                painter.setPen(pen(scene.blue ? kBlue : kBlack, 3 * f));
                painter.drawLine(QPointF(swatch.left(), swatch.center().y()),
                                 QPointF(swatch.right(), swatch.center().y()));
                break;
            case LegendRow::Sample::None:
                break;
            }
            painter.setPen(kBlack);
            drawLine(painter, metrics, QRectF(swatch.right() + pad, y, width + pad, line),
                     Qt::AlignLeft, row.text);
            y += line;
        }
    }

    // The view's name, when it has one, and the scale, along the bottom.
    painter.setPen(QColor(80, 80, 80));
    const QRectF bottom(rect.left() + pad, rect.bottom() - pad - line, rect.width() - 2 * pad,
                        line);
    drawLine(painter, metrics, bottom, Qt::AlignLeft,
             QString::fromStdString(words::viewName(namedView(scene, camera))));
    if (scaleShown == SpaceScale::Shown)
        drawLine(painter, metrics, bottom, Qt::AlignRight,
                 QString::fromStdString(words::scaleOf(scene.scale)));
    painter.restore();
}

SpaceDrawing::SpaceDrawing(SpaceScene scene, const Camera &camera, QSizeF size, QString title)
    : scene_(std::move(scene)), camera_(camera), size_(size.expandedTo(QSizeF(1, 1))),
      title_(std::move(title))
{
}

void SpaceDrawing::paint(QPainter &painter, Medium medium) const
{
    paintSpace(painter, QRectF(QPointF(0, 0), size_), scene_, camera_, widthFactorOn(medium),
               medium == Medium::Printer ? SpaceScale::Left : SpaceScale::Shown);
}

std::unique_ptr<Drawing> SpaceDrawing::fitted(const QSizeF &room) const
{
    if (!(room.width() > 0 && room.height() > 0))
        return nullptr;
    // As high as a square as wide as the room under the legend, the legend's gap above and
    // under it.
    const LegendMeasures measures(kPrintedWidthFactor);
    const QSizeF legend = legendSizeOf(legendOf(scene_), measures);
    const double above = legend.isEmpty() ? 0 : legend.height() + 2 * measures.pad;
    const double height = std::min(room.height(), room.width() + above);
    return std::make_unique<SpaceDrawing>(scene_, camera_, QSizeF(room.width(), height), title_);
}

QString SpaceDrawing::description() const
{
    return QString::fromStdString(describeSpace(scene_, camera_));
}

} // namespace talvenor
