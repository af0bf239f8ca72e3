// The discussion of a family of planes in m, and its agreement with a RUN on the numbers
// the boxes hold for each value of m.

#include <QtTest>

#include "analysis/discussion.h"
#include "analysis/exact_case.h"
#include "numbers/boxes.h"
#include "system_notation.h"

#include <cmath>
#include <string>

using namespace talvenor;

namespace
{

BoxTexts textsOf(const char *system)
{
    const QStringList boxes = boxesOf(system);
    BoxTexts texts;
    for (int i = 0; i < 12; ++i)
        texts[static_cast<std::size_t>(i)] = boxes[i].toStdString();
    return texts;
}

Family familyOf(const char *system)
{
    const FamilyReading reading = readFamily(textsOf(system));
    if (!reading.family)
        qFatal("not a family: %s", reading.refusal.message.c_str());
    return *reading.family;
}

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// The classic families of the tests, named once for both tables.
struct Named {
    const char *name;
    const char *system;
};
const Named kFamilies[] = {
    // Planes x + m y + z = 1, m x + y + z = m, x + y + m z = m²: a double root.
    {"double root", "1 m 1 1 / m 1 1 m / 1 1 m m²"},
    // The third plane is 0 = 1 at m = 1, which a RUN takes for an empty row.
    {"third row degenerates", "1 0 0 1 / 0 1 0 2 / 0 0 m-1 m"},
    {"first row degenerates", "m-1 0 0 m / 0 1 0 2 / 0 0 1 3"},
    // det = m² − 2: P1 and P2 coincide at m = ±√2.
    {"irrational roots", "m 2 0 m / 1 m 0 1 / 0 0 1 0"},
    // det = m³ − m − 1, whose one real root is irrational and not a surd.
    {"cubic root", "m 0 -1 0 / -1 m -1 0 / 0 -1 m 0"},
    // n3 = n1 + n2 for every m: a sheaf when d3 = d1 + d2, a prism otherwise.
    {"determinant always zero", "1 1 1 1 / 1 -1 0 0 / 2 0 1 m"},
    {"two planes", "1 m 1 1 / m 1 1 m"},
    {"fractions and squares", "m/2 1 0 1 / 1 2m 0 m² / 0 0 1 1"},
};

void addFamilies()
{
    QTest::addColumn<QString>("system");
    for (const Named &f : kFamilies)
        QTest::newRow(f.name) << QString::fromUtf8(f.system);
}

} // namespace

class TestDiscussion : public QObject
{
    Q_OBJECT

private slots:
    void discussion_data();
    void discussion();
    void specialValuesAgreeWithARun_data() { addFamilies(); }
    void specialValuesAgreeWithARun();
    void ordinaryValuesAgreeWithARun_data() { addFamilies(); }
    void ordinaryValuesAgreeWithARun();
    void boxesForAValue();
    void refusedBox();
    void uncomputableBox();
};

