// The projector view: how it opens and closes, what it draws and writes, the scale keys in
// it, the message boxes over it, and what a screen reader hears of it.

#include "app/accessibility.h"
#include "app/projector.h"
#include "drawing/oblique.h"
#include "drawing/painter_surface.h"

#include "form1_window.h"
#include "modal.h"
#include "system_notation.h"

#include <QAccessible>
#include <QPainter>
#include <QtTest>

#include <algorithm>

using namespace talvenor;

namespace
{

// The system of the README: x + y + z = 6, x − y + z = 2, 2x + y − z = 1 meet at (1, 2, 3).
const QStringList kReadme = boxesOf("1 1 1 6 / 1 -1 1 2 / 2 1 -1 1");

const QString kPierces =
    QString::fromUtf8("La droite formée par P2 et P3 (droite bleue), perce le plan P1");

// The labels announced while a test listens.
std::vector<QLabel *> announced;

// How many pixels of a colour there are in row y of an image, between columns from and to.
int countInRow(const QImage &image, int y, int from, int to, QRgb colour)
{
    int count = 0;
    for (int x = std::max(0, from); x <= std::min(image.width() - 1, to); ++x)
        count += (image.pixel(x, y) | 0xff000000) == colour;
    return count;
}

// The runs of non-white pixels along row y: their lengths, and where each starts.
struct Runs {
    std::vector<int> lengths, starts;
};
Runs runsInRow(const QImage &image, int y)
{
    Runs runs;
    int length = 0;
    for (int x = 0; x <= image.width(); ++x) {
        const bool lit = x < image.width() && (image.pixel(x, y) | 0xff000000) != 0xffffffff;
        if (lit) {
            if (length++ == 0)
                runs.starts.push_back(x);
        } else if (length > 0) {
            runs.lengths.push_back(length);
            length = 0;
        }
    }
    return runs;
}

struct Shown : Window {
    Projector *projector()
    {
        Projector *view = form.projector();
        if (!view)
            qFatal("no projector view");
        return view;
    }
    // Opens the view from the menu's entry and makes it the active window, as a window
    // manager does (the offscreen platform activates no window of itself).
    Projector *open()
    {
        action(QStringLiteral("Vue projecteur"))->trigger();
        activate(projector());
        return projector();
    }
    static void activate(QWidget *window)
    {
        QApplication::setActiveWindow(window);
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }
    QLabel *text(const char *name)
    {
        return projector()->findChild<QLabel *>(QString::fromUtf8(name));
    }
};

} // namespace

class TestProjector : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opens_data();
    void opens();
    void closes_data();
    void closes();
    void texts_data();
    void texts();
    void scaleKeys_data();
    void scaleKeys();
    void thickerThanThePicture();
    void widthFactor_data();
    void widthFactor();
    void messageBoxOverTheView();
    void figureForAScreenReader();
};

void TestProjector::init()
{
    setAnnouncementListener([](QLabel *label) { announced.push_back(label); });
}

void TestProjector::cleanup()
{
    setAnnouncementListener(nullptr);
    announced.clear();
    QCOMPARE(visibleTopLevels(), QStringList());
}

// F11 in the window, a double click on the picture, the menu's entry: each opens the figure of
// the last run alone, full screen, and the view replays exactly what the picture drew.
void TestProjector::opens_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before");
    QTest::newRow("F11, after a run") << "F11"
                                      << "run";
    QTest::newRow("double click, after a run") << "double click"
                                               << "run";
    QTest::newRow("menu, after a run") << "menu"
                                       << "run";
    QTest::newRow("F11, after RESET") << "F11"
                                      << "reset";
    QTest::newRow("double click, at start") << "double click"
                                            << "start";
}

