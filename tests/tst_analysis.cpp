// The analysis of a run without a window: the verdict, what is drawn, the exact why and
// what a screen reader says of the figure.

#include "analysis/analysis.h"
#include "analysis/case_line.h"
#include "analysis/description.h"
#include "analysis/discussion.h"
#include "analysis/exact_case.h"
#include "analysis/shown_run.h"
#include "analysis/space_scene.h"
#include "analysis/why.h"
#include "analysis/words.h"
#include "numbers/rational.h"
#include "numbers/sentence.h"
#include "numbers/solution_set.h"

#include "run_texts.h"
#include "system_notation.h"

#include <QtTest>

using namespace talvenor;

namespace
{

QString joined(const std::vector<std::string> &lines)
{
    QStringList list;
    for (const std::string &line : lines)
        list << QString::fromStdString(line);
    return list.join(QLatin1Char('\n'));
}

// The run of the boxes written in the system notation (system_notation.h).
TypedRun runFrom(const QString &system)
{
    const QStringList boxes = boxesOf(system);
    BoxTexts texts;
    for (int i = 0; i < 12; ++i)
        texts[i] = boxes[i].toStdString();
    return runOf(texts);
}

// The relations of the planes of a system, answered on its numbers written as fractions
// (rows numbered from 1), as the discussion of a family answers them on its polynomials:
// apart from the exact case's own.
class FractionFacts final : public PlaneFacts
{
public:
    explicit FractionFacts(const QString &system)
    {
        const QStringList boxes = boxesOf(system);
        for (int k = 0; k < 12; ++k)
            cells[k] = boxes[k].isEmpty() ? mpq_class(0) : mpq_class(boxes[k].toStdString());
        for (mpq_class &cell : cells)
            cell.canonicalize();
    }
    bool zeroNormal(int row) const override
    {
        return at(row, 0) == 0 && at(row, 1) == 0 && at(row, 2) == 0;
    }
    bool parallel(int i, int j) const override
    {
        for (int m = 0; m < 3; ++m)
            for (int n = m + 1; n < 3; ++n)
                if (at(i, m) * at(j, n) != at(i, n) * at(j, m))
                    return false;
        return true;
    }
    bool coincident(int i, int j) const override
    {
        for (int m = 0; m < 4; ++m)
            for (int n = m + 1; n < 4; ++n)
                if (at(i, m) * at(j, n) != at(i, n) * at(j, m))
                    return false;
        return true;
    }
    bool determinantVanishes() const override { return solutionSet(normals()).rank < 3; }
    int augmentedRank() const override { return solutionSet(cells).augmentedRank; }
    bool rightSideVanishes(int row) const override { return at(row, 3) == 0; }
    std::string rightSideText(int row) const override { return fractionText(at(row, 3)); }

private:
    ExactCells cells;
    const mpq_class &at(int row, int column) const { return cells[4 * (row - 1) + column]; }
    ExactCells normals() const
    {
        ExactCells n = cells;
        for (int r = 0; r < 3; ++r)
            n[4 * r + 3] = 0;
        return n;
    }
};

// A translator that hands each template back between «[ and ]»: a text made only of
// templates and what fills them shows no word outside the marks.
std::string marked(const char *, const char *source)
{
    return std::string("«[") + source + "]»";
}

// The words of a text that lie outside every «[ ]», marks nested in marks counted: runs of
// three letters or more, which only an untranslated sentence brings (names such as "P1", the
// unknowns and m are shorter).
QStringList wordsOutsideTemplates(const QString &text)
{
    QStringList words;
    QString word;
    int depth = 0;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QStringView at = QStringView(text).mid(k);
        if (at.startsWith(QString::fromUtf8("«["))) {
            ++depth;
            ++k;
        } else if (at.startsWith(QString::fromUtf8("]»")) && depth > 0) {
            --depth;
            ++k;
        } else if (depth == 0 && text[k].isLetter()) {
            word += text[k];
            continue;
        }
        if (word.size() >= 3)
            words << word;
        word.clear();
    }
    if (word.size() >= 3)
        words << word;
    return words;
}

QString rows(const std::vector<int> &planes)
{
    QStringList list;
    for (int k : planes)
        list << QString::number(k);
    return list.join(QLatin1Char(' '));
}

} // namespace

class TestAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void why_data();
    void why();
    void runWithAnUncomputableBox();
    void whichCase_data();
    void whichCase();
    void description_data();
    void description();
    void caseLine_data();
    void caseLine();
    void absoluteDeterminantStaysWhole_data();
    void absoluteDeterminantStaysWhole();
    void rowsThatAreNoPlane_data();
    void rowsThatAreNoPlane();
    void exactResults_data();
    void exactResults();
    void exactCase_data();
    void exactCase();
    void caseFromOutside_data();
    void caseFromOutside();
    void wordsOfARun();
    void everySentenceIsATemplate();
    void listsAndViewNames();
};

