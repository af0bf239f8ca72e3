#include "drawing/lines.h"

#include "drawing/oblique.h"

#include "numbers/lire.h"
#include "numbers/single.h"

#include <QString>

#include <array>
#include <cmath>

namespace talvenor
{

namespace
{

// A sample's place on the surface and the height of its foot on z = 0.
struct Sample {
    float su = 0, sv = 0, foot = 0;
};

const Plane kX0{1, 0, 0, 0}; // x = 0
const Plane kY0{0, 1, 0, 0}; // y = 0
const Plane kZ0{0, 0, 1, 0}; // z = 0

} // namespace

void droite(const Tracer &tracer, const Plane &P, const Plane &Q)
{
    Surface &surface = tracer.surface;
    if (P.zeroNormal() || Q.zeroNormal()) {
        tracer.alerts.alert(QStringLiteral("Check Input !!"),
                            QStringLiteral("Too many coefficients are zero !!"), AlertIcon::Error);
        return;
    }
    const Line line = inter2p(P, Q);
    if (!line.defined)
        return;

    const QRgb colour = tracer.bleu ? colours::blue : colours::black;
    Sample first, last;
    bool found = false;
    std::array<UserPoint, 601> samples;
    std::size_t drawn = 0;
    for (int i = -300; i <= 300; ++i) {
        const float x = toSingle(line.u.x * i / 6 + line.p0.x);
        const float y = toSingle(line.u.y * i / 6 + line.p0.y);
        const float z = toSingle(line.u.z * i / 6 + line.p0.z);
        const Oblique<float> at = oblique(x, y, z);
        const float su = at.u, sv = at.v;
        if (!(std::isfinite(su) && std::isfinite(sv) && std::isfinite(x) && std::isfinite(y) &&
              std::isfinite(z)))
            continue;
        if (x >= 0 && y >= 0 && z >= 0) {
            last = {su, sv, at.foot};
            if (!found) {
                first = last;
                found = true;
            }
        }
        if (tracer.bleu || i % 3 == 0)
            samples[drawn++] = {su, sv};
    }
    surface.points(samples.data(), drawn, colour);

    // The part in the first octant, thick.
    surface.setWidth(2);
    surface.line(first.su, first.sv, last.su, last.sv, colour);
    surface.setWidth(1);
    if (tracer.bleu) {
        // Drops from its ends to the plane z = 0, and its shadow there.
        surface.setStyle(LineStyle::Dotted);
        surface.line(first.su, first.sv, first.su, first.foot, colour);
        surface.line(last.su, last.sv, last.su, last.foot, colour);
        surface.line(last.su, last.foot, first.su, first.foot, colour);
        surface.setStyle(LineStyle::Solid);
    }
}

void traces(const Tracer &tracer, const Plane &P)
{
    droite(tracer, P, kX0);
    droite(tracer, P, kY0);
    droite(tracer, P, kZ0);
}

} // namespace talvenor
