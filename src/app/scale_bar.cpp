#include "app/scale_bar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace talvenor
{

ScaleBar::ScaleBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    // The handle follows the drag (a bar without tracking repaints itself whole at every
    // step), but the value is reported only when the drag ends.
    connect(this, &QAbstractSlider::valueChanged, this, &ScaleBar::report);
    connect(this, &QAbstractSlider::sliderReleased, this, &ScaleBar::report);
    // The style draws a pressed handle a little outside its rectangle: pressing and
    // releasing it repaints the whole bar.
    connect(this, &QAbstractSlider::sliderPressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractSlider::sliderReleased, this, qOverload<>(&QWidget::update));
    reported_ = value();
}

void ScaleBar::report()
{
    if (!isSliderDown() && !pressing_ && value() != reported_) {
        reported_ = value();
        emit changed(reported_);
    }
}

void ScaleBar::mousePressEvent(QMouseEvent *event)
{
    // A click that moves the handle to the pointer and starts a drag sets the value before
    // the drag begins: what a press sets is reported only once the press is handled, and
    // not at all if it began a drag.
    pressing_ = true;
    QScrollBar::mousePressEvent(event);
    pressing_ = false;
    report();
}

void ScaleBar::keyPressEvent(QKeyEvent *event)
{
    keyed_ = hasFocus();
    QScrollBar::keyPressEvent(event);
    keyed_ = false;
}

void ScaleBar::hideEvent(QHideEvent *event)
{
    // Hiding the bar in the middle of a drag (the window minimised) ends the drag, which
    // reports where it ended; the bar would otherwise wait for a release that never comes.
    QScrollBar::hideEvent(event);
    if (isSliderDown())
        setSliderDown(false);
}

void ScaleBar::sliderChange(SliderChange change)
{
    // At either end of the range a style may draw an arrow as disabled, so reaching or
    // leaving an end repaints the whole bar. Only Fusion, Qt's own style, is known to draw
    // nothing that depends on the value outside the handle; any other style gets the whole
    // bar repainted.
    if (change != SliderValueChange || atEnd() || paintedAtEnd_ || paintedHandle_.isEmpty() ||
        style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QScrollBar::sliderChange(change);
        return;
    }
    // The style draws the handle's edges a pixel or so outside its rectangle, so the
    // repainted band is a little wider, and as high as the bar.
    const QRect band = paintedHandle_.united(handleRect());
    update(QRect(band.left() - 4, 0, band.width() + 8, height()));
}

void ScaleBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    paintedHandle_ = handleRect();
    paintedAtEnd_ = atEnd();
}

QRect ScaleBar::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

} // namespace talvenor
