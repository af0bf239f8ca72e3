// The echelon window, Form2: its layout, and the way a student reaches it from the main
// window (GAUSS >>), eliminates the system of the boxes (SYSTEME ECHELONNE) and returns
// (BACK, or the window's close button).

#include "app/form1.h"
#include "app/form2.h"
#include "app/picture.h"
#include "app/twips.h"
#include "form1_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

using talvenor::Form1;
using talvenor::Form2;

namespace
{

const QColor kPaper(255, 255, 192);

// x + y + z = 6, x - y + z = 2, 2x + y - z = 1: a single solution, all three stages.
const QStringList kSingle = boxesOf("1 1 1 6 / 1 -1 1 2 / 2 1 -1 1");
// x + y + z = 1, 2x + 2y + 2z = 2, third row empty: it stops at stage 2.
const QStringList kStopsAtStage2 = boxesOf("1 1 1 1 / 2 2 2 2 / _ _ _ _");

QLabel *cell(QWidget *form2, int i)
{
    return form2->findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(i));
}

QString cellText(QWidget *form2, int i)
{
    QLabel *label = cell(form2, i);
    return label ? label->text() : QStringLiteral("<missing>");
}

QStringList boxTexts(Window &w)
{
    QStringList texts;
    for (int i = 0; i < 12; ++i)
        texts << w.box(i)->text();
    return texts;
}

// GAUSS >>, then the echelon window.
Form2 *gauss(Window &w)
{
    w.click("Command4");
    return w.form.form2();
}

QPushButton *buttonOf(QWidget *form2, const char *name)
{
    return form2->findChild<QPushButton *>(QString::fromUtf8(name));
}

bool hasFocus(QWidget *window, QWidget *widget)
{
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return false;
    return QApplication::focusWidget() == widget;
}

} // namespace

class TestForm2 : public QObject
{
    Q_OBJECT

private slots:
    // No window is left open by a test.
    void cleanup() { QCOMPARE(visibleTopLevels(), QStringList()); }
    void layout_data();
    void layout();
    void controls();
    void tabOrder();
    void yellowButtons_data();
    void yellowButtons();
    void gaussShowsOneWindow();
    void echelon();
    void secondClickKeepsUnreachedStage();
    void backReturnsToMainWindow_data();
    void backReturnsToMainWindow();
    void notComputable_data();
    void notComputable();
    void valuesShowWhole_data();
    void valuesShowWhole();
};

// The load step: the window takes the screen's size, and both buttons end 200 twips from the
// right edge of a window as wide as the main window.
void TestForm2::layout_data()
{
    QTest::addColumn<double>("screenWidth");
    QTest::addColumn<double>("screenHeight");
    QTest::addColumn<double>("mainWidth");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("command1Left");
    QTest::addColumn<int>("command2Left");

    QTest::newRow("800x600") << 12000.0 << 9000.0 << 12000.0 << QSize(800, 600) << 666 << 522;
    QTest::newRow("1280x1024") << 19200.0 << 15360.0 << 19200.0 << QSize(1280, 1024) << 1146
                               << 1002;
    QTest::newRow("narrow main window")
        << 19200.0 << 15360.0 << 11880.0 << QSize(1280, 1024) << 658 << 514;
}

void TestForm2::layout()
{
    QFETCH(double, screenWidth);
    QFETCH(double, screenHeight);
    QFETCH(double, mainWidth);
    QFETCH(QSize, size);
    QFETCH(int, command1Left);
    QFETCH(int, command2Left);

    Form2 form2([](int) { return QString(); });
    QCOMPARE(form2.size(), QSize(792, 573)); // 11880 x 8595 before the load step
    form2.load(screenWidth, screenHeight, mainWidth);
    QCOMPARE(form2.size(), size);

    QPushButton *back = buttonOf(&form2, "Command1");
    QPushButton *echelon = buttonOf(&form2, "Command2");
    QVERIFY(back && echelon);
    QCOMPARE(back->geometry(), QRect(command1Left, 88, 121, 33));
    QCOMPARE(echelon->geometry(), QRect(command2Left, 48, 265, 33));
    // Both right edges in line, 200 twips (13 or 14 pixels) inside the main window's width.
    QCOMPARE(back->geometry().right(), echelon->geometry().right());
    const double margin = mainWidth - talvenor::twipsOf(back->x() + back->width());
    QVERIFY2(margin > 185 && margin < 215, qPrintable(QString::number(margin)));

    // The cells and the verdict do not move.
    QCOMPARE(cell(&form2, 0)->geometry(), QRect(32, 16, 57, 25));
    QCOMPARE(cell(&form2, 13)->geometry(), QRect(104, 152, 57, 25)); // stage 2, row 1, b
    QCOMPARE(cell(&form2, 35)->geometry(), QRect(248, 368, 57, 25)); // stage 3, row 3, d
    QCOMPARE(form2.findChild<QLabel *>(QStringLiteral("Label2"))->geometry(),
             QRect(64, 416, 217, 33));
}

