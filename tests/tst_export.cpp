#include "app/figure_menu.h"
#include "app/form1.h"
#include "app/form2.h"
#include "app/language.h"
#include "app/space_view.h"
#include "drawing/discussion_page.h"
#include "drawing/export.h"
#include "drawing/page.h"

#include "form1_window.h"
#include "modal.h"
#include "pdf_text.h"
#include "system_notation.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <set>

using namespace talvenor;

namespace
{

// Colours and elements of an SVG drawing, each element taking the fill and stroke in force
// from the groups around it.
struct SvgContent {
    bool wellFormed = false;
    std::set<QString> filledShapes; // "circle #ff0000": element and fill
    std::set<QString> strokes;      // stroke colours of drawn elements
    std::set<QString> texts;        // the text of <text> elements
    std::set<QString> elements;
};

SvgContent readSvg(const QByteArray &data)
{
    SvgContent content;
    QXmlStreamReader xml(data);
    struct Style {
        QString fill, stroke;
    };
    std::vector<Style> styles{{QStringLiteral("#000000"), QStringLiteral("none")}};
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            content.elements.insert(name);
            Style style = styles.back();
            const auto attributes = xml.attributes();
            if (attributes.hasAttribute(QStringLiteral("fill")))
                style.fill = attributes.value(QStringLiteral("fill")).toString();
            if (attributes.hasAttribute(QStringLiteral("stroke")))
                style.stroke = attributes.value(QStringLiteral("stroke")).toString();
            styles.push_back(style);
            if (name != QLatin1String("g") && name != QLatin1String("svg")) {
                content.filledShapes.insert(name + QLatin1Char(' ') + style.fill);
                if (style.stroke != QLatin1String("none"))
                    content.strokes.insert(style.stroke);
            }
            if (name == QLatin1String("text")) {
                // Reading the text consumes the element's end.
                content.texts.insert(xml.readElementText().trimmed());
                styles.pop_back();
            }
        } else if (xml.isEndElement()) {
            styles.pop_back();
        }
    }
    content.wellFormed = !xml.hasError();
    return content;
}

// A drawing that records the medium and the painter's transform it is painted with.
struct RecordingDrawing : Drawing {
    QSizeF own;
    mutable std::vector<std::pair<Medium, QTransform>> painted;
    explicit RecordingDrawing(QSizeF size) : own(size) {}
    QSizeF size() const override { return own; }
    void paint(QPainter &painter, Medium medium) const override
    {
        painted.emplace_back(medium, painter.worldTransform());
    }
};

} // namespace

// The figure leaving the program: the SVG drawing, the saved files, the clipboard, the
// context menu, the printed page and the dialogs' language.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    // No window is left open by a test.
    void cleanup() { QCOMPARE(visibleTopLevels(), QStringList()); }
    void svgOfPiercingRun();
    void svgOfUncomputableRun_data();
    void svgOfUncomputableRun();
    void svgDotsOnPixels();
    void pngIsThePicture();
    void jpegKeepsDotColours();
    void savedKind_data();
    void savedKind();
    void copyImage_data();
    void copyImage();
    void contextMenu_data();
    void contextMenu();
    void failedSave_data();
    void failedSave();
    void print_data();
    void print();
    void printKey_data();
    void printKey();
    void printedPageText();
    void printedSpacePage();
    void fittedToThePage();
    void columnStacksBlocks();
    void documentTurnsThePage();
    void printedDiscussion();
    void dialogsInFrench();
};

