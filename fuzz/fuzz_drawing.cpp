// fuzz_drawing: droite and traces with arbitrary planes, in black and blue mode, at a scale
// of 5 to 55, into
// (i) a recording Surface: every primitive that reaches a Surface has finite coordinates
//     (the clipping happens inside Picture, so finite is the contract at this level), the
//     pen is put back to solid, 1 pixel wide, after every call, and the message "Too many
//     coefficients are zero !!" comes exactly once for each droite that meets a zero normal;
// (ii) the real Picture of the program, over the axes of repere: no crash, no undefined
//     behaviour, and only the colours of the drawing in its image (white, red, blue, black,
//     and magenta with the red fill of the piercing-point mark).
// Some steps also call Picture's own primitives with arbitrary numbers, finite or not: it
// promises to skip what has no finite position and to clip the rest.
//
// Input: a byte for the scale, then steps: a byte (operation and mode) and its numbers.

#include "check.h"

#include "app/picture.h"
#include "drawing/lines.h"
#include "drawing/oblique.h"

#include <QApplication>

#include <vector>

namespace
{

using namespace talvenor;

// Alerts that only count.
class CountingAlerts : public Alerts
{
public:
    void alert(const QString &, const QString &, AlertIcon) override { ++count; }
    int count = 0;
};

// A Surface that checks every call as it comes.
class CheckingSurface : public Surface
{
public:
    void clear(QRgb) override {}
    void setScale(double left, double top, double right, double bottom) override
    {
        FUZZ_CHECK(std::isfinite(left) && std::isfinite(top) && std::isfinite(right) &&
                   std::isfinite(bottom));
    }
    void setStyle(LineStyle s) override { style = s; }
    void setWidth(int pixels) override
    {
        FUZZ_CHECK(pixels == 1 || pixels == 2);
        width = pixels;
    }
    void line(double u1, double v1, double u2, double v2, QRgb) override
    {
        FUZZ_CHECK(std::isfinite(u1) && std::isfinite(v1) && std::isfinite(u2) &&
                   std::isfinite(v2));
    }
    void point(double u, double v, QRgb) override
    {
        FUZZ_CHECK(std::isfinite(u) && std::isfinite(v));
        FUZZ_CHECK(width == 1);
    }
    void circle(double u, double v, double radius, QRgb) override
    {
        FUZZ_CHECK(std::isfinite(u) && std::isfinite(v) && std::isfinite(radius));
    }

    LineStyle style = LineStyle::Solid;
    int width = 1;
};

Picture *thePicture = nullptr;

// Whether every pixel has a colour of the drawing. Left out of the coverage instrumentation:
// a compare traced for each of the 280 000 pixels made the fuzzer ten times slower, and what
// the image holds is no guide to new inputs.
__attribute__((no_sanitize("coverage"))) bool onlyDrawingColours(const QImage &image)
{
    bool only = true;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x] | 0xff000000;
            only &= c == colours::white || c == colours::red || c == colours::blue ||
                    c == colours::black || c == colours::magenta;
        }
    }
    return only;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_drawing";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives as long as the process
    // The size of Picture1 on the main window (8000 twips), frame included.
    thePicture = new Picture;
    thePicture->resize(533, 533);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const int S = 5 + input.byte() % 51;

    CheckingSurface recorder;
    CountingAlerts recorderAlerts, pictureAlerts;
    Picture &picture = *thePicture;
    drawAxes(picture, S);
    int expectedAlerts = 0;

    for (int step = 0; step < 16 && !input.empty(); ++step) {
        const std::uint8_t op = input.byte();
        const bool bleu = op & 1;
        const Tracer onRecorder{recorder, recorderAlerts, bleu};
        const Tracer onPicture{picture, pictureAlerts, bleu};
        switch ((op >> 1) % 4) {
        case 0: { // droite(P, Q)
            const Plane p = input.plane(), q = input.plane();
            expectedAlerts += p.zeroNormal() || q.zeroNormal();
            droite(onRecorder, p, q);
            droite(onPicture, p, q);
            break;
        }
        case 1: { // traces(P)
            const Plane p = input.plane();
            expectedAlerts += p.zeroNormal() ? 3 : 0;
            traces(onRecorder, p);
            traces(onPicture, p);
            break;
        }
        case 2: { // Picture's own primitives, with any numbers
            const double u1 = input.real(), v1 = input.real(), u2 = input.real(), v2 = input.real();
            const std::uint8_t kind = input.byte();
            picture.setStyle(kind & 1 ? LineStyle::Dotted : LineStyle::Solid);
            picture.setWidth(kind & 2 ? 2 : 1);
            if (kind & 4)
                picture.circle(u1, v1, u2, colours::magenta);
            else if (kind & 8)
                picture.point(u1, v1, colours::black);
            else
                picture.line(u1, v1, u2, v2, colours::blue);
            picture.setStyle(LineStyle::Solid);
            picture.setWidth(1);
            break;
        }
        case 3: { // another scale, as the scale bar would set it
            drawAxes(picture, 5 + input.byte() % 51);
            break;
        }
        }
        FUZZ_CHECK(recorder.style == LineStyle::Solid && recorder.width == 1);
        FUZZ_CHECK(picture.style() == LineStyle::Solid && picture.penWidth() == 1);
    }
    FUZZ_CHECK(recorderAlerts.count == expectedAlerts);
    FUZZ_CHECK(pictureAlerts.count == expectedAlerts);

    const QImage &image = picture.image();
    FUZZ_CHECK(image.width() == 529 && image.height() == 529);
    FUZZ_CHECK(onlyDrawingColours(image));
    return 0;
}
