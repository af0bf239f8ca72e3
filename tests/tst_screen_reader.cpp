// What a screen reader is given: the roles, names and descriptions of the picture, the result
// labels and the echelon cells, the announcement after each run, and the context menu from the
// keyboard. What the screen reader then says is heard with the real one, not here.
#include "app/accessibility.h"
#include "app/form1.h"
#include "app/form2.h"

#include "drawing/surface.h"
#include "form1_window.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

#include <algorithm>
#include <vector>

using namespace talvenor;

namespace
{

// x + y + z = 1, 2x + 2y + 2z = 2, third row empty: the echelon form stops at stage 2 with
// infinitely many solutions.
const QStringList kStopsAtStage2 = {"1", "1", "1", "1", "2", "2", "2", "2", "", "", "", ""};

QAccessibleInterface *faceOf(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return face;
}

QString nameOf(QObject *object)
{
    return faceOf(object)->text(QAccessible::Name);
}

// The labels announced while a test listens.
std::vector<QObject *> announced;

bool shown(QObject *object)
{
    return std::find(announced.begin(), announced.end(), object) != announced.end();
}

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void roles_data();
    void roles();
    void resultNames_data();
    void resultNames();
    void spokenRun_data();
    void spokenRun();
    void echelonRows();
    void verdictInView_data();
    void verdictInView();
    void announcedAfterRun_data();
    void announcedAfterRun();
    void shiftF10OpensMenu();
    void whyOnRequest();
    void tabReportsNoCaretFirst();
    void focusRing_data();
    void focusRing();
};

void TestScreenReader::cleanup()
{
    setAnnouncementListener(nullptr);
    setEventListener(nullptr);
    announced.clear();
}

void TestScreenReader::roles_data()
{
    QTest::addColumn<bool>("echelon");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");

    QTest::newRow("Picture1") << false << QStringLiteral("Picture1") << int(QAccessible::Graphic);
    // The verdicts are labels, which a review of the window reads; each has a notification of
    // its own, which speaks it.
    QTest::newRow("Label9") << false << QStringLiteral("Label9") << int(QAccessible::StaticText);
    QTest::newRow("Label5") << false << QStringLiteral("Label5") << int(QAccessible::StaticText);
    QTest::newRow("Label2") << true << QStringLiteral("Label2") << int(QAccessible::StaticText);
    QTest::newRow("Label1(0)") << true << QStringLiteral("Label1(0)")
                               << int(QAccessible::StaticText);
}

void TestScreenReader::roles()
{
    QFETCH(bool, echelon);
    QFETCH(QString, control);
    QFETCH(int, role);
    Window w;
    w.run(kPiercing);
    QWidget *window = w.shown(echelon);
    QWidget *widget = window->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(int(faceOf(widget)->role()), role);
    if (control == QLatin1String("Label9") || control == QLatin1String("Label2")) {
        QWidget *notification = notificationOf(static_cast<QLabel *>(widget));
        QVERIFY(notification);
        QCOMPARE(int(faceOf(notification)->role()), int(QAccessible::Notification));
        QVERIFY(notification->isHidden()); // in no review, not spoken when the window shows
    }
    if (control == QLatin1String("Picture1")) {
        // Named "Figure" and described by the run: what is heard on Tab.
        QCOMPARE(nameOf(widget), QStringLiteral("Figure"));
        const QString description = faceOf(widget)->text(QAccessible::Description);
        QVERIFY2(description.contains(QString::fromUtf8("Point de percée (1.0, 2.0, 3.0)")),
                 qPrintable(description));
    }
}

// Each result label reads as its meaning and value; an empty one is not read at all.
void TestScreenReader::resultNames_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    const QString piercing =
        QString::fromUtf8("La droite formée par P2 et P3 (droite bleue), perce le plan P1");
    QTest::newRow("verdict and point")
        << kPiercing << QStringLiteral("Label9")
        << piercing + QString::fromUtf8(". Point de percée : x = 1, y = 2, z = 3. Un seul point "
                                        "commun");
    QTest::newRow("point, x") << kPiercing << QStringLiteral("Label5") << QStringLiteral("x = 1.0");
    QTest::newRow("point, z") << kPiercing << QStringLiteral("Label7") << QStringLiteral("z = 3.0");
    QTest::newRow("direction, x") << kPiercing << QStringLiteral("Label16")
                                  << QStringLiteral("x = 1");
    QTest::newRow("direction, y") << kPiercing << QStringLiteral("Label17")
                                  << QStringLiteral("y = 0");
    QTest::newRow("scale") << kPiercing << QStringLiteral("Label11")
                           << QString::fromUtf8("Échelle 20");
    // The layout's "Scale" beside it is not read: the scale is read once, in French.
    QTest::newRow("layout's Scale") << kPiercing << QStringLiteral("Label10") << QString();
    // Two secant planes: a verdict alone, with no point.
    const QStringList secant = {"1", "1", "1", "3", "1", "-1", "0", "0"};
    // The case follows the verdict: for two secant planes, their line's direction.
    QTest::newRow("verdict and case")
        << secant << QStringLiteral("Label9")
        << QString::fromUtf8("Deux plans sécants: droite! Droite commune, de direction (1, 1, "
                             "−2)");
    QTest::newRow("no point") << secant << QStringLiteral("Label5") << QString();
    QTest::newRow("no direction") << secant << QStringLiteral("Label18") << QString();
    QTest::newRow("after reset") << QStringList{} << QStringLiteral("Label6") << QString();
}

