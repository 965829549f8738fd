// Here the colour matrix is applied while the chroma still has its low resolution. What is stretched to the picture's
// size is the chroma's share of red, green and blue: the colour terms, words in 1/64 that only need luma added.
#include "converters/bottomup/full_frame_bgr24.h"

#include "converters/common/formats.h"
#include "converters/common/row_rules.h"
#include "converters/common/steps.h"

namespace dv {
namespace {

using Bytes = Baseline::Bytes;
using Words = Baseline::Words;
using Matrix = ColorLanes<Baseline>;

// One colour term along a row, with room for one value more.
template <int kCount>
struct TermRow {
  alignas(16) int16_t values[kCount + 1];
};

// The sum saturates only in blue, where Cb samples below 4 meet. The term of Cb 0 changes even when averaged with
// itself, so such averages must not be skipped.
DV_INLINE Words HalfSumSaturated(Words a, Words b) {
  return ((a + b) + Words::Splat(SharedMmxConstants::AverageRoundWords)) >> 1;
}

DV_INLINE Rgb<Words> ColorTerms(Words cbSamples, Words crSamples, const Matrix& matrix) {
  const Words cb = cbSamples - matrix.cbOffset, cr = crSamples - matrix.crOffset;
  return {MulLow(cr, matrix.crToRed), MulLow(cb, matrix.cbToGreen) + MulLow(cr, matrix.crToGreen),
          MulLow(cb, matrix.cbToBlue)};
}

// Fills `row` by calling termsAt(load) for each vector; load(chroma row) gives the samples of that vector.
template <int kCount, class TermsAt>
DV_INLINE void FormTerms(Rgb<TermRow<kCount>>& row, TermsAt termsAt) {
  const auto store = [&row](ptrdiff_t i, const Rgb<Words>& terms) {
    terms.r.Store(&row.r.values[i]);
    terms.g.Store(&row.g.values[i]);
    terms.b.Store(&row.b.values[i]);
  };
  ForEachStep<Bytes::kLanes>(kCount, [&](ptrdiff_t i) {
    store(i, termsAt([i](const uint8_t* samples) { return WidenLow(Bytes::Load(samples + i)); }));
    store(i + Words::kLanes, termsAt([i](const uint8_t* samples) { return WidenHigh(Bytes::Load(samples + i)); }));
  });
}

// Each value, then its half-sum with the next. A copy of the last stands in for the one that it lacks.
template <int kCount>
DV_INLINE void DoubleTerm(TermRow<kCount>& term, TermRow<2 * kCount>& doubled) {
  term.values[kCount] = term.values[kCount - 1];
  ForEachStep<Words::kLanes>(kCount, [&](ptrdiff_t i) {
    const Words own = Words::Load(&term.values[i]);
    const Words between = HalfSumSaturated(own, Words::Load(&term.values[i + 1]));
    InterleaveLow(own, between).Store(&doubled.values[2 * i]);
    InterleaveHigh(own, between).Store(&doubled.values[2 * i + Words::kLanes]);
  });
}

// Two doublings, except for the last 16 pixels: those are weighted in one step, and nothing saturates.
DV_INLINE void QuadrupleTerm(TermRow<kFrameWidth / 4>& term, TermRow<kFrameWidth>& pixels) {
  TermRow<kFrameWidth / 2> doubled;
  DoubleTerm(term, doubled);
  DoubleTerm(doubled, pixels);
  for (int x = kFrameWidth - 16; x < kFrameWidth; x++) {
    const int own = term.values[x / 4], next = term.values[x / 4 + 1], quarters = x % 4;
    const int sum = (4 - quarters) * own + quarters * next;
    pixels.values[x] = static_cast<int16_t>((sum + SharedMmxConstants::WeightRoundWords) >> 2);
  }
}

DV_INLINE void WritePixels(const ConverterArgs& args, int row, const Rgb<TermRow<kFrameWidth>>& terms,
                           const Matrix& matrix) {
  const auto addLuma = [&](Words y, ptrdiff_t x) {
    // The product needs all 16 bits. 65 is 1 to round its halving, and twice the 32 that rounds the channels.
    const Words luma = ShiftRightUnsigned(AddWrapping(MulLow(y, matrix.yGain), Words::Splat(65)), 1);
    const auto channel = [=](const TermRow<kFrameWidth>& term) { return (luma + Words::Load(&term.values[x])) >> 6; };
    return Rgb<Words>{channel(terms.r), channel(terms.g), channel(terms.b)};
  };
  const uint8_t* yRow = args.yPlane + ptrdiff_t{row} * kFrameWidth;
  uint8_t* dest = OutputRow(args, Bgr24::kRowOrder, row);
  ForEachStep<Bytes::kLanes>(kFrameWidth, [&](ptrdiff_t x) {
    const Bytes y = Bytes::Load(yRow + x) - matrix.yOffset;
    Bgr24::Store(PackClamped(addLuma(WidenLow(y), x), addLuma(WidenHigh(y), x + Words::kLanes)),
                 dest + x * Bgr24::kPixelBytes);
  });
}

}  // namespace

void FillColorMatrixQ6(int32_t flag, ColorMatrixRecordQ6& record) {
  constexpr ColorMatrixRecordQ6 kExpanding = {16, 128, 128, 149, 102, -25, -52, 129};
  constexpr ColorMatrixRecordQ6 kNotExpanding = {16, 128, 128, 128, 90, -22, -46, 113};
  record = flag == 0 ? kExpanding : kNotExpanding;
}

DV_KERNEL void ConvertBgr24FullFrame525(const ConverterArgs& args) {
  constexpr ptrdiff_t kSamples = kFrameWidth / 4;
  const Matrix matrix(*args.colorMatrix);
  Rgb<TermRow<kSamples>> terms;
  Rgb<TermRow<kFrameWidth>> pixels;
  for (int row = 0; row < args.height; row++) {
    const uint8_t *cb = args.cbPlane + row * kSamples, *cr = args.crPlane + row * kSamples;
    FormTerms(terms, [&](auto load) { return ColorTerms(load(cb), load(cr), matrix); });
    QuadrupleTerm(terms.r, pixels.r);
    QuadrupleTerm(terms.g, pixels.g);
    QuadrupleTerm(terms.b, pixels.b);
    WritePixels(args, row, pixels, matrix);
  }
  Baseline::EmptyState();
}

DV_KERNEL void ConvertBgr24FullFrame625(const ConverterArgs& args) {
  constexpr ptrdiff_t kSamples = kFrameWidth / 2;
  const Matrix matrix(*args.colorMatrix);
  Rgb<TermRow<kSamples>> terms;
  Rgb<TermRow<kFrameWidth>> pixels;
  for (int row = 0; row < args.height; row++) {
    const RowSources sources = OwnFieldChroma625(row, args.height);
    const uint8_t *cbUpper = args.cbPlane + sources.cb.upper * kSamples,
                  *cbLower = args.cbPlane + sources.cb.lower * kSamples;
    const uint8_t *crUpper = args.crPlane + sources.cr.upper * kSamples,
                  *crLower = args.crPlane + sources.cr.lower * kSamples;
    const bool cbSited = row % 4 >= 2;
    FormTerms(terms, [&](auto load) {
      const Rgb<Words> upper = ColorTerms(load(cbUpper), load(crUpper), matrix);
      const Rgb<Words> lower = ColorTerms(load(cbLower), load(crLower), matrix);
      return Rgb<Words>{cbSited ? HalfSumSaturated(upper.r, lower.r) : upper.r, HalfSumSaturated(upper.g, lower.g),
                        cbSited ? upper.b : HalfSumSaturated(upper.b, lower.b)};
    });
    DoubleTerm(terms.r, pixels.r);
    DoubleTerm(terms.g, pixels.g);
    DoubleTerm(terms.b, pixels.b);
    WritePixels(args, row, pixels, matrix);
  }
  Baseline::EmptyState();
}

}  // namespace dv
