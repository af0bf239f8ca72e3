// The elimination of the echelon window, without the window: the boxes are read as the window
// reads them (scanNumber for the decimal as typed, lire rounded to float for the cell), and
// every cell is written as the window writes it (formatSingle).

#include "echelon/elimination.h"
#include "echelon/steps.h"
#include "geometry/kernel.h"
#include "numbers/formats.h"
#include "numbers/lire.h"

#include "marked_templates.h"
#include "system_notation.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <random>

using namespace talvenor;

namespace
{

const QString kNone;
const QString kInfinite = QString::fromUtf8("Infinité de solutions");
const QString kNoSolution = QString::fromUtf8("Pas de solution");

// Twelve boxes, read as the echelon window reads them: the typed numbers and their cells.
struct Boxes {
    Cells coef{};
    std::array<Decimal, 12> typed;
};

Boxes echelonBoxes(const QStringList &texts)
{
    Boxes boxes;
    for (int k = 0; k < 12; ++k)
        boxes.typed[k] = scanNumber(texts.value(k).toStdString());
    boxes.coef = cellsOf(boxes.typed);
    return boxes;
}

// One stage in the system notation (system_notation.h), each cell written by formatSingle.
QString stageText(const Cells &cells)
{
    QStringList words;
    for (int k = 0; k < 12; ++k) {
        if (k > 0 && k % 4 == 0)
            words << QStringLiteral("/");
        const QString text = QString::fromStdString(formatSingle(cells[k]));
        words << (text.isEmpty() ? QStringLiteral("_") : text);
    }
    return words.join(QLatin1Char(' '));
}

bool sameCell(float x, float y)
{
    return x == y || (std::isnan(x) && std::isnan(y));
}

// The elimination with every test for 0 read on the floats themselves. `rounded` is set when
// an operation rounds: only then may the exact elimination rightly end elsewhere.
struct Literal {
    Elimination e;
    bool rounded = false;
};

class LiteralGauss
{
public:
    explicit LiteralGauss(Cells cells) : c(cells) {}

    Literal run()
    {
        Literal r;
        Elimination &e = r.e;
        e.stages = 1;
        e.stage[0] = c;
        if (c[0] == 0)
            echange(&c[0], &c[4]);
        if (c[0] == 0)
            echange(&c[0], &c[8]);
        if (c[0] == 0)
            return finish(r);
        const float f2 = factor(c[4], c[0]);
        const float f3 = factor(c[8], c[0]);
        addRow(f2, 0, 1);
        addRow(f3, 0, 2);
        e.stages = 2;
        e.stage[1] = c;
        if (std::fabs(c[5]) < 0.000001f)
            echange(&c[4], &c[8]);
        if (std::fabs(c[5]) < 0.000001f) {
            const float c2 = c[6], d2 = c[7], c3 = c[10], d3 = c[11];
            const float left = c2 * d3;
            const float right = c3 * d2;
            if (c2 == 0 && d2 == 0 && c3 == 0 && d3 == 0)
                e.verdict = Verdict::Infinite;
            else if (c2 == 0 && c3 == 0 && d3 == 0)
                e.verdict = Verdict::NoSolution;
            else if (c3 == 0 && d3 == 0)
                e.verdict = Verdict::Infinite;
            else if (c3 == 0)
                e.verdict = Verdict::NoSolution;
            else if (left != right)
                e.verdict = Verdict::NoSolution;
            else
                e.verdict = Verdict::Infinite;
            return finish(r);
        }
        addRow(factor(c[9], c[5]), 1, 2);
        e.stages = 3;
        e.stage[2] = c;
        if (c[10] == 0 && c[11] == 0)
            e.verdict = Verdict::Infinite;
        else if (c[10] == 0)
            e.verdict = Verdict::NoSolution;
        return finish(r);
    }

private:
    Cells c;
    bool rounded = false;

    Literal &finish(Literal &r)
    {
        r.rounded = rounded;
        return r;
    }

    // -x/y; the quotient is exact when it times y gives back -x (a product of two floats is
    // exact in double).
    float factor(float x, float y)
    {
        const float f = -x / y;
        if (static_cast<double>(f) * static_cast<double>(y) != -static_cast<double>(x))
            rounded = true;
        return f;
    }

    void addRow(float f, int i, int j)
    {
        for (int k = 0; k < 4; ++k) {
            float &s = c[4 * j + k];
            const float p = f * c[4 * i + k];
            if (static_cast<double>(p) != static_cast<double>(f) * c[4 * i + k])
                rounded = true;
            const float t = s + p;
            // The rounding error of the sum, itself exact in float (Knuth's two-sum).
            const float pp = t - s;
            const float error = (s - (t - pp)) + (p - pp);
            if (error != 0)
                rounded = true;
            s = t;
        }
    }
};

} // namespace

class TestGauss : public QObject
{
    Q_OBJECT

private slots:
    void elimination_data();
    void elimination();
    void literalRulesWithoutRounding();
    void steps_data();
    void steps();
    void notesBesideRows();
    void stepsTranslated_data();
    void stepsTranslated();
    void stepsChangeNothing();
    void explainSystem_data();
    void explainSystem();
};

