/*
 * Turns the twelve coefficient box texts into the names, notes, warnings and refusals the window
 * shows. Each text goes through scanNumber once per question: scanned() keeps how far it read,
 * readPart() rebuilds that prefix without blanks, and readingNote() pairs it with the quoted text
 * when the read stops short. boxWarnings() and boxRefusal() walk the boxes in index order, so
 * messages come out in box order and a refusal names the lowest box.
 */
#include "numbers/boxes.h"

#include "numbers/lire.h"
#include "numbers/words.h"

namespace talvenor
{

namespace
{

constexpr std::string_view kNoBreakSpace = "\xc2\xa0";

// The part of a text that lire() reads, and whether it reads it all.
struct Scanned {
    Decimal number;
    std::string_view read;
    bool whole = false;
};

// Splits one scan into the value, the prefix consumed and whether that prefix is the entire text;
// an empty text reads whole, as end stays 0 and equals size 0.
Scanned scanned(std::string_view text)
{
    Scanned out;
    std::size_t end = 0;
    out.number = scanNumber(text, &end);
    out.read = text.substr(0, end);
    out.whole = end == text.size();
    return out;
}

// A text as a note quotes it: its first kLongest characters, "…" after them when there is
// more. A box has no length limit, and a tooltip should stay readable.
constexpr std::size_t kLongest = 40;

// Counts characters, not bytes, so a multi-byte letter such as "é" is never cut in half.
std::string shortened(std::string_view text)
{
    std::size_t end = 0, characters = 0;
    while (end < text.size() && characters < kLongest) {
        ++end;
        // Continuation bytes are 10xxxxxx, so they are skipped without counting a new character.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
            ++end; // the rest of a UTF-8 character
        ++characters;
    }
    std::string out(text.substr(0, end));
    if (end < text.size())
        out += "…";
    return out;
}

} // namespace

std::string boxName(int index)
{
    // Four boxes per plane: index 5 gives plane 2 and remainder 1, the y coefficient of P2.
    const int plane = index / 4 + 1;
    switch (index % 4) {
    case 0:
        return words::xCoefficient(plane);
    case 1:
        return words::yCoefficient(plane);
    case 2:
        return words::zCoefficient(plane);
    default:
        return words::constantTerm(plane);
    }
}

std::string guillemets(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t blank = blankLength(text, i); blank > 0) {
            out += kNoBreakSpace;
            i += blank - 1;
        } else {
            out.push_back(text[i]);
        }
    }
    return words::quoted(out);
}

std::string readPart(std::string_view text)
{
    std::string out;
    const std::string_view read = scanned(text).read;
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (const std::size_t blank = blankLength(read, i); blank > 0)
            i += blank - 1;
        else
            out.push_back(read[i]);
    }
    // A scan that consumed nothing, or only blanks, is still shown as the value 0.
    return out.empty() ? std::string("0") : out;
}

bool readWhole(std::string_view text)
{
    return scanned(text).whole;
}

TypedKey typedKey(char32_t code)
{
    // Tested first because ',' (44) is below 58 and would otherwise be Taken.
    if (code == U',')
        return TypedKey::FullStop;
    const bool control = code < 32 || code == 127;
    const bool minus = code == U'\u2212';
    const bool parameter = code == U'm' || code == U'^' || code == U'\u00b2';
    // Everything below ':' (58) passes, digits and punctuation alike; 'a' (97) is Unexpected, '3'
    // (51) is Taken.
    return code >= 58 && !control && !minus && !parameter ? TypedKey::Unexpected : TypedKey::Taken;
}

std::string readingNote(std::string_view text)
{
    if (readWhole(text))
        return {};
    // Both the quoted text and the read part are cut to kLongest characters.
    return words::readAs(guillemets(shortened(text)), shortened(readPart(text)));
}

std::vector<std::string> boxWarnings(const BoxTexts &texts)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 12; ++i) {
        const std::string note = readingNote(texts[static_cast<std::size_t>(i)]);
        if (!note.empty())
            lines.push_back(words::boxNote(boxName(i), note));
    }
    return lines;
}

std::optional<BoxRefusal> boxRefusal(const BoxTexts &texts)
{
    for (int i = 0; i < 12; ++i) {
        const std::string &text = texts[static_cast<std::size_t>(i)];
        if (scanNumber(text).zeroDivisor())
            return BoxRefusal{i, words::boxDividesByZero(boxName(i), shortened(readPart(text)))};
    }
    return std::nullopt;
}

} // namespace talvenor