// Which case, which verdict, which rows in black and which line in blue.
void TestAnalysis::verdicts_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("black");  // rows drawn by their traces
    QTest::addColumn<QString>("blue");   // rows of the blue line, "" for none
    QTest::addColumn<QString>("before"); // the verdict said before the drawing
    QTest::addColumn<bool>("pierces");

    auto row = [](const char *name, const char *system, const char *verdict, const char *black,
                  const char *blue, const char *before, bool pierces) {
        QTest::newRow(name) << QString::fromUtf8(system) << QString::fromUtf8(verdict)
                            << QString::fromUtf8(black) << QString::fromUtf8(blue)
                            << QString::fromUtf8(before) << pierces;
    };
    row("two secant planes", "1 1 1 3 / 1 -1 0 0", "Deux plans sécants: droite!", "1 2", "", "",
        false);
    row("two parallel planes", "1 1 1 1 / 2 2 2 5", "Deux plans confondus ou parallèles", "1 2", "",
        "", false);
    row("empty boxes", "", "Deux plans confondus ou parallèles", "1 2", "", "", false);
    row("three parallel planes", "1 1 1 1 / 1 1 1 2 / 1 1 1 3", "Les plans sont // ou confondus",
        "1 2 3", "", "Les plans sont // ou confondus", false);
    row("piercing", "1 0 0 1 / 0 1 0 2 / 0 0 1 3",
        "La droite formée par P2 et P3 (droite bleue), perce le plan P1", "1", "2 3", "", true);
    row("exchange", "1 0 0 1 / 0 1 0 2 / 0 2 0 7",
        "La droite formée par P1 et P3 (droite bleue) est parallèle à P2 ou appartient à P2", "2",
        "1 3", "La droite formée par P1 et P3 (droite bleue) est parallèle à P2 ou appartient à P2",
        false);
    row("parallel, no exchange", "1 0 0 1 / 1 0 0 2 / 0 0 1 3",
        "La droite formée par P2 et P3 (droite bleue) est parallèle à P1 ou appartient à P1", "1",
        "2 3", "", false);
    row("zero normal in P2", "1 1 1 1 / 0 0 0 5 / 0 0 1 2",
        "La droite formée par P2 et P3 (droite bleue) est parallèle à P1 ou appartient à P1", "1",
        "2 3", "", false);
}

void TestAnalysis::verdicts()
{
    QFETCH(QString, system);
    QFETCH(QString, verdict);
    QFETCH(QString, black);
    QFETCH(QString, blue);
    QFETCH(QString, before);
    QFETCH(bool, pierces);
    const Analysis run = analyse(planesOf(typedOf(system.toUtf8().constData())));
    QCOMPARE(QString::fromUtf8(outcomeText(run.outcome)), verdict);
    QCOMPARE(rows(run.black), black);
    QCOMPARE(run.blueLine ? rows({run.blue[0], run.blue[1]}) : QString(), blue);
    QCOMPARE(run.outcomeWhileDrawing ? QString::fromUtf8(outcomeText(*run.outcomeWhileDrawing))
                                     : QString(),
             before);
    QCOMPARE(run.pierces, pierces);
    QCOMPARE(resultTexts(run).point[0].empty(), !pierces);
}

// The exact why of each verdict, one quantity per line.
void TestAnalysis::why_data()
{
    whyRows();
}

void TestAnalysis::why()
{
    QFETCH(QString, system);
    QFETCH(QString, why);
    const TypedRun run = runFrom(system);
    QCOMPARE(joined(explainVerdict(*run.exact, run.analysis)), why);
}

// A box that cannot be computed spoils only the quantities that use it.
void TestAnalysis::runWithAnUncomputableBox()
{
    const ExactCase numbers = *runFrom("1e999 0 0 1 / 0 1 0 2 / 0 0 1 3").exact;
    const std::vector<ExactQuantity> all = {ExactQuantity::Cross12, ExactQuantity::Cross13,
                                            ExactQuantity::Cross23, ExactQuantity::Determinant,
                                            ExactQuantity::Point};
    QCOMPARE(joined(explainRun(numbers, all)), QString::fromUtf8("n1 × n2 : incalculable\n"
                                                                 "n1 × n3 : incalculable\n"
                                                                 "n2 × n3 = (1, 0, 0)\n"
                                                                 "det(n1, n2, n3) : incalculable\n"
                                                                 "point de percée : incalculable"));
    // The order is the order asked for.
    QCOMPARE(joined(explainRun(numbers, {ExactQuantity::Cross23, ExactQuantity::Cross12})),
             QString::fromUtf8("n2 × n3 = (1, 0, 0)\nn1 × n2 : incalculable"));
}