// x = 1, y = 2, z = 3: the SVG is a vector drawing of the run, not a picture of it.
void TestExport::svgOfPiercingRun()
{
    Window w;
    w.run(kPiercing);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.svg"));
    QVERIFY(w.form.figureMenu()->save(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const SvgContent svg = readSvg(file.readAll());
    QVERIFY(svg.wellFormed);
    QVERIFY(!svg.elements.count(QStringLiteral("image")));
    // The mark of the point, filled red; the blue line, the black traces, the red axes.
    QVERIFY(svg.filledShapes.count(QStringLiteral("circle #ff0000")) ||
            svg.filledShapes.count(QStringLiteral("ellipse #ff0000")));
    for (const char *colour : {"#0000ff", "#000000", "#ff0000", "#ff00ff"})
        QVERIFY2(svg.strokes.count(QString::fromLatin1(colour)), colour);
    for (const char *letter : {"X", "Y", "Z"})
        QVERIFY2(svg.texts.count(QString::fromLatin1(letter)), letter);
    QVERIFY(w.alerts.alerts.empty());
}

// Values near or beyond the double range: the drawing stays a well-formed SVG with finite
// coordinates.
void TestExport::svgOfUncomputableRun_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("1e300 everywhere") << QStringList(12, QStringLiteral("1e300"));
    QTest::newRow("1e999 in d1") << boxesOf("1 0 0 1e999 / 0 1 0 2 / 0 0 1 3");
    QTest::newRow("1e300 in a1, two planes") << boxesOf("1e300 1 1 3 / 1 -1");
}

void TestExport::svgOfUncomputableRun()
{
    QFETCH(QStringList, boxes);
    Window w;
    w.run(boxes);
    const QByteArray data = drawingSvg(FigureDrawing(w.form.figure()));
    QVERIFY(readSvg(data).wellFormed);
    const QString text = QString::fromUtf8(data).toLower();
    QVERIFY(!text.contains(QLatin1String("nan")));
    QVERIFY(!text.contains(QLatin1String("inf")));
}

// The axes after RESET: the dotted half-axes (y to the left, z downward, x toward the upper
// right) are drawn in the SVG as the picture's very pixels. The drawing's rectangles filled
// in the axes' red are painted smoothed at 100 %, as a viewer does: a dot off the pixel grid
// would show as pale halves, and a dot missing (a dashed stroke) as white.
void TestExport::svgDotsOnPixels()
{
    Window w;
    w.click("Command1");
    const QImage picture = w.picture()->image().convertToFormat(QImage::Format_RGB32);
    QImage drawn(picture.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        QXmlStreamReader xml(drawingSvg(FigureDrawing(w.form.figure())));
        std::vector<bool> red{false};
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement()) {
                red.pop_back();
                continue;
            }
            if (!xml.isStartElement())
                continue;
            const auto at = xml.attributes();
            const auto value = [&at](const char *name) {
                return at.value(QLatin1String(name)).toDouble();
            };
            QVERIFY(!at.hasAttribute(QStringLiteral("transform")) ||
                    at.value(QStringLiteral("transform")) == QLatin1String("matrix(1,0,0,1,0,0)"));
            red.push_back(at.hasAttribute(QStringLiteral("fill"))
                              ? at.value(QStringLiteral("fill")) == QLatin1String("#ff0000")
                              : red.back());
            if (red.back() && xml.name() == QLatin1String("rect"))
                painter.fillRect(QRectF(value("x"), value("y"), value("width"), value("height")),
                                 Qt::red);
        }
        QVERIFY(!xml.hasError());
    }
    const QPointF centre = w.picture()->toPixel(0, 0);
    const int ox = qRound(centre.x()), oy = qRound(centre.y());
    // Away from the origin, where the solid half-axes and the unit vectors start, and from
    // the axis letters near the edges.
    const QRect regions[] = {
        QRect(QPoint(30, oy), QPoint(ox - 4, oy)),                        // y < 0
        QRect(QPoint(ox, oy + 4), QPoint(ox, picture.height() - 30)),     // z < 0
        QRect(QPoint(ox + 4, 30), QPoint(picture.width() - 30, oy - 4))}; // x < 0
    int dots = 0;
    for (const QRect &region : regions) {
        QCOMPARE(drawn.copy(region), picture.copy(region));
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                dots += picture.pixel(x, y) == colours::red;
    }
    QVERIFY2(dots > 100, qPrintable(QString::number(dots))); // the regions hold the dots
}

void TestExport::pngIsThePicture()
{
    Window w;
    w.run(kPiercing);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.png"));
    QVERIFY(w.form.figureMenu()->save(path));
    const QImage saved(path, "PNG");
    QCOMPARE(saved.size(), w.picture()->image().size());
    QCOMPARE(middleOf(saved), middleOf(w.picture()->image()));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             drawingImage(FigureDrawing(w.form.figure())).convertToFormat(QImage::Format_RGB32));
}

