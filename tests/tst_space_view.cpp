// The space view's window: it opens at the start view, turns and zooms with the keys, reaches
// the views at one click, says why there is no view along the line, speaks a settled turn once,
// follows what it is shown, and gives the keys back when it closes.

#include "analysis/words.h"
#include "app/accessibility.h"
#include "app/figure_menu.h"
#include "app/space_view.h"
#include "drawing/space_paint.h"

#include "form1_window.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace talvenor;

namespace
{

// The run of the boxes, written "a b c d / a b c d / a b c d", shown at a scale.
ShownRun shownOf(const QString &system, int scale = 20)
{
    const QStringList numbers = QString(system)
                                    .replace(QLatin1Char('/'), QLatin1Char(' '))
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    BoxTexts texts;
    for (int i = 0; i < 12 && i < numbers.size(); ++i)
        texts[i] = numbers[i].toStdString();
    return {scale, runOf(texts), std::nullopt};
}

const QString kSheaf = QStringLiteral("1 1 1 1 / 1 -1 0 0 / 2 0 1 1");
const QString kPrism = QStringLiteral("1 1 1 2 / 1 -1 0 0 / 2 0 1 1");

std::vector<QLabel *> announced;
// The names of the notifications the view showed, spoken where the focus stays.
QStringList spoken;

bool sameCamera(const Camera &a, const Camera &b)
{
    return std::abs(wrapDegrees(a.azimuth - b.azimuth)) < 1e-9 &&
           std::abs(a.elevation - b.elevation) < 1e-9 && std::abs(a.zoom - b.zoom) < 1e-9 &&
           norm(a.centre - b.centre) < 1e-9;
}

// The main window a view belongs to, with a box that has the focus, and the view.
struct Opened {
    QWidget window;
    QWidget *box = new QWidget(&window);
    SpaceView *view = new SpaceView(&window);

    explicit Opened(const ShownRun &shown)
    {
        box->setFocusPolicy(Qt::StrongFocus);
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus();
        view->open(shown);
        // The offscreen platform activates no window of itself.
        QApplication::setActiveWindow(view);
        QTRY_COMPARE(QApplication::activeWindow(), view);
    }
    void key(int key) { QTest::keyClick(view->figure(), static_cast<Qt::Key>(key)); }
    void settled() { QTRY_VERIFY(!view->turning()); }
};

} // namespace

class TestSpaceView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fromTheMainWindow();
    void viewsAtOneClick_data();
    void viewsAtOneClick();
    void noLine_data();
    void noLine();
    void spokenOnceSettled();
    void printKey();
    void belongsToTheMainWindow();
    void placedBeside_data();
    void placedBeside();
    void legendBesideTheFigure_data();
    void legendBesideTheFigure();
    void framedAlongTheLineAfterARun();
    void readByKeyboard();
    void fullScreenSpoken();
};

void TestSpaceView::init()
{
    announced.clear();
    setAnnouncementListener([](QLabel *label) { announced.push_back(label); });
    spoken.clear();
    setEventListener([](QAccessibleEvent *event) {
        if (event->type() == QAccessible::ObjectShow)
            spoken << static_cast<QWidget *>(event->object())->accessibleName();
    });
}

