#include "app/projector.h"

#include "analysis/description.h"
#include "app/accessibility.h"
#include "app/window.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace talvenor
{

namespace
{

// The axis letters, twice as large beside the figure as in the picture.
constexpr double kLetterGrowth = 2;

// The letters of the picture on a figure `grow` times its size: each box at its place, grown
// outward from its corner nearest the figure's centre (so that it covers no more of the axis
// it names than in the picture) and kept inside the figure, its letter grown alike.
std::vector<FigureLabel> largeLetters(const std::vector<FigureLabel> &labels, double grow,
                                      QSizeF bounds)
{
    std::vector<FigureLabel> large;
    const QPointF centre(bounds.width() / 2, bounds.height() / 2);
    for (const FigureLabel &label : labels) {
        const QRectF at(label.rect.topLeft() * grow, label.rect.size() * grow);
        const QSizeF size = at.size() * kLetterGrowth;
        QRectF rect(at.topLeft(), size);
        if (at.center().x() < centre.x())
            rect.moveRight(at.right());
        if (at.center().y() < centre.y())
            rect.moveBottom(at.bottom());
        rect.moveLeft(std::clamp(rect.left(), 0.0, std::max(0.0, bounds.width() - rect.width())));
        rect.moveTop(std::clamp(rect.top(), 0.0, std::max(0.0, bounds.height() - rect.height())));
        QFont font = label.font;
        font.setPointSizeF(font.pointSizeF() * grow * kLetterGrowth);
        large.push_back({label.text, rect, font});
    }
    return large;
}

} // namespace

ProjectorContent projectorContent(Figure figure, const ShownRun &shown)
{
    ProjectorContent content;
    content.figure = std::move(figure);
    content.scale = shown.scale;
    if (shown.run) {
        for (const std::string &equation : namedEquations(shown))
            content.equations << fromUtf8(equation);
        const FamilyTexts family = familyTexts(shown);
        if (!family.equations.empty()) {
            content.family << fromUtf8(family.heading);
            for (const std::string &equation : family.equations)
                content.family << fromUtf8(equation);
            content.atValue = fromUtf8(family.atValue);
        }
        const ProjectorTexts texts = projectorTexts(*shown.run);
        content.verdict = fromUtf8(texts.verdict);
        content.spoken = fromUtf8(texts.spoken);
        content.caseLine = fromUtf8(texts.caseLine);
        content.point = fromUtf8(texts.point);
        content.direction = fromUtf8(texts.direction);
    }
    return content;
}

// The figure of the view: the log replayed into an image of the widget's size when the figure
// or the size changes, and that image copied to the screen. A graphic for a screen reader,
// named "Figure" and described by the run, as Picture1 is.
class ProjectedFigure : public QWidget
{
public:
    explicit ProjectedFigure(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("figure"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        makeGraphic(this); // before anything asks for its accessible interface
        setAccessibleName(QStringLiteral("Figure"));
        // The view opens with the focus here, so that a screen reader reads the figure; the
        // keys it does not take go on to the view.
        setFocusPolicy(Qt::StrongFocus);
    }

    void setFigure(const Figure *figure)
    {
        figure_ = figure;
        drawn_ = false;
        update();
    }

    int widthFactor() const
    {
        const int picture = figure_ ? figureSize(*figure_).width() : 0;
        return projectorWidthFactor(width(), picture > 0 ? picture : width());
    }

    const QImage &image()
    {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1));
        if (drawn_ && image_.size() == pixels)
            return image_;
        if (image_.size() != pixels) {
            image_ = QImage(pixels, QImage::Format_RGB32);
            image_.setDevicePixelRatio(ratio);
        }
        image_.fill(Qt::white);
        if (figure_) {
            QPainter painter(&image_);
            const QSize side = size().expandedTo(QSize(1, 1));
            const int picture = figureSize(*figure_).width();
            const double grow = picture > 0 ? static_cast<double>(side.width()) / picture : 1;
            paintFigure(painter, figure_->log, side,
                        largeLetters(figure_->labels, grow, QSizeF(side)), widthFactor());
        }
        drawn_ = true;
        return image_;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, image());
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        drawn_ = false;
    }

private:
    const Figure *figure_ = nullptr;
    QImage image_;
    bool drawn_ = false;
};

