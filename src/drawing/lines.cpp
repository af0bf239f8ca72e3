#include "drawing/lines.h"

#include "drawing/oblique.h"
#include "drawing/words.h"

#include "numbers/lire.h"
#include "numbers/single.h"

#include <QString>

#include <array>
#include <cmath>
#include <cstring>

namespace talvenor
{

namespace
{

// A sample's place on the surface and the height of its foot on z = 0.
struct Sample {
    float su = 0, sv = 0, foot = 0;
};

// The samples of a line that are drawn, and the ends of its part in the first octant.
struct LineSamples {
    std::array<UserPoint, 601> drawn;
    std::size_t count = 0;
    Sample first, last;
};

LineSamples sample(const Line &line, bool bleu)
{
    LineSamples s;
    bool found = false;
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
            s.last = {su, sv, at.foot};
            if (!found) {
                s.first = s.last;
                found = true;
            }
        }
        if (bleu || i % 3 == 0)
            s.drawn[s.count++] = {su, sv};
    }
    return s;
}

// The samples of the lines drawn last. A run draws at most eleven lines, and a step of the
// scale bar draws the same lines again at another scale: their samples, in the figure's own
// coordinates, are found here instead of being computed again. A line is known by the bits
// of its point and direction, so that a kept line is the very line asked for.
const LineSamples &samplesOf(const Line &line, bool bleu)
{
    struct Kept {
        Vec3 u, p0;
        bool bleu = false, valid = false;
        LineSamples samples;
    };
    thread_local std::array<Kept, 12> kept;
    thread_local std::size_t next = 0;
    for (const Kept &k : kept)
        if (k.valid && k.bleu == bleu && std::memcmp(&k.u, &line.u, sizeof(Vec3)) == 0 &&
            std::memcmp(&k.p0, &line.p0, sizeof(Vec3)) == 0)
            return k.samples;
    Kept &k = kept[next];
    next = (next + 1) % kept.size();
    k = {line.u, line.p0, bleu, true, sample(line, bleu)};
    return k.samples;
}

const Plane kX0{1, 0, 0, 0}; // x = 0
const Plane kY0{0, 1, 0, 0}; // y = 0
const Plane kZ0{0, 0, 1, 0}; // z = 0

} // namespace

void droite(const Tracer &tracer, const Plane &P, const Plane &Q)
{
    Surface &surface = tracer.surface;
    if (P.zeroNormal() || Q.zeroNormal()) {
        tracer.alerts.alert(QString::fromStdString(words::checkInput()),
                            QString::fromStdString(words::tooManyZeroCoefficients()),
                            AlertIcon::Error);
        return;
    }
    const Line line = inter2p(P, Q);
    if (!line.defined)
        return;

    const QRgb colour = tracer.bleu ? colours::blue : colours::black;
    const LineSamples &samples = samplesOf(line, tracer.bleu);
    const Sample first = samples.first, last = samples.last;
    surface.points(samples.drawn.data(), samples.count, colour);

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
