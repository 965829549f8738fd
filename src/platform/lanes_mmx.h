// The 64-bit lane set. Loads and stores take any alignment.
#pragma once

#include <mmintrin.h>

#include <cstdint>
#include <cstring>

#include "platform/compiler.h"

namespace dv {
namespace mmx {

using Unaligned [[gnu::aligned(1), gnu::may_alias]] = __m64;

// Left to itself, the 32-bit compiler takes some loads through two general registers and the stack. Reading the two
// halves back as one vector then stalls until both have reached the cache.
DV_INLINE __m64 LoadVector(const void* source) {
#if defined(__i386__)
  __m64 v;
  asm("movq %1, %0" : "=y"(v) : "m"(*static_cast<const Unaligned*>(source)));
  return v;
#else
  return *static_cast<const Unaligned*>(source);
#endif
}

struct Bytes {
  static constexpr int kLanes = 8;
  __m64 v;

  DV_INLINE static Bytes Splat(uint8_t value) { return {_mm_set1_pi8(static_cast<char>(value))}; }
  DV_INLINE static Bytes Load(const uint8_t* source) { return {LoadVector(source)}; }
  DV_INLINE void Store(uint8_t* dest) const { *reinterpret_cast<Unaligned*>(dest) = v; }

  // The lower half of the lanes to one place, the upper half to another.
  DV_INLINE void StoreHalves(uint8_t* lower, uint8_t* upper) const {
    StoreFour<0>(lower);
    StoreFour<4>(upper);
  }

  template <int kFirstLane>
  DV_INLINE void StoreFour(uint8_t* dest) const {
    const uint32_t four = Bytes{kFirstLane == 0 ? v : _mm_srli_si64(v, 8 * kFirstLane)}.FirstFour();
    std::memcpy(dest, &four, 4);
  }

  DV_INLINE uint32_t FirstFour() const { return _mm_cvtsi64_si32(v); }
};

struct Words {
  static constexpr int kLanes = 4;
  __m64 v;

