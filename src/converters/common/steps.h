// Stepping along a row, a vector at a time.
#pragma once

#include <cstddef>

#include "platform/compiler.h"

namespace dv {

// How many bytes ahead of a step the Sse twins prefetch.
inline constexpr int kLumaPrefetch = 256;
inline constexpr int kChromaPrefetch = 64;

// Covers `count` items, at least kStep, by calling step(first item). The last step moves back to end with the last
// item and does a few again, so no row needs a tail of its own and nothing beyond it is read or written.
template <int kStep, class Step>
DV_INLINE void ForEachStep(ptrdiff_t count, Step step) {
  const ptrdiff_t last = count - kStep;
  for (ptrdiff_t i = 0; i < last; i += kStep) step(i);
  step(last);
}

}  // namespace dv
