// Reading and pooling bits, most significant first, a whole window at a time.
#pragma once

#include <cstddef>

#include "platform/bit_window.h"

namespace dv {

// What a window holds for sure when it was loaded from any bit of a byte.
inline constexpr int kFilledBits = kWindowBits - 8;

// Loads and stores go up to this many bytes beyond the bits that they are meant for.
inline constexpr int kBitPadding = 32;

DV_INLINE BitWindow PeekBits(const uint8_t* bytes, size_t position) {
  return LoadWindow(bytes + position / 8) << position % 8;
}

// The start of a code, its first bit in bit 31 and zeros below its last.
struct SpareBits {
  uint32_t bits = 0;
  int32_t count = 0;
};

// Reads `spare`, and then the bits of `bytes` from `begin` to `end`. The window goes on beyond the end with whatever
// follows in memory: it is for the caller to compare lengths with left().
class BitReader {
 public:
  DV_INLINE BitReader(const uint8_t* bytes, ptrdiff_t begin, ptrdiff_t end, SpareBits spare = {})
      : window_(BitWindow{spare.bits} << (kWindowBits - 32) | PeekBits(bytes, begin) >> spare.count),
        left_(end - begin + spare.count),
        bytes_(bytes),
        end_(end) {
    LoadAhead();
  }

  DV_INLINE BitWindow window() const { return window_; }
  DV_INLINE ptrdiff_t left() const { return left_; }
  DV_INLINE ptrdiff_t position() const { return end_ - left_; }
  DV_INLINE const uint8_t* bytes() const { return bytes_; }

  // For fewer than 16 bits left.
  DV_INLINE SpareBits Rest() const {
    return {static_cast<uint32_t>(window_ >> (kWindowBits - 32)) & ~(UINT32_MAX >> left_), static_cast<int32_t>(left_)};
  }

  // At most kFilledBits between two refills.
  DV_INLINE void Skip(int count) {
    window_ <<= count;
    left_ -= count;
  }

  // The new bits were loaded at the previous refill, so the next code does not have to wait for memory.
  DV_INLINE void Refill() {
    window_ |= ahead_ >> (left_ - leftAtAhead_);
    LoadAhead();
  }

 private:
  DV_INLINE void LoadAhead() {
    leftAtAhead_ = left_ - kFilledBits;
    ahead_ = PeekBits(bytes_, end_ - leftAtAhead_);
  }

  BitWindow window_;
  ptrdiff_t left_;
  BitWindow ahead_ = 0;  // what follows the window's filled bits
  ptrdiff_t leftAtAhead_ = 0;
  const uint8_t* bytes_;
  ptrdiff_t end_;
};

// A queue of the bits that complete blocks have left over.
template <int kCapacity>
struct SpareBitPool {
  ptrdiff_t bitCount = 0;
  ptrdiff_t readPos = 0;
  uint8_t poolBits[kCapacity / 8 + kBitPadding] = {};

  DV_INLINE BitReader Reader(SpareBits spare = {}) const { return {poolBits, readPos, bitCount, spare}; }

  // Appends what `source` has left. Copies whole windows; the next append overwrites the excess.
  DV_INLINE void Append(const BitReader& source) {
    const int used = static_cast<int>(bitCount & 7);
    uint8_t* dest = poolBits + (bitCount >> 3);
    const BitWindow kept = BitWindow{*dest & (0xFF00U >> used)} << kFilledBits;
    StoreWindow(kept | PeekBits(source.bytes(), source.position()) >> used, dest);
    for (ptrdiff_t done = kFilledBits - used; done < source.left(); done += kFilledBits) {
      dest += kFilledBits / 8;
      StoreWindow(PeekBits(source.bytes(), source.position() + done), dest);
    }
    bitCount += source.left();
  }
};

}  // namespace dv
