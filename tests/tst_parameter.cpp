// The main window with m in its boxes: the key filter, the slider of m, the refusal of a box
// with m, and the discussion's window and printed page.

#include "analysis/case_line.h"
#include "app/accessibility.h"
#include "app/discussion_window.h"
#include "app/figure_menu.h"
#include "app/parameter.h"
#include "app/projector.h"
#include "app/space_view.h"
#include "drawing/space_paint.h"
#include "numbers/read_polynomial.h"

#include "form1_window.h"
#include "pdf_text.h"

#include <QAccessible>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

using namespace talvenor;

namespace
{

// "Discuter, suivant les valeurs du réel m, la position des plans x + m y + z = 1,
// m x + y + z = m, x + y + m z = m²": det = −(m − 1)²(m + 2).
const QStringList kClassic = boxesOf("1 m 1 1 / m 1 1 m / 1 1 m m²");

// det = m² − m − 1: two irrational special values, (1 ± √5)/2.
const QStringList kGolden = boxesOf("m 1 0 1 / 1 m 1 1 / 0 1 1 1");

QString verdict(Outcome outcome)
{
    return QString::fromUtf8(outcomeText(outcome));
}

// The accessibility events the program sends, while a test listens.
struct Heard {
    QObject *object;
    QAccessible::Event type;
    int child;
};
std::vector<Heard> heard;

void hear(QAccessibleEvent *event)
{
    heard.push_back({event->object(), event->type(), event->child()});
}

// Opens the discussion of the boxes with F9, its window active, as the window manager makes it.
DiscussionWindow *openDiscussion(Window &w, const QStringList &boxes)
{
    w.type(boxes);
    w.click("Command2");
    QTest::keyClick(&w.form, Qt::Key_F9);
    DiscussionWindow *window = w.form.parameter()->discussionWindow();
    if (window) {
        // The offscreen platform activates no window of itself.
        QApplication::setActiveWindow(window);
        window->lines()->setFocus(Qt::ActiveWindowFocusReason);
    }
    return window;
}

// Enter on the discussion's line that starts with `start`, as a student chooses it with the
// keyboard; false if no line starts so.
bool chooseLine(DiscussionWindow *window, const char *start)
{
    QListWidget *list = window->lines();
    for (int k = 0; k < list->count(); ++k)
        if (list->item(k)->text().startsWith(QString::fromUtf8(start))) {
            list->setCurrentRow(k);
            QTest::keyClick(list, Qt::Key_Return);
            return true;
        }
    return false;
}

} // namespace

class TestParameter : public QObject
{
    Q_OBJECT

private slots:
    void keyFilter_data();
    void keyFilter();
    void sliderStopsOnSpecialValues();
    void sliderRunsAtItsValue();
    void boxWithMRefused();
    void discussionSetsSliderAndPrints();
    void specialValueGivesTheDiscussionCase_data();
    void specialValueGivesTheDiscussionCase();
    void lessonInMSaysMAndTheFamily();
    void discussionReadOnOpening();
    void sliderReadAtAnIrrationalStop();
    void boundsWrittenAsM_data();
    void boundsWrittenAsM();
    void keysReachEveryWindow_data();
    void keysReachEveryWindow();
    void viewsHearTheRunShown();
};

// The letters of a polynomial in m pass silently; every other letter still raises the
// layout's message, M included.
void TestParameter::keyFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("alert");
    QTest::newRow("m") << "m" << false;
    QTest::newRow("caret") << "^" << false;
    QTest::newRow("square") << QString::fromUtf8("²") << false;
    QTest::newRow("parentheses") << "(" << false;
    QTest::newRow("closing parenthesis") << ")" << false;
    QTest::newRow("plus") << "+" << false;
    QTest::newRow("capital M") << "M" << true;
    QTest::newRow("another letter") << "n" << true;
    QTest::newRow("x") << "x" << true;
}

void TestParameter::keyFilter()
{
    QFETCH(QString, typed);
    QFETCH(bool, alert);
    Window w;
    QLineEdit *box = w.box(5);
    box->setFocus();
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, typed, {});
    QCOMPARE(box->text(), typed); // the character reaches the box either way
    QCOMPARE(w.alerts.alerts.size(), std::size_t(alert ? 1 : 0));
    if (alert)
        QCOMPARE(w.alerts.alerts.front().text, QStringLiteral("Input: only numbers!!!"));
}

