// From Y, Cb and Cr to R, G and B.
#pragma once

#include "interface/records.h"
#include "platform/lanes.h"

namespace dv {

// Half of what each of the converters' right shifts drops, so that it rounds to the nearest.
struct SharedMmxConstants {
  static constexpr int16_t AverageRoundWords = 1;
  static constexpr int16_t WeightRoundWords = 2;
  static constexpr int16_t ColorRoundWords = 4;
};

template <class Vector>
struct Rgb {
  Vector r, g, b;
};

// A ColorMatrixRecord with each coefficient in every lane.
template <class Lanes>
struct ColorLanes {
  using Words = typename Lanes::Words;

  DV_INLINE explicit ColorLanes(const ColorMatrixRecord& record)
      : yOffset(Lanes::Bytes::Splat(record.yOffset)),
        cbOffset(Words::Splat(record.cbOffset)),
        crOffset(Words::Splat(record.crOffset)),
        yGain(Words::Splat(record.yGain)),
        crToRed(Words::Splat(record.crToRed)),
        cbToGreen(Words::Splat(record.cbToGreen)),
        crToGreen(Words::Splat(record.crToGreen)),
        cbToBlue(Words::Splat(record.cbToBlue)) {}

  typename Lanes::Bytes yOffset;  // subtracted from bytes, where saturation lifts a Y below it to black
  Words cbOffset, crOffset, yGain, crToRed, cbToGreen, crToGreen, cbToBlue;
};

template <class Bytes>
DV_INLINE auto WidenLow(Bytes samples) {
  return AsWords(InterleaveLow(samples, Bytes::Splat(0)));
}

template <class Bytes>
DV_INLINE auto WidenHigh(Bytes samples) {
  return AsWords(InterleaveHigh(samples, Bytes::Splat(0)));
}

template <class Words>
DV_INLINE auto PackClamped(const Rgb<Words>& low, const Rgb<Words>& high) {
  using Bytes = decltype(AsBytes(low.r));
  return Rgb<Bytes>{PackClamped(low.r, high.r), PackClamped(low.g, high.g), PackClamped(low.b, high.b)};
}

// Samples times 64, times gains in 1/8192, over 65536: the terms are in eighths, each rounded down on its own.
template <class Lanes, class Bytes>
DV_INLINE Rgb<Bytes> ConvertPixelToRgb(Bytes ySamples, Bytes cbSamples, Bytes crSamples,
                                       const ColorLanes<Lanes>& matrix) {
  using Words = typename Lanes::Words;
  const auto convert = [&matrix](Words y, Words cb, Words cr) {
    const Words luma = MulHigh(y << 6, matrix.yGain) + Words::Splat(SharedMmxConstants::ColorRoundWords);
    cb = (cb - matrix.cbOffset) << 6;
    cr = (cr - matrix.crOffset) << 6;
    return Rgb<Words>{(luma + MulHigh(cr, matrix.crToRed)) >> 3,
                      (luma + MulHigh(cb, matrix.cbToGreen) + MulHigh(cr, matrix.crToGreen)) >> 3,
                      (luma + MulHigh(cb, matrix.cbToBlue)) >> 3};
  };
  const Bytes aboveBlack = ySamples - matrix.yOffset;
  return PackClamped(convert(WidenLow(aboveBlack), WidenLow(cbSamples), WidenLow(crSamples)),
                     convert(WidenHigh(aboveBlack), WidenHigh(cbSamples), WidenHigh(crSamples)));
}

}  // namespace dv
