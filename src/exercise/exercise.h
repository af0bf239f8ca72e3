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
// A line whose first characters other than blanks are #! is a directive of practice
// (exercise/directives.h), never a title or a comment. Any other line whose first character
// other than a blank is # is a comment: the first one is the exercise's title, the others its
// comments; a # after an equation starts a comment that is
// ignored. Blank lines are skipped. Every other line is
// one equation: terms in x, y and z (in any order, each at most once; X, Y, Z too), then =,
// then a number. A term is a sign, a coefficient and an unknown: "2x", "- 0.5 y", "+z",
// "1/3 x", "3*z", "x/2". A coefficient is read by the lexer of typed numbers in the file's
// syntax (numbers/lexer.h, kFileNumber): digits with a point (or a comma) as decimal
// separator, an optional exponent ("1e3"), and an optional divisor after a slash ("1/3",
// "1.5/2", "1.5 / 2"), no blank inside a number. The minus sign U+2212 reads as -, and
// no-break spaces as blanks (kTypedSpaces). A left side "0" (no unknown left) stands for a
// row of zeros.
//
// A family in m ("x + m y + z = 1", "m x + y + z = m", "x + y + m z = m²") writes a
// coefficient as a box with m holds it (numbers/read_polynomial.h): "m", "2m", "-m²", "(1/3)m",
// a sum in parentheses before its unknown ("(m + 1) x"); the right side is any such
// polynomial ("1 - m²"). Its box holds the polynomial as typed, without blanks ("m²-1"). A
// polynomial of degree over 2 is refused with the box reader's reason.
//
// Opening fills the twelve boxes with the numbers as written ("1/3", "-0.5"), "0" for an
// unknown left out, and leaves the third row empty for two equations.
//
// Refused, with the line at fault: a directive line that is not one (exercise/directives.h
// says which), a text over kExerciseMaxBytes, a binary text (a NUL or
// another control character than tab, line feed, carriage return or form feed), invalid
// UTF-8, a line that is not an equation in x, y, z, a number that overflows a double or
// divides by zero, fewer than two or more than three equations.
//
// The equations are written by the one writer of an equation (exercise/equation.h); the
// gallery of examples is exercise/examples.h. Nothing here uses Qt: the texts are UTF-8
// std::strings, the messages French.

#include "exercise/directives.h"
#include "numbers/lire.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvenor
{

// A file that large is refused before it is read (exercise/words.h, fileTooLarge, says so).
inline constexpr std::size_t kExerciseMaxBytes = 64 * 1024;

// An equation of an exercise text, where it stands in the text: the bytes of its line, the
// equation itself (without the blanks and comment after it), and the boxes it filled.
struct SourceEquation {
    std::size_t begin = 0;   // the first byte of its line
    std::size_t end = 0;     // just past the equation: at the blanks before a comment after it,
                             // or at the line's end (before a carriage return)
    std::size_t lineEnd = 0; // just past the line feed that ends the line, or the text's end
    std::array<std::string, 4> row;
};

// A directive line of an exercise text: its bytes, from the first of its line to just past the
// line feed that ends it (or the text's end).
struct SourceLine {
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct Exercise {
    std::string title;                 // the first comment, without its #; may be empty
    std::vector<std::string> comments; // the comments after it
    BoxTexts boxes;
    PracticeDirectives directives; // its #! lines
    // The text it was read from, whole, its equations and its directive lines in order, and
    // the directives as read; empty when it was not read from a text. Written again, it keeps
    // the teacher's writing (writeExercise).
    std::string source;
    std::vector<SourceEquation> equations;
    std::vector<SourceLine> directiveLines;
    PracticeDirectives directivesRead;

    // A box holds m: the exercise is a family.
    bool family() const;
    // The file asks for practice (its directives say so).
    bool practised() const { return directives.practised(); }
    // The practice it asks, the defaults taken for what its directives leave out.
    PracticeSettings practice() const { return directives.settings(family()); }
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

struct ExerciseWriting {
    std::string text;  // the file's content, when error is empty
    std::string error; // French: which box cannot be written, or which directives cannot stand
                       // together (directivesFault), and why
};

// The text of an exercise file: the title and the comments as comment lines, its directives
// in canonical form (directiveLines), then one
// equation per row (equationOf, exercise/equation.h); the third row is left out when its four boxes
// are blank.
//
// An exercise read from a text is written as that text, byte for byte (its title and comments
// are those of the text), except the equations whose boxes changed: each is written anew in
// its line, the comment after it kept; a third row filled where the text had two equations
// is written in a new line after the second, and a third row emptied takes its line away.
// Its directive lines are kept byte for byte while its directives are those read; directives
// changed since are written in canonical form where the first directive line stood (before
// the first equation when the text had none), and its other directive lines go.
ExerciseWriting writeExercise(const Exercise &exercise);

} // namespace talvenor