// What the discussion says: the determinant, the point for ordinary m, and for each special
// value its heading, what settles the verdict, and the points common to the planes.
void TestDiscussion::discussion_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("determinant");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QStringList>("cases");

    const QString lineParallel = text(outcomeText(Outcome::LineParallel));
    QTest::newRow("double root")
        << kFamilies[0].system
        << QString::fromUtf8("det(n1, n2, n3) = −m³ + 3m − 2 = −(m − 1)²(m + 2)")
        << QString::fromUtf8("x = 1/(m + 2)   y = −(m + 1)/(m + 2)   z = (m + 1)²/(m + 2)")
        << QStringList{
               QString::fromUtf8("Pour m = −2 : ") + lineParallel +
                   QString::fromUtf8(" | la droite est strictement parallèle à P1 : les "
                                     "trois plans forment un prisme, sans point commun | "
                                     "Aucun point commun"),
               QString::fromUtf8("Pour m = 1 : Les plans sont parallèles ou confondus | P1, "
                                 "P2 et "
                                 "P3 sont confondus | Une infinité de points communs : x "
                                 "= 1 − s − t, y = s, z = t  (s, t réels)")};
    QTest::newRow("third row degenerates")
        << kFamilies[1].system << QString::fromUtf8("det(n1, n2, n3) = m − 1")
        << QString::fromUtf8("x = 1   y = 2   z = m/(m − 1)")
        << QStringList{QString::fromUtf8("Pour m = 1 : Deux plans sécants: droite! | P3 s'écrit 0 "
                                         "= 1 : le système n'a aucune solution | Aucun point "
                                         "commun")};
    QTest::newRow("first row degenerates")
        << kFamilies[2].system << QString::fromUtf8("det(n1, n2, n3) = m − 1")
        << QString::fromUtf8("x = m/(m − 1)   y = 2   z = 3")
        << QStringList{QString::fromUtf8("Pour m = 1 : Les plans sont parallèles ou confondus | P1 "
                                         "s'écrit 0 = 1 : le système n'a aucune solution | Aucun "
                                         "point commun")};
    const QString sqrt2 = QString::fromUtf8(" | la droite est contenue dans P1 : P1 et P2 sont "
                                            "confondus | Une infinité de points communs : une "
                                            "droite");
    QTest::newRow("irrational roots")
        << kFamilies[3].system << QString::fromUtf8("det(n1, n2, n3) = m² − 2")
        << QString::fromUtf8("x = 1   y = 0   z = 0")
        << QStringList{QString::fromUtf8("Pour m = −√2 : ") + lineParallel + sqrt2,
                       QString::fromUtf8("Pour m = √2 : ") + lineParallel + sqrt2};
    QTest::newRow("cubic root")
        << kFamilies[4].system << QString::fromUtf8("det(n1, n2, n3) = m³ − m − 1")
        << QString::fromUtf8("x = 0   y = 0   z = 0")
        << QStringList{QString::fromUtf8("Pour m ≈ 1.324717957 : ") + lineParallel +
                       QString::fromUtf8(" | la droite est contenue dans P1 : les trois plans "
                                         "ont cette droite en commun (faisceau de plans) | Une "
                                         "infinité de points communs : une droite")};
    QTest::newRow("determinant always zero")
        << kFamilies[5].system << QString::fromUtf8("det(n1, n2, n3) = 0 pour toute valeur de m")
        << QString()
        << QStringList{QString::fromUtf8("Pour m ≠ 1 (ici m = 0) : ") + lineParallel +
                           QString::fromUtf8(" | la droite est strictement parallèle à P1 : les "
                                             "trois plans forment un prisme, sans point commun | "
                                             "Aucun point commun"),
                       QString::fromUtf8("Pour m = 1 : ") + lineParallel +
                           QString::fromUtf8(" | la droite est contenue dans P1 : les trois plans "
                                             "ont cette droite en commun (faisceau de plans) | Une "
                                             "infinité de points communs : x = 1/2 − (1/2)·t, y = "
                                             "1/2 − (1/2)·t, z = t  (t réel)")};
    QTest::newRow("two planes")
        << kFamilies[6].system << QString::fromUtf8("det(n1, n2, n3) = 0 pour toute valeur de m")
        << QString()
        << QStringList{QString::fromUtf8("Pour m ≠ 1 (ici m = 0) : Deux plans sécants: droite! | "
                                         "n1 × n2 = (−1, −1, 1) | Une infinité de points communs "
                                         ": x = 1 − t, y = −t, z = t  (t réel)"),
                       QString::fromUtf8("Pour m = 1 : Deux plans confondus ou parallèles | P1 "
                                         "et P2 sont confondus | Une infinité de points communs : "
                                         "x = 1 − s − t, y = s, z = t  (s, t réels)")};
}

void TestDiscussion::discussion()
{
    QFETCH(QString, system);
    QFETCH(QString, determinant);
    QFETCH(QString, point);
    QFETCH(QStringList, cases);

    const Discussion d = discuss(familyOf(system.toUtf8().constData()));
    QVERIFY(d.error.empty());
    QVERIFY(!d.lines.empty());
    QCOMPARE(text(d.lines[0].text), determinant);
    if (!point.isEmpty()) {
        const auto line = std::find_if(d.lines.begin(), d.lines.end(), [](const DiscussionLine &l) {
            return l.text.rfind("x = ", 0) == 0;
        });
        QVERIFY(line != d.lines.end());
        QCOMPARE(text(line->text), point);
    }

    // Each case: its heading, the first line of its why, and its last line.
    QStringList shown;
    for (std::size_t k = 0; k < d.lines.size(); ++k) {
        const DiscussionLine &heading = d.lines[k];
        if (heading.level != 0 || !heading.m)
            continue;
        std::size_t last = k + 1;
        while (last + 1 < d.lines.size() && d.lines[last + 1].level == 1)
            ++last;
        shown << text(heading.text) + " | " + text(d.lines[k + 1].text) + " | " +
                     text(d.lines[last].text);
        // Every line of a case refers to its value of m, for a click to set it.
        for (std::size_t j = k; j <= last; ++j)
            QCOMPARE(d.lines[j].m, heading.m);
    }
    QCOMPARE(shown, cases);

    // The slider stops on each special value, in increasing order.
    const std::vector<mpq_class> stops = d.stops();
    QCOMPARE(stops.size(), d.specials.size());
    QVERIFY(std::is_sorted(stops.begin(), stops.end()));
}

