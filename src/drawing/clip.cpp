/*
 * Clips a segment to a box by outcodes, moving one outside end onto the edge it crosses in each
 * round, and lets a UserScale take new edges only when all four are finite and neither pair
 * coincides.
 */
#include "drawing/clip.h"

#include <cmath>

namespace talvenor
{

bool clipSegment(long double &x1, long double &y1, long double &x2, long double &y2, long double lo,
                 long double hiX, long double hiY)
{
    enum { Left = 1, Right = 2, Below = 4, Above = 8 };
    auto code = [&](long double x, long double y) {
        return (x < lo ? Left : x > hiX ? Right : 0) | (y < lo ? Below : y > hiY ? Above : 0);
    };
    int c1 = code(x1, y1), c2 = code(x2, y2);
    // Each round puts one end on one edge; eight rounds bound the loop, and the final test decides
    // with whatever codes remain.
    for (int round = 0; round < 8; ++round) {
        if ((c1 | c2) == 0)
            return true;
        // Both ends lie beyond the same edge, so the segment cannot cross the box.
        if (c1 & c2)
            return false;
        const int c = c1 ? c1 : c2;
        long double x, y;
        if (c & Left) {
            // The other end is not Left here (else c1 & c2 returned), so x2 != x1; e.g. (-2,
            // 0)-(2, 4) with lo = 0 gives y = 0 + 4 * 2 / 4 = 2.
            y = y1 + (y2 - y1) * (lo - x1) / (x2 - x1);
            x = lo;
        } else if (c & Right) {
            y = y1 + (y2 - y1) * (hiX - x1) / (x2 - x1);
            x = hiX;
        } else if (c & Below) {
            x = x1 + (x2 - x1) * (lo - y1) / (y2 - y1);
            y = lo;
        } else {
            x = x1 + (x2 - x1) * (hiY - y1) / (y2 - y1);
            y = hiY;
        }
        if (c == c1) {
            x1 = x;
            y1 = y;
            c1 = code(x1, y1);
        } else {
            x2 = x;
            y2 = y;
            c2 = code(x2, y2);
        }
    }
    return (c1 | c2) == 0;
}

void UserScale::set(double newLeft, double newTop, double newRight, double newBottom)
{
    // Equal edges would divide by zero in x, y and across.
    if (!(std::isfinite(newLeft) && std::isfinite(newTop) && std::isfinite(newRight) &&
          std::isfinite(newBottom)) ||
        newLeft == newRight || newTop == newBottom)
        return;
    left = newLeft;
    top = newTop;
    right = newRight;
    bottom = newBottom;
}

} // namespace talvenor
