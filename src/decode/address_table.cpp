#include "decode/address_table.h"

#include <array>

namespace dv {
namespace {

// The picture is a grid of superblocks, five across and one down for each DIF sequence. Segment k of a sequence holds
// macroblock k of one superblock from each of the five columns.
constexpr int kSuperblockColumn[kMacroblocksPerSegment] = {2, 1, 3, 0, 4};
constexpr int kSuperblockRowOffset[kMacroblocksPerSegment] = {2, 6, 8, 0, 4};

struct Place {
  uint8_t row, column;
};
using Shape = std::array<Place, kSegmentsPerSequence>;

constexpr int SuperblockHeight(VideoSystem system) { return system == VIDEO_525_60 ? 6 : 3; }

// The path through a superblock runs down its even columns and up its odd ones.
constexpr Shape Serpentine(VideoSystem system, int firstStep) {
  const int height = SuperblockHeight(system);
  Shape shape{};
  for (int k = 0; k < kSegmentsPerSequence; k++) {
    const int column = (firstStep + k) / height, step = (firstStep + k) % height;
    shape[k] = {static_cast<uint8_t>(column % 2 == 0 ? step : height - 1 - step), static_cast<uint8_t>(column)};
  }
  return shape;
}

// The last column of a 525/60 picture is half as wide as the others, and its macroblocks twice as high.
constexpr Shape WithEdgeMacroblocks(Shape shape) {
  for (Place& place : shape) {
    if (place.column == 4) place.row *= 2;
  }
  return shape;
}

struct SuperblockShape {
  int firstColumn;
  Shape places;
};

// By system and superblock column. A 525/60 superblock is four and a half macroblocks wide, so every second one
// starts halfway down a column that it shares with its left neighbour.
constexpr SuperblockShape SuperblockShapeTable[2][5] = {
    {{0, Serpentine(VIDEO_525_60, 0)},
     {4, Serpentine(VIDEO_525_60, 3)},
     {9, Serpentine(VIDEO_525_60, 0)},
     {13, Serpentine(VIDEO_525_60, 3)},
     {18, WithEdgeMacroblocks(Serpentine(VIDEO_525_60, 0))}},
    {{0, Serpentine(VIDEO_625_50, 0)},
     {9, Serpentine(VIDEO_625_50, 0)},
     {18, Serpentine(VIDEO_625_50, 0)},
     {27, Serpentine(VIDEO_625_50, 0)},
     {36, Serpentine(VIDEO_625_50, 0)}},
};

void BuildMbTable(DecoderContext& context, VideoSystem system, ScaleMode scale) {
  // A macroblock is one block of each chroma plane, and four luma blocks in a row (525/60) or a square (625/50).
  const int lumaBlocksAcross = ChromaDivisor(system), lumaBlocksDown = 4 / lumaBlocksAcross;
  const int lumaPitch = context.lumaWidth / PictureDivisor(scale);
  const int chromaPitch = context.chromaWidth / PictureDivisor(scale);

  for (int i = 0; i < context.mbCount; i++) {
    const int sequence = i / kMacroblocksPerSequence;
    const int segment = i % kMacroblocksPerSequence / kMacroblocksPerSegment;
    const int macroblock = i % kMacroblocksPerSegment;

    const int superblockRow = (sequence + kSuperblockRowOffset[macroblock]) % SequenceCount(system);
    const SuperblockShape& shape = SuperblockShapeTable[system][kSuperblockColumn[macroblock]];
    const int top = (superblockRow * SuperblockHeight(system) + shape.places[segment].row) * BlockHeight(scale);
    const int left = (shape.firstColumn + shape.places[segment].column) * BlockWidth(scale);

    const int luma = top * lumaBlocksDown * lumaPitch + left * lumaBlocksAcross;
    const int chroma = top * chromaPitch + left;
    context.mbTable[i] = {context.yPlane + luma, context.crPlane + chroma, context.cbPlane + chroma};
  }
}

}  // namespace

void BuildMbTable525Frame(DecoderContext& context) { BuildMbTable(context, VIDEO_525_60, SCALE_FRAME); }
void BuildMbTable525Field(DecoderContext& context) { BuildMbTable(context, VIDEO_525_60, SCALE_FIELD); }
void BuildMbTable525Quarter(DecoderContext& context) { BuildMbTable(context, VIDEO_525_60, SCALE_QUARTER); }
void BuildMbTable525Sixteenth(DecoderContext& context) { BuildMbTable(context, VIDEO_525_60, SCALE_SIXTEENTH); }
void BuildMbTable625Frame(DecoderContext& context) { BuildMbTable(context, VIDEO_625_50, SCALE_FRAME); }
void BuildMbTable625Field(DecoderContext& context) { BuildMbTable(context, VIDEO_625_50, SCALE_FIELD); }
void BuildMbTable625Quarter(DecoderContext& context) { BuildMbTable(context, VIDEO_625_50, SCALE_QUARTER); }
void BuildMbTable625Sixteenth(DecoderContext& context) { BuildMbTable(context, VIDEO_625_50, SCALE_SIXTEENTH); }

}  // namespace dv