void TestGauss::elimination_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("stages");
    QTest::addColumn<QString>("verdict");

    const auto row = [](const char *name, const char *system, const QStringList &stages,
                        const QString &verdict) {
        QTest::newRow(name) << boxesOf(system) << stages << verdict;
    };

    row("single solution", "1 1 1 6 / 1 -1 1 2 / 2 1 -1 1",
        {"1 1 1 6 / 1 -1 1 2 / 2 1 -1 1", "1 1 1 6 / 0 -2 0 -4 / 0 -1 -3 -11",
         "1 1 1 6 / 0 -2 0 -4 / 0 0 -3 -9"},
        kNone);
    row("one plane twice, third row empty", "1 1 1 1 / 2 2 2 2 / _ _ _ _",
        {"1 1 1 1 / 2 2 2 2 / 0 0 0 0", "1 1 1 1 / 0 0 0 0 / 0 0 0 0"}, kInfinite);
    row("parallel planes, rows 2 and 3 exchanged", "1 1 1 1 / 1 1 1 2 / 0 0 1 0",
        {"1 1 1 1 / 1 1 1 2 / 0 0 1 0", "1 1 1 1 / 0 0 0 1 / 0 0 1 0"}, kNoSolution);
    row("first column all 0", "0 1 1 1 / 0 1 -1 0 / 0 2 1 3", {"0 1 1 1 / 0 1 -1 0 / 0 2 1 3"},
        kNone);
    row("a1 = 0, row 2 brought up", "0 2 1 5 / 1 1 1 6 / 1 -1 2 5",
        {"0 2 1 5 / 1 1 1 6 / 1 -1 2 5", "1 1 1 6 / 0 2 1 5 / 0 -2 1 -1",
         "1 1 1 6 / 0 2 1 5 / 0 0 2 4"},
        kNone);
    row("a1 = a2 = 0, row 3 brought up", "0 1 0 1 / 0 0 1 2 / 3 0 0 3",
        {"0 1 0 1 / 0 0 1 2 / 3 0 0 3", "3 0 0 3 / 0 1 0 1 / 0 0 1 2",
         "3 0 0 3 / 0 1 0 1 / 0 0 1 2"},
        kNone);
    row("b2 = 0, row 3 brought up", "1 1 1 3 / 2 2 3 7 / 1 2 1 4",
        {"1 1 1 3 / 2 2 3 7 / 1 2 1 4", "1 1 1 3 / 0 0 1 1 / 0 1 0 1",
         "1 1 1 3 / 0 1 0 1 / 0 0 1 1"},
        kNone);
    row("a third in a cell", "-3 1 0 0 / 1 0 1 1 / 0 1 1 2",
        {"-3 1 0 0 / 1 0 1 1 / 0 1 1 2", "-3 1 0 0 / 0 0.3333333 1 1 / 0 1 1 2",
         "-3 1 0 0 / 0 0.3333333 1 1 / 0 0 -2 -1"},
        kNone);

    // Rounding residue where the exact value is 0; the float elimination alone would show the
    // residue in parentheses and reach the verdict after the arrow.
    // (d2 = -5.960464E-08 -> no solution)
    row("residue: 0.3 plane typed twice", "1 1 1 0.3 / 3 3 3 0.9 / _ _ _ _",
        {"1 1 1 0.3 / 3 3 3 0.9 / 0 0 0 0", "1 1 1 0.3 / 0 0 0 0 / 0 0 0 0"}, kInfinite);
    // (c3 = -4.768372E-07 -> single solution)
    row("residue: integers without solution", "-3 3 -2 0 / 2 3 -2 2 / -3 -3 2 0",
        {"-3 3 -2 0 / 2 3 -2 2 / -3 -3 2 0", "-3 3 -2 0 / 0 5 -3.333333 2 / 0 -6 4 0",
         "-3 3 -2 0 / 0 5 -3.333333 2 / 0 0 0 2.4"},
        kNoSolution);
    // (c3 = -2.384186E-07 at stage 2, the verdict right by luck)
    row("residue: one plane three times", "0.1 0.7 1.1 1 / 0.2 1.4 2.2 2 / 0.3 2.1 3.3 3",
        {"0.1 0.7 1.1 1 / 0.2 1.4 2.2 2 / 0.3 2.1 3.3 3", "0.1 0.7 1.1 1 / 0 0 0 0 / 0 0 0 0"},
        kInfinite);
    // (c2 = -2.384186E-07 at stage 2, then c3 -> single solution)
    row("residue: planes through a line", "0.1 0.7 1.1 1 / 0.3 2.1 3.3 3 / 0.7 0.1 1.1 0.5",
        {"0.1 0.7 1.1 1 / 0.3 2.1 3.3 3 / 0.7 0.1 1.1 0.5",
         "0.1 0.7 1.1 1 / 0 0 0 0 / 0 -4.8 -6.6 -6.5",
         "0.1 0.7 1.1 1 / 0 -4.8 -6.6 -6.5 / 0 0 0 0"},
        kInfinite);
    // (c2 d3 and c3 d2 differ in float -> no solution)
    row("residue: proportional rows 2 and 3", "0.1 0.1 0.1 0.1 / 0.2 0.2 0.3 0.4 / 0.3 0.3 0.5 0.7",
        {"0.1 0.1 0.1 0.1 / 0.2 0.2 0.3 0.4 / 0.3 0.3 0.5 0.7",
         "0.1 0.1 0.1 0.1 / 0 0 0.1 0.2 / 0 0 0.2 0.4"},
        kInfinite);
    row("rows 2 and 3 not proportional", "0.1 0.1 0.1 0.1 / 0.2 0.2 0.3 0.4 / 0.3 0.3 0.5 0.8",
        {"0.1 0.1 0.1 0.1 / 0.2 0.2 0.3 0.4 / 0.3 0.3 0.5 0.8",
         "0.1 0.1 0.1 0.1 / 0 0 0.1 0.2 / 0 0 0.2 0.5"},
        kNoSolution);

    // Long decimals are carried as typed: these differ only in their 31st digit, which their
    // floats cannot tell apart.
    row("long decimals proportional",
        "1 1 1 0.3000000000000000000000000000001 / 3 3 3 0.9000000000000000000000000000003 / "
        "_ _ _ _",
        {"1 1 1 0.3 / 3 3 3 0.9 / 0 0 0 0", "1 1 1 0.3 / 0 0 0 0 / 0 0 0 0"}, kInfinite);
    row("long decimals not proportional",
        "1 1 1 0.3000000000000000000000000000001 / 3 3 3 0.9000000000000000000000000000004 / "
        "_ _ _ _",
        {"1 1 1 0.3 / 3 3 3 0.9 / 0 0 0 0", "1 1 1 0.3 / 0 0 0 -5.960464E-08 / 0 0 0 0"},
        kNoSolution);
    // Parallel planes closer than a float can tell: the cell shows 0, the verdict is exact.
    row("planes 1e-10 apart", "1 1 1 0.1 / 3 3 3 0.3000000001 / _ _ _ _",
        {"1 1 1 0.1 / 3 3 3 0.3 / 0 0 0 0", "1 1 1 0.1 / 0 0 0 0 / 0 0 0 0"}, kNoSolution);
    // Beyond the size carried exactly, a decimal counts as its float: 0.9f is not 3 * 0.3f.
    {
        const QString zeros(1100, QLatin1Char('0'));
        QStringList boxes = boxesOf("1 1 1 0.3 / 3 3 3 0.9 / _ _ _ _");
        boxes[3] = QStringLiteral("0.3") + zeros + QStringLiteral("1");
        boxes[7] = QStringLiteral("0.9") + zeros + QStringLiteral("3");
        QTest::newRow("decimals too long to carry exactly")
            << boxes
            << QStringList{"1 1 1 0.3 / 3 3 3 0.9 / 0 0 0 0",
                           "1 1 1 0.3 / 0 0 0 -5.960464E-08 / 0 0 0 0"}
            << kNoSolution;
    }

    // Fractions are carried exactly: 1/3 is a third, not the float 0.3333333.
    row("thirds typed as fractions, one plane twice", "1/3 1 1 1/3 / 1 3 3 1 / _ _ _ _",
        {"0.3333333 1 1 0.3333333 / 1 3 3 1 / 0 0 0 0",
         "0.3333333 1 1 0.3333333 / 0 0 0 0 / 0 0 0 0"},
        kInfinite);
    row("thirds typed as fractions, parallel planes", "1/3 1 1 1/3 / 1 3 3 2 / _ _ _ _",
        {"0.3333333 1 1 0.3333333 / 1 3 3 2 / 0 0 0 0",
         "0.3333333 1 1 0.3333333 / 0 0 0 1 / 0 0 0 0"},
        kNoSolution);

    // Values that cannot be computed: an empty text, and no crash.
    row("1e-50 underflows to 0", "1e-50 1 0 1 / 1 0 1 2 / 0 1 1 1",
        {"0 1 0 1 / 1 0 1 2 / 0 1 1 1", "1 0 1 2 / 0 1 0 1 / 0 1 1 1",
         "1 0 1 2 / 0 1 0 1 / 0 0 1 0"},
        kNone);
    row("1e999 is infinite", "1e999 1 1 1 / 1 1 1 2 / 1 -1 2 3",
        {"_ 1 1 1 / 1 1 1 2 / 1 -1 2 3", "_ 1 1 1 / _ 1 1 2 / _ -1 2 3",
         "_ 1 1 1 / _ 1 1 2 / _ 0 3 5"},
        kNone);
    row("factor overflows the float", "1e-30 0 0 1 / 1e30 1 0 0 / 0 0 1 0",
        {"1E-30 0 0 1 / 1E+30 1 0 0 / 0 0 1 0", "1E-30 0 0 1 / 0 _ 0 _ / 0 0 1 0",
         "1E-30 0 0 1 / 0 _ 0 _ / 0 0 _ 0"},
        kNone);
    row("1/0 cannot be computed", "1/0 1 1 1 / 1 1 1 2 / 1 -1 2 3",
        {"_ 1 1 1 / 1 1 1 2 / 1 -1 2 3", "_ 1 1 1 / _ _ _ _ / _ _ _ _",
         "_ 1 1 1 / _ _ _ _ / _ _ _ _"},
        kNone);
}

