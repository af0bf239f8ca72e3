/*
 * Reads a student's typed answers into exact rationals and writes them back in ASCII. Each reader
 * trims the text and chooses its separators: coordinates() decides between semicolons and commas,
 * and so whether a comma inside a number is decimal. It then hands each number to wholeNumber, or
 * each side of an equation to readTerms, which sums the terms by letter through a callback the
 * caller supplies. Every number passes through typedNumber, which refuses a zero divisor or a
 * value whose writing would not read back, and counts the decimal places typed. readPoint and
 * readLine route two or three form fields to readTriple or readParametricLine, and every failure
 * returns a refusal sentence in place of a value.
 */
#include "practice/answer.h"

#include "analysis/words.h"
#include "numbers/boxes.h"
#include "numbers/lexer.h"
#include "numbers/rational.h"
#include "numbers/solution_set.h"
#include "practice/words.h"

#include <cstddef>

namespace talvenor
{

namespace
{

namespace says = practice::words;

// The syntax of a number in an answer: blanks anywhere, the typeset minus, a signed divisor,
// and a decimal comma unless commas separate the coordinates.
constexpr NumberSyntax answerSyntax(bool decimalComma)
{
    // Only the comma's role varies between callers; coordinates() sets decimalComma to false when
    // commas were what separated the three parts.
    NumberSyntax syntax;
    syntax.decimalComma = decimalComma;
    return syntax;
}

constexpr std::string_view kDot = "\xc2\xb7"; // U+00B7, "2·t"

// Advances past each blank as blankLength measures it, so a multibyte blank is skipped whole; pos
// comes back unchanged when no blank stands there.
std::size_t skipBlanks(std::string_view text, std::size_t pos)
{
    while (std::size_t n = blankLength(text, pos))
        pos += n;
    return pos;
}

// Strips blanks from both ends. The back is walked one UTF-8 character at a time: k steps back
// over continuation bytes (10xxxxxx) to the character's first byte, and that character is dropped
// only if blankLength there reaches exactly to end.
std::string_view trimmed(std::string_view text)
{
    std::size_t begin = skipBlanks(text, 0);
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t k = end - 1;
        while (k > begin && (static_cast<unsigned char>(text[k]) & 0xc0) == 0x80)
            --k; // the first byte of the last character
        // A blank shorter than the whole character, or no blank at all, keeps the last character
        // and ends the trimming.
        if (blankLength(text, k) != end - k)
            break;
        end = k;
    }
    return text.substr(begin, end - begin);
}

bool blank(std::string_view text)
{
    return trimmed(text).empty();
}

// The student's text between French quotation marks, cut after 40 characters.
std::string quote(std::string_view text)
{
    text = trimmed(text);
    // Counts characters, not bytes: each step takes one lead byte and then its continuation bytes,
    // so the cut never splits a multibyte character. A 45-character text stops at 40 and gets an
    // ellipsis; a 40-character text is shown whole, with none.
    std::size_t characters = 0, end = 0;
    while (end < text.size() && characters < 40) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
            ++end;
        ++characters;
    }
    std::string shown(text.substr(0, end));
    if (end < text.size())
        shown += "\u2026";
    return guillemets(shown);
}

// Whether a value's writing, "p/q", reads back to it: each of p and q has at most
// kExactDigits digits besides its trailing zeros, and at most kExactExponent of those
// (numbers/rational.h). A sum of a student's terms, or a quotient of two long numbers, may not.
bool writable(const mpq_class &q)
{
    // Numerator and denominator are checked alike, and the sign is dropped so it never counts as a
    // digit. For 1200/7: "1200" has its last non-zero digit at index 1, so zeros = 2 and 2 digits
    // remain, and both counts are compared with the limits.
    for (const mpz_class *z : {&q.get_num(), &q.get_den()}) {
        const std::string digits = mpz_class(abs(*z)).get_str();
        const std::size_t last = digits.find_last_not_of('0');
        // For zero, find_last_not_of gives npos, so zeros is 0 and the single digit "0" counts.
        const std::size_t zeros = last == std::string::npos ? 0 : digits.size() - 1 - last;
        if (zeros > static_cast<std::size_t>(kExactExponent) ||
            digits.size() - zeros > kExactDigits)
            return false;
    }
    return true;
}

