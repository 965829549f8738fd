/*
 * Instantiates the bottom-up converters: each function passes its arguments unchanged to one
 * row-walking template from modes.h, fixed at compile time to a lane set and a pixel format. The
 * template carries the mode (rows, field, scaled or frame, for 525 or 625), so a change there
 * reaches all formats that use it. The functions keep no state of their own. Within an Mmx and Sse
 * pair only the lane set differs.
 */
#include "converters/bottomup/bottomup.h"

#include "converters/common/modes.h"

namespace dv {

// Bgr24 has no Frame625 pair here, unlike the 16-bit formats: ConvertBgr24FullFrame625 does that
// work with coarser matrix gains. Its record type is an alias of the ordinary one, so the compiler
// cannot catch a mix-up.
void ConvertBgr24Rows525Mmx(const ConverterArgs& args) { ConvertRows525<Mmx, Bgr24>(args); }
void ConvertBgr24Rows525Sse(const ConverterArgs& args) { ConvertRows525<Sse, Bgr24>(args); }
void ConvertBgr24Field525Mmx(const ConverterArgs& args) { ConvertField525<Mmx, Bgr24>(args); }
void ConvertBgr24Field525Sse(const ConverterArgs& args) { ConvertField525<Sse, Bgr24>(args); }
void ConvertBgr24Scaled625Mmx(const ConverterArgs& args) { ConvertScaled625<Mmx, Bgr24>(args); }
void ConvertBgr24Scaled625Sse(const ConverterArgs& args) { ConvertScaled625<Sse, Bgr24>(args); }
void ConvertBgr24Field625Mmx(const ConverterArgs& args) { ConvertField625<Mmx, Bgr24>(args); }
void ConvertBgr24Field625Sse(const ConverterArgs& args) { ConvertField625<Sse, Bgr24>(args); }

// For 525 the 16-bit formats use their Truncated variant.
void ConvertRgb555Rows525Mmx(const ConverterArgs& args) { ConvertRows525<Mmx, Rgb555Truncated>(args); }
void ConvertRgb555Rows525Sse(const ConverterArgs& args) { ConvertRows525<Sse, Rgb555Truncated>(args); }
void ConvertRgb555Field525Mmx(const ConverterArgs& args) { ConvertField525<Mmx, Rgb555Truncated>(args); }
void ConvertRgb555Field525Sse(const ConverterArgs& args) { ConvertField525<Sse, Rgb555Truncated>(args); }
// From here on 625 takes the Rounded variant, so the same colour may pack to a different word than
// in 525.
void ConvertRgb555Scaled625Mmx(const ConverterArgs& args) { ConvertScaled625<Mmx, Rgb555Rounded>(args); }
void ConvertRgb555Scaled625Sse(const ConverterArgs& args) { ConvertScaled625<Sse, Rgb555Rounded>(args); }
void ConvertRgb555Field625Mmx(const ConverterArgs& args) { ConvertField625<Mmx, Rgb555Rounded>(args); }
void ConvertRgb555Field625Sse(const ConverterArgs& args) { ConvertField625<Sse, Rgb555Rounded>(args); }
void ConvertRgb555Frame625Mmx(const ConverterArgs& args) { ConvertFrame625<Mmx, Rgb555Rounded>(args); }
void ConvertRgb555Frame625Sse(const ConverterArgs& args) { ConvertFrame625<Sse, Rgb555Rounded>(args); }

void ConvertRgb565Rows525Mmx(const ConverterArgs& args) { ConvertRows525<Mmx, Rgb565Truncated>(args); }
void ConvertRgb565Rows525Sse(const ConverterArgs& args) { ConvertRows525<Sse, Rgb565Truncated>(args); }
void ConvertRgb565Field525Mmx(const ConverterArgs& args) { ConvertField525<Mmx, Rgb565Truncated>(args); }
void ConvertRgb565Field525Sse(const ConverterArgs& args) { ConvertField525<Sse, Rgb565Truncated>(args); }
// The same split as in Rgb555: Truncated above for 525, Rounded from here for 625. Change both
// lane sets together, or the output format would depend on the processor.
void ConvertRgb565Scaled625Mmx(const ConverterArgs& args) { ConvertScaled625<Mmx, Rgb565Rounded>(args); }
void ConvertRgb565Scaled625Sse(const ConverterArgs& args) { ConvertScaled625<Sse, Rgb565Rounded>(args); }
void ConvertRgb565Field625Mmx(const ConverterArgs& args) { ConvertField625<Mmx, Rgb565Rounded>(args); }
void ConvertRgb565Field625Sse(const ConverterArgs& args) { ConvertField625<Sse, Rgb565Rounded>(args); }
void ConvertRgb565Frame625Mmx(const ConverterArgs& args) { ConvertFrame625<Mmx, Rgb565Rounded>(args); }
void ConvertRgb565Frame625Sse(const ConverterArgs& args) { ConvertFrame625<Sse, Rgb565Rounded>(args); }

}  // namespace dv
