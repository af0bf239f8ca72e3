#pragma once
// Exercise files: the equations of two or three planes as a teacher writes them, one to a
// line, in a plain UTF-8 text that can be read and written by hand:
//
//     # Trois plans sécants en un point
//     # À résoudre avant de presser RUN.
//     2x - y + 3z = 4
//     z = 2
//     0.5x + y = 1/3
//
// A line whose first character other than a blank is # is a comment: the first one is the
// exercise's title, the others its comments; a # after an equation starts a comment that is
// ignored. Blank lines are skipped. Every other line is
// one equation: terms in x, y and z (in any order, each at most once; X, Y, Z too), then =,
// then a number. A term is a sign, a coefficient and an unknown: "2x", "- 0.5 y", "+z",
// "1/3 x", "3*z", "x/2". A coefficient is written as the boxes read it: digits with a point
// (or a comma) as decimal separator, an optional exponent ("1e3"), and an optional divisor
// after a slash ("1/3", "1.5/2"). The minus sign U+2212 reads as -, and no-break spaces as
// blanks. A left side "0" (no unknown left) stands for a row of zeros.
//
// A family in m ("x + m y + z = 1", "m x + y + z = m", "x + y + m z = m²") writes a
// coefficient as a box with m holds it (numbers/polynomial.h): "m", "2m", "-m²", "(1/3)m",
// a sum in parentheses before its unknown ("(m + 1) x"); the right side is any such
// polynomial ("1 - m²"). Its box holds the polynomial as typed, without blanks ("m²-1"). A
// polynomial of degree over 2 is refused with the box reader's reason.
//
// Opening fills the twelve boxes with the numbers as written ("1/3", "-0.5"), "0" for an
// unknown left out, and leaves the third row empty for two equations.
//
// Refused, with the line at fault: a text over kExerciseMaxBytes, a binary text (a NUL or
// another control character than tab, line feed, carriage return or form feed), invalid
// UTF-8, a line that is not an equation in x, y, z, a number that overflows a double or
// divides by zero, fewer than two or more than three equations.
//
// Nothing here uses Qt: the texts are UTF-8 std::strings, the messages French.

#include "numbers/lire.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvenor
{

inline constexpr std::size_t kExerciseMaxBytes = 64 * 1024;
// What is said of a text over that size; a file that large is refused before it is read.
inline constexpr const char *kExerciseTooLarge = "le fichier dépasse 64 Kio";

// An equation of an exercise text, where it stands in the text: the bytes of its line, the
// equation itself (without the blanks and comment after it), and the boxes it filled.
struct SourceEquation {
    std::size_t begin = 0;   // the first byte of its line
    std::size_t end = 0;     // just past the equation: at the blanks before a comment after it,
                             // or at the line's end (before a carriage return)
    std::size_t lineEnd = 0; // just past the line feed that ends the line, or the text's end
    std::array<std::string, 4> row;
};

struct Exercise {
    std::string title;                 // the first comment, without its #; may be empty
    std::vector<std::string> comments; // the comments after it
    BoxTexts boxes;
    // The text it was read from, whole, and its equations in order; empty when it was not
    // read from a text. Written again, it keeps the teacher's writing (writeExercise).
    std::string source;
    std::vector<SourceEquation> equations;
};

// Where an exercise text is at fault: a line (from 1), or 0 for the text as a whole, and
// what is wrong, in French, without the line number.
struct ExerciseError {
    int line = 0;
    std::string message;
};

struct ExerciseReading {
    std::optional<Exercise> exercise; // set when the text is an exercise
    ExerciseError error;              // otherwise
};

ExerciseReading readExercise(std::string_view text);

// How an equation is written: its minus sign, and how long a number may be before it is cut
// short ("…"; 0 for never).
struct EquationStyle {
    const char *minus = "-";
    std::size_t longest = 0;
};
// In a file: ASCII, every number whole, so that it reads back into the same boxes.
inline constexpr EquationStyle kFileEquation{"-", 0};
// On the printed page and the projector: the minus sign U+2212, a number cut at 40 characters.
inline constexpr EquationStyle kPageEquation{"\u2212", 40};

// The equation of one row of boxes a, b, c, d, as a teacher writes it: "x - y + z = 2", "2x +
// 0.5y = -1/3", "z = 2", "0 = 1" (in kPageEquation: "x − y + z = 2"). Each box is written as
// the program reads it: an empty box is 0, blanks are left out, a text after the number is
// dropped ("2abc" is 2), and its number is written as typed, its sign in front ("3/-4" is
// written "-3/4"). A coefficient 1 or -1 is left out ("x", "-x"), and so is a zero term; a
// left side with no term left is "0". A number that cannot be computed ("1/0", "1e999") is
// written as typed. A box with m is written as its polynomial, in parentheses when it is a sum:
// "x + m y − m² z = m²", "(m − 1) x = −m + 1" (in a file in ASCII, "m^2").
std::string equationText(const std::array<std::string, 4> &row, EquationStyle style);

// The equation of a row as a file writes it (kFileEquation); nothing when a box holds a value
// that cannot be computed (an overflow, a zero divisor): no file could hold it.
std::optional<std::string> equationOf(const std::array<std::string, 4> &row);

// A box left blank: nothing but blanks, no-break spaces included. A row of four is no plane.
bool isBlankBox(const std::string &text);

// The equations of the rows of twelve boxes as the printed page and the projector write them
// (kPageEquation), each named by its row's number between `before` and `after`: "P1 :  x − y +
// z = 2", or "(E1)   x − y + z = 2" for the elimination; a row left blank is no plane and is
// left out.
std::vector<std::string> rowEquations(const BoxTexts &boxes, const std::string &before = "P",
                                      const std::string &after = " :  ");

struct ExerciseWriting {
    std::string text;  // the file's content, when error is empty
    std::string error; // French: which box cannot be written, and why
};

// The text of an exercise file: the title and the comments as comment lines, then one
// equation per row (equationOf); the third row is left out when its four boxes are blank.
//
// An exercise read from a text is written as that text, byte for byte (its title and comments
// are those of the text), except the equations whose boxes changed: each is written anew in
// its line, the comment after it kept; a third row filled where the text had two equations
// is written in a new line after the second, and a third row emptied takes its line away.
ExerciseWriting writeExercise(const Exercise &exercise);

// A built-in exercise, named in French; its text is an exercise text as above.
struct Example {
    const char *name;
    const char *text;
};

// The gallery: one example at least for each case the analysis and the elimination tell
// apart.
const std::vector<Example> &examples();

} // namespace talvenor
