#pragma once
// A JPEG image of the figure. The figure is lines and dots one pixel wide in pure red, blue,
// magenta and black on white: the usual halving of the colour planes (4:2:0) would smear a
// red dot over its white neighbours and leave it a brownish grey. Every pixel keeps its own
// colour here (4:4:4), at a high quality.

#include <QByteArray>
#include <QImage>

namespace talvenor
{

inline constexpr int kJpegQuality = 95;

// The bytes of a baseline JPEG file of the image, without chroma subsampling; empty when
// the image is empty or the encoder fails.
QByteArray jpegBytes(const QImage &image, int quality = kJpegQuality);

} // namespace talvenor
