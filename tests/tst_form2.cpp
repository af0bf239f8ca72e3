// The echelon window, Form2: its layout, and the way a student reaches it from the main
// window (GAUSS >>), eliminates the system of the boxes (SYSTEME ECHELONNE) and returns
// (BACK, or the window's close button); Détails, which shows the steps of the elimination.

#include "app/echelon_projector.h"
#include "app/form1.h"
#include "app/form2.h"
#include "app/picture.h"
#include "app/twips.h"
#include "form1_window.h"
#include "pdf_text.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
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
// 3x + y = 1, x + 2y + z = 0, 2x + 3z = 1: thirds at stage 2, a single solution.
const QStringList kThirds = boxesOf("3 1 0 1 / 1 2 1 0 / 2 0 3 1");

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

// What the window shows of its labels, their places, fonts, tips and names, and its own tip:
// one line per label.
QStringList snapshot(QWidget *form2)
{
    QStringList lines;
    for (QLabel *label : form2->findChildren<QLabel *>()) {
        const QRect g = label->geometry();
        lines << QStringLiteral("%1 [%2] %3 %4,%5 %6x%7 %8 tip[%9] name[%10] description[%11]")
                     .arg(label->objectName(), label->text())
                     .arg(label->isVisibleTo(form2) ? QStringLiteral("shown")
                                                    : QStringLiteral("hidden"))
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(label->font().toString(), label->toolTip(), label->accessibleName(),
                          label->accessibleDescription());
    }
    lines << QStringLiteral("window tip[%1]").arg(form2->toolTip());
    return lines;
}

// The labels Détails adds, shown or not.
QList<QLabel *> detailLabels(QWidget *form2)
{
    QList<QLabel *> labels;
    for (QLabel *label : form2->findChildren<QLabel *>())
        if (label->objectName().startsWith(QLatin1String("Details")))
            labels << label;
    return labels;
}

QLabel *detail(QWidget *form2, const QString &name)
{
    return form2->findChild<QLabel *>(QStringLiteral("Details") + name);
}

// A detail label's text, or "<hidden>".
QString shownText(QWidget *form2, const QString &name)
{
    QLabel *label = detail(form2, name);
    if (!label)
        return QStringLiteral("<missing>");
    return label->isVisibleTo(form2) ? label->text() : QStringLiteral("<hidden>");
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
    void refusedAsRunRefuses_data();
    void refusedAsRunRefuses();
    void valuesShowWhole_data();
    void valuesShowWhole();
    void widestCellsMeetNoDetail();
    void detailsButton();
    void detailsShowSteps();
    void detailsOffIsAsBefore();
    void detailsOfStaleStages();
    void detailsWhenStopped_data();
    void detailsWhenStopped();
    void detailsFitTheWindow_data();
    void detailsFitTheWindow();
    void projectorView();
    void printedBoard();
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

    Form2 form2(typedBoxes());
    QCOMPARE(form2.size(), QSize(792, 573)); // 11880 x 8595 before the load step
    form2.load(screenWidth, screenHeight, mainWidth);
    QCOMPARE(form2.size(), size);

    QPushButton *back = buttonOf(&form2, "Command1");
    QPushButton *echelon = buttonOf(&form2, "Command2");
    QVERIFY(back && echelon);
    QCOMPARE(back->geometry(), QRect(command1Left, 88, 121, 33));
    QCOMPARE(echelon->geometry(), QRect(command2Left, 48, 265, 33));
    // Détails under BACK, as wide.
    QCOMPARE(buttonOf(&form2, "CommandDetails")->geometry(), QRect(command1Left, 128, 121, 33));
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
    Form2 form2(typedBoxes());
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
    // Besides them only the labels of Détails, hidden.
    QCOMPARE(form2.findChildren<QLabel *>().size(), 37 + detailLabels(&form2).size());
    for (QLabel *label : detailLabels(&form2))
        QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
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
    Form2 form2(typedBoxes());
    form2.show();
    QPushButton *back = buttonOf(&form2, "Command1");
    QPushButton *echelon = buttonOf(&form2, "Command2");
    QVERIFY(hasFocus(&form2, echelon)); // the first stop when the window opens
    QTest::keyClick(&form2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), back);
    QTest::keyClick(&form2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), buttonOf(&form2, "CommandDetails"));
    QTest::keyClick(&form2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), buttonOf(&form2, "CommandProjector"));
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
    Form2 form2(typedBoxes());
    for (const char *name : {"Command1", "Command2", "CommandDetails"}) {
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

    // It opens again with its focus on SYSTEME ECHELONNE, where the student starts, not on
    // the BACK that closed it, whether a system was shown or not.
    main.type(kSingle);
    for (const char *before : {"Command2", "CommandDetails"}) {
        QTRY_COMPARE(QApplication::activeWindow(), form2);
        QTest::mouseClick(buttonOf(form2, before), Qt::LeftButton);
        QTest::mouseClick(buttonOf(form2, "Command1"), Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), &main.form);
        QCOMPARE(gauss(main), form2);
        QTRY_COMPARE(QApplication::activeWindow(), form2);
        QCOMPARE(QApplication::focusWidget(), buttonOf(form2, "Command2"));
    }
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