void TestForm2::controls()
{
    Form2 form2([](int) { return QString(); });
    QCOMPARE(form2.objectName(), QStringLiteral("Form2"));
    QCOMPARE(form2.windowTitle(), QStringLiteral("SYSTEME ECHELONNE"));
    QVERIFY(!form2.isVisible());
    QVERIFY(!form2.parentWidget());
    QCOMPARE(form2.palette().color(QPalette::Window), kPaper);

    auto checkFont = [](QWidget *widget, double points) {
        QCOMPARE(widget->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(widget->font().pointSizeF(), points);
        QVERIFY(widget->font().bold());
    };
    checkFont(&form2, 12);

    QPushButton *back = buttonOf(&form2, "Command1");
    QPushButton *echelon = buttonOf(&form2, "Command2");
    QVERIFY(back && echelon);
    QCOMPARE(back->text(), QStringLiteral("<   BACK"));
    QCOMPARE(echelon->text(), QStringLiteral("SYSTEME ECHELONNE"));
    checkFont(back, 13.5);
    checkFont(echelon, 13.5);

    QList<QLabel *> labels;
    for (int i = 0; i < 36; ++i)
        labels << cell(&form2, i);
    labels << form2.findChild<QLabel *>(QStringLiteral("Label2"));
    QCOMPARE(form2.findChildren<QLabel *>().size(), 37);
    for (QLabel *label : labels) {
        QVERIFY(label);
        QVERIFY(label->text().isEmpty());
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QVERIFY(label->alignment() & Qt::AlignLeft);
        checkFont(label, 12);
        // Opaque, on the window's colour.
        QVERIFY(label->autoFillBackground());
        const QImage image = label->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), kPaper);
    }
}

void TestForm2::tabOrder()
{
    Form2 form2([](int) { return QString(); });
    form2.show();
    QPushButton *back = buttonOf(&form2, "Command1");
    QPushButton *echelon = buttonOf(&form2, "Command2");
    QVERIFY(hasFocus(&form2, echelon)); // the first stop when the window opens
    QTest::keyClick(&form2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), back);
    QTest::keyClick(&form2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), echelon);
}

// The buttons are yellow as drawn, in the Fusion style and in the application's default one.
void TestForm2::yellowButtons_data()
{
    QTest::addColumn<QString>("styleName");
    QTest::newRow("default") << QString();
    QTest::newRow("Fusion") << QStringLiteral("Fusion");
    QTest::newRow("Windows") << QStringLiteral("Windows");
}

void TestForm2::yellowButtons()
{
    QFETCH(QString, styleName);
    std::unique_ptr<QStyle> style;
    if (!styleName.isEmpty()) {
        style.reset(QStyleFactory::create(styleName));
        if (!style)
            QSKIP("style not available");
    }
    Form2 form2([](int) { return QString(); });
    for (const char *name : {"Command1", "Command2"}) {
        QPushButton *button = buttonOf(&form2, name);
        if (style)
            button->setStyle(style.get());
        const QImage image = button->grab().toImage();
        // Left of the centred text, half way down: the face of the button. Fusion shades the
        // face a little lighter than the palette's colour; it must stay plainly yellow, far from
        // the window's pale yellow (blue 192).
        const QColor face = image.pixelColor(10, image.height() / 2);
        QVERIFY2(face.red() > 220 && face.green() > 220 && face.blue() < 120,
                 qPrintable(QStringLiteral("%1: %2").arg(name, face.name())));
    }
}

void TestForm2::gaussShowsOneWindow()
{
    Window main;
    QVERIFY(!main.form.form2());
    Form2 *form2 = gauss(main);
    QVERIFY(form2);
    QVERIFY(!main.form.isVisible());
    QVERIFY(form2->isVisible());
    QVERIFY(form2->isWindow());
    // The window shown takes the keys, the first time on SYSTEME ECHELONNE.
    QTRY_COMPARE(QApplication::activeWindow(), form2);
    QCOMPARE(QApplication::focusWidget(), buttonOf(form2, "Command2"));
    // The screen's free area is the size of its frame (the offscreen platform draws one).
    QVERIFY(form2->frameGeometry().size() != form2->size());
    QCOMPARE(form2->frameGeometry().size(), form2->screen()->availableSize());

    QTest::mouseClick(buttonOf(form2, "Command1"), Qt::LeftButton);
    QVERIFY(main.form.isVisible());
    QVERIFY(!form2->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &main.form);
    QCOMPARE(gauss(main), form2);
    QVERIFY(form2->isVisible());
    QVERIFY(!main.form.isVisible());
}

