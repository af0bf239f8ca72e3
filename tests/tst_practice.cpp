// The practice room: a student's answers read through the lexer of typed numbers and checked
// exactly against the run's exact case and the discussion of a family in m. Each check has a
// table of right answers in several forms and wrong ones with the sentence they get.

#include "marked_templates.h"
#include "system_notation.h"

#include "analysis/discussion.h"
#include "analysis/shown_run.h"
#include "practice/answer.h"
#include "practice/check.h"

#include <QtTest>

#include <random>

using namespace talvenor;

namespace
{

// The sentences compare with ordinary blanks where the program puts no-break spaces (around a
// quoted text), so that the tables read as typed.
QString plain(const std::string &text)
{
    return QString::fromStdString(text).replace(QChar(0xa0), QLatin1Char(' '));
}

// Turns a system notation into the twelve boxes of three rows of four; the loop reads indices 0 to
// 11, so boxesOf must give twelve entries even for a two-row notation such as kTwoPlanes.
BoxTexts textsOf(const char *system)
{
    const QStringList boxes = boxesOf(system);
    BoxTexts texts;
    for (int i = 0; i < 12; ++i)
        texts[i] = boxes[i].toStdString();
    return texts;
}

// Runs the system and takes its practice case; a system with no case stops the whole program
// through qFatal, so only systems known to give a case are passed.
PracticeCase caseOf(const char *system)
{
    const std::optional<PracticeCase> c = practiceCase(runOf(textsOf(system)));
    if (!c)
        qFatal("no case to practise: %s", system);
    return *c;
}

// Reads the boxes as a family in m and returns its discussion; an unreadable family stops the
// program, as in caseOf.
Discussion discussionOf(const char *system)
{
    const FamilyReading reading = readFamily(textsOf(system));
    if (!reading.family)
        qFatal("no family: %s", system);
    return discuss(*reading.family);
}

// The example: one point, (1, 2, 3); det = 6.
constexpr const char *kPoint = "1 1 1 6 / 1 -1 1 2 / 2 1 -1 1";
// One point with fractions: (1/2, 2/3, 1/3).
constexpr const char *kHalfThird = "2 0 0 1 / 0 3 0 2 / 0 0 3 1";
// A sheaf: P3 = P1 + P2, along x = t, y = t, z = 3 − 2t.
constexpr const char *kSheaf = "1 1 1 3 / 1 -1 0 0 / 2 0 1 3";
// The same plane three times: x + y + z = 3.
constexpr const char *kPlane = "1 1 1 3 / 2 2 2 6 / -1 -1 -1 -3";
// A prism: P3's normal is n1 + n2, its right side is not 3.
constexpr const char *kPrism = "1 1 1 3 / 1 -1 0 0 / 2 0 1 5";
// P1 and P2 strictly parallel, P3 cuts both.
constexpr const char *kTwoParallel = "1 1 1 3 / 1 1 1 5 / 1 -1 0 0";
// Three parallel planes, x + y + z = 1, 2 and 3, no two of them the same.
constexpr const char *kThreeParallel = "1 1 1 1 / 1 1 1 2 / 1 1 1 3";
// Two planes: the third row is empty.
constexpr const char *kTwoPlanes = "1 1 1 1 / 1 -1 0 0";
// det = (m − 1)²(m + 2): special values 1 (one plane) and −2 (a prism).
constexpr const char *kFamily = "m 1 1 1 / 1 m 1 1 / 1 1 m 1";

} // namespace

// A Qt Test object: each private slot is one test, and QtTest runs a slot once per row that its
// matching _data slot adds.
class TestPractice : public QObject
{
    Q_OBJECT

private slots:
    void readNumber_data();
    void readNumber();
    void readAnswer_data();
    void readAnswer();
    void position_data();
    void position();
    void point_data();
    void point();
    void line_data();
    void line();
    void plane_data();
    void plane();
    void parallelPairs_data();
    void parallelPairs();
    void specialValues_data();
    void specialValues();
    void positionAtSpecialValue();
    void irrationalFamilyIsNotPractised();
    void corrigeIsTheRunsResult();
    void attempts();
    void ownAnswersPassAndMovedPointsAreCaught();
    void answerNames();
    void everySentenceIsATemplate();
};

// places is the count of decimal places as typed; refusal is the exact sentence, compared after
// plain.
void TestPractice::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value"); // empty: refused
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("fraction") << "−1/2"
                              << "-1/2" << 0 << "";
    // A decimal comma gives an exact rational, and its two typed places are kept in places.
    QTest::newRow("decimal-comma") << "0,25"
                                   << "1/4" << 2 << "";
    // A trailing zero still counts as a place: "2.50" has 2.
    QTest::newRow("decimal-point") << "2.50"
                                   << "5/2" << 2 << "";
    // A blank between digits groups thousands, so "1 000" is 1000.
    QTest::newRow("thousands") << "1 000"
                               << "1000" << 0 << "";
    // Blanks around the sign and the number are skipped.
    QTest::newRow("blanks-around-sign") << " - 3 "
                                        << "-3" << 0 << "";
    // A number in exponent form reports 0 places.
    QTest::newRow("exponent") << "1e-3"
                              << "1/1000" << 0 << "";
    // Unlike in a box, a sign after the slash is accepted here, and it moves to the whole
    // fraction.
    QTest::newRow("signed-divisor") << "3/−4"
                                    << "-3/4" << 0 << "";
    QTest::newRow("word") << "abc"
                          << "" << 0
                          << "« abc » n'est pas un nombre : écrivez par exemple 3, −1/2 ou 0,25.";
    // Trailing letters make the whole text a refusal that quotes all of it, not just the number at
    // its start.
    QTest::newRow("text-after") << "2x"
                                << "" << 0
                                << "« 2x » n'est pas un nombre : écrivez par exemple 3, −1/2 ou "
                                   "0,25.";
    QTest::newRow("zero-divisor") << "1/0"
                                  << "" << 0 << "« 1/0 » divise par zéro.";
    QTest::newRow("too-long") << "1e-999"
                              << "" << 0 << "« 1e-999 » est trop long pour être lu exactement.";
    // Blank-only text is reported as no answer written, not as a number that failed to read.
    QTest::newRow("empty") << "  "
                           << "" << 0 << "Aucune réponse n'est écrite.";
}

void TestPractice::readNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(int, places);
    QFETCH(QString, refusal);
    const AnswerReading<TypedNumber> reading = readNumberAnswer(text.toStdString());
    // The value must be present exactly when the value column is not empty.
    QCOMPARE(reading.value.has_value(), !value.isEmpty());
    // A refusal sentence must be given exactly when no value is read.
    QCOMPARE(reading.refusal.empty(), value.isEmpty() ? false : true);
    if (reading.value) {
        // writeNumber writes the exact rational, so "2.50" and "5/2" compare equal here.
        QCOMPARE(QString::fromStdString(writeNumber(reading.value->value)), value);
        QCOMPARE(reading.value->places, places);
    } else {
        QCOMPARE(plain(reading.refusal), refusal);
    }
}