void TestScreenReader::resultNames()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, control);
    QFETCH(QString, name);
    Window w;
    w.run(kPiercing);
    if (boxes.isEmpty())
        w.click("Command1");
    else
        w.run(boxes);
    QCOMPARE(nameOf(w.get(control)), name);
}

// What is spoken as a run shows, after RUN or a step of the slider of m: the point exactly, as
// the projector writes it, and not the why (cross products, det), which is long.
void TestScreenReader::spokenRun_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("steps"); // of the slider of m, to the right, after RUN
    QTest::addColumn<QString>("point");
    // x + y + 5z = 1, x = y, x + y = 4z meet at (2/9, 2/9, 1/9).
    QTest::newRow("RUN") << boxesOf("1 1 5 1 / 1 -1 0 0 / 1 1 -4 0") << 0
                         << QString::fromUtf8("Point de percée : x = 2/9, y = 2/9, z = 1/9.");
    // x + my + z = 1, mx + y + z = m, x + y + mz = m², at m = 0.1 after one step from 0.
    QTest::newRow("a step of m") << boxesOf("1 m 1 1 / m 1 1 m / 1 1 m m²") << 1
                                 << QString::fromUtf8(
                                        "Point de percée : x = 10/21, y = −11/21, z = 121/210.");
}

void TestScreenReader::spokenRun()
{
    QFETCH(QStringList, boxes);
    QFETCH(int, steps);
    QFETCH(QString, point);
    Window w;
    w.run(boxes);
    auto *slider = w.get<QSlider>(QStringLiteral("SliderM"));
    slider->setFocus();
    for (int k = 0; k < steps; ++k)
        QTest::keyClick(slider, Qt::Key_Right);
    // The verdict's notification is what is spoken as the run shows.
    QAccessibleInterface *verdict = faceOf(notificationOf(w.label(9)));
    const QString spoken = verdict->text(QAccessible::Name) + QLatin1Char(' ') +
                           verdict->text(QAccessible::Description);
    QVERIFY2(spoken.contains(point), qPrintable(spoken));
    for (const char *why : {"×", "det("})
        QVERIFY2(!spoken.contains(QString::fromUtf8(why)), qPrintable(spoken));
}

// The stages read row by row with their numbers; a stage not computed says so.
void TestScreenReader::echelonRows()
{
    Window w;
    w.type(kStopsAtStage2);
    w.click("Command4");
    Form2 *form2 = w.form.form2();
    auto cell = [&](int i) {
        return w.form.form2()->findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(i));
    };
    QCOMPARE(nameOf(cell(0)), QString::fromUtf8("Étape 1 non calculée"));
    QCOMPARE(nameOf(cell(4)), QString());
    // An empty verdict is not announced when the window opens.
    auto *verdict = form2->findChild<QLabel *>(QStringLiteral("Label2"));
    QVERIFY(faceOf(verdict)->state().invisible); // hidden

    QTest::mouseClick(form2->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(nameOf(cell(4)), QString::fromUtf8("Étape 1, ligne 2 : 2"));
    QCOMPARE(nameOf(cell(5)), QStringLiteral("2")); // the other cells read as their numbers
    QCOMPARE(nameOf(cell(16)), QString::fromUtf8("Étape 2, ligne 2 : 0"));
    QCOMPARE(nameOf(cell(24)), QString::fromUtf8("Étape 3 non calculée"));
    QCOMPARE(nameOf(cell(28)), QString());
    QCOMPARE(nameOf(verdict), QString::fromUtf8("Infinité de solutions"));
    QVERIFY(!faceOf(verdict)->state().invisible);
}

// In an echelon window smaller than its layout, SYSTEME ECHELONNE brings the verdict into view:
// a screen reader's review of the window reads only what shows, and stopped at the rows.
void TestScreenReader::verdictInView_data()
{
    QTest::addColumn<bool>("details");
    QTest::newRow("without Détails") << false;
    QTest::newRow("with Détails") << true; // the solution line under the verdict too
}

