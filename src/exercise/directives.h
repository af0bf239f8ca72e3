#pragma once
// The directives of practice an exercise file may carry, each on a comment line beginning #!,
// so that a program that ignores them still opens the file as an exercise:
//
//     #! entraînement
//     #! demander : position, configuration, solutions
//     #! corrigé : après réponse
//     #! essais : illimités
//
// - entraînement: the file asks for practice; alone, it means the defaults below.
// - demander: what the student answers, a list separated by commas, in any order: position
//   (the solution set), configuration (which planes are secant, parallel or coincident; asked
//   with the position), solutions (the point, the line or the plane), discussion (a family
//   in m), gauss (the elimination by the student's hand).
// - corrigé: when the corrigé of a part may be seen: immédiat, après réponse (once the part is
//   answered, right or wrong), après N essais (after N wrong tries of the part), jamais.
// - essais: the tries a part allows: illimités, or a whole number, 1 at least.
// - genre and graine: what a made exercise was made as, and the seed it was made from; kept as
//   read (the text of the genre, the number of the seed).
//
// Defaults, for what the file leaves out: demander : position, configuration, solutions (or
// discussion when a box holds m); corrigé : après réponse; essais : illimités. Any one of
// entraînement, demander, corrigé, essais asks for practice; genre and graine alone do not.
//
// Refused, with the line at fault: a word that is no directive, entraînement followed by a
// value, another directive without its value, a value a directive does not take, an empty
// item in a list or one written twice, configuration asked without position, a directive given
// twice (even with the same value: a teacher who wrote two is told which line stands first),
// a corrigé after more wrong tries than essais allows, discussion asked of equations without
// m. The words are French whatever the interface's language; a number (N, graine) is read by
// the lexer of typed numbers in the file's syntax (numbers/lexer.h), and must be whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvenor
{

// What a student may be asked, in the order a file's canonical line writes it.
enum class Asked { Position, Configuration, Solutions, Discussion, Gauss };

struct Correction {
    enum class Rule { Immediate, AfterAnswer, AfterTries, Never };
    Rule rule = Rule::AfterAnswer;
    int tries = 0; // with AfterTries: the wrong tries of a part after which it may be seen
    bool operator==(const Correction &other) const
    {
        return rule == other.rule && tries == other.tries;
    }
    bool operator!=(const Correction &other) const { return !(*this == other); }
};

// essais : illimités
inline constexpr int kUnlimitedTries = 0;

// What practice an exercise asks, all defaults applied.
struct PracticeSettings {
    std::vector<Asked> asked; // in the order of Asked, each at most once
    Correction correction;
    int tries = kUnlimitedTries;

    bool asks(Asked what) const;
};

// The directives of a file, as written: a directive the file leaves out is unset.
struct PracticeDirectives {
    bool training = false;                   // #! entraînement
    std::optional<std::vector<Asked>> asked; // #! demander : …, in the order of Asked
    std::optional<Correction> correction;    // #! corrigé : …
    std::optional<int> tries;                // #! essais : …; kUnlimitedTries for illimités
    std::optional<std::string> kind;         // #! genre : …, as written, blanks at its ends off
    std::optional<std::uint64_t> seed;       // #! graine : N

    // The file asks for practice.
    bool practised() const;
    // Any directive at all.
    bool empty() const;
    // The practice asked, the defaults taken for what is unset: `family` when a box holds m.
    PracticeSettings settings(bool family) const;

    bool operator==(const PracticeDirectives &other) const;
    bool operator!=(const PracticeDirectives &other) const { return !(*this == other); }
};

// The lines a file writes for these directives, in canonical form and in a fixed order
// (entraînement, demander, corrigé, essais, genre, graine), each ended by a line feed.
std::string directiveLines(const PracticeDirectives &directives);

// Why directives, each valid alone, cannot stand together in an exercise (`family` when a
// box holds m): a corrigé after more wrong tries than essais allows, a discussion asked of
// equations without m. An empty text when they can.
std::string directivesFault(const PracticeDirectives &directives, bool family);

// Reads the directive lines of a text, one at a time, and keeps where each was given, so that
// one given twice names the line of the first.
class DirectiveReader
{
public:
    // `line` is the text after #!, the typeset minus and the no-break spaces made plain
    // already; `number` is its line (from 1). Returns why it is refused, or an empty text.
    std::string read(std::string_view line, int number);

    // What is refused only once the whole text is read: `family` when a box holds m. Sets
    // `line` to the line at fault, and returns why, or an empty text.
    std::string finish(bool family, int &line) const;

    const PracticeDirectives &directives() const { return directives_; }

private:
    PracticeDirectives directives_;
    // The line where each directive was given, 0 while it is not: entraînement, demander,
    // corrigé, essais, genre, graine.
    int given_[6] = {};
};

} // namespace talvenor