void TestGauss::elimination()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, stages);
    QFETCH(QString, verdict);
    QCOMPARE(boxes.size(), 12);

    Boxes read = echelonBoxes(boxes);
    const Elimination e = eliminate(read.coef, read.typed);

    QCOMPARE(e.stages, int(stages.size()));
    for (int s = 0; s < e.stages; ++s)
        QCOMPARE(stageText(e.stage[s]), stages[s]);
    QCOMPARE(QString::fromUtf8(verdictText(e.verdict)), verdict);
}

// On small integers whose elimination never rounds, the exact values are the floats, and both
// overloads must end exactly as the float rules do. With a cell that is not finite there is
// nothing exact to carry, and the float rules hold whatever the rounding.
void TestGauss::literalRulesWithoutRounding()
{
    std::mt19937 random(20240611u);
    const auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const float special[] = {std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};

    int compared = 0;
    int outcomes[4][3] = {}; // how many systems compared, by stages and verdict
    for (int n = 0; n < 20000; ++n) {
        int v[12];
        for (int &x : v)
            x = draw(-2, 2);
        // Dependent rows, so that every verdict turns up often.
        if (draw(0, 3) == 0)
            for (int k = 0; k < 4; ++k)
                v[4 + k] = 2 * v[k];
        if (draw(0, 1) == 0) {
            const int alpha = draw(-1, 2), beta = draw(-1, 2);
            for (int k = 0; k < 4; ++k)
                v[8 + k] = alpha * v[k] + beta * v[4 + k];
        }
        if (draw(0, 3) == 0)
            v[draw(0, 2) * 4 + 3] += 1;

        Cells coef;
        std::array<Decimal, 12> typed;
        for (int k = 0; k < 12; ++k) {
            coef[k] = static_cast<float>(v[k]);
            typed[k] = scanNumber(std::to_string(v[k]));
        }
        const bool finite = draw(0, 19) != 0;
        if (!finite)
            coef[draw(0, 11)] = special[draw(0, 2)];

        const Literal literal = LiteralGauss(coef).run();
        if (finite && literal.rounded)
            continue;
        Cells one = coef, two = coef;
        const Elimination results[] = {eliminate(one), eliminate(two, typed)};
        for (const Elimination &e : results) {
            bool same = e.stages == literal.e.stages && e.verdict == literal.e.verdict;
            for (int s = 0; same && s < e.stages; ++s)
                for (int k = 0; k < 12; ++k)
                    same = same && sameCell(e.stage[s][k], literal.e.stage[s][k]);
            if (!same) {
                QStringList texts;
                for (float x : coef)
                    texts << QString::fromStdString(formatSingle(x));
                QFAIL(qPrintable(QStringLiteral("differs from the float rules: ") +
                                 texts.join(QLatin1Char(' '))));
            }
        }
        ++compared;
        ++outcomes[literal.e.stages][static_cast<int>(literal.e.verdict)];
    }

    // The draw must reach every ending, or the comparison proves little.
    QVERIFY2(compared > 5000, qPrintable(QString::number(compared)));
    QVERIFY(outcomes[1][0] > 20);
    for (int stages = 2; stages <= 3; ++stages)
        for (int verdict = 0; verdict < 3; ++verdict)
            if (stages == 3 || verdict != 0) // stage 2 always ends on a verdict
                QVERIFY2(outcomes[stages][verdict] > 20,
                         qPrintable(QStringLiteral("stages %1, verdict %2: %3")
                                        .arg(stages)
                                        .arg(verdict)
                                        .arg(outcomes[stages][verdict])));
}

