#include "platform/cpu.h"

#include <cpuid.h>

namespace dv {

uint32_t QueryCpuFeatures() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
#if defined(__x86_64__)
  // Always present here. Asking first would cost a second CPUID, which is slow in a virtual machine.
  __cpuid(1, eax, ebx, ecx, edx);
#else
  // Tests the ID bit of EFLAGS first, so there is no fault to guard against.
  __get_cpuid(1, &eax, &ebx, &ecx, &edx);
#endif
  return edx;
}

CpuLevel GetCpuLevel() {
  const uint32_t features = QueryCpuFeatures();
  if (features & bit_SSE) return CPU_LEVEL_SSE;
  return features & bit_MMX ? CPU_LEVEL_MMX : CPU_LEVEL_NONE;
}

}  // namespace dv
