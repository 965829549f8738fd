// The one-dimensional inverse DCTs, from frequencies to samples in place, each lane on its own. The weighting of
// IEC 61834-2 is folded into the factors.
//
// These steps define the output bit for bit. Sums saturate and shifts wrap, so regrouping them changes the pictures of
// damaged frames.
#pragma once

#include "platform/lanes.h"

namespace dv {

// The passes give samples in 1/32. The rounding term for that must enter each sample exactly once.
inline constexpr int kFractionBits = 5;
inline constexpr int16_t kRounding = 1 << (kFractionBits - 1);

// a * factor / 65536, rounded down. Factors of a half and more are made by shifting or adding a.
template <class Words>
DV_INLINE Words Scale(Words a, int16_t factor) {
  return MulHigh(a, Words::Splat(factor));
}

inline constexpr int16_t kRootHalf = 23170;       // 0.70711 after << 1, 1.41421 after << 2
inline constexpr int16_t kEightSevenths = 18725;  // after << 2

// Where the rounding term enters the vertical pass of an 8x8 block: with frequency 0, or, in the right-edge forms,
// with the even part. The two differ only where a sum saturates.
enum Rounding { kNoRounding, kRoundEarly, kRoundLate };

template <Rounding kWhere, class Words>
DV_INLINE void EightPointPass(Words (&x)[8]) {
  const Words a1 = (x[1] << 2) - Scale(x[1], 19955);  // 3.69551
  const Words a3 = Scale(x[3] << 2, kRootHalf);
  const Words t = Scale((a1 + x[7]) << 1, 17734);  // 0.54120
  const Words u = Scale((a3 + x[5]) << 2, 21407);  // 1.30658
  const Words e1 = (a1 - x[7]) - t;
  const Words e2 = (a3 - x[5]) - u;
  const Words y07 = Scale((t + u) << 1, kRootHalf);
  const Words y16 = Scale((e1 + e2) << 1, kRootHalf);
  const Words odd[4] = {y07, y16, (t - u) - y16, (e1 - e2) - y07};

  const Words a2 = x[2] << 1;
  const Words a4 = Scale(x[4] << 2, kEightSevenths);
  const Words p = Scale((a2 + x[6]) << 1, kRootHalf);
  const Words e = (a2 - x[6]) - p;
  const Words a0 = kWhere == kRoundEarly ? x[0] + Words::Splat(kRounding) : x[0];
  const Words q0 = a0 + a4;
  const Words q1 = a0 - a4;
  Words even[4] = {q0 + p, q1 + e, q1 - e, q0 - p};

  for (int i = 0; i < 4; i++) {
    if (kWhere == kRoundLate) even[i] = even[i] + Words::Splat(kRounding);
    x[i] = even[i] + odd[i];
    x[7 - i] = even[i] - odd[i];
  }
}

// Down the four lines of one field.
template <class Words>
DV_INLINE void FourPointPass(Words (&z)[4]) {
  const Words b1 = z[1] << 1;
  const Words b2 = Scale(z[2] << 2, kEightSevenths);
  const Words q = Scale((b1 + z[3]) << 1, kRootHalf);
  const Words r = q - (b1 - z[3]);
  const Words f0 = z[0] + b2;
  const Words f1 = z[0] - b2;
  z[0] = f0 + q;
  z[1] = f1 - r;
  z[2] = f1 + r;
  z[3] = f0 - q;
}

// The eight-point inverse of the four lowest frequencies, midway between samples 0 and 1, 2 and 3, and so on.
template <class Words>
DV_INLINE void QuarterRowPass(Words (&x)[4]) {
  const Words b1 = x[1] + Scale(x[1], -14394);         // 0.78036
  const Words b2 = x[2] + Scale(x[2], 5400);           // 1.08240
  const Words b3 = (x[3] << 1) + Scale(x[3], 3481);    // 2.05312
  const Words r = (b1 - b3) + Scale(b1 - b3, -19195);  // 0.70711
  const Words o = (b1 + b3) + r;
  const Words f0 = x[0] + b2;
  const Words f1 = x[0] - b2;
  x[0] = f0 + o;
  x[1] = f1 + r;
  x[2] = f1 - r;
  x[3] = f0 - o;
}

// Two vectors of rounded results as 8-bit samples.
template <class Words>
DV_INLINE auto ToSamples(Words a, Words b) {
  return PackClamped(a >> kFractionBits, b >> kFractionBits);
}

}  // namespace dv