// One stage of exact cells in the system notation, each cell written by fractionText.
QString exactStageText(const ExactCells &cells)
{
    QStringList words;
    for (int k = 0; k < 12; ++k) {
        if (k > 0 && k % 4 == 0)
            words << QStringLiteral("/");
        words << QString::fromStdString(fractionText(cells[k]));
    }
    return words.join(QLatin1Char(' '));
}

// The operations of one transition, joined by " ; ".
QString operationsText(const std::vector<RowOperation> &operations)
{
    QStringList texts;
    for (const RowOperation &operation : operations)
        texts << QString::fromStdString(operationText(operation));
    return texts.join(QStringLiteral(" ; "));
}

// Every point of the solution set solves the three equations exactly: the point with its
// parameters at a few values, each direction a solution of the equations with 0 on the right.
void checkBySubstitution(const SolutionSet &set, const ExactCells &system)
{
    if (set.kind == SolutionSet::Kind::None)
        return;
    QCOMPARE(int(set.directions.size()), 3 - set.rank);
    QCOMPARE(set.freeUnknowns.size(), set.directions.size());
    QCOMPARE(set.augmentedRank, set.rank);
    const mpq_class values[][2] = {{0, 0}, {1, -1}, {mpq_class(2, 3), mpq_class(-7, 5)}};
    for (const auto &parameters : values) {
        std::array<mpq_class, 3> point = set.point;
        for (std::size_t i = 0; i < set.directions.size(); ++i) {
            const mpq_class parameter = i < 2 ? parameters[i] : mpq_class(5);
            for (int k = 0; k < 3; ++k)
                point[k] += parameter * set.directions[i][k];
            // The parameter of a free unknown is that unknown.
            if (set.directions.size() < 3)
                QCOMPARE(point[set.freeUnknowns[i]].get_str(), parameter.get_str());
        }
        for (int r = 0; r < 3; ++r) {
            const mpq_class left = system[4 * r] * point[0] + system[4 * r + 1] * point[1] +
                                   system[4 * r + 2] * point[2];
            QVERIFY2(left == system[4 * r + 3],
                     qPrintable(QStringLiteral("row %1: %2 = %3")
                                    .arg(r + 1)
                                    .arg(QString::fromStdString(left.get_str()),
                                         QString::fromStdString(system[4 * r + 3].get_str()))));
        }
    }
}

