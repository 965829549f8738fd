// The fixed places in a compressed macroblock: after the DIF ID a byte of STA and QNO, and an area for each block.
#pragma once

#include <cstring>

#include "decode/bit_reader.h"
#include "decode/segment.h"

namespace dv {

inline constexpr int kStatusOffset = 3;
inline constexpr int kAreaOffsets[kBlocksPerMacroblock + 1] = {4, 18, 32, 46, 60, 70, kDifBlockSize};

constexpr int AreaBits(int k) { return 8 * (kAreaOffsets[k + 1] - kAreaOffsets[k]); }

// An area opens with the DC term in two's complement, the DCT mode and the class.
inline constexpr int kDcBits = 9;
inline constexpr int kModeBits = 3;
inline constexpr int kHeaderBits = kDcBits + kModeBits;

struct BlockHeader {
  int16_t dcPlus256;
  uint32_t blockMode;
};

// A copy with padding, since a BitReader loads beyond its end and the host's buffer may end with the segment.
class PaddedSegment {
 public:
  explicit PaddedSegment(const uint8_t* segment) {
    std::memcpy(bytes_, segment, kSegmentSize);
    std::memset(bytes_ + kSegmentSize, 0, kBitPadding);
  }

  DV_INLINE void ReadStatus(int mb, SegmentScratch& scratch) const {
    const uint8_t status = Macroblock(mb)[kStatusOffset];
    scratch.mbQno[mb] = status & 15;
    scratch.mbSta[mb] = status >> 4;
  }

  DV_INLINE BlockHeader Header(int mb, int k) const {
    const uint32_t header = LoadWindow(Macroblock(mb) + kAreaOffsets[k]) >> (kWindowBits - kHeaderBits);
    return {static_cast<int16_t>((header >> kModeBits) ^ 256), header % (1 << kModeBits)};
  }

  DV_INLINE BitReader Codes(int mb, int k) const {
    return {Macroblock(mb) + kAreaOffsets[k], kHeaderBits, AreaBits(k)};
  }

 private:
  DV_INLINE const uint8_t* Macroblock(ptrdiff_t mb) const { return bytes_ + mb * kDifBlockSize; }

  uint8_t bytes_[kSegmentSize + kBitPadding];
};

}  // namespace dv
