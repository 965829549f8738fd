// The sixteen inverse transforms: two DCT modes at four scales, each with a form for the right edge of 525/60.
#pragma once

#include <cstring>

#include "decode/transforms_full.h"
#include "decode/transforms_reduced.h"

namespace dv {

// Dequantises `block`, zeroes what it has read of it, and writes the samples in rows from `dest` on.
using InverseTransform = void(CoefficientBlock& block, const QuantSteps& steps, uint8_t* dest, ptrdiff_t outPitch);

// A macroblock at the right edge is twice as high as the others and half as wide. Its chroma blocks carry the upper
// half on their left and the lower half on their right.
template <ScaleMode kScale, InverseTransform* kTransform>
void InverseDctEdge(CoefficientBlock& block, const QuantSteps& steps, uint8_t* dest, ptrdiff_t outPitch) {
  constexpr ptrdiff_t kWidth = BlockWidth(kScale), kHeight = BlockHeight(kScale), kHalf = kWidth / 2;
  uint8_t samples[kHeight * kWidth];
  kTransform(block, steps, samples, kWidth);

  uint8_t* lowerDest = dest + kHeight * outPitch;
  for (int row = 0; row < kHeight; row++) {
    std::memcpy(dest + row * outPitch, &samples[row * kWidth], kHalf);
    std::memcpy(lowerDest + row * outPitch, &samples[row * kWidth + kHalf], kHalf);
  }
}

inline constexpr auto InverseDct88Frame = InverseDctFull<DCT_8_8, SCALE_FRAME>;
inline constexpr auto InverseDct248Frame = InverseDctFull<DCT_2_4_8, SCALE_FRAME>;
inline constexpr auto InverseDct88Field = InverseDctFull<DCT_8_8, SCALE_FIELD>;
inline constexpr auto InverseDct248Field = InverseDctFull<DCT_2_4_8, SCALE_FIELD>;
inline constexpr auto InverseDct88Quarter = InverseDctQuarter<DCT_8_8>;
inline constexpr auto InverseDct248Quarter = InverseDctQuarter<DCT_2_4_8>;
inline constexpr auto InverseDct88Sixteenth = InverseDctSixteenth<DCT_8_8>;
inline constexpr auto InverseDct248Sixteenth = InverseDctSixteenth<DCT_2_4_8>;

inline constexpr auto InverseDct88FrameEdge =
    InverseDctEdge<SCALE_FRAME, InverseDctFull<DCT_8_8, SCALE_FRAME, kRoundLate>>;
inline constexpr auto InverseDct248FrameEdge = InverseDctEdge<SCALE_FRAME, InverseDct248Frame>;
inline constexpr auto InverseDct88FieldEdge =
    InverseDctEdge<SCALE_FIELD, InverseDctFull<DCT_8_8, SCALE_FIELD, kRoundLate>>;
inline constexpr auto InverseDct248FieldEdge = InverseDctEdge<SCALE_FIELD, InverseDct248Field>;
inline constexpr auto InverseDct88QuarterEdge = InverseDctEdge<SCALE_QUARTER, InverseDctQuarter<DCT_8_8, kRoundLate>>;
inline constexpr auto InverseDct248QuarterEdge = InverseDctEdge<SCALE_QUARTER, InverseDct248Quarter>;
inline constexpr auto InverseDct88SixteenthEdge = InverseDctEdge<SCALE_SIXTEENTH, InverseDct88Sixteenth>;
inline constexpr auto InverseDct248SixteenthEdge = InverseDctEdge<SCALE_SIXTEENTH, InverseDct248Sixteenth>;

}  // namespace dv
