#include "drawing/export.h"

#include "analysis/description.h"
#include "drawing/jpeg.h"
#include "drawing/svg.h"
#include "exercise/exercise.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace talvenor
{

namespace
{

// The kinds of file the figure is saved as, told by the ending of the name.
enum class FigureKind { Png, Jpeg, Svg, Unknown };

FigureKind kindOfName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return FigureKind::Png;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return FigureKind::Jpeg;
    if (suffix == QLatin1String("svg"))
        return FigureKind::Svg;
    return FigureKind::Unknown;
}

} // namespace

QSize figureSize(const Figure &figure)
{
    return figure.picture.deviceIndependentSize().toSize();
}

QImage figureImage(const Figure &figure)
{
    QImage image = figure.picture.copy();
    QPainter painter(&image);
    paintFigureLabels(painter, figure.labels);
    return image;
}

QByteArray figureSvgData(const Figure &figure)
{
    return figureSvg(figure.log, figureSize(figure), figure.labels, figure.title,
                     figure.description);
}

namespace
{

DrawingExport exportOf(const Figure &figure)
{
    return {[&figure] { return figureImage(figure); }, [&figure] { return figureSvgData(figure); }};
}

} // namespace

QMimeData *drawingMimeData(const DrawingExport &drawing)
{
    auto *data = new QMimeData;
    data->setImageData(drawing.image());
    data->setData(QStringLiteral("image/svg+xml"), drawing.svg());
    return data;
}

QMimeData *figureMimeData(const Figure &figure)
{
    return drawingMimeData(exportOf(figure));
}

FigureFile figureFile(const Figure &figure, const QString &asked)
{
    return drawingFile(exportOf(figure), asked);
}

FigureFile drawingFile(const DrawingExport &drawing, const QString &asked)
{
    // A name that asks for none of the kinds offered is written as PNG, under its name
    // with the ending added.
    FigureKind kind = kindOfName(asked);
    FigureFile file;
    file.path = asked;
    if (kind == FigureKind::Unknown) {
        kind = FigureKind::Png;
        file.path += QStringLiteral(".png");
    }
    if (kind == FigureKind::Svg) {
        file.data = drawing.svg();
        return file;
    }
    if (kind == FigureKind::Jpeg) {
        // A line drawing: every pixel's colour kept, little compression.
        file.data = jpegBytes(drawing.image());
        return file;
    }
    QBuffer buffer(&file.data);
    buffer.open(QIODevice::WriteOnly);
    if (!drawing.image().save(&buffer, "PNG"))
        file.data.clear();
    return file;
}

QString printedTitle()
{
    return QStringLiteral("TALVENOR — Plans de l'espace");
}

bool printFigure(QPagedPaintDevice &device, const Figure &figure, const ShownRun &shown)
{
    const QSize size = figureSize(figure);
    return printDrawing(
        device, size, shown,
        [&figure, size](QPainter &painter) {
            painter.setClipRect(QRectF(0, 0, size.width(), size.height()));
            paintFigure(painter, figure.log, size, figure.labels, kPrintedWidthFactor);
            painter.setClipping(false);
        },
        printedLegend(shown.run ? &shown.run->analysis : nullptr));
}

bool printDrawing(QPagedPaintDevice &device, QSize size, const ShownRun &shown,
                  const std::function<void(QPainter &)> &paint,
                  const std::vector<std::string> &legend)
{
    const QString title = printedTitle();

    // Margins of at least 15 mm all round: wider ones chosen in the dialog stay.
    const QMarginsF asked = device.pageLayout().margins(QPageLayout::Millimeter);
    constexpr double kLeast = 15;
    device.setPageMargins(QMarginsF(std::max(asked.left(), kLeast), std::max(asked.top(), kLeast),
                                    std::max(asked.right(), kLeast),
                                    std::max(asked.bottom(), kLeast)),
                          QPageLayout::Millimeter);

    // The page's width holds the figure: the texts are laid out in figure pixels at that
    // scale, 12 points on a page as wide as the figure at 96 to the inch, the heading 16.
    const double pageWidth = device.width(), pageHeight = device.height();
    const double widthScale = pageWidth / size.width();
    const double points =
        static_cast<double>(device.logicalDpiX()) / kFigurePixelsPerInch / widthScale;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(6, static_cast<int>(std::lround(16 * points))));
    QFont small = font;
    small.setPixelSize(std::max(5, static_cast<int>(std::lround(13 * points))));
    QFont heading(QStringLiteral("Arial"));
    heading.setPixelSize(std::max(8, static_cast<int>(std::lround(21 * points))));
    heading.setBold(true);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(font), smallMetrics(small), headingMetrics(heading);

    // Under the figure: its scale; the equations; the verdict, the case, the point and the
    // direction exactly; the legend.
    struct Paragraph {
        QString text;
        const QFont *font;
        double gapBefore;
    };
    std::vector<Paragraph> paragraphs;
    const double gap = metrics.lineSpacing() * 0.6;
    if (shown.run) {
        bool first = true;
        for (const std::string &equation : rowEquations(shown.run->texts)) {
            paragraphs.push_back({QString::fromStdString(equation), &font, first ? gap : 0});
            first = false;
        }
        const ProjectorTexts texts = projectorTexts(*shown.run);
        paragraphs.push_back(
            {QString::fromUtf8(outcomeText(shown.run->analysis.outcome)), &bold, gap});
        paragraphs.push_back({QString::fromStdString(texts.caseLine), &font, 0});
        for (const std::string &text : {texts.point, texts.direction})
            if (!text.empty())
                paragraphs.push_back({QString::fromStdString(text).simplified(), &font, 0});
    }
    bool firstLegend = true;
    for (const std::string &line : legend) {
        paragraphs.push_back({QString::fromStdString(line), &small, firstLegend ? gap : 0});
        firstLegend = false;
    }
    const QString scaleLine = QString::fromStdString(scaleText(shown.scale));
    const double headingHeight = headingMetrics.lineSpacing() + gap;
    auto boxOf = [&](const Paragraph &p) {
        return QFontMetricsF(*p.font).boundingRect(QRectF(0, 0, size.width(), 1e6),
                                                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                                   p.text);
    };
    double textHeight = metrics.lineSpacing();
    for (const Paragraph &p : paragraphs)
        textHeight += p.gapBefore + boxOf(p).height();

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // As wide as the page, lower only when the page is too short; the painter's origin is the
    // corner of the page's margins.
    const double scale =
        std::min(widthScale, pageHeight / (headingHeight + size.height() + textHeight + 4));
    painter.scale(scale, scale);
    painter.translate(std::max(0.0, (pageWidth / scale - size.width()) / 2), 0);

    painter.setPen(Qt::black);
    painter.setFont(heading);
    painter.drawText(QRectF(0, 0, size.width(), headingMetrics.lineSpacing()),
                     Qt::AlignHCenter | Qt::AlignTop, title);
    painter.translate(0, headingHeight);

    painter.save();
    paint(painter);
    painter.restore();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(-0.5, -0.5, size.width() + 1, size.height() + 1));

    painter.setFont(font);
    double y = size.height() + 4;
    painter.drawText(QRectF(0, y, size.width(), metrics.lineSpacing()),
                     Qt::AlignRight | Qt::AlignTop, scaleLine);
    y += metrics.lineSpacing();
    for (const Paragraph &p : paragraphs) {
        y += p.gapBefore;
        const QRectF box = boxOf(p);
        painter.setFont(*p.font);
        painter.drawText(QRectF(0, y, size.width(), box.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, p.text);
        y += box.height();
    }
    return painter.end();
}

} // namespace talvenor
