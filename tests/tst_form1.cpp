#include "app/form1.h"
#include "app/form2.h"
#include "app/twips.h"
#include "drawing/oblique.h"

#include "form1_window.h"
#include "french_quotes.h"
#include "modal.h"
#include "recording_surface.h"
#include "system_notation.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace talvenor;

namespace
{

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Types each character as its own key press, as a student does; keyClicks cannot type
// outside ASCII, so those characters go as a key event carrying their text.
void typeKeys(QLineEdit *box, const QString &keys)
{
    for (const QChar c : keys) {
        if (c.unicode() < 128)
            QTest::keyClicks(box, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), {});
    }
}

void mouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
           QPoint at)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// What the window's screen shows of a widget, once pending repaints are done, and the
// widget painted afresh.
QImage shownOnScreen(QWidget *widget)
{
    QApplication::processEvents();
    QWidget *window = widget->window();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->screen()
        ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage drawnAfreshOf(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

enum class BarUse { Arrow, Track, Wheel, EndKey, MiddleClick, MiddleDrag, HandleClick, DragHidden };

} // namespace

Q_DECLARE_METATYPE(BarUse)

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    // No window is left open by a test.
    void cleanup() { QCOMPARE(visibleTopLevels(), QStringList()); }
    void controls_data();
    void controls();
    void gridAndTabOrder();
    void loadGeometry_data();
    void loadGeometry();
    void windowFrame_data();
    void windowFrame();
    void frameMargins_data();
    void frameMargins();
    void frameOnScreen_data();
    void frameOnScreen();
    void nothingDrawnAtLoad();
    void keyFilter_data();
    void keyFilter();
    void keyFilterRealBox();
    void controlKeys_data();
    void controlKeys();
    void boxShowsItsStart_data();
    void boxShowsItsStart();
    void reset();
    void boxesAsRead_data();
    void boxesAsRead();
    void pictureSurvivesHideAndShow();
    void runs_data();
    void runs();
    void aMessageClearsTheRunBefore_data();
    void aMessageClearsTheRunBefore();
    void cannotBeComputed_data();
    void cannotBeComputed();
    void piercingPicture_data();
    void piercingPicture();
    void labelsBehindAMessage();
    void scaleBar();
    void scaleStepDrawsAsRun_data();
    void scaleStepDrawsAsRun();
    void scaleBarFocus_data();
    void scaleBarFocus();
    void enterKeys_data();
    void enterKeys();
    void scaleBarDragRunsOnce();
    void scaleBarRunsOncePerChange_data();
    void scaleBarRunsOncePerChange();
    void scaleBarOnScreenAfterSteps();
    void quitEndsTheProgram_data();
    void quitEndsTheProgram();
};

void TestForm1::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips"); // left, top, width, height as laid out
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("visible");

    auto row = [](const char *name, const char *text, int l, int t, int w, int h, double points,
                  bool visible) {
        QTest::newRow(name) << fromUtf8(name) << fromUtf8(text) << QRect(l, t, w, h) << points
                            << visible;
    };
    row("Command1", "RESET", 120, 120, 1215, 495, 12, true);
    row("Command2", "RUN", 1320, 120, 1215, 495, 12, true);
    row("Command3", "QUIT", 2520, 120, 1215, 495, 12, true);
    row("Command4", "GAUSS >>", 840, 7800, 1815, 495, 12, true);
    row("Label8",
        "Deux plans sécants forment une droite. On détermine la position de cette droite par "
        "rapport au troisième plan.",
        120, 3000, 3495, 1095, 9.75, true);
    row("Label9", "", 120, 3240, 3615, 1335, 12, false);
    row("Label4", "Point de percée", 120, 4800, 2055, 255, 12, false);
    row("Label5", "", 120, 5280, 615, 375, 12, true);
    row("Label6", "", 960, 5280, 615, 375, 12, true);
    row("Label7", "", 1800, 5280, 615, 375, 12, true);
    row("Label15", "Vecteur directeur de la droite", 120, 5880, 3495, 255, 12, false);
    row("Label16", "", 120, 6360, 615, 375, 12, true);
    row("Label17", "", 960, 6360, 615, 375, 12, true);
    row("Label18", "", 1800, 6360, 615, 375, 12, true);
    row("Label12", "X", 360, 7560, 255, 375, 9.75, false);
    row("Label13", "Y", 7560, 3960, 255, 255, 9.75, false);
    row("Label14", "Z", 4080, 120, 255, 255, 9.75, false);
}

void TestForm1::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    QFETCH(double, points);
    QFETCH(bool, visible);
    Window w;
    QWidget *control = w.get(name);
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), text);
    else
        QCOMPARE(qobject_cast<QLabel *>(control)->text(), text);
    QRect expected(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    if (control->parentWidget() == w.picture()) // inside the picture's border
        expected.translate(w.picture()->frameWidth(), w.picture()->frameWidth());
    QCOMPARE(control->geometry(), expected);
    QCOMPARE(control->font().family(), QStringLiteral("Arial"));
    QCOMPARE(control->font().pointSizeF(), points);
    QVERIFY(control->font().bold());
    QCOMPARE(control->isVisible(), visible);
}

void TestForm1::gridAndTabOrder()
{
    Window w;
    QCOMPARE(w.form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(w.form.windowTitle(), QStringLiteral("TALVENOR"));
    auto *frame = w.get<QGroupBox>(QStringLiteral("Frame1"));
    QCOMPARE(frame->title(), fromUtf8("Plans P1, P2, P3 (éq. cartésiennes)"));
    QCOMPARE(frame->geometry(), QRect(px(0), px(720), px(3735), px(1935)));

    // Box 4r + k holds coefficient k of plane r + 1; the labels read "x +", "y +", "z =".
    const int columns[4] = {70, 1020, 2040, 3100}, rows[3] = {360, 840, 1320};
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(w.box(i)->parentWidget(), frame);
        QCOMPARE(w.box(i)->geometry(),
                 QRect(px(columns[i % 4]), px(rows[i / 4]), px(580), px(375)));
    }
    const char *texts[3] = {"x +", "y +", "z ="};
    const int lefts[3] = {690, 1660, 2680}, tops[3] = {450, 900, 1350};
    for (int i = 0; i < 9; ++i) {
        auto *l = w.get<QLabel>(QStringLiteral("Label19(%1)").arg(i));
        QCOMPARE(l->parentWidget(), frame);
        QCOMPARE(l->text(), fromUtf8(texts[i / 3]));
        QCOMPARE(l->pos(), QPoint(px(lefts[i / 3]), px(tops[i % 3])));
    }

    // Focus starts in the first box, and Tab walks the given order.
    QCOMPARE(w.focus(), QStringLiteral("Text1(0)"));
    QStringList order;
    for (int i = 0; i < 12; ++i)
        order << QStringLiteral("Text1(%1)").arg(i);
    order << "Command2"
          << "Command1"
          << "Command3"
          << "Picture1"
          << "HScroll1"
          << "Command4"
          << "Text1(0)";
    for (int k = 1; k < order.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.focus(), order[k]);
    }
}