void TestSpaceView::fromTheMainWindow()
{
    Window w;
    w.run(boxesOf(kSheaf));
    // The main window as the run left it.
    const QString focus = w.focus();
    const QString verdict = w.label(9)->text();
    const QImage picture = w.picture()->image().copy();

    // The picture's menu names the view and its key, which opens it from the window.
    QAction *entry = w.action(QStringLiteral("Vue 3D"));
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F12));
    QTest::keyClick(&w.form, Qt::Key_F12);
    SpaceView *view = w.form.spaceView();
    QVERIFY(view && view->isVisible());
    QApplication::setActiveWindow(view);
    QTRY_COMPARE(QApplication::activeWindow(), view);
    QCOMPARE(view->windowTitle(), QString::fromUtf8("TALVENOR — Vue 3D"));
    QCOMPARE(view->scene().kind, SpaceCase::Sheaf);
    QVERIFY(sameCamera(view->camera(), startCamera()));
    QVERIFY(view->figure()->hasFocus());

    // The keys turn and zoom; Home goes back to the start view by a short animation.
    const Camera start = startCamera();
    auto key = [view](Qt::Key k) { QTest::keyClick(view->figure(), k); };
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    key(Qt::Key_PageUp);
    QCOMPARE(view->camera().azimuth, start.azimuth + 10);
    QCOMPARE(view->camera().elevation, start.elevation + 5);
    QCOMPARE(view->camera().zoom, 1.25);
    key(Qt::Key_Home);
    QVERIFY(view->turning());
    QTRY_VERIFY(!view->turning());
    QVERIFY(sameCamera(view->camera(), start));

    // Escape closes it and leaves the main window as it was, its focus where it was.
    key(Qt::Key_Escape);
    QVERIFY(!view->isVisible());
    QApplication::setActiveWindow(&w.form);
    QTRY_COMPARE(w.focus(), focus);
    QCOMPARE(w.label(9)->text(), verdict);
    QCOMPARE(w.picture()->image(), picture);

    // Open, it follows each RUN and scale step, from where the eye is, and shows the axes
    // alone after RESET.
    entry->trigger();
    key(Qt::Key_Left);
    const Camera turned = view->camera();
    w.run(boxesOf(kPrism));
    QCOMPARE(view->scene().kind, SpaceCase::Prism);
    QTest::keyClick(w.bar(), Qt::Key_Right);
    QCOMPARE(view->scene().scale, 22);
    QVERIFY(sameCamera(view->camera(), turned));
    w.click("Command1");
    QCOMPARE(view->scene().kind, SpaceCase::Axes);
    view->close();
    QVERIFY(!view->isVisible());
}

void TestSpaceView::viewsAtOneClick_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("view");

    QTest::newRow("along the line of a sheaf")
        << kSheaf << int(Qt::Key_D) << "alongLine" << int(NamedView::AlongLine);
    QTest::newRow("along the line of a prism")
        << kPrism << int(Qt::Key_D) << "alongLine" << int(NamedView::AlongLine);
    QTest::newRow("along x") << kSheaf << int(Qt::Key_X) << "alongX" << int(NamedView::AlongX);
    QTest::newRow("along y") << kSheaf << int(Qt::Key_Y) << "alongY" << int(NamedView::AlongY);
    QTest::newRow("from above") << kSheaf << int(Qt::Key_Z) << "fromAbove"
                                << int(NamedView::FromAbove);
}

void TestSpaceView::viewsAtOneClick()
{
    QFETCH(QString, system);
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(int, view);

    // By the key.
    Opened o(shownOf(system));
    o.key(key);
    o.settled();
    QCOMPARE(int(namedView(o.view->scene(), o.view->camera())), view);
    const Camera reached = o.view->camera();

    // By the button, from elsewhere.
    o.key(Qt::Key_Home);
    o.settled();
    QTest::mouseClick(o.view->findChild<QPushButton *>(button), Qt::LeftButton);
    o.settled();
    QVERIFY(sameCamera(o.view->camera(), reached));
    // The figure says where it is seen from.
    const QString description = o.view->figure()->accessibleDescription();
    QVERIFY2(description.startsWith(QStringLiteral("Vue d")), qPrintable(description));
    QVERIFY(!description.startsWith(QStringLiteral("Vue de départ")));
}

void TestSpaceView::noLine_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("why");

    QTest::newRow("two parallel planes") << "1 1 1 1 / 2 2 2 5"
                                         << "Aucune droite : P1 et P2 sont parallèles.";
    QTest::newRow("three parallel planes")
        << "1 0 0 1 / 1 0 0 2 / 2 0 0 3"
        << "Aucune droite : les plans sont parallèles ou confondus.";
    QTest::newRow("a row that is not a plane") << "1 0 0 1 / 0 0 0 5 / 0 0 1 3"
                                               << "Aucune droite : P2 n'est pas un plan.";
}