// The exact value of a number read, or why not.
AnswerReading<TypedNumber> typedNumber(const LexedNumber &n, std::string_view typed)
{
    AnswerReading<TypedNumber> reading;
    // The zero divisor is refused before setDecimal is called, so setDecimal never receives it.
    if (n.value.zeroDivisor()) {
        reading.refusal = says::dividesByZero(quote(typed));
        return reading;
    }
    TypedNumber number;
    // Only a number with digits is converted; otherwise number.value keeps its default of zero. A
    // failed conversion and a value that would not write back both get the too-long refusal.
    if (!n.value.digits.empty() &&
        (!setDecimal(number.value, n.value) || !writable(number.value))) {
        reading.refusal = says::numberTooLong(quote(typed));
        return reading;
    }
    // Places are counted only for a plain decimal, with no fraction and no exponent. They are the
    // digits after the first point or comma of the dividend: "0,33" gives 2, "1 000,5" gives 1,
    // and blanks among them are not counted.
    if (!n.value.fraction && n.dividend.find_first_of("eE") == std::string_view::npos) {
        const std::size_t separator = n.dividend.find_first_of(".,");
        if (separator != std::string_view::npos)
            for (char c : n.dividend.substr(separator + 1))
                number.places += isDigit(c) ? 1 : 0;
    }
    reading.value = number;
    return reading;
}

// A number that is the whole text, blanks around it allowed.
AnswerReading<TypedNumber> wholeNumber(std::string_view text, bool decimalComma)
{
    // The number must span the whole text. Blanks may lead and trail, but anything left after the
    // lexed number is a refusal. The text handed on for quoting starts at the number, after the
    // leading blanks.
    NumberLexer lexer(text, answerSyntax(decimalComma));
    lexer.skipBlanks();
    const std::size_t start = lexer.position();
    const std::optional<LexedNumber> n = lexer.number();
    lexer.skipBlanks();
    if (!n || !lexer.atEnd()) {
        AnswerReading<TypedNumber> reading;
        // A text of blanks only is reported as an empty answer, not as a malformed number.
        reading.refusal = blank(text) ? says::emptyAnswer() : says::notANumber(quote(text));
        return reading;
    }
    return typedNumber(*n, text.substr(start));
}

// Splits at every separator and keeps empty parts: "1;;2" gives three parts with an empty middle
// one, and a text with no separator gives one part, the whole text. The npos length on the last
// substr takes the rest.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// Three coordinates: separated by semicolons, or by the only two commas of a text without any.
struct Coordinates {
    std::vector<std::string_view> parts;
    // True unless commas served as the separators, in which case no comma inside a coordinate can
    // be decimal.
    bool decimalComma = true;
    // Non-empty when the text cannot be taken as three coordinates; callers check it before they
    // read parts.
    std::string refusal;
};
Coordinates coordinates(std::string_view text)
{
    Coordinates c;
    // Any semicolon makes semicolons the separators and leaves commas decimal. Otherwise exactly
    // two commas (three parts) separate, and no comma gives one part, which is refused below as a
    // single coordinate. Any other count of commas is ambiguous: "0,5, 1, 2" splits into four
    // parts.
    if (text.find(';') != std::string_view::npos) {
        c.parts = split(text, ';');
    } else {
        const std::vector<std::string_view> byComma = split(text, ',');
        if (byComma.size() == 3) {
            c.parts = byComma;
            c.decimalComma = false;
        } else if (byComma.size() == 1) {
            c.parts = byComma;
        } else {
            c.refusal = says::ambiguousCommas();
            return c;
        }
    }
    // A semicolon split into other than three parts, or a lone part, is refused with the number of
    // parts found.
    if (c.parts.size() != 3)
        c.refusal = says::threeCoordinates(static_cast<int>(c.parts.size()));
    return c;
}

