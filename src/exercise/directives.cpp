/*
 * Reads and writes the "#! " practice directives of an exercise file. DirectiveReader::read checks
 * one directive line at a time. On success it stores the value in directives_ and the line number
 * in given_; otherwise it returns the error sentence, and an empty string means the line was
 * accepted. Once every line is read, finish checks for directives that contradict each other, and
 * directivesFault makes the same check without a line number. directiveLines writes a
 * PracticeDirectives back as lines in the order of the Directive enum, in forms that read accepts
 * again. settings fills in defaults for the directives left out.
 */
#include "exercise/directives.h"

#include "exercise/words.h"
#include "numbers/boxes.h"
#include "numbers/lexer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace talvenor
{

namespace
{

// The directives, in the order of DirectiveReader::given_ and of the canonical lines.
enum Directive { Training, Ask, Correct, Tries, Kind, Seed, kDirectives };

// Indexed by Directive, so a word's position is its enum value.
constexpr std::array<std::string_view, kDirectives> kDirectiveWords = {
    "entraînement", "demander", "corrigé", "essais", "genre", "graine"};

// Indexed by the Asked values: read casts a position to Asked, and askedLine indexes by Asked.
constexpr std::array<std::string_view, 5> kAskedWords = {"position", "configuration", "solutions",
                                                         "discussion", "gauss"};

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A whole number written alone in `text`, read by the lexer in the file's syntax: "3", "12",
// "1e2"; nothing for a fraction, a decimal that is not whole, a sign, anything after it, or a
// number over `largest`.
std::optional<std::uint64_t> wholeNumber(std::string_view text, std::uint64_t largest)
{
    // unsignedNumber takes no sign; atEnd rejects anything after the number, such as "3 x".
    NumberLexer lexer(text, kFileNumber);
    const std::optional<LexedNumber> number = lexer.unsignedNumber();
    if (!number || !lexer.atEnd() || number->value.fraction || number->value.negative)
        return std::nullopt;
    const Decimal &d = number->value;
    // Empty digits stand for zero.
    if (d.digits.empty())
        return 0;
    // digits carry no trailing zero: a negative exponent leaves a fraction.
    if (d.exponent < 0 || d.exponent > 20)
        return std::nullopt;
    std::uint64_t value = 0;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const auto push = [&value](unsigned digit) {
        // value·10 + digit stays within the type only when value ≤ (max − digit) / 10 in integer
        // division. A larger value makes the whole number rejected.
        if (value > (kMax - digit) / 10)
            return false;
        value = value * 10 + digit;
        return true;
    };
    for (char c : d.digits)
        if (!push(static_cast<unsigned>(c - '0')))
            return std::nullopt;
    for (std::int64_t k = 0; k < d.exponent; ++k)
        if (!push(0))
            return std::nullopt;
    // `largest` is the caller's cap: kMostTries for tries, the full 64-bit range for a seed.
    if (value > largest)
        return std::nullopt;
    return value;
}

// The most tries a file may name: more than any student makes, small enough for an int.
constexpr std::uint64_t kMostTries = 1000000;

// The blank-separated words of a text.
std::vector<std::string_view> wordsOf(std::string_view text)
{
    // Runs of blanks count as one separator, so an empty or all-blank text gives no words.
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
        std::size_t end = pos;
        while (end < text.size() && !isBlank(text[end]))
            ++end;
        if (end > pos)
            out.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return out;
}

// The value of a corrigé directive: "immédiat", "après réponse", "après N essais" (N ≥ 1, and
// "après 1 essai" too), "jamais"; blanks between the words as many as written.
std::optional<Correction> correctionOf(std::string_view value)
{
    const std::vector<std::string_view> w = wordsOf(value);
    Correction c;
    // Only the number of words is fixed, so "après   réponse" with extra blanks still matches.
    if (w.size() == 1 && w[0] == "immédiat") {
        c.rule = Correction::Rule::Immediate;
    } else if (w.size() == 1 && w[0] == "jamais") {
        c.rule = Correction::Rule::Never;
    } else if (w.size() == 2 && w[0] == "après" && w[1] == "réponse") {
        c.rule = Correction::Rule::AfterAnswer;
    } else if (w.size() == 3 && w[0] == "après") {
        const std::optional<std::uint64_t> n = wholeNumber(w[1], kMostTries);
        // "après 1 essai" and "après 1 essais" are both accepted, "après 2 essai" and "après 0
        // essais" are not.
        if (!n || *n < 1 || !(w[2] == "essais" || (*n == 1 && w[2] == "essai")))
            return std::nullopt;
        c.rule = Correction::Rule::AfterTries;
        c.tries = static_cast<int>(*n);
    } else {
        return std::nullopt;
    }
    return c;
}

std::string askedLine(const std::vector<Asked> &asked)
{
    std::string text;
    for (Asked what : asked) {
        if (!text.empty())
            text += ", ";
        // The list is joined with ", ", in the order it is stored; read stores it sorted.
        text += kAskedWords[static_cast<std::size_t>(what)];
    }
    return text;
}

std::string correctionText(const Correction &c)
{
    switch (c.rule) {
    case Correction::Rule::Immediate:
        return "immédiat";
    case Correction::Rule::AfterAnswer:
        return "après réponse";
    case Correction::Rule::AfterTries:
        // Writes the singular for 1, a form correctionOf reads back.
        return "après " + std::to_string(c.tries) + (c.tries == 1 ? " essai" : " essais");
    case Correction::Rule::Never:
        return "jamais";
    }
    // Reached only by a rule outside the enum, which is written as "".
    return {};
}

// A genre as one line, so that it stays one directive when written.
std::string oneLine(std::string text)
{
    // Line breaks become spaces so the value stays on the one directive line. The result is then
    // trimmed of its outer blanks.
    for (char &c : text)
        if (c == '\n' || c == '\r' || c == '\f')
            c = ' ';
    return std::string(trimmed(text));
}

} // namespace

bool PracticeSettings::asks(Asked what) const
{
    return std::find(asked.begin(), asked.end(), what) != asked.end();
}

bool PracticeDirectives::practised() const
{
    // kind and seed alone do not make an exercise practised.
    return training || asked || correction || tries;
}

bool PracticeDirectives::empty() const
{
    return !practised() && !kind && !seed;
}

PracticeSettings PracticeDirectives::settings(bool family) const
{
    PracticeSettings out;
    // Defaults when no "demander" was given: discussion for a family, otherwise position,
    // configuration and solutions.
    if (asked)
        out.asked = *asked;
    else if (family)
        out.asked = {Asked::Discussion};
    else
        out.asked = {Asked::Position, Asked::Configuration, Asked::Solutions};
    out.correction = correction.value_or(Correction{});
    // Tries left out means no limit.
    out.tries = tries.value_or(kUnlimitedTries);
    return out;
}

bool PracticeDirectives::operator==(const PracticeDirectives &other) const
{
    return training == other.training && asked == other.asked && correction == other.correction &&
           tries == other.tries && kind == other.kind && seed == other.seed;
}

std::string directiveLines(const PracticeDirectives &d)
{
    std::string text;
    // An empty value writes the word alone, "#! entraînement", with no colon.
    const auto line = [&text](Directive which, const std::string &value) {
        text += "#! ";
        text += kDirectiveWords[which];
        if (!value.empty())
            text += " : " + value;
        text += "\n";
    };
    if (d.training)
        line(Training, {});
    // An empty list is not written, since read would reject "demander" without items.
    if (d.asked && !d.asked->empty())
        line(Ask, askedLine(*d.asked));
    if (d.correction)
        line(Correct, correctionText(*d.correction));
    if (d.tries)
        line(Tries,
             *d.tries == kUnlimitedTries ? std::string("illimités") : std::to_string(*d.tries));
    // A genre that trims to nothing is left out, since read rejects an empty value.
    if (d.kind && !oneLine(*d.kind).empty())
        line(Kind, oneLine(*d.kind));
    if (d.seed)
        line(Seed, std::to_string(*d.seed));
    return text;
}

std::string DirectiveReader::read(std::string_view line, int number)
{
    line = trimmed(line);
    // Only the first colon splits the word from its value. With no colon the whole line is the
    // word, as substr(0, npos) takes all of it.
    const std::size_t colon = line.find(':');
    const std::string_view word = trimmed(line.substr(0, colon));
    if (word.empty())
        return words::emptyDirective();
    const auto found = std::find(kDirectiveWords.begin(), kDirectiveWords.end(), word);
    if (found == kDirectiveWords.end())
        return words::unknownDirective(guillemets(word));
    const auto which = static_cast<Directive>(found - kDirectiveWords.begin());
    // given_ holds the line of the earlier directive, and 0 for none. Line numbers therefore start
    // at 1 for a repeat to be seen.
    if (given_[which] != 0)
        return words::directiveTwice(guillemets(word), given_[which]);

    if (which == Training) {
        // Any colon counts as a value, even "entraînement :" with nothing after it.
        if (colon != std::string_view::npos)
            return words::takesNoValue(guillemets(word));
        directives_.training = true;
        given_[which] = number;
        return {};
    }
    const std::string_view value =
        colon == std::string_view::npos ? std::string_view() : trimmed(line.substr(colon + 1));
    if (value.empty())
        return words::missingValue(guillemets(word));

    switch (which) {
    case Ask: {
        std::vector<Asked> asked;
        std::size_t start = 0;
        // The test `<=` runs one more pass after a trailing comma. The empty last item then gives
        // the empty-item error: "position," is rejected.
        while (start <= value.size()) {
            const std::size_t comma = std::min(value.find(',', start), value.size());
            const std::string_view item = trimmed(value.substr(start, comma - start));
            start = comma + 1;
            if (item.empty())
                return words::emptyItem();
            const auto known = std::find(kAskedWords.begin(), kAskedWords.end(), item);
            if (known == kAskedWords.end())
                return words::notAskable(guillemets(item));
            const auto what = static_cast<Asked>(known - kAskedWords.begin());
            if (std::find(asked.begin(), asked.end(), what) != asked.end())
                return words::askedTwice(guillemets(item));
            asked.push_back(what);
        }
        // Configuration is accepted only with position.
        if (std::find(asked.begin(), asked.end(), Asked::Configuration) != asked.end() &&
            std::find(asked.begin(), asked.end(), Asked::Position) == asked.end())
            return words::configurationWithoutPosition();
        // Sorted into enum order, so the written line and operator== do not depend on the order
        // items were given.
        std::sort(asked.begin(), asked.end());
        directives_.asked = std::move(asked);
        break;
    }
    case Correct: {
        const std::optional<Correction> c = correctionOf(value);
        if (!c)
            return words::notACorrection(guillemets(value));
        directives_.correction = *c;
        break;
    }
    case Tries: {
        // Only this exact word means no limit; anything else must be a whole number from 1 to
        // kMostTries.
        if (value == "illimités") {
            directives_.tries = kUnlimitedTries;
        } else {
            const std::optional<std::uint64_t> n = wholeNumber(value, kMostTries);
            if (!n || *n < 1)
                return words::notTries(guillemets(value));
            directives_.tries = static_cast<int>(*n);
        }
        break;
    }
    case Kind:
        // A genre is any text; it is stored trimmed.
        directives_.kind = std::string(value);
        break;
    case Seed: {
        // A seed may be any 64-bit value, 0 included.
        const std::optional<std::uint64_t> n =
            wholeNumber(value, std::numeric_limits<std::uint64_t>::max());
        if (!n)
            return words::notASeed(guillemets(value));
        directives_.seed = *n;
        break;
    }
    default:
        break;
    }
    // given_ is set only on success, so a rejected directive may be written again without the
    // "twice" error.
    given_[which] = number;
    return {};
}

namespace
{

// Why directives each valid alone contradict each other or the equations, and the directive
// at fault (the later one of two).
std::pair<std::string, Directive> contradiction(const PracticeDirectives &d, bool family)
{
    // For example, "corrigé : après 5 essais" with "essais : 3": the correction would come after
    // the last try. The fault is put on Tries.
    if (d.correction && d.correction->rule == Correction::Rule::AfterTries && d.tries &&
        *d.tries != kUnlimitedTries && d.correction->tries > *d.tries)
        return {words::correctionAfterLastTry(d.correction->tries, *d.tries), Tries};
    // Discussion is askable only for a family.
    if (!family && d.asked &&
        std::find(d.asked->begin(), d.asked->end(), Asked::Discussion) != d.asked->end())
        return {words::discussionWithoutParameter(), Ask};
    // No fault: an empty text, and finish does not read the directive.
    return {};
}

} // namespace

std::string directivesFault(const PracticeDirectives &directives, bool family)
{
    return contradiction(directives, family).first;
}

std::string DirectiveReader::finish(bool family, int &line) const
{
    const auto [fault, which] = contradiction(directives_, family);
    line = fault.empty()    ? 0
           : which == Tries ? std::max(given_[Correct], given_[Tries])
                            : given_[which];
    return fault;
}

} // namespace talvenor
