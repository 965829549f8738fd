// What the first frame of a stream tells about it.
#pragma once

#include "interface/records.h"

namespace dv {

// 0, the full layout, also when nothing matches.
DifLayoutCode DetectDifLayout(const uint8_t* frame);

// The system by the frame's two 50/60 flags; `preset` when they disagree, 525/60 when the layout has none.
int DetectVideoSystem(const uint8_t* frame, int preset, DifLayoutCode layout);

}  // namespace dv
