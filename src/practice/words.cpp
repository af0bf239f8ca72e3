/*
 * Builds every sentence that practice says about a student's answer. Each function passes one
 * whole French template through say, and when the sentence has slots, fill puts the caller's
 * already written names, equations or numbers into %1, %2, %3. Integer counts and ranks go through
 * number first, so every argument reaches fill as text. The functions keep no state and can be
 * called in any order. A verdict's ✓ or ✗ sits inside its template, so the mark is translated
 * together with its sentence.
 */
#include "practice/words.h"

#include "numbers/sentence.h"

#include <string>

namespace talvenor::practice::words
{

namespace
{

// Every template in this file comes through here, so all of them share the "practice" context of
// translate. The source text is passed exactly as written, placeholders included.
std::string say(const char *source)
{
    return translate("practice", source);
}

// Plain std::to_string, with no grouping and no locale: 12 becomes "12". The int counts and ranks
// used below widen to long without loss before they are written.
std::string number(long n)
{
    return std::to_string(n);
}

} // namespace

// ---- Reading an answer ----

std::string emptyAnswer()
{
    return say("Aucune réponse n'est écrite.");
}

std::string notANumber(const std::string &quoted)
{
    // Only %1 changes here. The quoted text is inserted as given, so the caller supplies any
    // quotation marks, and the example numbers stay fixed in the template.
    return fill(say("%1 n'est pas un nombre : écrivez par exemple 3, −1/2 ou 0,25."), {quoted});
}

std::string dividesByZero(const std::string &quoted)
{
    return fill(say("%1 divise par zéro."), {quoted});
}

std::string numberTooLong(const std::string &quoted)
{
    return fill(say("%1 est trop long pour être lu exactement."), {quoted});
}

std::string threeCoordinates(int found)
{
    // found is the number of coordinates the answer actually had, and it is written by number.
    // With found = 2 the sentence ends "la réponse en a 2."
    return fill(say("Trois coordonnées séparées par « ; » sont attendues, par exemple "
                    "(1 ; −2 ; 1/3) : la réponse en a %1."),
                {number(found)});
}

std::string ambiguousCommas()
{
    return say("Les virgules se lisent de deux façons ici : séparez les coordonnées par « ; », "
               "par exemple (0,5 ; 1 ; 2).");
}

std::string coordinateMissing(const std::string &unknown)
{
    // unknown names the missing coordinate, for instance "y". The sample line is the same one
    // notUnderstoodInLine uses, so both messages show a single form.
    return fill(say("L'équation de %1 manque : une droite s'écrit x = 1 + 2t ; y = −t ; z = 3."),
                {unknown});
}

std::string coordinateTwice(const std::string &unknown)
{
    return fill(say("%1 est donné deux fois."), {unknown});
}

std::string twoParameters(const std::string &first, const std::string &second)
{
    // The two parameter letters appear in the order they are passed, first as %1 and second as %2.
    return fill(say("Un seul paramètre est attendu, mais %1 et %2 sont deux lettres différentes."),
                {first, second});
}

std::string notUnderstoodInLine(const std::string &quoted)
{
    return fill(say("%1 n'est pas compris : une droite s'écrit x = 1 + 2t ; y = −t ; z = 3."),
                {quoted});
}

std::string oneEqualsSign()
{
    return say("Une équation de plan s'écrit avec un seul signe « = », par exemple "
               "2x − y + z = 3.");
}

std::string notUnderstoodInPlane(const std::string &quoted)
{
    return fill(say("%1 n'est pas compris : un plan s'écrit comme 2x − y + z = 3."), {quoted});
}

std::string noUnknownInPlane()
{
    return say("Cette équation n'a pas de terme en x, en y ni en z : ce n'est pas un plan.");
}

std::string fieldsBesideTriple()
{
    return say("Écrivez le point entier dans le premier champ, ou une coordonnée par champ, "
               "pas les deux.");
}

std::string directionAfterEquations()
{
    return say("La droite est déjà écrite par ses équations : laissez vide le champ du vecteur "
               "directeur.");
}

std::string coordinateEmpty(const std::string &unknown)
{
    return fill(say("La coordonnée %1 manque."), {unknown});
}

std::string directionMissing()
{
    return say("Le vecteur directeur manque.");
}

// ---- What each answer control asks ----

std::string askPosition()
{
    return say("Réponse : position des plans");
}

std::string askPositionAt(const std::string &m)
{
    // The whole text after "pour" comes from the caller, and this template adds nothing after it.
    return fill(say("Réponse : position pour %1"), {m});
}

std::string askX()
{
    return say("Réponse : x du point");
}

std::string askY()
{
    return say("Réponse : y du point");
}

std::string askZ()
{
    return say("Réponse : z du point");
}

std::string askLinePoint()
{
    return say("Réponse : point de la droite");
}

std::string askDirection()
{
    return say("Réponse : vecteur directeur");
}

std::string askPlane()
{
    return say("Réponse : équation du plan");
}

std::string askValuesOfM()
{
    return say("Réponse : valeurs particulières de m");
}

std::string askParallelPair(const std::string &a, const std::string &b)
{
    // a and b are plane names written by the caller, and they are placed in the order given.
    return fill(say("Réponse : %1 et %2 sont parallèles"), {a, b});
}

// ---- The choices of a position ----

std::string shapePoint()
{
    // These texts match the examples that check.h gives for the names of the choices, "un seul
    // point" and "prisme : …".
    return say("un seul point");
}

std::string shapeLine()
{
    return say("une droite");
}

std::string shapePlane()
{
    return say("un plan");
}

std::string shapeNone()
{
    return say("aucun point");
}

std::string configurationSheaf()
{
    return say("faisceau : trois plans distincts passant par une même droite");
}

std::string configurationTwoCoincidentThirdSecant()
{
    return say("deux plans confondus et un troisième sécant");
}

std::string configurationPrism()
{
    return say("prisme : sécants deux à deux selon trois droites parallèles");
}

std::string configurationTwoParallelThirdSecant()
{
    return say("deux plans strictement parallèles et un troisième sécant");
}

std::string configurationThreeParallel()
{
    return say("trois plans strictement parallèles");
}

std::string configurationTwoCoincidentThirdParallel()
{
    return say("deux plans confondus et un troisième strictement parallèle");
}

std::string configurationTwoSecant()
{
    return say("deux plans sécants");
}

std::string configurationTwoParallel()
{
    return say("deux plans strictement parallèles");
}

std::string configurationTwoCoincident()
{
    return say("deux plans confondus");
}

// ---- The position ----

std::string positionRight()
{
    return say("✓ C'est juste : c'est bien la position des plans.");
}

std::string configurationMissing()
{
    // This is the one ✗ sentence here that confirms the solution set is right. It asks only for
    // the missing configuration, so it fits an answer whose shape matches but whose configuration
    // is not yet chosen.
    return say("✗ L'ensemble des solutions est juste ; choisissez aussi la configuration des "
               "plans.");
}

std::string notOnePointDeterminantZero()
{
    // Takes no value, because the zero determinant is written as the literal 0 in the template.
    // The three determinant sentences below instead receive a nonzero det as text.
    return say("✗ Non : det(n1, n2, n3) = 0, les trois normales sont coplanaires : il n'y a pas "
               "un seul point commun.");
}

std::string noLineDeterminant(const std::string &det)
{
    // det is the nonzero determinant, already written, for instance "−3". The sentence says it
    // rules out a common line without naming the right position.
    return fill(say("✗ Non : det(n1, n2, n3) = %1 n'est pas nul : les plans n'ont pas une droite "
                    "en commun."),
                {det});
}

std::string noPlaneDeterminant(const std::string &det)
{
    return fill(say("✗ Non : det(n1, n2, n3) = %1 n'est pas nul : les plans ne sont pas "
                    "confondus."),
                {det});
}

std::string someSolutionDeterminant(const std::string &det)
{
    return fill(say("✗ Non : det(n1, n2, n3) = %1 n'est pas nul : le système a une solution."),
                {det});
}

std::string noLineRanks(int rank, int augmented)
{
    // rank belongs to the three normals and augmented to the full matrix. With rank 2 and
    // augmented 3 the sentence reads "de rang 2 et la matrice complète de rang 3".
    return fill(say("✗ Non : les normales sont de rang %1 et la matrice complète de rang %2 : les "
                    "plans n'ont pas une droite en commun."),
                {number(rank), number(augmented)});
}

std::string notAllCoincidentRanks(int rank, int augmented)
{
    return fill(say("✗ Non : les normales sont de rang %1 et la matrice complète de rang %2 : les "
                    "plans ne sont pas tous confondus."),
                {number(rank), number(augmented)});
}

std::string someSolutionRanks(int rank)
{
    // One rank is enough, because the sentence states that both matrices share it.
    return fill(say("✗ Non : les normales et la matrice complète sont de même rang %1 : le système "
                    "a des solutions."),
                {number(rank)});
}

std::string notOnePointRanks(int rank)
{
    return fill(say("✗ Non : les normales sont de rang %1 : il n'y a pas un seul point commun."),
                {number(rank)});
}

std::string pairCoincident(const std::string &a, const std::string &b)
{
    return fill(say("✗ Non : %1 et %2 sont confondus, ce n'est pas cette configuration."), {a, b});
}

std::string noneCoincident()
{
    return say("✗ Non : aucun des plans n'est confondu avec un autre.");
}

std::string pairParallel(const std::string &a, const std::string &b)
{
    return fill(say("✗ Non : les normales de %1 et %2 sont colinéaires, ce n'est pas cette "
                    "configuration."),
                {a, b});
}

std::string noneParallel()
{
    return say("✗ Non : aucune normale n'est colinéaire à une autre : aucun plan n'est parallèle "
               "à un autre.");
}

std::string allParallel()
{
    return say("✗ Non : les trois normales sont colinéaires : aucun plan n'en coupe un autre.");
}

std::string pairNotParallel(const std::string &a, const std::string &b, const std::string &cross)
{
    // The argument list is a, b, cross, but the template puts %3 first. The written quantity cross
    // leads the sentence, and the two plane names follow it.
    return fill(say("✗ Non : %3 n'est pas nul : %1 et %2 ne sont pas parallèles."), {a, b, cross});
}

// ---- A point ----

std::string pointRight()
{
    return say("✓ C'est juste : ce point est sur les trois plans.");
}

std::string notOnePointToGive()
{
    return say("✗ Les plans n'ont pas un seul point commun : il n'y a pas de point à donner.");
}

std::string approximate(const std::string &coordinates)
{
    // coordinates is the student's triple as written. The sentence rejects it for being an
    // approximate value, not for lying off the planes.
    return fill(say("✗ %1 : valeur approchée : la valeur exacte est attendue."), {coordinates});
}

std::string pointOnSome(const std::string &on, const std::string &off, const std::string &left,
                        const std::string &value, const std::string &right)
{
    // on and off name the planes the point lies on and the planes it misses. left, value and right
    // then describe one missed equation: its left side, its value at the point, and the right side
    // it should equal.
    return fill(say("✗ Votre point est sur %1, pas sur %2 : %3 vaut %4 au lieu de %5."),
                {on, off, left, value, right});
}

std::string pointOnNone(const std::string &left, const std::string &value, const std::string &right)
{
    // Uses the same three equation slots as pointOnSome, with no list of planes because the point
    // is on none of them.
    return fill(say("✗ Votre point n'est sur aucun des plans : %1 vaut %2 au lieu de %3."),
                {left, value, right});
}

// ---- A line ----

std::string lineRight()
{
    return say("✓ C'est juste : cette droite est commune aux plans.");
}

std::string noLineToGive()
{
    return say("✗ Les plans n'ont pas une droite en commun : il n'y a pas de droite à donner.");
}

std::string zeroDirection()
{
    return say("✗ Le vecteur u est nul : il ne dirige aucune droite.");
}

std::string lineOff(const std::string &planes, const std::string &left, const std::string &value,
                    const std::string &right)
{
    // A is the given point of the line and planes names the planes it misses. The rest gives one
    // such equation's left side, its value at A, and its right side.
    return fill(say("✗ A n'est pas sur %1 : %2 vaut %3 au lieu de %4."),
                {planes, left, value, right});
}

std::string directionOff(const std::string &planes, const std::string &row,
                         const std::string &product)
{
    // row is the index written after n, so "2" gives "u · n2". product is the nonzero dot product,
    // already written.
    return fill(say("✗ u n'est pas parallèle à %1 : u · n%2 = %3."), {planes, row, product});
}

std::string lineAndDirectionOff(const std::string &pointPlanes, const std::string &directionPlanes)
{
    // For when both the point and the direction fail. It names the planes for each part but gives
    // no numbers.
    return fill(say("✗ A n'est pas sur %1, et u n'est pas parallèle à %2."),
                {pointPlanes, directionPlanes});
}

// ---- A plane ----

std::string planeRight()
{
    // Accepts any nonzero multiple of the common plane, as "à un facteur près" says. The
    // proportion itself is judged by checkPlane.
    return say("✓ C'est juste : c'est le plan commun, à un facteur près.");
}

std::string noPlaneToGive()
{
    return say("✗ Les plans ne sont pas tous confondus : il n'y a pas de plan à donner.");
}

std::string notProportional(const std::string &plane)
{
    return fill(say("✗ Les coefficients de votre équation ne sont pas proportionnels à ceux de "
                    "%1."),
                {plane});
}

// ---- Parallel pairs ----

std::string pairsRight()
{
    return say("✓ C'est juste : ce sont bien les plans parallèles.");
}

std::string pairWronglyParallel(const std::string &a, const std::string &b,
                                const std::string &cross)
{
    // Has the same three slots as pairNotParallel in the same %1, %2, %3 order. Here the plane
    // names lead the sentence and the cross quantity closes it.
    return fill(say("✗ %1 et %2 ne sont pas parallèles : %3 n'est pas nul."), {a, b, cross});
}

std::string pairMissing()
{
    return say("✗ Il manque une paire de plans parallèles.");
}

// ---- The discussion in m ----

std::string valuesRight()
{
    return say("✓ C'est juste : ce sont les valeurs particulières de m.");
}

std::string oneValueMissing()
{
    return say("✗ Il manque une valeur.");
}

std::string valuesMissing(int count)
{
    // The plural template suits counts of two or more. A single missing value has its own singular
    // sentence in oneValueMissing.
    return fill(say("✗ Il manque %1 valeurs."), {number(count)});
}

std::string valueNotRoot(const std::string &m, const std::string &det)
{
    // m is the value the student offered and det is the determinant, both written by the caller.
    return fill(say("✗ %1 n'annule pas det = %2."), {m, det});
}

std::string valueNotSpecial(const std::string &m)
{
    return fill(say("✗ %1 n'est pas une valeur particulière : la position des plans y est celle "
                    "des autres valeurs."),
                {m});
}

std::string notAValueToAnswer(const std::string &m)
{
    return fill(say("✗ %1 n'est pas une des valeurs particulières."), {m});
}

std::string irrationalFamily(const std::string &values)
{
    // values lists the irrational special values, already written, and they go between the
    // parentheses. There is no ✓ or ✗ because this sentence is for the teacher, not a verdict.
    return fill(say("Cette famille a des valeurs particulières irrationnelles (%1) : sa "
                    "discussion ne se pratique pas ici."),
                {values});
}

std::string familyNotDiscussed(const std::string &why)
{
    // why is a whole sentence placed after the colon. The template ends at %1, so why must carry
    // its own final punctuation.
    return fill(say("Cette famille ne se discute pas : %1"), {why});
}

} // namespace talvenor::practice::words
