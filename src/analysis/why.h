#pragma once
// The exact why of a RUN: the quantities its decisions looked at (the cross products of the
// normals, their determinant, the piercing point), and for a verdict that leaves two cases
// open, which one it is, said from the run's exact case (exact_case.h). Values are written as
// fractions in lowest terms ("1/3", "-7/2", "4").
//
// The boxes are read as the main window reads them, in double precision (numbers/rational.h,
// exactValue): a typed number that reads as 0 counts as 0, one that cannot be computed (not
// finite, or too long to carry) makes every quantity that depends on it "incalculable".
// Nothing here uses widgets: the texts are UTF-8.

#include <string>
#include <vector>

namespace talvenor
{

struct Analysis;
struct ExactCase;
enum class Outcome;

// The quantities a run of the main window can look at. The planes are the rows of the
// boxes as typed, whatever exchange the run made to draw them.
enum class ExactQuantity {
    Cross12,     // n1 x n2
    Cross13,     // n1 x n3
    Cross23,     // n2 x n3
    Determinant, // det(n1, n2, n3)
    Point,       // the point common to the three planes
};

// One French line per quantity, in the order given:
// "n1 × n2 = (0, 0, 9)", "det(n1, n2, n3) = 9", "point de percée = (1/3, 2/3, 1)".
std::vector<std::string> explainRun(const ExactCase &exact,
                                    const std::vector<ExactQuantity> &quantities);

// What the sentences of a relation ask about the planes (rows numbered from 1), answered
// exactly: on the numbers as typed, or, in the discussion of a family, on polynomials in m at
// one of its special values. Each sentence is composed once, from these answers.
class PlaneFacts
{
public:
    virtual ~PlaneFacts() = default;
    virtual bool zeroNormal(int row) const = 0;      // a, b and c are 0
    virtual bool parallel(int i, int j) const = 0;   // n_i x n_j = 0
    virtual bool coincident(int i, int j) const = 0; // the rows (a, b, c, d) are proportional
    virtual bool determinantVanishes() const = 0;    // det(n1, n2, n3) = 0
    virtual int augmentedRank() const = 0;           // the rank of the 3 x 4 matrix
    virtual bool rightSideVanishes(int row) const = 0;
    virtual std::string rightSideText(int row) const = 0; // d, written: "5", "-7/2"
};

// How planes lie whose normals the run found parallel, said exactly, one sentence per line:
// "P1 et P2 sont confondus", "P1 et P2 sont strictement parallèles", "P1 et P3 sont
// confondus, P2 leur est strictement parallèle". A row whose a, b and c are 0 is not a
// plane and says so ("P2 s'écrit 0 = 5 : le système n'a aucune solution"). `rows` are
// numbered from 1.
std::vector<std::string> relationOfPlanes(const PlaneFacts &facts, const std::vector<int> &rows);
std::vector<std::string> relationOfPlanes(const ExactCase &exact, const std::vector<int> &rows);

// How the line common to rows i and j lies against row k, when the run found no piercing
// point, said exactly: "la droite est contenue dans P1" or "la droite est strictement
// parallèle à P1", with what the three planes then form: "les trois plans ont cette droite en
// commun (faisceau de plans)", "les trois plans forment un prisme, sans point commun" (rows
// numbered from 1).
std::vector<std::string> relationOfLine(const PlaneFacts &facts, int i, int j, int k);
std::vector<std::string> relationOfLine(const ExactCase &exact, int i, int j, int k);

// The rows of a run that are no plane (a = b = c = 0) and what follows for the system, one
// sentence per line: "P3 s'écrit 0 = 1 : le système n'a aucune solution", "P2 s'écrit 0 = 0 :
// tout l'espace"; then what the rows that are planes do: "P1 et P2 sont sécants", "P1 et P3
// sont strictement parallèles", "les solutions sont les points de P1". With `withDirection`
// and the numbers, two secant planes are said with the direction of their line ("… selon une
// droite de direction (1, 1, −2)"), as the case line says them; the why gives n1 × n2 after.
// A third row 0 = 0 beside a verdict on two planes asks for two planes and is not said. None
// when every row is a plane (or no row that is none is said).
std::vector<std::string> relationOfRows(const ExactCase &exact, bool withDirection = false);

// For a verdict that leaves two cases open, the sentences that say which one it is (the
// relation of the planes or of the line that explainVerdict gives first); none for another.
std::vector<std::string> settleVerdict(const PlaneFacts &facts, Outcome outcome);
// The same for the verdict of a run, from its exact case; a row that cannot be computed makes
// the relation "incalculable".
std::vector<std::string> settleVerdict(const ExactCase &exact);

// The exact why of the verdict: the rows that are no plane (relationOfRows), or else for a
// verdict that leaves two cases open, which one it is
// ("P1 et P2 sont confondus", "la droite est contenue dans P1"), then one line per quantity
// the run looked at.
std::vector<std::string> explainVerdict(const ExactCase &exact, const Analysis &analysis);

} // namespace talvenor