void TestProjector::opens()
{
    QFETCH(QString, how);
    QFETCH(QString, before);
    Shown w;
    if (before == QLatin1String("run"))
        w.run(kReadme);
    else if (before == QLatin1String("reset"))
        w.click("Command1");
    // At start nothing is drawn yet: the view shows the axes at the bar's scale, as RESET
    // draws them, with their three letters.
    RecordingSurface axes;
    drawAxes(axes, 20);
    const std::vector<DrawOp> &drawn =
        before == QLatin1String("start") ? axes.ops() : w.form.drawingLog().ops();
    QAction *entry = w.action(QStringLiteral("Vue projecteur"));
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F11));
    if (how == QLatin1String("F11"))
        QTest::keyClick(w.box(5), Qt::Key_F11);
    else if (how == QLatin1String("double click"))
        QTest::mouseDClick(w.picture(), Qt::LeftButton, {}, QPoint(100, 100));
    else
        entry->trigger();
    QVERIFY(w.form.projector());
    Projector *view = w.projector();
    QCOMPARE(view->objectName(), QStringLiteral("Projector"));
    QCOMPARE(view->windowTitle(), QString::fromUtf8("TALVENOR — Vue projecteur"));
    QVERIFY(view->isFullScreen());
    QVERIFY(view->isWindow());
    QCOMPARE(view->content().figure.log.ops(), drawn);
    QVERIFY(drawn.size() > (before == QLatin1String("run") ? 1000u : 5u));
    QCOMPARE(view->content().figure.labels.size(), size_t(3));
    // The figure as large as fits, its aspect kept, inside the screen, and drawn: a red axis
    // crosses its middle row.
    const QRect figure = view->figureRect();
    QCOMPARE(figure.width(), figure.height());
    QVERIFY(view->rect().contains(figure));
    QVERIFY(figure.height() > view->height() / 2);
    const QImage image = view->figureImage();
    QCOMPARE(image.size(), figure.size());
    QVERIFY(countInRow(image, image.height() / 4, 0, image.width(), colours::red) > 0);
    QTest::keyClick(view, Qt::Key_Escape);
}

// Escape, F11 or a click closes the view; the window is as it was: its focus, where the
// cursor stood in a box, its labels. Steps of the scale in the view leave the focus alone too.
void TestProjector::closes_data()
{
    QTest::addColumn<int>("key"); // 0: a click
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("steps");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "Text1(11)" << 0;
    QTest::newRow("F11") << int(Qt::Key_F11) << "Picture1" << 0;
    QTest::newRow("click") << 0 << "Text1(11)" << 0;
    QTest::newRow("Escape after steps") << int(Qt::Key_Escape) << "Text1(11)" << 2;
    QTest::newRow("F11 after steps, from the picture") << int(Qt::Key_F11) << "Picture1" << 2;
}

void TestProjector::closes()
{
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(int, steps);
    Shown w;
    w.run(kReadme);
    QWidget *before = w.get(focus);
    before->setFocus();
    QTRY_COMPARE(w.focus(), focus);
    auto *box = qobject_cast<QLineEdit *>(before);
    if (box)
        box->setCursorPosition(1); // the end of "1": a box left for another control shows 0
    const QStringList names = {QStringLiteral("Label9"), QStringLiteral("Label5"),
                               QStringLiteral("Label16"), QStringLiteral("Label4")};
    QStringList labels;
    for (const QString &name : names)
        labels << w.get<QLabel>(name)->text() + QString::number(w.get(name)->isVisible());

    Projector *view = w.open();
    for (int k = 0; k < steps; ++k)
        QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(w.bar()->value(), 20 + 2 * steps);
    if (key)
        QTest::keyClick(view, Qt::Key(key));
    else
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!view->isVisible());
    Shown::activate(&w.form);
    QCOMPARE(w.focus(), focus);
    if (box)
        QCOMPARE(box->cursorPosition(), 1);
    QStringList after;
    for (const QString &name : names)
        after << w.get<QLabel>(name)->text() + QString::number(w.get(name)->isVisible());
    QCOMPARE(after, labels);
    QCOMPARE(w.label(11)->text(), QString::number(20 + 2 * steps));
}

// Under the figure: the verdict as the window shows it, the run's equations as printed (an empty
// row left out), the point when there is one, and the scale; none over another or over the figure.
void TestProjector::texts_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("equations");
    QTest::addColumn<QString>("caseLine");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("direction");
    const QString minus(QChar(0x2212));
    QTest::newRow("three planes and a point")
        << kReadme
        << QStringList{"P1 :  x + y + z = 6", "P2 :  x " + minus + " y + z = 2",
                       "P3 :  2x + y " + minus + " z = 1"}
        << QString::fromUtf8("Un seul point commun")
        << QString::fromUtf8("Point de percée :  (1, 2, 3)")
        << QString::fromUtf8("Vecteur directeur :  (0, 3, 3)");
    // x + y + 5z = 1, x = y, x + y = 4z: the point in ninths, exactly, its decimals beside.
    QTest::newRow("a point in ninths")
        << boxesOf("1 1 5 1 / 1 -1 0 0 / 1 1 -4 0")
        << QStringList{"P1 :  x + y + 5z = 1", "P2 :  x " + minus + " y = 0",
                       "P3 :  x + y " + minus + " 4z = 0"}
        << QString::fromUtf8("Un seul point commun")
        << QString::fromUtf8("Point de percée :  (2/9, 2/9, 1/9) ≈ (0.22, 0.22, 0.11)")
        << QString::fromUtf8("Vecteur directeur :  (4, 4, 2)");
    QTest::newRow("two planes, the third row empty")
        << boxesOf("1 1 1 3 / 1 -1 0 0")
        << QStringList{"P1 :  x + y + z = 3", "P2 :  x " + minus + " y = 0"}
        << QString::fromUtf8("Droite commune, de direction (1, 1, −2)") << QString() << QString();
    QTest::newRow("after RESET, the axes alone")
        << QStringList() << QStringList() << QString() << QString() << QString();
}

