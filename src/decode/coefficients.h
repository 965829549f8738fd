// From the 400 bytes of a video segment to its quantised coefficients.
#pragma once

#include "decode/segment.h"

namespace dv {

// The bits of `passFlags` that a caller may set; others are ignored.
inline constexpr uint32_t kNoThirdPass = 1;
inline constexpr uint32_t kFirstPassOnly = 2;

// Sets mbQno and mbSta, and blockMode and blocks of the usable macroblocks. Any bytes are accepted.
using SegmentDecoder = void(const uint8_t* segment, SegmentScratch& scratch, uint32_t passFlags);

SegmentDecoder DecodeSegmentCoefficients;

// For the one-sixteenth scale: only the first few coefficients, from each block's own area. Ignores `passFlags`.
SegmentDecoder DecodeSegmentCoarse;

}  // namespace dv
