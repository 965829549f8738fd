// The 128-bit lane set of x86-64. lanes_mmx.h says what each operation does.
#pragma once

#include <emmintrin.h>

#include <cstdint>

#include "platform/compiler.h"

namespace dv {
namespace sse2 {

struct Bytes {
  static constexpr int kLanes = 16;
  __m128i v;

  DV_INLINE static Bytes Splat(uint8_t value) { return {_mm_set1_epi8(static_cast<char>(value))}; }
  DV_INLINE static Bytes Load(const uint8_t* source) { return {_mm_loadu_si128((const __m128i_u*)source)}; }
  DV_INLINE void Store(uint8_t* dest) const { _mm_storeu_si128((__m128i_u*)dest, v); }

  // The 64-bit store takes only the low lanes, so the upper half must move down first. It is
  // stored second, so where the two ranges overlap its bytes remain; StoreInterleaved relies on
  // that.
  DV_INLINE void StoreHalves(uint8_t* lower, uint8_t* upper) const {
    _mm_storeu_si64(lower, v);
    _mm_storeu_si64(upper, _mm_unpackhi_epi64(v, v));
  }

  DV_INLINE uint32_t FirstFour() const { return _mm_cvtsi128_si32(v); }
};

struct Words {
  static constexpr int kLanes = 8;
  __m128i v;