// A box that RUN refuses is refused by SYSTEME ECHELONNE too, with RUN's message, rather than
// read as its start: nothing is eliminated, the window stays as it opened.
void TestForm2::refusedAsRunRefuses_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::newRow("fraction over zero") << 3 << QStringLiteral("1/0") << true;
    QTest::newRow("m cubed") << 9 << QStringLiteral("m^3") << true;
    QTest::newRow("m squared, read") << 9 << QStringLiteral("m^2") << false;
}

void TestForm2::refusedAsRunRefuses()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(bool, refused);

    Window main;
    main.type(kSingle);
    main.box(box)->setText(text);
    main.click("Command2");
    QCOMPARE(main.alerts.alerts.size(), size_t(refused ? 1 : 0));
    if (box == 3)
        QCOMPARE(main.alerts.alerts[0].text,
                 QString::fromUtf8("P1, terme constant : 1/0 — division par zéro"));

    ModalCloser closer;
    Form2 *form2 = gauss(main);
    QStringList before;
    for (int i = 0; i < 36; ++i)
        before << cellText(form2, i);
    QTest::mouseClick(buttonOf(form2, "Command2"), Qt::LeftButton);
    QStringList after;
    for (int i = 0; i < 36; ++i)
        after << cellText(form2, i);
    if (refused) {
        QCOMPARE(closer.seen.size(), size_t(1));
        QCOMPARE(closer.seen[0].title, QString::fromUtf8("Saisie à vérifier"));
        QCOMPARE(closer.seen[0].title, main.alerts.alerts[0].title);
        QCOMPARE(closer.seen[0].text, main.alerts.alerts[0].text);
        QCOMPARE(after, before);
    } else {
        // m at the slider's value, 0: the box reads 0 as RUN reads it.
        QVERIFY(closer.seen.empty());
        QCOMPARE(after[9], QStringLiteral("0"));
    }
    QTest::mouseClick(buttonOf(form2, "Command1"), Qt::LeftButton);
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

// The widest numbers a cell shows without Détails, in column d of stages 2 and 3, beside the
// places of the operations: they show whole in the cells' own font, as before Détails.
void TestForm2::widestCellsMeetNoDetail()
{
    const QStringList boxes = boxesOf("1 0 0 1 / 0 1 0 -3.4028235e38 / 0 0 1 -0.0001234568");
    Form2 form2(typedBoxes(boxes));
    form2.load(12000, 9000, 12000);
    form2.show();
    QTest::mouseClick(buttonOf(&form2, "Command2"), Qt::LeftButton);
    for (int i : {19, 23, 31, 35}) {
        QLabel *label = cell(&form2, i);
        QVERIFY(label->text() == QStringLiteral("-3.402823E+38") ||
                label->text() == QStringLiteral("-0.0001234568"));
        QCOMPARE(label->font().pointSizeF(), 12.0);
        checkWhole(label, 3720, 240 + 2040 * (i / 12) + 600 * (i / 4 % 3));
    }
    form2.hide();
}

