// The tables that codes are looked up in, derived from the list of codes.
#pragma once

#include <algorithm>
#include <cstddef>

#include "decode/vlc_codes.h"
#include "platform/bit_window.h"

namespace dv {

struct VlcEntry {
  int16_t level;    // 0 for a bare run, which may be stored like any other level
  uint8_t advance;  // scan positions: run + 1
  uint8_t length;   // bits, with the sign
};

// Further than any block reaches, so that the one test for an index overflow also catches the end of the block.
inline constexpr uint8_t EOB_ADVANCE = 128;

inline constexpr int kLongestCode = 16;

class VlcTable {
 public:
  // 98% of the codes in real footage are no longer than this, and on average 1.6 codes fit.
  static constexpr int kShortBits = 11;

  constexpr VlcTable() {
    Add(Parse(kEndOfBlockCode), 0, EOB_ADVANCE);
    for (const VlcCode& code : kVlcCodes) {
      if (code.amplitude == 0) {
        Add(Parse(code.bits), 0, code.run + 1);
      } else {
        AddBothSigns(Parse(code.bits), code.amplitude, code.run + 1);
      }
    }
    for (int run = 0; run < 1 << kLongRunBits; run++) Add(Parse(kLongRunPrefix).Then(run, kLongRunBits), 0, run + 1);
    for (int amplitude = 0; amplitude < 1 << kLongAmplitudeBits; amplitude++) {
      AddBothSigns(Parse(kLongAmplitudePrefix).Then(amplitude, kLongAmplitudeBits), amplitude, 1);
    }
    for (BitWindow byte = 0; byte < 256; byte++) lengths_[byte] = Code(byte << (kWindowBits - 8)).length;
    for (BitWindow bits = 0; bits < 1 << kShortBits; bits++) pairs_[bits] = Join(bits << (kWindowBits - kShortBits));
  }

  // The code at the top of the window.
  constexpr const VlcEntry& Code(BitWindow window) const {
    return codes_[IndexOf(static_cast<ptrdiff_t>(window >> (kWindowBits - kLongestCode)))];
  }

  // Code().length, a few cycles sooner: the first byte settles it.
  constexpr int Length(BitWindow window) const { return lengths_[window >> (kWindowBits - 8)]; }

  // The first two codes as one, with the level of the second, or the first alone if only that is within kShortBits.
  // Advances by EOB_ADVANCE if the first is the end of the block or is not short.
  constexpr const VlcEntry& Pair(BitWindow window) const { return pairs_[window >> (kWindowBits - kShortBits)]; }

  // A quicker Code() for short codes.
  static constexpr bool IsShort(BitWindow window) { return window >> (kWindowBits - kShortBits) < kShortCodes; }
  constexpr const VlcEntry& ShortCode(BitWindow window) const { return codes_[window >> (kWindowBits - kShortBits)]; }

  constexpr bool IsSound() const {
    for (int bits = 0; bits < 1 << kLongestCode; bits += bits < kFirstLongCode ? 1 << (kLongestCode - kShortBits) : 1) {
      const BitWindow window = static_cast<BitWindow>(bits) << (kWindowBits - kLongestCode);
      if (Length(window) == 0 || Length(window) != Code(window).length) return false;
    }
    return true;
  }

 private:
  struct Bits {
    int value, length;
    constexpr Bits Then(int more, int count) const { return {value << count | more, length + count}; }
  };

  // Codes ascend with their length. Short ones are indexed by kShortBits bits, and the long ones behind them by all
  // 16; the larger of the two indices is the right one, which needs no branch.
  static constexpr int kFirstLongCode = 0b1111'1010'0000'0000;
  static constexpr int kShortCodes = kFirstLongCode >> (kLongestCode - kShortBits);
  static constexpr ptrdiff_t IndexOf(ptrdiff_t bits) {
    return std::max(bits >> (kLongestCode - kShortBits), bits - kFirstLongCode + kShortCodes);
  }

  static constexpr Bits Parse(std::string_view text) {
    Bits bits{};
    for (const char digit : text) bits = bits.Then(digit - '0', 1);
    return bits;
  }

  constexpr void Add(Bits code, int level, int advance) {
    const int rest = kLongestCode - code.length;
    for (auto i = IndexOf(code.Then(0, rest).value); i <= IndexOf(code.Then((1 << rest) - 1, rest).value); i++) {
      codes_[i] = {static_cast<int16_t>(level), static_cast<uint8_t>(advance), static_cast<uint8_t>(code.length)};
    }
  }

  constexpr void AddBothSigns(Bits code, int amplitude, int advance) {
    Add(code.Then(0, 1), amplitude, advance);
    Add(code.Then(1, 1), -amplitude, advance);
  }

  constexpr VlcEntry Join(BitWindow window) const {
    const VlcEntry first = Code(window), second = Code(window << first.length);
    if (first.length > kShortBits || first.advance == EOB_ADVANCE) return {0, EOB_ADVANCE, 0};
    if (first.length + second.length > kShortBits || second.advance == EOB_ADVANCE) return first;
    return {second.level, static_cast<uint8_t>(first.advance + second.advance),
            static_cast<uint8_t>(first.length + second.length)};
  }

  uint8_t lengths_[256]{};
  VlcEntry pairs_[1 << kShortBits]{};
  VlcEntry codes_[kShortCodes + (1 << kLongestCode) - kFirstLongCode]{};
};

inline constexpr VlcTable DvVlcTable;
static_assert(DvVlcTable.IsSound(), "any bits must begin with a code, whose length the first byte settles");

}  // namespace dv
