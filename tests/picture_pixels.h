#pragma once
// Reading the real picture: the pixel under a user point, and its colour.

#include "app/picture.h"

#include <cmath>

// The pixel of the picture under a user point (rounded to the nearest pixel centre).
inline QPoint pixelOf(talvenor::Picture &picture, double u, double v)
{
    const QPointF p = picture.toPixel(u, v);
    return {int(std::lround(p.x())), int(std::lround(p.y()))};
}

// The colour of that pixel, or of one a few pixels away from it.
inline QRgb colourAt(talvenor::Picture &picture, double u, double v, QPoint offset = {})
{
    return picture.image().pixel(pixelOf(picture, u, v) + offset) | 0xff000000;
}