void TestForm1::loadGeometry_data()
{
    QTest::addColumn<double>("screenWidth");
    QTest::addColumn<double>("screenHeight");
    QTest::addColumn<long long>("pictureLeft");
    QTest::addColumn<long long>("pictureTop");

    // 1024 x 768 pixels: top (11520 - 8200) / 2, left 3800 + (15360 - 11800) / 2.
    QTest::newRow("1024x768") << 15360.0 << 11520.0 << 5580LL << 1660LL;
    QTest::newRow("1920x1080") << 28800.0 << 16200.0 << 12300LL << 4000LL;
    // Narrower than 11800 twips: the first term is negative, and so is the top.
    QTest::newRow("640x480") << 9600.0 << 7200.0 << 2700LL << -500LL;
    // Rounding: to the nearest whole twip, halves to even, then halved toward zero.
    QTest::newRow("odd width") << 11803.0 << 8203.0 << 3801LL << 1LL;
    QTest::newRow("half, to even below") << 11800.5 << 8200.5 << 3800LL << 0LL;
    QTest::newRow("half, to even above") << 11801.5 << 8201.5 << 3801LL << 1LL;
    QTest::newRow("negative, toward zero") << 11797.0 << 8197.0 << 3799LL << -1LL;
    QTest::newRow("negative half") << 11798.5 << 8198.5 << 3799LL << -1LL;
}

void TestForm1::loadGeometry()
{
    QFETCH(double, screenWidth);
    QFETCH(double, screenHeight);
    QFETCH(long long, pictureLeft);
    QFETCH(long long, pictureTop);
    const Form1Layout layout = form1Layout(screenWidth, screenHeight);
    QCOMPARE(layout.pictureLeft, pictureLeft);
    QCOMPARE(layout.pictureTop, pictureTop);
    QCOMPARE(layout.scaleTop, pictureTop + 8000);
    QCOMPARE(layout.label10Left, pictureLeft);
    QCOMPARE(layout.label11Left, pictureLeft + 615 + 50);
    QCOMPARE(layout.hscrollLeft, pictureLeft + 615 + 50 + 615);

    // The window takes the screen's size; the picture and the scale row move there. A picture
    // whose top falls above the window's (a screen lower than the picture) brings the whole
    // layout down with it, so that the window can scroll to every control.
    Form1 form;
    form.load(screenWidth, screenHeight);
    QCOMPARE(form.size(), QSize(px(screenWidth), px(screenHeight)));
    const QPoint shift(0, std::max(0, -px(pictureTop)));
    QCOMPARE(form.findChild<QWidget *>("Picture1")->pos(),
             QPoint(px(pictureLeft), px(pictureTop)) + shift);
    QCOMPARE(form.findChild<QWidget *>("HScroll1")->pos(),
             QPoint(px(pictureLeft + 1280), px(pictureTop + 8000)) + shift);
    QCOMPARE(form.findChild<QWidget *>("Label11")->pos(),
             QPoint(px(pictureLeft + 665), px(pictureTop + 8000)) + shift);
    // Everything else keeps its place.
    QCOMPARE(form.findChild<QWidget *>("Command4")->pos(), QPoint(px(840), px(7800)) + shift);
}

// The load step's width and height are the frame's (the offscreen platform frames a window
// with a 2-pixel border); the frame is centred on the free area of the screen, or keeps its
// top-left corner there when it is larger. A layout larger than the window scrolls, and
// every control stands where scrolling reaches it.
void TestForm1::windowFrame_data()
{
    QTest::addColumn<QSize>("screen"); // pixels, as given to the load step
    QTest::addColumn<bool>("scrolls");
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    QTest::newRow("the screen") << available << false;
    QTest::newRow("smaller than the layout") << QSize(640, 480) << true;
    QTest::newRow("larger than the screen") << available + QSize(480, 424) << false;
}

void TestForm1::windowFrame()
{
    QFETCH(QSize, screen);
    QFETCH(bool, scrolls);
    Form1 form;
    form.load(twipsOf(screen.width()), twipsOf(screen.height()));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.frameGeometry().size() != form.size()); // the frame is known
    QCOMPARE(form.frameGeometry().size(), screen);
    const QRect available = form.screen()->availableGeometry();
    if (available.size().boundedTo(screen) == screen)
        QVERIFY((form.frameGeometry().center() - available.center()).manhattanLength() <= 2);
    else
        QCOMPARE(form.frameGeometry().topLeft(), available.topLeft());

    auto *area = form.findChild<QScrollArea *>();
    QVERIFY(area);
    QWidget *page = area->widget();
    QCOMPARE(area->verticalScrollBar()->isVisible(), scrolls);
    for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(page->rect().contains(control->geometry()), qPrintable(control->objectName()));
}

// What the frame's margins are taken to be from the frame and the inside Qt reports. While a
// window manager takes a window, Qt may report a frame of 1 x 1 at the inside's corner: taken
// as margins, it made the echelon window twice the screen.
void TestForm1::frameMargins_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("inside");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QMargins>("margins");
    QTest::newRow("framed") << QRect(0, 0, 1280, 1024) << QRect(1, 20, 1278, 999) << true
                            << QMargins(1, 20, 1, 5);
    QTest::newRow("not framed yet")
        << QRect(0, 0, 1278, 999) << QRect(0, 0, 1278, 999) << false << QMargins();
    QTest::newRow("a frame of 1 x 1")
        << QRect(0, 0, 1, 1) << QRect(0, 0, 1278, 999) << false << QMargins();
    QTest::newRow("margins of half the frame")
        << QRect(0, 0, 1280, 1024) << QRect(640, 20, 639, 999) << false << QMargins();
    QTest::newRow("a frame beside the inside")
        << QRect(-1, -20, 1280, 1024) << QRect(4, 23, 1278, 999) << false << QMargins();
}

void TestForm1::frameMargins()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, inside);
    QFETCH(bool, known);
    QFETCH(QMargins, margins);
    const std::optional<QMargins> measured = talvenor::frameMargins(frame, inside);
    QCOMPARE(measured.has_value(), known);
    if (known)
        QCOMPARE(*measured, margins);
}

