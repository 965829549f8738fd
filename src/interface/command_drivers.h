// The internal twins of the exported command drivers, for DvDecodeAFrame. They take the system from the handle alone,
// never from the frame, and ask for a slightly larger work buffer.
#pragma once

#include "interface/records.h"

namespace dv {

using CommandDriver = int32_t(uint16_t command, uint16_t argument, DecoderHandle* handle);

CommandDriver DecodeCommandFrame, DecodeCommandField, DecodeCommandQuarter, DecodeCommandSixteenth;

}  // namespace dv
