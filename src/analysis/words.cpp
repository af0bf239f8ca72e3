#include "analysis/words.h"

#include "analysis/space_scene.h"
#include "numbers/sentence.h"

namespace talvenor::words
{

namespace
{

std::string say(const char *source)
{
    return translate("analysis", source);
}

std::string say(const char *source, std::initializer_list<std::string_view> arguments)
{
    return fill(translate("analysis", source), arguments);
}

std::string number(long n)
{
    return std::to_string(n);
}

} // namespace

// ---- Names ----

std::string plane(int row)
{
    return say("P%1", {number(row)});
}

std::string nameList(const std::vector<std::string> &names)
{
    if (names.empty())
        return {};
    std::string list = names.back();
    if (names.size() >= 2) {
        std::string head = names[0];
        for (std::size_t k = 1; k + 1 < names.size(); ++k)
            head += ", " + names[k];
        list = say("%1 et %2", {head, names.back()});
    }
    return list;
}

std::string incalculable()
{
    return say("incalculable");
}

std::string positionOfPlanes()
{
    return say("position des plans");
}

std::string positionOfLine()
{
    return say("position de la droite");
}

std::string piercingPoint()
{
    return say("point de percée");
}

std::string determinantName()
{
    return say("det(n1, n2, n3)");
}

std::string crossName(int i, int j)
{
    return say("n%1 × n%2", {number(i), number(j)});
}

std::string viewName(NamedView view)
{
    switch (view) {
    case NamedView::Start:
        return say("Vue de départ");
    case NamedView::AlongLine:
        return say("Dans l'axe de la droite");
    case NamedView::AlongX:
        return say("Dans l'axe des x");
    case NamedView::AlongY:
        return say("Dans l'axe des y");
    case NamedView::FromAbove:
        return say("Vue de dessus");
    case NamedView::None:
        break;
    }
    return {};
}

std::string viewButton(NamedView view, const std::string &key)
{
    return say("%1 (%2)", {viewName(view), key});
}

// ---- The verdicts of a run ----

std::string verdictTwoParallel()
{
    return say("Deux plans confondus ou parallèles");
}

std::string verdictTwoSecant()
{
    return say("Deux plans sécants: droite!");
}

std::string verdictThreeParallel()
{
    return say("Les plans sont // ou confondus");
}

std::string verdictExchanged()
{
    return say("La droite formée par P1 et P3 (droite bleue) est parallèle à P2 ou appartient "
               "à P2");
}

std::string verdictPierces()
{
    return say("La droite formée par P2 et P3 (droite bleue), perce le plan P1");
}

std::string verdictLineParallel()
{
    return say("La droite formée par P2 et P3 (droite bleue) est parallèle à P1 ou appartient "
               "à P1");
}

// ---- How planes and the line lie ----

std::string notAPlaneNoPoint(const std::string &plane, const std::string &rightSide)
{
    return say("%1 n'est pas un plan : 0 = %2 (aucun point)", {plane, rightSide});
}

std::string notAPlaneAllSpace(const std::string &plane)
{
    return say("%1 n'est pas un plan : 0 = 0 (tout l'espace)", {plane});
}

std::string twoSecant(const std::string &a, const std::string &b)
{
    return say("%1 et %2 sont sécants", {a, b});
}

std::string twoCoincident(const std::string &a, const std::string &b)
{
    return say("%1 et %2 sont confondus", {a, b});
}

std::string twoStrictlyParallel(const std::string &a, const std::string &b)
{
    return say("%1 et %2 sont strictement parallèles", {a, b});
}

std::string threeCoincident(const std::string &a, const std::string &b, const std::string &c)
{
    return say("%1, %2 et %3 sont confondus", {a, b, c});
}

std::string threeStrictlyParallel(const std::string &a, const std::string &b, const std::string &c)
{
    return say("%1, %2 et %3 sont strictement parallèles", {a, b, c});
}

std::string twoCoincidentThirdParallel(const std::string &a, const std::string &b,
                                       const std::string &c)
{
    return say("%1 et %2 sont confondus, %3 leur est strictement parallèle", {a, b, c});
}

std::string noLineCoincident(const std::string &a, const std::string &b)
{
    return say("%1 et %2 ne définissent pas une droite : ils sont confondus", {a, b});
}

std::string noLineParallel(const std::string &a, const std::string &b)
{
    return say("%1 et %2 n'ont pas de droite commune : ils sont strictement parallèles", {a, b});
}

std::string piercesUnmarked(const std::string &plane)
{
    return say("la droite perce %1 (det ≠ 0), mais |det| ne dépasse pas 0.0000001 : le point "
               "n'est pas marqué",
               {plane});
}

std::string lineInPlaneCoincident(const std::string &plane, const std::string &a,
                                  const std::string &b)
{
    return say("la droite est contenue dans %1 : %2 et %3 sont confondus", {plane, a, b});
}

std::string lineInPlaneSheaf(const std::string &plane)
{
    return say("la droite est contenue dans %1 : les trois plans ont cette droite en commun "
               "(faisceau de plans)",
               {plane});
}

std::string lineParallelPrism(const std::string &plane)
{
    return say("la droite est strictement parallèle à %1 : les trois plans forment un prisme, "
               "sans point commun",
               {plane});
}

std::string lineParallelNoPoint(const std::string &plane)
{
    return say("la droite est strictement parallèle à %1 : les trois plans n'ont aucun point "
               "commun",
               {plane});
}

// ---- The case line ----

std::string noCommonPoint(const std::string &relation)
{
    return say("Aucun point commun : %1", {relation});
}

std::string caseUnmarkedPoint()
{
    return say("Un seul point commun, non marqué : |det| ne dépasse pas 0.0000001");
}

std::string caseSheaf()
{
    return say("Faisceau : les trois plans contiennent la droite");
}

std::string casePrism()
{
    return say("Prisme : les plans se coupent deux à deux selon trois droites parallèles");
}

std::string caseNoCommonPointParallel(const std::string &a, const std::string &b)
{
    return say("Aucun point commun : %1 et %2 sont strictement parallèles", {a, b});
}

std::string caseCommonLine(const std::string &direction)
{
    return say("Droite commune, de direction %1", {direction});
}

std::string caseOnePoint()
{
    return say("Un seul point commun");
}

// ---- The results, the spoken text and the figure's description ----

std::string spokenPoint(const std::string &verdict, const std::string &x, const std::string &y,
                        const std::string &z)
{
    return say("%1. Point de percée : x = %2, y = %3, z = %4.", {verdict, x, y, z});
}

std::string spokenPointIncalculable(const std::string &verdict)
{
    return say("%1. Point de percée incalculable.", {verdict});
}

std::string obliqueView(const std::string &scale)
{
    return say("Vue oblique de l'espace à l'échelle %1 : axe des y vers la droite, axe des z "
               "vers le haut, axe des x vers le bas à gauche.",
               {scale});
}

std::string noPlaneDrawn()
{
    return say("Aucun plan n'est tracé.");
}

std::string planeDrawnBlack(const std::string &name)
{
    return say("Le plan %1 est tracé en noir par ses traces sur les plans des axes.", {name});
}

std::string planesDrawnBlack(const std::string &names)
{
    return say("Les plans %1 sont tracés en noir par leurs traces sur les plans des axes.",
               {names});
}

std::string notDrawnZeroNormal(const std::string &plane)
{
    return say("%1 n'est pas tracé : ses coefficients de x, y et z sont nuls.", {plane});
}

std::string commonLineDrawnBlack()
{
    return say("Leur droite commune est tracée en noir.");
}

std::string blueLineNotDrawn(const std::string &names, const std::string &plane)
{
    return say("La droite bleue, commune à %1, n'est pas tracée : les coefficients de x, y et z "
               "de %2 sont nuls.",
               {names, plane});
}

std::string blueLineNoDirection(const std::string &names)
{
    return say("La droite bleue est commune à %1 ; son vecteur directeur est incalculable.",
               {names});
}

std::string blueLineDirection(const std::string &names, const std::string &x, const std::string &y,
                              const std::string &z)
{
    return say("La droite bleue est commune à %1, de vecteur directeur (%2, %3, %4).",
               {names, x, y, z});
}

std::string pointNotMarked()
{
    return say("Le point de percée est incalculable : il n'est pas marqué.");
}

std::string pointMarked(const std::string &x, const std::string &y, const std::string &z)
{
    return say("Point de percée (%1, %2, %3), marqué d'un disque rouge.", {x, y, z});
}

std::string verdictIs(const std::string &verdict)
{
    return say("Verdict : %1", {verdict});
}

std::string scaleIs(const std::string &scale)
{
    return say("Échelle : %1", {scale});
}

std::string projectorPoint(const std::string &x, const std::string &y, const std::string &z)
{
    return say("Point de percée :  x = %1   y = %2   z = %3", {x, y, z});
}

std::string exactPoint(const std::string &point)
{
    return say("Point de percée :  %1", {point});
}

std::string exactDirection(const std::string &direction)
{
    return say("Vecteur directeur :  %1", {direction});
}

std::string atValueOfM(const std::string &m, const std::string &text)
{
    return say("%1 : %2", {m, text});
}

// ---- The printed legend ----

std::string legendAxes()
{
    return say("Axes : trait continu du côté positif, pointillés du côté négatif.");
}

std::string legendPlane(const std::string &name, bool commonLine)
{
    return commonLine ? say("Plan %1 : ses traces sur les plans des axes, en points espacés, en "
                            "trait épais dans le premier octant ; leur droite commune de même.",
                            {name})
                      : say("Plan %1 : ses traces sur les plans des axes, en points espacés, en "
                            "trait épais dans le premier octant.",
                            {name});
}

std::string legendPlanes(const std::string &names, bool commonLine)
{
    return commonLine
               ? say("Plans %1 : leurs traces sur les plans des axes, en points espacés, en trait "
                     "épais dans le premier octant ; leur droite commune de même.",
                     {names})
               : say("Plans %1 : leurs traces sur les plans des axes, en points espacés, en trait "
                     "épais dans le premier octant.",
                     {names});
}

std::string legendBlueLine(const std::string &a, const std::string &b)
{
    return say("Droite commune à %1 et %2 (la droite bleue) : la ligne de points serrés, en trait "
               "épais dans le premier octant ; en pointillés, ses verticales jusqu'au plan z = 0 "
               "et son ombre sur ce plan.",
               {a, b});
}

std::string legendPoint()
{
    return say("Point de percée : le disque cerclé, construit depuis l'origine par le chemin en "
               "pointillés.");
}

// ---- The discussion of a family ----

std::string mEquals(const std::string &value)
{
    return say("m = %1", {value});
}

std::string mNearly(const std::string &value)
{
    return say("m ≈ %1", {value});
}

std::string mIsNot(const std::string &value)
{
    return say("m ≠ %1", {value});
}

std::string mIsNotEither(const std::string &first, const std::string &value)
{
    return say("%1 et m ≠ %2", {first, value});
}

std::string mOutside(const std::string &values)
{
    return say("m ∉ {%1}", {values});
}

std::string orList(const std::vector<std::string> &items)
{
    if (items.empty())
        return {};
    if (items.size() == 1)
        return items[0];
    std::string head = items[0];
    for (std::size_t k = 1; k + 1 < items.size(); ++k)
        head += ", " + items[k];
    return say("%1 ou %2", {head, items.back()});
}

std::string noCommonPointSet()
{
    return say("Aucun point commun");
}

std::string onePointSet(const std::string &solution)
{
    return say("Un seul point commun : %1", {solution});
}

std::string infinitePointsSet(const std::string &solution)
{
    return say("Une infinité de points communs : %1", {solution});
}

std::string familyRefusal(const std::string &box, const std::string &quoted,
                          const std::string &reason)
{
    return say("%1 : %2 — %3", {box, quoted, reason});
}

std::string determinantAtRoot(bool vanishes)
{
    return vanishes ? say("det(n1, n2, n3) = 0") : say("det(n1, n2, n3) = ≠ 0");
}

std::string solutionsAtRoot(int augmentedRank, int rank)
{
    if (augmentedRank > rank)
        return say("Aucun point commun");
    switch (rank) {
    case 0:
        return say("Une infinité de points communs : tout l'espace");
    case 1:
        return say("Une infinité de points communs : un plan");
    case 2:
        return say("Une infinité de points communs : une droite");
    default:
        break;
    }
    return say("Un seul point commun : un point");
}

std::string determinantZeroForAll()
{
    return say("det(n1, n2, n3) = 0 pour toute valeur de m");
}

std::string determinantIs(const std::string &polynomial)
{
    return say("det(n1, n2, n3) = %1", {polynomial});
}

std::string determinantIsFactored(const std::string &polynomial, const std::string &factored)
{
    return say("det(n1, n2, n3) = %1 = %2", {polynomial, factored});
}

std::string determinantNeverZero()
{
    return say("det(n1, n2, n3) ne s'annule pour aucune valeur réelle de m");
}

std::string determinantZeroFor(const std::string &values)
{
    return say("det(n1, n2, n3) = 0 pour %1", {values});
}

std::string forEveryM()
{
    return say("Pour tout réel m");
}

std::string forM(const std::string &condition)
{
    return say("Pour %1", {condition});
}

std::string onePointWhen(const std::string &when)
{
    return say("%1 : un seul point commun", {when});
}

std::string pointOfFamily(const std::string &x, const std::string &y, const std::string &z)
{
    return say("x = %1   y = %2   z = %3", {x, y, z});
}

std::string caseHeading(const std::string &when, const std::string &verdict)
{
    return say("%1 : %2", {when, verdict});
}

std::string generalCase(const std::string &when, const std::string &m)
{
    return say("%1 (ici m = %2)", {when, m});
}

// ---- The space view ----

std::string noLineNotAPlane(const std::string &plane)
{
    return say("Aucune droite : %1 n'est pas un plan.", {plane});
}

std::string noLineIncalculable(const std::string &plane)
{
    return say("Aucune droite : %1 est incalculable.", {plane});
}

std::string noLineParallelOrCoincident()
{
    return say("Aucune droite : les plans sont parallèles ou confondus.");
}

std::string noLineCoincident3D(const std::string &a, const std::string &b)
{
    return say("Aucune droite : %1 et %2 sont confondus.", {a, b});
}

std::string noLineParallel3D(const std::string &a, const std::string &b)
{
    return say("Aucune droite : %1 et %2 sont parallèles.", {a, b});
}

std::string noLineBeforeRun()
{
    return say("Aucune droite : appuyez d'abord sur RUN.");
}

std::string angles(long azimuth, long elevation)
{
    return say("azimut %1°, hauteur %2°", {number(azimuth), number(elevation)});
}

std::string anglesZoomed(long azimuth, long elevation, long zoom)
{
    return say("azimut %1°, hauteur %2°, zoom %3 %",
               {number(azimuth), number(elevation), number(zoom)});
}

std::string spokenNamedView(NamedView view, const std::string &angles)
{
    return say("%1 ; %2", {viewName(view), angles});
}

std::string alongLinePoint()
{
    return say("la droite se voit comme un point");
}

std::string alongLineSheaf()
{
    return say("on voit trois droites qui se coupent en un point");
}

std::string alongLinePrism()
{
    return say("on voit un triangle");
}

std::string alongLinePierced(const std::string &a, const std::string &b)
{
    return say("on voit %1 et %2 se couper sur le point de percée", {a, b});
}

std::string alongLineTwoSecant()
{
    return say("on voit deux droites qui se coupent");
}

std::string spokenAlongLine(const std::string &seen, const std::string &angles)
{
    return say("%1 : %2 ; %3", {viewName(NamedView::AlongLine), seen, angles});
}

std::string describedStart()
{
    return say("Vue de départ, dans la direction de la vue oblique.");
}

std::string describedAlongX()
{
    return say("Vue dans l'axe des x : y vers la droite, z vers le haut.");
}

std::string describedAlongY()
{
    return say("Vue dans l'axe des y : x vers la gauche, z vers le haut.");
}

std::string describedFromAbove()
{
    return say("%1.", {viewName(NamedView::FromAbove)});
}

std::string describedAngles(long azimuth, long elevation)
{
    return say("Vue d'azimut %1° et de hauteur %2°.", {number(azimuth), number(elevation)});
}

std::string describedAlongLine()
{
    return say("Vue dans l'axe de la droite : la droite se voit comme un point.");
}

std::string describedAlongLineSheaf()
{
    return say("Vue dans l'axe de la droite : les trois plans ont cette droite en commun ; on les "
               "voit comme trois droites qui se coupent en un point.");
}

std::string describedAlongLinePrism()
{
    return say("Vue dans l'axe de la droite : les trois plans se coupent selon trois droites "
               "parallèles ; on voit un triangle.");
}

std::string describedAlongLinePierced(const std::string &a, const std::string &b,
                                      const std::string &plane)
{
    return say("Vue dans l'axe de la droite : %1 et %2 se voient comme deux droites, qui se "
               "coupent au point où la droite perce %3.",
               {a, b, plane});
}

std::string describedAlongLineTwoSecant()
{
    return say("Vue dans l'axe de la droite : les deux plans se voient comme deux droites qui se "
               "coupent en un point.");
}

std::string scaleAxesRed(int scale)
{
    return say("Échelle %1. Axes en rouge.", {number(scale)});
}

std::string scaleGrownAxesRed(int scale, long reach)
{
    return say("Échelle %1, la boîte agrandie jusqu'à %2 pour contenir le point de percée. Axes "
               "en rouge.",
               {number(scale), number(reach)});
}

std::string planeShown(const std::string &plane)
{
    return say("%1.", {plane});
}

std::string planeShownEquation(const std::string &plane, const std::string &equation)
{
    return say("%1 : %2.", {plane, equation});
}

std::string planeSameAs(const std::string &plane, const std::string &same)
{
    return say("%1 est confondu avec %2, tracé une fois.", {plane, same});
}

std::string notAPlaneNotDrawn(const std::string &plane)
{
    return say("%1 n'est pas un plan : il n'est pas tracé.", {plane});
}

std::string notAPlaneEquationNotDrawn(const std::string &plane, const std::string &equation)
{
    return say("%1 : %2 n'est pas un plan : il n'est pas tracé.", {plane, equation});
}

std::string incalculableNotDrawn(const std::string &plane)
{
    return say("%1 est incalculable : il n'est pas tracé.", {plane});
}

std::string lineOutOfBox(const std::string &a, const std::string &b)
{
    return say("La droite commune à %1 et %2 passe hors de la boîte.", {a, b});
}

std::string lineBlue(const std::string &a, const std::string &b)
{
    return say("La droite commune à %1 et %2 est en bleu, épaisse.", {a, b});
}

std::string lineBlack(const std::string &a, const std::string &b)
{
    return say("La droite commune à %1 et %2 est en noir, épaisse.", {a, b});
}

std::string otherLineGrey()
{
    return say("Une autre droite commune à deux plans est en gris.");
}

std::string otherLinesGrey()
{
    return say("Les autres droites communes à deux plans sont en gris.");
}

std::string lookAlongCommonLine(const std::string &a, const std::string &b)
{
    return say("Regarder dans la direction de la droite commune à %1 et %2 : les plans qui la "
               "contiennent se voient comme des droites",
               {a, b});
}

std::string legendEquation(const std::string &names, const std::string &equation)
{
    return say("%1 : %2", {names, equation});
}

std::string legendSame(const std::string &names, const std::string &same)
{
    return say("%1 = %2", {names, same});
}

std::string legendNotAPlane(const std::string &plane)
{
    return say("%1 (pas un plan)", {plane});
}

std::string legendNotAPlaneEquation(const std::string &plane, const std::string &equation)
{
    return say("%1 : %2 (pas un plan)", {plane, equation});
}

std::string legendIncalculable(const std::string &plane)
{
    return say("%1 : incalculable", {plane});
}

std::string legendCommonLine(const std::string &a, const std::string &b)
{
    return say("droite commune à %1 et %2", {a, b});
}

std::string scaleOf(int scale)
{
    return say("Échelle %1", {number(scale)});
}

} // namespace talvenor::words