// Where a window's frame is kept: on the free area of its screen, its title bar always in it.
// At 200 % on a 1920 x 1080 screen the echelon window, as large as the area, was shown with its
// title bar above the screen.
void TestForm1::frameOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("kept"); // the frame's top left corner; its size never changes

    const QRect screen(0, 0, 960, 540);
    QTest::newRow("inside") << QRect(10, 20, 300, 200) << screen << QPoint(10, 20);
    QTest::newRow("as large as the area") << QRect(0, 0, 960, 540) << screen << QPoint(0, 0);
    QTest::newRow("title bar above the screen")
        << QRect(1, -10, 960, 540) << screen << QPoint(0, 0);
    QTest::newRow("larger than the area, off at the top left")
        << QRect(-30, -40, 1000, 600) << screen << QPoint(0, 0);
    QTest::newRow("larger than the area, off at the bottom right")
        << QRect(50, 60, 1000, 600) << screen << QPoint(0, 0);
    QTest::newRow("past the right and bottom edges")
        << QRect(900, 500, 200, 100) << screen << QPoint(760, 440);
    QTest::newRow("under a panel at the top")
        << QRect(100, 10, 400, 300) << QRect(0, 30, 1366, 738) << QPoint(100, 30);
    QTest::newRow("on a second screen")
        << QRect(1300, 100, 400, 300) << QRect(1366, 0, 1920, 1080) << QPoint(1366, 100);
}

void TestForm1::frameOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, kept);
    const QRect placed = talvenor::frameOnScreen(frame, available);
    QCOMPARE(placed.topLeft(), kept);
    QCOMPARE(placed.size(), frame.size());
}

void TestForm1::nothingDrawnAtLoad()
{
    Window w;
    QCOMPARE(w.form.echelle(), 0);
    QVERIFY(w.label(11)->text().isEmpty());
    const QImage &image = w.picture()->image();
    QVERIFY(!image.isNull());
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            QCOMPARE(image.pixel(x, y) | 0xff000000, colours::white);
    QCOMPARE(w.bar()->value(), 20);
    QCOMPARE(w.bar()->minimum(), 5);
    QCOMPARE(w.bar()->maximum(), 55);
    QCOMPARE(w.bar()->singleStep(), 2);
    QCOMPARE(w.bar()->pageStep(), 5);
}

// Keys typed into a box: what the box holds afterwards and how many messages showed.
void TestForm1::keyFilter_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("messages");

    QTest::newRow("digits") << "0123456789"
                            << "0123456789" << 0;
    QTest::newRow("comma types a full stop") << "1,5"
                                             << "1.5" << 0;
    QTest::newRow("minus, digits, full stop") << "-12.5"
                                              << "-12.5" << 0;
    QTest::newRow("plus, blank, slash") << "+1 /2"
                                        << "+1 /2" << 0;
    QTest::newRow("exponent e") << "1e3"
                                << "1e3" << 1;
    QTest::newRow("letters, once per key") << "ab"
                                           << "ab" << 2;
    QTest::newRow("colon and equals") << ":="
                                      << ":=" << 2;
    QTest::newRow("e acute") << fromUtf8("é") << fromUtf8("é") << 1;
}

void TestForm1::keyFilter()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, messages);
    Window w;
    QLineEdit *box = w.box(5);
    box->setFocus();
    typeKeys(box, keys);
    QCOMPARE(box->text(), text);
    QCOMPARE(int(w.alerts.alerts.size()), messages);
    for (const auto &alert : w.alerts.alerts) {
        QCOMPARE(alert.title, QStringLiteral("CHECK INPUT !"));
        QCOMPARE(alert.text, QStringLiteral("Input: only numbers!!!"));
        QCOMPARE(alert.icon, AlertIcon::Information);
    }
    QCOMPARE(w.focus(), QStringLiteral("Text1(5)"));

    // Editing keys and shortcuts carry no character: no message, the usual behaviour.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_F2);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QVERIFY(box->text().isEmpty());
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), text);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(int(w.alerts.alerts.size()), messages);
}

// Keys that edit or move carry a control character on X11; they do their usual work and
// bring no message. The box holds "123" with the cursor after the 1.
void TestForm1::controlKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text"); // as the X11 platform sends it
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("focus");

    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\x08" << 0 << "23"
                               << "Text1(5)";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << "\x7f" << 0 << "13"
                            << "Text1(5)";
    QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t" << 0 << "123"
                         << "Text1(6)";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << 0 << "123"
                            << "Text1(5)";
}

void TestForm1::controlKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    QFETCH(QString, focus);
    Window w;
    QLineEdit *box = w.box(5);
    box->setFocus();
    box->setText(QStringLiteral("123"));
    box->setCursorPosition(1);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(box->text(), after);
    QCOMPARE(int(w.alerts.alerts.size()), 0);
    QCOMPARE(w.focus(), focus);
}