// Détails: a button that stays pressed, released when the program starts, pressed still after
// BACK and GAUSS >>.
void TestForm2::detailsButton()
{
    Window main;
    main.type(kThirds);
    Form2 *form2 = gauss(main);
    QPushButton *details = buttonOf(form2, "CommandDetails");
    QVERIFY(details);
    QCOMPARE(details->text(), QString::fromUtf8("Détails"));
    QVERIFY(details->isCheckable());
    QVERIFY(!details->isChecked());
    QVERIFY(!form2->details());
    // A screen reader hears a button that can be checked, and whether it is. (Qt exposes a
    // checkable push button with the role of a check box.)
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(details);
    QVERIFY(face->state().checkable);
    QVERIFY(!face->state().checked);

    QTest::mouseClick(details, Qt::LeftButton);
    QVERIFY(details->isChecked());
    QVERIFY(face->state().checked);
    QTest::mouseClick(buttonOf(form2, "Command1"), Qt::LeftButton); // BACK
    for (QLabel *label : detailLabels(form2))
        QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
    QCOMPARE(gauss(main), form2);
    QVERIFY(details->isChecked());
    // Pressed before SYSTEME ECHELONNE: the stages come with their details at once.
    QTest::mouseClick(buttonOf(form2, "Command2"), Qt::LeftButton);
    QCOMPARE(cellText(form2, 17), QStringLiteral("5/3"));
    QCOMPARE(shownText(form2, QStringLiteral("Solution")),
             QString::fromUtf8("Une seule solution : x = 7/17   y = −4/17   z = 1/17"));
    // The keyboard presses it too.
    details->setFocus();
    QTest::keyClick(details, Qt::Key_Space);
    QVERIFY(!details->isChecked());
    QCOMPARE(cellText(form2, 17), QStringLiteral("1.666667"));
    QTest::mouseClick(buttonOf(form2, "Command1"), Qt::LeftButton);
}

// With Détails: the columns and stages named, fractions in the cells, the operations beside
// the rows they changed, the solution under the verdict; the rows read with their fractions.
void TestForm2::detailsShowSteps()
{
    Window main;
    main.type(kThirds);
    Form2 *form2 = gauss(main);
    QTest::mouseClick(buttonOf(form2, "Command2"), Qt::LeftButton);
    QCOMPARE(cellText(form2, 17), QStringLiteral("1.666667"));
    QTest::mouseClick(buttonOf(form2, "CommandDetails"), Qt::LeftButton);

    const QStringList stage2 = {"3", "1",    "0", "1",    "0", "5/3",
                                "1", "-1/3", "0", "-2/3", "3", "1/3"};
    const QStringList stage3 = {"3", "1",    "0", "1", "0",    "5/3",
                                "1", "-1/3", "0", "0", "17/5", "1/5"};
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(cellText(form2, 12 + i), stage2[i]);
        QCOMPARE(cellText(form2, 24 + i), stage3[i]);
        QCOMPARE(cell(form2, 24 + i)->toolTip(), stage3[i]);
    }
    const char *const columns[4] = {"x", "y", "z", "d"};
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 4; ++k)
            QCOMPARE(shownText(form2, QStringLiteral("Heading(%1)").arg(4 * s + k)),
                     QString::fromUtf8(columns[k]));
    QCOMPARE(shownText(form2, QStringLiteral("Title(0)")), QString::fromUtf8("Système"));
    QCOMPARE(shownText(form2, QStringLiteral("Title(1)")),
             QString::fromUtf8("Après élimination de x"));
    QCOMPARE(shownText(form2, QStringLiteral("Title(2)")),
             QString::fromUtf8("Après élimination de y"));
    // Beside rows 1 to 3 of stage 2, then of stage 3.
    const QStringList operations = {"<hidden>", "L2 ← L2 − (1/3)·L1", "L3 ← L3 − (2/3)·L1",
                                    "<hidden>", "<hidden>",           "L3 ← L3 + (2/5)·L2"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(shownText(form2, QStringLiteral("Operation(%1)").arg(i)),
                 QString::fromUtf8(operations[i].toUtf8()));
    QCOMPARE(shownText(form2, QStringLiteral("Solution")),
             QString::fromUtf8("Une seule solution : x = 7/17   y = −4/17   z = 1/17"));
    // A single solution has no verdict, with Détails or without.
    QVERIFY(!form2->findChild<QLabel *>(QStringLiteral("Label2"))->isVisible());
    // Read as their texts, the rows with their fractions.
    QAccessibleInterface *solution =
        QAccessible::queryAccessibleInterface(detail(form2, QStringLiteral("Solution")));
    QCOMPARE(solution->text(QAccessible::Name),
             QString::fromUtf8("Une seule solution : x = 7/17   y = −4/17   z = 1/17"));
    QCOMPARE(cell(form2, 16)->accessibleName(), QString::fromUtf8("Étape 2, ligne 2 : 0"));
    QCOMPARE(cell(form2, 32)->accessibleName(), QString::fromUtf8("Étape 3, ligne 3 : 0"));
    QCOMPARE(cell(form2, 4)->accessibleName(), QString::fromUtf8("Étape 1, ligne 2 : 1"));
    main.type(boxesOf("2/3 1 0 1 / 1 1 1 1 / 0 0 1 1"));
    QTest::mouseClick(buttonOf(form2, "Command2"), Qt::LeftButton);
    QCOMPARE(cell(form2, 0)->accessibleName(), QString::fromUtf8("Étape 1, ligne 1 : 2/3"));
    QCOMPARE(shownText(form2, QStringLiteral("Operation(1)")),
             QString::fromUtf8("L2 ← L2 − (3/2)·L1"));
    QTest::mouseClick(buttonOf(form2, "Command1"), Qt::LeftButton);
}

