#pragma once
// The space view, "TALVENOR — Vue 3D": a window of its own in which the planes of the last
// run stand in space and turn, painted by drawing/space_paint from a value computed from the
// run (the window reads no other window's widgets).
//
// Turning: a drag turns the figure as if held (sideways about z, up and down with z kept
// upright); the arrow keys move the eye by 5 degrees (right and left about z, up and down in
// height, short of the poles); the wheel, + and -, Page Up and Page Down zoom; Home goes back
// to the start view, the direction of the oblique figure. The buttons along the bottom edge
// give the views at one click, each with its key: along the line of the figure (D), along x
// (X), along y (Y), from above (Z) and the start view (Home), each reached in about 300 ms.
// The view along the line is disabled when there is no line, its tooltip saying why.
//
// The figure is a graphic named "Vue 3D" for a screen reader, described by what is drawn and
// from where; a turn is spoken once it settles ("azimut 30°, hauteur 20°"). Its context menu
// copies, saves and prints the view as the picture's does, and F11 shows it full screen for a
// projector, its lines at least twice as thick. Escape leaves full screen, then closes the
// window, the main window taking the keys back with its focus where it was.
//
// The window belongs to the main window and stays above it (a dialog's window, not modal), so
// that a click on RUN leaves it in sight; it opens beside the main window where the screen has
// room, else beside the part of the main window the student types in (spaceViewPlace).

#include "analysis/shown_run.h"
#include "app/window.h"
#include "drawing/alerts.h"
#include "drawing/space_paint.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;

class QPushButton;
class QTimer;
class QVariantAnimation;

namespace talvenor
{

class FigureMenu;

// Where the space view's frame first stands, all in screen coordinates: given the free area of
// the screen, the main window's frame and the part of it that stays in sight (its boxes and
// buttons), the size wanted and the least size worth opening. Beside the main window, on the
// side with more room, when that room is at least `least` wide; else on the side of the part
// kept in sight that has more room, against the edge of the screen, over the rest of the
// main window; as wide as wanted or as the room, as high as wanted or as the screen, its top
// level with the main window's where it fits. Nothing when neither has the room: the view is
// then centred on the screen, above the main window.
std::optional<QRect> spaceViewPlace(const QRect &available, const QRect &window, const QRect &kept,
                                    QSize wanted, QSize least);

class SpaceView : public QWidget
{
    Q_OBJECT

public:
    // The views at one click.
    enum class View { Start, AlongLine, AlongX, AlongY, FromAbove };

    // A window of its own that belongs to `window`, hidden until opened.
    explicit SpaceView(QWidget *window);
    ~SpaceView() override;

    // Shows the window at the start view, or raises it as it stands when it is open.
    void open(const ShownRun &shown);
    // The part of the main window the view leaves in sight when it first opens, where the
    // screen has room (spaceViewPlace); the whole main window unless set.
    void keepInSight(QWidget *part) { kept_ = part; }
    // Shows another run or scale, from where the eye is; an eye along the line of the figure
    // stays along it, the section framed as the view along the line frames it.
    void setShown(const ShownRun &shown);
    // The window's run shown changed (Form1::shownRunChanged): the view shows it while it is
    // open; a closed view is given the run shown when it opens again.
    void follow(const ShownRun &shown);
    const ShownRun &shown() const { return shown_; }
    // What it draws of the run shown.
    const SpaceScene &scene() const { return scene_; }

    const Camera &camera() const { return camera_; }
    // Goes to the view at one click, by a short animation; the view along the line only when
    // there is a line.
    void showView(View view);
    // Moves the eye at once (a key, a drag) or by a short animation.
    void turnTo(const Camera &camera, bool animated);
    // Whether an animation is under way.
    bool turning() const;

    // The figure, its buttons, and what it speaks.
    QWidget *figure() const { return figure_; }
    QPushButton *viewButton(View view) const;
    // 1 in a window; at least 2 full screen, growing with the screen as the projector view's.
    int widthFactor() const;

    // The drawing leaving the program, at the figure's size (app/figure_menu.h).
    FigureMenu *figureMenu() const { return figureMenu_; }
    // Tests substitute a recorder for the message boxes.
    void setAlerts(Alerts *alerts) { alerts_ = alerts; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class SpaceFigure;
    // A turn or zoom from the keyboard or the mouse: applied at once, spoken once it settles.
    void step(const Camera &camera);
    // The turn has settled: the figure's description and the words spoken.
    void settle();
    void showScene();
    // The figure's description: what is drawn, from where, and the keys.
    void describeFigure();
    void toggleFullScreen();
    SpaceDrawing drawing() const;

    ShownRun shown_;
    SpaceScene scene_;
    Camera camera_;
    Camera from_, to_; // of the animation
    QWidget *figure_ = nullptr;
    std::array<QPushButton *, 5> buttons_{};
    QLabel *spoken_ = nullptr;
    QVariantAnimation *animation_ = nullptr;
    QTimer *settling_ = nullptr;
    QString said_;
    QPointer<QWidget> returnFocus_;
    QPointer<QWidget> kept_;
    FrameFit frame_;
    bool sized_ = false;
    FigureMenu *figureMenu_ = nullptr;
    std::unique_ptr<Alerts> ownAlerts_;
    Alerts *alerts_ = nullptr;
};

} // namespace talvenor
