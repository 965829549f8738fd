#include "decode/block_areas.h"
#include "decode/coefficients.h"
#include "decode/scan.h"
#include "decode/vlc_table.h"

namespace dv {
namespace {

// The scan positions below this hold all that the one-sixteenth transforms read.
constexpr int CoefficientLimit(DctMode mode) { return mode == DCT_8_8 ? 5 : 10; }

// The last area is one of the two short ones.
constexpr int kCodesInAnyArea = (AreaBits(kBlocksPerMacroblock - 1) - kHeaderBits) / kLongestCode;

// Where a block stops is hard to predict, and a wrong guess costs more than these few codes. So this reads as many as
// could lie below the limit, without a branch, and drops those from the stop on into the place of the DC term.
template <DctMode kMode>
DV_INLINE void DecodeBlockVlcLimited(BitReader bits, CoefficientBlock& block) {
  constexpr int kCodes = CoefficientLimit(kMode) - 1;
  static constexpr auto kPlaces = [] {
    std::array<uint8_t, kCodes * EOB_ADVANCE + 1> places{};
    std::copy_n(kScanPlaces[kMode].begin(), CoefficientLimit(kMode), places.begin());
    return places;
  }();

  size_t index = 0;
#pragma GCC unroll 16
  for (int i = 0; i < kCodes; i++) {
    if (i > 0 && i % (kFilledBits / kLongestCode) == 0) bits.Refill();
    const VlcEntry& code = DvVlcTable.Code(bits.window());
    bits.Skip(DvVlcTable.Length(bits.window()));
    index += code.advance;
    const bool inArea = i < kCodesInAnyArea || bits.left() >= 0;
    block.values[kPlaces[index * inArea]] = code.level;
  }
}

}  // namespace

void DecodeSegmentCoarse(const uint8_t* segment, SegmentScratch& scratch, uint32_t /*passFlags*/) {
  const PaddedSegment padded(segment);
  for (int mb = 0; mb < kMacroblocksPerSegment; mb++) {
    padded.ReadStatus(mb, scratch);
    if (IsUnusable(scratch.mbSta[mb])) continue;

#pragma GCC unroll 6
    for (int k = 0; k < kBlocksPerMacroblock; k++) {
      const int b = mb * kBlocksPerMacroblock + k;
      const BlockHeader header = padded.Header(mb, k);
      if (ModeOf(header.blockMode) == DCT_8_8) {
        DecodeBlockVlcLimited<DCT_8_8>(padded.Codes(mb, k), scratch.blocks[b]);
      } else {
        DecodeBlockVlcLimited<DCT_2_4_8>(padded.Codes(mb, k), scratch.blocks[b]);
      }
      scratch.blocks[b].values[0] = header.dcPlus256;
      scratch.blockMode[b] = header.blockMode;
    }
  }
}

}  // namespace dv