// Where a box's cursor stands as painted. A box that shows the start of its text with the
// cursor before it has it where a box never typed in has it.
int cursorLeft(QLineEdit *box)
{
    box->grab(); // the box scrolls its text when it paints
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

int unscrolledCursorLeft(QLineEdit *box)
{
    QLineEdit reference;
    reference.setFont(box->font());
    reference.resize(box->size());
    reference.setText(box->text());
    reference.setCursorPosition(0);
    return cursorLeft(&reference);
}

// Typing scrolls a box to its end; a box that focus has left shows the start of its text,
// its sign first. Both numbers are wider than a box.
void TestForm1::boxShowsItsStart_data()
{
    QTest::addColumn<bool>("run"); // leave by RUN, else by Tab
    QTest::newRow("Tab") << false;
    QTest::newRow("RUN") << true;
}

void TestForm1::boxShowsItsStart()
{
    QFETCH(bool, run);
    Window w;
    QLineEdit *first = w.box(0), *other = w.box(5);
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::keyClicks(first, "-0.333");
    QTest::mouseClick(other, Qt::LeftButton);
    QTest::keyClicks(other, "100.25");
    if (run)
        w.click("Command2");
    else
        QTest::keyClick(other, Qt::Key_Tab);
    QVERIFY(w.focus() != QStringLiteral("Text1(5)"));
    QCOMPARE(first->text(), QStringLiteral("-0.333"));
    QCOMPARE(other->text(), QStringLiteral("100.25"));
    QCOMPARE(cursorLeft(other), unscrolledCursorLeft(other));
    QCOMPARE(cursorLeft(first), unscrolledCursorLeft(first));
}

// The real box: information icon, one OK button; focus returns to the box, and the
// character reaches it.
void TestForm1::keyFilterRealBox()
{
    Window w;
    MessageBoxAlerts boxes(&w.form);
    w.form.setAlerts(&boxes);
    QLineEdit *box = w.box(7);
    box->setFocus();
    ModalCloser closer;
    QTest::keyClicks(box, "2x");
    QCOMPARE(closer.seen.size(), size_t(1));
    QCOMPARE(closer.seen[0].title, QStringLiteral("CHECK INPUT !"));
    QCOMPARE(closer.seen[0].text, QStringLiteral("Input: only numbers!!!"));
    QCOMPARE(closer.seen[0].icon, QMessageBox::Information);
    QCOMPARE(closer.seen[0].buttons, 1);
    QCOMPARE(box->text(), QStringLiteral("2x"));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(w.form.focusWidget(), box);
}

void TestForm1::reset()
{
    Window w;
    w.run({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    QVERIFY(w.label(9)->isVisible());
    QVERIFY(!w.label(9)->text().isEmpty());
    w.click("Command1");
    for (int i = 0; i < 12; ++i)
        QVERIFY(w.box(i)->text().isEmpty());
    QVERIFY(w.label(8)->isVisible());
    QVERIFY(!w.label(9)->isVisible());
    QCOMPARE(w.label(11)->text(), QStringLiteral("20"));
    QCOMPARE(w.form.echelle(), 20);
    for (int i : {12, 13, 14})
        QVERIFY(w.label(i)->isVisible());
    for (int i : {4, 15})
        QVERIFY(!w.label(i)->isVisible());
    for (int i : {5, 6, 7, 9, 16, 17, 18})
        QVERIFY(w.label(i)->text().isEmpty());
    QCOMPARE(w.focus(), QStringLiteral("Text1(0)"));
    // The axes at scale 20: the origin under the blue unit vectors, the y axis in red.
    QCOMPARE(w.at(0, 0), colours::blue);
    QCOMPARE(w.at(10, 0), colours::red);
    QCOMPARE(w.at(5, 10), colours::white);
}

// What a text typed into a box does: accepted silently, refused when RUN is pressed with a
// message naming the box, or run and marked with how it was read. The other boxes hold
// x = d1, y = 2, z = 3, after a run that drew them with d1 = 1.
void TestForm1::boxesAsRead_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("keyMessages"); // "Input: only numbers!!!" while typing
    QTest::addColumn<QString>("refusal"); // the message of RUN, if it refuses
    QTest::addColumn<QString>("note");    // how the box was read, if it is marked
    QTest::addColumn<QString>("x");       // the piercing point's x after RUN

    QTest::newRow("typeset minus typed") << fromUtf8("−1") << 0 << QString() << QString() << "-1.0";
    QTest::newRow("zero divisor") << "1/0" << 0
                                  << fromUtf8("P1, terme constant : 1/0 — division par zéro")
                                  << QString() << QString();
    QTest::newRow("a letter after the number")
        << "2a" << 1 << QString() << fromUtf8("« 2a » lu comme 2") << "2.0";
    QTest::newRow("a letter alone")
        << "a" << 1 << QString() << fromUtf8("« a » lu comme 0") << "0.0";
}

void TestForm1::boxesAsRead()
{
    QFETCH(QString, keys);
    QFETCH(int, keyMessages);
    QFETCH(QString, refusal);
    QFETCH(QString, note);
    QFETCH(QString, x);
    Window w;
    w.run(kPiercing);
    QLineEdit *box = w.box(3);
    box->clear();
    box->setFocus();
    typeKeys(box, keys);
    QCOMPARE(box->text(), keys);
    QCOMPARE(int(w.alerts.alerts.size()), keyMessages);
    w.alerts.alerts.clear();

    w.click("Command2");
    QCOMPARE(box->text(), keys); // RUN never changes a box
    if (!refusal.isEmpty()) {
        QCOMPARE(int(w.alerts.alerts.size()), 1);
        // The program's own message, in French under a French title; the layout's English
        // messages keep "CHECK INPUT !".
        QCOMPARE(w.alerts.alerts[0].title, QString::fromUtf8("Saisie à vérifier"));
        QCOMPARE(w.alerts.alerts[0].text, refusal);
        QCOMPARE(w.alerts.alerts[0].icon, AlertIcon::Error);
        // Nothing of the run is drawn or shown: the axes alone, as RESET leaves them.
        DrawingLog axes;
        drawAxes(axes, 20);
        QVERIFY(w.form.drawingLog().ops() == axes.ops());
        QVERIFY(w.label(8)->isVisible());
        QVERIFY(!w.label(9)->isVisible());
        for (int i : {5, 6, 7, 16, 17, 18})
            QCOMPARE(w.label(i)->text(), QString());
        QCOMPARE(w.focus(), QStringLiteral("Text1(3)"));
    } else {
        QVERIFY(w.alerts.alerts.empty());
        QVERIFY(w.label(9)->isVisible());
        QCOMPARE(w.label(5)->text(), x);
    }
    // A box read whole is not marked; one read as its start is, and the verdict's why starts
    // with the warning, naming the box.
    const QString warning = QStringLiteral("P1, terme constant : ") + noBreakInQuotes(note);
    QCOMPARE(box->toolTip(), noBreakInQuotes(note));
    QCOMPARE(box->accessibleDescription(), box->toolTip());
    QCOMPARE(box->styleSheet().isEmpty(), note.isEmpty());
    QCOMPARE(w.label(9)->toolTip().startsWith(warning + QLatin1Char('\n')), !note.isEmpty());
    for (int i = 0; i < 12; ++i)
        if (i != 3)
            QVERIFY(w.box(i)->toolTip().isEmpty());
    // Typing in the box takes its mark away.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(box->toolTip().isEmpty());
    QVERIFY(box->styleSheet().isEmpty());
}

void TestForm1::pictureSurvivesHideAndShow()
{
    Window w;
    w.run({"1", "1", "1", "3", "1", "-1", "0", "0"});
    const QImage before = w.picture()->image().copy();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.form.hide();
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QCOMPARE(w.picture()->image(), before);
    // What the screen shows of the picture is the image itself (away from the axis letters).
    const QImage shown = w.picture()->grab(w.picture()->contentsRect()).toImage();
    QCOMPARE(middleOf(shown), middleOf(before));
}

// One row per run: the boxes, the verdict, the six result labels ("-" for a hidden pair of
// captions), the number of messages and where focus ends.
void TestForm1::runs_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QStringList>("results"); // Label5-7, Label16-18
    QTest::addColumn<bool>("captions");       // Label4 and Label15 shown
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("focus");

    const QStringList none{"", "", "", "", "", ""};
    const QString sec = fromUtf8("Deux plans sécants: droite!");
    const QString par = fromUtf8("Deux plans confondus ou parallèles");
    const QString pierce =
        fromUtf8("La droite formée par P2 et P3 (droite bleue), perce le plan P1");
    const QString inP1 = fromUtf8(
        "La droite formée par P2 et P3 (droite bleue) est parallèle à P1 ou appartient à P1");
    const QString inP2 = fromUtf8(
        "La droite formée par P1 et P3 (droite bleue) est parallèle à P2 ou appartient à P2");
    const QString all = fromUtf8("Les plans sont // ou confondus");

    QTest::newRow("two secant planes")
        << boxesOf("1 1 1 3 / 1 -1 0 0") << sec << none << false << 0 << "Command1";
    QTest::newRow("two parallel planes")
        << boxesOf("1 1 1 1 / 2 2 2 5") << par << none << false << 0 << "Command1";
    QTest::newRow("parallel decimals")
        << boxesOf("0.1 0.2 0.3 1 / 0.3 0.6 0.9 5") << par << none << false << 0 << "Command1";
    // d3 alone does not make a third plane.
    QTest::newRow("third row without normal")
        << boxesOf("1 1 1 3 / 1 -1 0 0 / _ _ _ 7") << sec << none << false << 0 << "Command1";
    QTest::newRow("all boxes empty") << QStringList{} << par << none << false << 7 << "Command1";
    QTest::newRow("x=1, y=2, z=3")
        << kPiercing << pierce << QStringList{"1.0", "2.0", "3.0", "1", "0", "0"} << true << 0
        << "Text1(0)";
    QTest::newRow("x=1, x=2, z=3")
        << boxesOf("1 0 0 1 / 1 0 0 2 / 0 0 1 3") << inP1 << none << false << 0 << "Text1(0)";
    QTest::newRow("exchange: x=1, y=2, 2y=7")
        << boxesOf("1 0 0 1 / 0 1 0 2 / 0 2 0 7") << inP2 << none << false << 0 << "Text1(0)";
    QTest::newRow("three identical planes")
        << boxesOf("1 2 3 4 / 1 2 3 4 / 1 2 3 4") << all << none << false << 0 << "Command1";
    // w = (1, 0*(-1) - 1*0, 1): its second component is minus zero, written 0.
    QTest::newRow("minus zero in the direction")
        << boxesOf("1 0 0 1 / 0 1 0 2 / -1 0 1 3") << pierce
        << QStringList{"1.0", "2.0", "4.0", "1", "0", "1"} << true << 0 << "Text1(0)";
    QTest::newRow("thirds") << boxesOf("3 0 0 1 / 0 3 0 2 / 0 0 1 1") << pierce
                            << QStringList{"0.3", "0.7", "1.0", "3", "0", "0"} << true << 0
                            << "Text1(0)";
    // Typed as 1,5 (the comma key types a full stop) and with blanks and junk: lire reads
    // the leading number. x + y + z = 6, x - y + z = 2, 2x + y - z = 1 meet at (1, 2, 3).
    QTest::newRow("blanks and junk")
        << QStringList{" 1", "1 ", "1abc", "6", "1", "- 1", "1", "2", "2", "1", "-1", "1x"}
        << pierce << QStringList{"1.0", "2.0", "3.0", "0", "3", "3"} << true << 0 << "Text1(0)";
    // The same case with a point at 0.25 and a direction of 16 digits: 0.25 rounds to even.
    QTest::newRow("rounding") << boxesOf("4 0 0 1 / 0 3 0 1 / 0 0 0.1 0.3") << pierce
                              << QStringList{"0.2", "0.3", "3.0", "0.3", "0", "0"} << true << 0
                              << "Text1(0)";
}

void TestForm1::runs()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, verdict);
    QFETCH(QStringList, results);
    QFETCH(bool, captions);
    QFETCH(int, messages);
    QFETCH(QString, focus);
    Window w;
    w.run(boxes);
    QCOMPARE(w.label(9)->text(), verdict);
    QVERIFY(w.label(9)->isVisible());
    QVERIFY(!w.label(8)->isVisible());
    const int labels[6] = {5, 6, 7, 16, 17, 18};
    for (int k = 0; k < 6; ++k)
        QCOMPARE(w.label(labels[k])->text(), results[k]);
    QCOMPARE(w.label(4)->isVisible(), captions);
    QCOMPARE(w.label(15)->isVisible(), captions);
    QCOMPARE(int(w.alerts.alerts.size()), messages);
    for (const auto &alert : w.alerts.alerts)
        QCOMPARE(alert.text, QStringLiteral("Too many coefficients are zero !!"));
    QCOMPARE(w.focus(), focus);
    // The boxes keep what was typed, even after an exchange of planes.
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(w.box(i)->text(), boxes[i]);
}

