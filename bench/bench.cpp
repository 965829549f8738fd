// dvdecoder_bench [Google Benchmark options] [CLIP.dv]: on the test cards, or on the frames of a raw DV file. Every
// time is that of one frame.
//
//   picture      all of DvDecodeAFrame, which is the next three
//   codes        variable-length decoding
//   transforms   dequantising, transforming and storing into the planes
//   conversion   from the planes to the host's pixels
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "decode/coefficients.h"
#include "decode/reconstruction.h"
#include "interface/converter_selection.h"
#include "support/frames.h"

namespace dv::test {
namespace {

struct Clip {
  System system;
  Buffer bytes;

  uint8_t* Frame(size_t i) { return &bytes[i % (bytes.size() / system.FrameSize()) * system.FrameSize()]; }
};

// A slot that has decoded the first frame of a clip.
struct Stream {
  Buffer output;
  DecoderHandle* slot = nullptr;

  Stream(Clip& clip, const PictureKind& kind) : output(kind.Size()) {
    DvDecodeAFrame(clip.Frame(0), output.data(), kind.Flags(), &slot, kind.RowBytes());
  }
  ~Stream() { DvDecodeFree(&slot); }
};

template <class Work>
void TimeFrames(benchmark::State& state, Work work) {
  size_t frame = 0;
  for ([[maybe_unused]] auto iteration : state) work(frame++);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frame), benchmark::Counter::kIsRate);
}

template <class Work>
void ForEachSegment(const System& system, const uint8_t* frame, Work work) {
  for (ptrdiff_t block = 0; block < system.FrameSize() / kDifBlockSize;) {
    if (IsVideoBlock(block)) work(frame + block * kDifBlockSize);
    block += IsVideoBlock(block) ? kMacroblocksPerSegment : 1;
  }
}

void Picture(benchmark::State& state, Clip* clip, const PictureKind& kind) {
  Stream stream(*clip, kind);
  TimeFrames(state, [&](size_t i) {
    DvDecodeAFrame(clip->Frame(i), stream.output.data(), kind.Flags(), &stream.slot, kind.RowBytes());
  });
}

void Codes(benchmark::State& state, Clip* clip, SegmentDecoder* decode) {
  SegmentScratch scratch{};
  TimeFrames(state, [&](size_t i) {
    ForEachSegment(clip->system, clip->Frame(i), [&](const uint8_t* segment) { decode(segment, scratch, 0); });
  });
}

// The time of a transform depends on its DCT mode but not on its levels. So the blocks stay zero, and only the modes
// of the clip's first frame are put back.
void Transforms(benchmark::State& state, Clip* clip, const PictureKind& kind) {
  const Stream stream(*clip, kind);
  const DecoderContext& context = *stream.slot->context;
  std::vector<SegmentScratch> segments;
  ForEachSegment(clip->system, clip->Frame(0),
                 [&](const uint8_t* segment) { DecodeSegmentCoarse(segment, segments.emplace_back(), 0); });
  TimeFrames(state, [&](size_t) {
    for (int k = 0; k < std::ssize(segments); k++) {
      std::ranges::copy(segments[k].blockMode, context.scratch->blockMode);
      const Reconstructions& routines = kReconstructions[context.driver.scale][context.system];
      routines.ForSegment(k % kSegmentsPerSequence)(*context.scratch, &context.mbTable[k * kMacroblocksPerSegment],
                                                    kind.Width());
    }
  });
}

void Conversion(benchmark::State& state, Clip* clip, const PictureKind& kind) {
  Stream stream(*clip, kind);
  TimeFrames(state, [&](size_t) {
    ConvertPlanes(*stream.slot, kind.Flags(), GetCpuLevel(), stream.output.data(), kind.RowBytes());
  });
}

void Register(Clip& clip) {
  const auto add = [&clip](const std::string& name, auto run, auto argument) {
    benchmark::RegisterBenchmark(name.c_str(), run, &clip, argument)->Unit(benchmark::kMicrosecond);
  };
  const std::string system = clip.system.name;
  add("codes/" + system + "/all", Codes, DecodeSegmentCoefficients);
  add("codes/" + system + "/coarse", Codes, DecodeSegmentCoarse);
  for (const Scale& scale : kScales) {
    add("transforms/" + system + "/" + scale.name, Transforms, PictureKind{clip.system, scale, kYuy2});
    for (const Format& format : kFormats) {
      const PictureKind kind = {clip.system, scale, format};
      add("conversion/" + kind.Name(), Conversion, kind);
      add("picture/" + kind.Name(), Picture, kind);
    }
  }
}

Clip ReadClip(const char* path) {
  const Buffer bytes = ReadFile(path);
  const bool is625 = bytes.size() > 3 && (bytes[3] & 0x80);  // in the header block
  return {is625 ? k625 : k525, bytes};
}

}  // namespace
}  // namespace dv::test

int main(int argc, char** argv) {
  using namespace dv::test;
  benchmark::Initialize(&argc, argv);
  std::vector<Clip> clips = {{k525, Card(k525)}, {k625, Card(k625)}};
  if (argc > 1) clips = {ReadClip(argv[1])};
  for (Clip& clip : clips) {
    if (argc > 2 || std::ssize(clip.bytes) < clip.system.FrameSize()) {
      std::fputs("usage: dvdecoder_bench [options] [CLIP.dv], with at least one whole frame in the clip\n", stderr);
      return 1;
    }
    Register(clip);
  }
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
