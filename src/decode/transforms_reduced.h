// The inverse transforms of the quarter and the one-sixteenth scale, from the low frequencies alone. They use the
// first four lanes of their vectors.
#pragma once

#include <cstring>

#include "decode/quantisation.h"
#include "decode/transform_passes.h"

namespace dv {

// Lines 0, 2, 4 and 6 of the block, at half the width.
template <DctMode kMode, Rounding kWhere = kRoundEarly>
DV_INLINE void InverseDctQuarter(CoefficientBlock& block, const QuantSteps& steps, uint8_t* dest, ptrdiff_t outPitch) {
  using Words = Baseline::Words;
  Words x[4];
  for (int h = 0; h < 4; h++) {
    x[h] = Dequantise(block, steps, h, 0);
    if (kMode == DCT_2_4_8) x[h] = AddWrapping(x[h], Dequantise(block, steps, h, kFirstDifferenceRow));
  }
  ZeroColumns(block, 4);
  QuarterRowPass(x);
  TransposeFour(x);

  if constexpr (kMode == DCT_8_8) {
    const Words zero = Words::Splat(0);
    Words lines[8] = {x[0], x[1], x[2], x[3], zero, zero, zero, zero};
    EightPointPass<kWhere>(lines);
    for (int line = 0; line < 8; line += 2) x[line / 2] = lines[line];
  } else {
    x[0] = x[0] + Words::Splat(kRounding);
    FourPointPass(x);
  }

  for (int row = 0; row < 4; row++) {
    const uint32_t samples = ToSamples(x[row], x[row]).FirstFour();
    std::memcpy(dest + row * outPitch, &samples, 4);
  }
}

// The centres of the block's four quadrants, from the frequencies 0 and 1. The two fields of a 2-4-8 block have equal
// shares in a quadrant, so their difference cancels.
template <DctMode kMode>
DV_INLINE void InverseDctSixteenth(CoefficientBlock& block, const QuantSteps& steps, uint8_t* dest,
                                   ptrdiff_t outPitch) {
  using Words = Baseline::Words;
  constexpr int16_t kHorizontalGain = 1284;                          // 1.01959, with the value itself added
  constexpr int16_t kVerticalGain = kMode == DCT_8_8 ? 1284 : 5400;  // 1.01959 or 1.08240

  // The lanes: left and right of v = 0, left and right of v = 1.
  const Words h0 = Dequantise(block, steps, 0, 0);
  Words h1 = Dequantise(block, steps, 1, 0);
  ZeroColumns(block, 2);
  h1 = AddWrapping(h1, Scale(h1, kHorizontalGain));
  Words rows = InterleaveLow(AddWrapping(h0, h1), SubtractWrapping(h0, h1));
  rows = rows + Words::Repeat(kRounding, kRounding, 0, 0);
  rows = AddWrapping(rows, MulHigh(rows, Words::Repeat(0, 0, kVerticalGain, kVerticalGain)));

  const Words v1 = SecondPair(rows);
  const Words quadrants = InterleavePairsLow(AddWrapping(rows, v1), SubtractWrapping(rows, v1));
  const uint32_t samples = ToSamples(quadrants, quadrants).FirstFour();
  const uint16_t upper = samples, lower = samples >> 16;
  std::memcpy(dest, &upper, 2);
  std::memcpy(dest + outPitch, &lower, 2);
}

}  // namespace dv