void TestSpaceView::noLine()
{
    QFETCH(QString, system);
    QFETCH(QString, why);
    Opened o(shownOf(system));
    QPushButton *along = o.view->viewButton(SpaceView::View::AlongLine);
    QVERIFY(!along->isEnabled());
    QCOMPARE(along->toolTip(), why);
    o.key(Qt::Key_D);
    QVERIFY(!o.view->turning());
    QVERIFY(sameCamera(o.view->camera(), startCamera()));
}

void TestSpaceView::spokenOnceSettled()
{
    Opened o(shownOf(kPrism));
    QWidget *figure = o.view->figure();
    QAccessibleInterface *graphic = QAccessible::queryAccessibleInterface(figure);
    QCOMPARE(graphic->role(), QAccessible::Graphic);
    QCOMPARE(graphic->text(QAccessible::Name), QStringLiteral("Vue 3D"));
    QVERIFY(graphic->text(QAccessible::Description).startsWith(QStringLiteral("Vue de départ")));

    // Three quick steps are one turn, spoken once it settles.
    announced.clear();
    o.key(Qt::Key_Right);
    o.key(Qt::Key_Right);
    o.key(Qt::Key_Down);
    QVERIFY(announced.empty());
    QTRY_COMPARE(announced.size(), std::size_t(1));
    QLabel *spoken = announced.front();
    QCOMPARE(spoken->text(), QString::fromUtf8("azimut 37°, hauteur 19°"));
    QVERIFY(graphic->text(QAccessible::Description)
                .startsWith(QString::fromUtf8("Vue d'azimut 37° et de hauteur 19°")));
    QTest::qWait(600);
    QCOMPARE(announced.size(), std::size_t(1));

    // A view at one click is spoken when it is reached, with what it shows.
    o.key(Qt::Key_D);
    QTRY_COMPARE(announced.size(), std::size_t(2));
    QVERIFY(spoken->text().startsWith(QStringLiteral("Dans l'axe de la droite : on voit un "
                                                     "triangle ; azimut")));
    QVERIFY(
        graphic->text(QAccessible::Description).contains(QStringLiteral("on voit un triangle")));
}

// Ctrl+P asks where to print the view, as in the program's other windows, under a name of its
// own: the main window's figure keeps its own.
void TestSpaceView::printKey()
{
    Opened o(shownOf(kSheaf));
    DialogCloser closer;
    QTest::keySequence(o.view->figure(), QKeySequence::Print);
    QTRY_COMPARE(closer.titles, QStringList{QStringLiteral("Imprimer la figure")});
    QCOMPARE(o.view->figureMenu()->printFile(), QStringLiteral("talvenor-vue-3d.pdf"));
    Window w;
    QCOMPARE(w.form.figureMenu()->printFile(), QStringLiteral("talvenor-figure.pdf"));
    o.view->close();
}

// The view belongs to the main window and stays above it: a dialog's window of it, which the
// window manager keeps above it, and not modal.
void TestSpaceView::belongsToTheMainWindow()
{
    Window w;
    w.run(boxesOf(kSheaf));
    QTest::keyClick(&w.form, Qt::Key_F12);
    SpaceView *view = w.form.spaceView();
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->parentWidget(), &w.form);
    QCOMPARE(view->windowType(), Qt::Dialog);
    QVERIFY(!view->isModal());
    view->close();
}

