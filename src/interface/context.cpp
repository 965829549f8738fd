/*
 * Allocates and releases the memory that a context owns, and checks the handle's layout at compile
 * time. InitDecoderContext may run again on the same context and then keeps the blocks it finds.
 */
#include "interface/context.h"

#include "decode/segment.h"
#include "platform/system.h"

namespace dv {
namespace {

// Hosts are compiled against these offsets.
constexpr size_t ByPointerSize(size_t with32Bits, size_t with64Bits) {
  return sizeof(void*) == 4 ? with32Bits : with64Bits;
}
static_assert(offsetof(DecoderHandle, frame) == ByPointerSize(4, 8));
static_assert(offsetof(DecoderHandle, workBuffer) == ByPointerSize(8, 16));
static_assert(offsetof(DecoderHandle, context) == ByPointerSize(12, 24));
static_assert(offsetof(DecoderHandle, status) == ByPointerSize(19, 35));
static_assert(offsetof(DecoderHandle, queryResult) == ByPointerSize(32, 48));
static_assert(offsetof(DecoderHandle, bufferSize) == ByPointerSize(36, 52));
static_assert(offsetof(DecoderHandle, width) == ByPointerSize(40, 56));
static_assert(offsetof(DecoderHandle, height) == ByPointerSize(42, 58));
static_assert(offsetof(DecoderHandle, area) == ByPointerSize(44, 60));
static_assert(sizeof(DecoderHandle) == ByPointerSize(48, 64));

}  // namespace

int InitDecoderContext(DecoderContext& context, VideoSystem system) {
  // The extra kAlignment bytes make room for the step to the boundary. scratchBlock keeps the
  // address to release, scratch the aligned one to use.
  if (!context.scratchBlock) context.scratchBlock = AllocateZeroed(sizeof(SegmentScratch) + kAlignment);
  if (!context.scratchBlock) return 1;
  context.scratch = reinterpret_cast<SegmentScratch*>(NextBoundary(context.scratchBlock));

  if (!context.mbTable) {
    context.mbTable = static_cast<MacroblockAddress*>(AllocateZeroed(sizeof(MacroblockAddressTable)));
  }
  // The scratch block stays with the context, for another try or for FreeDecoderContext.
  if (!context.mbTable) return 1;

  // Set on each call, because a reopened context may change its system while its blocks, whose
  // sizes do not depend on it, stay.
  context.lumaWidth = kFrameWidth;
  context.chromaWidth = kFrameWidth / ChromaDivisor(system);
  context.mbCount = SequenceCount(system) * kMacroblocksPerSequence;
  return 0;
}

void FreeDecoderContext(DecoderContext& context) {
  Release(context.scratchBlock);
  Release(context.mbTable);
  // Cleared so that a later InitDecoderContext allocates again rather than keeping freed blocks.
  context.scratch = nullptr;
  context.scratchBlock = nullptr;
  context.mbTable = nullptr;
}

}  // namespace dv