// Released, Détails leaves the window exactly as it was without it: the same cells, tips,
// names and verdict, nothing more shown.
void TestForm2::detailsOffIsAsBefore()
{
    Window main;
    main.type(kThirds);
    Form2 *form2 = gauss(main);
    QTest::mouseClick(buttonOf(form2, "Command2"), Qt::LeftButton);
    const QStringList before = snapshot(form2);
    for (QLabel *label : detailLabels(form2))
        QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
    QCOMPARE(cellText(form2, 17), QStringLiteral("1.666667"));

    QPushButton *details = buttonOf(form2, "CommandDetails");
    QTest::mouseClick(details, Qt::LeftButton);
    QVERIFY(snapshot(form2) != before);
    QTest::mouseClick(details, Qt::LeftButton);
    QCOMPARE(snapshot(form2), before);

    // So is SYSTEME ECHELONNE once Détails is released again.
    QTest::mouseClick(details, Qt::LeftButton);
    QTest::mouseClick(details, Qt::LeftButton);
    QTest::mouseClick(buttonOf(form2, "Command2"), Qt::LeftButton);
    QCOMPARE(snapshot(form2), before);
    QTest::mouseClick(buttonOf(form2, "Command1"), Qt::LeftButton);
}

// Without Détails a second system keeps the stages and the verdict it does not reach; with
// Détails only the stages and the verdict of the system eliminated show, and releasing it
// brings the others back.
void TestForm2::detailsOfStaleStages()
{
    Window main;
    main.type(kStopsAtStage2);
    Form2 *form2 = gauss(main);
    QPushButton *echelon = buttonOf(form2, "Command2");
    QTest::mouseClick(echelon, Qt::LeftButton);
    main.type(kSingle); // a single solution: no verdict, the one before stays
    QTest::mouseClick(echelon, Qt::LeftButton);
    main.type(kStopsAtStage2); // stops at stage 2: stage 3 of kSingle stays
    QTest::mouseClick(echelon, Qt::LeftButton);
    QLabel *verdict = form2->findChild<QLabel *>(QStringLiteral("Label2"));
    QCOMPARE(cellText(form2, 35), QStringLiteral("-9"));
    const QStringList before = snapshot(form2);

    QPushButton *details = buttonOf(form2, "CommandDetails");
    QTest::mouseClick(details, Qt::LeftButton);
    for (int i = 24; i < 36; ++i)
        QCOMPARE(cellText(form2, i), QString());
    QCOMPARE(shownText(form2, QStringLiteral("Title(2)")), QStringLiteral("<hidden>"));
    QCOMPARE(shownText(form2, QStringLiteral("Heading(8)")), QStringLiteral("<hidden>"));
    QCOMPARE(shownText(form2, QStringLiteral("Operation(3)")),
             QString::fromUtf8("y absent des lignes 2 et 3 : pas de second pivot"));
    QCOMPARE(shownText(form2, QStringLiteral("Operation(1)")), QString::fromUtf8("L2 ← L2 − 2·L1"));
    QCOMPARE(shownText(form2, QStringLiteral("Solution")),
             QString::fromUtf8("x = 1 − s − t, y = s, z = t  (s, t réels)"));
    QVERIFY(verdict->isVisible());
    QCOMPARE(verdict->text(), QString::fromUtf8("Infinité de solutions"));
    QTest::mouseClick(details, Qt::LeftButton);
    QCOMPARE(snapshot(form2), before);

    // A single solution after a verdict: Détails shows none.
    main.type(kSingle);
    QTest::mouseClick(echelon, Qt::LeftButton);
    QCOMPARE(verdict->text(), QString::fromUtf8("Infinité de solutions"));
    QTest::mouseClick(details, Qt::LeftButton);
    QVERIFY(!verdict->isVisible());
    QCOMPARE(shownText(form2, QStringLiteral("Solution")),
             QString::fromUtf8("Une seule solution : x = 1   y = 2   z = 3"));
    QTest::mouseClick(details, Qt::LeftButton);
    QVERIFY(verdict->isVisible());
    QCOMPARE(verdict->text(), QString::fromUtf8("Infinité de solutions"));

    // BACK empties all, the details with the rest.
    QTest::mouseClick(details, Qt::LeftButton);
    QTest::mouseClick(buttonOf(form2, "Command1"), Qt::LeftButton);
    for (int i = 0; i < 36; ++i)
        QCOMPARE(cellText(form2, i), QString());
    for (QLabel *label : detailLabels(form2))
        QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
    QCOMPARE(verdict->text(), QString());
}