// At every special value, the case the discussion gives is the case a RUN gives on the boxes
// at that value; and the case decided on the polynomials alone (as at an irrational value)
// is the same, word for word.
void TestDiscussion::specialValuesAgreeWithARun()
{
    QFETCH(QString, system);
    const Family family = familyOf(system.toUtf8().constData());
    const Discussion d = discuss(family);
    std::vector<SpecialCase> cases = d.specials;
    if (d.general)
        cases.push_back(*d.general);
    QVERIFY(!cases.empty());
    for (const SpecialCase &s : cases) {
        const TypedBoxes typed = readBoxes(boxesAt(family, s.root.value));
        const Analysis run = analyse(planesOf(typed));
        const SpecialCase exact = exactCase(family, s.root);
        if (s.root.form != RealRoot::Form::Rational) {
            // The boxes at the kept rational hold the root to double precision: the run
            // there says what the exact reasoning says.
            QVERIFY(!s.byRun);
            QCOMPARE(run.outcome, s.outcome);
            continue;
        }
        QVERIFY(s.byRun);
        QCOMPARE(s.outcome, run.outcome);
        const ExactCase runCase = exactCaseOf(typed, run.outcome);
        for (const std::string &line : explainVerdict(runCase, run))
            QVERIFY2(std::find(s.why.begin(), s.why.end(), line) != s.why.end(), line.c_str());
        // What settles the case is the run's settling sentences, and the why starts with it.
        for (const std::string &line : settleVerdict(runCase))
            QVERIFY2(std::find(s.settling.begin(), s.settling.end(), line) != s.settling.end(),
                     line.c_str());
        QVERIFY(s.settling.size() < s.why.size());
        QVERIFY(std::equal(s.settling.begin(), s.settling.end(), s.why.begin()));
        QCOMPARE(exact.outcome, run.outcome);
        QCOMPARE(exact.settling, s.settling);
        // The kind of solution set agrees too.
        QCOMPARE(exact.solutions.substr(0, 12), s.solutions.substr(0, 12));
    }
}

// At ordinary values, rational and close to the special ones, a RUN finds the point the
// discussion gives (or, when the determinant is always 0, the case it gives for every m).
void TestDiscussion::ordinaryValuesAgreeWithARun()
{
    QFETCH(QString, system);
    const Family family = familyOf(system.toUtf8().constData());
    const Discussion d = discuss(family);

    std::vector<mpq_class> values = {0, mpq_class(1, 3), mpq_class(7, 2), -5, mpq_class(-2, 7)};
    for (const mpq_class &stop : d.stops())
        for (const mpq_class &offset : {mpq_class(1, 10), mpq_class(1, 100)}) {
            values.push_back(stop + offset);
            values.push_back(stop - offset);
        }
    int checked = 0;
    for (const mpq_class &m : values) {
        bool special = false;
        for (const SpecialCase &s : d.specials)
            special = special || s.root.isRootOf(Polynomial::m() - Polynomial(m));
        if (special)
            continue;
        const Analysis run = analyse(planesOf(readBoxes(boxesAt(family, m))));
        const QByteArray at = QByteArray("m = ") + m.get_str().c_str();
        if (d.determinantIsZero) {
            QVERIFY2(run.outcome == d.general->outcome, at);
            ++checked;
            continue;
        }
        QVERIFY2(run.outcome == Outcome::Pierces, at);
        const Vec3 p = run.point();
        const double got[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            const RationalFunction &f = d.point[static_cast<std::size_t>(k)];
            const double expected = mpq_class(f.numerator(m) / f.denominator(m)).get_d();
            QVERIFY2(std::abs(got[k] - expected) <= 1e-9 * std::max(1.0, std::abs(expected)), at);
        }
        ++checked;
    }
    QVERIFY(checked >= 5);
}

void TestDiscussion::boxesForAValue()
{
    const Family family = familyOf("1 m 1 1 / m 1 1 m / 1 1 m m²");
    QVERIFY(anyBoxHoldsM(family.texts));
    QVERIFY(!anyBoxHoldsM(textsOf("1 2 3 4")));
    const BoxTexts half = boxesAt(family, mpq_class(-1, 2));
    const BoxTexts third = boxesAt(family, mpq_class(1, 3));
    QCOMPARE(text(half[1]), "-0.5");
    QCOMPARE(text(half[11]), "0.25");
    QCOMPARE(text(third[4]), "1/3");
    QCOMPARE(text(third[11]), "1/9");
    // A box without m keeps its text as typed.
    QCOMPARE(text(third[0]), "1");
    const std::vector<mpq_class> stops = discuss(family).stops();
    QCOMPARE(stops, (std::vector<mpq_class>{-2, 1}));
}

void TestDiscussion::refusedBox()
{
    const FamilyReading reading = readFamily(textsOf("1 m³ 1 1"));
    QVERIFY(!reading.family);
    QCOMPARE(reading.refusal.box, 1);
    QCOMPARE(text(reading.refusal.message),
             QString::fromUtf8("P1, coefficient de y : «\u00a0m³\u00a0» — degré 3 : une case "
                               "n'admet m qu'au degré 2 au plus"));
    QCOMPARE(text(boxName(11)), QString::fromUtf8("P3, terme constant"));
}

// A box without m whose number cannot be computed: the boxes can still be set for a value
// of m, but there is no discussion.
void TestDiscussion::uncomputableBox()
{
    const FamilyReading reading = readFamily(textsOf("1 m 1 1/0"));
    QVERIFY(reading.family);
    QCOMPARE(text(boxesAt(*reading.family, 2)[1]), "2");
    QCOMPARE(text(boxesAt(*reading.family, 2)[3]), "1/0");
    const Discussion d = discuss(*reading.family);
    QCOMPARE(text(d.error),
             QString::fromUtf8("P1, terme constant : «\u00a01/0\u00a0» — incalculable"));
    QVERIFY(d.specials.empty());
}

QTEST_GUILESS_MAIN(TestDiscussion)
#include "tst_discussion.moc"
