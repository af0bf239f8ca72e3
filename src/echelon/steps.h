#pragma once
// The steps of the elimination, for the echelon window's "Détails": what the elimination did
// between its stages, the exact cells of each stage, and the solution set of the system
// (numbers/solution_set.h), with the French texts a teacher writes for them, made of the
// sentences of echelon/words.h.
//
// Everything exact is computed on the values the elimination carries (elimination.h): the
// numbers as typed, or the value of the float where a number is too long to carry. The texts
// are UTF-8; a teacher's text writes its signs with the minus sign U+2212 and its products
// with "·" ("L2 ← L2 − 2·L1", "x = 1 − t"), a cell as the program writes a fraction ("-7/2").

#include "echelon/elimination.h"
#include "numbers/rational.h"
#include "numbers/solution_set.h"

#include <gmpxx.h>

#include <array>
#include <string>
#include <vector>

namespace talvenor
{

// One operation on the rows, rows counted 0, 1, 2 where they stand when it is made.
struct RowOperation {
    enum class Kind {
        Exchange, // rows `target` and `source` exchanged
        Add,      // `factor` times row `source` added to row `target`
    };
    Kind kind = Kind::Add;
    int target = 0;
    int source = 0;
    float factor = 0;   // Add: the float factor the cells took
    mpq_class exact;    // Add: the exact factor, when Steps::exact
    bool known = false; // Add: `exact` holds the exact factor
};

// Where the elimination stopped before stage 3.
enum class Stop {
    None,          // stage 3 reached
    NoFirstPivot,  // a1, a2 and a3 all 0: stage 1 only
    NoSecondPivot, // b2 and b3 both below 1e-6 in magnitude after stage 2
};

// What eliminate(coef, typed, &steps) records.
struct Steps {
    // The exact values were carried (every cell finite); without them `stage` is empty, and
    // the operations carry only their float factors.
    bool exact = false;
    // The exact cells of each stage reached.
    std::array<ExactCells, 3> stage;
    // The operations made from stage 1 to stage 2, then from stage 2 to stage 3, in order,
    // exchanges included. An addition whose exact factor is 0 changes nothing and is not
    // listed. Exchanges made before a stop are listed under the stage not reached.
    std::array<std::vector<RowOperation>, 2> operations;
    Stop stop = Stop::None;
};

// The elimination of elimination.h, which also records its steps into `steps` (when not
// null). Its result and its cells are those of eliminate(coef, typed), bit for bit.
Elimination eliminate(Cells &coef, const TypedBoxes &typed, Steps *steps);

// What a cell shows of a float: formatSingle, "incalculable" for NaN, "trop grand" or
// "-trop grand" beyond single precision.
std::string singleCellText(float value);

// The text of one operation: "L1 ↔ L2", "L2 ← L2 − 2·L1", "L3 ← L3 + (1/3)·L1",
// "L2 ← L2 + L1". Without an exact factor, the float factor is written as a cell is.
std::string operationText(const RowOperation &operation);

// The operations of one transition written beside the rows they change, rows 1, 2 and 3 of
// the stage they lead to: an exchange beside the first of its rows, an addition beside the
// row it changes, two on one row joined by ", puis ". A row nothing changed has "".
std::array<std::string, 3> operationNotes(const std::vector<RowOperation> &operations);

// What stands beside rows 1 to 3 of stage 1 or 2 (counted from 0) when the elimination reached
// `stages` stages: the operations that made the stage (operationNotes), or, when it took none,
// "rien à faire : x déjà absent des lignes 2 et 3" (of the last row for y); beside the first
// row of the first stage not reached, why the elimination stopped (stopText); beside a later
// stage, nothing.
std::array<std::string, 3> stageNotes(const Steps &steps, int stages, int stage);

// The title of stage 0, 1 or 2: "Système", "Après élimination de x", "Après élimination de y".
std::string stageTitle(int stage);

// Why the elimination stopped, for the place of the first stage it did not reach ("" for
// Stop::None): the first column all 0, or no second pivot. `steps` gives the exact cells of
// the last stage reached, to tell a y absent from a y whose coefficients are only tiny.
std::string stopText(const Steps &steps);

// The equation 0 = d that shows a stage has no solution: a row of the stage that reads so,
// "Ligne 3 : 0 = 1", else the combination of its rows that does, "L3 − 2·L2 : 0 = 1/2".
// "" when the stage has solutions.
std::string contradictionText(const ExactCells &stage);

// The line under the verdict in the Détails: the solution set of the exact system
// (solutionText), or for no solution the equation 0 = d from the last stage reached
// (contradictionText). When there is no verdict (the first column all 0) the line starts with
// the kind of set: "Pas de solution — …", "Infinité de solutions — …"; when the verdict says
// another kind (the float test |b2| < 1e-6 took a tiny coefficient of y for none), with
// "Calcul exact : solution unique — …". Without exact values: a sentence saying so.
std::string resultText(const Steps &steps, const Elimination &elimination);

// The exact why of the echelon window's verdict, read in single precision as the window reads
// its boxes (numbers/rational.h, exactValue): the rank of the matrix and of the augmented
// matrix of the system, then, for a single solution, x, y and z, one per line, as fractions
// ("x = -7/2"). A rank that depends on a number that cannot be computed is "incalculable".
std::vector<std::string> explainSystem(const TypedBoxes &typed);

// The line a single solution gets where the class reads it (the projector view, Détails):
// "Une seule solution : x = 7/17   y = −4/17   z = 1/17", for an elimination that reached
// stage 3 with no verdict and an exact system with one solution; "Une seule solution" when
// the values were not carried exactly; "" for any other elimination.
std::string singleSolutionText(const Steps &steps, const Elimination &elimination);

} // namespace talvenor
