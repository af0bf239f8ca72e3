#pragma once
// The echelon window's sentences and names, each written once as a whole template
// (numbers/sentence.h): the stages' titles, the verdicts, the notes beside the rows, why the
// elimination stopped, the solution line of Détails, and the names a screen reader gives the
// cells. The numbers, row names and operations they hold are their arguments.
#include <string>

namespace talvenor::words
{

// A row, counted from 1: "L2".
std::string rowName(int row);
// Rows exchanged: "L1 ↔ L2".
std::string rowsExchanged(const std::string &target, const std::string &source);
// A multiple of a row added to a row or taken from it: "L2 ← L2 + 2·L1", "L2 ← L2 − 2·L1";
// `factor` holds its "·", or is empty for 1.
std::string rowAdded(const std::string &target, const std::string &factor,
                     const std::string &source);
std::string rowTaken(const std::string &target, const std::string &factor,
                     const std::string &source);
// Two operations on one row, one after the other: "L1 ↔ L2, puis L1 ↔ L3".
std::string thenOperation(const std::string &first, const std::string &next);

// What a cell says of a value beyond single precision (numbers/words.h says one that cannot
// be computed).
std::string tooLarge();
std::string tooLargeNegative();

// The stages' titles.
std::string systemTitle();
std::string afterEliminatingX();
std::string afterEliminatingY();

// Beside a stage that took no operation.
std::string xAlreadyAbsent();
std::string yAlreadyAbsent();

// Why the elimination stopped.
std::string noFirstPivot();
std::string noSecondPivot();
std::string tinySecondPivot();

// The verdicts.
std::string infiniteSolutions();
std::string noSolution();

// The equation 0 = d a stage reads: on one of its rows ("Ligne 3 : 0 = 1"), or as a
// combination of its rows ("L3 − 2·L2 : 0 = 1/2").
std::string rowReadsZeroIs(int row, const std::string &value);
std::string combinationReadsZeroIs(const std::string &combination, const std::string &value);

// The solution line of Détails: without exact values; the kind of set before the set when no
// verdict names it; and when the exact kind differs from the verdict.
std::string noExactCalculation();
std::string noSolutionBecause(const std::string &why);
std::string infiniteSolutionsAre(const std::string &set);
std::string singleSolutionIs(const std::string &set);
std::string exactlyNoSolution(const std::string &why);
std::string exactlyInfiniteSolutions(const std::string &set);
std::string exactlySingleSolution(const std::string &set);
std::string singleSolution();
std::string singleSolutionAt(const std::string &point);

// The quantities of the verdict's why.
std::string matrixRank();
std::string augmentedMatrixRank();

// What a screen reader names the first cell of a row: "Étape 2, ligne 2 : 0 -2 -1 -3", and
// a stage not computed.
std::string stageRow(int stage, int row, const std::string &cells);
std::string stageNotComputed(int stage);

} // namespace talvenor::words