// Each kind of answer, read and written back; a refusal is its sentence.
void TestPractice::readAnswer_data()
{
    // kind selects the reader used: triple, line, plane, or anything else for the values of m.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // what is written back, or the refusal

    QTest::newRow("triple") << "triple"
                            << "(7/17 ; −4/17 ; 1/17)"
                            << "(7/17 ; -4/17 ; 1/17)";
    // Parentheses may be left out; the written form always has them and " ; " between coordinates.
    QTest::newRow("triple-no-parentheses") << "triple"
                                           << "1;2;3"
                                           << "(1 ; 2 ; 3)";
    // With ';' between coordinates, commas are read as decimal commas.
    QTest::newRow("triple-decimal-commas") << "triple"
                                           << "(0,5 ; 1,25 ; −2)"
                                           << "(1/2 ; 5/4 ; -2)";
    // Commas alone act as separators when each coordinate is a whole number.
    QTest::newRow("triple-commas") << "triple"
                                   << "(1, −2, 3)"
                                   << "(1 ; -2 ; 3)";
    // "0,5, 1, 2" could be read more than one way, so it is refused with a sentence asking for
    // ';'.
    QTest::newRow("triple-commas-ambiguous")
        << "triple"
        << "(0,5, 1, 2)"
        << "Les virgules se lisent de deux façons ici : séparez les coordonnées par « ; », par "
           "exemple (0,5 ; 1 ; 2).";
    // The refusal reports how many coordinates were found (2 here).
    QTest::newRow("triple-two") << "triple"
                                << "(1 ; 2)"
                                << "Trois coordonnées séparées par « ; » sont attendues, par "
                                   "exemple (1 ; −2 ; 1/3) : la réponse en a 2.";
    // An empty coordinate is named by its letter.
    QTest::newRow("triple-empty-coordinate") << "triple"
                                             << "(1 ; ; 2)"
                                             << "La coordonnée y manque.";
    // Each coordinate with t is written as "a + b t" or "a - b t", with 0 for a missing constant;
    // one without t is written as its constant.
    QTest::newRow("line") << "line"
                          << "x = 1 + 2t ; y = −t ; z = 3"
                          << "x = 1 + 2 t ; y = 0 - 1 t ; z = 3";
    // Equations may come in any order and with any parameter letter; the written form uses x, y, z
    // order and t.
    QTest::newRow("line-any-order-letter") << "line"
                                           << "z = 3 ; y = −s ; x = 2s + 1"
                                           << "x = 1 + 2 t ; y = 0 - 1 t ; z = 3";
    // A · or * before the parameter is a product, and a term 0·λ leaves z constant.
    QTest::newRow("line-greek-product") << "line"
                                        << "x = 1 + 2·λ ; y = −λ ; z = 3 + 0 * λ"
                                        << "x = 1 + 2 t ; y = 0 - 1 t ; z = 3";
    // Commas may separate equations, and a "(t réel)" range after them is accepted.
    QTest::newRow("line-as-corrected") << "line"
                                       << "x = 1 − (1/3)·t, y = t, z = 0  (t réel)"
                                       << "x = 1 - 1/3 t ; y = 0 + 1 t ; z = 0";
    // A range naming the same letter as the equations is accepted and dropped.
    QTest::newRow("line-range") << "line"
                                << "x = 2λ ; y = 1 ; z = −λ (λ ∈ ℝ)"
                                << "x = 0 + 2 t ; y = 1 ; z = 0 - 1 t";
    // A range naming another letter is refused like a second parameter.
    QTest::newRow("line-range-other-letter")
        << "line"
        << "x = 2λ ; y = 1 ; z = −λ (t réel)"
        << "Un seul paramètre est attendu, mais « t » et « λ » sont deux lettres différentes.";
    QTest::newRow("line-commas") << "line"
                                 << "x = 1/2 t, y = −1, z = t"
                                 << "x = 0 + 1/2 t ; y = -1 ; z = 0 + 1 t";
    // A decimal comma in one coordinate makes comma-separated equations ambiguous, and the line is
    // refused.
    QTest::newRow("line-commas-ambiguous")
        << "line"
        << "x = 1/2 t, y = 1,5, z = t"
        << "Les virgules se lisent de deux façons ici : séparez les coordonnées par « ; », par "
           "exemple (0,5 ; 1 ; 2).";
    QTest::newRow("line-two-parameters") << "line"
                                         << "x = t ; y = s ; z = 0"
                                         << "Un seul paramètre est attendu, mais « t » et « s » "
                                            "sont deux lettres différentes.";
    // A repeated coordinate is refused before the missing z is looked at.
    QTest::newRow("line-missing") << "line"
                                  << "x = t ; y = t ; y = 1"
                                  << "y est donné deux fois.";
    // A part that is not understood is quoted whole in the refusal.
    QTest::newRow("line-word") << "line"
                               << "x = deux ; y = t ; z = 1"
                               << "« x = deux » n'est pas compris : une droite s'écrit x = 1 + "
                                  "2t ; y = −t ; z = 3.";
    // Each unknown is written with its coefficient, even 1.
    QTest::newRow("plane") << "plane"
                           << "2x − y + z = 3"
                           << "2 x - 1 y + 1 z = 3";
    // The unknowns on the right are brought to the left: the same plane, times −1.
    QTest::newRow("plane-any-order") << "plane"
                                     << "3 = z − y + 2x"
                                     << "-2 x + 1 y - 1 z = -3";
    // An equation solved for z is rearranged to the same left-to-right form as the first row.
    QTest::newRow("plane-both-sides") << "plane"
                                      << "z = 3 − 2x + y"
                                      << "2 x - 1 y + 1 z = 3";
    // Missing unknowns have a zero coefficient and are not written back.
    QTest::newRow("plane-missing-terms") << "plane"
                                         << "0,5 y = 1"
                                         << "1/2 y = 1";
    QTest::newRow("plane-no-equals") << "plane"
                                     << "x + y"
                                     << "Une équation de plan s'écrit avec un seul signe « = », "
                                        "par exemple 2x − y + z = 3.";
    // Terms that cancel to no unknown at all are refused as not a plane.
    QTest::newRow("plane-no-unknown") << "plane"
                                      << "x − x = 1"
                                      << "Cette équation n'a pas de terme en x, en y ni en z : ce "
                                         "n'est pas un plan.";
    // Any letter other than x, y and z makes the left side not understood.
    QTest::newRow("plane-other-letter") << "plane"
                                        << "2x + t = 1"
                                        << "« 2x + t » n'est pas compris : un plan s'écrit comme "
                                           "2x − y + z = 3.";
    QTest::newRow("values") << "values"
                            << "−2 ; 1"
                            << "-2 ; 1";
    // "m =" prefixes are dropped, and the order typed is kept.
    QTest::newRow("values-named") << "values"
                                  << "m = 1 ; m = −2"
                                  << "1 ; -2";
    // One unreadable value refuses the whole answer, quoting that value.
    QTest::newRow("values-word") << "values"
                                 << "1 ; deux"
                                 << "« deux » n'est pas un nombre : écrivez par exemple 3, −1/2 "
                                    "ou 0,25.";
}

