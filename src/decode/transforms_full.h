// The inverse transforms of the frame and the field scale. The field is lines 0, 2, 4 and 6 of the same result; the
// compiler drops what only the other lines need.
#pragma once

#include "decode/quantisation.h"
#include "decode/transform_passes.h"

namespace dv {
namespace full_scale {

using Words = Baseline::Words;

// A block is worked in strips as wide as a vector: one or two.
inline constexpr int kLanes = Words::kLanes;
inline constexpr int kStrips = 8 / kLanes;

// Of a square of vectors. Each round is a perfect shuffle, which moves one bit of a value's row number to its lane.
DV_INLINE void Transpose(Words* x) {
#pragma GCC unroll 3
  for (int round = 1; round < kLanes; round *= 2) {
    Words shuffled[kLanes];
    for (int i = 0; i < kLanes; i += 2) {
      shuffled[i] = InterleaveLow(x[i / 2], x[(kLanes + i) / 2]);
      shuffled[i + 1] = InterleaveHigh(x[i / 2], x[(kLanes + i) / 2]);
    }
    for (int i = 0; i < kLanes; i++) x[i] = shuffled[i];
  }
}

DV_INLINE void HorizontalPass(const CoefficientBlock& block, const QuantSteps& steps, Words (&strips)[kStrips][8]) {
#pragma GCC unroll 2
  for (int top = 0; top < 8; top += kLanes) {
    Words columns[8];
    for (int h = 0; h < 8; h++) columns[h] = Dequantise(block, steps, h, top);
    EightPointPass<kNoRounding>(columns);
    for (int left = 0; left < 8; left += kLanes) {
      Transpose(&columns[left]);
      for (int i = 0; i < kLanes; i++) strips[left / kLanes][top + i] = columns[left + i];
    }
  }
}

// Sums plus differences are the first field, sums minus differences the second.
DV_INLINE void VerticalPass248(Words (&rows)[8], int left) {
  const Words* sums = &rows[0];
  const Words* differences = &rows[kFirstDifferenceRow];
  Words first[4], second[4];
  for (int v = 0; v < 4; v++) {
    first[v] = sums[v] + differences[v];
    second[v] = sums[v] - differences[v];
  }

  // Columns 4 to 7 of the first field take the rounding term before the difference, all others after it. This shows
  // only where a sum saturates.
  static constexpr int16_t kEarlyRounding[8] = {0, 0, 0, 0, kRounding, kRounding, kRounding, kRounding};
  const Words early = Words::Load(&kEarlyRounding[left]), rounding = Words::Splat(kRounding);
  first[0] = ((sums[0] + early) + differences[0]) + (rounding ^ early);
  second[0] = second[0] + rounding;

  FourPointPass(first);
  FourPointPass(second);
  for (int line = 0; line < 8; line++) rows[line] = line % 2 == 0 ? first[line / 2] : second[line / 2];
}

}  // namespace full_scale

template <DctMode kMode, ScaleMode kScale, Rounding kWhere = kRoundEarly>
DV_KERNEL void InverseDctFull(CoefficientBlock& block, const QuantSteps& steps, uint8_t* dest, ptrdiff_t outPitch) {
  using namespace full_scale;
  constexpr ptrdiff_t kLinesPerRow = 8 / BlockHeight(kScale);

  Words strips[kStrips][8];
  HorizontalPass(block, steps, strips);
  ZeroColumns(block, 8);
#pragma GCC unroll 2
  for (int left = 0; left < 8; left += kLanes) {
    Words(&lines)[8] = strips[left / kLanes];
    if constexpr (kMode == DCT_8_8) {
      EightPointPass<kWhere>(lines);
    } else {
      VerticalPass248(lines, left);
    }
    for (int row = 0; row < BlockHeight(kScale); row += 2) {
      uint8_t* upper = dest + row * outPitch + left;
      ToSamples(lines[row * kLinesPerRow], lines[(row + 1) * kLinesPerRow]).StoreHalves(upper, upper + outPitch);
    }
  }
}

}  // namespace dv