// Coordinate names by index, used in refusals and by the writers.
const char *const kUnknowns[] = {"x", "y", "z"};

// The length of a letter standing at `pos`: an ASCII letter, or a Greek one (U+0370 to
// U+03FF, "λ"); 0 when none stands there.
std::size_t letterLength(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return 0;
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return 1;
    // The continuation-byte test keeps a lead byte at the very end of the text from counting as a
    // letter.
    if ((c == 0xce || c == 0xcf) && pos + 1 < text.size() &&
        (static_cast<unsigned char>(text[pos + 1]) & 0xc0) == 0x80)
        return 2;
    return 0;
}

// A sum of terms, each a number, a letter, or a number times a letter ("2t", "2·t", "2 * t",
// "−t", "1/2 s"), added up by letter. `letter` is called with each letter and its coefficient,
// and returns false to refuse it; the constant terms are added to `constant`.
template <typename OnLetter>
bool readTerms(std::string_view text, bool decimalComma, mpq_class &constant, OnLetter onLetter,
               std::string &refusal)
{
    // A blank text is no sum. Returning false with the refusal left empty lets the caller supply
    // its own sentence.
    std::size_t pos = skipBlanks(text, 0);
    if (pos >= text.size())
        return false;
    bool first = true;
    while (pos < text.size()) {
        NumberLexer lexer(text, answerSyntax(decimalComma), pos);
        const std::size_t termStart = pos;
        // Every term after the first must begin with a sign, so "2t 3" is refused; only the first
        // term may be unsigned.
        const std::string_view sign = lexer.sign();
        if (sign.empty() && !first)
            return false;
        // Both the ASCII hyphen and the typeset minus make the term negative; any other sign
        // leaves it positive.
        const bool negative = sign == "-" || sign == "\u2212";
        lexer.skipBlanks();
        // A bare letter such as "t" or "−t" keeps this coefficient of 1, which becomes −1 after
        // the sign.
        mpq_class value = 1;
        // A coefficient may stand in parentheses, as the corrigé writes a fraction: "(1/3)·t".
        const bool parenthesis = text.compare(lexer.position(), 1, "(") == 0;
        // Inside parentheses the lexer restarts past the bracket and reads a signed number, so
        // "(−1/3)" is accepted. Outside parentheses it reads only an unsigned number, because the
        // sign has already been consumed.
        if (parenthesis)
            lexer = NumberLexer(text, answerSyntax(decimalComma),
                                skipBlanks(text, lexer.position() + 1));
        const std::size_t numberStart = lexer.position();
        const std::optional<LexedNumber> n = parenthesis ? lexer.number() : lexer.unsignedNumber();
        const std::size_t numberEnd = lexer.position();
        pos = skipBlanks(text, numberEnd);
        if (parenthesis) {
            // A parenthesis must hold a number and close, or the text is no term.
            if (!n || text.compare(pos, 1, ")") != 0)
                return false;
            pos = skipBlanks(text, pos + 1);
        }
        if (n) {
            const AnswerReading<TypedNumber> number =
                typedNumber(*n, text.substr(numberStart, numberEnd - numberStart));
            if (!number.value) {
                refusal = number.refusal;
                return false;
            }
            value = number.value->value;
            // The multiplication sign is optional: "2t", "2*t" and "2·t" all reach the letter test
            // with pos on the letter.
            if (text.compare(pos, 1, "*") == 0)
                pos = skipBlanks(text, pos + 1);
            else if (text.substr(pos, kDot.size()) == kDot)
                pos = skipBlanks(text, pos + kDot.size());
        }
        if (negative)
            value = -value;
        // A letter after the coefficient goes to onLetter; with no letter the number is a constant
        // term; a term with neither is refused. For "1 − 2t", the constant gets 1 and onLetter
        // receives "t" with −2.
        if (const std::size_t length = letterLength(text, pos)) {
            if (letterLength(text, pos + length) != 0)
                return false; // two letters in a row: a word, not a term
            if (!onLetter(text.substr(pos, length), value))
                return false;
            pos = skipBlanks(text, pos + length);
        } else if (n) {
            constant += value;
        } else {
            return false;
        }
        // Every pass must advance, so the loop can never repeat at the same position.
        if (pos == termStart)
            return false;
        first = false;
    }
    return true;
}

