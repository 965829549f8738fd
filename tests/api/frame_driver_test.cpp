/*
 * Decodes stored test frames through the single-call interface and compares whole pictures byte
 * for byte. The reference is a picture from the same library, usually from DecodePicture, which
 * opens a fresh stream for one call. The tests then vary extra flags, pitch, layout, thread or the
 * history of a handle, none of which may change the result. A PictureHost keeps its handle between
 * calls, so the order of the Decode calls on one host matters wherever a test is about what a
 * stream carries over.
 */
#include <algorithm>
#include <thread>

#include "support/hosts.h"

namespace dv::test {
namespace {

TEST(FrameDriver, ReportsItsFlags) { EXPECT_EQ(GetCodecCapabilities(), 0xF2777U); }

// The extra flags of a case must lose to those of its kind. The first case sets every bit but
// DVF_BOTH_FIELDS, which together with DVF_FULL would select the frame scale instead of the field.
// The later cases test the RGB formats pairwise, and the order of two of them depends on the
// system: RGB565 beats RGB555 at 525 lines, RGB555 beats RGB565 at 625.
TEST(FrameDriver, FlagsOfLowerPrecedenceChangeNothing) {
  const struct {
    PictureKind kind;
    uint32_t losers;
  } cases[] = {
      {{k525, kField, kYuy2}, ~uint32_t{DVF_BOTH_FIELDS}},
      {{k625, kQuarter, kBgr24}, ~uint32_t{DVF_525_60 | DVF_FULL | DVF_YUY2 | DVF_NO_RANGE_EXPANSION}},
      {{k525, kSixteenth, kBgr24}, DVF_RGB565 | DVF_BOTH_FIELDS},
      {{k525, kSixteenth, kRgb565}, DVF_RGB555},
      {{k525, kSixteenth, kRgb555}, DVF_RGB24},
      {{k525, kSixteenth, kRgb24}, DVF_XRGB32},
      {{k625, kSixteenth, kRgb555}, DVF_RGB565},
      {{k625, kSixteenth, kRgb565}, DVF_RGB24},
      {{k625, kSixteenth, kRgb24}, DVF_XRGB32},
  };
  for (const auto& [kind, losers] : cases) {
    const Buffer frame = Card(kind.system);
    EXPECT_TRUE(DecodePicture(frame, kind, losers) == DecodePicture(frame, kind)) << kind.Name();
  }
}

TEST(FrameDriver, WritesExactlyTheRowsAtAnyPitchAndAlignment) {
  constexpr uint8_t kUntouched = 0xA5;
  constexpr int kPadding = 17;
  for (const PictureKind& kind : AllPictureKinds()) {
    PictureHost host;
    Buffer frame = Card(kind.system);
    const Buffer tight = host.Decode(frame, kind);
    // Row widths are even, so the stride is odd and the row starts run through every alignment to
    // 16 bytes.
    const int stride = kind.RowBytes() + kPadding;
    for (const int pitch : {stride, -stride}) {
      // With a negative pitch the top row lies last in memory. For 525/sixteenth/yuy2 the stride
      // is 360 + 17 = 377, so first is 17 + 119 * 377 = 44880, and row 119 comes back down to
      // offset 17.
      const int first = kPadding + (pitch < 0 ? (kind.Height() - 1) * stride : 0);
      Buffer output(kPadding + kind.Height() * stride, kUntouched), expected = output;
      for (ptrdiff_t row = 0; row < kind.Height(); row++) {
        std::copy_n(&tight[row * kind.RowBytes()], kind.RowBytes(), &expected[first + row * pitch]);
      }
      DvDecodeAFrame(frame.data(), &output[first], kind.Flags(), &host.slot, pitch);
      EXPECT_TRUE(output == expected) << kind.Name() << " at pitch " << pitch;
    }
  }
}

TEST(FrameDriver, TakesTheSystemFromTheFlagsInEveryLayout) {
  const PictureKind kind = {k625, kQuarter, kYuy2};
  const Buffer expected = DecodePicture(Card(k625), kind);
  for (const int layout : kLayouts)
    EXPECT_TRUE(DecodePicture(InLayout(Card(k625), layout), kind) == expected) << layout;
}

TEST(FrameDriver, KeepsItsStreamWhileOnlyTheFormatChanges) {
  const PictureKind kind = {k525, kQuarter, kRgb24};
  PictureHost host;
  host.Decode(Card(k525), {k525, kQuarter, kYuy2});
  EXPECT_EQ(host.slot->bufferSize, 129640);

  // Every status nibble is 15, which makes all macroblocks unusable, so the picture can only come
  // from what the stream kept of the card.
  Buffer nothingUsable(k525.FrameSize(), 0xFF);
  EXPECT_TRUE(host.Decode(nothingUsable, kind) == DecodePicture(Card(k525), kind));
  EXPECT_EQ(host.slot->bufferSize, 0);

  // The destructor of the host frees once more, this time through a null slot.
  DvDecodeFree(&host.slot);
  EXPECT_EQ(host.slot, nullptr);
}

// The stress frames have unusable macroblocks, which would show anything left of the earlier stream.
TEST(FrameDriver, StartsAfreshForAnotherSystemOrScale) {
  PictureHost host;
  // Each step changes one thing: the system, then the scale, then only the choice of fields, where
  // the picture size stays the same.
  for (const PictureKind& kind : {PictureKind{k525, kSixteenth, kYuy2},
                                  {k625, kSixteenth, kYuy2},
                                  {k625, kFrame, kYuy2},
                                  {k625, kField, kYuy2}}) {
    EXPECT_TRUE(host.Decode(Stress(kind.system), kind) == DecodePicture(Stress(kind.system), kind)) << kind.Name();
  }
}

TEST(FrameDriverDeathTest, InvalidFlagsAndNullFramesEndTheProcess) {
  const PictureKind kind = {k525, kSixteenth, kYuy2};
  Buffer frame = Card(k525), output(kind.Size());
  PictureHost host;
  // The slot is empty in the first round. The decode at its end opens a stream, so the second
  // round repeats the calls on a live handle. EXPECT_EXIT runs each call in a child process, which
  // leaves the slot here as it was.
  for ([[maybe_unused]] const char* call : {"first", "later"}) {
    for (const uint32_t missing : {DVF_REQUIRED, DVF_SIXTEENTH, DVF_525_60, DVF_YUY2}) {
      EXPECT_EXIT(DvDecodeAFrame(frame.data(), output.data(), kind.Flags() & ~missing, &host.slot, kind.RowBytes()),
                  testing::ExitedWithCode(1), "^$");
    }
    EXPECT_EXIT(DvDecodeAFrame(nullptr, output.data(), kind.Flags(), &host.slot, kind.RowBytes()),
                testing::ExitedWithCode(1), "^$");
    host.Decode(frame, kind);
  }
}

TEST(Threads, EachWithItsOwnHandleGetsTheRightPictures) {
  const PictureKind kinds[] = {{k525, kFrame, kBgr24},    {k625, kFrame, kBgr24},    {k525, kField, kRgb565},
                               {k625, kField, kXrgb32},   {k525, kQuarter, kRgb24},  {k625, kQuarter, kRgb555},
                               {k525, kSixteenth, kYuy2}, {k625, kSixteenth, kRgb24}};
  std::vector<std::jthread> threads;
  for (const PictureKind& kind : kinds) {
    // Two of each, so that every routine runs against itself.
    for (const Buffer& frame : {Card(kind.system), Stress(kind.system)}) {
      // The expected picture is computed before the thread starts, and the frame is copied because
      // the loop's own buffers may be gone while the thread still runs. The vector's destructor
      // joins them all.
      threads.emplace_back([kind, frame, expected = DecodePicture(frame, kind)] {
        PictureHost host;
        for (int i = 0; i < 4; i++) EXPECT_TRUE(host.Decode(frame, kind) == expected) << kind.Name();
      });
    }
  }
}

}  // namespace
}  // namespace dv::test
