#pragma once

#include <cstdint>

namespace dv {

enum CpuLevel : int32_t { CPU_LEVEL_NONE = 0, CPU_LEVEL_MMX = 1, CPU_LEVEL_SSE = 3 };

// EDX of CPUID leaf 1; 0 on a processor without the instruction.
uint32_t QueryCpuFeatures();

CpuLevel GetCpuLevel();

}  // namespace dv