// Maps "x", "y", "z" in either case to 0, 1, 2, and anything else, a two-byte letter included, to
// -1. OR-ing 0x20 lowercases an ASCII capital: "Y" becomes "y", which gives index 1.
int unknownIndex(std::string_view letter)
{
    if (letter.size() != 1)
        return -1;
    const char c = static_cast<char>(letter[0] | 0x20);
    return c >= 'x' && c <= 'z' ? c - 'x' : -1;
}

// Gives the absolute value, for writers that print the sign themselves as " + " or " - ".
std::string magnitudeText(const mpq_class &q)
{
    return writeNumber(abs(q));
}

} // namespace

// ValuesOfM, and any value outside the enumerators, falls through to the values-of-m label.
std::string answerFieldName(AnswerField field)
{
    switch (field) {
    case AnswerField::Position:
        return says::askPosition();
    case AnswerField::X:
        return says::askX();
    case AnswerField::Y:
        return says::askY();
    case AnswerField::Z:
        return says::askZ();
    case AnswerField::LinePoint:
        return says::askLinePoint();
    case AnswerField::Direction:
        return says::askDirection();
    case AnswerField::Plane:
        return says::askPlane();
    case AnswerField::ValuesOfM:
        break;
    }
    return says::askValuesOfM();
}

std::string positionAtName(const mpq_class &m)
{
    return says::askPositionAt(words::mEquals(signedText(m)));
}

std::string parallelPairName(int i, int j)
{
    return says::askParallelPair(words::plane(i), words::plane(j));
}

// A single number in its own field is read with a decimal comma, since there are no coordinates to
// separate.
AnswerReading<TypedNumber> readNumberAnswer(std::string_view text)
{
    return wholeNumber(text, true);
}

AnswerReading<TypedTriple> readTriple(std::string_view text)
{
    AnswerReading<TypedTriple> reading;
    std::string_view inside = trimmed(text);
    if (inside.empty()) {
        reading.refusal = says::emptyAnswer();
        return reading;
    }
    // At most one enclosing pair is removed, and only when the brackets are the first and last
    // characters after trimming; an unmatched bracket stays in the text.
    if (inside.size() >= 2 && inside.front() == '(' && inside.back() == ')')
        inside = inside.substr(1, inside.size() - 2);
    const Coordinates c = coordinates(inside);
    if (!c.refusal.empty()) {
        reading.refusal = c.refusal;
        return reading;
    }
    TypedTriple triple;
    for (int k = 0; k < 3; ++k) {
        // Each part is read with the comma role that coordinates() chose, so "(1, 2, 3)" gives
        // integers while "0,5 ; 1 ; 2" gives 1/2 first.
        const AnswerReading<TypedNumber> number = wholeNumber(c.parts[k], c.decimalComma);
        if (!number.value) {
            // An empty part is refused by naming its coordinate: "1 ; ; 3" is refused for y.
            reading.refusal =
                blank(c.parts[k]) ? says::coordinateEmpty(kUnknowns[k]) : number.refusal;
            return reading;
        }
        triple[k] = *number.value;
    }
    reading.value = triple;
    return reading;
}