void TestForm2::echelon()
{
    Window main;
    main.type(kSingle);
    Form2 *form2 = gauss(main);
    QTest::mouseClick(buttonOf(form2, "Command2"), Qt::LeftButton);

    for (int i = 0; i < 36; ++i)
        QVERIFY2(!cellText(form2, i).isEmpty(), qPrintable(QString::number(i)));
    // Stage 1 as typed, stage 2 with the first column cleared, stage 3 with b3 cleared.
    QCOMPARE(cellText(form2, 5), QStringLiteral("-1"));
    QCOMPARE(cellText(form2, 17), QStringLiteral("-2"));
    QCOMPARE(cellText(form2, 23), QStringLiteral("-11"));
    QCOMPARE(cellText(form2, 33), QStringLiteral("0"));
    QCOMPARE(cellText(form2, 34), QStringLiteral("-3"));
    QCOMPARE(cellText(form2, 35), QStringLiteral("-9"));
    // The tooltip repeats a cell, for a number too long to show whole.
    QCOMPARE(cell(form2, 23)->toolTip(), QStringLiteral("-11"));
    // A single solution has no verdict.
    QCOMPARE(form2->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QString());
    QVERIFY(hasFocus(form2, buttonOf(form2, "Command1")));
}

void TestForm2::secondClickKeepsUnreachedStage()
{
    Window main;
    main.type(kSingle);
    Form2 *form2 = gauss(main);
    QPushButton *echelon = buttonOf(form2, "Command2");
    QTest::mouseClick(echelon, Qt::LeftButton);
    QStringList stage3;
    for (int i = 24; i < 36; ++i)
        stage3 << cellText(form2, i);

    // The boxes change behind the echelon window, and the second system stops at stage 2.
    main.type(kStopsAtStage2);
    QTest::mouseClick(echelon, Qt::LeftButton);

    const QStringList stage1 = {"1", "1", "1", "1", "2", "2", "2", "2", "0", "0", "0", "0"};
    const QStringList stage2 = {"1", "1", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0"};
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(cellText(form2, i), stage1[i]);
        QCOMPARE(cellText(form2, 12 + i), stage2[i]);
        QCOMPARE(cellText(form2, 24 + i), stage3[i]);
    }
    QCOMPARE(stage3.mid(10), QStringList({"-3", "-9"}));
    QCOMPARE(form2->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
             QString::fromUtf8("Infinité de solutions"));
}

// BACK and the close button of the window's title bar return to the main window alike.
void TestForm2::backReturnsToMainWindow_data()
{
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("BACK") << false;
    QTest::newRow("title bar close") << true;
}

void TestForm2::backReturnsToMainWindow()
{
    QFETCH(bool, closeButton);

    Window main;
    main.type(kStopsAtStage2); // a verdict, so that Label2 has something to lose
    main.click("Command2");    // RUN draws the planes
    auto *picture = main.form.findChild<talvenor::Picture *>(QStringLiteral("Picture1"));
    QVERIFY(picture);
    const QImage drawn = picture->image().copy();
    const QStringList typed = boxTexts(main);
    QCOMPARE(typed, kStopsAtStage2);

    Form2 *form2 = gauss(main);
    QTest::mouseClick(buttonOf(form2, "Command2"), Qt::LeftButton);
    QLabel *verdict = form2->findChild<QLabel *>(QStringLiteral("Label2"));
    QVERIFY(!verdict->text().isEmpty());
    QVERIFY(!cellText(form2, 0).isEmpty());

    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    if (closeButton)
        QVERIFY(form2->close());
    else
        QTest::mouseClick(buttonOf(form2, "Command1"), Qt::LeftButton);

    for (int i = 0; i < 36; ++i) {
        QCOMPARE(cellText(form2, i), QString());
        QCOMPARE(cell(form2, i)->toolTip(), QString());
    }
    QCOMPARE(verdict->text(), QString());
    QVERIFY(!form2->isVisible());
    QVERIFY(main.form.isVisible());
    QCOMPARE(lastClosed.count(), 0);
    QCOMPARE(boxTexts(main), typed);
    QCOMPARE(picture->image(), drawn);
    QVERIFY(hasFocus(&main.form, main.get<QPushButton>(QStringLiteral("Command1"))));
}

// A number beyond single precision cannot be computed: its cells say so, and the window
// goes on working.
void TestForm2::notComputable_data()
{
    QTest::addColumn<QString>("a1");
    QTest::addColumn<QString>("cell0");
    QTest::newRow("beyond double") << QStringLiteral("1e999") << QStringLiteral("trop grand");
    QTest::newRow("beyond double, negative")
        << QStringLiteral("-1e999") << QStringLiteral("-trop grand");
    QTest::newRow("beyond float only") << QStringLiteral("1e39") << QStringLiteral("trop grand");
    QTest::newRow("largest float")
        << QStringLiteral("3.4028235e38") << QStringLiteral("3.402823E+38");
}