// A run that shows a message box shows nothing of the run before behind it: no case line, no
// point or direction, no verdict, nothing spoken, and the views follow no run; after the
// layout's message the run ends with its own verdict and case line.
void TestForm1::aMessageClearsTheRunBefore_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("verdict"); // after the message; empty when none shows
    QTest::addColumn<QString>("caseLine");
    QTest::newRow("P2 reads 0 = 0")
        << boxesOf("1 1 1 1 / 0 0 0 0 / 1 0 2 3")
        << QStringLiteral("Too many coefficients are zero !!")
        << QString::fromUtf8("P2 n'est pas un plan : aucune droite "
                             "n'est formée par P2 et P3")
        << QString::fromUtf8("P2 s'écrit 0 = 0 : tout l'espace ; P1 et P3 sont "
                             "sécants selon une droite de direction (2, −1, −1)");
    QTest::newRow("a fraction over zero")
        << boxesOf("1/0 0 0 1 / 0 1 0 2 / 0 0 1 3") << QString() << QString() << QString();
}

void TestForm1::aMessageClearsTheRunBefore()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    QFETCH(QString, verdict);
    QFETCH(QString, caseLine);
    Window w;
    w.run(kPiercing);
    auto *caseLabel = w.get<QLabel>(QStringLiteral("LabelCase"));
    QVERIFY(caseLabel->isVisible());
    QVERIFY(!w.label(5)->text().isEmpty());

    // What shows behind each message box, as it opens.
    struct Behind : Alerts {
        std::function<void(const QString &)> seen;
        void alert(const QString &, const QString &text, AlertIcon) override { seen(text); }
    } behind;
    QStringList messages;
    behind.seen = [&](const QString &text) {
        messages << text;
        QVERIFY(!caseLabel->isVisible());
        for (int i : {5, 6, 7, 16, 17, 18})
            QVERIFY(w.label(i)->text().isEmpty());
        QVERIFY(w.label(9)->isHidden() || w.label(9)->text().isEmpty());
        QVERIFY(w.label(9)->accessibleName().isEmpty());
        QVERIFY(!w.picture()->accessibleDescription().contains(QString::fromUtf8("percée")));
        QVERIFY(!w.form.shownRun().run);
    };
    w.form.setAlerts(&behind);
    w.run(boxes);
    QVERIFY(!messages.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(messages.first(), message);
    if (verdict.isEmpty()) {
        QVERIFY(!w.label(9)->isVisible());
    } else {
        QCOMPARE(w.label(9)->text(), verdict);
        QCOMPARE(caseLabel->text(), caseLine);
        QVERIFY(caseLabel->isVisible());
    }
}