// A verdict that merges two cases is settled, exactly, by the first lines of its why.
void TestAnalysis::whichCase_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("settled");
    auto row = [](const char *name, const char *system, const char *settled) {
        QTest::newRow(name) << QString::fromUtf8(system) << QString::fromUtf8(settled);
    };
    row("two planes, coincident", "1 1 1 1 / 2 2 2 2", "P1 et P2 sont confondus");
    row("two planes, parallel", "1 1 1 1 / 2 2 2 5", "P1 et P2 sont strictement parallèles");
    row("two planes, decimals", "0.1 0.2 0.3 1 / 0.3 0.6 0.9 3", "P1 et P2 sont confondus");
    row("empty boxes", "", "P1 s'écrit 0 = 0 : tout l'espace\nP2 s'écrit 0 = 0 : tout l'espace");
    row("three coincident", "1 1 1 1 / 2 2 2 2 / 3 3 3 3", "P1, P2 et P3 sont confondus");
    row("three parallel", "1 1 1 1 / 1 1 1 2 / 1 1 1 3",
        "P1, P2 et P3 sont strictement parallèles");
    row("P1 and P3 coincident", "1 1 1 1 / 1 1 1 2 / 2 2 2 2",
        "P1 et P3 sont confondus, P2 leur est strictement parallèle");
    row("P2 and P3 coincident", "1 1 1 1 / 1 1 1 2 / 2 2 2 4",
        "P2 et P3 sont confondus, P1 leur est strictement parallèle");
    row("a row without normal", "1 1 1 1 / 0 0 0 5 / 2 2 2 2",
        "P2 s'écrit 0 = 5 : le système n'a aucune solution\nP1 et P3 sont confondus");
    row("line in P1", "1 1 0 3 / 1 0 0 1 / 0 1 0 2",
        "la droite est contenue dans P1 : les trois plans ont cette droite en commun (faisceau de "
        "plans)");
    row("line parallel to P1", "1 1 0 4 / 1 0 0 1 / 0 1 0 2",
        "la droite est strictement parallèle à P1 : les trois plans forment un prisme, sans point "
        "commun");
    row("line in P1, which is P2", "1 1 0 0 / 1 1 0 0 / 0 1 1 0",
        "la droite est contenue dans P1 : P1 et P2 sont confondus");
    row("line in P2, exchanged: P2 and P3 are one plane", "1 0 0 1 / 0 1 0 2 / 0 2 0 4",
        "la droite est contenue dans P2 : P2 et P3 sont confondus");
    row("line parallel to P2, exchanged", "1 0 0 1 / 0 1 0 2 / 0 2 0 7",
        "la droite est strictement parallèle à P2 : les trois plans n'ont aucun point commun");
    row("n1 parallel to n2", "1 0 0 1 / 1 0 0 2 / 0 0 1 3",
        "la droite est strictement parallèle à P1 : les trois plans n'ont aucun point commun");
    row("P2 without normal", "1 1 1 1 / 0 0 0 5 / 0 0 1 2",
        "P2 s'écrit 0 = 5 : le système n'a aucune solution\nP1 et P3 sont sécants");
    row("determinant under the threshold", "0.00000001 0 0 1 / 0 1 0 2 / 0 0 1 3",
        "la droite perce P1 (det ≠ 0), mais |\u2060det| ne dépasse pas 0.0000001 : le point n'est "
        "pas marqué");
    row("a box beyond the double", "1 1 1 1e999 / 2 2 2 5", "position des plans : incalculable");
}

void TestAnalysis::whichCase()
{
    QFETCH(QString, system);
    QFETCH(QString, settled);
    const TypedRun run = runFrom(system);
    const std::vector<std::string> why = explainVerdict(*run.exact, run.analysis);
    const QStringList expected = settled.split(QLatin1Char('\n'));
    QVERIFY(why.size() > static_cast<std::size_t>(expected.size()));
    QCOMPARE(joined({why.begin(), why.begin() + expected.size()}), expected.join('\n'));
}

// What a screen reader says of the figure.
void TestAnalysis::description_data()
{
    descriptionRows();
}