// Where the elimination stops, Détails says why beside the stage not reached, and gives the
// solution set all the same.
void TestForm2::detailsWhenStopped_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("stages");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("solution");

    QTest::newRow("x absent") << boxesOf("0 1 1 1 / 0 1 -1 0 / 0 2 0 1") << 1
                              << QString::fromUtf8("x absent des trois équations : pas de pivot")
                              << QString::fromUtf8(
                                     "Infinité de solutions — x = t, y = 1/2, z = 1/2  (t réel)");
    QTest::newRow("two equations in z")
        << boxesOf("1 1 1 1 / 1 1 2 2 / 1 1 3 4") << 2
        << QString::fromUtf8("y absent des lignes 2 et 3 : pas de second pivot")
        << QString::fromUtf8("L3 − 2·L2 : 0 = 1");
}

void TestForm2::detailsWhenStopped()
{
    QFETCH(QStringList, boxes);
    QFETCH(int, stages);
    QFETCH(QString, why);
    QFETCH(QString, solution);

    Window main;
    main.type(boxes);
    Form2 *form2 = gauss(main);
    QTest::mouseClick(buttonOf(form2, "CommandDetails"), Qt::LeftButton);
    QTest::mouseClick(buttonOf(form2, "Command2"), Qt::LeftButton);
    QCOMPARE(shownText(form2, QStringLiteral("Operation(%1)").arg(3 * (stages - 1))), why);
    QCOMPARE(shownText(form2, QStringLiteral("Solution")), solution);
    for (int s = 0; s < 3; ++s)
        QCOMPARE(detail(form2, QStringLiteral("Title(%1)").arg(s))->isVisible(), s < stages);
    for (int i = 12 * stages; i < 36; ++i)
        QCOMPARE(cellText(form2, i), QString());
    QTest::mouseClick(buttonOf(form2, "Command1"), Qt::LeftButton);
}

// Every detail shown reads whole, inside the window, over no other control, on a small screen
// and with long fractions; the cells keep their places.
void TestForm2::detailsFitTheWindow_data()
{
    QTest::addColumn<double>("screenWidth");
    QTest::addColumn<double>("screenHeight");
    QTest::addColumn<QStringList>("boxes");

    const QStringList longFractions = boxesOf("7/13 1.25 -3/7 11/17 / 2/9 -5/11 1 0.3 / "
                                              "13/7 2 5/3 -19/23");
    QTest::newRow("800x600, thirds") << 12000.0 << 9000.0 << kThirds;
    QTest::newRow("800x600, long fractions") << 12000.0 << 9000.0 << longFractions;
    QTest::newRow("800x600, tiny pivot")
        << 12000.0 << 9000.0 << boxesOf("1 0 0 1 / 0 0.0000001 1 1 / 0 0 1 1");
    QTest::newRow("1280x1024, long fractions") << 19200.0 << 15360.0 << longFractions;
}

