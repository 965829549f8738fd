// Small hosts of the two ways in. Their buffers have exactly the documented sizes, for the sanitizers to guard.
#pragma once

#include <gtest/gtest.h>

#include "support/frames.h"

namespace dv::test {

// Holds a handle that points into its own buffers, so a copy would share them and close the same
// context again. The order is Open, then DecodeFrame as often as needed; the destructor closes in
// any state.
class CommandHost {
 public:
  CommandHost(const Scale& scale, Buffer firstFrame) : frame(std::move(firstFrame)), driver_(scale.driver) {
    handle.frame = frame.data();
  }
  CommandHost(const CommandHost&) = delete;
  ~CommandHost() { Send(DVC_CMD_CLOSE); }

  int32_t Send(uint16_t command, uint16_t argument = 0) { return driver_(command, argument, &handle); }

  void Open() {
    // A failed assertion only leaves Open, and the caller carries on.
    ASSERT_EQ(Send(DVC_CMD_OPEN), DVC_OK);
    ASSERT_EQ(Send(DVC_CMD_QUERY, DVC_QUERY_BUFFER_SIZE), DVC_OK);
    work = Buffer(handle.bufferSize);
    handle.workBuffer = work.data();
  }

  Buffer DecodeFrame() {
    handle.frame = frame.data();
    int32_t result = DVC_OK;
    // Any result but DVC_OK ends the loop, so an error stops it as the last sequence does, and the
    // check below tells them apart.
    for (uint16_t n = 0; result == DVC_OK; n++) result = Send(DVC_CMD_DECODE, n);
    EXPECT_EQ(result, DVC_LAST_SEQUENCE);
    return Planes();
  }

  Buffer Planes() const {
    // Goes to the next 32-byte boundary strictly above the start: an address 8 past one moves by
    // 24, but an aligned address moves by a full 32.
    const uint8_t* yPlane = handle.workBuffer + (32 - reinterpret_cast<uintptr_t>(handle.workBuffer) % 32);
    return {yPlane, yPlane + handle.area * 3 / 2};
  }

  DecoderHandle handle{};
  Buffer frame, work;

 private:
  ExportedDriver* driver_;
};

inline Buffer DecodePlanes(const Scale& scale, Buffer frame) {
  CommandHost host(scale, std::move(frame));
  host.Open();
  return host.DecodeFrame();
}

// Owns the handle in its slot across calls, so later pictures continue the stream of earlier ones.
// Use DecodePicture for one that starts from nothing.
struct PictureHost {
  DecoderHandle* slot = nullptr;

  PictureHost() = default;
  PictureHost(const PictureHost&) = delete;
  ~PictureHost() { DvDecodeFree(&slot); }

  Buffer Decode(Buffer frame, const PictureKind& kind, uint32_t moreFlags = 0) {
    Buffer picture(kind.Size());
    EXPECT_EQ(DvDecodeAFrame(frame.data(), picture.data(), kind.Flags() | moreFlags, &slot, kind.RowBytes()), 0);
    return picture;
  }
};

inline Buffer DecodePicture(Buffer frame, const PictureKind& kind, uint32_t moreFlags = 0) {
  return PictureHost().Decode(std::move(frame), kind, moreFlags);
}

}  // namespace dv::test
