/*
 * Instantiates the shared conversion templates as plain functions that can be named without them.
 * Format, lane set and row rule are template arguments, so nothing here chooses between them: the
 * caller must pick the function that fits its planes and CPU. Row order comes from the format, and
 * the working rows live on the stack, so calls share no state.
 */
#include "converters/topdown/topdown.h"

#include "converters/common/modes.h"

namespace dv {

// 525/60 has one chroma sample for four pixels and Yuy2 needs one for two, so chroma is doubled
// once: 180 samples become 360 for a 720-pixel row.
void ConvertYuy2Rows525Mmx(const ConverterArgs& args) { ConvertRows525<Mmx, Yuy2>(args); }
void ConvertYuy2Rows525Sse(const ConverterArgs& args) { ConvertRows525<Sse, Yuy2>(args); }
void ConvertYuy2Field525Mmx(const ConverterArgs& args) { ConvertField525<Mmx, Yuy2>(args); }
void ConvertYuy2Field525Sse(const ConverterArgs& args) { ConvertField525<Sse, Yuy2>(args); }
void ConvertYuy2Scaled625Mmx(const ConverterArgs& args) { ConvertScaled625<Mmx, Yuy2>(args); }
void ConvertYuy2Scaled625Sse(const ConverterArgs& args) { ConvertScaled625<Sse, Yuy2>(args); }
void ConvertYuy2Field625Mmx(const ConverterArgs& args) { ConvertField625<Mmx, Yuy2>(args); }
void ConvertYuy2Field625Sse(const ConverterArgs& args) { ConvertField625<Sse, Yuy2>(args); }
// Near the edges chroma rows are repeated, not mixed: picture rows 0 and 2 both take chroma row 0,
// rows 1 and 3 take row 1.
void ConvertYuy2Frame625Mmx(const ConverterArgs& args) { ConvertFrame625<Mmx, Yuy2>(args); }
void ConvertYuy2Frame625Sse(const ConverterArgs& args) { ConvertFrame625<Sse, Yuy2>(args); }

void ConvertRgb24Rows525Mmx(const ConverterArgs& args) { ConvertRows525<Mmx, Rgb24>(args); }
void ConvertRgb24Rows525Sse(const ConverterArgs& args) { ConvertRows525<Sse, Rgb24>(args); }
void ConvertRgb24Field525Mmx(const ConverterArgs& args) { ConvertField525<Mmx, Rgb24>(args); }
void ConvertRgb24Field525Sse(const ConverterArgs& args) { ConvertField525<Sse, Rgb24>(args); }
void ConvertRgb24Scaled625Mmx(const ConverterArgs& args) { ConvertScaled625<Mmx, Rgb24>(args); }
void ConvertRgb24Scaled625Sse(const ConverterArgs& args) { ConvertScaled625<Sse, Rgb24>(args); }
// Stretches the planes before converting: picture row 3 weights Cb rows 0 and 1 as 3:1, but Cr
// rows 0 and 1 as 1:3.
void ConvertRgb24Field625Mmx(const ConverterArgs& args) { ConvertField625<Mmx, Rgb24>(args); }
void ConvertRgb24Field625Sse(const ConverterArgs& args) { ConvertField625<Sse, Rgb24>(args); }
void ConvertRgb24Frame625Mmx(const ConverterArgs& args) { ConvertFrame625<Mmx, Rgb24>(args); }
void ConvertRgb24Frame625Sse(const ConverterArgs& args) { ConvertFrame625<Sse, Rgb24>(args); }

void ConvertXrgb32Rows525Mmx(const ConverterArgs& args) { ConvertRows525<Mmx, Xrgb32>(args); }
void ConvertXrgb32Rows525Sse(const ConverterArgs& args) { ConvertRows525<Sse, Xrgb32>(args); }
// Averaging packed pixels keeps the unused first byte zero, since (0 + 0 + 1) >> 1 is 0.
void ConvertXrgb32Field525Mmx(const ConverterArgs& args) { ConvertField525<Mmx, Xrgb32>(args); }
void ConvertXrgb32Field525Sse(const ConverterArgs& args) { ConvertField525<Sse, Xrgb32>(args); }
void ConvertXrgb32Scaled625Mmx(const ConverterArgs& args) { ConvertScaled625<Mmx, Xrgb32>(args); }
void ConvertXrgb32Scaled625Sse(const ConverterArgs& args) { ConvertScaled625<Sse, Xrgb32>(args); }
void ConvertXrgb32Field625Mmx(const ConverterArgs& args) { ConvertField625<Mmx, Xrgb32>(args); }
void ConvertXrgb32Field625Sse(const ConverterArgs& args) { ConvertField625<Sse, Xrgb32>(args); }
void ConvertXrgb32Frame625Mmx(const ConverterArgs& args) { ConvertFrame625<Mmx, Xrgb32>(args); }
void ConvertXrgb32Frame625Sse(const ConverterArgs& args) { ConvertFrame625<Sse, Xrgb32>(args); }

}  // namespace dv