// Each branch stores the written-back form when the reader gives a value and its refusal either
// way; the two are then compared as one.
void TestPractice::readAnswer()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const std::string typed = text.toStdString();
    std::string written, refusal;
    if (kind == QLatin1String("triple")) {
        const auto r = readTriple(typed);
        written = r.value ? writeTriple(*r.value) : "";
        refusal = r.refusal;
    } else if (kind == QLatin1String("line")) {
        const auto r = readParametricLine(typed);
        written = r.value ? writeLine(*r.value) : "";
        refusal = r.refusal;
    } else if (kind == QLatin1String("plane")) {
        const auto r = readPlane(typed);
        written = r.value ? writePlane(*r.value) : "";
        refusal = r.refusal;
    } else {
        const auto r = readValuesOfM(typed);
        written = r.value ? writeValues(*r.value) : "";
        refusal = r.refusal;
    }
    // Exactly one of written and refusal must be non-empty.
    QCOMPARE(written.empty(), !refusal.empty());
    QCOMPARE(plain(written.empty() ? refusal : written), expected);
}

void TestPractice::position_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("shape");
    // A configuration of -1 means the student chose none; position turns it into an empty
    // optional.
    QTest::addColumn<int>("configuration"); // -1: none chosen
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("sentence");

    const int none = -1;
    // The enum values are stored as ints to go through the data table, and cast back in position.
    const auto point = int(SolutionShape::Point), line = int(SolutionShape::Line),
               plane = int(SolutionShape::Plane), empty = int(SolutionShape::None);
    const QString right = QStringLiteral("✓ C'est juste : c'est bien la position des plans.");
    QTest::newRow("point") << kPoint << point << none << true << right;
    // Each wrong answer names the fact that rules it out, here the nonzero determinant 6 of
    // kPoint.
    QTest::newRow("point-said-line")
        << kPoint << line << none << false
        << "✗ Non : det(n1, n2, n3) = 6 n'est pas nul : les plans n'ont pas une droite en commun.";
    QTest::newRow("point-said-none")
        << kPoint << empty << none << false
        << "✗ Non : det(n1, n2, n3) = 6 n'est pas nul : le système a une solution.";
    QTest::newRow("sheaf-said-point")
        << kSheaf << point << none << false
        << "✗ Non : det(n1, n2, n3) = 0, les trois normales sont coplanaires : il n'y a pas un "
           "seul point commun.";
    QTest::newRow("sheaf") << kSheaf << line << int(Configuration::Sheaf) << true << right;
    // When the configuration is asked, the right solution set without one is still wrong, with a
    // sentence asking for it.
    QTest::newRow("sheaf-no-configuration")
        << kSheaf << line << none << false
        << "✗ L'ensemble des solutions est juste ; choisissez aussi la configuration des plans.";
    QTest::newRow("sheaf-said-coincident")
        << kSheaf << line << int(Configuration::TwoCoincidentThirdSecant) << false
        << "✗ Non : aucun des plans n'est confondu avec un autre.";
    // The sentence for a wrong empty set compares the ranks of the normals and of the full matrix,
    // both 2.
    QTest::newRow("sheaf-said-none")
        << kSheaf << empty << none << false
        << "✗ Non : les normales et la matrice complète sont de même rang 2 : le système a des "
           "solutions.";
    QTest::newRow("plane") << kPlane << plane << none << true << right;
    QTest::newRow("plane-said-line")
        << kPlane << line << none << false
        << "✗ Non : les normales sont de rang 1 et la matrice complète de rang 1 : les plans "
           "n'ont pas une droite en commun.";
    // A prism has no solution, so the right shape is None together with the configuration Prism.
    QTest::newRow("prism") << kPrism << empty << int(Configuration::Prism) << true << right;
    QTest::newRow("prism-said-line")
        << kPrism << line << int(Configuration::Sheaf) << false
        << "✗ Non : les normales sont de rang 2 et la matrice complète de rang 3 : les plans "
           "n'ont pas une droite en commun.";
    // For kPrism, n1 × n2 = (1, 1, 1) × (1, −1, 0) = (1·0 − 1·(−1), 1·1 − 1·0, 1·(−1) − 1·1) = (1,
    // 1, −2).
    QTest::newRow("prism-said-three-parallel")
        << kPrism << empty << int(Configuration::ThreeParallel) << false
        << "✗ Non : n1 × n2 = (1, 1, −2) n'est pas nul : P1 et P2 ne sont pas parallèles.";
    QTest::newRow("two-parallel-said-prism")
        << kTwoParallel << empty << int(Configuration::Prism) << false
        << "✗ Non : les normales de P1 et P2 sont colinéaires, ce n'est pas cette "
           "configuration.";
    QTest::newRow("two-parallel") << kTwoParallel << empty
                                  << int(Configuration::TwoParallelThirdSecant) << true << right;
    // With three parallel normals, a configuration where the third plane cuts the others is ruled
    // out.
    QTest::newRow("three-parallel-said-two")
        << kThreeParallel << empty << int(Configuration::TwoParallelThirdSecant) << false
        << "✗ Non : les trois normales sont colinéaires : aucun plan n'en coupe un autre.";
    QTest::newRow("three-parallel-said-coincident")
        << kThreeParallel << empty << int(Configuration::TwoCoincidentThirdParallel) << false
        << "✗ Non : aucun des plans n'est confondu avec un autre.";
    // A two-row system has its own configurations, such as TwoSecant for two planes meeting in a
    // line.
    QTest::newRow("two-planes") << kTwoPlanes << line << int(Configuration::TwoSecant) << true
                                << right;
    QTest::newRow("two-planes-said-parallel")
        << kTwoPlanes << line << int(Configuration::TwoParallel) << false
        << "✗ Non : aucune normale n'est colinéaire à une autre : aucun plan n'est parallèle à "
           "un autre.";
    QTest::newRow("two-planes-said-coincident")
        << kTwoPlanes << line << int(Configuration::TwoCoincident) << false
        << "✗ Non : aucun des plans n'est confondu avec un autre.";
    // x + y + z = 1 and 2x + 2y + 2z = 3 are parallel and distinct: the normals are collinear, so
    // TwoSecant is wrong.
    QTest::newRow("two-parallel-planes-said-secant")
        << "1 1 1 1 / 2 2 2 3" << empty << int(Configuration::TwoSecant) << false
        << "✗ Non : les normales de P1 et P2 sont colinéaires, ce n'est pas cette "
           "configuration.";
    // x + y + z = 1 written twice, once doubled: the solution set is that plane.
    QTest::newRow("two-coincident-planes") << "1 1 1 1 / 2 2 2 2" << plane << none << true << right;
    QTest::newRow("two-planes-said-point")
        << kTwoPlanes << point << none << false
        << "✗ Non : les normales sont de rang 2 : il n'y a pas un seul point commun.";
}

