#pragma once

#include <cstdint>

namespace dv::test {

// By the tag word of the floating-point unit, in which any MMX instruction marks all registers as in use.
inline bool MmxStateIsEmpty() {
  uint16_t environment[14];
  asm volatile("fnstenv %0; fldenv %0" : "=m"(environment) : : "memory");
  return environment[4] == 0xFFFF;
}

}  // namespace dv::test
