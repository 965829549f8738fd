// The records and the geometry that the interface shares with the decoder and the converters.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dvdecoder.h"

namespace dv {

enum ScaleMode { SCALE_FRAME, SCALE_FIELD, SCALE_QUARTER, SCALE_SIXTEENTH };

// DIF_SWAPPED, DIF_NO_HEADER and DIF_VIDEO_ONLY.
using DifLayoutCode = int32_t;

inline constexpr int kDifBlockSize = 80;
inline constexpr int kBlocksPerFullSequence = 150;
inline constexpr int kMacroblocksPerSegment = 5;
inline constexpr int kSegmentsPerSequence = 27;
inline constexpr int kMacroblocksPerSequence = kSegmentsPerSequence * kMacroblocksPerSegment;
inline constexpr int kFrameWidth = 720;

constexpr int SequenceCount(VideoSystem system) { return system == VIDEO_525_60 ? 10 : 12; }
constexpr int FrameHeight(VideoSystem system) { return system == VIDEO_525_60 ? 480 : 576; }

// Pixels of a row for each chroma sample: 4:1:1 or 4:2:0.
constexpr int ChromaDivisor(VideoSystem system) { return system == VIDEO_525_60 ? 4 : 2; }

// How much narrower and lower than the frame the picture is.
constexpr int PictureDivisor(ScaleMode scale) { return scale == SCALE_SIXTEENTH ? 4 : scale == SCALE_QUARTER ? 2 : 1; }

// The samples that one DCT block gives at a scale.
constexpr int BlockWidth(ScaleMode scale) { return 8 / PictureDivisor(scale); }
constexpr int BlockHeight(ScaleMode scale) { return scale == SCALE_FIELD ? 4 : BlockWidth(scale); }

// The top-left samples of a macroblock in the three planes.
struct MacroblockAddress {
  uint8_t* yAddr;
  uint8_t* crAddr;
  uint8_t* cbAddr;
};

// In the order of transmission, with room for either system.
using MacroblockAddressTable = MacroblockAddress[SequenceCount(VIDEO_625_50) * kMacroblocksPerSequence];

// The Y, Cb and Cr planes, after up to 32 bytes of alignment.
using WorkBuffer = uint8_t*;

// Which of the eight command drivers.
struct Driver {
  ScaleMode scale;
  bool exported;

  bool operator==(const Driver&) const = default;
};

struct SegmentScratch;

// The coefficients of the colour conversion; the converters spread each over their lanes. Gains are in 1/8192.
struct ColorMatrixRecord {
  int16_t yOffset, cbOffset, crOffset;
  int16_t yGain, crToRed, cbToGreen, crToGreen, cbToBlue;
};

}  // namespace dv

struct DecoderContext {
  uint8_t* yPlane;
  uint8_t* cbPlane;
  uint8_t* crPlane;
  dv::MacroblockAddress* mbTable;
  dv::SegmentScratch* scratch;
  dv::DifLayoutCode layout;
  uint8_t* cursor;     // the next DIF block to read
  void* scratchBlock;  // the allocation that holds `scratch`

  // The full-size geometry, whatever the scale.
  int32_t lumaWidth;
  int32_t chromaWidth;
  int32_t mbCount;

  dv::WorkBuffer tableBuffer;  // the one that `mbTable` points into

  // What a decode command is checked against, so that a broken protocol cannot leave the host's buffers.
  bool isOpen;
  dv::Driver driver;
  VideoSystem system;
  int32_t sequencesLeft;  // between `cursor` and the end of the frame
};