void TestPractice::position()
{
    QFETCH(QString, system);
    QFETCH(int, shape);
    QFETCH(int, configuration);
    QFETCH(bool, right);
    QFETCH(QString, sentence);
    const PracticeCase c = caseOf(system.toUtf8().constData());
    std::optional<Configuration> chosen;
    if (configuration >= 0)
        chosen = Configuration(configuration);
    // The final true asks for the configuration as well as the solution set.
    const Verdict v = checkPosition(c, SolutionShape(shape), chosen, true);
    QCOMPARE(v.right, right);
    QCOMPARE(plain(v.sentence), sentence);
    // Without the configuration asked, the solution set alone is checked.
    if (SolutionShape(shape) == c.shape)
        QVERIFY(checkPosition(c, SolutionShape(shape), std::nullopt, false).right);
    // The choices offered with the right shape hold the right configuration.
    if (c.configuration) {
        // configurationsFor lists the choices offered with the right shape; the case's
        // configuration must be among them exactly once.
        const std::vector<Configuration> offered = configurationsFor(c.shape, twoPlanes(c));
        QCOMPARE(std::count(offered.begin(), offered.end(), *c.configuration), 1);
    }
}

void TestPractice::point_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QStringList>("fields"); // x, y, z
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("sentence");

    // Every right answer gets the same sentence, whatever form the point was typed in.
    const QString right = QStringLiteral("✓ C'est juste : ce point est sur les trois plans.");
    QTest::newRow("fields") << kPoint << QStringList{"1", "2", "3"} << true << right;
    // A whole triple may be typed in the x field, with the y and z fields left empty.
    QTest::newRow("triple") << kPoint << QStringList{"(1 ; 2 ; 3)", "", ""} << true << right;
    QTest::newRow("triple-commas") << kPoint << QStringList{"(1, 2, 3)", "", ""} << true << right;
    // Fractions need not be reduced: 2/2, 4/2 and 6/2 is (1, 2, 3).
    QTest::newRow("fractions") << kPoint << QStringList{"2/2", "4/2", "6/2"} << true << right;
    QTest::newRow("decimal") << kHalfThird << QStringList{"0,5", "2/3", "1/3"} << true << right;
    QTest::newRow("decimal-point")
        << kHalfThird << QStringList{"(0.5 ; 4/6 ; 2/6)", "", ""} << true << right;
    // 0,33 for z = 1/3 is reported as an approximate value rather than as a point off a plane.
    QTest::newRow("rounded") << kHalfThird << QStringList{"0,5", "2/3", "0,33"} << false
                             << "✗ z : valeur approchée : la valeur exacte est attendue.";
    QTest::newRow("rounded-up") << kHalfThird << QStringList{"0,5", "0,67", "1/3"} << false
                                << "✗ y : valeur approchée : la valeur exacte est attendue.";
    // Truncated decimals are caught too, and both coordinates are named.
    QTest::newRow("cut") << kHalfThird << QStringList{"0,5", "0,666", "0,333"} << false
                         << "✗ y et z : valeur approchée : la valeur exacte est attendue.";
    // 0,34 is checked as a point: 3 × 34/100 = 51/50, not 1, so it is off P3.
    QTest::newRow("not-rounded")
        << kHalfThird << QStringList{"0,5", "2/3", "0,34"} << false
        << "✗ Votre point est sur P1 et P2, pas sur P3 : 3z vaut 51/50 au lieu de 1.";
    // 3 × 0,6667 = 20001/10000, not 2, so the point is on P1 but off P2.
    QTest::newRow("not-rounded-up")
        << kHalfThird << QStringList{"0,5", "0,6667", "0,3334"} << false
        << "✗ Votre point est sur P1, pas sur P2 et P3 : 3y vaut 20001/10000 au lieu de 2.";
    // (0, 2, 4) gives 6 on P1 and 0 − 2 + 4 = 2 on P2, both right, but 2·0 + 2 − 4 = −2 on P3
    // instead of 1.
    QTest::newRow("off-P3")
        << kPoint << QStringList{"0", "2", "4"} << false
        << "✗ Votre point est sur P1 et P2, pas sur P3 : 2x + y − z vaut −2 au lieu de 1.";
    // (0, 0, 2) is only on P2; the sentence quotes the left side of P1, the first plane it misses,
    // as 2 instead of 6.
    QTest::newRow("off-P1-P3")
        << kPoint << QStringList{"(0 ; 0 ; 2)", "", ""} << false
        << "✗ Votre point est sur P2, pas sur P1 et P3 : x + y + z vaut 2 au lieu de 6.";
    // (1, 2, 4) misses all three: P1 gives 7, P2 gives 3, P3 gives 0; only P1's value is quoted.
    QTest::newRow("off-all")
        << kPoint << QStringList{"1", "2", "4"} << false
        << "✗ Votre point n'est sur aucun des plans : x + y + z vaut 7 au lieu de 6.";
    // When the planes share a line, any point is refused with the same sentence, even one on that
    // line.
    QTest::newRow("no-point") << kSheaf << QStringList{"0", "0", "3"} << false
                              << "✗ Les plans n'ont pas un seul point commun : il n'y a pas de "
                                 "point à donner.";
}

void TestPractice::point()
{
    QFETCH(QString, system);
    QFETCH(QStringList, fields);
    QFETCH(bool, right);
    QFETCH(QString, sentence);
    // readPoint takes the x, y and z fields; every row must read, so a refusal here fails the test
    // with its sentence.
    const AnswerReading<TypedTriple> answer =
        readPoint(fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString());
    QVERIFY2(answer.value, answer.refusal.c_str());
    const Verdict v = checkPoint(caseOf(system.toUtf8().constData()), *answer.value);
    QCOMPARE(plain(v.sentence), sentence);
    QCOMPARE(v.right, right);
}