// The steps of the Détails: the operations made, as a teacher writes them, the exact cells of
// each stage, why the elimination stopped, and the line under the verdict.
void TestGauss::steps_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("toStage2");   // the operations, joined by " ; "
    QTest::addColumn<QString>("toStage3");   //
    QTest::addColumn<QStringList>("stages"); // exact cells; empty without exact values
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("result");

    const auto row = [](const char *name, const char *system, const char *toStage2,
                        const char *toStage3, const QStringList &stages, const char *stop,
                        const char *result) {
        QTest::newRow(name) << QString::fromUtf8(system) << QString::fromUtf8(toStage2)
                            << QString::fromUtf8(toStage3) << stages << QString::fromUtf8(stop)
                            << QString::fromUtf8(result);
    };

    row("single solution", "1 1 1 6 / 1 -1 1 2 / 2 1 -1 1", "L2 ← L2 − L1 ; L3 ← L3 − 2·L1",
        "L3 ← L3 − (1/2)·L2",
        {"1 1 1 6 / 1 -1 1 2 / 2 1 -1 1", "1 1 1 6 / 0 -2 0 -4 / 0 -1 -3 -11",
         "1 1 1 6 / 0 -2 0 -4 / 0 0 -3 -9"},
        "", "x = 1   y = 2   z = 3");
    row("a1 = 0: rows 1 and 2 exchanged", "0 2 1 5 / 1 1 1 6 / 1 -1 2 5", "L1 ↔ L2 ; L3 ← L3 − L1",
        "L3 ← L3 + L2",
        {"0 2 1 5 / 1 1 1 6 / 1 -1 2 5", "1 1 1 6 / 0 2 1 5 / 0 -2 1 -1",
         "1 1 1 6 / 0 2 1 5 / 0 0 2 4"},
        "", "x = 5/2   y = 3/2   z = 2");
    row("a1 = a2 = 0: two exchanges, nothing to add", "0 1 0 1 / 0 0 1 2 / 3 0 0 3",
        "L1 ↔ L2 ; L1 ↔ L3", "",
        {"0 1 0 1 / 0 0 1 2 / 3 0 0 3", "3 0 0 3 / 0 1 0 1 / 0 0 1 2",
         "3 0 0 3 / 0 1 0 1 / 0 0 1 2"},
        "", "x = 1   y = 1   z = 2");
    row("thirds", "3 1 0 1 / 1 2 1 0 / 2 0 3 1", "L2 ← L2 − (1/3)·L1 ; L3 ← L3 − (2/3)·L1",
        "L3 ← L3 + (2/5)·L2",
        {"3 1 0 1 / 1 2 1 0 / 2 0 3 1", "3 1 0 1 / 0 5/3 1 -1/3 / 0 -2/3 3 1/3",
         "3 1 0 1 / 0 5/3 1 -1/3 / 0 0 17/5 1/5"},
        "", "x = 7/17   y = −4/17   z = 1/17");
    row("a third in a cell", "-3 1 0 0 / 1 0 1 1 / 0 1 1 2", "L2 ← L2 + (1/3)·L1", "L3 ← L3 − 3·L2",
        {"-3 1 0 0 / 1 0 1 1 / 0 1 1 2", "-3 1 0 0 / 0 1/3 1 1 / 0 1 1 2",
         "-3 1 0 0 / 0 1/3 1 1 / 0 0 -2 -1"},
        "", "x = 1/2   y = 3/2   z = 1/2");
    row("b2 = 0: rows 2 and 3 exchanged", "1 1 1 3 / 2 2 3 7 / 1 2 1 4",
        "L2 ← L2 − 2·L1 ; L3 ← L3 − L1", "L2 ↔ L3",
        {"1 1 1 3 / 2 2 3 7 / 1 2 1 4", "1 1 1 3 / 0 0 1 1 / 0 1 0 1",
         "1 1 1 3 / 0 1 0 1 / 0 0 1 1"},
        "", "x = 1   y = 1   z = 1");
    row("no solution at stage 3", "-3 3 -2 0 / 2 3 -2 2 / -3 -3 2 0",
        "L2 ← L2 + (2/3)·L1 ; L3 ← L3 − L1", "L3 ← L3 + (6/5)·L2",
        {"-3 3 -2 0 / 2 3 -2 2 / -3 -3 2 0", "-3 3 -2 0 / 0 5 -10/3 2 / 0 -6 4 0",
         "-3 3 -2 0 / 0 5 -10/3 2 / 0 0 0 12/5"},
        "", "Ligne 3 : 0 = 12/5");
    row("no solution: a row 0 = 1 at stage 2", "1 1 1 1 / 1 1 1 2 / 0 0 1 0", "L2 ← L2 − L1",
        "L2 ↔ L3", {"1 1 1 1 / 1 1 1 2 / 0 0 1 0", "1 1 1 1 / 0 0 0 1 / 0 0 1 0"},
        "y absent des lignes 2 et 3 : pas de second pivot", "Ligne 2 : 0 = 1");
    row("no solution: two equations in z", "1 1 1 1 / 1 1 2 2 / 1 1 3 4",
        "L2 ← L2 − L1 ; L3 ← L3 − L1", "L2 ↔ L3",
        {"1 1 1 1 / 1 1 2 2 / 1 1 3 4", "1 1 1 1 / 0 0 1 1 / 0 0 2 3"},
        "y absent des lignes 2 et 3 : pas de second pivot", "L3 − 2·L2 : 0 = 1");
    row("infinitely many, rank 2", "1 1 1 1 / 1 -1 0 0 / 2 0 1 1", "L2 ← L2 − L1 ; L3 ← L3 − 2·L1",
        "L3 ← L3 − L2",
        {"1 1 1 1 / 1 -1 0 0 / 2 0 1 1", "1 1 1 1 / 0 -2 -1 -1 / 0 -2 -1 -1",
         "1 1 1 1 / 0 -2 -1 -1 / 0 0 0 0"},
        "", "x = 1/2 − (1/2)·t, y = 1/2 − (1/2)·t, z = t  (t réel)");
    row("infinitely many, rank 1", "1 1 1 1 / 2 2 2 2 / _ _ _ _", "L2 ← L2 − 2·L1", "L2 ↔ L3",
        {"1 1 1 1 / 2 2 2 2 / 0 0 0 0", "1 1 1 1 / 0 0 0 0 / 0 0 0 0"},
        "y absent des lignes 2 et 3 : pas de second pivot",
        "x = 1 − s − t, y = s, z = t  (s, t réels)");
    row("rounding residue: decimals as typed", "0.1 0.7 1.1 1 / 0.3 2.1 3.3 3 / 0.7 0.1 1.1 0.5",
        "L2 ← L2 − 3·L1 ; L3 ← L3 − 7·L1", "L2 ↔ L3",
        {"1/10 7/10 11/10 1 / 3/10 21/10 33/10 3 / 7/10 1/10 11/10 1/2",
         "1/10 7/10 11/10 1 / 0 0 0 0 / 0 -24/5 -33/5 -13/2",
         "1/10 7/10 11/10 1 / 0 -24/5 -33/5 -13/2 / 0 0 0 0"},
        "", "x = 25/48 − (11/8)·t, y = 65/48 − (11/8)·t, z = t  (t réel)");
    row("x absent: x free", "0 1 1 1 / 0 1 -1 0 / 0 2 0 1", "L1 ↔ L2 ; L1 ↔ L3", "",
        {"0 1 1 1 / 0 1 -1 0 / 0 2 0 1"}, "x absent des trois équations : pas de pivot",
        "Infinité de solutions — x = t, y = 1/2, z = 1/2  (t réel)");
    row("x absent, no solution", "0 1 1 1 / 0 1 -1 0 / 0 2 1 3", "L1 ↔ L2 ; L1 ↔ L3", "",
        {"0 1 1 1 / 0 1 -1 0 / 0 2 1 3"}, "x absent des trois équations : pas de pivot",
        "Pas de solution — L3 − (3/2)·L1 − (1/2)·L2 : 0 = 3/2");
    row("every box empty", "_", "L1 ↔ L2 ; L1 ↔ L3", "", {"0 0 0 0 / 0 0 0 0 / 0 0 0 0"},
        "x absent des trois équations : pas de pivot",
        "Infinité de solutions — x, y, z quelconques");
    // The float test |b2| < 1e-6 takes a typed 1e-7 for none: the verdict says infinitely
    // many, the exact system has one solution.
    row("a tiny b2 counts as none", "1 0 0 1 / 0 0.0000001 1 1 / 0 0 1 1", "", "L2 ↔ L3",
        {"1 0 0 1 / 0 1/10000000 1 1 / 0 0 1 1", "1 0 0 1 / 0 1/10000000 1 1 / 0 0 1 1"},
        "|b2|, |b3| < 0.000001 : pas de second pivot",
        "Calcul exact : solution unique — x = 1   y = 0   z = 1");
    // Without exact values the operations take their float factors: 0 times infinity is
    // what leaves the first column incalculable.
    row("1e999: no exact values", "1e999 1 1 1 / 1 1 1 2 / 1 -1 2 3",
        "L2 ← L2 + 0·L1 ; L3 ← L3 + 0·L1", "L3 ← L3 + L2", {}, "",
        "Pas de calcul exact : un coefficient dépasse la simple précision");
}

