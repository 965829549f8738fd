#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "interface/converter_selection.h"
#include "support/frames.h"
#include "support/mmx_state.h"

namespace dv::test {
namespace {

// Each plane in an allocation of just the rows that its scale fills, so that the sanitizers see any other read.
struct Planes {
  PictureKind kind;
  ScaleMode scale;
  Buffer y = Buffer(kind.Width() * kind.Height() / (scale == SCALE_FIELD ? 2 : 1));
  Buffer cb = Buffer(y.size() / 4), cr = cb;

  Buffer Convert(CpuLevel level) {
    DecoderContext context{};
    context.yPlane = y.data();
    context.cbPlane = cb.data();
    context.crPlane = cr.data();
    context.system = kind.system.id;
    context.driver.scale = scale;
    DecoderHandle handle{};
    handle.context = &context;
    handle.width = kind.Width();
    handle.height = kind.Height();

    Buffer picture(kind.Size());
    ConvertPlanes(handle, kind.Flags(), level, picture.data(), kind.RowBytes());
    EXPECT_TRUE(MmxStateIsEmpty()) << kind.Name();
    return picture;
  }
};

TEST(Converters, TwinsAgreeOnNoise) {
  std::minstd_rand random(1);
  for (const System& system : kSystems) {
    for (const ScaleMode scale : {SCALE_FRAME, SCALE_FIELD, SCALE_QUARTER, SCALE_SIXTEENTH}) {
      Planes planes = {{system, kScales[scale], kYuy2}, scale};
      for (Buffer* plane : {&planes.y, &planes.cb, &planes.cr}) std::ranges::generate(*plane, std::ref(random));
      for (const Format& format : kFormats) {
        planes.kind.format = format;
        EXPECT_TRUE(planes.Convert(CPU_LEVEL_MMX) == planes.Convert(CPU_LEVEL_SSE)) << planes.kind.Name();
      }
    }
  }
}

// With Y 255 and Cb 0, blue is 20 where its term is taken as it is, and 22 where a half-sum has saturated.
TEST(Converters, FullFrameBgr24SaturatesItsHalfSums) {
  for (const System& system : kSystems) {
    Planes planes = {{system, kFrame, kBgr24}, SCALE_FRAME};
    std::ranges::fill(planes.y, 255);
    const Buffer picture = planes.Convert(CPU_LEVEL_NONE);
    for (int row = 0; row < system.height; row++) {
      for (int x = 0; x < 720; x++) {
        const bool halved = system.id == VIDEO_525_60 ? x % 4 != 0 && x < 704 : x % 2 != 0 || row % 4 < 2;
        const int pixel = (system.height - 1 - row) * 720 + x;
        ASSERT_EQ(picture[size_t{3} * pixel], halved ? 22 : 20) << system.name << " row " << row << " pixel " << x;
      }
    }
  }
}

}  // namespace
}  // namespace dv::test
