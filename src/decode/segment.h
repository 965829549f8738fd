// A video segment, five compressed macroblocks of six DCT blocks each, and what is known of it once it is decoded.
#pragma once

#include "interface/records.h"

namespace dv {

inline constexpr int kSegmentSize = kMacroblocksPerSegment * kDifBlockSize;
inline constexpr int kBlocksPerMacroblock = 6;  // Y0 Y1 Y2 Y3 Cr Cb
inline constexpr int kBlocksPerSegment = kMacroblocksPerSegment * kBlocksPerMacroblock;
inline constexpr int kCoefficientsPerBlock = 64;

// DC + 256 and the quantised AC levels. Each is put at its frequency as it is decoded (see scan.h), which spares the
// transforms a gather and a transposition. The decoder writes only what its codes reach: the transforms zero what
// they have read.
struct alignas(16) CoefficientBlock {
  int16_t values[kCoefficientsPerBlock];
};

enum DctMode { DCT_8_8, DCT_2_4_8 };

constexpr DctMode ModeOf(uint32_t blockMode) { return blockMode & 4 ? DCT_2_4_8 : DCT_8_8; }
constexpr uint32_t ClassOf(uint32_t blockMode) { return blockMode & 3; }

// Such a macroblock is neither decoded nor drawn.
constexpr bool IsUnusable(uint32_t sta) { return (sta & 7) == 7; }

struct SegmentScratch {
  uint32_t blockMode[kBlocksPerSegment];

  // For a block that has run out of bits: the scan position reached, and the start of the code that did not fit, its
  // first bit in bit 31.
  int32_t blockNext[kBlocksPerSegment];
  uint32_t blockSpareBits[kBlocksPerSegment];
  int32_t blockSpareCount[kBlocksPerSegment];

  uint32_t mbQno[kMacroblocksPerSegment];  // quantisation number
  uint32_t mbSta[kMacroblocksPerSegment];  // error and concealment status
  CoefficientBlock blocks[kBlocksPerSegment];
};

}  // namespace dv
