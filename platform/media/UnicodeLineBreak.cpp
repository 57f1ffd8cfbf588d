#include "platform/media/UnicodeLineBreak.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>

namespace Mirel {
namespace {

struct Run {
  char32_t first;
  LB cls;
};

constexpr Run kRuns[] = {
#include "LineBreakClasses.inc"
};

// What the pair table holds for a class before and a class after, with nothing or only spaces
// between them.
enum class Pair : std::uint8_t {
  Direct,      // a break is allowed
  Indirect,    // a break is allowed only where spaces come between
  Prohibited,  // no break, spaces or not
};

constexpr int kTableClasses = static_cast<int>(LB::CB) + 1;

constexpr bool In(LB c, std::initializer_list<LB> set) {
  for (LB s : set)
    if (s == c) return true;
  return false;
}

// The pair table, derived from the rules LB11 to LB31: `a` is the class of the last character
// that is not a space, `b` the class of the next one. The rules that need more than the pair
// (numbers, regional indicators, a Hebrew letter before a hyphen, zero width joiner) are
// approximated by the pair here and finished by the loop.
constexpr Pair PairOf(LB a, LB b) {
  using enum LB;
  // LB8: after a zero width space, with or without spaces, a break.
  if (a == ZW) return b == ZW ? Pair::Prohibited : Pair::Direct;
  // LB7, LB11, LB13: never before these, not even after spaces.
  if (In(b, {ZW, WJ, CL, CP, EX, IS, SY})) return Pair::Prohibited;
  // LB14 to LB17: after these, spaces between do not make a break.
  if (a == OP) return Pair::Prohibited;
  if (a == QU && b == OP) return Pair::Prohibited;
  if (In(a, {CL, CP}) && b == NS) return Pair::Prohibited;
  if (a == B2 && b == B2) return Pair::Prohibited;
  // From here on spaces between always allow a break (LB18); what follows is only whether
  // the two side by side do.
  const auto no = Pair::Indirect;
  if (a == WJ) return no;                                    // LB11
  if (a == GL) return no;                                    // LB12
  if (b == GL && !In(a, {BA, HY})) return no;                // LB12a
  if (b == QU || a == QU) return no;                         // LB19
  if (a == CB || b == CB) return Pair::Direct;               // LB20
  if (In(b, {BA, HY, NS}) || a == BB) return no;             // LB21
  if (a == SY && b == HL) return no;                         // LB21b
  if (b == IN) return no;                                    // LB22
  if ((In(a, {AL, HL}) && b == NU) || (a == NU && In(b, {AL, HL}))) return no;  // LB23
  if ((a == PR && In(b, {ID, EB, EM})) || (In(a, {ID, EB, EM}) && b == PO)) return no;  // LB23a
  // LB24, only before the letters (libunibreak keeps to this older form of the rule).
  if (In(a, {PR, PO}) && In(b, {AL, HL})) return no;
  // LB25, as pairs.
  if ((In(a, {CL, CP, NU}) && In(b, {PO, PR})) || (In(a, {PO, PR}) && In(b, {OP, NU})) ||
      (In(a, {HY, IS, NU, SY}) && b == NU))
    return no;
  // LB26, LB27: Korean syllable blocks.
  if (a == JL && In(b, {JL, JV, H2, H3})) return no;
  if (In(a, {JV, H2}) && In(b, {JV, JT})) return no;
  if (In(a, {JT, H3}) && b == JT) return no;
  if ((In(a, {JL, JV, JT, H2, H3}) && b == PO) || (a == PR && In(b, {JL, JV, JT, H2, H3}))) return no;
  if (In(a, {AL, HL}) && In(b, {AL, HL})) return no;         // LB28
  if (a == IS && In(b, {AL, HL})) return no;                 // LB29
  // LB30, for every opening bracket, East Asian ones too (as libunibreak has it).
  if ((In(a, {AL, HL, NU}) && b == OP) || (a == CP && In(b, {AL, HL, NU}))) return no;
  if (a == RI && b == RI) return no;                         // LB30a, for a pair
  if (a == EB && b == EM) return no;                         // LB30b
  return Pair::Direct;                                       // LB31
}

constexpr auto kTable = [] {
  std::array<std::array<Pair, kTableClasses>, kTableClasses> table{};
  for (int a = 0; a < kTableClasses; ++a)
    for (int b = 0; b < kTableClasses; ++b) table[a][b] = PairOf(static_cast<LB>(a), static_cast<LB>(b));
  return table;
}();

// The table's entry; hard breaks and spaces are taken by the loop before it reads the table, and
// the other classes without a row are resolved, so the last line is for safety only.
Pair TableEntry(LB a, LB b) {
  const int row = static_cast<int>(a), column = static_cast<int>(b);
  if (row < kTableClasses && column < kTableClasses) return kTable[row][column];
  return Pair::Direct;
}

// LB1: the classes the table has no row for, resolved as text without a language of its own.
LB Resolve(LB c) {
  switch (c) {
    case LB::AI:
    case LB::SG:
    case LB::XX:
    case LB::SA: return LB::AL;
    case LB::CJ: return LB::NS;
    default: return c;
  }
}

bool Mandatory(LB c) { return c == LB::BK || c == LB::LF || c == LB::NL; }

}  // namespace

LB LineBreakClass(char32_t c) {
  const Run* run = std::upper_bound(std::begin(kRuns), std::end(kRuns), c,
                                    [](char32_t code, const Run& r) { return code < r.first; });
  return run == std::begin(kRuns) ? LB::XX : std::prev(run)->cls;
}

void FindLineBreaks(std::span<const char32_t> codes, std::span<BreakAfter> after) {
  const std::size_t n = std::min(codes.size(), after.size());
  if (n == 0) return;
  // `cls` is the class the table is read with: that of the last character that is not a space,
  // with the combining marks after it taken as it (LB9).
  LB cls = Resolve(LineBreakClass(codes[0]));
  LB previous = cls;  // the class of the character just before, spaces included
  bool leading = cls == LB::SP;  // only spaces so far: no break after them
  if (cls == LB::CM || cls == LB::ZWJ) cls = LB::AL;  // LB10
  int regional = cls == LB::RI ? 1 : 0;  // regional indicators in a row, for LB30a
  bool hebrewHyphen = false;             // a Hebrew letter then a hyphen or break after (LB21a)
  for (std::size_t i = 1; i < n; ++i) {
    const LB raw = Resolve(LineBreakClass(codes[i]));
    BreakAfter& here = after[i - 1];
    // LB4, LB5: after a hard line break, always a break; CR LF is one.
    if (Mandatory(previous) || (previous == LB::CR && raw != LB::LF)) {
      here = BreakAfter::Must;
      cls = (raw == LB::CM || raw == LB::ZWJ) ? LB::AL : raw;
      leading = raw == LB::SP;
      previous = raw;
      regional = raw == LB::RI;
      hebrewHyphen = false;
      continue;
    }
    previous = raw;
    // LB6, LB7: never before a hard line break or a space.
    if (Mandatory(raw) || raw == LB::CR || raw == LB::SP) {
      here = BreakAfter::No;
      if (raw != LB::SP) cls = raw;
      continue;
    }
    if (leading) {
      here = BreakAfter::No;
      leading = false;
      cls = (raw == LB::CM || raw == LB::ZWJ) ? LB::AL : raw;
      regional = raw == LB::RI;
      continue;
    }
    const bool afterSpace = Resolve(LineBreakClass(codes[i - 1])) == LB::SP;
    const bool afterJoiner = !afterSpace && LineBreakClass(codes[i - 1]) == LB::ZWJ;  // LB8a
    LB b = raw;
    if (raw == LB::CM || raw == LB::ZWJ) {
      // LB9: a combining mark or joiner goes with what it follows; after a space, a zero width
      // space or a hard break it stands for a letter (LB10).
      if (!afterSpace && cls != LB::ZW && !Mandatory(cls) && cls != LB::CR) {
        here = BreakAfter::No;
        continue;
      }
      b = LB::AL;
    }
    Pair pair = TableEntry(cls, b);
    if (pair == Pair::Indirect && cls == LB::RI && b == LB::RI && regional % 2 == 0) pair = Pair::Direct;
    bool allowed = pair == Pair::Direct || (pair == Pair::Indirect && afterSpace);
    if (afterJoiner || (hebrewHyphen && !afterSpace)) allowed = false;
    here = allowed ? BreakAfter::Allow : BreakAfter::No;
    hebrewHyphen = cls == LB::HL && In(b, {LB::HY, LB::BA}) && !afterSpace;
    regional = b == LB::RI ? (cls == LB::RI && !afterSpace ? regional + 1 : 1) : 0;
    cls = b;
  }
  after[n - 1] = BreakAfter::Must;  // LB3
}

}  // namespace Mirel
