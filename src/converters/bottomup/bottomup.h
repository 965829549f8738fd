// The converters that write the last row first, named by format, mode and lane set.
#pragma once

#include "converters/common/converter.h"

namespace dv {

// Declares the bottom-up converters as plain functions, so that callers need none of the templates
// behind them. Converter is a function type, which makes each name here a function and not a
// variable. A definition with other parameters would be a separate overload and leave the declared
// one undefined.
Converter ConvertBgr24Rows525Mmx, ConvertBgr24Rows525Sse;
Converter ConvertBgr24Field525Mmx, ConvertBgr24Field525Sse;
Converter ConvertBgr24Scaled625Mmx, ConvertBgr24Scaled625Sse;
Converter ConvertBgr24Field625Mmx, ConvertBgr24Field625Sse;

Converter ConvertRgb555Rows525Mmx, ConvertRgb555Rows525Sse;
Converter ConvertRgb555Field525Mmx, ConvertRgb555Field525Sse;
Converter ConvertRgb555Scaled625Mmx, ConvertRgb555Scaled625Sse;
Converter ConvertRgb555Field625Mmx, ConvertRgb555Field625Sse;
// Only the 16-bit formats have a Frame625 pair.
Converter ConvertRgb555Frame625Mmx, ConvertRgb555Frame625Sse;

Converter ConvertRgb565Rows525Mmx, ConvertRgb565Rows525Sse;
Converter ConvertRgb565Field525Mmx, ConvertRgb565Field525Sse;
Converter ConvertRgb565Scaled625Mmx, ConvertRgb565Scaled625Sse;
Converter ConvertRgb565Field625Mmx, ConvertRgb565Field625Sse;
Converter ConvertRgb565Frame625Mmx, ConvertRgb565Frame625Sse;

}  // namespace dv
