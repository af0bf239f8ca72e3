#pragma once
// A view for a class: a window of its own that belongs to another window and shows full screen
// on that window's screen, black on white. Escape, F11 or a click gives the window back, active,
// its focus where it was when the view opened.

#include <QPointer>
#include <QWidget>

namespace talvenor
{

// The width factor of a figure `side` pixels across, full screen, that the window shows
// `picture` pixels across: twice the growth of the figure, rounded, and never less than 2. A
// whole number, so that the thickened lines and dots stay sharp.
int projectorWidthFactor(int side, int picture);

class FullScreenView : public QWidget
{
    Q_OBJECT

public:
    // Hidden until opened.
    explicit FullScreenView(QWidget *window);

protected:
    // Opening, in two steps: takeScreen remembers the window's focus and takes the window's
    // screen, sized to it before the view shows so that the first paint is the last; then,
    // the content set, showTo shows the view full screen and gives the keys to `focus`.
    void takeScreen();
    void showTo(QWidget *focus);

    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QWidget> returnFocus_;
};

} // namespace talvenor