void TestAnalysis::description()
{
    QFETCH(QString, system);
    QFETCH(QString, description);
    const Analysis run = analyse(planesOf(typedOf(system.toUtf8().constData())));
    QCOMPARE(QString::fromStdString(describeFigure(20, &run)), description);
    QVERIFY(QString::fromStdString(describeFigure(20, nullptr))
                .endsWith(QString::fromUtf8("Aucun plan n'est tracé.")));
}

// The line under the verdict names the case, whichever the verdict.
void TestAnalysis::caseLine_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("line");
    auto row = [](const char *name, const char *system, const char *line) {
        QTest::newRow(name) << QString::fromUtf8(system) << QString::fromUtf8(line);
    };
    // z axis common to x = 0 and y = 0, and in x + y = 0; moved to x + y = 5, three
    // parallel lines.
    row("sheaf", "1 1 0 0 / 1 0 0 0 / 0 1 0 0",
        "Faisceau : les trois plans contiennent la droite de direction (0, 0, 1)");
    row("prism", "1 1 0 5 / 1 0 0 0 / 0 1 0 0",
        "Prisme : les plans se coupent deux à deux selon trois droites parallèles");
    row("parallel pair cut by a third", "1 0 0 1 / 1 0 0 2 / 0 0 1 3",
        "Aucun point commun : P1 et P2 sont strictement parallèles");
    row("parallel pair, exchanged", "1 0 0 1 / 0 1 0 2 / 0 2 0 7",
        "Aucun point commun : P2 et P3 sont strictement parallèles");
    row("coincident pair", "1 0 0 1 / 0 1 0 2 / 0 2 0 4", "P2 et P3 sont confondus");
    row("three through a point", "1 0 0 1 / 0 1 0 2 / 0 0 1 3", "Un seul point commun");
    row("two secant planes", "1 1 1 3 / 1 -1 0 0", "Droite commune, de direction (1, 1, −2)");
    row("two secant planes, thirds", "1 0 0 0 / 0 1/3 1/2 0",
        "Droite commune, de direction (0, −1/2, 1/3) ≈ (0, −0.5, 0.33)");
    row("two parallel planes", "1 1 1 1 / 2 2 2 5",
        "Aucun point commun : P1 et P2 sont strictement parallèles");
    row("two coincident planes", "1 1 1 1 / 2 2 2 2", "P1 et P2 sont confondus");
    row("three parallel, two coincident", "1 1 1 1 / 1 1 1 2 / 2 2 2 2",
        "Aucun point commun : P1 et P3 sont confondus, P2 leur est strictement parallèle");
    row("a row without normal", "1 1 1 1 / 0 0 0 5 / 0 0 1 2",
        "P2 s'écrit 0 = 5 : le système n'a aucune solution ; P1 et P3 sont sécants selon une "
        "droite de direction (1, −1, 0)");
    row("determinant under the threshold", "0.00000001 0 0 1 / 0 1 0 2 / 0 0 1 3",
        "Un seul point commun, non marqué : |\u2060det| ne dépasse pas 0.0000001");
}

void TestAnalysis::caseLine()
{
    QFETCH(QString, system);
    QFETCH(QString, line);
    QCOMPARE(QString::fromStdString(talvenor::caseLine(*runFrom(system).exact)), line);
}

// "|det|" is one unit wherever a line breaks: the case line and the why of a determinant under
// the threshold, as a label wraps them, never end a line at "|".
void TestAnalysis::absoluteDeterminantStaysWhole_data()
{
    QTest::addColumn<QString>("text");
    const TypedRun run = runFrom("0.00000001 0 0 1 / 0 1 0 2 / 0 0 1 3");
    QTest::newRow("case line") << QString::fromStdString(talvenor::caseLine(*run.exact));
    QTest::newRow("why") << joined(explainVerdict(*run.exact, run.analysis));
}

void TestAnalysis::absoluteDeterminantStaysWhole()
{
    QFETCH(QString, text);
    const qsizetype start = text.indexOf(QLatin1Char('|'));
    QVERIFY2(start >= 0, qPrintable(text));
    const qsizetype end = text.indexOf(QLatin1Char('|'), start + 1) + 1;
    QVERIFY(end > start + 1);
    QCOMPARE(text.mid(start, end - start).remove(QChar(0x2060)), QStringLiteral("|det|"));
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary())
        QVERIFY2(at <= start || at >= end, qPrintable(text.left(at) + QStringLiteral("⏎")));
}

