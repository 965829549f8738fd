// Blocks that sit on a rounding or saturation quirk, which pictures meet too seldom for a digest to pin it down.
#include "decode/transforms.h"

#include <gtest/gtest.h>

#include <vector>

namespace dv::test {
namespace {

// A coefficient to set before the transform runs; those that a case doesn't list stay zero.
struct Level {
  // Counts along the scan of the case's mode, not across the block: kScanPlaces turns it into an
  // index of block.values.
  int position;
  int16_t value;
};

struct Case {
  const char* what;
  InverseTransform* transform;
  uint32_t blockMode, qno;
  std::vector<Level> levels;
  // Row of the output at a stride of 8 bytes, so 8 + 2 starts at byte 80.
  int row;
  // Expected from column 0 on; their number sets how many columns are compared.
  std::vector<int> samples;
};

// Each value is the class, plus 4 for the 248 modes: 6 is 4 + 2.
constexpr uint32_t k88Class2 = 2, k88Class3 = 3, k248Class2 = 6, k248Class3 = 7;

TEST(Transforms, Quirks) {
  // Shared by the frame and field forms, whose rows 2 and 1 must hold the same eight samples.
  const std::vector<Level> saturating248 = {{0, 511}, {1, -255}, {36, -198}};
  // Shared so that the forms differ on equal input: 6 from the plain one, 7 from the edge ones.
  const std::vector<Level> saturating88 = {{0, 511}, {15, -255}, {21, -255}};
  const std::vector<Level> saturatingQuarter = {{0, 511}, {1, 203}, {3, -85}, {9, 114}};
  // Some labels lean on the case before them, so keep the order.
  const Case cases[] = {
      {"brightest DC is clamped", InverseDct88Sixteenth, k88Class2, 15, {{0, 511}}, 1, {255, 255}},
      {"DC rounds up", InverseDct248Quarter, k248Class2, 15, {{0, 255}}, 3, {128, 128, 128, 128}},
      {"right half rounds first", InverseDct248Frame, k248Class3, 0, saturating248, 2, {0, 0, 4, 0, 0, 3, 0, 0}},
      {"so does the field", InverseDct248Field, k248Class3, 0, saturating248, 1, {0, 0, 4, 0, 0, 3, 0, 0}},
      {"plain form rounds early", InverseDct88Frame, k88Class3, 2, saturating88, 2, {0, 0, 0, 0, 6, 0, 0, 0}},
      {"edge form rounds late", InverseDct88FrameEdge, k88Class3, 2, saturating88, 8 + 2, {7, 0, 0, 0}},
      {"so does its field", InverseDct88FieldEdge, k88Class3, 2, saturating88, 4 + 1, {7, 0, 0, 0}},
      {"quarter rounds early", InverseDct88Quarter, k88Class3, 0, saturatingQuarter, 3, {83, 0, 0, 0}},
      {"its edge form late", InverseDct88QuarterEdge, k88Class3, 0, saturatingQuarter, 3, {84, 0}},
      {"field sum wraps", InverseDct248Quarter, k248Class3, 0, {{0, 256}, {2, 255}, {3, 255}}, 0, {117, 124, 132, 139}},
      {"one part saturates", InverseDct248Quarter, k248Class3, 0, {{0, 256}, {2, 255}}, 0, {255, 255, 0, 0}},
      {"differences cancel", InverseDct248Sixteenth, k248Class2, 15, {{0, 256}, {1, 20}}, 0, {128, 128}},
  };
  for (const Case& c : cases) {
    CoefficientBlock block{};
    for (const Level& level : c.levels) block.values[kScanPlaces[ModeOf(c.blockMode)][level.position]] = level.value;
    // Sixteen rows, since the cases read as far down as row 10.
    uint8_t samples[16][8] = {};
    c.transform(block, StepsOf(c.blockMode, c.qno), reinterpret_cast<uint8_t*>(samples), 8);
    // MMX registers overlap the x87 ones, so this comes before any code that may use floating
    // point.
    Baseline::EmptyState();
    // Widened to int, so that a failure prints numbers rather than characters.
    EXPECT_EQ(std::vector<int>(samples[c.row], samples[c.row] + c.samples.size()), c.samples) << c.what;
  }
}

}  // namespace
}  // namespace dv::test
