// From the coefficients of a segment to the samples of its five macroblocks in the planes.
#pragma once

#include "decode/segment.h"

namespace dv {

// `mbAddr` is the first of the segment's five table entries. Returns with the MMX state empty.
using SegmentReconstruction = void(SegmentScratch& scratch, const MacroblockAddress* mbAddr, ptrdiff_t yPitch);

// The edge forms are for the 525/60 segments whose fifth macroblock lies at the right edge of the picture.
SegmentReconstruction ReconstructSegmentFrame525, ReconstructEdgeSegmentFrame525, ReconstructSegmentFrame625;
SegmentReconstruction ReconstructSegmentField525, ReconstructEdgeSegmentField525, ReconstructSegmentField625;
SegmentReconstruction ReconstructSegmentQuarter525, ReconstructEdgeSegmentQuarter525, ReconstructSegmentQuarter625;
SegmentReconstruction ReconstructSegmentSixteenth525, ReconstructEdgeSegmentSixteenth525,
    ReconstructSegmentSixteenth625;

struct Reconstructions {
  SegmentReconstruction* plain;
  SegmentReconstruction* lastThree = plain;

  constexpr SegmentReconstruction* ForSegment(int k) const { return k < kSegmentsPerSequence - 3 ? plain : lastThree; }
};

// By ScaleMode and VideoSystem.
inline constexpr Reconstructions kReconstructions[4][2] = {
    {{ReconstructSegmentFrame525, ReconstructEdgeSegmentFrame525}, {ReconstructSegmentFrame625}},
    {{ReconstructSegmentField525, ReconstructEdgeSegmentField525}, {ReconstructSegmentField625}},
    {{ReconstructSegmentQuarter525, ReconstructEdgeSegmentQuarter525}, {ReconstructSegmentQuarter625}},
    {{ReconstructSegmentSixteenth525, ReconstructEdgeSegmentSixteenth525}, {ReconstructSegmentSixteenth625}},
};

}  // namespace dv
