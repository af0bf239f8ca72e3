#pragma once
// Reading a coefficient box: the number at the start of its text, as the lexer of typed
// numbers reads it in the box's syntax (numbers/lexer.h, kBoxNumber).
//
// Blanks (space, tab, the no-break spaces U+00A0 and U+202F) are skipped wherever they stand. From
// the start of what remains are read: an optional sign, digits (ASCII 0-9 only), at most one full
// stop as the decimal point, and an optional exponent (E or e, an optional sign, digits). Reading
// stops at the first other character; "1e" reads as 1 (a bare exponent is not part of the number).
// A text with no number at its start, and an empty text, give 0. The work is linear in the length
// of the text, whatever its length.
//
// A sign is + or -, or the minus sign U+2212 of typeset text ("−2", pasted from a worksheet).
// A fraction is two such numbers around a slash: "1/3", "-2/7", "1.5/2", "3/-4"; a slash
// with no number after it ends the reading ("1/" reads as 1, "1/2/3" as 1/2). A fraction
// whose divisor is 0 ("1/0") is a value that cannot be computed: NaN.

#include "numbers/lexer.h"

#include <array>
#include <string>
#include <string_view>

namespace talvenor
{

// Scans the number at the start of a UTF-8 text (see above). With `end`, also says where the
// reading stopped: the offset of the first byte not read, blanks after the number counted as
// read (the text's size when the whole text is read).
Decimal scanNumber(std::string_view text, std::size_t *end = nullptr);

// The double nearest to a scanned number, correctly rounded; +-infinity when it overflows,
// +-0 when it underflows. A fraction is the quotient of its two parts, each so rounded; NaN
// for a zero divisor.
double toDouble(const Decimal &number);

// The coefficient in a box: toDouble(scanNumber(text)). A value too large for a double is
// +-infinity, and every consumer treats a non-finite value as one that cannot be computed.
double lire(std::string_view text);

// The texts of the twelve boxes of a system, UTF-8, row by row: a1 b1 c1 d1 a2 ... d3.
using BoxTexts = std::array<std::string, 12>;

// The twelve boxes of a system as read, row by row.
using TypedBoxes = std::array<Decimal, 12>;

// The one reading of the twelve boxes, for both windows: each text scanned as above.
TypedBoxes readBoxes(const BoxTexts &texts);

} // namespace talvenor
