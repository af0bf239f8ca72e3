#pragma once
// The wording place of the analysis: every sentence the analysis says of a run, of a family in
// m and of the space view, each one whole template written once (numbers/sentence.h). Names
// and numbers come in as arguments, already written: a plane's name from plane(), a list of
// names from nameList(), numbers as their texts. Each function is named for what it says; the
// French it gives is in its body.
#include "numbers/words.h"

#include <string>
#include <vector>

namespace talvenor
{

enum class NamedView;

namespace words
{

// ---- Names ----
std::string plane(int row);                             // "P1"
std::string nameList(const std::vector<std::string> &); // "P1", "P1 et P2", "P1, P2 et P3"
// "incalculable" is the numbers' word (numbers/words.h).
// The names of the quantities of the exact why.
std::string positionOfPlanes();
std::string positionOfLine();
std::string piercingPoint();
std::string determinantName();                                  // "det(n1, n2, n3)"
std::string crossName(int i, int j);                            // "n1 × n2"
std::string viewName(NamedView view);                           // "Vue de dessus"; empty for None
std::string viewButton(NamedView view, const std::string &key); // "Vue de dessus (Z)"

// ---- The verdicts of a run ----
std::string verdictTwoParallel();
std::string verdictTwoSecant();
std::string verdictThreeParallel();
std::string verdictExchanged();
std::string verdictPierces();
std::string verdictLineParallel();
// Instead of a verdict on the line common to two rows when one of them is no plane.
std::string verdictNoLine(const std::string &plane, const std::string &a, const std::string &b);
// The verdict on three parallel planes as the discussion writes it, the word written out.
std::string verdictThreeParallelWritten();

// ---- How planes and the line lie (the exact why) ----
// A row that is no plane: "P3 s'écrit 0 = 1 : le système n'a aucune solution", "P2 s'écrit
// 0 = 0 : tout l'espace".
std::string notAPlaneNoPoint(const std::string &plane, const std::string &rightSide);
std::string notAPlaneAllSpace(const std::string &plane);
std::string twoSecant(const std::string &a, const std::string &b);
std::string twoSecantAlong(const std::string &a, const std::string &b,
                           const std::string &direction);
std::string solutionsArePlane(const std::string &plane);
std::string twoCoincident(const std::string &a, const std::string &b);
std::string twoStrictlyParallel(const std::string &a, const std::string &b);
std::string threeCoincident(const std::string &a, const std::string &b, const std::string &c);
std::string threeStrictlyParallel(const std::string &a, const std::string &b, const std::string &c);
std::string twoCoincidentThirdParallel(const std::string &a, const std::string &b,
                                       const std::string &c);
std::string noLineCoincident(const std::string &a, const std::string &b);
std::string noLineParallel(const std::string &a, const std::string &b);
std::string piercesUnmarked(const std::string &plane);
std::string lineInPlaneCoincident(const std::string &plane, const std::string &a,
                                  const std::string &b);
std::string lineInPlaneSheaf(const std::string &plane);
std::string lineParallelPrism(const std::string &plane);
std::string lineParallelNoPoint(const std::string &plane);

// ---- The case line ----
std::string noCommonPoint(const std::string &relation); // "Aucun point commun : …"
std::string caseUnmarkedPoint();
std::string caseSheaf();
std::string caseSheafDirection(const std::string &direction);
std::string casePrism();
std::string caseNoCommonPointParallel(const std::string &a, const std::string &b);
std::string caseCommonLine(const std::string &direction);
std::string caseOnePoint(); // "Un seul point commun"

// ---- The results, the spoken text and the figure's description ----
std::string spokenPoint(const std::string &verdict, const std::string &x, const std::string &y,
                        const std::string &z);
std::string spokenPointIncalculable(const std::string &verdict);
std::string obliqueView(const std::string &scale);
std::string noPlaneDrawn();
std::string nothingDrawnYet(); // the figure before the first RESET or RUN
std::string planeDrawnBlack(const std::string &name);
std::string planesDrawnBlack(const std::string &names);
std::string notDrawnZeroNormal(const std::string &plane);
std::string commonLineDrawnBlack();
std::string blueLineNotDrawn(const std::string &names, const std::string &plane);
std::string blueLineNoDirection(const std::string &names);
std::string blueLineDirection(const std::string &names, const std::string &x, const std::string &y,
                              const std::string &z);
std::string pointNotMarked();
std::string pointMarked(const std::string &x, const std::string &y, const std::string &z);
std::string verdictIs(const std::string &verdict);
std::string scaleIs(const std::string &scale); // "Échelle : 5"
std::string projectorPoint(const std::string &x, const std::string &y, const std::string &z);
std::string exactPoint(const std::string &point);
std::string exactDirection(const std::string &direction);
std::string atValueOfM(const std::string &m, const std::string &text); // "m = 2 : …"

// ---- The printed legend ----
std::string legendAxes();
std::string legendPlane(const std::string &name, bool commonLine);
std::string legendPlanes(const std::string &names, bool commonLine);
std::string legendBlueLine(const std::string &a, const std::string &b);
std::string legendPoint();

// ---- The discussion of a family ----
std::string mEquals(const std::string &value);                                // "m = −2"
std::string mNearly(const std::string &value);                                // "m ≈ 1.324717957"
std::string mIsNot(const std::string &value);                                 // "m ≠ −2"
std::string mIsNotEither(const std::string &first, const std::string &value); // "… et m ≠ 1"
std::string mOutside(const std::string &values);      // "m ∉ {−2 ; 0 ; 1}"
std::string orList(const std::vector<std::string> &); // "m = 1, m = 2 ou m = 3"
std::string noCommonPointSet();                       // "Aucun point commun"
std::string onePointSet(const std::string &solution); // "Un seul point commun : …"
std::string infinitePointsSet(const std::string &solution);
std::string familyRefusal(const std::string &box, const std::string &quoted,
                          const std::string &reason);     // "a1 : « x » — …"
std::string determinantAtRoot(bool vanishes);             // "det(n1, n2, n3) = 0", "… ≠ 0"
std::string solutionsAtRoot(int augmentedRank, int rank); // "Un seul point commun : un point"
std::string determinantZeroForAll();
std::string determinantIs(const std::string &polynomial);
std::string determinantIsFactored(const std::string &polynomial, const std::string &factored);
std::string determinantNeverZero();
std::string determinantZeroFor(const std::string &values);
std::string forEveryM();                           // "Pour tout réel m"
std::string forM(const std::string &condition);    // "Pour m ≠ 2"
std::string onePointWhen(const std::string &when); // "… : un seul point commun"
std::string pointOfFamily(const std::string &x, const std::string &y, const std::string &z);
std::string caseHeading(const std::string &when, const std::string &verdict);
std::string generalCase(const std::string &when, const std::string &m); // "… (ici m = 0)"

// ---- The space view ----
std::string noLineNotAPlane(const std::string &plane);
std::string noLineIncalculable(const std::string &plane);
std::string noLineParallelOrCoincident();
std::string noLineCoincident3D(const std::string &a, const std::string &b);
std::string noLineParallel3D(const std::string &a, const std::string &b);
std::string noLineBeforeRun();
std::string angles(long azimuth, long elevation);
std::string anglesZoomed(long azimuth, long elevation, long zoom);
std::string spokenNamedView(NamedView view, const std::string &angles);
std::string alongLinePoint();
std::string alongLineSheaf();
std::string alongLinePrism();
std::string alongLinePierced(const std::string &a, const std::string &b);
std::string alongLineTwoSecant();
std::string alongLineParallel(const std::string &a, const std::string &b, const std::string &c);
std::string spokenAlongLine(const std::string &seen, const std::string &angles);
std::string describedStart();
std::string describedAlongX();
std::string describedAlongY();
std::string describedFromAbove();
std::string describedAngles(long azimuth, long elevation);
std::string describedAlongLine();
std::string describedAlongLineSheaf();
std::string describedAlongLinePrism();
std::string describedAlongLinePierced(const std::string &a, const std::string &b,
                                      const std::string &plane);
std::string describedAlongLineTwoSecant();
std::string describedAlongLineParallel(const std::string &a, const std::string &b,
                                       const std::string &c);
std::string scaleAxesRed(int scale);
std::string scaleGrownAxesRed(int scale, long reach);
std::string planeShown(const std::string &plane);
std::string planeShownEquation(const std::string &plane, const std::string &equation);
std::string planeSameAs(const std::string &plane, const std::string &same);
std::string notAPlaneNotDrawn(const std::string &plane);
std::string notAPlaneEquationNotDrawn(const std::string &plane, const std::string &equation);
std::string incalculableNotDrawn(const std::string &plane);
std::string lineOutOfBox(const std::string &a, const std::string &b);
std::string lineBlue(const std::string &a, const std::string &b);
std::string lineBlack(const std::string &a, const std::string &b);
std::string otherLineGrey();
std::string otherLinesGrey();
// What the button of the view along the line does, when the figure has one.
std::string lookAlongCommonLine(const std::string &a, const std::string &b);
// The legend of the space view: a row's text, and the scale at the bottom.
std::string legendEquation(const std::string &names, const std::string &equation);
std::string legendSame(const std::string &names, const std::string &same); // "P1 = P2"
std::string legendNotAPlane(const std::string &plane);
std::string legendNotAPlaneEquation(const std::string &plane, const std::string &equation);
std::string legendIncalculable(const std::string &plane);
std::string legendCommonLine(const std::string &a, const std::string &b);
std::string scaleOf(int scale); // "Échelle 5"

// ---- What the windows tell a screen reader ----
// The slider of m, between its bounds written as m is: "Valeur de m, de m = −5 à m = 5".
std::string sliderOfM(const std::string &low, const std::string &high);
// The keys of the space view, named once in the description of its figure.
std::string spaceViewKeys();
// The space view going full screen, and back into its window.
std::string spaceViewFullScreen();
std::string spaceViewWindowed();

} // namespace words
} // namespace talvenor
