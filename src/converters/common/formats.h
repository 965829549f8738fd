// The pixel formats: how a vector of pixels is packed, how packed pixels are averaged, and which way the rows run.
#pragma once

#include "converters/common/color.h"
#include "converters/common/converter.h"

namespace dv {

// For the formats whose channels are whole bytes.
template <int kBytes, RowOrder kOrder, int kPixelsPerChromaValue = 1>
struct ByteFormat {
  static constexpr int kPixelBytes = kBytes;
  static constexpr RowOrder kRowOrder = kOrder;
  static constexpr int kChromaDivisor = kPixelsPerChromaValue;

  template <class Lanes, class Bytes>
  DV_INLINE static Bytes Average(Bytes p, Bytes q) {
    return Lanes::AverageRounded(p, q);
  }
};

// Stores a0 b0 a1 b1 ...
template <class Vector>
DV_INLINE void StoreInterleaved(Vector a, Vector b, uint8_t* dest) {
  AsBytes(InterleaveLow(a, b)).Store(dest);
  AsBytes(InterleaveHigh(a, b)).Store(dest + sizeof(Vector));
}

struct Yuy2 : ByteFormat<2, kTopDown, 2> {
  // Two vectors of pixels.
  template <class Bytes>
  DV_INLINE static void Store(Bytes yLeft, Bytes yRight, Bytes cb, Bytes cr, uint8_t* dest) {
    StoreInterleaved(yLeft, InterleaveLow(cb, cr), dest);
    StoreInterleaved(yRight, InterleaveHigh(cb, cr), dest + 2 * Bytes::kLanes);
  }
};

struct Rgb24 : ByteFormat<3, kTopDown> {
  template <class Bytes>
  DV_INLINE static void Store(const Rgb<Bytes>& pixels, uint8_t* dest) {
    StoreInterleaved(pixels.r, pixels.g, pixels.b, dest);
  }
};

struct Bgr24 : ByteFormat<3, kBottomUp> {
  template <class Bytes>
  DV_INLINE static void Store(const Rgb<Bytes>& pixels, uint8_t* dest) {
    StoreInterleaved(pixels.b, pixels.g, pixels.r, dest);
  }

  // From the even and the odd pixels, not yet clamped. A pair of pixels is three words: B G, R B and G R.
  template <class Words>
  DV_INLINE static void StorePairs(const Rgb<Words>& even, const Rgb<Words>& odd, uint8_t* dest) {
    const auto lowBytes = PackClamped(even.b, even.r), highBytes = PackClamped(even.g, odd.b);
    StoreInterleaved(AsWords(InterleaveLow(lowBytes, highBytes)), AsWords(InterleaveHigh(lowBytes, highBytes)),
                     AsWords(InterleaveLow(PackClamped(odd.g, odd.g), PackClamped(odd.r, odd.r))), dest);
  }
};

struct Xrgb32 : ByteFormat<4, kTopDown> {
  template <class Bytes>
  DV_INLINE static void Store(const Rgb<Bytes>& pixels, uint8_t* dest) {
    const Bytes zero = Bytes::Splat(0);
    StoreInterleaved(AsWords(InterleaveLow(zero, pixels.r)), AsWords(InterleaveLow(pixels.g, pixels.b)), dest);
    StoreInterleaved(AsWords(InterleaveHigh(zero, pixels.r)), AsWords(InterleaveHigh(pixels.g, pixels.b)),
                     dest + 2 * Bytes::kLanes);
  }
};

// How a channel loses its lower bits: 525/60 truncates, 625/50 rounds.
enum Reduction { ReduceChannelTruncated, ReduceChannelRounded };

// A word of five bits of red, kGreenBits of green and five of blue.
template <int kGreenBits, Reduction kReduction>
struct Rgb16 {
  static constexpr int kPixelBytes = 2;
  static constexpr RowOrder kRowOrder = kBottomUp;
  static constexpr int kChromaDivisor = 1;
  static constexpr int kGreenShift = 5, kRedShift = kGreenShift + kGreenBits;

  // Leaves the reduced value in the upper kBits of each byte, and zeros below: no shift of the words can mix bytes.
  template <int kBits, class Bytes>
  DV_INLINE static auto Reduce(Bytes channel) {
    if (kReduction == ReduceChannelRounded) channel = channel + Bytes::Splat(0x80 >> kBits);
    return AsWords(channel) & AsWords(Bytes::Splat(0xFF << (8 - kBits) & 0xFF));
  }

  template <class Bytes>
  DV_INLINE static void Store(const Rgb<Bytes>& pixels, uint8_t* dest) {
    const Bytes red = AsBytes(ShiftRightUnsigned(Reduce<5>(pixels.r), 11 - kRedShift));
    const Bytes green = AsBytes(Reduce<kGreenBits>(pixels.g));
    const Bytes blue = AsBytes(ShiftRightUnsigned(Reduce<5>(pixels.b), 3));
    AsBytes(AsWords(InterleaveLow(blue, red)) | WidenLow(green) << (kRedShift - 8)).Store(dest);
    AsBytes(AsWords(InterleaveHigh(blue, red)) | WidenHigh(green) << (kRedShift - 8)).Store(dest + Bytes::kLanes);
  }

  // (p + q + 1) >> 1 in each field, from p + q = 2 (p | q) - (p ^ q). The mask keeps the shift within the fields.
  template <class Lanes, class Bytes>
  DV_INLINE static Bytes Average(Bytes p, Bytes q) {
    const auto aboveLowestBits = Lanes::Words::Splat(~(1 << kRedShift | 1 << kGreenShift | 1));
    const auto halfDifference = ShiftRightUnsigned((AsWords(p) ^ AsWords(q)) & aboveLowestBits, 1);
    return AsBytes(SubtractWrapping(AsWords(p) | AsWords(q), halfDifference));
  }
};

using Rgb555Truncated = Rgb16<5, ReduceChannelTruncated>;
using Rgb565Truncated = Rgb16<6, ReduceChannelTruncated>;
using Rgb555Rounded = Rgb16<5, ReduceChannelRounded>;
using Rgb565Rounded = Rgb16<6, ReduceChannelRounded>;

}  // namespace dv