void TestPractice::line_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("sentence");

    // kSheaf is x + y + z = 3, x − y = 0 and 2x + z = 3; its line passes through (0, 0, 3) with
    // direction (1, 1, −2).
    const QString right = QStringLiteral("✓ C'est juste : cette droite est commune aux plans.");
    QTest::newRow("point-direction") << kSheaf << "(0 ; 0 ; 3)"
                                     << "(1 ; 1 ; −2)" << true << right;
    // Any point of the line and any nonzero multiple of the direction are accepted.
    QTest::newRow("other-point-multiple") << kSheaf << "(1 ; 1 ; 1)"
                                          << "(−2 ; −2 ; 4)" << true << right;
    QTest::newRow("decimal-multiple") << kSheaf << "(1,5 ; 1,5 ; 0)"
                                      << "(0,5 ; 0,5 ; −1)" << true << right;
    // With an empty direction field, the point field holds a parametric line and is read as one.
    QTest::newRow("parametric") << kSheaf << "x = t ; y = t ; z = 3 − 2t"
                                << "" << true << right;
    QTest::newRow("parametric-other") << kSheaf << "x = 1 + 2s ; y = 1 + 2s ; z = 1 − 4s"
                                      << "" << true << right;
    QTest::newRow("parametric-greek") << kSheaf << "z = −2λ ; x = 1,5 + λ ; y = 1,5 + λ"
                                      << "" << true << right;
    QTest::newRow("two-planes") << kTwoPlanes << "x = 1/2 − t ; y = 0,5 − t ; z = 2t"
                                << "" << true << right;
    // (0, 0, 0) gives 0 on P1 and P3 instead of 3, but it satisfies x − y = 0, so only P1 and P3
    // are named.
    QTest::newRow("point-off") << kSheaf << "(0 ; 0 ; 0)"
                               << "(1 ; 1 ; −2)" << false
                               << "✗ A n'est pas sur P1 et P3 : x + y + z vaut 0 au lieu de 3.";
    // u = (1, 1, 0) gives u·n1 = 2, u·n2 = 0, u·n3 = 2, so it is parallel to P2 only.
    QTest::newRow("direction-off")
        << kSheaf << "(0 ; 0 ; 3)"
        << "(1 ; 1 ; 0)" << false << "✗ u n'est pas parallèle à P1 et P3 : u · n1 = 2.";
    // x = t, y = −t gives u = (1, −1, 0): u·n1 = 0, u·n2 = 2, u·n3 = 2.
    QTest::newRow("parametric-off")
        << kSheaf << "x = t ; y = −t ; z = 3"
        << "" << false << "✗ u n'est pas parallèle à P2 et P3 : u · n2 = 2.";
    // When both the point and the direction are wrong, one sentence names both, without the
    // numbers.
    QTest::newRow("both-off") << kSheaf << "(0 ; 0 ; 0)"
                              << "(1 ; 1 ; 0)" << false
                              << "✗ A n'est pas sur P1 et P3, et u n'est pas parallèle à P1 et "
                                 "P3.";
    // A parametric line without t has the zero direction, which is refused before any plane is
    // checked.
    QTest::newRow("zero-direction")
        << kSheaf << "x = 0 ; y = 0 ; z = 3"
        << "" << false << "✗ Le vecteur u est nul : il ne dirige aucune droite.";
    QTest::newRow("no-line") << kPoint << "(1 ; 2 ; 3)"
                             << "(1 ; 0 ; 0)" << false
                             << "✗ Les plans n'ont pas une droite en commun : il n'y a pas de "
                                "droite à donner.";
}

void TestPractice::line()
{
    QFETCH(QString, system);
    QFETCH(QString, point);
    QFETCH(QString, direction);
    QFETCH(bool, right);
    QFETCH(QString, sentence);
    // readLine takes the point and direction fields; every row here must read.
    const AnswerReading<TypedLine> answer = readLine(point.toStdString(), direction.toStdString());
    QVERIFY2(answer.value, answer.refusal.c_str());
    const Verdict v = checkLine(caseOf(system.toUtf8().constData()), *answer.value);
    QCOMPARE(plain(v.sentence), sentence);
    QCOMPARE(v.right, right);
}

void TestPractice::plane_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("sentence");

    // A plane equation is right up to a common nonzero factor of all four coefficients.
    const QString right =
        QStringLiteral("✓ C'est juste : c'est le plan commun, à un facteur près.");
    QTest::newRow("as-P1") << kPlane << "x + y + z = 3" << true << right;
    QTest::newRow("multiple") << kPlane << "2x + 2y + 2z = 6" << true << right;
    // −0,5 times x + y + z = 3, with decimal commas.
    QTest::newRow("negative-decimal") << kPlane << "−0,5x − 0,5y − 0,5z = −1,5" << true << right;
    QTest::newRow("solved-for-z") << kPlane << "z = 3 − x − y" << true << right;
    QTest::newRow("sides-swapped") << kPlane << "3 = y + x + z" << true << right;
    // The left sides are proportional but 6 is not 3: the right side takes part in the
    // proportionality too.
    QTest::newRow("members-not-proportional")
        << kPlane << "x + y + z = 6" << false
        << "✗ Les coefficients de votre équation ne sont pas proportionnels à ceux de P1.";
    // A missing term counts as a zero coefficient, which breaks the proportionality.
    QTest::newRow("missing-term")
        << kPlane << "x + y = 3" << false
        << "✗ Les coefficients de votre équation ne sont pas proportionnels à ceux de P1.";
    // If the planes are not all the same, any equation is refused with this sentence.
    QTest::newRow("no-plane") << kSheaf << "x + y + z = 3" << false
                              << "✗ Les plans ne sont pas tous confondus : il n'y a pas de plan à "
                                 "donner.";
}

void TestPractice::plane()
{
    QFETCH(QString, system);
    QFETCH(QString, equation);
    QFETCH(bool, right);
    QFETCH(QString, sentence);
    const AnswerReading<PlaneRow> answer = readPlane(equation.toStdString());
    QVERIFY2(answer.value, answer.refusal.c_str());
    const Verdict v = checkPlane(caseOf(system.toUtf8().constData()), *answer.value);
    QCOMPARE(plain(v.sentence), sentence);
    QCOMPARE(v.right, right);
}

void TestPractice::parallelPairs_data()
{
    QTest::addColumn<QString>("system");
    // The three flags are the pairs (P1, P2), (P1, P3) and (P2, P3), in that order.
    QTest::addColumn<QList<bool>>("pairs"); // (1, 2), (1, 3), (2, 3)
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("sentence");

    const QString right = QStringLiteral("✓ C'est juste : ce sont bien les plans parallèles.");
    QTest::newRow("two-parallel") << kTwoParallel << QList<bool>{true, false, false} << true
                                  << right;
    // A prism has no parallel pair, so all three false is the right answer.
    QTest::newRow("prism") << kPrism << QList<bool>{false, false, false} << true << right;
    QTest::newRow("three-parallel")
        << kThreeParallel << QList<bool>{true, true, true} << true << right;
    QTest::newRow("one-missing") << kTwoParallel << QList<bool>{false, false, false} << false
                                 << "✗ Il manque une paire de plans parallèles.";
    // In kTwoParallel, n1 × n3 = (1, 1, 1) × (1, −1, 0) = (1, 1, −2), so P1 and P3 are not
    // parallel.
    QTest::newRow("one-too-many")
        << kTwoParallel << QList<bool>{true, true, false} << false
        << "✗ P1 et P3 ne sont pas parallèles : n1 × n3 = (1, 1, −2) n'est pas nul.";
}

