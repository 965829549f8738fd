/*
 * Sends open, query, decode and close commands to the exported drivers and checks result codes,
 * the handle's bytes and the decoded planes. Most tests put a frame into a CommandHost, open it,
 * then decode it whole or send single commands. Detection tests alter chosen bytes of the frame
 * and read system and layout back from the status. Protocol tests compare copies taken before and
 * after a refused call.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>

#include "support/hosts.h"

namespace dv::test {
namespace {

constexpr StatusByte Status(int system, int layout = 0) {
  return system << DV_STATUS_SYSTEM_SHIFT | layout << DV_STATUS_LAYOUT_SHIFT;
}

Buffer BytesOf(const DecoderHandle& handle) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&handle);
  return {bytes, bytes + sizeof handle};
}

int DetectedLayout(Buffer frame) {
  CommandHost host(kSixteenth, std::move(frame));
  host.Open();
  return host.handle.status >> DV_STATUS_LAYOUT_SHIFT & 7;
}

TEST(CommandDrivers, OpenAndQueriesSetTheirFieldsAndNoOthers) {
  for (const System& system : kSystems) {
    for (const Scale& scale : kScales) {
      CommandHost host(scale, Card(system));
      std::memset(&host.handle, 0xFF, sizeof host.handle);
      host.handle.frame = host.frame.data();
      host.handle.context = nullptr;
      DecoderHandle expected;
      // Copied as bytes, since plain assignment need not carry padding over. The null context in
      // the copy also demands that the pointer is null again after closing.
      std::memcpy(&expected, &host.handle, sizeof expected);

      ASSERT_EQ(host.Send(DVC_CMD_OPEN), DVC_OK);
      EXPECT_EQ(host.Send(DVC_CMD_QUERY, DVC_QUERY_CONSTANT), DVC_OK);
      // Checked at once, because the next query overwrites queryResult.
      EXPECT_EQ(host.handle.queryResult, 256);
      EXPECT_EQ(host.Send(DVC_CMD_QUERY, DVC_QUERY_SEQUENCES), DVC_OK);
      EXPECT_EQ(host.Send(DVC_CMD_QUERY, DVC_QUERY_BUFFER_SIZE), DVC_OK);
      EXPECT_EQ(host.Send(DVC_CMD_CLOSE), DVC_OK);
      EXPECT_EQ(host.Send(DVC_CMD_CLOSE), DVC_OK);

      // The low three bits come from the 0xFF fill: open must leave them set.
      expected.status = Status(system.id) | 7;
      expected.width = 720 / scale.divisor;
      expected.height = system.height / scale.divisor;
      expected.area = expected.width * expected.height;
      expected.queryResult = system.sequences;
      // Luma, half as much again for both chroma planes, and 32 bytes for alignment: 720 x 480
      // gives 518432.
      expected.bufferSize = expected.area * 3 / 2 + 32;
      EXPECT_EQ(BytesOf(host.handle), BytesOf(expected)) << system.name << " " << scale.name;
    }
  }
}

TEST(CommandDrivers, BadCommandsAreRefusedAndChangeNothing) {
  // The cases also fix the order of the checks. An unknown query gives -96 even with system 3, but
  // a decode with system 3 gives -89 although 12 is out of range for either system. Sequence 11 is
  // in range for system 1, so that call gets as far as the missing open.
  const struct {
    int system;
    uint16_t command, argument;
    int32_t result;
  } cases[] = {
      {0, 2, 0, -40},
      {0, 4, 0, -40},
      {0, 0xFFFF, 0, -40},
      {0, DVC_CMD_OPEN, 0, -64},  // no frame
      {3, DVC_CMD_QUERY, 3, -96},
      {2, DVC_CMD_QUERY, DVC_QUERY_SEQUENCES, -64},
      {3, DVC_CMD_QUERY, DVC_QUERY_BUFFER_SIZE, -64},
      {3, DVC_CMD_DECODE, 12, -89},
      {0, DVC_CMD_DECODE, 10, -48},
      {1, DVC_CMD_DECODE, 12, -48},
      {1, DVC_CMD_DECODE, 11, -64},  // never opened
  };
  for (const auto& c : cases) {
    DecoderHandle handle{};
    handle.status = Status(c.system);
    const Buffer before = BytesOf(handle);
    EXPECT_EQ(DVC_Decode_4(c.command, c.argument, &handle), c.result) << c.command << " " << c.argument;
    EXPECT_EQ(BytesOf(handle), before);
  }
}

// Each case breaks one condition after a good open. The swapped layout matters: decoding it turns
// video bytes round in the host's frame, so a sequence read by mistake would show there.
TEST(CommandDrivers, ADecodeThatBreaksTheProtocolTouchesNothing) {
  const struct {
    const char* what;
    std::function<void(CommandHost&)> before;
    uint16_t sequence = 0;
    ExportedDriver* driver = DVC_Decode_16;
  } cases[] = {
      {"closed", [](auto& host) { host.Send(DVC_CMD_CLOSE); }},
      {"last open failed",
       [](auto& host) {
         host.handle.frame = nullptr;
         host.Send(DVC_CMD_OPEN);
         host.handle.frame = host.frame.data();
       }},
      {"other driver", [](auto&) {}, 0, DVC_Decode_frm},
      {"other system", [](auto& host) { host.handle.status = Status(VIDEO_625_50); }},
      {"no frame", [](auto& host) { host.handle.frame = nullptr; }},
      {"no work buffer", [](auto& host) { host.handle.workBuffer = nullptr; }},
      {"no frame started", [](auto&) {}, 1},
      {"opened again within a frame",
       [](auto& host) {
         host.Send(DVC_CMD_DECODE, 0);
         // Opening drops the started frame, so sequence 1 is refused just as if no 0 had been
         // sent.
         host.Send(DVC_CMD_OPEN);
       },
       1},
      {"frame used up", [](auto& host) { host.DecodeFrame(); }, 9},
  };
  for (const auto& c : cases) {
    CommandHost host(kSixteenth, InLayout(Card(k525), DIF_SWAPPED));
    host.Open();
    c.before(host);
    const auto before = std::tuple(BytesOf(host.handle), host.frame, host.work);
    EXPECT_EQ(c.driver(DVC_CMD_DECODE, c.sequence, &host.handle), DVC_ERR_STATE) << c.what;
    EXPECT_TRUE(before == std::tuple(BytesOf(host.handle), host.frame, host.work)) << c.what;
  }
}

TEST(CommandDrivers, SequenceNumbersMayComeInAnyOrderUntilTheFrameIsUsedUp) {
  // A call reads the next sequence of the input and places it by its argument, so shuffling both alike changes nothing.
  constexpr int kOrder[] = {0, 9, 4, 7, 1, 8, 2, 6, 3, 5};
  const Buffer card = Card(k525), expected = DecodePlanes(kQuarter, card);
  Buffer shuffled;
  for (const int n : kOrder) std::copy_n(&card[n * 12000], 12000, std::back_inserter(shuffled));

  CommandHost host(kQuarter, shuffled);
  host.Open();
  // DVC_LAST_SEQUENCE follows the number, not the count: 9 is sent second here and already returns
  // it.
  for (const int n : kOrder) EXPECT_EQ(host.Send(DVC_CMD_DECODE, n), n == 9 ? DVC_LAST_SEQUENCE : DVC_OK);
  EXPECT_TRUE(host.Planes() == expected);

  // A repeated number uses up the frame like any other.
  EXPECT_EQ(host.Send(DVC_CMD_DECODE, 0), DVC_OK);
  // Together with the 0 before, these nine calls use up all ten sequences.
  for (int i = 1; i < 10; i++) EXPECT_EQ(host.Send(DVC_CMD_DECODE, 9), DVC_LAST_SEQUENCE);
  EXPECT_EQ(host.Send(DVC_CMD_DECODE, 1), DVC_ERR_STATE);
  host.frame = card;
  EXPECT_TRUE(host.DecodeFrame() == expected);
}

TEST(CommandDrivers, ThePresetSystemDecidesOnlyWhenTheFlagsDisagree) {
  const struct {
    bool first, second;
    int preset, system;
  } cases[] = {{true, true, 0, 1},  {false, false, 1, 0}, {false, false, 3, 0},
               {true, false, 0, 0}, {false, true, 1, 1},  {true, false, 2, 2}};
  for (const int layout : {0, 1, 2, 3}) {
    for (const auto& c : cases) {
      Buffer frame = Card(k625);
      // 0x20 and 0xDF are complements, so only that one bit can decide. Byte 451 is byte 51 of
      // block 5; 12246 is byte 6 of block 3 in the second sequence.
      frame[451] = c.first ? 0x20 : 0xDF;
      frame[12246] = c.second ? 0x20 : 0xDF;
      CommandHost host(kFrame, InLayout(frame, layout));
      host.handle.status = Status(c.preset);
      // When the flags disagree and the preset is 2, open fails, yet the status still receives the
      // detected layout.
      EXPECT_EQ(host.Send(DVC_CMD_OPEN), c.system < 2 ? DVC_OK : DVC_ERR_STATE);
      EXPECT_EQ(host.handle.status, Status(c.system, layout));
    }
  }
}

TEST(CommandDrivers, VideoOnlyOpensAs525AndUnknownBytesAsTheFullLayout) {
  // Both handles are preset to 625, so the 525 must come from open. In the zero frame both system
  // flags are clear, which outweighs the preset, and its preset layout 7 is replaced too.
  CommandHost videoOnly(kFrame, InLayout(Card(k625), 6)), zeros(kFrame, Buffer(120000));
  videoOnly.handle.status = Status(VIDEO_625_50);
  zeros.handle.status = Status(VIDEO_625_50, 7);
  videoOnly.Open();
  zeros.Open();
  EXPECT_EQ(videoOnly.handle.status, Status(VIDEO_525_60, 6));
  EXPECT_EQ(zeros.handle.status, Status(VIDEO_525_60, 0));
}

TEST(CommandDrivers, QuantisationNumbersThatCountLikeBlockNumbersDoNotHideTheLayout) {
  for (const int layout : kLayouts) {
    for (const auto& [firstBlock, firstQno] : {std::pair{7, 0}, {6, 0}, {6, 6}}) {
      Buffer frame = InLayout(Card(k525), layout);
      // The quantisation number is in byte 3, or in byte 2 when swapped. Counting up from 0 or 6
      // over successive blocks, it looks like the block number of the opposite byte order.
      for (int i = 0; i < 4; i++) frame[(firstBlock + i) * 80 + (layout & DIF_SWAPPED ? 2 : 3)] = firstQno + i;
      EXPECT_EQ(DetectedLayout(frame), layout) << "QNO from " << firstQno << " in blocks from " << firstBlock;
    }
  }
}

TEST(CommandDrivers, FourBlockNumbersTellTheLayoutAndSectionTypesOnlyBreakATie) {
  // Bytes 1 to 3 of blocks 6 to 9, in a frame that is otherwise zero.
  const struct {
    const char* what;
    uint8_t swappedType[4], number[4], swappedNumber[4];
    int layout;
  } cases[] = {
      {"numbers only", {}, {6, 7, 8, 9}, {}, 6},
      {"swapped numbers only", {}, {}, {0, 1, 2, 3}, 3},
      {"first number wrong", {}, {5, 7, 8, 9}, {}, 0},
      {"second number wrong", {}, {6, 5, 8, 9}, {}, 0},
      {"third number wrong", {}, {}, {6, 7, 5, 9}, 0},
      {"fourth number wrong", {}, {}, {6, 7, 8, 5}, 0},
      {"video types without a tie", {0x80, 0x80, 0x80, 0x80}, {6, 7, 8, 9}, {}, 6},
      {"tie, video types", {0x80, 0x9F, 0x90, 0x8F}, {6, 7, 8, 9}, {0, 1, 2, 3}, 3},
      {"tie, no types", {}, {6, 7, 8, 9}, {0, 1, 2, 3}, 6},
      {"tie, first type wrong", {0xA0, 0x80, 0x80, 0x80}, {6, 7, 8, 9}, {0, 1, 2, 3}, 6},
      {"tie, last type wrong", {0x80, 0x80, 0x80, 0xC0}, {6, 7, 8, 9}, {0, 1, 2, 3}, 6},
  };
  for (const auto& c : cases) {
    Buffer frame(k525.FrameSize());
    for (int i = 0; i < 4; i++) {
      uint8_t* block = &frame[(6 + i) * 80];
      block[1] = c.swappedType[i];
      block[2] = c.number[i];
      block[3] = c.swappedNumber[i];
    }
    EXPECT_EQ(DetectedLayout(frame), c.layout) << c.what;
  }
}

TEST(CommandDrivers, AllLayoutsGiveTheSamePlanesAndOnlySwappedVideoBlocksChange) {
  const Buffer card = Card(k525);
  Buffer videoSwapped = card;
  // i ^ 1 exchanges the two bytes of a pair; 80 is even, so no pair crosses a block.
  for (size_t i = 0; i < card.size(); i++) videoSwapped[i] = card[IsVideoBlock(i / 80) ? i ^ 1 : i];

  for (const Scale& scale : {kFrame, kSixteenth}) {
    const Buffer expected = DecodePlanes(scale, card);
    for (const int layout : kLayouts) {
      CommandHost host(scale, InLayout(card, layout));
      host.Open();
      EXPECT_EQ(host.handle.status, Status(VIDEO_525_60, layout));
      EXPECT_TRUE(host.DecodeFrame() == expected) << layout;
      // In a swapped layout the video blocks end up turned round in the host's own frame, while
      // the others stay as they came.
      EXPECT_TRUE(host.frame == InLayout(layout & DIF_SWAPPED ? videoSwapped : card, layout)) << layout;
    }
  }
}

TEST(CommandDrivers, AnUnusableMacroblockKeepsThePreviousPicture) {
  CommandHost host(kFrame, Card(k625));
  host.Open();
  const Buffer previous = host.DecodeFrame();

  // A grey frame whose first macroblock is unusable. That lies at (288, 96).
  host.frame = GreyBlocks(k625.FrameSize());
  host.frame[7 * 80 + 3] = 0x70;
  Buffer expected(previous.size(), 128);
  const auto keep = [&](int start, int pitch, int size) {
    for (int row = 0; row < size; row++)
      std::copy_n(&previous[start + row * pitch], size, &expected[start + row * pitch]);
  };
  keep(96 * 720 + 288, 720, 16);
  // The chroma planes start at 720 * 576 = 414720 and 360 * 288 bytes later. Position and size are
  // halved there, to (144, 48) and 8.
  for (const int plane : {414720, 518400}) keep(plane + 48 * 360 + 144, 360, 8);
  EXPECT_TRUE(host.DecodeFrame() == expected);
}

TEST(CommandDrivers, TheWorkBufferMayMoveBetweenFramesToAnyAlignment) {
  CommandHost host(kQuarter, Card(k525));
  host.Open();
  const Buffer expected = host.DecodeFrame();
  Buffer room(host.work.size() + 64);
  for (const size_t offset : {0, 1, 31}) {
    std::ranges::fill(room, 0);
    // The negated address modulo 32 is the distance to the next multiple: 20 gives 12. At most 31
    // for that and 31 of offset fit into the 64 spare bytes.
    host.handle.workBuffer = room.data() + -reinterpret_cast<uintptr_t>(room.data()) % 32 + offset;
    EXPECT_TRUE(host.DecodeFrame() == expected) << offset;
  }
}

// No close comes between the two opens. Macroblocks lie elsewhere in a 525 picture, so addresses
// kept from the 625 one would spoil the planes.
TEST(CommandDrivers, AnotherOpenChangesTheSystemInTheSameWorkBuffer) {
  CommandHost host(kQuarter, Card(k625));
  host.Open();
  host.DecodeFrame();
  host.frame = Card(k525);
  host.handle.frame = host.frame.data();
  ASSERT_EQ(host.Send(DVC_CMD_OPEN), DVC_OK);
  EXPECT_TRUE(host.DecodeFrame() == DecodePlanes(kQuarter, Card(k525)));
}

}  // namespace
}  // namespace dv::test
