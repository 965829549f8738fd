// A stretch of a bit stream in one general register, the first bit at the top. It has the processor's own width, so
// that every shift is one instruction.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/compiler.h"

namespace dv {

using BitWindow = uintptr_t;
inline constexpr int kWindowBits = 8 * sizeof(BitWindow);

DV_INLINE BitWindow ReverseBytes(BitWindow bits) {
#if defined(__x86_64__)
  return __builtin_bswap64(bits);
#else
  return __builtin_bswap32(bits);
#endif
}

DV_INLINE BitWindow LoadWindow(const uint8_t* source) {
  BitWindow bits;
  std::memcpy(&bits, source, sizeof bits);
  return ReverseBytes(bits);
}

DV_INLINE void StoreWindow(BitWindow bits, uint8_t* dest) {
  bits = ReverseBytes(bits);
  std::memcpy(dest, &bits, sizeof bits);
}

}  // namespace dv
