// The main window with m in its boxes: the key filter, the slider of m, the refusal of a box
// with m, and the discussion's window and printed page.

#include "app/discussion_window.h"
#include "app/parameter.h"
#include "app/space_view.h"

#include "form1_window.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace talvenor;

namespace
{

// "Discuter, suivant les valeurs du réel m, la position des plans x + m y + z = 1,
// m x + y + z = m, x + y + m z = m²": det = −(m − 1)²(m + 2).
const QStringList kClassic = boxesOf("1 m 1 1 / m 1 1 m / 1 1 m m²");

QString verdict(Outcome outcome)
{
    return QString::fromUtf8(outcomeText(outcome));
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

    // A screen reader reads m itself, not the slider's position, and may set it: to the
    // nearest stop, here the special value −2.
    QAccessibleValueInterface *value =
        QAccessible::queryAccessibleInterface(slider)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toDouble(), 1.1);
    QCOMPARE(value->minimumValue().toDouble(), -5.0);
    QCOMPARE(value->maximumValue().toDouble(), 5.0);
    QCOMPARE(value->minimumStepSize().toDouble(), 0.1);
    value->setCurrentValue(-1.98);
    QCOMPARE(w.form.shownRun().m->value, mpq_class(-2));
    QCOMPARE(value->currentValue().toDouble(), -2.0);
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
    QListWidget *list = window->lines();
    int row = -1;
    for (int k = 0; k < list->count(); ++k)
        if (list->item(k)->text().startsWith(QString::fromUtf8("Pour m = −2")))
            row = k;
    QVERIFY(row >= 0);
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Return);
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
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QProcess process;
    process.start(pdftotext,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished());
    const QString page = QString::fromUtf8(process.readAllStandardOutput());
    for (const char *expected :
         {"TALVENOR — Plans de l'espace", "x + m y + z = 1", "= −(m − 1)²(m + 2)",
          "m = −2 ou m = 1", "Pour m = −2 :", "Pour m = 1 :"})
        QVERIFY2(page.contains(QString::fromUtf8(expected)), expected);

    // Escape closes it, from its list as from anywhere in it.
    QApplication::setActiveWindow(window);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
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
