// dv2bmp INPUT.dv OUTPUT.bmp: the first frame of a raw DV file as a bitmap.
#include <dvdecoder.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

int Fail(const char* path, const char* problem) {
  std::fprintf(stderr, "dv2bmp: %s %s\n", path, problem);
  return 1;
}

// The library decodes any bytes, so it is for the host to ask whether they are DV: a raw file opens with a header
// block, two subcode, three VAUX, an audio and a video block, each with its section type in its first three bits.
bool OpensLikeDv(const std::vector<char>& frame) {
  constexpr int kSectionTypes[] = {0, 1, 1, 2, 2, 2, 3, 4};
  for (size_t block = 0; block < std::size(kSectionTypes); block++) {
    if (static_cast<uint8_t>(frame[block * 80]) >> 5 != kSectionTypes[block]) return false;
  }
  return true;
}

std::vector<char> BitmapHeader(uint32_t width, uint32_t height) {
  constexpr uint32_t kHeaderSize = 54, kInfoSize = 40, kOnePlaneOf24Bits = 24 << 16 | 1;
  std::vector<char> header = {'B', 'M'};
  for (const uint32_t field :
       {kHeaderSize + 3 * width * height, 0U, kHeaderSize, kInfoSize, width, height, kOnePlaneOf24Bits}) {
    for (int shift = 0; shift < 32; shift += 8) header.push_back(static_cast<char>(field >> shift));
  }
  header.resize(kHeaderSize);
  return header;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: dv2bmp INPUT.dv OUTPUT.bmp\n", stderr);
    return 2;
  }
  const char *inputPath = argv[1], *outputPath = argv[2];

  std::vector<char> frame(DV_MAX_FRAME_SIZE);
  std::ifstream input(inputPath, std::ios::binary);
  input.read(frame.data(), DV_MAX_FRAME_SIZE);
  if (!input.is_open() || input.bad()) return Fail(inputPath, "cannot be read");
  const bool is625 = frame[3] & 0x80;  // the header block tells the system
  if (input.gcount() < (is625 ? 144000 : 120000)) return Fail(inputPath, "is shorter than one DV frame");
  if (!OpensLikeDv(frame)) return Fail(inputPath, "is not raw DV");
  // An application ID other than 0 in the header block means 4:1:1 chroma, which 525/60 has in any case.
  if (is625 && (frame[4] & 7) != 0) return Fail(inputPath, "is 625/50 in 4:1:1, which is not supported");

  // A bitmap's rows are B, G, R from the bottom up: just what DVF_BGR24 gives.
  const int width = 720, height = is625 ? 576 : 480, pitch = 3 * width;
  std::vector<char> bitmap = BitmapHeader(width, height);
  const size_t pixels = bitmap.size();
  bitmap.resize(pixels + static_cast<size_t>(pitch) * height);

  const uint32_t flags = DVF_REQUIRED | DVF_FULL | DVF_BOTH_FIELDS | DVF_BGR24 | (is625 ? DVF_625_50 : DVF_525_60);
  DecoderHandle* slot = nullptr;
  DvDecodeAFrame(frame.data(), &bitmap[pixels], flags, &slot, pitch);
  DvDecodeFree(&slot);

  std::ofstream output(outputPath, std::ios::binary);
  if (!output) return Fail(outputPath, "cannot be written");
  output.write(bitmap.data(), std::ssize(bitmap));
  output.close();
  if (!output) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(outputPath, ignored)) std::filesystem::remove(outputPath, ignored);
    return Fail(outputPath, "cannot be written");
  }
  return 0;
}