// Tenths between the bounds, and a special value that is no tenth between its neighbours.
void TestParameter::sliderStopsOnSpecialValues()
{
    const std::vector<ParameterValue> stops =
        sliderStops(-10, 10, {{mpq_class(-2), "m = −2"}, {mpq_class(1, 3), "m = 1/3"}});
    QCOMPARE(stops.size(), std::size_t(22)); // 21 tenths, and 1/3; −2 is outside
    QCOMPARE(stops.front().value, mpq_class(-1));
    QCOMPARE(stops[13].value, mpq_class(3, 10));
    QCOMPARE(stops[14].value, mpq_class(1, 3));
    QCOMPARE(QString::fromStdString(stops[14].text), QStringLiteral("m = 1/3"));
    QCOMPARE(stops[15].value, mpq_class(2, 5));
    QCOMPARE(QString::fromStdString(stops[5].text), QString::fromUtf8("m = −0.5"));
}

// Typing m shows the slider; its keys run the boxes at each value, keep the focus on it, and
// at a special value the verdict changes; the boxes keep m.
void TestParameter::sliderRunsAtItsValue()
{
    Window w;
    auto *slider = w.get<QSlider>(QStringLiteral("SliderM"));
    QVERIFY(slider->isHidden());
    w.type(kClassic);
    QVERIFY(!slider->isHidden());
    QVERIFY(!w.get(QStringLiteral("CommandM"))->isHidden());

    w.click("Command2"); // RUN at m = 0: one common point
    QCOMPARE(w.label(9)->text(), verdict(Outcome::Pierces));
    QCOMPARE(w.form.shownRun().m->value, mpq_class(0));
    QCOMPARE(w.label(5)->text(), QStringLiteral("0.5")); // x = (m + 1)/(m + 2)

    slider->setFocus();
    for (int k = 0; k < 10; ++k)
        QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(w.get<QLabel>(QStringLiteral("LabelM"))->text(), QStringLiteral("m = 1"));
    QCOMPARE(w.form.shownRun().m->value, mpq_class(1));
    QCOMPARE(w.label(9)->text(), verdict(Outcome::ThreeParallel)); // three planes x + y + z = 1
    QCOMPARE(w.focus(), QStringLiteral("SliderM"));
    QVERIFY(w.label(9)->accessibleName().startsWith(QStringLiteral("m = 1 : ")));
    QCOMPARE(w.box(1)->text(), QStringLiteral("m"));
    QCOMPARE(w.form.shownRun().run->texts[1], std::string("1"));

    QTest::keyClick(slider, Qt::Key_Right); // m = 1.1: a point again
    QCOMPARE(w.label(9)->text(), verdict(Outcome::Pierces));

    // A screen reader reads m as the label writes it, by the slider's name, and the bounds
    // written so in its description; the slider has no numeric value, which Orca would speak
    // as a decimal and a percentage of the range ("0.0 0 percent" at m = 0).
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(slider);
    QCOMPARE(face->role(), QAccessible::Slider);
    QVERIFY(!face->valueInterface());
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("m = 1.1"));
    QCOMPARE(face->text(QAccessible::Description),
             QString::fromUtf8("Valeur de m, de m = −5 à m = 5"));
    w.form.parameter()->setValue(-2); // the special value −2
    QCOMPARE(w.form.shownRun().m->value, mpq_class(-2));
    QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8("m = −2"));
    QCOMPARE(w.label(9)->text(), verdict(Outcome::LineParallel));

    w.type(kPiercing); // no m: the slider goes
    QVERIFY(slider->isHidden());
}