// Where the view first opens: beside the main window where the screen has room, else beside
// its boxes against the edge of the screen, else nowhere in particular (centred, above it).
// The main window is 796 x 600 with its frame, its boxes the 250 pixels on its left.
void TestSpaceView::placedBeside_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("place"); // null: none

    QTest::newRow("1366 x 768, the main window centred: beside its boxes")
        << QRect(0, 0, 1366, 768) << QRect(285, 84, 796, 600) << QRect(290, 130, 250, 130)
        << QSize(1092, 652) << QRect(544, 84, 822, 652);
    QTest::newRow("1920 x 1080, the main window centred: beside it")
        << QRect(0, 0, 1920, 1080) << QRect(562, 240, 796, 600) << QRect(567, 286, 250, 130)
        << QSize(1100, 860) << QRect(1362, 220, 558, 860);
    QTest::newRow("the main window on the left: beside it, as wide as wanted")
        << QRect(0, 0, 1920, 1080) << QRect(0, 30, 796, 600) << QRect(5, 76, 250, 130)
        << QSize(1100, 860) << QRect(800, 30, 1100, 860);
    QTest::newRow("the main window on the right: beside it, on its left")
        << QRect(0, 0, 1920, 1080) << QRect(1124, 30, 796, 600) << QRect(1129, 76, 250, 130)
        << QSize(1100, 860) << QRect(20, 30, 1100, 860);
    QTest::newRow("200 % on 1920 x 1080: beside the boxes")
        << QRect(0, 0, 960, 540) << QRect(0, 0, 960, 540) << QRect(5, 30, 250, 130)
        << QSize(768, 459) << QRect(259, 0, 701, 459);
    QTest::newRow("no room beside the boxes")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QRect(5, 30, 700, 130)
        << QSize(640, 510) << QRect();
}

void TestSpaceView::placedBeside()
{
    QFETCH(QRect, available);
    QFETCH(QRect, window);
    QFETCH(QRect, kept);
    QFETCH(QSize, wanted);
    QFETCH(QRect, place);
    const std::optional<QRect> placed =
        spaceViewPlace(available, window, kept, wanted, QSize(480, 360));
    QCOMPARE(placed.value_or(QRect()), place);
    if (placed) {
        QVERIFY(available.contains(*placed));
        QVERIFY(!placed->intersects(kept));
    }
}

// The legend stands clear of the figure, in the window, full screen and on paper, and the
// figure takes the largest square the legend leaves: the space view's figure of a sheaf at
// the width factor of each.
void TestSpaceView::legendBesideTheFigure_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("factor");
    QTest::addColumn<double>("side"); // the figure's least side

    QTest::newRow("window") << QSizeF(1092, 600) << 1 << 600.0;
    QTest::newRow("full screen, 1366 x 768") << QSizeF(1366, 768) << 3 << 720.0;
    QTest::newRow("full screen, 960 x 540 at 200 %") << QSizeF(960, 540) << 2 << 540.0;
    QTest::newRow("a page's drawing") << QSizeF(1100, 1400) << 2 << 1100.0;
}

void TestSpaceView::legendBesideTheFigure()
{
    QFETCH(QSizeF, size);
    QFETCH(int, factor);
    QFETCH(double, side);
    const SpaceScene scene = spaceSceneOf(shownOf(kSheaf));
    const QRectF rect(QPointF(0, 0), size);
    const SpaceLayout layout = spaceLayoutOf(scene, rect, factor);
    QVERIFY(!layout.legend.isEmpty());
    QVERIFY(rect.contains(layout.legend) && rect.contains(layout.figure));
    QVERIFY2(!layout.legend.intersects(layout.figure),
             qPrintable(QStringLiteral("legend %1 %2 %3 %4, figure %5 %6 %7")
                            .arg(layout.legend.x())
                            .arg(layout.legend.y())
                            .arg(layout.legend.width())
                            .arg(layout.legend.height())
                            .arg(layout.figure.x())
                            .arg(layout.figure.y())
                            .arg(layout.figure.width())));
    QCOMPARE(layout.figure.width(), layout.figure.height());
    QVERIFY2(layout.figure.width() >= side, qPrintable(QString::number(layout.figure.width())));
    // Drawn again for a page, the drawing is as wide as the room, its figure as wide as it.
    if (factor == kPrintedWidthFactor && size.height() > size.width()) {
        const SpaceDrawing drawing(scene, startCamera(), QSizeF(1092, 600), QString());
        const std::unique_ptr<Drawing> fitted = drawing.fitted(size);
        QVERIFY(fitted);
        QCOMPARE(fitted->size().width(), size.width());
        QVERIFY(fitted->size().height() <= size.height());
        const SpaceLayout page =
            spaceLayoutOf(scene, QRectF(QPointF(0, 0), fitted->size()), kPrintedWidthFactor);
        QCOMPARE(page.figure.width(), size.width());
        QVERIFY(!page.legend.intersects(page.figure));
    }
}

