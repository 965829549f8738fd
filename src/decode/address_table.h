// The builders of the MacroblockAddressTable, which undoes the shuffling of the macroblocks.
#pragma once

#include "interface/records.h"

namespace dv {

// Fills context.mbTable with addresses in the context's planes.
using TableBuilder = void(DecoderContext& context);

TableBuilder BuildMbTable525Frame, BuildMbTable525Field, BuildMbTable525Quarter, BuildMbTable525Sixteenth;
TableBuilder BuildMbTable625Frame, BuildMbTable625Field, BuildMbTable625Quarter, BuildMbTable625Sixteenth;

}  // namespace dv
