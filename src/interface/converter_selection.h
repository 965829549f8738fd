// Which converter a picture takes, and with which colour coefficients.
#pragma once

#include "interface/records.h"
#include "platform/cpu.h"

namespace dv {

inline constexpr uint32_t kFormatFlags = DVF_YUY2 | DVF_BGR24 | DVF_RGB565 | DVF_RGB555 | DVF_RGB24 | DVF_XRGB32;

// Writes the picture in the planes of `handle` to `output`. `flags` has at least one of kFormatFlags.
void ConvertPlanes(const DecoderHandle& handle, uint32_t flags, CpuLevel level, uint8_t* output, int32_t pitch);

}  // namespace dv
