#pragma once
// A student's answer, read exactly. Every number is read by the one lexer of typed numbers
// (numbers/lexer.h) in the syntax of an answer: a fraction, a decimal point or comma, the
// minus sign U+2212, blanks around signs and between thousands ("1 000"), an exponent.
//
// What an answer may be:
// - a number: "−1/2", "0,25", "3";
// - a triple, a point or a vector: "(7/17 ; −4/17 ; 1/17)", parentheses optional. Its three
//   coordinates are separated by semicolons. Commas separate them too when the text has no
//   semicolon and exactly two commas ("(1, 2, 3)"); otherwise a comma is a decimal comma,
//   and a text whose commas could be read either way ("(0,5, 1, 2)": four parts) is refused,
//   asking for semicolons;
// - a parametric line: "x = 1 + 2t ; y = −t ; z = 3", the three coordinates in any order,
//   separated as a triple's, each an affine expression of one parameter, any letter but x, y
//   and z (a Greek one too, "λ"), the same in the three: "2s", "2·s", "2 * s", "1/2 s",
//   "(1/3)·s" ("s/2" is not taken); the parameter's range may follow, as the corrigé writes
//   it: "x = 1 − t, y = t, z = 0  (t réel)", or "(t ∈ ℝ)";
// - a plane: "2x − y + z = 3", terms in any order on either side, missing terms 0;
// - the values of m: "−2 ; 1", separated by semicolons, each possibly written "m = −2".
//
// A text that is none of these is refused with a whole French sentence (practice/words.h),
// never an exception. Each reading has a writer whose text reads back to the same value: the
// writers are what a program writes of an answer it read, in ASCII.

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvenor
{

// A number as the student typed it: its exact value, and how many digits follow its decimal
// separator when it is typed as a plain decimal ("0,33": 2), 0 for an integer, a fraction, or a
// number with an exponent. The places tell an approximate value from a wrong one.
struct TypedNumber {
    mpq_class value;
    int places = 0;
};
using TypedTriple = std::array<TypedNumber, 3>;

// The line point + t · direction.
struct TypedLine {
    TypedTriple point;
    TypedTriple direction;
};

// The plane a x + b y + c z = d, a b c d.
using PlaneRow = std::array<mpq_class, 4>;

// The controls a student answers in, and what each asks, in French, as its accessible name
// and label say it: "Réponse : position des plans", "Réponse : x du point", …
enum class AnswerField { Position, X, Y, Z, LinePoint, Direction, Plane, ValuesOfM };
std::string answerFieldName(AnswerField field);
// The position at one special value of m, the value written as the discussion writes it:
// "Réponse : position pour m = −2".
std::string positionAtName(const mpq_class &m);
// The check box of a pair of planes, rows from 1: "Réponse : P1 et P3 sont parallèles".
std::string parallelPairName(int i, int j);

// What was read, or why not: exactly one of the two is given.
template <typename T> struct AnswerReading {
    std::optional<T> value;
    std::string refusal; // a whole French sentence
};

AnswerReading<TypedNumber> readNumberAnswer(std::string_view text);
AnswerReading<TypedTriple> readTriple(std::string_view text);
AnswerReading<TypedLine> readParametricLine(std::string_view text);
AnswerReading<PlaneRow> readPlane(std::string_view text);
// The values as typed, in their order, repeats kept.
AnswerReading<std::vector<TypedNumber>> readValuesOfM(std::string_view text);

// The point's three fields: x, y and z, or the whole triple in the first field and the other
// two left empty.
AnswerReading<TypedTriple> readPoint(std::string_view x, std::string_view y, std::string_view z);
// The line's two fields: a point and a direction, each a triple; or the whole parametric line
// in the first field, the second left empty.
AnswerReading<TypedLine> readLine(std::string_view point, std::string_view direction);

// The writers, in ASCII, exact: "-7/2", "(1 ; -7/2 ; 0)", "x = 1 + 2t ; y = -t ; z = 3",
// "2x - y + z = 3", "-2 ; 1". A number is written as a fraction (its places are lost: the value
// is kept).
std::string writeNumber(const mpq_class &q);
std::string writeTriple(const TypedTriple &t);
std::string writeLine(const TypedLine &line);
std::string writePlane(const PlaneRow &row);
std::string writeValues(const std::vector<TypedNumber> &values);

// The left side a x + b y + c z as a teacher writes it: "2x + y − z", "(1/2)x − 3z", "0".
std::string leftSideText(const mpq_class &a, const mpq_class &b, const mpq_class &c);

} // namespace talvenor
