#include "drawing/export.h"

#include "drawing/svg.h"
#include "numbers/lire.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace talvenor
{

namespace
{

// A box's text as printed: as typed, cut short when it is very long, and "0" when empty,
// since an empty box reads as 0.
QString printedBox(const QString &text)
{
    constexpr int kLongest = 40;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("0");
    if (trimmed.size() > kLongest)
        return trimmed.left(kLongest) + QChar(0x2026);
    return trimmed;
}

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

// Why a file could not be written, in French. The system's own text is English, so the
// usual causes are named from the error number the failing call left, then from what Qt
// says went wrong.
QString writeFailure(int error, QFileDevice::FileError kind)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("dossier introuvable");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission refusée");
    case ENOSPC:
        return QStringLiteral("disque plein");
    case EDQUOT:
        return QStringLiteral("quota de disque dépassé");
    case EROFS:
        return QStringLiteral("support en lecture seule");
    case EISDIR:
        return QStringLiteral("c'est un dossier");
    case ENAMETOOLONG:
        return QStringLiteral("nom trop long");
    case EIO:
        return QStringLiteral("erreur d'entrée-sortie");
    default:
        break;
    }
    switch (kind) {
    case QFileDevice::OpenError:
        return QStringLiteral("ouverture impossible");
    case QFileDevice::PermissionsError:
        return QStringLiteral("permission refusée");
    case QFileDevice::RenameError:
        return QStringLiteral("le fichier n'a pas pu être mis en place");
    default:
        return QStringLiteral("erreur d'écriture");
    }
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
    return figureSvg(figure.log, figure.picture.size(), figure.labels, figure.title,
                     figure.description);
}

QMimeData *figureMimeData(const Figure &figure)
{
    auto *data = new QMimeData;
    data->setImageData(figureImage(figure));
    data->setData(QStringLiteral("image/svg+xml"), figureSvgData(figure));
    return data;
}

SavedFigure saveFigure(const Figure &figure, const QString &asked)
{
    // A name that asks for none of the kinds offered is written as PNG, under its name
    // with the ending added.
    FigureKind kind = kindOfName(asked);
    SavedFigure saved;
    saved.path = asked;
    if (kind == FigureKind::Unknown) {
        kind = FigureKind::Png;
        saved.path += QStringLiteral(".png");
    }
    // Written beside the file and put in its place only when complete: a failure leaves
    // any file already there as it was.
    QSaveFile file(saved.path);
    errno = 0;
    bool written = file.open(QIODevice::WriteOnly);
    int error = errno;
    if (written) {
        switch (kind) {
        case FigureKind::Svg: {
            const QByteArray data = figureSvgData(figure);
            written = !data.isEmpty() && file.write(data) == data.size();
            break;
        }
        case FigureKind::Jpeg:
            // A line drawing: little compression, so that the dots and lines stay sharp.
            written =
                figureImage(figure).convertToFormat(QImage::Format_RGB32).save(&file, "JPEG", 95);
            break;
        default:
            written = figureImage(figure).save(&file, "PNG");
            break;
        }
        if (written) {
            errno = 0;
            written = file.commit();
        } else {
            file.cancelWriting();
        }
        error = errno;
    }
    saved.written = written;
    if (!written)
        saved.reason = writeFailure(error, file.error());
    return saved;
}

QString saveFailureText(const SavedFigure &saved)
{
    return QStringLiteral("L'image n'a pas pu être enregistrée dans\n%1\n(%2).")
        .arg(QDir::toNativeSeparators(saved.path), saved.reason);
}

QString printedEquation(const QStringList &boxes)
{
    const QChar minus(0x2212);
    // The sign and the digits of a box as typed; an empty box reads 0.
    struct Term {
        double value;
        bool negative;
        QString digits;
    };
    const auto term = [&boxes](int k) {
        const QString typed = k < boxes.size() ? boxes[k] : QString();
        const double value = lire(typed.toStdString());
        QString digits = printedBox(typed);
        bool negative = false;
        if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
            negative = digits.front() == QLatin1Char('-');
            digits = digits.mid(1).trimmed();
        }
        return Term{value, negative && value != 0, value == 0 ? QStringLiteral("0") : digits};
    };

    QString left;
    const char *const unknowns[3] = {"x", "y", "z"};
    for (int k = 0; k < 3; ++k) {
        const Term t = term(k);
        if (t.value == 0)
            continue; // a zero term is not written
        const QString coefficient =
            t.value == 1 || t.value == -1 ? QString() : t.digits; // x, not 1x
        if (left.isEmpty())
            left = t.negative ? QString(minus) : QString();
        else
            left += t.negative ? QStringLiteral(" %1 ").arg(minus) : QStringLiteral(" + ");
        left += coefficient + QLatin1String(unknowns[k]);
    }
    if (left.isEmpty())
        left = QStringLiteral("0");
    const Term d = term(3);
    return left + QStringLiteral(" = ") + (d.negative ? QString(minus) : QString()) + d.digits;
}

QStringList printedEquations(const std::array<QString, 12> &boxes)
{
    QStringList equations;
    for (int r = 0; r < 3; ++r) {
        bool empty = true;
        QStringList row;
        for (int k = 0; k < 4; ++k) {
            row << boxes[4 * r + k];
            empty = empty && row.back().trimmed().isEmpty();
        }
        if (!empty)
            equations
                << QStringLiteral("P%1 :  %2").arg(QString::number(r + 1), printedEquation(row));
    }
    return equations;
}

QString printedTitle()
{
    return QStringLiteral("TALVENOR — Plans de l'espace");
}

bool printFigure(QPagedPaintDevice &device, const Figure &figure, const PrintedText &text)
{
    const QSize size = figure.picture.size();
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
    const QString scaleText = QStringLiteral("Échelle : %1").arg(text.scale);
    QStringList equations;
    for (const QString &equation : printedEquations(text.boxes))
        equations << metrics.elidedText(equation, Qt::ElideRight, size.width());
    const QString verdictText =
        text.run ? QString::fromUtf8(outcomeText(text.run->outcome)) : QString();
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
                     Qt::AlignRight | Qt::AlignTop, scaleText);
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