void TestScreenReader::verdictInView()
{
    QFETCH(bool, details);
    Window w;
    w.type(boxesOf("1 1 1 1 / 2 2 2 2 / 1 -1 0 0"));
    w.click("Command4");
    Form2 *form2 = w.form.form2();
    form2->resize(520, 300); // a small screen, or 200 %: the page scrolls
    QTRY_VERIFY(form2->findChild<QScrollArea *>()->verticalScrollBar()->maximum() > 0);
    if (details)
        QTest::mouseClick(form2->findChild<QPushButton *>(QStringLiteral("CommandDetails")),
                          Qt::LeftButton);
    QTest::mouseClick(form2->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    auto *verdict = form2->findChild<QLabel *>(QStringLiteral("Label2"));
    QCOMPARE(verdict->text(), QString::fromUtf8("Infinité de solutions"));
    QWidget *viewport = form2->findChild<QScrollArea *>()->viewport();
    QList<QLabel *> last = {verdict};
    if (details)
        last << form2->findChild<QLabel *>(QStringLiteral("DetailsSolution"));
    for (QLabel *label : last) {
        const QRect shown(label->mapTo(viewport, QPoint(0, 0)), label->size());
        QVERIFY2(viewport->rect().contains(shown), qPrintable(label->objectName()));
    }
}

// After RUN, a scale step and SYSTEME ECHELONNE the verdict is shown again to the screen
// reader, and the focus goes where the program puts it.
void TestScreenReader::announcedAfterRun_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("focus");

    QTest::newRow("RUN") << QStringLiteral("RUN") << QStringLiteral("Text1(0)");
    QTest::newRow("scale step by a key") << QStringLiteral("scale") << QStringLiteral("HScroll1");
    QTest::newRow("SYSTEME ECHELONNE") << QStringLiteral("echelon") << QStringLiteral("Command1");
}

void TestScreenReader::announcedAfterRun()
{
    QFETCH(QString, action);
    QFETCH(QString, focus);
    Window w;
    w.type(kPiercing);
    QWidget *window = &w.form;
    QObject *verdict = w.label(9);
    if (action == QLatin1String("echelon")) {
        w.click("Command4");
        window = w.form.form2();
        verdict = window->findChild<QLabel *>(QStringLiteral("Label2"));
        w.type(kStopsAtStage2);
    }
    setAnnouncementListener([](QLabel *label) { announced.push_back(label); });
    QVERIFY(!shown(verdict));
    if (action == QLatin1String("RUN")) {
        w.click("Command2");
    } else if (action == QLatin1String("scale")) {
        w.bar()->setFocus();
        QTest::keyClick(w.bar(), Qt::Key_Right);
    } else {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command2")),
                          Qt::LeftButton);
    }
    QVERIFY(shown(verdict));
    // The focus the window gives (the echelon window need not be active offscreen).
    QVERIFY(window->focusWidget());
    QCOMPARE(window->focusWidget()->objectName(), focus);
}

// Tab from box to box, each box reached for the first time: the box reached does not report a
// move of its caret. Qt reports a caret move with the cursorPositionChanged signal, and a box
// never focused reported one as the focus arrived; Orca took that as the focus moving silently
// and did not speak the box's name: only "tab" was heard.
void TestScreenReader::tabReportsNoCaretFirst()
{
    Window w;
    w.box(0)->setFocus();
    QTest::keyClicks(w.box(0), "1");
    for (int i = 1; i < 12; ++i) {
        QSignalSpy moved(w.box(i), &QLineEdit::cursorPositionChanged);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.focus(), QStringLiteral("Text1(%1)").arg(i));
        QCOMPARE(moved.count(), 0);
    }
}

// Shift+F10 opens the picture's context menu, as a right click does, at its first entry.
void TestScreenReader::shiftF10OpensMenu()
{
    Window w;
    w.picture()->setFocus();
    // The menu runs its own event loop and is deleted when it closes: it is read, then
    // closed, from within that loop.
    QStringList entries;
    QString current;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget *popup = QApplication::activePopupWidget();
        auto *menu = qobject_cast<QMenu *>(popup);
        // Opened from the keyboard, at its first entry, which a screen reader speaks.
        QTRY_VERIFY(menu && menu->activeAction());
        current = menu->activeAction()->text();
        for (QAction *action : menu->actions())
            entries << action->text();
        popup->close();
    });
    QTest::keyClick(w.picture(), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(!entries.isEmpty());
    QCOMPARE(entries.first(), QStringLiteral("Copier l'image"));
    QCOMPARE(entries.size(), 5); // the entries of the picture's menu, "Vue 3D" last
    QCOMPARE(current, entries.first());
}

