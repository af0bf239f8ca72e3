#pragma once
// Lines and plane traces in the oblique view.
//
// droite(P, Q) samples the line common to P and Q at 601 points (parameter -50 to 50 in
// steps of 1/6, coordinates in single precision) and marks the part that lies in the first
// octant, from the first to the last sample with x, y, z >= 0 (from the origin to the origin
// when none does). Black mode: a black dot every third sample and a thick black segment.
// Blue mode: every sample in blue, a thick blue segment, dotted drops from its ends to the
// plane z = 0 and the dotted shadow between the feet. A zero normal on either side shows
// "Too many coefficients are zero !!" once and draws nothing; a line without a defined base
// point draws nothing; a sample with a non-finite coordinate is skipped.
//
// traces(P) draws the lines where P meets x = 0, y = 0 and z = 0, in that order.

#include "drawing/alerts.h"
#include "drawing/surface.h"
#include "geometry/kernel.h"

namespace talvenor
{

struct Tracer {
    Surface &surface;
    Alerts &alerts;
    bool bleu = false; // blue mode when true, black mode when false
};

void droite(const Tracer &tracer, const Plane &P, const Plane &Q);
void traces(const Tracer &tracer, const Plane &P);

} // namespace talvenor