Projector::Projector(QWidget *window, std::function<Figure()> figure)
    : FullScreenView(window), windowFigure_(std::move(figure))
{
    setObjectName(QStringLiteral("Projector"));
    setWindowTitle(QString::fromUtf8("TALVENOR — Vue projecteur"));

    figure_ = new ProjectedFigure(this);
    auto text = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QString::fromUtf8(name));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        return label;
    };
    verdict_ = text("verdict");
    family_ = text("family");
    equations_ = text("equations");
    case_ = text("case");
    point_ = text("point");
    direction_ = text("direction");
    scale_ = text("scale");
    // A scale step is heard as the new scale, then as the window's verdict.
    makeNotification(scale_);
}

void Projector::open(const ShownRun &shown)
{
    takeScreen();
    setContent(projectorContent(windowFigure_(), shown));
    showTo(figure_);
}

void Projector::follow(const ShownRun &shown)
{
    if (isVisible())
        setContent(projectorContent(windowFigure_(), shown));
}

void Projector::setContent(const ProjectorContent &content)
{
    // A scale step changes the figure and the scale's text alone: the texts stay where they
    // are laid out.
    const bool sameTexts =
        content.verdict == content_.verdict && content.equations == content_.equations &&
        content.family == content_.family && content.atValue == content_.atValue &&
        content.point == content_.point && content.caseLine == content_.caseLine &&
        content.direction == content_.direction && laidOut_;
    content_ = content;
    figure_->setFigure(&content_.figure);
    figure_->setAccessibleDescription(content_.figure.description);
    showText(verdict_, content_.verdict);
    verdict_->setAccessibleName(content_.spoken);
    showText(case_, content_.caseLine);
    showText(point_, content_.point);
    showText(direction_, content_.direction);
    const QString scale = fromUtf8(scaleText(content_.scale));
    const bool stepped = isVisible() && scale_->text() != scale;
    showText(scale_, scale);
    if (stepped)
        announce(scale_);
    if (!sameTexts)
        layOut();
}

const QImage &Projector::figureImage()
{
    return figure_->image();
}

QRect Projector::figureRect() const
{
    return figure_->geometry();
}

int Projector::widthFactor() const
{
    return figure_->widthFactor();
}

void Projector::layOut()
{
    laidOut_ = true;
    // Large type: some 40 pixels on a screen 1080 high, never under 18.
    const int pixels = std::max(18, height() / 27);
    if (verdict_->font().pixelSize() != pixels) {
        QFont font = arial(12);
        font.setPixelSize(pixels);
        for (QLabel *label : {family_, equations_, case_, point_, direction_, scale_})
            label->setFont(font);
        font.setBold(true);
        verdict_->setFont(font);
    }
    const int margin = pixels / 2, gap = pixels / 3;
    const int textWidth = std::max(1, width() - 2 * margin);

    // The equations side by side when they fit, else one to a row: the family's after their
    // heading, the run's after the value of m they are at.
    const QFontMetrics metrics(equations_->font());
    const auto rows = [&metrics, textWidth](QLabel *label, const QStringList &texts) {
        QStringList elided;
        for (const QString &text : texts)
            elided << metrics.elidedText(text, Qt::ElideRight, textWidth);
        const QString row = elided.join(QStringLiteral("      "));
        showText(label, metrics.horizontalAdvance(row) <= textWidth
                            ? row
                            : elided.join(QLatin1Char('\n')));
    };
    rows(family_, content_.family);
    rows(equations_, content_.atValue.isEmpty()
                         ? content_.equations
                         : QStringList{content_.atValue} + content_.equations);

    // The texts from the bottom up; an empty one takes no room.
    int y = height() - margin;
    for (QLabel *label : {scale_, direction_, point_, equations_, family_, case_, verdict_}) {
        const bool shown = !label->text().isEmpty();
        if (label->isHidden() == shown)
            label->setVisible(shown);
        if (!shown)
            continue;
        const int h = label->heightForWidth(textWidth);
        y -= h;
        label->setGeometry(margin, y, textWidth, h);
        y -= gap;
    }
    // The figure: a square as large as fits above them, centred.
    const int room = y - margin;
    const int side = std::max(1, std::min(textWidth, room));
    figure_->setGeometry((width() - side) / 2, margin + (room - side) / 2, side, side);
}

void Projector::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void Projector::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (bar_) {
            // The bar takes the key as if it had the focus, and steps as it would.
            QKeyEvent key(event->type(), event->key(), event->modifiers(), event->text(),
                          event->isAutoRepeat(), static_cast<quint16>(event->count()));
            // The window's run announces its verdict, once, as a step of the bar does.
            QCoreApplication::sendEvent(bar_, &key);
            return;
        }
        break;
    default:
        break;
    }
    FullScreenView::keyPressEvent(event);
}

} // namespace talvenor
