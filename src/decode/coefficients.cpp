// A block whose codes overrun its area goes on in the space that other blocks leave free, so a segment is read in
// three passes: each block's own area, the rest of its macroblock, the rest of the segment.
#include "decode/coefficients.h"

#include <bit>

#include "decode/block_areas.h"
#include "decode/scan.h"
#include "decode/vlc_table.h"

namespace dv {
namespace {

// The most that blocks can leave is when each ends right after its header.
constexpr int kMacroblockPoolBits =
    8 * (kDifBlockSize - kAreaOffsets[0]) - kBlocksPerMacroblock * (kHeaderBits + kEndOfBlockCode.size());
using MacroblockPool = SpareBitPool<kMacroblockPoolBits>;
using SegmentPool = SpareBitPool<kMacroblocksPerSegment * kMacroblockPoolBits>;

// Bit b stands for block b of the segment.
using BlockSet = uint32_t;

enum VlcResult { VLC_END_OF_BLOCK, VLC_INDEX_OVERFLOW, VLC_OUT_OF_BITS };

struct BlockWriter {
  int16_t* values;
  const uint8_t* places;
  size_t index;  // the last scan position that a code has covered

  DV_INLINE bool HasRoomFor(const VlcEntry& code) const { return index + code.advance < kCoefficientsPerBlock; }
  DV_INLINE void Put(const VlcEntry& code) const { values[places[index + code.advance]] = code.level; }
};

// The fast way: a window's worth of short codes, two at a time. False when it meets anything else.
DV_INLINE bool ReadPairs(BitReader& bits, BlockWriter& block) {
#pragma GCC unroll 8
  for (int i = 0; i < kFilledBits / VlcTable::kShortBits; i++) {
    const VlcEntry& pair = DvVlcTable.Pair(bits.window());
    if (!block.HasRoomFor(pair) || pair.length > bits.left()) [[unlikely]] {
      return false;
    }
    block.Put(DvVlcTable.ShortCode(bits.window()));
    block.Put(pair);
    block.index += pair.advance;
    bits.Skip(pair.length);
  }
  return true;
}

// The window still holds a short code wherever ReadPairs has stopped, but perhaps not a long one.
DV_INLINE const VlcEntry& PeekCode(BitReader& bits) {
  if (VlcTable::IsShort(bits.window())) return DvVlcTable.ShortCode(bits.window());
  bits.Refill();
  return DvVlcTable.Code(bits.window());
}

// Decodes block b from scan position `index` on, and notes where it stopped if it runs out of bits.
DV_INLINE VlcResult DecodeBlockVlc(BitReader& bits, SegmentScratch& scratch, int b, size_t index) {
  BlockWriter block = {scratch.blocks[b].values, kScanPlaces[ModeOf(scratch.blockMode[b])].data(), index};
  for (;; bits.Refill()) {
    if (ReadPairs(bits, block)) continue;

    const VlcEntry& code = PeekCode(bits);
    if (code.length > bits.left()) break;
    bits.Skip(code.length);
    if (!block.HasRoomFor(code)) return code.advance == EOB_ADVANCE ? VLC_END_OF_BLOCK : VLC_INDEX_OVERFLOW;
    block.Put(code);
    block.index += code.advance;
  }
  scratch.blockNext[b] = static_cast<int32_t>(block.index);
  scratch.blockSpareBits[b] = bits.Rest().bits;
  scratch.blockSpareCount[b] = bits.Rest().count;
  return VLC_OUT_OF_BITS;
}

// Pass 1 of a macroblock. False after an index overflow.
DV_INLINE bool DecodeAreas(const PaddedSegment& segment, int mb, SegmentScratch& scratch, MacroblockPool& mbPool,
                           BlockSet& unfinished) {
  bool intact = true;
  for (int k = 0; k < kBlocksPerMacroblock; k++) {
    const int b = mb * kBlocksPerMacroblock + k;
    const BlockHeader header = segment.Header(mb, k);
    scratch.blocks[b].values[0] = header.dcPlus256;
    scratch.blockMode[b] = header.blockMode;

    BitReader bits = segment.Codes(mb, k);
    const VlcResult result = DecodeBlockVlc(bits, scratch, b, 0);
    if (result == VLC_END_OF_BLOCK) mbPool.Append(bits);
    if (result == VLC_OUT_OF_BITS) unfinished |= BlockSet{1} << b;
    if (result == VLC_INDEX_OVERFLOW) intact = false;
  }
  return intact;
}

// Passes 2 and 3: resumes the unfinished blocks in order, until one of them does not reach its end.
template <class Pool>
DV_INLINE VlcResult DecodeSpareBits(SegmentScratch& scratch, Pool& pool, BlockSet& unfinished) {
  for (; unfinished != 0; unfinished &= unfinished - 1) {
    const int b = std::countr_zero(unfinished);
    BitReader bits = pool.Reader({scratch.blockSpareBits[b], scratch.blockSpareCount[b]});
    const VlcResult result = DecodeBlockVlc(bits, scratch, b, scratch.blockNext[b]);
    if (result != VLC_END_OF_BLOCK) return result;
    pool.readPos = bits.position();
  }
  return VLC_END_OF_BLOCK;
}

// A macroblock that is missing, or was concealed with data from elsewhere, breaks the segment's chain of spare bits.
bool StatusAllowsThirdPass(const uint32_t (&mbSta)[kMacroblocksPerSegment]) {
  constexpr uint32_t kNoContinuity = 8;
  return !(mbSta[0] & kNoContinuity) &&
         std::ranges::all_of(mbSta, [&](uint32_t sta) { return sta == 0 || (sta == mbSta[0] && !IsUnusable(sta)); });
}

}  // namespace

void DecodeSegmentCoefficients(const uint8_t* segment, SegmentScratch& scratch, uint32_t passFlags) {
  const PaddedSegment padded(segment);
  SegmentPool segmentPool;
  BlockSet unfinishedInSegment = 0;

  for (int mb = 0; mb < kMacroblocksPerSegment; mb++) {
    padded.ReadStatus(mb, scratch);
    if (IsUnusable(scratch.mbSta[mb])) continue;

    MacroblockPool mbPool;
    BlockSet unfinished = 0;
    const bool intact = DecodeAreas(padded, mb, scratch, mbPool, unfinished);
    if (passFlags & kFirstPassOnly) continue;

    const VlcResult result = intact ? DecodeSpareBits(scratch, mbPool, unfinished) : VLC_INDEX_OVERFLOW;
    if (result == VLC_END_OF_BLOCK) segmentPool.Append(mbPool.Reader());
    if (result == VLC_INDEX_OVERFLOW) passFlags |= kNoThirdPass;
    unfinishedInSegment |= unfinished;
  }

  if (!(passFlags & (kNoThirdPass | kFirstPassOnly)) && StatusAllowsThirdPass(scratch.mbSta)) {
    DecodeSpareBits(scratch, segmentPool, unfinishedInSegment);
  }
}

}  // namespace dv
