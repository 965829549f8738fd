// The order in which coefficients are transmitted, and where each one is kept in a CoefficientBlock.
#pragma once

#include <array>

#include "decode/segment.h"

namespace dv {

// The scan position of each frequency in an 8x8 block: vertical frequency v down, horizontal frequency h across.
inline constexpr uint8_t ZigzagScan88[8][8] = {
    {0, 1, 5, 6, 14, 15, 27, 28},      //
    {2, 4, 7, 13, 16, 26, 29, 42},     //
    {3, 8, 12, 17, 25, 30, 41, 43},    //
    {9, 11, 18, 24, 31, 40, 44, 53},   //
    {10, 19, 23, 32, 39, 45, 52, 54},  //
    {20, 22, 33, 38, 46, 51, 55, 60},  //
    {21, 34, 37, 47, 50, 56, 59, 61},  //
    {35, 36, 48, 49, 57, 58, 62, 63},
};

// A 2-4-8 block is 32 pairs. Pair i has the sum of the two fields at position 2i and their difference at 2i + 1.
inline constexpr uint8_t PairScan248[4][8] = {
    {0, 1, 3, 9, 10, 17, 18, 25},    //
    {2, 4, 8, 11, 16, 19, 24, 26},   //
    {5, 7, 12, 15, 20, 23, 27, 30},  //
    {6, 13, 14, 21, 22, 28, 29, 31},
};

// A block is kept column by column, so that one load gives the horizontal pass frequency h of several rows. In a
// 2-4-8 block rows 0 to 3 are the sums and rows 4 to 7 the differences.
constexpr int PlaceOf(int h, int row) { return 8 * h + row; }
inline constexpr int kFirstDifferenceRow = 4;

using ScanPlaces = std::array<uint8_t, kCoefficientsPerBlock>;

// By DctMode and scan position.
inline constexpr std::array<ScanPlaces, 2> kScanPlaces = [] {
  std::array<ScanPlaces, 2> places{};
  for (int h = 0; h < 8; h++) {
    for (int v = 0; v < 8; v++) places[DCT_8_8][ZigzagScan88[v][h]] = PlaceOf(h, v);
    for (int v = 0; v < 4; v++) {
      const int sum = 2 * PairScan248[v][h];
      places[DCT_2_4_8][sum] = PlaceOf(h, v);
      places[DCT_2_4_8][sum + 1] = PlaceOf(h, kFirstDifferenceRow + v);
    }
  }
  return places;
}();

}  // namespace dv
