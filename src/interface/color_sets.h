#pragma once

#include "interface/records.h"

namespace dv {

// ITU-R BT.601. When `flag` is 0 the studio range of Y, 16 to 235, is stretched to 0 to 255; otherwise its gain is 1.
inline void FillColorMatrix(int32_t flag, ColorMatrixRecord& record) {
  constexpr ColorMatrixRecord kExpanding = {16, 128, 128, 9535, 13074, -3203, -6660, 16531};
  constexpr ColorMatrixRecord kNotExpanding = {16, 128, 128, 8192, 11489, -2821, -5852, 14524};
  record = flag == 0 ? kExpanding : kNotExpanding;
}

}  // namespace dv