void TestGauss::steps()
{
    QFETCH(QString, system);
    QFETCH(QString, toStage2);
    QFETCH(QString, toStage3);
    QFETCH(QStringList, stages);
    QFETCH(QString, stop);
    QFETCH(QString, result);

    const Boxes read = echelonBoxes(boxesOf(system));
    Cells plain = read.coef, recorded = read.coef;
    const Elimination e = eliminate(plain, read.typed);
    Steps steps;
    const Elimination f = eliminate(recorded, read.typed, &steps);
    // Recording changes nothing.
    QCOMPARE(f.stages, e.stages);
    QCOMPARE(f.verdict, e.verdict);
    for (int s = 0; s < e.stages; ++s)
        QCOMPARE(stageText(f.stage[s]), stageText(e.stage[s]));
    QCOMPARE(stageText(recorded), stageText(plain));

    QCOMPARE(operationsText(steps.operations[0]), toStage2);
    QCOMPARE(operationsText(steps.operations[1]), toStage3);
    QCOMPARE(steps.exact, !stages.isEmpty());
    if (steps.exact) {
        QCOMPARE(e.stages, int(stages.size()));
        for (int s = 0; s < e.stages; ++s)
            QCOMPARE(exactStageText(steps.stage[s]), stages[s]);
        // A cell whose exact value is 0 shows 0 in the floats too.
        for (int s = 0; s < e.stages; ++s)
            for (int k = 0; k < 12; ++k)
                if (sgn(steps.stage[s][k]) == 0)
                    QCOMPARE(e.stage[s][k], 0.0f);
        checkBySubstitution(solutionSet(steps.stage[0]), steps.stage[0]);
    }
    QCOMPARE(QString::fromStdString(stopText(steps)), stop);
    QCOMPARE(QString::fromStdString(resultText(steps, e)), result);
}