// A row whose a, b and c are 0 is no plane: 0 = 0 holds everywhere, 0 = d (d not 0) nowhere.
// The case line says it first, with what follows for the system, then what the planes do; the
// verdict names no line of a row that is no plane. The planes x + y + z = 1, x = y and
// x + 2z = 3 are secant two by two: n1 x n2 = (1, 1, -2), n1 x n3 = (2, -1, -1),
// n2 x n3 = (-2, -2, 1).
void TestAnalysis::rowsThatAreNoPlane_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("line");
    auto row = [](const char *name, const char *system, const char *verdict, const char *line) {
        QTest::newRow(name) << QString::fromUtf8(system) << QString::fromUtf8(verdict)
                            << QString::fromUtf8(line);
    };
    const char *const threeParallel = "Les plans sont // ou confondus";
    const char *const noLine23 = "P2 n'est pas un plan : aucune droite n'est formée par P2 et P3";
    const char *const twoSecant = "Deux plans sécants: droite!";
    row("P1 reads 0 = 0", "0 0 0 0 / 1 -1 0 0 / 1 0 2 3", threeParallel,
        "P1 s'écrit 0 = 0 : tout l'espace ; P2 et P3 sont sécants selon une droite de direction "
        "(−2, −2, 1)");
    row("P1 reads 0 = 5", "0 0 0 5 / 1 -1 0 0 / 1 0 2 3", threeParallel,
        "P1 s'écrit 0 = 5 : le système n'a aucune solution ; P2 et P3 sont sécants selon une "
        "droite de direction (−2, −2, 1)");
    row("P2 reads 0 = 0", "1 1 1 1 / 0 0 0 0 / 1 0 2 3", noLine23,
        "P2 s'écrit 0 = 0 : tout l'espace ; P1 et P3 sont sécants selon une droite de direction "
        "(2, −1, −1)");
    row("P2 reads 0 = -3/2", "1 1 1 1 / 0 0 0 -1.5 / 1 0 2 3", noLine23,
        "P2 s'écrit 0 = −3/2 : le système n'a aucune solution ; P1 et P3 sont sécants selon une "
        "droite de direction (2, −1, −1)");
    // A third row 0 = 0 is how two planes are asked for: it is not said.
    row("P3 reads 0 = 0", "1 1 1 1 / 1 -1 0 0 / 0 0 0 0", twoSecant,
        "Droite commune, de direction (1, 1, −2)");
    row("P3 reads 0 = 1", "1 1 1 1 / 1 -1 0 0 / 0 0 0 1", twoSecant,
        "P3 s'écrit 0 = 1 : le système n'a aucune solution ; P1 et P2 sont sécants selon une "
        "droite de direction (1, 1, −2)");
    row("P2 reads 0 = 0, P1 and P3 parallel", "1 1 1 1 / 0 0 0 0 / 2 2 2 5", threeParallel,
        "P2 s'écrit 0 = 0 : tout l'espace ; P1 et P3 sont strictement parallèles");
    row("P1 and P2 read 0 = 0", "0 0 0 0 / 0 0 0 0 / 1 0 2 3", threeParallel,
        "P1 s'écrit 0 = 0 : tout l'espace ; P2 s'écrit 0 = 0 : tout l'espace ; les solutions "
        "sont les points de P3");
    row("P1 reads 0 = 2, two planes", "0 0 0 2 / 1 -1 0 0", "Deux plans confondus ou parallèles",
        "P1 s'écrit 0 = 2 : le système n'a aucune solution");
}

void TestAnalysis::rowsThatAreNoPlane()
{
    QFETCH(QString, system);
    QFETCH(QString, verdict);
    QFETCH(QString, line);
    const ShownRun shown{20, runFrom(system), std::nullopt};
    const RunWords words = runWords(shown);
    QCOMPARE(QString::fromStdString(words.results.verdict), verdict);
    QCOMPARE(QString::fromStdString(words.caseLine), line);
    // The spoken text, the projector and the page say the same verdict and case.
    const ProjectorTexts said = projectorTexts(*shown.run);
    QCOMPARE(QString::fromStdString(said.verdict), verdict);
    QCOMPARE(QString::fromStdString(said.caseLine), line);
    QVERIFY(QString::fromStdString(words.spoken).startsWith(verdict));
    QVERIFY(QString::fromStdString(words.spoken).endsWith(line));
    QVERIFY(QString::fromStdString(describeFigure(20, &shown.run->analysis)).endsWith(verdict));
    // The printed legend names no row that is no plane: nothing of it is drawn.
    for (int row = 1; row <= 3; ++row)
        if (shown.run->analysis.zeroNormal[row - 1])
            for (const std::string &legend : printedLegend(&shown.run->analysis))
                QVERIFY2(!QString::fromStdString(legend).contains(QStringLiteral("P%1").arg(row)),
                         legend.c_str());
    // The why starts with the rows that are no plane, one a line.
    const QStringList rows =
        line.split(QStringLiteral(" ; ")).filter(QString::fromUtf8(" s'écrit "));
    const QStringList why = QString::fromStdString(words.why).split(QLatin1Char('\n'));
    QCOMPARE(why.mid(0, rows.size()), rows);
}

