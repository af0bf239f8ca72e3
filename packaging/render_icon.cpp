// Renders the scalable icon into PNG files, one for each size asked, for the window icon:
// Qt reads PNG by itself, where an SVG icon would load the SVG icon engine at every start.
//   render-icon talvenor.svg OUTPUT_DIRECTORY SIZE...
// writes OUTPUT_DIRECTORY/talvenor-SIZE.png for each size.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: render-icon ICON.svg OUTPUT_DIRECTORY SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render-icon: %s is not a valid SVG drawing\n", argv[1]);
        return 1;
    }
    for (int k = 3; k < argc; ++k) {
        const int size = std::atoi(argv[k]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "render-icon: bad size %s\n", argv[k]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        const QString path =
            QStringLiteral("%1/talvenor-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "render-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
