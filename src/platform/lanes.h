// The lane sets that kernels are written over. Each has a vector of unsigned 8-bit lanes, `Bytes`, and one of signed
// 16-bit lanes, `Words`, with the operations that lanes_mmx.h describes.
//
//               32-bit x86                          x86-64
//   Mmx         64 bits, MMX only                   the same
//   Sse         64 bits, SSE average and prefetch   128 bits, SSE2
//   Baseline    Mmx                                 Sse
//
// Baseline is what every processor of the build has, for the code that has no twin.
#pragma once

#include "platform/lanes_mmx.h"
#if defined(__x86_64__)
#include "platform/lanes_sse2.h"
#endif

namespace dv {

#if defined(__x86_64__)

using Baseline = Sse;

#else

// In assembly because the intrinsics need -msse, and with that the compiler would use SSE all over the library.
struct Sse : Mmx {
  DV_INLINE static Bytes AverageRounded(Bytes a, Bytes b) {
    asm("pavgb %1, %0" : "+y"(a.v) : "y"(b.v));
    return a;
  }

  template <int kAhead>
  DV_INLINE static void Prefetch(const uint8_t* position) {
    asm volatile("prefetchnta %c1(%0)" : : "r"(position), "i"(kAhead));
  }
};

using Baseline = Mmx;

#endif

}  // namespace dv
