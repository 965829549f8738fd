// Here the colour matrix is applied while the chroma still has its low resolution. What is stretched to the picture's
// size is the chroma's share of red, green and blue: the colour terms, words in 1/64 that only need luma added.
#include "converters/bottomup/full_frame_bgr24.h"

#include <initializer_list>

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

  DV_INLINE Words At(ptrdiff_t i) const { return Words::Load(&values[i]); }
};

// A term for the even pixels of a row, or for the odd ones. The two are kept apart until the pixels are packed.
constexpr ptrdiff_t kPairs = kFrameWidth / 2;
using PairRow = TermRow<kPairs>;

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

// Fills `row` by calling termsOf(load) for each vector; load(chroma row) gives the samples of that vector.
template <int kCount, class TermsOf>
DV_INLINE void FormTerms(Rgb<TermRow<kCount>>& row, TermsOf termsOf) {
  const auto store = [&row](ptrdiff_t i, const Rgb<Words>& terms) {
    terms.r.Store(&row.r.values[i]);
    terms.g.Store(&row.g.values[i]);
    terms.b.Store(&row.b.values[i]);
  };
  ForEachStep<Bytes::kLanes>(kCount, [&](ptrdiff_t i) {
    store(i, termsOf([i](const uint8_t* samples) { return WidenLow(Bytes::Load(samples + i)); }));
    store(i + Words::kLanes, termsOf([i](const uint8_t* samples) { return WidenHigh(Bytes::Load(samples + i)); }));
  });
  // The last value has no next to be averaged with, so a copy of it stands in.
  for (TermRow<kCount>* term : {&row.r, &row.g, &row.b}) term->values[kCount] = term->values[kCount - 1];
}

// A row of 625/50 has its own samples of one chroma plane, and lies between two rows of the other. Knowing which at
// compile time, the compiler forms the products of the first only once.
template <bool kCbSited>
DV_INLINE void FormTerms625(const ConverterArgs& args, int row, Rgb<PairRow>& terms, const Matrix& matrix) {
  const RowSources sources = OwnFieldChroma625(row, args.height);
  const uint8_t* cbUpper = args.cbPlane + sources.cb.upper * kPairs;
  const uint8_t* crUpper = args.crPlane + sources.cr.upper * kPairs;
  const uint8_t* cbLower = kCbSited ? cbUpper : args.cbPlane + sources.cb.lower * kPairs;
  const uint8_t* crLower = kCbSited ? args.crPlane + sources.cr.lower * kPairs : crUpper;
  FormTerms(terms, [&](auto load) {
    const Rgb<Words> upper = ColorTerms(load(cbUpper), load(crUpper), matrix);
    const Rgb<Words> lower = ColorTerms(load(cbLower), load(crLower), matrix);
    return Rgb<Words>{kCbSited ? HalfSumSaturated(upper.r, lower.r) : upper.r, HalfSumSaturated(upper.g, lower.g),
                      kCbSited ? upper.b : HalfSumSaturated(upper.b, lower.b)};
  });
}

// Four pixels for each value by halving twice, except the last 16: those are weighted at once, and nothing saturates.
DV_INLINE void QuadrupleTerm(const TermRow<kFrameWidth / 4>& term, PairRow& even, PairRow& odd) {
  constexpr int kFirstWeighted = kFrameWidth - 16;
  ForEachStep<Words::kLanes>(kFirstWeighted / 4, [&](ptrdiff_t i) {
    const Words own = term.At(i), next = term.At(i + 1), middle = HalfSumSaturated(own, next);
    StoreInterleaved(own, middle, reinterpret_cast<uint8_t*>(&even.values[2 * i]));
    StoreInterleaved(HalfSumSaturated(own, middle), HalfSumSaturated(middle, next),
                     reinterpret_cast<uint8_t*>(&odd.values[2 * i]));
  });
  for (int x = kFirstWeighted; x < kFrameWidth; x++) {
    const int own = term.values[x / 4], next = term.values[x / 4 + 1], quarters = x % 4;
    const int sum = (4 - quarters) * own + quarters * next;
    (x % 2 == 0 ? even : odd).values[x / 2] = static_cast<int16_t>((sum + SharedMmxConstants::WeightRoundWords) >> 2);
  }
}

DV_INLINE Rgb<Words> TermsAt(const Rgb<PairRow>& row, ptrdiff_t pair) {
  return {row.r.At(pair), row.g.At(pair), row.b.At(pair)};
}

// oddTermsAt(pair) gives the terms of the odd pixels, as TermsAt does for `even`.
template <class OddTermsAt>
DV_INLINE void WritePixels(const ConverterArgs& args, int row, const Matrix& matrix, const Rgb<PairRow>& even,
                           OddTermsAt oddTermsAt) {
  const auto addLuma = [&](Words y, const Rgb<Words>& terms) {
    // The product needs all 16 bits. 65 is 1 to round its halving, and twice the 32 that rounds the channels.
    const Words luma = ShiftRightUnsigned(AddWrapping(MulLow(y, matrix.yGain), Words::Splat(65)), 1);
    return Rgb<Words>{(luma + terms.r) >> 6, (luma + terms.g) >> 6, (luma + terms.b) >> 6};
  };
  const uint8_t* yRow = args.yPlane + ptrdiff_t{row} * kFrameWidth;
  uint8_t* dest = OutputRow(args, Bgr24::kRowOrder, row);
  ForEachStep<Words::kLanes>(kPairs, [&](ptrdiff_t pair) {
    const Words y = AsWords(Bytes::Load(yRow + 2 * pair) - matrix.yOffset);
    Bgr24::StorePairs(addLuma(y & Words::Splat(0xFF), TermsAt(even, pair)),
                      addLuma(ShiftRightUnsigned(y, 8), oddTermsAt(pair)), dest + 2 * pair * Bgr24::kPixelBytes);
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
  Rgb<PairRow> even, odd;
  for (int row = 0; row < args.height; row++) {
    const uint8_t *cb = args.cbPlane + row * kSamples, *cr = args.crPlane + row * kSamples;
    FormTerms(terms, [&](auto load) { return ColorTerms(load(cb), load(cr), matrix); });
    QuadrupleTerm(terms.r, even.r, odd.r);
    QuadrupleTerm(terms.g, even.g, odd.g);
    QuadrupleTerm(terms.b, even.b, odd.b);
    WritePixels(args, row, matrix, even, [&](ptrdiff_t pair) { return TermsAt(odd, pair); });
  }
  Baseline::EmptyState();
}

DV_KERNEL void ConvertBgr24FullFrame625(const ConverterArgs& args) {
  const Matrix matrix(*args.colorMatrix);
  Rgb<PairRow> even;
  for (int row = 0; row < args.height; row++) {
    if (row % 4 < 2) {
      FormTerms625</*kCbSited=*/false>(args, row, even, matrix);
    } else {
      FormTerms625</*kCbSited=*/true>(args, row, even, matrix);
    }
    WritePixels(args, row, matrix, even, [&](ptrdiff_t pair) {
      const auto between = [pair](const PairRow& term) { return HalfSumSaturated(term.At(pair), term.At(pair + 1)); };
      return Rgb<Words>{between(even.r), between(even.g), between(even.b)};
    });
  }
  Baseline::EmptyState();
}

}  // namespace dv
