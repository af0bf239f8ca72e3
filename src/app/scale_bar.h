#pragma once
// HScroll1, the scale bar under the picture.

#include <QScrollBar>

namespace talvenor
{

// The scale bar. A modal message box ends any auto-repeat of its arrows or track, so that
// holding the mouse on it never piles up runs behind the box. A step repaints the band of
// the bar that the handle left and entered, not the whole bar: each step comes with a new
// figure, and the bar should add as little as it can to that repaint.
class ScaleBar : public QScrollBar
{
    Q_OBJECT

public:
    ScaleBar(Qt::Orientation orientation, QWidget *parent);
    void stopRepeat() { setRepeatAction(QAbstractSlider::SliderNoAction); }
    // While changed() is emitted: whether a key pressed on the bar, with the focus, made the
    // change (not the mouse, nor a key the projector view passes on).
    bool steppedByKey() const { return keyed_; }

signals:
    // Once for each arrow, track click or key, and once when a drag of the handle ends on a
    // new value; never in the middle of a drag.
    void changed(int value);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void report();
    QRect handleRect() const;
    bool atEnd() const { return value() == minimum() || value() == maximum(); }

    int reported_ = 0; // the value changed last reported
    bool pressing_ = false;
    bool keyed_ = false;
    QRect paintedHandle_;
    bool paintedAtEnd_ = true;
};

} // namespace talvenor