AnswerReading<TypedLine> readParametricLine(std::string_view text)
{
    AnswerReading<TypedLine> reading;
    if (blank(text)) {
        reading.refusal = says::emptyAnswer();
        return reading;
    }
    // The parameter's range after the equations, as the corrigé writes it: "(t réel)",
    // "(t ∈ ℝ)". The letter is then the parameter's.
    std::string parameter;
    // Trimming first makes text.back() the last non-blank character.
    text = trimmed(text);
    // The last '(' in the text is taken, so an earlier coefficient such as "(1/3)·t" does not hide
    // the range. The range is accepted only as one letter followed by one of the listed spellings;
    // anything else leaves the text whole for the equations.
    if (const std::size_t open = text.rfind('(');
        open != std::string_view::npos && text.back() == ')') {
        const std::string_view range = trimmed(text.substr(open + 1, text.size() - open - 2));
        const std::size_t length = letterLength(range, 0);
        const std::string_view after = trimmed(range.substr(length));
        if (length > 0 &&
            (after == "r\xc3\xa9"
                      "el" ||
             after == "\xe2\x88\x88 \xe2\x84\x9d" || after == "\xe2\x88\x88\xe2\x84\x9d")) {
            // The range fixes the parameter before any equation is read, so a different letter in
            // the equations is refused as a second parameter.
            parameter = std::string(range.substr(0, length));
            text = text.substr(0, open);
        }
    }
    const Coordinates c = coordinates(text);
    if (!c.refusal.empty()) {
        reading.refusal = c.refusal;
        return reading;
    }
    TypedLine line;
    std::array<bool, 3> given{};
    for (std::string_view part : c.parts) {
        const std::size_t equals = part.find('=');
        // Each part must read "letter = expression" with x, y or z on the left, split at the
        // part's first equals sign.
        const int unknown =
            equals == std::string_view::npos ? -1 : unknownIndex(trimmed(part.substr(0, equals)));
        if (unknown < 0) {
            reading.refusal = says::notUnderstoodInLine(quote(part));
            return reading;
        }
        // A coordinate given twice is refused rather than overwritten; given[] also reveals a
        // coordinate left out, checked after the loop.
        if (given[unknown]) {
            reading.refusal = says::coordinateTwice(kUnknowns[unknown]);
            return reading;
        }
        given[unknown] = true;
        mpq_class constant = 0, slope = 0;
        std::string refusal;
        // Refuses x, y and z on the right side with an empty refusal, so the generic sentence is
        // used. The first other letter becomes the parameter when none is set, and repeated terms
        // add up: "t + 2t" gives a slope of 3.
        const auto onLetter = [&](std::string_view letter, const mpq_class &value) {
            if (unknownIndex(letter) >= 0)
                return false;
            if (parameter.empty())
                parameter = std::string(letter);
            if (parameter != letter) {
                refusal = says::twoParameters(guillemets(parameter), guillemets(letter));
                return false;
            }
            slope += value;
            return true;
        };
        // readTerms adds the constant terms into constant, so "1 + 2t − 3" gives a constant of −2
        // and a slope of 2.
        if (!readTerms(part.substr(equals + 1), c.decimalComma, constant, onLetter, refusal)) {
            reading.refusal = refusal.empty() ? says::notUnderstoodInLine(quote(part)) : refusal;
            return reading;
        }
        // The sums can be longer than any number typed, so each is checked again to write back.
        if (!writable(constant) || !writable(slope)) {
            reading.refusal = says::numberTooLong(quote(part));
            return reading;
        }
        // The parameter's name is not kept: the line is only a point and a direction, and
        // writeLine names its parameter t.
        line.point[unknown].value = constant;
        line.direction[unknown].value = slope;
    }
    for (int k = 0; k < 3; ++k)
        if (!given[k]) {
            reading.refusal = says::coordinateMissing(kUnknowns[k]);
            return reading;
        }
    reading.value = line;
    return reading;
}