// Boxes whose value cannot be computed: the run completes, nothing non-finite reaches the
// picture, and no label shows inf or nan.
void TestForm1::cannotBeComputed_data()
{
    QTest::addColumn<QStringList>("boxes");
    const QString digits(1 << 20, QLatin1Char('7'));
    QTest::newRow("1e999 in d1") << boxesOf("1 0 0 1e999 / 0 1 0 2 / 0 0 1 3");
    QTest::newRow("1e999 in a1") << boxesOf("1e999 0 0 1 / 0 1 0 2 / 0 0 1 3");
    QTest::newRow("-1e999, two planes") << boxesOf("-1e999 1 1 3 / 1 -1");
    QTest::newRow("a megabyte of digits")
        << QStringList{digits, "1", "1", "3", "1", "-1", "0", "0", "2", "1", "-1", digits};
    QTest::newRow("1e300 everywhere") << QStringList(12, QStringLiteral("1e300"));
    QTest::newRow("tiny") << boxesOf("1e-300 0 0 1 / 0 1e-300 0 2 / 0 0 1e-300 3");
}

void TestForm1::cannotBeComputed()
{
    QFETCH(QStringList, boxes);
    Window w;
    w.run(boxes);
    QVERIFY(!w.label(9)->text().isEmpty());
    QVERIFY(!w.form.drawingLog().ops().empty());
    for (const DrawOp &op : w.form.drawingLog().ops())
        QVERIFY(finiteOp(op));
    for (int i : {5, 6, 7, 16, 17, 18}) {
        const QString text = w.label(i)->text().toLower();
        QVERIFY2(!text.contains("inf") && !text.contains("nan"), qPrintable(text));
    }
}

void TestForm1::piercingPicture_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 20") << 20;
    QTest::newRow("scale 7") << 7;
}

// x = 1, y = 2, z = 3: the point (1, 2, 3) is drawn at (1.5, 2.5); the line common to y = 2
// and z = 3 runs along x; the traces of x = 1 are black.
void TestForm1::piercingPicture()
{
    QFETCH(int, scale);
    Window w;
    w.bar()->blockSignals(true);
    w.bar()->setValue(scale);
    w.bar()->blockSignals(false);
    w.run(kPiercing);
    QCOMPARE(w.form.echelle(), scale);
    QVERIFY(w.form.bleu());
    // The mark, filled red; its centre is where the dotted construction starts.
    QCOMPARE(colourAt(*w.picture(), 1.5, 2.5, {1, 0}), colours::red);
    const auto circles = opsOf<DrawOp::Circle>(w.form.drawingLog());
    QCOMPARE(circles.size(), size_t(1));
    QCOMPARE(circles[0].radius, scale / 100.0);
    int magenta = 0;
    for (int dx = -4; dx <= 4; ++dx) // its outline
        magenta += colourAt(*w.picture(), 1.5, 2.5, {dx, 0}) == colours::magenta;
    QVERIFY(magenta >= 2);
    // The dotted magenta construction: down from the point to (1.5, -0.5), then along y
    // back to (-0.5, -0.5), and along x from the origin.
    auto countAlong = [&](double u1, double v1, double u2, double v2, QRgb colour) {
        int n = 0;
        for (int k = 1; k < 40; ++k) {
            const double t = k / 40.0;
            n += w.at(u1 + t * (u2 - u1), v1 + t * (v2 - v1)) == colour;
        }
        return n;
    };
    QVERIFY(countAlong(1.5, 2.3, 1.5, -0.4, colours::magenta) > 5);
    QVERIFY(countAlong(-0.4, -0.5, 1.4, -0.5, colours::magenta) > 3);
    // The blue line (x, 2, 3) lies at (2 - x/2, 3 - x/2): dense blue beyond the octant.
    const QRect around = QRectF(w.picture()->toPixel(3, 5), w.picture()->toPixel(4, 4))
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1);
    int blue = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            blue += (w.picture()->image().pixel(x, y) | 0xff000000) == colours::blue;
    QVERIFY(blue >= around.width() / 3);
    // The trace of x = 1 in z = 0 is the thick black line v = -0.5 for y >= 0.
    QVERIFY(countAlong(2, -0.5, 6, -0.5, colours::black) > 30);
}

// A message box in the middle of a run shows over a window that reads as the run has left
// it so far: the explanation gone, the previous verdict and results emptied.
void TestForm1::labelsBehindAMessage()
{
    struct Snapshot : talvenor::Alerts {
        Window *w = nullptr;
        QStringList seen;
        void alert(const QString &, const QString &, talvenor::AlertIcon) override
        {
            seen << QStringLiteral("%1|%2|%3|%4")
                        .arg(w->label(8)->isVisible())
                        .arg(w->label(9)->isVisible())
                        .arg(w->label(9)->text(), w->label(5)->text());
        }
    };
    Window w;
    w.run(kPiercing);
    QCOMPARE(w.label(5)->text(), QStringLiteral("1.0"));
    Snapshot snapshot;
    snapshot.w = &w;
    w.form.setAlerts(&snapshot);
    w.run({}); // all boxes empty: seven messages
    QCOMPARE(snapshot.seen.size(), 7);
    for (const QString &state : snapshot.seen)
        QCOMPARE(state, QStringLiteral("0|1||"));
    QCOMPARE(w.label(9)->text(), fromUtf8("Deux plans confondus ou parallèles"));
    QVERIFY(w.label(5)->text().isEmpty());
}

void TestForm1::scaleBar()
{
    Window w;
    w.type(kPiercing);
    w.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(w.bar()->value(), 22);
    QCOMPARE(w.form.echelle(), 22);
    QCOMPARE(w.label(11)->text(), QStringLiteral("22"));
    QCOMPARE(w.label(5)->text(), QStringLiteral("1.0"));
    QCOMPARE(w.focus(), QStringLiteral("Command1"));
    // The y axis now ends at 22 on the right edge, and the scale is that of 22.
    QCOMPARE(w.picture()->toPixel(22, 0).x(), w.picture()->image().width() - 1.0);

    w.bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(w.form.echelle(), 17);
    QCOMPARE(w.label(11)->text(), QStringLiteral("17"));
    QCOMPARE(w.focus(), QStringLiteral("Command1"));

    // The right arrow key steps it up, and leaves the focus on the bar.
    w.bar()->setFocus();
    QTest::keyClick(w.bar(), Qt::Key_Right);
    QCOMPARE(w.label(11)->text(), QStringLiteral("19"));
    QCOMPARE(w.focus(), QStringLiteral("HScroll1"));
}

