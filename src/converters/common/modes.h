// The five modes. A picture is made row by row: mix the plane rows that the mode's rule names, widen the chroma along
// the row, convert and pack.
#pragma once

#include <type_traits>

#include "converters/common/formats.h"
#include "converters/common/interpolation.h"

namespace dv {

// The rows between the stages, small enough to stay in the first-level cache.
struct ConverterWorkArea {
  struct ChromaLines {
    alignas(16) uint8_t mixed[kFrameWidth / 2];
    alignas(16) uint8_t doubled[kFrameWidth / 2];
    alignas(16) uint8_t finished[kFrameWidth];
  };
  alignas(16) uint8_t luma[kFrameWidth];
  ChromaLines cb, cr;
};

// One chroma row with a value for every Format::kChromaDivisor pixels: first down the plane, then along the row.
template <class Lanes, class Format, VideoSystem kSystem>
const uint8_t* FormChromaRow(const uint8_t* plane, int width, RowMix mix, ConverterWorkArea::ChromaLines& lines) {
  constexpr int kFactor = ChromaDivisor(kSystem) / Format::kChromaDivisor;
  const int count = width / ChromaDivisor(kSystem);
  const uint8_t* row = MixRows<Lanes>(plane, count, mix, lines.mixed);
  if constexpr (kFactor == 2) UpsampleChromaX2<Lanes>(row, count, lines.finished);
  if constexpr (kFactor == 4) UpsampleChromaX4<Lanes>(row, count, lines.doubled, lines.finished);
  return kFactor == 1 ? row : lines.finished;
}

template <class Lanes, class Format>
DV_KERNEL void WriteRow(const ConverterArgs& args, const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                        uint8_t* dest) {
  using Bytes = typename Lanes::Bytes;
  if constexpr (std::is_same_v<Format, Yuy2>) {
    ForEachStep<Bytes::kLanes>(args.width / 2, [=](ptrdiff_t pair) {
      Lanes::template Prefetch<kLumaPrefetch>(y + 2 * pair);
      Yuy2::Store(Bytes::Load(y + 2 * pair), Bytes::Load(y + 2 * pair + Bytes::kLanes), Bytes::Load(cb + pair),
                  Bytes::Load(cr + pair), dest + 4 * pair);
    });
  } else {
    const ColorLanes<Lanes> matrix(*args.colorMatrix);
    ForEachStep<Bytes::kLanes>(args.width, [&](ptrdiff_t x) {
      Lanes::template Prefetch<kLumaPrefetch>(y + x);
      Format::Store(ConvertPixelToRgb(Bytes::Load(y + x), Bytes::Load(cb + x), Bytes::Load(cr + x), matrix),
                    dest + x * Format::kPixelBytes);
    });
  }
}

template <class Lanes, class Format, VideoSystem kSystem>
void ConvertRow(const ConverterArgs& args, const RowSources& sources, uint8_t* dest) {
  ConverterWorkArea work;
  const uint8_t* y = MixRows<Lanes>(args.yPlane, args.width, sources.y, work.luma);
  const uint8_t* cb = FormChromaRow<Lanes, Format, kSystem>(args.cbPlane, args.width, sources.cb, work.cb);
  const uint8_t* cr = FormChromaRow<Lanes, Format, kSystem>(args.crPlane, args.width, sources.cr, work.cr);
  WriteRow<Lanes, Format>(args, y, cb, cr, dest);
}

template <class Lanes, class Format, VideoSystem kSystem, RowRule* kRule>
void ConvertByRule(const ConverterArgs& args) {
  for (int row = 0; row < args.height; row++) {
    ConvertRow<Lanes, Format, kSystem>(args, kRule(row, args.height), OutputRow(args, Format::kRowOrder, row));
  }
  Lanes::EmptyState();
}

template <class Lanes, class Format>
void ConvertRows525(const ConverterArgs& args) {
  ConvertByRule<Lanes, Format, VIDEO_525_60, OwnRows525>(args);
}

template <class Lanes, class Format>
void ConvertScaled625(const ConverterArgs& args) {
  ConvertByRule<Lanes, Format, VIDEO_625_50, ChromaRowsScaled625>(args);
}

template <class Lanes, class Format>
void ConvertField625(const ConverterArgs& args) {
  ConvertByRule<Lanes, Format, VIDEO_625_50, FourRowRule625>(args);
}

template <class Lanes, class Format>
void ConvertFrame625(const ConverterArgs& args) {
  constexpr RowRule* kRule = std::is_same_v<Format, Yuy2> ? SelectChromaFrame625Yuy2 : SelectChromaFrame625;
  ConvertByRule<Lanes, Format, VIDEO_625_50, kRule>(args);
}

// Unlike the 625/50 field, this one is stretched after the conversion: a row between two of the field is the average
// of their packed pixels, and the last row repeats the one above. The rows are kept here and not read back, because
// the host's buffer may be slow to read.
template <class Lanes, class Format>
void ConvertField525(const ConverterArgs& args) {
  using Bytes = typename Lanes::Bytes;
  alignas(16) uint8_t lines[2][kFrameWidth * Format::kPixelBytes];
  const int fieldRows = args.height / 2;
  const auto convert = [&](int k) {
    ConvertRow<Lanes, Format, VIDEO_525_60>(args, OwnRows525(k, fieldRows), lines[k % 2]);
  };

  convert(0);
  for (int k = 0; k < fieldRows; k++) {
    const int next = std::min(k + 1, fieldRows - 1);
    if (next != k) convert(next);
    const uint8_t *own = lines[k % 2], *below = lines[next % 2];
    uint8_t* even = OutputRow(args, Format::kRowOrder, 2 * k);
    uint8_t* odd = OutputRow(args, Format::kRowOrder, 2 * k + 1);
    ForEachStep<Bytes::kLanes>(args.width * Format::kPixelBytes, [=](ptrdiff_t i) {
      const Bytes pixels = Bytes::Load(own + i);
      pixels.Store(even + i);
      Format::template Average<Lanes>(pixels, Bytes::Load(below + i)).Store(odd + i);
    });
  }
  Lanes::EmptyState();
}

}  // namespace dv