// F8 speaks the why of the verdict shown, where the focus stays; before any run, that nothing
// is drawn yet.
void TestScreenReader::whyOnRequest()
{
    QStringList spoken;
    setEventListener([&spoken](QAccessibleEvent *event) {
        if (event->type() == QAccessible::ObjectShow)
            spoken << static_cast<QWidget *>(event->object())->accessibleName();
    });
    Window w;
    QTest::keyClick(&w.form, Qt::Key_F8);
    QCOMPARE(spoken, QStringList{QString::fromUtf8("Rien n'est encore tracé.")});
    w.run(kPiercing);
    const QString focus = w.focus();
    spoken.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    const QString why = w.label(9)->toolTip();
    QVERIFY2(why.contains(QString::fromUtf8("det(n1, n2, n3) = 1")), qPrintable(why));
    QCOMPARE(spoken, QStringList{why});
    QCOMPARE(w.focus(), focus);
}

// A ring shows on the focused control, over its edges only: the figure is not touched. Around a
// box it stands just outside, so that the red frame of a box not read whole shows beside it.
void TestScreenReader::focusRing_data()
{
    QTest::addColumn<bool>("echelon");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("elsewhere"); // where the focus goes next
    QTest::addColumn<bool>("around");       // the ring stands around the control, not on it
    QTest::addColumn<bool>("marked");       // the first box is read in part, "1a", and framed red

    QTest::newRow("Picture1") << false << QStringLiteral("Picture1") << QStringLiteral("Text1(0)")
                              << false << false;
    QTest::newRow("HScroll1") << false << QStringLiteral("HScroll1") << QStringLiteral("Text1(0)")
                              << false << false;
    QTest::newRow("SYSTEME ECHELONNE")
        << true << QStringLiteral("Command2") << QStringLiteral("Command1") << false << false;
    QTest::newRow("BACK") << true << QStringLiteral("Command1") << QStringLiteral("Command2")
                          << false << false;
    QTest::newRow("a box") << false << QStringLiteral("Text1(0)") << QStringLiteral("Text1(1)")
                           << true << false;
    QTest::newRow("a box framed red")
        << false << QStringLiteral("Text1(0)") << QStringLiteral("Text1(1)") << true << true;
}

void TestScreenReader::focusRing()
{
    QFETCH(bool, echelon);
    QFETCH(QString, control);
    QFETCH(QString, elsewhere);
    QFETCH(bool, around);
    QFETCH(bool, marked);
    Window w;
    QStringList boxes = kPiercing;
    if (marked)
        boxes[0] = QStringLiteral("1a"); // read as 1, and marked
    w.run(boxes);
    QCOMPARE(!w.box(0)->styleSheet().isEmpty(), marked);
    QWidget *window = w.shown(echelon);
    QWidget *widget = window->findChild<QWidget *>(control);
    QVERIFY(widget);
    auto shownRings = [&] {
        QList<QWidget *> rings;
        for (QWidget *ring : window->findChildren<QWidget *>(QStringLiteral("focusRing")))
            if (ring->isVisible())
                rings << ring;
        return rings;
    };
    const QImage figure = w.picture()->image();
    const QRect placed = widget->geometry();

    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    QCOMPARE(shownRings().size(), 1);
    QWidget *ring = shownRings().first();
    QCOMPARE(ring->parentWidget(), widget->parentWidget());
    QCOMPARE(ring->geometry(), around ? placed.marginsAdded(QMargins(2, 2, 2, 2)) : placed);
    QCOMPARE(widget->geometry(), placed); // the layout is unchanged
    QCOMPARE(w.picture()->image(), figure);
    // Drawn in its two outer pixels only, in a colour far from the figure's blue.
    const QImage drawn = ring->grab().toImage();
    const QColor colour = QColor::fromRgb(talvenor::kFocusRingColour);
    QCOMPARE(drawn.pixelColor(0, drawn.height() / 2), colour);
    QCOMPARE(drawn.pixelColor(1, drawn.height() / 2), colour);
    QVERIFY(drawn.pixelColor(2, drawn.height() / 2) != colour);
    const QColor blue = QColor::fromRgb(talvenor::colours::blue);
    QVERIFY(std::abs(colour.hue() - blue.hue()) >= 90);
    // The box's own red frame still shows inside the ring.
    if (marked) {
        const QImage box = widget->grab().toImage();
        QCOMPARE(box.pixelColor(0, box.height() / 2), QColor(204, 0, 0));
    }

    window->findChild<QWidget *>(elsewhere)->setFocus();
    QTRY_VERIFY(!widget->hasFocus());
    QVERIFY(!ring->isVisible());
}

QTEST_MAIN(TestScreenReader)
#include "tst_screen_reader.moc"
