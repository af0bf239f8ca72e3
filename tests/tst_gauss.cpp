// The elimination of the echelon window, without the window: the boxes are read as the window
// reads them (scanNumber for the decimal as typed, lire rounded to float for the cell), and
// every cell is written as the window writes it (formatSingle).

#include "echelon/elimination.h"
#include "geometry/kernel.h"
#include "numbers/formats.h"
#include "numbers/lire.h"
#include "numbers/single.h"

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

// Twelve boxes, read as the window reads them.
struct Boxes {
    Cells coef{};
    std::array<Decimal, 12> typed;
};

Boxes readBoxes(const QStringList &texts)
{
    Boxes boxes;
    for (int k = 0; k < 12; ++k) {
        boxes.typed[k] = scanNumber(texts.value(k).toStdString());
        boxes.coef[k] = toSingle(toDouble(boxes.typed[k]));
    }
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

    Boxes read = readBoxes(boxes);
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

QTEST_GUILESS_MAIN(TestGauss)
#include "tst_gauss.moc"
