/*
 * Declares the sentence builders defined in practice/words.cpp, in groups: the answer reader's
 * complaints, the labels of the answer controls, the labels of the position choices, and the
 * verdicts on a position, point, line, plane, parallel pairs and the discussion in m. Each
 * function returns a new std::string. Every string argument is text the caller has already
 * written, and every int is a count or rank that is written as plain digits. Nothing is stored, so
 * the calls may come in any order.
 */
#pragma once
// The wording place of practice: every sentence said of a student's answer, each one whole
// template written once (numbers/sentence.h). Names, equations and numbers come in as
// arguments, already written. A verdict on an answer starts with ✓ or ✗.
#include <string>

namespace talvenor::practice::words
{

// ---- Reading an answer ----
std::string emptyAnswer();
std::string notANumber(const std::string &quoted);
std::string dividesByZero(const std::string &quoted);
std::string numberTooLong(const std::string &quoted);
// found is how many coordinates the answer held, said back to the student.
std::string threeCoordinates(int found);
std::string ambiguousCommas();
std::string coordinateMissing(const std::string &unknown);
std::string coordinateTwice(const std::string &unknown);
std::string twoParameters(const std::string &first, const std::string &second);
std::string notUnderstoodInLine(const std::string &quoted);
std::string oneEqualsSign();
std::string notUnderstoodInPlane(const std::string &quoted);
std::string noUnknownInPlane();
std::string fieldsBesideTriple();
std::string directionAfterEquations();
std::string coordinateEmpty(const std::string &unknown);
std::string directionMissing();

// ---- What each answer control asks, as a screen reader names it ----
std::string askPosition();
std::string askPositionAt(const std::string &m); // "Réponse : position pour m = −2"
std::string askX();
std::string askY();
std::string askZ();
std::string askLinePoint();
std::string askDirection();
std::string askPlane();
std::string askValuesOfM();
std::string askParallelPair(const std::string &a, const std::string &b);

// ---- The choices of a position ----
std::string shapePoint();
std::string shapeLine();
std::string shapePlane();
std::string shapeNone();
std::string configurationSheaf();
std::string configurationTwoCoincidentThirdSecant();
std::string configurationPrism();
std::string configurationTwoParallelThirdSecant();
std::string configurationThreeParallel();
std::string configurationTwoCoincidentThirdParallel();
std::string configurationTwoSecant();
std::string configurationTwoParallel();
std::string configurationTwoCoincident();

// ---- The position ----
std::string positionRight();
std::string configurationMissing();
std::string notOnePointDeterminantZero();
std::string noLineDeterminant(const std::string &det);
std::string noPlaneDeterminant(const std::string &det);
std::string someSolutionDeterminant(const std::string &det);
// Both ints are ranks: the first belongs to the three normals, the second to the full matrix.
std::string noLineRanks(int rank, int augmented);
std::string notAllCoincidentRanks(int rank, int augmented);
std::string someSolutionRanks(int rank);
std::string notOnePointRanks(int rank);
std::string pairCoincident(const std::string &a, const std::string &b);
std::string noneCoincident();
std::string pairParallel(const std::string &a, const std::string &b);
std::string noneParallel();
std::string allParallel();
// Arguments come in the order a, b, cross, but the sentence shows cross first.
std::string pairNotParallel(const std::string &a, const std::string &b, const std::string &cross);

// ---- A point ----
std::string pointRight();
std::string notOnePointToGive();
std::string approximate(const std::string &coordinates);
// on and off are written lists of planes. left, value and right describe one equation that fails
// at the point.
std::string pointOnSome(const std::string &on, const std::string &off, const std::string &left,
                        const std::string &value, const std::string &right);
std::string pointOnNone(const std::string &left, const std::string &value,
                        const std::string &right);

// ---- A line ----
std::string lineRight();
std::string noLineToGive();
std::string zeroDirection();
std::string lineOff(const std::string &planes, const std::string &left, const std::string &value,
                    const std::string &right);
// row is the index appended to n in "u · n…". product is the nonzero dot product.
std::string directionOff(const std::string &planes, const std::string &row,
                         const std::string &product);
std::string lineAndDirectionOff(const std::string &pointPlanes, const std::string &directionPlanes);

// ---- A plane ----
std::string planeRight();
std::string noPlaneToGive();
std::string notProportional(const std::string &plane);

// ---- Parallel pairs ----
std::string pairsRight();
std::string pairWronglyParallel(const std::string &a, const std::string &b,
                                const std::string &cross);
std::string pairMissing();

// ---- The discussion in m ----
std::string valuesRight();
std::string oneValueMissing();
// For two or more missing values; a single missing value uses oneValueMissing.
std::string valuesMissing(int count);
std::string valueNotRoot(const std::string &m, const std::string &det);
std::string valueNotSpecial(const std::string &m);
std::string notAValueToAnswer(const std::string &m);
// These two are not verdicts: they carry no ✓ or ✗ and explain why a family cannot be practised.
std::string irrationalFamily(const std::string &values);
std::string familyNotDiscussed(const std::string &why);

} // namespace talvenor::practice::words
