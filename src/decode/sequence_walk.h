// The walk over the DIF blocks of one sequence.
#pragma once

#include "interface/records.h"

namespace dv {

// Decodes the blocks at context.cursor into the macroblocks of `sequence`, and moves the cursor behind them.
using SequenceWalk = void(DecoderContext& context, int sequence, uint32_t passFlags);

SequenceWalk DecodeSequenceFrame525, DecodeSequenceField525, DecodeSequenceQuarter525, DecodeSequenceSixteenth525;
SequenceWalk DecodeSequenceFrame625, DecodeSequenceField625, DecodeSequenceQuarter625, DecodeSequenceSixteenth625;

}  // namespace dv
