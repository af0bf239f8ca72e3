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

QMimeData *figureMimeData(const Figure &figure)
{
    auto *data = new QMimeData;
    data->setImageData(figureImage(figure));
    data->setData(QStringLiteral("image/svg+xml"), figureSvgData(figure));
    return data;
}

FigureFile figureFile(const Figure &figure, const QString &asked)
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
        file.data = figureSvgData(figure);
        return file;
    }
    if (kind == FigureKind::Jpeg) {
        // A line drawing: every pixel's colour kept, little compression.
        file.data = jpegBytes(figureImage(figure));
        return file;
    }
    QBuffer buffer(&file.data);
    buffer.open(QIODevice::WriteOnly);
    if (!figureImage(figure).save(&buffer, "PNG"))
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
    const QString title = printedTitle();

    // Margins of at least 15 mm all round: wider ones chosen in the dialog stay.
    const QMarginsF asked = device.pageLayout().margins(QPageLayout::Millimeter);
    constexpr double kLeast = 15;
    device.setPageMargins(QMarginsF(std::max(asked.left(), kLeast), std::max(asked.top(), kLeast),
                                    std::max(asked.right(), kLeast),
                                    std::max(asked.bottom(), kLeast)),
                          QPageLayout::Millimeter);

    // The texts around the figure, sized in figure pixels: 12 points at 96 to the inch, the
    // heading 16 points.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    QFont heading(QStringLiteral("Arial"));
    heading.setPixelSize(21);
    heading.setBold(true);
    const QFontMetricsF metrics(font);
    const QFontMetricsF headingMetrics(heading);
    const QString scaleLine = QString::fromStdString(scaleText(shown.scale));
    QStringList equations;
    if (shown.run)
        for (const std::string &equation : rowEquations(shown.run->texts))
            equations << metrics.elidedText(QString::fromStdString(equation), Qt::ElideRight,
                                            size.width());
    const QString verdictText =
        shown.run ? QString::fromUtf8(outcomeText(shown.run->analysis.outcome)) : QString();
    const double gap = metrics.lineSpacing();
    const double headingHeight = headingMetrics.lineSpacing() + gap;
    const QRectF verdictBox =
        verdictText.isEmpty()
            ? QRectF()
            : metrics.boundingRect(QRectF(0, 0, size.width(), 1e6),
                                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, verdictText);
    // Under the figure: its scale, a gap, the equations, a gap and the verdict.
    const double textHeight = metrics.lineSpacing() + gap +
                              equations.size() * metrics.lineSpacing() +
                              (verdictText.isEmpty() ? 0 : gap + verdictBox.height());

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // True scale when the page allows it, else as large as fits; the painter's origin is the
    // corner of the page's margins.
    const double pageWidth = device.width(), pageHeight = device.height();
    const double scale = std::min({static_cast<double>(device.logicalDpiX()) / kFigurePixelsPerInch,
                                   pageWidth / size.width(),
                                   pageHeight / (headingHeight + size.height() + textHeight)});
    painter.scale(scale, scale);
    painter.translate(std::max(0.0, (pageWidth / scale - size.width()) / 2), 0);

    painter.setPen(Qt::black);
    painter.setFont(heading);
    painter.drawText(QRectF(0, 0, size.width(), headingMetrics.lineSpacing()),
                     Qt::AlignHCenter | Qt::AlignTop, title);
    painter.translate(0, headingHeight);

    painter.setClipRect(QRectF(0, 0, size.width(), size.height()));
    paintFigure(painter, figure.log, size, figure.labels);
    painter.setClipping(false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(-0.5, -0.5, size.width() + 1, size.height() + 1));

    painter.setFont(font);
    double y = size.height() + 4;
    painter.drawText(QRectF(0, y, size.width(), metrics.lineSpacing()),
                     Qt::AlignRight | Qt::AlignTop, scaleLine);
    y += metrics.lineSpacing() + gap;
    for (const QString &equation : equations) {
        painter.drawText(QRectF(0, y, size.width(), metrics.lineSpacing()),
                         Qt::AlignLeft | Qt::AlignTop, equation);
        y += metrics.lineSpacing();
    }
    if (!verdictText.isEmpty())
        painter.drawText(QRectF(0, y + gap, size.width(), verdictBox.height() + gap),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, verdictText);
    return painter.end();
}

} // namespace talvenor