// A box with m that is no polynomial of degree 2 at most: RUN says which box, draws nothing,
// and leaves the boxes as typed.
void TestParameter::boxWithMRefused()
{
    Window w;
    w.run(kPiercing);
    QVERIFY(w.form.shownRun().run);
    QStringList boxes = kClassic;
    boxes[4] = QStringLiteral("m^3");
    w.run(boxes);
    QCOMPARE(w.alerts.alerts.size(), std::size_t(1));
    QCOMPARE(w.alerts.alerts.front().title, QString::fromUtf8("Saisie à vérifier"));
    QVERIFY2(w.alerts.alerts.front().text.startsWith(
                 QString::fromUtf8("P2, coefficient de x : «\u00a0m^3\u00a0» — degré 3")),
             qPrintable(w.alerts.alerts.front().text));
    QVERIFY(!w.form.shownRun().run);
    QCOMPARE(w.box(4)->text(), QStringLiteral("m^3"));
    QCOMPARE(w.focus(), QStringLiteral("Text1(4)"));
}

// The program's keys reach every window where they make sense: F9 opens the discussion and F12
// the 3D view from the main window and from each other's window; neither does anything while
// the echelon window stands in for the main window.
void TestParameter::keysReachEveryWindow_data()
{
    QTest::addColumn<QString>("from"); // main, space, discussion, echelon
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("opens");

    QTest::newRow("F9 from the main window") << "main" << int(Qt::Key_F9) << true;
    QTest::newRow("F9 from the 3D view") << "space" << int(Qt::Key_F9) << true;
    QTest::newRow("F9 from the echelon window") << "echelon" << int(Qt::Key_F9) << false;
    QTest::newRow("F12 from the main window") << "main" << int(Qt::Key_F12) << true;
    QTest::newRow("F12 from the discussion") << "discussion" << int(Qt::Key_F12) << true;
    QTest::newRow("F12 from the echelon window") << "echelon" << int(Qt::Key_F12) << false;
}

void TestParameter::keysReachEveryWindow()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(bool, opens);

    Window w;
    w.run(kClassic);
    QWidget *window = &w.form;
    if (from == QLatin1String("space")) {
        w.form.showSpace();
        window = w.form.spaceView();
    } else if (from == QLatin1String("discussion")) {
        w.form.parameter()->showDiscussion();
        window = w.form.parameter()->discussionWindow();
    } else if (from == QLatin1String("echelon")) {
        w.click("Command4");
        window = w.form.form2();
    }
    QVERIFY(window && window->isVisible());
    QApplication::setActiveWindow(window);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(focus, Qt::Key(key));

    const QWidget *opened = key == Qt::Key_F9
                                ? static_cast<QWidget *>(w.form.parameter()->discussionWindow())
                                : static_cast<QWidget *>(w.form.spaceView());
    QCOMPARE(opened && opened->isVisible(), opens);
    if (opened)
        const_cast<QWidget *>(opened)->close();
    if (from == QLatin1String("echelon"))
        QTest::mouseClick(w.form.form2()->findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
}