void TestPractice::parallelPairs()
{
    QFETCH(QString, system);
    QFETCH(QList<bool>, pairs);
    QFETCH(bool, right);
    QFETCH(QString, sentence);
    // The three flags are passed in the order of the table's pairs.
    const Verdict v =
        checkParallelPairs(caseOf(system.toUtf8().constData()), {pairs[0], pairs[1], pairs[2]});
    QCOMPARE(plain(v.sentence), sentence);
    QCOMPARE(v.right, right);
}

void TestPractice::specialValues_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("sentence");

    // The values are checked against kFamily, whose det is (m − 1)²(m + 2).
    const QString right = QStringLiteral("✓ C'est juste : ce sont les valeurs particulières de m.");
    QTest::newRow("in-order") << "−2 ; 1" << true << right;
    QTest::newRow("other-order-named") << "m = 1 ; m = −2" << true << right;
    // A value given twice is accepted.
    QTest::newRow("repeated") << "1 ; −2 ; 1" << true << right;
    // Unreduced fractions are read exactly: 2/2 is 1 and −4/2 is −2.
    QTest::newRow("fraction") << "2/2 ; −4/2" << true << right;
    QTest::newRow("one-missing") << "1" << false << "✗ Il manque une valeur.";
    // At m = 3 the det is 2²·5 = 20, so 3 is named as not a root.
    QTest::newRow("not-a-root") << "3 ; 1 ; −2" << false
                                << "✗ m = 3 n'annule pas det = (m − 1)²(m + 2).";
}

void TestPractice::specialValues()
{
    QFETCH(QString, values);
    QFETCH(bool, right);
    QFETCH(QString, sentence);
    const Discussion d = discussionOf(kFamily);
    // A discussion that is refused cannot be practised, so kFamily must have none.
    QVERIFY(!discussionRefusal(d));
    const AnswerReading<std::vector<TypedNumber>> answer = readValuesOfM(values.toStdString());
    QVERIFY2(answer.value, answer.refusal.c_str());
    // The values are checked against the discussion itself, not against a run.
    const Verdict v = checkSpecialValues(d, *answer.value);
    QCOMPARE(plain(v.sentence), sentence);
    QCOMPARE(v.right, right);
}

// At m = 1 the three rows are x + y + z = 1; at m = −2 the normals add up to 0 and the right
// sides to 3: a prism. A value that is not special has no position to answer.
void TestPractice::positionAtSpecialValue()
{
    const Discussion d = discussionOf(kFamily);
    // caseAt gives the practice case of the family at one value of m, or nothing when that value
    // is not special.
    const std::optional<PracticeCase> one = caseAt(d, 1);
    QVERIFY(one);
    QCOMPARE(one->shape, SolutionShape::Plane);
    // 2x + 2y + 2z = 2 is twice x + y + z = 1, so it is accepted as the common plane.
    QVERIFY(checkPlane(*one, *readPlane("2x + 2y + 2z = 2").value).right);
    const std::optional<PracticeCase> minusTwo = caseAt(d, -2);
    QVERIFY(minusTwo);
    QCOMPARE(minusTwo->shape, SolutionShape::None);
    QCOMPARE(minusTwo->configuration, std::optional(Configuration::Prism));
    // At m = −2, the right shape None with the configuration Prism passes the check.
    QVERIFY(checkPosition(*minusTwo, SolutionShape::None, Configuration::Prism, true).right);
    // m = 3 is not a special value, so it has no case.
    QVERIFY(!caseAt(d, 3));
    QVERIFY(!discussionCorrige(d).empty());
}

void TestPractice::irrationalFamilyIsNotPractised()
{
    // det = 2 − m²: m = ±√2.
    const std::optional<std::string> refusal =
        discussionRefusal(discussionOf("1 m 0 0 / m 2 0 0 / 0 0 1 1"));
    // An irrational special value gives a refusal, which must quote √2 and open with the expected
    // words.
    QVERIFY(refusal);
    QVERIFY2(plain(*refusal).contains(QStringLiteral("√2")), refusal->c_str());
    QVERIFY2(plain(*refusal).startsWith(QStringLiteral("Cette famille a des valeurs particulières "
                                                       "irrationnelles")),
             refusal->c_str());
}

// The corrigé is the run's own result: its verdict and the common point as the solutions
// write it.
void TestPractice::corrigeIsTheRunsResult()
{
    const PracticeCase c = caseOf(kPoint);
    const TypedRun run = runOf(textsOf(kPoint));
    // The first line of the corrigé must equal outcomeText of the same run's analysis.
    QCOMPARE(c.corrige.front(), outcomeText(run.analysis.outcome, run.analysis.zeroNormal));
    // The last line must contain the solution text of the run's exact result.
    QVERIFY(QString::fromStdString(c.corrige.back())
                .contains(QString::fromStdString(solutionText(*run.exact->solutions))));
    const PracticeCase sheaf = caseOf(kSheaf);
    // For a line of solutions, the last line of the corrigé must show the "(t réel)" range.
    QVERIFY(QString::fromStdString(sheaf.corrige.back()).contains(QStringLiteral("(t réel)")));
}

void TestPractice::attempts()
{
    // With AfterWrongTries and 2, the corrigé is not available at {1, 1, false} but is at {2, 2,
    // false}.
    AttemptRule afterTwo{CorrigeWhen::AfterWrongTries, 2, 0};
    QVERIFY(!corrigeAvailable(afterTwo, {1, 1, false}));
    QVERIFY(corrigeAvailable(afterTwo, {2, 2, false}));
    // AfterAnswer opens the corrigé only once the state's third value is true.
    QVERIFY(!corrigeAvailable({CorrigeWhen::AfterAnswer, 0, 0}, {0, 0, false}));
    QVERIFY(corrigeAvailable({CorrigeWhen::AfterAnswer, 0, 0}, {1, 0, true}));
    // AtOnce opens the corrigé even for an empty state; Never keeps it closed even after nine.
    QVERIFY(corrigeAvailable({CorrigeWhen::AtOnce, 0, 0}, {}));
    QVERIFY(!corrigeAvailable({CorrigeWhen::Never, 0, 0}, {9, 9, false}));
    // With a last value of 1, one answer is allowed and a second is not.
    const AttemptRule once{CorrigeWhen::Never, 0, 1};
    QVERIFY(mayAnswer(once, {}));
    QVERIFY(!mayAnswer(once, {1, 1, false}));
    // With a last value of 0, fifty answers still leave room for more, so 0 sets no limit; a state
    // whose third value is true stops answering all the same.
    QVERIFY(mayAnswer({CorrigeWhen::Never, 0, 0}, {50, 50, false}));
    QVERIFY(!mayAnswer({CorrigeWhen::Never, 0, 0}, {1, 0, true}));
}