// The piercing point and the direction of the blue line, exactly, for the room.
void TestAnalysis::exactResults_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("direction");
    // x + y + 5z = 1, x = y, x + y = 4z: the point (2/9, 2/9, 1/9), n2 x n3 = (4, 4, 2).
    QTest::newRow("ninths") << "1 1 5 1 / 1 -1 0 0 / 1 1 -4 0"
                            << QString::fromUtf8("(2/9, 2/9, 1/9) ≈ (0.22, 0.22, 0.11)")
                            << "(4, 4, 2)";
    QTest::newRow("no piercing point") << "1 0 0 1 / 1 0 0 2 / 0 0 1 3"
                                       << ""
                                       << "";
    QTest::newRow("a box beyond the double") << "1 0 0 1e999 / 0 1 0 2 / 0 0 1 3"
                                             << "incalculable"
                                             << "(1, 0, 0)";
}

void TestAnalysis::exactResults()
{
    QFETCH(QString, system);
    QFETCH(QString, point);
    QFETCH(QString, direction);
    const TypedRun run = runFrom(system);
    QCOMPARE(QString::fromStdString(exactPointText(*run.exact, run.analysis)), point);
    QCOMPARE(QString::fromStdString(exactDirectionText(*run.exact, run.analysis)), direction);
}

// The exact case names how the line lies against the third plane, and whether parallel planes
// have a point in common, once for every reader.
void TestAnalysis::exactCase_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QString>("common"); // "yes", "no", or "" for none
    QTest::addColumn<int>("solutions");  // SolutionSet::Kind, or -1 for none
    auto row = [](const char *name, const char *system, LinePosition position, const char *pair,
                  const char *common, int solutions) {
        QTest::newRow(name) << QString::fromUtf8(system) << static_cast<int>(position)
                            << QString::fromUtf8(pair) << QString::fromUtf8(common) << solutions;
    };
    const int none = static_cast<int>(SolutionSet::Kind::None);
    const int infinite = static_cast<int>(SolutionSet::Kind::Infinite);
    const int single = static_cast<int>(SolutionSet::Kind::Single);
    row("sheaf", "1 1 0 0 / 1 0 0 0 / 0 1 0 0", LinePosition::Sheaf, "", "", infinite);
    row("prism", "1 1 0 5 / 1 0 0 0 / 0 1 0 0", LinePosition::Prism, "", "", none);
    row("P1 parallel to P2", "1 0 0 1 / 1 0 0 2 / 0 0 1 3", LinePosition::NoCommonPoint, "1 2", "",
        none);
    row("P2 is P3, exchanged", "1 0 0 1 / 0 1 0 2 / 0 2 0 4", LinePosition::SamePlane, "2 3", "",
        infinite);
    // A determinant 1e-8 that the run does not mark: the exact case still sees one point.
    row("determinant under the threshold", "0.00000001 0 0 1 / 0 1 0 2 / 0 0 1 3",
        LinePosition::Pierces, "", "", single);
    row("a row without normal", "1 1 1 1 / 0 0 0 5 / 0 0 1 2", LinePosition::Unsettled, "", "",
        none);
    row("two parallel planes", "1 1 1 1 / 2 2 2 5", LinePosition::Unsettled, "", "no", none);
    row("two coincident planes", "1 1 1 1 / 2 2 2 2", LinePosition::Unsettled, "", "yes", infinite);
    row("three parallel, two coincident", "1 1 1 1 / 1 1 1 2 / 2 2 2 2", LinePosition::Unsettled,
        "", "no", none);
    row("a box beyond the double", "1 1 1 1e999 / 2 2 2 5", LinePosition::Unsettled, "", "", -1);
}

void TestAnalysis::exactCase()
{
    QFETCH(QString, system);
    QFETCH(int, position);
    QFETCH(QString, pair);
    QFETCH(QString, common);
    QFETCH(int, solutions);
    const ExactCase exact = *runFrom(system).exact;
    QCOMPARE(static_cast<int>(exact.line.position), position);
    if (!pair.isEmpty())
        QCOMPARE(rows({exact.line.pair[0], exact.line.pair[1]}), pair);
    QCOMPARE(exact.commonPoint.has_value(), !common.isEmpty());
    if (exact.commonPoint)
        QCOMPARE(*exact.commonPoint, common == QLatin1String("yes"));
    QCOMPARE(exact.solutions ? static_cast<int>(exact.solutions->kind) : -1, solutions);
    // The point is the solution set's, where there is exactly one.
    QCOMPARE(exact.point.has_value(), solutions == static_cast<int>(SolutionSet::Kind::Single));
}

