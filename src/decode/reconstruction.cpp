/*
 * Runs one inverse transform on each of a segment's thirty blocks and writes the samples straight
 * into the planes. The scale, the video system and the edge layout are template arguments, so the
 * exported functions are thin instantiations, and within them only the DCT mode and the
 * quantisation steps are picked per block. Everything depends on a decoder having just filled the
 * scratch: the transforms zero the coefficients they read, so a segment can be drawn only once per
 * decode.
 */
#include "decode/reconstruction.h"

#include "decode/transforms.h"

namespace dv {
namespace {

struct TransformPair {
  InverseTransform* mode88;
  InverseTransform* mode248;
};

// By ScaleMode: the plain forms, then the edge forms.
constexpr TransformPair kTransforms[4][2] = {
    {{InverseDct88Frame, InverseDct248Frame}, {InverseDct88FrameEdge, InverseDct248FrameEdge}},
    {{InverseDct88Field, InverseDct248Field}, {InverseDct88FieldEdge, InverseDct248FieldEdge}},
    {{InverseDct88Quarter, InverseDct248Quarter}, {InverseDct88QuarterEdge, InverseDct248QuarterEdge}},
    {{InverseDct88Sixteenth, InverseDct248Sixteenth}, {InverseDct88SixteenthEdge, InverseDct248SixteenthEdge}},
};

// The table is indexed at compile time, which leaves a single branch on the DCT mode at run time.
template <ScaleMode kScale, bool kEdge>
DV_INLINE void ReconstructBlock(SegmentScratch& scratch, int b, uint32_t qno, uint8_t* dest, ptrdiff_t pitch) {
  constexpr InverseTransform* kMode88 = kTransforms[kScale][kEdge].mode88;
  constexpr InverseTransform* kMode248 = kTransforms[kScale][kEdge].mode248;
  // One blockMode gives both choices: 6 has bit 2 set, hence 2-4-8, and class 2, whose row offset
  // is 0. A qno above 15 would leave the table for class 0, since 15 + 6 is already the last row,
  // 21.
  const QuantSteps& steps = StepsOf(scratch.blockMode[b], qno);
  if (ModeOf(scratch.blockMode[b]) == DCT_8_8) {
    kMode88(scratch.blocks[b], steps, dest, pitch);
  } else {
    kMode248(scratch.blocks[b], steps, dest, pitch);
  }
}

template <ScaleMode kScale, VideoSystem kSystem, bool kEdge>
DV_INLINE void ReconstructMacroblock(SegmentScratch& scratch, int mb, MacroblockAddress address, ptrdiff_t yPitch) {
  // The decoder has skipped this macroblock too, so its block modes may be left from an earlier
  // segment. The planes keep what they held there.
  if (IsUnusable(scratch.mbSta[mb])) return;
  const uint32_t qno = scratch.mbQno[mb];
  const int first = mb * kBlocksPerMacroblock;

  // Luma blocks lie four in a row in plain 525/60 macroblocks and two by two elsewhere. With two
  // across, block 3 goes one block height down and one block width right; with four across, it
  // stays on the first row, three widths along.
  constexpr ptrdiff_t kAcross = kSystem == VIDEO_525_60 && !kEdge ? 4 : 2;
  for (int k = 0; k < 4; k++) {
    uint8_t* dest = address.yAddr + k / kAcross * BlockHeight(kScale) * yPitch + k % kAcross * BlockWidth(kScale);
    // Luma takes the plain form even at the edge, because there whole blocks move. Only the chroma
    // blocks are split into halves.
    ReconstructBlock<kScale, false>(scratch, first + k, qno, dest, yPitch);
  }
  const ptrdiff_t chromaPitch = yPitch / ChromaDivisor(kSystem);
  ReconstructBlock<kScale, kEdge>(scratch, first + 4, qno, address.crAddr, chromaPitch);
  ReconstructBlock<kScale, kEdge>(scratch, first + 5, qno, address.cbAddr, chromaPitch);
}

// In the edge form four macroblocks are plain and kPlain, now 4, is also the index of the last
// one.
template <ScaleMode kScale, VideoSystem kSystem, bool kEdge = false>
void ReconstructSegment(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch) {
  constexpr int kPlain = kMacroblocksPerSegment - (kEdge ? 1 : 0);
  for (int mb = 0; mb < kPlain; mb++) ReconstructMacroblock<kScale, kSystem, false>(scratch, mb, mbAddr[mb], yPitch);
  if constexpr (kEdge) ReconstructMacroblock<kScale, kSystem, true>(scratch, kPlain, mbAddr[kPlain], yPitch);
  // MMX registers share storage with the x87 stack, so floating-point code run before this could
  // fail. Once per segment is enough, as nothing in between uses x87.
  Baseline::EmptyState();
}

}  // namespace

void ReconstructSegmentFrame525(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch) {
  ReconstructSegment<SCALE_FRAME, VIDEO_525_60>(scratch, mbAddr, yPitch);
}
// The 8x8 chroma transform of the edge macroblock rounds late here, so its samples can differ from
// the plain form's where a sum saturates.
void ReconstructEdgeSegmentFrame525(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch) {
  ReconstructSegment<SCALE_FRAME, VIDEO_525_60, /*kEdge=*/true>(scratch, mbAddr, yPitch);
}
// No edge form exists for 625/50, so kReconstructions uses this one for the last three segments as
// well.
void ReconstructSegmentFrame625(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch) {
  ReconstructSegment<SCALE_FRAME, VIDEO_625_50>(scratch, mbAddr, yPitch);
}
void ReconstructSegmentField525(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch) {
  ReconstructSegment<SCALE_FIELD, VIDEO_525_60>(scratch, mbAddr, yPitch);
}
void ReconstructEdgeSegmentField525(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch) {
  ReconstructSegment<SCALE_FIELD, VIDEO_525_60, /*kEdge=*/true>(scratch, mbAddr, yPitch);
}
void ReconstructSegmentField625(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch) {
  ReconstructSegment<SCALE_FIELD, VIDEO_625_50>(scratch, mbAddr, yPitch);
}
void ReconstructSegmentQuarter525(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch) {
  ReconstructSegment<SCALE_QUARTER, VIDEO_525_60>(scratch, mbAddr, yPitch);
}
void ReconstructEdgeSegmentQuarter525(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch) {
  ReconstructSegment<SCALE_QUARTER, VIDEO_525_60, /*kEdge=*/true>(scratch, mbAddr, yPitch);
}
void ReconstructSegmentQuarter625(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch) {
  ReconstructSegment<SCALE_QUARTER, VIDEO_625_50>(scratch, mbAddr, yPitch);
}
void ReconstructSegmentSixteenth525(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch) {
  ReconstructSegment<SCALE_SIXTEENTH, VIDEO_525_60>(scratch, mbAddr, yPitch);
}
// Unlike at the larger scales, the edge macroblock's chroma uses the very same transform as the
// plain form, and only the split differs.
void ReconstructEdgeSegmentSixteenth525(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch) {
  ReconstructSegment<SCALE_SIXTEENTH, VIDEO_525_60, /*kEdge=*/true>(scratch, mbAddr, yPitch);
}
void ReconstructSegmentSixteenth625(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch) {
  ReconstructSegment<SCALE_SIXTEENTH, VIDEO_625_50>(scratch, mbAddr, yPitch);
}

}  // namespace dv
