#include "app/form1.h"
#include "app/form2.h"

#include "form1_window.h"
#include "modal.h"
#include "run_texts.h"
#include "system_notation.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace talvenor;

namespace
{

QString accessible(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(text) : QStringLiteral("<none>");
}

} // namespace

// What the windows tell beyond what they show: the why of a verdict in its tooltip, and the
// names and descriptions a screen reader reads.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // No window is left open by a test.
    void cleanup() { QCOMPARE(visibleTopLevels(), QStringList()); }
    void runTooltips_data();
    void runTooltips();
    void systemTooltips_data();
    void systemTooltips();
    void accessibleNames_data();
    void accessibleNames();
    void pictureDescription_data();
    void pictureDescription();
};

// The why of each verdict, exact, one quantity per line.
void TestAccessibility::runTooltips_data()
{
    whyRows();
}

void TestAccessibility::runTooltips()
{
    QFETCH(QString, system);
    QFETCH(QString, why);
    Window w;
    w.run(boxesOf(system));
    QCOMPARE(w.label(9)->toolTip(), why);
    // A reset leaves no why behind.
    w.click("Command1");
    QCOMPARE(w.label(9)->toolTip(), QString());
}

// SYSTEME ECHELONNE: the ranks, and a single solution, on the verdict and, when no verdict
// shows, on the window.
void TestAccessibility::systemTooltips_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("verdict");
    QTest::addColumn<QString>("tooltip");

    auto row = [](const char *name, const QStringList &boxes, bool verdict, const char *tooltip) {
        QTest::newRow(name) << boxes << verdict << QString::fromUtf8(tooltip);
    };
    row("single solution", {"3", "0", "0", "1", "0", "3", "0", "2", "0", "0", "1", "1"}, false,
        "rang de la matrice = 3\n"
        "rang de la matrice augmentée = 3\n"
        "x = 1/3\n"
        "y = 2/3\n"
        "z = 1");
    row("no solution", {"1", "1", "1", "1", "1", "1", "1", "2"}, true,
        "rang de la matrice = 1\n"
        "rang de la matrice augmentée = 2");
    row("infinitely many", {"0.1", "0.2", "0.3", "1", "0.3", "0.6", "0.9", "3"}, true,
        "rang de la matrice = 1\n"
        "rang de la matrice augmentée = 1");
    row("beyond the float", {"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "1e39"}, false,
        "rang de la matrice = 3\n"
        "rang de la matrice augmentée : incalculable");
}

void TestAccessibility::systemTooltips()
{
    QFETCH(QStringList, boxes);
    QFETCH(bool, verdict);
    QFETCH(QString, tooltip);
    Form2 form2(typedBoxes(boxes));
    form2.show();
    QTest::mouseClick(form2.findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    auto *label2 = form2.findChild<QLabel *>(QStringLiteral("Label2"));
    QCOMPARE(!label2->text().isEmpty(), verdict);
    QCOMPARE(label2->toolTip(), tooltip);
    QCOMPARE(form2.toolTip(), verdict ? QString() : tooltip);
    // BACK empties the window, the why with it.
    QTest::mouseClick(form2.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(label2->toolTip(), QString());
    QCOMPARE(form2.toolTip(), QString());
}

void TestAccessibility::accessibleNames_data()
{
    QTest::addColumn<bool>("echelon");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    auto row = [](bool echelon, const char *control, const char *name) {
        QTest::newRow(control) << echelon << QString::fromUtf8(control) << QString::fromUtf8(name);
    };
    row(false, "Text1(0)", "P1, coefficient de x");
    row(false, "Text1(5)", "P2, coefficient de y");
    row(false, "Text1(10)", "P3, coefficient de z");
    row(false, "Text1(11)", "P3, terme constant");
    // A result label's name carries its value: a screen reader reads the name of a label
    // instead of its text.
    row(false, "Label9",
        "La droite formée par P2 et P3 (droite bleue), perce le plan P1. Point de percée : x "
        "= 1, y = 2, z = 3. Un seul point commun");
    row(false, "Label5", "x = 1.0");
    row(false, "Label7", "z = 3.0");
    row(false, "Label16", "x = 1");
    row(false, "Label18", "z = 0");
    row(false, "Label11", "Échelle 20");
    // The first cell of a row names it; the others read as their numbers.
    row(true, "Label1(0)", "Étape 1, ligne 1 : 1");
    row(true, "Label1(13)", "0");
    row(true, "Label1(35)", "3");
    row(true, "Label2", ""); // a single solution: no verdict, nothing read
}

void TestAccessibility::accessibleNames()
{
    QFETCH(bool, echelon);
    QFETCH(QString, control);
    QFETCH(QString, name);
    Window w;
    w.run(kPiercing);
    QWidget *window = w.shown(echelon);
    if (echelon)
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command2")),
                          Qt::LeftButton);
    QWidget *widget = window->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(accessible(widget, QAccessible::Name), name);
    // The value shown stays readable: in the box's value, or in the label's name.
    const QString shown = qobject_cast<QLabel *>(widget)
                              ? qobject_cast<QLabel *>(widget)->text()
                              : qobject_cast<QLineEdit *>(widget)->text();
    const QString read =
        accessible(widget, qobject_cast<QLabel *>(widget) ? QAccessible::Name : QAccessible::Value);
    QVERIFY2(read.contains(shown), qPrintable(read));
}

// What a screen reader says of the picture after a run, or after a reset.
void TestAccessibility::pictureDescription_data()
{
    descriptionRows();
    QTest::newRow("reset") << QString()
                           << QString::fromUtf8(
                                  "Vue oblique de l'espace à l'échelle 20 : axe des y vers la "
                                  "droite, axe des z vers le haut, axe des x vers le bas à "
                                  "gauche. Aucun plan n'est tracé.");
}

void TestAccessibility::pictureDescription()
{
    QFETCH(QString, system);
    QFETCH(QString, description);
    const QStringList boxes = system.isEmpty() ? QStringList() : boxesOf(system);
    Window w;
    if (boxes.isEmpty())
        w.click("Command1");
    else
        w.run(boxes);
    QCOMPARE(accessible(w.picture(), QAccessible::Description), description);
    // The verdict's description is its why (its name is the verdict).
    if (!boxes.isEmpty()) {
        QVERIFY(!w.label(9)->toolTip().isEmpty());
        QCOMPARE(accessible(w.label(9), QAccessible::Description), w.label(9)->toolTip());
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