// The discussion's window: a line about a special value sets the slider there, and the page
// it prints reads the determinant and the special values.
void TestParameter::discussionSetsSliderAndPrints()
{
    Window w;
    w.type(kClassic);
    w.click("Command2");
    QTest::keyClick(&w.form, Qt::Key_F9);
    DiscussionWindow *window = w.form.parameter()->discussionWindow();
    QVERIFY(window && window->isVisible());

    // Choose the line "Pour m = −2 : …" with the keyboard.
    QVERIFY(chooseLine(window, "Pour m = −2"));
    QCOMPARE(w.form.shownRun().m->value, mpq_class(-2));
    QCOMPARE(w.label(9)->text(), verdict(Outcome::LineParallel)); // a prism

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("discussion.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        window->print(printer);
    }
    const QString page = pdfText(pdf);
    if (page.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    for (const char *expected :
         {"TALVENOR — Discussion suivant m", "x + m y + z = 1", "= −(m − 1)²(m + 2)",
          "m = −2 ou m = 1", "Pour m = −2 :", "Pour m = 1 :"})
        QVERIFY2(page.contains(QString::fromUtf8(expected)), expected);

    // Escape closes it, from its list as from anywhere in it.
    QApplication::setActiveWindow(window);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QTest::keyClick(window->lines(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

// At a stop that is a special value of the discussion, rational or not, the main window names
// the discussion's case: the case line, the why, the spoken verdict, the projector and the
// space view. The verdict stays the one the run computes on the boxes.
void TestParameter::specialValueGivesTheDiscussionCase_data()
{
    QTest::addColumn<QStringList>("family");
    QTest::addColumn<QString>("stop"); // as the slider and the discussion name it
    QTest::addColumn<QString>("caseLine");
    QTest::addColumn<int>("kind");         // what the space view shows, SpaceCase
    QTest::addColumn<QString>("equation"); // P1 as the legend, the projector and the page write it

    auto row = [](const char *name, const QStringList &family, const char *stop,
                  const char *caseLine, SpaceCase kind, const char *equation) {
        QTest::newRow(name) << family << QString::fromUtf8(stop) << QString::fromUtf8(caseLine)
                            << int(kind) << QString::fromUtf8(equation);
    };
    const char *prism = "Prisme : les plans se coupent deux à deux selon trois droites parallèles";
    // det = m² − m − 1: the line common to P2 and P3 is strictly parallel to P1 at both roots.
    const QStringList golden = boxesOf("m 1 0 1 / 1 m 1 1 / 0 1 1 1");
    row("(1 + √5)/2", golden, "m = (1 + √5)/2", prism, SpaceCase::Prism, "(1 + √5)/2 x + y = 1");
    row("(1 − √5)/2", golden, "m = (1 − √5)/2", prism, SpaceCase::Prism, "(1 − √5)/2 x + y = 1");
    // det = −(m − 1)²(m + 2): a prism at −2, three times the same plane at 1.
    row("−2", kClassic, "m = −2", prism, SpaceCase::Prism, "x − 2y + z = 1");
    row("1", kClassic, "m = 1", "P1, P2 et P3 sont confondus", SpaceCase::ThreeParallel,
        "x + y + z = 1");
    // P3 is P1 + P2 + (m² − 2) z = 0, det = −(m² − 2)(m² − 1): a sheaf at ±√2.
    row("√2 sheaf", boxesOf("1 m 1 1 / m 1 0 m / 1+m m+1 m^2-1 m+1"), "m = √2",
        "Faisceau : les trois plans contiennent la droite", SpaceCase::Sheaf, "x + √2 y + z = 1");
    // det = m² − 2: at ±√2 P3 is no plane, 0 = 1; the case is the one of those rows typed
    // (an empty case line below stands for it), whose numbers are rational.
    row("no plane at √2", boxesOf("1 1 1 1 / 1 -1 0 0 / m^2-2 0 0 1"), "m = √2", "",
        SpaceCase::NoPoint, "x + y + z = 1");
    // det = m³ − m² + 1, whose one real root is known only approximately.
    row("approximate root", boxesOf("m 1 0 1 / 0 m 1 1 / 1 0 m-1 1"), "m ≈ −0.7548776662", prism,
        SpaceCase::Prism, "(≈ −0.7549) x + y = 1");
}

void TestParameter::specialValueGivesTheDiscussionCase()
{
    QFETCH(QStringList, family);
    QFETCH(QString, stop);
    QFETCH(QString, caseLine);
    QFETCH(int, kind);
    QFETCH(QString, equation);
    Window w;
    w.run(family);
    BoxTexts typed;
    for (int i = 0; i < 12; ++i)
        typed[static_cast<std::size_t>(i)] = family.value(i).toStdString();
    const Discussion discussion = discuss(*readFamily(typed).family);
    const SpecialCase *special = nullptr;
    for (const SpecialCase &s : discussion.specials)
        if (QString::fromStdString(valueOfM(s.root)) == stop)
            special = &s;
    QVERIFY2(special, qPrintable(stop));

    w.form.parameter()->setValue(special->root.value);
    const ShownRun &shown = w.form.shownRun();
    QCOMPARE(QString::fromStdString(shown.m->text), stop);
    // The verdict is the run's, on the boxes as they hold m.
    QCOMPARE(w.label(9)->text(), verdict(shown.run->analysis.outcome));
    // The case, as the discussion says it.
    if (caseLine.isEmpty()) {
        BoxTexts atM = typed;
        for (std::size_t i = 0; i < 12; ++i)
            if (holdsParameter(atM[i]))
                atM[i] = "0"; // m² − 2, 0 at √2
        caseLine = QString::fromStdString(talvenor::caseLine(*runOf(atM).exact));
        QVERIFY2(!caseLine.contains(QStringLiteral("incalculable")), qPrintable(caseLine));
    }
    QCOMPARE(QString::fromStdString(talvenor::caseLine(*special->exact)), caseLine);
    auto *line = w.get<QLabel>(QStringLiteral("LabelCase"));
    QCOMPARE(line->text(), caseLine);
    QVERIFY2(w.label(9)->accessibleName().startsWith(stop + QStringLiteral(" : ")),
             qPrintable(w.label(9)->accessibleName()));
    QVERIFY2(w.label(9)->accessibleName().endsWith(caseLine),
             qPrintable(w.label(9)->accessibleName()));
    // The why starts as the discussion's does.
    QVERIFY(!special->why.empty());
    QVERIFY2(w.label(9)->toolTip().startsWith(QString::fromStdString(special->why.front())),
             qPrintable(w.label(9)->toolTip()));
    const ProjectorContent content = projectorContent(Figure{}, shown);
    QCOMPARE(content.caseLine, caseLine);
    const SpaceScene scene = spaceSceneOf(shown);
    QCOMPARE(int(scene.kind), kind);
    // m at its value as the slider names it, never the decimal the boxes hold for it.
    QCOMPARE(QString::fromStdString(scene.equations[0]), equation);
    QCOMPARE(content.equations.value(0), QStringLiteral("P1 :  ") + equation);
}

// A lesson in m: the projector and the printed page say the family as typed and the value of m
// the equations shown are at.
void TestParameter::lessonInMSaysMAndTheFamily()
{
    Window w;
    w.run(boxesOf("m 1 0 1 / 1 m 1 1 / 0 1 1 1"));
    w.form.parameter()->setValue(mpq_class(8, 5));
    QCOMPARE(w.form.shownRun().m->value, mpq_class(8, 5));

    w.form.showProjector();
    Projector *projector = w.form.projector();
    QVERIFY(projector->isVisible());
    const QStringList family = {
        QStringLiteral("Les plans suivant m :"), QStringLiteral("P1 :  m x + y = 1"),
        QStringLiteral("P2 :  x + m y + z = 1"), QStringLiteral("P3 :  y + z = 1")};
    QCOMPARE(projector->content().family, family);
    QCOMPARE(projector->content().atValue, QStringLiteral("Pour m = 1.6 :"));
    const QString shownFamily = projector->findChild<QLabel *>(QStringLiteral("family"))->text();
    const QString shownEquations =
        projector->findChild<QLabel *>(QStringLiteral("equations"))->text();
    for (const QString &equation : family)
        QVERIFY2(shownFamily.contains(equation), qPrintable(shownFamily));
    QVERIFY2(shownEquations.startsWith(QStringLiteral("Pour m = 1.6 :")),
             qPrintable(shownEquations));
    QVERIFY2(shownEquations.contains(QStringLiteral("P1 :  1.6x + y = 1")),
             qPrintable(shownEquations));
    QTest::keyClick(projector, Qt::Key_Escape);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("figure.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(w.form.figureMenu()->print(printer));
    }
    const QString page = pdfText(pdf).simplified();
    if (page.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    for (const char *expected :
         {"Les plans suivant m : P1 : m x + y = 1 P2 : x + m y + z = 1 P3 : y + z = 1",
          "Pour m = 1.6 : P1 : 1.6x + y = 1"})
        QVERIFY2(page.contains(QString::fromUtf8(expected)), qPrintable(page));
}

// As the discussion opens, a screen reader hears the statement, the question and the three
// equations shown above the list, which name it, then the line current in the list, the
// determinant's: Qt tells the current line only when it changes with the list focused.
void TestParameter::discussionReadOnOpening()
{
    heard.clear();
    setEventListener(hear);
    Window w;
    DiscussionWindow *window = openDiscussion(w, kClassic);
    QVERIFY(window && window->isVisible());
    QListWidget *list = window->lines();
    const QString name = QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);
    QVERIFY2(name.startsWith(QString::fromUtf8("Discuter, suivant les valeurs du réel m")),
             qPrintable(name));
    const QString equations =
        window->findChild<QLabel *>(QStringLiteral("LabelEquationsM"))->text();
    QCOMPARE(equations.count(QLatin1Char('\n')), 2);
    QVERIFY2(name.endsWith(equations), qPrintable(name));

    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->item(0)->text().startsWith(QString::fromUtf8("det(n1, n2, n3) = ")));
    auto toldCurrent = [list] {
        return std::any_of(heard.begin(), heard.end(), [list](const Heard &h) {
            return h.object == list && h.type == QAccessible::Focus && h.child == 0;
        });
    };
    QTRY_VERIFY(toldCurrent());
    window->close();
    setEventListener(nullptr);
}

// At a special value the slider is read as its label writes it, the exact value included.
void TestParameter::sliderReadAtAnIrrationalStop()
{
    Window w;
    DiscussionWindow *window = openDiscussion(w, kGolden);
    QVERIFY(window);
    QVERIFY(chooseLine(window, "Pour m = (1 + √5)/2"));
    const QString label = w.get<QLabel>(QStringLiteral("LabelM"))->text();
    QVERIFY2(label.contains(QString::fromUtf8("√5")), qPrintable(label));
    QCOMPARE(QAccessible::queryAccessibleInterface(w.get(QStringLiteral("SliderM")))
                 ->text(QAccessible::Name),
             label);
    window->close();
}

// The bounds show m as the slider's label writes it, whatever the system's language, and read
// what is typed through the lexer: a point or a comma, - or −.
void TestParameter::boundsWrittenAsM_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("as shown") << QString::fromUtf8("−2.5") << -2.5 << QString::fromUtf8("−2.5");
    QTest::newRow("hyphen, comma") << QStringLiteral("-2,5") << -2.5 << QString::fromUtf8("−2.5");
    QTest::newRow("whole") << QStringLiteral("3") << 3.0 << QStringLiteral("3");
}

void TestParameter::boundsWrittenAsM()
{
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); // "-5,0" without them
    Window w;
    w.type(kClassic);
    auto *low = w.get<QDoubleSpinBox>(QStringLiteral("MinM"));
    QCOMPARE(low->text(), QString::fromUtf8("−5"));
    QCOMPARE(w.get<QDoubleSpinBox>(QStringLiteral("MaxM"))->text(), QStringLiteral("5"));
    low->setFocus();
    low->selectAll();
    for (const QChar c : typed) // keyClicks takes ASCII only
        QTest::sendKeyEvent(QTest::Click, low, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(low, Qt::Key_Return);
    QCOMPARE(low->value(), value);
    QCOMPARE(low->text(), shown);
    QLocale::setDefault(before);
}

// A view of the run listens to the window alone: every RUN, step of m or of the scale, and RESET
// tells it the run now shown. A box edited between two steps of m is read again, so the next
// step runs the new family.
void TestParameter::viewsHearTheRunShown()
{
    Window w;
    std::vector<ShownRun> heard;
    QObject::connect(&w.form, &Form1::shownRunChanged, &w.form,
                     [&heard](const ShownRun &shown) { heard.push_back(shown); });
    w.run(kClassic);
    QCOMPARE(heard.size(), std::size_t(1));
    QVERIFY(heard.back().run);
    QCOMPARE(heard.back().m->value, mpq_class(0));

    auto *slider = w.get<QSlider>(QStringLiteral("SliderM"));
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(heard.size(), std::size_t(2));
    QCOMPARE(heard.back().m->value, mpq_class(1, 10));
    QCOMPARE(heard.back().run->texts[1], std::string("0.1"));
    QCOMPARE(heard.back().run->texts[11], std::string("0.01")); // m²

    w.box(11)->setText(QStringLiteral("m")); // x + y + m z = m: the same special values
    QCOMPARE(heard.size(), std::size_t(2));  // an edit runs nothing
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(heard.size(), std::size_t(3));
    QCOMPARE(heard.back().m->value, mpq_class(1, 5));
    QCOMPARE(heard.back().run->texts[11], std::string("0.2"));

    QTest::keyClick(w.bar(), Qt::Key_Right);
    QCOMPARE(heard.size(), std::size_t(4));
    QCOMPARE(heard.back().scale, 22);
    QCOMPARE(heard.back().run->texts[11], std::string("0.2"));

    w.click("Command1");
    QCOMPARE(heard.size(), std::size_t(5));
    QVERIFY(!heard.back().run);
    QCOMPARE(heard.back().scale, 22);
}

QTEST_MAIN(TestParameter)
#include "tst_parameter.moc"