// For many systems, seeded so that a failure comes back: the program's own answer passes its own
// check, written as a student would type it; a point moved off one plane along the line common
// to the other two is caught naming that plane; a line whose point leaves P1 is caught naming
// P1; every other shape is refused.
void TestPractice::ownAnswersPassAndMovedPointsAreCaught()
{
    // The fixed seed makes the same 400 systems come back on every run.
    std::mt19937 random(31);
    // Every generated coefficient is an integer from −4 to 4.
    std::uniform_int_distribution<int> small(-4, 4);
    int points = 0, lines = 0, planes = 0, empties = 0;
    for (int n = 0; n < 400; ++n) {
        std::array<std::array<int, 4>, 3> rows{};
        // The first two rows are random; the third depends on kind.
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 4; ++k)
                rows[r][k] = small(random);
        // kind cycles through 0 to 3: random third row, third row a combination of the first two,
        // that combination with a shifted right side, and P2 made a multiple of P1.
        const int kind = n % 4;
        // p and q are drawn for every system, even when kind 0 does not use them.
        const int p = small(random), q = small(random);
        // The third row is computed from the first two as they are now, before kind 3 changes P2.
        for (int k = 0; k < 4; ++k)
            rows[2][k] = kind == 0 ? small(random) : p * rows[0][k] + q * rows[1][k];
        // The shift is 1, 2 or 3, depending on n.
        if (kind == 2)
            rows[2][3] += 1 + (n % 3); // off the combination: no common point
        // When q = 0, P2 becomes all zeros.
        if (kind == 3)
            for (int k = 0; k < 4; ++k)
                rows[1][k] = q * rows[0][k]; // P2 the same as P1, or 0 = 0
        // Each integer is written in decimal as a box text, row by row.
        BoxTexts texts;
        for (int k = 0; k < 12; ++k)
            texts[k] = std::to_string(rows[k / 4][k % 4]);
        // Systems that give no practice case are skipped and count for no shape.
        const std::optional<PracticeCase> c = practiceCase(runOf(texts));
        if (!c)
            continue;
        // The first row, then the start of the second and third rows, name the failing system in
        // each message.
        const QByteArray name =
            QByteArray::fromStdString(texts[0] + " " + texts[1] + " " + texts[2] + " " + texts[3] +
                                      " / " + texts[4] + " … / " + texts[8] + " …");
        // Dereferences the exact result's solutions; every case that reaches here is assumed to
        // carry them.
        const SolutionSet &set = *c->exact->solutions;
        // The case's own shape and configuration must pass.
        QVERIFY2(checkPosition(*c, c->shape, c->configuration, true).right, name);
        // Every other shape must fail when the configuration is not asked.
        for (SolutionShape other :
             {SolutionShape::Point, SolutionShape::Line, SolutionShape::Plane, SolutionShape::None})
            if (other != c->shape)
                QVERIFY2(!checkPosition(*c, other, std::nullopt, false).right, name);
        // Writes a triple as "(a ; b ; c)", with each rational in GMP's "p/q" text, as a student
        // might type it.
        const auto typed = [](const std::array<mpq_class, 3> &v) {
            return "(" + v[0].get_str() + " ; " + v[1].get_str() + " ; " + v[2].get_str() + ")";
        };
        // The normal of row r is its first three coefficients.
        const auto normal = [&](int r) {
            return std::array<mpq_class, 3>{c->rows[r][0], c->rows[r][1], c->rows[r][2]};
        };
        switch (c->shape) {
        case SolutionShape::Point: {
            ++points;
            // The exact point, typed back in, must be accepted.
            QVERIFY2(checkPoint(*c, *readPoint(typed(set.point), "", "").value).right, name);
            for (int k = 0; k < 3; ++k) {
                // Along n_i × n_j the point stays on P_i and P_j and leaves P_k.
                const auto a = normal((k + 1) % 3), b = normal((k + 2) % 3);
                std::array<mpq_class, 3> moved = set.point;
                // Adds n_i × n_j to the point: n_i and n_j are orthogonal to it, and n_k · (n_i ×
                // n_j) is the determinant, which is nonzero for a single point.
                moved[0] += a[1] * b[2] - a[2] * b[1];
                moved[1] += a[2] * b[0] - a[0] * b[2];
                moved[2] += a[0] * b[1] - a[1] * b[0];
                // The moved point is off P_k and still on the other two planes.
                const Verdict v = checkPoint(*c, *readPoint(typed(moved), "", "").value);
                QVERIFY2(!v.right, name);
                // The sentence must name P_k as the plane missed; k + 1 turns the 0-based index
                // into P's 1-based number.
                const QString off = QStringLiteral(", pas sur P%1 :").arg(k + 1);
                QVERIFY2(plain(v.sentence).contains(off), v.sentence.c_str());
            }
            break;
        }
        case SolutionShape::Line: {
            ++lines;
            // The first direction of the solution set directs the line.
            const std::array<mpq_class, 3> u = set.directions[0];
            std::array<mpq_class, 3> other = set.point, twice = u;
            // A second description of the same line: the point moved by 3u and the direction −2u.
            for (int k = 0; k < 3; ++k) {
                other[k] += 3 * u[k];
                twice[k] *= -2;
            }
            // Both descriptions must be accepted.
            QVERIFY2(checkLine(*c, *readLine(typed(set.point), typed(u)).value).right, name);
            QVERIFY2(checkLine(*c, *readLine(typed(other), typed(twice)).value).right, name);
            // The corrigé's own words for the line, read back as a student would copy them.
            const AnswerReading<TypedLine> corrected = readParametricLine(solutionText(set));
            QVERIFY2(corrected.value, corrected.refusal.c_str());
            // The corrigé's parametric text, read back, must describe the same line.
            QVERIFY2(checkLine(*c, *corrected.value).right, name);
            // The line written back by the reader's writer, read again.
            QVERIFY2(checkLine(*c, *readParametricLine(
                                        writeLine(*readLine(typed(set.point), typed(u)).value))
                                        .value)
                         .right,
                     name);
            // Finds the first row whose plane flag is set; the loop has no bound, so at least one
            // flag must be set.
            int first = 0;
            while (!c->plane[first])
                ++first;
            // The point is moved by that row's normal, which changes the row's left side by |n|² >
            // 0, so it leaves that plane.
            std::array<mpq_class, 3> off = set.point;
            const auto n1 = normal(first);
            for (int k = 0; k < 3; ++k)
                off[k] += n1[k];
            // The direction is unchanged, so the sentence must name the plane the point left.
            const Verdict v = checkLine(*c, *readLine(typed(off), typed(u)).value);
            QVERIFY2(!v.right, name);
            QVERIFY2(plain(v.sentence).contains(QStringLiteral("P%1").arg(first + 1)),
                     v.sentence.c_str());
            break;
        }
        case SolutionShape::Plane: {
            ++planes;
            // Same search for the first row with its plane flag set.
            int first = 0;
            while (!c->plane[first])
                ++first;
            // The row times −3/7 is the same plane, written and read back before it is checked.
            PlaneRow row;
            for (int k = 0; k < 4; ++k)
                row[k] = c->rows[first][k] * mpq_class(-3, 7);
            QVERIFY2(checkPlane(*c, *readPlane(writePlane(row)).value).right, name);
            // Adding 1 to the right side breaks proportionality; this row is checked as it stands,
            // without being read.
            row[3] += 1;
            QVERIFY2(!checkPlane(*c, row).right, name);
            break;
        }
        case SolutionShape::None: {
            ++empties;
            // The case's own parallel pairs must be accepted.
            std::array<bool, 3> pairs{};
            for (int k = 0; k < 3; ++k)
                pairs[k] = c->exact->relations.parallelPair[k];
            QVERIFY2(checkParallelPairs(*c, pairs).right, name);
            break;
        }
        }
    }
    // Every shape met many times.
    QVERIFY(points > 50);
    // Each shape must come up enough times among the 400 systems for the checks above to mean
    // something.
    QVERIFY(lines > 20);
    QVERIFY(planes > 5);
    QVERIFY(empties > 20);
}

