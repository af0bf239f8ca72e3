#pragma once
// Layout sizes are written in twips, 1440 to the inch; at 96 dots per inch a logical pixel
// is 15 twips. Qt's logical pixels already follow the screen's scale factor.

#include <cmath>

namespace talvenor
{

inline constexpr double kTwipsPerPixel = 15.0;

inline int px(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline double twipsOf(int pixels)
{
    return pixels * kTwipsPerPixel;
}

} // namespace talvenor

namespace talvenor
{

// Places a widget at a position and size given in twips, relative to its parent.
template <typename Widget>
void place(Widget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

} // namespace talvenor