  DV_INLINE static Words Splat(int16_t value) { return {_mm_set1_pi16(value)}; }
  DV_INLINE static Words Repeat(int16_t a, int16_t b, int16_t c, int16_t d) { return {_mm_setr_pi16(a, b, c, d)}; }
  DV_INLINE static Words Load(const int16_t* source) { return {LoadVector(source)}; }
  DV_INLINE void Store(int16_t* dest) const { *reinterpret_cast<Unaligned*>(dest) = v; }
};

// The same bits, seen as bytes or as words.
DV_INLINE Words AsWords(Bytes a) { return {a.v}; }
DV_INLINE Bytes AsBytes(Words a) { return {a.v}; }
DV_INLINE Bytes AsBytes(Bytes a) { return a; }

// + and - saturate, << wraps, >> keeps the sign.
DV_INLINE Words operator+(Words a, Words b) { return {_mm_adds_pi16(a.v, b.v)}; }
DV_INLINE Words operator-(Words a, Words b) { return {_mm_subs_pi16(a.v, b.v)}; }
DV_INLINE Bytes operator+(Bytes a, Bytes b) { return {_mm_adds_pu8(a.v, b.v)}; }
DV_INLINE Bytes operator-(Bytes a, Bytes b) { return {_mm_subs_pu8(a.v, b.v)}; }
DV_INLINE Words operator<<(Words a, int count) { return {_mm_slli_pi16(a.v, count)}; }
DV_INLINE Words operator>>(Words a, int count) { return {_mm_srai_pi16(a.v, count)}; }
DV_INLINE Words operator&(Words a, Words b) { return {_mm_and_si64(a.v, b.v)}; }
DV_INLINE Words operator|(Words a, Words b) { return {_mm_or_si64(a.v, b.v)}; }
DV_INLINE Words operator^(Words a, Words b) { return {_mm_xor_si64(a.v, b.v)}; }
DV_INLINE Words AddWrapping(Words a, Words b) { return {_mm_add_pi16(a.v, b.v)}; }
DV_INLINE Words SubtractWrapping(Words a, Words b) { return {_mm_sub_pi16(a.v, b.v)}; }
DV_INLINE Words ShiftRightUnsigned(Words a, int count) { return {_mm_srli_pi16(a.v, count)}; }

// The upper and the lower 16 bits of the product.
DV_INLINE Words MulHigh(Words a, Words b) { return {_mm_mulhi_pi16(a.v, b.v)}; }
DV_INLINE Words MulLow(Words a, Words b) { return {_mm_mullo_pi16(a.v, b.v)}; }

// The lanes of a, then those of b, each clamped to 0..255.
DV_INLINE Bytes PackClamped(Words a, Words b) { return {_mm_packs_pu16(a.v, b.v)}; }

// a0 b0 a1 b1 ... from the lower or the upper halves; for pairs, a0 a1 b0 b1 ...
DV_INLINE Bytes InterleaveLow(Bytes a, Bytes b) { return {_mm_unpacklo_pi8(a.v, b.v)}; }
DV_INLINE Bytes InterleaveHigh(Bytes a, Bytes b) { return {_mm_unpackhi_pi8(a.v, b.v)}; }
DV_INLINE Words InterleaveLow(Words a, Words b) { return {_mm_unpacklo_pi16(a.v, b.v)}; }
DV_INLINE Words InterleaveHigh(Words a, Words b) { return {_mm_unpackhi_pi16(a.v, b.v)}; }
DV_INLINE Words InterleavePairsLow(Words a, Words b) { return {_mm_unpacklo_pi32(a.v, b.v)}; }
DV_INLINE Words InterleavePairsHigh(Words a, Words b) { return {_mm_unpackhi_pi32(a.v, b.v)}; }

// Lanes 2 and 3, moved to 0 and 1. The other lanes of the result mean nothing.
DV_INLINE Words SecondPair(Words a) { return {_mm_srli_si64(a.v, 32)}; }

// Transposes the first four lanes of four vectors. Further lanes of the results mean nothing.
DV_INLINE void TransposeFour(Words (&x)[4]) {
  const Words low01 = InterleaveLow(x[0], x[1]), high01 = InterleaveHigh(x[0], x[1]);
  const Words low23 = InterleaveLow(x[2], x[3]), high23 = InterleaveHigh(x[2], x[3]);
  x[0] = InterleavePairsLow(low01, low23);
  x[1] = InterleavePairsHigh(low01, low23);
  x[2] = InterleavePairsLow(high01, high23);
  x[3] = InterleavePairsHigh(high01, high23);
}

// These store a0 b0 c0 a1 b1 c1 ...: exactly three vectors' worth of bytes. Overlapping stores take fewer instructions
// than closing the gaps between the triples.
DV_INLINE void StoreInterleaved(Words a, Words b, Words c, uint8_t* dest) {
  AsBytes(InterleaveLow(a, b)).StoreHalves(dest, dest + 6);
  AsBytes(InterleaveLow(b, c)).StoreHalves(dest + 2, dest + 8);
  AsBytes(InterleaveHigh(a, b)).StoreHalves(dest + 12, dest + 18);
  AsBytes(InterleaveHigh(b, c)).StoreHalves(dest + 14, dest + 20);
}

DV_INLINE void StoreInterleaved(Bytes a, Bytes b, Bytes c, uint8_t* dest) {
  const Words abLow = AsWords(InterleaveLow(a, b)), ccLow = AsWords(InterleaveLow(c, c));
  const Words abHigh = AsWords(InterleaveHigh(a, b)), ccHigh = AsWords(InterleaveHigh(c, c));
  AsBytes(InterleaveLow(abLow, ccLow)).StoreHalves(dest, dest + 3);
  AsBytes(InterleaveHigh(abLow, ccLow)).StoreHalves(dest + 6, dest + 9);
  AsBytes(InterleaveLow(abHigh, ccHigh)).StoreHalves(dest + 12, dest + 15);
  const Bytes lastTwo = AsBytes(InterleaveHigh(abHigh, ccHigh));  // a6 b6 c6 c6 a7 b7 c7 c7
  lastTwo.StoreFour<0>(dest + 18);
  lastTwo.StoreFour<3>(dest + 20);
}

}  // namespace mmx

struct Mmx {
  using Bytes = mmx::Bytes;
  using Words = mmx::Words;

  // (a + b + 1) >> 1 without a ninth bit, from a + b = 2 (a | b) - (a ^ b).
  DV_INLINE static Bytes AverageRounded(Bytes a, Bytes b) {
    const Words halfDifference = ShiftRightUnsigned(AsWords(a) ^ AsWords(b), 1) & AsWords(Bytes::Splat(0x7F));
    return AsBytes(AsWords(a) | AsWords(b)) - AsBytes(halfDifference);
  }

  // A hint that the bytes kAhead after `position` will soon be read once. They need not exist.
  template <int kAhead>
  DV_INLINE static void Prefetch(const uint8_t* /*position*/) {}

  // The MMX registers are the floating-point registers: this hands them back to the host.
  DV_INLINE static void EmptyState() { _mm_empty(); }
};

}  // namespace dv