// The one-pixel red dots of the negative axes and the blue line stay red and blue in a JPEG:
// no colour plane is halved. Halved, a red dot among white pixels comes out a pale
// brownish pink.
void TestExport::jpegKeepsDotColours()
{
    Window w;
    w.run(kPiercing);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.jpg"));
    QVERIFY(w.form.figureMenu()->save(path));
    const QImage saved(path, "JPEG");
    const QImage drawn =
        drawingImage(FigureDrawing(w.form.figure())).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), drawn.size());
    int dots = 0, kept = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb want = drawn.pixel(x, y);
            if (want != colours::red && want != colours::blue)
                continue;
            ++dots;
            const QColor got(saved.pixel(x, y));
            // The dot's own channel well above the two others.
            const int own = want == colours::red ? got.red() : got.blue();
            const int others = want == colours::red ? std::max(got.green(), got.blue())
                                                    : std::max(got.red(), got.green());
            kept += own >= 180 && own - others >= 120;
        }
    QVERIFY2(dots > 500, qPrintable(QString::number(dots)));
    QVERIFY2(kept >= dots * 95 / 100, qPrintable(QStringLiteral("%1 of %2").arg(kept).arg(dots)));
}

// The kind written is the one the name asks for; a name asking for none is given ".png".
void TestExport::savedKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start"); // the first bytes of the kind
    const QByteArray png("\x89PNG\r\n"), jpeg("\xff\xd8\xff"), svg("<?xml");
    QTest::newRow("jpg") << "figure.jpg"
                         << "figure.jpg" << jpeg;
    QTest::newRow("JPEG") << "figure.JPEG"
                          << "figure.JPEG" << jpeg;
    QTest::newRow("png") << "figure.png"
                         << "figure.png" << png;
    QTest::newRow("svg") << "figure.svg"
                         << "figure.svg" << svg;
    QTest::newRow("gif, not offered") << "figure.gif"
                                      << "figure.gif.png" << png;
    QTest::newRow("no ending") << "figure"
                               << "figure.png" << png;
}

void TestExport::savedKind()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    Window w;
    w.run(kPiercing);
    QTemporaryDir dir;
    QVERIFY(w.form.figureMenu()->save(dir.filePath(name)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith(start));
    if (start != "<?xml") {
        const QImage saved(dir.filePath(written));
        QCOMPARE(saved.size(), w.picture()->image().size());
    }
}

// "Copier l'image", and Ctrl+C on the picture; Ctrl+C in a box still copies its text.
void TestExport::copyImage_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("image");
    QTest::newRow("menu item") << "action" << true;
    QTest::newRow("Ctrl+C on the picture") << "picture" << true;
    QTest::newRow("Ctrl+C in a box") << "box" << false;
}

void TestExport::copyImage()
{
    QFETCH(QString, how);
    QFETCH(bool, image);
    Window w;
    w.run(kPiercing);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    auto *box = w.get<QLineEdit>(QStringLiteral("Text1(3)"));
    if (how == QLatin1String("action")) {
        w.action(QStringLiteral("Copier l'image"))->trigger();
    } else if (how == QLatin1String("picture")) {
        w.picture()->setFocus();
        QTest::keyClick(w.picture(), Qt::Key_C, Qt::ControlModifier);
    } else {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    }
    const QImage copied = clipboard->image();
    QCOMPARE(!copied.isNull(), image);
    if (image) {
        QCOMPARE(copied.size(), w.picture()->image().size());
        QCOMPARE(middleOf(copied), middleOf(w.picture()->image()));
        QVERIFY(clipboard->mimeData()->hasFormat(QStringLiteral("image/svg+xml")));
    } else {
        QCOMPARE(clipboard->text(), box->text());
    }
}

// A right click, or the menu key while the picture has focus, opens the four items. The
// platform turns either into a context menu event, which is what the picture receives.
void TestExport::contextMenu_data()
{
    QTest::addColumn<int>("reason");
    QTest::newRow("right click") << int(QContextMenuEvent::Mouse);
    QTest::newRow("menu key") << int(QContextMenuEvent::Keyboard);
}