AnswerReading<PlaneRow> readPlane(std::string_view text)
{
    AnswerReading<PlaneRow> reading;
    if (blank(text)) {
        reading.refusal = says::emptyAnswer();
        return reading;
    }
    // split yields exactly two sides only when there is exactly one '='; no equals sign, or
    // several, is refused.
    const std::vector<std::string_view> sides = split(text, '=');
    if (sides.size() != 2) {
        reading.refusal = says::oneEqualsSign();
        return reading;
    }
    // Each side as a x + b y + c z + k; the plane is (left − right) = 0.
    std::array<std::array<mpq_class, 4>, 2> side{};
    // Each side gathers its coefficients per unknown in side[s][0..2] and its constants in
    // side[s][3].
    for (int s = 0; s < 2; ++s) {
        std::string refusal;
        // Any letter other than x, y or z makes the side unreadable.
        const auto onLetter = [&](std::string_view letter, const mpq_class &value) {
            const int unknown = unknownIndex(letter);
            if (unknown < 0)
                return false;
            side[s][unknown] += value;
            return true;
        };
        // Commas are always decimal here, since a plane has no coordinates to separate.
        if (!readTerms(sides[s], true, side[s][3], onLetter, refusal)) {
            // When the failing side is blank, the whole equation is quoted in its place.
            reading.refusal =
                refusal.empty()
                    ? says::notUnderstoodInPlane(quote(blank(sides[s]) ? text : sides[s]))
                    : refusal;
            return reading;
        }
    }
    PlaneRow row;
    // Coefficients move to the left and constants to the right: for "2x = y + 3", left (2,0,0,0)
    // and right (0,1,0,3) give the row (2, −1, 0, 3), that is 2x − y = 3.
    for (int k = 0; k < 3; ++k)
        row[k] = side[0][k] - side[1][k];
    row[3] = side[1][3] - side[0][3];
    for (const mpq_class &q : row)
        if (!writable(q)) {
            reading.refusal = says::numberTooLong(quote(text));
            return reading;
        }
    // An equation whose unknowns all cancel, such as "x = x + 1", which gives the row (0,0,0,1),
    // is refused.
    if (sgn(row[0]) == 0 && sgn(row[1]) == 0 && sgn(row[2]) == 0) {
        reading.refusal = says::noUnknownInPlane();
        return reading;
    }
    reading.value = row;
    return reading;
}

AnswerReading<std::vector<TypedNumber>> readValuesOfM(std::string_view text)
{
    AnswerReading<std::vector<TypedNumber>> reading;
    if (blank(text)) {
        reading.refusal = says::emptyAnswer();
        return reading;
    }
    std::vector<TypedNumber> values;
    // Values are separated only by semicolons, so every comma within them is decimal; an empty
    // part, as in "1 ;", is refused.
    for (std::string_view part : split(text, ';')) {
        // "m = −2" as well as "−2".
        const std::string_view value = trimmed(part);
        std::string_view number = value;
        // The "m =" prefix is dropped only when an equals sign follows the m after blanks; an m
        // with no equals sign is read as a number as it stands.
        if (!value.empty() && (value[0] == 'm' || value[0] == 'M')) {
            const std::size_t equals = skipBlanks(value, 1);
            if (equals < value.size() && value[equals] == '=')
                number = value.substr(equals + 1);
        }
        const AnswerReading<TypedNumber> read = wholeNumber(number, true);
        if (!read.value) {
            // When nothing follows "m =", the refusal quotes the whole part, prefix included.
            reading.refusal = blank(number) ? says::notANumber(quote(part)) : read.refusal;
            return reading;
        }
        values.push_back(*read.value);
    }
    reading.value = values;
    return reading;
}