// Right after a run, an eye already along the line of the figure sees the new section framed
// as the view along the line frames it.
void TestSpaceView::framedAlongTheLineAfterARun()
{
    const QString before = QStringLiteral("1 1 1 1 / 1 1 1 2 / 1 -1 0 0");
    const QString after = QStringLiteral("1 1 1 6 / 1 1 1 9 / 1 -1 0 0");
    Opened o(shownOf(before));
    o.key(Qt::Key_D);
    o.settled();
    QCOMPARE(namedView(o.view->scene(), o.view->camera()), NamedView::AlongLine);
    const Camera along = o.view->camera();
    o.view->setShown(shownOf(after));
    const std::optional<Camera> framed = viewAlongLine(o.view->scene(), along);
    QVERIFY(framed);
    QVERIFY(!sameCamera(*framed, along)); // the section moved
    QVERIFY(sameCamera(o.view->camera(), *framed));
    QVERIFY2(o.view->findChild<QLabel *>(QStringLiteral("spoken"))
                 ->text()
                 .contains(QStringLiteral("P1 et P2 se voient comme deux droites parallèles, "
                                          "coupées par P3")),
             qPrintable(o.view->findChild<QLabel *>(QStringLiteral("spoken"))->text()));

    // A step of the scale bar shows the same run: the student's own zoom stays.
    o.key(Qt::Key_PageUp);
    const Camera zoomed = o.view->camera();
    ShownRun scaled = o.view->shown();
    scaled.scale += 1;
    o.view->setShown(scaled);
    QVERIFY(sameCamera(o.view->camera(), zoomed));
    o.view->close();
}

// Tab goes from the figure through the five buttons, each read with its key, and back; the keys
// are named once, in the figure's description, and still turn the view from a button.
void TestSpaceView::readByKeyboard()
{
    Opened o(shownOf(kSheaf));
    QVERIFY(o.view->figure()->hasFocus());
    const QString description = o.view->figure()->accessibleDescription();
    const QString keys = QString::fromStdString(words::spaceViewKeys());
    QCOMPARE(description.count(keys), 1);
    QVERIFY(description.startsWith(QString::fromUtf8("Vue de départ")));

    const struct {
        SpaceView::View view;
        const char *key;
    } order[] = {{SpaceView::View::AlongLine, "(D)"},
                 {SpaceView::View::AlongX, "(X)"},
                 {SpaceView::View::AlongY, "(Y)"},
                 {SpaceView::View::FromAbove, "(Z)"},
                 {SpaceView::View::Start, "(Origine)"}};
    for (const auto &button : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QPushButton *focused = o.view->viewButton(button.view);
        QCOMPARE(QApplication::focusWidget(), focused);
        const QString name =
            QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
        QVERIFY2(name.endsWith(QString::fromUtf8(button.key)), qPrintable(name));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), o.view->figure());

    // A key pressed on a button is the view's: Z from the button of the start view.
    o.view->viewButton(SpaceView::View::Start)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z);
    o.settled();
    QVERIFY(sameCamera(o.view->camera(), fromAbove()));
}

// F11 going full screen and back is said briefly, where the focus stays.
void TestSpaceView::fullScreenSpoken()
{
    Opened o(shownOf(kPrism));
    o.key(Qt::Key_F11);
    QVERIFY(o.view->isFullScreen());
    o.key(Qt::Key_Escape);
    QVERIFY(!o.view->isFullScreen());
    QCOMPARE(spoken, QStringList({QString::fromStdString(words::spaceViewFullScreen()),
                                  QString::fromStdString(words::spaceViewWindowed())}));
    QVERIFY(o.view->figure()->hasFocus());
}

QTEST_MAIN(TestSpaceView)
#include "tst_space_view.moc"