// A case given from outside, by its relations alone (as the discussion of a family knows them
// at a value of m no box can hold), says what the case made from the numbers says, but the
// direction of a line.
void TestAnalysis::caseFromOutside_data()
{
    QTest::addColumn<QString>("system");
    for (const char *system :
         {"1 1 0 0 / 1 0 0 0 / 0 1 0 0", "1 1 0 5 / 1 0 0 0 / 0 1 0 0",
          "1 0 0 1 / 1 0 0 2 / 0 0 1 3", "1 0 0 1 / 0 1 0 2 / 0 2 0 7",
          "1 0 0 1 / 0 1 0 2 / 0 2 0 4", "1 1 0 0 / 1 1 0 0 / 0 1 1 0", "1 1 1 1 / 2 2 2 5",
          "1 1 1 1 / 2 2 2 2", "1 1 1 1 / 1 1 1 2 / 2 2 2 2", "1 1 1 1 / 1 1 1 2 / 1 1 1 3",
          "1 1 1 1 / 0 0 0 5 / 2 2 2 2", "0 0 0 0 / 1 1 1 1", "1 1 1 1 / 0 0 0 5 / 0 0 1 2",
          "1/100000000 0 0 1 / 0 1 0 2 / 0 0 1 3"})
        QTest::newRow(system) << QString::fromUtf8(system);
}

void TestAnalysis::caseFromOutside()
{
    QFETCH(QString, system);
    const ExactCase numbers = *runFrom(system).exact;
    const ExactCase given = exactCaseOf(FractionFacts(system), numbers.outcome);
    QCOMPARE(static_cast<int>(given.line.position), static_cast<int>(numbers.line.position));
    QCOMPARE(rows({given.line.pair[0], given.line.pair[1]}),
             rows({numbers.line.pair[0], numbers.line.pair[1]}));
    QCOMPARE(given.commonPoint, numbers.commonPoint);
    QCOMPARE(joined(settleVerdict(given)), joined(settleVerdict(numbers)));
    // Only numbers give the direction of a line.
    const QRegularExpression direction(
        QString::fromUtf8(" (selon une droite )?de direction \\([^)]*\\)( ≈ \\([^)]*\\))?"));
    QCOMPARE(QString::fromStdString(talvenor::caseLine(given)),
             QString::fromStdString(talvenor::caseLine(numbers)).remove(direction));
    QVERIFY(!given.solutions && !given.point && !given.determinant);
}

// The words of a run shown: the why with the boxes not read whole first, the value of m said
// before the verdict, the case line and the results; none without a run.
void TestAnalysis::wordsOfARun()
{
    const ShownRun shown{20, runFrom("1 1 1 6 / 1 -1 1 2a / 2 1 -1 1"), std::nullopt};
    const RunWords words = runWords(shown);
    const QStringList why = QString::fromStdString(words.why).split(QLatin1Char('\n'));
    QVERIFY(why.first().startsWith(QString::fromUtf8("P2, terme constant : «")));
    QVERIFY(why.first().endsWith(QString::fromUtf8("» lu comme 2")));
    QCOMPARE(why.mid(1).join(QLatin1Char('\n')),
             joined(explainVerdict(*shown.run->exact, shown.run->analysis)));
    QCOMPARE(words.caseLine, std::string("Un seul point commun"));
    QCOMPARE(words.spoken, projectorTexts(*shown.run).spoken);
    QCOMPARE(words.results.point, resultTexts(shown.run->analysis).point);
    QCOMPARE(words.results.verdict, resultTexts(shown.run->analysis).verdict);

    const ShownRun atM{20, shown.run, ParameterValue{mpq_class(1, 2), "m = 0.5"}};
    QCOMPARE(runWords(atM).spoken, "m = 0.5 : " + words.spoken);
    QCOMPARE(runWords(atM).why, words.why);

    const RunWords none = runWords(ShownRun{20, std::nullopt, std::nullopt});
    QVERIFY(none.why.empty() && none.spoken.empty() && none.caseLine.empty());
}