// A step of the scale bar draws the run shown again at the new scale: the picture, what is
// recorded of it, the labels, the messages and what a screen reader is told are those of a
// first run made at that scale, whatever was drawn before. A box's mark taken away by an edit
// comes back when the box reads as it did.
void TestForm1::scaleStepDrawsAsRun_data()
{
    QTest::addColumn<QStringList>("before"); // run before the boxes, in the stepped window
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("retyped"); // the fourth box cleared and typed again before the step

    QTest::newRow("piercing") << QStringList() << kPiercing << false;
    QTest::newRow("after another system")
        << boxesOf("1 1 1 2 / 1 -1 0 0 / 2 0 1 1") << kPiercing << false;
    QTest::newRow("prism") << QStringList() << boxesOf("1 1 0 1 / 0 1 1 1 / 1 0 -1 3") << false;
    QTest::newRow("zero normal") << kPiercing << boxesOf("0 0 0 1 / 0 1 0 2 / 0 0 1 3") << false;
    QTest::newRow("a box read as 2, typed again")
        << QStringList() << boxesOf("1 0 0 2a / 0 1 0 2 / 0 0 1 3") << true;
    QTest::newRow("m") << QStringList() << boxesOf("1 m 1 1 / m 1 1 m / 1 1 m m²") << false;
}

void TestForm1::scaleStepDrawsAsRun()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, boxes);
    QFETCH(bool, retyped);

    Window stepped;
    if (!before.isEmpty())
        stepped.run(before);
    stepped.run(boxes);
    if (retyped) {
        const QString text = stepped.box(3)->text();
        stepped.box(3)->setText(QStringLiteral("2"));
        QVERIFY(stepped.box(3)->toolTip().isEmpty());
        stepped.box(3)->setText(text);
    }
    stepped.alerts.alerts.clear();
    stepped.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);

    Window first;
    first.type(boxes);
    first.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);

    QCOMPARE(stepped.form.echelle(), 22);
    QCOMPARE(first.form.echelle(), 22);
    QVERIFY(stepped.picture()->image() == first.picture()->image());
    QVERIFY(stepped.form.drawingLog().ops() == first.form.drawingLog().ops());
    QCOMPARE(stepped.alerts.alerts.size(), first.alerts.alerts.size());
    for (std::size_t k = 0; k < first.alerts.alerts.size(); ++k)
        QCOMPARE(stepped.alerts.alerts[k].text, first.alerts.alerts[k].text);
    for (int i : {5, 6, 7, 9, 11, 16, 17, 18}) {
        QCOMPARE(stepped.label(i)->text(), first.label(i)->text());
        QCOMPARE(stepped.label(i)->accessibleName(), first.label(i)->accessibleName());
    }
    QCOMPARE(stepped.label(9)->toolTip(), first.label(9)->toolTip());
    QCOMPARE(stepped.label(9)->accessibleDescription(), first.label(9)->accessibleDescription());
    QCOMPARE(stepped.picture()->accessibleDescription(), first.picture()->accessibleDescription());
    const auto caseLine = [](Window &w) {
        auto *label = w.get<QLabel>(QStringLiteral("LabelCase"));
        return label->isVisible() ? label->text() : QString();
    };
    QCOMPARE(caseLine(stepped), caseLine(first));
    for (int i = 0; i < 12; ++i)
        QCOMPARE(stepped.box(i)->toolTip(), first.box(i)->toolTip());
    if (retyped)
        QVERIFY(!stepped.box(3)->toolTip().isEmpty());
}

// A key pressed on the bar leaves the focus there, so that a second key steps the scale
// again; a change made with the mouse sends the focus to RESET, as the layout has it. The
// bar has the focus before each use; the boxes hold a system with a piercing point.
void TestForm1::scaleBarFocus_data()
{
    QTest::addColumn<int>("key"); // 0: the mouse on `part`
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("uses");
    QTest::addColumn<int>("value"); // after them; -1: any other than 20
    QTest::addColumn<QString>("focus");

    const int none = QStyle::SC_None;
    QTest::newRow("Left twice") << int(Qt::Key_Left) << none << 2 << 16 << "HScroll1";
    QTest::newRow("Right twice") << int(Qt::Key_Right) << none << 2 << 24 << "HScroll1";
    QTest::newRow("Page Down twice") << int(Qt::Key_PageDown) << none << 2 << 10 << "HScroll1";
    QTest::newRow("Page Up twice") << int(Qt::Key_PageUp) << none << 2 << 30 << "HScroll1";
    QTest::newRow("Home") << int(Qt::Key_Home) << none << 1 << 5 << "HScroll1";
    QTest::newRow("End") << int(Qt::Key_End) << none << 1 << 55 << "HScroll1";
    QTest::newRow("mouse on the arrow")
        << 0 << int(QStyle::SC_ScrollBarAddLine) << 1 << 22 << "Command1";
    QTest::newRow("mouse on the track")
        << 0 << int(QStyle::SC_ScrollBarAddPage) << 1 << 25 << "Command1";
    QTest::newRow("mouse wheel") << 0 << none << 1 << -1 << "Command1";
}

void TestForm1::scaleBarFocus()
{
    QFETCH(int, key);
    QFETCH(int, part);
    QFETCH(int, uses);
    QFETCH(int, value);
    QFETCH(QString, focus);
    Window w;
    w.type(kPiercing);
    ScaleBar *bar = w.bar();
    for (int use = 0; use < uses; ++use) {
        bar->setFocus();
        QCOMPARE(w.focus(), QStringLiteral("HScroll1"));
        if (key) {
            // From the keyboard, as a user does: the key goes to the focus widget.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        } else if (part != QStyle::SC_None) {
            const QPoint at = partOf(bar, QStyle::SubControl(part)).center();
            mouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
            mouse(bar, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
        } else {
            const QPoint at = bar->rect().center();
            QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &wheel);
        }
        QCOMPARE(w.focus(), focus);
    }
    if (value >= 0)
        QCOMPARE(bar->value(), value);
    else
        QVERIFY(bar->value() != 20);
    QCOMPARE(w.label(11)->text(), QString::number(bar->value()));
    QCOMPARE(w.form.echelle(), bar->value());
    QCOMPARE(w.label(5)->text(), QStringLiteral("1.0")); // each change ran
}

