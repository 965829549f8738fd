/*
 * Steps through the DIF blocks of one sequence, skips those without video, and takes each segment
 * from compressed bytes to samples before going on to the next. The cursor in the context and the
 * macroblock table pointer advance in step. One scratch serves all segments, so decoding and
 * reconstruction must alternate.
 */
#include "decode/sequence_walk.h"

#include <cstring>

#include "decode/coefficients.h"
#include "decode/reconstruction.h"
#include "platform/lanes.h"

namespace dv {
namespace {

// A full sequence opens with a header, two subcode and three VAUX blocks. Then comes an audio block before every
// three segments.
constexpr int kSubcodeAndVauxSize = 5 * kDifBlockSize;
constexpr int kSegmentsPerAudioBlock = 3;

// Decoders write only the places their codes reach and count on zeros elsewhere. Reduced scales
// can leave levels in columns that their transforms never read or zero, so this keeps them from a
// later sequence at another scale.
void ClearCoefficientBlocks(SegmentScratch& scratch) { std::memset(scratch.blocks, 0, sizeof scratch.blocks); }

// The reconstruction that follows empties the MMX state.
void SwapDifBlockBytes(uint8_t* segment) {
  using Bytes = Baseline::Bytes;
  // The loop handles whole vectors only; a remainder would make the last one run past the segment.
  static_assert(kSegmentSize % Bytes::kLanes == 0);
  for (int i = 0; i < kSegmentSize; i += Bytes::kLanes) {
    const auto words = AsWords(Bytes::Load(segment + i));
    // For example, 0x9234 gives 0x3400 | 0x0092 = 0x3492. A signed right shift would bring in
    // 0xFF92 and spoil the upper byte.
    AsBytes(words << 8 | ShiftRightUnsigned(words, 8)).Store(segment + i);
  }
}

void DecodeSequence(DecoderContext& context, int sequence, uint32_t passFlags, VideoSystem system, ScaleMode scale) {
  SegmentDecoder* decodeSegment = scale == SCALE_SIXTEENTH ? DecodeSegmentCoarse : DecodeSegmentCoefficients;
  const int yPitch = context.lumaWidth / PictureDivisor(scale);
  const MacroblockAddress* mbAddr = context.mbTable + sequence * kMacroblocksPerSequence;
  const bool videoOnly = context.layout & DIF_VIDEO_ONLY;
  SegmentScratch& scratch = *context.scratch;

  ClearCoefficientBlocks(scratch);
  // In a full layout segment 4 starts 2240 bytes in: 480 for the six opening blocks, 160 for two
  // audio blocks and 1600 for four segments.
  if (!(context.layout & DIF_NO_HEADER)) context.cursor += kDifBlockSize;
  if (!videoOnly) context.cursor += kSubcodeAndVauxSize;
  for (int k = 0; k < kSegmentsPerSequence; k++) {
    if (!videoOnly && k % kSegmentsPerAudioBlock == 0) context.cursor += kDifBlockSize;
    // The swap changes the caller's buffer and must come before decoding. Skipped blocks keep
    // their byte order.
    if (context.layout & DIF_SWAPPED) SwapDifBlockBytes(context.cursor);
    decodeSegment(context.cursor, scratch, passFlags);
    // Must run before the next decode, as it zeroes the coefficients that were read.
    kReconstructions[scale][system].ForSegment(k)(scratch, mbAddr, yPitch);
    context.cursor += kSegmentSize;
    mbAddr += kMacroblocksPerSegment;
  }
}

}  // namespace

void DecodeSequenceFrame525(DecoderContext& context, int sequence, uint32_t passFlags) {
  DecodeSequence(context, sequence, passFlags, VIDEO_525_60, SCALE_FRAME);
}
void DecodeSequenceField525(DecoderContext& context, int sequence, uint32_t passFlags) {
  DecodeSequence(context, sequence, passFlags, VIDEO_525_60, SCALE_FIELD);
}
void DecodeSequenceQuarter525(DecoderContext& context, int sequence, uint32_t passFlags) {
  DecodeSequence(context, sequence, passFlags, VIDEO_525_60, SCALE_QUARTER);
}
// At this scale `passFlags` has no effect, since the coarse decoder ignores it.
void DecodeSequenceSixteenth525(DecoderContext& context, int sequence, uint32_t passFlags) {
  DecodeSequence(context, sequence, passFlags, VIDEO_525_60, SCALE_SIXTEENTH);
}
void DecodeSequenceFrame625(DecoderContext& context, int sequence, uint32_t passFlags) {
  DecodeSequence(context, sequence, passFlags, VIDEO_625_50, SCALE_FRAME);
}
void DecodeSequenceField625(DecoderContext& context, int sequence, uint32_t passFlags) {
  DecodeSequence(context, sequence, passFlags, VIDEO_625_50, SCALE_FIELD);
}
void DecodeSequenceQuarter625(DecoderContext& context, int sequence, uint32_t passFlags) {
  DecodeSequence(context, sequence, passFlags, VIDEO_625_50, SCALE_QUARTER);
}
void DecodeSequenceSixteenth625(DecoderContext& context, int sequence, uint32_t passFlags) {
  DecodeSequence(context, sequence, passFlags, VIDEO_625_50, SCALE_SIXTEENTH);
}

}  // namespace dv