// What each control asks, in the words a screen reader and a student look for.
void TestPractice::answerNames()
{
    QCOMPARE(plain(answerFieldName(AnswerField::Position)),
             QStringLiteral("Réponse : position des plans"));
    QCOMPARE(plain(answerFieldName(AnswerField::Y)), QStringLiteral("Réponse : y du point"));
    QCOMPARE(plain(answerFieldName(AnswerField::LinePoint)),
             QStringLiteral("Réponse : point de la droite"));
    QCOMPARE(plain(answerFieldName(AnswerField::Direction)),
             QStringLiteral("Réponse : vecteur directeur"));
    QCOMPARE(plain(answerFieldName(AnswerField::Plane)),
             QStringLiteral("Réponse : équation du plan"));
    QCOMPARE(plain(answerFieldName(AnswerField::ValuesOfM)),
             QStringLiteral("Réponse : valeurs particulières de m"));
    // The value of m is written with a typeset minus.
    QCOMPARE(plain(positionAtName(-2)), QStringLiteral("Réponse : position pour m = −2"));
    QCOMPARE(plain(parallelPairName(1, 3)), QStringLiteral("Réponse : P1 et P3 sont parallèles"));
    std::vector<std::string> names;
    // The loop covers the fields from 0 through ValuesOfM, so ValuesOfM must be the last field and
    // the values must run from 0 with no gap.
    for (int k = 0; k <= int(AnswerField::ValuesOfM); ++k)
        names.push_back(answerFieldName(AnswerField(k)));
    // After sorting, equal names would sit side by side; adjacent_find finding none means every
    // field has its own name.
    std::sort(names.begin(), names.end());
    QVERIFY(std::adjacent_find(names.begin(), names.end()) == names.end());
}

// Every sentence a check or a reading says is one of the practice room's templates, filled.
void TestPractice::everySentenceIsATemplate()
{
    // Installed is held for the whole slot, so every sentence below is made while it is in place.
    const marked::Installed installed;
    std::vector<std::string> said;
    // Each text goes through all four readers, so one input can hit a different refusal in each.
    for (const char *text : {"abc", "1/0", "", "(1 ; 2)", "(0,5, 1, 2)", "x = t ; y = s ; z = 0",
                             "x = t ; y = t", "x + y", "x − x = 1"}) {
        said.push_back(readTriple(text).refusal);
        said.push_back(readParametricLine(text).refusal);
        said.push_back(readPlane(text).refusal);
        said.push_back(readValuesOfM(text).refusal);
    }
    // Points, lines, positions, pairs and values are each checked wrongly on purpose, to collect
    // their refusal sentences.
    const PracticeCase point = caseOf(kPoint), sheaf = caseOf(kSheaf), prism = caseOf(kPrism);
    said.push_back(checkPoint(point, *readTriple("(0 ; 2 ; 4)").value).sentence);
    said.push_back(checkPoint(point, *readTriple("(1 ; 2 ; 4)").value).sentence);
    said.push_back(
        checkPoint(caseOf(kHalfThird), *readTriple("(0,5 ; 2/3 ; 0,33)").value).sentence);
    said.push_back(checkLine(sheaf, *readLine("(0 ; 0 ; 0)", "(1 ; 1 ; 0)").value).sentence);
    said.push_back(checkLine(sheaf, *readLine("(0 ; 0 ; 0)", "(1 ; 1 ; -2)").value).sentence);
    said.push_back(checkLine(sheaf, *readLine("(0 ; 0 ; 3)", "(1 ; 1 ; 0)").value).sentence);
    said.push_back(checkPosition(point, SolutionShape::Line, std::nullopt, true).sentence);
    said.push_back(checkPosition(sheaf, SolutionShape::Point, std::nullopt, true).sentence);
    said.push_back(
        checkPosition(prism, SolutionShape::None, Configuration::ThreeParallel, true).sentence);
    said.push_back(checkParallelPairs(prism, {true, false, false}).sentence);
    said.push_back(checkSpecialValues(discussionOf(kFamily), *readValuesOfM("3").value).sentence);
    // Every configuration from 0 through TwoCoincident is named.
    for (int k = 0; k <= int(Configuration::TwoCoincident); ++k)
        said.push_back(configurationName(Configuration(k)));
    for (int k = 0; k <= int(AnswerField::ValuesOfM); ++k)
        said.push_back(answerFieldName(AnswerField(k)));
    // A fractional value of m is named too.
    said.push_back(positionAtName(mpq_class(-1, 2)));
    for (SolutionShape shape :
         {SolutionShape::Point, SolutionShape::Line, SolutionShape::Plane, SolutionShape::None})
        said.push_back(shapeName(shape));
    said.push_back(parallelPairName(2, 3));
    for (const std::string &s : said) {
        const QString text = QString::fromStdString(s);
        // No sentence may leave anything that marked::stray reports; the offending text is printed
        // on failure.
        QVERIFY2(marked::stray(text).isEmpty(), qPrintable(text));
    }
}

// QTEST_GUILESS_MAIN supplies main without a GUI application; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPractice)
#include "tst_practice.moc"