void TestForm2::notComputable()
{
    QFETCH(QString, a1);
    QFETCH(QString, cell0);

    Window main;
    main.type(kSingle);
    // Typed key by key, as a student would: letters bring a message, yet reach the box.
    main.box(0)->clear();
    QTest::keyClicks(main.box(0), a1);
    QCOMPARE(main.box(0)->text(), a1);
    Form2 *form2 = gauss(main);
    QTest::mouseClick(buttonOf(form2, "Command2"), Qt::LeftButton);

    QCOMPARE(cellText(form2, 0), cell0);
    QCOMPARE(cellText(form2, 1), QStringLiteral("1"));
    QCOMPARE(cellText(form2, 11), QStringLiteral("1"));
    for (int i = 0; i < 36; ++i) {
        const QString text = cellText(form2, i).toLower();
        QVERIFY2(!text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")),
                 qPrintable(QStringLiteral("%1: %2").arg(i).arg(text)));
    }
    QVERIFY(hasFocus(form2, buttonOf(form2, "Command1")));
}

// A label shows its text whole: on one line within its width, from its top-left corner as
// laid out (in twips), overlapping no other control and inside its window.
void checkWhole(QLabel *label, int left, int top)
{
    const QString name = label->objectName() + QStringLiteral(" \"") + label->text() + '"';
    QCOMPARE(label->pos(), QPoint(talvenor::px(left), talvenor::px(top)));
    QVERIFY2(QFontMetricsF(label->font()).horizontalAdvance(label->text()) <=
                 label->contentsRect().width(),
             qPrintable(name));
    QWidget *parent = label->parentWidget();
    QVERIFY2(parent->rect().contains(label->geometry()), qPrintable(name));
    for (QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(other == label || !other->geometry().intersects(label->geometry()),
                 qPrintable(name + QStringLiteral(" over ") + other->objectName()));
}

// Values typed as c3 (the direction's x is c3) and d1 (the point's x is d1), in a system of
// x = d1, y = 2, c3 z = 3: the main window's results and the echelon cells show them whole.
// Column c of the echelon window is a narrow cell with another beside it.
void TestForm2::valuesShowWhole_data()
{
    QTest::addColumn<QString>("c3");
    QTest::addColumn<QString>("d1");
    QTest::addColumn<QString>("direction"); // Label16
    QTest::addColumn<QString>("point");     // Label5
    QTest::addColumn<QString>("single");    // Label1(10), c3 in single precision

    QTest::newRow("a million") << "1000000"
                               << "1"
                               << "1000000"
                               << "1.0"
                               << "1000000";
    QTest::newRow("negative decimals") << "-3.4875"
                                       << "-123.4"
                                       << "-3.4875"
                                       << "-123.4"
                                       << "-3.4875";
    QTest::newRow("five thirds") << "1.666667"
                                 << "1"
                                 << "1.666667"
                                 << "1.0"
                                 << "1.666667";
    QTest::newRow("fifteen digits") << "-0.000123456789012345"
                                    << "-98765.4"
                                    << "-0.000123456789012345"
                                    << "-98765.4"
                                    << "-0.0001234568";
    QTest::newRow("largest single") << "3.4028235e38"
                                    << "1"
                                    << "3.4028235E+38"
                                    << "1.0"
                                    << "3.402823E+38";
    QTest::newRow("beyond single") << "-1e39"
                                   << "1"
                                   << "-1E+39"
                                   << "1.0"
                                   << "-trop grand";
}

void TestForm2::valuesShowWhole()
{
    QFETCH(QString, c3);
    QFETCH(QString, d1);
    QFETCH(QString, direction);
    QFETCH(QString, point);
    QFETCH(QString, single);

    Window main;
    main.run({"1", "0", "0", d1, "0", "1", "0", "2", "0", "0", c3, "3"});
    QCOMPARE(main.label(16)->text(), direction);
    QCOMPARE(main.label(5)->text(), point);
    const int lefts[3] = {120, 960, 1800};
    for (int k = 0; k < 3; ++k) {
        checkWhole(main.label(5 + k), lefts[k], 5280);
        checkWhole(main.label(16 + k), lefts[k], 6360);
    }

    Form2 *form2 = gauss(main);
    QTest::mouseClick(buttonOf(form2, "Command2"), Qt::LeftButton);
    QCOMPARE(cellText(form2, 10), single);
    for (int i = 0; i < 36; ++i)
        checkWhole(cell(form2, i), 480 + 1080 * (i % 4), 240 + 2040 * (i / 12) + 600 * (i / 4 % 3));
}

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