void TestProjector::texts()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, equations);
    QFETCH(QString, caseLine);
    QFETCH(QString, point);
    QFETCH(QString, direction);
    Shown w;
    if (boxes.isEmpty())
        w.click("Command1");
    else
        w.run(boxes);
    // What is typed after the run is not what the figure shows: the view keeps the run's
    // equations.
    QTest::keyClicks(w.box(3), QStringLiteral("9"));
    w.open();
    QCOMPARE(w.text("verdict")->text(), boxes.isEmpty() ? QString() : w.label(9)->text());
    // Side by side when they fit on the screen, else one to a row.
    const QString shown = w.text("equations")->text();
    QCOMPARE(shown.split(QRegularExpression(QStringLiteral("\n|      ")), Qt::SkipEmptyParts),
             equations);
    QCOMPARE(w.text("case")->text(), caseLine);
    QCOMPARE(w.text("point")->text(), point);
    QCOMPARE(w.text("direction")->text(), direction);
    QCOMPARE(w.text("scale")->text(), QString::fromUtf8("Échelle : 20"));
    QRect above = w.projector()->figureRect();
    for (const char *name : {"verdict", "case", "equations", "point", "direction", "scale"}) {
        QLabel *label = w.text(name);
        QCOMPARE(label->isVisible(), !label->text().isEmpty());
        if (!label->isVisible())
            continue;
        // Large, whole, under what stands above it, inside the screen.
        QVERIFY(label->font().pixelSize() >= 18);
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        QVERIFY2(label->y() > above.bottom(), name);
        QVERIFY(w.projector()->rect().contains(label->geometry()));
        above = label->geometry();
    }
    QTest::keyClick(w.projector(), Qt::Key_Escape);
}

// The scale bar's keys in the view step HScroll1 as the bar itself does (range 5 to 55, arrows
// 2, pages 5): the window runs again at the new scale, the view shows the new figure with the
// same verdict, and a screen reader hears it.
void TestProjector::scaleKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("scale");
    QTest::newRow("Right") << int(Qt::Key_Right) << 22;
    QTest::newRow("Left") << int(Qt::Key_Left) << 18;
    QTest::newRow("Up") << int(Qt::Key_Up) << 22;
    QTest::newRow("Down") << int(Qt::Key_Down) << 18;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 25;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 15;
    QTest::newRow("Home") << int(Qt::Key_Home) << 5;
    QTest::newRow("End") << int(Qt::Key_End) << 55;
}

void TestProjector::scaleKeys()
{
    QFETCH(int, key);
    QFETCH(int, scale);
    Shown w;
    w.run(kReadme);
    Projector *view = w.open();
    const std::vector<DrawingOp> before = w.form.drawingLog().ops();
    announced.clear();
    QTest::keyClick(view, Qt::Key(key));
    QCOMPARE(w.bar()->value(), scale);
    QCOMPARE(w.form.echelle(), scale);
    QVERIFY(w.form.drawingLog().ops() != before);
    QCOMPARE(view->content().figure.log.ops(), w.form.drawingLog().ops());
    QCOMPARE(view->content().scale, scale);
    QCOMPARE(w.label(11)->text(), QString::number(scale));
    QCOMPARE(w.label(9)->text(), kPierces);
    QCOMPARE(w.text("verdict")->text(), kPierces);
    QCOMPARE(w.text("scale")->text(), QString::fromUtf8("Échelle : %1").arg(scale));
    // Heard once: the new scale, then the window's verdict, with its why.
    QCOMPARE(announced, (std::vector<QLabel *>{w.text("scale"), w.label(9)}));
    QCOMPARE(QApplication::activeWindow(), view);
    QTest::keyClick(view, Qt::Key_Escape);
}