// Enter or keypad Enter in a box runs, as RUN does; on a focused push button it presses it,
// in both windows.
void TestForm1::enterKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestForm1::enterKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Window w;
    w.type(kPiercing);
    auto press = [&](QWidget *target) {
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };

    // In a box: RUN, which leaves the boxes as typed.
    press(w.box(6));
    QVERIFY(w.label(9)->isVisible());
    QCOMPARE(w.label(9)->text(),
             fromUtf8("La droite formée par P2 et P3 (droite bleue), perce le plan P1"));
    QCOMPARE(w.label(5)->text(), QStringLiteral("1.0"));
    QCOMPARE(w.box(6)->text(), kPiercing[6]);
    QVERIFY(w.alerts.alerts.empty());

    // On RESET: the boxes emptied and the explanation back.
    press(w.get(QStringLiteral("Command1")));
    QCOMPARE(w.box(0)->text(), QString());
    QVERIFY(w.label(8)->isVisible());

    // On RUN, then on GAUSS >>, which opens the echelon window.
    w.type(kPiercing);
    press(w.get(QStringLiteral("Command2")));
    QCOMPARE(w.label(5)->text(), QStringLiteral("1.0"));
    press(w.get(QStringLiteral("Command4")));
    Form2 *form2 = w.form.form2();
    QVERIFY(form2 && form2->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form2));

    // In the echelon window: SYSTEME ECHELONNE, Détails (pressed, then released) and BACK.
    auto *system = form2->findChild<QPushButton *>(QStringLiteral("Command2"));
    auto *details = form2->findChild<QPushButton *>(QStringLiteral("CommandDetails"));
    auto *back = form2->findChild<QPushButton *>(QStringLiteral("Command1"));
    press(system);
    QCOMPARE(form2->findChild<QLabel *>(QStringLiteral("Label1(0)"))->text(), QStringLiteral("1"));
    press(details);
    QVERIFY(details->isChecked());
    press(details);
    QVERIFY(!details->isChecked());
    press(back);
    QVERIFY(!form2->isVisible());
    QVERIFY(w.form.isVisible());
}

// With all boxes empty a run shows seven messages, so the count of messages tells the
// count of runs: dragging the thumb runs nothing until the drag ends, then runs once.
void TestForm1::scaleBarDragRunsOnce()
{
    Window w;
    ScaleBar *bar = w.bar();
    bar->setSliderDown(true);
    for (int position = 21; position <= 40; ++position)
        bar->setSliderPosition(position);
    QCOMPARE(int(w.alerts.alerts.size()), 0);
    bar->setSliderDown(false);
    QCOMPARE(int(w.alerts.alerts.size()), 7);
    QCOMPARE(w.label(11)->text(), QStringLiteral("40"));
}

// With all boxes empty a run shows seven messages. Each way of changing the scale runs once,
// at the end of the press or drag that changes it; a press that changes nothing runs nothing.
void TestForm1::scaleBarRunsOncePerChange_data()
{
    QTest::addColumn<BarUse>("use");
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("moved");
    QTest::newRow("arrow") << BarUse::Arrow << 1 << true;
    QTest::newRow("track") << BarUse::Track << 1 << true;
    QTest::newRow("wheel") << BarUse::Wheel << 1 << true;
    QTest::newRow("End key") << BarUse::EndKey << 1 << true;
    QTest::newRow("middle click jumps to the pointer") << BarUse::MiddleClick << 1 << true;
    QTest::newRow("middle click, then drag") << BarUse::MiddleDrag << 1 << true;
    QTest::newRow("handle pressed and released") << BarUse::HandleClick << 0 << false;
    QTest::newRow("drag ended by hiding, then arrow") << BarUse::DragHidden << 2 << true;
}

void TestForm1::scaleBarRunsOncePerChange()
{
    QFETCH(BarUse, use);
    QFETCH(int, runs);
    QFETCH(bool, moved);
    Window w;
    ScaleBar *bar = w.bar();
    const QString before = w.label(11)->text();
    const int scaleBefore = w.form.echelle();
    const QPoint arrow = partOf(bar, QStyle::SC_ScrollBarAddLine).center();
    const QPoint track = partOf(bar, QStyle::SC_ScrollBarAddPage).center();
    const QPoint handle = partOf(bar, QStyle::SC_ScrollBarSlider).center();
    auto click = [&](Qt::MouseButton button, QPoint at) {
        mouse(bar, QEvent::MouseButtonPress, button, button, at);
        mouse(bar, QEvent::MouseButtonRelease, button, Qt::NoButton, at);
    };
    switch (use) {
    case BarUse::Arrow:
        click(Qt::LeftButton, arrow);
        break;
    case BarUse::Track:
        click(Qt::LeftButton, track);
        break;
    case BarUse::Wheel: {
        QWheelEvent wheel(handle, bar->mapToGlobal(handle), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        break;
    }
    case BarUse::EndKey:
        QTest::keyClick(bar, Qt::Key_End);
        break;
    case BarUse::MiddleClick:
        click(Qt::MiddleButton, track);
        break;
    case BarUse::MiddleDrag:
        mouse(bar, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, track);
        QCOMPARE(int(w.alerts.alerts.size()), 0);
        mouse(bar, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, track + QPoint(20, 0));
        mouse(bar, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton,
              track + QPoint(20, 0));
        break;
    case BarUse::HandleClick:
        click(Qt::LeftButton, handle);
        break;
    case BarUse::DragHidden:
        mouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, handle);
        mouse(bar, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, handle + QPoint(40, 0));
        QCOMPARE(int(w.alerts.alerts.size()), 0);
        w.form.hide();
        QCOMPARE(int(w.alerts.alerts.size()), 7);
        w.form.show();
        click(Qt::LeftButton, arrow);
        break;
    }
    QCOMPARE(int(w.alerts.alerts.size()), 7 * runs);
    QVERIFY(!bar->isSliderDown());
    QCOMPARE(bar->value() != 20, moved);
    QCOMPARE(w.label(11)->text(), runs ? QString::number(bar->value()) : before);
    QCOMPARE(w.form.echelle(), runs ? bar->value() : scaleBefore);
    QCOMPARE(shownOnScreen(bar), drawnAfreshOf(bar));
}

// A step repaints only part of the bar: what the screen shows of it after each step, to
// the top of the range and back, is the bar drawn afresh.
void TestForm1::scaleBarOnScreenAfterSteps()
{
    Window w;
    ScaleBar *bar = w.bar();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QCOMPARE(shownOnScreen(bar), drawnAfreshOf(bar));
    const QImage atStart = shownOnScreen(bar);
    int steps = 0;
    while (bar->value() < bar->maximum()) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(shownOnScreen(bar), drawnAfreshOf(bar));
        ++steps;
    }
    QVERIFY(steps > 3);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(shownOnScreen(bar), drawnAfreshOf(bar));
    bar->setValue(20);
    QCOMPARE(shownOnScreen(bar), atStart);
}

void TestForm1::quitEndsTheProgram_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("QUIT") << false;
    QTest::newRow("title-bar close") << true;
}

void TestForm1::quitEndsTheProgram()
{
    QFETCH(bool, titleBar);
    auto form = std::make_unique<Form1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->findChild<QPushButton *>("Command4")->click(); // the echelon window is open too
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    QTimer::singleShot(0, form.get(), [&] {
        if (titleBar)
            form->close();
        else
            form->findChild<QPushButton *>("Command3")->click();
    });
    bool timedOut = false;
    QTimer::singleShot(10000, qApp, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    QVERIFY(!timedOut);
    QCOMPARE(quitting.count(), 1);
    QVERIFY(!form->isVisible());
    QVERIFY(!form->form2()->isVisible());
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
