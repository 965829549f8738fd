// Interpolation of 8-bit samples, down a plane and along a row.
#pragma once

#include "converters/common/row_rules.h"
#include "converters/common/steps.h"
#include "platform/lanes.h"

namespace dv {

// (3a + b + 2) >> 2. That is the rounded average of a and the average of a and b rounded down, and an average of
// complements rounds down.
template <class Lanes, class Bytes>
DV_INLINE Bytes WeightThreeToOne(Bytes a, Bytes b) {
  const auto complement = [ones = AsWords(Bytes::Splat(0xFF))](Bytes x) { return AsBytes(AsWords(x) ^ ones); };
  return Lanes::AverageRounded(a, complement(Lanes::AverageRounded(complement(a), complement(b))));
}

// The row of `plane` at `mix`: one of the plane's own, or one made in `line`.
template <class Lanes>
const uint8_t* MixRows(const uint8_t* plane, ptrdiff_t width, RowMix mix, uint8_t* line) {
  using Bytes = typename Lanes::Bytes;
  const uint8_t* nearer = plane + (mix.quarters <= 2 ? mix.upper : mix.lower) * width;
  const uint8_t* farther = plane + (mix.quarters <= 2 ? mix.lower : mix.upper) * width;
  if (mix.quarters == 0) return nearer;

  ForEachStep<Bytes::kLanes>(width, [=](ptrdiff_t x) {
    const Bytes a = Bytes::Load(nearer + x), b = Bytes::Load(farther + x);
    (mix.quarters == 2 ? Lanes::AverageRounded(a, b) : WeightThreeToOne<Lanes>(a, b)).Store(line + x);
  });
  return line;
}

// Each sample, then its average with the next. The last has no next and is written twice.
template <class Lanes>
DV_KERNEL void UpsampleChromaX2(const uint8_t* samples, ptrdiff_t count, uint8_t* doubled) {
  using Bytes = typename Lanes::Bytes;
  ForEachStep<Bytes::kLanes>(count - 1, [=](ptrdiff_t i) {
    Lanes::template Prefetch<kChromaPrefetch>(samples + i);
    const Bytes own = Bytes::Load(samples + i);
    const Bytes between = Lanes::AverageRounded(own, Bytes::Load(samples + i + 1));
    InterleaveLow(own, between).Store(doubled + 2 * i);
    InterleaveHigh(own, between).Store(doubled + 2 * i + Bytes::kLanes);
  });
  doubled[2 * count - 2] = doubled[2 * count - 1] = samples[count - 1];
}

// Four values for each sample, by way of `doubled`. Each doubling rounds on its own.
template <class Lanes>
void UpsampleChromaX4(const uint8_t* samples, ptrdiff_t count, uint8_t* doubled, uint8_t* quadrupled) {
  UpsampleChromaX2<Lanes>(samples, count, doubled);
  UpsampleChromaX2<Lanes>(doubled, 2 * count, quadrupled);
}

}  // namespace dv