// The z axis, a solid red line of width 1 in the picture, is at least twice as thick in the
// view, measured across it halfway up.
void TestProjector::thickerThanThePicture()
{
    Shown w;
    w.click("Command1");
    const QImage picture = w.picture()->image();
    const int across = countInRow(picture, picture.height() / 4, picture.width() / 2 - 10,
                                  picture.width() / 2 + 10, colours::red);
    QVERIFY(across >= 1);
    Projector *view = w.open();
    QVERIFY(view->widthFactor() >= 2);
    const QImage image = view->figureImage();
    const int thick = countInRow(image, image.height() / 4, image.width() / 2 - 20,
                                 image.width() / 2 + 20, colours::red);
    QVERIFY2(thick >= 2 * across,
             qPrintable(QStringLiteral("%1 against %2").arg(thick).arg(across)));
    QTest::keyClick(view, Qt::Key_Escape);
}

// The width factor of the replay: a solid line is its width times the factor thick, a dotted
// line's dots are squares of the factor's side, as far apart as the picture's dots times the
// factor; at 1 the dots are the picture's own, one lit and two left.
void TestProjector::widthFactor_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("width");
    QTest::newRow("the picture's own") << 1.0 << 1;
    QTest::newRow("doubled") << 2.0 << 1;
    QTest::newRow("thick line, tripled") << 3.0 << 2;
}

void TestProjector::widthFactor()
{
    QFETCH(double, factor);
    QFETCH(int, width);
    const int f = int(factor);
    auto draw = [&](LineStyle style) {
        QImage image(300, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterSurface surface(painter, image.size(), factor);
        surface.setScale(0, 0, 299, 59); // one user unit to a pixel
        surface.setStyle(style);
        surface.setWidth(width);
        surface.line(20, 30, 280, 30, colours::black);
        return image;
    };
    const QImage solid = draw(LineStyle::Solid);
    int thickness = 0;
    for (int y = 0; y < solid.height(); ++y)
        thickness += (solid.pixel(150, y) | 0xff000000) != 0xffffffff;
    QCOMPARE(thickness, width * f);

    const QImage dotted = draw(LineStyle::Dotted);
    int lit = 0;
    Runs runs;
    for (int y = 0; y < dotted.height(); ++y) {
        const Runs row = runsInRow(dotted, y);
        if (!row.lengths.empty()) {
            ++lit;
            runs = row;
        }
    }
    QCOMPARE(lit, f); // a dot is as high as it is wide, whatever the line's width
    QVERIFY(runs.lengths.size() > 10);
    for (std::size_t k = 0; k < runs.lengths.size(); ++k) {
        QCOMPARE(runs.lengths[k], f);
        if (k > 0)
            QCOMPARE(runs.starts[k] - runs.starts[k - 1], 3 * f);
    }
}

// A run that shows a message box, here from a scale step in the view: the box stands over the
// view (a window manager keeps a box above the window it belongs to), and the view stays, with
// the new figure.
void TestProjector::messageBoxOverTheView()
{
    Shown w;
    const QStringList zeroRow = boxesOf("0 0 0 1 / 1 1 1 3 / 1 -1 0 0");
    w.run(zeroRow);
    QVERIFY(!w.alerts.alerts.empty()); // the case shows boxes
    Projector *view = w.open();
    MessageBoxAlerts boxes(&w.form);
    w.form.setAlerts(&boxes);
    ModalCloser closer;
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(closer.seen.size(), w.alerts.alerts.size());
    for (const SeenBox &box : closer.seen)
        QCOMPARE(box.parent, QStringLiteral("Projector"));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(view->isVisible());
    QCOMPARE(view->content().figure.log.ops(), w.form.drawingLog().ops());
    QTest::keyClick(view, Qt::Key_Escape);
}

// The view's figure is read as Picture1 is: a graphic named "Figure", described by the run.
void TestProjector::figureForAScreenReader()
{
    Shown w;
    w.run(kReadme);
    Projector *view = w.open();
    QWidget *figure = view->findChild<QWidget *>(QStringLiteral("figure"));
    QVERIFY(figure);
    QCOMPARE(view->focusWidget(), figure); // read as the view opens
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(figure);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Graphic);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Figure"));
    const QString description = face->text(QAccessible::Description);
    QVERIFY2(description.contains(QString::fromUtf8("Point de percée (1.0, 2.0, 3.0)")),
             qPrintable(description));
    // The picture's description, then the case and the point and direction exactly, as the
    // SVG drawing's.
    QVERIFY(description.startsWith(w.picture()->accessibleDescription()));
    QCOMPARE(description, w.form.figure().description);
    QVERIFY2(description.contains(QString::fromUtf8("Un seul point commun")),
             qPrintable(description));
    QTest::keyClick(view, Qt::Key_Escape);
}

QTEST_MAIN(TestProjector)
#include "tst_projector.moc"
