// The row rule of each mode: which rows of the planes make a row of the picture. In 625/50 the two chroma planes are
// not sited together: Cr lies on the even lines of a field and Cb on its odd lines.
#pragma once

#include <algorithm>

namespace dv {

// A place `quarters` fourths of the way from one plane row down to another.
struct RowMix {
  int upper, lower, quarters;
};

struct RowSources {
  RowMix y, cb, cr;
};

using RowRule = RowSources(int row, int height);

constexpr RowMix PlaneRow(int k) { return {k, k, 0}; }

// For a plane whose rows lie on picture rows first, first + spacing, and so on. Above the first of them and below the
// last, that one stands alone.
constexpr RowMix Sited(int row, int height, int first, int spacing) {
  const int distance = std::clamp(row - first, 0, height - spacing);
  const int upper = distance / spacing, quarters = distance % spacing * 4 / spacing;
  return {upper, quarters == 0 ? upper : upper + 1, quarters};
}

// 525/60: every row has its own chroma.
constexpr RowSources OwnRows525(int row, int /*height*/) { return {PlaneRow(row), PlaneRow(row), PlaneRow(row)}; }

// 625/50 at the quarter and the one-sixteenth scale.
constexpr RowSources ChromaRowsScaled625(int row, int height) {
  return {.y = PlaneRow(row), .cb = Sited(row, height, 1, 2), .cr = Sited(row, height, 0, 2)};
}

// One field of 625/50, stretched to the height of the frame.
constexpr RowSources FourRowRule625(int row, int height) {
  return {.y = Sited(row, height, 0, 2), .cb = Sited(row, height, 2, 4), .cr = Sited(row, height, 0, 4)};
}

// A 625/50 frame with each field on its own. The rows of the chroma planes alternate between the fields.
constexpr RowSources OwnFieldChroma625(int row, int height) {
  const auto inFrame = [field = row % 2](RowMix mix) {
    return RowMix{2 * mix.upper + field, 2 * mix.lower + field, mix.quarters};
  };
  const RowSources inField = ChromaRowsScaled625(row / 2, height / 2);
  return {.y = PlaneRow(row), .cb = inFrame(inField.cb), .cr = inFrame(inField.cr)};
}

// A 625/50 frame in RGB: two rows have no chroma of their field on one side, and take the other field's, being nearer.
constexpr RowSources SelectChromaFrame625(int row, int height) {
  RowSources sources = OwnFieldChroma625(row, height);
  if (row == 1) sources.cb = PlaneRow(0);
  if (row == height - 2) sources.cr = PlaneRow(height / 2 - 1);
  return sources;
}

// A 625/50 frame in Yuy2: the first and the last four rows are not interpolated at all.
constexpr RowSources SelectChromaFrame625Yuy2(int row, int height) {
  if (row >= 4 && row < height - 4) return OwnFieldChroma625(row, height);
  const RowMix own = PlaneRow(row / 4 * 2 + row % 2);
  return {PlaneRow(row), own, own};
}

}  // namespace dv
