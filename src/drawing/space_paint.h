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
// The legend names each plane's colour with its equation, in the upper left corner, and the
// figure stands clear of it (spaceLayout); the view is named at the bottom.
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
#include <memory>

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

// Where the legend and the figure stand in a rectangle: the legend, `legend` large (empty
// when there is none), in the upper left corner `gap` from the edges; the figure, the square
// the box is drawn in, centred in the rectangle where it stays `gap` clear of the legend, else
// to the right of the legend or under it, whichever leaves the larger square.
struct SpaceLayout {
    QRectF legend; // empty when there is none
    QRectF figure;
};
SpaceLayout spaceLayout(const QRectF &rect, const QSizeF &legend, double gap);

// The layout of a scene's legend and figure painted into the rectangle at a width factor.
SpaceLayout spaceLayoutOf(const SpaceScene &scene, const QRectF &rect, int widthFactor);

// Whether the scale is written at the bottom right: a printed page writes it once, under the
// drawing.
enum class SpaceScale { Shown, Left };

// Paints the scene seen by the camera into the rectangle, on white, a box of half-side the
// scene's reach filling the figure's square at zoom 1 whatever the direction.
void paintSpace(QPainter &painter, const QRectF &rect, const SpaceScene &scene,
                const Camera &camera, int widthFactor = 1, SpaceScale scale = SpaceScale::Shown);

// The view's drawing, `size` pixels large (at least one), on every medium: titled and
// described for its SVG drawing, its marks twice as thick on paper, where the page writes the
// scale under it. For a page it is drawn again as wide as the page's room, its figure a square
// as wide as the drawing under the legend, or lower when the page has not the room.
class SpaceDrawing : public Drawing
{
public:
    SpaceDrawing(SpaceScene scene, const Camera &camera, QSizeF size, QString title);

    QSizeF size() const override { return size_; }
    void paint(QPainter &painter, Medium medium) const override;
    QString title() const override { return title_; }
    QString description() const override;
    std::unique_ptr<Drawing> fitted(const QSizeF &room) const override;

private:
    SpaceScene scene_;
    Camera camera_;
    QSizeF size_;
    QString title_;
};

} // namespace talvenor
