#pragma once
// Our own implementation of the Unicode line breaking algorithm (UAX #14): the line break class
// of each code point from a range table generated from the Unicode Character Database's
// LineBreak.txt at build time, and the pair-table method over those classes, with the rules for
// spaces, combining marks, mandatory breaks, zero width space and zero width joiner. It is what
// the browser build breaks lines with; the desktop build has it too, to be held against the
// library it uses.

#include <cstdint>
#include <span>

namespace Mirel {

/// The line break classes of UAX #14.
enum class LB : std::uint8_t {
  // The classes the pair table is indexed by.
  OP, CL, CP, QU, GL, NS, EX, SY, IS, PR, PO, NU, AL, HL, ID, IN, HY, BA, BB, B2, ZW, CM, WJ,
  H2, H3, JL, JV, JT, RI, EB, EM, ZWJ, CB,
  // The classes resolved before the table is consulted, or handled by the loop itself.
  BK, CR, LF, NL, SP, AI, SG, XX, CJ, SA,
};

/// What may happen after a code point.
enum class BreakAfter : std::uint8_t { Must, Allow, No };

/// The class of `c` as LineBreak.txt gives it (XX where it gives none).
LB LineBreakClass(char32_t c);

/// Fills `after[i]` with the break opportunity after `codes[i]`; `after` has the size of
/// `codes`. The end of the text is a mandatory break.
void FindLineBreaks(std::span<const char32_t> codes, std::span<BreakAfter> after);

}  // namespace Mirel
