// The converters that write the first row first, named by format, mode and lane set.
#pragma once

#include "converters/common/converter.h"

namespace dv {

// Converter is a function type, so each name here declares a function. A definition with other
// parameters would be a separate overload.
Converter ConvertYuy2Rows525Mmx, ConvertYuy2Rows525Sse;
Converter ConvertYuy2Field525Mmx, ConvertYuy2Field525Sse;
Converter ConvertYuy2Scaled625Mmx, ConvertYuy2Scaled625Sse;
Converter ConvertYuy2Field625Mmx, ConvertYuy2Field625Sse;
Converter ConvertYuy2Frame625Mmx, ConvertYuy2Frame625Sse;

// The RGB converters dereference args.colorMatrix for every row, so it must be set.
Converter ConvertRgb24Rows525Mmx, ConvertRgb24Rows525Sse;
Converter ConvertRgb24Field525Mmx, ConvertRgb24Field525Sse;
Converter ConvertRgb24Scaled625Mmx, ConvertRgb24Scaled625Sse;
Converter ConvertRgb24Field625Mmx, ConvertRgb24Field625Sse;
Converter ConvertRgb24Frame625Mmx, ConvertRgb24Frame625Sse;

Converter ConvertXrgb32Rows525Mmx, ConvertXrgb32Rows525Sse;
// Rows are written in pairs, height / 2 of them, so the height must be even.
Converter ConvertXrgb32Field525Mmx, ConvertXrgb32Field525Sse;
Converter ConvertXrgb32Scaled625Mmx, ConvertXrgb32Scaled625Sse;
Converter ConvertXrgb32Field625Mmx, ConvertXrgb32Field625Sse;
Converter ConvertXrgb32Frame625Mmx, ConvertXrgb32Frame625Sse;

}  // namespace dv
