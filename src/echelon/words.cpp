/*
 * Builds each sentence of the echelon window by looking up one whole French template under the
 * "echelon" context with translate. Where the template holds %1, %2 or %3, fill places the
 * arguments in those slots. Callers pass row names, factors and values already written as text.
 * The steps code joins these sentences to make its notes and lines.
 */
#include "echelon/words.h"

#include "numbers/sentence.h"

namespace talvenor::words
{

std::string rowName(int row)
{
    // The row number is written in decimal as given: rowName(2) is "L2".
    return fill(translate("echelon", "L%1"), {std::to_string(row)});
}

std::string rowsExchanged(const std::string &target, const std::string &source)
{
    return fill(translate("echelon", "%1 \u2194 %2"), {target, source});
}

std::string rowAdded(const std::string &target, const std::string &factor,
                     const std::string &source)
{
    // %1 appears twice, so the target is written on both sides. The factor carries its own "·" and
    // runs straight into the source: "L2", "2·", "L1" give "L2 ← L2 + 2·L1".
    return fill(translate("echelon", "%1 \u2190 %1 + %2%3"), {target, factor, source});
}

std::string rowTaken(const std::string &target, const std::string &factor,
                     const std::string &source)
{
    // The sign is in the template as U+2212, so `factor` holds only the size: "L2", "2·", "L1"
    // give "L2 ← L2 − 2·L1".
    return fill(translate("echelon", "%1 \u2190 %1 \u2212 %2%3"), {target, factor, source});
}

std::string thenOperation(const std::string &first, const std::string &next)
{
    // Called again on its own result, it chains: "A, puis B, puis C".
    return fill(translate("echelon", "%1, puis %2"), {first, next});
}

std::string tooLarge()
{
    return translate("echelon", "trop grand");
}

std::string tooLargeNegative()
{
    return translate("echelon", "-trop grand");
}

std::string systemTitle()
{
    return translate("echelon", "Système");
}

std::string afterEliminatingX()
{
    return translate("echelon", "Après élimination de x");
}

std::string afterEliminatingY()
{
    return translate("echelon", "Après élimination de y");
}

std::string xAlreadyAbsent()
{
    return translate("echelon", "rien à faire : x déjà absent des lignes 2 et 3");
}

std::string yAlreadyAbsent()
{
    return translate("echelon", "rien à faire : y déjà absent de la ligne 3");
}

std::string noFirstPivot()
{
    return translate("echelon", "x absent des trois équations : pas de pivot");
}

std::string noSecondPivot()
{
    // Used when the exact y coefficients of rows 2 and 3 are both 0.
    return translate("echelon", "y absent des lignes 2 et 3 : pas de second pivot");
}

std::string tinySecondPivot()
{
    // Used when those coefficients are not known to be 0, only below the float test's threshold.
    return translate("echelon", "|b2|, |b3| < 0.000001 : pas de second pivot");
}

std::string infiniteSolutions()
{
    return translate("echelon", "Infinité de solutions");
}

std::string noSolution()
{
    return translate("echelon", "Pas de solution");
}

std::string rowReadsZeroIs(int row, const std::string &value)
{
    // `row` is already counted from 1; contradictionText passes r + 1.
    return fill(translate("echelon", "Ligne %1 : 0 = %2"), {std::to_string(row), value});
}

std::string combinationReadsZeroIs(const std::string &combination, const std::string &value)
{
    // The combination comes already written, for example "L3 − 2·L2".
    return fill(translate("echelon", "%1 : 0 = %2"), {combination, value});
}

std::string noExactCalculation()
{
    return translate("echelon", "Pas de calcul exact : un coefficient dépasse la simple précision");
}

std::string noSolutionBecause(const std::string &why)
{
    // The em dash U+2014 separates the kind of set from its reason or its set, here and in the
    // five sentences below.
    return fill(translate("echelon", "Pas de solution \u2014 %1"), {why});
}

std::string infiniteSolutionsAre(const std::string &set)
{
    return fill(translate("echelon", "Infinité de solutions \u2014 %1"), {set});
}

std::string singleSolutionIs(const std::string &set)
{
    return fill(translate("echelon", "Solution unique \u2014 %1"), {set});
}

std::string exactlyNoSolution(const std::string &why)
{
    // The "Calcul exact" prefix marks a kind found exactly that differs from the verdict.
    return fill(translate("echelon", "Calcul exact : pas de solution \u2014 %1"), {why});
}

std::string exactlyInfiniteSolutions(const std::string &set)
{
    return fill(translate("echelon", "Calcul exact : infinité de solutions \u2014 %1"), {set});
}

std::string exactlySingleSolution(const std::string &set)
{
    return fill(translate("echelon", "Calcul exact : solution unique \u2014 %1"), {set});
}

std::string singleSolution()
{
    return translate("echelon", "Une seule solution");
}

std::string singleSolutionAt(const std::string &point)
{
    // `point` is the whole written solution, for example "x = 7/17   y = −4/17   z = 1/17".
    return fill(translate("echelon", "Une seule solution : %1"), {point});
}

std::string matrixRank()
{
    return translate("echelon", "rang de la matrice");
}

std::string augmentedMatrixRank()
{
    return translate("echelon", "rang de la matrice augmentée");
}

std::string stageRow(int stage, int row, const std::string &cells)
{
    // Stage and row are written as decimal numbers, then the row's cells as given.
    return fill(translate("echelon", "Étape %1, ligne %2 : %3"),
                {std::to_string(stage), std::to_string(row), cells});
}

std::string stageNotComputed(int stage)
{
    return fill(translate("echelon", "Étape %1 non calculée"), {std::to_string(stage)});
}

} // namespace talvenor::words