void TestGauss::stepsTranslated_data()
{
    steps_data();
}

// Every text of the elimination goes through the translator as whole templates: each is a
// template or its arguments, with no French piece outside one.
void TestGauss::stepsTranslated()
{
    QFETCH(QString, system);
    const Boxes read = echelonBoxes(boxesOf(system));
    const marked::Installed installed;
    Cells cells = read.coef;
    Steps steps;
    const Elimination e = eliminate(cells, read.typed, &steps);
    std::vector<std::string> texts = {verdictText(e.verdict), stopText(steps), resultText(steps, e),
                                      singleSolutionText(steps, e)};
    for (int s = 0; s < 3; ++s) {
        texts.push_back(stageTitle(s));
        if (s > 0)
            for (const std::string &note : stageNotes(steps, e.stages, s))
                texts.push_back(note);
        for (int k = 0; k < 12 && s < e.stages; ++k)
            texts.push_back(singleCellText(e.stage[s][k]));
    }
    for (const std::string &line : talvenor::explainSystem(read.typed))
        texts.push_back(line);
    for (const std::string &text : texts)
        QVERIFY2(marked::stray(QString::fromStdString(text)).isEmpty(),
                 qPrintable(QString::fromStdString(text)));
    // The marks show the translator was reached.
    QVERIFY(QString::fromStdString(stageTitle(0)).startsWith(QChar(0x27e6)));
}

// The operations of a transition beside the rows they change.
void TestGauss::notesBesideRows()
{
    RowOperation first, second, add;
    first.kind = second.kind = RowOperation::Kind::Exchange;
    first.target = 0;
    first.source = 1;
    second.target = 2; // written with its rows either way round
    second.source = 0;
    add.target = 2;
    add.source = 0;
    add.exact = mpq_class(-7, 2);
    add.known = true;
    const std::array<std::string, 3> notes = operationNotes({first, second, add});
    QCOMPARE(QString::fromStdString(notes[0]), QString::fromUtf8("L1 ↔ L2, puis L3 ↔ L1"));
    QCOMPARE(QString::fromStdString(notes[1]), QString());
    QCOMPARE(QString::fromStdString(notes[2]), QString::fromUtf8("L3 ← L3 − (7/2)·L1"));

    // Factors 1, -1, integers, and a float factor without an exact one.
    add.exact = 1;
    QCOMPARE(QString::fromStdString(operationText(add)), QString::fromUtf8("L3 ← L3 + L1"));
    add.exact = -1;
    QCOMPARE(QString::fromStdString(operationText(add)), QString::fromUtf8("L3 ← L3 − L1"));
    add.exact = 4;
    QCOMPARE(QString::fromStdString(operationText(add)), QString::fromUtf8("L3 ← L3 + 4·L1"));
    add.known = false;
    add.factor = -0.5f;
    QCOMPARE(QString::fromStdString(operationText(add)), QString::fromUtf8("L3 ← L3 − 0.5·L1"));
    add.factor = std::numeric_limits<float>::quiet_NaN();
    QCOMPARE(QString::fromStdString(operationText(add)),
             QString::fromUtf8("L3 ← L3 + (incalculable)·L1"));

    // Beside the stages of real eliminations: operations, nothing to do, why it stopped.
    const auto notesOf = [](const char *system, int stage) {
        const Boxes read = echelonBoxes(boxesOf(system));
        Cells cells = read.coef;
        Steps steps;
        const Elimination e = eliminate(cells, read.typed, &steps);
        QStringList texts;
        for (const std::string &note : stageNotes(steps, e.stages, stage))
            texts << QString::fromStdString(note);
        return texts.join(QLatin1Char('|'));
    };
    const char *const exchanges = "0 1 0 1 / 0 0 1 2 / 3 0 0 3";
    QCOMPARE(notesOf(exchanges, 1), QString::fromUtf8("L1 ↔ L2, puis L1 ↔ L3||"));
    QCOMPARE(notesOf(exchanges, 2),
             QString::fromUtf8("||rien à faire : y déjà absent de la ligne 3"));
    QCOMPARE(notesOf("1 0 0 1 / 0 1 0 2 / 0 1 1 3", 1),
             QString::fromUtf8("|rien à faire : x déjà absent des lignes 2 et 3|"));
    QCOMPARE(notesOf("1 1 1 1 / 1 1 2 2 / 1 1 3 4", 2),
             QString::fromUtf8("y absent des lignes 2 et 3 : pas de second pivot||"));
    QCOMPARE(notesOf("0 1 1 1 / 0 1 -1 0 / 0 2 0 1", 1),
             QString::fromUtf8("x absent des trois équations : pas de pivot||"));
    QCOMPARE(notesOf("0 1 1 1 / 0 1 -1 0 / 0 2 0 1", 2), QStringLiteral("||"));

    QCOMPARE(QString::fromStdString(stageTitle(0)), QString::fromUtf8("Système"));
    QCOMPARE(QString::fromStdString(stageTitle(1)), QString::fromUtf8("Après élimination de x"));
    QCOMPARE(QString::fromStdString(stageTitle(2)), QString::fromUtf8("Après élimination de y"));
}

