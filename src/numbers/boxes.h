#pragma once
// What the twelve coefficient boxes say of themselves: their names, a box whose text is not
// wholly a number and how it was read, and a box that cannot be read at all. The texts are
// French, UTF-8, for the window's messages, tooltips and screen reader.

#include "numbers/lire.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvenor
{

// The name of box i (0 to 11), as a screen reader says it and as a message names it:
// "P1, coefficient de x", "P1, coefficient de y", "P1, coefficient de z", "P1, terme constant",
// then P2 and P3 the same.
std::string boxName(int index);

// A text between French quotation marks, held to them by no-break spaces, and its own blanks
// made no-break too: a message that quotes it never breaks a line inside « ».
std::string guillemets(std::string_view text);

// The number at the start of a box's text as typed, blanks left out: what lire() reads of it
// ("2" of "2a", "1/2" of "1/2/3", "−2" of "−2x"); "0" when nothing is read ("a", "-").
std::string readPart(std::string_view text);

// Whether lire() reads the whole text: a number, blanks around it allowed, or a text empty or
// blank (a box left empty is 0 by design). This is the one test of a box that says more than
// it is read as.
bool readWhole(std::string_view text);

// What a box does with a character typed into it. Digits, signs, the point, "/", blanks and
// control characters (Backspace, Tab, Return, Escape; Delete, which X11 sends as 127) are
// taken; so are the typeset minus U+2212, which reads as a minus, and what a family in m needs:
// m, "^" and "²" for its square ("(", ")" and "+" stand below ':'). The comma is typed as a
// full stop. Any other character is still typed, after the message that only numbers are
// expected.
enum class TypedKey { Taken, FullStop, Unexpected };
TypedKey typedKey(char32_t code);

// How a box not read whole was read: "« 2a » lu comme 2" (a long text cut after 40
// characters, with "…"); empty for a box read whole.
std::string readingNote(std::string_view text);

// The warnings of a run, in box order: "P1, coefficient de x : « 2a » lu comme 2" for each box
// not read whole. None when every box is.
std::vector<std::string> boxWarnings(const BoxTexts &texts);

// A box whose text cannot be run: the first whose fraction divides by zero, and why, naming
// it: "P1, terme constant : 1/0 — division par zéro".
struct BoxRefusal {
    int box = 0;
    std::string message;
};
std::optional<BoxRefusal> boxRefusal(const BoxTexts &texts);

} // namespace talvenor
