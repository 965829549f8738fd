// Frames, scales and formats as a host sees them: for the tests, the fuzz target and the benchmarks.
#pragma once

#include <dvdecoder.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace dv::test {

using Buffer = std::vector<uint8_t>;
using ExportedDriver = int32_t(uint16_t command, uint16_t argument, DecoderHandle* handle);

struct System {
  const char* name;
  uint32_t flag;
  VideoSystem id;
  int height, sequences;

  // The size in the full layout, with its 150 blocks of 80 bytes per sequence: 120000 bytes for
  // 525 lines and 144000 for 625.
  constexpr int FrameSize() const { return sequences * 12000; }
};
inline constexpr System k525 = {"525", DVF_525_60, VIDEO_525_60, 480, 10};
inline constexpr System k625 = {"625", DVF_625_50, VIDEO_625_50, 576, 12};
inline constexpr System kSystems[] = {k525, k625};

// The divisor applies to width and height alike. It is 1 for both the frame and the field, which
// therefore fill pictures of the same size and differ only in DVF_BOTH_FIELDS.
struct Scale {
  const char* name;
  uint32_t flags;
  int divisor;
  ExportedDriver* driver;
};
inline constexpr Scale kFrame = {"frame", DVF_FULL | DVF_BOTH_FIELDS, 1, DVC_Decode_frm};
inline constexpr Scale kField = {"field", DVF_FULL, 1, DVC_Decode_even};
inline constexpr Scale kQuarter = {"quarter", DVF_QUARTER, 2, DVC_Decode_4};
inline constexpr Scale kSixteenth = {"sixteenth", DVF_SIXTEENTH, 4, DVC_Decode_16};
inline constexpr Scale kScales[] = {kFrame, kField, kQuarter, kSixteenth};

struct Format {
  const char* name;
  uint32_t flag;
  int pixelBytes;
};
inline constexpr Format kYuy2 = {"yuy2", DVF_YUY2, 2};
inline constexpr Format kRgb24 = {"rgb24", DVF_RGB24, 3};
inline constexpr Format kXrgb32 = {"xrgb32", DVF_XRGB32, 4};
inline constexpr Format kBgr24 = {"bgr24", DVF_BGR24, 3};
inline constexpr Format kRgb555 = {"rgb555", DVF_RGB555, 2};
inline constexpr Format kRgb565 = {"rgb565", DVF_RGB565, 2};
inline constexpr Format kFormats[] = {kYuy2, kRgb24, kXrgb32, kBgr24, kRgb555, kRgb565};

// One choice of each sort, from which the flags of a call and the sizes of its buffers follow.
// 625/quarter/rgb24 is 360 x 288 pixels, with rows of 360 * 3 = 1080 bytes and 311040 bytes in
// all. The rows are counted without padding.
struct PictureKind {
  System system;
  Scale scale;
  Format format;

  uint32_t Flags() const { return DVF_REQUIRED | system.flag | scale.flags | format.flag; }
  int Width() const { return 720 / scale.divisor; }
  int Height() const { return system.height / scale.divisor; }
  int RowBytes() const { return Width() * format.pixelBytes; }
  int Size() const { return RowBytes() * Height(); }
  std::string Name() const { return std::string(system.name) + "/" + scale.name + "/" + format.name; }
};

// Every combination, which makes 2 * 4 * 6 = 48 kinds.
inline std::vector<PictureKind> AllPictureKinds() {
  std::vector<PictureKind> kinds;
  for (const System& system : kSystems) {
    for (const Scale& scale : kScales) {
      for (const Format& format : kFormats) kinds.push_back({system, scale, format});
    }
  }
  return kinds;
}

// Combinations of the DIF_ flags, as InLayout takes them. The values 4 and 5 are left out.
inline constexpr int kLayouts[] = {0, 1, 2, 3, 6, 7};

// Up to `limit` bytes; empty if the file cannot be read.
inline Buffer ReadFile(const std::string& path, uintmax_t limit = UINTMAX_MAX) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  // After an error the size is the largest possible number, so it must not reach the buffer. The
  // read then fails or is empty, and the result is empty either way.
  Buffer bytes(error ? 0 : std::min(size, limit));
  std::ifstream file(path, std::ios::binary);
  return file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)) ? bytes : Buffer();
}

inline Buffer Card(const System& system) { return ReadFile(std::string(VECTORS_DIR "/card-") + system.name + ".dv"); }
inline Buffer Stress(const System& system) {
  return ReadFile(std::string(VECTORS_DIR "/stress-") + system.name + ".dv");
}

// DIF blocks whose DCT blocks all end right after their header: mid-grey, with every other bit spare.
inline Buffer GreyBlocks(size_t size) {
  // The size must be a multiple of 80, as the writes go by whole blocks. The zeros left in each
  // block header also give a status of 0.
  Buffer bytes(size);
  for (size_t block = 0; block < size; block += 80) {
    // Of the bits of 0x06, the first ends the DC value, the next three are a block mode of 0, and
    // the last four, 0110, are the end of block code.
    for (const int area : {4, 18, 32, 46, 60, 70}) bytes[block + area + 1] = 0x06;
  }
  return bytes;
}

// Of a block of a frame in the full layout.
constexpr bool IsVideoBlock(size_t block) { return block % 150 > 6 && (block % 150 - 6) % 16 != 0; }

// A frame of the full layout in another, in a buffer of exactly its size.
inline Buffer InLayout(const Buffer& full, int layout) {
  Buffer frame;
  for (size_t block = 0; block < full.size() / 80; block++) {
    if ((layout & DIF_NO_HEADER) && block % 150 == 0) continue;
    // Drops blocks 0 to 6 of each sequence and then every sixteenth, 22, 38 and so on up to 134.
    // That leaves 150 - 7 - 8 = 135 blocks.
    if ((layout & DIF_VIDEO_ONLY) && !IsVideoBlock(block)) continue;
    frame.insert(frame.end(), &full[80 * block], &full[80 * block] + 80);
  }
  // Swapping comes last, on the blocks that remain. Their total length is even, so the last byte
  // has a partner too.
  for (size_t i = 0; (layout & DIF_SWAPPED) && i < frame.size(); i += 2) std::swap(frame[i], frame[i + 1]);
  frame.shrink_to_fit();
  return frame;
}

}  // namespace dv::test
