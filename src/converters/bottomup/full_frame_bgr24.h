// Whole frames in Bgr24 have an arithmetic of their own, and one routine for every processor.
#pragma once

#include "converters/common/converter.h"

namespace dv {

// The same record with coarser gains: that of Y in 1/128, the others in 1/64.
using ColorMatrixRecordQ6 = ColorMatrixRecord;

// The set that stretches Y to the full range when `flag` is 0, otherwise the one that does not.
void FillColorMatrixQ6(int32_t flag, ColorMatrixRecordQ6& record);

// These take a ColorMatrixRecordQ6.
Converter ConvertBgr24FullFrame525, ConvertBgr24FullFrame625;

}  // namespace dv
