#include "drawing/export.h"

#include "analysis/description.h"
#include "drawing/jpeg.h"
#include "drawing/page.h"
#include "drawing/svg.h"
#include "drawing/words.h"
#include "exercise/equation.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

void FigureDrawing::paint(QPainter &painter, Medium medium) const
{
    const QSize size = figureSize(figure_);
    switch (medium) {
    case Medium::Screen:
    case Medium::Image:
        painter.drawImage(QPointF(0, 0), figure_.picture);
        paintFigureLabels(painter, figure_.labels);
        return;
    case Medium::Svg:
        paintFigure(painter, figure_.log, size, figure_.labels);
        return;
    case Medium::Printer:
        painter.save();
        painter.setClipRect(QRectF(0, 0, size.width(), size.height()));
        paintFigure(painter, figure_.log, size, figure_.labels, widthFactorOn(medium));
        painter.restore();
        return;
    }
}

QImage drawingImage(const Drawing &drawing)
{
    const double ratio = drawing.pixelRatio();
    QImage image((drawing.size() * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing.paint(painter, Medium::Image);
    return image;
}

QByteArray drawingSvg(const Drawing &drawing)
{
    return svgDrawing(drawing.size().toSize(), drawing.title(), drawing.description(),
                      [&drawing](QPainter &painter) { drawing.paint(painter, Medium::Svg); });
}

QMimeData *drawingMimeData(const Drawing &drawing)
{
    auto *data = new QMimeData;
    data->setImageData(drawingImage(drawing));
    data->setData(QStringLiteral("image/svg+xml"), drawingSvg(drawing));
    return data;
}

FigureFile drawingFile(const Drawing &drawing, const QString &asked)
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
        file.data = drawingSvg(drawing);
        return file;
    }
    if (kind == FigureKind::Jpeg) {
        // A line drawing: every pixel's colour kept, little compression.
        file.data = jpegBytes(drawingImage(drawing));
        return file;
    }
    QBuffer buffer(&file.data);
    buffer.open(QIODevice::WriteOnly);
    if (!drawingImage(drawing).save(&buffer, "PNG"))
        file.data.clear();
    return file;
}

QString printedTitle()
{
    return QString::fromStdString(words::runPageTitle());
}

std::array<std::optional<std::string>, 3> shownEquations(const ShownRun &shown)
{
    std::array<std::optional<std::string>, 3> equations;
    if (!shown.run)
        return equations;
    const RealRoot *m = irrationalValue(shown);
    const BoxTexts &boxes = m ? shown.family : shown.run->texts;
    for (int r = 0; r < 3; ++r) {
        const std::array<std::string, 4> row = {boxes[4 * r], boxes[4 * r + 1], boxes[4 * r + 2],
                                                boxes[4 * r + 3]};
        if (!(isBlankBox(row[0]) && isBlankBox(row[1]) && isBlankBox(row[2]) && isBlankBox(row[3])))
            equations[r] = equationText(row, kPageEquation, m);
    }
    return equations;
}

std::vector<std::string> namedEquations(const ShownRun &shown)
{
    if (!shown.run)
        return {};
    const RealRoot *m = irrationalValue(shown);
    return rowEquations(m ? shown.family : shown.run->texts, "P", " :  ", m);
}

FamilyTexts familyTexts(const ShownRun &shown)
{
    FamilyTexts texts;
    if (!shown.run || !shown.m)
        return texts;
    texts.heading = words::familyHeading();
    for (const std::string &equation : rowEquations(shown.family))
        texts.equations.push_back(equation);
    texts.atValue = words::atValueOfM(shown.m->text);
    return texts;
}

bool printRunPage(QPagedPaintDevice &device, const Drawing &drawing, const ShownRun &shown,
                  const std::vector<std::string> &legend)
{
    Document document(device, Document::Setup{});
    if (!document.begin())
        return false;

    // The page's width holds the drawing: the texts are laid out in its units at that scale,
    // 12 points on a page as wide as the drawing at 96 to the inch, the heading 16.
    const double width = drawing.size().width();
    const double widthScale = document.page().width() / width;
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
    const double gap = lineSpacing(font) * 0.6;

    // The heading; the drawing, framed; its scale; the equations; the verdict, the case, the
    // point and the direction exactly; the legend. A style is {font, alignment, room above,
    // room below, indent, lines}.
    const Block title =
        Block::text(printedTitle(), {heading, Qt::AlignHCenter | Qt::AlignTop, 0, gap, 0, 1});
    std::vector<Block> below{Block::space(4),
                             Block::text(QString::fromStdString(scaleText(shown.scale)),
                                         {font, Qt::AlignRight | Qt::AlignTop, 0, 0, 0, 1})};
    auto paragraph = [&below](const QString &text, const QFont &in, double before) {
        below.push_back(Block::text(text, {in, Qt::AlignLeft | Qt::AlignTop, before}));
    };
    if (shown.run) {
        bool first = true;
        // With m in the boxes: the family as typed, then the value the run is made at.
        const FamilyTexts family = familyTexts(shown);
        if (!family.equations.empty()) {
            paragraph(QString::fromStdString(family.heading), font, gap);
            for (const std::string &equation : family.equations)
                paragraph(QString::fromStdString(equation), font, 0);
            paragraph(QString::fromStdString(family.atValue), font, gap);
            first = false;
        }
        for (const std::string &equation : namedEquations(shown)) {
            paragraph(QString::fromStdString(equation), font, first ? gap : 0);
            first = false;
        }
        const ProjectorTexts texts = projectorTexts(*shown.run);
        paragraph(QString::fromUtf8(texts.verdict), bold, gap);
        paragraph(QString::fromStdString(texts.caseLine), font, 0);
        for (const std::string &text : {texts.point, texts.direction})
            if (!text.empty())
                paragraph(QString::fromStdString(text).simplified(), font, 0);
    }
    bool firstLegend = true;
    for (const std::string &line : legend) {
        paragraph(QString::fromStdString(line), small, firstLegend ? gap : 0);
        firstLegend = false;
    }

    // A drawing that can be drawn again at another size takes what the page leaves it under
    // the heading and above the texts, as wide as the page.
    double texts = title.height(width, nullptr);
    for (const Block &block : below)
        texts += block.height(width, nullptr);
    const double pageHeight = document.page().height() / widthScale;
    const std::unique_ptr<Drawing> fitted = drawing.fitted(QSizeF(width, pageHeight - texts));

    Column page(width);
    page.add(title);
    // The drawing is the caller's, or the one drawn for the page: the column only points at it.
    page.add(Block::drawing(
        std::shared_ptr<const Drawing>(std::shared_ptr<void>(), fitted ? fitted.get() : &drawing),
        true));
    for (Block &block : below)
        page.add(std::move(block));
    // As wide as the page, lower only when the page is too short.
    document.addFitted(page);
    return document.end();
}

} // namespace talvenor