void TestExport::contextMenu()
{
    QFETCH(int, reason);
    Window w;
    QStringList items;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                items << action->text();
            menu->close();
        }
    });
    closer.start(5);
    w.picture()->setFocus();
    const QPoint at(200, 200);
    QContextMenuEvent event(QContextMenuEvent::Reason(reason), at, w.picture()->mapToGlobal(at));
    QApplication::sendEvent(w.picture(), &event);
    QTRY_COMPARE(items, QStringList({QStringLiteral("Copier l'image"),
                                     QString::fromUtf8("Enregistrer l'image…"),
                                     QString::fromUtf8("Imprimer…"),
                                     QStringLiteral("Vue projecteur"), QStringLiteral("Vue 3D")}));
    QVERIFY(w.alerts.alerts.empty());
}

// A path that cannot be written (its folder is a plain file, or does not exist; either
// fails for root too): the message says so, and the figure and the program carry on.
void TestExport::failedSave_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("reason");
    const QString notAFolder = QString::fromUtf8("(un élément du chemin n'est pas un dossier)");
    QTest::newRow("folder is a file, PNG") << "plain/figure.png" << notAFolder;
    QTest::newRow("folder is a file, SVG") << "plain/figure.svg" << notAFolder;
    QTest::newRow("no such folder") << "missing/figure.svg"
                                    << "(dossier introuvable)";
}

void TestExport::failedSave()
{
    QFETCH(QString, where);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    {
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    Window w;
    w.run(kPiercing);
    const QImage before = w.picture()->image().copy();
    const QString path = dir.filePath(where);

    QVERIFY(!w.form.figureMenu()->save(path));
    QCOMPARE(int(w.alerts.alerts.size()), 1);
    QCOMPARE(w.alerts.alerts[0].title, QStringLiteral("Enregistrer l'image"));
    QVERIFY2(w.alerts.alerts[0].text.contains(QDir::toNativeSeparators(path)),
             qPrintable(w.alerts.alerts[0].text));
    // The cause in French, not the system's English.
    QVERIFY2(w.alerts.alerts[0].text.contains(reason), qPrintable(w.alerts.alerts[0].text));
    QCOMPARE(w.alerts.alerts[0].icon, AlertIcon::Error);
    QVERIFY(!QFileInfo::exists(path));

    // Nothing lost: the same figure, which saves where it can.
    QVERIFY(w.form.isVisible());
    QCOMPARE(w.picture()->image(), before);
    QVERIFY(w.form.figureMenu()->save(dir.filePath(QStringLiteral("figure.png"))));
    QCOMPARE(int(w.alerts.alerts.size()), 1);
}

// Printing to a PDF file: the same figure, the equations and the verdict; a printer that
// cannot start says so.
void TestExport::print_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("works");
    QTest::newRow("to a file") << "figure.pdf" << true;
    QTest::newRow("no such folder") << "missing/figure.pdf" << false;
}

void TestExport::print()
{
    QFETCH(QString, where);
    QFETCH(bool, works);
    Window w;
    w.run(kPiercing);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(where));
    QCOMPARE(w.form.figureMenu()->print(printer), works);
    QFile pdf(dir.filePath(where));
    QCOMPARE(pdf.open(QIODevice::ReadOnly), works);
    if (works)
        QVERIFY(pdf.readAll().startsWith("%PDF"));
}

