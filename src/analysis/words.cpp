/*
 * Builds every French sentence that the analysis, the space view and the printed page show or
 * speak, one function per sentence. Each function passes a fixed template through translate under
 * the "analysis" context and, where the template has slots %1, %2…, fills them with its string
 * arguments in order. Callers such as why.cpp first turn a row number into a plane's name with
 * plane(), then hand that name to a sentence function. Nothing here formats a coordinate or
 * fraction: values arrive already written, and only whole numbers (rows, angles, zoom, scale,
 * reach) are turned into digits, by number(). The functions keep no state between calls, so they
 * can be called in any order.
 */
#include "analysis/words.h"

#include "analysis/space_scene.h"
#include "numbers/sentence.h"

namespace talvenor::words
{

namespace
{

// Digits in base ten with a leading '-' for negatives and no grouping, e.g. -55 gives "-55". It is
// used for rows, angles, zoom, scale and reach alike.
std::string number(long n)
{
    return std::to_string(n);
}

} // namespace

// ---- Names ----

std::string plane(int row)
{
    // Rows are numbered from 1, as in why.cpp, so row 2 gives "P2". No range check is made, so 0
    // would give "P0".
    return fill(translate("analysis", "P%1"), {number(row)});
}

// Joins names French-style: commas between all but the last two, and "et" before the last. For
// {"P1", "P2", "P3"} the head is "P1, P2" and the result is "P1, P2 et P3".
std::string nameList(const std::vector<std::string> &names)
{
    // An empty list gives an empty string rather than an "et" with nothing around it.
    if (names.empty())
        return {};
    // Starting from the last name covers the one-name case: {"P2"} returns "P2" without the
    // template.
    std::string list = names.back();
    if (names.size() >= 2) {
        std::string head = names[0];
        // The bound k + 1 < size stops before the last name, which the template adds after "et".
        // With two names the loop does not run and the head is names[0] alone.
        for (std::size_t k = 1; k + 1 < names.size(); ++k)
            head += ", " + names[k];
        list = fill(translate("analysis", "%1 et %2"), {head, names.back()});
    }
    return list;
}

// Names a relation that cannot be said: why.cpp pairs it with an absent value in quantityLine when
// a row of the planes is not known.
std::string positionOfPlanes()
{
    return translate("analysis", "position des plans");
}

// The same for the relation of the line against the third plane, used by relationOfLine when a row
// is not known.
std::string positionOfLine()
{
    return translate("analysis", "position de la droite");
}

// Label of the Point quantity in explainRun, followed there by the point's three fractions.
std::string piercingPoint()
{
    return translate("analysis", "point de percée");
}

// Label of the Determinant quantity; the n1, n2, n3 are the normals of the rows as typed.
std::string determinantName()
{
    return translate("analysis", "det(n1, n2, n3)");
}

// Label of a cross product; crossName(1, 3) gives "n1 × n3", matching ExactQuantity::Cross13.
std::string crossName(int i, int j)
{
    return fill(translate("analysis", "n%1 × n%2"), {number(i), number(j)});
}

// The name a view has, shared by the buttons, the spoken text and the description so that all
// three read alike.
std::string viewName(NamedView view)
{
    switch (view) {
    case NamedView::Start:
        return translate("analysis", "Vue de départ");
    case NamedView::AlongLine:
        return translate("analysis", "Dans l'axe de la droite");
    case NamedView::AlongX:
        return translate("analysis", "Dans l'axe des x");
    case NamedView::AlongY:
        return translate("analysis", "Dans l'axe des y");
    case NamedView::FromAbove:
        return translate("analysis", "Vue de dessus");
    // A view without a name has no words: the result is empty.
    case NamedView::None:
        break;
    }
    return {};
}

// A button's text is the view's name with its key in brackets, e.g. FromAbove with "Z" gives "Vue
// de dessus (Z)".
std::string viewButton(NamedView view, const std::string &key)
{
    return fill(translate("analysis", "%1 (%2)"), {viewName(view), key});
}

// ---- The verdicts of a run ----

std::string verdictTwoParallel()
{
    // Verdict texts are fixed strings with no slot. The ones that leave two cases open ("confondus
    // ou parallèles", "parallèle … ou appartient") are settled afterwards by settleVerdict in
    // why.cpp.
    return translate("analysis", "Deux plans confondus ou parallèles");
}

std::string verdictTwoSecant()
{
    return translate("analysis", "Deux plans sécants: droite!");
}

// Writes "parallel" with the sign "//"; verdictThreeParallelWritten below spells the word out
// instead.
std::string verdictThreeParallel()
{
    return translate("analysis", "Les plans sont // ou confondus");
}

std::string verdictExchanged()
{
    // The line here is the one common to P1 and P3, after the rows were exchanged; relationOfLine
    // is asked about rows 1, 3 and 2 for this verdict.
    return translate(
        "analysis", "La droite formée par P1 et P3 (droite bleue) est parallèle à P2 ou appartient "
                    "à P2");
}

std::string verdictPierces()
{
    // The line common to P2 and P3 piercing P1. This verdict needs no settling, and settle in
    // why.cpp returns nothing for it.
    return translate("analysis", "La droite formée par P2 et P3 (droite bleue), perce le plan P1");
}

std::string verdictLineParallel()
{
    // The same two cases as verdictExchanged, but for the line of P2 and P3 against P1. why.cpp
    // settles it with relationOfLine(…, 2, 3, 1).
    return translate(
        "analysis", "La droite formée par P2 et P3 (droite bleue) est parallèle à P1 ou appartient "
                    "à P1");
}

std::string verdictNoLine(const std::string &plane, const std::string &a, const std::string &b)
{
    // The slots take, in order, the row that is not a plane and the two rows whose line is missing
    // because of it.
    return fill(
        translate("analysis", "%1 n'est pas un plan : aucune droite n'est formée par %2 et %3"),
        {plane, a, b});
}

std::string verdictThreeParallelWritten()
{
    return translate("analysis", "Les plans sont parallèles ou confondus");
}

// ---- How planes and the line lie ----

std::string notAPlaneNoPoint(const std::string &plane, const std::string &rightSide)
{
    // rightSide is the written d of a row whose a, b and c vanish, so the row reads as an equation
    // with no solution, e.g. "P2 s'écrit 0 = 5 : …". why.cpp uses this only when that right side
    // does not vanish.
    return fill(translate("analysis", "%1 s'écrit 0 = %2 : le système n'a aucune solution"),
                {plane, rightSide});
}

std::string notAPlaneAllSpace(const std::string &plane)
{
    // For a row 0 = 0, which every point satisfies; why.cpp chooses it when the right side
    // vanishes.
    return fill(translate("analysis", "%1 s'écrit 0 = 0 : tout l'espace"), {plane});
}

std::string twoSecant(const std::string &a, const std::string &b)
{
    // why.cpp's pair() says this when the normals are not parallel, and the coincident or strictly
    // parallel forms otherwise.
    return fill(translate("analysis", "%1 et %2 sont sécants"), {a, b});
}

std::string twoSecantAlong(const std::string &a, const std::string &b, const std::string &direction)
{
    // The direction is the written cross product of the two normals, used by relationOfRows when
    // asked withDirection.
    return fill(translate("analysis", "%1 et %2 sont sécants selon une droite de direction %3"),
                {a, b, direction});
}

std::string solutionsArePlane(const std::string &plane)
{
    // Said when exactly one row is a plane and the other rows are 0 = 0, so the system reduces to
    // that plane.
    return fill(translate("analysis", "les solutions sont les points de %1"), {plane});
}

std::string twoCoincident(const std::string &a, const std::string &b)
{
    return fill(translate("analysis", "%1 et %2 sont confondus"), {a, b});
}

std::string twoStrictlyParallel(const std::string &a, const std::string &b)
{
    return fill(translate("analysis", "%1 et %2 sont strictement parallèles"), {a, b});
}

std::string threeCoincident(const std::string &a, const std::string &b, const std::string &c)
{
    // Said only when all three normals are parallel and the planes coincide pairwise.
    return fill(translate("analysis", "%1, %2 et %3 sont confondus"), {a, b, c});
}

std::string threeStrictlyParallel(const std::string &a, const std::string &b, const std::string &c)
{
    return fill(translate("analysis", "%1, %2 et %3 sont strictement parallèles"), {a, b, c});
}

std::string twoCoincidentThirdParallel(const std::string &a, const std::string &b,
                                       const std::string &c)
{
    // Argument order matters: the first two slots name the coinciding pair and the third the plane
    // parallel to both. why.cpp works out that order from which pair coincides.
    return fill(translate("analysis", "%1 et %2 sont confondus, %3 leur est strictement parallèle"),
                {a, b, c});
}

std::string noLineCoincident(const std::string &a, const std::string &b)
{
    // For a line asked of two planes that turn out to be one, so no line exists; relationOfLine
    // checks this before the third plane.
    return fill(
        translate("analysis", "%1 et %2 ne définissent pas une droite : ils sont confondus"),
        {a, b});
}

std::string noLineParallel(const std::string &a, const std::string &b)
{
    // The other failure of two planes to form a line: parallel normals without coincidence.
    return fill(translate("analysis",
                          "%1 et %2 n'ont pas de droite commune : ils sont strictement parallèles"),
                {a, b});
}

std::string piercesUnmarked(const std::string &plane)
{
    // Said when the determinant is not zero, so the line does meet the plane, but the point was
    // not marked. U+2060 is a word joiner, which keeps the bar next to "det" when the text wraps.
    return fill(
        translate(
            "analysis",
            "la droite perce %1 (det ≠ 0), mais |\u2060det| ne dépasse pas 0.0000001 : le point "
            "n'est pas marqué"),
        {plane});
}

std::string lineInPlaneCoincident(const std::string &plane, const std::string &a,
                                  const std::string &b)
{
    // The first slot is the third plane. The others are the two rows it coincides among, which
    // why.cpp passes smaller first so the pair always reads in row order.
    return fill(translate("analysis", "la droite est contenue dans %1 : %2 et %3 sont confondus"),
                {plane, a, b});
}

std::string lineInPlaneSheaf(const std::string &plane)
{
    // Said when the augmented matrix has rank 2 and no pair coincides: three distinct planes
    // through one line.
    return fill(
        translate("analysis",
                  "la droite est contenue dans %1 : les trois plans ont cette droite en commun "
                  "(faisceau de plans)"),
        {plane});
}

std::string lineParallelPrism(const std::string &plane)
{
    // Chosen over lineParallelNoPoint when the third plane is secant to both planes of the line,
    // so the three meet pairwise along parallel lines.
    return fill(
        translate("analysis",
                  "la droite est strictement parallèle à %1 : les trois plans forment un prisme, "
                  "sans point commun"),
        {plane});
}

std::string lineParallelNoPoint(const std::string &plane)
{
    // The rest of the rank-3 case: the third plane is parallel to one of the two, so no prism
    // forms and nothing is common.
    return fill(
        translate("analysis",
                  "la droite est strictement parallèle à %1 : les trois plans n'ont aucun point "
                  "commun"),
        {plane});
}

// ---- The case line ----

std::string noCommonPoint(const std::string &relation)
{
    // Prefixes an already composed relation sentence, so any of the sentences above can become a
    // case line.
    return fill(translate("analysis", "Aucun point commun : %1"), {relation});
}

std::string caseUnmarkedPoint()
{
    return translate("analysis",
                     "Un seul point commun, non marqué : |\u2060det| ne dépasse pas 0.0000001");
}

std::string caseSheaf()
{
    return translate("analysis", "Faisceau : les trois plans contiennent la droite");
}

std::string caseSheafDirection(const std::string &direction)
{
    // The form of caseSheaf used when the direction of the line is known; the direction arrives
    // written.
    return fill(
        translate("analysis", "Faisceau : les trois plans contiennent la droite de direction %1"),
        {direction});
}

std::string casePrism()
{
    return translate("analysis",
                     "Prisme : les plans se coupent deux à deux selon trois droites parallèles");
}

std::string caseNoCommonPointParallel(const std::string &a, const std::string &b)
{
    return fill(translate("analysis", "Aucun point commun : %1 et %2 sont strictement parallèles"),
                {a, b});
}

std::string caseCommonLine(const std::string &direction)
{
    return fill(translate("analysis", "Droite commune, de direction %1"), {direction});
}

std::string caseOnePoint()
{
    return translate("analysis", "Un seul point commun");
}

// ---- The results, the spoken text and the figure's description ----

std::string spokenPoint(const std::string &verdict, const std::string &x, const std::string &y,
                        const std::string &z)
{
    // The verdict is a full sentence before the period, and x, y and z are already written, in
    // whatever form the caller chose.
    return fill(translate("analysis", "%1. Point de percée : x = %2, y = %3, z = %4."),
                {verdict, x, y, z});
}

std::string spokenPointIncalculable(const std::string &verdict)
{
    // The spoken form when the point cannot be computed; the verdict still comes first.
    return fill(translate("analysis", "%1. Point de percée incalculable."), {verdict});
}

std::string obliqueView(const std::string &scale)
{
    // Describes the fixed orientation of the oblique figure; the scale arrives written.
    return fill(
        translate("analysis",
                  "Vue oblique de l'espace à l'échelle %1 : axe des y vers la droite, axe des z "
                  "vers le haut, axe des x vers le bas à gauche."),
        {scale});
}

std::string noPlaneDrawn()
{
    return translate("analysis", "Aucun plan n'est tracé.");
}

std::string planeDrawnBlack(const std::string &name)
{
    // The singular form, for one plane; planesDrawnBlack takes several names already joined into
    // one string, such as nameList gives.
    return fill(translate("analysis",
                          "Le plan %1 est tracé en noir par ses traces sur les plans des axes."),
                {name});
}

std::string planesDrawnBlack(const std::string &names)
{
    return fill(
        translate("analysis",
                  "Les plans %1 sont tracés en noir par leurs traces sur les plans des axes."),
        {names});
}

std::string notDrawnZeroNormal(const std::string &plane)
{
    return fill(
        translate("analysis", "%1 n'est pas tracé : ses coefficients de x, y et z sont nuls."),
        {plane});
}

std::string commonLineDrawnBlack()
{
    return translate("analysis", "Leur droite commune est tracée en noir.");
}

std::string blueLineNotDrawn(const std::string &names, const std::string &plane)
{
    // names is the pair of planes carrying the blue line, and plane is the row whose x, y and z
    // coefficients vanish, so no line can be drawn.
    return fill(
        translate("analysis",
                  "La droite bleue, commune à %1, n'est pas tracée : les coefficients de x, y et z "
                  "de %2 sont nuls."),
        {names, plane});
}

std::string blueLineNoDirection(const std::string &names)
{
    return fill(
        translate("analysis",
                  "La droite bleue est commune à %1 ; son vecteur directeur est incalculable."),
        {names});
}

std::string blueLineDirection(const std::string &names, const std::string &x, const std::string &y,
                              const std::string &z)
{
    // The direction's three components arrive written, one per slot.
    return fill(translate("analysis",
                          "La droite bleue est commune à %1, de vecteur directeur (%2, %3, %4)."),
                {names, x, y, z});
}

std::string pointNotMarked()
{
    return translate("analysis", "Le point de percée est incalculable : il n'est pas marqué.");
}

std::string pointMarked(const std::string &x, const std::string &y, const std::string &z)
{
    return fill(translate("analysis", "Point de percée (%1, %2, %3), marqué d'un disque rouge."),
                {x, y, z});
}

std::string verdictIs(const std::string &verdict)
{
    return fill(translate("analysis", "Verdict : %1"), {verdict});
}

std::string nothingDrawnYet()
{
    return translate("analysis", "Rien n'est encore tracé.");
}

std::string scaleIs(const std::string &scale)
{
    return fill(translate("analysis", "Échelle : %1"), {scale});
}

std::string projectorPoint(const std::string &x, const std::string &y, const std::string &z)
{
    // The extra spaces around the coordinates are part of the template and separate them on
    // screen.
    return fill(translate("analysis", "Point de percée :  x = %1   y = %2   z = %3"), {x, y, z});
}

std::string exactPoint(const std::string &point)
{
    return fill(translate("analysis", "Point de percée :  %1"), {point});
}

std::string exactDirection(const std::string &direction)
{
    return fill(translate("analysis", "Vecteur directeur :  %1"), {direction});
}

std::string atValueOfM(const std::string &m, const std::string &text)
{
    // Puts a value of m before a sentence, e.g. "m = 2 : …"; mEquals and mNearly make that first
    // part.
    return fill(translate("analysis", "%1 : %2"), {m, text});
}

// ---- The printed legend ----

std::string legendAxes()
{
    return translate("analysis",
                     "Axes : trait continu du côté positif, pointillés du côté négatif.");
}

std::string legendPlane(const std::string &name, bool commonLine)
{
    // Two whole templates rather than one with an appended clause, so each sentence is translated
    // as a unit. commonLine adds that the line common to the planes is drawn the same way.
    return commonLine
               ? fill(
                     translate("analysis",
                               "Plan %1 : ses traces sur les plans des axes, en points espacés, en "
                               "trait épais dans le premier octant ; leur droite commune de même."),
                     {name})
               : fill(
                     translate("analysis",
                               "Plan %1 : ses traces sur les plans des axes, en points espacés, en "
                               "trait épais dans le premier octant."),
                     {name});
}

std::string legendPlanes(const std::string &names, bool commonLine)
{
    // The plural of legendPlane, with the same choice on commonLine; names is one already joined
    // string.
    return commonLine
               ? fill(translate("analysis",
                                "Plans %1 : leurs traces sur les plans des axes, en points "
                                "espacés, en trait "
                                "épais dans le premier octant ; leur droite commune de même."),
                      {names})
               : fill(translate("analysis", "Plans %1 : leurs traces sur les plans des axes, en "
                                            "points espacés, en trait "
                                            "épais dans le premier octant."),
                      {names});
}

std::string legendBlueLine(const std::string &a, const std::string &b)
{
    // a and b are the two planes whose line is the blue one. The sentence also covers its
    // verticals and shadow on z = 0.
    return fill(
        translate(
            "analysis",
            "Droite commune à %1 et %2 (la droite bleue) : la ligne de points serrés, en trait "
            "épais dans le premier octant ; en pointillés, ses verticales jusqu'au plan z = 0 "
            "et son ombre sur ce plan."),
        {a, b});
}

std::string legendPoint()
{
    return translate(
        "analysis",
        "Point de percée : le disque cerclé, construit depuis l'origine par le chemin en "
        "pointillés.");
}

// ---- The discussion of a family ----

std::string mEquals(const std::string &value)
{
    return fill(translate("analysis", "m = %1"), {value});
}

std::string mNearly(const std::string &value)
{
    return fill(translate("analysis", "m ≈ %1"), {value});
}

std::string mIsNot(const std::string &value)
{
    return fill(translate("analysis", "m ≠ %1"), {value});
}

std::string mIsNotEither(const std::string &first, const std::string &value)
{
    // Chains exclusions: first may already be "m ≠ 1", so mIsNotEither("m ≠ 1", "2") gives "m ≠ 1
    // et m ≠ 2".
    return fill(translate("analysis", "%1 et m ≠ %2"), {first, value});
}

std::string mOutside(const std::string &values)
{
    // values is one written list; the braces of the set come from the template.
    return fill(translate("analysis", "m ∉ {%1}"), {values});
}

// Like nameList but with "ou". {"m = 1", "m = 2", "m = 3"} gives "m = 1, m = 2 ou m = 3", and one
// item is returned as it is.
std::string orList(const std::vector<std::string> &items)
{
    if (items.empty())
        return {};
    if (items.size() == 1)
        return items[0];
    std::string head = items[0];
    for (std::size_t k = 1; k + 1 < items.size(); ++k)
        head += ", " + items[k];
    return fill(translate("analysis", "%1 ou %2"), {head, items.back()});
}

std::string noCommonPointSet()
{
    return translate("analysis", "Aucun point commun");
}

std::string onePointSet(const std::string &solution)
{
    return fill(translate("analysis", "Un seul point commun : %1"), {solution});
}

std::string infinitePointsSet(const std::string &solution)
{
    return fill(translate("analysis", "Une infinité de points communs : %1"), {solution});
}

std::string familyRefusal(const std::string &box, const std::string &quoted,
                          const std::string &reason)
{
    // Names the box, quotes what it holds, then gives the reason, e.g. a box name, its quoted text
    // and why it cannot be used.
    return fill(translate("analysis", "%1 : %2 — %3"), {box, quoted, reason});
}

std::string determinantAtRoot(bool vanishes)
{
    return vanishes ? translate("analysis", "det(n1, n2, n3) = 0")
                    : translate("analysis", "det(n1, n2, n3) = ≠ 0");
}

// Decided from the two ranks of the system: a larger augmented rank means no common point.
// Otherwise the rank sets the set of solutions. Rank 2 with augmented rank 3 gives "Aucun point
// commun". Rank 2 with augmented rank 2 gives a line.
std::string solutionsAtRoot(int augmentedRank, int rank)
{
    if (augmentedRank > rank)
        return noCommonPointSet();
    // Ranks 0, 1 and 2 leave 3, 2 and 1 free directions (space, plane, line); any other rank falls
    // through to the single point.
    switch (rank) {
    case 0:
        return translate("analysis", "Une infinité de points communs : tout l'espace");
    case 1:
        return translate("analysis", "Une infinité de points communs : un plan");
    case 2:
        return translate("analysis", "Une infinité de points communs : une droite");
    default:
        break;
    }
    return translate("analysis", "Un seul point commun : un point");
}

std::string determinantZeroForAll()
{
    return translate("analysis", "det(n1, n2, n3) = 0 pour toute valeur de m");
}

std::string determinantIs(const std::string &polynomial)
{
    return fill(translate("analysis", "det(n1, n2, n3) = %1"), {polynomial});
}

std::string determinantIsFactored(const std::string &polynomial, const std::string &factored)
{
    // The determinant both expanded and factored, side by side.
    return fill(translate("analysis", "det(n1, n2, n3) = %1 = %2"), {polynomial, factored});
}

std::string determinantNeverZero()
{
    return translate("analysis", "det(n1, n2, n3) ne s'annule pour aucune valeur réelle de m");
}

std::string determinantZeroFor(const std::string &values)
{
    return fill(translate("analysis", "det(n1, n2, n3) = 0 pour %1"), {values});
}

std::string forEveryM()
{
    return translate("analysis", "Pour tout réel m");
}

std::string forM(const std::string &condition)
{
    return fill(translate("analysis", "Pour %1"), {condition});
}

std::string onePointWhen(const std::string &when)
{
    // when is a condition on m, such as forM or forEveryM give, so the result reads "Pour m ≠ 1 :
    // un seul point commun".
    return fill(translate("analysis", "%1 : un seul point commun"), {when});
}

std::string pointOfFamily(const std::string &x, const std::string &y, const std::string &z)
{
    return fill(translate("analysis", "x = %1   y = %2   z = %3"), {x, y, z});
}

std::string caseHeading(const std::string &when, const std::string &verdict)
{
    // Heads one case of the discussion: a condition on m, then its verdict, with the same "%1 :
    // %2" shape as atValueOfM.
    return fill(translate("analysis", "%1 : %2"), {when, verdict});
}

std::string generalCase(const std::string &when, const std::string &m)
{
    // Marks the general case with the value of m the figure is drawn at, e.g. "Pour m ≠ 1 (ici m =
    // 0)".
    return fill(translate("analysis", "%1 (ici m = %2)"), {when, m});
}

// ---- The space view ----

std::string noLineNotAPlane(const std::string &plane)
{
    // Reasons the space view gives for showing no line, each a full sentence beginning "Aucune
    // droite".
    return fill(translate("analysis", "Aucune droite : %1 n'est pas un plan."), {plane});
}

std::string noLineIncalculable(const std::string &plane)
{
    return fill(translate("analysis", "Aucune droite : %1 est incalculable."), {plane});
}

std::string noLineParallelOrCoincident()
{
    return translate("analysis", "Aucune droite : les plans sont parallèles ou confondus.");
}

std::string noLineCoincident3D(const std::string &a, const std::string &b)
{
    return fill(translate("analysis", "Aucune droite : %1 et %2 sont confondus."), {a, b});
}

std::string noLineParallel3D(const std::string &a, const std::string &b)
{
    return fill(translate("analysis", "Aucune droite : %1 et %2 sont parallèles."), {a, b});
}

std::string noLineBeforeRun()
{
    // Said before any run, when the scene shows only the axes.
    return translate("analysis", "Aucune droite : appuyez d'abord sur RUN.");
}

std::string angles(long azimuth, long elevation)
{
    // Whole degrees. The azimuth's range of 0 to 359 is up to the caller: the number is written as
    // given.
    return fill(translate("analysis", "azimut %1°, hauteur %2°"),
                {number(azimuth), number(elevation)});
}

std::string anglesZoomed(long azimuth, long elevation, long zoom)
{
    // The zoom is a whole percentage, e.g. 150 gives "zoom 150 %".
    return fill(translate("analysis", "azimut %1°, hauteur %2°, zoom %3 %"),
                {number(azimuth), number(elevation), number(zoom)});
}

std::string spokenNamedView(NamedView view, const std::string &angles)
{
    // A named view comes before its angles, e.g. "Vue de dessus ; azimut 0°, hauteur 90°". With
    // NamedView::None the name part is empty.
    return fill(translate("analysis", "%1 ; %2"), {viewName(view), angles});
}

std::string alongLinePoint()
{
    // The short phrases from here to alongLineParallel fill the middle slot of spokenAlongLine,
    // saying what the view along the line shows.
    return translate("analysis", "la droite se voit comme un point");
}

std::string alongLineSheaf()
{
    return translate("analysis", "on voit trois droites qui se coupent en un point");
}

std::string alongLinePrism()
{
    return translate("analysis", "on voit un triangle");
}

std::string alongLinePierced(const std::string &a, const std::string &b)
{
    return fill(translate("analysis", "on voit %1 et %2 se couper sur le point de percée"), {a, b});
}

std::string alongLineTwoSecant()
{
    return translate("analysis", "on voit deux droites qui se coupent");
}

std::string alongLineParallel(const std::string &a, const std::string &b, const std::string &c)
{
    // Two parallel planes cut by the third are seen along the line as two parallel lines cut by a
    // third; the first two slots name the parallel pair.
    return fill(
        translate("analysis", "%1 et %2 se voient comme deux droites parallèles, coupées par %3"),
        {a, b, c});
}

std::string spokenAlongLine(const std::string &seen, const std::string &angles)
{
    // Name, what is seen, then the angles, e.g. "Dans l'axe de la droite : on voit un triangle ;
    // azimut 45°, …".
    return fill(translate("analysis", "%1 : %2 ; %3"),
                {viewName(NamedView::AlongLine), seen, angles});
}

std::string describedStart()
{
    // The described forms are full sentences for the screen reader, longer than the spoken ones
    // and saying which way the axes point.
    return translate("analysis", "Vue de départ, dans la direction de la vue oblique.");
}

std::string describedAlongX()
{
    return translate("analysis", "Vue dans l'axe des x : y vers la droite, z vers le haut.");
}

std::string describedAlongY()
{
    return translate("analysis", "Vue dans l'axe des y : x vers la gauche, z vers le haut.");
}

std::string describedFromAbove()
{
    // Reuses the view's own name, so the description reads exactly as the button.
    return fill(translate("analysis", "%1."), {viewName(NamedView::FromAbove)});
}

std::string describedAngles(long azimuth, long elevation)
{
    return fill(translate("analysis", "Vue d'azimut %1° et de hauteur %2°."),
                {number(azimuth), number(elevation)});
}

std::string describedAlongLine()
{
    return translate("analysis", "Vue dans l'axe de la droite : la droite se voit comme un point.");
}

std::string describedAlongLineSheaf()
{
    return translate(
        "analysis",
        "Vue dans l'axe de la droite : les trois plans ont cette droite en commun ; on les "
        "voit comme trois droites qui se coupent en un point.");
}

std::string describedAlongLinePrism()
{
    return translate("analysis",
                     "Vue dans l'axe de la droite : les trois plans se coupent selon trois droites "
                     "parallèles ; on voit un triangle.");
}

std::string describedAlongLinePierced(const std::string &a, const std::string &b,
                                      const std::string &plane)
{
    // a and b are seen as two lines meeting where the line pierces the third plane, named in the
    // last slot.
    return fill(
        translate("analysis",
                  "Vue dans l'axe de la droite : %1 et %2 se voient comme deux droites, qui se "
                  "coupent au point où la droite perce %3."),
        {a, b, plane});
}

std::string describedAlongLineTwoSecant()
{
    return translate(
        "analysis",
        "Vue dans l'axe de la droite : les deux plans se voient comme deux droites qui se "
        "coupent en un point.");
}

std::string describedAlongLineParallel(const std::string &a, const std::string &b,
                                       const std::string &c)
{
    return fill(translate("analysis", "Vue dans l'axe de la droite : %1 et %2 se voient comme deux "
                                      "droites parallèles, coupées par %3."),
                {a, b, c});
}

std::string scaleAxesRed(int scale)
{
    return fill(translate("analysis", "Échelle %1. Axes en rouge."), {number(scale)});
}

std::string scaleGrownAxesRed(int scale, long reach)
{
    // reach is the half-side of the box after growing to hold the piercing point, written as a
    // whole number beside the scale.
    return fill(
        translate("analysis",
                  "Échelle %1, la boîte agrandie jusqu'à %2 pour contenir le point de percée. Axes "
                  "en rouge."),
        {number(scale), number(reach)});
}

std::string planeShown(const std::string &plane)
{
    // Sentences for a row of the space view: a plane, with its equation when written, one that
    // coincides with an earlier row and is drawn once, one that is no plane, or one that cannot be
    // computed.
    return fill(translate("analysis", "%1."), {plane});
}

std::string planeShownEquation(const std::string &plane, const std::string &equation)
{
    return fill(translate("analysis", "%1 : %2."), {plane, equation});
}

std::string planeSameAs(const std::string &plane, const std::string &same)
{
    return fill(translate("analysis", "%1 est confondu avec %2, tracé une fois."), {plane, same});
}

std::string notAPlaneNotDrawn(const std::string &plane)
{
    return fill(translate("analysis", "%1 n'est pas un plan : il n'est pas tracé."), {plane});
}

std::string notAPlaneEquationNotDrawn(const std::string &plane, const std::string &equation)
{
    return fill(translate("analysis", "%1 : %2 n'est pas un plan : il n'est pas tracé."),
                {plane, equation});
}

std::string incalculableNotDrawn(const std::string &plane)
{
    return fill(translate("analysis", "%1 est incalculable : il n'est pas tracé."), {plane});
}

std::string lineOutOfBox(const std::string &a, const std::string &b)
{
    // Said when the line common to two planes misses the box, so nothing of it is drawn.
    return fill(translate("analysis", "La droite commune à %1 et %2 passe hors de la boîte."),
                {a, b});
}

std::string lineBlue(const std::string &a, const std::string &b)
{
    // The blue and black forms name the pair whose line is the figure's line; every other common
    // line is covered by the grey sentences.
    return fill(translate("analysis", "La droite commune à %1 et %2 est en bleu, épaisse."),
                {a, b});
}

std::string lineBlack(const std::string &a, const std::string &b)
{
    return fill(translate("analysis", "La droite commune à %1 et %2 est en noir, épaisse."),
                {a, b});
}

std::string otherLineGrey()
{
    // The singular and plural grey sentences name no planes: they only count whether one other
    // line or several are drawn.
    return translate("analysis", "Une autre droite commune à deux plans est en gris.");
}

std::string otherLinesGrey()
{
    return translate("analysis", "Les autres droites communes à deux plans sont en gris.");
}

std::string lookAlongCommonLine(const std::string &a, const std::string &b)
{
    // Names the line the view along it is turned to; the planes that hold it then appear edge on,
    // as lines.
    return fill(
        translate("analysis",
                  "Regarder dans la direction de la droite commune à %1 et %2 : les plans qui la "
                  "contiennent se voient comme des droites"),
        {a, b});
}

std::string legendEquation(const std::string &names, const std::string &equation)
{
    // Legend entries for the space view, each "names : text"; legendSame uses "=" to join a row
    // with the earlier row it coincides with.
    return fill(translate("analysis", "%1 : %2"), {names, equation});
}

std::string legendSame(const std::string &names, const std::string &same)
{
    return fill(translate("analysis", "%1 = %2"), {names, same});
}

std::string legendNotAPlane(const std::string &plane)
{
    return fill(translate("analysis", "%1 (pas un plan)"), {plane});
}

std::string legendNotAPlaneEquation(const std::string &plane, const std::string &equation)
{
    return fill(translate("analysis", "%1 : %2 (pas un plan)"), {plane, equation});
}

std::string legendIncalculable(const std::string &plane)
{
    return fill(translate("analysis", "%1 : incalculable"), {plane});
}

std::string legendCommonLine(const std::string &a, const std::string &b)
{
    return fill(translate("analysis", "droite commune à %1 et %2"), {a, b});
}

std::string scaleOf(int scale)
{
    // The scale alone, written as digits, with no sentence around it.
    return fill(translate("analysis", "Échelle %1"), {number(scale)});
}

// ---- What the windows tell a screen reader ----

std::string sliderOfM(const std::string &low, const std::string &high)
{
    // The bounds of m arrive written, so the slider's text shows them as the discussion writes
    // them.
    return fill(translate("analysis", "Valeur de m, de %1 à %2"), {low, high});
}

std::string spaceViewKeys()
{
    // Lists every key of the space view in one sentence, for the screen reader to say once.
    return translate("analysis",
                     "Touches : flèches pour tourner, + et − pour zoomer ; D, X, Y, Z et Origine "
                     "pour les vues des boutons ; F11 pour le plein écran ; Échap pour fermer.");
}

std::string spaceViewFullScreen()
{
    return translate("analysis", "Vue 3D en plein écran");
}

std::string spaceViewWindowed()
{
    return translate("analysis", "Vue 3D en fenêtre");
}

} // namespace talvenor::words