  DV_INLINE static Words Splat(int16_t value) { return {_mm_set1_epi16(value)}; }
  // The pattern fills both halves, so lanes i and i + 4 agree and a kernel sees the same period of
  // four at either width.
  DV_INLINE static Words Repeat(int16_t a, int16_t b, int16_t c, int16_t d) {
    return {_mm_setr_epi16(a, b, c, d, a, b, c, d)};
  }
  DV_INLINE static Words Load(const int16_t* source) { return {_mm_loadu_si128((const __m128i_u*)source)}; }
  DV_INLINE void Store(int16_t* dest) const { _mm_storeu_si128((__m128i_u*)dest, v); }
};

DV_INLINE Words AsWords(Bytes a) { return {a.v}; }
DV_INLINE Bytes AsBytes(Words a) { return {a.v}; }
DV_INLINE Bytes AsBytes(Bytes a) { return a; }

DV_INLINE Words operator+(Words a, Words b) { return {_mm_adds_epi16(a.v, b.v)}; }
DV_INLINE Words operator-(Words a, Words b) { return {_mm_subs_epi16(a.v, b.v)}; }
DV_INLINE Bytes operator+(Bytes a, Bytes b) { return {_mm_adds_epu8(a.v, b.v)}; }
DV_INLINE Bytes operator-(Bytes a, Bytes b) { return {_mm_subs_epu8(a.v, b.v)}; }
DV_INLINE Words operator<<(Words a, int count) { return {_mm_slli_epi16(a.v, count)}; }
DV_INLINE Words operator>>(Words a, int count) { return {_mm_srai_epi16(a.v, count)}; }
DV_INLINE Words operator&(Words a, Words b) { return {_mm_and_si128(a.v, b.v)}; }
DV_INLINE Words operator|(Words a, Words b) { return {_mm_or_si128(a.v, b.v)}; }
DV_INLINE Words operator^(Words a, Words b) { return {_mm_xor_si128(a.v, b.v)}; }
DV_INLINE Words AddWrapping(Words a, Words b) { return {_mm_add_epi16(a.v, b.v)}; }
DV_INLINE Words SubtractWrapping(Words a, Words b) { return {_mm_sub_epi16(a.v, b.v)}; }
DV_INLINE Words ShiftRightUnsigned(Words a, int count) { return {_mm_srli_epi16(a.v, count)}; }

DV_INLINE Words MulHigh(Words a, Words b) { return {_mm_mulhi_epi16(a.v, b.v)}; }
DV_INLINE Words MulLow(Words a, Words b) { return {_mm_mullo_epi16(a.v, b.v)}; }

DV_INLINE Bytes PackClamped(Words a, Words b) { return {_mm_packus_epi16(a.v, b.v)}; }

DV_INLINE Bytes InterleaveLow(Bytes a, Bytes b) { return {_mm_unpacklo_epi8(a.v, b.v)}; }
DV_INLINE Bytes InterleaveHigh(Bytes a, Bytes b) { return {_mm_unpackhi_epi8(a.v, b.v)}; }
DV_INLINE Words InterleaveLow(Words a, Words b) { return {_mm_unpacklo_epi16(a.v, b.v)}; }
DV_INLINE Words InterleaveHigh(Words a, Words b) { return {_mm_unpackhi_epi16(a.v, b.v)}; }
DV_INLINE Words InterleavePairsLow(Words a, Words b) { return {_mm_unpacklo_epi32(a.v, b.v)}; }
DV_INLINE Words InterleavePairsHigh(Words a, Words b) { return {_mm_unpackhi_epi32(a.v, b.v)}; }

// Shifts each 64-bit half by itself, so lanes 6 and 7 also reach 4 and 5.
DV_INLINE Words SecondPair(Words a) { return {_mm_srli_epi64(a.v, 32)}; }

// Two results fit in one register, so the lower halves of the inputs are enough. With inputs a to
// d, x[0] becomes a0 b0 c0 d0 a1 b1 c1 d1 and x[2] becomes a2 b2 c2 d2 a3 b3 c3 d3; x[1] and x[3]
// are then copied from their upper halves.
DV_INLINE void TransposeFour(Words (&x)[4]) {
  const Words low01 = InterleaveLow(x[0], x[1]), low23 = InterleaveLow(x[2], x[3]);
  x[0] = InterleavePairsLow(low01, low23);
  x[2] = InterleavePairsHigh(low01, low23);
  x[1] = {_mm_unpackhi_epi64(x[0].v, x[0].v)};
  x[3] = {_mm_unpackhi_epi64(x[2].v, x[2].v)};
}

// SSE2 has no shuffle that closes the gaps between triples. So each is stored with a fourth word, which the next store
// overwrites; the last one goes out behind the end of its predecessor instead.
DV_INLINE void StoreInterleaved(Words a, Words b, Words c, uint8_t* dest) {
  const Words abLow = InterleaveLow(a, b), ccLow = InterleaveLow(c, c);
  const Words abHigh = InterleaveHigh(a, b), ccHigh = InterleaveHigh(c, c);
  // The first vector is a0 b0 c0 c0 a1 b1 c1 c1. Its halves go to bytes 0 to 7 and 6 to 13, so a1
  // covers the spare c0. The stores must stay in ascending order, or a spare would overwrite a
  // sample.
  AsBytes(InterleavePairsLow(abLow, ccLow)).StoreHalves(dest, dest + 6);
  AsBytes(InterleavePairsHigh(abLow, ccLow)).StoreHalves(dest + 12, dest + 18);
  AsBytes(InterleavePairsLow(abHigh, ccHigh)).StoreHalves(dest + 24, dest + 30);
  const __m128i lastTwo = InterleavePairsHigh(abHigh, ccHigh).v;  // a6 b6 c6 c6 a7 b7 c7 c7
  _mm_storeu_si64(dest + 36, lastTwo);
  // Shifted by three words, the low half is c6 a7 b7 c7 and fills bytes 40 to 47. Storing a7 b7 c7
  // c7 at 42 would run two bytes past the end.
  _mm_storeu_si64(dest + 40, _mm_srli_si128(lastTwo, 6));
}

// As the three words of each pair of triples.
DV_INLINE void StoreInterleaved(Bytes a, Bytes b, Bytes c, uint8_t* dest) {
  // For the first pair of triples the three words are a0 b0, c0 a1 and b1 c1. The shift of b must
  // be unsigned: with the sign kept, a b1 of 0x80 or more would put 0xFF over c1.
  const Words even = Words::Splat(0xFF), odd = even << 8;
  StoreInterleaved((AsWords(a) & even) | AsWords(b) << 8, (AsWords(c) & even) | (AsWords(a) & odd),
                   ShiftRightUnsigned(AsWords(b), 8) | (AsWords(c) & odd), dest);
}

}  // namespace sse2

struct Sse {
  using Bytes = sse2::Bytes;
  using Words = sse2::Words;

  DV_INLINE static Bytes AverageRounded(Bytes a, Bytes b) { return {_mm_avg_epu8(a.v, b.v)}; }

  // The distance becomes the instruction's displacement, so it must be a compile-time constant.
  template <int kAhead>
  DV_INLINE static void Prefetch(const uint8_t* position) {
    asm volatile("prefetchnta %c1(%0)" : : "r"(position), "i"(kAhead));
  }

  // The XMM registers are separate from the floating-point stack, so there is nothing to hand
  // back. It exists so that kernels can call it on either lane set.
  DV_INLINE static void EmptyState() {}
};

}  // namespace dv
