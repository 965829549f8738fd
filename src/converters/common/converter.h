// The call that every converter takes.
#pragma once

#include "interface/records.h"

namespace dv {

struct ConverterArgs {
  const uint8_t* yPlane;
  const uint8_t* crPlane;
  const uint8_t* cbPlane;
  uint8_t* output;
  int width;   // 720, 360 or 180
  int height;  // of the picture: at the field scale twice the rows that the planes hold
  int32_t pitch;
  const ColorMatrixRecord* colorMatrix;  // not read for Yuy2
};

// Writes exactly the bytes of the picture's rows, reads only the planes, and returns with the MMX state empty.
using Converter = void(const ConverterArgs& args);

enum RowOrder { kTopDown, kBottomUp };

constexpr uint8_t* OutputRow(const ConverterArgs& args, RowOrder order, int row) {
  return args.output + ptrdiff_t{order == kTopDown ? row : args.height - 1 - row} * args.pitch;
}

}  // namespace dv
