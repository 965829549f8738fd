// Drives both ways in as a host that keeps to the documented buffer sizes and to nothing else. An input is a few DIF
// blocks, which are repeated over the frame, and the host's choices.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "support/frames.h"

namespace dv::test {
namespace {

// Aborts in every build type, so that the fuzzer records the input as a crash.
void Check(bool condition) {
  if (!condition) std::abort();
}

// Starts on a 32-byte boundary, so that the planes of a work buffer reach its very last byte.
struct Block {
  // Memory from posix_memalign has to go back through free, not delete.
  std::unique_ptr<uint8_t, decltype(&std::free)> bytes{nullptr, std::free};
  size_t size = 0;

  Block() = default;
  Block(size_t count, uint8_t filling) : size(count) {
    void* memory = nullptr;
    Check(posix_memalign(&memory, 32, size) == 0);
    bytes.reset(static_cast<uint8_t*>(std::memset(memory, filling, size)));
  }
  uint8_t* data() const { return bytes.get(); }
};

class Host {
 public:
  Host(const uint8_t* data, size_t size) : input_(data, size) {
    const size_t patternSize = size_t{80} * Pick(1, 10);
    pattern_ = input_.ConsumeBytes<uint8_t>(patternSize);
    // Short input yields fewer bytes, and the rest becomes zero. The pattern thus has at least 80
    // bytes, without which the loop in MakeFrame would never advance.
    pattern_.resize(patternSize);
  }

  void Run() { input_.ConsumeBool() ? RunPictures() : RunCommands(); }

 private:
  int Pick(int low, int high) { return input_.ConsumeIntegralInRange(low, high); }

  // An honest frame has exactly the size of the layout and system that it claims. Any other has the safe size.
  Block MakeFrame(const System& system, int layout, bool honest, size_t safeSize) {
    // A sequence has 150 blocks of 80 bytes. Without the header 149 are left, which make 11920
    // bytes, and the video blocks alone are 135, which make 10800.
    const size_t sequenceSize = layout & DIF_VIDEO_ONLY ? 10800 : layout & DIF_NO_HEADER ? 11920 : 12000;
    Block frame(honest ? system.sequences * sequenceSize : safeSize, 0);
    for (size_t i = 0; i < frame.size; i += pattern_.size()) {
      std::memcpy(frame.data() + i, pattern_.data(), std::min(pattern_.size(), frame.size - i));
    }
    // Some of the other frames stay as the pattern made them, with no marks of a layout or system.
    if (!honest && input_.ConsumeBool()) return frame;

    // XOR with this flag moves a byte to the other place in its pair, so that byte 2 goes to 3.
    const int swap = layout & DIF_SWAPPED;
    const int firstVideoBlock = layout & DIF_VIDEO_ONLY ? 0 : layout & DIF_NO_HEADER ? 6 : 7;
    for (int block = 6; block <= 10; block++) {
      // Numbers the blocks so that zero falls where video starts in this layout. In the full
      // layout block 6 gets 255, block 7 gets 0 and block 8 gets 1; without the header block 6
      // already gets 0.
      frame.data()[80 * block + (2 ^ swap)] = block - firstVideoBlock;
      if (swap) frame.data()[80 * block + 2] = 0xFF;
    }
    const size_t vaux = layout & DIF_NO_HEADER ? 160 : 240;
    for (const size_t flag : {vaux + 211, sequenceSize + vaux + 6}) {
      // The system is marked in two places, in the first and in the second sequence. An honest
      // frame has them agree, while in any other each is drawn on its own and they may contradict
      // each other.
      frame.data()[flag ^ swap] = (honest ? system.id == VIDEO_625_50 : input_.ConsumeBool()) ? 0x20 : 0;
    }
    return frame;
  }

