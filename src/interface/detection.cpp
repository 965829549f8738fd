#include "interface/detection.h"

namespace dv {
namespace {

uint8_t ReadByte(const uint8_t* frame, DifLayoutCode layout, int block, int byte) {
  return frame[block * kDifBlockSize + (layout & DIF_SWAPPED ? byte ^ 1 : byte)];
}

// Where an arrangement has four video blocks in a row, and the number of the first.
struct Signature {
  DifLayoutCode layout;
  int firstBlock;
  int firstNumber;
};
constexpr Signature kSignatures[] = {{0, 7, 0}, {DIF_NO_HEADER, 6, 0}, {DIF_NO_HEADER | DIF_VIDEO_ONLY, 6, 6}};
constexpr int kSignatureBlocks = 4;

bool Matches(const uint8_t* frame, const Signature& signature, DifLayoutCode swap) {
  constexpr int kBlockNumberByte = 2;
  for (int i = 0; i < kSignatureBlocks; i++) {
    if (ReadByte(frame, swap, signature.firstBlock + i, kBlockNumberByte) != signature.firstNumber + i) return false;
  }
  return true;
}

// The signatures exclude each other, so their order does not matter.
const Signature* FindSignature(const uint8_t* frame, DifLayoutCode swap) {
  for (const Signature& signature : kSignatures) {
    if (Matches(frame, signature, swap)) return &signature;
  }
  return nullptr;
}

bool HasVideoSectionType(const uint8_t* frame, const Signature& signature, DifLayoutCode swap) {
  constexpr int kSectionTypeShift = 5, kVideoSection = 0b100;
  for (int i = 0; i < kSignatureBlocks; i++) {
    if (ReadByte(frame, swap, signature.firstBlock + i, 0) >> kSectionTypeShift != kVideoSection) return false;
  }
  return true;
}

}  // namespace

// A block's number shares its 16-bit word with STA and QNO, which can count upwards too, so a valid frame may match in
// both byte orders. The section type tells them apart: in its place the wrong order finds the sequence number, 0.
DifLayoutCode DetectDifLayout(const uint8_t* frame) {
  const Signature* unswapped = FindSignature(frame, 0);
  const Signature* swapped = FindSignature(frame, DIF_SWAPPED);
  if (swapped && (!unswapped || HasVideoSectionType(frame, *swapped, DIF_SWAPPED))) {
    return swapped->layout | DIF_SWAPPED;
  }
  return unswapped ? unswapped->layout : 0;
}

int DetectVideoSystem(const uint8_t* frame, int preset, DifLayoutCode layout) {
  if (layout & DIF_VIDEO_ONLY) return VIDEO_525_60;

  // The VAUX source pack is in the third VAUX block of even DIF sequences and in the first of odd ones.
  constexpr uint8_t kFiftyFields = 0x20;
  const int missing = layout & DIF_NO_HEADER ? 1 : 0;
  const int firstVauxBlock = 3 - missing;
  const int sequenceBlocks = kBlocksPerFullSequence - missing;
  const bool inSequence0 = ReadByte(frame, layout, firstVauxBlock + 2, 51) & kFiftyFields;
  const bool inSequence1 = ReadByte(frame, layout, sequenceBlocks + firstVauxBlock, 6) & kFiftyFields;
  if (inSequence0 != inSequence1) return preset;
  return inSequence0 ? VIDEO_625_50 : VIDEO_525_60;
}

}  // namespace dv