AnswerReading<TypedTriple> readPoint(std::string_view x, std::string_view y, std::string_view z)
{
    // The first field holds the whole triple when it contains a semicolon or a parenthesis, or
    // splits into three at commas: "1,5" is one coordinate with a decimal comma, while "1, 2, 3"
    // is a triple.
    const bool whole = x.find_first_of(";(") != std::string_view::npos || split(x, ',').size() == 3;
    // The triple is read only when the other two fields are blank; a triple with anything beside
    // it is refused.
    if (whole && blank(y) && blank(z))
        return readTriple(x);
    AnswerReading<TypedTriple> reading;
    if (whole) {
        reading.refusal = says::fieldsBesideTriple();
        return reading;
    }
    const std::string_view fields[] = {x, y, z};
    TypedTriple triple;
    for (int k = 0; k < 3; ++k) {
        // Separate fields are each read as a single number with a decimal comma.
        const AnswerReading<TypedNumber> number = wholeNumber(fields[k], true);
        if (!number.value) {
            reading.refusal =
                blank(fields[k]) ? says::coordinateEmpty(kUnknowns[k]) : number.refusal;
            return reading;
        }
        triple[k] = *number.value;
    }
    reading.value = triple;
    return reading;
}

AnswerReading<TypedLine> readLine(std::string_view point, std::string_view direction)
{
    // An equals sign in the first field means parametric equations, and the direction field must
    // then be blank.
    const bool equations = point.find('=') != std::string_view::npos;
    AnswerReading<TypedLine> reading;
    if (equations) {
        if (!blank(direction)) {
            reading.refusal = says::directionAfterEquations();
            return reading;
        }
        return readParametricLine(point);
    }
    // The point is read first, so its refusal takes precedence over a missing direction.
    const AnswerReading<TypedTriple> a = readTriple(point);
    if (!a.value) {
        reading.refusal = a.refusal;
        return reading;
    }
    if (blank(direction)) {
        reading.refusal = says::directionMissing();
        return reading;
    }
    const AnswerReading<TypedTriple> u = readTriple(direction);
    if (!u.value) {
        reading.refusal = u.refusal;
        return reading;
    }
    reading.value = TypedLine{*a.value, *u.value};
    return reading;
}

// GMP writes a canonical "p/q", or "p" for an integer, with an ASCII '-'; the places typed are not
// written.
std::string writeNumber(const mpq_class &q)
{
    return q.get_str();
}

std::string writeTriple(const TypedTriple &t)
{
    return "(" + writeNumber(t[0].value) + " ; " + writeNumber(t[1].value) + " ; " +
           writeNumber(t[2].value) + ")";
}

// Each coordinate gets its point value, then a direction term only when it is non-zero. Point
// (1,0,3) and direction (2,−1,0) give "x = 1 + 2 t ; y = 0 - 1 t ; z = 3".
std::string writeLine(const TypedLine &line)
{
    std::string text;
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            text += " ; ";
        text += std::string(kUnknowns[k]) + " = " + writeNumber(line.point[k].value);
        const mpq_class &d = line.direction[k].value;
        if (sgn(d) != 0)
            text += (sgn(d) < 0 ? " - " : " + ") + magnitudeText(d) + " t";
    }
    return text;
}

// Zero coefficients are skipped. The first term printed carries a bare '-' only when negative, and
// later terms a spaced sign: the row (2, −1, 0, 3) gives "2 x - 1 y = 3".
std::string writePlane(const PlaneRow &row)
{
    std::string text;
    for (int k = 0; k < 3; ++k) {
        const mpq_class &a = row[k];
        if (sgn(a) == 0)
            continue;
        if (text.empty())
            text = sgn(a) < 0 ? "-" : "";
        else
            text += sgn(a) < 0 ? " - " : " + ";
        text += magnitudeText(a) + " " + kUnknowns[k];
    }
    return text + " = " + writeNumber(row[3]);
}

// Joins the values in their order with " ; "; an empty list gives an empty text.
std::string writeValues(const std::vector<TypedNumber> &values)
{
    std::string text;
    for (const TypedNumber &v : values)
        text += (text.empty() ? "" : " ; ") + writeNumber(v.value);
    return text;
}

std::string leftSideText(const mpq_class &a, const mpq_class &b, const mpq_class &c)
{
    return affineText(0, {{a, "x"}, {b, "y"}, {c, "z"}}, "");
}

} // namespace talvenor