  // Makes one or two calls on the same slot. The layout and honesty stay, but system, scale and
  // format are drawn anew, so the second call may have to replace the stream of the first.
  void RunPictures() {
    constexpr uint8_t kUntouched = 0xA5;
    const int layout = input_.PickValueInArray(kLayouts);
    const bool honest = input_.ConsumeBool();
    DecoderHandle* slot = nullptr;
    for (int call = Pick(1, 2); call > 0; call--) {
      const PictureKind kind = {input_.PickValueInArray(kSystems), input_.PickValueInArray(kScales),
                                input_.PickValueInArray(kFormats)};
      // Only bits that cannot change the size of the picture may be added: those the library does
      // not report, those that lose to any other choice of their group, and the one for the range.
      // Others could select a larger picture than the output was made for.
      const uint32_t harmless =
          ~GetCodecCapabilities() | DVF_NO_RANGE_EXPANSION | DVF_625_50 | DVF_SIXTEENTH | DVF_XRGB32;
      const uint32_t flags = kind.Flags() | (input_.ConsumeIntegral<uint32_t>() & harmless);
      const Block frame = MakeFrame(kind.system, layout, honest, kind.system.FrameSize());

      const int offset = Pick(0, 15), stride = kind.RowBytes() + Pick(0, 33), lastRow = (kind.Height() - 1) * stride;
      // The buffer ends with the last byte of the last row, so a write beyond it is out of bounds.
      // Writes before the first row and into the gaps between rows stay inside the buffer and are
      // looked for below.
      const Block output(offset + lastRow + kind.RowBytes(), kUntouched);
      uint8_t* rows = output.data() + offset;
      const bool upwards = input_.ConsumeBool();
      Check(DvDecodeAFrame(frame.data(), upwards ? rows + lastRow : rows, flags, &slot, upwards ? -stride : stride) ==
            0);

      const auto untouched = [](uint8_t byte) { return byte == kUntouched; };
      Check(std::all_of(output.data(), rows, untouched));
      // Stops before the last row, which has no gap after it.
      for (uint8_t* row = rows; row < rows + lastRow; row += stride) {
        Check(std::all_of(row + kind.RowBytes(), row + stride, untouched));
      }
    }
    DvDecodeFree(&slot);
  }

  // Sends commands in an arbitrary order, as a host might. Most results are ignored, since failing
  // is a proper answer to a command out of place. What counts is that memory stays intact, that a
  // query after a successful open works and that the final close does.
  void RunCommands() {
    DecoderHandle handle{};
    Block frame, work;
    ExportedDriver* driver = input_.PickValueInArray(kScales).driver;
    for (int step = 0; step < 24 && input_.remaining_bytes() > 0; step++) {
      // Both pointers are set anew at each step, which undoes what the step before left in them.
      // One time in sixteen a pointer is null instead.
      handle.frame = Pick(0, 15) == 15 ? nullptr : frame.data();
      handle.workBuffer = Pick(0, 15) == 15 ? nullptr : work.data();
      switch (Pick(0, 7)) {
        case 0:
          frame = MakeFrame(input_.PickValueInArray(kSystems), input_.PickValueInArray(kLayouts), input_.ConsumeBool(),
                            DV_MAX_FRAME_SIZE);
          // The old frame was released by the assignment above, so the handle must get the new
          // address before the open.
          handle.frame = frame.data();
          if (driver(DVC_CMD_OPEN, 0, &handle) != DVC_OK) break;
          Check(driver(DVC_CMD_QUERY, DVC_QUERY_BUFFER_SIZE, &handle) == DVC_OK);
          work = Block(handle.bufferSize, 0);
          break;
        case 1:  // any command but an open that could succeed
          // An open that succeeded here could ask for a larger work buffer than the one at hand.
          handle.frame = nullptr;
          driver(Pick(0, 6), Pick(0, 13), &handle);
          break;
        case 2:
          driver = input_.PickValueInArray(kScales).driver;
          break;
        case 3:  // scribble on the fields that are the library's
          handle.status = Pick(0, 255);
          handle.width = handle.height = Pick(0, 0xFFFF);
          break;
        case 4: {  // start a frame in another work buffer
          Block other(work.size, 0);
          handle.workBuffer = other.data();
          // Moving the block keeps its address, so the handle stays right. If the decode fails,
          // the new block is released and the stream goes on in the old one.
          if (driver(DVC_CMD_DECODE, 0, &handle) == DVC_OK) work = std::move(other);
          break;
        }
        default:
          // Sends a run of sequence numbers from any starting point. The highest, 12, is one past
          // the end even for the 12 sequences of 625/50.
          for (int n = Pick(0, 12), last = Pick(n, 12); n <= last; n++) driver(DVC_CMD_DECODE, n, &handle);
      }
    }
    // Closing must work in any state, even if nothing was ever opened or the driver is now that of
    // another scale.
    Check(driver(DVC_CMD_CLOSE, 0, &handle) == DVC_OK && !handle.context);
  }

  FuzzedDataProvider input_;
  Buffer pattern_;
};

}  // namespace
}  // namespace dv::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dv::test::Host(data, size).Run();
  return 0;
}