// On random systems of small decimals and fractions, recording the steps leaves the
// elimination as it is, the exact cells have the zeros of the float cells, and the solution
// set solves the system exactly.
void TestGauss::stepsChangeNothing()
{
    std::mt19937 random(20250101u);
    const auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int kinds[3] = {};
    for (int n = 0; n < 3000; ++n) {
        QStringList texts;
        for (int k = 0; k < 12; ++k) {
            switch (draw(0, 5)) {
            case 0:
                texts << QString();
                break;
            case 1:
                texts << QStringLiteral("0.%1").arg(draw(1, 9));
                break;
            case 2:
                texts << QStringLiteral("%1/%2").arg(draw(-4, 4)).arg(draw(1, 3));
                break;
            default:
                texts << QString::number(draw(-3, 3));
                break;
            }
        }
        // Dependent rows now and then, so that every kind of set turns up.
        if (draw(0, 2) == 0)
            for (int k = 0; k < 4; ++k)
                texts[8 + k] = texts[k];
        const Boxes read = echelonBoxes(texts);
        Cells plain = read.coef, recorded = read.coef;
        const Elimination e = eliminate(plain, read.typed);
        Steps steps;
        const Elimination f = eliminate(recorded, read.typed, &steps);
        const QString system = texts.join(QLatin1Char(' '));
        QVERIFY2(f.stages == e.stages && f.verdict == e.verdict, qPrintable(system));
        for (int s = 0; s < e.stages; ++s)
            for (int k = 0; k < 12; ++k)
                QVERIFY2(sameCell(f.stage[s][k], e.stage[s][k]), qPrintable(system));
        QVERIFY(steps.exact);
        const SolutionSet set = solutionSet(steps.stage[0]);
        checkBySubstitution(set, steps.stage[0]);
        ++kinds[int(set.kind)];
        const std::string text = resultText(steps, e);
        QVERIFY2(!text.empty(), qPrintable(system));
        // No contradiction is missed: a system without solution shows its 0 = d.
        if (set.kind == SolutionSet::Kind::None)
            QVERIFY2(text.find(" : 0 = ") != std::string::npos, qPrintable(system));
    }
    for (int kind : kinds)
        QVERIFY2(kind > 100, qPrintable(QString::number(kind)));
}

// The exact why of the verdict: the ranks, and a single solution.
void TestGauss::explainSystem_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("lines");

    const QString rank = QString::fromUtf8("rang de la matrice = %1\n"
                                           "rang de la matrice augmentée = %2");
    QTest::newRow("all zero") << "" << rank.arg(0).arg(0);
    QTest::newRow("one plane, inconsistent") << "1 1 1 1 / 2 2 2 2 / 3 3 3 4" << rank.arg(1).arg(2);
    QTest::newRow("a line") << "1 1 0 1 / 0 1 1 1 / 1 2 1 2" << rank.arg(2).arg(2);
    QTest::newRow("single solution, decimals")
        << "2 0 0 -7 / 0 0.3 0 0.1 / 0 0 10 1"
        << rank.arg(3).arg(3) + QStringLiteral("\nx = -7/2\ny = 1/3\nz = 1/10");
    // In single precision 1e-50 is 0: the first column is empty.
    QTest::newRow("tiny reads as 0") << "1e-50 0 0 1 / 0 1 0 2 / 0 0 1 3" << rank.arg(2).arg(3);
    QTest::newRow("second member beyond the float")
        << "1 0 0 1 / 0 1 0 2 / 0 0 1 1e39"
        << QString::fromUtf8("rang de la matrice = 3\n"
                             "rang de la matrice augmentée : incalculable");
    QTest::newRow("coefficient beyond the float")
        << "1e39 0 0 1 / 0 1 0 2 / 0 0 1 3"
        << QString::fromUtf8("rang de la matrice : incalculable\n"
                             "rang de la matrice augmentée : incalculable");
}

void TestGauss::explainSystem()
{
    QFETCH(QString, system);
    QFETCH(QString, lines);
    QStringList said;
    for (const std::string &line : talvenor::explainSystem(typedOf(system.toUtf8().constData())))
        said << QString::fromStdString(line);
    QCOMPARE(said.join(QLatin1Char('\n')), lines);
}

QTEST_GUILESS_MAIN(TestGauss)
#include "tst_gauss.moc"