void TestForm2::detailsFitTheWindow()
{
    QFETCH(double, screenWidth);
    QFETCH(double, screenHeight);
    QFETCH(QStringList, boxes);

    Form2 form2(typedBoxes(boxes));
    form2.load(screenWidth, screenHeight, screenWidth);
    form2.show();
    QTest::mouseClick(buttonOf(&form2, "CommandDetails"), Qt::LeftButton);
    QTest::mouseClick(buttonOf(&form2, "Command2"), Qt::LeftButton);

    QList<QLabel *> shown;
    for (QLabel *label : detailLabels(&form2))
        if (label->isVisible())
            shown << label;
    QVERIFY(shown.size() > 12);
    for (int i = 0; i < 36; ++i)
        shown << cell(&form2, i);
    for (QLabel *label : shown) {
        const QString name = label->objectName() + QStringLiteral(" \"") + label->text() + '"';
        QVERIFY2(QFontMetricsF(label->font()).horizontalAdvance(label->text()) <=
                     label->contentsRect().width(),
                 qPrintable(name));
        QWidget *page = label->parentWidget();
        QVERIFY2(page->rect().contains(label->geometry()), qPrintable(name));
        for (QWidget *other : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(other == label || !other->isVisible() ||
                         !other->geometry().intersects(label->geometry()),
                     qPrintable(name + QStringLiteral(" over ") + other->objectName()));
        // A detail reads from a projector: no smaller than 7 points. (A cell too long for
        // its column is written smaller, with Détails or without.)
        if (label->objectName().startsWith(QLatin1String("Details")))
            QVERIFY2(label->font().pointSizeF() >= 7, qPrintable(name));
    }
    // The buttons show their whole texts, over no other button.
    const QList<QPushButton *> buttons = form2.findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 4);
    for (QPushButton *button : buttons) {
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        for (QPushButton *other : buttons)
            QVERIFY2(other == button || !other->geometry().intersects(button->geometry()),
                     qPrintable(button->text() + QStringLiteral(" over ") + other->text()));
    }
    for (int i = 0; i < 36; ++i)
        QCOMPARE(cell(&form2, i)->pos(),
                 QPoint(talvenor::px(480 + 1080 * (i % 4)),
                        talvenor::px(240 + 2040 * (i / 12) + 600 * (i / 4 % 3))));
    form2.hide();
}

// F11 shows the stages full screen, with the single solution's line that the window's verdict
// leaves empty; Escape gives the window back, its focus where it was.
void TestForm2::projectorView()
{
    Window main;
    main.type(kThirds);
    Form2 *form2 = gauss(main);
    QTest::mouseClick(buttonOf(form2, "Command2"), Qt::LeftButton);
    QVERIFY(hasFocus(form2, buttonOf(form2, "Command1")));
    QTest::keyClick(form2, Qt::Key_F11);
    talvenor::EchelonProjector *view = form2->projector();
    QVERIFY(view);
    QTRY_VERIFY(view->isVisible() && view->isFullScreen());
    const talvenor::EchelonBoard &board = view->board();
    QCOMPARE(int(board.stages.size()), 3);
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 12; ++i)
            QCOMPARE(board.stages[s].cells[i], cellText(form2, 12 * s + i));
    QCOMPARE(board.verdict,
             QString::fromUtf8("Une seule solution : x = 7/17   y = −4/17   z = 1/17"));
    QVERIFY(view->accessibleDescription().contains(QString::fromUtf8("Étape 3, ligne 3 : ")));
    QVERIFY(!form2->findChild<QLabel *>(QStringLiteral("Label2"))->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!view->isVisible());
    QVERIFY(hasFocus(form2, buttonOf(form2, "Command1")));
    QTest::mouseClick(buttonOf(form2, "Command1"), Qt::LeftButton);
}

// Ctrl+P's page, read back as text: the heading, the system, the stages with Détails, the
// solution.
void TestForm2::printedBoard()
{
    Window main;
    main.type(kThirds);
    Form2 *form2 = gauss(main);
    QTest::mouseClick(buttonOf(form2, "CommandDetails"), Qt::LeftButton);
    QTest::mouseClick(buttonOf(form2, "Command2"), Qt::LeftButton);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("elimination.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(form2->printBoard(printer));
    const QString text = pdfText(path, {QStringLiteral("-layout")});
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    for (const char *expected :
         {"TALVENOR — Élimination de Gauss", "(E1) 3x + y = 1", "Après élimination de y",
          "L3 ← L3 + (2/5)·L2", "5/3", "Une seule solution : x = 7/17 y = −4/17 z = 1/17"}) {
        QString simple = text.simplified();
        QVERIFY2(simple.contains(QString::fromUtf8(expected)), qPrintable(simple));
    }
    QTest::mouseClick(buttonOf(form2, "CommandDetails"), Qt::LeftButton);
    QTest::mouseClick(buttonOf(form2, "Command1"), Qt::LeftButton);
}

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
