// The storage of a stream, and the fields of its handle that take more than an assignment.
#pragma once

#include "interface/records.h"

namespace dv {

inline constexpr int kAlignment = 32;

// The first boundary strictly after the start of `block`.
inline uint8_t* NextBoundary(void* block) {
  return static_cast<uint8_t*>(block) + (kAlignment - reinterpret_cast<uintptr_t>(block) % kAlignment);
}

// A host can put 2 or 3 into the two system bits, so they become a VideoSystem only after IsVideoSystem.
inline int SystemBits(const DecoderHandle& handle) { return handle.status >> DV_STATUS_SYSTEM_SHIFT; }
inline bool IsVideoSystem(int bits) { return bits == VIDEO_525_60 || bits == VIDEO_625_50; }

inline void SetSystemBits(DecoderHandle& handle, int system) {
  handle.status = (handle.status & ~(3 << DV_STATUS_SYSTEM_SHIFT)) | system << DV_STATUS_SYSTEM_SHIFT;
}

inline void SetLayoutBits(DecoderHandle& handle, DifLayoutCode layout) {
  handle.status = (handle.status & ~(7 << DV_STATUS_LAYOUT_SHIFT)) | layout << DV_STATUS_LAYOUT_SHIFT;
}

// Allocates what the context does not hold yet and sets its geometry. A result other than 0 means out of memory.
int InitDecoderContext(DecoderContext& context, VideoSystem system);

// Releases what the context holds, but not the context.
void FreeDecoderContext(DecoderContext& context);

}  // namespace dv