// The printed page read back as text: under the figure the equations, the verdict, the case,
// the point and direction exactly (x + y + 5z = 1, x = y, x + y = 4z: ninths), and a legend
// that names the common line by its style.
void TestExport::printedPageText()
{
    Window w;
    w.run(boxesOf("1 1 5 1 / 1 -1 0 0 / 1 1 -4 0"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(w.form.figureMenu()->print(printer));
    const QString text = pdfText(path).simplified();
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    for (const char *expected :
         {"TALVENOR — Plans de l'espace", "P1 : x + y + 5z = 1", "Un seul point commun",
          "Point de percée : (2/9, 2/9, 1/9) ≈ (0.22, 0.22, 0.11)", "Vecteur directeur : (4, 4, 2)",
          "Droite commune à P2 et P3 (la droite bleue) : la "
          "ligne de points serrés"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
}

// The space view on paper: the scale written once, under the drawing; the drawing drawn
// again for the page, as wide as it.
void TestExport::printedSpacePage()
{
    Window w;
    w.run(kPiercing);
    QTest::keyClick(&w.form, Qt::Key_F12);
    SpaceView *view = w.form.spaceView();
    QVERIFY(view && view->isVisible());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vue.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QVERIFY(view->figureMenu()->print(printer));
    }
    view->close();
    const QString text = pdfText(path);
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QCOMPARE(text.count(QString::fromUtf8("Échelle")), 1);
    QVERIFY2(text.contains(QStringLiteral("x = 1")), qPrintable(text));
}

// A drawing that can be drawn again is given the room the page's texts leave it, and the one
// drawn for the page is painted as wide as the page.
void TestExport::fittedToThePage()
{
    struct Resizable : RecordingDrawing {
        using RecordingDrawing::RecordingDrawing;
        mutable std::vector<QSizeF> rooms;
        mutable std::vector<std::pair<Medium, QTransform>> fittedPainted;
        std::unique_ptr<Drawing> fitted(const QSizeF &room) const override
        {
            rooms.push_back(room);
            // What the page's drawing is painted with, kept when the page lets it go.
            struct Again : Drawing {
                const Resizable *of;
                QSizeF own;
                Again(const Resizable *of, QSizeF own) : of(of), own(own) {}
                QSizeF size() const override { return own; }
                void paint(QPainter &painter, Medium medium) const override
                {
                    of->fittedPainted.emplace_back(medium, painter.worldTransform());
                }
            };
            return std::make_unique<Again>(
                this, QSizeF(room.width(), std::min(room.height(), room.width())));
        }
    };
    Resizable drawing(QSizeF(400, 150));
    Window w;
    w.run(kPiercing);
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("page.pdf")));
    writer.setResolution(300);
    QVERIFY(printRunPage(writer, drawing, w.form.shownRun(), {}));
    QCOMPARE(int(drawing.rooms.size()), 1);
    QCOMPARE(drawing.rooms[0].width(), 400.0);
    QVERIFY(drawing.rooms[0].height() > 400); // a portrait page, the texts under the drawing
    QVERIFY(drawing.painted.empty());         // the drawing for the page is painted instead
    QCOMPARE(int(drawing.fittedPainted.size()), 1);
    QCOMPARE(drawing.fittedPainted[0].first, Medium::Printer);
    const double width = drawing.fittedPainted[0].second.m11() * 400;
    QVERIFY2(std::abs(width - writer.width()) < 1,
             qPrintable(QStringLiteral("%1 of %2").arg(width).arg(writer.width())));
}

// A column stacks its blocks: room, a drawing wider than the column scaled down to its width
// (200 units in 100: half), a text as tall as its wrapped lines, a drawing narrower than the
// column at its own size; the column is as tall as they are, and paints each where it stacked
// it, for the medium it is painted for.
void TestExport::columnStacksBlocks()
{
    auto wide = std::make_shared<RecordingDrawing>(QSizeF(200, 60));
    auto narrow = std::make_shared<RecordingDrawing>(QSizeF(40, 20));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    const QString words =
        QStringLiteral("Une ligne assez longue pour aller sur trois lignes ou plus");
    Column column(100);
    column.add(Block::space(10));
    column.add(Block::drawing(wide));
    column.add(Block::text(words, {font, Qt::AlignLeft | Qt::AlignTop, 2, 3}));
    column.add(Block::drawing(narrow, true));
    const double text =
        QFontMetricsF(font).boundingRect(QRectF(0, 0, 100, 1e6), Qt::TextWordWrap, words).height();
    QVERIFY(text > 2 * lineSpacing(font)); // wrapped
    QCOMPARE(column.size(), QSizeF(100, 10 + 30 + 2 + text + 3 + 20));

    QImage image(100, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    column.paint(painter, Medium::Svg);
    QCOMPARE(int(wide->painted.size()), 1);
    QCOMPARE(wide->painted[0].first, Medium::Svg);
    QCOMPARE(wide->painted[0].second, QTransform(0.5, 0, 0, 0.5, 0, 10));
    QCOMPARE(int(narrow->painted.size()), 1);
    QCOMPARE(narrow->painted[0].second, QTransform::fromTranslate(0, 10 + 30 + 2 + text + 3));
}

// A document goes on to the next page when a block does not fit in what is left of the page:
// every line once, in order, the pages numbered; the drawings on paper are painted for the
// printer.
void TestExport::documentTurnsThePage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("document.pdf"));
    auto drawing = std::make_shared<RecordingDrawing>(QSizeF(10, 10));
    {
        QPdfWriter writer(path);
        writer.setResolution(300);
        Document::Setup setup;
        setup.numbered = true;
        Document document(writer, setup);
        QVERIFY(document.begin());
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(12);
        const double room = document.room();
        for (int k = 1; k <= 80; ++k) {
            document.add(Block::text(QStringLiteral("Ligne %1").arg(k), {font}));
            QVERIFY(document.room() < room);
        }
        document.add(Block::drawing(drawing));
        QVERIFY(document.end());
    }
    QCOMPARE(int(drawing->painted.size()), 1);
    QCOMPARE(drawing->painted[0].first, Medium::Printer);
    const QString text = pdfText(path);
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    pages.removeIf([](const QString &page) { return page.trimmed().isEmpty(); });
    QCOMPARE(pages.size(), 2);
    QStringList lines;
    for (int p = 0; p < pages.size(); ++p) {
        QStringList onPage = pages[p].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(onPage.takeLast(), QString::number(p + 1)); // the page's number, last
        QVERIFY(onPage.size() > 10);
        lines += onPage;
    }
    QStringList expected;
    for (int k = 1; k <= 80; ++k)
        expected << QStringLiteral("Ligne %1").arg(k);
    QCOMPARE(lines, expected);
}