// Every text the analysis makes of a run, of its figures and of a family in m comes from its
// templates: with a translator installed, nothing French is left outside them.
void TestAnalysis::everySentenceIsATemplate()
{
    setTranslator(marked);
    std::vector<std::string> texts;
    const char *const systems[] = {
        "1 1 0 5 / 1 0 0 0 / 0 1 0 0", // a prism
        "1 1 0 0 / 1 0 0 0 / 0 1 0 0", // a sheaf
        "1 0 0 1 / 0 1 0 2 / 0 0 1 3", // a piercing point
        "1 1 1 1 / 0 0 0 5 / 0 0 1 2", // a row that is no plane
        "1 1 1 1 / 1 1 1 2 / 2 2 2 2", // parallel planes, two coincident
        "0 1 0 1 / 1 0 0 2 / 0 2 0 7", // the line parallel to P2
        "1 1 1 3 / 1 -1 0 0",          // two secant planes
    };
    for (const char *system : systems) {
        const ShownRun shown{20, runFrom(QString::fromUtf8(system)),
                             ParameterValue{mpq_class(1, 2), "m = 0.5"}};
        const RunWords words = runWords(shown);
        const Analysis &analysis = shown.run->analysis;
        for (const std::string &text : {words.why, words.spoken, words.caseLine,
                                        words.results.verdict, describeFigure(20, &analysis)})
            texts.push_back(text);
        const ProjectorTexts said = projectorTexts(*shown.run);
        for (const std::string &text : {said.verdict, said.point, said.direction, said.spoken})
            texts.push_back(text);
        for (const std::string &line : printedLegend(&analysis))
            texts.push_back(line);
        const SpaceScene scene = spaceScene(shown, {"", "", ""});
        texts.push_back(scene.noLine);
        Camera free;
        free.azimuth = 30;
        free.elevation = 20;
        free.zoom = 1.5;
        for (const std::optional<Camera> &camera :
             {std::optional<Camera>(startCamera()), viewAlongLine(scene, startCamera()),
              std::optional<Camera>(free)})
            if (camera) {
                texts.push_back(spokenView(scene, *camera));
                texts.push_back(describeSpace(scene, *camera));
            }
    }
    texts.push_back(spaceScene(ShownRun{20, std::nullopt, std::nullopt}, {}).noLine);
    texts.push_back(describeFigure(20, nullptr));
    for (NamedView view : {NamedView::Start, NamedView::AlongLine, NamedView::AlongX,
                           NamedView::AlongY, NamedView::FromAbove})
        texts.push_back(words::viewButton(view, "Z"));

    BoxTexts family;
    const QStringList boxes = boxesOf(QStringLiteral("1 1 1 1 / 1 m 1 2 / 1 1 m 3"));
    for (int i = 0; i < 12; ++i)
        family[static_cast<std::size_t>(i)] = boxes[i].toStdString();
    const Discussion d = discuss(*readFamily(family).family);
    for (const DiscussionLine &line : d.lines)
        texts.push_back(line.text);
    setTranslator(nullptr);
    QVERIFY(d.lines.size() > 4);

    int marks = 0;
    for (const std::string &text : texts) {
        const QString shown = QString::fromStdString(text);
        marks += shown.count(QString::fromUtf8("«["));
        QVERIFY2(wordsOutsideTemplates(shown).isEmpty(), text.c_str());
    }
    QVERIFY(marks > 100);
    // Back to the French source once the translator is gone.
    QCOMPARE(words::plane(2), std::string("P2"));
}

// The lists of names, and the captions of the space view's buttons, which say the five view
// names with their keys.
void TestAnalysis::listsAndViewNames()
{
    QCOMPARE(words::nameList({}), std::string());
    QCOMPARE(words::nameList({"P2"}), std::string("P2"));
    QCOMPARE(words::nameList({"P1", "P3"}), std::string("P1 et P3"));
    QCOMPARE(words::nameList({"P1", "P2", "P3"}), std::string("P1, P2 et P3"));
    QCOMPARE(words::orList({"m = 1"}), std::string("m = 1"));
    QCOMPARE(words::orList({"m = −2", "m = 0", "m = 1"}), std::string("m = −2, m = 0 ou m = 1"));

    const std::pair<NamedView, const char *> buttons[] = {
        {NamedView::AlongLine, "Dans l'axe de la droite (D)"},
        {NamedView::AlongX, "Dans l'axe des x (X)"},
        {NamedView::AlongY, "Dans l'axe des y (Y)"},
        {NamedView::FromAbove, "Vue de dessus (Z)"},
        {NamedView::Start, "Vue de départ (Origine)"},
    };
    const char *const keys[] = {"D", "X", "Y", "Z", "Origine"};
    for (int k = 0; k < 5; ++k)
        QCOMPARE(words::viewButton(buttons[k].first, keys[k]), std::string(buttons[k].second));
    QCOMPARE(words::viewName(NamedView::None), std::string());
}

QTEST_GUILESS_MAIN(TestAnalysis)
#include "tst_analysis.moc"
