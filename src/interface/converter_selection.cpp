/*
 * Chooses a converter for the decoded planes and runs it. The system selects a table, the first
 * entry whose flag is set gives the format, the scale gives a pair of functions, and the CPU level
 * picks one of the two. The pair also names the function that fills the colour matrix, so the
 * coefficients always come in the form its converters expect.
 */
#include "interface/converter_selection.h"

#include "converters/bottomup/bottomup.h"
#include "converters/bottomup/full_frame_bgr24.h"
#include "converters/topdown/topdown.h"
#include "interface/color_sets.h"

namespace dv {
namespace {

struct Twins {
  Converter* mmx;
  Converter* sse;
  // Entries that name only two converters get this default. The full-frame BGR24 entries replace
  // it, and use one converter for both CPU levels.
  void (*fillMatrix)(int32_t flag, ColorMatrixRecord& record) = FillColorMatrix;
};

struct FormatChoice {
  uint32_t flag;
  // `reduced` serves both the quarter and the one-sixteenth scale.
  Twins frame, field, reduced;
};

// In the order of precedence, which differs between the systems for the two 16-bit formats.
constexpr FormatChoice kFormats525[] = {
    {DVF_YUY2,
     {ConvertYuy2Rows525Mmx, ConvertYuy2Rows525Sse},
     {ConvertYuy2Field525Mmx, ConvertYuy2Field525Sse},
     {ConvertYuy2Rows525Mmx, ConvertYuy2Rows525Sse}},
    {DVF_BGR24,
     {ConvertBgr24FullFrame525, ConvertBgr24FullFrame525, FillColorMatrixQ6},
     {ConvertBgr24Field525Mmx, ConvertBgr24Field525Sse},
     {ConvertBgr24Rows525Mmx, ConvertBgr24Rows525Sse}},
    {DVF_RGB565,
     {ConvertRgb565Rows525Mmx, ConvertRgb565Rows525Sse},
     {ConvertRgb565Field525Mmx, ConvertRgb565Field525Sse},
     {ConvertRgb565Rows525Mmx, ConvertRgb565Rows525Sse}},
    {DVF_RGB555,
     {ConvertRgb555Rows525Mmx, ConvertRgb555Rows525Sse},
     {ConvertRgb555Field525Mmx, ConvertRgb555Field525Sse},
     {ConvertRgb555Rows525Mmx, ConvertRgb555Rows525Sse}},
    {DVF_RGB24,
     {ConvertRgb24Rows525Mmx, ConvertRgb24Rows525Sse},
     {ConvertRgb24Field525Mmx, ConvertRgb24Field525Sse},
     {ConvertRgb24Rows525Mmx, ConvertRgb24Rows525Sse}},
    {DVF_XRGB32,
     {ConvertXrgb32Rows525Mmx, ConvertXrgb32Rows525Sse},
     {ConvertXrgb32Field525Mmx, ConvertXrgb32Field525Sse},
     {ConvertXrgb32Rows525Mmx, ConvertXrgb32Rows525Sse}},
};

// With DVF_RGB565 and DVF_RGB555 both set, this table gives RGB555 and the other one RGB565. Here
// each reduced picture has converters of its own, while 525 mostly reuses those of the frame.
constexpr FormatChoice kFormats625[] = {
    {DVF_YUY2,
     {ConvertYuy2Frame625Mmx, ConvertYuy2Frame625Sse},
     {ConvertYuy2Field625Mmx, ConvertYuy2Field625Sse},
     {ConvertYuy2Scaled625Mmx, ConvertYuy2Scaled625Sse}},
    {DVF_BGR24,
     {ConvertBgr24FullFrame625, ConvertBgr24FullFrame625, FillColorMatrixQ6},
     {ConvertBgr24Field625Mmx, ConvertBgr24Field625Sse},
     {ConvertBgr24Scaled625Mmx, ConvertBgr24Scaled625Sse}},
    {DVF_RGB555,
     {ConvertRgb555Frame625Mmx, ConvertRgb555Frame625Sse},
     {ConvertRgb555Field625Mmx, ConvertRgb555Field625Sse},
     {ConvertRgb555Scaled625Mmx, ConvertRgb555Scaled625Sse}},
    {DVF_RGB565,
     {ConvertRgb565Frame625Mmx, ConvertRgb565Frame625Sse},
     {ConvertRgb565Field625Mmx, ConvertRgb565Field625Sse},
     {ConvertRgb565Scaled625Mmx, ConvertRgb565Scaled625Sse}},
    {DVF_RGB24,
     {ConvertRgb24Frame625Mmx, ConvertRgb24Frame625Sse},
     {ConvertRgb24Field625Mmx, ConvertRgb24Field625Sse},
     {ConvertRgb24Scaled625Mmx, ConvertRgb24Scaled625Sse}},
    {DVF_XRGB32,
     {ConvertXrgb32Frame625Mmx, ConvertXrgb32Frame625Sse},
     {ConvertXrgb32Field625Mmx, ConvertXrgb32Field625Sse},
     {ConvertXrgb32Scaled625Mmx, ConvertXrgb32Scaled625Sse}},
};

const Twins& SelectTwins(uint32_t flags, VideoSystem system, ScaleMode scale) {
  // The search has no end test. It stops because both tables hold all six of kFormatFlags and the
  // caller guarantees one of them.
  const FormatChoice* format = system == VIDEO_525_60 ? kFormats525 : kFormats625;
  while (!(flags & format->flag)) format++;
  return scale == SCALE_FRAME ? format->frame : scale == SCALE_FIELD ? format->field : format->reduced;
}

}  // namespace

void ConvertPlanes(const DecoderHandle& handle, uint32_t flags, CpuLevel level, uint8_t* output, int32_t pitch) {
  const DecoderContext& context = *handle.context;
  // System and scale come from the context, since they are what the planes were laid out by.
  const Twins& twins = SelectTwins(flags, context.system, context.driver.scale);
  ColorMatrixRecord matrix;
  // Without the flag this passes 0, and FillColorMatrix stretches luma by 9535 / 8192, about
  // 1.164: Y = 235 becomes (235 - 16) * 1.164, about 255. Any other value leaves the gain at 1.
  twins.fillMatrix(static_cast<int32_t>(flags & DVF_NO_RANGE_EXPANSION), matrix);
  Converter* convert = level == CPU_LEVEL_SSE ? twins.sse : twins.mmx;
  // Cr goes before Cb here, although Cb comes first in the work buffer. The matrix is a local, so
  // the pointer to it holds only during the call.
  convert({context.yPlane, context.crPlane, context.cbPlane, output, handle.width, handle.height, pitch, &matrix});
}

}  // namespace dv