// The discussion on paper: the heading, the question, the equations with their blanks written
// once, then every line in order, on as many numbered pages as it takes.
void TestExport::printedDiscussion()
{
    Discussion discussion;
    for (int k = 1; k <= 60; ++k)
        discussion.lines.push_back(
            {QStringLiteral("Ligne %1 de la discussion").arg(k).toStdString(), std::nullopt,
             k % 10 == 1 ? 0 : 1});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("discussion.pdf"));
    {
        QPdfWriter writer(path);
        QVERIFY(printDiscussion(
            writer, discussion,
            {QStringLiteral("P1 :  x + m y + z = 1"), QStringLiteral("P2 :  m x + y + z = m")}));
    }
    const QString text = pdfText(path);
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QStringList expected{QString::fromUtf8("TALVENOR — Discussion suivant m"), discussionQuestion(),
                         QStringLiteral("P1 : x + m y + z = 1"),
                         QStringLiteral("P2 : m x + y + z = m")};
    for (const DiscussionLine &line : discussion.lines)
        expected << QString::fromStdString(line.text);
    QStringList lines;
    int page = 0;
    for (const QString &onPage : text.split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
        QStringList read = onPage.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (read.isEmpty())
            continue;
        QCOMPARE(read.takeLast(), QString::number(++page));
        lines += read;
    }
    QCOMPARE(page, 2);
    QCOMPARE(lines, expected);
}

// Ctrl+P asks where to print the figure from anywhere in the window, as it does in the echelon
// window and the discussion's.
void TestExport::printKey_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("a box") << QStringLiteral("Text1(0)");
    QTest::newRow("the picture") << QStringLiteral("Picture1");
    QTest::newRow("the scale bar") << QStringLiteral("HScroll1");
}

void TestExport::printKey()
{
    QFETCH(QString, focus);
    Window w;
    w.run(kPiercing);
    w.get(focus)->setFocus();
    DialogCloser closer;
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Print);
    QTRY_COMPARE(closer.titles, QStringList{QStringLiteral("Imprimer la figure")});
    QVERIFY(w.alerts.alerts.empty());
}

// Qt's own buttons speak French once the program's translations are installed.
void TestExport::dialogsInFrench()
{
    QVERIFY(installQtFrench(*QCoreApplication::instance()));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Enregistrer l'image"),
                    QStringLiteral("?"), QMessageBox::Save | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Save)->text().remove(QLatin1Char('&')),
             QStringLiteral("Enregistrer"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
             QStringLiteral("Annuler"));
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
