#pragma once
// The space view painted with QPainter: the scene of a run (analysis/space_scene.h) as the
// camera sees it, far to near, on any paint device, so that the screen at any device pixel
// ratio, the SVG drawing, the printed page and the full-screen view are one drawing.
//
// Each plane is filled translucent in its own colour and outlined where it meets the box; the
// line of the figure is drawn thick, in the oblique figure's blue (black for the line of two
// planes, as the oblique figure draws it), every other line common to two planes thin and
// grey; the axes are red, solid on their positive side and dotted on their negative side, with
// their unit vectors in blue and their letters at their ends; the box is outlined in light
// grey. The piercing point is marked as the oblique figure marks it, a red disc ringed in
// magenta reached from the origin by a dotted magenta path, with its coordinates beside it.
// The legend names each plane's colour with its equation, and the view is named at the
// bottom.
//
// Widths and text sizes are in the painter's own units (the figure's pixels), never cosmetic,
// so that a page or an SVG scales them with the drawing; the width factor multiplies them all.

#include "analysis/shown_run.h"
#include "analysis/space_scene.h"
#include "drawing/drawing.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>

class QPainter;

namespace talvenor
{

namespace spaceColours
{
// The planes' colours, P1 to P3: orange, bluish green and reddish purple, told apart also by
// readers who do not see red from green.
inline const std::array<QColor, 3> plane = {QColor(230, 159, 0), QColor(0, 158, 115),
                                            QColor(204, 121, 167)};
inline const std::array<QColor, 3> edge = {QColor(176, 112, 0), QColor(0, 112, 80),
                                           QColor(160, 70, 120)};
inline constexpr int kFillAlpha = 80; // of 255
inline const QColor lineOfTwo(96, 96, 96);
inline const QColor box(200, 200, 200);
} // namespace spaceColours

// The scene of the run shown, its legend's equations as the printed page writes them; the
// axes alone before any run and after a reset.
SpaceScene spaceSceneOf(const ShownRun &shown);

// Paints the scene seen by the camera into the rectangle, on white, a box of half-side the
// scene's reach filling it at zoom 1 whatever the direction.
void paintSpace(QPainter &painter, const QRectF &rect, const SpaceScene &scene,
                const Camera &camera, int widthFactor = 1);

// The view's drawing, `size` pixels large (at least one), on every medium: titled and
// described for its SVG drawing, its marks twice as thick on paper.
class SpaceDrawing : public Drawing
{
public:
    SpaceDrawing(SpaceScene scene, const Camera &camera, QSize size, QString title);

    QSizeF size() const override { return size_; }
    void paint(QPainter &painter, Medium medium) const override;
    QString title() const override { return title_; }
    QString description() const override;

private:
    SpaceScene scene_;
    Camera camera_;
    QSize size_;
    QString title_;
};

} // namespace talvenor
