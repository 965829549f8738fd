#pragma once

#include <initializer_list>

#include "decode/scan.h"
#include "platform/lanes.h"

namespace dv {

// A block's row of QuantShiftTable is its macroblock's QNO plus the offset of its class.
inline constexpr int32_t QuantClassOffset[4] = {6, 3, 0, 1};
inline constexpr int kQuantRows = 22;

// The quantisation steps of IEC 61834-2 for the four areas of a block, as left shifts. Each includes 3 for the
// fixed-point scale of the transforms. Class 3 shifts by one more.
inline constexpr uint8_t QuantShiftTable[kQuantRows][4] = {
    {6, 6, 7, 7}, {6, 6, 7, 7}, {5, 6, 6, 7}, {5, 6, 6, 7}, {5, 5, 6, 6}, {5, 5, 6, 6}, {4, 5, 5, 6}, {4, 5, 5, 6},
    {4, 4, 5, 5}, {4, 4, 5, 5}, {3, 4, 4, 5}, {3, 4, 4, 5}, {3, 3, 4, 4}, {3, 3, 4, 4}, {3, 3, 3, 4}, {3, 3, 3, 3},
    {3, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 3},
};
inline constexpr int kDcShift = 4;

constexpr int AreaOf(int position) { return position <= 5 ? 0 : position <= 20 ? 1 : position <= 42 ? 2 : 3; }

// The shifts of one block as powers of two, each at its coefficient's place. Lanes cannot shift by different counts,
// but they can multiply, and the product wraps just as the shift would.
using QuantSteps = CoefficientBlock;

struct QuantStepTable {
  QuantSteps steps[2][2][kQuantRows];  // by DctMode, class 3 or not, and row
};

inline constexpr QuantStepTable kQuantStepTable = [] {
  QuantStepTable table{};
  for (const DctMode mode : {DCT_8_8, DCT_2_4_8}) {
    for (const int isClass3 : {0, 1}) {
      for (int row = 0; row < kQuantRows; row++) {
        for (int position = 0; position < kCoefficientsPerBlock; position++) {
          const int shift = position == 0 ? kDcShift : QuantShiftTable[row][AreaOf(position)] + isClass3;
          table.steps[mode][isClass3][row].values[kScanPlaces[mode][position]] = static_cast<int16_t>(1 << shift);
        }
      }
    }
  }
  return table;
}();

constexpr const QuantSteps& StepsOf(uint32_t blockMode, uint32_t qno) {
  const uint32_t blockClass = ClassOf(blockMode), quantRow = qno + QuantClassOffset[blockClass];
  return kQuantStepTable.steps[ModeOf(blockMode)][blockClass == 3][quantRow];
}

// One vector of column h, from `row` down.
DV_INLINE Baseline::Words Dequantise(const CoefficientBlock& block, const QuantSteps& steps, int h, int row) {
  using Words = Baseline::Words;
  return MulLow(Words::Load(&block.values[PlaceOf(h, row)]), Words::Load(&steps.values[PlaceOf(h, row)]));
}

// Readies the columns that a scale reads for the next segment: whole ones, since that may use the other DCT mode.
DV_INLINE void ZeroColumns(CoefficientBlock& block, int count) {
  using Words = Baseline::Words;
  for (int place = 0; place < PlaceOf(count, 0); place += Words::kLanes) Words::Splat(0).Store(&block.values[place]);
}

}  // namespace dv
